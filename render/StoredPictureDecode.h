// Decoding the built-in pictures off the user-interface thread while the
// program starts.
//
// The five stored pictures are 8-bit palette PNGs, the splash picture and
// the window icon 8-bit RGBA ones. Decoding them is a good part of the
// start-up, and it needs nothing of the user interface, so main() starts a
// StoredPictureDecoder before it makes the application object; the thread
// decodes while Qt starts, the splash takes its pictures when it is made,
// and the picture store takes the maps when the main window loads.
#pragma once

#include <QImage>

#include <future>
#include <thread>
#include <vector>

namespace lumora {

// The stored pictures in their 8-bit palette form (Format_Indexed8, as Qt's
// own reader gives them). A night map whose indices are its day map's
// shares them, with colours of its own. A picture that cannot be decoded
// here is null: LoadStoredPictures then reads it through Qt.
struct StoredPictures {
    QImage DayMap, NightMap, PoliticalDayMap, PoliticalNightMap, ZoneMask;
    // Black map-sized pictures already in memory (PrefaultedImage), for
    // the first pictures the start-up overwrites whole; none unless asked.
    std::vector<QImage> MapPixels;
};

// Decodes the five built-in pictures. Safe on any thread, also before the
// application object exists: it reads the compiled-in bytes directly and
// decodes them with libpng, so no Qt image plug-in is looked up. Registers
// the built-in pictures first (InitBuiltInPictures).
StoredPictures DecodeStoredPictures();

// The splash picture and the window icon, in the form Qt's own reader gives
// them (Format_ARGB32); null where they cannot be decoded here.
struct ShellPictures {
    QImage Splash, Icon;
};
ShellPictures DecodeShellPictures();

// Decodes one PNG held in memory, as Qt's own reader would: 8-bit palette
// into Format_Indexed8, 8-bit RGBA into Format_ARGB32. Null for anything
// else (other colour types or depths, interlacing, transparency by a tRNS
// chunk, a damaged file), which is left to Qt's reader.
QImage DecodePng(const unsigned char* data, size_t size);

// DecodeShellPictures and DecodeStoredPictures, in that order, on a thread
// of its own started by the constructor. The thread writes only the results
// it hands over: the shell pictures through a promise, the rest once it is
// joined (Take), so the two threads never touch the same picture at the same
// time. The map size travels to the thread through a promise too.
class StoredPictureDecoder {
public:
    // The map pictures the start-up overwrites whole before it first shows
    // the map: the plain day and night pictures and the displayed map.
    static constexpr int kMapPixels = 3;

    StoredPictureDecoder();
    ~StoredPictureDecoder();
    StoredPictureDecoder(const StoredPictureDecoder&) = delete;
    StoredPictureDecoder& operator=(const StoredPictureDecoder&) = delete;

    // Once the map size is known: after the decode, the thread also makes
    // kMapPixels black pictures of that size ready in memory. Once only.
    void PrepareMapPixels(int width, int height);

    // The splash picture and the icon, decoded first: waits for those only.
    // A second call gets null pictures.
    ShellPictures TakeShellPictures();

    // Waits for the thread and hands its result over; a second call gets
    // empty pictures.
    StoredPictures Take();

private:
    void Finish();

    StoredPictures pictures_;
    std::promise<ShellPictures> shellPromise_;
    std::future<ShellPictures> shell_ = shellPromise_.get_future();
    std::promise<QSize> mapSize_;
    bool mapSizeGiven_ = false;  // touched by the starting thread only
    std::thread thread_;
};

}  // namespace lumora
