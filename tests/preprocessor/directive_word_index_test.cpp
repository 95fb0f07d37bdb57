// The index of the directive words must answer exactly as a plain search of
// the directive table does: every word, and nothing that merely resembles one.

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "preprocessor/directive_table.h"

namespace {

DirectiveId searchTable(std::string_view word) {
    for (const DirectiveEntry& entry : DirectiveTable) {
        if (entry.name[0] != '\0' && word == entry.name) return entry.id;
    }
    return DIRECTIVE_NONE;
}

TEST(DirectiveWordIndex, FindsEveryWordOfTheTable) {
    for (const DirectiveEntry& entry : DirectiveTable) {
        if (entry.name[0] == '\0') continue;
        EXPECT_EQ(lookupDirectiveId(entry.name), entry.id) << entry.name;
    }
}

TEST(DirectiveWordIndex, RefusesWhatOnlyResemblesAWord) {
    static const char* const notWords[] = {
        "",       ".",       "loc",       ".LOC",     ".lo",        ".locc",    ".loc ",      " .loc",
        ".Loc",   ".esc_dbrk", ".bs",     ".bsss",    ".cfi_",      ".cfi_offse", ".if_",     ".ifnotde",
        ".12",    ".128a",   ".6",        "..loc",    ".endregionx", "\0loc",
    };
    for (const char* word : notWords) EXPECT_EQ(lookupDirectiveId(word), DIRECTIVE_NONE) << word;
    // A word with a zero byte inside is no directive either.
    EXPECT_EQ(lookupDirectiveId(std::string_view(".loc\0", 5)), DIRECTIVE_NONE);
}

TEST(DirectiveWordIndex, EveryPrefixAndExtensionOfEveryWordAgreesWithTheTable) {
    for (const DirectiveEntry& entry : DirectiveTable) {
        const std::string name = entry.name;
        for (size_t length = 0; length <= name.size(); ++length) {
            const std::string prefix = name.substr(0, length);
            EXPECT_EQ(lookupDirectiveId(prefix), searchTable(prefix)) << prefix;
        }
        for (const char* tail : {"x", "_", "0", " "}) {
            const std::string longer = name + tail;
            EXPECT_EQ(lookupDirectiveId(longer), searchTable(longer)) << longer;
        }
    }
}

}  // namespace
