/*
 * Drives the walk over a file's statements and decides, line by line, who handles each one.
 * Outside conditional blocks a line is tried as a directive, then as a macro call, and otherwise
 * only has its symbols replaced. Each handler receives the cursor and returns the position to go
 * on from, so erasing and inserting lines needs no other bookkeeping. The symbol table, the macros
 * and the stack of open blocks last for the whole walk, so a definition affects only lines reached
 * after it. The handle at the end owns one such walker and passes calls on to it.
 */
#include "preprocessor/preprocessor.h"

#include "common/asm_options.h"
#include "common/register_token.h"
#include "common/tokenizer.h"
#include "diag/logger.h"
#include "diag/messages.h"
#include "preprocessor/line_report.h"
#include "preprocessor/macro_processor.h"

// Members are initialized in their declared order, so `log` is ready when it is dereferenced for
// the macro processor, but `externalServices` is not yet set at that point. Null services are
// replaced by the shared none() object, which is why later calls need no null check.
Preprocessor::Preprocessor(SourceFile* sourceFile, PreprocessorServices* services)
    : source(sourceFile),
      log(&Logger::instance()),
      macros(std::make_unique<MacroProcessor>(*log, *this)),
      externalServices(services != nullptr ? services : &PreprocessorServices::none()) {}

// Defined here because the header only forward-declares MacroProcessor, and the unique_ptr needs
// the complete type to delete it.
Preprocessor::~Preprocessor() = default;

int32_t Preprocessor::run() {
    AsmLineList& list = source->lines;
    // The loop has no increment: a handler that returned its own cursor without erasing or
    // changing anything would make it run forever.
    for (AsmLinePos cursor = list.begin(); cursor != list.end();) {
        cursor = openBlocks.empty() ? processLine(cursor) : walkConditionalLine(cursor);
    }
    reportUnterminatedBlocks();
    return 0;
}

// Most lines name no symbol: they are kept without being copied.
inline AsmLinePos Preprocessor::substituteLine(AsmLinePos cursor) {
    // The line is erased only when substitution fails, which has already been reported; a line
    // without symbols skips the buffer entirely.
    if (symbols.occursIn(cursor->text.str()) && !substituteNamedSymbols(*cursor)) return eraseLine(cursor);
    return std::next(cursor);
}

// The copy is made in a buffer kept from line to line, so a substituted line
// costs no allocation unless its new text is new to the pool.
bool Preprocessor::substituteNamedSymbols(AsmLine& line) {
    std::string& text = substitutionBuffer;
    text = line.text.str();
    if (!substituteSymbols(text, line)) return false;
    if (text != line.text.str()) line.text = PooledString(std::string_view(text));
    return true;
}

AsmLinePos Preprocessor::processLine(AsmLinePos cursor) {
    // The directive test comes first, so a line that passes it is never looked up as a macro call.
    // A macro call is handed over with its symbols not yet replaced.
    if (isDirectiveLine(cursor->text.str())) return dispatchDirective(cursor);
    if (macros->isMacroCall(*cursor)) return macros->invokeMacro(cursor);
    return substituteLine(cursor);
}

AsmLinePos Preprocessor::dispatchDirective(AsmLinePos cursor) {
    const std::string_view text = cursor->text.str();
    if (text.size() < 2) {
        reportAtLine<Log::MSG_ASM_ERR_INVALID_PREPREOCESSOR_DIRECTIVE>(*cursor);
        return eraseLine(cursor);
    }
    const std::string_view word = lineDirectiveWord(text);
    const DirectiveId id = lookupDirectiveId(word);
    // Conditional directives leave here, with the outermost block as the enclosing one, and so
    // never reach the switch below.
    if (isConditionalDirective(id)) return handleConditional(conditionals, cursor);

    switch (id) {
    case DIRECTIVE_END:
        return endOfSource(cursor);
    case DIRECTIVE_ENDR:
        return rejectStrayEndr(cursor);
    case DIRECTIVE_EQU:
    case DIRECTIVE_SET:
        return defineSymbol(cursor);
    case DIRECTIVE_EXITM:
        return macros->rejectStrayExitm(cursor);
    case DIRECTIVE_INCLUDE:
        return include(cursor);
    case DIRECTIVE_IRP:
        return irp(cursor);
    case DIRECTIVE_LINE:
    case DIRECTIVE_LN:
    case DIRECTIVE_REGION:
    case DIRECTIVE_ENDREGION:
        return eraseLine(cursor);
    case DIRECTIVE_MACRO:
        return macros->define(cursor);
    case DIRECTIVE_PURGEM:
        return macros->purgeMacro(cursor);
    case DIRECTIVE_ENDM:
        return macros->rejectStrayEndm(cursor);
    case DIRECTIVE_PRINT:
        return print(cursor);
    case DIRECTIVE_REPT:
    case DIRECTIVE_REPEAT:
        return repeat(cursor);
    case DIRECTIVE_RESETALLSYMBOLS:
        return clearSymbols(cursor, true);
    case DIRECTIVE_UNSET:
        return undefineSymbol(cursor);
    case DIRECTIVE_UNSETALL:
        return clearSymbols(cursor, false);
    case DIRECTIVE_NONE:
        reportAtLine<Log::MSG_ASM_ERR_UNKNOWN_PREPROCESSOR_DIRECTIVE>(*cursor, std::string(word));
        return eraseLine(cursor);
    // A known directive with no case above is left for the assembly pass, unlike DIRECTIVE_NONE,
    // which is an error.
    default:
        return keepAssemblerDirective(cursor);
    }
}

