// The CMU vector shift, rotate and align rows of the cv6x5x chips. They match
// the cv6x1x rows but for the immediate amount of CMU.SHLVEC, which may be 0
// here. Each word: a zero bit, the operation (0 align, 1 left, 2 right, 3
// rotate), the form bit (1 immediate amount), the amount, the second source
// of CMU.ALIGNVEC or five zero bits, destination, source.

#include <initializer_list>
#include <iterator>

#include "isa/gen_b_builders.h"

namespace {
struct VectorShiftRow {
    const char* mnemonic;
    std::initializer_list<EncodingField> fields;
};
}  // namespace

static const VectorShiftRow VECTOR_SHIFT_ROWS[] = {
    {"CMU.ALIGNVEC", {{"X", 0, 1}, {"D", 0, 2}, {"D", 0, 1}, {"IR", 3, 5}, {"VR", 2, 5}, {"VW", 0, 5}, {"VR", 1, 5}, {"D", 2241, 12}}},
    {"CMU.ALIGNVEC", {{"X", 0, 1}, {"D", 0, 2}, {"D", 1, 1}, {"X", 0, 1}, {"0x", 3, 4}, {"VR", 2, 5}, {"VW", 0, 5}, {"VR", 1, 5}, {"D", 2241, 12}}},
    {"CMU.SHLVEC", {{"X", 0, 1}, {"D", 1, 2}, {"D", 1, 1}, {"X", 0, 1}, {"0x", 2, 4}, {"X", 0, 5}, {"VW", 0, 5}, {"VR", 1, 5}, {"D", 2241, 12}}},
    {"CMU.SHLVEC", {{"X", 0, 1}, {"D", 1, 2}, {"D", 0, 1}, {"IR", 2, 5}, {"X", 0, 5}, {"VW", 0, 5}, {"VR", 1, 5}, {"D", 2241, 12}}},
    {"CMU.SHRVEC", {{"X", 0, 1}, {"D", 2, 2}, {"D", 1, 1}, {"X", 0, 1}, {"0x", 2, 4}, {"X", 0, 5}, {"VW", 0, 5}, {"VR", 1, 5}, {"D", 2241, 12}}},
    {"CMU.SHRVEC", {{"X", 0, 1}, {"D", 2, 2}, {"D", 0, 1}, {"IR", 2, 5}, {"X", 0, 5}, {"VW", 0, 5}, {"VR", 1, 5}, {"D", 2241, 12}}},
    {"CMU.ROTVEC", {{"X", 0, 1}, {"D", 3, 2}, {"D", 1, 1}, {"X", 0, 1}, {"0x", 2, 4}, {"X", 0, 5}, {"VW", 0, 5}, {"VR", 1, 5}, {"D", 2241, 12}}},
    {"CMU.ROTVEC", {{"X", 0, 1}, {"D", 3, 2}, {"D", 0, 1}, {"IR", 2, 5}, {"X", 0, 5}, {"VW", 0, 5}, {"VR", 1, 5}, {"D", 2241, 12}}},
};

EncodingTable makeEncodingsCmuVecShiftCv6x5x() {
    EncodingTable table;
    table.reserve(std::size(VECTOR_SHIFT_ROWS));
    for (const VectorShiftRow& row : VECTOR_SHIFT_ROWS) table.emplace_back(row.mnemonic, row.fields);
    return table;
}
