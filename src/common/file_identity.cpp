#include "common/file_identity.h"

#include <sys/stat.h>

#include <algorithm>

FileIdentity identityOfStatus(const struct stat& status) {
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
