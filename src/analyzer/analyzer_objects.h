#pragma once
// What the analyzer keeps of the assembled code: one doubly linked list of
// instructions and pipe separators, in the order the assembly pass handed
// them over. Each instruction carries its issue cycle and its resource
// usages resolved to resource ids.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "analyzer/instr_resource_table.h"
#include "analyzer/row_choice_memo.h"
#include "analyzer/timeline.h"
#include "common/instr_resource_record.h"
#include "common/register_token.h"
#include "common/string_pool.h"

struct AnalyzedInstruction;
class CodeAnalyzer;
class ResourceTable;
struct RowFacts;

inline constexpr uint32_t OBJECT_INSTRUCTION = 2;
inline constexpr uint32_t OBJECT_SEPARATOR = 3;

inline constexpr uint32_t ALL_LANES = 0xFFFF;

class CAsmObject {
public:
    CAsmObject(std::string text, uint32_t kind, PooledString file, uint32_t line);
    // Links the two neighbours to each other.
    virtual ~CAsmObject();

    CAsmObject(const CAsmObject&) = delete;
    CAsmObject& operator=(const CAsmObject&) = delete;

    uint32_t kind() const { return objectKind; }
    CAsmObject* next() const { return nextObject; }
    CAsmObject* prev() const { return prevObject; }
    // The object's own copy, or for an instruction named as its row is, the
    // row's mnemonic, which lives as long as the analyzer's table.
    std::string_view text() const { return shownText; }
    const std::string& file() const { return fileEntry.str(); }
    uint32_t line() const { return lineNumber; }
    // An instruction's issue cycle; 0 for other objects. Kept here so that
    // the list's oldest object is judged without asking what it is first.
    uint32_t cycle() const { return issueCycle; }
    void setCycle(uint32_t cycle) { issueCycle = cycle; }
    void setNext(CAsmObject* object) { nextObject = object; }
    void setPrev(CAsmObject* object) { prevObject = object; }
    // Takes the object out of its list without touching its neighbours, for
    // reuse as a new object.
    void detach() {
        nextObject = nullptr;
        prevObject = nullptr;
    }

protected:
    // Gives a reused object the text and location of a new one. The file is
    // the pool's entry of its name when the caller has one (null otherwise),
    // and its name.
    void relocate(std::string_view text, const PooledString* pooledFile, std::string_view file, uint32_t line);
    // The same with a text that outlives the object, shown without a copy.
    void relocateLasting(std::string_view text, const PooledString* pooledFile, std::string_view file,
                         uint32_t line);
    // The same for an object whose text never changes.
    void relocate(const PooledString* pooledFile, std::string_view file, uint32_t line);

private:
    CAsmObject* nextObject = nullptr;
    CAsmObject* prevObject = nullptr;
    uint32_t objectKind;
    // A plain string: the window of kept objects is small, and a reused
    // object takes a new text without a look-up in the pool.
    std::string objectText;
    std::string_view shownText;
    // The pool's entry of the file name: the assembly pass hands over its
    // own, so that a statement of the file before is known as such by the
    // entry, without comparing the names.
    PooledString fileEntry;
    uint32_t lineNumber;
    uint32_t issueCycle = 0;
};

class CInstruction : public CAsmObject {
public:
    // Takes the mnemonic, location, first row and operands from the assembled
    // instruction; an instruction without a row (or with a row index outside
    // the table) keeps no operands and no usages. The usages are left to
    // resolveUsages, which copies them from the row it chooses: copying the
    // first row's here would be wasted.
    CInstruction(const AnalyzedInstruction& source, const InstrResourceTable& table);
    // Makes this object what the constructor would make of the instruction,
    // keeping the capacity of its usage and operand lists. Until resolution
    // the usages are those of the object's last use (none without a row).
    void assign(const AnalyzedInstruction& source, const InstrResourceTable& table);

