// Operand resolution: an analyzer row describes an instruction form in
// general, with usages relative to its operands; here they become the
// resource ids of one recorded instruction's operands.

#include <algorithm>
#include <cstring>

#include "analyzer/analyzer_objects.h"
#include "analyzer/code_analyzer.h"
#include "analyzer/element_lanes.h"
#include "analyzer/instr_resource_table.h"
#include "analyzer/resource_table.h"
#include "common/numbers.h"

// The accumulate-and-write forms whose results a preceding accumulating
// instruction delays, and by how much.
static constexpr int32_t ACCUMULATOR_DELAY = 5;
static constexpr int32_t THREE_OPERAND_RESULT_CYCLE = 4;
static constexpr int32_t TWO_OPERAND_RESULT_CYCLE = 2;
// The usages that move with the result: write port, accumulators and (SAU
// rows) the condition code, by row form.
static const size_t THREE_OPERAND_DELAYED_USAGES[] = {4, 7};
static constexpr size_t THREE_OPERAND_CONDITION_USAGE = 8;
static const size_t TWO_OPERAND_DELAYED_USAGES[] = {3, 5};
static constexpr size_t TWO_OPERAND_CONDITION_USAGE = 6;

// The named-range entry that stands for a position without a register.
static const char* const NO_REGISTER_ENTRY = "--";

// Where the text's first dot lies, or npos. Nearly every operand is a
// register of two or three characters: those are looked at directly,
// without a call.
static size_t dotPosition(std::string_view text) {
    switch (text.size()) {
    case 0: return std::string_view::npos;
    case 1: return text[0] == '.' ? 0 : std::string_view::npos;
    case 2: return text[0] == '.' ? 0 : text[1] == '.' ? 1 : std::string_view::npos;
    case 3: return text[0] == '.' ? 0 : text[1] == '.' ? 1 : text[2] == '.' ? 2 : std::string_view::npos;
    default: return text.find('.');
    }
}

// The second signature's letter for an "m" operand: a number 0 to 9 gives its
// digit, a text that is no name and no number the digit 0.
static char digitFormOf(int32_t id, int32_t nameCount) {
    return static_cast<char>((48u + static_cast<uint32_t>(id) - static_cast<uint32_t>(nameCount)) & 0xFFu);
}

