#include "driver/run_descriptors.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <vector>

namespace {

constexpr int STANDARD_DESCRIPTORS = 3;
// Without a listing of the process's descriptors, this many are asked one
// by one.
constexpr int DESCRIPTORS_ASKED_WITHOUT_LISTING = 256;

bool heldStandard[STANDARD_DESCRIPTORS] = {false, false, false};

struct NotedDescriptor {
    int number;
    FileIdentity identity;
};

std::vector<NotedDescriptor>& noted() {
    static std::vector<NotedDescriptor> descriptors;
    return descriptors;
}

bool isOpen(int descriptor) { return ::fcntl(descriptor, F_GETFD) != -1 || errno != EBADF; }

void note(int descriptor) {
    if (descriptor < STANDARD_DESCRIPTORS && heldStandard[descriptor]) return;
    struct stat status {};
    if (::fstat(descriptor, &status) != 0) return;
    noted().push_back(
        {descriptor, identityOfStatus(status)});
}

// The numbers of the open descriptors from the process's own listing; false
// when there is none to read.
bool noteListedDescriptors() {
    DIR* listing = ::opendir("/proc/self/fd");
    if (listing == nullptr) return false;
    const int own = ::dirfd(listing);
    std::vector<int> numbers;
    while (const dirent* entry = ::readdir(listing)) {
        char* end = nullptr;
        const long number = std::strtol(entry->d_name, &end, 10);
        if (end == entry->d_name || *end != '\0' || number < 0 || number == own) continue;
        numbers.push_back(static_cast<int>(number));
    }
    ::closedir(listing);
    for (int number : numbers) note(number);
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
    noted().clear();
    if (noteListedDescriptors()) return;
    for (int descriptor = 0; descriptor < DESCRIPTORS_ASKED_WITHOUT_LISTING; ++descriptor) {
        if (isOpen(descriptor)) note(descriptor);
    }
}

int runDescriptorOf(const FileIdentity& identity) {
    for (const NotedDescriptor& descriptor : noted()) {
        if (descriptor.identity == identity) return descriptor.number;
    }
    return -1;
}
