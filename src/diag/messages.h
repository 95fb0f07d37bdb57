/*
 * Expands a table of rows into one final class per diagnostic, so that a caller names a class and
 * the compiler checks the arguments passed to it. Each row yields a constant MessageForm and a
 * class derived from Message, which keeps the arguments in a tuple and passes any file and line to
 * its base. No text is made on construction: text() turns the tuple into MessageArg values and
 * gives them, with the form, to renderMessageText(). Logger filters on warningId() and level()
 * before it asks for the full text of a message.
 */
#pragma once
// The diagnostic catalogue: one class per message, each row of the table
// below fixing a class's name, base, warning number, level, text rule,
// template and stored argument types (in constructor order). File-located
// classes are constructed from (file, line, arguments...), the others from
// their arguments alone.

#include <cstdint>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

#include "diag/log_message.h"
#include "diag/message_text.h"

namespace Log {

// True when Base is one of the three file-located bases or derives from one, since
// std::is_base_of_v also holds for a class and itself. The constructors of Message test it, so it
// decides whether a row's class takes a file and a line: FileWarningMessage gives true, and
// MSG_ASM_WARN_NOWARN_NO_EFFECT needs both. The test runs in one direction, so a class that one of
// the three itself derives from does not count. A new file-located base must derive from one of
// them or be added here; otherwise its rows get the constructor without file and line.
template <class Base>
inline constexpr bool isFileLocated = std::is_base_of_v<FileErrorMessage, Base> ||
                                      std::is_base_of_v<FileWarningMessage, Base> ||
                                      std::is_base_of_v<FileInfoMessage, Base>;

// Hands out the address of the string, not a copy, so the string must outlive the MessageArg.
// text() meets this because it passes the elements of its own tuple. A row that listed const char*
// as an argument type would still compile, but the conversion would make a temporary std::string
// whose address is dead after the call; rows therefore list std::string. The overloads must also
// stand above Message: the argument types are built in or from std, so argument-dependent lookup
// at instantiation would not search Log for an overload declared later.
inline MessageArg toMessageArg(const std::string& value) { return &value; }
// Keeps the signed alternative of the variant, so a negative value prints with its minus sign
// under %d. The alternative matters beyond formatting: registerEntry() asks for int32_t exactly,
// and an argument of another type would leave its number at 0 and print I0.
// MSG_ASM_RAW_REGISTER_ENTRY therefore lists int32_t, and 33 becomes S1. Under %08X the value is
// shown as the bits of a 32-bit integer, so in MSG_ASM_RAW_ADDRESS_ENTRY an address of 255 gives
// 000000FF and -1 gives FFFFFFFF.
inline MessageArg toMessageArg(int32_t value) { return value; }
// This overload is needed although its body looks like its neighbours': without it a uint32_t
// would convert equally well to int32_t or uint64_t, and the call in text() would be ambiguous. It
// also keeps values above 2147483647 positive. Boost.Format prints by the type of the argument,
// not by the letter alone, so 4294967295 comes out unchanged under %d. With %02X, as in
// MSG_ASM_ERR_INVALID_NONASCII, 233 gives E9; the width is a minimum, so 8364 gives 20AC with all
// four digits.
inline MessageArg toMessageArg(uint32_t value) { return value; }
// Serves rows that list uint64_t, such as MSG_ASM_ERR_PARAMETERS_MACRO. The four overloads match
// the four alternatives of MessageArg. A row with a type such as double would not compile, as its
// conversions to the three integer types rank equally. A new argument type thus needs an
// alternative in MessageArg, an overload here, and a form that argumentAsText() and formatted()
// can handle: both dereference a pointer alternative and treat any other as a plain value, which
// argumentAsText() gives to std::to_string.
inline MessageArg toMessageArg(uint64_t value) { return value; }

// A leaf message: its base, its fixed row and its stored arguments.
template <class Base, const MessageForm& form, class... Args>
class Message : public Base {
public:
    // Usable when the base is file-located. The file and line go on to the base, and the remaining
    // values must match the row's types in number and order. Args belongs to the class, not to the
    // constructor, so nothing is deduced and normal conversions apply:
    // MSG_ASM_ERR_SYMBOL_NOT_DEFINED(file, 12, "foo") builds a std::string from the literal. The
    // values are taken by value and moved into the tuple, so the message owns them and the
    // caller's objects may go away. A row without arguments, such as MSG_ASM_ERR_DOUBLE_PIPE,
    // takes just the file and line.
    Message(std::string file, uint32_t line, Args... values)
        requires isFileLocated<Base>
        : Base(std::move(file), line), arguments(std::move(values)...) {}

    // Counterpart for bases without a location; the negated condition leaves exactly one of the
    // two constructors usable for a given Base. The base is default-constructed here, so it needs
    // a default constructor. Logger::openErrorFile() uses this form when it builds
    // MSG_ASM_ERR_FILE_CANNOT_CREATE from the file name alone. Being explicit, it keeps a lone
    // std::string from converting silently into a class whose row lists one string. For a row
    // without argument types it is the default constructor, which the row's class reaches through
    // its own implicit one, because inheriting constructors leaves default constructors out.
    explicit Message(Args... values)
        requires(!isFileLocated<Base>)
        : arguments(std::move(values)...) {}

