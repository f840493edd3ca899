/*
 * Drives the About box and the placement of each dialog's panel through StartedShell, which starts
 * the main window and records the map calls. The first test opens About from the Help menu. It
 * checks that About fills the screen while the main window hides, that its picture matches the
 * icon resource, that OK or closing brings the main window back, and that a second opening reuses
 * the same box. The second test starts one shell per screen width and checks a panel's position in
 * pixels.
 */
#include <QAction>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <gtest/gtest.h>

#include "app/FormAbout.h"
#include "app/FormAnimation.h"
#include "app/FormConfigure.h"
#include "app/FormSundialOptions.h"
#include "core/Numbers.h"
#include "platform/Screen.h"
#include "render/PictureResources.h"
#include "tests/app/DialogFixture.h"

namespace lumora::test {
namespace {

TEST(About, ShowsTheVersionWhileTheMainWindowIsHidden) {
    StartedShell r;
    r.w().MenuHelpSubAbout->trigger();
    FormAbout& d = r.w().About();
    EXPECT_TRUE(d.isVisible());
    EXPECT_TRUE(d.isMaximized());
    EXPECT_FALSE(r.w().isVisible());
    EXPECT_EQ(d.windowTitle(), "About Lumora");
    EXPECT_EQ(d.LabelVersion->text(), "Lumora Version 4.01");
    // The program's icon, whole: 32 by 32.
    const QImage icon(QString::fromLatin1(kIconResource));
    ASSERT_EQ(icon.size(), QSize(32, 32));
    // Both premultiplied, as a pixmap holds it.
    constexpr QImage::Format kShown = QImage::Format_ARGB32_Premultiplied;
    // Converting both images to one format turns the check into a comparison of pixel values,
    // whatever format each side holds.
    EXPECT_EQ(d.Image1->pixmap().toImage().convertToFormat(kShown), icon.convertToFormat(kShown));

    d.CmdAboutOK->click();
    EXPECT_FALSE(d.isVisible());
    EXPECT_TRUE(r.w().isVisible());
    // Leaving About asks the map for exactly one redraw and nothing else.
    EXPECT_EQ(r.map.calls, (std::vector<std::string>{"RedrawMap"}));

    // Made once: a second opening shows the same window.
    r.w().MenuHelpSubAbout_Click();
    // Equal addresses prove that the accessor returns the box made the first time.
    EXPECT_EQ(&r.w().About(), &d);
    d.close();
    EXPECT_FALSE(d.isVisible());
    EXPECT_TRUE(r.w().isVisible());
}

// Each dialog places its own panel by the screen width, in pixels of the
// twips given.
TEST(DialogPlacement, EachDialogMovesItsOwnPanel) {
    using Panel = QWidget* (*)(FormLMMain&);
    const Panel configure = [](FormLMMain& w) -> QWidget* {
        return w.Configure().PictureConfigureLM;
    };
    const Panel animation = [](FormLMMain& w) -> QWidget* {
        return w.Animation().PictureAnimationOptions;
    };
    const Panel sundial = [](FormLMMain& w) -> QWidget* {
        return w.SundialOptions().PictureSundialOptions;
    };
    const Panel about = [](FormLMMain& w) -> QWidget* { return w.About().FrameAbout; };
    struct Case {
        int screen;
        const char* dialog;
        Panel panel;
        float left, top;  // twips
    };
    // clang-format off
    const Case cases[] = {
        {1024, "Configure", configure, 320, 240},     {1280, "Configure", configure, 540, 400},
        {1024, "Animation", animation, 1300, 800},    {800, "Animation", animation, 900, 500},
        {1024, "Sundial Options", sundial, 1500, 1200}, {640, "Sundial Options", sundial, 760, 500},
        {640, "About", about, 360, 240},              {800, "About", about, 560, 300},
        {1024, "About", about, 800, 400},             {1920, "About", about, 1100, 500},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.screen) + " " + c.dialog);
        // A fresh shell per case, so each screen width starts its own main window.
        StartedShell r(c.screen);
        // Left and top are each divided by kTwipsPerPixel and rounded through ToInt32, the same
        // conversion on both axes.
        EXPECT_EQ(c.panel(r.w())->pos(),
                  QPoint(ToInt32(c.left / kTwipsPerPixel), ToInt32(c.top / kTwipsPerPixel)));
    }
}

}  // namespace
}  // namespace lumora::test
