#include "preprocessor/directive_table.h"

#include <array>
#include <cstddef>

// A row that names no operand kind takes no operand (OperandEnd::NONE).
constexpr DirectiveEntry DirectiveTable[DIRECTIVE_TABLE_SIZE] = {
    {".abort", DIRECTIVE_ABORT},
    {".ascii", DIRECTIVE_ASCII, OperandEnd::WHOLE},  // strings, the line read whole before a byte is stored
    {".asciiz", DIRECTIVE_ASCIIZ, OperandEnd::WHOLE},  // strings, the line read whole before a byte is stored
    {".alias", DIRECTIVE_ALIAS, OperandEnd::LIST},
    {".align", DIRECTIVE_ALIGN, OperandEnd::WHOLE},  // one number as a whole: "4," is a bad value
    {".lalign", DIRECTIVE_LALIGN},  // NONE; its own message ("Invalid alignment specificator")
    {".code", DIRECTIVE_CODE, OperandEnd::FIRST},  // a section name, or the default
    {".csr", DIRECTIVE_CSR},
    {".data", DIRECTIVE_DATA, OperandEnd::FIRST},  // a section name, or the default
    {".debug", DIRECTIVE_DEBUG, OperandEnd::FIRST},  // a section name that must begin with ".debug_"
    {".else", DIRECTIVE_ELSE},  // NONE; its own message, and the branch still switches
    {".elseif", DIRECTIVE_ELSEIF, OperandEnd::WHOLE},  // a condition, evaluated as one expression
    {".end", DIRECTIVE_END},  // refused, and still ends the source: one message, no cascade
    {".endif", DIRECTIVE_ENDIF},  // NONE; its own message, and the block still closes
    {".endr", DIRECTIVE_ENDR},  // refused, and still closes its block: one message, no cascade
    {".equ", DIRECTIVE_EQU, OperandEnd::WHOLE},  // a name and its value text
    {".equiv", DIRECTIVE_EQUIV},  // defines nothing here: a name and value would be lost
    {".err", DIRECTIVE_ERR, OperandEnd::WHOLE},  // the message, as written
    {".exitm", DIRECTIVE_EXITM},  // refused, and still ends the expansion: one message, no cascade
    {".fill", DIRECTIVE_FILL, OperandEnd::WHOLE},  // count, size and value, each item refused on its own
    {".file", DIRECTIVE_FILE, OperandEnd::WHOLE},  // a number and a name, a quoted name ending at its quote
    {".ifnes", DIRECTIVE_IFNES, OperandEnd::WHOLE},  // two strings compared
    {".incbin", DIRECTIVE_INCBIN, OperandEnd::WHOLE},  // one file name
    {".include", DIRECTIVE_INCLUDE, OperandEnd::WHOLE},  // one file name
    {".int", DIRECTIVE_INT, OperandEnd::WHOLE},  // data items, each refused on its own
    {".irp", DIRECTIVE_IRP, OperandEnd::WHOLE},  // a placeholder and values; an empty item is a value
    {".line", DIRECTIVE_LINE, OperandEnd::IGNORED},
    {".linkonce", DIRECTIVE_LINKONCE, OperandEnd::WHOLE},  // one type word
    {".ln", DIRECTIVE_LN, OperandEnd::IGNORED},
    {".list", DIRECTIVE_LIST},
    {".loc", DIRECTIVE_LOC, OperandEnd::LIST},  // its fields, to the last sub-directive
    {".long", DIRECTIVE_LONG, OperandEnd::WHOLE},  // data items, each refused on its own
    {".macro", DIRECTIVE_MACRO, OperandEnd::WHOLE},  // a name and its parameters
    {".purgem", DIRECTIVE_PURGEM, OperandEnd::WHOLE},  // one macro name, more is refused
    // NONE: only a line that is exactly ".endm" closes a definition, so one
    // with an operand leaves the definition open (no guess at what was
    // meant); a stray one is "Unexpected .endm directive".
    {".endm", DIRECTIVE_ENDM},
    {".nolist", DIRECTIVE_NOLIST},
    {".nowarn", DIRECTIVE_NOWARN, OperandEnd::LIST},
    {".nowarnend", DIRECTIVE_NOWARNEND},
    // A quoted message and the name after its closing quote, or one name:
    // either way the rest is read whole.
    {".print", DIRECTIVE_PRINT, OperandEnd::WHOLE},
    {".rept", DIRECTIVE_REPT, OperandEnd::WHOLE},  // a count, evaluated as one expression
    {".repeat", DIRECTIVE_REPEAT, OperandEnd::WHOLE},  // a count, evaluated as one expression
    {".resetallsymbols", DIRECTIVE_RESETALLSYMBOLS},
    {".section", DIRECTIVE_SECTION, OperandEnd::LIST_HEAD},  // name, flags and type; items after them dropped
    {".set", DIRECTIVE_SET, OperandEnd::WHOLE},  // a name and its value text
    {".unset", DIRECTIVE_UNSET, OperandEnd::WHOLE},  // one symbol name
    {".unsetall", DIRECTIVE_UNSETALL},
    {".ESC_DBRK", DIRECTIVE_ESC_DBRK},
    {".short", DIRECTIVE_SHORT, OperandEnd::WHOLE},  // data items, each refused on its own
    {".byte", DIRECTIVE_BYTE, OperandEnd::WHOLE},  // data items, each refused on its own
    {".single", DIRECTIVE_SINGLE, OperandEnd::WHOLE},  // data items, each refused on its own
    {".size", DIRECTIVE_SIZE, OperandEnd::LIST},
    {".string", DIRECTIVE_STRING, OperandEnd::WHOLE},  // strings, the line read whole before a byte is stored
    {".float", DIRECTIVE_FLOAT, OperandEnd::WHOLE},  // data items, each refused on its own
    {".float32", DIRECTIVE_FLOAT32, OperandEnd::WHOLE},  // data items, each refused on its own
    {".float16", DIRECTIVE_FLOAT16, OperandEnd::WHOLE},  // data items, each refused on its own
    {".hidden", DIRECTIVE_HIDDEN, OperandEnd::IGNORED},
    {".hword", DIRECTIVE_HWORD, OperandEnd::WHOLE},  // data items, each refused on its own
    {".if", DIRECTIVE_IF, OperandEnd::WHOLE},  // a condition: names, strings or an expression
    {".ifdef", DIRECTIVE_IFDEF, OperandEnd::WHOLE},  // one name, the whole rest: "X junk" is no defined name
    {".ifc", DIRECTIVE_IFC, OperandEnd::WHOLE},  // a condition: names, strings or an expression
    {".ifeq", DIRECTIVE_IFEQ, OperandEnd::WHOLE},  // a condition: names, strings or an expression
    {".ifeqs", DIRECTIVE_IFEQS, OperandEnd::WHOLE},  // a condition: names, strings or an expression
    {".ifge", DIRECTIVE_IFGE, OperandEnd::WHOLE},  // a condition: names, strings or an expression
    {".ifgt", DIRECTIVE_IFGT, OperandEnd::WHOLE},  // a condition: names, strings or an expression
    {".ifle", DIRECTIVE_IFLE, OperandEnd::WHOLE},  // a condition: names, strings or an expression
    {".iflt", DIRECTIVE_IFLT, OperandEnd::WHOLE},  // a condition: names, strings or an expression
    {".ifnc", DIRECTIVE_IFNC, OperandEnd::WHOLE},  // a condition: names, strings or an expression
    {".ifndef", DIRECTIVE_IFNDEF, OperandEnd::WHOLE},  // one name, the whole rest: "X junk" is no defined name
    {".ifnotdef", DIRECTIVE_IFNOTDEF, OperandEnd::WHOLE},  // one name, the whole rest: "X junk" is no defined name
    {".ifne", DIRECTIVE_IFNE, OperandEnd::WHOLE},  // a condition: names, strings or an expression
    {".type", DIRECTIVE_TYPE, OperandEnd::LIST},
    {".version", DIRECTIVE_VERSION, OperandEnd::WHOLE},  // one version text
    {".weak", DIRECTIVE_WEAK, OperandEnd::LIST},
    {".word", DIRECTIVE_WORD, OperandEnd::WHOLE},  // data items, each refused on its own
    {".region", DIRECTIVE_REGION, OperandEnd::IGNORED},
    {".endregion", DIRECTIVE_ENDREGION, OperandEnd::IGNORED},
    {".128", DIRECTIVE_128},
    {".64", DIRECTIVE_64},
    {".endb", DIRECTIVE_ENDB},
    {".global", DIRECTIVE_GLOBAL, OperandEnd::IGNORED},
    {".label", DIRECTIVE_LABEL, OperandEnd::WHOLE},  // one symbol word, refused when it is none
    {".salign", DIRECTIVE_SALIGN, OperandEnd::WHOLE},  // one expression
    {".longlong", DIRECTIVE_LONGLONG, OperandEnd::WHOLE},  // data items, each refused on its own
    {".noload", DIRECTIVE_NOLOAD},  // NONE; its own message ("Invalid .bss/.noload syntax")
    {".bss", DIRECTIVE_NOLOAD},  // NONE; its own message ("Invalid .bss/.noload syntax")
    {".cfi_startproc", DIRECTIVE_CFI_STARTPROC},
    {".cfi_endproc", DIRECTIVE_CFI_ENDPROC},
    // One number as a whole: "8," is a bad offset.
    {".cfi_def_cfa_offset", DIRECTIVE_CFI_DEF_CFA_OFFSET, OperandEnd::WHOLE},
    {".cfi_offset", DIRECTIVE_CFI_OFFSET, OperandEnd::LIST},
    {".cfi_sections", DIRECTIVE_CFI_SECTIONS, OperandEnd::IGNORED},
    {"", DIRECTIVE_NONE},
};

