/*
 * Builds the generation-B encoding tables by running one ordered list of row builders, with a
 * single slot given to the vector-shift builder the caller passes. The two full tables differ only
 * in that argument, and the "nn" table is the Cv6x5x one filtered afterwards. Each call builds a
 * new table and returns it by value.
 */
#include "isa/encoding_tables.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "isa/gen_b_builders.h"

// The NOP row that starts every generation-B table.
static const EncodingField NOP_FIELD = {"D", 7, 8};

// The NOP row, then every builder's rows in call order; the vector-shift
// family is the one place where the two generation-B tables differ.
static EncodingTable makeEncodingTableGenB(EncodingBuilder vecShiftBuilder) {
    EncodingTable table;
    table.emplace_back("NOP", std::initializer_list<EncodingField>{NOP_FIELD});
    std::span<const EncodingBuilder> builders = genBBuilderOrder();
    for (size_t position = 0; position < builders.size(); ++position) {
        // The list's own builder at this position is not called; the variant runs in its turn, so
        // later rows still follow the vector shifts.
        EncodingBuilder builder = position == GEN_B_VEC_SHIFT_POSITION ? vecShiftBuilder : builders[position];
        EncodingTable rows = builder();
        std::move(rows.begin(), rows.end(), std::back_inserter(table));
    }
    return table;
}

EncodingTable makeEncodingTableCv6312() {
    return makeEncodingTableGenB(makeEncodingsCmuVecShiftCv6312);
}

EncodingTable makeEncodingTableCv6x5x() {
    return makeEncodingTableGenB(makeEncodingsCmuVecShiftCv6x5x);
}

static bool namesWholeVectorRegister(const EncodingEntry& entry) {
    static const char* const VECTOR_REGISTER_KINDS[] = {"VR", "VW", "VRR", "VRW"};
    return std::any_of(entry.fields.begin(), entry.fields.end(), [](const EncodingField& field) {
        // Kinds match by their whole text, not by pointer or prefix: a "VE" or "VH" field alone
        // does not drop a row.
        return std::any_of(std::begin(VECTOR_REGISTER_KINDS), std::end(VECTOR_REGISTER_KINDS),
                           [&field](const char* kind) { return std::strcmp(field.kind, kind) == 0; });
    });
}

EncodingTable withoutVectorRegisterRows(EncodingTable table) {
    std::erase_if(table, [](const EncodingEntry& entry) {
        return entry.mnemonic.starts_with("VAU") || namesWholeVectorRegister(entry);
    });
    return table;
}

EncodingTable makeEncodingTableCv6x5xNN() {
    return withoutVectorRegisterRows(makeEncodingTableCv6x5x());
}
