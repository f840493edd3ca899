// Decoding the built-in map pictures and time-zone mask, off the
// user-interface thread while the program starts.
//
// The five stored pictures are 8-bit palette PNGs. Decoding them is a good
// part of the start-up, and it needs nothing of the user interface, so
// main() starts a StoredPictureDecoder before it makes the application
// object; the thread decodes while Qt starts and the splash shows, and the
// picture store takes the result when the main window loads.
#pragma once

#include <QImage>

#include <thread>

namespace lumora {

// The stored pictures in their 8-bit palette form (Format_Indexed8, as Qt's
// own reader gives them). A night map whose indices are its day map's
// shares them, with colours of its own. A picture that is not an 8-bit palette PNG, or
// that cannot be decoded, is null here: LoadStoredPictures then reads it
// through Qt.
struct StoredPictures {
    QImage DayMap, NightMap, PoliticalDayMap, PoliticalNightMap, ZoneMask;
};

// Decodes the five built-in pictures. Safe on any thread, also before the
// application object exists: it reads the compiled-in bytes directly and
// decodes them with libpng, so no Qt image plug-in is looked up. Registers
// the built-in pictures first (InitBuiltInPictures).
StoredPictures DecodeStoredPictures();

// Decodes one 8-bit palette PNG held in memory; null for anything else
// (another colour type or depth, interlacing, a transparent palette, a
// damaged file).
QImage DecodePalettePng(const unsigned char* data, size_t size);

// DecodeStoredPictures on a thread of its own, started by the constructor.
// The thread writes only the result it returns; Take() joins it before
// handing the result over, so the two threads never touch the same picture
// at the same time.
class StoredPictureDecoder {
public:
    StoredPictureDecoder();
    ~StoredPictureDecoder();
    StoredPictureDecoder(const StoredPictureDecoder&) = delete;
    StoredPictureDecoder& operator=(const StoredPictureDecoder&) = delete;

    // Waits for the decode and hands its result over; a second call gets
    // empty pictures.
    StoredPictures Take();

private:
    StoredPictures pictures_;
    std::thread thread_;
};

}  // namespace lumora
