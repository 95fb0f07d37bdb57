#include "assembler/asm_platform.h"

#include <algorithm>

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
    mnemonicRanges.clear();
    for (uint32_t position = 0; position < encodings.size(); ++position) {
        auto [range, added] = mnemonicRanges.try_emplace(encodings[position].mnemonic, MnemonicRange{position, 0});
        ++range->second.count;
    }
    mnemonicFacts.assign(encodings.size(), MnemonicFacts{});
    encodingsSorted = true;
}

const AsmPlatform::MnemonicRange* AsmPlatform::rangeOf(std::string_view mnemonic) {
    sortEncodingsOnce();
    auto found = mnemonicRanges.find(mnemonic);
    return found == mnemonicRanges.end() ? nullptr : &found->second;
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
