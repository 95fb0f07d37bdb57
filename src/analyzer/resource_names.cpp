#include "analyzer/resource_names.h"

#include <deque>
#include <iterator>
#include <span>
#include <string>
#include <vector>

// One line of a name table: a name alone (count 0), or a numbered family
// stem followed by 0 .. count-1 ("IRFrp" with 12 gives "IRFrp0" to "IRFrp11").
struct ResourceNameFamily {
    const char* stem;
    uint32_t count;
    uint32_t kind;
};

static constexpr uint32_t K0 = RESOURCE_KIND_PLAIN;
static constexpr uint32_t K1 = RESOURCE_KIND_REGISTER;
static constexpr uint32_t K2 = RESOURCE_KIND_MEMORY;

// The units in the analyzer's own order, first in both generations.
static const ResourceNameFamily UNIT_RESOURCE_NAMES[] = {
    {"PEU", 0, K0}, {"BRU", 0, K0}, {"VAU", 0, K0}, {"SAU", 0, K0},
    {"IAU", 0, K0}, {"LSU0", 0, K0}, {"LSU1", 0, K0}, {"CMU", 0, K0},
};

// Everything after the vector lanes, generation A (ids 168-250).
static const ResourceNameFamily GEN_A_NAMES_AFTER_LANES[] = {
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
static const ResourceNameFamily GEN_B_NAMES_AFTER_LANES[] = {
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

static constexpr uint32_t REGISTER_COUNT = 32;

// Owns the texts of one generation's names for the whole process.
class ResourceNameStore {
public:
    ResourceNameStore(uint32_t lanesPerRegister, std::span<const ResourceNameFamily> afterLanes) {
        addFamilies(UNIT_RESOURCE_NAMES);
        addFamily({"I", REGISTER_COUNT, K1});
        for (uint32_t reg = 0; reg < REGISTER_COUNT; ++reg) {
            std::string registerName = "V" + std::to_string(reg);
            add(registerName, K1);
            for (uint32_t lane = 1; lane < lanesPerRegister; ++lane) {
                add(registerName + "." + std::to_string(lane), K1);
            }
        }
        addFamilies(afterLanes);
        table = {entries.data(), entries.data() + entries.size()};
    }

    ResourceNameTable table{};

private:
    void add(std::string name, uint32_t kind) {
        texts.push_back(std::move(name));
        entries.push_back({texts.back().c_str(), kind});
    }

    void addFamily(const ResourceNameFamily& family) {
        if (family.count == 0) {
            add(family.stem, family.kind);
            return;
        }
        for (uint32_t number = 0; number < family.count; ++number) {
            add(family.stem + std::to_string(number), family.kind);
        }
    }

    void addFamilies(std::span<const ResourceNameFamily> families) {
        for (const ResourceNameFamily& family : families) {
            addFamily(family);
        }
    }

    std::deque<std::string> texts;  // stable addresses for the entries' pointers
    std::vector<ResourceName> entries;
};

const ResourceNameTable& resourceNamesGenA() {
    static const ResourceNameStore store(4, GEN_A_NAMES_AFTER_LANES);
    return store.table;
}

const ResourceNameTable& resourceNamesGenB() {
    static const ResourceNameStore store(16, GEN_B_NAMES_AFTER_LANES);
    return store.table;
}

// Positions count: an operand may give the position instead of the name, and
// a register span counts entries, so the "--" placeholders stay.
const NamedResourceRangeTable& namedRangesGenA() {
    static const NamedResourceRange entries[] = {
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
    static const NamedResourceRangeTable table{std::begin(entries), std::end(entries)};
    return table;
}

const NamedResourceRangeTable& namedRangesGenB() {
    static const NamedResourceRange entries[] = {
        {"B_IP_0", 596, 596},   {"B_LBEG", 597, 597},  {"B_LEND", 598, 598},   {"B_MREPS", 599, 599},
        {"B_STATE", 600, 603},  {"B_RFB", 605, 606},   {"V_ACC00", 607, 607},  {"V_ACC01", 608, 608},
        {"V_ACC02", 609, 609},  {"V_ACC03", 610, 610}, {"V_ACC10", 611, 611},  {"V_ACC11", 612, 612},
        {"V_ACC12", 613, 613},  {"V_ACC13", 614, 614}, {"--", 0, 0},           {"I_AE", 615, 615},
        {"F_AE", 616, 616},     {"C_CSI", 617, 621},   {"C_CMU0", 622, 629},   {"C_CMU1", 630, 637},
        {"B_SREPS", 638, 638},  {"S_ACC0", 639, 639},  {"S_ACC1", 640, 640},   {"C_STATE", 641, 646},
        {"ISR_STAT", 647, 647}, {"ISR_RA", 648, 648},  {"ISR_SA", 649, 649},   {"P_CFG", 650, 650},
        {"P_SVID", 651, 651},   {"P_VERS", 652, 652},  {"P_GPI", 653, 653},    {"P_GPR", 654, 654},
    };
    static_assert(std::size(entries) == NAMED_RANGE_COUNT);
    static const NamedResourceRangeTable table{std::begin(entries), std::end(entries)};
    return table;
}
