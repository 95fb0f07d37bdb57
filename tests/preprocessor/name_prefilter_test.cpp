#include <gtest/gtest.h>

#include <string_view>

#include "preprocessor/name_prefilter.h"

namespace {

// The three questions the look-ups ask of a word, together.
bool mayBeName(const NamePrefilter& filter, std::string_view word) {
    return filter.mayStartWith(word[0]) && filter.mayHaveLength(word.size()) &&
           (word.size() == 1 || filter.mayContinueWith(word[1]));
}

}  // namespace

// The prefilter may only say "no" for words that are no name: every name must
// pass it, while it is held, and words differing in the tested bytes must not.
TEST(NamePrefilterTest, PassesEveryNameAndRulesOutOthersByFirstSecondByteAndLength) {
    NamePrefilter filter;
    filter.add("STRIDE");
    filter.add("X");
    filter.add("loop_count");
    for (std::string_view name : {"STRIDE", "X", "loop_count"}) EXPECT_TRUE(mayBeName(filter, name)) << name;
    struct Case {
        std::string_view word;
        bool mayBeName;
    };
    for (const Case& c : {Case{"SAU.ADD", false}, Case{"STRIDX", true}, Case{"SX", false}, Case{"Y", false},
                          Case{"XTRIDE", true}, Case{"lo", false}, Case{"STRIDES", false}}) {
        EXPECT_EQ(mayBeName(filter, c.word), c.mayBeName) << c.word;
    }
    EXPECT_TRUE(filter.mayContinueWith('T'));
    EXPECT_FALSE(filter.mayContinueWith('A'));
}

TEST(NamePrefilterTest, RemovingANameForgetsOnlyWhatNoOtherNameNeeds) {
    NamePrefilter filter;
    filter.add("STEP");
    filter.add("STRIDE");
    filter.remove("STEP");
    EXPECT_TRUE(mayBeName(filter, "STRIDE"));
    EXPECT_TRUE(filter.mayContinueWith('T'));
    EXPECT_FALSE(mayBeName(filter, "STEP"));
    filter.remove("STRIDE");
    EXPECT_FALSE(filter.mayContinueWith('T'));
    EXPECT_FALSE(filter.mayStartWith('S'));
    filter.add("ab");
    filter.clear();
    EXPECT_FALSE(filter.mayContinueWith('b'));
    EXPECT_FALSE(mayBeName(filter, "ab"));
}
