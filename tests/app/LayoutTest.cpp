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
    int pictureWidth, pictureHeight;  // the map with its 2-pixel border
    float mapLeft, mapTop;
    float panelLeft, panelTop;
    float stripHeight;
    float zonehourTop, westDateTop;
    float cityDotRadius, symbolRadius, sunRayOffset;
    int sundialWidth, sundialHeight;
    float sundialTop;
};

// The designed numbers of each class, pixels. Worked out by hand from them:
// the map stands at the screen's right edge (left = screen width - picture
// width); the panel's top is the map's top + 1.01 picture heights (class 0:
// 20 + 1.01 x 288 = 310.88); the strip holds the map and 1.4 panel heights
// (284 + 1.4 x 95 = 417); the sundial sits 2 pixels above the picture's
// lower edge (288 - 142 - 2 = 144).
// clang-format off
const ClassCase kClasses[] = {
    {.screenWidth = 640, .sizeClass = 0, .mapWidth = 580, .mapHeight = 284,
     .pictureWidth = 584, .pictureHeight = 288, .mapLeft = 56, .mapTop = 20,
     .panelLeft = 72, .panelTop = 310.88f, .stripHeight = 417, .zonehourTop = 298,
     .westDateTop = 10, .cityDotRadius = 0.45f, .symbolRadius = 5, .sunRayOffset = 3.5f,
     .sundialWidth = 190, .sundialHeight = 142, .sundialTop = 144},
    {.screenWidth = 799, .sizeClass = 0, .mapWidth = 580, .mapHeight = 284,
     .pictureWidth = 584, .pictureHeight = 288, .mapLeft = 215, .mapTop = 20,
     .panelLeft = 72, .panelTop = 310.88f, .stripHeight = 417, .zonehourTop = 298,
     .westDateTop = 10, .cityDotRadius = 0.45f, .symbolRadius = 5, .sunRayOffset = 3.5f,
     .sundialWidth = 190, .sundialHeight = 142, .sundialTop = 144},
    {.screenWidth = 800, .sizeClass = 1, .mapWidth = 740, .mapHeight = 380,
     .pictureWidth = 744, .pictureHeight = 384, .mapLeft = 56, .mapTop = 20,
     .panelLeft = 120, .panelTop = 407.84f, .stripHeight = 550.8f, .zonehourTop = 392,
     .westDateTop = 10, .cityDotRadius = 0.45f, .symbolRadius = 5, .sunRayOffset = 2.75f,
     .sundialWidth = 220, .sundialHeight = 165, .sundialTop = 217},
    {.screenWidth = 1023, .sizeClass = 1, .mapWidth = 740, .mapHeight = 380,
     .pictureWidth = 744, .pictureHeight = 384, .mapLeft = 279, .mapTop = 20,
     .panelLeft = 120, .panelTop = 407.84f, .stripHeight = 550.8f, .zonehourTop = 392,
     .westDateTop = 10, .cityDotRadius = 0.45f, .symbolRadius = 5, .sunRayOffset = 2.75f,
     .sundialWidth = 220, .sundialHeight = 165, .sundialTop = 217},
    {.screenWidth = 1024, .sizeClass = 2, .mapWidth = 956, .mapHeight = 510,
     .pictureWidth = 960, .pictureHeight = 514, .mapLeft = 64, .mapTop = 20,
     .panelLeft = 190, .panelTop = 539.14f, .stripHeight = 717.2f, .zonehourTop = 518,
     .westDateTop = 10, .cityDotRadius = 1, .symbolRadius = 6, .sunRayOffset = 2.5f,
     .sundialWidth = 240, .sundialHeight = 180, .sundialTop = 332},
    {.screenWidth = 1279, .sizeClass = 2, .mapWidth = 956, .mapHeight = 510,
     .pictureWidth = 960, .pictureHeight = 514, .mapLeft = 319, .mapTop = 20,
     .panelLeft = 190, .panelTop = 539.14f, .stripHeight = 717.2f, .zonehourTop = 518,
     .westDateTop = 10, .cityDotRadius = 1, .symbolRadius = 6, .sunRayOffset = 2.5f,
     .sundialWidth = 240, .sundialHeight = 180, .sundialTop = 332},
    {.screenWidth = 1280, .sizeClass = 3, .mapWidth = 1182, .mapHeight = 640,
     .pictureWidth = 1186, .pictureHeight = 644, .mapLeft = 94, .mapTop = 32,
     .panelLeft = 250, .panelTop = 682.44f, .stripHeight = 914.4f, .zonehourTop = 655,
     .westDateTop = 14, .cityDotRadius = 1, .symbolRadius = 7, .sunRayOffset = 2.25f,
     .sundialWidth = 320, .sundialHeight = 240, .sundialTop = 402},
};
// clang-format on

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

        EXPECT_EQ(L.PictureLM.width, c.pictureWidth);
        EXPECT_EQ(L.PictureLM.height, c.pictureHeight);
        EXPECT_EQ(L.PictureLM.left, c.mapLeft);
        EXPECT_EQ(L.PictureLM.top, c.mapTop);
        EXPECT_EQ(L.PictureLMContainer.width, c.screenWidth);
        // Kept as 32-bit floats: 1e-4 covers their last place.
        EXPECT_NEAR17(L.PictureLMContainer.height, c.stripHeight, 1e-4);
        EXPECT_EQ(L.PictureLMData.left, c.panelLeft);
        EXPECT_NEAR17(L.PictureLMData.top, c.panelTop, 1e-4);
        EXPECT_EQ(L.LabelZonehour.top, c.zonehourTop);
        EXPECT_EQ(L.LabelWestOfIDLDate.top, c.westDateTop);
        EXPECT_EQ(L.LabelEastOfIDLDate.top, 0);
        EXPECT_EQ(L.PictureSundial.width, c.sundialWidth);
        EXPECT_EQ(L.PictureSundial.height, c.sundialHeight);
        EXPECT_EQ(L.PictureSundial.left, 0);
        EXPECT_EQ(L.PictureSundial.top, c.sundialTop);

        // The widgets stand where the layout says, to the pixel.
        EXPECT_EQ(w.PictureLM->geometry(),
                  QRect(static_cast<int>(c.mapLeft), static_cast<int>(c.mapTop), c.pictureWidth,
                        c.pictureHeight));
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

