// Header selection and bit layout of a bundle: which header form carries the
// units of a pipe, how a bundle is widened to end on an alignment boundary
// before an aligned label, and where the unit payloads and the relocation
// fields lie in the laid-out bits.

#include "assembler/bundle_layout.h"

#include <algorithm>
#include <array>
#include <bit>
#include <tuple>
#include <type_traits>
#include <utility>

#include "assembler/asm_platform.h"
#include "assembler/assembler.h"
#include "assembler/bundle_state.h"
#include "common/asm_options.h"
#include "common/chip.h"
#include "common/numbers.h"
#include "objfile/object_file.h"

namespace {

struct PairForm {
    uint32_t unitA;  // class field in header bits 6-7, payload on top
    uint32_t unitB;  // class field in header bits 4-5, payload right above the header
};

// Pair forms 1 to 13 (index 0 unused: form 0 is the compressed NOP).
constexpr PairForm pairForms[14] = {
    {UNIT_NONE, UNIT_NONE},
    {UNIT_CMU, UNIT_VAU},
    {UNIT_LSU0, UNIT_VAU},
    {UNIT_PEU, UNIT_VAU},
    {UNIT_LSU0, UNIT_CMU},
    {UNIT_PEU, UNIT_BRU},
    {UNIT_IAU, UNIT_CMU},
    {UNIT_BRU, UNIT_CMU},
    {UNIT_PEU, UNIT_CMU},
    {UNIT_LSU1, UNIT_LSU0},
    {UNIT_IAU, UNIT_LSU0},
    {UNIT_PEU, UNIT_LSU0},
    {UNIT_IAU, UNIT_SAU},
    {UNIT_PEU, UNIT_IAU},
};

// Four-unit sub-forms 0 to 14: the units of the class fields in header bits
// 14-15, 12-13, 10-11 and 8-9, i.e. from the top payload down.
constexpr uint32_t fourUnitForms[15][4] = {
    {UNIT_LSU1, UNIT_LSU0, UNIT_CMU, UNIT_VAU},
    {UNIT_PEU, UNIT_LSU0, UNIT_CMU, UNIT_VAU},
    {UNIT_IAU, UNIT_LSU0, UNIT_CMU, UNIT_VAU},
    {UNIT_SAU, UNIT_LSU0, UNIT_CMU, UNIT_VAU},
    {UNIT_IAU, UNIT_SAU, UNIT_CMU, UNIT_VAU},
    {UNIT_IAU, UNIT_LSU1, UNIT_LSU0, UNIT_VAU},
    {UNIT_IAU, UNIT_LSU1, UNIT_LSU0, UNIT_CMU},
    {UNIT_PEU, UNIT_LSU1, UNIT_LSU0, UNIT_CMU},
    {UNIT_SAU, UNIT_LSU1, UNIT_LSU0, UNIT_CMU},
    {UNIT_IAU, UNIT_SAU, UNIT_LSU0, UNIT_CMU},
    {UNIT_PEU, UNIT_BRU, UNIT_IAU, UNIT_CMU},
    {UNIT_IAU, UNIT_SAU, UNIT_LSU1, UNIT_LSU0},
    {UNIT_BRU, UNIT_IAU, UNIT_LSU1, UNIT_LSU0},
    {UNIT_PEU, UNIT_IAU, UNIT_LSU1, UNIT_LSU0},
    {UNIT_PEU, UNIT_IAU, UNIT_SAU, UNIT_LSU0},
};

// SLOT_ALL: the units from the top payload down; the class field of the
// first lies in header bits 22-23, of the last in bits 8-9.
constexpr uint32_t slotAllOrder[8] = {UNIT_PEU, UNIT_BRU, UNIT_IAU, UNIT_SAU,
                                         UNIT_LSU1, UNIT_LSU0, UNIT_CMU, UNIT_VAU};

constexpr uint32_t PAIR_HEADER_BITS = 8;
constexpr uint32_t FOUR_UNIT_HEADER_BITS = 16;
constexpr uint32_t SLOT_ALL_HEADER_BITS = 24;
constexpr uint32_t SUB_FORM_FOR_LONE_SAU = 4;
// Four-unit sub-form 10 with every class field 0: a two-byte NOP.
constexpr uint64_t WIDE_NOP_HEADER = 0xAE;
constexpr uint32_t MAX_PADDING_BYTES = 15;
// Generation A cannot take a padded bundle longer than this, nor pad one
// that starts in the last two bytes of a 16-byte line.
constexpr uint32_t LIMITED_PADDED_BUNDLE_BYTES = 31;
constexpr uint32_t LABEL_ALIGNMENT = 16;

constexpr uint32_t unitBit(uint32_t unit) { return 1u << unit; }

uint32_t sizeClassOf(uint32_t unit, uint64_t word) {
    const uint32_t shift = (unit == UNIT_SAU || unit == UNIT_VAU) ? 4 : 6;
    return static_cast<uint32_t>(word >> shift) & 3;
}

// The payload widths of the assembler's platform by unit and size class,
// read again only when the assembler is given another platform.
[[gnu::noinline]] void readPayloadWidths(Assembler& assembler) {
    static_assert(4 * UNIT_COUNT == std::tuple_size_v<decltype(assembler.payloadWidthTable)>);
    std::array<uint32_t, 32>& table = assembler.payloadWidthTable;
    const AsmPlatform* platform = assembler.platform;
    table.fill(0);
    if (platform != nullptr) {
        for (uint32_t unit = 0; unit < UNIT_COUNT; ++unit)
            for (uint32_t sizeClass = 1; sizeClass <= SIZE_CLASS_COUNT; ++sizeClass)
                table[4 * unit + sizeClass] = payloadWidth(*platform, unit, sizeClass);
    }
    assembler.payloadWidthSource = platform;
}

// Asked twice per bundle: the test of the platform is inline.
inline const std::array<uint32_t, 32>& payloadWidthsOf(Assembler& assembler) {
    if (assembler.payloadWidthSource != assembler.platform) readPayloadWidths(assembler);
    return assembler.payloadWidthTable;
}

// What a bundle's unit words say: the size class of every unit (0 for a free
// slot, whose word is 0), the occupied units and the payload bits. A free
// slot has class 0 and a class-0 width of 0, so only the occupied units (one
// or two in most bundles) are read.
struct UnitClasses {
    std::array<uint32_t, unitCount + 1> classes;  // the extra entry stands for "no unit" (class 0)
    uint32_t occupied;
    uint32_t payloadBits;
};

UnitClasses readUnitClasses(const BundleState& bundle, const std::array<uint32_t, 32>& widths) {
    const std::array<uint64_t, 8>& words = bundle.unitWords;
    static_assert(unitCount == std::tuple_size_v<std::remove_reference_t<decltype(words)>>);
    UnitClasses result{};
    result.occupied = bundle.occupiedUnits & ((1u << unitCount) - 1);
    for (uint32_t left = result.occupied; left != 0; left &= left - 1) {
        const uint32_t unit = static_cast<uint32_t>(std::countr_zero(left));
        const uint32_t sizeClass = sizeClassOf(unit, words[unit]);
        result.classes[unit] = sizeClass;
        result.payloadBits += widths[4 * unit + sizeClass];
    }
    return result;
}

constexpr uint32_t fourUnitMask(uint32_t subForm) {
    uint32_t mask = 0;
    for (uint32_t unit : fourUnitForms[subForm]) mask |= unitBit(unit);
    return mask;
}

constexpr uint32_t UNIT_SETS = 1u << unitCount;
constexpr int8_t NO_SUB_FORM = -1;

// The forms that carry each set of occupied units, worked out once: a bundle
// looks its form up instead of trying every form.
struct FormsByUnitSet {
    std::array<uint8_t, UNIT_SETS> pairForm{};        // 0 when no pair form holds exactly the set
    std::array<int8_t, UNIT_SETS> holdingSubForm{};   // lowest sub-form holding every unit of the set
    std::array<int8_t, UNIT_SETS> exactSubForm{};     // lowest sub-form of exactly the set
};

constexpr FormsByUnitSet makeFormsByUnitSet() {
    FormsByUnitSet forms{};
    for (uint32_t occupied = 0; occupied < UNIT_SETS; ++occupied) {
        for (uint32_t form = std::size(pairForms) - 1; form >= 1; --form)
            if ((unitBit(pairForms[form].unitA) | unitBit(pairForms[form].unitB)) == occupied)
                forms.pairForm[occupied] = static_cast<uint8_t>(form);
        forms.holdingSubForm[occupied] = NO_SUB_FORM;
        forms.exactSubForm[occupied] = NO_SUB_FORM;
        for (uint32_t subForm = std::size(fourUnitForms); subForm-- > 0;) {
            const uint32_t mask = fourUnitMask(subForm);
            if ((mask & occupied) == occupied) forms.holdingSubForm[occupied] = static_cast<int8_t>(subForm);
            if (mask == occupied) forms.exactSubForm[occupied] = static_cast<int8_t>(subForm);
        }
    }
    return forms;
}

constexpr FormsByUnitSet formsByUnitSet = makeFormsByUnitSet();

uint32_t pairFormOf(uint32_t occupied) { return occupied < UNIT_SETS ? formsByUnitSet.pairForm[occupied] : 0; }

// The lowest sub-form holding every occupied unit (exactly them when asked),
// or -1.
int32_t fourUnitFormOf(uint32_t occupied, bool exact) {
    if (occupied == unitBit(UNIT_SAU) && !exact) return SUB_FORM_FOR_LONE_SAU;
    if (occupied >= UNIT_SETS) return NO_SUB_FORM;
    return exact ? formsByUnitSet.exactSubForm[occupied] : formsByUnitSet.holdingSubForm[occupied];
}

// The number of units in a set of eight, counted in place.
constexpr uint32_t unitsIn(uint32_t occupied) {
    uint32_t count = occupied - ((occupied >> 1) & 0x55);
    count = (count & 0x33) + ((count >> 2) & 0x33);
    return (count + (count >> 4)) & 0x0F;
}
static_assert(unitsIn(0) == 0 && unitsIn(0xFF) == 8 && unitsIn(0xA5) == 4 && unitsIn(0x80) == 1);

// Zero bytes that make a bundle of that many bytes end on the alignment
// boundary; 0 when the 4-bit count cannot hold them or there is no boundary.
uint32_t paddingToBoundary(uint32_t bundleBytes, uint32_t codeSize) {
    const uint32_t alignment = asmOptions().alignment;
    if (alignment == 0) return 0;
    const uint32_t padding = (alignment - (bundleBytes + codeSize) % alignment) % alignment;
    return padding <= MAX_PADDING_BYTES ? padding : 0;
}

bool endsOnBoundary(uint32_t bundleBits, uint32_t codeSize) {
    const uint32_t alignment = asmOptions().alignment;
    return ((bundleBits + 7) / 8 + codeSize) % alignment == 0;
}

}  // namespace

