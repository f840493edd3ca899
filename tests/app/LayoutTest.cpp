#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "app/FormAbout.h"
#include "app/FormAnimation.h"
#include "app/FormConfigure.h"
#include "app/MainLayout.h"
#include "app/MapPictureWidget.h"
#include "app/PanelLayout.h"
#include "tests/app/ShellFakes.h"
#include "tests/common/ExpectNear.h"

namespace lumora::test {
namespace {

struct ClassCase {
    int screenWidth;
    int sizeClass;
    int mapWidth, mapHeight;
    float mapLeft, mapTop;
    float panelLeft, panelTop;
    float stripHeight;
    float zonehourTop, westDateTop;
    float cityDotRadius, symbolRadius, sunRayOffset;
    int sundialWidth, sundialHeight;
};

// The map picture is MapWidth + 4 by MapHeight + 4, right-aligned; the panel
// stands 1.01 map heights below the map's top; the strip holds the map and
// 1.4 panel heights.
const ClassCase kClasses[] = {
    {640, 0, 580, 284, 56, 20, 72, 20 + 288 * 1.01f, 284 + 1.4f * 95, 298, 10, 0.45f, 5, 3.5f, 190, 142},
    {799, 0, 580, 284, 215, 20, 72, 20 + 288 * 1.01f, 284 + 1.4f * 95, 298, 10, 0.45f, 5, 3.5f, 190, 142},
    {800, 1, 740, 380, 56, 20, 120, 20 + 384 * 1.01f, 380 + 1.4f * 122, 392, 10, 0.45f, 5, 2.75f, 220, 165},
    {1023, 1, 740, 380, 279, 20, 120, 20 + 384 * 1.01f, 380 + 1.4f * 122, 392, 10, 0.45f, 5, 2.75f, 220, 165},
    {1024, 2, 956, 510, 64, 20, 190, 539.14f, 717.2f, 518, 10, 1, 6, 2.5f, 240, 180},
    {1279, 2, 956, 510, 319, 20, 190, 539.14f, 717.2f, 518, 10, 1, 6, 2.5f, 240, 180},
    {1280, 3, 1182, 640, 94, 32, 250, 32 + 644 * 1.01f, 640 + 1.4f * 196, 655, 14, 1, 7, 2.25f, 320, 240},
};

TEST(Layout, SizeClassesChooseMapAndPanelGeometry) {
    for (const ClassCase& c : kClasses) {
        SCOPED_TRACE(c.screenWidth);
        TempWorkDir dir;
        Shell sh(c.screenWidth);
        sh.w().Form_Load();
        const SharedState& s = sh.s();
        FormLMMain& w = sh.w();
        const MainLayout& L = w.Layout();

        EXPECT_EQ(s.ScreenWidthPixels, c.screenWidth);
        EXPECT_EQ(s.SizeClass, c.sizeClass);
        EXPECT_EQ(s.MapWidth, c.mapWidth);
        EXPECT_EQ(s.MapHeight, c.mapHeight);
        EXPECT_EQ(s.CityDotRadius, c.cityDotRadius);
        EXPECT_EQ(s.SymbolRadius, c.symbolRadius);
        EXPECT_EQ(s.SunRayOffset, c.sunRayOffset);

        EXPECT_EQ(L.PictureLM.width, c.mapWidth + 4);
        EXPECT_EQ(L.PictureLM.height, c.mapHeight + 4);
        EXPECT_EQ(L.PictureLM.left, c.mapLeft);
        EXPECT_EQ(L.PictureLM.top, c.mapTop);
        EXPECT_EQ(L.PictureLMContainer.width, c.screenWidth);
        EXPECT_NEAR17(L.PictureLMContainer.height, c.stripHeight, 1e-3);
        EXPECT_EQ(L.PictureLMData.left, c.panelLeft);
        EXPECT_NEAR17(L.PictureLMData.top, c.panelTop, 1e-3);
        EXPECT_EQ(L.LabelZonehour.top, c.zonehourTop);
        EXPECT_EQ(L.LabelWestOfIDLDate.top, c.westDateTop);
        EXPECT_EQ(L.LabelEastOfIDLDate.top, 0);
        EXPECT_EQ(L.PictureSundial.width, c.sundialWidth);
        EXPECT_EQ(L.PictureSundial.height, c.sundialHeight);
        EXPECT_EQ(L.PictureSundial.left, 0);
        EXPECT_EQ(L.PictureSundial.top, c.mapHeight + 4 - c.sundialHeight - 2);

        // The widgets stand where the layout says, to the pixel.
        EXPECT_EQ(w.PictureLM->geometry(),
                  QRect(static_cast<int>(c.mapLeft), static_cast<int>(c.mapTop),
                        c.mapWidth + 4, c.mapHeight + 4));
        EXPECT_EQ(w.PictureLM->Client()->size(), QSize(c.mapWidth, c.mapHeight));
        EXPECT_EQ(w.PictureLMContainer->width(), c.screenWidth);
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(w.PictureLMData[k]->isHidden(), k != c.sizeClass) << "panel " << k;
        QWidget* panel = w.PictureLMData[c.sizeClass];
        EXPECT_EQ(panel->x(), static_cast<int>(c.panelLeft));
        // The designed panels, pixels: the strip heights above are 1.4 of
        // these heights plus the map's.
        const QSize kDesignedPanels[4] = {{565, 95}, {641, 122}, {713, 148}, {865, 196}};
        EXPECT_EQ(panel->size(), kDesignedPanels[c.sizeClass]);
    }
}

TEST(Layout, StatusLabelsStackUpFromTheMapsLowerRightCorner) {
    struct Case {
        int screenWidth;
        float height;       // of the five status labels
        float readoutWidth;
        float animationWidth;
        const char* font;
        float points;
    };
    const Case cases[] = {{640, 10, 97, 130, "MS Serif", 6},
                          {800, 10, 97, 130, "MS Serif", 6},
                          {1024, 12, 97, 130, "MS Serif", 7},
                          {1280, 16, 134, 180, "MS Sans Serif", 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screenWidth);
        SharedState s{};
        ChooseSizeClass(s, c.screenWidth * 15);
        const MainLayout L = ComputeMainLayout(s);
        const float w = L.PictureLM.width, h = L.PictureLM.height;
        EXPECT_STREQ(L.statusFont.name, c.font);
        EXPECT_EQ(L.statusFont.points, c.points);

        EXPECT_EQ(L.LabelMouseLong.height, c.height);
        EXPECT_EQ(L.LabelMouseLong.width, c.readoutWidth);
        EXPECT_EQ(L.LabelMouseLat.width, c.readoutWidth);
        EXPECT_EQ(L.LabelAnimInfo.width, c.animationWidth);
        EXPECT_EQ(L.LabelMouseLong.left, w - c.readoutWidth);
        EXPECT_EQ(L.LabelMouseLat.left, w - c.readoutWidth);
        EXPECT_NEAR17(L.LabelCity.left, w - 1.1 * 241, 1e-4);
        EXPECT_NEAR17(L.LabelMouseLong.top, h - 2.7 * c.height, 1e-4);
        EXPECT_EQ(L.LabelMouseLat.top, L.LabelMouseLong.top - c.height);
        EXPECT_NEAR17(L.LabelCity.top, L.LabelMouseLat.top - 1.2 * c.height, 1e-4);

        EXPECT_EQ(L.CmdAnimStop.left, w - 82);
        EXPECT_EQ(L.CmdAnimStop.top, h - 108);
        EXPECT_NEAR17(L.LabelAnimInfo.top, L.CmdAnimStop.top - 1.3 * c.height, 1e-4);
        EXPECT_EQ(L.LabelAnimSteps.top, L.LabelAnimInfo.top - c.height);
        EXPECT_EQ(L.LabelAnimInfo.left, w - c.animationWidth);
        EXPECT_EQ(L.LabelAnimSteps.left, L.LabelAnimInfo.left);

        // "Working...... Please wait" centred across the map, its top on
        // the middle line.
        EXPECT_EQ(L.LabelWorking.left + L.LabelWorking.width / 2, w / 2);
        EXPECT_EQ(L.LabelWorking.top, h / 2);
    }
}

TEST(Layout, SundialContentsByClass) {
    struct Case {
        int screenWidth;
        LayoutRect twilight, motto;
        float mottoPoints, optionsTop;
    };
    const Case cases[] = {
        {700, {900, 1430, 1020, 195}, {180, 1500, 2500, 540}, 6, 1840},
        {900, {1100, 1760, 1020, 195}, {160, 1800, 2900, 540}, 7, 2200},
        {1100, {1200, 1920, 1020, 195}, {240, 1920, 3060, 540}, 8, 2400},
        {1600, {1850, 2700, 1020, 195}, {400, 2700, 4000, 540}, 10, 3300},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screenWidth);
        SharedState s{};
        ChooseSizeClass(s, c.screenWidth * 15);
        const MainLayout L = ComputeMainLayout(s);
        EXPECT_EQ(L.LabelTwilightNight.left, c.twilight.left);
        EXPECT_EQ(L.LabelTwilightNight.top, c.twilight.top);
        EXPECT_EQ(L.LabelSundialMotto.left, c.motto.left);
        EXPECT_EQ(L.LabelSundialMotto.top, c.motto.top);
        EXPECT_EQ(L.LabelSundialMotto.width, c.motto.width);
        EXPECT_EQ(L.LabelSundialMotto.height, 540);
        EXPECT_EQ(L.mottoFont.points, c.mottoPoints);
        EXPECT_TRUE(L.mottoFont.bold && L.mottoFont.italic);
        EXPECT_EQ(L.CommandSDOptions.left, 0);
        EXPECT_EQ(L.CommandSDOptions.top, c.optionsTop);
    }
}

TEST(Layout, PanelsHoldTheirLabelsInTwoColumnPairs) {
    int captions = 0, values = 0;
    for (const PanelLabel& l : PanelLabels()) (l.value ? values : captions)++;
    EXPECT_EQ(captions, 18);
    EXPECT_EQ(values, 19);

    struct Case {
        const char* name;
        int sizeClass;
        float left, top;
    };
    const Case cases[] = {
        {"LabelLMLocalDate", 0, 120, 0},         {"LabelCountdownShow", 0, 1800, 1200},
        {"LabelDaylightStdShow", 0, 2400, 150},  {"LabelDaylightStdShow", 1, 3000, 200},
        {"LabelSeasonShow", 1, 2400, 1395},      {"LabelCountdown", 1, 120, 1605},
        {"LabelDaylightStdShow", 2, 3120, 240},  {"LabelSolDec", 2, 5640, 1200},
        {"LabelPhaseOfMoonShow", 2, 7080, 1920}, {"LabelDaylightStdShow", 3, 3675, 400},
        {"LabelLocNameShow", 3, 8760, 100},      {"LabelEqtnOfTime", 3, 6840, 1900},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " class " + std::to_string(c.sizeClass));
        for (const PanelLabel& l : PanelLabels()) {
            if (std::string(l.name) != c.name) continue;
            const LayoutRect r = PanelLabelRect(l, c.sizeClass);
            EXPECT_EQ(r.left, c.left);
            EXPECT_EQ(r.top, c.top);
            // Every label stays inside its panel.
            EXPECT_LE((r.left + r.width) / 15, PanelSizeOfClass(c.sizeClass).width);
        }
    }

