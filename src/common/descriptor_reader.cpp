/*
 * Reads a descriptor through a stream buffer that holds at most one byte, and opens files for such
 * reading. underflow fetches that byte through xsgetn, which hands out a held byte before it reads
 * more.
 */
#include "common/descriptor_reader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

DescriptorReadBuffer::~DescriptorReadBuffer() {
    if (owned && descriptor >= 0) ::close(descriptor);
}

std::streamsize DescriptorReadBuffer::xsgetn(char* target, std::streamsize count) {
    std::streamsize done = 0;
    if (count > 0 && gptr() != nullptr && gptr() < egptr()) {
        target[done++] = *gptr();
        gbump(1);
    }
    // An interrupted read is retried; another error is kept in failure and stops this and later
    // reads.
    while (done < count && failure == 0) {
        const ssize_t got = ::read(descriptor, target + done, static_cast<size_t>(count - done));
        if (got > 0) {
            done += got;
        } else if (got == 0) {
            break;
        } else if (errno != EINTR) {
            failure = errno;
        }
    }
    return done;
}

DescriptorReadBuffer::int_type DescriptorReadBuffer::underflow() {
    if (gptr() != nullptr && gptr() < egptr()) return traits_type::to_int_type(*gptr());
    if (xsgetn(&single, 1) != 1) return traits_type::eof();
    // The byte stays unread in the buffer, so peeking does not lose it.
    setg(&single, &single, &single + 1);
    return traits_type::to_int_type(single);
}

int openFileForReading(const std::string& path) {
    if (path.empty()) {
        errno = ENOENT;
        return -1;
    }
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (descriptor < 0) return -1;
    struct stat status {};
    if (::fstat(descriptor, &status) != 0 || S_ISDIR(status.st_mode)) {
        ::close(descriptor);
        // Set after close, which may change errno itself.
        errno = EISDIR;
        return -1;
    }
    return descriptor;
}
