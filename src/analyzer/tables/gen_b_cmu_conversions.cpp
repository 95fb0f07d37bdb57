// Generation-B CMU conversion rows, as grids of the copy template: one grid
// per size, one line per conversion, one column per operand form
// (vector-vector, vector-integer, integer-integer, integer-vector). X in a
// conversion is I in the signed half and U in the unsigned half. The rows
// written out below replace the template rows of their mnemonic and form.

#include "analyzer/tables/gen_b_cmu_families.h"
#include "analyzer/tables/gen_b_resource_ids.h"

// A written-out row stands in for a whole template row, so it has to carry its own flags; the rows
// in the four tables below all take this value.
static constexpr InstrFlags kCopyFlags = INSTR_CONFLICT_GROUP_A;

// U8F to and from the float types, and F32 to and from F16.
static const CopyGrid kU8fAndFloatWidthGrids[] = {
    {8, 0, {{"F16.U8FS", {"cc", "cr", "rr", "rc"}},
            {"F32.U8FS", {"cc", "ci", "ri", "rc"}}}},
    {16, 0, {{"U8F.F16", {"cc", "cr", "rr", "rc"}},
             {"F32.F16", {"cc", "ci", "ri", "rc"}},
             {"F16.U8FS", {"", "", "ri", ""}}}},
    {32, 0, {{"U8F.F32", {"cc", "cr", "ir", "ic"}},
             {"F32.U8FS", {"cv", "ci", "ii", "iv"}},
             {"F16.F32", {"cc", "cr", "ir", "ic"}},
             {"U8F.F16", {"", "", "ir", ""}},
             {"F16.U8FS", {"", "", "ii", ""}}}},
    {64, 0, {{"F16.U8FS", {"cv", "ci", "", "iv"}},
             {"U8F.F16", {"", "", "ii", ""}},
             {"F32.F16", {"cv", "ci", "ii", "iv"}}}},
    {128, 0, {{"U8F.F16", {"vc", "vi", "ii", "ic"}},
              {"U8F.F32", {"vc", "vi", "ii", "ic"}},
              {"F16.F32", {"vc", "vi", "ii", "ic"}}}},
};

// The size in a mnemonic is that of the destination, and the source type comes before the
// destination type. In CMU.CP.64.F32.F16, 64 bits hold four F16 values, so the ii form writes two
// integer registers, Rel(1), through IRFwp3 and IRFwp1, and reads four F32 registers, Rel(3),
// through four read ports. In each row the destination write and its write ports share one cycle,
// while the source, its read ports and the CMU stay at cycle 0; a change of latency has to move
// the write and its ports together.
static const ResRowTemplate kU8fAndFloatWidthRowsWrittenOut[] = {
    {"CMU.CP.16.F32.F16", kCopyFlags, "ci",
     {{Rel(0), W, 0}, {Rel(1), R, 0}, {CMU, O, 0}, {VRFwp1, O, 0}, {IRFrp7, O, 0}}},
    {"CMU.CP.64.F16.U8FS", kCopyFlags, "cv",
     {{Rel(3), W, 1}, {Rel(15), R, 0}, {CMU, O, 0}, {VRFwp1, O, 1}, {VRFrp3, O, 0}}},
    // Written one cycle after issue, unlike the other F32 to F16 copies.
    {"CMU.CP.64.F32.F16", kCopyFlags, "ii",
     {{Rel(1), W, 1}, {Rel(3), R, 0}, {CMU, O, 0}, {IRFwp3, O, 1}, {IRFwp1, O, 1}, {IRFrp7, O, 0},
      {IRFrp6, O, 0}, {IRFrp10, O, 0}, {IRFrp5, O, 0}}},
};

