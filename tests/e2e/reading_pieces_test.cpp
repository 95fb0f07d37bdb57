// Every build reads a file a piece at a time only from a megabyte on; here
// the same run is made in process with pieces of a few bytes, so that every
// file of the corpus goes that road (in the sanitizer build too, where a
// text used after its block went back is caught), and must print, exit and
// write exactly what the run that reads it whole does.

#include <gtest/gtest.h>

#include <filesystem>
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

TEST(ReadingPieces, SmallPiecesReadAsAWholeRead) {
    TempFolder folder;
    std::vector<std::filesystem::path> sources = corpus();
    const std::vector<std::pair<std::string, std::string>> written = {
        {"warns.s", ASSEMBLER_WARNING_SOURCE},
        {"analyzed.s", ANALYZER_WARNING_SOURCE},
        {"fails.s", sourceWithErrors(3)},
        {"comment.s", ".code\n/* a block\n comment */ IAU.ADD I1, I2, I3\n/* left open\n"},
        {"nonascii.s", ".code\nIAU.ADD I1, I2, I3\nIAU.ADD I1, I2, \xE9\n"},
        {"late.s", ".code\nIAU.BOGUS I1\n.include \"missing.inc\"\n.end\n.bogus\n"},
    };
    for (const auto& [name, text] : written) {
        writeWholeFile(folder.path() / name, text);
        sources.push_back(folder.path() / name);
    }
    ASSERT_GT(sources.size(), written.size());
    ReadingPieces small;
    small.smallestFile = 0;
    small.blockBytes = 64;
    const std::filesystem::path object = folder.path() / "out.o";
    const std::vector<std::vector<std::string>> optionSets = {{}, {"-g", "-a"}, {"-cv:cv6752"}};
    for (const std::filesystem::path& source : sources) {
        for (const std::vector<std::string>& options : optionSets) {
            std::vector<std::string> arguments = options;
            arguments.push_back("-keepOutput");
            arguments.push_back("-o:" + object.string());
            arguments.push_back(source.string());
            const InProcessRun whole = runInProcess(arguments, object, ReadingPieces{});
            const InProcessRun pieces = runInProcess(arguments, object, small);
            const std::string what = source.filename().string() + " " + (options.empty() ? "" : options[0]);
            EXPECT_EQ(pieces.status, whole.status) << what;
            EXPECT_EQ(pieces.output, whole.output) << what;
            EXPECT_EQ(pieces.object, whole.object) << what;
        }
    }
}

}  // namespace
