#pragma once
// Reads KESTAV bundles back out of the bytes of a code section, independently
// of the assembler's packing code: the header form, each unit's size class and
// payload, and the unit word that payload came from. Tests use it to check
// what the assembler wrote as a user's loader would see it.
//
// Bundle format: the bundle is one little-endian number; its header sits in
// the least significant bits and its low nibble gives the form:
//   0      compressed NOP, bits 4-7 = cycles - 1, one byte, no payload;
//   1-13   pair form, 8-bit header, class of unit A in bits 6-7, of unit B in
//          bits 4-5; payload of B directly above the header, then A;
//   14     four-unit form, 16-bit header, sub-form in bits 4-7, class fields
//          in bits 14-15, 12-13, 10-11, 8-9; payloads from the bits 8-9 unit up;
//   15     SLOT_ALL, 24-bit header, zero padding bytes in bits 4-7, a class
//          field per unit; payloads VAU, CMU, LSU0, LSU1, SAU, IAU, BRU, PEU
//          from the header up, the padding bytes above them.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Units in encoder order (BRU 0 ... VAU 7).
inline constexpr int bundleUnitCount = 8;
inline constexpr int BU_BRU = 0, BU_CMU = 1, BU_IAU = 2, BU_LSU0 = 3, BU_LSU1 = 4, BU_PEU = 5, BU_SAU = 6,
                     BU_VAU = 7;
inline constexpr const char* bundleUnitNames[bundleUnitCount] = {"BRU", "CMU",  "IAU", "LSU0",
                                                                 "LSU1", "PEU", "SAU", "VAU"};

// Payload width in bits of each unit for size classes 1, 2 and 3.
using UnitWidthTable = std::array<std::array<uint32_t, 3>, bundleUnitCount>;

inline const UnitWidthTable& generationAUnitWidths() {
    static const UnitWidthTable widths = {{
        {16, 20, 24}, {16, 20, 28}, {16, 20, 24}, {20, 24, 32},
        {20, 24, 32}, {4, 8, 12},   {16, 20, 24}, {16, 20, 24},
    }};
    return widths;
}

inline const UnitWidthTable& generationBUnitWidths() {
    static const UnitWidthTable widths = {{
        {16, 20, 24}, {16, 24, 28}, {16, 20, 24}, {20, 24, 32},
        {20, 24, 32}, {4, 8, 12},   {16, 20, 24}, {16, 20, 24},
    }};
    return widths;
}

// Pair forms 1 to 13: {unit A, unit B}.
static const int bundlePairForms[14][2] = {
    {-1, -1},         {BU_CMU, BU_VAU},  {BU_LSU0, BU_VAU}, {BU_PEU, BU_VAU},  {BU_LSU0, BU_CMU},
    {BU_PEU, BU_BRU}, {BU_IAU, BU_CMU},  {BU_BRU, BU_CMU},  {BU_PEU, BU_CMU},  {BU_LSU1, BU_LSU0},
    {BU_IAU, BU_LSU0}, {BU_PEU, BU_LSU0}, {BU_IAU, BU_SAU},  {BU_PEU, BU_IAU},
};

// Four-unit sub-forms 0 to 14: the units of the class fields in bits 14-15,
// 12-13, 10-11 and 8-9.
static const int bundleFourUnitForms[15][4] = {
    {BU_LSU1, BU_LSU0, BU_CMU, BU_VAU}, {BU_PEU, BU_LSU0, BU_CMU, BU_VAU},  {BU_IAU, BU_LSU0, BU_CMU, BU_VAU},
    {BU_SAU, BU_LSU0, BU_CMU, BU_VAU},  {BU_IAU, BU_SAU, BU_CMU, BU_VAU},   {BU_IAU, BU_LSU1, BU_LSU0, BU_VAU},
    {BU_IAU, BU_LSU1, BU_LSU0, BU_CMU}, {BU_PEU, BU_LSU1, BU_LSU0, BU_CMU}, {BU_SAU, BU_LSU1, BU_LSU0, BU_CMU},
    {BU_IAU, BU_SAU, BU_LSU0, BU_CMU},  {BU_PEU, BU_BRU, BU_IAU, BU_CMU},   {BU_IAU, BU_SAU, BU_LSU1, BU_LSU0},
    {BU_BRU, BU_IAU, BU_LSU1, BU_LSU0}, {BU_PEU, BU_IAU, BU_LSU1, BU_LSU0}, {BU_PEU, BU_IAU, BU_SAU, BU_LSU0},
};

