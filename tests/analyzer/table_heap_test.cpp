// The heap brought in ahead of the analyzer's tables: never more than the
// tables keep, or a small file's run would hold pages it never uses.

#include <gtest/gtest.h>

#include <memory>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "analyzer/code_analyzer.h"
#include "analyzer/instr_resource_table.h"
#include "common/chip.h"

namespace {

// Measured on a second build of the tables, after whatever the process keeps
// for good (texts the rows share) is there already: what the tables alone
// keep, whichever tests ran before.
TEST(AnalyzerTableHeap, WhatIsBroughtInAheadIsALittleLessThanTheTablesKeep) {
#if !defined(__GLIBC__) || defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "needs the C library's own heap figures";
#else
    for (const ChipDescriptor* chip : {&chipCV6392, &chipCV6712, &chipCV6752}) {
        std::make_unique<CodeAnalyzer>(*chip, ForceLoadDelay{}).reset();
        const size_t before = mallinfo2().uordblks;
        auto analyzer = std::make_unique<CodeAnalyzer>(*chip, ForceLoadDelay{});
        const size_t kept = mallinfo2().uordblks - before;
        const size_t broughtIn = InstrResourceTable::heapBroughtInFor(chip->value);
        EXPECT_LE(broughtIn, kept) << chip->value;
        EXPECT_GE(broughtIn, kept / 4 * 3) << chip->value << " keeps " << kept;
    }
#endif
}

}  // namespace
