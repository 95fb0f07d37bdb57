// Every file is read a piece at a time while the preprocessor and the pass
// follow the reading. Here the same run is made in process with pieces of
// one line and text blocks of a few bytes, so that every file of the corpus
// is read in tiny pieces (in the sanitizer build too, where a text used after
// its block went back is caught), and must print, exit and write exactly
// what the run that reads it in one piece does.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "support/in_process_run.h"
#include "support/run_binary.h"
#include "support/sample_sources.h"

namespace {

std::vector<std::filesystem::path> corpus() {
    std::vector<std::filesystem::path> files;
    const std::filesystem::path source(CORVASM_SOURCE_DIR);
    for (const char* folder : {"tests/regressions", "examples"}) {
        for (const auto& entry : std::filesystem::directory_iterator(source / folder))
            if (entry.path().extension() == ".s") files.push_back(entry.path());
    }
    std::sort(files.begin(), files.end());
    return files;
}

// One source, from the corpus or written here, with one set of options.
struct PiecesCase {
    std::string name;
    std::filesystem::path file;  // a corpus file, or empty
    std::string text;            // else the text written to `name`
    std::vector<std::string> options;
};

void PrintTo(const PiecesCase& c, std::ostream* out) {
    *out << c.name;
    for (const std::string& option : c.options) *out << " " << option;
}

std::vector<PiecesCase> piecesCases() {
    std::vector<PiecesCase> sources;
    for (const std::filesystem::path& file : corpus()) sources.push_back({file.filename().string(), file, "", {}});
    const std::vector<std::pair<std::string, std::string>> written = {
        {"warns.s", ASSEMBLER_WARNING_SOURCE},
        {"analyzed.s", ANALYZER_WARNING_SOURCE},
        {"fails.s", sourceWithErrors(3)},
        {"comment.s", ".code\n/* a block\n comment */ IAU.ADD I1, I2, I3\n/* left open\n"},
        {"nonascii.s", ".code\nIAU.ADD I1, I2, I3\nIAU.ADD I1, I2, \xE9\n"},
        {"late.s", ".code\nIAU.BOGUS I1\n.include \"missing.inc\"\n.end\n.bogus\n"},
    };
    for (const auto& [name, text] : written) sources.push_back({name, {}, text, {}});
    std::vector<PiecesCase> cases;
    for (const std::vector<std::string>& options :
         std::vector<std::vector<std::string>>{{}, {"-g", "-a"}, {"-cv:cv6752"}}) {
        for (PiecesCase source : sources) {
            source.options = options;
            cases.push_back(source);
        }
    }
    return cases;
}

std::string piecesCaseName(const testing::TestParamInfo<PiecesCase>& info) {
    std::string name = info.param.name;
    for (const std::string& option : info.param.options) name += "_" + option;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
}

// Pieces of one line each, their texts in blocks of 64 bytes.
ReadingPieces tinyPieces() {
    ReadingPieces tiny;
    tiny.linesPerPiece = 1;
    tiny.blockBytes = 64;
    return tiny;
}

// The whole file in one piece, its texts in one block.
ReadingPieces onePiece() {
    ReadingPieces whole;
    whole.linesPerPiece = SIZE_MAX;
    whole.blockBytes = size_t{1} << 24;
    return whole;
}

TEST(ReadingPieces, TheCorpusHasFiles) { EXPECT_FALSE(corpus().empty()); }

class SmallPieces : public testing::TestWithParam<PiecesCase> {};

TEST_P(SmallPieces, ReadAsAWholeRead) {
    const PiecesCase& c = GetParam();
    TempFolder folder;
    std::filesystem::path source = c.file;
    if (source.empty()) {
        source = folder.path() / c.name;
        writeWholeFile(source, c.text);
    }
    const std::filesystem::path object = folder.path() / "out.o";
    std::vector<std::string> arguments = c.options;
    arguments.push_back("-keepOutput");
    arguments.push_back("-o:" + object.string());
    arguments.push_back(source.string());
    const InProcessRun whole = runInProcess(arguments, object, onePiece());
    const InProcessRun pieces = runInProcess(arguments, object, tinyPieces());
    EXPECT_EQ(pieces.status, whole.status);
    EXPECT_EQ(pieces.output, whole.output);
    EXPECT_EQ(pieces.object, whole.object);
}

INSTANTIATE_TEST_SUITE_P(ReadingPieces, SmallPieces, testing::ValuesIn(piecesCases()), piecesCaseName);

// A file of many pieces with messages of the preprocessor and of the pass in
// its first lines, and a failure far into it.
std::string sourceFailingFarIn(const std::string& failure) {
    std::string text = ".code\n.bogus\nIAU.BOGUS I1\n.print \"early\"\n";
    for (int i = 0; i < 3000; ++i) text += "IAU.ADD I1, I2, I3\n";
    return text + failure + "IAU.ADD I1, I2, I3\n";
}

// A reading that fails part way prints its own message alone, as a failed
// whole read does, and leaves no object: not even the one an earlier run
// left. With -debug the listing is empty, as after a failed whole read.
TEST(ReadingPieces, AReadingFailingPartWayPrintsItsOwnMessageAlone) {
    TempFolder folder;
    struct Case {
        const char* name;
        std::string failure;
        std::string message;
    };
    const std::vector<Case> cases = {
        {"nonascii.s", "IAU.ADD I1, I2, \xE9\n",
         "corvAsm: ERROR: Non-ascii character found outside of comment/string (code: 0xE9) in file <nonascii.s> "
         "at line 3005\n"},
        {"comment.s", "/* never closed\n", "corvAsm: ERROR: The ending of the multiline comment was not found.\n"},
    };
    for (const Case& c : cases) {
        writeWholeFile(folder.path() / c.name, sourceFailingFarIn(c.failure));
        for (const bool debug : {false, true}) {
            const std::string objectName = std::filesystem::path(c.name).replace_extension(".o").string();
            const std::string listingName = std::filesystem::path(c.name).replace_extension(".log").string();
            writeWholeFile(folder.path() / objectName, "stale");
            std::vector<std::string> arguments = {c.name};
            if (debug) arguments.insert(arguments.begin(), "-debug");
            const RunResult run = runAssembler(arguments, folder.path());
            const std::string summary =
                "corvAsm: INFO: File <" + std::string(c.name) + "> assembled with 1 error(s), 0 warning(s)\n";
            EXPECT_EQ(run.output, (debug ? "corvAsm: INFO: Debug enabled\n" : "") + c.message + summary) << c.name;
            EXPECT_EQ(run.status, 1) << c.name;
            EXPECT_FALSE(std::filesystem::exists(folder.path() / objectName)) << c.name;
            if (debug) {
                ASSERT_TRUE(std::filesystem::exists(folder.path() / listingName)) << c.name;
                EXPECT_EQ(readWholeFile(folder.path() / listingName), "") << c.name;
            }
        }
    }
}

// -debug writes its listing as the pass goes: a file of many pieces lists
// exactly what it lists read in one piece, and prints the same.
TEST(ReadingPieces, ListingOfAManyPieceFileEqualsThatOfAWholeRead) {
    TempFolder folder;
    std::string text = ".code\n.set N 4\n.macro twice a\nIAU.ADD I1, I2, \\a\nIAU.ADD I1, I2, \\a\n.endm\n";
    for (int i = 0; i < 700; ++i) {
        text += "label" + std::to_string(i) + ":\ntwice " + std::to_string(i % 30) + "\n";
        if (i % 97 == 0) text += ".nolist\nIAU.ADD I1, I2, N\n.list\n.bogus\n";
    }
    writeWholeFile(folder.path() / "listed.s", text);
    const std::filesystem::path object = folder.path() / "listed.o";
    const std::filesystem::path listing = folder.path() / "listed.log";
    const std::vector<std::string> arguments = {"-debug", "-keepOutput", "-o:" + object.string(),
                                                (folder.path() / "listed.s").string()};
    const InProcessRun whole = runInProcess(arguments, object, onePiece());
    const std::string wholeListing = readWholeFile(listing);
    std::filesystem::remove(listing);
    const InProcessRun pieces = runInProcess(arguments, object, tinyPieces());
    const std::string piecesListing = readWholeFile(listing);
    EXPECT_GT(wholeListing.size(), 10000u);
    EXPECT_EQ(piecesListing, wholeListing);
    EXPECT_EQ(pieces.output, whole.output);
    EXPECT_EQ(pieces.status, whole.status);
    EXPECT_EQ(pieces.object, whole.object);
    EXPECT_NE(whole.output.find("Unknown preprocessor directive"), std::string::npos) << whole.output;
}

}  // namespace
