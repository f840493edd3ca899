#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <array>

#include "app/FormSundialOptions.h"
#include "app/MapPictureWidget.h"
#include "app/RenderedMapView.h"
#include "tests/app/DialogFixture.h"

namespace lumora::test {
namespace {

// The sundial of the smallest layout, with the motto and the hour number "5"
// lying over the Options button as the drawing places them there.
struct SundialShown : StartedShell {
    SundialShown() : StartedShell(640) {
        window->MenuShowHideSubSundial->trigger();
        QLabel* five = window->LabelHour[5];
        const QRect button = window->CommandSDOptions->geometry();
        five->move(button.left() + 1, button.top() + 2);
        five->show();
        window->LabelSundialMotto->setText(QStringLiteral("Grow old along with me, the best is yet to be"));
        window->LabelSundialMotto->show();
        window->LabelTwilightNight->show();
    }
};

TEST(SundialButton, LabelsOverlapTheButtonInTheSmallestLayout) {
    // The fixture shows what the test below relies on: the labels do cover
    // part of the button's face.
    SundialShown sh;
    const QRect button = sh.w().CommandSDOptions->geometry();
    EXPECT_TRUE(button.intersects(sh.w().LabelHour[5]->geometry()));
    EXPECT_TRUE(button.intersects(sh.w().LabelSundialMotto->geometry()));
}

TEST(SundialButton, EveryPointOfTheFaceBelongsToTheButton) {
    SundialShown sh;
    QWidget* dial = sh.w().PictureSundial;
    QPushButton* options = sh.w().CommandSDOptions;
    const QRect face = options->geometry();
    int missed = 0;
    for (int y = face.top(); y <= face.bottom(); ++y)
        for (int x = face.left(); x <= face.right(); ++x)
            if (dial->childAt(x, y) != options) ++missed;
    EXPECT_EQ(missed, 0) << "of " << face.width() * face.height() << " points";

    // Drawn above the labels around it: later siblings are painted on top.
    const QObjectList& children = dial->children();
    const auto at = [&](const QObject* o) { return children.indexOf(o); };
    for (QLabel* l : sh.w().LabelHour) EXPECT_GT(at(options), at(l));
    EXPECT_GT(at(options), at(sh.w().LabelSundialMotto));
    EXPECT_GT(at(options), at(sh.w().LabelTwilightNight));
}

TEST(SundialButton, AClickWhereTheHourNumberLiesOpensTheOptions) {
    SundialShown sh;
    QWidget* dial = sh.w().PictureSundial;
    const QPoint onFive = sh.w().LabelHour[5]->geometry().center();
    QWidget* hit = dial->childAt(onFive);
    ASSERT_NE(hit, nullptr);
    QTest::mouseClick(hit, Qt::LeftButton, {}, hit->mapFrom(dial, onFive));
    EXPECT_TRUE(sh.w().SundialOptions().isVisible());
    EXPECT_FALSE(sh.w().isVisible());
}

TEST(SundialButton, TextOnTheMapLetsThePointerReadOutGoOn) {
    SundialShown sh;
    for (QLabel* l : {sh.w().LabelMouseLat, sh.w().LabelMouseLong, sh.w().LabelCity,
                      sh.w().LabelAnimInfo, sh.w().LabelAnimSteps})
        EXPECT_TRUE(l->testAttribute(Qt::WA_TransparentForMouseEvents)) << l->objectName().toStdString();
}

// The shown main window over the real map pictures, so that the hour
// numbers, the motto and the captions lie where the drawing puts them.
class OptionsButtonFace : public ::testing::TestWithParam<int> {};

TEST_P(OptionsButtonFace, EveryPointAnswersAClickUnderEveryOverlayCombination) {
    TempWorkDir dir;
    ShellWith<RenderedMapView> sh(GetParam());
    FormLMMain& w = sh.w();
    w.Form_Load();
    // The whole strip in the window, as on a 4:3 screen of that width.
    const QSize screen(GetParam(), GetParam() * 3 / 4);
    w.resize(screen);
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    QWindow* window = w.windowHandle();
    QPushButton* options = w.CommandSDOptions;
    const std::array<QAction*, 6> others = {w.MenuShowHideSubSun,     w.MenuShowHideSubMoon,
                                            w.MenuShowHideSubAnalemma, w.MenuShowHideSubCities,
                                            w.MenuShowHideSubMapGrid,  w.MenuShowHideSubTimezones};
    const auto click = [&](QPoint onFace) {
        QTest::mouseClick(window, Qt::LeftButton, {}, options->mapTo(&w, onFace));
    };

    // Everything on, a click on the face's lower right corner (where the
    // captions beside it reach) opens Sundial Options.
    w.MenuShowHideSubSundial->trigger();
    for (QAction* item : others) item->trigger();
    ASSERT_TRUE(options->isVisible() && w.LabelZonehour->isVisible());
    click(options->rect().bottomRight() - QPoint(1, 1));
    ASSERT_TRUE(w.SundialOptions().isVisible());
    w.SundialOptions().CommandSDOptionsCancel->click();
    ASSERT_TRUE(w.isVisible());
    w.resize(screen);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    window = w.windowHandle();

    // Then every point of the face under each of the 64 combinations of the
    // other overlays, counted by the button's own signal (the dialog stays
    // shut, so that the window keeps taking the clicks).
    QObject::disconnect(options, &QPushButton::clicked, &w, nullptr);
    QSignalSpy clicks(options, &QPushButton::clicked);
    // Painting plays no part in where a click goes; without it the sweep is
    // quick.
    w.setUpdatesEnabled(false);
    // The face as far as the map shows it: the dial sits 2 pixels above the
    // map picture's outer bottom edge, so its last rows lie under the
    // map's frame, and at 800 pixels the button's last row with them.
    QWidget* map = w.PictureLM->Client();
    const QRect face = options->rect() & QRect(options->mapFrom(map, QPoint(0, 0)), map->size());
    for (unsigned n = 0; n < 64; ++n) {
        // Gray code: one item changes from one combination to the next.
        const unsigned on = n ^ (n >> 1);
        for (size_t i = 0; i < others.size(); ++i)
            if (others[i]->isChecked() != (((on >> i) & 1) != 0)) others[i]->trigger();
        int missed = 0;
        for (int y = face.top(); y <= face.bottom(); ++y)
            for (int x = face.left(); x <= face.right(); ++x) {
                const qsizetype before = clicks.count();
                click({x, y});
                if (clicks.count() != before + 1) ++missed;
            }
        EXPECT_EQ(missed, 0) << "of " << face.width() * face.height() << " points with overlays "
                             << on << " (bit 0 Sun ... bit 5 Time Zones)";
    }
}

INSTANTIATE_TEST_SUITE_P(SizeClasses, OptionsButtonFace, ::testing::Values(640, 800, 1024, 1280),
                         [](const auto& info) { return "screen_" + std::to_string(info.param); });

}  // namespace
}  // namespace lumora::test
