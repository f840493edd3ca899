/*
 * Builds the main window and drives it through callbacks. The constructor creates the menus, the
 * strip above the map, the map's labels, the sundial, four almanac panels and four timers, in that
 * order: later widgets are parented to earlier ones. The work itself is done by free functions
 * (LoadMainWindow, FileOpen, ClockTick, AnimationStep and others) that receive bundles of lambdas
 * from the Make*Steps methods and call back into this window. The window and those functions share
 * state through SharedState s_ and the MapView map_. The dialogs are created on first use and kept
 * for the rest of the run.
 */
#include "app/FormLMMain.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegion>
#include <QTimer>
#include <algorithm>
#include <filesystem>
#include <limits>
#include <stdexcept>

#include "app/AlmanacPanel.h"
#include "app/AnimationSettings.h"
#include "app/ConfigFile.h"
#include "app/Controls.h"
#include "app/DialogHost.h"
#include "app/FormAbout.h"
#include "app/FormAnimation.h"
#include "app/FormConfigure.h"
#include "app/FormSundialOptions.h"
#include "app/HelpWindow.h"
#include "app/MapPictureWidget.h"
#include "app/MapView.h"
#include "app/PanelLayout.h"
#include "app/PictureView.h"
#include "app/PointerReadout.h"
#include "app/Recompute.h"
#include "core/Numbers.h"
#include "core/tables/CityTable.h"
#include "core/tables/TimeZoneTable.h"
#include "platform/Fonts.h"
#include "render/Projection.h"
#include "render/Sundial.h"
#include "resources/Pictures.h"

namespace lumora {

namespace {

// Text colour of the strip captions and of the almanac panels' caption labels; value labels are
// white.
const QColor kLightYellow(255, 255, 128);

// Turns a std::string into a QString, reading it as UTF-8 (QString::fromStdString).
QString Q(const std::string& text) { return QString::fromStdString(text); }

// Makes a control its designed size in pixels.
void ResizeAsDesigned(QWidget* w, DesignedSize size) {
    // Both sides go through ToInt32 before resize, which takes whole pixels.
    w->resize(ToInt32(size.width), ToInt32(size.height));
}

// Labels of one font keep room at their left edge for the letters of that
// font that reach out of it.
void KeepRoomLeftOfText(const std::vector<QLabel*>& labels) {
    // Reads the overhang from the first label's font only. The list must therefore not be empty,
    // and every label in it should already carry that same font, as both callers arrange before
    // calling.
    const int overhang = InkLeftOfStart(labels.front()->font());
    for (QLabel* l : labels) l->setContentsMargins(overhang, 0, 0, 0);
}

// Where a label's text leaves ink on the sundial's face, from the label's
// top-left: every pixel the text changes there, the soft edges of its
// letters included, for the eye takes those as part of the letter.
QRegion InkOnTheFace(QLabel* label) {
    // The image is the label's size, so the region is in the label's own coordinates, with (0,0)
    // at its top-left.
    QImage image(label->size(), QImage::Format_RGB32);
    const QRgb face = kSundialFace.rgb();
    // Starts from a sheet of face colour, so any pixel the render leaves at that exact colour
    // counts as bare face.
    image.fill(face);
    // DrawChildren without DrawWindowBackground: the label's background is not painted, so the
    // face fill shows wherever there is no text.
    label->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    QRegion ink;
    // Scans each row for runs of non-face pixels. For example, a row reading face, ink, ink, face
    // gives the rectangle (1, y, 2, 1).
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width();) {
            if (row[x] == face) {
                ++x;
                continue;
            }
            // A run ends at the first face pixel or at the row's end, whichever comes first.
            const int from = x;
            while (x < image.width() && row[x] != face) ++x;
            // Each run adds a rectangle one pixel high. The union of all runs is the ink,
            // anti-aliased edge pixels included.
            ink += QRect(from, y, x - from, 1);
        }
    }
    return ink;
}

// Adds an entry with its caption and object name. When asked, it also adds a separator line after
// the entry.
QAction* AddEntry(QMenu* menu, const char* caption, const char* name, bool separator) {
    QAction* action = menu->addAction(QString::fromLatin1(caption));
    action->setObjectName(QString::fromLatin1(name));
    if (separator) menu->addSeparator();
    return action;
}

}  // namespace

// The three step bundles are built before any widget exists. Their lambdas only capture this and
// are run later, after the create* calls have filled in the pointers they use.
FormLMMain::FormLMMain(SharedState& s, ShellServices& services, MapView& map, QWidget* parent)
    : QMainWindow(parent),
      s_(s),
      services_(services),
      map_(map),
      steps_(MakeUpdateSteps()),
      fileSteps_(MakeFileCommandSteps()),
      tickSteps_(MakeTickSteps()),
      panelTexts_(std::make_unique<AlmanacPanelTexts>()) {
    // The built-in pictures are set up before any widget is made.
    InitBuiltInPictures();
    setObjectName(QStringLiteral("FormLMMain"));
    // Every create* method parents its widgets to this central widget, or to widgets below it.
    setCentralWidget(new QWidget(this));
    // Menus come first: createStrip onwards does not use them, but connectDialogOpeners connects
    // MenuConfigure and the other menu actions at the end.
    createMenus();
    createStrip();
    // Must follow createStrip: the map labels go on PictureLM->Client(), and PictureLM is made
    // there.
    createMapControls();
    // The sundial also sits in the map's client area, so it too needs PictureLM.
    createSundial();
    // The panels are children of PictureLMContainer, which createStrip makes.
    createPanels();
    createTimers();
    // Runs last because it connects CommandSDOptions, which createSundial makes.
    connectDialogOpeners();
}

// Defaulted here, where the dialog types held by the unique_ptr members are complete.
FormLMMain::~FormLMMain() = default;

