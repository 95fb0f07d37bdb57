// Numbers as a user spells them, through the real program: a sign before a
// "0x" or "0b" number applies to it, and a number followed by characters
// the reader does not take ("12abc", "0FFh", "1010b", "1e5" where an
// integer is read, "2*8" as an alignment) is refused where a data item, an
// immediate or an alignment is read, never stored as its leading part.
// Every spelling is checked against the same value written plainly: the
// same object, byte for byte, or the same message as a bad number there.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "support/run_binary.h"

namespace {

bool anyValue(int64_t) { return true; }
bool unsignedByte(int64_t value) { return value >= 0 && value <= 255; }
bool powerOfTwo(int64_t value) { return value > 0 && (value & (value - 1)) == 0; }

// One place an integer is read; "{}" stands for the number.
struct Place {
    const char* name;
    const char* source;
    // Whether the place takes the value without a message.
    bool (*accepts)(int64_t);
};

const Place PLACES[] = {
    {"Byte", ".data\n.byte {}\n", anyValue},
    {"Short", ".data\n.short {}\n", anyValue},
    {"Hword", ".data\n.hword {}\n", anyValue},
    {"Word", ".data\n.word 1, {}, 2\n", anyValue},
    {"Int", ".data\n.int {}\n", anyValue},
    {"Long", ".data\n.long {}\n", anyValue},
    {"Longlong", ".data\n.longlong {}\n", anyValue},
    {"FillValue", ".data\n.fill 2, 4, {}\n", anyValue},
    {"FillSize", ".data\n.fill 3, {}, 0x11223344\n", anyValue},
    {"SetValue", ".data\n.set VALUE {}\n.word VALUE\n", anyValue},
    {"Ldil", ".code\nLSU0.LDIL I1, {}\nNOP 6\n", anyValue},
    {"IauAdd", ".code\nIAU.ADD I1, I2, {}\nNOP 6\n", unsignedByte},
    {"Align", ".data\n.byte 1\n.align {}\n.byte 2\n", powerOfTwo},
};

const char* const CHIPS[] = {"cv6392", "cv6752"};

std::string placed(const Place& place, const std::string& number) {
    std::string source = place.source;
    source.replace(source.find("{}"), 2, number);
    return source;
}

// The output of the plain run with the number quoted as spelled: only a
// message at a line can quote the operand, in its text before the location.
std::string quotedAs(const std::string& output, const std::string& plain, const std::string& spelled) {
    std::string result;
    size_t start = 0;
    while (start < output.size()) {
        size_t end = output.find('\n', start);
        end = end == std::string::npos ? output.size() : end + 1;
        std::string line = output.substr(start, end - start);
        const size_t location = line.find(" in file <");
        for (size_t at = line.find(plain); location != std::string::npos && at < location;
             at = line.find(plain, at + spelled.size())) {
            line.replace(at, plain.size(), spelled);
        }
        result += line;
        start = end;
    }
    return result;
}

struct Assembled {
    RunResult run;
    std::string object;  // empty when no object was written
};

// Both spellings are assembled from the same file name in the same folder,
// so that everything in the object but the number is the same.
Assembled assemble(const TempFolder& folder, const std::string& chip, const std::string& source,
                   std::vector<std::string> arguments = {}) {
    std::filesystem::remove(folder / "n.o");
    folder.write("n.s", source);
    arguments.push_back("-cv:" + chip);
    arguments.push_back("n.s");
    Assembled result;
    result.run = runAssembler(arguments, folder.path());
    if (folder.exists("n.o")) result.object = folder.read("n.o");
    return result;
}

// The spelled run must be the plain run: the same status, the same object
// and the same messages, where a message quoting the operand quotes it as
// written.
void expectSameRun(const TempFolder& folder, const std::string& chip, const Place& place, const std::string& spelled,
                   const std::string& plain, bool accepted) {
    const Assembled mine = assemble(folder, chip, placed(place, spelled));
    const Assembled reference = assemble(folder, chip, placed(place, plain));
    const std::string where = std::string(place.name) + " " + chip + ": " + spelled + " against " + plain;
    EXPECT_EQ(reference.run.status, accepted ? 0 : 1) << where << "\n" << reference.run.output;
    EXPECT_EQ(mine.run.status, reference.run.status) << where;
    EXPECT_EQ(mine.run.output, quotedAs(reference.run.output, plain, spelled)) << where;
    EXPECT_EQ(mine.object, reference.object) << where;
    if (accepted) {
        EXPECT_FALSE(mine.object.empty()) << where;
    }
}

// A signed hex or binary number and its decimal value.
struct SignedSpelling {
    const char* spelled;
    const char* plain;
};

const SignedSpelling SIGNED_SPELLINGS[] = {
    {"-0x3", "-3"},   {"-0x10", "-16"}, {"+0x10", "16"},   {"-0X10", "-16"},  {"+0X1f", "31"},
    {"-0b101", "-5"}, {"+0b101", "5"},  {"-0B11", "-3"},   {"+0B1000", "8"},  {"-0x0", "0"},
};

// Followed by what the reader does not take: each is refused as the bad
// number "0x1G" is at that place.
const char* const TRAILING_SPELLINGS[] = {"0FFh", "1010b", "1e5", "12abc", "-0x3q", "1.5x", "8abc"};
const char* const BAD_NUMBER = "0x1G";

class NumberSpelling : public ::testing::TestWithParam<std::tuple<size_t, const char*>> {
protected:
    const Place& place() const { return PLACES[std::get<0>(GetParam())]; }
    std::string chip() const { return std::get<1>(GetParam()); }
    TempFolder folder;
};

TEST_P(NumberSpelling, ASignBeforeAPrefixAppliesToTheNumber) {
    // Where the value is refused (a negative one in an unsigned field, one
    // that is no power of two as an alignment), both spellings are refused
    // alike, the message quoting each as written.
    for (const SignedSpelling& spelling : SIGNED_SPELLINGS)
        expectSameRun(folder, chip(), place(), spelling.spelled, spelling.plain,
                      place().accepts(std::stoll(spelling.plain)));
}

TEST_P(NumberSpelling, CharactersAfterTheNumberAreRefusedAsABadNumberIs) {
    std::vector<std::string> spellings(std::begin(TRAILING_SPELLINGS), std::end(TRAILING_SPELLINGS));
    if (std::string(place().name) == "Align") spellings.push_back("2*8");
    for (const std::string& spelled : spellings) expectSameRun(folder, chip(), place(), spelled, BAD_NUMBER, false);
}

std::string placeName(const ::testing::TestParamInfo<NumberSpelling::ParamType>& info) {
    return std::string(PLACES[std::get<0>(info.param)].name) + "_" + std::get<1>(info.param);
}

INSTANTIATE_TEST_SUITE_P(Places, NumberSpelling,
                         ::testing::Combine(::testing::Range<size_t>(0, std::size(PLACES)), ::testing::ValuesIn(CHIPS)),
                         placeName);

// Other places, each a source (or a switch) with one number spelled two
// ways that must give the same run.
struct SameRun {
    const char* source;  // "{}" stands for the number
    const char* spelled;
    const char* plain;
    bool accepted;
    const char* switchPrefix = nullptr;  // the number goes after this switch instead
};

const SameRun SAME_RUNS[] = {
    // The float directives: the float texts keep their meaning.
    {".data\n.float {}\n", "1e5", "100000.0", true},
    {".data\n.float32 {}\n", "3f32", "3.0", true},
    {".data\n.float {}\n", "2F16", "2.0", true},
    {".data\n.float16 {}\n", "2F16", "2.0", true},
    {".data\n.float16 {}\n", "1e5", "100000.0", true},
    {".data\n.word {}\n", "1.5", "0x3FC00000", true},
    // A ':' ends a hex number, what follows it unread, as it always has.
    {".data\n.word {}\n", "0x10:4", "16", true},
    {".code\nIAU.ADD I1, I2, {}\nNOP 6\n", "0x10:4", "16", true},
    {".data\n.short {}\n", "1.5F16", "0x3E00", true},
    {".code\nLSU0.LDIL I1, {}\nNOP 6\n", "1.5F16", "0x3E00", true},
    {".data\n.float {}\n", "12abc", "0x1G", false},
    {".data\n.float {}\n", "1.5x", "0x1G", false},
    {".data\n.float16 {}\n", "12abc", "0x1G", false},
    // The evaluator negates a number written after a '-' as it always has.
    {".data\n.word {}\n", "(-0x10)", "-16", true},
    {".data\n.word {}\n", "(2 - -0x3)", "5", true},
    {".data\n.word {}\n", "(2 * -0x3)", "-6", true},
    {".data\n.word {}\n", "(-0x10 * 2)", "-32", true},
    {".data\n.longlong {}\n", "(-0x10)", "-16", true},
    {".code\nIAU.INCS I1, {}\nNOP 6\n", "-0x10+4", "-12", true},
    {".code\nIAU.INCS I1, {}\nNOP 6\n", "-0x10", "-16", true},
    // A number added to a symbol is read whole too.
    {".data\n.word sym+{}\n", "-0x3", "-3", true},
    {".data\n.word sym+{}\n", "12abc", "0x1G", false},
    {".code\nLSU0.LDIL I1, sym+{}\nNOP 6\n", "-0x3", "-3", true},
    // The switches read the number that begins their value, with its sign.
    {".data\n.word sym\n", "-0x10", "-16", true, "-relocBase:"},
    {".data\n.word sym\n", "+0x10", "16", true, "-relocBase:"},
    {".data\n.word sym\n", "-0b1", "-1", true, "-relocBase:"},
    {".data\n.word sym\n", "5x", "5", true, "-relocBase:"},
};

// A sign before raw bits names no float: refused in every float directive
// as a word that is no number is, unsigned raw bits still taken.
const SameRun RAW_BIT_RUNS[] = {
    {".data\n.float {}\n", "-0x3", "0x1G", false},
    {".data\n.single {}\n", "+0x3FC00000", "0x1G", false},
    {".data\n.float32 {}\n", "-0x3FC00000", "0x1G", false},
    {".data\n.float16 {}\n", "-0x1", "0x1G", false},
    {".data\n.float16 {}\n", "+0x3C00", "0x1G", false},
    {".data\n.float {}\n", "-0b11", "0x1G", false},
    {".data\n.float16 {}\n", "+0b1", "0x1G", false},
    {".data\n.float {}\n", "0x3FC00000", "1.5", true},
    {".data\n.float16 {}\n", "0x3E00", "1.5", true},
};

// A precision suffix is the number's own in any letter case: each float
// directive stores it in its own precision, as the number written plainly.
const char* const FLOAT_DIRECTIVES[] = {".float", ".float16", ".single", ".float32"};

const SignedSpelling SUFFIX_SPELLINGS[] = {
    {"1.5f16", "1.5"}, {"1.5F16", "1.5"}, {"1.5f32", "1.5"},  {"1.5F32", "1.5"},   {"2f16", "2.0"},
    {"2F16", "2.0"},   {"2f32", "2.0"},   {"-1.5f16", "-1.5"}, {"-1.5F32", "-1.5"}, {"1e2f16", "100.0"},
    {"1e2F32", "100.0"},
};

// The same suffixes in an immediate, which reads them as the bits they give.
const SignedSpelling IMMEDIATE_SUFFIX_SPELLINGS[] = {
    {"1.5f16", "0x3E00"}, {"1.5F16", "0x3E00"}, {"2f16", "0x4000"}, {"-1.5f16", "0xBE00"}, {"1e2f16", "0x5640"},
};

TEST(NumberSpellingElsewhere, FloatSuffixesInAnyCaseAndSignedRawBits) {
    TempFolder folder;
    for (const char* chip : CHIPS) {
        for (const SameRun& c : RAW_BIT_RUNS) {
            const Place place{c.source, c.source, anyValue};
            expectSameRun(folder, chip, place, c.spelled, c.plain, c.accepted);
        }
        for (const char* directive : FLOAT_DIRECTIVES) {
            const std::string source = std::string(".data\n") + directive + " {}\n";
            const Place place{directive, source.c_str(), anyValue};
            for (const SignedSpelling& spelling : SUFFIX_SPELLINGS)
                expectSameRun(folder, chip, place, spelling.spelled, spelling.plain, true);
        }
        const Place immediate{"Ldil", ".code\nLSU0.LDIL I1, {}\nNOP 6\n", anyValue};
        for (const SignedSpelling& spelling : IMMEDIATE_SUFFIX_SPELLINGS)
            expectSameRun(folder, chip, immediate, spelling.spelled, spelling.plain, true);
    }
}

TEST(NumberSpellingElsewhere, EachSpellingGivesThePlainRun) {
    TempFolder folder;
    for (const char* chip : CHIPS) {
        for (const SameRun& c : SAME_RUNS) {
            const Place place{c.source, c.source, anyValue};
            if (c.switchPrefix == nullptr) {
                expectSameRun(folder, chip, place, c.spelled, c.plain, c.accepted);
                continue;
            }
            const Assembled mine = assemble(folder, chip, c.source, {std::string(c.switchPrefix) + c.spelled});
            const Assembled reference = assemble(folder, chip, c.source, {std::string(c.switchPrefix) + c.plain});
            const std::string where = std::string(c.switchPrefix) + c.spelled + " " + chip;
            EXPECT_EQ(reference.run.status, 0) << where << "\n" << reference.run.output;
            EXPECT_EQ(mine.run.output, reference.run.output) << where;
            EXPECT_EQ(mine.object, reference.object) << where;
            EXPECT_FALSE(mine.object.empty()) << where;
        }
    }
}

// The other places that store a number read it whole too: each spelling
// that only begins with a number is refused there as a text that place
// already refuses is (`refused`), and a signed hex or binary number gives
// the run of its decimal value. A place's run is compared whole: status,
// messages (an operand quoted as written) and object.
struct StoredPlace {
    const char* name;
    const char* source;   // "{}" stands for the number
    const char* refused;  // a spelling the place refused before numbers were read whole
    // A number after a difference's sign takes no sign of its own.
    bool takesSign = true;
};

const StoredPlace STORED_PLACES[] = {
    {"NopCount", ".code\nNOP {}\nIAU.ADD I1, I2, I3\n", "6.0"},
    {"Size", ".code\nf:\nNOP\n.size f, {}\n", "0x1G"},
    {"CfaOffset", ".code\n.Lfunc_begin0:\n.cfi_startproc\nNOP\n.cfi_def_cfa_offset {}\nNOP\n.cfi_endproc\n", "0x1G"},
    {"CfiOffset", ".code\n.Lfunc_begin0:\n.cfi_startproc\nNOP\n.cfi_offset V3, {}\nNOP\n.cfi_endproc\n", "0x1G"},
    {"LocFile", ".code\n.file 1 \"a.c\"\n.loc {} 12 3\nNOP\n", "9"},
    {"LocLine", ".code\n.file 1 \"a.c\"\n.loc 1 {} 3\nNOP\n", "0x1G"},
    {"LocColumn", ".code\n.file 1 \"a.c\"\n.loc 1 12 {}\nNOP\n", "0x1G"},
    {"LocIsa", ".code\n.file 1 \"a.c\"\n.loc 1 12 3 isa {}\nNOP\n", "0x1G"},
    {"FileNumber", ".code\n.file {} \"a.c\"\n.loc 1 12 3\nNOP\n", "-1"},
    {"DifferenceNumber", ".data\ns:\n.word 1\ne:\n.word e-s-{}, e-{}-s, e-s+{}\n", "0x1G", false},
};

// Each only begins with a number.
const char* const LEADING_ONLY_SPELLINGS[] = {"10h", "1010b", "1e1", "2*3", "12x", "0FFh"};

const SignedSpelling STORED_SIGNED_SPELLINGS[] = {
    {"-0x3", "-3"}, {"+0x10", "16"}, {"-0b101", "-5"}, {"+0b1000", "8"}, {"0x10", "16"},
    {"0b100", "4"}, {"+0b1", "1"},  {"0x1", "1"},
};

std::string placedEverywhere(const char* source, const std::string& number) {
    std::string text = source;
    for (size_t at = text.find("{}"); at != std::string::npos; at = text.find("{}", at + number.size()))
        text.replace(at, 2, number);
    return text;
}

void expectSameStoredRun(const TempFolder& folder, const std::string& chip, const StoredPlace& place,
                         const std::string& spelled, const std::string& plain) {
    const Assembled mine = assemble(folder, chip, placedEverywhere(place.source, spelled));
    const Assembled reference = assemble(folder, chip, placedEverywhere(place.source, plain));
    const std::string where = std::string(place.name) + " " + chip + ": " + spelled + " against " + plain;
    EXPECT_EQ(mine.run.status, reference.run.status) << where;
    EXPECT_EQ(mine.run.output, quotedAs(reference.run.output, plain, spelled)) << where;
    EXPECT_EQ(mine.object, reference.object) << where;
}

TEST(StoredNumberSpelling, OnlyAWholeNumberIsStored) {
    TempFolder folder;
    for (const char* chip : CHIPS) {
        for (const StoredPlace& place : STORED_PLACES) {
            // The refusal is a message at the line, never a silent store.
            const Assembled refused = assemble(folder, chip, placedEverywhere(place.source, place.refused));
            EXPECT_NE(refused.run.output.find(" at line "), std::string::npos) << place.name << "\n" << refused.run.output;
            for (const char* spelled : LEADING_ONLY_SPELLINGS) expectSameStoredRun(folder, chip, place, spelled, place.refused);
            for (const SignedSpelling& spelling : STORED_SIGNED_SPELLINGS) {
                const bool signedSpelling = spelling.spelled[0] == '-' || spelling.spelled[0] == '+';
                if (place.takesSign || !signedSpelling)
                    expectSameStoredRun(folder, chip, place, spelling.spelled, spelling.plain);
            }
        }
    }
}

// .nowarn takes warning numbers whole: "33x" is no warning 33, and ends the
// list as a word does.
TEST(StoredNumberSpelling, NowarnTakesOnlyWholeNumbers) {
    TempFolder folder;
    const StoredPlace nowarn{"Nowarn", ".code\n.file 1 \"a.c\"\n.nowarn {}\n.loc 1 0 0\nNOP\n", "x"};
    const Assembled quiet = assemble(folder, "cv6392", placedEverywhere(nowarn.source, "33"));
    EXPECT_EQ(quiet.run.output, "");
    for (const char* spelled : {"33x", "33h", "0x21h", "3*11"}) expectSameStoredRun(folder, "cv6392", nowarn, spelled, "x");
    expectSameStoredRun(folder, "cv6392", nowarn, "0x21", "33");
    expectSameStoredRun(folder, "cv6392", nowarn, "+0b100001", "33");
}

}  // namespace
