/*
 * Turns the command line into the run's settings in two passes over the arguments. The first pass
 * looks only for the error file and the chip, so both are known before the second pass logs a
 * message or fills in another option. The second pass looks each argument up in a table of
 * switches and calls the handler of the row that matches; an argument that matches no row is an
 * input file unless it looks like a switch. Handlers write straight into the shared options, the
 * logger or the include path list, so a refused command line leaves behind what was stored before
 * the refusal.
 */
#include "driver/option_parser.h"

#include <cerrno>
#include <cstdlib>
#include <iterator>
#include <limits>

#include <boost/algorithm/string/predicate.hpp>

#include "common/asm_options.h"
#include "common/chip.h"
#include "common/numbers.h"
#include "common/paths.h"
#include "common/tokenizer.h"
#include "diag/logger.h"
#include "diag/messages.h"
#include "driver/suggest_switch.h"

namespace {

// What a handler tells the second pass: go on with the next argument, refuse the command line, or
// leave the remaining arguments unread and still report success.
enum class SwitchResult { Continue, Fail, StopParsing };

// Exact compares the whole argument; Prefix compares only its beginning and hands the rest to the
// handler as the value.
enum class SwitchMatch { Exact, Prefix };

// Size of the per-row "seen" array. It must not fall below the number of rows in the switch table,
// which is asserted below the table.
constexpr size_t maxSwitchRows = 32;

// What the second pass remembers while it walks the arguments.
struct SwitchContext {
    AsmOptions& options;
    Logger& logger;
    // Indexed by table row and not by spelling, so two spellings in one row count as the same
    // switch.
    bool seen[maxSwitchRows] = {};
    // Set by "-suggest" and acted on only after the whole second pass has succeeded.
    bool suggestRequested = false;
};

// One argument matched by a row: the whole argument, the text after the
// switch name (empty for exact switches) and the row's position.
struct SwitchArgument {
    // Refers to the caller's string, so it is valid only during the handler call; a handler that
    // keeps the text must copy it.
    const std::string& text;
    std::string value;
    size_t row;
};

using SwitchHandler = SwitchResult (*)(SwitchContext&, const SwitchArgument&);

// One line of the switch table. Both spellings share the match kind, the handler and the row's
// "seen" mark.
struct SwitchRow {
    const char* name;
    const char* alternative;  // a second spelling, or nullptr
    SwitchMatch match;
    SwitchHandler apply;
};

// Logs the message and yields Fail, so that a handler can report and refuse in a single return
// statement.
SwitchResult fail(const Log::LogMessage& message) {
    Logger::instance().log(message);
    return SwitchResult::Fail;
}

// A switch that may be given once: a repetition is refused with its own message.
template <class DuplicateMessage>
SwitchResult setOnce(SwitchContext& context, const SwitchArgument& argument, bool& field) {
    // The mark belongs to the row, so a second use is refused even when it is written with the
    // row's other spelling. The field stays true from the first use.
    if (context.seen[argument.row]) return fail(DuplicateMessage());
    context.seen[argument.row] = true;
    field = true;
    return SwitchResult::Continue;
}

// Lets the second pass recognise a switch that needs no work there. Without such a row, "-err" or
// "-cv:..." would be refused as unknown after the first pass had already handled it.
SwitchResult acceptWithoutEffect(SwitchContext&, const SwitchArgument&) { return SwitchResult::Continue; }

// Ends the second pass as a success: arguments after it are not looked at, while options stored
// before it stay. The first pass has already gone over the whole line by then, so a bad "-cv"
// after "-h" is still refused.
SwitchResult applyHelp(SwitchContext& context, const SwitchArgument&) {
    context.logger.log(Log::MSG_ASM_NOTE_HELP_LINE());
    return SwitchResult::StopParsing;
}

SwitchResult applyVersion(SwitchContext& context, const SwitchArgument&) {
    context.options.showVersion = true;
    return SwitchResult::Continue;
}

SwitchResult applyVerbose(SwitchContext& context, const SwitchArgument&) {
    context.options.verbose = true;
    return SwitchResult::Continue;
}

SwitchResult applyOptimizeLabels(SwitchContext& context, const SwitchArgument& argument) {
    return setOnce<Log::MSG_ASM_ERR_SWITCH_L_TWICE>(context, argument, context.options.optimizeLabels);
}

// Repeating the switch is allowed; each use appends one entry, in command-line order.
SwitchResult applyOutput(SwitchContext& context, const SwitchArgument& argument) {
    if (argument.value.empty()) return fail(Log::MSG_ASM_ERR_INVALID_OUTPUT_FILE_OR_PATH());
    context.options.outputFiles.push_back(argument.value);
    return SwitchResult::Continue;
}

SwitchResult applyDumpPreprocessed(SwitchContext& context, const SwitchArgument& argument) {
    return setOnce<Log::MSG_ASM_ERR_DUPLICATE_SWITCH_PP>(context, argument, context.options.dumpPreprocessed);
}

SwitchResult applyWerror(SwitchContext& context, const SwitchArgument& argument) {
    auto& werror = context.options.werror;
    const std::string& rest = argument.value;
    // A bare "-Werror" covers both groups. Flags are only ever switched on here, so "-Werror=asm"
    // followed by "-Werror=analyzer" ends with both set.
    if (rest.empty()) {
        werror[WERROR_ASSEMBLER] = true;
        werror[WERROR_ANALYZER] = true;
    } else if (boost::algorithm::starts_with(rest, "=asm")) {
        werror[WERROR_ASSEMBLER] = true;
    } else if (boost::algorithm::starts_with(rest, "=analyzer")) {
        werror[WERROR_ANALYZER] = true;
    } else {
        // The row matches by prefix, so something like "-Werrors" also arrives here and is
        // refused.
        return fail(Log::MSG_ASM_ERR_INVALID_WERROR_SWITCH());
    }
    return SwitchResult::Continue;
}

SwitchResult applyCcWarnings(SwitchContext& context, const SwitchArgument& argument) {
    return setOnce<Log::MSG_ASM_ERR_DUPLICATE_SWITCH_CCWARNINGS>(context, argument, context.options.ccWarnings);
}

// Adds to the shared include path list, not to the options; directories keep the order in which
// they were given.
SwitchResult applyIncludePath(SwitchContext&, const SwitchArgument& argument) {
    if (argument.value.empty()) return fail(Log::MSG_ASM_ERR_INVALID_INCLUDE_PATH());
    std::string directory = argument.value;
    // Removes a single trailing separator of either kind, so "inc/" is stored as "inc". The empty
    // check above must come first, because back() needs a character to read.
    if (directory.back() == '/' || directory.back() == '\\') directory.pop_back();
    includePaths.push_back(std::move(directory));
    return SwitchResult::Continue;
}

// "-Dname" or "-Dname:value", of any length; a missing or empty value is "0".
SwitchResult applyDefine(SwitchContext& context, const SwitchArgument& argument) {
    const std::string& definition = argument.value;
    // Checked before the split, since "-D:5" would otherwise define a symbol with an empty name.
    if (definition.empty() || definition.front() == ' ' || definition.front() == ':') {
        return fail(Log::MSG_ASM_ERR_INVALID_FORMAT_SWITCH_D());
    }
    // Only the first colon separates: "-DA:b:c" gives the name "A" and the value "b:c". Without a
    // colon, substr(0, npos) takes the whole text as the name.
    const size_t colon = definition.find(':');
    std::string name = definition.substr(0, colon);
    std::string value = colon == std::string::npos ? std::string() : definition.substr(colon + 1);
    if (value.empty()) value = "0";
    context.options.defines.emplace_back(std::move(name), std::move(value));
    return SwitchResult::Continue;
}

SwitchResult applyListing(SwitchContext& context, const SwitchArgument& argument) {
    return setOnce<Log::MSG_ASM_ERR_DUPLICATE_SWITCH_LIST>(context, argument, context.options.listing);
}

SwitchResult applyAnalyzerDisabled(SwitchContext& context, const SwitchArgument&) {
    context.options.analyzerDisabled = true;
    return SwitchResult::Continue;
}

SwitchResult applyDebug(SwitchContext& context, const SwitchArgument& argument) {
    return setOnce<Log::MSG_ASM_ERR_DUPLICATE_SWITCH_DEBUG>(context, argument, context.options.debug);
}

SwitchResult applyRelocBase(SwitchContext& context, const SwitchArgument& argument) {
    // "-relocBase:" with nothing after it is accepted and leaves the base as it was. With several
    // values, the last one wins.
    if (argument.value.empty()) return SwitchResult::Continue;
    uint32_t base = 0;
    if (!parseSwitchNumber(argument.value, base)) return fail(Log::MSG_ASM_ERR_INVALID_NUMBER(argument.value));
    context.options.relocBase = base;
    return SwitchResult::Continue;
}

// The analyzer is told after the whole command line is read, so that it is
// built with every option, "-forceLoadDelay:" included, whatever their order.
SwitchResult applySuggest(SwitchContext& context, const SwitchArgument&) {
    context.suggestRequested = true;
    return SwitchResult::Continue;
}

SwitchResult applyShowWarnings(SwitchContext&, const SwitchArgument& argument) {
    // An empty value is answered with the help line, but unlike "-h" it refuses the command line.
    if (argument.value.empty()) return fail(Log::MSG_ASM_NOTE_HELP_LINE());
    uint32_t limit = 0;
    if (!parseSwitchNumber(argument.value, limit) || limit >= 0x80000000u) {
        return fail(Log::MSG_ASM_ERR_INVALID_MAX_WARNINGS());
    }
    return SwitchResult::Continue;
}

SwitchResult applyNowarnParameter(SwitchContext& context, const SwitchArgument& argument) {
    static const TokenSeparator separator{" ,;", TOKEN_MODE_QUOTE_AWARE};
    const std::string token = firstToken(argument.value, separator);
    if (token.empty()) return fail(Log::MSG_ASM_ERR_INVALID_NOWARN_PARAMETER());
    // "low", in upper or lower case, is accepted before the number check and disables no warning
    // here.
    if (boost::algorithm::iequals(token, "low")) return SwitchResult::Continue;
    uint32_t warningNumber = 0;
    if (!parseSwitchNumber(token, warningNumber)) return fail(Log::MSG_ASM_ERR_INVALID_NOWARN_PARAMETER());
    context.logger.disableWarningCmd(static_cast<int32_t>(warningNumber));
    return SwitchResult::Continue;
}

SwitchResult applyKeepOutput(SwitchContext& context, const SwitchArgument& argument) {
    return setOnce<Log::MSG_ASM_ERR_DUPLICATE_SWITCH_KEEP_OUTPUT>(context, argument, context.options.keepOutput);
}

SwitchResult applyNoSlotAllPromo(SwitchContext& context, const SwitchArgument& argument) {
    return setOnce<Log::MSG_ASM_ERR_DUPLICATE_SWITCH_NO_SLOTALL_PROMO>(context, argument,
                                                                       context.options.noSlotAllPromo);
}

SwitchResult applyForceDelaySlots(SwitchContext& context, const SwitchArgument& argument) {
    int32_t count = 0;
    // The count must lie from 1 to 11, so 0 and 12 are both refused. The range is tested only
    // after the parse succeeded, because count is not written otherwise.
    if (!parseSwitchDecimal(argument.value, count) || count < 1 || count > 11) {
        return fail(Log::MSG_ASM_ERR_INVALID_FORCEDELAYSLOTS_PARAMETER());
    }
    context.options.forceDelaySlots = {true, count};
    return SwitchResult::Continue;
}

SwitchResult applyNoSPrefixing(SwitchContext& context, const SwitchArgument& argument) {
    return setOnce<Log::MSG_ASM_ERR_DUPLICATE_SWITCH_NO_S_PREFIXING>(context, argument,
                                                                     context.options.noSPrefixing);
}

SwitchResult applyNoCompressedNops(SwitchContext& context, const SwitchArgument& argument) {
    return setOnce<Log::MSG_ASM_ERR_DUPLICATE_SWITCH_NO_COMPRESSED_NOP>(context, argument,
                                                                        context.options.noCompressedNops);
}

// These two names serve the table row, the comparison in the handler and the warning text, so a
// spelling changed here changes in all three.
constexpr const char* deprecatedFinalSlotSwitch = "-no6thSlotCompression";
constexpr const char* finalSlotSwitch = "-noFinalSlotCompression";

// Both spellings share one row, so mixing them is a duplicate; the old one
// is announced as deprecated first.
SwitchResult applyNoFinalSlotCompression(SwitchContext& context, const SwitchArgument& argument) {
    // The value of an exact switch is empty, so only the full argument text tells which spelling
    // was used.
    if (argument.text == deprecatedFinalSlotSwitch) {
        context.logger.log(Log::MSG_ASM_WARN_DEPRECATED_WITH_SUGGESTION_CMD_LINE_SWITCH(
            deprecatedFinalSlotSwitch, finalSlotSwitch));
    }
    return setOnce<Log::MSG_ASM_ERR_DUPLICATE_SWITCH_NO_FINAL_COMPRESSED>(
        context, argument, context.options.noFinalSlotCompression);
}

SwitchResult applyDebugLines(SwitchContext& context, const SwitchArgument& argument) {
    return setOnce<Log::MSG_ASM_ERR_DUPLICATE_SWITCH_DBG_ASMLINES>(context, argument, context.options.debugLines);
}

SwitchResult applyArm(SwitchContext& context, const SwitchArgument&) {
    context.options.arm = true;
    return SwitchResult::Continue;
}

// The analyzer models at most maxForcedLoadDelay cycles; larger values, and
// negative ones that would be kept as huge counts, are refused.
SwitchResult applyForceLoadDelay(SwitchContext& context, const SwitchArgument& argument) {
    int32_t cycles = 0;
    // The sign is tested before the cast, which would turn -1 into 4294967295. Zero is a valid
    // count.
    if (!parseSwitchDecimal(argument.value, cycles) || cycles < 0 ||
        static_cast<uint32_t>(cycles) > maxForcedLoadDelay) {
        return fail(Log::MSG_ASM_ERR_INVALID_FORCELOADDELAY_PARAMETER());
    }
    context.options.forceLoadDelay = {true, static_cast<uint32_t>(cycles)};
    return SwitchResult::Continue;
}

// The second pass's switches, tried in this order; the first match acts.
static const SwitchRow switchTable[] = {
    {"-h", "--help", SwitchMatch::Exact, applyHelp},
    {"-version", "--version", SwitchMatch::Exact, applyVersion},
    {"--verbose", "-v", SwitchMatch::Exact, applyVerbose},
    {"-L", nullptr, SwitchMatch::Exact, applyOptimizeLabels},
    {"-o:", nullptr, SwitchMatch::Prefix, applyOutput},
    {"-pp", nullptr, SwitchMatch::Exact, applyDumpPreprocessed},
    {"-err", nullptr, SwitchMatch::Exact, acceptWithoutEffect},  // the error file is the first pass's
    {"-err:", nullptr, SwitchMatch::Prefix, acceptWithoutEffect},
    {"-Werror", nullptr, SwitchMatch::Prefix, applyWerror},
    {"-ccwarnings", "-ccWarnings", SwitchMatch::Exact, applyCcWarnings},
    {"-i:", "-I:", SwitchMatch::Prefix, applyIncludePath},
    {"-D", nullptr, SwitchMatch::Prefix, applyDefine},
    {"-list", nullptr, SwitchMatch::Exact, applyListing},
    {"-a", nullptr, SwitchMatch::Exact, applyAnalyzerDisabled},
    {"-debug", nullptr, SwitchMatch::Exact, applyDebug},
    {"-cv", nullptr, SwitchMatch::Prefix, acceptWithoutEffect},  // the chip is the first pass's
    {"-relocBase:", nullptr, SwitchMatch::Prefix, applyRelocBase},
    {"-suggest", nullptr, SwitchMatch::Exact, applySuggest},
    {"-showWarnings:", nullptr, SwitchMatch::Prefix, applyShowWarnings},
    {"-nowarn", nullptr, SwitchMatch::Exact, acceptWithoutEffect},
    {"-nowarn:", nullptr, SwitchMatch::Prefix, applyNowarnParameter},
    {"-keepOutput", nullptr, SwitchMatch::Exact, applyKeepOutput},
    {"-noSlotAllPromo", nullptr, SwitchMatch::Exact, applyNoSlotAllPromo},
    {"-forceDelaySlots:", nullptr, SwitchMatch::Prefix, applyForceDelaySlots},
    {"-noSPrefixing", nullptr, SwitchMatch::Exact, applyNoSPrefixing},
    {"-noCompressedNOPs", nullptr, SwitchMatch::Exact, applyNoCompressedNops},
    {deprecatedFinalSlotSwitch, finalSlotSwitch, SwitchMatch::Exact, applyNoFinalSlotCompression},
    {"-g", nullptr, SwitchMatch::Exact, applyDebugLines},
    {"-strictCstyleComments", nullptr, SwitchMatch::Exact, acceptWithoutEffect},
    {"-arm", nullptr, SwitchMatch::Exact, applyArm},
    {"-forceLoadDelay:", nullptr, SwitchMatch::Prefix, applyForceLoadDelay},
};

// The second pass passes the row number on as an index into "seen"; a table longer than that array
// would make setOnce write past its end.
static_assert(std::size(switchTable) <= maxSwitchRows);

// The text after the switch name when the argument matches it, else nothing.
bool matchSpelling(const std::string& argument, const char* spelling, SwitchMatch match, std::string& value) {
    // Rows without a second spelling hold nullptr there, which must not reach the string
    // comparisons below.
    if (spelling == nullptr) return false;
    if (match == SwitchMatch::Exact) {
        if (argument != spelling) return false;
        value.clear();
        return true;
    }
    if (!boost::algorithm::starts_with(argument, spelling)) return false;
    // For "-o:out.obj" and the spelling "-o:" this leaves "out.obj"; for a bare "-o:" it leaves an
    // empty string, which the handler has to judge.
    value = argument.substr(std::char_traits<char>::length(spelling));
    return true;
}

// Tries both spellings of a row before moving to the next, and leaves the matching index in row. A
// prefix row catches everything that begins with its name: "-Dump" is read as a definition of
// "ump". A new exact switch that starts like a prefix row must therefore stand above it.
const SwitchRow* findSwitch(const std::string& argument, std::string& value, size_t& row) {
    for (row = 0; row < std::size(switchTable); ++row) {
        const SwitchRow& candidate = switchTable[row];
        if (matchSpelling(argument, candidate.name, candidate.match, value) ||
            matchSpelling(argument, candidate.alternative, candidate.match, value)) {
            return &candidate;
        }
    }
    return nullptr;
}

// Accepts "-err" alone or followed by a colon. Something like "-errors" is left to the second
// pass, which refuses it as unknown.
bool isErrorFileSwitch(const std::string& argument) {
    return boost::algorithm::starts_with(argument, "-err") && (argument.size() == 4 || argument[4] == ':');
}

bool openErrorFileSwitch(const std::string& argument) {
    Logger& logger = Logger::instance();
    // A second request is refused, whichever form either of them had.
    if (logger.errorFileRequested() || logger.errorFile.is_open()) {
        logger.log(Log::MSG_ASM_ERR_DUPLICATE_SWITCH_ERR());
        return false;
    }
    // The name starts after the five characters of "-err:". Both "-err" and "-err:" carry no name
    // and get the default one.
    logger.requestErrorFile(argument.size() > 5 ? argument.substr(5) : std::string("corvAsmError.err"));
    return true;
}

// "-cv:keyword" or "-cv:keyword-variant"; the fourth character is not examined.
bool applyChipSwitch(const std::string& argument) {
    AsmOptions& options = asmOptions();
    if (argument.size() < 4) {
        // A bare "-cv" names no chip at all.
        Logger::instance().log(Log::MSG_ASM_ERR_INVALID_CHIP_VERSION());
        return false;
    }
    // The length check above is needed because substr(4) throws on a three-character string. On
    // exactly four characters, as in "-cv:", it gives an empty keyword.
    const std::string chipText = argument.substr(4);
    const size_t dash = chipText.find('-');
    if (dash == std::string::npos) {
        options.chip = ChipDescriptor::fromString(chipText);
        return true;
    }
    // Only the first dash splits, so any later one belongs to the variant name. The chip is stored
    // before the variant is checked and stays set when the variant is refused.
    options.chip = ChipDescriptor::fromString(chipText.substr(0, dash));
    const std::string variantName = chipText.substr(dash + 1);
    const ChipVariant variant = parseChipVariant(variantName);
    if (!variant.found) {
        Logger::instance().log(Log::MSG_ASM_ERR_INVALID_KESTAV_VERSION(variantName));
        return false;
    }
    options.chipVariant = variant.value;
    return true;
}

// Goes through all arguments, so "-err" and "-cv" work at any position, even after the input
// files. Other arguments are passed over without judgement.
bool runFirstPass(int32_t argc, char** argv) {
    for (int32_t i = 1; i < argc; ++i) {
        if (argv[i] == nullptr) continue;
        const std::string argument = argv[i];
        if (isErrorFileSwitch(argument)) {
            if (!openErrorFileSwitch(argument)) return false;
        } else if (boost::algorithm::starts_with(argument, "-cv")) {
            if (!applyChipSwitch(argument)) return false;
        }
    }
    return true;
}

bool runSecondPass(int32_t argc, char** argv, SwitchContext& context) {
    for (int32_t i = 1; i < argc; ++i) {
        if (argv[i] == nullptr) continue;
        const std::string argument = argv[i];
        std::string value;
        size_t row = 0;
        if (const SwitchRow* entry = findSwitch(argument, value, row)) {
            // The handler receives a reference to this iteration's argument together with the row
            // index that setOnce needs.
            const SwitchResult result = entry->apply(context, SwitchArgument{argument, std::move(value), row});
            if (result == SwitchResult::Fail) return false;
            if (result == SwitchResult::StopParsing) return true;
            continue;
        }
        // The length test keeps front() away from an empty string. It also means that a lone "-"
        // is no unknown switch but goes into the list of input files.
        if (argument.size() >= 2 && argument.front() == '-') {
            context.logger.log(Log::MSG_ASM_ERR_INVALID_COMMAND_LINE_SPECIFIED(argument));
            return false;
        }
        context.options.inputFiles.push_back(argument);
    }
    return true;
}

}  // namespace

