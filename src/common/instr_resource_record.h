#pragma once
// One analyzer table row: the resources an instruction form occupies, reads or
// writes, each over a window of cycles counted from the instruction's issue.
// Kept here, below both, because the assembler classifies instructions by
// the rows' category bits and the analyzer places them by the rows' usages.

#include <cstdint>
#include <initializer_list>
#include <vector>

enum ResourceAccess : int32_t {
    OCCUPY = 1,
    READ = 2,
    WRITE = 3,
    READ_WRITE = 4,
    WRITE_LOW = 5,
    WRITE_HIGH = 6,
};

struct ResourceUsage {
    int32_t first;
    int32_t last;
    int32_t kind;
    int32_t fromCycle;
    int32_t toCycle;

    // Trivial, so that usage lists are copied as plain memory.
    ResourceUsage() = default;
    constexpr ResourceUsage(int32_t firstId, int32_t lastId, int32_t accessKind, int32_t from, int32_t to)
        : first(firstId), last(lastId), kind(accessKind), fromCycle(from), toCycle(to) {}
};

using InstrFlags = uint64_t;

// Category bits read by code; the other bits are carried in rows only.
constexpr InstrFlags INSTR_NOP = 1ULL << 1;
constexpr InstrFlags INSTR_PREDICATE_COMPUTE = 1ULL << 2;
constexpr InstrFlags INSTR_JUMP = 1ULL << 5;
constexpr InstrFlags INSTR_BRANCH = 1ULL << 6;
constexpr InstrFlags INSTR_REPEAT_LOOP = 1ULL << 7;
constexpr InstrFlags INSTR_SWIH = 1ULL << 8;
constexpr InstrFlags INSTR_NAMED_REGISTER_OPERAND = 1ULL << 12;
constexpr InstrFlags INSTR_REGISTER_SPAN_OPERAND = 1ULL << 13;
constexpr InstrFlags INSTR_LANE_PAIR_MASK = 1ULL << 15;
constexpr InstrFlags INSTR_CONFLICT_GROUP_A = 1ULL << 16;
constexpr InstrFlags INSTR_CONFLICT_GROUP_B = 1ULL << 17;
constexpr InstrFlags INSTR_LOOP_REGISTER_OPERAND = 1ULL << 25;
constexpr InstrFlags INSTR_ACC_WRITE_FORM = 1ULL << 28;
constexpr InstrFlags INSTR_ACC_WRITE_DELAY = 1ULL << 29;
constexpr InstrFlags INSTR_ACCUMULATE = 1ULL << 30;
constexpr InstrFlags INSTR_ELEMENT_MASK_VSZM = 1ULL << 31;
constexpr InstrFlags INSTR_ELEMENT_MASK_CMB = 1ULL << 32;
constexpr InstrFlags INSTR_LANE_ENABLE_MASK = 1ULL << 33;
constexpr InstrFlags INSTR_VAU_ARITHMETIC = 1ULL << 34;
constexpr InstrFlags INSTR_SAU_ARITHMETIC = 1ULL << 35;
constexpr InstrFlags INSTR_REPEAT_COUNT = 1ULL << 36;

// Bits that the rows carry for the record but that no code tests.
constexpr InstrFlags INSTR_SYSTEM_CONTROL = 1ULL << 0;         // cache, bypass, clock, RFB, SWIC, SWIH
constexpr InstrFlags INSTR_LOAD_LOW_HALF = 1ULL << 3;          // LDIL
constexpr InstrFlags INSTR_LOAD_HIGH_HALF = 1ULL << 4;         // LDIH
constexpr InstrFlags INSTR_LOAD_OFFSET_WORD = 1ULL << 9;       // LDO.32
constexpr InstrFlags INSTR_STORE_OFFSET_WORD = 1ULL << 10;     // STO.32
constexpr InstrFlags INSTR_PREDICATE_X_FORM = 1ULL << 11;      // PCIX, PCCX
constexpr InstrFlags INSTR_LANE_PAIR_READ = 1ULL << 14;        // CPVI.X16, CPVCR.X16
constexpr InstrFlags INSTR_ADD_IMMEDIATE = 1ULL << 18;         // IAU.ADD with an immediate
constexpr InstrFlags INSTR_SUB_IMMEDIATE = 1ULL << 19;         // IAU.SUB with an immediate
constexpr InstrFlags INSTR_VECTOR_PREDICATE = 1ULL << 20;      // PEU vector predicates and enables
constexpr InstrFlags INSTR_REPEAT_INSTRUCTION = 1ULL << 21;    // BRU.RPI
constexpr InstrFlags INSTR_SWIZZLE = 1ULL << 22;               // LSU swizzles
constexpr InstrFlags INSTR_PREDICATE_ACCUMULATE = 1ULL << 23;  // PEU.HOLD, ANDACC, ORACC
constexpr InstrFlags INSTR_REGISTER_FILE_BASE = 1ULL << 24;    // BRU.RFB
constexpr InstrFlags INSTR_LOAD_CONFIG_VECTOR = 1ULL << 26;    // LDCV.X32
constexpr InstrFlags INSTR_STORE_CONFIG_VECTOR = 1ULL << 27;   // STCV.X32

struct InstrResourceRecord {
    const char* mnemonic;
    InstrFlags flags;
    const char* signature;
    std::vector<ResourceUsage> usages;

    InstrResourceRecord(const char* mnemonicText, InstrFlags flagBits, const char* signatureText,
                        std::initializer_list<ResourceUsage> usageList)
        : mnemonic(mnemonicText), flags(flagBits), signature(signatureText), usages(usageList) {}
    InstrResourceRecord(const char* mnemonicText, InstrFlags flagBits, const char* signatureText,
                        std::vector<ResourceUsage> usageList)
        : mnemonic(mnemonicText), flags(flagBits), signature(signatureText), usages(std::move(usageList)) {}
};

using ResourceRecords = std::vector<InstrResourceRecord>;

// The row index of an instruction that no row describes.
inline constexpr uint32_t NO_ANALYZER_ROW = 0xFFFFFFFF;

// Which rows an analyzer table holds: the constant rows the build wrote for
// generation A or B, or rows a caller gave. The build also writes, with each
// encoding table, the rows of its mnemonics in its generation's rows.
enum class RowGeneration : uint8_t { A, B, GIVEN };
