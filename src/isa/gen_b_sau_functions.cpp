// Generation-B SAU rows of the function instructions (sine, cosine, arc
// tangent, exponent, logarithm, roots, reciprocal, sigmoid, tanh). Each
// takes one element of an integer or a vector register and writes an
// integer register; the integer form and the vector form are told apart by
// bit 23. SIGM and TANH try the vector form first and give the integer
// form a 1-bit sub-register field, so only sub-registers 0 and 1 of an
// integer register can be named there.

#include <cstdint>

#include "isa/gen_b_builders.h"
#include "isa/gen_b_sau_vau_rows.h"

using namespace gen_b_rows;

static EncodingTable functionRows(const char* mnemonic, int32_t constant) {
    EncodingTable rows;
    appendRow(rows, mnemonic, {{"IE", 1, 3}, {"D", 0, 1}, {"IW", 0, 5}, {"IRR", 1, 5}, {"D", constant, 13}});
    appendRow(rows, mnemonic, {{"VE", 1, 3}, {"D", 1, 1}, {"IW", 0, 5}, {"VRR", 1, 5}, {"D", constant, 13}});
    return rows;
}

static EncodingTable vectorFirstFunctionRows(const char* mnemonic, int32_t constant) {
    EncodingTable rows;
    appendRow(rows, mnemonic,
              {{"D", 0, 1}, {"VE", 1, 3}, {"D", 1, 1}, {"IW", 0, 5}, {"VRR", 1, 5}, {"D", constant, 13}});
    appendRow(rows, mnemonic,
              {{"D", 0, 3}, {"IE", 1, 1}, {"D", 0, 1}, {"IW", 0, 5}, {"IRR", 1, 5}, {"D", constant, 13}});
    return rows;
}

EncodingTable makeEncodingsSauAtn() { return functionRows("SAU.ATN", 1580); }
EncodingTable makeEncodingsSauCos() { return functionRows("SAU.COS", 1324); }
EncodingTable makeEncodingsSauExp2() { return functionRows("SAU.EXP2", 5932); }
EncodingTable makeEncodingsSauLog2() { return functionRows("SAU.LOG2", 2092); }
EncodingTable makeEncodingsSauRcp() { return functionRows("SAU.RCP", 556); }
EncodingTable makeEncodingsSauRqt() { return functionRows("SAU.RQT", 812); }
EncodingTable makeEncodingsSauSin() { return functionRows("SAU.SIN", 1068); }
EncodingTable makeEncodingsSauSqt() { return functionRows("SAU.SQT", 300); }
EncodingTable makeEncodingsSauSigm() { return vectorFirstFunctionRows("SAU.SIGM", 4140); }
EncodingTable makeEncodingsSauTanh() { return vectorFirstFunctionRows("SAU.TANH", 5164); }
