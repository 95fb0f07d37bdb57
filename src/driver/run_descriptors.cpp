#include "driver/run_descriptors.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace {

constexpr int STANDARD_DESCRIPTORS = 3;
// The descriptors noted, and those asked one by one without a listing of
// the process's descriptors. A run is started with a few; one started with
// more is written through none of those past this count, whose outputs are
// then made as if they were not open.
constexpr int DESCRIPTORS_NOTED = 256;

bool heldStandard[STANDARD_DESCRIPTORS] = {false, false, false};

struct NotedDescriptor {
    int number;
    FileIdentity identity;
};

// Kept without the heap, and constant-initialized: a run notes them however
// small it is.
constinit NotedDescriptor noted[DESCRIPTORS_NOTED] = {};
int notedCount = 0;

bool isOpen(int descriptor) { return ::fcntl(descriptor, F_GETFD) != -1 || errno != EBADF; }

void note(int descriptor) {
    if (notedCount == DESCRIPTORS_NOTED) return;
    if (descriptor < STANDARD_DESCRIPTORS && heldStandard[descriptor]) return;
    struct stat status {};
    if (::fstat(descriptor, &status) != 0) return;
    noted[notedCount++] = {descriptor, identityOfStatus(status)};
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

// Notes the open descriptors from the process's own listing, read into a
// buffer on the stack: the run pays a few system calls for it, not a heap
// block of a directory stream. False when there is no listing to read.
bool noteListedDescriptors() {
    const int listing = ::open("/proc/self/fd", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (listing < 0) return false;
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
    return true;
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

void noteRunDescriptors() {
    notedCount = 0;
    if (noteListedDescriptors()) return;
    for (int descriptor = 0; descriptor < DESCRIPTORS_NOTED; ++descriptor) {
        if (isOpen(descriptor)) note(descriptor);
    }
}

int runDescriptorOf(const FileIdentity& identity) {
    for (int i = 0; i < notedCount; ++i) {
        if (noted[i].identity == identity) return noted[i].number;
    }
    return -1;
}
