// The symbol, version and message directives through the whole pass: the
// symbol attributes they leave in .symtab, the texts they print and the
// lines they refuse.

#include <ctime>

#include "assembler/builtin_symbols.h"
#include "line_processor_fixture.h"

// Names in one .weak line may be parted by a comma or by blank space, here also a tab. Binding 2
// is STB_WEAK in ELF. The known name keeps what its label gave it, type 1 (STT_OBJECT) and its
// section, while the two new names enter the table undefined, with section index 0.
TEST_F(LineProcessorTest, WeakMakesKnownAndNewSymbolsWeak) {
    const ElfImage elf = assemble(".data\nfirst:\n.word 1\n.weak first, second\tthird\n");
    for (const char* name : {"first", "second", "third"}) {
        ASSERT_NE(elf.symbol(name), nullptr) << name;
        EXPECT_EQ(elf.symbol(name)->binding(), 2) << name;
    }
    EXPECT_EQ(elf.symbol("first")->type(), 1);
    EXPECT_EQ(elf.symbol("first")->shndx, elf.sectionIndex("S.data"));
    EXPECT_EQ(elf.symbol("second")->shndx, 0);
    EXPECT_EQ(errors(), 0) << logged();
}

TEST_F(LineProcessorTest, WeakBeforeTheLabelStaysWeakWhenDefined) {
    const ElfImage elf = assemble(".weak later\n.code\nlater:\nNOP\n");
    ASSERT_NE(elf.symbol("later"), nullptr);
    EXPECT_EQ(elf.symbol("later")->binding(), 2);
    EXPECT_EQ(elf.symbol("later")->shndx, elf.sectionIndex("S.text"));
}

TEST_F(LineProcessorTest, WeakRefusesLocalNamesAndStopsThere) {
    // The names are taken from left to right: a is already weak when .Lb is refused, and c is not
    // reached, so the line takes effect in part.
    const ElfImage elf = assemble(".weak a, .Lb, c\n");
    EXPECT_NE(logged().find(errorAt("Invalid weak symbol .Lb", 1)), std::string::npos) << logged();
    ASSERT_NE(elf.symbol("a"), nullptr);
    EXPECT_EQ(elf.symbol("a")->binding(), 2);
    EXPECT_EQ(elf.symbol("c"), nullptr);
}

TEST_F(LineProcessorTest, TypeSetsFunctionOrObjectAndKeepsTheBinding) {
    const ElfImage elf =
        assemble(".weak f\n.code\nf:\nNOP\n.type f, @function\n.type table,@object\n");
    ASSERT_NE(elf.symbol("f"), nullptr);
    // ELF packs binding and type into one byte, so setting type 2 (STT_FUNC) has to preserve the
    // weak binding in the upper half.
    EXPECT_EQ(elf.symbol("f")->type(), 2);
    EXPECT_EQ(elf.symbol("f")->binding(), 2);
    ASSERT_NE(elf.symbol("table"), nullptr);
    EXPECT_EQ(elf.symbol("table")->type(), 1);
    // No label defines table, so .type itself adds the symbol, undefined.
    EXPECT_EQ(elf.symbol("table")->shndx, 0);
    EXPECT_EQ(errors(), 0) << logged();
}

TEST_F(LineProcessorTest, SizeFromTheCurrentPositionANumberOrTwoLabels) {
    const ElfImage elf = assemble(
        ".code\nf:\nNOP\nIAU.ADD I1, I2, I3\n.size f, . - f\ng:\nNOP\nh:\n.size g, h - g\n.size k, 12\n"
        ".size m, (2*8)\n");
    ASSERT_NE(elf.symbol("f"), nullptr);
    // f is at 0, NOP takes 1 byte and the IAU.ADD word 4, so the position at the .size line is 5
    // and ". - f" gives 5.
    EXPECT_EQ(elf.symbol("f")->size, 5u) << logged();
    // g is at 5 and h, one NOP later, at 6: 6 - 5 = 1.
    EXPECT_EQ(elf.symbol("g")->size, 1u);
    EXPECT_EQ(elf.symbol("k")->size, 12u);
    // A .size for an unknown name adds an undefined symbol and still records the size.
    EXPECT_EQ(elf.symbol("k")->shndx, 0);
    EXPECT_EQ(elf.symbol("m")->size, 16u);
    EXPECT_EQ(errors(), 0) << logged();
}