// The status labels by class, pixels inside the map picture. Worked out by
// hand from the designed numbers (picture 584 by 288 in class 0, label
// height 10, read-out width 97, city label 241 wide, Stop button 41 by 24,
// "Working" label 105 wide) and the widths the stand-in type needs (the
// read-outs 136 wide in class 3, the animation labels 130 wide, 182 in
// class 3): the read-outs and the animation labels end at the picture's
// right edge (584 - 97 = 487, 584 - 130 = 454), the city label 1.1 of its width from it
// (584 - 265.1 = 318.9); longitude 2.7 label heights above the lower edge
// (288 - 27 = 261), latitude one height above that (251), the city 1.2
// heights above the latitude (239); Stop two widths from the right edge
// (584 - 82 = 502) and 4.5 heights from the lower edge (288 - 108 = 180),
// the animation summary 1.3 label heights above it (167) and the steps one
// height above that (157); "Working" centred ((584 - 105) / 2 = 239.5) with
// its top on the middle line (144).
struct StatusCase {
    int screenWidth;
    float height;  // of the five status labels
    float readoutWidth, animationWidth;
    const char* font;
    float points;
    float readoutLeft, animationLeft, cityLeft;
    float longTop, latTop, cityTop;
    float stopLeft, stopTop, animInfoTop, animStepsTop;
    float workingLeft, workingTop;
};

