#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include "app/FormSundialOptions.h"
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

}  // namespace
}  // namespace lumora::test
