/*
 * Writes C++ source text for constant analyzer tables: for each of GenA and GenB, the resource
 * rows with their usages, and the resource names with look-ups by id and by name. The rows are
 * emitted in the order lookUpOrder computes, and analyzerRowOf searches that same order, so the
 * position it returns is an index into the emitted row array. The output is one stream of text
 * with an unnamed namespace open between the writers: each closes it to define its table object
 * outside, then opens it again for the next.
 */
#include "resource_table_emission.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <numeric>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "analyzer/resource_names.h"
#include "analyzer/row_facts.h"
#include "analyzer/tables/resource_name_builders.h"
#include "analyzer/tables/resource_row_builders.h"
#include "common/instr_resource_record.h"
#include "cpp_literal.h"

namespace {

// The order in which the run looks rows up: mnemonic in byte order, then the
// shorter signature; rows equal in both keep their build order.
bool resourceRowLess(const InstrResourceRecord& a, const InstrResourceRecord& b) {
    // Only the lengths of the signatures are compared, so two different signatures of equal length
    // count as equal here.
    const int order = std::string_view(a.mnemonic).compare(b.mnemonic);
    if (order != 0) return order < 0;
    return std::strlen(a.signature) < std::strlen(b.signature);
}

// A row without usages has latency 0.
uint32_t latencyOf(const InstrResourceRecord& row) {
    uint32_t largest = 0;
    for (const ResourceUsage& usage : row.usages) largest = std::max(largest, static_cast<uint32_t>(usage.toCycle));
    return largest;
}

// Only usages whose first id lies in 0..7 count, and last is not looked at. With toCycle 4 on id 3
// and toCycle 9 on id 12 the result is 4, while latencyOf gives 9.
int32_t unitHoldOf(const InstrResourceRecord& row) {
    int32_t longest = 0;
    for (const ResourceUsage& usage : row.usages) {
        if (usage.first >= 0 && usage.first <= 7) longest = std::max(longest, usage.toCycle);
    }
    return longest;
}

// The rows a forced load delay rewrites: LSU rows with a usage whose
// fromCycle is 6 or 7.
bool movedByLoadDelay(const InstrResourceRecord& row, bool generationB) {
    // For GenA this is false on every row, so its list of load-delay rows comes out empty.
    if (!generationB || std::strncmp(row.mnemonic, "LSU", 3) != 0) return false;
    return std::any_of(row.usages.begin(), row.usages.end(),
                       [](const ResourceUsage& usage) { return usage.fromCycle == 6 || usage.fromCycle == 7; });
}

std::string factsLiteral(const InstrResourceRecord& row, bool generationB) {
    // The values are positional initializers, so their order has to match the fields they fill.
    // The closing true is a constant and does not come from rowFactsOf.
    const RowFacts facts = rowFactsOf(row.mnemonic, row.flags, row.usages, generationB);
    return "{" + std::to_string(facts.readWritePosition) + ", " + std::to_string(facts.halvedOperands) + "u, " +
           std::to_string(facts.elementWidth) + "u, " + std::to_string(facts.reach) + ", " +
           std::to_string(facts.unitPosition) + "u, " + (facts.unitPositionKnown ? "true" : "false") + ", true}";
}

void writeResourceTable(std::ostream& out, const ResourceRecords& built, const std::string& suffix, bool generationB) {
    const std::vector<uint32_t> order = lookUpOrder(built);
    // The inverse of order: indexed by build position, it gives the row's place in the emitted
    // array. An order of {1, 2, 0} becomes {2, 0, 1}.
    std::vector<uint32_t> sortedPosition(built.size());
    for (size_t position = 0; position < order.size(); ++position) sortedPosition[order[position]] = position;

    const std::string usages = "usages" + suffix;
    const std::string rows = "rows" + suffix;
    out << "constexpr ResourceUsage " << usages << "[] = {\n";
    size_t usageCount = 0;
    // Usages go out flat, in the sorted order of their rows. The row loop below relies on this
    // when it gives each row a start offset and a count.
    for (const uint32_t index : order) {
        for (const ResourceUsage& usage : built[index].usages) {
            out << "    {" << usage.first << ", " << usage.last << ", " << usage.kind << ", " << usage.fromCycle
                << ", " << usage.toCycle << "},\n";
            ++usageCount;
        }
    }
    // C++ has no arrays of length zero, so a filler entry stands in; every row then has a usage
    // count of 0 and does not refer to it.
    if (usageCount == 0) out << "    {0, 0, 0, 0, 0},\n";
    out << "};\n\n";

    out << "constexpr ResourceRow " << rows << "[] = {\n";
    std::vector<uint32_t> loadDelayRows;
    uint32_t maxLatency = 0;
    uint32_t maxLatencyElsewhere = 0;
    int32_t unitHold = 0;
    int32_t unitHoldElsewhere = 0;
    size_t firstUsage = 0;
    for (size_t position = 0; position < order.size(); ++position) {
        const InstrResourceRecord& row = built[order[position]];
        // The rows of one mnemonic are adjacent after sorting, so walking both ways finds the
        // group: groupFirst is inclusive, groupEnd exclusive. For mnemonics A, B, B, B, C each B
        // row gets 1 and 4.
        size_t groupFirst = position;
        while (groupFirst > 0 && std::strcmp(built[order[groupFirst - 1]].mnemonic, row.mnemonic) == 0) --groupFirst;
        size_t groupEnd = position + 1;
        while (groupEnd < order.size() && std::strcmp(built[order[groupEnd]].mnemonic, row.mnemonic) == 0) ++groupEnd;
        const uint32_t latency = latencyOf(row);
        // std::hex stays in force on the stream, so std::dec has to follow the flags or the later
        // numbers would come out in hexadecimal.
        out << "    {" << quoted(row.mnemonic) << ", 0x" << std::hex << row.flags << std::dec << "ull, "
            << quoted(row.signature) << ", {" << usages << " + " << firstUsage << ", " << row.usages.size()
            << "}, " << std::strlen(row.mnemonic) << ", " << std::strlen(row.signature) << ", " << groupFirst << ", "
            << groupEnd << ", " << static_cast<int32_t>(latency) << ", " << factsLiteral(row, generationB) << "},\n";
        // Rows with 2, 0 and 3 usages start at offsets 0, 2 and 2.
        firstUsage += row.usages.size();
        if (!row.usages.empty()) maxLatency = std::max(maxLatency, latency);
        unitHold = std::max(unitHold, unitHoldOf(row));
        // Rows a forced load delay changes are listed by sorted position and kept out of the
        // "Elsewhere" maxima, which therefore hold whatever the delay is. The plain maxima cover
        // both sorts of row.
        if (movedByLoadDelay(row, generationB)) {
            loadDelayRows.push_back(static_cast<uint32_t>(position));
        } else {
            if (!row.usages.empty()) maxLatencyElsewhere = std::max(maxLatencyElsewhere, latency);
            unitHoldElsewhere = std::max(unitHoldElsewhere, unitHoldOf(row));
        }
    }
    out << "};\n\n";

    out << "constexpr uint32_t buildOrder" << suffix << "[] = {";
    for (size_t index = 0; index < sortedPosition.size(); ++index) {
        out << (index % 16 == 0 ? "\n    " : " ") << sortedPosition[index] << ',';
    }
    out << "\n};\n\n";
    out << "constexpr uint32_t loadDelayRows" << suffix << "[] = {";
    for (size_t index = 0; index < loadDelayRows.size(); ++index) {
        out << (index % 16 == 0 ? "\n    " : " ") << loadDelayRows[index] << ',';
    }
    // Filler for an empty list; the span below is given the true length, 0, so it leaves the
    // filler out.
    if (loadDelayRows.empty()) out << "0";
    out << "\n};\n\n";

    out << "}  // namespace\n\n";
    out << "constinit const ResourceRowTable resourceRows" << suffix << " = {\n"
        << "    std::span<const ResourceRow>(" << rows << "),\n"
        << "    std::span<const uint32_t>(buildOrder" << suffix << "),\n"
        << "    std::span<const uint32_t>(loadDelayRows" << suffix << ", " << loadDelayRows.size() << "),\n"
        << "    " << maxLatencyElsewhere << "u, " << unitHoldElsewhere << ", " << maxLatency << "u, " << unitHold
        << ",\n};\n\n";
    out << "namespace {\n\n";
}

// The lowest id of the name; the number of names (the id the run gives a
// text that is neither a name nor a number) when there is none.
int32_t idOfName(const std::vector<BuiltResourceName>& names, std::string_view name) {
    for (size_t id = 0; id < names.size(); ++id) {
        if (names[id].name == name) return static_cast<int32_t>(id);
    }
    return static_cast<int32_t>(names.size());
}

// The first character may be anything: "xRFrp" matches, "RFrp0" does not. The size test comes
// first because substr(1, 4) throws on an empty name.
bool isReadPortName(std::string_view name) { return name.size() >= 5 && name.substr(1, 4) == "RFrp"; }

bool isDigitName(std::string_view name) {
    // all_of is true for an empty range, hence the separate test for an empty name.
    return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) { return c >= '0' && c <= '9'; });
}

