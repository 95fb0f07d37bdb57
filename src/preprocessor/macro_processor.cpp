#include "preprocessor/macro_processor.h"

#include <cstring>

#include "common/tokenizer.h"
#include "common/work_count.h"
#include "preprocessor/line_report.h"

uint32_t macroExpansionCounter = 0;

static const TokenSeparator CALL_SEPARATOR{" ,;", TOKEN_MODE_QUOTE_AWARE};
static const TokenSeparator NAME_SEPARATOR{" ,", TOKEN_MODE_QUOTE_AWARE};
static const TokenSeparator PARAM_SEPARATOR{" ,;=", TOKEN_MODE_QUOTE_AWARE};

// The bytes that end the word after a '\' in a body line (the colon does not,
// so "\x:" names the parameter "x:").
static const char BODY_WORD_ENDS[] = " ,.\"()+-*/%<>=!~&|;}{[]\\";

std::string Preprocessor::MacroBodyLineStringEl::text(const std::vector<std::string>&) const {
    return literal;
}

std::string Preprocessor::MacroBodyLineParamEl::text(const std::vector<std::string>& args) const {
    return index < args.size() ? args[index] : std::string();
}

std::string Preprocessor::MacroBodyLineMacroExpandCntEl::text(const std::vector<std::string>&) const {
    return std::to_string(macroExpansionCounter);
}

MacroProcessor::MacroProcessor(Logger& logger, Preprocessor& owningPreprocessor)
    : log(&logger), owner(&owningPreprocessor) {}

bool MacroProcessor::isMacroName(std::string_view name) const {
    return macros.find(name) != macros.end();
}

const Macro* MacroProcessor::findMacro(std::string_view name) const {
    auto found = macros.find(name);
    return found == macros.end() ? nullptr : &found->second;
}

// Called for every statement of the walk, so the first token is cut out
// directly and most are ruled out by their first byte or length; only a line
// that starts with a quote needs the full tokenizer.
bool MacroProcessor::startsWithMacroName(std::string_view text) const {
    const char* const end = text.data() + text.size();
    const char* start = text.data();
    while (start != end && *start == ' ') ++start;
    if (start == end) return false;
    if (*start == '"') return isMacroName(firstToken(std::string(text), CALL_SEPARATOR));
    return mayBeginCallName(start, end) && namesMacro(start, end);
}

bool MacroProcessor::namesMacro(const char* start, const char* end) const {
    const char* stop = start + 1;
    while (stop != end && !endsCallName(*stop)) ++stop;
    const size_t length = static_cast<size_t>(stop - start);
    return namePrefilter.mayHaveLength(length) && isMacroName(std::string_view(start, length));
}

AsmLinePos MacroProcessor::define(AsmLinePos cursor) {
    return defineMacro(cursor);
}

AsmLinePos MacroProcessor::defineMacro(AsmLinePos cursor) {
    AsmLineList& lines = owner->lines();
    // Only a line that is exactly ".endm" closes the definition.
    AsmLinePos closing = std::next(cursor);
    bool holdsNestedMacro = false;
    while (closing != lines.end() && lookupDirectiveId(closing->text.str()) != DIRECTIVE_ENDM) {
        if (lookupLineDirectiveId(closing->text.str()) == DIRECTIVE_MACRO) holdsNestedMacro = true;
        countWork(WorkKind::LinesScanned);
        ++closing;
    }
    if (closing == lines.end()) {
        reportAtLine<Log::MSG_ASM_ERR_EOF_INSIDE_MACRO>(*cursor);
        return owner->eraseToEnd(cursor);
    }
    const AsmLinePos afterDefinition = std::next(closing);
    if (holdsNestedMacro) {
        reportAtLine<Log::MSG_ASM_ERR_NO_NESTED_MACRO>(*cursor);
        return lines.erase(cursor, afterDefinition);
    }

    const std::string header = restAfterFirstWord(cursor->text.str());
    const std::string name = firstToken(header, NAME_SEPARATOR);
    if (name.empty()) {
        reportAtLine<Log::MSG_ASM_ERR_MACRO_NAME_EMPTY>(*cursor);
        return lines.erase(cursor, afterDefinition);
    }
    if (name.front() == '_') {
        reportAtLine<Log::MSG_ASM_ERR_INVALID_MACRO_NAME>(*cursor, name);
        return lines.erase(cursor, afterDefinition);
    }
    if (owner->classifyName(name) != NAME_FREE) {
        reportAtLine<Log::MSG_ASM_ERR_DUPLICATE_MACRO_NAME>(*cursor, name);
        return lines.erase(cursor, afterDefinition);
    }

    Macro macro;
    macro.name = name;
    macro.params = parseMacroParams(restAfterFirstToken(header, CALL_SEPARATOR));
    // A parameter without a name could never be referred to, and would take
    // an argument too many without a word.
    for (const MacroParam& param : macro.params) {
        if (!param.name.empty()) continue;
        reportAtLine<Log::MSG_ASM_ERR_INVALID_SYNTAX>(*cursor);
        return lines.erase(cursor, afterDefinition);
    }
    for (AsmLinePos bodyLine = std::next(cursor); bodyLine != closing; ++bodyLine) {
        macro.body.push_back(parseMacroBodyLine(std::string(bodyLine->text.str()), macro.params));
    }
    if (macros.emplace(name, std::move(macro)).second) namePrefilter.add(name);
    return lines.erase(cursor, afterDefinition);
}

