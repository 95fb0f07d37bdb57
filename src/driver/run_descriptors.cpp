#include "driver/run_descriptors.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "common/file_identity.h"

namespace {

constexpr int STANDARD_DESCRIPTORS = 3;
// The descriptors noted. A run is started with a few; one started with more
// writes through none of those past this count: they are refused as if
// they were closed.
constexpr int DESCRIPTORS_NOTED = 256;

bool heldStandard[STANDARD_DESCRIPTORS] = {false, false, false};

// Kept without the heap, and constant-initialized: a run notes them however
// small it is.
constinit int noted[DESCRIPTORS_NOTED] = {};
int notedCount = 0;

bool descriptorFolderKnown = false;
FileIdentity descriptorFolder;

bool isOpen(int descriptor) { return ::fcntl(descriptor, F_GETFD) != -1 || errno != EBADF; }

void note(int descriptor) {
    if (notedCount == DESCRIPTORS_NOTED) return;
    if (descriptor < STANDARD_DESCRIPTORS && heldStandard[descriptor]) return;
    noted[notedCount++] = descriptor;
}

bool wasOpenAtStart(int descriptor) {
    for (int i = 0; i < notedCount; ++i) {
        if (noted[i] == descriptor) return true;
    }
    return false;
}

// The number a listing entry names; -1 for "." and "..".
int numberNamed(const char* name) {
    int number = 0;
    if (*name == '\0') return -1;
    for (; *name != '\0'; ++name) {
        if (*name < '0' || *name > '9') return -1;
        number = number * 10 + (*name - '0');
    }
    return number;
}

}  // namespace

void holdClosedStandardDescriptors() {
    for (int descriptor = 0; descriptor < STANDARD_DESCRIPTORS; ++descriptor) {
        if (isOpen(descriptor)) continue;
        const int held = ::open("/dev/null", (descriptor == STDIN_FILENO ? O_WRONLY : O_RDONLY) | O_CLOEXEC);
        if (held < 0) continue;
        if (held != descriptor) {
            ::dup2(held, descriptor);
            ::close(held);
        }
        heldStandard[descriptor] = true;
    }
}

// Notes the open descriptors from the process's own listing, read into a
// buffer on the stack: the run pays a few system calls for it, not a heap
// block of a directory stream. Without that listing no name leads to a
// descriptor, and none needs noting.
void noteRunDescriptors() {
    notedCount = 0;
    descriptorFolderKnown = false;
    const int listing = ::open("/proc/self/fd", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listing < 0) return;
    struct stat folder {};
    if (::fstat(listing, &folder) == 0) {
        descriptorFolder = identityOfStatus(folder);
        descriptorFolderKnown = true;
    }
    alignas(dirent64) char buffer[4096];
    for (;;) {
        const ssize_t length = ::getdents64(listing, buffer, sizeof buffer);
        if (length <= 0) break;
        for (ssize_t at = 0; at < length;) {
            const auto* entry = reinterpret_cast<const dirent64*>(buffer + at);
            const int number = numberNamed(entry->d_name);
            if (number >= 0 && number != listing) note(number);
            at += entry->d_reclen;
        }
    }
    ::close(listing);
}

bool isRunDescriptorFolder(const struct stat& folder) {
    return descriptorFolderKnown && identityOfStatus(folder) == descriptorFolder;
}

bool runDescriptorFolderKnown() { return descriptorFolderKnown; }

int runDescriptorRefusal(int descriptor) {
    if (!wasOpenAtStart(descriptor)) return EBADF;
    const int flags = ::fcntl(descriptor, F_GETFL);
    if (flags == -1 || (flags & O_PATH) != 0 || (flags & O_ACCMODE) == O_RDONLY) return EBADF;
    return 0;
}
