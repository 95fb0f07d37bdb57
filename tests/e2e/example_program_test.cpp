// The example program in examples/ keeps assembling without a single message,
// and its object holds the sections, symbols and relocations it should.

#include <gtest/gtest.h>

#include <regex>
#include <sstream>

#include "support/run_binary.h"
#include "support/sample_sources.h"

namespace {

const std::filesystem::path EXAMPLES = std::filesystem::path(CORVASM_SOURCE_DIR) / "examples";

// The lines of a readelf report on the object, wide format.
std::string readelf(const std::string& options, const std::filesystem::path& object) {
    RunResult result = runCommand("readelf -W " + options + " " + shellQuote(object.string()), object.parent_path());
    EXPECT_EQ(result.status, 0) << "readelf failed: " << result.errorOutput;
    return result.output;
}

// The report line that ends with the name, split at blanks.
std::vector<std::string> fieldsOfLineNaming(const std::string& report, const std::string& name) {
    std::istringstream lines(report);
    std::string line;
    while (std::getline(lines, line)) {
        std::istringstream words(line);
        std::vector<std::string> fields;
        std::string word;
        while (words >> word) fields.push_back(word);
        if (!fields.empty() && fields.back() == name) return fields;
    }
    return {};
}

class ExampleProgram : public ::testing::Test {
protected:
    void SetUp() override {
        if (std::system("command -v readelf >/dev/null 2>&1") != 0) FAIL() << "readelf is needed (binutils)";
        result = runAssembler({"-o:" + (folder / "vector_sum.o").string(), (EXAMPLES / "vector_sum.s").string()},
                              folder.path());
    }
    TempFolder folder;
    RunResult result;
};

TEST_F(ExampleProgram, AssemblesWithoutErrorsOrWarnings) {
    EXPECT_EQ(result.output, "");
    EXPECT_EQ(result.status, 0);
    EXPECT_TRUE(isRelocatableObject(folder / "vector_sum.o"));
}

TEST_F(ExampleProgram, HasItsCodeAndDataSections) {
    const std::string sections = readelf("-S", folder / "vector_sum.o");
    // [Nr] Name Type Addr Off Size ES Flg Lk Inf Al
    std::regex dataLine(R"(\]\s+S\.data\s+PROGBITS\s+00000000\s+[0-9a-f]+\s+000068\s+00\s+WA\s+0\s+0\s+4\b)");
    std::regex codeLine(R"(\]\s+S\.text\s+PROGBITS\s+00000000\s+[0-9a-f]+\s+000059\s+00\s+AX\s+0\s+0\s+16\b)");
    EXPECT_TRUE(std::regex_search(sections, dataLine)) << sections;
    EXPECT_TRUE(std::regex_search(sections, codeLine)) << sections;
    EXPECT_NE(sections.find(".relaS.data"), std::string::npos);
    EXPECT_NE(sections.find(".relaS.text"), std::string::npos);
}

TEST_F(ExampleProgram, DefinesItsLabelsAsGlobalSymbols) {
    const std::string symbols = readelf("-s", folder / "vector_sum.o");
    // Num: Value Size Type Bind Vis Ndx Name
    const struct {
        const char* name;
        const char* value;
        const char* type;
        const char* section;
    } expected[] = {
        {"input_block", "00000000", "OBJECT", "1"},   {"scale_factors", "00000040", "OBJECT", "1"},
        {"block_name", "00000046", "OBJECT", "1"},    {"result", "00000054", "OBJECT", "1"},
        {"result_address", "00000064", "OBJECT", "1"}, {"vector_sum", "00000000", "NOTYPE", "2"},
        {"sum_loop", "00000020", "NOTYPE", "2"},      {"store_result", "00000048", "NOTYPE", "2"},
    };
    for (const auto& symbol : expected) {
        const std::vector<std::string> fields = fieldsOfLineNaming(symbols, symbol.name);
        ASSERT_EQ(fields.size(), 8u) << symbol.name << "\n" << symbols;
        EXPECT_EQ(fields[1], symbol.value) << symbol.name;
        EXPECT_EQ(fields[3], symbol.type) << symbol.name;
        EXPECT_EQ(fields[4], "GLOBAL") << symbol.name;
        EXPECT_EQ(fields[6], symbol.section) << symbol.name;
    }
    // Names of the macros and the .set symbols never become symbols.
    for (const char* absent : {"ADVANCE", "LOAD_ADDRESS", "BLOCK_WORDS", "WORD_BYTES"}) {
        EXPECT_TRUE(fieldsOfLineNaming(symbols, absent).empty()) << absent;
    }
}

// Every address load and the branch become relocations for the linker; the
// data word that names "result" does too.
TEST_F(ExampleProgram, LeavesTheSymbolOperandsToTheLinker) {
    const std::string relocations = readelf("-r", folder / "vector_sum.o");
    const struct {
        const char* symbol;
        int count;
    } expected[] = {{"input_block", 2}, {"sum_loop", 2}, {"scale_factors", 2}, {"result", 3}, {"store_result", 1}};
    for (const auto& symbol : expected) {
        const std::regex reference(std::string(R"(\s)") + symbol.symbol + R"( \+ 0)");
        const auto begin = std::sregex_iterator(relocations.begin(), relocations.end(), reference);
        EXPECT_EQ(std::distance(begin, std::sregex_iterator()), symbol.count) << symbol.symbol << "\n" << relocations;
    }
}

TEST_F(ExampleProgram, StoresItsDataLeastSignificantByteFirst) {
    const std::string dump = readelf("-x S.data", folder / "vector_sum.o");
    EXPECT_NE(dump.find("0x00000000 01000000 02000000 03000000 04000000"), std::string::npos) << dump;
    // .short 0x0100, -1 and .byte 7, 8 at 0x40, then "vector sum" and its zero.
    EXPECT_NE(dump.find("0x00000040 0001ffff 07087665 63746f72 2073756d"), std::string::npos) << dump;
}

}  // namespace
