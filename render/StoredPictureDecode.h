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
// chunk, a side longer than kLargestPictureSide, a damaged file), which is
// left to Qt's reader.
QImage DecodePng(const unsigned char* data, size_t size);

// The longest side DecodePng takes, in pixels: far beyond every built-in
// picture (the maps are 960 wide), and small enough that no header can ask
// for an absurd amount of memory.
inline constexpr int kLargestPictureSide = 4096;

// The two decodes the decoder's thread runs, in this order. The program
// runs the two above; a test can hand in one that fails.
struct StoredPictureDecodes {
    ShellPictures (*Shell)() = DecodeShellPictures;
    StoredPictures (*Stored)() = DecodeStoredPictures;
};

// The two decodes, on a thread of their own started by the constructor. The
// thread touches nothing of the decoder: it hands the shell pictures and the
// rest over through two promises, and learns the map size through a third.
// Whatever a decode throws (std::bad_alloc for a picture's memory, say)
// travels with its promise to the thread that takes the result, which gets
// null pictures in its place: the program then reads the pictures through
// Qt, as for a picture this decoder does not take.
class StoredPictureDecoder {
public:
    // The map pictures the start-up overwrites whole before it first shows
    // the map: the plain day and night pictures and the displayed map.
    static constexpr int kMapPixels = 3;

    explicit StoredPictureDecoder(StoredPictureDecodes decodes = {});
    ~StoredPictureDecoder();
    StoredPictureDecoder(const StoredPictureDecoder&) = delete;
    StoredPictureDecoder& operator=(const StoredPictureDecoder&) = delete;

    // Once the map size is known: after the decode, the thread also makes
    // kMapPixels black pictures of that size ready in memory. Once only.
    void PrepareMapPixels(int width, int height);

    // The splash picture and the icon, decoded first: waits for those only.
    // A second call, or a failed decode, gets null pictures.
    ShellPictures TakeShellPictures();

    // Waits for the thread and hands its result over; a second call, or a
    // failed decode, gets null pictures and no map pixels.
    StoredPictures Take();

private:
    void Finish();

    std::future<ShellPictures> shell_;
    std::future<StoredPictures> stored_;
    std::promise<QSize> mapSize_;
    bool mapSizeGiven_ = false;  // touched by the starting thread only
    std::thread thread_;
};

}  // namespace lumora