    TempWorkDir dir;
    Shell sh(1280);
    sh.w().Form_Load();
    struct Text {
        const char* name;
        int sizeClass;
        const char* caption;
    };
    const Text texts[] = {
        {"LabelCountdown", 0, "Time Until Next Season:"},
        {"LabelCountdown", 1, "Time Until Next Season"},
        {"LabelCountdown", 2, "Time Until Next Season:"},
        {"LabelCountdown", 3, "Time Until Next Season"},
        {"LabelTimeOffset", 3, "Offset From System Time:"},
        {"LabelLocSunset", 2, "Location Sunset:"},
        {"LabelSolDecShow", 1, "LabelSolDecShow"},  // placeholder until the first fill
    };
    for (const Text& t : texts)
        EXPECT_EQ(sh.w().PanelLabel(t.name, t.sizeClass)->text().toStdString(), t.caption);
    for (int c = 0; c < 4; ++c) {
        QLabel* caption = sh.w().PanelLabel("LabelLocationLong", c);
        QLabel* value = sh.w().PanelLabel("LabelLocLongShow", c);
        EXPECT_EQ(caption->toolTip(),
                  "Longtitude of  user-specified Location.  Set with 'Configure' Menu.");
        EXPECT_EQ(value->toolTip(), caption->toolTip());
        EXPECT_EQ(caption->palette().color(QPalette::WindowText), QColor(255, 255, 128));
        EXPECT_EQ(value->palette().color(QPalette::WindowText), QColor(255, 255, 255));
    }
    EXPECT_EQ(sh.w().PanelLabel("LabelDaylightStdShow", 2)->toolTip(),
              sh.w().PanelLabel("LabelLMLocalTime", 2)->toolTip());
}