struct RefusedSymbolLine {
    const char* source;
    std::string message;
};

class SymbolRefusedTest : public LineProcessorTest, public ::testing::WithParamInterface<RefusedSymbolLine> {};

TEST_P(SymbolRefusedTest, ReportsTheError) {
    pass(GetParam().source);
    // The message may stand anywhere in the log, so other messages from the same source do not
    // fail the row.
    EXPECT_NE(logged().find(GetParam().message), std::string::npos) << GetParam().source << "\n" << logged();
}

INSTANTIATE_TEST_SUITE_P(
    Errors, SymbolRefusedTest,
    ::testing::Values(
        RefusedSymbolLine{".code\nf:\n.size f\n", errorAt("Invalid syntax", 3)},
        RefusedSymbolLine{".code\nf:\n.size f, . - nowhere\n", errorAt("Symbol nowhere not defined", 3)},
        RefusedSymbolLine{".code\nf:\n.data\nd:\n.size f, f - d\n",
                          errorAt("Symbols from expression f - d are defined in different sections", 5)},
        RefusedSymbolLine{".code\nf:\n.size f, abc\n", errorAt("Invalid syntax", 3)},
        RefusedSymbolLine{".type f @function\n", errorAt("Invalid syntax", 1)},
        RefusedSymbolLine{".type f, function\n", errorAt("Invalid syntax", 1)},
        RefusedSymbolLine{".alias\n", errorAt("Invalid .alias arguments", 1)},
        RefusedSymbolLine{".alias lonely\n", errorAt("Invalid .alias arguments", 1)},
        RefusedSymbolLine{".err \"stop here\"\n", errorAt("\"stop here\"", 1)},
        RefusedSymbolLine{".linkonce same_size\n",
                          warningAt(15, "Unsupported .linkonce type. Using default value ('discard')", 1)},
        RefusedSymbolLine{".linkonce whatever\n", errorAt("Invalid .linkonce type specificator", 1)},
        RefusedSymbolLine{".nowarnend\n", warningAt(20, ".NOWARNEND has no effect", 1)},
        RefusedSymbolLine{".nowarn low\n.nowarn\n", warningAt(19, ".NOWARN directive already in use", 2)},
        RefusedSymbolLine{".print\n", errorAt("Invalid syntax", 1)}));

TEST_F(LineProcessorTest, LinkonceAcceptsDiscardQuietly) {
    pass(".linkonce\n.linkonce discard\n");
    // Comparing the entire log with an empty text rules out warnings and notes as well as errors.
    // "discard" is also the default that the warning for unsupported types names.
    EXPECT_EQ(logged(), "");
}

class VersionTest : public LineProcessorTest, public ::testing::WithParamInterface<std::pair<const char*, const char*>> {};

// The second text is the code version afterwards, or empty when refused.
TEST_P(VersionTest, AcceptsOrRefusesTheSpecifier) {
    const auto& [specifier, version] = GetParam();
    // Printing the bare name makes the pass log the stored version as a note, which is how the
    // test reads the result back.
    pass(std::string(".version ") + specifier + "\n.print __CODE_VERSION__\n");
    const std::string refused = errorAt("Invalid version specifier(Correct format M.m.b[.r])", 1);
    if (std::string(version).empty()) {
        EXPECT_NE(logged().find(refused), std::string::npos) << specifier << "\n" << logged();
    } else {
        EXPECT_EQ(logged().find(refused), std::string::npos) << specifier << "\n" << logged();
        // The closing bracket is part of the search text, so a longer version that merely starts
        // the same does not match.
        EXPECT_NE(logged().find(std::string("corvAsm: NOTE: Symbol <__CODE_VERSION__> = <") + version + ">"),
                  std::string::npos)
            << logged();
    }
}

