#pragma once
// The preprocessor: one in-place walk with one cursor over a file's list of
// statements. Lines produced by ".include", macro calls, ".rept" and ".irp"
// are inserted at the cursor and walked in turn; every handler erases what it
// consumed, so afterwards the list holds only what the assembly pass must see.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "preprocessor/asm_line.h"
#include "preprocessor/conditional_block.h"
#include "preprocessor/directive_table.h"
#include "preprocessor/preprocessor_services.h"
#include "preprocessor/source_file.h"
#include "preprocessor/symbol_list.h"

class Logger;
class MacroProcessor;

// Classes of a name, as classifyName tells them; the first match wins.
enum NameClass : int32_t {
    NAME_FREE = 0,
    NAME_SYMBOL = 1,    // a symbol or a built-in symbol name
    NAME_MACRO = 2,
    NAME_REGISTER = 3,  // "I"/"V" and a number up to 31, any case
    NAME_KEYWORD = 4,   // a directive word or an instruction mnemonic
};

// Results of checkSymbolName.
inline constexpr int32_t SYMBOL_NAME_USABLE = 0;
inline constexpr int32_t SYMBOL_NAME_RESERVED = 5;
inline constexpr int32_t SYMBOL_NAME_TAKEN = 6;

// Nesting limits that stop a file that includes itself, or a macro that
// calls itself, before they exhaust memory.
inline constexpr uint32_t MAX_INCLUDE_NESTING = 64;
inline constexpr uint32_t MAX_MACRO_NESTING = 1000;
// What repetitions and macro expansions may produce in one file, in lines and
// in bytes of text: a huge repeat count or an expansion whose arguments grow
// at every level ends with an error instead of exhausting memory. Both are
// far beyond what real sources produce.
inline constexpr uint64_t MAX_PRODUCED_LINES = uint64_t{1} << 22;
inline constexpr uint64_t MAX_PRODUCED_BYTES = uint64_t{1} << 28;

class Preprocessor {
public:
    // A stored macro body line is a sequence of elements whose texts, for the
    // arguments of one call, are joined into the expanded line.
    class MacroBodyLineEl {
    public:
        virtual std::string text(const std::vector<std::string>& args) const = 0;
        // Appends the same text as text() gives, without a string of its own.
        virtual void appendTo(std::string& out, const std::vector<std::string>& args) const { out += text(args); }
        virtual ~MacroBodyLineEl() = default;
    };
    class MacroBodyLineStringEl : public MacroBodyLineEl {
    public:
        explicit MacroBodyLineStringEl(std::string literal) : literal(std::move(literal)) {}
        std::string text(const std::vector<std::string>& args) const override;
        void appendTo(std::string& out, const std::vector<std::string>&) const override { out += literal; }
        std::string literal;
    };
    class MacroBodyLineParamEl : public MacroBodyLineEl {
    public:
        explicit MacroBodyLineParamEl(size_t paramIndex) : index(paramIndex) {}
        std::string text(const std::vector<std::string>& args) const override;
        void appendTo(std::string& out, const std::vector<std::string>& args) const override {
            if (index < args.size()) out += args[index];
        }
        size_t index;
    };
    // "\@": the run-wide number of the expansion.
    class MacroBodyLineMacroExpandCntEl : public MacroBodyLineEl {
    public:
        std::string text(const std::vector<std::string>& args) const override;
    };

    Preprocessor(SourceFile* source, PreprocessorServices* services);
    ~Preprocessor();
    Preprocessor(const Preprocessor&) = delete;
    Preprocessor& operator=(const Preprocessor&) = delete;

    // The walk over the whole list; always 0 (failures are reported through
    // the Logger).
    int32_t run();
    // One step of the walk for the line at the cursor; returns where to go on.
    AsmLinePos processLine(AsmLinePos cursor);
    AsmLinePos dispatchDirective(AsmLinePos cursor);

    // False, after one error at the line, when substitution would make the
    // text longer than MAX_SUBSTITUTED_TEXT.
    bool substituteSymbols(std::string& text, const AsmLine& at) const;
    int32_t classifyName(const std::string& name) const;

    // ".set"/".equ", ".unset", ".print".
    AsmLinePos defineSymbol(AsmLinePos cursor);
    AsmLinePos undefineSymbol(AsmLinePos cursor);
    AsmLinePos print(AsmLinePos cursor);
    // 0 usable, 6 already a symbol or macro, 5 a register (names only) or a
    // keyword; a non-zero result has been reported with `label` as the text.
    int32_t checkSymbolName(const std::string& label, const std::string& text, const std::string& file,
                            uint32_t line, bool isName);

