#pragma once
// Queries on the generation-B resource rows shared by the tests of its
// blocks. In a namespace of their own: test files compiled in one batch
// define helpers of the same names; a test file takes these in with using
// declarations inside its own namespace.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "analyzer/tables/resource_row_builders.h"
#include "analyzer/instr_resource_table.h"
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

// A usage as its five numbers: first id, last id, access, first and last
// cycle.
using UsageTuple = std::tuple<int32_t, int32_t, int32_t, int32_t, int32_t>;

inline std::vector<UsageTuple> usageTuplesOf(const InstrResourceRecord& row) {
    std::vector<UsageTuple> tuples;
    for (const ResourceUsage& u : row.usages) tuples.emplace_back(u.first, u.last, u.kind, u.fromCycle, u.toCycle);
    return tuples;
}

// One usage in the notation the rows are described in: ACCESS TARGET[@F[-T]],
// the access O, R, W, RW, WL or WH, the target a resource name, a range
// FIRST..LAST, op+E or opH+E ("W op+15@6-7", "O IRFrp4", "W CCR.SAU0..CCR.SAU1@1").
inline UsageTuple parseUsageNotation(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    const std::size_t blank = text.find(' ');
    const std::string_view access = text.substr(0, blank);
    std::string_view target = blank == std::string_view::npos ? std::string_view() : text.substr(blank + 1);
    int32_t from = 0;
    int32_t to = 0;
    if (const std::size_t at = target.find('@'); at != std::string_view::npos) {
        const std::string cycles(target.substr(at + 1));
        const std::size_t dash = cycles.find('-');
        from = std::stoi(cycles.substr(0, dash));
        to = dash == std::string::npos ? from : std::stoi(cycles.substr(dash + 1));
        target = target.substr(0, at);
    }
    const int32_t kind = access == "O" ? OCCUPY : access == "R" ? READ : access == "W" ? WRITE
                       : access == "RW" ? READ_WRITE : access == "WL" ? WRITE_LOW : access == "WH" ? WRITE_HIGH : 0;
    EXPECT_NE(kind, 0) << "no access in \"" << text << "\"";
    if (target.starts_with("op+")) return {-1, std::stoi(std::string(target.substr(3))), kind, from, to};
    if (target.starts_with("opH+")) return {-3, std::stoi(std::string(target.substr(4))), kind, from, to};
    if (const std::size_t range = target.find(".."); range != std::string_view::npos)
        return {resourceIdOf(target.substr(0, range)), resourceIdOf(target.substr(range + 2)), kind, from, to};
    const int32_t id = resourceIdOf(target);
    return {id, id, kind, from, to};
}

// Usages separated by commas.
inline std::vector<UsageTuple> parseUsagesNotation(std::string_view text) {
    std::vector<UsageTuple> usages;
    for (std::size_t start = 0; start <= text.size();) {
        std::size_t comma = text.find(',', start);
        if (comma == std::string_view::npos) comma = text.size();
        usages.push_back(parseUsageNotation(text.substr(start, comma - start)));
        start = comma + 1;
    }
    return usages;
}

}  // namespace gen_b_resource_row_queries
