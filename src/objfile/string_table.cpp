/*
 * Keeps names as one run of zero-terminated bytes, with a list of where each starts and an index
 * from text to first position. The index stores positions only and reads the text back through
 * textAt, so the bytes and the starts must agree whenever it is used.
 */
#include "objfile/string_table.h"

#include <cstdint>

StringTable::StringTable(LocalMark localMark) : localMark(localMark) { reset(); }

std::string_view StringTable::withoutLocalMark(std::string_view text) const {
    if (localMark == LocalMark::Dropped && text.size() >= 2 && text[0] == '.' && text[1] == 'I') text.remove_prefix(2);
    return text;
}

void StringTable::reset() {
    textBytes.assign(1, '\0');
    starts.assign(1, 0);
    firstByText.clear();
}

std::string_view StringTable::textAt(uint32_t position) const {
    const uint32_t start = starts[position];
    // Stops before the closing zero: after adding "foo" to a fresh table, entry 1 starts at 1, the
    // size is 5 and the end is 4.
    const uint32_t end = position + 1 < starts.size() ? starts[position + 1] - 1 : size() - 1;
    return std::string_view(textBytes).substr(start, end - start);
}

void StringTable::add(std::string_view text) {
    text = withoutLocalMark(text);
    const uint32_t offset = size();
    const auto at = reinterpret_cast<uintptr_t>(text.data());
    const auto begin = reinterpret_cast<uintptr_t>(textBytes.data());
    const bool ownBytes = at >= begin && at < begin + textBytes.size();
    if (ownBytes) {
        // The text would move away under the append that reads it.
        const std::string copy(text);
        textBytes.append(copy);
    } else {
        textBytes.append(text);
    }
    textBytes.push_back('\0');
    starts.push_back(offset);
    const auto position = static_cast<uint32_t>(starts.size() - 1);
    // Comes last because textAt needs both the bytes and the start of the new entry.
    firstByText.add(textAt(position), position, [this](uint32_t at) { return textAt(at); });
}

uint32_t StringTable::find(std::string_view text) const {
    const uint32_t position =
        firstByText.find(withoutLocalMark(text), [this](uint32_t at) { return textAt(at); });
    return position == FirstPositionIndex::NOT_FOUND ? NOT_FOUND : starts[position];
}
