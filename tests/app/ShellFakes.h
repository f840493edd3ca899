// Fakes of the system services and of the map pictures, a temporary working
// directory, and the application object the widgets need.
#pragma once

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <algorithm>
#include <deque>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/Controls.h"
#include "app/FormLMMain.h"
#include "app/MapView.h"
#include "app/Services.h"
#include "platform/PictureBox.h"
#include "render/MapPictureSet.h"
#include "render/Projection.h"
#include "tests/common/GuiApplication.h"

namespace lumora::test {

// The widgets' application, with the program's font substitutes.
inline void EnsureApplication() { EnsureGuiApplication<QApplication>(InstallFontSubstitutes); }

class FakeScreen final : public Screen {
public:
    int widthPixels = 1024;
    // The free area; when left empty, the whole of a 4:3 screen.
    ScreenArea available{};
    [[nodiscard]] int WidthPixels() const override { return widthPixels; }
    [[nodiscard]] ScreenArea AvailableArea() const override {
        if (available.width > 0) return available;
        return {0, 0, widthPixels, widthPixels * 3 / 4};
    }
};

class FakeBeeper final : public Beeper {
public:
    int beeps = 0;
    void Beep() override { ++beeps; }
};

class FakeMessages final : public MessageService {
public:
    std::vector<MessageBoxText> shown;
    // Beeps heard before each box.
    std::vector<int> beepsBefore;
    const FakeBeeper* beeper = nullptr;
    // The answer to a Yes/No question.
    MessageAnswer yesNoAnswer = MessageAnswer::No;
    MessageAnswer Show(const MessageBoxText& box) override {
        shown.push_back(box);
        beepsBefore.push_back(beeper ? beeper->beeps : 0);
        return box.buttons == MessageButtons::YesNo ? yesNoAnswer : MessageAnswer::Ok;
    }
};

// Answers each dialog with the next of `answers` (nothing: Cancel) and
// records what every dialog was shown with. With no answer left it cancels.
class FakeFileDialog final : public FileDialog {
public:
    std::vector<FileDialogRequest> shown;
    std::deque<std::optional<std::string>> answers;

protected:
    std::optional<std::string> Run(const FileDialogRequest& request) override {
        shown.push_back(request);
        if (answers.empty()) return std::nullopt;
        std::optional<std::string> answer = answers.front();
        answers.pop_front();
        return answer;
    }
};

class FakeHelp final : public HelpViewer {
public:
    struct Call {
        std::string file;
        int32_t command;
    };
    std::vector<Call> calls;
    bool fails = false;
    bool ShowHelp(const std::string& helpFile, int32_t command) override {
        calls.push_back({helpFile, command});
        if (fails) throw std::runtime_error("no help viewer");
        return true;
    }
};

class FakeProgramEnd final : public ProgramEnd {
public:
    int ends = 0;
    void EndProgram() override { ++ends; }
};

class FakeClock final : public SystemClock {
public:
    SystemTime utc{2002, 7, 0, 4, 12, 0, 0, 0};
    SystemTime GetSystemTime() override { return utc; }
    // Moves the clock on by whole seconds within the day.
    void AddSeconds(int seconds) {
        const int at = utc.wHour * 3600 + utc.wMinute * 60 + utc.wSecond + seconds;
        utc.wHour = static_cast<int16_t>(at / 3600 % 24);
        utc.wMinute = static_cast<int16_t>(at / 60 % 60);
        utc.wSecond = static_cast<int16_t>(at % 60);
    }
};

// Records the calls the main window makes on the map pictures.
class FakeMapView final : public MapView {
public:
    std::vector<std::string> calls;
    struct Circle {
        double x, y, radius;
        QRgb colour;
    };
    std::vector<Circle> circles;
    QImage image;