    std::vector<ResourceUsage>& usages() { return resourceUsages; }
    const std::vector<ResourceUsage>& usages() const { return resourceUsages; }
    // How a timeline places the usages as resolution left them.
    const PlacementShape& placementShape() const { return shapeForPlacement; }
    int32_t tableIndex() const { return rowIndex; }
    // The operands as kept: upper-cased, and after resolution with their
    // elements renamed to lanes (generation B).
    size_t operandCount() const { return operandTotal; }
    std::string_view operand(size_t position) const {
        const uint32_t begin = position == 0 ? 0 : operandEnds[position - 1];
        return std::string_view(operandChars.data() + begin, operandEnds[position] - begin);
    }
    std::vector<std::string> operands() const;
    uint32_t mask() const { return laneMask; }
    void andMask(uint32_t value) { laneMask &= value; }
    uint32_t elementWidth() const;
    void orFlags(uint64_t value) { pipeFlags |= value; }
    bool hasPredicatePipe() const { return (pipeFlags & INSTR_PREDICATE_COMPUTE) != 0; }
    uint8_t inDelaySlots() const { return delaySlot; }
    void setInDelaySlots(uint8_t value) { delaySlot = value; }
    // Whether the instruction is named so; answered without comparing when
    // its text is the row's own.
    bool isRowMnemonic(std::string_view rowText) const {
        const std::string_view shown = text();
        return (shown.data() == rowText.data() && shown.size() == rowText.size()) || shown == rowText;
    }
    // The flags of the row that resolution chose, 0 without a row or
    // before resolution.
    InstrFlags rowFlags() const { return flagsOfRow; }

    // Turns the row's operand-relative usages into resource ids for these
    // operands, after choosing the row whose signature fits them, in a list
    // the caller lends for the operands' ids. Answers the placing steps of
    // the usages when the analyzer's memo keeps them for the row chosen
    // (valid until the next resolution), or none, when the placement works
    // them out itself.
    // readings: what the pass read the first operands as
    // (parseRegisterToken), when it hands them over with the instruction.
    std::span<const PlacingStep> resolveUsages(CodeAnalyzer& analyzer, std::vector<int32_t>& ids,
                                               std::span<const RegisterToken> readings = {});
    // A floating-point accumulate-and-write directly after an accumulating
    // instruction writes its results five cycles later (generation A).
    void applyAccumulatorDelay();

    std::string laneToElement(const std::string& name) const;

private:
    // signature holds one letter per operand and is changed in place.
    size_t chooseRow(std::string& signature, const std::string& alternative);
    // chooseRow for a shape the memo does not hold yet, kept there for the
    // later instructions of the shape. key: the instruction's first row and
    // its operands' letters; the row's mnemonic must be the instruction's.
    const RowChoiceMemo::Choice* rememberNewChoice(CodeAnalyzer& analyzer, const RowChoiceMemo::Key& key,
                                                   const std::vector<int32_t>& ids);
    // Moves the usages of the placement bits onto the ids of their register operands.
    void placeOnRegisters(uint32_t placements, const std::vector<int32_t>& ids, const ResourceTable& resources);
    // False when an operand switched the analysis off.
    bool resolveOperands(CodeAnalyzer& analyzer, const std::vector<int32_t>& ids, size_t resolvedLength);
    // facts: those of the row chosen.
    void splitReadWrite(const RowFacts& facts);

    const InstrResourceTable* table;
    std::vector<ResourceUsage> resourceUsages;
    PlacementShape shapeForPlacement;
    // Set when resolution moved a usage to other cycles than its row's.
    bool movedInTime = false;
    int32_t rowIndex = -1;
    // The flags of the chosen row, kept beside it: the row itself lies far
    // away in the table, and the flags are asked for again and again.
    InstrFlags flagsOfRow = 0;
    // The operand texts one after another, and where each ends: the buffers
    // keep their size from instruction to instruction, so that taking the
    // operands of the next one copies their bytes and nothing else.
    std::vector<char> operandChars;
    std::vector<uint32_t> operandEnds;
    size_t operandTotal = 0;
    // Replaces the operand's text from `offset` on, with a text of any length.
    void replaceOperandFrom(size_t position, size_t offset, std::string_view tail);
    // Reused by every resolution of this object, so that resolving allocates nothing.
    std::string signatureLetters;
    std::string digitFormLetters;
    uint32_t laneMask = ALL_LANES;
    uint64_t pipeFlags = 0;
    uint8_t delaySlot = 0;
};

// Stands between two instructions of one pipe.
class CSeparator : public CAsmObject {
public:
    CSeparator(const PooledString& file, uint32_t line) : CAsmObject("||", OBJECT_SEPARATOR, file, line) {}
    void assign(const PooledString& file, uint32_t line);
};

// The instruction behind an object of the list, or null for other objects.
inline CInstruction* asInstruction(CAsmObject* object) {
    return object != nullptr && object->kind() == OBJECT_INSTRUCTION ? static_cast<CInstruction*>(object) : nullptr;
}
inline const CInstruction* asInstruction(const CAsmObject* object) {
    return object != nullptr && object->kind() == OBJECT_INSTRUCTION ? static_cast<const CInstruction*>(object)
                                                                      : nullptr;
}
