#pragma once
// Rows and file tables of the DWARF line program. The rows come either from
// ".loc" (compiler output) or from the "-g" rows of hand-written assembly;
// the file tables from ".file" or from the input and its included files.

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "common/text_span.h"
#include "objfile/first_position_index.h"

// LineRow::flags bits.
inline constexpr uint32_t LINE_FLAG_STMT_GIVEN = 1;       // the row sets the statement register
inline constexpr uint32_t LINE_FLAG_BASIC_BLOCK = 2;
inline constexpr uint32_t LINE_FLAG_PROLOGUE_END = 4;
inline constexpr uint32_t LINE_FLAG_EPILOGUE_BEGIN = 8;
inline constexpr uint32_t LINE_FLAG_END_SEQUENCE = 16;
inline constexpr uint32_t LINE_FLAG_NOT_STMT = 32;        // with bit 0: the value given was 0
inline constexpr uint32_t LINE_FLAG_STMT_MASK = LINE_FLAG_STMT_GIVEN | LINE_FLAG_NOT_STMT;

struct LineRow {
    uint32_t address = 0;        // codeOffset of the row's bundle
    uint32_t section = 0;        // position of its section
    uint32_t file = 0;           // number in the row's file table
    uint32_t line = 0;
    uint32_t column = 0;         // kept, not written
    uint32_t isa = 0;
    uint32_t flags = 0;          // LINE_FLAG_* bits
    uint32_t discriminator = 0;  // kept, not written
    uint32_t symbolIndex = 0;    // ".loc": ELF index or assembler symbol number of the start symbol
    uint8_t hasSymbol = 0;       // the row starts a function
    uint8_t symbolIsAsm = 0;     // ".loc": symbolIndex is an assembler symbol number
};

// ".loc ... is_stmt <value>": the row sets the statement register to the
// value (the register keeps it for the rows that follow).
void setLocStatementFlag(uint32_t& flags, bool isStatement);

// A ".loc" row that follows the previous one in the same section with no
// bundle in between replaces it: the flags of both are kept (a statement
// value given by the new row wins), and a function start carried by the
// replaced row stays with the new one.
void mergeReplacedLocRow(const LineRow& replaced, LineRow& row);

// An entry's name lies in its table's name bytes.
struct FileEntry {
    uint32_t dirIndex = 0;       // 1 + position of its directory; 0 without directory
    uint32_t fileNumber = 0;
    TextSpan name;
};

// Entries are never moved once made: a table of tens of thousands of ".file"
// entries would otherwise be copied whole, into new pages, each time it grows.
using FileEntries = std::deque<FileEntry>;

class FileTable {
public:
    FileEntries files;
    std::vector<std::string> dirs;

    // The ".file" table (number as given) and the "-g" table (position + 1).
    void add(const std::string& dir, const std::string& name, uint32_t fileNumber);
    void addSource(const std::string& dir, const std::string& name);
    // Position + 1 of the first entry of that name and directory; 0 when none.
    uint32_t firstNumberOf(const std::string& dir, const std::string& name);
    // The first entry given that number, or nullptr.
    const FileEntry* firstNumbered(uint32_t fileNumber);
    bool empty() const { return files.empty() && dirs.empty(); }
    std::string_view nameOf(const FileEntry& entry) const {
        return std::string_view(names).substr(entry.name.begin, entry.name.size);
    }
    // "" for an entry without directory.
    std::string_view dirOf(const FileEntry& entry) const {
        return entry.dirIndex == 0 ? std::string_view() : std::string_view(dirs[entry.dirIndex - 1]);
    }

private:
    static std::string keyOf(std::string_view dir, std::string_view name);
    void append(uint32_t dirIndex, uint32_t fileNumber, const std::string& name);

    // The entries' names, one after the other: tens of thousands of entries
    // would otherwise each hold a string of its own.
    std::string names;
    // The first-entry index is rebuilt after an entry was removed, since the
    // entries after it moved up.
    void indexEntries();

    std::unordered_map<std::string, uint32_t> dirPositions;
    // Entries of number 0 present, by name and directory: there is at most
    // one of each, since adding an equal entry removes it first.
    std::unordered_map<std::string, uint32_t> unnumbered;
    std::unordered_map<std::string, uint32_t> firstEntry;
    size_t entriesIndexed = 0;
    FirstIndexByKey firstByNumber;
    size_t numbersIndexed = 0;
};