// Float to integer; every such destination type ends in S.
static const CopyGrid kFloatToIntegerGrids[] = {
    {8, 0, {{"F16.X8S", {"cc", "cr", "rr", "rc"}},
            {"F32.X8S", {"cc", "ci", "ri", "rc"}}}},
    {16, 0, {{"F16.X16S", {"cc", "cr", "rr", "rc"}},
             {"F32.X16S", {"cc", "ci", "ri", "rc"}},
             {"F16.X8S", {"", "", "ri", ""}}}},
    {32, 0, {{"F16.X32S", {"cc", "cr", "ir", "ic"}},
             {"F32.X8S", {"cv", "ci", "ii", "iv"}},
             {"F32.X32S", {"cc", "ci", "ii", "ic"}},
             {"F16.X8S", {"", "", "ii", ""}},
             {"F16.X16S", {"", "", "ii", ""}}}},
    {64, 'I', {{"F16.I16S", {"", "", "ii", ""}},
               {"F16.I8S", {"cv", "ci", "ii", "iv"}},
               {"F32.I16S", {"cv", "ci", "ii", "iv"}}}},
    {64, 'U', {{"F16.U8S", {"cv", "ci", "ii", "iv"}},
               {"F32.U16S", {"cv", "ci", "ii", "iv"}},
               {"F16.U16S", {"", "", "ii", ""}}}},
    {128, 0, {{"F16.X32S", {"vc", "vi", "ii", "ic"}},
              {"F16.X16S", {"vv", "vi", "ii", "iv"}},
              {"F32.X32S", {"vv", "vi", "ii", "iv"}}}},
};

static const ResRowTemplate kFloatToIntegerRowsWrittenOut[] = {
    {"CMU.CP.8.F16.I8S", kCopyFlags, "cr",
     {{Rel(0), W, 1}, {Rel(1), R, 0}, {CMU, O, 0}, {VRFwp1, O, 1}, {IRFrp7, O, 0}}},
    {"CMU.CP.8.F32.I8S", kCopyFlags, "ci",
     {{Rel(0), W, 1}, {Rel(3), R, 0}, {CMU, O, 0}, {VRFwp1, O, 1}, {IRFrp7, O, 0}}},
    {"CMU.CP.16.F16.I16S", kCopyFlags, "rc",
     {{Rel(1), W, 1}, {Rel(0), R, 0}, {CMU, O, 0}, {IRFwp3, O, 1}, {VRFrp3, O, 0}}},
    {"CMU.CP.16.F32.I16S", kCopyFlags, "rc",
     {{Rel(3), W, 1}, {Rel(0), R, 0}, {CMU, O, 0}, {IRFwp3, O, 1}, {VRFrp3, O, 0}}},
    {"CMU.CP.32.F32.I8S", kCopyFlags, "ci",
     {{Rel(3), W, 1}, {Rel(0), R, 0}, {CMU, O, 0}, {VRFwp1, O, 1}, {IRFrp7, O, 0}}},
    {"CMU.CP.32.F16.I8S", kCopyFlags, "ii",
     {{Rel(1), W, 1}, {Rel(0), R, 0}, {CMU, O, 0}, {IRFwp3, O, 1}, {IRFwp1, O, 1}, {IRFrp7, O, 0}}},
    {"CMU.CP.128.F16.I32S", kCopyFlags, "ii",
     {{Rel(3), W, 1}, {Rel(3), R, 0}, {CMU, O, 0}, {IRFwp3, O, 1}, {IRFwp1, O, 1}, {IRFwp4, O, 1},
      {IRFwp5, O, 1}, {IRFrp7, O, 0}, {IRFrp6, O, 0}, {IRFrp10, O, 0}, {IRFrp5, O, 0}}},
    {"CMU.CP.32.F16.U8S", kCopyFlags, "ii",
     {{Rel(0), W, 1}, {Rel(0), R, 0}, {CMU, O, 0}, {IRFwp3, O, 1}, {IRFrp7, O, 0}}},
};

