#include "app/FormConfigure.h"

#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "app/Controls.h"
#include "app/DialogPlacement.h"
#include "platform/Screen.h"

namespace lumora {

namespace {

const QColor kFrameGrey(192, 192, 192);

QGroupBox* MakeFrame(QWidget* parent, const char* name, const LayoutRect& twips) {
    auto* frame = new QGroupBox(parent);
    frame->setObjectName(QString::fromLatin1(name));
    SetBackground(frame, kFrameGrey);
    PlaceTwips(frame, twips);
    return frame;
}

QComboBox* MakeList(QWidget* parent, const char* name, const LayoutRect& twips,
                    bool editable = false) {
    auto* list = new QComboBox(parent);
    list->setObjectName(QString::fromLatin1(name));
    list->setEditable(editable);
    PlaceTwips(list, twips);
    return list;
}

QLabel* PlaceLabel(QWidget* parent, const char* name, const char* caption,
                   const LayoutRect& twips) {
    QLabel* label = MakeLabel(parent, name, QString::fromLatin1(caption));
    PlaceTwips(label, twips);
    return label;
}

std::array<QRadioButton*, 2> MakeOptionPair(QWidget* parent, const char* name,
                                            const char* first, const char* second,
                                            const LayoutRect& firstTwips,
                                            float secondDown) {
    std::array<QRadioButton*, 2> pair{};
    const char* captions[2] = {first, second};
    for (int i = 0; i < 2; ++i) {
        auto* option = new QRadioButton(QString::fromLatin1(captions[i]), parent);
        option->setObjectName(QStringLiteral("%1_%2").arg(QString::fromLatin1(name)).arg(i));
        LayoutRect r = firstTwips;
        r.top += secondDown * static_cast<float>(i);
        PlaceTwips(option, r);
        pair[static_cast<size_t>(i)] = option;
    }
    return pair;
}

}  // namespace

FormConfigure::FormConfigure(Screen& screen, QWidget* parent)
    : QWidget(parent, Qt::Window), screen_(screen) {
    setObjectName(QStringLiteral("FormConfigure"));
    setWindowTitle(QStringLiteral("Configure"));
    PictureConfigureLM = new QFrame(this);
    PictureConfigureLM->setObjectName(QStringLiteral("PictureConfigureLM"));
    SetBackground(PictureConfigureLM, QColor(128, 128, 128));
    PlaceTwips(PictureConfigureLM, {0, 0, 9255, 6615});
    createLocation();
    createDateTime();

    CmdConfigureOK = new QPushButton(QStringLiteral("OK"), PictureConfigureLM);
    CmdConfigureOK->setObjectName(QStringLiteral("CmdConfigureOK"));
    CmdConfigureCancel = new QPushButton(QStringLiteral("Cancel"), PictureConfigureLM);
    CmdConfigureCancel->setObjectName(QStringLiteral("CmdConfigureCancel"));
    for (QPushButton* b : {CmdConfigureOK, CmdConfigureCancel})
        SetFont(b, {"MS Sans Serif", 8.25f, true});
    PlaceTwips(CmdConfigureOK, {2760, 6060, 1200, 405});
    PlaceTwips(CmdConfigureCancel, {5280, 6060, 1200, 405});
}

void FormConfigure::createLocation() {
    FrameSetLocation = MakeFrame(PictureConfigureLM, "FrameSetLocation", {120, 120, 9015, 3000});
    LabelSetLocation1 = PlaceLabel(FrameSetLocation, "LabelSetLocation1",
                                   "Set Lumora Location", {120, 120, 4000, 300});
    SetFont(LabelSetLocation1, {"MS Sans Serif", 9.75f, true});
    LabelLocationName = PlaceLabel(FrameSetLocation, "LabelLocationName", "Location Name",
                                   {120, 540, 1500, 255});
    ComboCityName = MakeList(FrameSetLocation, "ComboCityName", {1680, 480, 4200, 330}, true);
    LabelSetLocation2 = PlaceLabel(FrameSetLocation, "LabelSetLocation2",
                                   "(Use drop-down list or enter your own)",
                                   {6000, 540, 2900, 255});

    FrameSetLat = MakeFrame(FrameSetLocation, "FrameSetLat", {120, 960, 4320, 1500});
    LabelSetLatitude = PlaceLabel(FrameSetLat, "LabelSetLatitude", "Latitude", {120, 120, 1200, 255});
    OptionSetLat = MakeOptionPair(FrameSetLat, "OptionSetLat", "North", "South",
                                  {120, 480, 1100, 255}, 420);
    LabelSetLatDegrees = PlaceLabel(FrameSetLat, "LabelSetLatDegrees", "Degrees", {1440, 120, 1200, 255});
    ComboSetLatDeg = MakeList(FrameSetLat, "ComboSetLatDeg", {1440, 420, 1200, 330});
    LabelSetLatMinutes = PlaceLabel(FrameSetLat, "LabelSetLatMinutes", "Minutes", {2880, 120, 1200, 255});
    ComboSetLatMin = MakeList(FrameSetLat, "ComboSetLatMin", {2880, 420, 1200, 330});

    FrameSetLong = MakeFrame(FrameSetLocation, "FrameSetLong", {4575, 960, 4320, 1500});
    LabelSetLongitude = PlaceLabel(FrameSetLong, "LabelSetLongitude", "Longitude", {120, 120, 1200, 255});
    OptionSetLong = MakeOptionPair(FrameSetLong, "OptionSetLong", "East", "West",
                                   {120, 480, 1100, 255}, 420);
    LabelSetLongDegrees = PlaceLabel(FrameSetLong, "LabelSetLongDegrees", "Degrees", {1440, 120, 1200, 255});
    ComboSetLongDeg = MakeList(FrameSetLong, "ComboSetLongDeg", {1440, 420, 1200, 330});
    LabelSetLongMinutes = PlaceLabel(FrameSetLong, "LabelSetLongMinutes", "Minutes", {2880, 120, 1200, 255});
    ComboSetLongMin = MakeList(FrameSetLong, "ComboSetLongMin", {2880, 420, 1200, 330});

    LabelSelTimezone = PlaceLabel(FrameSetLocation, "LabelSelTimezone", "Time Zone:",
                                  {120, 2580, 1000, 255});
    ComboSelTZ = MakeList(FrameSetLocation, "ComboSelTZ", {1200, 2520, 7700, 330});
}

void FormConfigure::createDateTime() {
    FrameSetLMDT = MakeFrame(PictureConfigureLM, "FrameSetLMDT", {120, 3240, 9015, 2700});
    LabelChLMDate = PlaceLabel(FrameSetLMDT, "LabelChLMDate", "Set Lumora Date and Time ",
                               {120, 120, 4000, 300});
    SetFont(LabelChLMDate, {"MS Sans Serif", 9.75f, true});

    FrameOptionSysNew = MakeFrame(FrameSetLMDT, "FrameOptionSysNew", {120, 480, 3000, 900});
    OptionDateTime = MakeOptionPair(FrameOptionSysNew, "OptionDateTime",
                                    "Set to System Date/Time", "Set New Date/Time",
                                    {120, 120, 2760, 255}, 360);
    OptionDateTime[0]->setChecked(true);

    FrameSetLMDate = MakeFrame(FrameSetLMDT, "FrameSetLMDate", {3240, 480, 5655, 1500});
    const struct {
        const char* label;
        const char* caption;
        float left;
    } columns[] = {{"LabelSelYear", "Select Year", 120},   {"LabelSelMonth", "Select Month", 1200},
                   {"LabelSelDay", "Select Day", 2520},    {"LabelSelHour", "Select Hour", 3480},
                   {"LabelSelMin", "Select Minute", 4440}};
    QLabel** labels[] = {&LabelSelYear, &LabelSelMonth, &LabelSelDay, &LabelSelHour, &LabelSelMin};
    for (size_t i = 0; i < std::size(columns); ++i)
        *labels[i] = PlaceLabel(FrameSetLMDate, columns[i].label, columns[i].caption,
                                {columns[i].left, 240, 1080, 255});
    TextSelYear = new QLineEdit(FrameSetLMDate);
    TextSelYear->setObjectName(QStringLiteral("TextSelYear"));
    PlaceTwips(TextSelYear, {120, 600, 960, 330});
    ComboSelMonth = MakeList(FrameSetLMDate, "ComboSelMonth", {1200, 600, 1200, 330});
    ComboSelDay = MakeList(FrameSetLMDate, "ComboSelDay", {2520, 600, 840, 330});
    ComboSelHour = MakeList(FrameSetLMDate, "ComboSelHour", {3480, 600, 840, 330});
    ComboSelMinute = MakeList(FrameSetLMDate, "ComboSelMinute", {4440, 600, 840, 330});

    FrameOptionSDTDST = MakeFrame(FrameSetLMDT, "FrameOptionSDTDST", {120, 1500, 3000, 900});
    OptionDaylightSavings = MakeOptionPair(FrameOptionSDTDST, "OptionDaylightSavings",
                                           "Standard Time", "Daylight Savings Time",
                                           {120, 120, 2760, 255}, 360);
    OptionDaylightSavings[0]->setChecked(true);
}

void FormConfigure::Form_Load() {
    const float w = static_cast<float>(screen_.WidthTwips()) / 15.0f;
    if (const auto place = DialogPanelPlace(DialogPanel::Configure, w))
        MoveTwips(PictureConfigureLM, place->left, place->top);
}

}  // namespace lumora