void writeResourceVocabulary(std::ostream& out, const std::vector<BuiltResourceName>& names,
                             const std::string& suffix) {
    // A name's index in this array is its id, and readPorts below uses the same index.
    out << "constexpr ResourceName names" << suffix << "[] = {\n";
    for (const BuiltResourceName& name : names) {
        out << "    {" << quoted(name.name) << ", " << name.kind << "},\n";
    }
    out << "};\n\n";

    // Byte order of the names, as the run's look-ups compare them, then id.
    std::vector<std::pair<std::string, int32_t>> inOrder;
    for (size_t id = 0; id < names.size(); ++id) inOrder.emplace_back(names[id].name, static_cast<int32_t>(id));
    // Duplicate names stay in the list, the lowest id first, which is also the id idOfName picks.
    std::sort(inOrder.begin(), inOrder.end());
    out << "constexpr NamedResourceId namesInOrder" << suffix << "[] = {\n";
    for (const auto& [name, id] : inOrder) {
        // The length is that of the name itself; backslashes added by quoted are gone again once
        // the literal is compiled.
        out << "    {std::string_view(" << quoted(name) << ", " << name.size() << "), " << id << "},\n";
    }
    out << "};\n\n";

    out << "constexpr bool readPorts" << suffix << "[] = {";
    bool digitNames = false;
    for (size_t id = 0; id < names.size(); ++id) {
        out << (id % 16 == 0 ? "\n    " : " ") << (isReadPortName(names[id].name) ? "true" : "false") << ',';
        digitNames = digitNames || isDigitName(names[id].name);
    }
    out << "\n};\n\n";

    out << "}  // namespace\n\n";
    out << "constinit const ResourceVocabulary resourceVocabulary" << suffix << " = {\n"
        << "    {std::begin(names" << suffix << "), std::end(names" << suffix << ")},\n"
        << "    std::span<const NamedResourceId>(namesInOrder" << suffix << "),\n"
        << "    std::span<const bool>(readPorts" << suffix << "),\n"
        << "    " << (digitNames ? "true" : "false") << ",\n    {{";
    for (const char letter : {'I', 'V'}) {
        out << (letter == 'I' ? "{{" : "}}, {{");
        for (size_t number = 0; number < PLAIN_REGISTER_NAMES; ++number) {
            out << (number == 0 ? "" : ", ") << idOfName(names, letter + std::to_string(number));
        }
    }
    out << "}}}},\n    " << idOfName(names, "mem") << ", " << idOfName(names, "B_LBEG") << ", "
        << idOfName(names, "B_LEND") << ", " << idOfName(names, "B_RFB") << ", " << idOfName(names, "B_SREPS")
        << ",\n};\n\n";
    out << "namespace {\n\n";
}

}  // namespace

