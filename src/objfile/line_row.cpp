#include "objfile/line_row.h"

#include <algorithm>

void setLocStatementFlag(uint32_t& flags, bool isStatement) {
    flags = (flags & ~LINE_FLAG_STMT_MASK) | LINE_FLAG_STMT_GIVEN;
    if (!isStatement) flags |= LINE_FLAG_NOT_STMT;
}

void mergeReplacedLocRow(const LineRow& replaced, LineRow& row) {
    if (row.flags & LINE_FLAG_STMT_GIVEN) row.flags |= replaced.flags & ~LINE_FLAG_STMT_MASK;
    else row.flags |= replaced.flags;
    if (replaced.hasSymbol) {
        row.hasSymbol = replaced.hasSymbol;
        row.symbolIndex = replaced.symbolIndex;
        row.symbolIsAsm = replaced.symbolIsAsm;
    }
}

void addFileEntry(std::vector<FileEntry>& files, std::vector<std::string>& dirs, const std::string& dir,
                  const std::string& name, uint32_t fileNumber) {
    uint32_t dirIndex = 0;
    if (!dir.empty()) {
        auto found = std::find(dirs.begin(), dirs.end(), dir);
        if (found == dirs.end()) found = dirs.insert(dirs.end(), dir);
        dirIndex = static_cast<uint32_t>(found - dirs.begin()) + 1;
    }
    auto unnumbered = std::find_if(files.begin(), files.end(), [&](const FileEntry& entry) {
        return entry.fileNumber == 0 && entry.name == name && entry.dir == dir;
    });
    if (unnumbered != files.end()) files.erase(unnumbered);
    files.push_back(FileEntry{dirIndex, fileNumber, name, dir});
}

void addSourceFileEntry(std::vector<FileEntry>& files, std::vector<std::string>& dirs, const std::string& dir,
                        const std::string& name) {
    addFileEntry(files, dirs, dir, name, static_cast<uint32_t>(files.size()) + 1);
}