uint32_t payloadWidth(const AsmPlatform& platform, uint32_t unit, uint32_t sizeClass) {
    // Unsigned: class 0 wraps round and is refused with the classes above 3.
    if (unit >= UNIT_COUNT || sizeClass - 1 >= SIZE_CLASS_COUNT) return 0;
    const size_t position = unit * SIZE_CLASS_COUNT + sizeClass - 1;
    return position < platform.unitWidths.size() ? static_cast<uint32_t>(platform.unitWidths[position]) : 0;
}

uint32_t Zenthra2Assembler::selectHeader(const std::string&, uint32_t) {
    const BundleState& bundle = bundleState();
    header = 0;
    const UnitClasses read = readUnitClasses(bundle, payloadWidthsOf(*this));
    const std::array<uint32_t, unitCount + 1>& classes = read.classes;
    const uint32_t occupied = read.occupied;
    const uint32_t payloadBits = read.payloadBits;

    if (bundle.compressedNop != 0) {
        if (!alignRequest || bundle.slotCount <= 2) {
            totalBits = payloadBits + (alignRequest ? PAIR_HEADER_BITS : 0);
        } else if (bundle.slotCount <= 4) {
            header = WIDE_NOP_HEADER;
            totalBits = payloadBits + FOUR_UNIT_HEADER_BITS;
        } else {
            const uint32_t codeSize = static_cast<uint32_t>(code.size());
            const uint32_t padding = paddingToBoundary((payloadBits + SLOT_ALL_HEADER_BITS + 7) / 8, codeSize);
            header = FORM_SLOT_ALL | padding << 4;
            totalBits = payloadBits + SLOT_ALL_HEADER_BITS + 8 * padding;
        }
        return static_cast<uint32_t>(header);
    }

    const uint32_t slots = bundle.slotCount;
    // At most one unit: no bit left once the lowest is cleared. (The build
    // targets processors without a population-count instruction, where
    // std::popcount is a library call.)
    if (slots <= 1 && (occupied & (occupied - 1)) == 0) {
        // A lone unit's form byte names the pair form that carries its class
        // field where the word holds it; no unit at all is a one-cycle NOP.
        header = occupied == 0 ? FORM_COMPRESSED_NOP : bundle.unitWords[std::countr_zero(occupied)] & 0xFF;
        totalBits = payloadBits + PAIR_HEADER_BITS;
        return static_cast<uint32_t>(header);
    }
    if (slots == 2) {
        if (const uint32_t form = pairFormOf(occupied); form != 0) {
            header = form | classes[pairForms[form].unitA] << 6 | classes[pairForms[form].unitB] << 4;
            totalBits = payloadBits + PAIR_HEADER_BITS;
            return static_cast<uint32_t>(header);
        }
    }
    int32_t subForm = -1;
    if ((slots == 2 || slots == 3) && occupied != 0) subForm = fourUnitFormOf(occupied, false);
    if (slots == 4 && unitsIn(occupied) == 4) subForm = fourUnitFormOf(occupied, true);
    if (subForm >= 0) {
        const uint32_t* units = fourUnitForms[subForm];
        header = FORM_FOUR_UNITS | static_cast<uint64_t>(subForm) << 4 | classes[units[0]] << 14 |
                 classes[units[1]] << 12 | classes[units[2]] << 10 | classes[units[3]] << 8;
        totalBits = payloadBits + FOUR_UNIT_HEADER_BITS;
        return static_cast<uint32_t>(header);
    }

    header = FORM_SLOT_ALL;
    for (uint32_t field = 0; field < std::size(slotAllOrder); ++field)
        header |= static_cast<uint64_t>(classes[slotAllOrder[field]]) << (22 - 2 * field);
    totalBits = payloadBits + SLOT_ALL_HEADER_BITS;
    const AsmOptions& options = asmOptions();
    if (alignRequest && !options.noSlotAllPromo) addSlotAllPadding();
    return static_cast<uint32_t>(header);
}