void FormLMMain::createMenus() {
    QMenuBar* bar = menuBar();
    // Each AddEntry names its action after the member it is stored in.
    MenuFile = bar->addMenu(QStringLiteral("&File"));
    MenuFileSubOpen = AddEntry(MenuFile, "&Open", "MenuFileSubOpen", true);
    MenuFileSubSave = AddEntry(MenuFile, "&Save", "MenuFileSubSave", true);
    MenuFileSubSaveAs = AddEntry(MenuFile, "Save&As", "MenuFileSubSaveAs", true);
    MenuFileSubQuit = AddEntry(MenuFile, "&Quit", "MenuFileSubQuit", false);

    // Configure is an action placed directly on the menu bar with no drop-down, so triggering it
    // runs MenuConfigure_Click at once.
    MenuConfigure = bar->addAction(QStringLiteral("&Configure"));
    MenuConfigure->setObjectName(QStringLiteral("MenuConfigure"));

    MenuShowHide = bar->addMenu(QStringLiteral("&Show/Hide"));
    MenuShowHideSubSun = AddEntry(MenuShowHide, "&Sun", "MenuShowHideSubSun", true);
    MenuShowHideSubMoon = AddEntry(MenuShowHide, "&Moon", "MenuShowHideSubMoon", true);
    MenuShowHideSubAnalemma = AddEntry(MenuShowHide, "&Analemma", "MenuShowHideSubAnalemma", true);
    MenuShowHideSubCities = AddEntry(MenuShowHide, "&Cities", "MenuShowHideSubCities", true);
    MenuShowHideSubMapGrid =
        AddEntry(MenuShowHide, "&Map Gridlines", "MenuShowHideSubMapGrid", true);
    MenuShowHideSubTimezones =
        AddEntry(MenuShowHide, "&Time Zones", "MenuShowHideSubTimezones", true);
    MenuShowHideSubSundial = AddEntry(MenuShowHide, "S&undial", "MenuShowHideSubSundial", true);

    MenuMap = bar->addMenu(QStringLiteral("&Map"));
    MenuMapSubNatural = AddEntry(MenuMap, "&Natural", "MenuMapSubNatural", true);
    MenuMapSubPolitical = AddEntry(MenuMap, "&Political", "MenuMapSubPolitical", true);

    // The marks mirror the flags and the map style; the commands set them.
    for (QAction* a : {MenuShowHideSubSun, MenuShowHideSubMoon, MenuShowHideSubAnalemma,
                       MenuShowHideSubCities, MenuShowHideSubMapGrid, MenuShowHideSubTimezones,
                       MenuShowHideSubSundial, MenuMapSubNatural, MenuMapSubPolitical})
        a->setCheckable(true);

    MenuAnimation = bar->addMenu(QStringLiteral("&Animation"));
    MenuAnimationSubOptions = AddEntry(MenuAnimation, "&Settings", "MenuAnimationSubOptions", true);
    MenuAnimationSubStart = AddEntry(MenuAnimation, "&Start", "MenuAnimationSubStart", true);
    MenuAnimationSubStop = AddEntry(MenuAnimation, "Sto&p", "MenuAnimationSubStop", false);
    // The Start and Stop commands are connected here; the other commands are connected in
    // connectMenuCommands and connectDialogOpeners.
    connect(MenuAnimationSubStart, &QAction::triggered, this,
            &FormLMMain::MenuAnimationSubStart_Click);
    connect(MenuAnimationSubStop, &QAction::triggered, this,
            &FormLMMain::MenuAnimationSubStop_Click);

    MenuHelp = bar->addMenu(QStringLiteral("&Help"));
    MenuHelpSubContents = AddEntry(MenuHelp, "Contents", "MenuHelpSubContents", true);
    MenuHelpSubAbout = AddEntry(MenuHelp, "&About Lumora", "MenuHelpSubAbout", false);

    // Quit appears twice: as this bar action and as the File menu's last entry. Both end in
    // QuitProgram.
    MenuQuit = bar->addAction(QStringLiteral("&Quit"));
    MenuQuit->setObjectName(QStringLiteral("MenuQuit"));
    // Show/Hide and Map end with a separator line, which a menu would
    // otherwise hide.
    for (QMenu* menu : {MenuFile, MenuShowHide, MenuMap, MenuAnimation, MenuHelp})
        menu->setSeparatorsCollapsible(false);
    // Called after every menu action exists, since it connects them all.
    connectMenuCommands();
}

void FormLMMain::createStrip() {
    // The date bars above the map are drawn on the strip by the redraw.
    PictureLMContainer = new PictureView(
        [this]() -> const QImage& { return map_.ContainerPicture(); }, centralWidget());
    // The strip's background is black wherever the picture does not cover it.
    PictureLMContainer->setObjectName(QStringLiteral("PictureLMContainer"));
    SetBackground(PictureLMContainer, Qt::black);

    // The map widget is a child of the strip, so moving the strip moves the map with it.
    PictureLM = new MapPictureWidget(map_, PictureLMContainer);
    connect(PictureLM, &MapPictureWidget::MouseMove, this, &FormLMMain::PictureLM_MouseMove);

    const LayoutFont designed{"MS Serif", 6.75f};
    // Both date captions start empty; RedrawMap sets their texts.
    LabelEastOfIDLDate = MakeLabel(PictureLMContainer, "LabelEastOfIDLDate");
    LabelWestOfIDLDate = MakeLabel(PictureLMContainer, "LabelWestOfIDLDate");
    LabelZonehour = MakeLabel(PictureLMContainer, "LabelZonehour", QStringLiteral("Standard Hour"));
    for (QLabel* l : {LabelEastOfIDLDate, LabelWestOfIDLDate, LabelZonehour}) {
        SetTextColour(l, kLightYellow);
        SetFont(l, designed);
        // The captions' boxes reach over the map's corners (the sundial's
        // Options button, the pointer read-out): they lie under the map and
        // let every click and pointer move through.
        l->setAttribute(Qt::WA_TransparentForMouseEvents);
        // Placed below PictureLM among its siblings, so the map's own children (the sundial and
        // its button) paint over the captions.
        l->stackUnder(PictureLM);
    }
    // The designed size applies until LayOutWindow places these labels by the computed layout.
    ResizeAsDesigned(LabelEastOfIDLDate, kDesigned.LabelEastOfIDLDate);
    ResizeAsDesigned(LabelWestOfIDLDate, kDesigned.LabelWestOfIDLDate);
    ResizeAsDesigned(LabelZonehour, kDesigned.LabelZonehour);
    LabelZonehour->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    LabelZonehour->setWordWrap(true);
    // Hidden until RedrawMap reports that the zone-hour caption should show.
    LabelZonehour->hide();
}

