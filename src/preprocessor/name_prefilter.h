#pragma once
// A quick test that rules out most words before a name look-up: it counts,
// for a set of names, how many begin with each byte, how many have each
// second byte and how many have each length. Every statement of a file is checked against the symbol and macro
// names, so the common answer "no name can be here" must cost a few loads.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

class NamePrefilter {
public:
    void add(std::string_view name) { count(name, 1); }
    void remove(std::string_view name) { count(name, -1); }
    void clear() {
        std::fill(std::begin(firstByteCounts), std::end(firstByteCounts), 0u);
        std::fill(std::begin(secondByteCounts), std::end(secondByteCounts), 0u);
        std::fill(std::begin(lengthCounts), std::end(lengthCounts), 0u);
        distinctFirstBytes = 0;
    }

    bool mayStartWith(char byte) const { return firstByteCounts[static_cast<unsigned char>(byte)] != 0; }
    // Whether a name of two bytes or more has this second byte; many words
    // share their first byte with a name (an instruction's unit and a
    // symbol, say) but not the one after it.
    bool mayContinueWith(char second) const { return secondByteCounts[static_cast<unsigned char>(second)] != 0; }
    bool mayHaveLength(size_t length) const { return lengthCounts[std::min(length, LENGTH_BUCKETS - 1)] != 0; }

    // When all names begin with one byte, that byte (a text can then be
    // searched for it with memchr); otherwise -1.
    int soleFirstByte() const { return distinctFirstBytes == 1 ? soleByte : -1; }

private:
    static constexpr size_t LENGTH_BUCKETS = 64;

    void count(std::string_view name, int32_t change) {
        if (name.empty()) return;
        uint32_t& first = firstByteCounts[static_cast<unsigned char>(name[0])];
        const bool wasUsed = first != 0;
        first += static_cast<uint32_t>(change);
        lengthCounts[std::min(name.size(), LENGTH_BUCKETS - 1)] += static_cast<uint32_t>(change);
        if (name.size() > 1) secondByteCounts[static_cast<unsigned char>(name[1])] += static_cast<uint32_t>(change);
        if (wasUsed == (first != 0)) return;
        distinctFirstBytes += first != 0 ? 1 : -1;
        if (distinctFirstBytes == 1) {
            for (int byte = 0; byte < 256; ++byte) {
                if (firstByteCounts[byte] != 0) soleByte = byte;
            }
        }
    }

    // How many names begin with each byte, and how many have each length
    // (the last bucket holds every longer name).
    uint32_t firstByteCounts[256] = {};
    // The same for the second byte of the names that have one.
    uint32_t secondByteCounts[256] = {};
    uint32_t lengthCounts[LENGTH_BUCKETS] = {};
    int32_t distinctFirstBytes = 0;
    int soleByte = -1;
};