std::span<const PlacingStep> CInstruction::resolveUsages(CodeAnalyzer& analyzer, std::vector<int32_t>& ids,
                                                         std::span<const RegisterToken> readings) {
    movedInTime = false;
    if (rowIndex < 0) {
        ids.clear();
        shapeForPlacement = placementShapeOf(resourceUsages);
        return {};
    }
    ResourceTable& resources = analyzer.resources();
    const bool generationB = resources.isGenerationB();
    const RowFacts& rowFacts = analyzer.rowFactsOf(rowIndex);
    const bool textIsRowMnemonic = isRowMnemonic(table->mnemonicOf(static_cast<uint32_t>(rowIndex)));
    const size_t operandCount = operandTotal;
    // Every id that resolution reads is written below; only the count matters.
    if (ids.size() < operandCount) {
        ids.resize(operandCount);
    }
    const int32_t nameCount = resources.nameCount();
    const uint32_t halvedOperands = rowFacts.halvedOperands;
    // With a shape the memo can keep, the letters go into its key alone; the
    // signature texts are only needed when the row has to be chosen afresh.
    const bool rememberable = operandCount <= RowChoiceMemo::MAX_OPERANDS && textIsRowMnemonic;
    if (!rememberable) {
        signatureLetters.resize(operandCount);
        digitFormLetters.resize(operandCount);
    }
    RowChoiceMemo::Key shape;
    shape.row = rowIndex;
    shape.operandCount = static_cast<uint32_t>(operandCount);
    for (size_t i = 0; i < operandCount; ++i) {
        // The operands were upper-cased as they were taken. Generation B
        // renames elements to lanes, and only its letters tell dotted
        // operands apart.
        std::string_view text = operand(i);
        // A register the pass read already is not read again; nor is an
        // operand that names a lane half, whose id is the lane's.
        int32_t id = 0;
        char letter = 0;
        if (i < readings.size() && ResourceTable::namesPlainRegister(readings[i]) &&
            !ResourceTable::namesHalvedOperand(i, halvedOperands)) {
            id = resources.plainRegisterIdOf(readings[i]);
            letter = resources.plainRegisterLetter(readings[i]);
        } else {
            const size_t dot = generationB ? dotPosition(text) : std::string_view::npos;
            const bool hasDot = dot != std::string_view::npos;
            if (hasDot && text[0] == 'V') {
                const LaneEdit edit =
                    elementToLaneEditAt(textIsRowMnemonic ? rowFacts.elementWidth : elementWidth(), text, dot);
                if (!edit.lane.empty()) {
                    replaceOperandFrom(i, edit.from, edit.lane);
                    text = operand(i);
                }
            }
            id = resources.idOfOperand(text, static_cast<uint32_t>(i), halvedOperands);
            letter = resources.classLetter(id, hasDot);
        }
        const char digitForm = letter == 'm' ? digitFormOf(id, nameCount) : letter;
        ids[i] = id;
        if (rememberable) {
            RowChoiceMemo::addLetters(shape, i, letter, digitForm);
        } else {
            signatureLetters[i] = letter;
            digitFormLetters[i] = digitForm;
        }
    }
    const RowChoiceMemo::Choice* choice = nullptr;
    if (rememberable) {
        // Nearly every instruction finds its shape kept.
        choice = analyzer.rowChoices().find(shape);
        if (choice != nullptr) {
            rowIndex = choice->row;
        } else {
            choice = rememberNewChoice(analyzer, shape, ids);
        }
    }
    size_t resolvedLength = choice != nullptr ? choice->matchedLength : chooseRow(signatureLetters, digitFormLetters);
    if (choice != nullptr) {
        // Emptied, then appended: assigning over the usages of the object's
        // last use would branch on whether it held more or fewer.
        resourceUsages.clear();
        resourceUsages.insert(resourceUsages.end(), choice->usages, choice->usages + choice->usageCount);
        flagsOfRow = choice->flags;
    } else {
        const ResourceRow& row = table->rows()[static_cast<size_t>(rowIndex)];
        resourceUsages.assign(row.usages.begin(), row.usages.end());
        flagsOfRow = row.flags;
    }
    if (choice != nullptr && !choice->readsOperandTexts) {
        placeOnRegisters(choice->registerPlacements, ids, resources);
    } else if (!resolveOperands(analyzer, ids, resolvedLength)) {
        shapeForPlacement = placementShapeOf(resourceUsages);
        return {};
    }
    if (!resources.isGenerationB()) {
        applyAccumulatorDelay();
    }
    const RowFacts& chosenRow = analyzer.rowFactsOf(rowIndex);
    splitReadWrite(chosenRow);
    // Rows of register spans and named registers never take the row's shape
    // (unitPositionKnown), so the one-cycle shift of a span's loop register
    // needs no note.
    if (movedInTime || !chosenRow.unitPositionKnown) {
        shapeForPlacement = placementShapeOf(resourceUsages);
        return {};
    }
    shapeForPlacement = PlacementShape{chosenRow.reach, chosenRow.unitPosition};
    // The memo keeps steps only for rows whose usages resolution changes no
    // further than moving them onto the registers' ids.
    if (choice == nullptr || choice->readsOperandTexts) {
        return {};
    }
    return analyzer.rowChoices().stepsOf(*choice);
}

// The choice depends only on the first row, its mnemonic and the letters, so
// a choice made once answers every later instruction of the same shape.
const RowChoiceMemo::Choice* CInstruction::rememberNewChoice(CodeAnalyzer& analyzer, const RowChoiceMemo::Key& key,
                                                             const std::vector<int32_t>& ids) {
    RowChoiceMemo& memo = analyzer.rowChoices();
    const ResourceTable& resources = analyzer.resources();
    RowChoiceMemo::unpackLetters(key, signatureLetters, digitFormLetters);
    RowChoiceMemo::Choice choice;
    choice.matchedLength = static_cast<uint8_t>(chooseRow(signatureLetters, digitFormLetters));
    choice.row = rowIndex;
    const ResourceRow& row = table->rows()[static_cast<size_t>(rowIndex)];
    choice.readsOperandTexts = (row.flags & (INSTR_NAMED_REGISTER_OPERAND | INSTR_REGISTER_SPAN_OPERAND)) != 0;
    choice.usageCount = static_cast<uint32_t>(row.usages.size());
    choice.usages = row.usages.data();
    choice.flags = row.flags;
    // Whether an operand is a register follows from its letter, so the
    // placements are the same for every instruction of the key.
    for (size_t i = 0; i < choice.matchedLength && i < row.usages.size(); ++i) {
        if (ids[i] < resources.nameCount() && resources.isRegisterOperandId(ids[i]) && row.usages[i].first < 0) {
            choice.registerPlacements |= static_cast<uint16_t>(1u << i);
        }
    }
    // The steps of every usage but those an operand moves: those are
    // operand-relative in the row, and so left to their usage by the plan.
    std::vector<PlacingStep> steps;
    const RowFacts& facts = analyzer.rowFactsOf(choice.row);
    if (!choice.readsOperandTexts && facts.readWritePosition < 0 && facts.unitPositionKnown) {
        analyzer.placementTimeline().planPlacement(row.usages, facts.unitPosition, steps);
        Timeline::groupStepsBySlot(row.usages, steps);
    }
    memo.insert(key, choice, steps);
    return memo.find(key);
}

