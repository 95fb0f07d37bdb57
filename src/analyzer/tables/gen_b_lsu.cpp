// Generation-B resource rows of the two load/store units. Each family is
// written once, as LSU0 templates; right after its LSU0 rows come the same
// rows for LSU1, with the unit and its ports renamed.

#include <span>
#include <string>
#include <string_view>

#include "analyzer/tables/gen_b_blocks.h"
#include "analyzer/tables/gen_b_lsu_runs.h"
#include "analyzer/tables/gen_b_resource_ids.h"

using LsuRun = std::span<const ResRowTemplate> (*)();

// The families in table order; each run is followed by its LSU1 image.
static const LsuRun kLsuRunOrder[] = {
    lsu0CopyRows,
    lsu0MultiOperandCopyRows,
    lsu0AbsoluteLoadRows,
    lsu0ConfigLoadRows,
    lsu0PlainLoadRows,
    lsu0IncrementLoadRows,
    lsu0MultiOperandLoadRows,
    lsu0HighHalfRows,
    lsu0LowHalfRows,
    lsu0OffsetLoadRows,
    lsu0ConvertingLoadRows,
    lsu0ConvertingIncrementLoadRows,
    lsu0IndexedLoadRows,
    lsu0ConvertingIndexedLoadRows,
    lsu0CacheRowsWithoutRegister,
    lsu0CacheClockBypassRows,
    lsu0AbsoluteStoreRows,
    lsu0ConfigStoreRows,
    lsu0PlainStoreRows,
    lsu0IncrementStoreRows,
    lsu0MultiOperandStoreRows,
    lsu0OffsetStoreRows,
    lsu0ConvertingStoreRows,
    lsu0ConvertingIncrementStoreRows,
    lsu0IndexedStoreRows,
    lsu0ConvertingIndexedStoreRows,
    lsu0SwizzleRows,
    lsu0QuadSwizzleRows,
    lsu0OctSwizzleRows,
};

struct LsuResourceImage {
    int32_t onLsu0;
    int32_t onLsu1;
};

// The second register of an integer pair goes through the other unit's
// first port, so those ports trade places instead of shifting; the vector
// read port of an address operand steps down.
static const LsuResourceImage kLsu1Images[] = {
    {LSU0, LSU1},     {IRFrp4, IRFrp6}, {IRFrp5, IRFrp7}, {IRFrp8, IRFrp9}, {IRFrp9, IRFrp8},
    {IRFwp2, IRFwp3}, {IRFwp4, IRFwp5}, {IRFwp5, IRFwp4}, {VRFrp3, VRFrp2}, {VRFrp4, VRFrp5},
    {VRFwp2, VRFwp3},
};

static int32_t imageOnLsu1(int32_t id) {
    for (const LsuResourceImage& image : kLsu1Images)
        if (image.onLsu0 == id) return image.onLsu1;
    return id;  // "mem" stays
}

static InstrResourceRecord lsu1Image(const InstrResourceRecord& lsu0Row) {
    static constexpr std::string_view kLsu0Prefix = "LSU0.";
    std::string_view mnemonic(lsu0Row.mnemonic);
    InstrResourceRecord row = lsu0Row;
    if (mnemonic.starts_with(kLsu0Prefix))
        row.mnemonic = internRowText(std::string("LSU1.").append(mnemonic.substr(kLsu0Prefix.size())));
    for (ResourceUsage& usage : row.usages) {
        if (usage.first < 0) continue;  // operand usages keep their extent
        usage.first = imageOnLsu1(usage.first);
        usage.last = imageOnLsu1(usage.last);
    }
    return row;
}

void appendLsuResourceRowsGenB(ResourceRecords& rows) {
    for (LsuRun run : kLsuRunOrder) {
        const std::size_t runStart = rows.size();
        appendTemplateRows(rows, run());
        const std::size_t runEnd = rows.size();
        for (std::size_t i = runStart; i < runEnd; ++i)
            rows.push_back(lsu1Image(rows[i]));
    }
}
