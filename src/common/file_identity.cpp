#include "common/file_identity.h"

#include <sys/stat.h>

#include <limits.h>
#include <unistd.h>

#include <algorithm>
#include <string_view>

static FileIdentity identityOfStatus(const struct stat& status) {
    return FileIdentity{static_cast<uint64_t>(status.st_dev), static_cast<uint64_t>(status.st_ino)};
}

std::optional<FileIdentity> identityOfPath(const std::string& path) {
    struct stat status {};
    if (path.empty() || ::stat(path.c_str(), &status) != 0) return std::nullopt;
    return identityOfStatus(status);
}

std::optional<FileIdentity> identityOfDescriptor(int descriptor) {
    struct stat status {};
    if (::fstat(descriptor, &status) != 0) return std::nullopt;
    return identityOfStatus(status);
}

namespace {

// The folders of the system's own files: the devices, and the process
// entries whose names stand for open files ("/proc/self/fd/1").
bool isUnderSystemFolder(std::string_view resolved) {
    for (std::string_view folder : {std::string_view("/dev"), std::string_view("/proc")}) {
        if (resolved.starts_with(folder) && (resolved.size() == folder.size() || resolved[folder.size()] == '/'))
            return true;
    }
    return false;
}

// More links than this in a row end the walk, as they end an open.
constexpr int MAX_LINKS_FOLLOWED = 40;

// Whether the name reaches /dev or /proc on its way, resolved part by part
// as the system resolves it: from the current folder (whose name is already
// free of links) or the root, each link replaced by its target, ".." going
// back one part. A part that does not exist ends the links; the rest is
// taken as written.
bool leadsIntoSystemFolder(const std::string& path) {
    std::string resolved;
    if (path[0] != '/') {
        char folder[PATH_MAX];
        if (::getcwd(folder, sizeof folder) == nullptr) return false;
        resolved = folder;
        if (resolved == "/") resolved.clear();
    }
    std::string rest = path;
    int linksFollowed = 0;
    bool linksEnded = false;
    size_t at = 0;
    while (at < rest.size()) {
        const size_t end = std::min(rest.find('/', at), rest.size());
        const std::string_view part(rest.data() + at, end - at);
        at = end + 1;
        if (part.empty() || part == ".") continue;
        if (part == "..") {
            resolved.erase(std::min(resolved.rfind('/'), resolved.size()));
            continue;
        }
        const size_t before = resolved.size();
        resolved.append(1, '/').append(part);
        if (isUnderSystemFolder(resolved)) return true;
        struct stat status {};
        if (linksEnded || ::lstat(resolved.c_str(), &status) != 0) {
            linksEnded = true;
            continue;
        }
        if (!S_ISLNK(status.st_mode)) continue;
        if (++linksFollowed > MAX_LINKS_FOLLOWED) return false;
        char target[PATH_MAX];
        const ssize_t length = ::readlink(resolved.c_str(), target, sizeof target);
        if (length <= 0 || static_cast<size_t>(length) >= sizeof target) return false;
        resolved.erase(target[0] == '/' ? 0 : before);
        rest = std::string(target, static_cast<size_t>(length)) + "/" + rest.substr(std::min(at, rest.size()));
        at = 0;
    }
    return false;
}

}  // namespace

bool isWrittenThroughItsName(const std::string& path) {
    if (path.empty()) return false;
    struct stat status {};
    if (::stat(path.c_str(), &status) == 0 && !S_ISREG(status.st_mode) && !S_ISDIR(status.st_mode)) return true;
    return leadsIntoSystemFolder(path);
}

void FilesRead::note(const std::optional<FileIdentity>& identity) {
    if (identity && !holds(*identity)) identities.push_back(*identity);
}

bool FilesRead::holds(const FileIdentity& identity) const {
    return std::find(identities.begin(), identities.end(), identity) != identities.end();
}

FilesRead& filesReadThisRun() {
    static FilesRead files;
    return files;
}