void Assembler::addSlotAllPadding() {
    const uint32_t codeSize = static_cast<uint32_t>(code.size());
    const uint32_t bytes = (totalBits + 7) / 8;
    if (asmOptions().alignment == 0) return;
    const uint32_t alignment = asmOptions().alignment;
    const uint32_t padding = (alignment - (bytes + codeSize) % alignment) % alignment;
    if (platform->limitsLabelPadding &&
        (bytes + padding > LIMITED_PADDED_BUNDLE_BYTES || codeSize % 16 == 14 || codeSize % 16 == 15)) {
        return;
    }
    // The count has four bits: a wider request keeps the bundle unpadded
    // rather than spill into the class fields.
    if (padding > MAX_PADDING_BYTES) return;
    objectFile.sectionAlignment = std::max(objectFile.sectionAlignment, LABEL_ALIGNMENT);
    header |= padding << 4;
    totalBits += 8 * padding;
}

uint32_t Assembler::promoteHeaderForAlignment(const std::string& file, uint32_t line) {
    const AsmOptions& options = asmOptions();
    BundleState& bundle = bundleState();
    if (options.alignment == 0) {
        alignRequest = false;
        return selectHeader(file, line);
    }
    if (bundle.compressedNop != 0 && bundle.slotCount == 1) {
        totalBits = PAIR_HEADER_BITS;
        const uint32_t cycles = (bundle.compressedNop >> 4 & 15) + 1;
        if (cycles >= 2 && (code.size() + 1) % options.alignment != 0) {
            // All but the last cycle go out at once; the last one becomes a
            // plain NOP that can be widened to end on the boundary.
            bundle.compressedNop = (cycles - 2) << 4;
            header = FORM_COMPRESSED_NOP;
            emitBundle(file, line);
            const uint32_t bundleLine = bundle.line;
            bundle.clear();
            bundle.setUnitWord(UNIT_BRU, platform->nopWord);
            bundle.slotCount = 1;
            bundle.line = bundleLine;
            header = 0;
            totalBits = 0;
        }
    }
    const uint32_t startingSlots = bundle.slotCount;
    uint32_t chosen = selectHeader(file, line);
    for (;;) {
        if (endsOnBoundary(totalBits, static_cast<uint32_t>(code.size()))) {
            alignRequest = false;
            objectFile.sectionAlignment = std::max(objectFile.sectionAlignment, LABEL_ALIGNMENT);
            return chosen;
        }
        if (bundle.slotCount <= 2) {
            bundle.slotCount = 3;
            chosen = selectHeader(file, line);
        } else if (bundle.slotCount <= 4) {
            if (options.noSlotAllPromo) {
                bundle.slotCount = 9;
            } else {
                bundle.slotCount = 5;
                chosen = selectHeader(file, line);
            }
        } else if (bundle.slotCount <= 8) {
            bundle.slotCount = 9;
            if (!options.noSlotAllPromo) chosen = selectHeader(file, line);
        } else {
            bundle.slotCount = startingSlots;
            chosen = selectHeader(file, line);
            alignRequest = false;
        }
        if (!alignRequest) return chosen;
    }
}