// Accepts a decimal number that fills the whole text and fits in 32 signed bits. On failure value
// is left untouched. Leading white space and a sign are allowed, as strtoll allows them.
bool parseSwitchDecimal(const std::string& text, int32_t& value) {
    const char* begin = text.c_str();
    char* end = nullptr;
    // strtoll sets errno on overflow but does not clear it on success, so an old ERANGE would make
    // a good number look out of range.
    errno = 0;
    const long long number = std::strtoll(begin, &end, 10);
    // Refuses text without digits, numbers too large for long long, and leftovers as in "12x". The
    // last comparison catches a zero byte inside the string, where *end alone would look like the
    // end of the text.
    if (end == begin || errno == ERANGE || *end != '\0' || end != begin + text.size()) return false;
    // "2147483648" fits in long long and passes the test above, but is one too large for the
    // result.
    if (number < std::numeric_limits<int32_t>::min() || number > std::numeric_limits<int32_t>::max()) {
        return false;
    }
    value = static_cast<int32_t>(number);
    return true;
}

// False means that the command line was refused and a message logged. A line ended early by "-h"
// counts as accepted, while a call without arguments logs the same help line and returns false.
bool parseCommandLine(int32_t argc, char** argv) {
    Logger& logger = Logger::instance();
    if (argc < 2) {
        logger.log(Log::MSG_ASM_NOTE_HELP_LINE());
        return false;
    }
    if (!runFirstPass(argc, argv)) return false;
    // A fresh context starts with nothing marked as seen, so repetitions are counted within this
    // one call.
    SwitchContext context{asmOptions(), logger};
    const bool accepted = runSecondPass(argc, argv, context);
    if (accepted && context.suggestRequested) requestAnalyzerSuggestions();
    return accepted;
}