// The first row of the mnemonic whose signature begins with the operands'
// signature; failing that, with its last letter in digit form; failing that,
// with one letter less. Answers the length matched, 0 when nothing matched
// (the first row then stays).
size_t CInstruction::chooseRow(std::string& signature, const std::string& alternative) {
    const auto range = table->variantRange(text(), rowIndex);
    const uint32_t first = range.first;
    const uint32_t end = range.second;
    auto rowBeginningWith = [&](std::string_view wanted) -> int32_t {
        for (uint32_t index = first; index < end; ++index) {
            if (table->signatureOf(index).starts_with(wanted)) {
                return static_cast<int32_t>(index);
            }
        }
        return -1;
    };
    // Only the last letter of the wanted prefix ever takes its digit form, and
    // it leaves the prefix before the next, shorter try.
    for (size_t length = signature.size(); length > 0; --length) {
        std::string_view wanted(signature.data(), length);
        int32_t row = rowBeginningWith(wanted);
        char digitForm = alternative[length - 1];
        if (row < 0 && digitForm != signature[length - 1]) {
            signature[length - 1] = digitForm;
            row = rowBeginningWith(wanted);
        }
        if (row >= 0) {
            rowIndex = row;
            return length;
        }
    }
    return 0;
}

// An operand-relative usage on a register operand: -1 starts at the
// operand's own id, -3 two ids further; an extent running past the end of
// the register group continues at its start.
static void placeOnRegister(ResourceUsage& usage, int32_t id, const ResourceTable& resources) {
    int64_t first = static_cast<int64_t>(id) - usage.first - 1;
    int64_t last = first + usage.last;
    // An extent that ends at or before the operand's own id stays inside its
    // group: nearly every usage holds the one register named.
    if (last > id) {
        const ResourceRange* group = resources.rangeOf(id);
        if (group != nullptr && last > group->last()) {
            last = group->first() + (last - group->last() - 1);
        }
    }
    usage.first = static_cast<int32_t>(first);
    usage.last = static_cast<int32_t>(last);
}

static bool namesRegisters(const NamedResourceRange* entry, const NamedResourceRangeTable& table) {
    return entry != table.end && entry->name != NO_REGISTER_ENTRY;
}

// A span of special registers: from the entry operand 0 names to the last
// id of the entry `count` places further on. Counts pointing outside the
// table stop at its first or last entry.
static void placeOnRegisterSpan(ResourceUsage& usage, std::string_view start, std::string_view count,
                                const ResourceTable& resources) {
    const NamedResourceRangeTable& ranges = resources.namedRanges();
    const NamedResourceRange* entry = resources.findNamedRange(start);
    if (namesRegisters(entry, ranges)) {
        uint32_t value = 0;
        if (!parseNumber(std::string(count), value)) {
            value = 0;
        }
        int64_t position = (entry - ranges.begin) + static_cast<int64_t>(static_cast<int32_t>(value));
        position = std::clamp<int64_t>(position, 0, static_cast<int64_t>(ranges.size()) - 1);
        usage.first = static_cast<int32_t>(entry->first);
        usage.last = static_cast<int32_t>(ranges[static_cast<size_t>(position)].last);
    }
    // A loop register takes effect one cycle later.
    for (int64_t id = usage.first; id <= usage.last; ++id) {
        if (resources.isLoopResource(static_cast<int32_t>(id))) {
            ++usage.fromCycle;
            ++usage.toCycle;
            break;
        }
    }
}

