/*
 * Merges the flags of line rows and keeps the file table their numbers refer to. Entries are
 * appended to a deque, their names to one shared string, and each directory is stored once. The
 * two look-up indexes, by directory and name and by number, catch up with new entries only when
 * asked, and start again once an entry is removed.
 */
#include "objfile/line_row.h"

#include <algorithm>

void setLocStatementFlag(uint32_t& flags, bool isStatement) {
    flags = (flags & ~LINE_FLAG_STMT_MASK) | LINE_FLAG_STMT_GIVEN;
    if (!isStatement) flags |= LINE_FLAG_NOT_STMT;
}

void mergeReplacedLocRow(const LineRow& replaced, LineRow& row) {
    // A row with its own statement value takes neither statement bit from the old one: flags 1
    // merged with an old 33 would become 33, turning a given 1 into 0.
    if (row.flags & LINE_FLAG_STMT_GIVEN) row.flags |= replaced.flags & ~LINE_FLAG_STMT_MASK;
    else row.flags |= replaced.flags;
    if (replaced.hasSymbol) {
        row.hasSymbol = replaced.hasSymbol;
        row.symbolIndex = replaced.symbolIndex;
        row.symbolIsAsm = replaced.symbolIsAsm;
    }
}

std::string FileTable::keyOf(std::string_view dir, std::string_view name) {
    std::string key;
    key.reserve(dir.size() + 1 + name.size());
    // The zero byte keeps "a" with "bc" apart from "ab" with "c".
    key.append(dir).push_back('\0');
    key.append(name);
    return key;
}

void FileTable::append(uint32_t dirIndex, uint32_t fileNumber, const std::string& name) {
    const TextSpan span{static_cast<uint32_t>(names.size()), static_cast<uint32_t>(name.size())};
    names.append(name);
    files.push_back(FileEntry{dirIndex, fileNumber, span});
}

void FileTable::add(const std::string& dir, const std::string& name, uint32_t fileNumber) {
    uint32_t dirIndex = 0;
    if (!dir.empty()) {
        const auto [found, added] = dirPositions.try_emplace(dir, static_cast<uint32_t>(dirs.size()));
        if (added) dirs.push_back(dir);
        dirIndex = found->second + 1;
    }
    // Most tables never hold an entry of number 0: no key is made for them.
    if (fileNumber != 0 && unnumbered.empty()) {
        append(dirIndex, fileNumber, name);
        return;
    }
    const std::string key = keyOf(dir, name);
    const auto present = unnumbered.find(key);
    if (present != unnumbered.end()) {
        // The one such entry; the later entries move up behind it anyway, so
        // looking from the end costs no more than the removal.
        for (size_t i = files.size(); i-- > 0;) {
            const FileEntry& entry = files[i];
            if (entry.fileNumber == 0 && nameOf(entry) == name && dirOf(entry) == dir) {
                // The name's bytes stay in `names`, because the spans of other entries count from
                // its start.
                files.erase(files.begin() + static_cast<std::ptrdiff_t>(i));
                break;
            }
        }
        unnumbered.erase(present);
        // Each index is emptied together with its count; a count left standing would keep the
        // earlier entries from being indexed again.
        firstEntry.clear();
        entriesIndexed = 0;
        firstByNumber.clear();
        numbersIndexed = 0;
    }
    // A numbered entry also displaces an equal one of number 0, but is not noted here, so equal
    // numbered entries can pile up.
    if (fileNumber == 0) unnumbered.emplace(key, 1);
    append(dirIndex, fileNumber, name);
}

void FileTable::addSource(const std::string& dir, const std::string& name) {
    add(dir, name, static_cast<uint32_t>(files.size()) + 1);
}

void FileTable::indexEntries() {
    for (; entriesIndexed < files.size(); ++entriesIndexed) {
        const FileEntry& entry = files[entriesIndexed];
        firstEntry.try_emplace(keyOf(dirOf(entry), nameOf(entry)), static_cast<uint32_t>(entriesIndexed));
    }
}

const FileEntry* FileTable::firstNumbered(uint32_t fileNumber) {
    for (; numbersIndexed < files.size(); ++numbersIndexed)
        firstByNumber.addIfAbsent(files[numbersIndexed].fileNumber, static_cast<uint32_t>(numbersIndexed));
    const uint32_t found = firstByNumber.find(fileNumber);
    // The pointer survives later appends, which move no deque element, but not the erase in add.
    return found == FirstIndexByKey::NOT_FOUND ? nullptr : &files[found];
}

uint32_t FileTable::firstNumberOf(const std::string& dir, const std::string& name) {
    indexEntries();
    const auto found = firstEntry.find(keyOf(dir, name));
    return found == firstEntry.end() ? 0 : found->second + 1;
}
