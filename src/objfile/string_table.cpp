#include "objfile/string_table.h"

std::string withoutInternalPrefix(std::string text) {
    if (text.size() >= 2 && text[0] == '.' && text[1] == 'I') text.erase(0, 2);
    return text;
}

StringTable::StringTable() : index(TextOrder{&entryList}) { reset(); }

void StringTable::reset() {
    index.clear();
    entryList.clear();
    entryList.push_back(StringEntry{"", 0});
}

void StringTable::add(std::string text) {
    text = withoutInternalPrefix(std::move(text));
    const uint32_t offset = size();
    entryList.push_back(StringEntry{std::move(text), offset});
    index.insert(static_cast<uint32_t>(entryList.size() - 1));
}

const StringEntry* StringTable::find(std::string text) const {
    text = withoutInternalPrefix(std::move(text));
    auto found = index.lower_bound(std::string_view(text));
    if (found == index.end() || entryList[*found].text != text) return nullptr;
    return &entryList[*found];
}

uint32_t StringTable::size() const {
    if (entryList.empty()) return 0;
    const StringEntry& last = entryList.back();
    return last.offset + static_cast<uint32_t>(last.text.size()) + 1;
}
