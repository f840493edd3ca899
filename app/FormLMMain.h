// The main window: the map picture in a black strip across the screen, the
// almanac panel under it, the menu bar, and the four timers that run the
// displayed instant on from the clock or animate it.
#pragma once

#include <QMainWindow>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "app/Animation.h"
#include "app/FileCommands.h"
#include "app/MainLayout.h"
#include "app/Recompute.h"
#include "app/Services.h"
#include "app/Startup.h"
#include "app/Ticks.h"
#include "core/SharedState.h"

class QAction;
class QCloseEvent;
class QLabel;
class QMenu;
class QPushButton;
class QTimer;

namespace lumora {

struct AlmanacPanelTexts;
struct DialogHost;
class FormAbout;
struct SundialLabels;
struct SundialNumberRoom;
class FormAnimation;
class FormConfigure;
class FormSundialOptions;
class MapPictureWidget;
class MapView;

class FormLMMain : public QMainWindow {
    Q_OBJECT
public:
    FormLMMain(SharedState& s, ShellServices& services, MapView& map, QWidget* parent = nullptr);
    ~FormLMMain() override;
    Q_DISABLE_COPY_MOVE(FormLMMain)

    // The start-up load: configuration or defaults, layout, tables, clock,
    // first recompute and redraw, timers on.
    void Form_Load();

    // The dialogs, created hidden on first use.
    FormAnimation& Animation();
    FormConfigure& Configure();
    FormSundialOptions& SundialOptions();
    FormAbout& About();

    // A label of the almanac panel of one size class, by name.
    [[nodiscard]] QLabel* PanelLabel(const std::string& name, int sizeClass) const;

    // Menus and their entries.
    QMenu* MenuFile = nullptr;
    QAction* MenuFileSubOpen = nullptr;
    QAction* MenuFileSubSave = nullptr;
    QAction* MenuFileSubSaveAs = nullptr;
    QAction* MenuFileSubQuit = nullptr;
    QAction* MenuConfigure = nullptr;
    QMenu* MenuShowHide = nullptr;
    QAction* MenuShowHideSubSun = nullptr;
    QAction* MenuShowHideSubMoon = nullptr;
    QAction* MenuShowHideSubAnalemma = nullptr;
    QAction* MenuShowHideSubCities = nullptr;
    QAction* MenuShowHideSubMapGrid = nullptr;
    QAction* MenuShowHideSubTimezones = nullptr;
    QAction* MenuShowHideSubSundial = nullptr;
    QMenu* MenuMap = nullptr;
    QAction* MenuMapSubNatural = nullptr;
    QAction* MenuMapSubPolitical = nullptr;
    QMenu* MenuAnimation = nullptr;
    QAction* MenuAnimationSubOptions = nullptr;
    QAction* MenuAnimationSubStart = nullptr;
    QAction* MenuAnimationSubStop = nullptr;
    QMenu* MenuHelp = nullptr;
    QAction* MenuHelpSubContents = nullptr;
    QAction* MenuHelpSubAbout = nullptr;
    QAction* MenuQuit = nullptr;

    // The strip, the map picture and the panels.
    QWidget* PictureLMContainer = nullptr;
    MapPictureWidget* PictureLM = nullptr;
    std::array<QWidget*, 4> PictureLMData{};
    QLabel* LabelEastOfIDLDate = nullptr;
    QLabel* LabelWestOfIDLDate = nullptr;
    QLabel* LabelZonehour = nullptr;

    // On the map.
    QLabel* LabelMouseLat = nullptr;
    QLabel* LabelMouseLong = nullptr;
    QLabel* LabelCity = nullptr;
    QLabel* LabelAnimSteps = nullptr;
    QLabel* LabelAnimInfo = nullptr;
    QPushButton* CmdAnimStop = nullptr;
    QLabel* LabelWorking = nullptr;
    QWidget* PictureSundial = nullptr;
    QPushButton* CommandSDOptions = nullptr;
    QLabel* LabelSundialMotto = nullptr;
    QLabel* LabelTwilightNight = nullptr;
    std::array<QLabel*, 24> LabelHour{};  // the sundial's hour numbers, element k hour k

    QTimer* Timer1 = nullptr;  // clock tick, every second
    QTimer* Timer2 = nullptr;  // refresh tick, every minute
    QTimer* Timer3 = nullptr;  // animation step, every second
    QTimer* Timer4 = nullptr;  // rebuild, 100 ms after a map style change