// "a, b=5, c": a name whose delimiter is '=' takes the next token as its
// default. The list ends at one comma with nothing after it, as every list
// of a directive does; an item left out is a parameter with no name.
std::vector<MacroParam> MacroProcessor::parseMacroParams(const std::string& text) {
    std::vector<MacroParam> params;
    const Tokenizer tokens(std::string(listWithoutEnd(text)), PARAM_SEPARATOR);
    for (TokenIterator token = tokens.begin(); token != tokens.end(); ++token) {
        MacroParam param{token.token(), std::nullopt};
        if (token.lastDelimiter() == '=') {
            ++token;
            param.defaultValue = token != tokens.end() ? token.token() : std::string();
            params.push_back(std::move(param));
            if (token == tokens.end()) break;
            continue;
        }
        params.push_back(std::move(param));
    }
    return params;
}

MacroBodyLine MacroProcessor::parseMacroBodyLine(const std::string& text, const std::vector<MacroParam>& params) {
    MacroBodyLine elements;
    size_t segmentStart = 0;
    size_t scan = 0;
    for (;;) {
        const size_t backslash = text.find('\\', scan);
        if (backslash == std::string::npos) break;
        const size_t wordStart = backslash + 1;
        size_t wordEnd = text.find_first_of(BODY_WORD_ENDS, wordStart);
        if (wordEnd == std::string::npos) wordEnd = text.size();
        const std::string_view word = std::string_view(text).substr(wordStart, wordEnd - wordStart);

        std::unique_ptr<Preprocessor::MacroBodyLineEl> reference;
        if (word == "@") {
            reference = std::make_unique<Preprocessor::MacroBodyLineMacroExpandCntEl>();
        } else {
            for (size_t index = 0; index < params.size(); ++index) {
                if (params[index].name == word) {
                    reference = std::make_unique<Preprocessor::MacroBodyLineParamEl>(index);
                    break;
                }
            }
        }
        if (reference) {
            if (backslash > segmentStart) {
                elements.push_back(std::make_unique<Preprocessor::MacroBodyLineStringEl>(
                    text.substr(segmentStart, backslash - segmentStart)));
            }
            elements.push_back(std::move(reference));
            segmentStart = wordEnd;
        }
        scan = wordEnd;
    }
    if (segmentStart < text.size()) {
        elements.push_back(std::make_unique<Preprocessor::MacroBodyLineStringEl>(text.substr(segmentStart)));
    }
    return elements;
}

void MacroProcessor::appendMacroLine(std::string& out, const MacroBodyLine& line,
                                     const std::vector<std::string>& args) {
    for (const auto& element : line) element->appendTo(out, args);
}