    // ".include", ".rept"/".repeat", ".irp".
    AsmLinePos include(AsmLinePos cursor);
    AsmLinePos repeat(AsmLinePos cursor);
    AsmLinePos irp(AsmLinePos cursor);
    AsmLinePos expandIrp(AsmLinePos firstBodyLine, AsmLinePos afterBlock, const std::string& values,
                         const std::string& placeholder);

    // Conditional assembly.
    AsmLinePos handleConditional(ConditionalBlock& enclosing, AsmLinePos cursor);
    AsmLinePos beginConditionalBlock(ConditionalBlock& enclosing, AsmLinePos cursor);
    AsmLinePos walkConditionalLine(AsmLinePos cursor);
    bool evaluateCondition(const AsmLine& line, DirectiveId id);
    bool ifdefCondition(const AsmLine& line, bool negate);
    bool ifcCondition(const AsmLine& line, bool negate);
    bool checkElseSyntax(const AsmLine& line);
    bool checkEndifSyntax(const AsmLine& line);

    SymbolList& symbolList() { return symbols; }
    const SymbolList& symbolList() const { return symbols; }
    AsmLineList& lines() { return source->lines; }

    // Counts lines about to be produced at the line `at` against the file's
    // production limits; false (reported once per file) when they would be
    // exceeded, and then nothing may be produced.
    bool claimProduction(const AsmLine& at, uint64_t lineCount, uint64_t byteCount);

    // Removes the line at the position and gives the one after it.
    AsmLinePos eraseLine(AsmLinePos position) { return source->lines.erase(position); }
    // Removes the lines from `first` to the end of the list.
    AsmLinePos eraseToEnd(AsmLinePos first) { return source->lines.erase(first, source->lines.end()); }

private:
    AsmLinePos keepAssemblerDirective(AsmLinePos cursor);
    AsmLinePos substituteLine(AsmLinePos cursor);
    bool substituteNamedSymbols(AsmLine& line);
    AsmLinePos endOfSource(AsmLinePos cursor);
    AsmLinePos clearSymbols(AsmLinePos cursor, bool deprecatedSpelling);
    AsmLinePos rejectStrayEndr(AsmLinePos cursor);
    AsmLinePos rejectIncludeTooDeep(AsmLinePos cursor);
    bool findRepetitionBlock(AsmLinePos directive, AsmLinePos& closing);
    // The operands of a ".rept" and an ".irp" line; false, reported, when
    // they cannot be read.
    bool readRepeatCount(const AsmLine& directive, uint32_t& count);
    bool readIrpOperands(const AsmLine& directive, std::string& placeholder, std::string& values);
    bool claimIrpProduction(const AsmLine& directive, AsmLinePos firstBody, AsmLinePos closing,
                            const std::string& values);
    void reportUnterminatedBlocks();

    SourceFile* source;
    Logger* log;
    SymbolList symbols;
    std::unique_ptr<MacroProcessor> macros;
    // The outermost block stands for the lines outside any block.
    ConditionalBlock conditionals;
    // The blocks open at the cursor, innermost last; a vector instead of
    // recursion, so any nesting depth is walked without deepening the stack.
    std::vector<ConditionalBlock> openBlocks;
    PreprocessorServices* externalServices;
    // Reused by substituteLine for the text it changes.
    std::string substitutionBuffer;
    uint64_t producedLines = 0;
    uint64_t producedBytes = 0;
    bool productionLimitReached = false;
};

// The driver's unique owner of one Preprocessor.
class PreprocessorHandle {
public:
    PreprocessorHandle(SourceFile* source, PreprocessorServices* services = nullptr);
    ~PreprocessorHandle();
    PreprocessorHandle(const PreprocessorHandle&) = delete;
    PreprocessorHandle& operator=(const PreprocessorHandle&) = delete;

    SymbolList* symbols();
    // Replaces the symbols by a copy of the "-D" definitions, in their order.
    void setSymbols(const std::vector<std::pair<std::string, std::string>>& definitions);
    int32_t run();

    Preprocessor& preprocessor() { return *owned; }

private:
    std::unique_ptr<Preprocessor> owned;
};