// Integer to float.
static const CopyGrid kIntegerToFloatGrids[] = {
    {16, 'I', {{"I8.F16", {"cc", "cr", "rr", "rc"}},
               {"I16.F16", {"cc", "cr", "rr", "rc"}},
               {"I32.F16", {"cc", "ci", "ri", "rc"}}}},
    {16, 'U', {{"U8.F16", {"cc", "cr", "rr", "rc"}},
               {"U16.F16", {"cc", "cr", "rr", "rc"}},
               {"U32.F16", {"cc", "ci", "", "rc"}}}},
    {32, 0, {{"X8.F32", {"cc", "cr", "ir", "ic"}},
             {"X16.F32", {"cc", "cr", "ir", "ic"}},
             {"X32.F32", {"cc", "ci", "ii", "ic"}},
             {"X8.F16", {"", "", "ir", ""}},
             {"X16.F16", {"", "", "ii", ""}}}},
    {64, 0, {{"X32.F16", {"cv", "ci", "ii", "iv"}},
             {"X8.F16", {"", "", "ii", ""}},
             {"X16.F16", {"", "", "ii", ""}}}},
    {128, 'I', {{"I8.F16", {"vc", "vi", "ii", "ic"}},
                {"I8.F32", {"vc", "vi", "ii", "ic"}},
                {"I16.F32", {"vc", "vi vi", "ii", "ic"}},
                {"I16.F16", {"vv", "vi", "ii", "iv"}},
                {"I32.F32", {"vv", "vi", "ii", "iv"}}}},
    {128, 'U', {{"U8.F16", {"vc", "vi", "ii", "ic"}},
                {"U8.F32", {"vc", "vi", "ii", "ic"}},
                {"U16.F32", {"vc", "vi", "ii", "ic"}},
                {"U16.F16", {"vv", "vi", "ii", "iv"}},
                {"U32.F32", {"vv", "", "ii", "iv"}}}},
};

// Each of these rows writes at cycle 1. The read ports of an integer source follow the registers
// it fills. At size 64 the result is four F16 values, so the unsigned ii rows read four elements:
// U8 needs 32 bits and takes IRFrp7 alone, U16 needs 64 bits and adds IRFrp6, and U32 needs 128
// bits and adds IRFrp10 and IRFrp5 as well. All three write 64 bits through IRFwp3 and IRFwp1. The
// signed and unsigned passes over the grids run in different functions but share this table, so
// both kinds of row belong here.
static const ResRowTemplate kIntegerToFloatRowsWrittenOut[] = {
    {"CMU.CP.32.I8.F32", kCopyFlags, "cc",
     {{Rel(0), W, 1}, {Rel(0), R, 0}, {CMU, O, 0}, {VRFwp1, O, 1}, {VRFrp3, O, 0}}},
    {"CMU.CP.32.I16.F32", kCopyFlags, "cc",
     {{Rel(0), W, 1}, {Rel(1), R, 0}, {CMU, O, 0}, {VRFwp1, O, 1}, {VRFrp3, O, 0}}},
    {"CMU.CP.64.I8.F16", kCopyFlags, "ii",
     {{Rel(0), W, 1}, {Rel(1), R, 0}, {CMU, O, 0}, {IRFwp3, O, 1}, {IRFwp1, O, 1}, {IRFrp7, O, 0}}},
    {"CMU.CP.128.I8.F32", kCopyFlags, "vi",
     {{Rel(3), W, 1}, {Rel(0), R, 0}, {CMU, O, 0}, {VRFwp1, O, 1}, {IRFrp7, O, 0}}},
    // The first of the two rows of this form; the second is the template's.
    {"CMU.CP.128.I16.F32", kCopyFlags, "vi",
     {{Rel(15), W, 1}, {Rel(0), R, 0}, {CMU, O, 0}, {VRFwp1, O, 1}, {IRFrp7, O, 0}}},
    {"CMU.CP.64.U32.F16", kCopyFlags, "ci",
     {{Rel(7), W, 1}, {Rel(0), R, 0}, {CMU, O, 0}, {VRFwp1, O, 1}, {IRFrp7, O, 0}, {IRFrp6, O, 0},
      {IRFrp10, O, 0}, {IRFrp5, O, 0}}},
    {"CMU.CP.64.U32.F16", kCopyFlags, "ii",
     {{Rel(0), W, 1}, {Rel(0), R, 0}, {CMU, O, 0}, {IRFwp3, O, 1}, {IRFwp1, O, 1}, {IRFrp7, O, 0},
      {IRFrp6, O, 0}, {IRFrp10, O, 0}, {IRFrp5, O, 0}}},
    {"CMU.CP.64.U8.F16", kCopyFlags, "ii",
     {{Rel(0), W, 1}, {Rel(0), R, 0}, {CMU, O, 0}, {IRFwp3, O, 1}, {IRFwp1, O, 1}, {IRFrp7, O, 0}}},
    {"CMU.CP.64.U16.F16", kCopyFlags, "ii",
     {{Rel(0), W, 1}, {Rel(0), R, 0}, {CMU, O, 0}, {IRFwp3, O, 1}, {IRFwp1, O, 1}, {IRFrp7, O, 0},
      {IRFrp6, O, 0}}},
    {"CMU.CP.64.U32.F16", kCopyFlags, "iv",
     {{Rel(0), W, 1}, {Rel(15), R, 0}, {CMU, O, 0}, {IRFwp3, O, 1}, {IRFwp1, O, 1}, {VRFrp3, O, 0}}},
    {"CMU.CP.128.U8.F32", kCopyFlags, "vi",
     {{Rel(15), W, 1}, {Rel(1), R, 0}, {CMU, O, 0}, {VRFwp1, O, 1}, {IRFrp7, O, 0}}},
};