void FormLMMain::createMapControls() {
    // These controls live on the map's client area, so their positions are in that widget's
    // coordinates.
    QWidget* map = PictureLM->Client();
    const LayoutFont designed{"MS Serif", 6.75f};

    LabelCity = MakeLabel(map, "LabelCity");
    LabelCity->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    ResizeAsDesigned(LabelCity, kDesigned.LabelCity);
    LabelMouseLat = MakeLabel(map, "LabelMouseLat");
    ResizeAsDesigned(LabelMouseLat, kDesigned.LabelMouseLat);
    LabelMouseLong = MakeLabel(map, "LabelMouseLong");
    ResizeAsDesigned(LabelMouseLong, kDesigned.LabelMouseLong);
    LabelAnimSteps = MakeLabel(map, "LabelAnimSteps", QStringLiteral("Animation Steps:"));
    ResizeAsDesigned(LabelAnimSteps, kDesigned.LabelAnimSteps);
    LabelAnimInfo = MakeLabel(map, "LabelAnimInfo");
    ResizeAsDesigned(LabelAnimInfo, kDesigned.LabelAnimInfo);
    for (QLabel* l : {LabelCity, LabelMouseLat, LabelMouseLong, LabelAnimSteps, LabelAnimInfo}) {
        SetTextColour(l, kPaletteYellow);
        SetFont(l, designed);
        // The pointer read-out goes on over the labels that lie on the map.
        l->setAttribute(Qt::WA_TransparentForMouseEvents);
    }

    // Stays hidden until ShowAnimationControls(true), through the tick steps; LayOutWindow hides
    // it again.
    CmdAnimStop = new QPushButton(QStringLiteral("Stop"), map);
    CmdAnimStop->setObjectName(QStringLiteral("CmdAnimStop"));
    CmdAnimStop->setStyleSheet(QStringLiteral("background-color: rgb(255, 255, 192);"));
    SetFont(CmdAnimStop, {"MS Sans Serif", 8.25f});
    ResizeAsDesigned(CmdAnimStop, kDesigned.CmdAnimStop);
    connect(CmdAnimStop, &QPushButton::clicked, this, &FormLMMain::CmdAnimStop_Click);

    LabelWorking = MakeLabel(map, "LabelWorking", QStringLiteral("Working...... Please wait"));
    LabelWorking->setAlignment(Qt::AlignCenter);
    LabelWorking->setWordWrap(true);
    SetBackground(LabelWorking, Qt::white);
    SetTextColour(LabelWorking, Qt::black);
    SetFont(LabelWorking, {"MS Sans Serif", 9.75f});
    ResizeAsDesigned(LabelWorking, kDesigned.LabelWorking);
    // The wait label covers part of the map while a rebuild runs, and lets the pointer read-out
    // keep working through it.
    LabelWorking->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Shown by ChooseMapKind; hidden through the tick steps' HideWorkingLabel.
    LabelWorking->hide();
}

void FormLMMain::createSundial() {
    // The dial is drawn from the picture map_ keeps. Its widget is a child of the map client,
    // which lets SundialNumberRoomOf clip it to the map.
    PictureSundial = new PictureView([this]() -> const QImage& { return map_.SundialPicture(); },
                                     PictureLM->Client());
    PictureSundial->setObjectName(QStringLiteral("PictureSundial"));
    SetBackground(PictureSundial, kSundialFace);
    // Hidden until RedrawMap reports the sundial as shown.
    PictureSundial->hide();

    CommandSDOptions = new QPushButton(QStringLiteral("Options"), PictureSundial);
    CommandSDOptions->setObjectName(QStringLiteral("CommandSDOptions"));
    CommandSDOptions->setStyleSheet(QStringLiteral("background-color: rgb(255, 128, 128);"));
    SetFont(CommandSDOptions, {"MS Serif", 6.75f});
    // Given its designed size at the origin here; LayOutWindow places it again by the computed
    // layout.
    PlaceTwips(CommandSDOptions,
               {0, 0, kDesigned.CommandSDOptions.width, kDesigned.CommandSDOptions.height});

    LabelSundialMotto = MakeLabel(PictureSundial, "LabelSundialMotto");
    LabelSundialMotto->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    LabelSundialMotto->setWordWrap(true);
    SetTextColour(LabelSundialMotto, Qt::black);
    SetFont(LabelSundialMotto, {"MS Serif", 8.25f, true, true});

    LabelTwilightNight =
        MakeLabel(PictureSundial, "LabelTwilightNight", QStringLiteral("Twilight or Night"));
    LabelTwilightNight->setAlignment(Qt::AlignCenter);
    SetTextColour(LabelTwilightNight, Qt::white);
    SetBackground(LabelTwilightNight, QColor(0, 64, 0));
    // Narrower than designed: the stand-in runs wider than the label.
    SetFont(LabelTwilightNight, {"MS Serif", 6.75f, false, false, FaceWidth::Narrow});
    // Sized in twips now and placed again by LayOutWindow.
    PlaceTwips(LabelTwilightNight,
               {0, 0, kDesigned.LabelTwilightNight.width, kDesigned.LabelTwilightNight.height});
    LabelTwilightNight->hide();

    // "12", "1" ... "11" twice: element k stands for hour k.
    for (int k = 0; k < 24; ++k) {
        // k=0 gives 12, k=1 gives 1, k=12 gives 12 and k=13 gives 1; each element's index is the
        // hour it marks.
        const int shown = k % 12 == 0 ? 12 : k % 12;
        // All 24 labels share the object name "LabelHour", so they are reached through the
        // LabelHour array, never by name.
        QLabel* label = MakeLabel(PictureSundial, "LabelHour", QString::number(shown));
        SetTextColour(label, Qt::black);
        // The condensed face comes closest to the designed digits, so
        // that "10 11 12 1" along the top stand apart.
        SetFont(label, {"MS Serif", 6.75f, false, false, FaceWidth::Narrow});
        // Each label is sized to its own digits, so "12" is wider than "1". InkOnTheFace measures
        // within that size.
        label->adjustSize();
        label->hide();
        // ShowSundialLabels moves and shows these labels by the same index k.
        LabelHour[static_cast<size_t>(k)] = label;
    }

    // The motto and the hour numbers overlap the button at some sizes: they
    // only show text, so clicks pass through them, and the button is drawn
    // above them.
    for (QLabel* l : LabelHour) l->setAttribute(Qt::WA_TransparentForMouseEvents);
    for (QLabel* l : {LabelSundialMotto, LabelTwilightNight})
        l->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Raised last so the Options button paints above the labels made after it.
    CommandSDOptions->raise();
}

