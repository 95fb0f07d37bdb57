#include "driver/output_target.h"

#include <sys/stat.h>
#include <sys/statfs.h>

#include <limits.h>
#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <optional>

#include "driver/run_descriptors.h"

namespace {

// As many links in a row as the system follows in one name.
constexpr int MAX_LINKS_FOLLOWED = 40;

// File systems whose names stand for devices, processes and the kernel's
// own state: a file made there is not an output, and a rename onto one of
// their names would replace a node of the system.
constexpr long PROC_FILE_SYSTEM = 0x9fa0;
constexpr long SYS_FILE_SYSTEM = 0x62656572;
constexpr long TERMINAL_FILE_SYSTEM = 0x1cd1;

// The device file system carries the type of a memory file system: it is
// known by being the one mounted on the devices' folder.
std::optional<dev_t> deviceFileSystem() {
    static const std::optional<dev_t> device = [] {
        struct stat devices {};
        struct stat root {};
        if (::stat("/dev", &devices) != 0 || ::stat("/", &root) != 0 || devices.st_dev == root.st_dev)
            return std::optional<dev_t>();
        return std::optional<dev_t>(devices.st_dev);
    }();
    return device;
}

bool isSystemFileSystem(const std::string& folder) {
    struct statfs system {};
    if (::statfs(folder.c_str(), &system) == 0) {
        const long type = static_cast<long>(system.f_type);
        if (type == PROC_FILE_SYSTEM || type == SYS_FILE_SYSTEM || type == TERMINAL_FILE_SYSTEM) return true;
    }
    struct stat status {};
    return ::stat(folder.c_str(), &status) == 0 && deviceFileSystem() == status.st_dev;
}

// The folder part of a name and its last part; "." for a name without one.
void splitName(const std::string& name, std::string& folder, std::string& last) {
    const size_t slash = name.find_last_of('/');
    if (slash == std::string::npos) {
        folder = ".";
        last = name;
        return;
    }
    folder = slash == 0 ? "/" : name.substr(0, slash);
    last = name.substr(slash + 1);
}

// The folder with every link and "." or ".." resolved by the system; false
// when it cannot be (it does not exist, or the current folder is gone).
bool resolvedFolder(const std::string& folder, std::string& resolved) {
    char buffer[PATH_MAX];
    if (::realpath(folder.c_str(), buffer) == nullptr) return false;
    resolved = buffer;
    return true;
}

std::string joined(const std::string& folder, const std::string& last) {
    return folder == "/" ? "/" + last : folder + "/" + last;
}

enum class Placement { ORDINARY, SYSTEM, NO_FOLDER, UNRESOLVED };

// Where a name that does not open a file would make one: in its folder, or,
// for a link that leads nowhere, where the end of its chain would be made.
Placement placementOf(const std::string& name, std::string& placed) {
    std::string folder, last, resolved;
    splitName(name, folder, last);
    if (last.empty() || last == "." || last == "..") return Placement::UNRESOLVED;
    if (!resolvedFolder(folder, resolved)) return Placement::NO_FOLDER;
    placed = joined(resolved, last);
    std::string link = placed;
    for (int followed = 0;; ++followed) {
        if (isSystemFileSystem(resolved)) return Placement::SYSTEM;
        struct stat status {};
        if (::lstat(link.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) return Placement::ORDINARY;
        if (followed == MAX_LINKS_FOLLOWED) return Placement::UNRESOLVED;
        char target[PATH_MAX];
        const ssize_t length = ::readlink(link.c_str(), target, sizeof target);
        if (length <= 0 || static_cast<size_t>(length) >= sizeof target) return Placement::UNRESOLVED;
        std::string next(target, static_cast<size_t>(length));
        if (next[0] != '/') next = joined(resolved, next);
        splitName(next, folder, last);
        if (last.empty() || last == "." || last == "..") return Placement::UNRESOLVED;
        // A link into a folder that does not exist makes nothing either.
        if (!resolvedFolder(folder, resolved)) return Placement::UNRESOLVED;
        link = joined(resolved, last);
    }
}

}  // namespace

int runDescriptorFound(const struct stat& status) {
    if (S_ISDIR(status.st_mode) || S_ISCHR(status.st_mode)) return -1;
    return runDescriptorOf(identityOfStatus(status));
}

OutputTarget resolveOutputTarget(const std::string& name) {
    OutputTarget target;
    if (name.empty()) return target;
    struct stat status {};
    if (::stat(name.c_str(), &status) == 0) {
        target.existingType = static_cast<mode_t>(status.st_mode & S_IFMT);
        target.descriptor = runDescriptorFound(status);
        if (target.descriptor >= 0) {
            target.road = OutputTarget::Road::DESCRIPTOR;
            return target;
        }
        if (!S_ISREG(status.st_mode) && !S_ISDIR(status.st_mode)) {
            target.road = OutputTarget::Road::NODE;
            return target;
        }
    } else if (errno == ELOOP || errno == ENAMETOOLONG) {
        return target;
    }
    switch (placementOf(name, target.placedPath)) {
        case Placement::ORDINARY: target.road = OutputTarget::Road::STAGED; break;
        case Placement::NO_FOLDER: target.road = OutputTarget::Road::NO_FOLDER; break;
        case Placement::SYSTEM:
        case Placement::UNRESOLVED: target.road = OutputTarget::Road::REFUSED; break;
    }
    return target;
}
