// Each input file of a run is assembled on its own: assembling several
// different files in one run, or the same file twice, must give every file
// exactly the object, listing and messages of a run that assembles it alone.
// Nothing that one file leaves behind (labels, sections, symbols, line rows,
// analyzer cycles, pending alignment, a held bundle) may reach the next.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "support/in_process_run.h"
#include "support/run_binary.h"
#include "support/sample_sources.h"

namespace {

// Lines a run prints once, whatever its file count.
bool isRunLine(const std::string& line) {
    return line.find("INFO: Debug enabled") != std::string::npos ||
           line.find("INFO: Assembled ") != std::string::npos;
}

std::string withoutRunLines(const std::string& output) {
    std::string kept;
    size_t start = 0;
    while (start < output.size()) {
        size_t end = output.find('\n', start);
        end = end == std::string::npos ? output.size() : end + 1;
        const std::string line = output.substr(start, end - start);
        if (!isRunLine(line)) kept += line;
        start = end;
    }
    return kept;
}

// A file that leaves every kind of per-file state behind at its end: a
// label counting delay slots, an open call-frame procedure, a .loc row
// waiting, an alias never bound, a listing depth, a data section current.
const std::string STATE_LEAVING_SOURCE =
    ".code .text\n"
    ".cfi_startproc\n"
    ".file 1 \"k.c\"\n"
    ".loc 1 4 2\n"
    "first:\n"
    "IAU.ADD I1, I2, I3 || BRU.BRA first\n"
    "NOP 2\n"
    ".alias never_bound first_alias\n"
    ".list\n"
    "LSU0.LDIL I1, later\n"
    ".loc 1 8 1\n"
    "after_branch:\n"
    "BRU.BRA after_branch\n"
    ".data .data\n"
    "table:\n"
    ".word first, 5\n";

// A file that starts where the previous one's state would show: a label at
// offset 0, .loc rows from the start, a symbol of the same name.
const std::string STATE_READING_SOURCE =
    ".code .text\n"
    ".loc 1 1 1\n"
    "first:\n"
    "IAU.SUB I4, I5, I6\n"
    ".loc 1 2 1\n"
    "NOP\n"
    "LSU0.LDIL I2, first\n"
    "BRU.BRA first\n"
    "NOP 5\n";

std::string largeSource() {
    std::string text = ".code .text\n";
    for (int line = 0; line < 70000; ++line) {
        text += "IAU.ADD I" + std::to_string(1 + line % 8) + ", I2, I3\n";
        if (line % 700 == 0) text += "big_" + std::to_string(line) + ":\n";
    }
    return text;
}

struct InputFile {
    std::string name;
    std::string text;
};

class FilesInOneRun : public ::testing::TestWithParam<std::vector<std::string>> {};

TEST_P(FilesInOneRun, EachFileAsWhenAssembledAlone) {
    const std::vector<std::string>& options = GetParam();
    const bool listing = std::find(options.begin(), options.end(), "-debug") != options.end();
    TempFolder folder;
    const std::vector<InputFile> files = {
        {"leaves.s", STATE_LEAVING_SOURCE},
        {"reads.s", STATE_READING_SOURCE},
        {"warns.s", ASSEMBLER_WARNING_SOURCE},
        {"analyzed.s", ANALYZER_WARNING_SOURCE},
        {"fails.s", sourceWithErrors(3)},
        {"big.s", largeSource()},
    };
    for (const InputFile& file : files) writeWholeFile(folder.path() / file.name, file.text);
    // Every file, then the first ones again: the same file twice in a run.
    std::vector<std::string> inputs;
    for (const InputFile& file : files) inputs.push_back(file.name);
    inputs.push_back("leaves.s");
    inputs.push_back("reads.s");
    inputs.push_back("leaves.s");

    auto outputOf = [](size_t position) { return "out" + std::to_string(position) + ".o"; };
    auto listingOf = [](size_t position) { return "out" + std::to_string(position) + ".log"; };

    std::vector<std::string> arguments = options;
    arguments.push_back("-keepOutput");
    for (size_t i = 0; i < inputs.size(); ++i) arguments.push_back("-o:" + outputOf(i));
    arguments.insert(arguments.end(), inputs.begin(), inputs.end());
    const RunResult together = runAssembler(arguments, folder.path());
    std::vector<std::vector<uint8_t>> objects;
    std::vector<std::string> listings;
    for (size_t i = 0; i < inputs.size(); ++i) {
        objects.push_back(readFileBytes(folder.path() / outputOf(i)));
        if (listing) listings.push_back(readWholeFile(folder.path() / listingOf(i)));
    }

    std::string aloneOutput;
    int aloneErrors = 0;
    for (size_t i = 0; i < inputs.size(); ++i) {
        std::filesystem::remove(folder.path() / outputOf(i));
        std::vector<std::string> alone = options;
        alone.push_back("-keepOutput");
        alone.push_back("-o:" + outputOf(i));
        alone.push_back(inputs[i]);
        const RunResult run = runAssembler(alone, folder.path());
        aloneOutput += run.output;
        aloneErrors += run.status;
        EXPECT_FALSE(objects[i].empty()) << inputs[i];
        EXPECT_EQ(readFileBytes(folder.path() / outputOf(i)), objects[i]) << "object of " << inputs[i] << " at " << i;
        if (listing) {
            EXPECT_EQ(readWholeFile(folder.path() / listingOf(i)), listings[i]) << "listing of " << inputs[i] << " at " << i;
        }
    }
    EXPECT_EQ(withoutRunLines(together.output), withoutRunLines(aloneOutput));
    EXPECT_EQ(together.status, aloneErrors);
    EXPECT_NE(together.status, 0);
}

// The same run of several files twice in one process, as a fuzzer or an
// embedding program runs the driver: every file of either run gives exactly
// the object and messages of a program run that assembles it alone.
class FilesInRunsInOneProcess : public ::testing::TestWithParam<std::vector<std::string>> {};

TEST_P(FilesInRunsInOneProcess, EachFileAsWhenAssembledAlone) {
    const std::vector<std::string>& options = GetParam();
    TempFolder folder;
    const std::filesystem::path base = folder.path();
    const std::vector<InputFile> files = {
        {"leaves.s", STATE_LEAVING_SOURCE},   {"reads.s", STATE_READING_SOURCE},
        {"warns.s", ASSEMBLER_WARNING_SOURCE}, {"analyzed.s", ANALYZER_WARNING_SOURCE},
        {"fails.s", sourceWithErrors(3)},      {"big.s", largeSource()},
    };
    for (const InputFile& file : files) writeWholeFile(base / file.name, file.text);
    std::vector<std::string> inputs;
    for (const InputFile& file : files) inputs.push_back((base / file.name).string());
    inputs.push_back((base / "leaves.s").string());
    inputs.push_back((base / "reads.s").string());
    auto outputOf = [&](size_t position) { return base / ("out" + std::to_string(position) + ".o"); };

    std::vector<std::string> arguments = options;
    arguments.push_back("-keepOutput");
    for (size_t i = 0; i < inputs.size(); ++i) arguments.push_back("-o:" + outputOf(i).string());
    arguments.insert(arguments.end(), inputs.begin(), inputs.end());
    struct RunOutcome {
        InProcessRun run;
        std::vector<std::vector<uint8_t>> objects;
    };
    std::vector<RunOutcome> runs;
    {
        // In the folder the runs of the program are made in: "-g" names it.
        const InFolder inFolder(base);
        for (int run = 0; run < 2; ++run) {
            RunOutcome outcome{runInProcess(arguments, outputOf(0)), {}};
            for (size_t i = 0; i < inputs.size(); ++i) {
                outcome.objects.push_back(readFileBytes(outputOf(i)));
                std::filesystem::remove(outputOf(i));
            }
            runs.push_back(std::move(outcome));
        }
    }

    std::string aloneOutput;
    int aloneErrors = 0;
    for (size_t i = 0; i < inputs.size(); ++i) {
        std::vector<std::string> alone = options;
        alone.push_back("-keepOutput");
        alone.push_back("-o:" + outputOf(i).string());
        alone.push_back(inputs[i]);
        const RunResult run = runAssembler(alone, base);
        aloneOutput += run.output;
        aloneErrors += run.status;
        const std::vector<uint8_t> object = readFileBytes(outputOf(i));
        EXPECT_FALSE(object.empty()) << inputs[i];
        for (size_t r = 0; r < runs.size(); ++r)
            EXPECT_EQ(runs[r].objects[i], object) << "object of " << inputs[i] << " at " << i << " in run " << r;
    }
    for (size_t r = 0; r < runs.size(); ++r) {
        EXPECT_EQ(withoutRunLines(runs[r].run.output), withoutRunLines(aloneOutput)) << "run " << r;
        EXPECT_EQ(runs[r].run.status, aloneErrors) << "run " << r;
    }
    EXPECT_NE(aloneErrors, 0);
}

INSTANTIATE_TEST_SUITE_P(Options, FilesInRunsInOneProcess,
                         ::testing::Values(std::vector<std::string>{}, std::vector<std::string>{"-g", "-cv:cv6752"},
                                           std::vector<std::string>{"-a"}));

INSTANTIATE_TEST_SUITE_P(Options, FilesInOneRun,
                         ::testing::Values(std::vector<std::string>{}, std::vector<std::string>{"-g"},
                                           std::vector<std::string>{"-debug", "-list"},
                                           std::vector<std::string>{"-a", "-L"},
                                           std::vector<std::string>{"-cv:cv6712", "-g"}));

}  // namespace
