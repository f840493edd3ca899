// The Configure dialog: place, time zone, standard or daylight time and the
// displayed date and time. Created hidden at start-up, which fills its pick
// lists and hides its date frame; afterwards only shown and hidden, so its
// controls keep their state between openings.
//
// Selecting a list position or an option button from code runs that
// control's click handler at once, as a user's click does: the dialog's own
// Select* helpers call the handler after the selection, and the widgets'
// user signals (activated, clicked) call the same handlers.
#pragma once

#include <QWidget>

#include <array>
#include <cstdint>

#include "app/ConfigureSettings.h"
#include "app/DialogHost.h"
#include "app/Services.h"

class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace lumora {

class MapView;

class FormConfigure : public QWidget {
    Q_OBJECT
public:
    FormConfigure(SharedState& s, ShellServices& services, const MapView& map, DialogHost host,
                  QWidget* parent = nullptr);

    // Places the panel by the screen width; runs once, when created.
    void Form_Load();

    // The opening: loads the location, date, time and daylight controls
    // (and the zone of ZoneHoursWest) from the shared state, shows the
    // dialog maximized and hides the main window. The date and time source
    // stays as last chosen.
    void Open();

    // Event procedures.
    void ComboCityName_Click();
    // The one body of the degree and minute lists and the longitude pair.
    void ComboSetLatDeg_Click();
    void ComboSetLatMin_Click();
    void ComboSetLongDeg_Click();
    void ComboSetLongMin_Click();
    void OptionSetLong_Click(int index);
    void OptionSetLat_Click(int index);
    void ComboSelDay_DropDown();
    void OptionDateTime_Click(int index);
    void CmdConfigureOK_Click();
    void CmdConfigureCancel_Click();

    // Procedures of the dialog.
    void SelectZoneFromLocation();
    void FillLatDegreeList();

    // What the controls describe now, as plain values.
    [[nodiscard]] LocationPositions Positions() const;
    [[nodiscard]] ConfigureEntries Entries() const;

    // The place as the location lists last described it to the zone
    // lookup, and the code read from the mask there.
    float CfgLatitude = 0;
    float CfgLongitude = 0;
    float ZoneMaskCode = 0;
    // While false the location lists' and hemisphere options' handlers do
    // nothing; false until the first opening has loaded them.
    int16_t LocationCombosLive = kFalse;

    QFrame* PictureConfigureLM = nullptr;

    QGroupBox* FrameSetLocation = nullptr;
    QLabel* LabelSetLocation1 = nullptr;
    QLabel* LabelLocationName = nullptr;
    QComboBox* ComboCityName = nullptr;  // editable, kept in text order
    QLabel* LabelSetLocation2 = nullptr;

    QGroupBox* FrameSetLat = nullptr;
    QLabel* LabelSetLatitude = nullptr;
    QLabel* LabelSetLatDegrees = nullptr;
    QLabel* LabelSetLatMinutes = nullptr;
    std::array<QRadioButton*, 2> OptionSetLat{};  // North, South
    QComboBox* ComboSetLatDeg = nullptr;
    QComboBox* ComboSetLatMin = nullptr;

    QGroupBox* FrameSetLong = nullptr;
    QLabel* LabelSetLongitude = nullptr;
    QLabel* LabelSetLongDegrees = nullptr;
    QLabel* LabelSetLongMinutes = nullptr;
    std::array<QRadioButton*, 2> OptionSetLong{};  // East, West
    QComboBox* ComboSetLongDeg = nullptr;
    QComboBox* ComboSetLongMin = nullptr;

    QLabel* LabelSelTimezone = nullptr;
    QComboBox* ComboSelTZ = nullptr;

    QGroupBox* FrameSetLMDT = nullptr;
    QLabel* LabelChLMDate = nullptr;
    QGroupBox* FrameOptionSysNew = nullptr;
    std::array<QRadioButton*, 2> OptionDateTime{};  // system, new
    QGroupBox* FrameSetLMDate = nullptr;
    QComboBox* ComboSelMonth = nullptr;
    QComboBox* ComboSelDay = nullptr;
    QLineEdit* TextSelYear = nullptr;
    QComboBox* ComboSelHour = nullptr;
    QComboBox* ComboSelMinute = nullptr;
    QLabel* LabelSelYear = nullptr;
    QLabel* LabelSelMonth = nullptr;
    QLabel* LabelSelDay = nullptr;
    QLabel* LabelSelHour = nullptr;
    QLabel* LabelSelMin = nullptr;
    QGroupBox* FrameOptionSDTDST = nullptr;
    std::array<QRadioButton*, 2> OptionDaylightSavings{};  // standard, daylight

    QPushButton* CmdConfigureOK = nullptr;
    QPushButton* CmdConfigureCancel = nullptr;

protected:
    // Closing the open dialog (its frame's close box) is Cancel: it only
    // hides, and the main window comes back.
    void closeEvent(QCloseEvent* event) override;

private:
    void createLocation();
    void createDateTime();
    void connectHandlers();
    // Selections from code, each running the control's click handler.
    void SelectLatHemisphere(bool south);
    void SelectLongHemisphere(bool west);
    void SelectListPosition(QComboBox* list, int position);
    void SelectLocation(const LocationPositions& p);

    SharedState& s_;
    ShellServices& services_;
    const MapView& map_;
    DialogHost host_;
};

}  // namespace lumora