TEST(Layout, MenuBarHoldsEveryEntryWithItsSeparators) {
    TempWorkDir dir;
    Shell sh;
    // Captions of the bar and of each drop-down; "-" is a separator.
    std::vector<std::string> seen;
    for (QAction* bar : sh.w().menuBar()->actions()) {
        std::string entry = bar->text().toStdString();
        if (QMenu* menu = bar->menu()) {
            entry += ":";
            for (QAction* a : menu->actions()) entry += " " + (a->isSeparator() ? std::string("-") : a->text().toStdString());
        }
        seen.push_back(entry);
    }
    const std::vector<std::string> expected = {
        "&File: &Open - &Save - Save&As - &Quit",
        "&Configure",
        "&Show/Hide: &Sun - &Moon - &Analemma - &Cities - &Map Gridlines - &Time Zones - S&undial -",
        "&Map: &Natural - &Political -",
        "&Animation: &Settings - &Start - Sto&p",
        "&Help: Contents - &About Lumora",
        "&Quit",
    };
    EXPECT_EQ(seen, expected);

    // Each separator takes room on the screen, the ones that end Show/Hide
    // and Map included (a menu may hide a separator at its end).
    for (QAction* bar : sh.w().menuBar()->actions()) {
        QMenu* menu = bar->menu();
        if (!menu) continue;
        for (QAction* a : menu->actions()) {
            if (!a->isSeparator()) continue;
            EXPECT_GT(menu->actionGeometry(a).height(), 0) << bar->text().toStdString();
        }
    }
}