    [[nodiscard]] int Count(const std::string& call) const {
        return static_cast<int>(std::count(calls.begin(), calls.end(), call));
    }
    void SizePictures(const SharedState& s) override {
        calls.emplace_back("SizePictures");
        image = QImage(s.MapWidth, s.MapHeight, QImage::Format_RGB32);
        image.fill(Qt::black);
    }
    void SetDrawingScales(const SharedState& /*s*/) override {
        calls.emplace_back("SetDrawingScales");
    }
    void ScaleMapPictures(const SharedState& /*s*/) override {
        calls.emplace_back("ScaleMapPictures");
    }
    void DrawCityDots(SharedState& /*s*/) override { calls.emplace_back("DrawCityDots"); }
    void DrawTimeZoneLines(SharedState& /*s*/) override { calls.emplace_back("DrawTimeZoneLines"); }
    // The sun and moon the last redraw drew.
    double redrawnSunDeclination = 0;
    float redrawnMoonElongationHours = 0;
    RedrawShown RedrawMap(SharedState& s) override {
        calls.emplace_back("RedrawMap");
        redrawnSunDeclination = s.SunDeclination;
        redrawnMoonElongationHours = s.MoonElongationHours;
        RedrawShown shown;
        shown.LabelZonehour = IsSet(s.ShowTimeZones);
        shown.PictureSundial = IsSet(s.ShowSundial);
        return shown;
    }
    void FillCircle(double x, double y, double radius, QRgb colour) override {
        circles.push_back({x, y, radius, colour});
    }
    [[nodiscard]] const QImage& DisplayedMap() const override { return image; }

    // The time-zone mask: 956 x 510 with its drawing scale, white (red 255,
    // no zone's code) until a test paints zones on it.
    PictureBox mask = [] {
        PictureBox m(kZoneMaskScaleWidth, kStoredPictureHeight);
        SetMapScale(m, kZoneMaskScaleWidth);
        m.SetBackColor(qRgb(255, 255, 255));
        return m;
    }();
    [[nodiscard]] std::optional<QRgb> MaskPoint(double x, double y) const override {
        return mask.Point(x, y);
    }
    void PlaceOverlayPictures(const OverlayPlaces& /*places*/) override {
        calls.emplace_back("PlaceOverlayPictures");
    }
    [[nodiscard]] const QImage& ContainerPicture() const override { return band; }
    [[nodiscard]] const QImage& SundialPicture() const override { return sundial; }
    QImage band, sundial;
};

// A temporary directory that is the working directory while it lives.
class TempWorkDir {
public:
    TempWorkDir() : previous_(QDir::currentPath()) { QDir::setCurrent(dir_.path()); }
    ~TempWorkDir() { QDir::setCurrent(previous_); }
    TempWorkDir(const TempWorkDir&) = delete;
    TempWorkDir& operator=(const TempWorkDir&) = delete;
    [[nodiscard]] std::string Path(const std::string& name) const {
        return (dir_.path() + QLatin1Char('/') + QString::fromStdString(name)).toStdString();
    }
    // Names and sizes of every file in the directory.
    [[nodiscard]] std::vector<std::pair<std::string, qint64>> Listing() const;

private:
    QTemporaryDir dir_;
    QString previous_;
};

inline std::vector<std::pair<std::string, qint64>> TempWorkDir::Listing() const {
    std::vector<std::pair<std::string, qint64>> files;
    for (const QFileInfo& fi : QDir(dir_.path()).entryInfoList(QDir::Files, QDir::Name))
        files.emplace_back(fi.fileName().toStdString(), fi.size());
    return files;
}

// Every service faked, the message boxes counting the beeps before them.
struct FakeServices {
    FakeScreen screen;
    FakeBeeper beeper;
    FakeMessages messages;
    FakeClock clock;
    FakeFileDialog fileDialog;
    FakeHelp help;
    FakeProgramEnd programEnd;
    ShellServices services{screen, beeper, messages, clock, fileDialog, help, programEnd};

    FakeServices() { messages.beeper = &beeper; }
    ~FakeServices() = default;
    FakeServices(const FakeServices&) = delete;
    FakeServices& operator=(const FakeServices&) = delete;
};

// A main window with fake services over the map view `Map`, not yet loaded.
template <typename Map>
struct ShellWith : FakeServices {
    std::unique_ptr<SharedState> state = std::make_unique<SharedState>();
    Map map;
    std::unique_ptr<FormLMMain> window;

    explicit ShellWith(int screenWidth = 1024) {
        EnsureApplication();
        screen.widthPixels = screenWidth;
        window = std::make_unique<FormLMMain>(*state, services, map);
    }
    SharedState& s() { return *state; }
    FormLMMain& w() { return *window; }
};

using Shell = ShellWith<FakeMapView>;

}  // namespace lumora::test
