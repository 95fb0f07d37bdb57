#pragma once
// The instruction tables, a few thousand rows each, are sorted by name on
// every run before the first line is read. Sorting the rows themselves
// moves each of them many times and compares names byte by byte; sorting
// small keys that hold each name's first sixteen bytes as two numbers (most
// names are shorter, and many share their first eight), and then moving
// each row once, costs a fraction of that.

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <utility>
#include <vector>

namespace stable_text_order {

struct SortKey {
    // The text's bytes 0-7 and 8-15, the first byte of each highest.
    uint64_t high;
    uint64_t low;
    uint32_t tie;
    uint32_t position;
    // The text's length, capped: any length beyond the pieces reads the same.
    uint32_t length;
};

// A text no longer than this lies whole in its key's two pieces.
inline constexpr size_t PIECES_LENGTH = 16;

// Compares as the texts' bytes do, unsigned: a text shorter than the
// piece is padded with zeros, which sort before any byte of a name.
inline uint64_t piece(std::string_view text, size_t from) {
    uint64_t bytes = 0;
    if (text.size() >= from + 8) {
        // Read whole, the first byte ends up highest.
        std::memcpy(&bytes, text.data() + from, 8);
        return std::endian::native == std::endian::little ? __builtin_bswap64(bytes) : bytes;
    }
    const size_t end = std::min<size_t>(text.size(), from + 8);
    for (size_t index = from; index < end; ++index) {
        bytes |= uint64_t{static_cast<unsigned char>(text[index])} << (56 - 8 * (index - from));
    }
    return bytes;
}

}  // namespace stable_text_order

// Sorts the items by their text, then by their tie number, items equal in
// both keeping their order: the result of std::stable_sort with that
// comparison.
template <typename Item, typename TextOf, typename TieOf>
void stableSortByText(std::vector<Item>& items, TextOf textOf, TieOf tieOf) {
    using stable_text_order::SortKey;
    std::vector<std::string_view> texts;
    std::vector<SortKey> keys;
    texts.reserve(items.size());
    keys.reserve(items.size());
    for (size_t position = 0; position < items.size(); ++position) {
        const std::string_view text = textOf(items[position]);
        texts.push_back(text);
        keys.push_back({stable_text_order::piece(text, 0), stable_text_order::piece(text, 8),
                        static_cast<uint32_t>(tieOf(items[position])), static_cast<uint32_t>(position),
                        static_cast<uint32_t>(std::min(text.size(), stable_text_order::PIECES_LENGTH + 1))});
    }
    const auto keyLess = [&texts](const SortKey& a, const SortKey& b) {
        if (a.high != b.high) {
            return a.high < b.high;
        }
        if (a.low != b.low) {
            return a.low < b.low;
        }
        // Two texts whole in equal pieces differ at most in length: the
        // bytes the shorter one lacks read as zeros in the longer one.
        if (a.length <= stable_text_order::PIECES_LENGTH && b.length <= stable_text_order::PIECES_LENGTH) {
            if (a.length != b.length) {
                return a.length < b.length;
            }
        } else if (const int order = texts[a.position].compare(texts[b.position]); order != 0) {
            return order < 0;
        }
        if (a.tie != b.tie) {
            return a.tie < b.tie;
        }
        return a.position < b.position;
    };
    if (std::is_sorted(keys.begin(), keys.end(), keyLess)) {
        return;
    }
    std::sort(keys.begin(), keys.end(), keyLess);
    // Each row is moved once, along the cycles of the order, rather than
    // into a sorted copy: the table is never held twice.
    for (size_t start = 0; start < keys.size(); ++start) {
        if (keys[start].position == start) {
            continue;
        }
        Item held = std::move(items[start]);
        size_t at = start;
        for (size_t from = keys[at].position; from != start; from = keys[at].position) {
            items[at] = std::move(items[from]);
            keys[at].position = static_cast<uint32_t>(at);
            at = from;
        }
        items[at] = std::move(held);
        keys[at].position = static_cast<uint32_t>(at);
    }
}

template <typename Item, typename TextOf>
void stableSortByText(std::vector<Item>& items, TextOf textOf) {
    stableSortByText(items, textOf, [](const Item&) { return 0; });
}