void FormLMMain::createPanels() {
    // One panel for each size class 0 to 3. LayOutWindow shows only the one for s_.SizeClass.
    for (int c = 0; c < 4; ++c) {
        auto* panel = new QWidget(PictureLMContainer);
        panel->setObjectName(QStringLiteral("PictureLMData_%1").arg(c));
        SetBackground(panel, Qt::black);
        const PanelSize size = PanelSizeOfClass(c);
        // PanelSizeOfClass gives whole pixels, so no conversion is needed here, unlike the
        // twip-placed labels.
        panel->resize(size.width, size.height);
        // Every panel gets every PanelLabels() entry in the same order. Index i in panelLabels_[c]
        // therefore matches PanelLabels()[i], and PanelLabel relies on that.
        for (const lumora::PanelLabel& design : PanelLabels()) {
            QLabel* label =
                MakeLabel(panel, design.name, QString::fromLatin1(PanelCaption(design, c)));
            label->setToolTip(QString::fromLatin1(PanelToolTip(design)));
            // Value labels are white; caption labels are light yellow.
            SetTextColour(label, design.value ? Qt::white : kLightYellow);
            SetFont(label, PanelFont(c));
            PlaceTwips(label, PanelLabelRect(design, c));
            panelLabels_[static_cast<size_t>(c)].push_back(label);
        }
        // All labels of a panel use PanelFont(c), which meets KeepRoomLeftOfText's need for one
        // shared font.
        KeepRoomLeftOfText(panelLabels_[static_cast<size_t>(c)]);
        // Panels start hidden; LayOutWindow shows the current class's panel.
        panel->hide();
        PictureLMData[static_cast<size_t>(c)] = panel;
    }
}

void FormLMMain::createTimers() {
    Timer1 = new QTimer(this);
    Timer2 = new QTimer(this);
    Timer3 = new QTimer(this);
    Timer4 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer2->setObjectName(QStringLiteral("Timer2"));
    Timer3->setObjectName(QStringLiteral("Timer3"));
    Timer4->setObjectName(QStringLiteral("Timer4"));
    // The load sets the other intervals as it switches the timers on; the
    // rebuild's stays as made.
    Timer4->setInterval(100);
    connect(Timer1, &QTimer::timeout, this, &FormLMMain::Timer1_Timer);
    connect(Timer2, &QTimer::timeout, this, &FormLMMain::Timer2_Timer);
    connect(Timer3, &QTimer::timeout, this, &FormLMMain::Timer3_Timer);
    connect(Timer4, &QTimer::timeout, this, &FormLMMain::Timer4_Timer);
}

// Finds the name's index in PanelLabels() and returns the label at that index for the size class.
// Returns nullptr when no entry has that name. sizeClass must be 0 to 3, since panelLabels_ is
// indexed with it directly.
QLabel* FormLMMain::PanelLabel(const std::string& name, int sizeClass) const {
    const auto labels = PanelLabels();
    // A linear search, compared by string each time; the list is searched again on every call.
    for (size_t i = 0; i < labels.size(); ++i)
        if (name == labels[i].name) return panelLabels_[static_cast<size_t>(sizeClass)][i];
    return nullptr;
}

FormAnimation& FormLMMain::Animation() {
    // The dialog is created on first use, and its Form_Load runs only then. Later calls return the
    // same object, so its controls keep their state.
    if (!formAnimation_) {
        formAnimation_ = std::make_unique<FormAnimation>(s_, services_, MakeDialogHost());
        formAnimation_->Form_Load();
    }
    return *formAnimation_;
}

FormConfigure& FormLMMain::Configure() {
    // Created on the first call from any caller, such as FillDialogLists at start-up,
    // LayOutWindow, ShowLoadedSettings or the menu.
    if (!formConfigure_) {
        formConfigure_ = std::make_unique<FormConfigure>(s_, services_, map_, MakeDialogHost());
        formConfigure_->Form_Load();
    }
    return *formConfigure_;
}

FormSundialOptions& FormLMMain::SundialOptions() {
    if (!formSundialOptions_) {
        formSundialOptions_ = std::make_unique<FormSundialOptions>(s_, services_, MakeDialogHost());
        formSundialOptions_->Form_Load();
    }
    return *formSundialOptions_;
}

FormAbout& FormLMMain::About() {
    if (!formAbout_) {
        // About gets only the screen service and a host, not the shared state.
        formAbout_ = std::make_unique<FormAbout>(services_.screen, MakeDialogHost());
        formAbout_->Form_Load();
    }
    return *formAbout_;
}

// ---------------------------------------------------------------- dialogs

void FormLMMain::connectDialogOpeners() {
    // The Configure, Animation Settings, About and sundial Options commands each open their dialog
    // through the lazy getter.
    connect(MenuConfigure, &QAction::triggered, this, &FormLMMain::MenuConfigure_Click);
    connect(MenuAnimationSubOptions, &QAction::triggered, this,
            &FormLMMain::MenuAnimationSubOptions_Click);
    connect(MenuHelpSubAbout, &QAction::triggered, this, &FormLMMain::MenuHelpSubAbout_Click);
    connect(CommandSDOptions, &QPushButton::clicked, this, &FormLMMain::CommandSDOptions_Click);
}

// Each dialog gets its own host, whose callbacks act on this window: hiding and maximizing it,
// redrawing, refreshing the panel, restarting the clock and so on.
DialogHost FormLMMain::MakeDialogHost() {
    DialogHost host;
    host.HideMainWindow = [this] { hide(); };
    // Dialogs bring the main window back maximized, whatever its size was before.
    host.ShowMainWindow = [this] { showMaximized(); };
    host.RedrawMap = [this] { RedrawMap(); };
    host.UpdateAlmanacPanel = [this] { UpdateAlmanacPanel(); };
    host.StartClock = [this] { Timer1->start(); };
    host.FocusSundial = [this] { PictureSundial->setFocus(); };
    host.SetAnimationSummary = [this](const QString& text) { LabelAnimInfo->setText(text); };
    return host;
}

UpdateSteps FormLMMain::MakeUpdateSteps() {
    UpdateSteps ui;
    ui.ScaleMapPictures = [this] { map_.ScaleMapPictures(s_); };
    ui.DrawCityDots = [this] { map_.DrawCityDots(s_); };
    ui.DrawTimeZoneLines = [this] { map_.DrawTimeZoneLines(s_); };
    // Sets the motto first, because SundialNumberRoomOf measures the motto label's ink to place
    // the numbers.
    ui.ShowSundialMotto = [this](const std::string& motto) {
        LabelSundialMotto->setText(Q(motto));
        map_.PlaceSundialNumbers(SundialNumberRoomOf());
    };
    ui.UpdateAlmanacPanel = [this] { UpdateAlmanacPanel(); };
    ui.RedrawMap = [this] { RedrawMap(); };
    return ui;
}

