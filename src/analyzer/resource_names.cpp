/*
 * Serves both generations' resource names and special-register ranges from constant data.
 * ResourceTable picks one generation's range table when constructed and keeps a pointer to it;
 * findNamedRange then scans that table by name before it reads the text as a position.
 */
#include "analyzer/resource_names.h"

#include <iterator>

const ResourceNameTable& resourceNamesGenA() { return resourceVocabularyGenA.names; }

const ResourceNameTable& resourceNamesGenB() { return resourceVocabularyGenB.names; }

// Positions count: an operand may give the position instead of the name, and
// a register span counts entries, so the "--" placeholders stay.
const NamedResourceRangeTable& namedRangesGenA() {
    // The text "17" is no name here, so it selects the eighteenth entry, C_CSI with ids 221 to
    // 225.
    static constexpr NamedResourceRange entries[] = {
        {"B_IP_0", 202, 202},  {"B_LBEG", 203, 203}, {"B_LEND", 204, 204},  {"B_MREPS", 205, 205},
        {"B_STATE", 206, 209}, {"B_RFB", 210, 210},  {"I_STATE", 211, 211}, {"S_STATE", 212, 212},
        {"V_STATE", 213, 213}, {"S_ACC", 214, 214},  {"V_ACC0", 215, 215},  {"V_ACC1", 216, 216},
        {"V_ACC2", 217, 217},  {"V_ACC3", 218, 218}, {"--", 0, 0},          {"I_AE", 219, 219},
        {"F_AE", 220, 220},    {"C_CSI", 221, 225},  {"C_CMU0", 226, 233},  {"C_CMU1", 234, 241},
        {"B_SREPS", 242, 242}, {"--", 0, 0},         {"--", 0, 0},          {"--", 0, 0},
        {"P_CFG", 244, 244},   {"P_SVID", 245, 245}, {"P_GPI", 246, 246},   {"--", 0, 0},
        {"P_GPR", 247, 247},   {"ISR_SA", 248, 248}, {"ISR_RA", 249, 249},  {"ISR_STAT", 250, 250},
    };
    static_assert(std::size(entries) == NAMED_RANGE_COUNT);
    // The table holds pointers into the entries, so both are static and outlive the call.
    static constexpr NamedResourceRangeTable table{std::begin(entries), std::end(entries)};
    return table;
}

const NamedResourceRangeTable& namedRangesGenB() {
    // Positions differ between generations: 24 is ISR_STAT here but P_CFG in generation A. Ids
    // 607, 611, 639 and 640 are repeated as constants in resource_table.cpp, which gives them
    // their own signature letters, so change both together.
    static constexpr NamedResourceRange entries[] = {
        {"B_IP_0", 596, 596},   {"B_LBEG", 597, 597},  {"B_LEND", 598, 598},   {"B_MREPS", 599, 599},
        {"B_STATE", 600, 603},  {"B_RFB", 605, 606},   {"V_ACC00", 607, 607},  {"V_ACC01", 608, 608},
        {"V_ACC02", 609, 609},  {"V_ACC03", 610, 610}, {"V_ACC10", 611, 611},  {"V_ACC11", 612, 612},
        {"V_ACC12", 613, 613},  {"V_ACC13", 614, 614}, {"--", 0, 0},           {"I_AE", 615, 615},
        {"F_AE", 616, 616},     {"C_CSI", 617, 621},   {"C_CMU0", 622, 629},   {"C_CMU1", 630, 637},
        {"B_SREPS", 638, 638},  {"S_ACC0", 639, 639},  {"S_ACC1", 640, 640},   {"C_STATE", 641, 646},
        {"ISR_STAT", 647, 647}, {"ISR_RA", 648, 648},  {"ISR_SA", 649, 649},   {"P_CFG", 650, 650},
        {"P_SVID", 651, 651},   {"P_VERS", 652, 652},  {"P_GPI", 653, 653},    {"P_GPR", 654, 654},
    };
    // A dropped or added entry would shift the positions after it; a wrong count stops the build.
    static_assert(std::size(entries) == NAMED_RANGE_COUNT);
    static constexpr NamedResourceRangeTable table{std::begin(entries), std::end(entries)};
    return table;
}
