// A view kept past the text it views must not read stale bytes in silence.
// Where the program keeps memory for reuse after a text is gone (the
// huge-page blocks of a large file's statements, the room of a released
// pooled text), the address sanitizer build poisons that memory until it is
// handed out again, so that a read through such a view is reported. Memory
// handed out again reads and writes as any other.

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/address_poisoning.h"
#include "common/huge_page_blocks.h"
#include "common/string_pool.h"
#include "preprocessor/source_file.h"
#include "support/run_binary.h"

namespace released_text_test {

#ifdef CORV_POISONS_ADDRESSES
constexpr bool UNDER_SANITIZER = true;
bool isPoisoned(const char* byte) { return __asan_address_is_poisoned(byte) != 0; }
#else
constexpr bool UNDER_SANITIZER = false;
bool isPoisoned(const char*) { return false; }
#endif

bool isReadableWhole(const char* start, size_t bytes) {
    for (size_t at = 0; at < bytes; ++at) {
        if (isPoisoned(start + at)) return false;
    }
    return true;
}

// Every granule of the range, the sanitizer's unit.
bool isPoisonedWhole(const char* start, size_t bytes) {
    for (size_t at = 0; at < bytes; at += 8) {
        if (!isPoisoned(start + at)) return false;
    }
    return true;
}

// What the sanitizer reports for a read of the given kind of memory: the
// kind, then the read (a write that failed first, on taking memory that
// should have been readable again, does not match).
std::string readReport(const char* kind) { return std::string(kind) + ".*READ"; }

volatile unsigned readSink = 0;

// Reads every byte of a view, as a user of the text would.
void readThrough(std::string_view text) {
    unsigned sum = 0;
    for (const char byte : text) sum += static_cast<unsigned char>(byte);
    readSink = sum;
}

class ReleasedText : public ::testing::Test {
protected:
    void SetUp() override {
        if (!UNDER_SANITIZER) GTEST_SKIP() << "only the address sanitizer build reports a read of released memory";
    }
};

// Filler statements of a file, `bytes` of statement text in all, then one
// statement to view.
const std::string VIEWED_STATEMENT = "IAU.SUB I7, I6, I5";

std::string sourceWithStatementAfter(size_t bytes) {
    std::string text;
    for (size_t kept = 0, line = 0; kept < bytes; ++line) {
        const std::string statement = "IAU.ADD I1, I2, " + std::to_string(line) + " || CMU.CPII I9, I4";
        text += statement + "  // filler\n";
        kept += statement.size();
    }
    return text + VIEWED_STATEMENT + "\n";
}

struct ReleasedStatementCase {
    const char* name;
    size_t textBefore;  // statement text read ahead of the viewed statement
    const char* report;
};

const ReleasedStatementCase RELEASED_STATEMENT_CASES[] = {
    {"within the first two megabytes: a heap block freed with the file", 0, "heap-use-after-free"},
    {"past the first two megabytes: a huge-page block kept for the next file", size_t{5} << 19, "use-after-poison"},
};

TEST_F(ReleasedText, AStatementReadAfterItsFileIsGoneIsReported) {
    for (const ReleasedStatementCase& c : RELEASED_STATEMENT_CASES) {
        TempFolder folder;
        folder.write("main.s", sourceWithStatementAfter(c.textBefore));
        auto source = std::make_unique<SourceFile>("main.s");
        ASSERT_EQ(readSourceFile(*source, source->lines.end(), (folder / "main.s").string(), true), READ_OK) << c.name;
        const std::string_view viewed = source->lines.back().text.str();
        ASSERT_EQ(viewed, VIEWED_STATEMENT) << c.name;
        ASSERT_TRUE(source->lines.back().text.viewsReadText()) << c.name;
        source.reset();
        EXPECT_DEATH(readThrough(viewed), readReport(c.report)) << c.name;
    }
}

// A text released by its last handle: a short one and one of a statement's
// length keep their room in the entry (poisoned), a long one gives it back
// to the heap. The entry that takes each text may have held a longer text
// before; a text of up to 64 characters never grows a kept room past what
// the entry keeps.
struct ReleasedPooledCase {
    const char* name;
    size_t length;
    bool roomKept;
};

const ReleasedPooledCase RELEASED_POOLED_CASES[] = {
    {"a short text", 7, true},
    {"a text past a string's inline room", 60, true},
    {"a long text", 1000, false},
};

// A text of `length` characters that no other test holds.
std::string pooledTextOf(const std::string& tag, size_t length) {
    std::string text = tag + ":";
    text.resize(length, '.');
    return text;
}

TEST_F(ReleasedText, APooledTextReadAfterItsLastHandleIsReported) {
    for (const ReleasedPooledCase& c : RELEASED_POOLED_CASES) {
        const std::string text = pooledTextOf("last", c.length);
        PooledString last(text);
        const std::string_view viewed = last.str();
        {
            PooledString other(last);
        }
        // Another handle let go: the text is still held.
        readThrough(viewed);
        EXPECT_EQ(viewed, text) << c.name;
        last = PooledString();
        EXPECT_DEATH(readThrough(viewed), readReport(c.roomKept ? "use-after-poison" : "heap-use-after-free")) << c.name;
    }
}

// A released text taken again takes its own dead entry: the text reads
// whole, and so does all the room the entry keeps, which a short text takes
// again in place.
TEST_F(ReleasedText, APooledTextTakenAgainIsReadableOverItsWholeRoom) {
    for (const ReleasedPooledCase& c : RELEASED_POOLED_CASES) {
        const std::string text = pooledTextOf("again", c.length);
        const char* released = nullptr;
        // Room for both texts taken: no rebuild of the table in between
        // moves the dead entry to the free list.
        StringPool::instance().reserve(2);
        {
            const PooledString first(text);
            released = first.c_str();
        }
        const PooledString again(text);
        EXPECT_EQ(again.str(), text) << c.name;
        if (c.roomKept) {
            EXPECT_EQ(again.c_str(), released) << c.name;
        }
        EXPECT_TRUE(isReadableWhole(again.c_str(), again.str().capacity() + 1)) << c.name;
    }
}

// Three blocks taken at once empty the keep-list; given back in order, the
// first two are kept and the third is unmapped. A read from any of them
// fails.
struct GivenBackBlockCase {
    const char* name;
    size_t block;
    const char* report;
};

const GivenBackBlockCase GIVEN_BACK_BLOCK_CASES[] = {
    {"kept for the next owner", 0, "use-after-poison"},
    {"kept, filling the keep-list", 1, "use-after-poison"},
    {"given back to the system", 2, "SEGV on unknown address"},
};

void readGivenBackBlock(size_t which) {
    std::optional<HugePageBlock> blocks[3];
    const char* starts[3] = {};
    for (size_t i = 0; i < 3; ++i) {
        blocks[i].emplace();
        std::memset(blocks[i]->data(), 'k', huge_pages::BLOCK_BYTES);
        starts[i] = blocks[i]->data();
    }
    for (std::optional<HugePageBlock>& block : blocks) block.reset();
    readThrough(std::string_view(starts[which] + huge_pages::BLOCK_BYTES / 2, 64));
}

TEST_F(ReleasedText, AReadFromAGivenBackBlockIsReported) {
    for (const GivenBackBlockCase& c : GIVEN_BACK_BLOCK_CASES) {
        EXPECT_DEATH(readGivenBackBlock(c.block), readReport(c.report)) << c.name;
    }
}

// A block is poisoned whole while kept, and readable and writable whole
// once taken again.
TEST_F(ReleasedText, AKeptBlockTakenAgainIsReadableAndWritableWhole) {
    const char* kept = nullptr;
    {
        HugePageBlock first;
        std::memset(first.data(), 'a', huge_pages::BLOCK_BYTES);
        kept = first.data();
    }
    EXPECT_TRUE(isPoisonedWhole(kept, huge_pages::BLOCK_BYTES));
    HugePageBlock again;
    ASSERT_EQ(again.data(), kept);
    EXPECT_TRUE(isReadableWhole(again.data(), huge_pages::BLOCK_BYTES));
    std::memset(again.data(), 'b', huge_pages::BLOCK_BYTES);
    EXPECT_EQ(again.data()[0], 'b');
    EXPECT_EQ(again.data()[huge_pages::BLOCK_BYTES - 1], 'b');
}

#ifdef CORVASM_BINARY

// Files whose statement texts run past the heap blocks, assembled in one
// run: each later file takes the huge-page blocks the one before gave back
// and must assemble exactly as alone. In the sanitizer build a read of
// poisoned memory would fail the run.
std::string largeSource(int variant) {
    std::string text = ".code .text\n";
    for (int line = 0; line < 44000; ++line) {
        text += "IAU.ADD I" + std::to_string(1 + (line + variant) % 4) + ", I2, I3 || CMU.CPII I9, I4 || LSU0.LDIL I5, " +
                std::to_string(line * (variant + 1)) + "\n";
    }
    return text;
}

TEST(LargeFilesInOneRun, EachLaterFileTakesTheBlocksGivenBackAndAssemblesAsAlone) {
    TempFolder folder;
    const std::vector<std::string> inputs = {"first.s", "second.s", "third.s"};
    for (size_t i = 0; i < inputs.size(); ++i) folder.write(inputs[i], largeSource(static_cast<int>(i)));
    std::vector<std::string> arguments;
    for (size_t i = 0; i < inputs.size(); ++i) arguments.push_back("-o:together" + std::to_string(i) + ".o");
    arguments.insert(arguments.end(), inputs.begin(), inputs.end());
    const RunResult together = runAssembler(arguments, folder.path());
    EXPECT_EQ(together.status, 0);
    EXPECT_EQ(together.output, "");
    EXPECT_EQ(together.errorOutput, "");
    for (size_t i = 0; i < inputs.size(); ++i) {
        const RunResult alone = runAssembler({"-o:alone.o", inputs[i]}, folder.path());
        EXPECT_EQ(alone.status, 0) << inputs[i];
        const std::vector<uint8_t> object = readFileBytes(folder / ("together" + std::to_string(i) + ".o"));
        EXPECT_FALSE(object.empty()) << inputs[i];
        EXPECT_EQ(object, readFileBytes(folder / "alone.o")) << inputs[i];
    }
}

#endif

}  // namespace released_text_test
