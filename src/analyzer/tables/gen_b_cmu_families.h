#pragma once
// The families of the generation-B CMU block, each appending its rows in
// table order, and the one template that shapes every typed copy row.

#include <initializer_list>
#include <span>
#include <string_view>
#include <vector>

#include "analyzer/tables/resource_row_template.h"
#include "common/instr_resource_record.h"

void appendCmuVectorShiftRows(ResourceRecords& rows);
void appendCmuClampRows(ResourceRecords& rows);
void appendCmuMaskRows(ResourceRecords& rows);
void appendCmuCompareRows(ResourceRecords& rows);
void appendCmuPlainCopyRows(ResourceRecords& rows);
void appendCmuCopyToNamedRegisterRows(ResourceRecords& rows);
void appendCmuWholeVectorCopyRows(ResourceRecords& rows);
void appendCmuSpecialFormCopyRows(ResourceRecords& rows);
// U8F and float-width conversions, float to integer, then the signed integer
// sources: to float and to other widths.
void appendCmuFloatAndSignedConversionRows(ResourceRecords& rows);
void appendCmuLookupRows(ResourceRecords& rows);
void appendCmuMinMaxRows(ResourceRecords& rows);
void appendCmuInsertShiftAndTransposeRows(ResourceRecords& rows);
// The unsigned integer sources: to float and to other widths.
void appendCmuUnsignedConversionRows(ResourceRecords& rows);
void appendCmuInterleaveAndSignRows(ResourceRecords& rows);

// The usages that several CMU rows share, with the flags they carry; a
// condition-code write, where a form has one, follows them.
struct CmuShape {
    InstrFlags flags;
    std::initializer_list<ResRowUsage> usages;
    int32_t codeCycle = 0;  // the cycle of the condition-code write
};

// One row of a mnemonic: its signature, its shape and how many condition
// codes it writes from CCR.CMU0 on (none for 0).
struct CmuForm {
    const char* signature;
    const CmuShape* shape;
    int32_t codes = 0;
};

// Appends, for each mnemonic that the brace forms spell out, one row per
// form, in the order given.
void appendCmuRows(ResourceRecords& rows, const char* mnemonics, std::initializer_list<CmuForm> forms);

// The usages of a two-operand copy "CMU.CP.<size>[.<from>.<to>[S]]" written
// with the signature's destination and source letters: the destination write,
// the source read, the unit, the write ports and the read ports. Whole and
// partial registers take their extents from the size and the element types;
// a copy between a float and a non-float type writes one cycle after issue.
std::vector<ResourceUsage> copyRowUsages(std::string_view mnemonic, std::string_view signature);

// One line of a conversion grid: the conversion ("F32.U8FS", with X for the
// signedness of the half being built) and the signatures of its rows in the
// four operand forms, vector-vector, vector-integer, integer-integer and
// integer-vector; "" where the form has no row, two signatures separated by a
// blank where it has two rows.
struct CopyGridLine {
    const char* conversion;
    const char* forms[4];
};

// The rows of one copy size: built form by form, each form from the top line
// down; then the rows that the table places after the grid. A grid that only
// one half of a signed/unsigned pair has names that half ('I' or 'U').
struct CopyGrid {
    int size;
    char half;
    std::initializer_list<CopyGridLine> lines;
    std::initializer_list<CopyGridLine> after = {};
};

// Appends the grids' rows with their template usages, X in a conversion read
// as the signedness letter; a row of the written-out list replaces the first
// template row of its mnemonic and signature that it meets.
void appendCopyGridRows(ResourceRecords& rows, std::span<const CopyGrid> grids, char signedness,
                        std::span<const ResRowTemplate> writtenOut);
