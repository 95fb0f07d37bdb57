#pragma once
// Macros: ".macro" ... ".endm" definitions stored with their body lines
// already split into literal pieces and parameter references, calls replaced
// by the expanded body, ".purgem" and ".exitm".

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "preprocessor/asm_line.h"
#include "preprocessor/name_prefilter.h"
#include "preprocessor/preprocessor.h"

class Logger;

struct MacroParam {
    std::string name;
    std::optional<std::string> defaultValue;
};

using MacroBodyLine = std::vector<std::unique_ptr<Preprocessor::MacroBodyLineEl>>;

struct Macro {
    std::string name;
    std::vector<MacroParam> params;
    std::vector<MacroBodyLine> body;
};

// Run-wide number of successful expansions, on across the run's files and
// set to 0 only as a run starts: "\@" gives the number of the expansion it
// appears in, the first expansion of the run 0.
extern uint32_t macroExpansionCounter;

class MacroProcessor {
public:
    MacroProcessor(Logger& logger, Preprocessor& owningPreprocessor);

    // The line's first token is the name of a defined macro. Asked for every
    // statement: most are turned away here by their first two bytes, before
    // any call.
    bool isMacroCall(const AsmLine& line) const {
        if (macros.empty()) return false;
        const std::string_view text = line.text.str();
        if (text.empty()) return false;
        if (text[0] == ' ' || text[0] == '"') return startsWithMacroName(text);
        const char* const end = text.data() + text.size();
        return mayBeginCallName(text.data(), end) && namesMacro(text.data(), end);
    }
    bool isMacroName(std::string_view name) const;
    const Macro* findMacro(std::string_view name) const;

    AsmLinePos define(AsmLinePos cursor);
    AsmLinePos invokeMacro(AsmLinePos cursor);
    AsmLinePos purgeMacro(AsmLinePos cursor);
    AsmLinePos rejectStrayEndm(AsmLinePos cursor);
    AsmLinePos rejectStrayExitm(AsmLinePos cursor);

    static std::vector<MacroParam> parseMacroParams(const std::string& text);
    static MacroBodyLine parseMacroBodyLine(const std::string& text, const std::vector<MacroParam>& params);
    static void appendMacroLine(std::string& out, const MacroBodyLine& line, const std::vector<std::string>& args);
    AsmLinePos expandMacroBody(const Macro& macro, const std::vector<std::string>& args, AsmLinePos callLine);

private:
    static bool endsCallName(char byte) { return byte == ' ' || byte == ',' || byte == ';'; }
    // Whether a call name could begin at `start` (before `end`), judged by
    // its first two bytes alone.
    bool mayBeginCallName(const char* start, const char* end) const {
        if (!namePrefilter.mayStartWith(*start)) return false;
        return start + 1 == end || endsCallName(start[1]) || namePrefilter.mayContinueWith(start[1]);
    }
    // For a text that begins with a blank or a quote.
    bool startsWithMacroName(std::string_view text) const;
    // Whether the call name at `start`, which mayBeginCallName let through,
    // names a macro.
    bool namesMacro(const char* start, const char* end) const;
    AsmLinePos defineMacro(AsmLinePos cursor);
    AsmLinePos rejectExpansionTooDeep(AsmLinePos cursor);

    Logger* log;
    Preprocessor* owner;
    // Looked up for every statement of the walk, so without building a key.
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view name) const noexcept { return std::hash<std::string_view>()(name); }
    };
    std::unordered_map<std::string, Macro, NameHash, std::equal_to<>> macros;
    // Rules out most first tokens without hashing them.
    NamePrefilter namePrefilter;
    // Kept between calls so that their storage is reused.
    std::vector<std::string> callArguments;
    std::string expandedLine;
};
