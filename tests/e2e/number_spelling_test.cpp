// Numbers as a user spells them, through the driver: a sign before a
// "0x" or "0b" number applies to it, and a number followed by characters
// the reader does not take ("12abc", "0FFh", "1010b", "1e5" where an
// integer is read, "2*8" as an alignment), or that begins as a number but
// is none ("0x10h", "0b12", "0x5.0", a prefix with no digit as "0x"), is
// refused where a data item, an immediate, an alignment or a count is read,
// never stored as its leading part nor taken for no number.
// Every spelling is checked against the same value written plainly: the
// same object, byte for byte, or the same message as a bad number there.
//
// Each place (and each group of spellings) on each chip is a test of its
// own, and a test runs each distinct source once: the reference run that
// several spellings are compared with is made the first time it is asked
// for and kept. The runs are made by the driver in the test's process,
// which costs a small part of starting the program; for each place and
// chip one run is made by the program as well, and must agree with it.

#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "driver/driver.h"
#include "support/in_process_run.h"
#include "support/run_binary.h"

namespace {

bool anyValue(int64_t) { return true; }
bool unsignedByte(int64_t value) { return value >= 0 && value <= 255; }
bool fiveBits(int64_t value) { return value >= 0 && value <= 31; }
bool signedFourteenBits(int64_t value) { return value >= -8192 && value <= 8191; }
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
    {"IauIncs", ".code\nIAU.INCS I1, {}\nNOP 6\n", signedFourteenBits},
    {"Rpim", ".code\nBRU.RPIM {}\nNOP 6\n", fiveBits},
    {"Align", ".data\n.byte 1\n.align {}\n.byte 2\n", powerOfTwo},
};

const char* const CHIPS[] = {"cv6392", "cv6752"};

