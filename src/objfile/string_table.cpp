#include "objfile/string_table.h"

namespace {

std::string_view withoutInternalPrefix(std::string_view text) {
    if (text.size() >= 2 && text[0] == '.' && text[1] == 'I') text.remove_prefix(2);
    return text;
}

}  // namespace

StringTable::StringTable() { reset(); }

void StringTable::reset() {
    entryList.clear();
    entryList.push_back(StringEntry{"", 0});
    firstByText.clear();
}

void StringTable::add(std::string_view text) {
    text = withoutInternalPrefix(text);
    const uint32_t offset = size();
    entryList.push_back(StringEntry{std::string(text), offset});
    // The caller's text may have lived in an entry that just moved.
    const auto position = static_cast<uint32_t>(entryList.size() - 1);
    firstByText.addIfAbsent(entryList.back().text, position, [this](uint32_t at) { return textAt(at); });
}

const StringEntry* StringTable::find(std::string_view text) const {
    const uint32_t position =
        firstByText.find(withoutInternalPrefix(text), [this](uint32_t at) { return textAt(at); });
    return position == FirstPositionIndex::NOT_FOUND ? nullptr : &entryList[position];
}

uint32_t StringTable::size() const {
    if (entryList.empty()) return 0;
    const StringEntry& last = entryList.back();
    return last.offset + static_cast<uint32_t>(last.text.size()) + 1;
}