    // Builds the text anew on each call and stores nothing. std::apply unpacks the tuple and the
    // comma fold pushes its elements from left to right, so argument n, counted from 0, is what
    // {n} names in a Joined template and what feeds the next placeholder in a Formatted one.
    // MSG_ASM_ERR_TOO_MANY_SECTIONS with "a.asm" and 70000 ends in "70000 found in file a.asm".
    // String entries in args point into this object, so args must not be kept beyond the call; the
    // result is a string of its own. With no stored arguments an empty vector is passed.
    std::string text() const override {
        std::vector<MessageArg> args;
        args.reserve(sizeof...(Args));
        std::apply([&args](const auto&... value) { (args.push_back(toMessageArg(value)), ...); },
                   arguments);
        return renderMessageText(form, args);
    }
    // Comes from the template parameter, so it is the same for every object of a class and takes
    // no room in it. Logger::shouldPrint() looks it up in the sets of disabled warnings, but only
    // after checking the kind, so the -1 of the other kinds is not looked up there. Numbers need
    // not be unique: MSG_ASM_WARN_MISSING_CFI_ENDPROC and
    // MSG_ASM_WARN_MISSING_CFI_ENDPROC_FILEWARNING both have 29, so disabling 29 silences the
    // message with and without a location. Reusing a number for an unrelated warning would tie the
    // two together in the same way.
    int32_t warningId() const override { return form.warningNumber; }
    // Decides which warnings a nowarn level drops: Logger::shouldPrint() suppresses a warning
    // whose level is below nowarnLevel. The warning rows use 0 and 1, so
    // MSG_ASM_WARN_UNUSED_ALIAS, with 0, disappears at nowarnLevel 1, while
    // MSG_ASM_WARN_SECTION_ATTRIBUTE, with 1, needs nowarnLevel 2. The comparison is strict, so a
    // warning row given level 2 would still pass at nowarnLevel 2, which is meant to drop all
    // warnings; keep new warning rows at 0 or 1. For the other kinds shouldPrint() returns true
    // before it looks at the level, so their 2 has no effect on the filter.
    int32_t level() const override { return form.level; }

