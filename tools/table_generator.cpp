// Runs the row builders when the program is built and writes their rows as
// constant C++ tables in the form the assembler and the analyzer read them:
//   table_generator <folder>
// writes <folder>/resource_tables.cpp (the analyzer's rows) and
// <folder>/encoding_tables.cpp (the four platforms' encoding rows, with what
// the pass takes from each mnemonic). The
// builders stay the one description of the rows; a run of the assembler
// then starts on finished tables.

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iostream>
#include <numeric>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "analyzer/tables/resource_row_builders.h"
#include "assembler/mnemonic_slots.h"
#include "common/instr_resource_record.h"
#include "isa/encoding_tables.h"
#include "isa/gen_a_builders.h"
#include "isa/row_layout.h"
#include "cpp_literal.h"
#include "resource_table_emission.h"

namespace {

// The rows of one mnemonic in the order their builders made them (a stable
// sort by mnemonic, in byte order); each row's fields typed and placed in the
// word (isa/row_layout.h), the fields of all rows in one array and their
// operand fields in another, with each row's constant bits; the mnemonic
// index the assembler probes; and beside each slot of the index the traits
// of its mnemonic and its first row among the analyzer rows of the table's
// generation, with that row's category bits and latency.
void writeEncodingTable(std::ostream& out, const EncodingTable& built, const std::string& suffix,
                        RowGeneration generation, const ResourceRecords& analyzerRows) {
    std::vector<uint32_t> order(built.size());
    std::iota(order.begin(), order.end(), 0u);
    std::stable_sort(order.begin(), order.end(),
                     [&built](uint32_t a, uint32_t b) { return built[a].mnemonic < built[b].mnemonic; });
    std::vector<uint32_t> sortedPosition(built.size());
    for (size_t position = 0; position < order.size(); ++position) sortedPosition[order[position]] = position;

    std::vector<RowLayout> layouts;
    layouts.reserve(order.size());
    for (const uint32_t index : order) layouts.push_back(layoutRow(built[index].fields));

    const auto writeFields = [&out](const std::vector<RowField>& rowFields, size_t& count) {
        for (const RowField& field : rowFields) {
            out << "    {FieldKind{" << static_cast<int>(field.kind) << "}, " << static_cast<int>(field.shift) << ", "
                << field.arg << ", " << field.width << "},\n";
            ++count;
        }
    };
    const std::string fields = "fields" + suffix;
    const std::string operandFields = "operandFields" + suffix;
    out << "constexpr RowField " << fields << "[] = {\n";
    size_t fieldCount = 0;
    for (const RowLayout& layout : layouts) writeFields(layout.fields, fieldCount);
    if (fieldCount == 0) out << "    {FieldKind::CONSTANT, 0, 0, 0},\n";
    out << "};\n\n";
    out << "constexpr RowField " << operandFields << "[] = {\n";
    size_t operandFieldCount = 0;
    for (const RowLayout& layout : layouts) writeFields(layout.operandFields, operandFieldCount);
    if (operandFieldCount == 0) out << "    {FieldKind::CONSTANT, 0, 0, 0},\n";
    out << "};\n\n";

    out << "constexpr EncodingRow rows" << suffix << "[] = {\n";
    size_t firstField = 0;
    size_t firstOperandField = 0;
    for (size_t position = 0; position < order.size(); ++position) {
        const EncodingEntry& row = built[order[position]];
        const RowLayout& layout = layouts[position];
        out << "    {std::string_view(" << quoted(row.mnemonic) << ", " << row.mnemonic.size() << "), {" << fields
            << " + " << firstField << ", " << layout.fields.size() << "}, {" << operandFields << " + "
            << firstOperandField << ", " << layout.operandFields.size() << "}, 0x" << std::hex << layout.constantBits
            << std::dec << "ull},\n";
        firstField += layout.fields.size();
        firstOperandField += layout.operandFields.size();
    }
    out << "};\n\n";

    out << "constexpr uint32_t buildOrder" << suffix << "[] = {";
    for (size_t index = 0; index < sortedPosition.size(); ++index) {
        out << (index % 16 == 0 ? "\n    " : " ") << sortedPosition[index] << ',';
    }
    out << "\n};\n\n";

    const std::vector<MnemonicSlot> slots = makeMnemonicSlots(
        order.size(), [&](size_t position) { return std::string_view(built[order[position]].mnemonic); });
    out << "constexpr MnemonicSlot slots" << suffix << "[] = {\n";
    for (const MnemonicSlot& slot : slots) {
        out << "    {{";
        for (size_t at = 0; at < MnemonicSlot::KEPT_BYTES && slot.text[at] != '\0'; ++at) {
            out << (at == 0 ? "" : ", ") << static_cast<int>(static_cast<unsigned char>(slot.text[at]));
        }
        out << "}, " << slot.first << ", " << slot.count << ", " << static_cast<int>(slot.length) << "},\n";
    }
    out << "};\n\n";

    const auto rowMnemonic = [&](size_t position) { return std::string_view(built[order[position]].mnemonic); };
    const std::vector<MnemonicTraits> traits = makeMnemonicTraits(slots, rowMnemonic);
    out << "constexpr MnemonicTraits traits" << suffix << "[] = {\n";
    for (const MnemonicTraits& trait : traits) {
        out << "    {0x" << std::hex << trait.categoryFlags << std::dec << "ull, " << static_cast<int>(trait.unit) << ", "
            << static_cast<int>(trait.relocating) << ", " << static_cast<int>(trait.branchKind) << ", "
            << (trait.swizzle ? "true" : "false") << ", " << (trait.unsupportedOnCv6322 ? "true" : "false") << "},\n";
    }
    out << "};\n\n";

    const std::vector<uint32_t> analyzerOrder = lookUpOrder(analyzerRows);
    out << "constexpr MnemonicAnalyzerRow analyzerRows" << suffix << "[] = {\n";
    for (const MnemonicSlot& slot : slots) {
        const MnemonicAnalyzerRow row = slot.count == 0 ? MnemonicAnalyzerRow{0, NO_ANALYZER_ROW, 0}
                                                        : analyzerRowOf(analyzerRows, analyzerOrder, rowMnemonic(slot.first));
        out << "    {0x" << std::hex << row.flags << std::dec << "ull, " << row.row << "u, " << row.latency << "u},\n";
    }
    out << "};\n\n";

    out << "}  // namespace\n\n";
    out << "constinit const EncodingRowTable encodingRows" << suffix << " = {\n"
        << "    std::span<const EncodingRow>(rows" << suffix << "),\n"
        << "    std::span<const uint32_t>(buildOrder" << suffix << "),\n"
        << "    std::span<const MnemonicSlot>(slots" << suffix << "),\n"
        << "    std::span<const MnemonicTraits>(traits" << suffix << "),\n"
        << "    RowGeneration::" << (generation == RowGeneration::A ? "A" : "B") << ",\n"
        << "    std::span<const MnemonicAnalyzerRow>(analyzerRows" << suffix << "),\n};\n\n";
    out << "namespace {\n\n";
}

// A kind the assembler has no enumerator for would be passed over silently
// by every run: the build stops instead.
bool namesUnknownKind(const EncodingTable& table, const char* tableName) {
    for (const EncodingEntry& row : table) {
        for (const EncodingField& field : row.fields) {
            if (fieldKindOf(field.kind) == FieldKind::UNKNOWN) {
                std::cerr << "table_generator: " << tableName << ": row " << row.mnemonic << " has a field of kind \""
                          << field.kind << "\", which the assembler does not know\n";
                return true;
            }
        }
    }
    return false;
}

bool writeEncodingTables(std::ostream& out) {
    out << "// Written by table_generator when the program is built; not to be edited.\n"
           "#include <string_view>\n\n"
           "#include \"assembler/encoding_row_table.h\"\n\n"
           "namespace {\n\n";
    struct Table {
        EncodingTable rows;
        const char* suffix;
        RowGeneration generation;
    };
    const Table tables[] = {
        {makeEncodingTableGenA(), "GenA", RowGeneration::A},
        {makeEncodingTableCv6312(), "Cv6312", RowGeneration::B},
        {makeEncodingTableCv6x5x(), "Cv6x5x", RowGeneration::B},
        {makeEncodingTableCv6x5xNN(), "Cv6x5xNN", RowGeneration::B},
    };
    const ResourceRecords analyzerRowsGenA = makeResourceRecordsGenA();
    const ResourceRecords analyzerRowsGenB = makeResourceRecordsGenB();
    for (const Table& table : tables) {
        if (namesUnknownKind(table.rows, table.suffix)) return false;
        writeEncodingTable(out, table.rows, table.suffix, table.generation,
                           table.generation == RowGeneration::A ? analyzerRowsGenA : analyzerRowsGenB);
    }
    out << "}  // namespace\n";
    return true;
}

// Writes the file only when its text changed, so that a build after an edit
// that leaves the rows as they were compiles nothing again.
bool writeIfChanged(const std::string& path, const std::string& text) {
    {
        std::ifstream existing(path, std::ios::binary);
        if (existing) {
            std::ostringstream old;
            old << existing.rdbuf();
            if (old.str() == text) return true;
        }
    }
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << text;
    file.close();
    return static_cast<bool>(file);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: table_generator <output folder>\n";
        return 2;
    }
    const std::string folder = argv[1];
    std::ostringstream resources;
    writeResourceTables(resources);
    std::ostringstream encodings;
    if (!writeEncodingTables(encodings)) return 1;
    if (!writeIfChanged(folder + "/resource_tables.cpp", resources.str()) ||
        !writeIfChanged(folder + "/encoding_tables.cpp", encodings.str())) {
        std::cerr << "table_generator: cannot write into " << folder << '\n';
        return 1;
    }
    return 0;
}