FileCommandSteps FormLMMain::MakeFileCommandSteps() {
    FileCommandSteps ui;
    ui.SetCaption = [this](const std::string& caption) { setWindowTitle(Q(caption)); };
    // Applies a loaded file to the window: the menu marks, the time zone row and the animation
    // summary.
    ui.ShowLoadedSettings = [this] {
        ShowMenuMarks();
        // When FindTimeZoneRow finds no row, the index becomes -1 and the zone list shows no
        // selection.
        Configure().ComboSelTZ->setCurrentIndex(FindTimeZoneRow(s_).value_or(-1));
        FillAnimationSettings();
    };
    ui.StartClock = [this] { Timer1->start(); };
    ui.HideOtherWindows = [this] { HideOtherWindows(); };
    // Takes steps_, so steps_ must already hold its lambdas when this is built.
    ui.update = steps_;
    return ui;
}

TickSteps FormLMMain::MakeTickSteps() {
    // Lets the tick functions start and stop timers 1, 3 and 4 and change the map's controls
    // without seeing the widgets.
    TickSteps ui;
    ui.StartClock = [this] { Timer1->start(); };
    ui.StopClock = [this] { Timer1->stop(); };
    ui.StartAnimationSteps = [this] { Timer3->start(); };
    ui.StopAnimationSteps = [this] { Timer3->stop(); };
    ui.StopRebuild = [this] { Timer4->stop(); };
    ui.ShowAnimationControls = [this] { ShowAnimationControls(true); };
    ui.HideAnimationControls = [this] { ShowAnimationControls(false); };
    ui.HideWorkingLabel = [this] { LabelWorking->hide(); };
    ui.BlinkLocationMarker = [this] { BlinkLocationMarker(); };
    ui.update = steps_;
    return ui;
}

// Each of these handlers creates its dialog if needed and then opens it.
void FormLMMain::MenuConfigure_Click() { Configure().Open(); }

void FormLMMain::MenuAnimationSubOptions_Click() { Animation().Open(); }

void FormLMMain::MenuHelpSubAbout_Click() { About().Open(); }

void FormLMMain::CommandSDOptions_Click() { SundialOptions().Open(); }

// ---------------------------------------------------------------- start-up

void FormLMMain::Form_Load() { LoadMainWindow(s_, services_, MakeStartupSteps()); }

// The start-up steps given to LoadMainWindow. Its call order is set there.
StartupSteps FormLMMain::MakeStartupSteps() {
    StartupSteps ui;
    ui.CurrentDirectory = [] { return std::filesystem::current_path(); };
    ui.SetCaption = [this](const std::string& caption) { setWindowTitle(Q(caption)); };
    ui.ShowMenuMarks = [this] { ShowMenuMarks(); };
    ui.FillAnimationSettings = [this] { FillAnimationSettings(); };
    // The menu bar's preferred height, for the layout to leave room below it.
    ui.MenuBarHeight = [this] { return menuBar()->sizeHint().height(); };
    ui.SizePictures = [this] { map_.SizePictures(s_); };
    // Computes layout_ and sizes and places the map. LayOutWindow reads layout_, so it needs this
    // step to have run first.
    ui.LayOutMapAndStrip = [this] { LayOutMapAndStrip(); };
    ui.LayOutWindow = [this] { LayOutWindow(); };
    ui.FillDialogLists = [this] { FillDialogLists(); };
    ui.SetDrawingScales = [this] {
        map_.SetDrawingScales(s_);
        // Gives the map widget its user scale: s_.MapWidth across, and the map's top and bottom
        // latitudes.
        PictureLM->SetUserScale(s_.MapWidth, kMapTopLatitude, 0, kMapBottomLatitude);
    };
    ui.StartTimers = [this] {
        // Timer1 ticks every second for the clock and Timer2 every minute for the refresh.
        Timer1->setInterval(1000);
        Timer1->start();
        Timer2->setInterval(60000);
        Timer2->start();
        // Timer3 gets its one-second step interval but stays stopped until an animation starts.
        Timer3->setInterval(1000);
        Timer3->stop();
    };
    ui.update = steps_;
    return ui;
}

void FormLMMain::ShowMenuMarks() {
    // clang-format off
    const std::pair<QAction*, int16_t> marks[] = {
        {MenuShowHideSubMapGrid, s_.ShowMapGrid},     {MenuShowHideSubAnalemma, s_.ShowAnalemma},
        {MenuShowHideSubCities, s_.ShowCities},       {MenuShowHideSubTimezones, s_.ShowTimeZones},
        {MenuShowHideSubSun, s_.ShowSun},             {MenuShowHideSubMoon, s_.ShowMoon},
        {MenuShowHideSubSundial, s_.ShowSundial},
    };
    // clang-format on
    for (const auto& [item, flag] : marks) item->setChecked(IsSet(flag));
    // A MapKind other than 0 or 1 leaves both map entries unchecked and the label colours
    // unchanged.
    MenuMapSubNatural->setChecked(s_.MapKind == 0);
    MenuMapSubPolitical->setChecked(s_.MapKind == 1);
    if (s_.MapKind == 0 || s_.MapKind == 1) {
        for (QLabel* l : {LabelMouseLat, LabelMouseLong, LabelAnimInfo, LabelAnimSteps, LabelCity})
            SetTextColour(l, kPaletteYellow);
    }
}

void FormLMMain::FillAnimationSettings() {
    // Creating the dialog, if needed, comes before LoadSettings fills its text boxes.
    FormAnimation& dialog = Animation();
    dialog.LoadSettings();
    // The summary is built from the dialog's text boxes as just loaded, plus the forward flag from
    // the shared state.
    LabelAnimInfo->setText(Q(AnimationSummary(
        dialog.TextStepYears->text().toStdString(), dialog.TextStepDays->text().toStdString(),
        dialog.TextStepHours->text().toStdString(), IsSet(s_.AnimForward))));
}

