#include "assembler/asm_platform.h"

#include <algorithm>
#include <bit>
#include <cstring>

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
    std::stable_sort(encodings.begin(), encodings.end(),
                     [](const EncodingEntry& a, const EncodingEntry& b) { return a.mnemonic < b.mnemonic; });
    buildMnemonicIndex();
    mnemonicFacts.assign(encodings.size(), MnemonicFacts{});
    encodingsSorted = true;
}

namespace {

// Mnemonics are short: eight bytes at a time, the last few one by one.
uint64_t mnemonicHash(std::string_view text) {
    constexpr uint64_t multiplier = 0xFF51AFD7ED558CCDull;
    uint64_t hash = 0x9E3779B97F4A7C15ull ^ text.size();
    size_t position = 0;
    for (; position + 8 <= text.size(); position += 8) {
        uint64_t chunk = 0;
        std::memcpy(&chunk, text.data() + position, 8);
        hash = (hash ^ chunk) * multiplier;
        hash ^= hash >> 29;
    }
    if (position < text.size()) {
        uint64_t chunk = 0;
        for (; position < text.size(); ++position) {
            chunk = (chunk << 8) | static_cast<unsigned char>(text[position]);
        }
        hash = (hash ^ chunk) * multiplier;
        hash ^= hash >> 29;
    }
    return hash ^ (hash >> 32);
}

}  // namespace

void AsmPlatform::buildMnemonicIndex() {
    size_t distinct = 0;
    for (size_t position = 0; position < encodings.size(); ++position) {
        if (position == 0 || encodings[position].mnemonic != encodings[position - 1].mnemonic) ++distinct;
    }
    const size_t slotCount = std::bit_ceil(std::max<size_t>(8, distinct * 2));
    mnemonicRanges.assign(slotCount, MnemonicRange{0, 0});
    const size_t mask = slotCount - 1;
    for (uint32_t position = 0; position < encodings.size();) {
        uint32_t end = position + 1;
        while (end < encodings.size() && encodings[end].mnemonic == encodings[position].mnemonic) ++end;
        size_t slot = mnemonicHash(encodings[position].mnemonic) & mask;
        while (mnemonicRanges[slot].count != 0) slot = (slot + 1) & mask;
        mnemonicRanges[slot] = MnemonicRange{position, end - position};
        position = end;
    }
}

const AsmPlatform::MnemonicRange* AsmPlatform::rangeOf(std::string_view mnemonic) {
    if (!encodingsSorted) {
        sortEncodingsOnce();
    }
    const size_t mask = mnemonicRanges.size() - 1;
    for (size_t slot = mnemonicHash(mnemonic) & mask;; slot = (slot + 1) & mask) {
        const MnemonicRange& range = mnemonicRanges[slot];
        if (range.count == 0) return nullptr;
        if (encodings[range.first].mnemonic == mnemonic) return &range;
    }
}

std::span<const EncodingEntry> AsmPlatform::findEncodings(std::string_view mnemonic) {
    const MnemonicRange* range = rangeOf(mnemonic);
    if (range == nullptr) {
        return {};
    }
    return std::span<const EncodingEntry>(encodings).subspan(range->first, range->count);
}

MnemonicLookup AsmPlatform::findMnemonic(std::string_view mnemonic) {
    const MnemonicRange* range = rangeOf(mnemonic);
    if (range == nullptr) {
        return {};
    }
    return {std::span<const EncodingEntry>(encodings).subspan(range->first, range->count), &mnemonicFacts[range->first]};
}

bool AsmPlatform::hasMnemonic(std::string_view mnemonic) {
    return rangeOf(mnemonic) != nullptr;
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