// SLOT_ALL class fields, from bits 8-9 up: the payload order from the header up.
static const int bundleSlotAllOrder[bundleUnitCount] = {BU_VAU, BU_CMU, BU_LSU0, BU_LSU1,
                                                        BU_SAU, BU_IAU, BU_BRU,  BU_PEU};

// Low byte of a unit word: the unit code, and where the size class sits.
static const uint32_t bundleUnitCodes[bundleUnitCount] = {7, 1, 6, 2, 9, 5, 12, 3};
static const uint32_t bundleClassShifts[bundleUnitCount] = {6, 6, 6, 6, 6, 6, 4, 4};

struct BundleSlot {
    bool inForm = false;     // the header has a class field for the unit
    uint32_t sizeClass = 0;  // 0 to 3
    uint32_t width = 0;      // payload bits
    uint32_t bitPosition = 0;  // first payload bit, counted from the bundle's first bit
    uint64_t payload = 0;
};

struct DecodedBundle {
    size_t offset = 0;  // section offset of the bundle's first byte
    size_t size = 0;    // bytes
    uint32_t form = 0;  // low nibble of the header
    uint32_t subForm = 0;  // four-unit sub-form; SLOT_ALL padding bytes
    uint32_t nopCycles = 0;  // cycles of a compressed NOP, else 0
    std::array<BundleSlot, bundleUnitCount> slots{};

    bool hasPayload(int unit) const { return slots[unit].inForm && slots[unit].sizeClass != 0; }
};

// Bits [bitPosition, bitPosition + width) of the little-endian number that
// starts at bytes[offset]; width at most 64.
inline uint64_t readBundleBits(const std::vector<uint8_t>& bytes, size_t offset, uint32_t bitPosition,
                               uint32_t width) {
    uint64_t value = 0;
    for (uint32_t bit = 0; bit < width; ++bit) {
        const uint32_t at = bitPosition + bit;
        const uint64_t set = (bytes[offset + at / 8] >> (at % 8)) & 1;
        value |= set << bit;
    }
    return value;
}

// The unit word whose payload and size class the bundle carries: payload << 8,
// the size class and the unit code in the low byte.
inline uint64_t rebuildUnitWord(int unit, const BundleSlot& slot) {
    return slot.payload << 8 | static_cast<uint64_t>(slot.sizeClass) << bundleClassShifts[unit] |
           bundleUnitCodes[unit];
}

// The unit an instruction's mnemonic belongs to ("NOP" to BRU), or -1.
inline int bundleUnitOfMnemonic(const std::string& mnemonic) {
    if (mnemonic == "NOP") return BU_BRU;
    for (int unit = 0; unit < bundleUnitCount; ++unit) {
        const std::string name = bundleUnitNames[unit];
        if (mnemonic.compare(0, name.size(), name) == 0) return unit;
    }
    return -1;
}

// Fills the slots of `bundle` whose units `order` lists, lowest payload first,
// starting above a header of `headerBits`; answers the payload bit count.
inline uint32_t placeBundleSlots(DecodedBundle& bundle, const int* order, int count, uint32_t headerBits,
                                 const UnitWidthTable& widths) {
    uint32_t position = headerBits;
    for (int i = 0; i < count; ++i) {
        BundleSlot& slot = bundle.slots[order[i]];
        slot.width = slot.sizeClass == 0 ? 0 : widths[order[i]][slot.sizeClass - 1];
        slot.bitPosition = position;
        position += slot.width;
    }
    return position - headerBits;
}