// Integer to integer of another width, same signedness; narrowing types end in S.
static const CopyGrid kIntegerWidthGrids[] = {
    {8, 0, {{"X16.X8S", {"cc", "cr", "rr", "rc"}},
            {"X32.X8S", {"cc", "ci", "ri", "rc"}}}},
    {16, 0, {{"X8.X16", {"cc", "cr", "rr", "rc"}},
             {"X32.X16S", {"cc", "ci", "ri", "rc"}},
             {"X16.X8S", {"", "", "ri", ""}}}},
    {32, 0, {{"X8.X32", {"cc", "cr", "ir", "ic"}},
             {"X32.X8S", {"cv", "ci", "ii", "iv"}},
             {"X16.X32", {"cc", "cr", "ir", "ic"}},
             {"X8.X16", {"", "", "ir", ""}},
             {"X16.X8S", {"", "", "ii", ""}}}},
    {64, 'I', {{"I16.I8S", {"cv", "ci", "ii", "iv"}},
               {"I32.I16S", {"cv", "ci", "ii", "iv"}},
               {"I8.I16", {"", "", "ii", ""}}}},
    {64, 'U', {{"U16.U8S", {"cv", "ci", "ii", "iv"}},
               {"U32.U16S", {"cv", "ci", "ii", "iv"}}},
     {{"U8.U16", {"", "", "ii", ""}}}},
    {128, 0, {{"X8.X16", {"vc", "vi", "ii", "ic"}},
              {"X8.X32", {"vc", "vi", "ii", "ic"}},
              {"X16.X32", {"vc", "vi", "ii", "ic"}}}},
};

