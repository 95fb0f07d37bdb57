// The relocations of symbol operands, as a standard ELF tool lists them: the
// relocation case file assembled by the real binary and read by "readelf -r",
// so the entries are checked without the project's own ELF reader.

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "support/run_binary.h"

TEST(RelocationListing, ReadelfShowsEveryTypeAtItsByte) {
    TempFolder folder;
    if (runCommand("command -v readelf", folder.path()).status != 0) GTEST_SKIP() << "readelf is not installed";
    const std::filesystem::path source =
        std::filesystem::path(CORVASM_SOURCE_DIR) / "tests" / "encodings" / "relocations.s";
    std::filesystem::copy_file(source, folder / "relocations.s");
    const RunResult run = runAssembler({"-cv:cv6392", "-a", "relocations.s"}, folder.path());
    ASSERT_EQ(run.status, 0) << run.output;

    // Section offset of the relocated byte and ELF type, in source order: the
    // low and high nibble forms of LDIL (200, 201) and LDIH (202, 203), the
    // LDA/STA forms at bit 7 and bit 3 of a byte (207, 206), the branch target
    // at bit 2 and bit 6 (204, 205), then a ".L" target of LDIL and BRA.
    static const std::vector<std::pair<uint32_t, uint32_t>> expected = {
        {2, 200},  {8, 201},  {13, 202}, {19, 203}, {24, 207}, {32, 206},
        {37, 207}, {41, 204}, {48, 205}, {55, 200}, {58, 204},
    };
    const RunResult listing = runCommand("readelf -r relocations.o", folder.path());
    ASSERT_EQ(listing.status, 0) << listing.errorOutput;
    static const std::regex entry(R"(^([0-9a-f]{8})\s+([0-9a-f]{8})\s.*)");
    std::vector<std::pair<uint32_t, uint32_t>> listed;
    std::istringstream lines(listing.output);
    std::smatch match;
    for (std::string line; std::getline(lines, line);) {
        if (!std::regex_match(line, match, entry)) continue;
        listed.emplace_back(std::stoul(match[1], nullptr, 16), std::stoul(match[2], nullptr, 16) & 0xFF);
    }
    EXPECT_EQ(listed, expected) << listing.output;
}
