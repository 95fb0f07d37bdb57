#include "assembler/asm_platform.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <stdexcept>

#include "common/stable_text_order.h"
#include "common/text_hash.h"

AsmPlatform::AsmPlatform(PlatformKind kind, EncodingTable table, bool forceDelaySlots,
                         int32_t forcedCount)
    : encodings(std::move(table)),
      delaySlots(forceDelaySlots ? forcedCount : DEFAULT_DELAY_SLOTS),
      platformKind(kind) {}

// The rows are sorted once, stably, so that the rows of one mnemonic keep
// the order in which their builders made them; that order is the order in
// which the encoder tries them.
void AsmPlatform::sortEncodingsOnce() {
    if (encodingsSorted) {
        return;
    }
    stableSortByText(encodings, [](const EncodingEntry& entry) { return std::string_view(entry.mnemonic); });
    buildMnemonicIndex();
    mnemonicFacts.resize(encodings.size());
    encodingsSorted = true;
}

namespace {

constexpr uint64_t EVERY_BYTE = 0x0101010101010101ull;

// Mnemonics are short: eight bytes at a time, then the last few as one chunk.
uint64_t mixChunk(uint64_t hash, uint64_t chunk) {
    constexpr uint64_t multiplier = 0xFF51AFD7ED558CCDull;
    hash = (hash ^ chunk) * multiplier;
    return hash ^ (hash >> 29);
}

uint64_t hashSeed(size_t size) {
    return 0x9E3779B97F4A7C15ull ^ size;
}

uint64_t hashFinish(uint64_t hash) {
    return hash ^ (hash >> 32);
}

// 'a'..'z' become 'A'..'Z' in each of the eight bytes; bytes with the top
// bit set are left alone.
uint64_t upperCasedChunk(uint64_t chunk) {
    const uint64_t lowSeven = chunk & (0x7F * EVERY_BYTE);
    const uint64_t aboveZ = lowSeven + (0x7F - 'z') * EVERY_BYTE;
    const uint64_t fromA = lowSeven + (0x80 - 'a') * EVERY_BYTE;
    const uint64_t lowerLetters = ~chunk & (fromA ^ aboveZ) & (0x80 * EVERY_BYTE);
    return chunk - (lowerLetters >> 2);
}

// The low bytes of the word written as a text shorter than eight, in
// pieces of four, two and one.
void storeShortText(char* text, size_t size, uint64_t word) {
    size_t offset = 0;
    if (size & 4) {
        const uint32_t piece = static_cast<uint32_t>(word);
        std::memcpy(text, &piece, 4);
        offset = 4;
    }
    if (size & 2) {
        const uint16_t piece = static_cast<uint16_t>(word >> (8 * offset));
        std::memcpy(text + offset, &piece, 2);
        offset += 2;
    }
    if (size & 1) {
        text[offset] = static_cast<char>(word >> (8 * offset));
    }
}

// One walk serves every hash: with UpperCase the text is upper-cased as it
// is read, and written to the destination (which may be the source), so
// that the hash is that of the upper-cased text. The tail of a text of
// eight bytes or more is the end of its last eight bytes, read (and
// written) whole: upper-casing again the bytes already done changes nothing.
template <bool UpperCase>
uint64_t hashMnemonicText(const char* source, char* destination, size_t size) {
    uint64_t hash = hashSeed(size);
    size_t position = 0;
    for (; position + 8 <= size; position += 8) {
        uint64_t chunk = 0;
        std::memcpy(&chunk, source + position, 8);
        if constexpr (UpperCase) {
            chunk = upperCasedChunk(chunk);
            std::memcpy(destination + position, &chunk, 8);
        }
        hash = mixChunk(hash, chunk);
    }
    const size_t tail = size - position;
    if (tail == 0) return hashFinish(hash);
    uint64_t chunk = 0;
    if (size >= 8) {
        uint64_t window = 0;
        std::memcpy(&window, source + size - 8, 8);
        if constexpr (UpperCase) {
            window = upperCasedChunk(window);
            std::memcpy(destination + size - 8, &window, 8);
        }
        chunk = window >> (8 * (8 - tail));
    } else {
        uint64_t unusedHigh = 0;
        text_hash::loadTail(source, tail, chunk, unusedHigh);
        if constexpr (UpperCase) {
            chunk = upperCasedChunk(chunk);
            storeShortText(destination, tail, chunk);
        }
    }
    return hashFinish(mixChunk(hash, chunk));
}

}  // namespace

uint64_t mnemonicHash(std::string_view text) { return hashMnemonicText<false>(text.data(), nullptr, text.size()); }

uint64_t copyUpperCasedMnemonic(char* destination, const char* source, size_t size) {
    return hashMnemonicText<true>(source, destination, size);
}

void AsmPlatform::buildMnemonicIndex() {
    size_t distinct = 0;
    for (size_t position = 0; position < encodings.size(); ++position) {
        if (position == 0 || encodings[position].mnemonic != encodings[position - 1].mnemonic) ++distinct;
    }
    // Every run writes the whole table, a run on a small file too: up to
    // four fifths full, it takes 64 KB for each chip's mnemonics.
    const size_t slotCount = std::bit_ceil(std::max<size_t>(8, distinct + distinct / 4));
    mnemonicRanges.assign(slotCount, MnemonicRange{});
    const size_t mask = slotCount - 1;
    for (uint32_t position = 0; position < encodings.size();) {
        uint32_t end = position + 1;
        while (end < encodings.size() && encodings[end].mnemonic == encodings[position].mnemonic) ++end;
        const std::string& text = encodings[position].mnemonic;
        const uint64_t hash = mnemonicHash(text);
        size_t slot = hash & mask;
        while (mnemonicRanges[slot].count != 0) slot = (slot + 1) & mask;
        // The table's mnemonics are short and have few rows each; a longer
        // one would only be compared through its row.
        if (end - position > UINT16_MAX || text.size() > UINT8_MAX) {
            throw std::length_error("mnemonic index: mnemonic too long or with too many rows");
        }
        MnemonicRange& range = mnemonicRanges[slot];
        range = MnemonicRange{};
        std::memcpy(range.text, text.data(), std::min(text.size(), KEPT_MNEMONIC_BYTES));
        range.first = position;
        range.count = static_cast<uint16_t>(end - position);
        range.length = static_cast<uint8_t>(text.size());
        position = end;
    }
}

std::span<const EncodingEntry> AsmPlatform::findEncodings(std::string_view mnemonic) {
    return findMnemonic(mnemonic).rows;
}

MnemonicLookup AsmPlatform::findMnemonic(std::string_view mnemonic) {
    return findMnemonic(mnemonic, mnemonicHash(mnemonic));
}

bool AsmPlatform::hasMnemonic(std::string_view mnemonic) {
    return !findMnemonic(mnemonic).rows.empty();
}

std::vector<const EncodingEntry*> AsmPlatform::lookup(std::string_view mnemonic) {
    std::vector<const EncodingEntry*> rows;
    for (const EncodingEntry& entry : findEncodings(mnemonic)) {
        rows.push_back(&entry);
    }
    return rows;
}

int32_t AsmPlatform::unitWidth(uint32_t unit, uint32_t sizeClass) const {
    if (unit >= UNIT_COUNT || sizeClass < 1 || sizeClass > SIZE_CLASS_COUNT) {
        return 0;
    }
    size_t position = unit * SIZE_CLASS_COUNT + sizeClass - 1;
    return position < unitWidths.size() ? unitWidths[position] : 0;
}