AsmLinePos MacroProcessor::invokeMacro(AsmLinePos cursor) {
    // The line's text stays in the pool while the call is parsed, so the
    // tokens can point into it.
    const std::string_view callText = cursor->text.str();
    TokenIterator token(callText, CALL_SEPARATOR);
    const Macro* macro = findMacro(token.tokenView());
    if (macro == nullptr) return std::next(cursor);

    // Each parameter starts with its default (or nothing); "-" keeps it.
    std::vector<std::string>& args = callArguments;
    const size_t paramCount = macro->params.size();
    args.resize(paramCount);
    for (size_t index = 0; index < paramCount; ++index) {
        const std::optional<std::string>& defaultValue = macro->params[index].defaultValue;
        if (defaultValue) {
            args[index] = *defaultValue;
        } else {
            args[index].clear();
        }
    }

    // One empty argument past the parameters comes from a trailing delimiter
    // and is ignored; anything more is an error.
    size_t position = 0;
    size_t emptySurplus = 0;
    bool surplus = false;
    for (++token; !token.exhausted(); ++token, ++position) {
        const std::string_view argument = token.tokenView();
        if (position < paramCount) {
            if (argument != "-") args[position] = argument;
        } else if (argument.empty() && emptySurplus == 0) {
            ++emptySurplus;
        } else {
            surplus = true;
        }
    }
    if (surplus) {
        reportAtLine<Log::MSG_ASM_ERR_PARAMETERS_MACRO>(*cursor, static_cast<uint64_t>(macro->params.size()),
                                                        macro->name);
        return owner->eraseLine(cursor);
    }
    if (cursor->macroDepth >= MAX_MACRO_NESTING) return rejectExpansionTooDeep(cursor);

    const AsmLinePos firstProduced = expandMacroBody(*macro, args, cursor);
    const bool produced = firstProduced != cursor;
    const AsmLinePos afterCall = owner->eraseLine(cursor);
    ++macroExpansionCounter;
    return produced ? firstProduced : afterCall;
}

// A macro that calls itself would expand without end (and doubly so when it
// calls itself twice); at the limit the rest of the runaway expansion is
// dropped along with the call.
AsmLinePos MacroProcessor::rejectExpansionTooDeep(AsmLinePos cursor) {
    reportGeneralAtLine(*cursor, "Macro expansion nesting exceeds " + std::to_string(MAX_MACRO_NESTING) + " levels");
    AsmLinePos next = owner->eraseLine(cursor);
    const AsmLinePos listEnd = owner->lines().end();
    while (next != listEnd && next->macroDepth > 0) next = owner->eraseLine(next);
    return next;
}

// Every produced line carries the call's file and line number.
AsmLinePos MacroProcessor::expandMacroBody(const Macro& macro, const std::vector<std::string>& args,
                                           AsmLinePos callLine) {
    AsmLineList& lines = owner->lines();
    AsmLinePos firstProduced = callLine;
    for (const MacroBodyLine& bodyLine : macro.body) {
        std::string& text = expandedLine;
        text.clear();
        appendMacroLine(text, bodyLine, args);
        if (lookupLineDirectiveId(text) == DIRECTIVE_EXITM) {
            // Refused with an operand, yet the expansion ends here all the
            // same: one message, not one for every line meant to be left out.
            reportForbiddenOperand(DIRECTIVE_EXITM, text, *callLine);
            break;
        }
        if (!owner->claimProduction(*callLine, 1, text.size())) {
            // Nothing of a refused expansion is kept.
            lines.erase(firstProduced, callLine);
            return callLine;
        }
        const AsmLinePos inserted =
            lines.emplace(callLine, PooledString(std::string_view(text)), callLine->line, callLine->fileName);
        inserted->macroDepth = static_cast<uint16_t>(callLine->macroDepth + 1);
        inserted->includeDepth = callLine->includeDepth;
        if (firstProduced == callLine) firstProduced = inserted;
    }
    return firstProduced;
}

AsmLinePos MacroProcessor::purgeMacro(AsmLinePos cursor) {
    const std::string operand = restAfterFirstWord(cursor->text.str());
    const std::string name = firstWord(operand);
    if (!restAfterFirstWord(operand).empty()) {
        reportAtLine<Log::MSG_ASM_ERR_INVALID_PURGEM_SYNTAX>(*cursor);
    } else if (auto found = macros.find(name); found != macros.end()) {
        namePrefilter.remove(found->first);
        macros.erase(found);
    } else {
        reportAtLine<Log::MSG_ASM_ERR_MACRO_NOT_DEFINED>(*cursor, name);
    }
    return owner->eraseLine(cursor);
}

AsmLinePos MacroProcessor::rejectStrayEndm(AsmLinePos cursor) {
    reportAtLine<Log::MSG_ASM_ERR_UNEXPECTED_ENDM>(*cursor);
    return owner->eraseLine(cursor);
}

AsmLinePos MacroProcessor::rejectStrayExitm(AsmLinePos cursor) {
    reportAtLine<Log::MSG_ASM_ERR_UNEXPECTED_EXITM>(*cursor);
    return owner->eraseLine(cursor);
}
