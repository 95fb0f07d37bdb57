#include "preprocessor/directive_table.h"

#include <unordered_map>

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

// Every statement of a file is looked up once or more, so the words are
// indexed by a hash instead of being compared one by one.
using DirectiveIndex = std::unordered_map<std::string_view, DirectiveId>;

static const DirectiveIndex& directiveIndex() {
    static const DirectiveIndex index = [] {
        DirectiveIndex built;
        for (const DirectiveEntry& entry : DirectiveTable) {
            if (entry.name[0] != '\0') built.emplace(entry.name, entry.id);
        }
        return built;
    }();
    return index;
}

DirectiveId lookupDirectiveId(std::string_view word) {
    // Every directive word begins with a full stop; most texts asked about do not.
    if (word.empty() || word[0] != '.') return DIRECTIVE_NONE;
    const DirectiveIndex& index = directiveIndex();
    auto found = index.find(word);
    return found == index.end() ? DIRECTIVE_NONE : found->second;
}

std::string_view lineDirectiveWord(std::string_view text) {
    if (text.size() < 2) return text;
    size_t space = text.find(' ', 1);
    return space == std::string_view::npos ? text : text.substr(0, space);
}

DirectiveId lookupLineDirectiveId(std::string_view text) {
    return lookupDirectiveId(lineDirectiveWord(text));
}