// The source with every "{}" replaced by the number.
std::string placed(const std::string& source, const std::string& number) {
    std::string text = source;
    for (size_t at = text.find("{}"); at != std::string::npos; at = text.find("{}", at + number.size()))
        text.replace(at, 2, number);
    return text;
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

// The status of a run: accepted, or refused with one error.
constexpr int ACCEPTED = 0;
constexpr int REFUSED = 1;

struct Assembled {
    int status = -1;     // as the shell sees it
    std::string output;  // the lines printed
    std::string object;  // empty when no object was written
};

// The runs of one test, made through the driver in this process. Every
// source is assembled from the same file name in the same folder, the
// current one during the run, so that everything in the object but the
// number is the same and messages name the file as given; a source
// assembled once is not assembled again.
class SpellingRuns {
public:
    const Assembled& assemble(const std::string& chip, const std::string& source,
                              const std::vector<std::string>& switches = {}) {
        std::string key = chip + '\n' + source;
        for (const std::string& option : switches) key += '\n' + option;
        auto found = runs.find(key);
        if (found != runs.end()) return found->second;
        folder.write("n.s", source);
        std::vector<std::string> arguments = switches;
        arguments.push_back("-cv:" + chip);
        arguments.push_back("n.s");
        Assembled result = assembledInProcess(arguments);
        if (programRunPending) expectTheProgramsRun(arguments, result);
        programRunPending = false;
        return runs.emplace(key, std::move(result)).first->second;
    }

    // The next source assembled is assembled by the program as well, which
    // must exit, print and write what the run in this process gave: so the
    // runs compared are the program's. Asked for once for each place and
    // chip.
    void alsoRunTheProgram() { programRunPending = true; }

    // The spelled run must be the plain run: the same status, the same
    // object and the same messages, where a message quoting the operand
    // quotes it as written. Gives the plain run.
    const Assembled& expectSameRun(const std::string& chip, const std::string& name, const std::string& source,
                                   const std::string& spelled, const std::string& plain) {
        const Assembled& mine = assemble(chip, placed(source, spelled));
        const Assembled& reference = assemble(chip, placed(source, plain));
        const std::string where = name + " " + chip + ": " + spelled + " against " + plain;
        EXPECT_EQ(mine.status, reference.status) << where;
        EXPECT_EQ(mine.output, quotesUpperCase ? quotedAs(reference.output, upperCased(plain), upperCased(spelled))
                                               : quotedAs(reference.output, plain, spelled))
            << where;
        EXPECT_EQ(mine.object, reference.object) << where;
        return reference;
    }

    // The same, where the plain run's status is known: accepted (with an
    // object), or refused with that many errors.
    void expectSameRun(const std::string& chip, const std::string& name, const std::string& source,
                       const std::string& spelled, const std::string& plain, int status) {
        const Assembled& reference = expectSameRun(chip, name, source, spelled, plain);
        const std::string where = name + " " + chip + ": " + plain;
        EXPECT_EQ(reference.status, status) << where << "\n" << reference.output;
        if (status == ACCEPTED) {
            EXPECT_FALSE(reference.object.empty()) << where;
        }
    }

    // The place quotes the operand in capitals.
    bool quotesUpperCase = false;

private:
    Assembled assembledInProcess(const std::vector<std::string>& arguments) const {
        const InFolder inFolder(folder.path());
        const InProcessRun run = runInProcess(arguments, folder / "n.o");
        return {exitStatusOf(run.status) & 0xFF, run.output, std::string(run.object.begin(), run.object.end())};
    }

    void expectTheProgramsRun(const std::vector<std::string>& arguments, const Assembled& inProcess) const {
        std::filesystem::remove(folder / "n.o");
        const RunResult program = runAssembler(arguments, folder.path());
        std::string where = "the program's run of";
        for (const std::string& argument : arguments) where += " " + argument;
        EXPECT_EQ(program.status, inProcess.status) << where;
        EXPECT_EQ(program.output, inProcess.output) << where;
        EXPECT_EQ(program.errorOutput, "") << where;
        EXPECT_EQ(folder.exists("n.o") ? folder.read("n.o") : "", inProcess.object) << where;
    }

    static std::string upperCased(std::string text) {
        for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return text;
    }

    TempFolder folder;
    std::map<std::string, Assembled> runs;
    bool programRunPending = false;
};

// A signed hex or binary number and its decimal value.
struct SignedSpelling {
    const char* spelled;
    const char* plain;
};

// A binary number takes its one sign before its prefix or after it, and is
// read in the signed 32-bit range with that sign.
const SignedSpelling SIGNED_SPELLINGS[] = {
    {"-0x3", "-3"},   {"-0x10", "-16"}, {"+0x10", "16"},   {"-0X10", "-16"},  {"+0X1f", "31"},
    {"-0b101", "-5"}, {"+0b101", "5"},  {"-0B11", "-3"},   {"+0B1000", "8"},  {"-0x0", "0"},
    {"0b-101", "-5"}, {"0b+101", "5"},  {"0B-11", "-3"},
    {"-0b10000000000000000000000000000000", "-2147483648"},
    {"0b-10000000000000000000000000000000", "-2147483648"},
};

// Followed by what the reader does not take: each is refused as the bad
// number "0x1G" is at that place.
// Or that begin as a number but are none: digits the prefix does not take,
// a point after a hex number, a prefix with no digit, a binary number with
// a second sign or a sign with no digit after it.
const char* const TRAILING_SPELLINGS[] = {"0FFh", "1010b", "1e5",   "12abc", "-0x3q", "1.5x",  "8abc",
                                          "0x10h", "0x5g", "0b12",  "0x5.0", "0x",    "-0x",   "0b",
                                          "5x",   "-0b-1", "+0b-1", "-0b+1", "0b--1", "0b+-1", "0b-",
                                          "0b+"};
const char* const BAD_NUMBER = "0x1G";

class NumberSpelling : public ::testing::TestWithParam<std::tuple<size_t, const char*>> {
protected:
    const Place& place() const { return PLACES[std::get<0>(GetParam())]; }
    std::string chip() const { return std::get<1>(GetParam()); }
    SpellingRuns runs;
};

TEST_P(NumberSpelling, ASignBeforeAPrefixAppliesToTheNumber) {
    // Where the value is refused (a negative one in an unsigned field, one
    // that is no power of two as an alignment), both spellings are refused
    // alike, the message quoting each as written.
    runs.alsoRunTheProgram();
    for (const SignedSpelling& spelling : SIGNED_SPELLINGS)
        runs.expectSameRun(chip(), place().name, place().source, spelling.spelled, spelling.plain,
                           place().accepts(std::stoll(spelling.plain)) ? ACCEPTED : REFUSED);
}

TEST_P(NumberSpelling, CharactersAfterTheNumberAreRefusedAsABadNumberIs) {
    std::vector<std::string> spellings(std::begin(TRAILING_SPELLINGS), std::end(TRAILING_SPELLINGS));
    if (std::string(place().name) == "Align") spellings.push_back("2*8");
    for (const std::string& spelled : spellings)
        runs.expectSameRun(chip(), place().name, place().source, spelled, BAD_NUMBER, REFUSED);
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
    std::string source;  // "{}" stands for the number
    std::string spelled;
    std::string plain;
    int status;  // of the plain run
    std::string switchPrefix = "";  // the number goes after this switch instead
};

// The runs of one theme, a test on each chip.
struct SameRunGroup {
    std::string name;
    std::vector<SameRun> runs;
};

// The float directives: the float texts keep their meaning.
const std::vector<SameRun> FLOAT_TEXT_RUNS = {
    {".data\n.float {}\n", "1e5", "100000.0", ACCEPTED},
    {".data\n.float32 {}\n", "3f32", "3.0", ACCEPTED},
    {".data\n.float {}\n", "2F16", "2.0", ACCEPTED},
    {".data\n.float16 {}\n", "2F16", "2.0", ACCEPTED},
    {".data\n.float16 {}\n", "1e5", "100000.0", ACCEPTED},
    {".data\n.word {}\n", "1.5", "0x3FC00000", ACCEPTED},
};

// A ':' ends a hex number, what follows it unread, as it always has; a half
// precision suffix gives the half's bits.
const std::vector<SameRun> COLON_AND_SUFFIX_RUNS = {
    {".data\n.word {}\n", "0x10:4", "16", ACCEPTED},
    {".code\nIAU.ADD I1, I2, {}\nNOP 6\n", "0x10:4", "16", ACCEPTED},
    {".data\n.short {}\n", "1.5F16", "0x3E00", ACCEPTED},
    {".code\nLSU0.LDIL I1, {}\nNOP 6\n", "1.5F16", "0x3E00", ACCEPTED},
};

const std::vector<SameRun> FLOAT_REFUSAL_RUNS = {
    {".data\n.float {}\n", "12abc", "0x1G", REFUSED},
    {".data\n.float {}\n", "1.5x", "0x1G", REFUSED},
    {".data\n.float16 {}\n", "12abc", "0x1G", REFUSED},
};

// The evaluator negates a number written after a '-' as it always has.
const std::vector<SameRun> NEGATION_RUNS = {
    {".data\n.word {}\n", "(-0x10)", "-16", ACCEPTED},
    {".data\n.word {}\n", "(2 - -0x3)", "5", ACCEPTED},
    {".data\n.word {}\n", "(2 * -0x3)", "-6", ACCEPTED},
    {".data\n.word {}\n", "(-0x10 * 2)", "-32", ACCEPTED},
    {".data\n.longlong {}\n", "(-0x10)", "-16", ACCEPTED},
    {".code\nIAU.INCS I1, {}\nNOP 6\n", "-0x10+4", "-12", ACCEPTED},
    {".code\nIAU.INCS I1, {}\nNOP 6\n", "-0x10", "-16", ACCEPTED},
};

// A number added to a symbol is read whole too.
const std::vector<SameRun> SYMBOL_OFFSET_RUNS = {
    {".data\n.word sym+{}\n", "-0x3", "-3", ACCEPTED},
    {".data\n.word sym+{}\n", "12abc", "0x1G", REFUSED},
    {".code\nLSU0.LDIL I1, sym+{}\nNOP 6\n", "-0x3", "-3", ACCEPTED},
    {".data\n.word sym+{}\n", "0b-11", "-3", ACCEPTED},
    {".data\n.word sym+{}\n", "0b+", "0x1G", REFUSED},
    {".data\n.word {}+sym\n", "0b-", "0x1G", REFUSED},
    {".code\nLSU0.LDIL I1, sym+{}\nNOP 6\n", "0b+11", "3", ACCEPTED},
};

// The switches read the number that begins their value, with its sign.
const std::vector<SameRun> SWITCH_RUNS = {
    {".data\n.word sym\n", "-0x10", "-16", ACCEPTED, "-relocBase:"},
    {".data\n.word sym\n", "+0x10", "16", ACCEPTED, "-relocBase:"},
    {".data\n.word sym\n", "-0b1", "-1", ACCEPTED, "-relocBase:"},
    {".data\n.word sym\n", "5x", "5", ACCEPTED, "-relocBase:"},
    {".data\n.word sym\n", "0b-101", "-5", ACCEPTED, "-relocBase:"},
    {".data\n.word sym\n", "0b+101", "5", ACCEPTED, "-relocBase:"},
    {".data\n.word sym\n", "-0b10000000000000000000000000000000", "-2147483648", ACCEPTED, "-relocBase:"},
    // Blanks before the number are no part of it: the prefix still counts.
    {".data\n.word sym\n", " 0x10", "16", ACCEPTED, "-relocBase:"},
    {".data\n.word sym\n", " -0b1", "-1", ACCEPTED, "-relocBase:"},
};

// A prefix with no digit after it is no count: refused as a number the
// evaluator cannot read is, never a count of 0 (a repeat count or an
// alignment that is no number is two errors: the evaluator's and the
// directive's).
const int TWO_ERRORS = 2;
const std::vector<SameRun> EMPTY_PREFIX_RUNS = {
    {".code\n.rept {}\nNOP\n.endr\nIAU.ADD I1, I2, I3\n", "0x", "4294967296", TWO_ERRORS},
    {".code\n.rept {}\nNOP\n.endr\nIAU.ADD I1, I2, I3\n", "-0x", "4294967296", TWO_ERRORS},
    {".data\n.if {}\n.byte 1\n.endif\n.byte 2\n", "0x", "4294967296", REFUSED},
    {".code\nNOP\n.salign {}\nNOP\n", "0x", "4294967296", TWO_ERRORS},
    {".data\n.fill {}, 4, 0x11\n", "0x", "0x1G", REFUSED},
    {".data\n.fill {}, 4, 0x11\n", "-0x", "0x1G", REFUSED},
};

// A sign before raw bits names no float: refused in every float directive
// as a word that is no number is, unsigned raw bits still taken.
const std::vector<SameRun> RAW_BIT_RUNS = {
    {".data\n.float {}\n", "-0x3", "0x1G", REFUSED},
    {".data\n.single {}\n", "+0x3FC00000", "0x1G", REFUSED},
    {".data\n.float32 {}\n", "-0x3FC00000", "0x1G", REFUSED},
    {".data\n.float16 {}\n", "-0x1", "0x1G", REFUSED},
    {".data\n.float16 {}\n", "+0x3C00", "0x1G", REFUSED},
    {".data\n.float {}\n", "-0b11", "0x1G", REFUSED},
    {".data\n.float16 {}\n", "+0b1", "0x1G", REFUSED},
    {".data\n.float {}\n", "0b-11", "0x1G", REFUSED},
    {".data\n.float16 {}\n", "0b+1", "0x1G", REFUSED},
    {".data\n.float {}\n", "0x3FC00000", "1.5", ACCEPTED},
    {".data\n.float16 {}\n", "0x3E00", "1.5", ACCEPTED},
};

// A precision suffix is the number's own in any letter case: each float
// directive stores it in its own precision, as the number written plainly.
const SignedSpelling SUFFIX_SPELLINGS[] = {
    {"1.5f16", "1.5"}, {"1.5F16", "1.5"}, {"1.5f32", "1.5"},  {"1.5F32", "1.5"},   {"2f16", "2.0"},
    {"2F16", "2.0"},   {"2f32", "2.0"},   {"-1.5f16", "-1.5"}, {"-1.5F32", "-1.5"}, {"1e2f16", "100.0"},
    {"1e2F32", "100.0"},
};

// The same suffixes in an immediate, which reads them as the bits they give.
const SignedSpelling IMMEDIATE_SUFFIX_SPELLINGS[] = {
    {"1.5f16", "0x3E00"}, {"1.5F16", "0x3E00"}, {"2f16", "0x4000"}, {"-1.5f16", "0xBE00"}, {"1e2f16", "0x5640"},
};

template <size_t count>
std::vector<SameRun> acceptedRuns(const std::string& source, const SignedSpelling (&spellings)[count]) {
    std::vector<SameRun> runs;
    for (const SignedSpelling& spelling : spellings)
        runs.push_back({source, spelling.spelled, spelling.plain, ACCEPTED});
    return runs;
}

const std::vector<SameRunGroup>& sameRunGroups() {
    static const std::vector<SameRunGroup> groups = {
        {"FloatTexts", FLOAT_TEXT_RUNS},
        {"ColonAndSuffix", COLON_AND_SUFFIX_RUNS},
        {"FloatRefusals", FLOAT_REFUSAL_RUNS},
        {"Negation", NEGATION_RUNS},
        {"SymbolOffsets", SYMBOL_OFFSET_RUNS},
        {"Switches", SWITCH_RUNS},
        {"EmptyPrefixCounts", EMPTY_PREFIX_RUNS},
        {"SignedRawBits", RAW_BIT_RUNS},
        {"FloatSuffixes", acceptedRuns(".data\n.float {}\n", SUFFIX_SPELLINGS)},
        {"Float16Suffixes", acceptedRuns(".data\n.float16 {}\n", SUFFIX_SPELLINGS)},
        {"SingleSuffixes", acceptedRuns(".data\n.single {}\n", SUFFIX_SPELLINGS)},
        {"Float32Suffixes", acceptedRuns(".data\n.float32 {}\n", SUFFIX_SPELLINGS)},
        {"ImmediateSuffixes", acceptedRuns(".code\nLSU0.LDIL I1, {}\nNOP 6\n", IMMEDIATE_SUFFIX_SPELLINGS)},
    };
    return groups;
}

class NumberSpellingElsewhere : public ::testing::TestWithParam<std::tuple<size_t, const char*>> {
protected:
    const SameRunGroup& group() const { return sameRunGroups()[std::get<0>(GetParam())]; }
    std::string chip() const { return std::get<1>(GetParam()); }
    SpellingRuns runs;
};

TEST_P(NumberSpellingElsewhere, EachSpellingGivesThePlainRun) {
    runs.alsoRunTheProgram();
    for (const SameRun& c : group().runs) {
        if (c.switchPrefix.empty()) {
            runs.expectSameRun(chip(), c.source, c.source, c.spelled, c.plain, c.status);
            continue;
        }
        const Assembled& mine = runs.assemble(chip(), c.source, {c.switchPrefix + c.spelled});
        const Assembled& reference = runs.assemble(chip(), c.source, {c.switchPrefix + c.plain});
        const std::string where = c.switchPrefix + c.spelled + " " + chip();
        EXPECT_EQ(reference.status, 0) << where << "\n" << reference.output;
        EXPECT_EQ(mine.output, reference.output) << where;
        EXPECT_EQ(mine.object, reference.object) << where;
        EXPECT_FALSE(mine.object.empty()) << where;
    }
}

std::string groupName(const ::testing::TestParamInfo<NumberSpellingElsewhere::ParamType>& info) {
    return sameRunGroups()[std::get<0>(info.param)].name + "_" + std::get<1>(info.param);
}

INSTANTIATE_TEST_SUITE_P(Groups, NumberSpellingElsewhere,
                         ::testing::Combine(::testing::Range<size_t>(0, sameRunGroups().size()),
                                            ::testing::ValuesIn(CHIPS)),
                         groupName);

// The other places that store a number read it whole too: each spelling
// that only begins with a number, or begins as one and is none, is refused
// there as a text that place already refuses is (`refused`); an integer
// past 32 bits is refused as out of range; a hex or binary number gives
// the run of its decimal value. A place's run is compared whole: status,
// messages (an operand quoted as written) and object.
struct StoredPlace {
    const char* name;
    const char* source;   // "{}" stands for the number
    const char* refused;  // a spelling the place refused before numbers were read whole
    // A spelling the place refuses as out of range, as it does every integer
    // past 32 bits.
    const char* outOfRange;
    // A number after a difference's sign, or after a register's point,
    // takes no sign of its own.
    bool takesSign = true;
    // The place quotes the operand in capitals.
    bool quotesUpperCase = false;
};

const StoredPlace STORED_PLACES[] = {
    {"NopCount", ".code\nNOP {}\nIAU.ADD I1, I2, I3\n", "6.0", "2147483648"},
    {"Size", ".code\nf:\nNOP\n.size f, {}\n", "0x1G", "0x1G"},
    {"CfaOffset", ".code\n.Lfunc_begin0:\n.cfi_startproc\nNOP\n.cfi_def_cfa_offset {}\nNOP\n.cfi_endproc\n", "0x1G",
     "0x1G"},
    {"CfiOffset", ".code\n.Lfunc_begin0:\n.cfi_startproc\nNOP\n.cfi_offset V3, {}\nNOP\n.cfi_endproc\n", "0x1G", "0x1G"},
    {"LocFile", ".code\n.file 1 \"a.c\"\n.loc {} 12 3\nNOP\n", "9", "9"},
    {"LocLine", ".code\n.file 1 \"a.c\"\n.loc 1 {} 3\nNOP\n", "0x1G", "4294967296"},
    {"LocColumn", ".code\n.file 1 \"a.c\"\n.loc 1 12 {}\nNOP\n", "0x1G", "0x1G"},
    {"LocIsa", ".code\n.file 1 \"a.c\"\n.loc 1 12 3 isa {}\nNOP\n", "0x1G", "0x1G"},
    {"FileNumber", ".code\n.file {} \"a.c\"\n.loc 1 12 3\nNOP\n", "-1", "-1"},
    {"DifferenceNumber", ".data\ns:\n.word 1\ne:\n.word e-s-{}, e-{}-s, e-s+{}\n", "0x1G", "4294967296", false},
    {"RegisterPart", ".code\nSAU.COS I1, V2.{}\nNOP 6\n", "0x1G", "0x1G", false, true},
};

// Each only begins with a number, or begins as one and is none.
const char* const LEADING_ONLY_SPELLINGS[] = {"10h",  "1010b", "1e1",   "2*3",   "12x",   "0FFh",  "0x10h",
                                              "0x5g", "0b12",  "0x5.0", "0x",    "0b",    "5x",    "-0b-1",
                                              "-0b+1", "0b--1", "0b+-1", "0b-",  "0b+"};

// Integers past 32 bits, and binary numbers outside the signed 32-bit range.
const char* const TOO_LARGE_SPELLINGS[] = {"4294967296", "99999999999", "-4294967296",
                                           "0b11111111111111111111111111111111",
                                           "-0b10000000000000000000000000000001",
                                           "0b-10000000000000000000000000000001"};

const SignedSpelling STORED_SIGNED_SPELLINGS[] = {
    {"-0x3", "-3"}, {"+0x10", "16"}, {"-0b101", "-5"}, {"+0b1000", "8"}, {"0x10", "16"},
    {"0b100", "4"}, {"+0b1", "1"},  {"0x1", "1"},     {"0b-101", "-5"}, {"0b+1000", "8"},
    {"-0b10000000000000000000000000000000", "-2147483648"},
};

// Whether the spelling carries a sign: before the number, or after a
// binary prefix.
bool carriesSign(const std::string& spelled) {
    return spelled[0] == '-' || spelled[0] == '+' || spelled.find_first_of("+-", 1) != std::string::npos;
}

// A binary number's sign written after its prefix and the same sign written
// before it.
const SignedSpelling SIGN_AFTER_PREFIX_SPELLINGS[] = {
    {"0b-101", "-0b101"},
    {"0b+101", "+0b101"},
    {"0b-10000000000000000000000000000000", "-0b10000000000000000000000000000000"},
};

class StoredNumberSpelling : public ::testing::TestWithParam<std::tuple<size_t, const char*>> {
protected:
    const StoredPlace& place() const { return STORED_PLACES[std::get<0>(GetParam())]; }
    std::string chip() const { return std::get<1>(GetParam()); }

    void expectSameStoredRun(const std::string& spelled, const std::string& plain) {
        runs.quotesUpperCase = place().quotesUpperCase;
        runs.expectSameRun(chip(), place().name, place().source, spelled, plain);
    }

    SpellingRuns runs;
};

TEST_P(StoredNumberSpelling, OnlyAWholeNumberIsStored) {
    // The refusal is a message at the line, never a silent store.
    const Assembled& refused = runs.assemble(chip(), placed(place().source, place().refused));
    EXPECT_NE(refused.output.find(" at line "), std::string::npos) << place().name << "\n" << refused.output;
    for (const char* spelled : LEADING_ONLY_SPELLINGS) expectSameStoredRun(spelled, place().refused);
}

TEST_P(StoredNumberSpelling, AHexOrBinaryNumberGivesTheRunOfItsDecimalValue) {
    runs.alsoRunTheProgram();
    for (const SignedSpelling& spelling : STORED_SIGNED_SPELLINGS) {
        if (place().takesSign || !carriesSign(spelling.spelled)) expectSameStoredRun(spelling.spelled, spelling.plain);
    }
}

// Where a number takes no sign of its own, as where it does, a sign after a
// binary prefix is the sign before it.
TEST_P(StoredNumberSpelling, ASignAfterABinaryPrefixIsTheSignBeforeIt) {
    for (const SignedSpelling& spelling : SIGN_AFTER_PREFIX_SPELLINGS)
        expectSameStoredRun(spelling.spelled, spelling.plain);
}

TEST_P(StoredNumberSpelling, AnIntegerPast32BitsIsRefusedAsOutOfRange) {
    const Assembled& refused = runs.assemble(chip(), placed(place().source, place().outOfRange));
    EXPECT_NE(refused.status, 0) << place().name;
    EXPECT_NE(refused.output.find(" at line "), std::string::npos) << place().name << "\n" << refused.output;
    for (const char* spelled : TOO_LARGE_SPELLINGS) {
        if (place().takesSign || !carriesSign(spelled)) expectSameStoredRun(spelled, place().outOfRange);
    }
}

std::string storedPlaceName(const ::testing::TestParamInfo<StoredNumberSpelling::ParamType>& info) {
    return std::string(STORED_PLACES[std::get<0>(info.param)].name) + "_" + std::get<1>(info.param);
}

INSTANTIATE_TEST_SUITE_P(StoredPlaces, StoredNumberSpelling,
                         ::testing::Combine(::testing::Range<size_t>(0, std::size(STORED_PLACES)),
                                            ::testing::ValuesIn(CHIPS)),
                         storedPlaceName);

// A NOP count is a cycle count that the cycle routine takes below 2^31: one
// past it is refused as out of range, never wrapped into another count (a
// negative one, or one of fewer cycles) nor taken for no count.
const char* const NOP_COUNTS_PAST_31_BITS[] = {"2147483649", "4294967295", "+2147483648", "0x80000000",
                                               "0xFFFFFFFF", "0x100000001", "-2147483649", "-0x80000001"};

class NopCountSpelling : public ::testing::TestWithParam<const char*> {
protected:
    SpellingRuns runs;
};

TEST_P(NopCountSpelling, ACountPast31BitsIsRefusedAsOutOfRange) {
    const std::string chip = GetParam();
    const char* const source = ".code\nNOP {}\nIAU.ADD I1, I2, I3\n";
    runs.alsoRunTheProgram();
    const Assembled& refused = runs.assemble(chip, placed(source, "2147483648"));
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.output,
              "corvAsm: ERROR: Invalid operand(exceeds 2147483647): 2147483648 in file <n.s> at line 2\n"
              "corvAsm: INFO: File <n.s> assembled with 1 error(s), 0 warning(s)\n");
    EXPECT_TRUE(refused.object.empty());
    for (const char* spelled : NOP_COUNTS_PAST_31_BITS) runs.expectSameRun(chip, "NopCount", source, spelled, "2147483648");
}

