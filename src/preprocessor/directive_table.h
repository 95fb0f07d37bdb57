#pragma once
// The directive keyword table. Both the preprocessor walk and the assembly
// pass dispatch on these numbers, so the ids are fixed: 0 ".abort" to
// 88 ".cfi_sections", and DIRECTIVE_NONE (89) for a word that is no directive.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

enum DirectiveId : int32_t {
    DIRECTIVE_ABORT = 0,
    DIRECTIVE_ASCII = 1,
    DIRECTIVE_ASCIIZ = 2,
    DIRECTIVE_ALIAS = 3,
    DIRECTIVE_ALIGN = 4,
    DIRECTIVE_LALIGN = 5,
    DIRECTIVE_CODE = 6,
    DIRECTIVE_CSR = 7,
    DIRECTIVE_DATA = 8,
    DIRECTIVE_DEBUG = 9,
    DIRECTIVE_ELSE = 10,
    DIRECTIVE_ELSEIF = 11,
    DIRECTIVE_END = 12,
    DIRECTIVE_ENDIF = 13,
    DIRECTIVE_ENDR = 14,
    DIRECTIVE_EQU = 15,
    DIRECTIVE_EQUIV = 16,
    DIRECTIVE_ERR = 17,
    DIRECTIVE_EXITM = 18,
    DIRECTIVE_FILL = 19,
    DIRECTIVE_FILE = 20,
    DIRECTIVE_IFNES = 21,
    DIRECTIVE_INCBIN = 22,
    DIRECTIVE_INCLUDE = 23,
    DIRECTIVE_INT = 24,
    DIRECTIVE_IRP = 25,
    DIRECTIVE_LINE = 26,
    DIRECTIVE_LINKONCE = 27,
    DIRECTIVE_LN = 28,
    DIRECTIVE_LIST = 29,
    DIRECTIVE_LOC = 30,
    DIRECTIVE_LONG = 31,
    DIRECTIVE_MACRO = 32,
    DIRECTIVE_PURGEM = 33,
    DIRECTIVE_ENDM = 34,
    DIRECTIVE_NOLIST = 35,
    DIRECTIVE_NOWARN = 36,
    DIRECTIVE_NOWARNEND = 37,
    DIRECTIVE_PRINT = 38,
    DIRECTIVE_REPT = 39,
    DIRECTIVE_REPEAT = 40,
    DIRECTIVE_RESETALLSYMBOLS = 41,
    DIRECTIVE_SECTION = 42,
    DIRECTIVE_SET = 43,
    DIRECTIVE_UNSET = 44,
    DIRECTIVE_UNSETALL = 45,
    DIRECTIVE_ESC_DBRK = 46,
    DIRECTIVE_SHORT = 47,
    DIRECTIVE_BYTE = 48,
    DIRECTIVE_SINGLE = 49,
    DIRECTIVE_SIZE = 50,
    DIRECTIVE_STRING = 51,
    DIRECTIVE_FLOAT = 52,
    DIRECTIVE_FLOAT32 = 53,
    DIRECTIVE_FLOAT16 = 54,
    DIRECTIVE_HIDDEN = 55,
    DIRECTIVE_HWORD = 56,
    DIRECTIVE_IF = 57,
    DIRECTIVE_IFDEF = 58,
    DIRECTIVE_IFC = 59,
    DIRECTIVE_IFEQ = 60,
    DIRECTIVE_IFEQS = 61,
    DIRECTIVE_IFGE = 62,
    DIRECTIVE_IFGT = 63,
    DIRECTIVE_IFLE = 64,
    DIRECTIVE_IFLT = 65,
    DIRECTIVE_IFNC = 66,
    DIRECTIVE_IFNDEF = 67,
    DIRECTIVE_IFNOTDEF = 68,
    DIRECTIVE_IFNE = 69,
    DIRECTIVE_TYPE = 70,
    DIRECTIVE_VERSION = 71,
    DIRECTIVE_WEAK = 72,
    DIRECTIVE_WORD = 73,
    DIRECTIVE_REGION = 74,
    DIRECTIVE_ENDREGION = 75,
    DIRECTIVE_128 = 76,
    DIRECTIVE_64 = 77,
    DIRECTIVE_ENDB = 78,
    DIRECTIVE_GLOBAL = 79,
    DIRECTIVE_LABEL = 80,
    DIRECTIVE_SALIGN = 81,
    DIRECTIVE_LONGLONG = 82,
    DIRECTIVE_NOLOAD = 83,  // ".noload" and ".bss"
    DIRECTIVE_CFI_STARTPROC = 84,
    DIRECTIVE_CFI_ENDPROC = 85,
    DIRECTIVE_CFI_DEF_CFA_OFFSET = 86,
    DIRECTIVE_CFI_OFFSET = 87,
    DIRECTIVE_CFI_SECTIONS = 88,
    DIRECTIVE_NONE = 89,
};

// How a directive's operands end: what may follow its word.
enum class OperandEnd : uint8_t {
    // Nothing: an operand is refused ("This operation accepts no parameter").
    // A row that names no kind is this one, so a directive added later is
    // checked until its row says what it reads.
    NONE,
    // A list the handler reads to its end. The pass first takes one comma
    // with nothing after it off the text, as the end of the list, and
    // refuses an item left out (a comma first, or a second comma after one)
    // before the handler runs.
    LIST,
    // The same list, of which the handler reads the leading items it takes
    // and drops what follows them unread.
    LIST_HEAD,
    // The handler reads its first operand, up to a blank, a comma or a ";",
    // and drops the rest unread.
    FIRST,
    // The handler reads the whole rest itself as written and refuses what
    // it cannot read.
    WHOLE,
    // Accepted, changes nothing, whatever follows.
    IGNORED,
};

struct DirectiveEntry {
    const char* name;
    DirectiveId id;
    OperandEnd operands = OperandEnd::NONE;
};

// 90 directive words and the closing entry {"", DIRECTIVE_NONE}.
inline constexpr size_t DIRECTIVE_TABLE_SIZE = 91;
extern const DirectiveEntry DirectiveTable[DIRECTIVE_TABLE_SIZE];

// Exact, case-sensitive match of the whole word; DIRECTIVE_NONE otherwise.
DirectiveId lookupDirectiveId(std::string_view word);

// The word of a line is its text up to the first space at or after the
// second character (the whole text when there is none).
std::string_view lineDirectiveWord(std::string_view text);
DirectiveId lookupLineDirectiveId(std::string_view text);

// DIRECTIVE_NONE has no kind of its own: a word that is no directive is
// refused as such, never for its operands (IGNORED).
OperandEnd operandEndOf(DirectiveId id);
// Whether the text after the directive word (leading blanks or not) holds an
// operand that the directive refuses: the one check of every caller that
// acts on a directive reading nothing.
bool operandsForbidden(DirectiveId id, std::string_view operandText);