// The bytes are built from the header up: the header, then the payloads from
// the one right above it to the topmost, then any padding. Most bundles carry
// no relocation: the payload positions are only worked out for those that do.
void Zenthra2Assembler::buildBundleBits() {
    BundleState& bundle = bundleState();
    const uint32_t form = static_cast<uint32_t>(header & 15);
    const std::array<uint32_t, 32>& widths = payloadWidthsOf(*this);
    bundleBytes.clear();
    // Read only after the relocations are placed: a branch target puts its
    // byte offset into the BRU word.
    auto appendPayload = [&](uint32_t unit, uint32_t sizeClass) {
        if (sizeClass != 0) bundleBytes.put(bundle.unitWords[unit] >> 8, bundleWidths[unit]);
    };
    // The payloads of the units, listed from the one right above the header up.
    auto placeRelocationsAbove = [&](uint32_t headerSize, const uint32_t* unitsUp, uint32_t count) {
        if (relocationTags.empty()) return;
        std::array<uint32_t, 8> payloadStart{};
        std::array<bool, 8> inForm{};
        uint32_t start = headerSize;
        for (uint32_t i = 0; i < count; ++i) {
            payloadStart[unitsUp[i]] = start;
            inForm[unitsUp[i]] = true;
            start += bundleWidths[unitsUp[i]];
        }
        placeRelocations(payloadStart, inForm);
    };

    if (form == FORM_COMPRESSED_NOP) {
        bundleBytes.put(bundle.compressedNop, 8);
        bundleCycles = (bundle.compressedNop >> 4 & 15) + 1;
        extraBytes = 1;
        headerBits = 0;
        return;
    }
    if (form < FORM_FOUR_UNITS) {
        const PairForm& pair = pairForms[form];
        const uint32_t classA = static_cast<uint32_t>(header >> 6) & 3;
        const uint32_t classB = static_cast<uint32_t>(header >> 4) & 3;
        bundleWidths[pair.unitA] = widths[4 * pair.unitA + classA];
        bundleWidths[pair.unitB] = widths[4 * pair.unitB + classB];
        const uint32_t unitsUp[2] = {pair.unitB, pair.unitA};
        placeRelocationsAbove(PAIR_HEADER_BITS, unitsUp, 2);
        // Form 13 without payloads would read as a PEU/IAU pair of nothing:
        // it is written as a one-cycle NOP byte.
        const bool emptyPair = form == 13 && classA == 0 && classB == 0;
        bundleBytes.put(emptyPair ? 0 : header, PAIR_HEADER_BITS);
        appendPayload(pair.unitB, classB);
        appendPayload(pair.unitA, classA);
        headerBits = PAIR_HEADER_BITS;
        return;
    }
    if (form == FORM_FOUR_UNITS) {
        const uint32_t subForm = static_cast<uint32_t>(header >> 4) & 15;
        std::array<uint32_t, 4> classes{};
        const uint32_t* units = fourUnitForms[std::min<uint32_t>(subForm, std::size(fourUnitForms) - 1)];
        for (uint32_t column = 0; column < 4; ++column) {
            classes[column] = static_cast<uint32_t>(header >> (14 - 2 * column)) & 3;
            bundleWidths[units[column]] = widths[4 * units[column] + classes[column]];
        }
        const uint32_t unitsUp[4] = {units[3], units[2], units[1], units[0]};
        placeRelocationsAbove(FOUR_UNIT_HEADER_BITS, unitsUp, 4);
        bundleBytes.put(header, FOUR_UNIT_HEADER_BITS);
        for (int32_t column = 3; column >= 0; --column) appendPayload(units[column], classes[column]);
        headerBits = FOUR_UNIT_HEADER_BITS;
        return;
    }
    const uint32_t padding = static_cast<uint32_t>(header >> 4) & 15;
    std::array<uint32_t, 8> classes{};
    for (uint32_t field = 0; field < std::size(slotAllOrder); ++field) {
        classes[field] = static_cast<uint32_t>(header >> (22 - 2 * field)) & 3;
        bundleWidths[slotAllOrder[field]] = widths[4 * slotAllOrder[field] + classes[field]];
    }
    static constexpr uint32_t slotAllUp[8] = {slotAllOrder[7], slotAllOrder[6], slotAllOrder[5], slotAllOrder[4],
                                              slotAllOrder[3], slotAllOrder[2], slotAllOrder[1], slotAllOrder[0]};
    placeRelocationsAbove(SLOT_ALL_HEADER_BITS, slotAllUp, 8);
    bundleBytes.put(header, SLOT_ALL_HEADER_BITS);
    for (int32_t field = 7; field >= 0; --field) appendPayload(slotAllOrder[field], classes[field]);
    bundleBytes.putZeroBytes(padding);
    headerBits = slotAllHeaderBits + 8 * padding;
}