void CInstruction::placeOnRegisters(uint32_t placements, const std::vector<int32_t>& ids,
                                    const ResourceTable& resources) {
    for (size_t i = 0; placements != 0; ++i, placements >>= 1) {
        if (placements & 1u) {
            placeOnRegister(resourceUsages[i], ids[i], resources);
        }
    }
}

bool CInstruction::resolveOperands(CodeAnalyzer& analyzer, const std::vector<int32_t>& ids, size_t resolvedLength) {
    ResourceTable& resources = analyzer.resources();
    const InstrFlags flags = rowFlags();
    for (size_t i = 0; i < resolvedLength && i < resourceUsages.size(); ++i) {
        ResourceUsage& usage = resourceUsages[i];
        int32_t id = ids[i];
        if (id < resources.nameCount() && resources.isRegisterOperandId(id)) {
            if (usage.first < 0) {
                placeOnRegister(usage, id, resources);
            }
        } else if (flags & INSTR_NAMED_REGISTER_OPERAND) {
            const NamedResourceRange* entry = resources.findNamedRange(operand(i));
            if (namesRegisters(entry, resources.namedRanges())) {
                usage.first = static_cast<int32_t>(entry->first);
                usage.last = static_cast<int32_t>(entry->last);
            }
            if (flags & INSTR_LOOP_REGISTER_OPERAND) {
                if (resources.isLoopResource(usage.first)) {
                    ++usage.fromCycle;
                    ++usage.toCycle;
                    movedInTime = true;
                }
                // Code that writes the loop bounds cannot be followed cycle by cycle.
                if (usage.first == resources.loopBeginId() || usage.first == resources.loopEndId()) {
                    analyzer.setFlags(CodeAnalyzer::ANALYSIS_OFF);
                    return false;
                }
            }
        } else if ((flags & INSTR_REGISTER_SPAN_OPERAND) && i == 0 && operandTotal >= 2) {
            placeOnRegisterSpan(usage, operand(0), operand(1), resources);
            ++i;  // the count is no resource
        }
    }
    return true;
}

void CInstruction::applyAccumulatorDelay() {
    if (!(rowFlags() & INSTR_ACC_WRITE_DELAY) || resourceUsages.empty()) {
        return;
    }
    int32_t resultCycle = resourceUsages[0].fromCycle;
    bool threeOperands = operandTotal >= 3 && resultCycle == THREE_OPERAND_RESULT_CYCLE && !operand(2).empty();
    bool twoOperands = !threeOperands && operandTotal >= 2 && resultCycle == TWO_OPERAND_RESULT_CYCLE &&
                       !operand(1).empty();
    if (!threeOperands && !twoOperands) {
        return;
    }
    int64_t previousCycle = static_cast<int64_t>(cycle()) - 1;
    bool delayed = false;
    for (CAsmObject* object = prev(); object != nullptr; object = object->prev()) {
        const CInstruction* earlier = asInstruction(object);
        if (earlier == nullptr) {
            continue;
        }
        int64_t earlierCycle = earlier->cycle();
        if (earlierCycle < previousCycle) {
            break;
        }
        if (earlierCycle == previousCycle && (earlier->rowFlags() & (INSTR_ACCUMULATE | INSTR_ACC_WRITE_FORM))) {
            delayed = true;
            break;
        }
    }
    if (!delayed) {
        return;
    }
    movedInTime = true;
    auto delay = [this](size_t position) {
        if (position < resourceUsages.size()) {
            resourceUsages[position].fromCycle += ACCUMULATOR_DELAY;
            resourceUsages[position].toCycle += ACCUMULATOR_DELAY;
        }
    };
    delay(0);
    if (threeOperands) {
        for (size_t position : THREE_OPERAND_DELAYED_USAGES) delay(position);
        delay(THREE_OPERAND_CONDITION_USAGE);
    } else {
        for (size_t position : TWO_OPERAND_DELAYED_USAGES) delay(position);
        delay(TWO_OPERAND_CONDITION_USAGE);
    }
}

// The row's read-write usage: a read in its first cycle, then a write in its
// last.
void CInstruction::splitReadWrite(const RowFacts& facts) {
    if (facts.readWritePosition >= 0) {
        splitReadWriteUsage(resourceUsages, facts.readWritePosition);
    }
}