INSTANTIATE_TEST_SUITE_P(Chips, NopCountSpelling, ::testing::ValuesIn(CHIPS),
                         [](const ::testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

// The line of .loc is a whole number from 0 to 4294967295, read with its
// sign: one below zero or past 32 bits is refused at its line, whatever its
// spelling; a field that only begins with a number is no line (warning 33,
// the directive ignored) unless the number it begins with is out of range;
// a line in range is stored as its decimal spelling is (a float as its
// bits, as it always was).
enum class LocLineResult { STORED, IGNORED, REFUSED };

struct LocLineCase {
    const char* field;
    LocLineResult result;
    const char* plain;  // STORED: the line written plainly
};

const LocLineCase LOC_LINE_CASES[] = {
    {"0b-1", LocLineResult::REFUSED, nullptr},
    {"0b-101", LocLineResult::REFUSED, nullptr},
    {"-1", LocLineResult::REFUSED, nullptr},
    {"-0b1", LocLineResult::REFUSED, nullptr},
    {"-0x1", LocLineResult::REFUSED, nullptr},
    {"12x", LocLineResult::IGNORED, nullptr},
    {"-5x", LocLineResult::REFUSED, nullptr},
    {"4294967296", LocLineResult::REFUSED, nullptr},
    {"4294967296x", LocLineResult::REFUSED, nullptr},
    {"0x100000000", LocLineResult::REFUSED, nullptr},
    {"0b-10000000000000000000000000000000", LocLineResult::REFUSED, nullptr},
    {"0xFFFFFFFF", LocLineResult::STORED, "4294967295"},
    {"0b+101", LocLineResult::STORED, "5"},
    {"-0", LocLineResult::IGNORED, nullptr},
    {"-0b-1", LocLineResult::IGNORED, nullptr},
    {"+0b-1", LocLineResult::IGNORED, nullptr},
    {"1.5", LocLineResult::STORED, "1069547520"},
};

TEST(LocLineSpelling, EachFieldGivesItsRun) {
    SpellingRuns runs;
    const char* const source = ".code\n.file 1 \"a.c\"\n.loc 1 {} 3\nNOP\n";
    runs.alsoRunTheProgram();
    // An ignored directive leaves the object as if it were not there.
    const Assembled& withoutLoc = runs.assemble("cv6392", ".code\n.file 1 \"a.c\"\n\nNOP\n");
    ASSERT_EQ(withoutLoc.status, 0) << withoutLoc.output;
    for (const LocLineCase& c : LOC_LINE_CASES) {
        const Assembled& run = runs.assemble("cv6392", placed(source, c.field));
        switch (c.result) {
            case LocLineResult::REFUSED:
                EXPECT_EQ(run.output, std::string("corvAsm: ERROR: Invalid operand(exceeds 4294967295): ") + c.field +
                                          " in file <n.s> at line 3\n"
                                          "corvAsm: INFO: File <n.s> assembled with 1 error(s), 0 warning(s)\n")
                    << c.field;
                EXPECT_EQ(run.status, 1) << c.field;
                EXPECT_TRUE(run.object.empty()) << c.field;
                break;
            case LocLineResult::IGNORED:
                EXPECT_EQ(run.output,
                          "corvAsm: WARNING 33: Invalid line number in .loc directive in file <n.s> at line 3\n"
                          "corvAsm: INFO: File <n.s> assembled successfully with 1 warning(s)\n")
                    << c.field;
                EXPECT_EQ(run.status, 0) << c.field;
                EXPECT_EQ(run.object, withoutLoc.object) << c.field;
                break;
            case LocLineResult::STORED: {
                const Assembled& plain = runs.assemble("cv6392", placed(source, c.plain));
                EXPECT_EQ(run.output, "") << c.field;
                EXPECT_EQ(run.status, 0) << c.field;
                EXPECT_FALSE(run.object.empty()) << c.field;
                EXPECT_EQ(run.object, plain.object) << c.field;
                EXPECT_NE(run.object, withoutLoc.object) << c.field;
                break;
            }
        }
    }
}

// .nowarn takes warning numbers whole: "33x" is no warning 33, and refuses
// the line as a word does.
TEST(StoredNumberSpellingNowarn, NowarnTakesOnlyWholeNumbers) {
    SpellingRuns runs;
    const char* const source = ".code\n.file 1 \"a.c\"\n.nowarn {}\n.loc 1 0 0\nNOP\n";
    runs.alsoRunTheProgram();
    const Assembled& quiet = runs.assemble("cv6392", placed(source, "33"));
    EXPECT_EQ(quiet.output, "");
    const auto expectSame = [&](const std::string& spelled, const std::string& plain) {
        runs.expectSameRun("cv6392", "Nowarn", source, spelled, plain);
    };
    for (const char* spelled : {"33x", "33h", "0x21h", "3*11"})
        runs.expectSameRun("cv6392", "Nowarn", source, spelled, "word", 1);
    expectSame("0x21", "33");
    expectSame("+0b100001", "33");
}

// A number holds no blank. Where a place reads its operand as one number, a
// blank inside it (after a sign, after a "0x" or "0b" prefix or the sign
// after it, between digits) makes it malformed: refused with the message a
// malformed number ("0b12", "0x1G", "0x") gets there, never read as the
// digits around the blank. Where blanks separate operands (an instruction,
// the fields of .loc, a data list) they do so here too, as a comma would.
struct BlankInNumber {
    const char* place;
    const char* source;  // "{}" stands for the number
    const char* plain;   // the spelling whose run each gives, quoted as written
    std::vector<std::string> spellings;
};

const char* const CFA_OFFSET_SOURCE =
    ".code\n.Lfunc_begin0:\n.cfi_startproc\nNOP\n.cfi_def_cfa_offset {}\nNOP\n.cfi_endproc\n";
const char* const CFI_OFFSET_SOURCE = ".code\n.Lfunc_begin0:\n.cfi_startproc\nNOP\n.cfi_offset V3, {}\nNOP\n.cfi_endproc\n";

const BlankInNumber BLANK_IN_NUMBER_RUNS[] = {
    {"NopCount", ".code\nNOP {}\nIAU.ADD I1, I2, I3\n", "0b12", {"0b 11", "-0b 11", "0b- 1", "- 5", "+ 5", "0x 11", "1 1"}},
    {"Size", ".code\nf:\nNOP\n.size f, {}\n", "0b12", {"0b 11", "-0b 11", "- 5", "1 1"}},
    {"CfaOffset", CFA_OFFSET_SOURCE, "0b12", {"0b 11", "-0b 11", "1 1"}},
    {"CfiOffset", CFI_OFFSET_SOURCE, "0b12", {"0b 11", "1 1", "0b1 1", "- 5"}},
    {"FileNumber", ".code\n.file {} \"a.c\"\n.loc 1 12 3\nNOP\n", "0b12", {"- 5", "+ 5", "0b 11", "-0b 11"}},
    {"LocLine", ".code\n.file 1 \"a.c\"\n.loc 1 {} 3\nNOP\n", "0b12", {"0b 11"}},
    {"Longlong", ".data\n.longlong {}\n", "0x", {"- 5", "+ 5", "0b 11", "0b- 1"}},
    {"LonglongList", ".data\n.longlong 1 {}\n", "0x", {"- 5"}},
    {"Word", ".data\n.word 1, {}, 2\n", "0x1G", {"0b 11", "- 5", "0b- 1", "0x 11"}},
    {"FillValue", ".data\n.fill 2, 4, {}\n", "0x1G", {"0b 11", "- 5"}},
    {"SetValue", ".data\n.set VALUE {}\n.word VALUE\n", "0x1G", {"0b 11"}},
    {"Align", ".data\n.byte 1\n.align {}\n.byte 2\n", "0b12", {"0b 100", "- 4", "1 6"}},
    // Blanks separate an instruction's operands as commas do.
    {"Ldil", ".code\nLSU0.LDIL I1, {}\nNOP 6\n", "0b, 11", {"0b 11"}},
    {"LdilTwoNumbers", ".code\nLSU0.LDIL I1, {}\nNOP 6\n", "1, 1", {"1 1"}},
    {"IauAdd", ".code\nIAU.ADD I1, I2, {}\nNOP 6\n", "0b, 11", {"0b 11"}},
    {"IauAddHex", ".code\nIAU.ADD I1, I2, {}\nNOP 6\n", "0x, 11", {"0x 11"}},
    {"IauAddSign", ".code\nIAU.ADD I1, I2, {}\nNOP 6\n", "-, 5", {"- 5"}},
    {"IauIncs", ".code\nIAU.INCS I1, {}\nNOP 6\n", "0b, 11", {"0b 11"}},
    {"Rpim", ".code\nBRU.RPIM {}\nNOP 6\n", "0b, 11", {"0b 11"}},
    {"RegisterPart", ".code\nSAU.COS I1, V2.{}\nNOP 6\n", "0b, 11", {"0b 11"}},
};

// The switches read the number their value begins with, and refuse one
// malformed as a whole: a blank inside it, or a prefix with no digit before
// the blank.
const char* const SWITCH_BLANK_SPELLINGS[] = {"0b 11", "-0b 11", "0b- 1", "- 5", "0x 10", "-0x 10", "0x1 0",
                                              "1 1",   "-1 1",   " 0x 10"};

TEST(BlankInNumber, IsRefusedAsAMalformedNumberIs) {
    for (const char* chip : CHIPS) {
        SpellingRuns runs;
        for (const BlankInNumber& c : BLANK_IN_NUMBER_RUNS) {
            for (const std::string& spelled : c.spellings) {
                const Assembled& reference = runs.expectSameRun(chip, c.place, c.source, spelled, c.plain);
                // The plain spelling is refused at its line (a .loc line with a warning).
                EXPECT_NE(reference.output.find(" at line "), std::string::npos) << c.place << " " << chip;
            }
        }
        for (const char* spelled : SWITCH_BLANK_SPELLINGS) {
            const Assembled& run = runs.assemble(chip, ".data\n.word sym\n", {std::string("-relocBase:") + spelled});
            EXPECT_EQ(run.output, std::string("corvAsm: ERROR: Invalid number <") + spelled + ">\n") << spelled;
            EXPECT_EQ(run.status, REFUSED) << spelled;
            EXPECT_TRUE(run.object.empty()) << spelled;
        }
    }
}

}  // namespace