void FormLMMain::LayOutMapAndStrip() {
    // Everything placed afterwards, here and in LayOutWindow, comes from this computed layout.
    layout_ = ComputeMainLayout(s_);
    PictureLM->SetOuterSize(ToInt32(layout_.PictureLM.width), ToInt32(layout_.PictureLM.height));
    PlacePixels(PictureLMContainer, layout_.PictureLMContainer);
}

void FormLMMain::LayOutWindow() {
    const MainLayout& L = layout_;
    PlacePixels(LabelEastOfIDLDate, L.LabelEastOfIDLDate);
    PlacePixels(LabelWestOfIDLDate, L.LabelWestOfIDLDate);
    PlacePixels(LabelZonehour, L.LabelZonehour);
    // All four panels are hidden first; only the current size class's panel is shown further down.
    for (QWidget* panel : PictureLMData) panel->hide();
    const std::vector<QLabel*> status = {LabelEastOfIDLDate, LabelWestOfIDLDate, LabelZonehour,
                                         LabelMouseLat,      LabelMouseLong,     LabelCity,
                                         LabelAnimInfo,      LabelAnimSteps};
    // The status labels take the layout's font before KeepRoomLeftOfText reads it from the first
    // label.
    for (QLabel* l : status) SetFont(l, L.statusFont);
    KeepRoomLeftOfText(status);
    for (const auto& [label, rect] : {std::pair{LabelMouseLat, L.LabelMouseLat},
                                      {LabelMouseLong, L.LabelMouseLong},
                                      {LabelCity, L.LabelCity},
                                      {LabelAnimInfo, L.LabelAnimInfo},
                                      {LabelAnimSteps, L.LabelAnimSteps},
                                      {LabelWorking, L.LabelWorking}})
        PlacePixels(label, rect);
    PlacePixels(CmdAnimStop, L.CmdAnimStop);

    PictureLM->move(ToInt32(L.PictureLM.left), ToInt32(L.PictureLM.top));
    // s_.SizeClass picks the panel, so it must be 0 to 3.
    QWidget* panel = PictureLMData[static_cast<size_t>(s_.SizeClass)];
    PlacePixels(panel, L.PictureLMData);
    panel->show();
    // Runs after the panel has been chosen.
    ApplySizeClassConstants(s_);

    PlacePixels(PictureSundial, L.PictureSundial);
    PlaceTwips(LabelTwilightNight, L.LabelTwilightNight);
    PlaceTwips(LabelSundialMotto, L.LabelSundialMotto);
    SetFont(LabelSundialMotto, L.mottoFont);
    PlaceTwips(CommandSDOptions, L.CommandSDOptions);
    // The overlay placement gets the strip width, the map's top inside the strip, the map's left
    // edge, the dial size and the number room. The dial must already be placed and its labels set,
    // since SundialNumberRoomOf reads them.
    map_.PlaceOverlayPictures({PictureLMContainer->width(), PictureLM->y(), L.PictureLM.left,
                               PictureSundial->width(), PictureSundial->height(),
                               SundialNumberRoomOf()});

    // The pointer read-outs start empty until the pointer moves over the map.
    LabelMouseLat->clear();
    LabelMouseLong->clear();
    LabelCity->clear();
    // Also creates the Configure dialog if needed; its date frame starts hidden.
    Configure().FrameSetLMDate->hide();
    // The Stop button and the animation labels stay hidden until an animation is shown.
    ShowAnimationControls(false);
}

SundialNumberRoom FormLMMain::SundialNumberRoomOf() const {
    SundialNumberRoom room;
    // The map shows the dial's rows and columns inside its own picture.
    const QWidget* map = PictureLM->Client();
    // The part of the dial inside the map client, in the dial's own coordinates. For example, a
    // 200-pixel dial at x=600 on a map 700 wide gives the columns 0 to 99.
    room.shown = PictureSundial->rect() & QRect(-PictureSundial->pos(), map->size());
    room.options = CommandSDOptions->geometry();
    // The numbers are set on one line: each takes the rows of all of them,
    // so that a "4", a row shorter than the other digits, goes where they go.
    int top = std::numeric_limits<int>::max();
    int bottom = std::numeric_limits<int>::min();
    for (size_t k = 0; k < LabelHour.size(); ++k) {
        // Each ink rectangle is in its hour label's own coordinates, not the dial's.
        room.ink[k] = InkOnTheFace(LabelHour[k]).boundingRect();
        top = std::min(top, room.ink[k].top());
        bottom = std::max(bottom, room.ink[k].bottom());
    }
    for (QRect& ink : room.ink) {
        // Every hour number then gets the same top and bottom: the highest top and the lowest
        // bottom among all 24.
        ink.setTop(top);
        ink.setBottom(bottom);
    }
    // With no motto text the motto region stays at its default. Otherwise the ink is moved from
    // the label's coordinates into the dial's.
    if (!LabelSundialMotto->text().isEmpty())
        room.motto = InkOnTheFace(LabelSundialMotto).translated(LabelSundialMotto->pos());
    room.night = LabelTwilightNight->geometry();
    return room;
}

void FormLMMain::FillDialogLists() {
    FormConfigure& dialog = Configure();
    // Clears a list, adds the items in order, and leaves nothing selected.
    const auto fill = [](QComboBox* list, const std::vector<std::string>& items) {
        list->clear();
        for (const std::string& item : items) list->addItem(Q(item));
        list->setCurrentIndex(-1);
    };
    fill(dialog.ComboSelTZ, TimeZoneListItems());
    // Selects the shared state's zone in the list, or nothing (-1) when no row matches.
    dialog.ComboSelTZ->setCurrentIndex(FindTimeZoneRow(s_).value_or(-1));
    fill(dialog.ComboSelMonth, MonthListItems());
    for (const NumberPickList& list : NumberPickLists()) {
        // The number lists are found by object name among the dialog's children.
        auto* combo = dialog.findChild<QComboBox*>(QString::fromLatin1(list.control));
        if (!combo) {
            // A pick list whose control is missing stops start-up with a logic_error instead of
            // being skipped.
            throw std::logic_error("the Configure dialog has no list named " +
                                   std::string(list.control));
        }
        fill(combo, NumberListItems(list.first, list.last));
    }
    QComboBox* cities = dialog.ComboCityName;
    cities->clear();
    for (const CityListItem& item : SortedCityListItems(s_))
        cities->addItem(Q(item.text), static_cast<int>(item.entry));
    // The city list also starts with nothing selected.
    cities->setCurrentIndex(-1);
}

// ------------------------------------------------------------ procedures

