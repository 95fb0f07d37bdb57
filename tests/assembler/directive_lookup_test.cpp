// The pass's own index of the directive words must answer exactly as the
// directive table does: every word, and nothing that merely resembles one.

#include <gtest/gtest.h>

#include <string>

#include "assembler/directive_lookup.h"

TEST(DirectiveLookup, FindsEveryWordOfTheTable) {
    for (const DirectiveEntry& entry : DirectiveTable) {
        if (entry.name[0] == '\0') continue;
        EXPECT_EQ(findDirectiveWord(entry.name), entry.id) << entry.name;
        EXPECT_EQ(findDirectiveWord(entry.name), lookupDirectiveId(entry.name)) << entry.name;
    }
}

TEST(DirectiveLookup, RefusesWhatOnlyResemblesAWord) {
    static const char* const notWords[] = {
        "",       ".",       "loc",       ".LOC",     ".lo",        ".locc",    ".loc ",      " .loc",
        ".Loc",   ".esc_dbrk", ".bs",     ".bsss",    ".cfi_",      ".cfi_offse", ".if_",     ".ifnotde",
        ".12",    ".128a",   ".6",        "..loc",    ".endregionx", "\0loc",
    };
    for (const char* word : notWords) {
        EXPECT_EQ(findDirectiveWord(word), DIRECTIVE_NONE) << word;
        EXPECT_EQ(lookupDirectiveId(word), DIRECTIVE_NONE) << word;
    }
    // A word with a zero byte inside is no directive either.
    EXPECT_EQ(findDirectiveWord(std::string_view(".loc\0", 5)), DIRECTIVE_NONE);
}

TEST(DirectiveLookup, EveryPrefixAndExtensionOfEveryWordAgreesWithTheTable) {
    for (const DirectiveEntry& entry : DirectiveTable) {
        const std::string name = entry.name;
        for (size_t length = 0; length <= name.size(); ++length) {
            const std::string prefix = name.substr(0, length);
            EXPECT_EQ(findDirectiveWord(prefix), lookupDirectiveId(prefix)) << prefix;
        }
        for (const char* tail : {"x", "_", "0", " "}) {
            const std::string longer = name + tail;
            EXPECT_EQ(findDirectiveWord(longer), lookupDirectiveId(longer)) << longer;
        }
    }
}
