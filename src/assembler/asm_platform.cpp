#include "assembler/asm_platform.h"

#include <algorithm>
#include <numeric>

#include "assembler/mnemonic_slots.h"
#include "isa/row_layout.h"

AsmPlatform::AsmPlatform(PlatformKind kind, const EncodingRowTable& table, bool forceDelaySlots,
                         int32_t forcedCount)
    : delaySlots(forceDelaySlots ? forcedCount : DEFAULT_DELAY_SLOTS), rowTable(table), platformKind(kind) {}

namespace {

// The rows a caller gave, with the views and the index made of them.
struct OwnedEncodingRows {
    EncodingTable entries;
    std::vector<RowLayout> layouts;
    std::vector<EncodingRow> rows;
    std::vector<uint32_t> buildOrder;
    std::vector<MnemonicSlot> slots;
    std::vector<MnemonicTraits> traits;
};

}  // namespace

// Sorted stably, so that the rows of one mnemonic keep the order in which
// they were given; that order is the order in which the encoder tries them.
void AsmPlatform::useRows(EncodingTable given) {
    auto owned = std::make_shared<OwnedEncodingRows>();
    std::vector<uint32_t> order(given.size());
    std::iota(order.begin(), order.end(), 0u);
    std::stable_sort(order.begin(), order.end(),
                     [&given](uint32_t a, uint32_t b) { return given[a].mnemonic < given[b].mnemonic; });
    owned->entries.reserve(given.size());
    owned->buildOrder.resize(given.size());
    for (size_t position = 0; position < order.size(); ++position) {
        owned->buildOrder[order[position]] = static_cast<uint32_t>(position);
        owned->entries.push_back(std::move(given[order[position]]));
    }
    owned->layouts.reserve(owned->entries.size());
    owned->rows.reserve(owned->entries.size());
    for (const EncodingEntry& entry : owned->entries) {
        const RowLayout& layout = owned->layouts.emplace_back(layoutRow(entry.fields));
        owned->rows.push_back(EncodingRow{entry.mnemonic, layout.fields, layout.operandFields, layout.constantBits});
    }
    owned->slots = makeMnemonicSlots(owned->rows.size(),
                                     [&owned](size_t position) { return owned->rows[position].mnemonic; });
    owned->traits = makeMnemonicTraits(owned->slots, [&owned](size_t position) { return owned->rows[position].mnemonic; });
    // No analyzer rows are written for given rows: the pass asks the
    // analyzer's table for them.
    rowTable = EncodingRowTable{owned->rows, owned->buildOrder, owned->slots, owned->traits, RowGeneration::GIVEN, {}};
    ownRows = std::move(owned);
}

std::vector<EncodingRow> AsmPlatform::rowsAsBuilt() const {
    std::vector<EncodingRow> built;
    built.reserve(rowTable.buildOrder.size());
    for (const uint32_t position : rowTable.buildOrder) built.push_back(rowTable.rows[position]);
    return built;
}

MnemonicLookup AsmPlatform::findMnemonic(std::string_view mnemonic) {
    return findMnemonic(mnemonic, mnemonicHash(mnemonic));
}

bool AsmPlatform::hasMnemonic(std::string_view mnemonic) {
    return !findMnemonic(mnemonic).rows.empty();
}