// The rows mark out the limits: two to four numbers, with at most three digits in the first
// (123.45 passes, 1234.1 fails) and two in the second (1.234.5 fails). Numbers left out become 0,
// so 1.2 gives 1.2.0.0. One dot may trail the third number, but not the first or the fourth.
INSTANTIATE_TEST_SUITE_P(Specifiers, VersionTest,
                         ::testing::Values(std::make_pair("1.2", "1.2.0.0"), std::make_pair("1.2.3", "1.2.3.0"),
                                           std::make_pair("1.2.3.", "1.2.3.0"),
                                           std::make_pair("10.20.30.4000", "10.20.30.4000"),
                                           std::make_pair("1.2.3.4", "1.2.3.4"), std::make_pair("123.45", "123.45.0.0"),
                                           std::make_pair("1234.1", ""), std::make_pair("1.234.5", ""),
                                           std::make_pair("1..2", ""), std::make_pair("1.2.3.4.5", ""),
                                           std::make_pair("a.b", ""), std::make_pair("1", ""),
                                           std::make_pair("1.2.3.4.", ""), std::make_pair("1.2.3..", ""),
                                           std::make_pair("1.", ""), std::make_pair(".1", "")));

TEST_F(LineProcessorTest, PrintWritesQuotedTextsToStandardOutput) {
    asmOptions().defines = {{"X", "5"}};
    testing::internal::CaptureStdout();
    // The doubled backslash leaves a backslash and a t in the source line, and .print turns that
    // pair into a tab. A space follows the quoted text even when no value comes after it, hence
    // "hello " with a blank at its end.
    pass(".print \"hello\"\n.print \"tab\\tend\" __LINE_NUMBER__\n.print \"at\" __FILE_NAME__\n.print X\n"
         ".print \"none\" UNDEFINED_NAME\n.print \"__LINE_NUMBER__\n");
    const std::string printed = testing::internal::GetCapturedStdout();
    // Without a closing quote the whole text after the opening one is both
    // the text printed and the name looked up.
    EXPECT_EQ(printed,
              "hello \ntab\tend 2\nat t.s\ncorvAsm: NOTE: Symbol <X> = <5> \nnone \n__LINE_NUMBER__ 6\n");
    // The note for X, a name from the option defines, went to standard output. The built-in and
    // unknown names in the next test are noted in the log instead.
    EXPECT_EQ(logged(), "");
}

TEST_F(LineProcessorTest, PrintOfANameLogsANote) {
    pass(".print __FILE_NAME__\n.print missing\n.print __VERSION__\n");
    EXPECT_NE(logged().find("corvAsm: NOTE: Symbol <__FILE_NAME__> = <t.s>\n"), std::string::npos) << logged();
    // An unknown name is no error here: it is noted with an empty value.
    EXPECT_NE(logged().find("corvAsm: NOTE: Symbol <missing> = <>\n"), std::string::npos) << logged();
    // The search text stops after "Build ", so the test does not depend on what follows it.
    EXPECT_NE(logged().find("corvAsm: NOTE: Symbol <__VERSION__> = <1.4.0 Build "), std::string::npos) << logged();
}

