#include "preprocessor/line_file_name.h"

#include <list>
#include <unordered_map>
#include <vector>

namespace {

// The names given a number so far, from number 1 on. They stay for the whole
// run (the few names keep their pool entries) where they are, since callers
// hold references to them; the table is never destroyed: statements may
// outlive any other static object. A list adds every name the same way: a
// deque's growth by a whole block would run only in runs of many files,
// bringing in a page of code for it alone.
struct FileNameTable {
    std::list<PooledString> names;
    std::vector<const PooledString*> byNumber{nullptr};
    // By the address of the pooled text, which equal names share.
    std::unordered_map<const std::string*, uint32_t> numbers;
};

// The process's table, as the string pool is: a number only stands for its
// name (equal names, equal numbers), so which file a run numbered first
// cannot change a result. Never destroyed, as the pooled names it holds.
FileNameTable& fileNames() {
    static FileNameTable* table = new FileNameTable();
    return *table;
}

}  // namespace

uint32_t LineFileName::numberOf(const PooledString& name) {
    if (name.empty()) return 0;
    FileNameTable& table = fileNames();
    const std::string* text = &name.str();
    auto [found, added] = table.numbers.try_emplace(text, static_cast<uint32_t>(table.byNumber.size()));
    if (added) {
        table.names.push_back(name);
        table.byNumber.push_back(&table.names.back());
        namesByNumber = table.byNumber.data();
    }
    recentText = text;
    recentNumber = found->second;
    return recentNumber;
}

const PooledString& LineFileName::emptyName() noexcept {
    static const PooledString* empty = new PooledString();
    return *empty;
}
