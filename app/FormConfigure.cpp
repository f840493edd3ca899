/*
 * Builds and drives the configuration window, with two frames on one panel placed in twips. The
 * location frame holds a name list, latitude and longitude frames and a time zone list. The
 * date-and-time frame holds a system-or-new choice, a year box, month, day, hour and minute lists,
 * and a standard-or-daylight pair. Open copies the shared state into the controls with
 * LocationCombosLive cleared, so filling them does not move the zone. Once live, each change of
 * hemisphere, degrees or minutes recomputes the place and picks the zone from the map. OK gathers
 * everything into ConfigureEntries for ApplyConfigureOK, then runs the update steps and restarts
 * the clock; Cancel only hides the window.
 */
#include "app/FormConfigure.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QValidator>
#include <algorithm>
#include <functional>
#include <string>

#include "app/Controls.h"
#include "app/DialogKeys.h"
#include "app/DialogPlacement.h"
#include "app/MapView.h"
#include "app/Recompute.h"
#include "app/ZoneFromLocation.h"
#include "core/Numbers.h"
#include "core/tables/TimeZoneTable.h"
#include "platform/RecordFile.h"
#include "platform/Screen.h"

namespace lumora {

namespace {

// The background colour of every frame made by MakeFrame.
const QColor kFrameGrey(192, 192, 192);

// A pick list that tells its owner before it opens (the day list is
// rebuilt for the chosen month then).
class DropDownList final : public QComboBox {
public:
    using QComboBox::QComboBox;
    // An optional hook. When it is empty, the list opens exactly like a plain QComboBox.
    std::function<void()> dropDown;
    void showPopup() override {
        // The hook runs before the popup opens, so any items it rebuilds are the ones the popup
        // shows.
        if (dropDown) dropDown();
        QComboBox::showPopup();
    }
};

// A short helper for turning the std::string values of the shared state into QString.
QString Q(const std::string& text) { return QString::fromStdString(text); }

// Takes only characters a configuration file can store (those with a
// Windows-1252 byte), so that no name arises that could never be saved.
class SavableNameValidator final : public QValidator {
public:
    using QValidator::QValidator;
    State validate(QString& input, int& /*pos*/) const override {
        // A failed conversion returns Invalid, which makes the line edit refuse the keystroke or
        // paste that caused it. Intermediate is never returned.
        return Utf8ToWindows1252(input.toStdString()) ? Acceptable : Invalid;
    }
};

// Appends items after any already in the list and never clears it, so callers that refill a list
// clear it first.
void FillNumbers(QComboBox* list, int first, int last) {
    for (const std::string& item : NumberListItems(first, last)) list->addItem(Q(item));
}

QGroupBox* MakeFrame(QWidget* parent, const char* name, const LayoutRect& twips) {
    auto* frame = new QGroupBox(parent);
    frame->setObjectName(QString::fromLatin1(name));
    SetBackground(frame, kFrameGrey);
    PlaceTwips(frame, twips);
    return frame;
}

// Every list is built as a DropDownList, which is what makes the static_cast in connectHandlers
// valid.
QComboBox* MakeList(QWidget* parent, const char* name, const LayoutRect& twips,
                    bool editable = false) {
    auto* list = new DropDownList(parent);
    list->setObjectName(QString::fromLatin1(name));
    list->setEditable(editable);
    FindNumbersAsTyped(list);
    PlaceTwips(list, twips);
    return list;
}

QLabel* PlaceLabel(QWidget* parent, const char* name, const char* caption,
                   const LayoutRect& twips) {
    QLabel* label = MakeLabel(parent, name, QString::fromLatin1(caption));
    PlaceTwips(label, twips);
    return label;
}

// The second option is placed secondDown twips below the first, and the two are named with
// suffixes _0 and _1. For example, a first top of 480 with secondDown 420 puts the second option
// at 900.
std::array<QRadioButton*, 2> MakeOptionPair(QWidget* parent, const char* name, const char* first,
                                            const char* second, const LayoutRect& firstTwips,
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

// The latitude and the longitude frames are laid out alike: a caption over
// the two hemispheres, then the degrees and the minutes lists, each under
// its label. The controls are named after the frame's key ("Lat", "Long")
// and land in the form's own members, which the struct refers to, each
// given by name.
struct AngleFrame {
    // These are reference members, so assigning through a const AngleFrame& still writes straight
    // into the form's own pointers.
    QGroupBox*& frame;
    QLabel*& caption;
    std::array<QRadioButton*, 2>& hemisphere;
    QLabel*& degreesLabel;
    QComboBox*& degrees;
    QLabel*& minutesLabel;
    QComboBox*& minutes;
};

void MakeAngleFrame(QWidget* parent, const std::string& key, const std::string& caption,
                    const std::array<const char*, 2>& hemispheres, const LayoutRect& twips,
                    const AngleFrame& f) {
    // The name combines a prefix, the frame's key and a suffix. For key "Lat", name("ComboSet",
    // "Deg") gives "ComboSetLatDeg".
    const auto name = [&](const std::string& prefix, const std::string& suffix) {
        return prefix + key + suffix;
    };
    f.frame = MakeFrame(parent, name("FrameSet", "").c_str(), twips);
    // The caption label is named after the caption rather than the key, for example
    // "LabelSetLatitude".
    f.caption =
        PlaceLabel(f.frame, ("LabelSet" + caption).c_str(), caption.c_str(), {120, 120, 1200, 255});
    f.hemisphere = MakeOptionPair(f.frame, name("OptionSet", "").c_str(), hemispheres[0],
                                  hemispheres[1], {120, 480, 1100, 255}, 420);
    f.degreesLabel =
        PlaceLabel(f.frame, name("LabelSet", "Degrees").c_str(), "Degrees", {1440, 120, 1200, 255});
    f.degrees = MakeList(f.frame, name("ComboSet", "Deg").c_str(), {1440, 420, 1200, 330});
    f.minutesLabel =
        PlaceLabel(f.frame, name("LabelSet", "Minutes").c_str(), "Minutes", {2880, 120, 1200, 255});
    f.minutes = MakeList(f.frame, name("ComboSet", "Min").c_str(), {2880, 420, 1200, 330});
}

}  // namespace

// createLocation and createDateTime must run before connectHandlers and SetFocusOrder, because
// both of those use the members they set.
FormConfigure::FormConfigure(SharedState& s, ShellServices& services, const MapView& map,
                             DialogHost host, QWidget* parent)
    : QWidget(parent, Qt::Window), s_(s), services_(services), map_(map), host_(std::move(host)) {
    setObjectName(QStringLiteral("FormConfigure"));
    setWindowTitle(QStringLiteral("Configure"));
    // The controls' designed face; the layout in twips is made for it.
    SetFont(this, {"MS Sans Serif", 8.25f});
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
    // This runs after both buttons exist, because connectHandlers also wires OK and Cancel.
    connectHandlers();
    GiveDialogKeys(this, CmdConfigureOK, CmdConfigureCancel);
    // Place, then date and time: the source of the date and time, the
    // pickers it shows beside it, and the daylight pair below.
    SetFocusOrder({ComboCityName,
                   OptionSetLat[0],
                   OptionSetLat[1],
                   ComboSetLatDeg,
                   ComboSetLatMin,
                   OptionSetLong[0],
                   OptionSetLong[1],
                   ComboSetLongDeg,
                   ComboSetLongMin,
                   ComboSelTZ,
                   OptionDateTime[0],
                   OptionDateTime[1],
                   TextSelYear,
                   ComboSelMonth,
                   ComboSelDay,
                   ComboSelHour,
                   ComboSelMinute,
                   OptionDaylightSavings[0],
                   OptionDaylightSavings[1],
                   CmdConfigureOK,
                   CmdConfigureCancel});
}

void FormConfigure::createLocation() {
    FrameSetLocation = MakeFrame(PictureConfigureLM, "FrameSetLocation", {120, 120, 9015, 3000});
    LabelSetLocation1 = PlaceLabel(FrameSetLocation, "LabelSetLocation1", "Set Lumora Location",
                                   {120, 120, 4000, 300});
    SetFont(LabelSetLocation1, {"MS Sans Serif", 9.75f, true});
    LabelLocationName =
        PlaceLabel(FrameSetLocation, "LabelLocationName", "Location Name", {120, 540, 1500, 255});
    // The name list is the only editable one, so that a name can be typed as well as picked.
    ComboCityName = MakeList(FrameSetLocation, "ComboCityName", {1680, 480, 4200, 330}, true);
    // Typing a name adds nothing to the list and completes nothing: the
    // name is stored as typed.
    ComboCityName->setInsertPolicy(QComboBox::NoInsert);
    ComboCityName->setCompleter(nullptr);
    // The validator has the list as its QObject parent, so it is deleted together with the list.
    ComboCityName->setValidator(new SavableNameValidator(ComboCityName));
    LabelSetLocation2 =
        PlaceLabel(FrameSetLocation, "LabelSetLocation2", "(Use drop-down list or enter your own)",
                   {1680, 840, 4200, 255});

    // The designated initializers bind each reference to a form member, and MakeAngleFrame then
    // fills those members.
    MakeAngleFrame(FrameSetLocation, "Lat", "Latitude", {"North", "South"}, {120, 1140, 4320, 1260},
                   {.frame = FrameSetLat,
                    .caption = LabelSetLatitude,
                    .hemisphere = OptionSetLat,
                    .degreesLabel = LabelSetLatDegrees,
                    .degrees = ComboSetLatDeg,
                    .minutesLabel = LabelSetLatMinutes,
                    .minutes = ComboSetLatMin});
    MakeAngleFrame(FrameSetLocation, "Long", "Longitude", {"East", "West"},
                   {4575, 1140, 4320, 1260},
                   {.frame = FrameSetLong,
                    .caption = LabelSetLongitude,
                    .hemisphere = OptionSetLong,
                    .degreesLabel = LabelSetLongDegrees,
                    .degrees = ComboSetLongDeg,
                    .minutesLabel = LabelSetLongMinutes,
                    .minutes = ComboSetLongMin});

    LabelSelTimezone =
        PlaceLabel(FrameSetLocation, "LabelSelTimezone", "Time Zone:", {120, 2580, 1000, 255});
    ComboSelTZ = MakeList(FrameSetLocation, "ComboSelTZ", {1200, 2520, 7700, 330});
}

void FormConfigure::createDateTime() {
    FrameSetLMDT = MakeFrame(PictureConfigureLM, "FrameSetLMDT", {120, 3240, 9015, 2700});
    LabelChLMDate = PlaceLabel(FrameSetLMDT, "LabelChLMDate", "Set Lumora Date and Time ",
                               {120, 120, 4000, 300});
    SetFont(LabelChLMDate, {"MS Sans Serif", 9.75f, true});

    FrameOptionSysNew = MakeFrame(FrameSetLMDT, "FrameOptionSysNew", {120, 480, 3000, 900});
    OptionDateTime = MakeOptionPair(FrameOptionSysNew, "OptionDateTime", "Set to System Date/Time",
                                    "Set New Date/Time", {120, 120, 2760, 255}, 360);
    // The defaults are the system date and time, with the date pickers' frame left as it is until
    // an option is clicked.
    OptionDateTime[0]->setChecked(true);

    // Two rows: year, month and day above, hour and minute below.
    FrameSetLMDate = MakeFrame(FrameSetLMDT, "FrameSetLMDate", {3240, 480, 5655, 1680});
    // The caption table lays out two rows, one at top 120 and one at top 870.
    const struct {
        const char* label;
        const char* caption;
        float left, top;
    } captions[] = {{"LabelSelYear", "Select Year", 120, 120},
                    {"LabelSelMonth", "Select Month", 1560, 120},
                    {"LabelSelDay", "Select Day", 3720, 120},
                    {"LabelSelHour", "Select Hour", 120, 870},
                    {"LabelSelMin", "Select Minute", 1560, 870}};
    // This array matches the captions table item by item, so the two must keep the same order.
    QLabel** labels[] = {&LabelSelYear, &LabelSelMonth, &LabelSelDay, &LabelSelHour, &LabelSelMin};
    for (size_t i = 0; i < std::size(captions); ++i) {
        *labels[i] = PlaceLabel(FrameSetLMDate, captions[i].label, captions[i].caption,
                                {captions[i].left, captions[i].top, 1500, 255});
    }
    TextSelYear = new QLineEdit(FrameSetLMDate);
    TextSelYear->setObjectName(QStringLiteral("TextSelYear"));
    PlaceTwips(TextSelYear, {120, 390, 1200, 330});
    ComboSelMonth = MakeList(FrameSetLMDate, "ComboSelMonth", {1560, 390, 1920, 330});
    ComboSelDay = MakeList(FrameSetLMDate, "ComboSelDay", {3720, 390, 1080, 330});
    ComboSelHour = MakeList(FrameSetLMDate, "ComboSelHour", {120, 1140, 1080, 330});
    ComboSelMinute = MakeList(FrameSetLMDate, "ComboSelMinute", {1560, 1140, 1080, 330});

    FrameOptionSDTDST = MakeFrame(FrameSetLMDT, "FrameOptionSDTDST", {120, 1500, 3000, 900});
    OptionDaylightSavings =
        MakeOptionPair(FrameOptionSDTDST, "OptionDaylightSavings", "Standard Time",
                       "Daylight Savings Time", {120, 120, 2760, 255}, 360);
    OptionDaylightSavings[0]->setChecked(true);
}

void FormConfigure::connectHandlers() {
    // activated fires only when the user chooses an item, not on setCurrentIndex. That is why
    // SelectListPosition calls these handlers itself.
    connect(ComboCityName, &QComboBox::activated, this, [this] { ComboCityName_Click(); });
    connect(ComboSetLatDeg, &QComboBox::activated, this, [this] { ComboSetLatDeg_Click(); });
    connect(ComboSetLatMin, &QComboBox::activated, this, [this] { ComboSetLatMin_Click(); });
    connect(ComboSetLongDeg, &QComboBox::activated, this, [this] { ComboSetLongDeg_Click(); });
    connect(ComboSetLongMin, &QComboBox::activated, this, [this] { ComboSetLongMin_Click(); });
    for (int i = 0; i < 2; ++i) {
        const auto k = static_cast<size_t>(i);
        // clicked fires only on a user click, not on setChecked. That is why SelectLatHemisphere
        // and SelectLongHemisphere call the handlers directly.
        connect(OptionSetLat[k], &QRadioButton::clicked, this,
                [this, i] { OptionSetLat_Click(i); });
        connect(OptionSetLong[k], &QRadioButton::clicked, this,
                [this, i] { OptionSetLong_Click(i); });
        connect(OptionDateTime[k], &QRadioButton::clicked, this,
                [this, i] { OptionDateTime_Click(i); });
    }
    // The cast holds because MakeList always builds a DropDownList.
    static_cast<DropDownList*>(ComboSelDay)->dropDown = [this] { ComboSelDay_DropDown(); };
    // A typed name is a name, not a pick: the list's own matching of the
    // text on Return or on leaving the box would select the city of that
    // name and move the place there, which a click on OK does not do.
    QLineEdit* nameBox = ComboCityName->lineEdit();
    disconnect(nameBox, &QLineEdit::editingFinished, ComboCityName, nullptr);
    disconnect(nameBox, &QLineEdit::returnPressed, ComboCityName, nullptr);
    connect(CmdConfigureOK, &QPushButton::clicked, this, &FormConfigure::CmdConfigureOK_Click);
    connect(CmdConfigureCancel, &QPushButton::clicked, this,
            &FormConfigure::CmdConfigureCancel_Click);
}

void FormConfigure::Form_Load() {
    // The restored position of the window; it opens maximized.
    MoveTwips(this, 1000, 1000);
    const TwipsPoint place =
        DialogPanelPlace(DialogPanel::Configure, services_.screen.WidthPixels());
    MoveTwips(PictureConfigureLM, place.left, place.top);
}

// ------------------------------------------------------------ selections

void FormConfigure::SelectLatHemisphere(bool south) {
    // setChecked emits no clicked signal, so the handler is called here so the degree list and the
    // zone follow.
    OptionSetLat[south ? 1 : 0]->setChecked(true);
    OptionSetLat_Click(south ? 1 : 0);
}

void FormConfigure::SelectLongHemisphere(bool west) {
    OptionSetLong[west ? 1 : 0]->setChecked(true);
    OptionSetLong_Click(west ? 1 : 0);
}

void FormConfigure::SelectListPosition(QComboBox* list, int position) {
    // Any position outside the list becomes -1, meaning no selection. For example, position 5 in a
    // three-item list gives -1, which SelectZoneFromLocation treats as no place.
    list->setCurrentIndex(position >= 0 && position < list->count() ? position : -1);
    // Only the four location lists have handlers to run; the other lists just have their position
    // set.
    if (list == ComboSetLatDeg) {
        ComboSetLatDeg_Click();
    } else if (list == ComboSetLatMin) {
        ComboSetLatMin_Click();
    } else if (list == ComboSetLongDeg) {
        ComboSetLongDeg_Click();
    } else if (list == ComboSetLongMin) {
        ComboSetLongMin_Click();
    }
}

void FormConfigure::SelectLocation(const LocationPositions& p) {
    SelectListPosition(ComboSetLatDeg, p.latDeg);
    SelectListPosition(ComboSetLatMin, p.latMin);
    SelectListPosition(ComboSetLongDeg, p.longDeg);
    SelectListPosition(ComboSetLongMin, p.longMin);
}

// These are list positions, not values, and each is -1 when its list has nothing selected.
LocationPositions FormConfigure::Positions() const {
    LocationPositions p;
    p.latDeg = ComboSetLatDeg->currentIndex();
    p.latMin = ComboSetLatMin->currentIndex();
    p.longDeg = ComboSetLongDeg->currentIndex();
    p.longMin = ComboSetLongMin->currentIndex();
    p.south = OptionSetLat[1]->isChecked();
    p.west = OptionSetLong[1]->isChecked();
    return p;
}

ConfigureEntries FormConfigure::Entries() const {
    ConfigureEntries e;
    e.locationName = ComboCityName->currentText().toStdString();
    e.location = Positions();
    // The system date and time are used unless "Set New Date/Time" is checked.
    e.systemDateTime = !OptionDateTime[1]->isChecked();
    e.yearText = TextSelYear->text().toStdString();
    e.monthPosition = ComboSelMonth->currentIndex();
    e.dayPosition = ComboSelDay->currentIndex();
    e.hourPosition = ComboSelHour->currentIndex();
    e.minutePosition = ComboSelMinute->currentIndex();
    e.daylight = OptionDaylightSavings[1]->isChecked();
    e.zoneRow = ComboSelTZ->currentIndex();
    return e;
}

// ---------------------------------------------------------------- opening

void FormConfigure::Open() {
    // The stored name is shown as edit text, without selecting any list item.
    ComboCityName->setEditText(Q(s_.LocationName));

    // While LocationCombosLive is cleared, selections made during the fill do not recompute the
    // zone. The hemispheres are set before FillLatDegreeList because the length of the degree list
    // depends on the south option.
    LocationCombosLive = kFalse;
    const LocationPositions place = OpeningPositions(s_);
    SelectLatHemisphere(place.south);
    SelectLongHemisphere(place.west);
    FillLatDegreeList();
    SelectLocation(place);
    LocationCombosLive = kTrue;

    // The zone in force, so that a zone chosen before a Cancel is not
    // offered again as if it were the setting.
    if (const auto row = FindTimeZoneRow(s_)) ComboSelTZ->setCurrentIndex(*row);

    // The split gives whole values within the lists; a stray one shows the
    // nearest item rather than none.
    const auto within = [](int value, const QComboBox* list) {
        // The value is clamped into the list. For example, 12 in a 12-item list becomes 11. For an
        // empty list the bound is 0, and SelectListPosition then turns 0 into -1.
        return std::clamp(value, 0, std::max(list->count() - 1, 0));
    };
    // LocalMonth counts from 1 and list positions from 0, so month 1 is position 0.
    SelectListPosition(ComboSelMonth, within(ToInt16(s_.LocalMonth) - 1, ComboSelMonth));
    // The day list may have been cut to a shorter month by an earlier
    // drop-down; the local day is always selectable from the full list.
    const int day = std::max(ToInt16(s_.LocalDay) - 1, 0);
    // For example, if the list was cut to 28 items by a February drop-down and the local day is
    // 31, position 30 is at or past 28, so the full list from 1 to 31 is rebuilt.
    if (day >= ComboSelDay->count()) {
        ComboSelDay->clear();
        FillNumbers(ComboSelDay, 1, 31);
    }
    SelectListPosition(ComboSelDay, within(day, ComboSelDay));
    TextSelYear->setText(Q(NumberText(s_.LocalYear)));
    // The hour and minute are used directly as positions, with no subtraction of 1.
    SelectListPosition(ComboSelHour, within(ToInt16(s_.LocalHour), ComboSelHour));
    SelectListPosition(ComboSelMinute, within(ToInt16(s_.LocalMinute), ComboSelMinute));

    // Any value other than 0 or 1 leaves the pair as it was.
    if (s_.DaylightSaving == 0) OptionDaylightSavings[0]->setChecked(true);
    if (s_.DaylightSaving == 1) OptionDaylightSavings[1]->setChecked(true);

    showMaximized();
    FocusForRetyping(ComboCityName->lineEdit());
    // The main window is hidden only after this window is shown and focused.
    host_.HideMainWindow();
}

// --------------------------------------------------------------- location

void FormConfigure::ComboCityName_Click() {
    // Typed text that matches no item gives -1 and moves nothing.
    const int position = ComboCityName->currentIndex();
    if (position < 0) return;
    // The item data holds a 1-based index into CityCoords. An item with no data gives 0, which the
    // range check below rejects.
    const int entry = ComboCityName->itemData(position).toInt();
    if (entry < 1 || entry > s_.CityCount) return;
    const CoordRow& city = s_.CityCoords[static_cast<size_t>(entry)];
    // LocationCombosLive stays set here, so each selection runs the zone lookup. The lookup
    // returns early while any list is unselected, and the last selection, longitude minutes, looks
    // up the complete new place.
    const LocationPositions p = CityPositions(city[2], city[1]);
    SelectLatHemisphere(p.south);
    SelectLongHemisphere(p.west);
    FillLatDegreeList();
    SelectLocation(p);
}

void FormConfigure::ComboSetLatDeg_Click() {
    // The four location lists and the longitude pair all come through here, and all do nothing
    // while the combos are not live.
    if (IsSet(LocationCombosLive)) SelectZoneFromLocation();
}
void FormConfigure::ComboSetLatMin_Click() { ComboSetLatDeg_Click(); }
void FormConfigure::ComboSetLongDeg_Click() { ComboSetLatDeg_Click(); }
void FormConfigure::ComboSetLongMin_Click() { ComboSetLatDeg_Click(); }
void FormConfigure::OptionSetLong_Click(int /*index*/) { ComboSetLatDeg_Click(); }

// The degree list has a different length in each hemisphere. It is refilled, and the old position
// is kept, capped at the last southern position when south is checked.
void FormConfigure::OptionSetLat_Click(int /*index*/) {
    if (!IsSet(LocationCombosLive)) return;
    const bool south = OptionSetLat[1]->isChecked();
    int d = ComboSetLatDeg->currentIndex();
    if (south && d > LastLatDegreePosition(true)) d = LastLatDegreePosition(true);
    FillLatDegreeList();
    // When north is checked, a position past the end of the list becomes -1 in SelectListPosition.
    SelectListPosition(ComboSetLatDeg, d);
    SelectZoneFromLocation();
}

void FormConfigure::FillLatDegreeList() {
    ComboSetLatDeg->clear();
    FillNumbers(ComboSetLatDeg, 0, LastLatDegreePosition(OptionSetLat[1]->isChecked()));
    // The refilled list starts with no selection, so the caller chooses the position.
    ComboSetLatDeg->setCurrentIndex(-1);
}

void FormConfigure::SelectZoneFromLocation() {
    const LocationPositions p = Positions();
    // A list without a selection describes no place.
    if (p.latDeg < 0 || p.latMin < 0 || p.longDeg < 0 || p.longMin < 0) return;
    CfgLongitude = PositionsLongitude(p);
    CfgLatitude = static_cast<float>(PositionsLatitude(p));
    // When no zone is found, the zone list and ZoneMaskCode keep their values, although the
    // coordinates above have already been updated.
    const std::optional<MaskZone> zone = ZoneFromLocation(map_, CfgLongitude, CfgLatitude);
    if (!zone) return;
    // The mask code is stored even when it matches no row of the zone list.
    ZoneMaskCode = static_cast<float>(zone->code);
    if (zone->row) ComboSelTZ->setCurrentIndex(*zone->row);
}

// ---------------------------------------------------------- date and time

void FormConfigure::ComboSelDay_DropDown() {
    ComboSelDay->clear();
    // The day count comes from the month position and the year text. A count of 0 leaves the list
    // empty.
    const int days =
        DayListLength(ComboSelMonth->currentIndex(), TextSelYear->text().toStdString());
    if (days == 0) return;
    FillNumbers(ComboSelDay, 1, days);
    // Each drop-down rebuilds the list and resets the selection to day 1.
    ComboSelDay->setCurrentIndex(0);
}

void FormConfigure::OptionDateTime_Click(int /*index*/) {
    // The date and time pickers are shown only while "Set New Date/Time" is checked.
    FrameSetLMDate->setVisible(OptionDateTime[1]->isChecked());
}

// ---------------------------------------------------------------- closing

void FormConfigure::CmdConfigureOK_Click() {
    // When the year is out of range, an alert is shown, the year box is focused for retyping and
    // the window stays open.
    if (ApplyConfigureOK(s_, Entries(), services_.clock) == ConfigureOutcome::YearOutOfRange) {
        Alert(services_, 2, kYearOutOfRangeMessage);
        FocusForRetyping(TextSelYear);
        return;
    }
    // The update steps call back into the host. The step that returns to the main window hides
    // this window first.
    UpdateSteps ui;
    ui.UpdateAlmanacPanel = host_.UpdateAlmanacPanel;
    ui.ReturnToMainWindow = [this] {
        hide();
        host_.ShowMainWindow();
    };
    ui.RedrawMap = host_.RedrawMap;
    UpdateAfterConfigureOK(s_, ui);
    // The clock starts only after every update step has run.
    host_.StartClock();
}

void FormConfigure::CmdConfigureCancel_Click() {
    // Nothing is stored; the next Open refills the controls from the shared state.
    hide();
    host_.ShowMainWindow();
    host_.RedrawMap();
}

void FormConfigure::closeEvent(QCloseEvent* event) {
    // When the window is visible, the close is refused and Cancel runs instead, which hides the
    // window.
    if (isVisible()) {
        event->ignore();
        CmdConfigureCancel_Click();
        return;
    }
    QWidget::closeEvent(event);
}

}  // namespace lumora
