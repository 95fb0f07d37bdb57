#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <memory>
#include <random>

#include <sstream>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "common/string_pool.h"

namespace {

uint32_t countOf(const std::string& text) { return StringPool::instance().countOf(text); }

TEST(PooledString, EmptyTextNeverTouchesThePool) {
    size_t before = StringPool::instance().size();
    std::string text;
    PooledString empty(std::move(text));
    PooledString copy(empty);
    PooledString moved(std::move(copy));
    EXPECT_TRUE(empty.empty());
    EXPECT_TRUE(moved.empty());
    EXPECT_EQ(empty.str(), "");
    EXPECT_EQ(countOf(""), 0u);
    EXPECT_EQ(StringPool::instance().size(), before);
}

TEST(PooledString, EqualTextsShareOneCountedEntry) {
    const std::string text = "pool-shared-entry";
    {
        PooledString first(std::string{text});
        PooledString second(std::string{text});
        EXPECT_EQ(countOf(text), 2u);
        EXPECT_EQ(first.c_str(), second.c_str());  // one stored copy
        EXPECT_TRUE(first == second);
        {
            PooledString released(std::move(second));
        }
        EXPECT_EQ(countOf(text), 1u);
    }
    EXPECT_EQ(countOf(text), 0u);
    PooledString again(std::string{text});
    EXPECT_EQ(countOf(text), 1u);
}

TEST(PooledString, InterningLeavesTheCallersStringEmpty) {
    std::string fresh = "pool-caller-fresh";
    PooledString a(std::move(fresh));
    EXPECT_TRUE(fresh.empty());
    std::string pooled = "pool-caller-fresh";
    PooledString b(std::move(pooled));
    EXPECT_TRUE(pooled.empty());
    std::string empty;
    PooledString c(std::move(empty));
    EXPECT_TRUE(empty.empty());
    EXPECT_EQ(countOf("pool-caller-fresh"), 2u);
}

TEST(PooledString, AssigningAnEqualTextToTheOnlyHandleKeepsTheEntry) {
    PooledString handle(std::string("pool-reassign"));
    const char* stored = handle.c_str();
    handle = std::string("pool-reassign");
    EXPECT_EQ(countOf("pool-reassign"), 1u);
    EXPECT_EQ(handle.c_str(), stored);
    handle = std::string("pool-reassign-other");
    EXPECT_EQ(countOf("pool-reassign"), 0u);
    EXPECT_EQ(countOf("pool-reassign-other"), 1u);
    handle = std::string();
    EXPECT_TRUE(handle.empty());
    EXPECT_EQ(countOf("pool-reassign-other"), 0u);
}

TEST(PooledString, MovesTransferWithoutCounting) {
    PooledString source(std::string("pool-move"));
    PooledString target(std::move(source));
    EXPECT_TRUE(source.empty());
    EXPECT_EQ(countOf("pool-move"), 1u);

    PooledString assigned(std::string("pool-move-old"));
    assigned = std::move(target);
    EXPECT_TRUE(target.empty());
    EXPECT_EQ(assigned.str(), "pool-move");
    EXPECT_EQ(countOf("pool-move"), 1u);
    EXPECT_EQ(countOf("pool-move-old"), 0u);

    PooledString& alias = assigned;
    assigned = std::move(alias);
    EXPECT_EQ(assigned.str(), "pool-move");
    EXPECT_EQ(countOf("pool-move"), 1u);
}

TEST(PooledString, CopiesCountOnceEachAndSurviveContainerGrowth) {
    std::vector<PooledString> lines;
    PooledString file(std::string("pool-file.s"));
    for (int i = 0; i < 1000; ++i)
        lines.push_back(file);  // reallocations move and copy handles
    EXPECT_EQ(countOf("pool-file.s"), 1001u);
    PooledString copyAssigned;
    copyAssigned = file;
    PooledString& sameHandle = copyAssigned;
    copyAssigned = sameHandle;
    EXPECT_EQ(countOf("pool-file.s"), 1002u);
    lines.clear();
    EXPECT_EQ(countOf("pool-file.s"), 2u);
}

TEST(PooledString, ManyDistinctTextsAreAllReleased) {
    size_t before = StringPool::instance().size();
    {
        std::vector<PooledString> handles;
        for (int i = 0; i < 5000; ++i)
            handles.emplace_back(std::string("pool-many-") + std::to_string(i));
        EXPECT_EQ(StringPool::instance().size(), before + 5000);
        EXPECT_EQ(handles[1234].str(), "pool-many-1234");
    }
    EXPECT_EQ(StringPool::instance().size(), before);
}

TEST(PooledString, ReadsLikeAString) {
    PooledString text("pool-read");
    std::ostringstream out;
    out << text;
    EXPECT_EQ(out.str(), "pool-read");
    EXPECT_TRUE(text == "pool-read");
    EXPECT_TRUE(text == std::string("pool-read"));
    EXPECT_FALSE(text == "pool-other");
    const std::string& view = text;
    EXPECT_EQ(view.size(), 9u);
    std::unordered_set<PooledString> set{text, PooledString("pool-read"), PooledString("pool-other")};
    EXPECT_EQ(set.size(), 2u);
}

// Many texts released in a scrambled order: the removals shift probe runs
// back, and every text still held must stay findable at its own entry.
TEST(PooledString, RemovalsInAnyOrderKeepTheOtherTextsFindable) {
    const size_t before = StringPool::instance().size();
    const int count = 20000;  // several table doublings while all handles live
    std::vector<std::unique_ptr<PooledString>> handles;
    std::vector<const char*> stored;
    for (int i = 0; i < count; ++i) {
        handles.push_back(std::make_unique<PooledString>(std::string("pool-scramble-") + std::to_string(i)));
        stored.push_back(handles.back()->c_str());
    }
    EXPECT_EQ(StringPool::instance().size(), before + count);
    std::mt19937 random(12345);
    std::vector<int> order(count);
    for (int i = 0; i < count; ++i) order[i] = i;
    std::shuffle(order.begin(), order.end(), random);
    for (int step = 0; step < count; ++step) {
        handles[order[step]].reset();
        if (step % 997 != 0) continue;
        for (int i = 0; i < count; ++i) {
            const std::string text = std::string("pool-scramble-") + std::to_string(i);
            if (handles[i]) {
                ASSERT_EQ(countOf(text), 1u) << text;
                ASSERT_EQ(PooledString(text).c_str(), stored[i]) << text;
            } else {
                ASSERT_EQ(countOf(text), 0u) << text;
            }
        }
    }
    EXPECT_EQ(StringPool::instance().size(), before);
}

// Texts that are taken, freed and taken again reuse freed entries; a reused
// entry must carry its new text and count only.
TEST(PooledString, FreedEntriesAreReusedForNewTexts) {
    const size_t before = StringPool::instance().size();
    for (int round = 0; round < 5; ++round) {
        std::vector<PooledString> handles;
        for (int i = 0; i < 3000; ++i)
            handles.emplace_back(std::string("pool-round-") + std::to_string(round) + "-" + std::to_string(i));
        for (int i = 0; i < 3000; i += 2) handles[i] = PooledString();
        for (int i = 1; i < 3000; i += 2) {
            const std::string text = std::string("pool-round-") + std::to_string(round) + "-" + std::to_string(i);
            ASSERT_EQ(handles[i].str(), text);
            ASSERT_EQ(countOf(text), 1u);
        }
        EXPECT_EQ(countOf(std::string("pool-round-") + std::to_string(round) + "-0"), 0u);
    }
    EXPECT_EQ(StringPool::instance().size(), before);
}

// Reserving rebuilds the table at once, with live and released entries in
// it; afterwards every text is found as before and dead ones are not.
TEST(PooledString, ReservingKeepsEveryTextFindable) {
    const size_t before = StringPool::instance().size();
    std::vector<PooledString> handles;
    for (int i = 0; i < 5000; ++i) handles.emplace_back(std::string("pool-reserve-") + std::to_string(i));
    for (int i = 0; i < 5000; i += 3) handles[i] = PooledString();
    StringPool::instance().reserve(100000);
    for (int i = 0; i < 5000; ++i) {
        const std::string text = std::string("pool-reserve-") + std::to_string(i);
        ASSERT_EQ(countOf(text), i % 3 == 0 ? 0u : 1u) << text;
        if (i % 3 != 0) {
            ASSERT_EQ(PooledString(text).c_str(), handles[i].c_str()) << text;
        }
    }
    StringPool::instance().reserve(0);
    for (int i = 0; i < 5000; i += 3) handles[i] = PooledString(std::string("pool-reserve-") + std::to_string(i));
    EXPECT_EQ(StringPool::instance().size(), before + 5000);
    handles.clear();
    EXPECT_EQ(StringPool::instance().size(), before);
}

// Files read one after another each reserve room for their texts and
// release them all when done. The later files' texts must reuse the entries
// of the earlier ones: a run of many files stays at the memory of the
// largest, instead of growing with every file. Rounds of equal, of
// shrinking and of growing size, each with texts no earlier round had. The
// files are large enough to count against a table other tests have grown.
TEST(PooledString, FilesInARowReuseTheEntriesOfEarlierFiles) {
    struct RunCase {
        const char* name;
        std::vector<int> textsPerFile;
    };
    const RunCase cases[] = {
        {"equal files", {40000, 40000, 40000, 40000, 40000, 40000}},
        {"largest first", {80000, 40000, 40000, 40000, 40000, 40000}},
        {"largest last", {40000, 40000, 40000, 40000, 80000}},
    };
    int file = 0;
    for (const RunCase& run : cases) {
        const size_t takenBefore = StringPool::instance().entriesTaken();
        const int largest = *std::max_element(run.textsPerFile.begin(), run.textsPerFile.end());
        for (const int texts : run.textsPerFile) {
            StringPool::instance().reserve(static_cast<size_t>(texts));
            std::vector<PooledString> lines;
            lines.reserve(static_cast<size_t>(texts));
            std::string text = "pool-file-" + std::to_string(file) + "-line-";
            const size_t stem = text.size();
            for (int i = 0; i < texts; ++i) {
                text.resize(stem);
                text += std::to_string(i);
                lines.emplace_back(std::string(text));
            }
            ++file;
        }
        // The largest file's texts, and room for the chunks entries come in.
        EXPECT_LE(StringPool::instance().entriesTaken() - takenBefore, static_cast<size_t>(largest) + 2048)
            << run.name;
    }
}

// A text released and taken again takes the dead entry's place; interleaved
// with other texts doing the same, every text must keep its own entry.
TEST(PooledString, TextsReleasedAndTakenAgainReuseTheirPlace) {
    const size_t before = StringPool::instance().size();
    const int texts = 7;
    std::vector<PooledString> keep;
    for (int round = 0; round < 2000; ++round) {
        const uint32_t keptOfEach = static_cast<uint32_t>(keep.size() / texts);
        for (int i = 0; i < texts; ++i) {
            const std::string text = "pool-again-" + std::to_string(i);
            PooledString taken(text);
            ASSERT_EQ(countOf(text), keptOfEach + 1) << text;
            if (round % 500 == 0) keep.push_back(taken);
        }
        for (int i = 0; i < texts; ++i) {
            const std::string text = "pool-again-" + std::to_string(i);
            ASSERT_EQ(countOf(text), static_cast<uint32_t>(keep.size() / texts)) << text;
        }
    }
    for (const PooledString& handle : keep) EXPECT_EQ(PooledString(handle.str()).c_str(), handle.c_str());
    keep.clear();
    EXPECT_EQ(StringPool::instance().size(), before);
}

// A text interned with its hash computed beforehand finds the entry that the
// text interned alone made.
TEST(PooledString, ATextWithItsHashFindsTheSameEntry) {
    const std::string text = "pool-text-with-its-hash";
    const size_t hash = PooledTextHash()(text);
    const PooledString handle(text);
    EXPECT_EQ(countOf(text), 1u);
    EXPECT_EQ(PooledString(std::string_view(text), hash).c_str(), handle.c_str());
}

TEST(PooledString, ManyHandlesOfOneTextShareOneEntry) {
    const size_t before = StringPool::instance().size();
    const std::string text = "pool-many-equal-handles-with-a-long-text";
    {
        std::vector<PooledString> handles;
        for (int i = 0; i < 100000; ++i) {
            if (i % 3 == 0) handles.emplace_back(std::string(text));
            else if (i % 3 == 1) handles.emplace_back(text);
            else handles.push_back(handles.front());
        }
        EXPECT_EQ(StringPool::instance().size(), before + 1);
        EXPECT_EQ(countOf(text), 100000u);
        for (const PooledString& handle : handles) ASSERT_EQ(handle.c_str(), handles.front().c_str());
        handles.resize(10);
        EXPECT_EQ(countOf(text), 10u);
    }
    EXPECT_EQ(countOf(text), 0u);
    EXPECT_EQ(StringPool::instance().size(), before);
}

// Texts that differ only late, or only in length, must never be taken for
// one another even when their hash bits meet in the table.
TEST(PooledString, SimilarTextsStayDistinct) {
    std::vector<PooledString> handles;
    std::vector<std::string> texts;
    std::string growing;
    for (int i = 0; i < 300; ++i) {
        growing.push_back(static_cast<char>('a' + i % 26));
        texts.push_back(growing);
        texts.push_back(growing + std::string(1, '\0'));
    }
    for (const std::string& text : texts) handles.emplace_back(text);
    for (size_t i = 0; i < texts.size(); ++i) {
        ASSERT_EQ(handles[i].str(), texts[i]);
        ASSERT_EQ(countOf(texts[i]), 1u);
    }
}

// Released texts leave dead entries in the table until a rebuild sweeps them
// out; texts taken again meanwhile, and the texts that stay, must be found
// through any number of such sweeps.
TEST(PooledString, ChurnThroughManySweepsKeepsCountsExact) {
    const size_t before = StringPool::instance().size();
    std::deque<std::pair<std::string, PooledString>> window;
    auto textOf = [](int i) { return std::string("pool-churn-") + std::to_string(i); };
    for (int i = 0; i < 60000; ++i) {
        window.emplace_back(textOf(i), PooledString(textOf(i)));
        if (window.size() > 40) window.pop_front();
        if (i % 7 == 0 && i >= 50) {
            // A text released a moment ago comes back while its dead entry
            // may still sit in the table.
            const std::string again = textOf(i - 45);
            PooledString revived(again);
            ASSERT_EQ(countOf(again), 1u);
            ASSERT_EQ(revived.str(), again);
        }
        if (i % 1001 == 0) {
            for (const auto& [text, handle] : window) {
                ASSERT_EQ(countOf(text), 1u) << text;
                ASSERT_EQ(PooledString(text).c_str(), handle.c_str()) << text;
            }
            if (i >= 41) {
                ASSERT_EQ(countOf(textOf(i - 41)), 0u);
            }
            ASSERT_EQ(StringPool::instance().size(), before + window.size());
        }
    }
    window.clear();
    EXPECT_EQ(StringPool::instance().size(), before);
}

// A released entry may keep its characters' room for the next text it takes.
// Whatever the old and new lengths (shorter, longer, across the kept limit,
// through a swept free list or a dead entry taken again), the new text must
// read exactly as given, and a long text taken over must not leave old bytes.
TEST(PooledString, EntriesTakenAgainHoldExactlyTheirNewText) {
    const size_t before = StringPool::instance().size();
    const std::vector<size_t> lengths = {1, 15, 16, 17, 29, 31, 64, 127, 128, 129, 200, 1000};
    auto textOf = [](const std::string& tag, size_t length, size_t round) {
        std::string text = tag + std::to_string(round) + "-" + std::to_string(length) + "-";
        text.resize(std::max(length, text.size()), static_cast<char>('a' + round % 26));
        return text.substr(0, std::max(length, size_t{1}));
    };
    for (size_t round = 0; round < 40; ++round) {
        std::vector<std::string> texts;
        std::vector<PooledString> handles;
        for (size_t at = 0; at < lengths.size() * 50; ++at) {
            // Each round pairs the lengths differently with the entries the
            // last round released.
            const size_t length = lengths[(at + round * 7) % lengths.size()];
            texts.push_back(textOf("pool-room-" + std::to_string(at) + "-", length, round));
            handles.emplace_back(texts.back());
        }
        for (size_t at = 0; at < texts.size(); ++at) {
            ASSERT_EQ(handles[at].str(), texts[at]);
            ASSERT_EQ(handles[at].size(), texts[at].size());
            ASSERT_EQ(std::string(handles[at].c_str()), texts[at]);
        }
        // The same texts taken again at once reuse their own dead entries.
        handles.clear();
        for (size_t at = 0; at < texts.size(); at += 3) {
            PooledString again(texts[at]);
            ASSERT_EQ(again.str(), texts[at]);
            ASSERT_EQ(countOf(texts[at]), 1u);
        }
        if (round % 5 == 4) StringPool::instance().reserve(0);
    }
    EXPECT_EQ(StringPool::instance().size(), before);
}

}  // namespace