    // The layout applied at start-up.
    [[nodiscard]] const MainLayout& Layout() const { return layout_; }
    [[nodiscard]] const AnimationTicks& Ticks() const { return ticks_; }
    [[nodiscard]] int16_t LocMarkerBlink() const { return locMarkerBlink_; }

    // The File, Show/Hide, Map and Help commands, and the end of the program.
public slots:
    void MenuFileSubOpen_Click();
    void MenuFileSubSave_Click();
    void MenuFileSubSaveAs_Click();
    void MenuFileSubQuit_Click();
    void MenuQuit_Click();
    void MenuShowHideSubSun_Click();
    void MenuShowHideSubMoon_Click();
    void MenuShowHideSubAnalemma_Click();
    void MenuShowHideSubCities_Click();
    void MenuShowHideSubMapGrid_Click();
    void MenuShowHideSubTimezones_Click();
    void MenuShowHideSubSundial_Click();
    void MenuMapSubNatural_Click();
    void MenuMapSubPolitical_Click();
    void MenuHelpSubContents_Click();

public:
    // Offers to save settings not in a file, remembers the current file in
    // the start-up file and ends the program (ExitDone keeps the closing
    // of the main window from running it again).
    void QuitProgram();
    // The main window is closing: every other window goes, then the quit
    // flow runs unless it is already ending the program.
    void Form_Unload();

protected:
    void closeEvent(QCloseEvent* event) override;

public slots:
    void Timer1_Timer();
    void Timer2_Timer();
    void Timer3_Timer();
    void Timer4_Timer();
    void MenuAnimationSubStart_Click();
    void MenuAnimationSubStop_Click();
    void CmdAnimStop_Click();
    void PictureLM_MouseMove(Qt::MouseButtons button, Qt::KeyboardModifiers shift, float X,
                             float Y);
    // Openers of the dialogs.
    void MenuConfigure_Click();
    void MenuAnimationSubOptions_Click();
    void MenuHelpSubAbout_Click();
    void CommandSDOptions_Click();

private:
    void createMenus();
    void createStrip();
    void createMapControls();
    void createSundial();
    void createPanels();
    void createTimers();
    void connectDialogOpeners();
    // What the dialogs may ask of this window.
    DialogHost MakeDialogHost();
    // The drawing and showing steps of the update chains.
    UpdateSteps MakeUpdateSteps();
    // What the File commands and the quit flow ask of this window.
    FileCommandSteps MakeFileCommandSteps();
    // What the load and the ticks ask of it.
    StartupSteps MakeStartupSteps();
    TickSteps MakeTickSteps();

    // Steps of the load.
    void ShowMenuMarks();
    void FillAnimationSettings();
    void LayOutMapAndStrip();
    void LayOutWindow();
    void FillDialogLists();

    // Procedures of the timers.
    void UpdateAlmanacPanel();
    void RedrawMap();
    void ShowSundialLabels(const SundialLabels& shown);
    // Where the sundial's hour numbers can be read, as laid out.
    [[nodiscard]] SundialNumberRoom SundialNumberRoomOf() const;
    void BlinkLocationMarker();
    void ShowAnimationControls(bool shown);

    // Steps of the File, Show/Hide and Map commands.
    void connectMenuCommands();
    void ToggleShowHide(QAction* item, int16_t& flag);
    void ChooseMapKind(int16_t kind);
    void HideOtherWindows();

    SharedState& s_;
    ShellServices& services_;
    MapView& map_;
    MainLayout layout_;
    AnimationTicks ticks_;
    UpdateSteps steps_;
    FileCommandSteps fileSteps_;
    TickSteps tickSteps_;
    int16_t locMarkerBlink_ = kFalse;
    std::unique_ptr<FormAnimation> formAnimation_;
    std::unique_ptr<FormConfigure> formConfigure_;
    std::unique_ptr<FormSundialOptions> formSundialOptions_;
    std::unique_ptr<FormAbout> formAbout_;
    // The panel's captions, kept for the whole run: a fill may leave one
    // as it was.
    std::unique_ptr<AlmanacPanelTexts> panelTexts_;
    // Labels of each panel in the order of the panel table.
    std::array<std::vector<QLabel*>, 4> panelLabels_{};
};

}  // namespace lumora