TEST_F(LineProcessorTest, BuiltinSymbolValues) {
    const std::array<uint32_t, 4> version{1, 2, 3, 0xFFFFFFFF};
    // The last part is printed as a signed 32-bit number, so 0xFFFFFFFF reads -1.
    EXPECT_EQ(formatCodeVersion(version), "1.2.3.-1");
    EXPECT_EQ(builtinSymbolValue(objectFile(), "__LINE_NUMBER__", "a.s", 42, version, 0), "42");
    EXPECT_EQ(builtinSymbolValue(objectFile(), "__FILE_NAME__", "dir/a.s", 1, version, 0), "dir/a.s");
    EXPECT_EQ(builtinSymbolValue(objectFile(), "__CODE_VERSION__", "a.s", 1, version, 0), "1.2.3.-1");
    EXPECT_EQ(builtinSymbolValue(objectFile(), "__NOT_BUILTIN__", "a.s", 1, version, 0), "");
    // "%a %b %e %T %Y": three-letter day and month, the year last.
    const std::string now = builtinSymbolValue(objectFile(), "__DATE_TIME__", "a.s", 1, version, 0);
    // 3 + 1 + 3 + 1 + 2 + 1 + 8 + 1 + 4 = 24 characters, as %e pads the day to two. The year
    // therefore starts at offset 20.
    EXPECT_EQ(now.size(), 24u) << now;
    EXPECT_EQ(now.substr(20), std::to_string(1900 + [] {
                  std::time_t t = std::time(nullptr);
                  std::tm local{};
                  localtime_r(&t, &local);
                  return local.tm_year;
              }()));
    for (const char* name : {"__CODE_VERSION__", "__VERSION__", "__FILE_NAME__", "__DATE_TIME__", "__CODE_SIZE__",
                             "__LINE_NUMBER__"})
        EXPECT_TRUE(isBuiltinSymbolName(name)) << name;
    EXPECT_FALSE(isBuiltinSymbolName("__line_number__"));
    EXPECT_FALSE(isBuiltinSymbolName("__FILE__"));
}

// The code size counts from the last .csr, also negative after a section
// switch left the offset below it.
TEST_F(LineProcessorTest, CodeSizeCountsFromTheLastCsr) {
    // Two NOPs put the offset at 2, where .csr sets the start; the third NOP makes it 3, so the
    // size is 3 - 2 = 1. The new .data section is at offset 0, which gives 0 - 2 = -2.
    pass(".code\nNOP\nNOP\n.csr\nNOP\n.print __CODE_SIZE__\n.data\n.print __CODE_SIZE__\n");
    EXPECT_NE(logged().find("corvAsm: NOTE: Symbol <__CODE_SIZE__> = <1>\n"), std::string::npos) << logged();
    EXPECT_NE(logged().find("corvAsm: NOTE: Symbol <__CODE_SIZE__> = <-2>\n"), std::string::npos) << logged();
}

TEST_F(LineProcessorTest, NowarnSuppressesTheListedWarningsUntilNowarnend) {
    pass(".data\n.nowarn 6, 29\n.bss\n.bss\n.nowarnend\n.bss\n");
    EXPECT_EQ(warnings(), 1) << logged();
    EXPECT_NE(logged().find(warningAt(6, "Section attribute already specified", 6)), std::string::npos) << logged();
    EXPECT_TRUE(Logger::instance().srcDisabledWarnings.empty());
}

TEST_F(LineProcessorTest, NowarnWithoutOperandsSilencesEveryWarning) {
    // The repeated .bss and the first .linkonce fall inside the silenced range and are not even
    // counted. The .linkonce after .nowarnend gives the single warning.
    pass(".data\n.nowarn\n.bss\n.bss\n.linkonce one_only\n.nowarnend\n.linkonce one_only\n");
    EXPECT_EQ(warnings(), 1) << logged();
    EXPECT_EQ(Logger::instance().nowarnLevel, 0);
}

TEST_F(LineProcessorTest, AliasNamesAnExistingSymbol) {
    const ElfImage elf = assemble(".code\nf:\nNOP\nNOP\ng:\n.alias other, g\n");
    ASSERT_NE(elf.symbol("other"), nullptr) << logged();
    // The new name comes first and the existing one second. g stands after two NOPs, so the alias
    // takes over value 2 along with the section of g.
    EXPECT_EQ(elf.symbol("other")->value, 2u);
    EXPECT_EQ(elf.symbol("other")->shndx, elf.sectionIndex("S.text"));
}