// Sorts indices and leaves the records in place, so each entry still tells the build position.
// Built as B "xy", A "x", B "x", the result is {1, 2, 0}. The sort has to be stable for rows that
// compare equal to keep their build order.
std::vector<uint32_t> lookUpOrder(const ResourceRecords& built) {
    std::vector<uint32_t> order(built.size());
    std::iota(order.begin(), order.end(), 0u);
    std::stable_sort(order.begin(), order.end(),
                     [&built](uint32_t a, uint32_t b) { return resourceRowLess(built[a], built[b]); });
    return order;
}

// The order must be lookUpOrder's result for the same records, as the binary search needs them
// sorted by mnemonic. Flags and latency come from the first row of the mnemonic's group alone, the
// one with the shortest signature.
MnemonicAnalyzerRow analyzerRowOf(const ResourceRecords& built, const std::vector<uint32_t>& order,
                                  std::string_view mnemonic) {
    const auto first = std::lower_bound(order.begin(), order.end(), mnemonic, [&built](uint32_t index, std::string_view text) {
        return std::string_view(built[index].mnemonic) < text;
    });
    // lower_bound stops at the first mnemonic not less than the text, which may be a different
    // one, so equality is tested as well.
    if (first == order.end() || std::string_view(built[*first].mnemonic) != mnemonic) {
        return MnemonicAnalyzerRow{0, NO_ANALYZER_ROW, 0};
    }
    const InstrResourceRecord& row = built[*first];
    return MnemonicAnalyzerRow{row.flags, static_cast<uint32_t>(first - order.begin()), latencyOf(row)};
}

void writeResourceTables(std::ostream& out) {
    out << "// Written by table_generator when the program is built; not to be edited.\n"
           "#include <iterator>\n"
           "#include <string_view>\n\n"
           "#include \"analyzer/resource_names.h\"\n"
           "#include \"analyzer/resource_row_table.h\"\n\n"
           "namespace {\n\n";
    writeResourceTable(out, makeResourceRecordsGenA(), "GenA", false);
    writeResourceTable(out, makeResourceRecordsGenB(), "GenB", true);
    writeResourceVocabulary(out, makeResourceNamesGenA(), "GenA");
    writeResourceVocabulary(out, makeResourceNamesGenB(), "GenB");
    // Closes the namespace that the last vocabulary writer opened again.
    out << "}  // namespace\n";
}
