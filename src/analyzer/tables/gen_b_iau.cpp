// Generation-B resource rows of the integer arithmetic unit. A row writes its
// result (operand 0) through IRFwp0, reads its register sources through IRFrp0
// and IRFrp1 and writes the unit's condition code last; immediates take no
// usage. The multiplying forms deliver their result one cycle after issue.

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "analyzer/tables/gen_b_blocks.h"
#include "analyzer/tables/gen_b_member_rows.h"
#include "analyzer/tables/gen_b_resource_ids.h"
#include "analyzer/tables/resource_row_template.h"

namespace {

enum class Carry { NONE, WRITES, READS };

// The compares write the condition code twice and no register.
const ResRowTemplate kIauCompareRows[] = {
    {"IAU.CMPI", 0, "im", {{Rel(0), R, 0}, {IAU, O, 0}, {IRFrp0, O, 0}, {CCR_IAU, W, 0}, {CCR_IAU, W, 0}}},
    {"IAU.DECCMP", 0, "im",
     {{Rel(0), RW, 0}, {IAU, O, 0}, {IRFwp0, O, 0}, {IRFrp0, O, 0}, {CCR_IAU, W, 0}, {CCR_IAU, W, 0}}},
};

// Forms that update operand 0 in place.
const ResRowTemplate kIauInPlaceRows[] = {
    {"IAU.FINS", 0, "iimm",
     {{Rel(0), RW, 0}, {Rel(0), R, 0}, {IAU, O, 0}, {IRFwp0, O, 0}, {IRFrp0, O, 0}, {IRFrp1, O, 0},
      {CCR_IAU, W, 0}}},
    {"IAU.FINSJ", 0, "iii",
     {{Rel(0), RW, 0}, {Rel(0), R, 0}, {Rel(0), R, 0}, {IAU, O, 0}, {IRFwp0, O, 0}, {IRFrp0, O, 0},
      {IRFrp1, O, 0}, {IRFrp11, O, 0}, {CCR_IAU, W, 0}}},
    {"IAU.INCS", 0, "im", {{Rel(0), RW, 0}, {IAU, O, 0}, {IRFwp0, O, 0}, {IRFrp0, O, 0}, {CCR_IAU, W, 0}}},
};

struct IauMember {
    const char* mnemonics;   // brace forms
    const char* signatures;  // each mnemonic gets one row per signature, in this order
    int32_t latency;
    Carry carry;
    InstrFlags flags;
    // Without mnemonics the member stands for these rows, written out in full.
    std::span<const ResRowTemplate> irregular{};
};

const IauMember kIauMembers[] = {
    {"IAU.{ABS,ABSCI}", "ii", 0, Carry::WRITES, 0},
    {"IAU.ADD", "iii", 0, Carry::NONE, 0},
    {"IAU.ADD", "iim", 0, Carry::NONE, INSTR_ADD_IMMEDIATE},
    {"IAU.ADDCI", "iii", 0, Carry::READS, 0},
    {"IAU.{ADDSI,ADDSU}", "iii iim", 0, Carry::NONE, 0},
    {"IAU.ALIGN", "iiim", 0, Carry::NONE, 0},
    {"IAU.{AND,AVG}", "iii", 0, Carry::NONE, 0},
    {"IAU.{BSF,BSFINV,BSR,BSRINV}", "ii", 0, Carry::NONE, 0},
    {"IAU.{CLAMP0,CLAMP}", "iii", 0, Carry::NONE, 0},
    {nullptr, "", 0, Carry::NONE, 0, kIauCompareRows},
    {"IAU.FEXTI", "iimm", 0, Carry::NONE, 0},
    {"IAU.{FEXTJI,FEXTJU}", "iii", 0, Carry::NONE, 0},
    {"IAU.FEXTU", "iimm", 0, Carry::NONE, 0},
    {nullptr, "", 0, Carry::NONE, 0, kIauInPlaceRows},
    {"IAU.{LMULH,LMULL}", "iii", 1, Carry::NONE, 0},
    {"IAU.{MAXI,MAXU,MINI,MINU}", "iii", 0, Carry::NONE, 0},
    {"IAU.{MUL,MULSI,MULSU}", "iii iim", 1, Carry::NONE, 0},
    {"IAU.{NOT,ONES,ZEROS}", "ii", 0, Carry::NONE, 0},
    {"IAU.OR", "iii", 0, Carry::NONE, 0},
    {"IAU.ROL", "iii iim", 0, Carry::NONE, 0},
    {"IAU.RVRS", "ii", 0, Carry::NONE, 0},
    {"IAU.SHL IAU.SHR.{U32,I32} IAU.SHD", "iii iim", 0, Carry::NONE, 0},
    {"IAU.SUB", "iii", 0, Carry::NONE, 0},
    {"IAU.SUB", "iim", 0, Carry::NONE, INSTR_SUB_IMMEDIATE},
    {"IAU.SUBCI", "iii", 0, Carry::READS, 0},
    {"IAU.{SUBSI,SUBSU}", "iii iim", 0, Carry::NONE, 0},
    {"IAU.XOR", "iii", 0, Carry::NONE, 0},
    {"IAU.XORT", "ii", 0, Carry::WRITES, 0},
};

std::vector<ResourceUsage> iauUsages(std::string_view signature, int32_t latency, Carry carry) {
    int32_t sources = -1;
    for (char letter : signature) sources += letter == 'i' ? 1 : 0;
    std::vector<ResourceUsage> usages;
    usages.emplace_back(-1, 0, WRITE, latency, latency);
    for (int32_t source = 0; source < sources; ++source) usages.emplace_back(-1, 0, READ, 0, 0);
    usages.emplace_back(IAU, IAU, OCCUPY, 0, 0);
    usages.emplace_back(IRFwp0, IRFwp0, OCCUPY, latency, latency);
    usages.emplace_back(IRFrp0, IRFrp0, OCCUPY, 0, 0);
    if (sources == 2) usages.emplace_back(IRFrp1, IRFrp1, OCCUPY, 0, 0);
    if (carry != Carry::NONE)
        usages.emplace_back(C_STATE_ICI, C_STATE_ICI, carry == Carry::READS ? READ : WRITE, 0, 0);
    usages.emplace_back(CCR_IAU, CCR_IAU, WRITE, 0, 0);
    return usages;
}

}  // namespace

void appendIauResourceRowsGenB(ResourceRecords& rows) {
    for (const IauMember& member : kIauMembers) {
        if (member.mnemonics == nullptr) {
            appendTemplateRows(rows, member.irregular);
            continue;
        }
        appendMemberRows(rows, member.mnemonics, member.signatures, member.flags,
                         [&](std::string_view, std::string_view signature) {
                             return iauUsages(signature, member.latency, member.carry);
                         });
    }
}