// clang-format off
const StatusCase kStatus[] = {
    {.screenWidth = 640, .height = 10, .readoutWidth = 97, .animationWidth = 130,
     .font = "MS Serif", .points = 6, .readoutLeft = 487, .animationLeft = 454,
     .cityLeft = 318.9f, .longTop = 261, .latTop = 251, .cityTop = 239,
     .stopLeft = 502, .stopTop = 180, .animInfoTop = 167, .animStepsTop = 157,
     .workingLeft = 239.5f, .workingTop = 144},
    {.screenWidth = 800, .height = 10, .readoutWidth = 97, .animationWidth = 130,
     .font = "MS Serif", .points = 6, .readoutLeft = 647, .animationLeft = 614,
     .cityLeft = 478.9f, .longTop = 357, .latTop = 347, .cityTop = 335,
     .stopLeft = 662, .stopTop = 276, .animInfoTop = 263, .animStepsTop = 253,
     .workingLeft = 319.5f, .workingTop = 192},
    {.screenWidth = 1024, .height = 12, .readoutWidth = 97, .animationWidth = 130,
     .font = "MS Serif", .points = 7, .readoutLeft = 863, .animationLeft = 830,
     .cityLeft = 694.9f, .longTop = 481.6f, .latTop = 469.6f, .cityTop = 455.2f,
     .stopLeft = 878, .stopTop = 406, .animInfoTop = 390.4f, .animStepsTop = 378.4f,
     .workingLeft = 427.5f, .workingTop = 257},
    {.screenWidth = 1280, .height = 16, .readoutWidth = 136, .animationWidth = 182,
     .font = "MS Sans Serif", .points = 10, .readoutLeft = 1050, .animationLeft = 1004,
     .cityLeft = 920.9f, .longTop = 600.8f, .latTop = 584.8f, .cityTop = 565.6f,
     .stopLeft = 1104, .stopTop = 536, .animInfoTop = 515.2f, .animStepsTop = 499.2f,
     .workingLeft = 540.5f, .workingTop = 322},
};
// clang-format on

TEST(Layout, StatusLabelsStackUpFromTheMapsLowerRightCorner) {
    for (const StatusCase& c : kStatus) {
        SCOPED_TRACE(c.screenWidth);
        SharedState s{};
        ChooseSizeClass(s, c.screenWidth);
        const MainLayout L = ComputeMainLayout(s);
        EXPECT_STREQ(L.statusFont.name, c.font);
        EXPECT_EQ(L.statusFont.points, c.points);

        EXPECT_EQ(L.LabelMouseLong.height, c.height);
        EXPECT_EQ(L.LabelMouseLong.width, c.readoutWidth);
        EXPECT_EQ(L.LabelMouseLat.width, c.readoutWidth);
        EXPECT_EQ(L.LabelAnimInfo.width, c.animationWidth);
        EXPECT_EQ(L.LabelAnimSteps.width, c.animationWidth);

        // Kept as 32-bit floats: 1e-4 covers their last place.
        const float tol = 1e-4f;
        EXPECT_EQ(L.LabelMouseLong.left, c.readoutLeft);
        EXPECT_EQ(L.LabelMouseLat.left, c.readoutLeft);
        EXPECT_NEAR17(L.LabelCity.left, c.cityLeft, tol);
        EXPECT_NEAR17(L.LabelMouseLong.top, c.longTop, tol);
        EXPECT_NEAR17(L.LabelMouseLat.top, c.latTop, tol);
        EXPECT_NEAR17(L.LabelCity.top, c.cityTop, tol);

        EXPECT_EQ(L.CmdAnimStop.left, c.stopLeft);
        EXPECT_EQ(L.CmdAnimStop.top, c.stopTop);
        EXPECT_NEAR17(L.LabelAnimInfo.top, c.animInfoTop, tol);
        EXPECT_NEAR17(L.LabelAnimSteps.top, c.animStepsTop, tol);
        EXPECT_EQ(L.LabelAnimInfo.left, c.animationLeft);
        EXPECT_EQ(L.LabelAnimSteps.left, c.animationLeft);

        // "Working...... Please wait" centred across the map, its top on
        // the middle line.
        EXPECT_EQ(L.LabelWorking.left, c.workingLeft);
        EXPECT_EQ(L.LabelWorking.top, c.workingTop);
    }
}