namespace {

// Every statement of a file is looked up once or more, so the words sit in a
// small open-addressed table keyed on their length and three of their bytes.
// A power of two, well above twice the number of words, so that probe chains
// stay short and an empty slot always ends a search.
constexpr size_t WORD_SLOT_COUNT = 512;
constexpr size_t WORD_SLOT_MASK = WORD_SLOT_COUNT - 1;
static_assert(WORD_SLOT_COUNT > 2 * DIRECTIVE_TABLE_SIZE);

// For words of at least two bytes (every directive word is).
size_t wordSlotOf(std::string_view word) {
    const size_t length = word.size();
    const auto byteAt = [&](size_t i) { return static_cast<size_t>(static_cast<unsigned char>(word[i])); };
    const size_t third = length > 2 ? byteAt(2) : 0;
    return (length * 61 + byteAt(1) * 31 + third * 7 + byteAt(length - 1)) & WORD_SLOT_MASK;
}

class DirectiveWordIndex {
public:
    DirectiveWordIndex() {
        for (const DirectiveEntry& entry : DirectiveTable) {
            const std::string_view name(entry.name);
            if (name.empty()) continue;
            size_t slot = wordSlotOf(name);
            while (!names[slot].empty()) slot = (slot + 1) & WORD_SLOT_MASK;
            names[slot] = name;
            ids[slot] = entry.id;
        }
    }