    // Gives the arguments with their own types, without going through the text: for
    // MSG_ASM_ERR_PARAMETERS_MACRO, std::get<0> is the uint64_t count and std::get<1> the macro
    // name. The file and line are not among them, since the constructor passes those to the base.
    // The reference points into this message, so it must not be used after the message is gone;
    // taken from a temporary message, it dangles once the full expression ends. The return type
    // depends on the row, so a caller has to know the concrete class, not just LogMessage.
    const std::tuple<Args...>& storedArguments() const { return arguments; }

private:
    // Owned values in the order of the row's types, which is also the order of the constructor's
    // parameters. Changing that order in a row therefore changes the calls that build the message,
    // the indexes used with storedArguments() and the output of a Formatted template. A Joined
    // template can reorder its words by itself, because {0} and {1} name their arguments. The
    // values are kept here rather than as MessageArg entries, whose string pointers would still
    // refer to the old object after a copy; this way text() on a copy reads the copy's own
    // strings.
    std::tuple<Args...> arguments;
};

// The 23-line usage note of the command line.
#define LOG_HELP_TEXT                                                                                  \
    "Usage: corvAsm [<options>] <inputFile> [<outputFile>]\n"                                         \
    "options:\n"                                                                                      \
    "  -h, --help                    : Display help screen\n"                                         \
    "  -version, --version           : Display version string and exit\n"                             \
    "  -v, --verbose                 : Display more verbose messages\n"                               \
    "  -L                            : Optimize labels' address (align to 128 bits)\n"                \
    "  -err[:<fileName>]             : Output errors to a .err ASCII file\n"                          \
    "  -o:<outFileName>              : Specify the output file name\n"                                \
    "  -i:<includePath>              : Specify the include path\n"                                    \
    "  -a                            : Disable Code Analyzer\n"                                       \
    "  -cv:<chipVersion>             : Select chip version {cv6xxx} (replace x-es by actual chip number)\n" \
    "  -showWarnings:<number>        : Specify max number of warnings to be printed\n"                \
    "  -nowarn[:low|<number>]        : Disable all, low risk or sopecific warnings\n"                 \
    "  -noSPrefixing                 : No \"S.\" prefixing for kestav sections\n"                     \
    "  -keepOutput                   : Keep output file despite errors. Correctness of such files is not guaranteed.\n" \
    "  -noCompressedNOPs             : No NOP compression in delay slots (cv6xxx only)\n"             \
    "  -noFinalSlotCompression       : No NOP compression in the final delay slot (cv6xxx only)\n"    \
    "  -noSlotAllPromo               : Disable the SLOT_ALL promotion for labels alignment (cv6xxx only)\n" \
    "  -g                            : Enable debug information for hand written assembly\n"          \
    "  -strictCstyleComments         : Throw error and fail assembly if non C-style comments used\n" \
    "  -Werror[=asm|=analyzer]       : Treat (groups of) warnings as errors\n"                        \
    "  If <inputFile> is -, then standard input will be used. If no -o argument is provided, then the\n" \
    "  result will be placed in a file named -.o"

// X(class name, base (without "Message"), warning number, level, text rule, template, argument types...)
#define LOG_MESSAGE_CATALOGUE(X) \
    X(MSG_ASM_ERR_128_BIT_BLOCK, FileError, -1, 2, Literal, "Already in a 128 Bit Block") \
    X(MSG_ASM_ERR_128_OUTSIDE_CODE_SECTION, FileError, -1, 2, Literal, ".128 found outside a .code section") \
    X(MSG_ASM_ERR_64_BIT_BLOCK, FileError, -1, 2, Literal, "Already in a 64 Bit Block") \
    X(MSG_ASM_ERR_64_OUTSIDE_CODE_SECTION, FileError, -1, 2, Literal, ".64 found outside a .code section") \
    X(MSG_ASM_ERR_ALIGNMENT, FileError, -1, 2, Literal, "Invalid alignment specificator (should be none)") \
    X(MSG_ASM_ERR_ALIGN_SPECIFICATOR, FileError, -1, 2, Literal, "Invalid .align specificator") \
    X(MSG_ASM_ERR_ALIGN_SPECIFIER, FileError, -1, 2, Literal, "Invalid .align specifier") \
    X(MSG_ASM_ERR_ALREADY_DEFINED_LABEL, FileError, -1, 2, Formatted, "%s already defined as label", std::string) \
    X(MSG_ASM_ERR_ALREADY_DEFINED_MACRO, FileError, -1, 2, Formatted, "%s already defined as macro", std::string) \
    X(MSG_ASM_ERR_ALREADY_DEFINED_SYMBOL, FileError, -1, 2, Formatted, "%s already defined as symbol", std::string) \
    X(MSG_ASM_ERR_ANALYZER_ERROR, Error, -1, 2, Trimmed, "Analyzer fail: %s", std::string) \
    X(MSG_ASM_ERR_BRU_UNIT_USED_MORE, FileError, -1, 2, Literal, "BRU unit is used more than once in the same pipe") \
    X(MSG_ASM_ERR_BSS_OUTSIDE_DATA_SECTION, FileError, -1, 2, Literal, ".bss may exist only inside a .data section") \
    X(MSG_ASM_ERR_BSS_SECTION_HOLDS_DATA, FileError, -1, 2, Formatted, "Section %s already holds non-zero data: .bss/.noload would drop it", std::string) \
    X(MSG_ASM_ERR_CANNOT_BE_KEYWORD, FileError, -1, 2, Formatted, "%s can't be a keyword", std::string) \
    X(MSG_ASM_ERR_CANNOT_BE_REGISTER_NAME, FileError, -1, 2, Formatted, "%s can't be a register name", std::string) \
    X(MSG_ASM_ERR_CMU_UNIT_USED_MORE, FileError, -1, 2, Literal, "CMU unit is used more than once in the same pipe") \
    X(MSG_ASM_ERR_CODE_LINE_OUTSIDE_CODE_SECTION, FileError, -1, 2, Literal, "Code lines inside a non .code section") \
    X(MSG_ASM_ERR_DIVISION_BY_ZERO, FileError, -1, 2, Trimmed, "Division by zero %s", std::string) \
    X(MSG_ASM_ERR_DOUBLE_PIPE, FileError, -1, 2, Literal, "Double pipe found") \
    X(MSG_ASM_ERR_DUPLICATED_ELSE, FileError, -1, 2, Literal, "duplicate .else directive") \
    X(MSG_ASM_ERR_DUPLICATE_MACRO_NAME, FileError, -1, 2, Formatted, "Duplicate or invalid msacro name(%s)", std::string) \
    X(MSG_ASM_ERR_DUPLICATE_SWITCH_CCWARNINGS, Error, -1, 2, Literal, "Duplicate -ccwarnings command line switch") \
    X(MSG_ASM_ERR_DUPLICATE_SWITCH_DBG_ASMLINES, Error, -1, 2, Literal, "Duplicate -g command line switch") \
    X(MSG_ASM_ERR_DUPLICATE_SWITCH_DEBUG, Error, -1, 2, Literal, "Duplicate -debug command line switch") \
    X(MSG_ASM_ERR_DUPLICATE_SWITCH_ERR, Error, -1, 2, Literal, "Duplicate -err specified in the command line") \
    X(MSG_ASM_ERR_DUPLICATE_SWITCH_KEEP_OUTPUT, Error, -1, 2, Literal, "Duplicate -keepOutput command line switch") \
    X(MSG_ASM_ERR_DUPLICATE_SWITCH_LIST, Error, -1, 2, Literal, "Duplicate -list command line switch") \
    X(MSG_ASM_ERR_DUPLICATE_SWITCH_NO_COMPRESSED_NOP, Error, -1, 2, Literal, "Duplicate -noCompressedNOPs command line switch") \
    X(MSG_ASM_ERR_DUPLICATE_SWITCH_NO_FINAL_COMPRESSED, Error, -1, 2, Literal, "Duplicate -noFinalSlotCompression command line switch") \
    X(MSG_ASM_ERR_DUPLICATE_SWITCH_NO_SLOTALL_PROMO, Error, -1, 2, Literal, "Duplicate -noSlotAllPromo command line switch") \
    X(MSG_ASM_ERR_DUPLICATE_SWITCH_NO_S_PREFIXING, Error, -1, 2, Literal, "Duplicate -noSPrefixing command line switch") \
    X(MSG_ASM_ERR_DUPLICATE_SWITCH_PP, Error, -1, 2, Literal, "Duplicate output (-pp) specified.") \
    X(MSG_ASM_ERR_DUPLICATE_SYMBOL_DEFINITION, FileError, -1, 2, Formatted, "Duplicate symbol definition: %s", std::string) \
    X(MSG_ASM_ERR_ELSEIF_AFTER_ELSE, FileError, -1, 2, Literal, "\".elseif\" after \".else\"") \
    X(MSG_ASM_ERR_EMPTY_EXPRESSION, FileError, -1, 2, Trimmed, "Empty expression %s", std::string) \
    X(MSG_ASM_ERR_ENDB_OUTSIDE_CODE_SECTION, FileError, -1, 2, Literal, ".endb found outside a .code section") \
    X(MSG_ASM_ERR_EOF_INSIDE_CONDITIONAL, Error, -1, 2, Formatted, "End of file inside conditional. in file <%s>", std::string) \
    X(MSG_ASM_ERR_EOF_INSIDE_MACRO, FileError, -1, 2, Literal, "EOF inside a macro definition") \
    X(MSG_ASM_ERR_EVALUATOR, FileError, -1, 2, Trimmed, "Evaluator error %s", std::string) \
    X(MSG_ASM_ERR_EXPRESSION_NOT_DEFINED, FileError, -1, 2, Formatted, "%s expression not defined", std::string) \
    X(MSG_ASM_ERR_FILEERR_FILE_NOT_FOUND, FileError, -1, 2, Formatted, "File <%s> not found", std::string) \
    X(MSG_ASM_ERR_FILEERR_GENERAL_STRING, FileError, -1, 2, Stored, "%s", std::string) \
    X(MSG_ASM_ERR_FILEERR_INVALID_NUMBER, FileError, -1, 2, Formatted, "Invalid number <%s>", std::string) \
    X(MSG_ASM_ERR_FILE_CANNOT_BE_OPENED, Error, -1, 2, Formatted, "File <%s> does not exist or cannot be opened", std::string) \
    X(MSG_ASM_ERR_FILE_CANNOT_CREATE, Error, -1, 2, Formatted, "Cannot create the <%s> file", std::string) \
    X(MSG_ASM_ERR_FILE_NOT_FOUND, Error, -1, 2, Formatted, "File <%s> not found", std::string) \
    X(MSG_ASM_ERR_FOUND_OUTSIDE_DATA_SECTION, FileError, -1, 2, Formatted, "%s found outside .data section", std::string) \
    X(MSG_ASM_ERR_GENERAL_STRING, Error, -1, 2, Stored, "%s", std::string) \
    X(MSG_ASM_ERR_IAU_UNIT_USED_MORE, FileError, -1, 2, Literal, "IAU unit is used more than once in the same pipe") \
    X(MSG_ASM_ERR_INCBIN_OUTSIDE_DATA_SECTION, FileError, -1, 2, Literal, ".incbin found outside .data section") \
    X(MSG_ASM_ERR_INCORRECT_NUMBER_PARAMETERS, FileError, -1, 2, Formatted, "Incorrect number of parameters(expected %d)", uint32_t) \
    X(MSG_ASM_ERR_INSTRUCTION_IS_CONFLICTING, FileError, -1, 2, Formatted, "Instruction %s is conflicting: %s.", std::string, std::string) \
    X(MSG_ASM_ERR_INVALID_ALIAS_ARGS, FileError, -1, 2, Literal, "Invalid .alias arguments") \
    X(MSG_ASM_ERR_INVALID_BSS_OR_NOLOAD_SYNTAX, FileError, -1, 2, Literal, "Invalid .bss/.noload syntax") \
    X(MSG_ASM_ERR_INVALID_CHIP_VERSION, Error, -1, 2, Literal, "Invalid chip version specifier. Format: -cv:{cv6xxx}\n") \
    X(MSG_ASM_ERR_INVALID_CMB_PARAMETER, FileError, -1, 2, Formatted, "Invalid cmb parameter(correct format: [XXXX], X = [E|D]): %s", std::string) \
    X(MSG_ASM_ERR_INVALID_COMMAND_LINE_SPECIFIED, Error, -1, 2, Formatted, "Invalid command line specifier: %s. Please see help for available switches.", std::string) \
    X(MSG_ASM_ERR_INVALID_CONTINUED_PIPE, FileError, -1, 2, Formatted, "Invalid continued pipe after %s", std::string) \
    X(MSG_ASM_ERR_INVALID_DATA_FOR_CODE_SECTION, FileError, -1, 2, Literal, "Data type directive is valid for .data sections only") \
    X(MSG_ASM_ERR_INVALID_DBG_SECTION_NAME, FileError, -1, 2, Literal, "Invalid debug section name") \
    X(MSG_ASM_ERR_INVALID_ELSE_SYNTAX, FileError, -1, 2, Literal, "Invalid .else syntax") \
    X(MSG_ASM_ERR_INVALID_ENDIF_SYNTAX, FileError, -1, 2, Literal, "Invalid .endif syntax") \
    X(MSG_ASM_ERR_INVALID_ESCAPE_SEQUENCE, FileError, -1, 2, Literal, "Invalid escape sequence") \
    X(MSG_ASM_ERR_INVALID_EXPRESSION, FileError, -1, 2, Literal, "Invalid expression") \
    X(MSG_ASM_ERR_INVALID_EXPRESSION_SIZE, FileError, -1, 2, Literal, "Invalid expression. Should be a difference between labels/addresses") \
    X(MSG_ASM_ERR_INVALID_FILE_NO, FileError, -1, 2, Literal, "Invalid file number for .file - out of range") \
    X(MSG_ASM_ERR_INVALID_FILE_SYNTAX, FileError, -1, 2, Literal, "Invalid syntax for .file - missing name file") \
    X(MSG_ASM_ERR_INVALID_FLOATING_POINT_MAPPING, FileError, -1, 2, Formatted, "Invalid floating point mapping parameter: %s", std::string) \
    X(MSG_ASM_ERR_INVALID_FORCEDELAYSLOTS_PARAMETER, Error, -1, 2, Literal, "Invalid -forceDelaySlot switch. Format: -forceDelaySlots:<delaySlots>.") \
    X(MSG_ASM_ERR_INVALID_FORCELOADDELAY_PARAMETER, Error, -1, 2, Literal, "Invalid -forceLoadDelay switch. Format: -forceLoadDelay:<loadDelay>.") \
    X(MSG_ASM_ERR_INVALID_FORMAT_SWITCH_D, Error, -1, 2, Literal, "Invalid symbol specifier. Format: -D<symbolName>[=<symbolValue>]") \
    X(MSG_ASM_ERR_INVALID_IFC_SYNTAX, FileError, -1, 2, Literal, "Invalid .ifc/.ifeqs syntax") \
    X(MSG_ASM_ERR_INVALID_IFDEF_SYNTAX, FileError, -1, 2, Literal, "Invalid .ifdef syntax. Please specify a symbol") \
    X(MSG_ASM_ERR_INVALID_IFNC_SYNTAX, FileError, -1, 2, Literal, "Invalid .ifnc/.ifnes syntax") \
    X(MSG_ASM_ERR_INVALID_IFNDEF_SYNTAX, FileError, -1, 2, Literal, "Invalid .ifndef/.ifnotdef syntax. Please specify a symbol") \
    X(MSG_ASM_ERR_INVALID_INCBIN_SYNTAX, FileError, -1, 2, Literal, "Invalid syntax for .incbin - missing name file") \
    X(MSG_ASM_ERR_INVALID_INCLUDE_FILE_NAME, FileError, -1, 2, Literal, "Invalid syntax for .include - missing name file") \
    X(MSG_ASM_ERR_INVALID_INCLUDE_PATH, Error, -1, 2, Literal, "Invalid include path specifier. Format: -i:[folder]") \
    X(MSG_ASM_ERR_INVALID_INCLUDE_QUOTES, FileError, -1, 2, Literal, "Invalid syntax for.include - Quotes not closed.") \
    X(MSG_ASM_ERR_INVALID_INC_OP, FileError, -1, 2, Formatted, "Invalid inc operand(should belong to [1;32]): %s", std::string) \
    X(MSG_ASM_ERR_INVALID_INPUT_PARAMETER, FileError, -1, 2, Formatted, "Invalid input parameter %s", std::string) \
    X(MSG_ASM_ERR_INVALID_IRF_HALF, FileError, -1, 2, Formatted, "Invalid IRF half specified(correct: .{H|L}): %s", std::string) \
    X(MSG_ASM_ERR_INVALID_ISWZ8_PARAMETER, FileError, -1, 2, Formatted, "Invalid ISWZ8 parameter(correct format: [XXXXXXXX], X = [0|1|2|3]): %s", std::string) \
    X(MSG_ASM_ERR_INVALID_KESTAV_VERSION, Error, -1, 2, Joined, "Invalid kestav version: {0}", std::string) \
    X(MSG_ASM_ERR_INVALID_LALIGN, FileError, -1, 2, Literal, ".lalign is valid for .code sections only") \
    X(MSG_ASM_ERR_INVALID_LINKONCE_TYPE, FileError, -1, 2, Literal, "Invalid .linkonce type specificator") \
    X(MSG_ASM_ERR_INVALID_MACRO_NAME, FileError, -1, 2, Formatted, "Invalid macro name(%s)", std::string) \
    X(MSG_ASM_ERR_INVALID_MAX_WARNINGS, Error, -1, 2, Literal, "Invalid value of warning level. Format: -showWarnings:<number>") \
    X(MSG_ASM_ERR_INVALID_MEMORY_SEGMENT_PARAMETER, FileError, -1, 2, Formatted, "Invalid memory segment parameter: %s", std::string) \
    X(MSG_ASM_ERR_INVALID_NAME_INCBIN, FileError, -1, 2, Literal, ".incbin object name not defined") \
    X(MSG_ASM_ERR_INVALID_NAME_REGISTER, FileError, -1, 2, Formatted, "Reserved %s is used inside a function", std::string) \
    X(MSG_ASM_ERR_INVALID_NONASCII, FileError, -1, 2, Formatted, "Non-ascii character found outside of comment/string (code: 0x%02X)", uint32_t) \
    X(MSG_ASM_ERR_INVALID_NOWARN_PARAMETER, Error, -1, 2, Literal, "Invalid -nowarn switch. Format: -nowarn[:{low|warnNumber}].") \
    X(MSG_ASM_ERR_INVALID_NUMBER, Error, -1, 2, Formatted, "Invalid number <%s>", std::string) \
    X(MSG_ASM_ERR_INVALID_OFFSET, FileError, -1, 2, Literal, "Invalid offset specifier") \
    X(MSG_ASM_ERR_INVALID_OPERATION, FileError, -1, 2, Formatted, "Invalid operation \"%s\"", std::string) \
    X(MSG_ASM_ERR_INVALID_OPERATOR, FileError, -1, 2, Trimmed, "Invalid operator %s", std::string) \
    X(MSG_ASM_ERR_INVALID_OUTPUT_FILE_OR_PATH, Error, -1, 2, Literal, "Invalid output file/path specifier. Format: -o:[folder|file]") \
    X(MSG_ASM_ERR_INVALID_PEU_MASK, FileError, -1, 2, Formatted, "Invalid PEU Mask parameter : %s", std::string) \
    X(MSG_ASM_ERR_INVALID_PREPREOCESSOR_DIRECTIVE, FileError, -1, 2, Literal, "Invalid preprocessor directive") \
    X(MSG_ASM_ERR_INVALID_PURGEM_SYNTAX, FileError, -1, 2, Literal, "Invalid .purgem syntax") \
    X(MSG_ASM_ERR_INVALID_REGISTER_NAME, FileError, -1, 2, Literal, "Invalid register name") \
    X(MSG_ASM_ERR_INVALID_REPEAT_SPECIFIER, FileError, -1, 2, Literal, "Invalid repeat specifier") \
    X(MSG_ASM_ERR_INVALID_SALIGN_SPECIFICATOR, FileError, -1, 2, Literal, "Invalid .salign specificator") \
    X(MSG_ASM_ERR_INVALID_SECTION_FLAGS, FileError, -1, 2, Literal, "Invalid section flags") \
    X(MSG_ASM_ERR_INVALID_SECTION_NAME, FileError, -1, 2, Literal, "Invalid section name") \
    X(MSG_ASM_ERR_INVALID_SECTION_TYPE, FileError, -1, 2, Literal, "Invalid section type") \
    X(MSG_ASM_ERR_INVALID_SIGNED_OPERAND, FileError, -1, 2, Formatted, "Invalid operand(exceeds(-%d)- %d): %s", uint32_t, uint32_t, std::string) \
    X(MSG_ASM_ERR_INVALID_STRING, FileError, -1, 2, Literal, "Strings must be enclosed by double quotes") \
    X(MSG_ASM_ERR_INVALID_SWZ_OPERATION_PARAMETER, FileError, -1, 2, Formatted, "Invalid SWZ operation parameter(correct format: [X|XX|XXXX|XXXXXXXX], X = [U|V|Z|1]): %s", std::string) \
    X(MSG_ASM_ERR_INVALID_SWZ_PARAMETER, FileError, -1, 2, Formatted, "Invalid SWZ parameter(correct format: [XXXX], X = [0|1|2|3]): %s", std::string) \
    X(MSG_ASM_ERR_INVALID_SYMBOL, FileError, -1, 2, Literal, "Invalid symbol - starts with a number") \
    X(MSG_ASM_ERR_INVALID_SYNTAX, FileError, -1, 2, Literal, "Invalid syntax") \
    X(MSG_ASM_ERR_INVALID_SYNTAX_SYMBOL, FileError, -1, 2, Literal, "Invalid syntax. Please specify a symbol") \
    X(MSG_ASM_ERR_INVALID_SYNTAX_VALUE_SYMBOL, FileError, -1, 2, Literal, "Invalid syntax. Please specify value's symbol") \
    X(MSG_ASM_ERR_INVALID_TRF_PARAMETER, FileError, -1, 2, Formatted, "Invalid TRF parameter: %s", std::string) \
    X(MSG_ASM_ERR_INVALID_TYPE_ATTRIB, FileError, -1, 2, Formatted, "Invalid type attribute '%s'", std::string) \
    X(MSG_ASM_ERR_INVALID_UNSIGNED_OPERAND, FileError, -1, 2, Formatted, "Invalid operand(exceeds %d): %s", uint32_t, std::string) \
    X(MSG_ASM_ERR_INVALID_VALUE, FileError, -1, 2, Formatted, "%s expression not defined", std::string) \
    X(MSG_ASM_ERR_INVALID_VALUE_LOC_ISA, FileError, -1, 2, Literal, "Value must be an unsigned integer for (.loc) isa argument") \
    X(MSG_ASM_ERR_INVALID_VECTOR_HALF_DESCRIPTOR, FileError, -1, 2, Formatted, "Invalid vector half descriptor: %s", std::string) \
    X(MSG_ASM_ERR_INVALID_VERSION_SPECIFIER, FileError, -1, 2, Literal, "Invalid version specifier(Correct format M.m.b[.r])") \
    X(MSG_ASM_ERR_INVALID_VSIGN_PARAMETER, FileError, -1, 2, Formatted, "Invalid VSIGN parameter(correct format: [X|XX|XXXX|XXXXXXXX], X = [P|N]): %s", std::string) \
    X(MSG_ASM_ERR_INVALID_WEAK_SYMBOL, FileError, -1, 2, Joined, "Invalid weak symbol {0}", std::string) \
    X(MSG_ASM_ERR_INVALID_WERROR_SWITCH, Error, -1, 2, Literal, "Invalid -Werror switch") \
    X(MSG_ASM_ERR_LABEL_OUTSIDE_SECTION, FileError, -1, 2, Literal, "Label defined outside of a section") \
    X(MSG_ASM_ERR_LINE_ENDED_INCORRECT, FileError, -1, 2, Literal, "Line ended with <||> sequence") \
    X(MSG_ASM_ERR_LSU0_UNIT_USED_MORE, FileError, -1, 2, Literal, "LSU0 unit is used more than once in the same pipe") \
    X(MSG_ASM_ERR_LSU1_UNIT_USED_MORE, FileError, -1, 2, Literal, "LSU1 unit is used more than once in the same pipe") \
    X(MSG_ASM_ERR_MACRO_NAME_EMPTY, FileError, -1, 2, Literal, "Macro name is empty") \
    X(MSG_ASM_ERR_MACRO_NOT_DEFINED, FileError, -1, 2, Formatted, "Macro %s not defined", std::string) \
    X(MSG_ASM_ERR_MANY_CLOSE_PARANTHESIS, FileError, -1, 2, Trimmed, "Too many close parentheses %s", std::string) \
    X(MSG_ASM_ERR_MANY_OPEN_PARANTHESIS, FileError, -1, 2, Trimmed, "Too many open parentheses %s", std::string) \
    X(MSG_ASM_ERR_MANY_OPERANDS, FileError, -1, 2, Trimmed, "Too many operands %s", std::string) \
    X(MSG_ASM_ERR_MANY_OPERATORS, FileError, -1, 2, Trimmed, "Too many operators %s", std::string) \
    X(MSG_ASM_ERR_MULTILINE_COMMENT_UNENDED, Error, -1, 2, Literal, "The ending of the multiline comment was not found.") \
    X(MSG_ASM_ERR_NONZERO_DATA_IN_NOBITS_SECTION, FileError, -1, 2, Formatted, "Non-zero data in no-bits section %s", std::string) \
    X(MSG_ASM_ERR_NOLIST_EXCEEDED_NUMBER_LIST, FileError, -1, 2, Literal, ".nolist exceeded the number of .list") \
    X(MSG_ASM_ERR_NOP_IN_PIPE, FileError, -1, 2, Literal, "Invalid NOP in pipe") \
    X(MSG_ASM_ERR_NOT_POWER_OF_TWO, FileError, -1, 2, Formatted, "Symbol %s is not a power of two", std::string) \
    X(MSG_ASM_ERR_NOT_STRICTLY_POSITIVE, FileError, -1, 2, Literal, "Immediate value should be non-zero") \
    X(MSG_ASM_ERR_NO_ENDR_FOR_IRP, FileError, -1, 2, Literal, ".irp must end with .endr") \
    X(MSG_ASM_ERR_NO_ENDR_FOR_REPEAT, FileError, -1, 2, Literal, ".rept / .repeat must end with .endr") \
    X(MSG_ASM_ERR_NO_FILE_TO_ASSEMBLE, Error, -1, 2, Literal, "Please specify at least one file to assemble.") \
    X(MSG_ASM_ERR_NO_MATCH_ELSE, FileError, -1, 2, Literal, "No match for .else directive") \
    X(MSG_ASM_ERR_NO_MATCH_ELSEIF, FileError, -1, 2, Literal, "No match for .elseif directive") \
    X(MSG_ASM_ERR_NO_NESTED_MACRO, FileError, -1, 2, Literal, "Nested macros not allowed") \
    X(MSG_ASM_ERR_NO_START_FOR_128_OR_64_BLOCK, FileError, -1, 2, Literal, "No previous start of 128 or 64 bit block") \
    X(MSG_ASM_ERR_NO_VECTOR_ELEMENT, FileError, -1, 2, Formatted, "No vector element descriptor: %s", std::string) \
    X(MSG_ASM_ERR_NUMBER_INVALID, Error, -1, 2, Literal, "Invalid Number") \
    X(MSG_ASM_ERR_OPERATION_NO_PARAMETER, FileError, -1, 2, Literal, "This operation accepts no parameter") \
    X(MSG_ASM_ERR_PARAMETERS_MACRO, FileError, -1, 2, Formatted, "You must provide %d parameters for the macro <%s>", uint64_t, std::string) \
    X(MSG_ASM_ERR_PEU_UNIT_USED_MORE, FileError, -1, 2, Literal, "PEU unit is used more than once in the same pipe") \
    X(MSG_ASM_ERR_REGISTERNAME, FileError, -1, 2, Formatted, "Invalid register name: %s(expected format: %s)", std::string, std::string) \
    X(MSG_ASM_ERR_REGISTERNAME_VALUE, FileError, -1, 2, Formatted, "Invalid %s value '%s' in %s (max value: %u)", std::string, std::string, std::string, uint32_t) \
    X(MSG_ASM_ERR_SAU_UNIT_USED_MORE, FileError, -1, 2, Literal, "SAU unit is used more than once in the same pipe") \
    X(MSG_ASM_ERR_STRICT_C_STYLE_COMMENTS, FileError, -1, 2, Literal, "Non C-Style comment used") \
    X(MSG_ASM_ERR_SWITCH_L_TWICE, Error, -1, 2, Literal, "-L switch specified twice in the command line") \
    X(MSG_ASM_ERR_SWITCH_O, Error, -1, 2, Literal, "For each input file, it must be specified an output file using switch -o") \
    X(MSG_ASM_ERR_SYMBOLS_FROM_DIFFERENT_SECTIONS, FileError, -1, 2, Formatted, "Symbols from expression %s are defined in different sections", std::string) \
    X(MSG_ASM_ERR_SYMBOL_NOT_DEFINED, FileError, -1, 2, Formatted, "Symbol %s not defined", std::string) \
    X(MSG_ASM_ERR_TOO_MANY_ENDIF, FileError, -1, 2, Literal, "Too many .endif s") \
    X(MSG_ASM_ERR_TOO_MANY_SECTIONS, Error, -1, 2, Joined, "Maximum number of sections reached for the ELF32 format. {1} found in file {0}", std::string, uint64_t) \
    X(MSG_ASM_ERR_UNDEFINED_FILE_NO, FileError, -1, 2, Literal, "File number not defined in a .file directive") \
    X(MSG_ASM_ERR_UNDEFINED_LOCAL_SYMBOL, Error, -1, 2, Formatted, "Local symbol %s not defined", std::string) \
    X(MSG_ASM_ERR_UNEXPECTED_ENDM, FileError, -1, 2, Literal, "Unexpected .endm directive") \
    X(MSG_ASM_ERR_UNEXPECTED_ENDR, FileError, -1, 2, Literal, "Unexpected .endr directive") \
    X(MSG_ASM_ERR_UNEXPECTED_EXITM, FileError, -1, 2, Literal, "Unexpected .exitm directive") \
    X(MSG_ASM_ERR_UNKNOWN_LOC_SUBDIRECTIVE, FileError, -1, 2, Literal, "Unknown .loc subdirective") \
    X(MSG_ASM_ERR_UNKNOWN_PREPROCESSOR_DIRECTIVE, FileError, -1, 2, Formatted, "Unknown preprocessor directive \"%s\"", std::string) \
    X(MSG_ASM_ERR_UNSUCCESSFUL_MEMORY_ALLOCATION, Error, -1, 2, Literal, "unsuccessful memory allocation for vector") \
    X(MSG_ASM_ERR_UNTERMINATED_CONDITIONAL, FileError, -1, 2, Literal, "Here is the start of the unterminated conditional") \
    X(MSG_ASM_ERR_VAU_UNIT_USED_MORE, FileError, -1, 2, Literal, "VAU unit is used more than once in the same pipe") \
    X(MSG_ASM_WARN_SECTION_ATTRIBUTE, FileWarning, 6, 1, Literal, "Section attribute already specified") \
    X(MSG_ASM_WARN_BIG_INSTRUCTION_AFTER_LABEL, FileWarning, 9, 0, Formatted, "Target instruction might generate a stall (> 128 bits): %d.", int32_t) \
    X(MSG_ASM_WARN_UNALIGNED_LABEL, FileWarning, 10, 0, Formatted, "Unaligned target instruction might generate a stall (> 128 bits): %d.", int32_t) \
    X(MSG_ASM_WARN_DELAYSLOT_CYCLE_INSTR_AVG, FileWarning, 12, 0, Formatted, "Average instruction block might generate a stall (>128 bits): %d.", int32_t) \
    X(MSG_ASM_WARN_UNSUPPORTED_LINKONCE_TYPE, FileWarning, 15, 1, Literal, "Unsupported .linkonce type. Using default value ('discard')") \
    X(MSG_ASM_WARN_CANNOT_DETERMINE_PORT_CLASH, Warning, 18, 0, Formatted, "Cannot determine port clashes at line %d", uint32_t) \
    X(MSG_ASM_WARN_NOWARN_ALREADY_IN_USE, FileWarning, 19, 1, Literal, ".NOWARN directive already in use") \
    X(MSG_ASM_WARN_NOWARN_NO_EFFECT, FileWarning, 20, 1, Literal, ".NOWARNEND has no effect") \
    X(MSG_ASM_WARN_UNSUPPORTED_ZENTHRA2_1_INSTR, FileWarning, 22, 1, Formatted, "Instruction %s is not supported on cv6322", std::string) \
    X(MSG_ASM_WARN_SLICE_LOCAL_OBSOLETE, FileWarning, 23, 0, Literal, "SLICE_LOCAL is deprecated; please use KESTAV_LOCAL instead") \
    X(MSG_ASM_WARN_INVALID_CFI_DEF_CFA_OFFSET, FileWarning, 26, 0, Literal, "Invalid .cfi_def_cfa_offset without .cfi_startproc") \
    X(MSG_ASM_WARN_INVALID_CFI_ENDPROC, FileWarning, 27, 0, Literal, "Invalid .cfi_endproc without .cfi_startproc") \
    X(MSG_ASM_WARN_INVALID_CFI_OFFSET, FileWarning, 28, 0, Literal, "Invalid .cfi_offset without .cfi_startproc") \
    X(MSG_ASM_WARN_MISSING_CFI_ENDPROC, Warning, 29, 0, Literal, "Missing .cfi_endproc") \
    X(MSG_ASM_WARN_MISSING_CFI_ENDPROC_FILEWARNING, FileWarning, 29, 0, Literal, "Missing .cfi_endproc") \
    X(MSG_ASM_WARN_DEPRECATED_DIRECTIVE, FileWarning, 30, 0, Formatted, "Deprecated directive %s", std::string) \
    X(MSG_ASM_WARN_END_IN_INCLUDED_FILE, Warning, 32, 0, Formatted, ".END found in included file %s at line %d", std::string, uint32_t) \
    X(MSG_ASM_WARN_INVALID_LINE_NO, FileWarning, 33, 0, Literal, "Invalid line number in .loc directive") \
    X(MSG_ASM_WARN_ANALYZER_INVALID_INSTRUCTION, FileWarning, 35, 0, Formatted, "Implementation limitation: instruction %s not configured in analyzer table", std::string) \
    X(MSG_ASM_WARN_INSTRUCTION_MAY_BE_CONFLICTING, FileWarning, 38, 1, Formatted, "Instruction %s may be conflicting: %s", std::string, std::string) \
    X(MSG_ASM_WARN_SIDE_EFFECTS_AFTER_DELAYSLOTS, FileWarning, 40, 0, Formatted, "There are side effects after delay slots, remaining latency cycles: %d", uint32_t) \
    X(MSG_ASM_WARN_UNUSED_ALIAS, FileWarning, 41, 0, Joined, "Unused \"{0}\"", std::string) \
    X(MSG_ASM_WARN_DEPRECATED_WITH_SUGGESTION_CMD_LINE_SWITCH, Warning, 42, 0, Formatted, "Deprecated command line switch %s. Use %s instead.", std::string, std::string) \
    X(MSG_ASM_WARN_INVALID_SWIZZLE_COMBO, FileWarning, 43, 0, Joined, "{0} has no effect in pipe. There is no {1} operation with VRF input", std::string, std::string) \
    X(MSG_ASM_INFO_ASSEMBLED_FILES_SUCCESSFULLY, Info, -1, 2, Formatted, "Assembled %d files successfully.", uint32_t) \
    X(MSG_ASM_INFO_ASSEMBLED_FILES_WITH_ERRORS, Info, -1, 2, Formatted, "Assembled %d files with %d errors and %d warnings.", uint32_t, uint32_t, uint32_t) \
    X(MSG_ASM_INFO_ASSEMBLY_ABORT, FileInfo, -1, 2, Literal, "Aborting assembly") \
    X(MSG_ASM_INFO_ASSEMBLY_SUCCESSFUL, Info, -1, 2, Literal, "Assembly successful.") \
    X(MSG_ASM_INFO_DEBUG_ENABLED, Info, -1, 2, Literal, "Debug enabled") \
    X(MSG_ASM_INFO_FILE_ASSEMBLED_WITH, Info, -1, 2, Formatted, "File <%s> assembled with %d error(s), %d warning(s)", std::string, uint32_t, uint32_t) \
    X(MSG_ASM_INFO_FILE_ASSEMBLED_WITH_WARNINGS_ONLY, Info, -1, 2, Formatted, "File <%s> assembled successfully with %d warning(s)", std::string, uint32_t) \
    X(MSG_ASM_INFO_INCBIN_FOUND, FileInfo, -1, 2, Literal, ".incbin directive found") \
    X(MSG_ASM_INFO_INCLUDE_FOUND, FileInfo, -1, 2, Literal, ".include directive found") \
    X(MSG_ASM_INFO_OTHER, Info, -1, 2, Formatted, "%08X: %s%s", int32_t, std::string, std::string) \
    X(MSG_ASM_INFO_TREAT_WARNINGS_AS_ERRORS, Info, -1, 2, Literal, "Warnings treated as errors.") \
    X(MSG_ASM_NOTE_SYMBOL, Note, -1, 2, Joined, "Symbol <{0}> = <{1}>", std::string, std::string) \
    X(MSG_ASM_NOTE_HELP_LINE, Note, -1, 2, Literal, LOG_HELP_TEXT) \
    X(MSG_ASM_RAW_CORVASM_VERSION, Raw, -1, 2, Joined, "Corvanta Assembler (corvAsm) v{0} Build {1}", std::string, std::string) \
    X(MSG_ASM_RAW_DEFINED_LABELS, Raw, -1, 2, Literal, "*** DEFINED LABELS ***\n") \
    X(MSG_ASM_RAW_LABEL_ENTRY, Raw, -1, 2, Formatted, "%s = 0x%08X\n", std::string, uint32_t) \
    X(MSG_ASM_RAW_DEFINED_SYMBOLS, Raw, -1, 2, Literal, "*** DEFINED SYMBOLS ***\n") \
    X(MSG_ASM_RAW_DEFINE_ENTRY, Raw, -1, 2, Formatted, "%s = <%s>\n", std::string, std::string) \
    X(MSG_ASM_RAW_UNASSIGNED_REGISTERS, Raw, -1, 2, Literal, "*** UNASSIGNED REGISTERS ***\n") \
    X(MSG_ASM_RAW_REGISTER_ENTRY, Raw, -1, 2, RegisterEntry, "", int32_t) \
    X(MSG_ASM_RAW_ADDRESS_ENTRY, Raw, -1, 2, Formatted, "%08X: 0x%s\n", int32_t, std::string) \
    X(MSG_ASM_RAW_SEPARATOR4, Raw, -1, 2, Literal, "\n**********************\n") \
    X(MSG_ASM_RAW_SEPARATOR5, Raw, -1, 2, Literal, "**********************\n\n") \
    X(MSG_ASM_RAW_SEPARATOR6, Raw, -1, 2, Literal, "\n**************************\n") \
    X(MSG_ASM_RAW_SEPARATOR7, Raw, -1, 2, Literal, "****************************\n\n") \
    X(MSG_ASM_RAW_SEPARATOR8, Raw, -1, 2, Literal, "\n***********************\n") \
    X(MSG_ASM_RAW_SEPARATOR9, Raw, -1, 2, Literal, "***********************\n\n") \

// Makes two things from a row. For MSG_ASM_ERR_DOUBLE_PIPE they are the constant
// MSG_ASM_ERR_DOUBLE_PIPE_FORM and a class derived from Message<FileErrorMessage,
// MSG_ASM_ERR_DOUBLE_PIPE_FORM>. The constant is inline because its identity is part of the base
// type: with internal linkage each translation unit would get a different base for the same class
// name. __VA_OPT__ puts the comma in only when the row lists types, so a row without any leaves no
// stray comma. The table above ends with a backslash on its last row, so the empty line before
// this define must stay, or the define would be joined to the table.
#define LOG_DECLARE_MESSAGE(NAME, BASE, NUMBER, LEVEL, RULE, PATTERN, ...)                         \
    inline constexpr MessageForm NAME##_FORM{PATTERN, TextRule::RULE, NUMBER, LEVEL};              \
    class NAME final : public Message<BASE##Message, NAME##_FORM __VA_OPT__(, ) __VA_ARGS__> {    \
    public:                                                                                        \
        using Message<BASE##Message, NAME##_FORM __VA_OPT__(, ) __VA_ARGS__>::Message;             \
    };

// Expands the table with LOG_DECLARE_MESSAGE as X, once for each row. It stands inside namespace
// Log, where the pasted base names, TextRule and Message are found, and takes no semicolon because
// each expansion ends with its own. A repeated class name is a compile error, but nothing compares
// a template with its types: with Boost.Format's exceptions off, a missing argument leaves its
// placeholder blank and a surplus one is ignored. Check the two by hand when changing a row. The
// table macro stays defined, so code that includes this header can expand it with a macro of its
// own.
LOG_MESSAGE_CATALOGUE(LOG_DECLARE_MESSAGE)

#undef LOG_DECLARE_MESSAGE

}  // namespace Log
