/*
 * Pins the catalogue of message classes and the wording each of them produces. The first tests
 * walk the catalogue and compare counts, warning numbers and levels with fixed tables; the later
 * ones construct messages and look at their virtuals, stored arguments and texts. A message's form
 * holds its wording, the rule for filling it in, its warning number and its level. text() gives
 * the filled-in wording alone, fullText() adds the prefix of the kind and, for located messages,
 * file and line, and streaming writes that full text.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "diag/messages.h"
#include "support/message_catalogue.h"

namespace {

// Linear search by class name; an unknown name gives null, which the caller has to check. The
// result points into the catalogue itself, so messageCatalogue() must hand out lasting storage and
// not a temporary.
const Log::CatalogueEntry* findEntry(const std::string& name) {
    for (const Log::CatalogueEntry& entry : Log::messageCatalogue()) {
        if (name == entry.name) return &entry;
    }
    return nullptr;
}

// The eight counts add up to the total: 137 + 37 + 20 + 4 + 3 + 8 + 2 + 14 = 225. An entry with a
// kind and location flag not listed here, such as a located note, would therefore break the sum.
// Adding a message class means raising the total and one of the counts.
TEST(MessageCatalogue, HasEveryClassOnceWithTheCountsOfEachBase) {
    const auto& catalogue = Log::messageCatalogue();
    EXPECT_EQ(catalogue.size(), 225u);

    std::set<std::string> names;
    // Keyed by kind and by whether the message carries a file and line. Indexing creates a missing
    // key with zero, so an empty group shows up as a wrong count and not as a failed lookup.
    std::map<std::pair<int32_t, bool>, int> perBase;
    for (const auto& entry : catalogue) {
        // insert() reports false in second when the name is already in the set, which makes a
        // class listed twice fail by name.
        EXPECT_TRUE(names.insert(entry.name).second) << "duplicate class " << entry.name;
        ++perBase[{entry.kind, entry.fileLocated}];
    }
    // The extra parentheses are needed: the comma inside the braces would otherwise split the
    // macro's arguments.
    EXPECT_EQ((perBase[{Log::KIND_ERROR, true}]), 137);
    EXPECT_EQ((perBase[{Log::KIND_ERROR, false}]), 37);
    EXPECT_EQ((perBase[{Log::KIND_WARNING, true}]), 20);
    EXPECT_EQ((perBase[{Log::KIND_WARNING, false}]), 4);
    EXPECT_EQ((perBase[{Log::KIND_INFO, true}]), 3);
    EXPECT_EQ((perBase[{Log::KIND_INFO, false}]), 8);
    EXPECT_EQ((perBase[{Log::KIND_NOTE, false}]), 2);
    EXPECT_EQ((perBase[{Log::KIND_RAW, false}]), 14);
}

// What the catalogue must say about one warning class. The number is what users disable, and the
// level is what the logger compares with its nowarnLevel.
struct WarningRow {
    const char* name;
    int32_t number;
    int32_t level;
    bool fileLocated;
};

// All 24 warnings, matching the 20 located and 4 unlocated ones counted above. Numbers have gaps
// and need not be unique: 29 belongs to two classes that differ only in whether they carry a
// location. A new warning needs a row here, as the test loops over these rows and not over the
// catalogue.
static const WarningRow warningRows[] = {
    {"MSG_ASM_WARN_SECTION_ATTRIBUTE", 6, 1, true},
    {"MSG_ASM_WARN_BIG_INSTRUCTION_AFTER_LABEL", 9, 0, true},
    {"MSG_ASM_WARN_UNALIGNED_LABEL", 10, 0, true},
    {"MSG_ASM_WARN_DELAYSLOT_CYCLE_INSTR_AVG", 12, 0, true},
    {"MSG_ASM_WARN_UNSUPPORTED_LINKONCE_TYPE", 15, 1, true},
    {"MSG_ASM_WARN_CANNOT_DETERMINE_PORT_CLASH", 18, 0, false},
    {"MSG_ASM_WARN_NOWARN_ALREADY_IN_USE", 19, 1, true},
    {"MSG_ASM_WARN_NOWARN_NO_EFFECT", 20, 1, true},
    {"MSG_ASM_WARN_UNSUPPORTED_ZENTHRA2_1_INSTR", 22, 1, true},
    {"MSG_ASM_WARN_SLICE_LOCAL_OBSOLETE", 23, 0, true},
    {"MSG_ASM_WARN_INVALID_CFI_DEF_CFA_OFFSET", 26, 0, true},
    {"MSG_ASM_WARN_INVALID_CFI_ENDPROC", 27, 0, true},
    {"MSG_ASM_WARN_INVALID_CFI_OFFSET", 28, 0, true},
    {"MSG_ASM_WARN_MISSING_CFI_ENDPROC", 29, 0, false},
    {"MSG_ASM_WARN_MISSING_CFI_ENDPROC_FILEWARNING", 29, 0, true},
    {"MSG_ASM_WARN_DEPRECATED_DIRECTIVE", 30, 0, true},
    {"MSG_ASM_WARN_END_IN_INCLUDED_FILE", 32, 0, false},
    {"MSG_ASM_WARN_INVALID_LINE_NO", 33, 0, true},
    {"MSG_ASM_WARN_ANALYZER_INVALID_INSTRUCTION", 35, 0, true},
    {"MSG_ASM_WARN_INSTRUCTION_MAY_BE_CONFLICTING", 38, 1, true},
    {"MSG_ASM_WARN_SIDE_EFFECTS_AFTER_DELAYSLOTS", 40, 0, true},
    {"MSG_ASM_WARN_UNUSED_ALIAS", 41, 0, true},
    {"MSG_ASM_WARN_DEPRECATED_WITH_SUGGESTION_CMD_LINE_SWITCH", 42, 0, false},
    {"MSG_ASM_WARN_INVALID_SWIZZLE_COMBO", 43, 0, true},
};

// Looks each row up by name, so the order of the catalogue does not matter.
TEST(MessageCatalogue, WarningsCarryTheirNumbersAndLevels) {
    for (const WarningRow& row : warningRows) {
        const Log::CatalogueEntry* entry = findEntry(row.name);
        // Has to be an ASSERT: it leaves the test on a missing class, where an EXPECT would go on
        // to dereference null.
        ASSERT_NE(entry, nullptr) << row.name;
        EXPECT_EQ(entry->kind, Log::KIND_WARNING) << row.name;
        EXPECT_EQ(entry->form->warningNumber, row.number) << row.name;
        EXPECT_EQ(entry->form->level, row.level) << row.name;
        EXPECT_EQ(entry->fileLocated, row.fileLocated) << row.name;
    }
}

// Complements the table of warnings by covering every remaining entry. Level 2 lies above the
// levels 0 and 1 that warnings use, and -1 stands for having no number.
TEST(MessageCatalogue, EveryOtherKindHasLevelTwoAndNoWarningNumber) {
    for (const auto& entry : Log::messageCatalogue()) {
        if (entry.kind == Log::KIND_WARNING) continue;
        EXPECT_EQ(entry.form->warningNumber, -1) << entry.name;
        EXPECT_EQ(entry.form->level, 2) << entry.name;
    }
}

// The catalogue tests read the form directly; this one goes through real objects, as the logger
// does. Kinds are compared with plain numbers, 0 for raw, 1 info, 2 note, 3 warning and 4 error,
// so renumbering the constants would be noticed here although tests using the constants would
// still pass.
TEST(MessageObjects, ReportKindLevelAndWarningNumberThroughTheirVirtuals) {
    const Log::MSG_ASM_WARN_INSTRUCTION_MAY_BE_CONFLICTING conflict("a.s", 3, "VAU.ADD", "x");
    EXPECT_EQ(conflict.kind(), 3);
    EXPECT_EQ(conflict.level(), 1);
    EXPECT_EQ(conflict.warningId(), 38);

    const Log::MSG_ASM_WARN_DEPRECATED_DIRECTIVE deprecated("a.s", 3, ".x");
    EXPECT_EQ(deprecated.level(), 0);
    EXPECT_EQ(deprecated.warningId(), 30);

    const Log::MSG_ASM_ERR_INVALID_SYNTAX error("a.s", 3);
    EXPECT_EQ(error.kind(), 4);
    EXPECT_EQ(error.level(), 2);
    EXPECT_EQ(error.warningId(), -1);

    EXPECT_EQ(Log::MSG_ASM_INFO_DEBUG_ENABLED().kind(), 1);
    EXPECT_EQ(Log::MSG_ASM_NOTE_SYMBOL("a", "b").kind(), 2);
    EXPECT_EQ(Log::MSG_ASM_RAW_SEPARATOR4().kind(), 0);
    EXPECT_EQ(Log::MSG_ASM_RAW_SEPARATOR4().warningId(), -1);
}

// Holds the message through its base class so that objects of many classes fit into one table. The
// pointer is shared because an initializer list copies its elements, which a unique_ptr does not
// allow.
struct TextCase {
    std::shared_ptr<Log::LogMessage> message;
    std::string text;
};

// Builds a message of class M behind a base pointer. Argument types are deduced exactly as written
// at the call, with no conversion to the constructor's types before make_shared, which is why the
// rows spell out 1u, int32_t{5} or uint64_t{2}.
template <class M, class... A>
std::shared_ptr<Log::LogMessage> make(A... args) {
    return std::make_shared<M>(args...);
}

// The texts the catalogue's edge cases name, and a sample of every rule.
TEST(MessageText, FollowsTheRuleOfItsClass) {
    using namespace Log;
    // Trimmed texts lose blanks, tabs and line ends after the argument is joined on, so an empty
    // argument leaves no blank behind; stored texts keep theirs. Register numbers select a bank: 0
    // to 31 print as I, from 32 as S and from 64 as V, so 40 gives 40 - 32 = S8 and 70 gives 70 -
    // 64 = V6. Hexadecimal fields show a signed -1 as FFFFFFFF. Unsigned values print unsigned
    // even under "%d": 4294967295 does not become -1. Some raw texts end with their own line end,
    // which is part of the expected string.
    const std::vector<TextCase> cases = {
        // right-trimmed evaluator and analyzer errors
        {make<MSG_ASM_ERR_DIVISION_BY_ZERO>("f.s", 1u, std::string()), "Division by zero"},
        {make<MSG_ASM_ERR_DIVISION_BY_ZERO>("f.s", 1u, std::string("x  \t ")), "Division by zero x"},
        {make<MSG_ASM_ERR_MANY_CLOSE_PARANTHESIS>("f.s", 1u, std::string("(1+2))")),
         "Too many close parentheses (1+2))"},
        {make<MSG_ASM_ERR_EMPTY_EXPRESSION>("f.s", 1u, std::string()), "Empty expression"},
        {make<MSG_ASM_ERR_ANALYZER_ERROR>(std::string("bad table \n")), "Analyzer fail: bad table"},
        // register entry
        {make<MSG_ASM_RAW_REGISTER_ENTRY>(int32_t{5}), "I5\n"},
        {make<MSG_ASM_RAW_REGISTER_ENTRY>(int32_t{40}), "S8\n"},
        {make<MSG_ASM_RAW_REGISTER_ENTRY>(int32_t{70}), "V6\n"},
        {make<MSG_ASM_RAW_REGISTER_ENTRY>(int32_t{31}), "I31\n"},
        {make<MSG_ASM_RAW_REGISTER_ENTRY>(int32_t{32}), "S0\n"},
        {make<MSG_ASM_RAW_REGISTER_ENTRY>(int32_t{64}), "V0\n"},
        // hexadecimal directives
        {make<MSG_ASM_ERR_INVALID_NONASCII>("f.s", 1u, uint32_t{0xE9}),
         "Non-ascii character found outside of comment/string (code: 0xE9)"},
        {make<MSG_ASM_ERR_INVALID_NONASCII>("f.s", 1u, uint32_t{7}),
         "Non-ascii character found outside of comment/string (code: 0x07)"},
        {make<MSG_ASM_RAW_LABEL_ENTRY>(std::string("start"), uint32_t{0x1A}), "start = 0x0000001A\n"},
        {make<MSG_ASM_INFO_OTHER>(int32_t{-1}, std::string("|| "), std::string("NOP")), "FFFFFFFF: || NOP"},
        {make<MSG_ASM_INFO_OTHER>(int32_t{0x40}, std::string(), std::string("BRU.BRA x")),
         "00000040: BRU.BRA x"},
        {make<MSG_ASM_RAW_ADDRESS_ENTRY>(int32_t{-1}, std::string("0A0B")), "FFFFFFFF: 0x0A0B\n"},
        // unsigned arguments under "%d"
        {make<MSG_ASM_ERR_INCORRECT_NUMBER_PARAMETERS>("f.s", 1u, uint32_t{4294967295u}),
         "Incorrect number of parameters(expected 4294967295)"},
        {make<MSG_ASM_ERR_INVALID_SIGNED_OPERAND>("f.s", 1u, uint32_t{2147483648u}, uint32_t{2147483647u},
                                                  std::string("99999999999")),
         "Invalid operand(exceeds(-2147483648)- 2147483647): 99999999999"},
        {make<MSG_ASM_ERR_INVALID_UNSIGNED_OPERAND>("f.s", 1u, uint32_t{4294967295u}, std::string("-1")),
         "Invalid operand(exceeds 4294967295): -1"},
        {make<MSG_ASM_ERR_REGISTERNAME_VALUE>("f.s", 1u, std::string("subregister"), std::string("9"),
                                              std::string("I3.9"), uint32_t{3}),
         "Invalid subregister value '9' in I3.9 (max value: 3)"},
        {make<MSG_ASM_ERR_PARAMETERS_MACRO>("f.s", 1u, uint64_t{2}, std::string("m")),
         "You must provide 2 parameters for the macro <m>"},
        {make<MSG_ASM_WARN_BIG_INSTRUCTION_AFTER_LABEL>("f.s", 1u, int32_t{-3}),
         "Target instruction might generate a stall (> 128 bits): -3."},
        {make<MSG_ASM_WARN_END_IN_INCLUDED_FILE>(std::string("inc.s"), uint32_t{7}),
         ".END found in included file inc.s at line 7"},
        // joined texts
        {make<MSG_ASM_ERR_INVALID_KESTAV_VERSION>(std::string("big")), "Invalid kestav version: big"},
        {make<MSG_ASM_ERR_INVALID_WEAK_SYMBOL>("f.s", 1u, std::string("w")), "Invalid weak symbol w"},
        {make<MSG_ASM_ERR_TOO_MANY_SECTIONS>(std::string("a.s"), uint64_t{65536}),
         "Maximum number of sections reached for the ELF32 format. 65536 found in file a.s"},
        {make<MSG_ASM_WARN_UNUSED_ALIAS>("f.s", 1u, std::string(".alias a, b")), "Unused \".alias a, b\""},
        {make<MSG_ASM_WARN_INVALID_SWIZZLE_COMBO>("f.s", 1u, std::string("LSU0.SWZ"), std::string("VAU")),
         "LSU0.SWZ has no effect in pipe. There is no VAU operation with VRF input"},
        {make<MSG_ASM_NOTE_SYMBOL>(std::string("N"), std::string("3")), "Symbol <N> = <3>"},
        {make<MSG_ASM_RAW_CORVASM_VERSION>(std::string("1.4.0"), std::string("b7")),
         "Corvanta Assembler (corvAsm) v1.4.0 Build b7"},
        // stored texts
        {make<MSG_ASM_ERR_GENERAL_STRING>(std::string("Address advance cannot be negative at line 12")),
         "Address advance cannot be negative at line 12"},
        {make<MSG_ASM_ERR_FILEERR_GENERAL_STRING>("f.s", 1u, std::string("\"stop\" here  ")), "\"stop\" here  "},
        // literal and formatted samples of every kind
        {make<MSG_ASM_ERR_INVALID_CHIP_VERSION>(), "Invalid chip version specifier. Format: -cv:{cv6xxx}\n"},
        {make<MSG_ASM_ERR_EOF_INSIDE_CONDITIONAL>(std::string("top.s")),
         "End of file inside conditional. in file <top.s>"},
        {make<MSG_ASM_ERR_ELSEIF_AFTER_ELSE>("f.s", 1u), "\".elseif\" after \".else\""},
        {make<MSG_ASM_ERR_UNKNOWN_PREPROCESSOR_DIRECTIVE>("f.s", 1u, std::string(".foo")),
         "Unknown preprocessor directive \".foo\""},
        {make<MSG_ASM_ERR_INVALID_OPERATION>("f.s", 1u, std::string("XYZ")), "Invalid operation \"XYZ\""},
        {make<MSG_ASM_ERR_DUPLICATE_MACRO_NAME>("f.s", 1u, std::string("m")), "Duplicate or invalid msacro name(m)"},
        {make<MSG_ASM_ERR_INVALID_INCLUDE_QUOTES>("f.s", 1u), "Invalid syntax for.include - Quotes not closed."},
        {make<MSG_ASM_ERR_TOO_MANY_ENDIF>("f.s", 1u), "Too many .endif s"},
        {make<MSG_ASM_ERR_VAU_UNIT_USED_MORE>("f.s", 1u), "VAU unit is used more than once in the same pipe"},
        {make<MSG_ASM_ERR_INSTRUCTION_IS_CONFLICTING>("f.s", 1u, std::string("SAU.ADD"), std::string("why")),
         "Instruction SAU.ADD is conflicting: why."},
        {make<MSG_ASM_ERR_INVALID_VALUE>("f.s", 1u, std::string(".word")), ".word expression not defined"},
        {make<MSG_ASM_ERR_EXPRESSION_NOT_DEFINED>("f.s", 1u, std::string(".word")), ".word expression not defined"},
        {make<MSG_ASM_ERR_NOT_STRICTLY_POSITIVE>("f.s", 1u), "Immediate value should be non-zero"},
        {make<MSG_ASM_ERR_INVALID_INC_OP>("f.s", 1u, std::string("0")),
         "Invalid inc operand(should belong to [1;32]): 0"},
        {make<MSG_ASM_ERR_INVALID_VSIGN_PARAMETER>("f.s", 1u, std::string("[PX]")),
         "Invalid VSIGN parameter(correct format: [X|XX|XXXX|XXXXXXXX], X = [P|N]): [PX]"},
        {make<MSG_ASM_ERR_INVALID_PEU_MASK>("f.s", 1u, std::string("q")), "Invalid PEU Mask parameter : q"},
        {make<MSG_ASM_ERR_NUMBER_INVALID>(), "Invalid Number"},
        {make<MSG_ASM_ERR_FILE_CANNOT_CREATE>(std::string("x.o")), "Cannot create the <x.o> file"},
        {make<MSG_ASM_WARN_MISSING_CFI_ENDPROC>(), "Missing .cfi_endproc"},
        {make<MSG_ASM_WARN_MISSING_CFI_ENDPROC_FILEWARNING>("f.s", 1u), "Missing .cfi_endproc"},
        {make<MSG_ASM_WARN_UNSUPPORTED_LINKONCE_TYPE>("f.s", 1u),
         "Unsupported .linkonce type. Using default value ('discard')"},
        {make<MSG_ASM_INFO_ASSEMBLED_FILES_WITH_ERRORS>(uint32_t{3}, uint32_t{2}, uint32_t{1}),
         "Assembled 3 files with 2 errors and 1 warnings."},
        {make<MSG_ASM_INFO_FILE_ASSEMBLED_WITH>(std::string("-"), uint32_t{1}, uint32_t{0}),
         "File <-> assembled with 1 error(s), 0 warning(s)"},
        {make<MSG_ASM_RAW_DEFINE_ENTRY>(std::string("W"), std::string("8")), "W = <8>\n"},
        {make<MSG_ASM_RAW_SEPARATOR4>(), "\n**********************\n"},
        {make<MSG_ASM_RAW_SEPARATOR5>(), "**********************\n\n"},
        {make<MSG_ASM_RAW_SEPARATOR6>(), "\n**************************\n"},
        {make<MSG_ASM_RAW_SEPARATOR7>(), "****************************\n\n"},
        {make<MSG_ASM_RAW_SEPARATOR8>(), "\n***********************\n"},
        {make<MSG_ASM_RAW_SEPARATOR9>(), "***********************\n\n"},
    };
    // text() is compared, not fullText(), so the file name and line given to located messages do
    // not appear in the expected strings.
    for (const TextCase& c : cases) EXPECT_EQ(c.message->text(), c.text);
}

// A '%' inside an argument is data, whatever the rule of the class.
TEST(MessageText, PrintsPercentSignsOfArgumentsUnchanged) {
    using namespace Log;
    // The argument must be inserted and never scanned as a format. Were it scanned, "%d" and "%s"
    // here would ask for arguments that do not exist. The cases go through formatted, trimmed,
    // joined and stored texts; the evaluator case also loses the blank after its last '%', since
    // trimming acts on the finished text.
    EXPECT_EQ(MSG_ASM_ERR_INVALID_NUMBER("%d%s%").text(), "Invalid number <%d%s%>");
    EXPECT_EQ(MSG_ASM_ERR_EVALUATOR("f.s", 1, "50%s % ").text(), "Evaluator error 50%s %");
    EXPECT_EQ(MSG_ASM_ERR_INVALID_KESTAV_VERSION("%1%").text(), "Invalid kestav version: %1%");
    EXPECT_EQ(MSG_ASM_ERR_GENERAL_STRING("100% %s").text(), "100% %s");
    EXPECT_EQ(MSG_ASM_WARN_UNUSED_ALIAS("f.s", 1, "{1}%").text(), "Unused \"{1}%\"");
    EXPECT_EQ(MSG_ASM_INFO_OTHER(0, "", "%08X").text(), "00000000: %08X");
}

// A wording that does not fit its arguments must not turn the reporting of a problem into an
// exception. The three forms cover a directive without an argument, an argument without a
// directive, and a lone '%' at the end. Only the absence of an exception is checked; the resulting
// text is left open.
TEST(MessageText, AFormatWithMoreOrFewerDirectivesThanArgumentsDoesNotThrow) {
    const std::string word = "w";
    // A form built by hand with warning number -1 and level 2, the values of any kind other than a
    // warning. Arguments are handed over as pointers, so word has to live until the call returns.
    const Log::MessageForm tooMany{"%s and %s", Log::TextRule::Formatted, -1, 2};
    EXPECT_NO_THROW(Log::renderMessageText(tooMany, {&word}));
    const Log::MessageForm tooFew{"only %s", Log::TextRule::Formatted, -1, 2};
    EXPECT_NO_THROW(Log::renderMessageText(tooFew, {&word, &word}));
    const Log::MessageForm broken{"bad %", Log::TextRule::Formatted, -1, 2};
    EXPECT_NO_THROW(Log::renderMessageText(broken, {&word}));
}

// The full text is prefix, wording and location in that order. Warnings put their number into the
// prefix, and messages without a location end after the wording, as warning 42 shows.
TEST(MessageFullText, PrefixesEachKindAndLocatesFileMessages) {
    using namespace Log;
    EXPECT_EQ(MSG_ASM_ERR_INVALID_SYNTAX("main.s", 12).fullText(),
              "corvAsm: ERROR: Invalid syntax in file <main.s> at line 12");
    EXPECT_EQ(MSG_ASM_WARN_DEPRECATED_DIRECTIVE("main.s", 4, ".X").fullText(),
              "corvAsm: WARNING 30: Deprecated directive .X in file <main.s> at line 4");
    EXPECT_EQ(MSG_ASM_WARN_DEPRECATED_WITH_SUGGESTION_CMD_LINE_SWITCH("-a", "-b").fullText(),
              "corvAsm: WARNING 42: Deprecated command line switch -a. Use -b instead.");
    EXPECT_EQ(MSG_ASM_INFO_INCLUDE_FOUND("m.s", 2).fullText(),
              "corvAsm: INFO: .include directive found in file <m.s> at line 2");
    EXPECT_EQ(MSG_ASM_INFO_DEBUG_ENABLED().fullText(), "corvAsm: INFO: Debug enabled");
    EXPECT_EQ(MSG_ASM_NOTE_SYMBOL("A", "1").fullText(), "corvAsm: NOTE: Symbol <A> = <1>");
    EXPECT_EQ(MSG_ASM_ERR_NO_FILE_TO_ASSEMBLE().fullText(),
              "corvAsm: ERROR: Please specify at least one file to assemble.");
    // Raw messages have no prefix at all, so their full text equals their wording, here with the
    // line end it brings along.
    EXPECT_EQ(MSG_ASM_RAW_DEFINED_LABELS().fullText(), "*** DEFINED LABELS ***\n");
    // Line numbers print unsigned; line 0 prints as 0.
    EXPECT_EQ(MSG_ASM_ERR_DOUBLE_PIPE("x.s", 0).fullText(),
              "corvAsm: ERROR: Double pipe found in file <x.s> at line 0");
    EXPECT_EQ(MSG_ASM_ERR_DOUBLE_PIPE("x.s", 4294967295u).fullText(),
              "corvAsm: ERROR: Double pipe found in file <x.s> at line 4294967295");
}

// File and line are kept in location, apart from the message's own arguments, so storedArguments()
// starts with the third constructor argument. Swapping two of the texts in a constructor would
// still compile, which is why each one is checked by value.
TEST(MessageObjects, KeepTheirArgumentsInConstructorOrder) {
    const Log::MSG_ASM_ERR_REGISTERNAME_VALUE message("f.s", 9, "register", "40", "I40", 31);
    EXPECT_EQ(message.location.file, "f.s");
    EXPECT_EQ(message.location.line, 9u);
    // The number of names must equal the number of stored arguments or this does not compile, so
    // it also pins that there are four.
    const auto& [role, digits, operand, maximum] = message.storedArguments();
    EXPECT_EQ(role, "register");
    EXPECT_EQ(digits, "40");
    EXPECT_EQ(operand, "I40");
    EXPECT_EQ(maximum, 31u);
}

// Two messages in a row show what the stream adds between them: nothing. The line end after the
// label entry belongs to that raw wording, and none follows the error; ending the line is left to
// the logger.
TEST(MessageStream, WritesTheFullTextWithoutALineEnd) {
    std::ostringstream out;
    out << Log::MSG_ASM_RAW_LABEL_ENTRY("L", 2) << Log::MSG_ASM_ERR_NUMBER_INVALID();
    EXPECT_EQ(out.str(), "L = 0x00000002\ncorvAsm: ERROR: Invalid Number");
}

}  // namespace
