#include "analyzer/analyzer_objects.h"

#include "analyzer/element_lanes.h"
#include "analyzer/instr_resource_table.h"
#include "assembler/asm_instruction.h"

CAsmObject::CAsmObject(PooledString text, uint32_t kind, PooledString file, uint32_t line)
    : objectKind(kind), objectText(std::move(text)), fileName(std::move(file)), lineNumber(line) {}

CAsmObject::~CAsmObject() {
    if (prevObject != nullptr) {
        prevObject->setNext(nextObject);
    }
    if (nextObject != nullptr) {
        nextObject->setPrev(prevObject);
    }
}

CInstruction::CInstruction(const AsmInstruction& source, const InstrResourceTable& rows)
    : CAsmObject(PooledString(source.mnemonic), OBJECT_INSTRUCTION, PooledString(source.file), source.line),
      table(&rows) {
    // The low 32 bits of the pass's analyzer id are the row index.
    int32_t index = static_cast<int32_t>(static_cast<uint32_t>(source.analyzerId));
    if (!rows.contains(index)) {
        return;
    }
    rowIndex = index;
    operandTexts = source.operands;
    elementBits = elementWidthOf(source.mnemonic);
    resourceUsages = rows.rows()[static_cast<size_t>(index)].usages;
}

const char* CInstruction::rowMnemonic() const {
    return table->contains(rowIndex) ? table->rows()[static_cast<size_t>(rowIndex)].mnemonic : "";
}

InstrFlags CInstruction::rowFlags() const { return table->flags(rowIndex); }

std::string CInstruction::elementToLane(const std::string& operand) const {
    return ::elementToLane(elementBits, operand);
}

std::string CInstruction::laneToElement(const std::string& name) const { return ::laneToElement(elementBits, name); }