// No float type takes part, and each of these rows writes its result in the issue cycle, where the
// written-out integer to float rows take one cycle more. The ports again follow the element count:
// U32.U8S at size 32 packs four U32 registers into one, so it has four read ports and one write
// port. U16.U32 at size 128 widens four U16 values, held in two integer registers, so it reads
// Rel(1) through IRFrp7 and IRFrp6 and writes the vector through VRFwp1.
static const ResRowTemplate kIntegerWidthRowsWrittenOut[] = {
    // Reads its vector source through an integer read port.
    {"CMU.CP.8.I16.I8S", kCopyFlags, "rc",
     {{Rel(1), W, 0}, {Rel(0), R, 0}, {CMU, O, 0}, {IRFwp3, O, 0}, {IRFrp7, O, 0}}},
    {"CMU.CP.8.I32.I8S", kCopyFlags, "rc",
     {{Rel(3), W, 0}, {Rel(0), R, 0}, {CMU, O, 0}, {IRFwp3, O, 0}, {VRFrp3, O, 0}}},
    {"CMU.CP.32.I8.I32", kCopyFlags, "ic",
     {{Rel(0), W, 0}, {Rel(3), R, 0}, {CMU, O, 0}, {IRFwp3, O, 0}, {VRFrp3, O, 0}}},
    {"CMU.CP.64.I16.I8S", kCopyFlags, "ci",
     {{Rel(7), W, 0}, {Rel(3), R, 0}, {CMU, O, 0}, {VRFwp1, O, 0}, {IRFrp7, O, 0}}},
    {"CMU.CP.64.I32.I16S", kCopyFlags, "ci",
     {{Rel(7), W, 0}, {Rel(3), R, 0}, {CMU, O, 0}, {VRFwp1, O, 0}, {IRFrp7, O, 0}}},
    {"CMU.CP.32.U32.U8S", kCopyFlags, "ii",
     {{Rel(0), W, 0}, {Rel(0), R, 0}, {CMU, O, 0}, {IRFwp3, O, 0}, {IRFrp7, O, 0}, {IRFrp6, O, 0},
      {IRFrp10, O, 0}, {IRFrp5, O, 0}}},
    {"CMU.CP.128.U16.U32", kCopyFlags, "vi",
     {{Rel(3), W, 0}, {Rel(1), R, 0}, {CMU, O, 0}, {VRFwp1, O, 0}, {IRFrp7, O, 0}, {IRFrp6, O, 0}}},
};

// The order of the calls is the order of the rows in the block, since each call appends at the
// end. Signed integer sources are finished here, while their unsigned counterparts wait for the
// other function; float sources are finished here for both signednesses.
void appendCmuFloatAndSignedConversionRows(ResourceRecords& rows) {
    // These grids have neither an X in a conversion nor a grid marked for one half, so this single
    // pass covers them and the letter passed picks nothing.
    appendCopyGridRows(rows, kU8fAndFloatWidthGrids, 'X', kU8fAndFloatWidthRowsWrittenOut);
    // The signed pass over all sizes comes before the unsigned one, so the two halves form
    // separate runs and do not alternate line by line. F16.X8S at size 8 yields CMU.CP.8.F16.I8S
    // here and CMU.CP.8.F16.U8S in the next call. At size 64 each half has its own grid because
    // the lines are ordered differently: F16.I16S comes first in one, F16.U16S last in the other.
    appendCopyGridRows(rows, kFloatToIntegerGrids, 'I', kFloatToIntegerRowsWrittenOut);
    appendCopyGridRows(rows, kFloatToIntegerGrids, 'U', kFloatToIntegerRowsWrittenOut);
    appendCopyGridRows(rows, kIntegerToFloatGrids, 'I', kIntegerToFloatRowsWrittenOut);
    appendCopyGridRows(rows, kIntegerWidthGrids, 'I', kIntegerWidthRowsWrittenOut);
}

// Kept apart from the signed run because the block places the lookup, minimum and maximum, and
// insert, shift and transpose rows between the two. A float to unsigned pass added here would
// append those rows a second time.
void appendCmuUnsignedConversionRows(ResourceRecords& rows) {
    // Sizes 32 and 64 reuse the X lines of the signed pass, so X8.F32 now gives U8.F32. Sizes 16
    // and 128 have grids of their own, since the halves differ in their forms: U32.F16 has no
    // integer-integer form at size 16, and U32.F32 no vector-integer form at size 128.
    appendCopyGridRows(rows, kIntegerToFloatGrids, 'U', kIntegerToFloatRowsWrittenOut);
    appendCopyGridRows(rows, kIntegerWidthGrids, 'U', kIntegerWidthRowsWrittenOut);
}