    DirectiveId find(std::string_view word) const {
        for (size_t slot = wordSlotOf(word);; slot = (slot + 1) & WORD_SLOT_MASK) {
            if (names[slot].empty()) return DIRECTIVE_NONE;
            if (names[slot] == word) return ids[slot];
        }
    }

private:
    std::array<std::string_view, WORD_SLOT_COUNT> names{};
    std::array<DirectiveId, WORD_SLOT_COUNT> ids{};
};

}  // namespace

DirectiveId lookupDirectiveId(std::string_view word) {
    // Every directive word begins with a full stop and has a second byte;
    // most texts asked about do not.
    if (word.size() < 2 || word[0] != '.') return DIRECTIVE_NONE;
    static const DirectiveWordIndex index;
    return index.find(word);
}

std::string_view lineDirectiveWord(std::string_view text) {
    if (text.size() < 2) return text;
    size_t space = text.find(' ', 1);
    return space == std::string_view::npos ? text : text.substr(0, space);
}

DirectiveId lookupLineDirectiveId(std::string_view text) {
    return lookupDirectiveId(lineDirectiveWord(text));
}

namespace {

// The kinds by id, so that the pass asks without a search.
struct OperandEndsById {
    OperandEnd kindOf[DIRECTIVE_NONE + 1]{};
    constexpr OperandEndsById() {
        for (const DirectiveEntry& entry : DirectiveTable) kindOf[entry.id] = entry.operands;
    }
};

constexpr OperandEndsById OPERAND_ENDS;

}  // namespace

OperandEnd operandEndOf(DirectiveId id) {
    return id >= 0 && id < DIRECTIVE_NONE ? OPERAND_ENDS.kindOf[id] : OperandEnd::IGNORED;
}

bool operandsForbidden(DirectiveId id, std::string_view operandText) {
    return operandEndOf(id) == OperandEnd::NONE && operandText.find_first_not_of(' ') != std::string_view::npos;
}