AsmLinePos Preprocessor::keepAssemblerDirective(AsmLinePos cursor) {
    // The analyzer gets the text as written, before symbols are replaced in it.
    if (!asmOptions().analyzerDisabled) {
        externalServices->addAnalyzerDirective(cursor->text.str(), cursor->fileName.str(), cursor->line);
    }
    return substituteLine(cursor);
}

// ".end" ends the source: everything after it goes, the line itself stays.
// With an operand the line is refused, and the source still ends there: the
// lines after it were written to be left out, and assembling them would
// bury the one mistake under others.
AsmLinePos Preprocessor::endOfSource(AsmLinePos cursor) {
    const AsmLinePos end = eraseToEnd(std::next(cursor));
    if (reportForbiddenOperand(DIRECTIVE_END, cursor->text.str(), *cursor)) return eraseLine(cursor);
    return end;
}

AsmLinePos Preprocessor::clearSymbols(AsmLinePos cursor, bool deprecatedSpelling) {
    // A name after the word would read as "remove this one" while every
    // symbol goes: the line is refused and nothing is removed.
    const DirectiveId id = deprecatedSpelling ? DIRECTIVE_RESETALLSYMBOLS : DIRECTIVE_UNSETALL;
    if (reportForbiddenOperand(id, cursor->text.str(), *cursor)) return eraseLine(cursor);
    // This also drops symbols given through setSymbols, which live in the same list; built-in
    // names come from the services and stay.
    symbols.clear();
    if (deprecatedSpelling) {
        reportAtLine<Log::MSG_ASM_WARN_DEPRECATED_DIRECTIVE>(*cursor,
                                                             std::string("resetallsymbols use unsetall instead"));
    }
    return eraseLine(cursor);
}

AsmLinePos Preprocessor::rejectStrayEndr(AsmLinePos cursor) {
    reportAtLine<Log::MSG_ASM_ERR_UNEXPECTED_ENDR>(*cursor);
    return eraseLine(cursor);
}

bool Preprocessor::substituteSymbols(std::string& text, const AsmLine& at) const {
    if (symbols.substitute(text)) return true;
    reportGeneralAtLine(at, "Symbol substitution makes the line longer than " +
                                std::to_string(MAX_SUBSTITUTED_TEXT) + " bytes");
    return false;
}

// The order of the tests decides: "v3" is NAME_REGISTER (3), but once defined as a symbol it gives
// NAME_SYMBOL (1).
int32_t Preprocessor::classifyName(const std::string& name) const {
    if (symbols.contains(name) || externalServices->isBuiltinSymbolName(name)) return NAME_SYMBOL;
    if (macros->isMacroName(name)) return NAME_MACRO;
    if (parseRegisterToken(name).letter != 0) return NAME_REGISTER;
    if (lookupLineDirectiveId(name) != DIRECTIVE_NONE || externalServices->isMnemonic(name)) return NAME_KEYWORD;
    return NAME_FREE;
}

// Only the Preprocessor is owned; `source` is kept as a plain pointer and must outlive the run.
PreprocessorHandle::PreprocessorHandle(SourceFile* source, PreprocessorServices* services)
    : owned(std::make_unique<Preprocessor>(source, services)) {}

PreprocessorHandle::~PreprocessorHandle() = default;

// Points into the owned Preprocessor, so it is valid only while this handle exists.
SymbolList* PreprocessorHandle::symbols() {
    return &owned->symbolList();
}

void PreprocessorHandle::setSymbols(const std::vector<std::pair<std::string, std::string>>& definitions) {
    owned->symbolList().assign(definitions);
}

int32_t PreprocessorHandle::run() {
    return owned->run();
}