void FormLMMain::UpdateAlmanacPanel() {
    using T = AlmanacPanelTexts;
    // Each panel label's object name, paired with the text field that fills it. Every name must be
    // one of the PanelLabels() names, because PanelLabel's result is used without a null check.
    static constexpr std::pair<const char*, std::string T::*> kFields[] = {
        {"LabelLocLatShow", &T::LabelLocLatShow},
        {"LabelLocLongShow", &T::LabelLocLongShow},
        {"LabelLocNameShow", &T::LabelLocNameShow},
        {"LabelLMLocalDateShow", &T::LabelLMLocalDateShow},
        {"LabelLMLocalTimeShow", &T::LabelLMLocalTimeShow},
        {"LabelDaylightStdShow", &T::LabelDaylightStdShow},
        {"LabelLocSunriseShow", &T::LabelLocSunriseShow},
        {"LabelLocSunsetShow", &T::LabelLocSunsetShow},
        {"LabelPhaseOfMoonShow", &T::LabelPhaseOfMoonShow},
        {"LabelAgeOfMoonShow", &T::LabelAgeOfMoonShow},
        {"LabelTimezoneShow", &T::LabelTimezoneShow},
        {"LabelGreenwichDateShow", &T::LabelGreenwichDateShow},
        {"LabelGreenwichTimeShow", &T::LabelGreenwichTimeShow},
        {"LabelLMJDShow", &T::LabelLMJDShow},
        {"LabelSolDecShow", &T::LabelSolDecShow},
        {"LabelEqtnTimeShow", &T::LabelEqtnTimeShow},
        {"LabelTimeOffsetShow", &T::LabelTimeOffsetShow},
        {"LabelSeasonShow", &T::LabelSeasonShow},
        {"LabelCountdownShow", &T::LabelCountdownShow},
    };
    // Computes all the texts into panelTexts_ first, then writes each one into the label of the
    // current size class.
    lumora::UpdateAlmanacPanel(s_, *panelTexts_);
    for (const auto& [name, field] : kFields)
        PanelLabel(name, s_.SizeClass)->setText(Q((*panelTexts_).*field));
}

void FormLMMain::RedrawMap() {
    // The map redraws its pictures and reports which strip captions and sundial parts to show.
    const RedrawShown shown = map_.RedrawMap(s_);
    LabelZonehour->setVisible(shown.LabelZonehour);
    LabelEastOfIDLDate->setText(Q(shown.LabelEastOfIDLDate));
    LabelWestOfIDLDate->setText(Q(shown.LabelWestOfIDLDate));
    // Repaints only the strip above the map, from y=0 down to PictureLM's top, where the date bars
    // are drawn.
    PictureLMContainer->update(0, 0, PictureLMContainer->width(), PictureLM->y());
    // The hour labels are moved and shown or hidden before the dial itself becomes visible.
    if (shown.PictureSundial) ShowSundialLabels(shown.Sundial);
    PictureSundial->setVisible(shown.PictureSundial);
    PictureSundial->update();
    // The map's client area is repainted so the redrawn picture appears.
    PictureLM->Client()->update();
}

void FormLMMain::ShowSundialLabels(const SundialLabels& shown) {
    for (size_t k = 0; k < LabelHour.size(); ++k) {
        const SundialHourLabel& hour = shown.LabelHour[k];
        LabelHour[k]->move(hour.PixelLeft, hour.PixelTop);
        LabelHour[k]->setVisible(hour.Visible);
    }
    LabelTwilightNight->setVisible(shown.LabelTwilightNight);
    LabelSundialMotto->setVisible(shown.LabelSundialMotto);
}

void FormLMMain::BlinkLocationMarker() {
    QColor colour;
    // Alternates on each call: an unset flag draws dark grey and sets it; a set flag draws white
    // and clears it.
    if (!IsSet(locMarkerBlink_)) {
        colour = kPaletteDarkGrey;
        locMarkerBlink_ = kTrue;
    } else {
        colour = kPaletteWhite;
        locMarkerBlink_ = kFalse;
    }
    const double x = LonToShiftedX(s_, s_.LocLongitude);
    // The dot's radius scales with the map; a MapWidth of 2000 gives 2.
    const double radius = static_cast<double>(s_.MapWidth) / 1000;
    map_.FillCircle(x, s_.LocLatitude, radius, colour.rgb());
    // The pixel column is MapWidth minus x, which the repaint below uses for the marker.
    const int px = ToInt32(s_.MapWidth - x);
    const int py = ToInt32(LatToPixelY(s_, s_.LocLatitude));
    // Repaints only a 9 by 9 square centred on the marker, from px-4 to px+4.
    PictureLM->Client()->update(px - 4, py - 4, 9, 9);
}

void FormLMMain::ShowAnimationControls(bool shown) {
    LabelAnimInfo->setVisible(shown);
    LabelAnimSteps->setVisible(shown);
    CmdAnimStop->setVisible(shown);
}

// ------------------------------------------- file, show/hide, map, help

void FormLMMain::connectMenuCommands() {
    // Each menu action paired with its handler, all connected to triggered in one loop.
    const std::pair<QAction*, void (FormLMMain::*)()> commands[] = {
        {MenuFileSubOpen, &FormLMMain::MenuFileSubOpen_Click},
        {MenuFileSubSave, &FormLMMain::MenuFileSubSave_Click},
        {MenuFileSubSaveAs, &FormLMMain::MenuFileSubSaveAs_Click},
        {MenuFileSubQuit, &FormLMMain::MenuFileSubQuit_Click},
        {MenuShowHideSubSun, &FormLMMain::MenuShowHideSubSun_Click},
        {MenuShowHideSubMoon, &FormLMMain::MenuShowHideSubMoon_Click},
        {MenuShowHideSubAnalemma, &FormLMMain::MenuShowHideSubAnalemma_Click},
        {MenuShowHideSubCities, &FormLMMain::MenuShowHideSubCities_Click},
        {MenuShowHideSubMapGrid, &FormLMMain::MenuShowHideSubMapGrid_Click},
        {MenuShowHideSubTimezones, &FormLMMain::MenuShowHideSubTimezones_Click},
        {MenuShowHideSubSundial, &FormLMMain::MenuShowHideSubSundial_Click},
        {MenuMapSubNatural, &FormLMMain::MenuMapSubNatural_Click},
        {MenuMapSubPolitical, &FormLMMain::MenuMapSubPolitical_Click},
        {MenuHelpSubContents, &FormLMMain::MenuHelpSubContents_Click},
        {MenuQuit, &FormLMMain::MenuQuit_Click},
    };
    for (const auto& [action, handler] : commands)
        connect(action, &QAction::triggered, this, handler);
}