TEST(Layout, SundialContentsByClass) {
    struct Case {
        int screenWidth{};
        LayoutRect twilight, motto;
        float mottoPoints{}, optionsTop{};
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
        ChooseSizeClass(s, c.screenWidth);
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
    int captions = 0;
    int values = 0;
    for (const PanelLabel& l : PanelLabels()) (l.value ? values : captions)++;
    EXPECT_EQ(captions, 18);
    EXPECT_EQ(values, 19);

    // Twips. The labels of the smallest panel fill their row of 150 twips
    // (designed 130 to 135): the stand-in type needs 10 pixels from the top
    // of an accent to the foot of a "g".
    struct Case {
        const char* name;
        int sizeClass;
        float left, top, height;
    };
    const Case cases[] = {
        {"LabelLMLocalDate", 0, 120, 0, 150},         {"LabelCountdownShow", 0, 1800, 1200, 150},
        {"LabelDaylightStdShow", 0, 2400, 150, 150},  {"LabelDaylightStdShow", 1, 3000, 200, 165},
        {"LabelSeasonShow", 1, 2400, 1395, 165},      {"LabelCountdown", 1, 120, 1605, 165},
        {"LabelDaylightStdShow", 2, 3120, 240, 255},  {"LabelSolDec", 2, 5640, 1200, 255},
        {"LabelPhaseOfMoonShow", 2, 7080, 1920, 255}, {"LabelDaylightStdShow", 3, 3675, 400, 255},
        {"LabelLocNameShow", 3, 8760, 100, 255},      {"LabelEqtnOfTime", 3, 6840, 1900, 255},
    };
    // The designed panel widths, pixels.
    const float kDesignedPanelWidths[4] = {553, 641, 713, 865};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " class " + std::to_string(c.sizeClass));
        for (const PanelLabel& l : PanelLabels()) {
            if (std::string(l.name) != c.name) continue;
            const LayoutRect r = PanelLabelRect(l, c.sizeClass);
            EXPECT_EQ(r.left, c.left);
            EXPECT_EQ(r.top, c.top);
            EXPECT_EQ(r.height, c.height);
            // Every label stays inside its panel.
            EXPECT_LE((r.left + r.width) / kTwipsPerPixel, kDesignedPanelWidths[c.sizeClass]);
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
            for (QAction* a : menu->actions())
                entry += " " + (a->isSeparator() ? std::string("-") : a->text().toStdString());
        }
        seen.push_back(entry);
    }
    // One menu a row, whole; the longest joined from two halves.
    const std::string showHide = std::string("&Show/Hide: &Sun - &Moon - &Analemma - &Cities - ") +
                                 "&Map Gridlines - &Time Zones - S&undial -";
    const std::vector<std::string> expected = {
        "&File: &Open - &Save - Save&As - &Quit",
        "&Configure",
        showHide,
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
        {w.MenuShowHideSubSun,
         [&] { return IsSet(sh.s().ShowSun) && w.MenuShowHideSubSun->isChecked(); }},
        {w.MenuShowHideSubMoon, [&] { return IsSet(sh.s().ShowMoon); }},
        {w.MenuShowHideSubAnalemma, [&] { return IsSet(sh.s().ShowAnalemma); }},
        {w.MenuShowHideSubCities, [&] { return IsSet(sh.s().ShowCities); }},
        {w.MenuShowHideSubMapGrid, [&] { return IsSet(sh.s().ShowMapGrid); }},
        {w.MenuShowHideSubTimezones, [&] { return IsSet(sh.s().ShowTimeZones); }},
        {w.MenuShowHideSubSundial, [&] { return IsSet(sh.s().ShowSundial); }},
        {w.MenuMapSubPolitical, [&] { return sh.s().MapKind == 1 && w.Timer4->isActive(); }},
        {w.MenuMapSubNatural,
         [&] { return sh.s().MapKind == 0 && w.MenuMapSubNatural->isChecked(); }},
        {w.MenuHelpSubContents, [&] { return sh.help.calls.size() == 1; }},
        {w.MenuAnimationSubStart, [&] { return w.Timer3->isActive() && !w.Timer1->isActive(); }},
        {w.MenuAnimationSubStop, [&] { return !w.Timer3->isActive() && w.Timer1->isActive(); }},
        {w.MenuAnimationSubOptions, [&] { return w.Animation().isVisible(); }},
        {w.MenuHelpSubAbout, [&] { return w.About().isVisible(); }},
        {w.MenuConfigure, [&] { return w.Configure().isVisible(); }},
        {w.MenuFileSubOpen,
         [&] { return sh.fileDialog.shown.back().kind == FileDialogKind::Open; }},
        {w.MenuFileSubSaveAs,
         [&] { return sh.fileDialog.shown.back().kind == FileDialogKind::Save; }},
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
