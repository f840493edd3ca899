// The Configure dialog: place, time zone, standard or daylight time and the
// displayed date and time. Created hidden at start-up, which fills its pick
// lists and hides its date frame; its behaviour comes with the dialog.
#pragma once

#include <QWidget>
#include <array>

class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace lumora {

class Screen;

class FormConfigure : public QWidget {
    Q_OBJECT
public:
    explicit FormConfigure(Screen& screen, QWidget* parent = nullptr);

    // Places the panel by the screen width; runs once, when created.
    void Form_Load();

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

private:
    void createLocation();
    void createDateTime();
    Screen& screen_;
};

}  // namespace lumora
