#include "preprocessor/directive_table.h"

#include <array>
#include <cstddef>

const DirectiveEntry DirectiveTable[DIRECTIVE_TABLE_SIZE] = {
    {".abort", DIRECTIVE_ABORT},
    {".ascii", DIRECTIVE_ASCII},
    {".asciiz", DIRECTIVE_ASCIIZ},
    {".alias", DIRECTIVE_ALIAS},
    {".align", DIRECTIVE_ALIGN},
    {".lalign", DIRECTIVE_LALIGN},
    {".code", DIRECTIVE_CODE},
    {".csr", DIRECTIVE_CSR},
    {".data", DIRECTIVE_DATA},
    {".debug", DIRECTIVE_DEBUG},
    {".else", DIRECTIVE_ELSE},
    {".elseif", DIRECTIVE_ELSEIF},
    {".end", DIRECTIVE_END},
    {".endif", DIRECTIVE_ENDIF},
    {".endr", DIRECTIVE_ENDR},
    {".equ", DIRECTIVE_EQU},
    {".equiv", DIRECTIVE_EQUIV},
    {".err", DIRECTIVE_ERR},
    {".exitm", DIRECTIVE_EXITM},
    {".fill", DIRECTIVE_FILL},
    {".file", DIRECTIVE_FILE},
    {".ifnes", DIRECTIVE_IFNES},
    {".incbin", DIRECTIVE_INCBIN},
    {".include", DIRECTIVE_INCLUDE},
    {".int", DIRECTIVE_INT},
    {".irp", DIRECTIVE_IRP},
    {".line", DIRECTIVE_LINE},
    {".linkonce", DIRECTIVE_LINKONCE},
    {".ln", DIRECTIVE_LN},
    {".list", DIRECTIVE_LIST},
    {".loc", DIRECTIVE_LOC},
    {".long", DIRECTIVE_LONG},
    {".macro", DIRECTIVE_MACRO},
    {".purgem", DIRECTIVE_PURGEM},
    {".endm", DIRECTIVE_ENDM},
    {".nolist", DIRECTIVE_NOLIST},
    {".nowarn", DIRECTIVE_NOWARN},
    {".nowarnend", DIRECTIVE_NOWARNEND},
    {".print", DIRECTIVE_PRINT},
    {".rept", DIRECTIVE_REPT},
    {".repeat", DIRECTIVE_REPEAT},
    {".resetallsymbols", DIRECTIVE_RESETALLSYMBOLS},
    {".section", DIRECTIVE_SECTION},
    {".set", DIRECTIVE_SET},
    {".unset", DIRECTIVE_UNSET},
    {".unsetall", DIRECTIVE_UNSETALL},
    {".ESC_DBRK", DIRECTIVE_ESC_DBRK},
    {".short", DIRECTIVE_SHORT},
    {".byte", DIRECTIVE_BYTE},
    {".single", DIRECTIVE_SINGLE},
    {".size", DIRECTIVE_SIZE},
    {".string", DIRECTIVE_STRING},
    {".float", DIRECTIVE_FLOAT},
    {".float32", DIRECTIVE_FLOAT32},
    {".float16", DIRECTIVE_FLOAT16},
    {".hidden", DIRECTIVE_HIDDEN},
    {".hword", DIRECTIVE_HWORD},
    {".if", DIRECTIVE_IF},
    {".ifdef", DIRECTIVE_IFDEF},
    {".ifc", DIRECTIVE_IFC},
    {".ifeq", DIRECTIVE_IFEQ},
    {".ifeqs", DIRECTIVE_IFEQS},
    {".ifge", DIRECTIVE_IFGE},
    {".ifgt", DIRECTIVE_IFGT},
    {".ifle", DIRECTIVE_IFLE},
    {".iflt", DIRECTIVE_IFLT},
    {".ifnc", DIRECTIVE_IFNC},
    {".ifndef", DIRECTIVE_IFNDEF},
    {".ifnotdef", DIRECTIVE_IFNOTDEF},
    {".ifne", DIRECTIVE_IFNE},
    {".type", DIRECTIVE_TYPE},
    {".version", DIRECTIVE_VERSION},
    {".weak", DIRECTIVE_WEAK},
    {".word", DIRECTIVE_WORD},
    {".region", DIRECTIVE_REGION},
    {".endregion", DIRECTIVE_ENDREGION},
    {".128", DIRECTIVE_128},
    {".64", DIRECTIVE_64},
    {".endb", DIRECTIVE_ENDB},
    {".global", DIRECTIVE_GLOBAL},
    {".label", DIRECTIVE_LABEL},
    {".salign", DIRECTIVE_SALIGN},
    {".longlong", DIRECTIVE_LONGLONG},
    {".noload", DIRECTIVE_NOLOAD},
    {".bss", DIRECTIVE_NOLOAD},
    {".cfi_startproc", DIRECTIVE_CFI_STARTPROC},
    {".cfi_endproc", DIRECTIVE_CFI_ENDPROC},
    {".cfi_def_cfa_offset", DIRECTIVE_CFI_DEF_CFA_OFFSET},
    {".cfi_offset", DIRECTIVE_CFI_OFFSET},
    {".cfi_sections", DIRECTIVE_CFI_SECTIONS},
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