TEST(Layout, MenuEntriesReachTheirCommands) {
    TempWorkDir dir;
    Shell sh;
    sh.w().Form_Load();
    FormLMMain& w = sh.w();
    struct Case {
        QAction* entry;
        std::function<bool()> ran;
    };
    const Case cases[] = {
        {w.MenuShowHideSubSun, [&] { return IsSet(sh.s().ShowSun) && w.MenuShowHideSubSun->isChecked(); }},
        {w.MenuShowHideSubMoon, [&] { return IsSet(sh.s().ShowMoon); }},
        {w.MenuShowHideSubAnalemma, [&] { return IsSet(sh.s().ShowAnalemma); }},
        {w.MenuShowHideSubCities, [&] { return IsSet(sh.s().ShowCities); }},
        {w.MenuShowHideSubMapGrid, [&] { return IsSet(sh.s().ShowMapGrid); }},
        {w.MenuShowHideSubTimezones, [&] { return IsSet(sh.s().ShowTimeZones); }},
        {w.MenuShowHideSubSundial, [&] { return IsSet(sh.s().ShowSundial); }},
        {w.MenuMapSubPolitical, [&] { return sh.s().MapKind == 1 && w.Timer4->isActive(); }},
        {w.MenuMapSubNatural, [&] { return sh.s().MapKind == 0 && w.MenuMapSubNatural->isChecked(); }},
        {w.MenuHelpSubContents, [&] { return sh.help.calls.size() == 1; }},
        {w.MenuAnimationSubStart, [&] { return w.Timer3->isActive() && !w.Timer1->isActive(); }},
        {w.MenuAnimationSubStop, [&] { return !w.Timer3->isActive() && w.Timer1->isActive(); }},
        {w.MenuAnimationSubOptions, [&] { return w.Animation().isVisible(); }},
        {w.MenuHelpSubAbout, [&] { return w.About().isVisible(); }},
        {w.MenuConfigure, [&] { return w.Configure().isVisible(); }},
        {w.MenuFileSubOpen, [&] { return sh.fileDialog.shown.back().kind == FileDialogKind::Open; }},
        {w.MenuFileSubSaveAs, [&] { return sh.fileDialog.shown.back().kind == FileDialogKind::Save; }},
        {w.MenuFileSubSave, [&] { return sh.fileDialog.shown.size() == 3; }},
        {w.MenuFileSubQuit, [&] { return sh.programEnd.ends == 1; }},
        {w.MenuQuit, [&] { return sh.programEnd.ends == 2; }},
    };
    // Each through its menu action, as a click reaches it.
    for (const Case& c : cases) {
        c.entry->trigger();
        EXPECT_TRUE(c.ran()) << c.entry->objectName().toStdString();
    }
    // No entry of the bar or of a drop-down is left out above.
    std::set<QAction*> tried;
    for (const Case& c : cases) tried.insert(c.entry);
    for (QAction* bar : w.menuBar()->actions()) {
        const QList<QAction*> entries = bar->menu() ? bar->menu()->actions() : QList<QAction*>{bar};
        for (QAction* a : entries) {
            if (a->isSeparator()) continue;
            EXPECT_EQ(tried.count(a), 1u) << a->text().toStdString();
        }
    }
}

TEST(Layout, MapPointerPositionsAreInTheMapScale) {
    TempWorkDir dir;
    Shell sh(1024);
    sh.w().Form_Load();
    const MapPictureWidget& map = *sh.w().PictureLM;
    // Left edge: x = MapWidth, top edge: latitude 80; right and bottom
    // edges: 0 and -70.
    EXPECT_EQ(map.ToUser({0, 0}), QPointF(956, 80));
    EXPECT_EQ(map.ToUser({956, 510}), QPointF(0, -70));
    EXPECT_EQ(map.ToUser({478, 255}), QPointF(478, 5));
}

}  // namespace
}  // namespace lumora::test