// Decodes the bundle that starts at `offset`. Answers false with a reason in
// `error` when the bytes end inside it or a header field names nothing.
inline bool decodeBundle(const std::vector<uint8_t>& bytes, size_t offset, const UnitWidthTable& widths,
                         DecodedBundle& bundle, std::string& error) {
    bundle = DecodedBundle{};
    bundle.offset = offset;
    if (offset >= bytes.size()) {
        error = "no bundle at offset " + std::to_string(offset);
        return false;
    }
    const uint32_t first = bytes[offset];
    bundle.form = first & 15;
    uint32_t headerBits = 8;
    uint32_t paddingBytes = 0;
    int order[bundleUnitCount];
    int count = 0;
    if (bundle.form == 0) {
        bundle.nopCycles = (first >> 4) + 1;
        bundle.size = 1;
        return true;
    }
    if (bundle.form <= 13) {
        const int unitA = bundlePairForms[bundle.form][0], unitB = bundlePairForms[bundle.form][1];
        bundle.slots[unitA] = BundleSlot{true, (first >> 6) & 3, 0, 0, 0};
        bundle.slots[unitB] = BundleSlot{true, (first >> 4) & 3, 0, 0, 0};
        order[count++] = unitB;
        order[count++] = unitA;
    } else {
        headerBits = bundle.form == 14 ? 16 : 24;
        if (offset + headerBits / 8 > bytes.size()) {
            error = "header of the bundle at offset " + std::to_string(offset) + " runs past the section end";
            return false;
        }
        const uint32_t header = static_cast<uint32_t>(readBundleBits(bytes, offset, 0, headerBits));
        bundle.subForm = first >> 4;
        if (bundle.form == 14) {
            if (bundle.subForm > 14) {
                error = "four-unit sub-form 15 at offset " + std::to_string(offset);
                return false;
            }
            for (int column = 3; column >= 0; --column) {
                const int unit = bundleFourUnitForms[bundle.subForm][column];
                bundle.slots[unit] = BundleSlot{true, (header >> (14 - 2 * column)) & 3, 0, 0, 0};
                order[count++] = unit;
            }
        } else {
            paddingBytes = bundle.subForm;
            for (int field = 0; field < bundleUnitCount; ++field) {
                const int unit = bundleSlotAllOrder[field];
                bundle.slots[unit] = BundleSlot{true, (header >> (8 + 2 * field)) & 3, 0, 0, 0};
                order[count++] = unit;
            }
        }
    }
    const uint32_t payloadBits = placeBundleSlots(bundle, order, count, headerBits, widths);
    const uint32_t usedBits = headerBits + payloadBits;
    bundle.size = (usedBits + 7) / 8 + paddingBytes;
    if (offset + bundle.size > bytes.size()) {
        error = "bundle at offset " + std::to_string(offset) + " needs " + std::to_string(bundle.size) +
                " bytes; the section ends first";
        return false;
    }
    for (int unit = 0; unit < bundleUnitCount; ++unit) {
        BundleSlot& slot = bundle.slots[unit];
        if (slot.width != 0) slot.payload = readBundleBits(bytes, offset, slot.bitPosition, slot.width);
    }
    // Whatever lies above the top payload (the rest of its byte, the padding
    // bytes) must be zero.
    const uint32_t totalBits = static_cast<uint32_t>(bundle.size * 8);
    for (uint32_t at = usedBits; at < totalBits; at += 8) {
        const uint32_t width = totalBits - at < 8 ? totalBits - at : 8;
        if (readBundleBits(bytes, offset, at, width) != 0) {
            error = "non-zero bits above the payloads of the bundle at offset " + std::to_string(offset);
            return false;
        }
    }
    return true;
}

// Decodes the whole byte range as consecutive bundles.
inline bool decodeBundles(const std::vector<uint8_t>& bytes, const UnitWidthTable& widths,
                          std::vector<DecodedBundle>& bundles, std::string& error) {
    size_t offset = 0;
    while (offset < bytes.size()) {
        DecodedBundle bundle;
        if (!decodeBundle(bytes, offset, widths, bundle, error)) return false;
        offset += bundle.size;
        bundles.push_back(bundle);
    }
    return true;
}
