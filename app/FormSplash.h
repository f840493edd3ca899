// The splash window shown while the main window loads.
#pragma once

#include <QWidget>

class QLabel;

namespace lumora {

class FormLMMain;
class Screen;

class FormSplash : public QWidget {
    Q_OBJECT
public:
    explicit FormSplash(Screen& screen, QWidget* parent = nullptr);

    // Places the picture and the caption by the screen width, shows itself
    // and paints, loads and shows the main window. The caller unloads the
    // splash afterwards.
    void Form_Load(FormLMMain& mainWindow);

    // Placement only (the first step of the load).
    void PlaceControls();

    QLabel* ImageSplash = nullptr;
    QLabel* LabelSplash = nullptr;

private:
    void ShowAndPaint();
    Screen& screen_;
};

}  // namespace lumora
