#include "driver/output_target.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <string>
#include <utility>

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

bool isSystemFileSystem(int folder, const struct stat& status) {
    struct statfs system {};
    if (::fstatfs(folder, &system) == 0) {
        const long type = static_cast<long>(system.f_type);
        if (type == PROC_FILE_SYSTEM || type == SYS_FILE_SYSTEM || type == TERMINAL_FILE_SYSTEM) return true;
    }
    return deviceFileSystem() == status.st_dev;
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

// The descriptor an entry of the descriptor folder stands for; -1 for a name
// that is no entry there (the folder spells its numbers without a sign or a
// leading zero).
int entryNumber(const std::string& last) {
    if (last.empty() || last.size() > 9 || (last[0] == '0' && last.size() > 1)) return -1;
    int number = 0;
    for (char digit : last) {
        if (digit < '0' || digit > '9') return -1;
        number = number * 10 + (digit - '0');
    }
    return number;
}

void refuse(OutputTarget& target, int reason) {
    target.road = OutputTarget::Road::REFUSED;
    target.refusal = reason;
}

// The road of a name that leads to the entry `last` of the descriptor folder.
void takeDescriptor(OutputTarget& target, const std::string& last) {
    const int number = entryNumber(last);
    if (number < 0) return refuse(target, ENOENT);
    const int refusal = runDescriptorRefusal(number);
    if (refusal != 0) return refuse(target, refusal);
    struct stat status {};
    if (::fstat(number, &status) != 0) return refuse(target, errno);
    target.road = OutputTarget::Road::DESCRIPTOR;
    target.descriptor = number;
    target.existingType = static_cast<mode_t>(status.st_mode & S_IFMT);
    target.receiver = receivingFile(status);
}

}  // namespace

std::optional<FileIdentity> receivingFile(const struct stat& status) {
    if (S_ISCHR(status.st_mode)) return std::nullopt;
    return identityOfStatus(status);
}

namespace {

// Where a name ends: its last part, in the folder the last link led to.
struct NameEnd {
    enum class Kind : uint8_t {
        // An entry of the run's descriptor folder.
        DESCRIPTOR_ENTRY,
        // A last part that is no link, present or not.
        ENTRY,
        // The name's own folder cannot be opened.
        NO_FOLDER,
        // A name that ends in a folder, a loop of links, a name too long, a
        // link into a folder that cannot be opened.
        UNRESOLVED,
    };
    Kind kind = Kind::UNRESOLVED;
    std::string last;
    // Whether any folder on the way is in a device or process file system.
    bool throughSystem = false;
    bool exists = false;
    struct stat status {};
};

// The whole text of the link `name` in `folder`, read into room for the
// length the link's status gives. A link of the system's own file systems
// gives no true length, and a link may be replaced meanwhile: while a read
// fills all the room, the room grows and the link is read again. False for
// a link that cannot be read or holds nothing.
bool readLink(int folder, const std::string& name, const struct stat& status, std::string& text) {
    const size_t FIRST_ROOM = 64;
    std::string linked(std::max(static_cast<size_t>(status.st_size) + 1, FIRST_ROOM), '\0');
    for (;;) {
        const ssize_t length = ::readlinkat(folder, name.c_str(), linked.data(), linked.size());
        if (length <= 0) return false;
        if (static_cast<size_t>(length) < linked.size()) {
            linked.resize(static_cast<size_t>(length));
            text = std::move(linked);
            return true;
        }
        linked.resize(linked.size() * 2);
    }
}

// Follows the name link by link, each step in the folder the step before
// held open, until it reaches the descriptor folder or a last part that is
// no link. A name made of folders the system resolves itself is opened as
// one: only the links of last parts are followed here. The name's own
// folder and last part are kept in the target: an output written beside
// its name is made there.
NameEnd followName(const std::string& name, OutputTarget& target) {
    NameEnd end;
    std::string text = name;
    OwnedDescriptor base;
    for (int followed = 0;; ++followed) {
        std::string folderName;
        splitName(text, folderName, end.last);
        if (end.last.empty() || end.last == "." || end.last == "..") return end;
        OwnedDescriptor folder(
            ::openat(base.valid() ? base.get() : AT_FDCWD, folderName.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC));
        struct stat folderStatus {};
        if (!folder.valid() || ::fstat(folder.get(), &folderStatus) != 0) {
            const bool missing = errno == ENOENT || errno == ENOTDIR || errno == EACCES;
            if (followed == 0 && missing) end.kind = NameEnd::Kind::NO_FOLDER;
            return end;
        }
        if (isRunDescriptorFolder(folderStatus)) {
            end.kind = NameEnd::Kind::DESCRIPTOR_ENTRY;
            return end;
        }
        end.throughSystem = end.throughSystem || isSystemFileSystem(folder.get(), folderStatus);
        end.exists = ::fstatat(folder.get(), end.last.c_str(), &end.status, AT_SYMLINK_NOFOLLOW) == 0;
        if (!end.exists && errno == ENAMETOOLONG) return end;
        const bool link = end.exists && S_ISLNK(end.status.st_mode);
        if (followed == 0) {
            target.folderName = folderName;
            target.last = end.last;
            target.folder = link ? OwnedDescriptor(::fcntl(folder.get(), F_DUPFD_CLOEXEC, 0)) : std::move(folder);
        }
        if (!link) {
            end.kind = NameEnd::Kind::ENTRY;
            return end;
        }
        if (followed == MAX_LINKS_FOLLOWED) return end;
        if (!readLink(folder.get(), end.last, end.status, text)) return end;
        // A link's own folder is where a relative target starts.
        base = std::move(folder);
    }
}

}  // namespace

OutputTarget resolveOutputTarget(const std::string& name) {
    OutputTarget target;
    if (name.empty()) return target;
    const NameEnd end = followName(name, target);
    switch (end.kind) {
        case NameEnd::Kind::DESCRIPTOR_ENTRY: takeDescriptor(target, end.last); break;
        case NameEnd::Kind::NO_FOLDER: target.road = OutputTarget::Road::NO_FOLDER; break;
        case NameEnd::Kind::UNRESOLVED: break;
        case NameEnd::Kind::ENTRY:
            if (end.exists) target.existingType = static_cast<mode_t>(end.status.st_mode & S_IFMT);
            if (end.exists && S_ISSOCK(end.status.st_mode)) {
                // Opening a socket by its name is not writing to it: the
                // system refuses it, and so does the run, before anything is
                // made.
                refuse(target, ENXIO);
            } else if (end.exists && !S_ISREG(end.status.st_mode) && !S_ISDIR(end.status.st_mode)) {
                target.road = OutputTarget::Road::NODE;
                target.receiver = receivingFile(end.status);
            } else if (!end.throughSystem) {
                // A file, present or not, even one the run holds open.
                target.road = OutputTarget::Road::STAGED;
                if (end.exists && S_ISREG(end.status.st_mode)) target.receiver = identityOfStatus(end.status);
            }
            break;
    }
    return target;
}
