// The splash window shown while the main window loads.
#pragma once

#include <QWidget>
#include <functional>

class QLabel;

namespace lumora {

class FormLMMain;
class Screen;

class FormSplash : public QWidget {
    Q_OBJECT
public:
    explicit FormSplash(Screen& screen, QWidget* parent = nullptr);

    // Places the picture and the caption by the screen width, shows itself
    // and paints, then loads and shows the main window, which
    // `createMainWindow` makes once the splash is on the screen. The caller
    // unloads the splash afterwards.
    void Form_Load(const std::function<FormLMMain&()>& createMainWindow);

    // Placement only (the first step of the load).
    void PlaceControls();

    QLabel* ImageSplash = nullptr;
    QLabel* LabelSplash = nullptr;

private:
    void ShowAndPaint();
    Screen& screen_;
};

}  // namespace lumora
