// What reading or writing a file can fail on, as a value: the caller
// chooses what the user is told.
#pragma once

namespace lumora {

enum class FileError {
    kNone = 0,
    kCannotOpen,        // missing, no regular file (a folder, a pipe), or not readable
    kCannotRead,        // the system failed while reading
    kValueMissing,      // the file ends before the value asked for
    kTextTooLong,       // a stored text length above 46, or a text of more than 46 to store
    kTextNotEncodable,  // a character with no Windows-1252 byte, or broken UTF-8
    kCannotWrite,       // the file may not or cannot be written (nor a new one beside it
                        // or in its place), or a link to it may not be followed
    kValueInvalid,      // a value its setting cannot hold: not finite, out of its
                        // range, or a path with a NUL inside
};

}  // namespace lumora
