#pragma once
// Queries on the generation-B resource rows shared by the tests of its
// blocks. In a namespace of their own: test files compiled in one batch
// define helpers of the same names; a test file takes these in with using
// declarations inside its own namespace.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "analyzer/instr_resource_record.h"
#include "analyzer/resource_names.h"

namespace gen_b_resource_row_queries {

// The whole generation-B table, built once.
inline const ResourceRecords& genBTableRows() {
    static const ResourceRecords rows = makeResourceRecordsGenB();
    return rows;
}

// The rows one block appends to an empty table.
inline ResourceRecords blockRows(void (*append)(ResourceRecords&)) {
    ResourceRecords rows;
    append(rows);
    return rows;
}

// The last cycle in which any usage of the row holds its resource.
inline int32_t latencyOf(const InstrResourceRecord& row) {
    int32_t latency = 0;
    for (const ResourceUsage& usage : row.usages) latency = std::max(latency, usage.toCycle);
    return latency;
}

inline int32_t resourceIdOf(std::string_view name) {
    const ResourceNameTable& names = resourceNamesGenB();
    for (std::size_t id = 0; id < names.size(); ++id)
        if (name == names[id].name) return static_cast<int32_t>(id);
    ADD_FAILURE() << "no generation-B resource named " << name;
    return -100;
}

inline std::string_view resourceNameOf(int32_t id) { return resourceNamesGenB()[static_cast<std::size_t>(id)].name; }

}  // namespace gen_b_resource_row_queries
