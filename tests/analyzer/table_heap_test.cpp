// The heap brought in ahead of the analyzer's tables: never more than the
// tables keep, or a small file's run would hold pages it never uses.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "analyzer/code_analyzer.h"
#include "analyzer/instr_resource_table.h"
#include "common/chip.h"

namespace {

constexpr const char* CHILD_CHIP_VARIABLE = "CORV_TABLE_HEAP_CHIP";

#if defined(__GLIBC__) && !defined(__SANITIZE_ADDRESS__)
// What the analyzer's tables of one chip keep on a run's only build, which
// also makes the row texts kept for good: measured in a process of this
// test binary that has built no tables before, whichever tests ran here.
size_t keptByFirstBuild(uint32_t chip) {
    char self[4096];
    const ssize_t length = readlink("/proc/self/exe", self, sizeof(self) - 1);
    if (length <= 0) return 0;
    self[length] = '\0';
    const std::string command = std::string(CHILD_CHIP_VARIABLE) + "=" + std::to_string(chip) + " '" + self +
                                "' --gtest_filter=AnalyzerTableHeapChild.* 2>/dev/null";
    FILE* child = popen(command.c_str(), "r");
    if (child == nullptr) return 0;
    char line[256];
    size_t kept = 0;
    while (std::fgets(line, sizeof(line), child) != nullptr) {
        unsigned long long value = 0;
        if (std::sscanf(line, "kept %llu", &value) == 1) kept = static_cast<size_t>(value);
    }
    pclose(child);
    return kept;
}
#endif

// Runs only as the child above: one first build, its heap printed.
TEST(AnalyzerTableHeapChild, PrintsWhatAFirstBuildKeeps) {
#if !defined(__GLIBC__) || defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "needs the C library's own heap figures";
#else
    const char* chipText = std::getenv(CHILD_CHIP_VARIABLE);
    if (chipText == nullptr) GTEST_SKIP() << "run by AnalyzerTableHeap";
    const ChipDescriptor chip{static_cast<uint32_t>(std::strtoul(chipText, nullptr, 10)), 0x7FFF};
    const size_t before = mallinfo2().uordblks;
    auto analyzer = std::make_unique<CodeAnalyzer>(chip, ForceLoadDelay{});
    std::printf("kept %zu\n", mallinfo2().uordblks - before);
#endif
}

TEST(AnalyzerTableHeap, WhatIsBroughtInAheadIsALittleLessThanTheTablesKeep) {
#if !defined(__GLIBC__) || defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "needs the C library's own heap figures";
#else
    for (const ChipDescriptor* chip : {&chipCV6392, &chipCV6712, &chipCV6752}) {
        const size_t kept = keptByFirstBuild(chip->value);
        ASSERT_GT(kept, 0u) << "no figure from the child process for " << chip->value;
        const size_t broughtIn = InstrResourceTable::heapBroughtInFor(chip->value);
        EXPECT_LE(broughtIn, kept) << chip->value;
        EXPECT_GE(broughtIn, kept / 4 * 3) << chip->value << " keeps " << kept;
    }
#endif
}

}  // namespace