void FormLMMain::MenuFileSubOpen_Click() { FileOpen(s_, services_, fileSteps_); }

void FormLMMain::MenuFileSubSave_Click() { FileSave(s_, services_, fileSteps_); }

void FormLMMain::MenuFileSubSaveAs_Click() { FileSaveAs(s_, services_, fileSteps_); }

// Turns a Show/Hide flag and its menu mark over together and redraws the map.
void FormLMMain::ToggleShowHide(QAction* item, int16_t& flag) {
    // The flag decides, not the mark: a flag of 1 counts as off.
    if (!IsSet(flag)) {
        item->setChecked(true);
        flag = kTrue;
    } else {
        item->setChecked(false);
        flag = kFalse;
    }
    // Any toggle marks the configuration unsaved.
    s_.ConfigSaved = kFalse;
    RedrawMap();
}

void FormLMMain::MenuShowHideSubSun_Click() { ToggleShowHide(MenuShowHideSubSun, s_.ShowSun); }
void FormLMMain::MenuShowHideSubMoon_Click() { ToggleShowHide(MenuShowHideSubMoon, s_.ShowMoon); }
void FormLMMain::MenuShowHideSubAnalemma_Click() {
    ToggleShowHide(MenuShowHideSubAnalemma, s_.ShowAnalemma);
}
void FormLMMain::MenuShowHideSubCities_Click() {
    ToggleShowHide(MenuShowHideSubCities, s_.ShowCities);
}
void FormLMMain::MenuShowHideSubMapGrid_Click() {
    ToggleShowHide(MenuShowHideSubMapGrid, s_.ShowMapGrid);
}
void FormLMMain::MenuShowHideSubTimezones_Click() {
    ToggleShowHide(MenuShowHideSubTimezones, s_.ShowTimeZones);
}
void FormLMMain::MenuShowHideSubSundial_Click() {
    ToggleShowHide(MenuShowHideSubSundial, s_.ShowSundial);
}

void FormLMMain::ChooseMapKind(int16_t kind) {
    // Sets the map kind, puts the wait label on top of the map and updates the menu marks. The
    // rebuild itself runs from Timer4.
    s_.MapKind = kind;
    LabelWorking->show();
    LabelWorking->raise();
    // Exactly one map entry is checked for kind 0 or 1.
    MenuMapSubNatural->setChecked(kind == 0);
    MenuMapSubPolitical->setChecked(kind == 1);
    for (QLabel* l : {LabelMouseLat, LabelMouseLong, LabelAnimInfo, LabelAnimSteps, LabelCity})
        SetTextColour(l, kPaletteYellow);
    // The rebuild waits for the label to be on the screen.
    Timer4->start();
}

void FormLMMain::MenuMapSubNatural_Click() { ChooseMapKind(0); }
void FormLMMain::MenuMapSubPolitical_Click() { ChooseMapKind(1); }

void FormLMMain::MenuHelpSubContents_Click() {
    // Whatever goes wrong with the help ends the command without a word.
    try {
        (void)services_.help.ShowHelp(kBuiltInHelpName, kHelpForceFile);
    } catch (const std::exception&) {
    }
}

// ------------------------------------------------------------------ quit

void FormLMMain::MenuFileSubQuit_Click() { QuitProgram(); }

// The bar's Quit and File's Quit share one path.
void FormLMMain::MenuQuit_Click() { QuitProgram(); }

// The window's QuitProgram passes the shared state, the services and the file steps to the free
// function of the same name.
void FormLMMain::QuitProgram() { lumora::QuitProgram(s_, services_, fileSteps_); }

void FormLMMain::HideOtherWindows() {
    // The last made first. Only hidden: a dialog's own closing would run its
    // Cancel and bring the main window back.
    const QWidgetList windows = QApplication::topLevelWidgets();
    // Walks the top-level windows in reverse list order and hides every one except this window.
    std::for_each(windows.rbegin(), windows.rend(), [this](QWidget* window) {
        if (window != this) window->hide();
    });
}

// Hides the other windows first, then runs the quit procedure only when s_.ExitDone is not yet
// set.
void FormLMMain::Form_Unload() {
    HideOtherWindows();
    if (!IsSet(s_.ExitDone)) QuitProgram();
}

void FormLMMain::closeEvent(QCloseEvent* event) {
    // Closing the main window cannot be refused.
    Form_Unload();
    // Accepted after Form_Unload has run.
    event->accept();
}

// -------------------------------------------------------- event handlers

void FormLMMain::Timer1_Timer() { ClockTick(s_, services_, tickSteps_); }

// Timer2's minute tick refreshes through the tick steps.
void FormLMMain::Timer2_Timer() { RefreshTick(s_, tickSteps_); }

// Each Timer3 tick is one animation step; ticks_ carries the count between steps.
void FormLMMain::Timer3_Timer() { AnimationStep(s_, services_, ticks_, tickSteps_); }

// Timer4's tick runs the map rebuild that ChooseMapKind starts.
void FormLMMain::Timer4_Timer() { RebuildTick(s_, tickSteps_); }

void FormLMMain::MenuAnimationSubStart_Click() {
    // The direction the animation dialog shows, also after its Cancel.
    const bool forward = Animation().OptionAnimOptionsFwdBack[0]->isChecked();
    StartAnimation(s_, forward, ticks_, tickSteps_);
}

// The menu's Stop and the map's Stop button both go through StopAnimation.
void FormLMMain::MenuAnimationSubStop_Click() { StopAnimation(tickSteps_); }

void FormLMMain::CmdAnimStop_Click() { StopAnimation(tickSteps_); }

void FormLMMain::PictureLM_MouseMove(Qt::MouseButtons /*buttons*/,
                                     Qt::KeyboardModifiers /*modifiers*/, float X, float Y) {
    // X and Y come from the map widget's MouseMove signal; ReadPointer turns them into the city,
    // latitude and longitude texts.
    const PointerTexts t = ReadPointer(s_, X, Y);
    LabelCity->setText(Q(t.LabelCity));
    LabelMouseLat->setText(Q(t.LabelMouseLat));
    LabelMouseLong->setText(Q(t.LabelMouseLong));
}

}  // namespace lumora
