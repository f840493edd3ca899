/*
 * Closing happens only in Reset: the destructor and move assignment use it, and Release hands the
 * descriptor on unclosed.
 */
#include "platform/FileDescriptor.h"

#include <unistd.h>

namespace lumora {

void FileDescriptor::Reset(int fd) {
    // A negative value means nothing is held, so nothing is closed.
    if (fd_ >= 0) ::close(fd_);
    fd_ = fd;
}

FileDescriptor& FileDescriptor::operator=(FileDescriptor&& other) noexcept {
    if (this != &other) Reset(other.Release());
    return *this;
}

}  // namespace lumora
