/*
 * Reduces stat results to device and inode pairs and collects those of files read in one
 * process-wide set.
 */
#include "common/file_identity.h"

#include <sys/stat.h>


FileIdentity identityOfStatus(const struct stat& status) {
    return FileIdentity{static_cast<uint64_t>(status.st_dev), static_cast<uint64_t>(status.st_ino)};
}

std::optional<FileIdentity> identityOfPath(const std::string& path) {
    struct stat status {};
    // Any stat failure, a denied directory as much as a missing file, gives nothing.
    if (path.empty() || ::stat(path.c_str(), &status) != 0) return std::nullopt;
    return identityOfStatus(status);
}

std::optional<FileIdentity> identityOfDescriptor(int descriptor) {
    struct stat status {};
    if (::fstat(descriptor, &status) != 0) return std::nullopt;
    return identityOfStatus(status);
}

void FilesRead::note(const std::optional<FileIdentity>& identity) {
    // A failed look-up can be passed straight in and adds nothing.
    if (!identity) return;
    countWork(WorkKind::FileChecks);
    identities.insert(*identity);
}

bool FilesRead::holds(const FileIdentity& identity) const {
    countWork(WorkKind::FileChecks);
    return identities.count(identity) != 0;
}

FilesRead& filesReadThisRun() {
    // Built at the first call; entries stay until clear().
    static FilesRead files;
    return files;
}
