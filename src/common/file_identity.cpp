#include "common/file_identity.h"

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>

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
bool isUnderSystemFolder(const std::filesystem::path& absolute) {
    auto part = absolute.begin();
    if (part == absolute.end() || ++part == absolute.end()) return false;
    return *part == "dev" || *part == "proc";
}

// More links than this in a row end the walk, as they end an open.
constexpr int MAX_LINKS_FOLLOWED = 40;

// Whether the name, or a name it leads to link by link, lies under /dev or
// /proc, itself or through the folders it is in.
bool leadsIntoSystemFolder(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code failure;
    fs::path name = fs::absolute(path, failure);
    if (failure) return false;
    for (int link = 0; link <= MAX_LINKS_FOLLOWED; ++link) {
        name = name.lexically_normal();
        const fs::path folder = fs::weakly_canonical(name.parent_path(), failure);
        if (isUnderSystemFolder(name) || (!failure && isUnderSystemFolder(folder))) return true;
        if (failure || !fs::is_symlink(fs::symlink_status(name, failure)) || failure) return false;
        const fs::path target = fs::read_symlink(name, failure);
        if (failure) return false;
        name = target.is_absolute() ? target : folder / target;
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
