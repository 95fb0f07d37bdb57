#pragma once
// Which file a path or an open descriptor stands for, by device and inode, so
// that two names of one file (a hard link, "./a.s", a symbolic link) are
// known to be one. The run notes every file it reads, so that nothing it
// writes can take the place of one of them.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <unordered_set>

#include "common/work_count.h"

struct FileIdentity {
    uint64_t device = 0;
    uint64_t inode = 0;
    bool operator==(const FileIdentity& other) const {
        countWork(WorkKind::FileChecks);
        return device == other.device && inode == other.inode;
    }
};

// Files are looked up by identity among all those of a run (every input,
// every output): each look-up costs the same however many there are.
struct FileIdentityHash {
    size_t operator()(const FileIdentity& file) const {
        // Inodes of one device differ in their low bits; the device is mixed
        // in so that equal inodes of two devices part.
        return std::hash<uint64_t>()(file.inode ^ (file.device * 0x9E3779B97F4A7C15ull));
    }
};

struct stat;

FileIdentity identityOfStatus(const struct stat& status);
// The file the path names (links followed), or nothing when there is none.
std::optional<FileIdentity> identityOfPath(const std::string& path);
std::optional<FileIdentity> identityOfDescriptor(int descriptor);

// The files read by the run so far: inputs, included and binary-included
// files.
class FilesRead {
public:
    void note(const std::optional<FileIdentity>& identity);
    bool holds(const FileIdentity& identity) const;
    void clear() { identities.clear(); }

private:
    std::unordered_set<FileIdentity, FileIdentityHash> identities;
};

// The files the run has read, so that no output of the run overwrites one:
// state of the run, emptied as each run starts (an output may well be an
// input of a later run).
FilesRead& filesReadThisRun();