// The relocations of this bundle are the last records of the file's list,
// matched with the unit tags the pipe left. Immediate records carry the
// section offset of the bundle, the delay-slot and label records its offset
// in the code buffer; the two differ in a section that was entered again.
void Zenthra2Assembler::placeRelocations(const std::array<uint32_t, 8>& payloadStart,
                                         const std::array<bool, 8>& inForm) {
    if (relocationTags.empty()) return;
    RelocationList& relocations = objectFile.relocations;
    const uint32_t codeSize = static_cast<uint32_t>(code.size());
    BranchSizeFixup& fixup = branchSizeFixup();
    for (uint64_t position = relocations.size(); position > 0 && !relocationTags.empty(); --position) {
        RelocationRecord& record = relocations.at(position - 1);
        const bool fixupKind = record.kind == RELOC_JUMP_DELAY_BYTES || record.kind == RELOC_LABEL_FIELD ||
                               record.kind == RELOC_BRA_DELAY_BYTES;
        if (record.offset != (fixupKind ? codeSize : objectFile.locationCounter)) break;
        const uint32_t unit = relocationTags.back();
        relocationTags.pop_back();
        if (unit >= unitCount || !inForm[unit]) continue;
        const uint32_t start = payloadStart[unit];
        if (unit == UNIT_LSU0 || unit == UNIT_LSU1) {
            const bool addressImmediate = record.kind == RELOC_LDA_STA || record.kind == RELOC_LOCAL_LDA_STA;
            record.bitPos = start + (addressImmediate ? 15 : 8);
            record.width = addressImmediate ? 17 : 16;
            continue;
        }
        if (unit != UNIT_BRU) continue;
        switch (record.kind) {
            case RELOC_BRA_DELAY_BYTES:
                record.bitPos = start + platform->branchFieldBitOffset + platform->branchFieldWidth;
                record.width = 8;
                break;
            case RELOC_LABEL_FIELD:
                record.bitPos = start + 12;
                record.width = 8;
                break;
            case RELOC_JUMP_DELAY_BYTES: {
                // The byte count goes into the branch's own size field, the
                // top byte of its payload: bits 8-15 of a 16-bit payload, but
                // 12-19 of the 20-bit payload of a SWP of two registers,
                // whose bits 8-11 belong to a register field.
                const uint32_t sizeClass = static_cast<uint32_t>(bundleState().unitWords[UNIT_BRU] >> 6) & 3;
                const uint32_t payloadBits = payloadWidthsOf(*this)[4 * UNIT_BRU + sizeClass];
                record.bitPos = start + (payloadBits >= 16 ? payloadBits - 8 : 8);
                record.width = 8;
                break;
            }
            default:
                record.bitPos = start + platform->branchFieldBitOffset;
                record.width = platform->branchFieldWidth;
                // The target field starts out holding the byte offset of the
                // field within the bundle.
                BundleState& bundle = bundleState();
                bundle.setUnitWord(UNIT_BRU, bundle.unitWords[UNIT_BRU] |
                                                 static_cast<uint64_t>((record.bitPos >> 3) & platform->branchFieldMask)
                                                     << platform->branchFieldShift);
                break;
        }
        if (fixupKind) {
            fixup.relocationIndex = static_cast<uint32_t>(position - 1);
            if (record.kind != RELOC_LABEL_FIELD) byteCountPlaced = true;
        }
    }
    // Every tag belongs to this bundle's records: none may be left to pair
    // with the records of a later bundle.
    relocationTags.clear();
}
