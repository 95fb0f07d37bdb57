/*
 * Lays out the complete list of resource names for each generation, where a name's position in the
 * vector is its id. Both public builders call makeNames with a lane count and a table of trailing
 * names; it appends units, integer registers, vector registers with their lanes, and then that
 * table, expanding each row through addFamily. Nothing stores an id explicitly, so inserting,
 * removing or reordering a name shifts every id after it.
 */
#include "analyzer/tables/resource_name_builders.h"

#include <span>

#include "analyzer/resource_names.h"

namespace {

// One line of a name table: a name alone (count 0), or a numbered family
// stem followed by 0 .. count-1 ("IRFrp" with 12 gives "IRFrp0" to "IRFrp11").
struct ResourceNameFamily {
    const char* stem;
    // Zero and one differ: 0 gives the bare stem, while 1 would give the stem followed by "0".
    uint32_t count;
    uint32_t kind;
};

constexpr uint32_t K0 = RESOURCE_KIND_PLAIN;
constexpr uint32_t K1 = RESOURCE_KIND_REGISTER;
constexpr uint32_t K2 = RESOURCE_KIND_MEMORY;

// The units in the analyzer's own order, first in both generations.
const ResourceNameFamily UNIT_RESOURCE_NAMES[] = {
    {"PEU", 0, K0}, {"BRU", 0, K0}, {"VAU", 0, K0}, {"SAU", 0, K0},
    {"IAU", 0, K0}, {"LSU0", 0, K0}, {"LSU1", 0, K0}, {"CMU", 0, K0},
};

// Everything after the vector lanes, generation A (ids 168-250).
const ResourceNameFamily GEN_A_NAMES_AFTER_LANES[] = {
    {"NO_VAU", 0, K0},  {"SHARED_ADDER", 0, K0},
    {"IRFrp", 12, K0},  {"IRFwp", 6, K0},       {"VRFrp", 6, K0},  {"VRFwp", 6, K0},
    {"mem", 0, K2},     {"dcu", 0, K1},
    {"B_IP_0", 0, K1},  {"B_LBEG", 0, K1},      {"B_LEND", 0, K1}, {"B_MREPS", 0, K1},
    {"B_SLINF", 0, K1}, {"B_SLOOP", 0, K1},     {"B_MLINF", 0, K1}, {"B_MLOOP", 0, K1},
    {"B_RFB", 0, K1},   {"I_STATE", 0, K1},     {"S_STATE", 0, K1}, {"V_STATE", 0, K1},
    {"S_ACC", 0, K1},   {"V_ACC", 4, K1},       {"I_AE", 0, K1},   {"F_AE", 0, K1},
    {"CCSAU", 4, K1},   {"CCIAU0", 0, K1},      {"CCCMU", 16, K1}, {"B_SREPS", 0, K1},
    {"GGALOIS", 0, K1}, {"P_CFG", 0, K1},       {"P_SVID", 0, K1}, {"P_GPI", 0, K1},
    {"P_GPR", 0, K1},   {"ISR_SA", 0, K1},      {"ISR_RA", 0, K1}, {"ISR_STAT", 0, K1},
};

// Everything after the vector lanes, generation B (ids 552-654).
const ResourceNameFamily GEN_B_NAMES_AFTER_LANES[] = {
    {"NO_VAU", 0, K0},
    {"SHARED_RESOURCE_0", 0, K0},
    {"SHARED_RESOURCE_1_A", 0, K0}, {"SHARED_RESOURCE_1_B", 0, K0},
    {"SHARED_RESOURCE_1_C", 0, K0}, {"SHARED_RESOURCE_1_D", 0, K0},
    {"SHARED_RESOURCE_2_A", 0, K0}, {"SHARED_RESOURCE_2_B", 0, K0},
    {"SHARED_RESOURCE_2_C", 0, K0}, {"SHARED_RESOURCE_2_D", 0, K0},
    {"SHARED_RESOURCE_3_A", 0, K0}, {"SHARED_RESOURCE_3_B", 0, K0},
    {"IRFrp", 12, K0}, {"IRFwp", 6, K0}, {"VRFrp", 6, K0}, {"VRFwp", 6, K0},
    {"mem", 0, K2}, {"dcu", 0, K1},
    {"B_IP_0", 0, K1}, {"B_LBEG", 0, K1}, {"B_LEND", 0, K1}, {"B_MREPS", 0, K1},
    {"B_STATE.MLOOP", 0, K1}, {"B_STATE.MLINF", 0, K1}, {"B_STATE.SLOOP", 0, K1}, {"B_STATE.SLINF", 0, K1},
    {"B_RFB", 0, K1}, {"B_RFB.BASE", 0, K1}, {"B_RFB.RMOD", 0, K1},
    {"V_ACC0", 4, K1}, {"V_ACC1", 4, K1},
    {"I_AE", 0, K1}, {"F_AE", 0, K1},
    {"CCR.IAU", 0, K1}, {"CCR.SAU", 4, K1}, {"CCR.CMU", 16, K1},
    {"B_SREPS", 0, K1}, {"S_ACC0", 0, K1}, {"S_ACC1", 0, K1},
    {"C_STATE.ICI", 0, K1}, {"C_STATE.SCI", 0, K1}, {"C_STATE.VCI_", 4, K1},
    {"ISR_STAT", 0, K1}, {"ISR_RA", 0, K1}, {"ISR_SA", 0, K1},
    {"P_CFG", 0, K1}, {"P_SVID", 0, K1}, {"P_VERS", 0, K1}, {"P_GPI", 0, K1}, {"P_GPR", 0, K1},
};

constexpr uint32_t REGISTER_COUNT = 32;

void addFamily(std::vector<BuiltResourceName>& names, const ResourceNameFamily& family) {
    if (family.count == 0) {
        names.push_back({family.stem, family.kind});
        return;
    }
    // Numbers ascend from 0, so a member's id is the id of the family's first name plus its
    // number.
    for (uint32_t number = 0; number < family.count; ++number) {
        names.push_back({family.stem + std::to_string(number), family.kind});
    }
}

// The units, the integer registers, each vector register followed by its
// lanes 1 .. lanesPerRegister-1, then the generation's own names.
std::vector<BuiltResourceName> makeNames(uint32_t lanesPerRegister, std::span<const ResourceNameFamily> afterLanes) {
    std::vector<BuiltResourceName> names;
    for (const ResourceNameFamily& family : UNIT_RESOURCE_NAMES) {
        addFamily(names, family);
    }
    // The eight units hold ids 0 to 7, so I0 to I31 take 8 to 39 and V0 starts at 40.
    addFamily(names, {"I", REGISTER_COUNT, K1});
    for (uint32_t reg = 0; reg < REGISTER_COUNT; ++reg) {
        const std::string registerName = "V" + std::to_string(reg);
        names.push_back({registerName, K1});
        // Lane 0 gets no name of its own; the bare register name fills its position. Each register
        // therefore spans exactly lanesPerRegister ids: with 4 lanes, V1 is 40 + 4 = 44 and V1.3
        // is 47.
        for (uint32_t lane = 1; lane < lanesPerRegister; ++lane) {
            names.push_back({registerName + "." + std::to_string(lane), K1});
        }
    }
    for (const ResourceNameFamily& family : afterLanes) {
        addFamily(names, family);
    }
    return names;
}

}  // namespace

// Four lanes make 32 * 4 = 128 vector ids, 40 to 167, so the trailing names start at 168.
std::vector<BuiltResourceName> makeResourceNamesGenA() { return makeNames(4, GEN_A_NAMES_AFTER_LANES); }

// Sixteen lanes make 32 * 16 = 512 vector ids, 40 to 551, so the trailing names start at 552.
std::vector<BuiltResourceName> makeResourceNamesGenB() { return makeNames(16, GEN_B_NAMES_AFTER_LANES); }
