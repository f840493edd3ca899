// The splash window shown while the main window loads.
#pragma once

#include <QImage>
#include <QWidget>
#include <functional>

class QLabel;

namespace lumora {

class FormLMMain;
class Screen;

class FormSplash : public QWidget {
    Q_OBJECT
public:
    // `picture` is the splash picture decoded ahead (StoredPictureDecoder);
    // without it the splash reads its built-in picture itself.
    explicit FormSplash(Screen& screen, const QImage& picture = {}, QWidget* parent = nullptr);

    // Places the picture and the caption by the screen width, shows itself
    // and paints, then loads and shows the main window, and hides once the
    // main window is drawn. `whileShowing` runs as soon as the splash is
    // asked to show, while the window system maps it; `createMainWindow`
    // makes the main window's controls once the splash is painted. The
    // caller unloads the splash afterwards.
    void Form_Load(const std::function<FormLMMain&()>& createMainWindow,
                   const std::function<void()>& whileShowing = {});

    // Placement only (the first step of the load).
    void PlaceControls();

    QLabel* ImageSplash = nullptr;
    QLabel* LabelSplash = nullptr;

private:
    void Show();
    Screen& screen_;
};

}  // namespace lumora
