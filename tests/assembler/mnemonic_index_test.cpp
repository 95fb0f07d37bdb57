// The hashed index of mnemonics behind the platform look-ups: every mnemonic
// of a large table finds exactly its own rows in table order, however the
// names collide; names that are not in the table, close as they may be to
// one that is, find nothing; a changed table is indexed anew; beside each
// mnemonic's slot lie its traits.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "assembler/mnemonic_traits.h"
#include "assembler/platforms.h"
#include "common/chip.h"
#include "common/short_text.h"
#include "support/same_traits.h"

namespace {

// Names of every length from 1 to 24 and their prefixes, so that the tail
// bytes and the 8-byte steps of the hash both vary.
std::vector<std::string> manyMnemonics() {
    std::vector<std::string> names;
    for (int stem = 0; stem < 40; ++stem) {
        std::string name = "U" + std::to_string(stem) + ".";
        while (name.size() < 24) {
            name.push_back(static_cast<char>('A' + (name.size() + stem) % 26));
            names.push_back(name);
        }
    }
    return names;
}

// Rows in an unsorted order, one to three per mnemonic; the constant field
// numbers each mnemonic's rows in the order they were made.
EncodingTable tableOf(const std::vector<std::string>& names) {
    EncodingTable rows;
    for (int round = 0; round < 3; ++round) {
        for (size_t position = names.size(); position > 0; --position) {
            if ((position + round) % 3 <= static_cast<size_t>(round) || round == 0) {
                rows.emplace_back(names[position - 1], std::initializer_list<EncodingField>{{"D", round, 4}});
            }
        }
    }
    return rows;
}

class MnemonicIndexTest : public ::testing::Test {
protected:
    void use(EncodingTable rows) {
        expected.clear();
        for (const EncodingEntry& row : rows) expected[row.mnemonic].push_back(row.fields.front().arg);
        platform.useRows(std::move(rows));
    }

    void expectEveryMnemonicFindsItsRows() {
        for (const auto& [name, order] : expected) {
            std::span<const EncodingRow> found = platform.findMnemonic(name).rows;
            std::vector<int32_t> foundOrder;
            for (const EncodingRow& row : found) {
                EXPECT_EQ(row.mnemonic, name);
                foundOrder.push_back(row.fields.front().arg);
            }
            EXPECT_EQ(foundOrder, order) << name;
            EXPECT_TRUE(platform.hasMnemonic(name)) << name;
        }
    }

    CV6x5xPlatform platform;
    std::map<std::string, std::vector<int32_t>> expected;
};

TEST_F(MnemonicIndexTest, EveryMnemonicFindsExactlyItsRowsInTableOrder) {
    use(tableOf(manyMnemonics()));
    expectEveryMnemonicFindsItsRows();
}

TEST_F(MnemonicIndexTest, NamesNotInTheTableFindNothing) {
    use(tableOf(manyMnemonics()));
    for (const char* absent : {"", "U", "U0", "U0.", "u0.A", "U0.B", "U0.ABCDEFGHIJKLMNOPQRSTUVWXYZ", "U40.A", "U1.BC "}) {
        EXPECT_TRUE(platform.findMnemonic(absent).rows.empty()) << absent;
        EXPECT_FALSE(platform.hasMnemonic(absent)) << absent;
        EXPECT_TRUE(platform.findMnemonic(absent).rows.empty()) << absent;
    }
}

TEST_F(MnemonicIndexTest, EmptyTableFindsNothing) {
    use({});
    EXPECT_FALSE(platform.hasMnemonic("NOP"));
    EXPECT_FALSE(platform.hasMnemonic(""));
}

TEST_F(MnemonicIndexTest, ChangedTableIsIndexedAnew) {
    use(tableOf({"IAU.ADD", "IAU.SUB"}));
    ASSERT_TRUE(platform.hasMnemonic("IAU.ADD"));
    use(tableOf(manyMnemonics()));
    EXPECT_FALSE(platform.hasMnemonic("IAU.ADD"));
    expectEveryMnemonicFindsItsRows();
}

// Beside each mnemonic's slot lie the traits of that mnemonic, worked out
// when the rows are given, whatever slot its name hashes to.
TEST_F(MnemonicIndexTest, EachMnemonicFindsItsOwnTraits) {
    std::vector<std::string> names = manyMnemonics();
    for (const char* name : {"NOP", "BRU.RPIM", "BRU.BRA", "LSU0.LDIL", "LSU1.SWZV8", "PEU.PVV8", "SAU.ADD.I32"}) {
        names.push_back(name);
    }
    use(tableOf(names));
    std::map<uint32_t, std::string> owners;
    for (const auto& entry : expected) {
        const std::string& name = entry.first;
        const MnemonicLookup lookup = platform.findMnemonic(name);
        ASSERT_FALSE(lookup.rows.empty()) << name;
        EXPECT_TRUE(owners.emplace(lookup.slot, name).second) << name << " shares a slot with " << owners[lookup.slot];
        expectTraitsOfItsText(platform.traitsAt(lookup.slot), name);
        // Rows given at run time carry no analyzer rows.
        EXPECT_EQ(platform.analyzerRowAt(lookup.slot, RowGeneration::B), nullptr) << name;
    }
    const auto traitsOf = [this](const char* name) { return platform.traitsAt(platform.findMnemonic(name).slot); };
    EXPECT_EQ(traitsOf("NOP").unit, UNIT_BRU);
    EXPECT_EQ(traitsOf("NOP").categoryFlags, INSTR_NOP);
    EXPECT_EQ(traitsOf("BRU.RPIM").categoryFlags, INSTR_REPEAT_COUNT);
    EXPECT_EQ(traitsOf("BRU.BRA").categoryFlags, INSTR_JUMP);
    EXPECT_EQ(traitsOf("BRU.BRA").relocating, static_cast<uint8_t>(RelocatingMnemonic::BRA));
    EXPECT_EQ(traitsOf("LSU0.LDIL").unit, UNIT_LSU0);
    EXPECT_EQ(traitsOf("LSU0.LDIL").relocating, static_cast<uint8_t>(RelocatingMnemonic::LDIL));
    EXPECT_TRUE(traitsOf("LSU1.SWZV8").swizzle);
    EXPECT_FALSE(traitsOf("LSU0.LDIL").swizzle);
    EXPECT_TRUE(traitsOf("PEU.PVV8").unsupportedOnCv6322);
    EXPECT_EQ(traitsOf("SAU.ADD.I32").unit, UNIT_SAU);
    EXPECT_EQ(traitsOf("SAU.ADD.I32").categoryFlags, 0u);
}


// The instruction's own look-up upper-cases the word and hashes it in one
// walk: letters change, nothing else does, and the hash is that of the
// upper-cased text, for every length across the 8-byte steps.
TEST(MnemonicHashTest, UpperCasingWhileHashingMatchesHashOfUpperCasedText) {
    const std::string alphabet = "azAZ09._@[`{~\x7F\xE1\xFA\x80\xC3";
    for (size_t length = 0; length <= 19; ++length) {
        for (size_t shift = 0; shift < alphabet.size(); ++shift) {
            std::string text;
            for (size_t position = 0; position < length; ++position) {
                text.push_back(alphabet[(position + shift) % alphabet.size()]);
            }
            std::string expected = text;
            for (char& c : expected) {
                if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
            }
            std::string buffer = text;
            const uint64_t hash = copyUpperCasedMnemonic(buffer.data(), buffer.data(), buffer.size());
            EXPECT_EQ(buffer, expected) << "length " << length << " shift " << shift;
            EXPECT_EQ(hash, mnemonicHash(expected)) << "length " << length << " shift " << shift;

            const std::string source = text;
            std::string copy(length, '#');
            EXPECT_EQ(copyUpperCasedMnemonic(copy.data(), source.data(), length), mnemonicHash(expected))
                << "length " << length << " shift " << shift;
            EXPECT_EQ(copy, expected) << "length " << length << " shift " << shift;
            EXPECT_EQ(source, text) << "length " << length << " shift " << shift;
        }
    }
}

TEST_F(MnemonicIndexTest, LookUpWithTheCallersHashFindsTheSameRows) {
    use(tableOf(manyMnemonics()));
    for (const auto& [name, order] : expected) {
        const MnemonicLookup byText = platform.findMnemonic(name);
        const MnemonicLookup byHash = platform.findMnemonic(name, mnemonicHash(name));
        EXPECT_EQ(byText.rows.data(), byHash.rows.data()) << name;
        EXPECT_EQ(byText.rows.size(), byHash.rows.size()) << name;
        EXPECT_EQ(byText.slot, byHash.slot) << name;
    }
    // Same hash, other text (or a prefix of a name): no rows.
    const std::string name = expected.begin()->first;
    EXPECT_TRUE(platform.findMnemonic(name + "X", mnemonicHash(name)).rows.empty());
    EXPECT_TRUE(platform.findMnemonic(name.substr(0, name.size() - 1), mnemonicHash(name)).rows.empty());
    // Same hash and length, one byte other anywhere in the text: no rows.
    for (const auto& [known, order] : expected) {
        for (size_t position = 0; position < known.size(); ++position) {
            std::string other = known;
            other[position] = static_cast<char>(other[position] ^ 0x40);
            EXPECT_TRUE(platform.findMnemonic(other, mnemonicHash(known)).rows.empty()) << other;
        }
    }
}


// Every length around the word size, a difference at every position.
TEST(SameMnemonicTest, FindsADifferenceAnywhereAndOnlyThere) {
    const std::string letters = "ABCDEFGHIJKLMNOPQRSTUVWX";
    for (size_t length = 0; length <= letters.size(); ++length) {
        const std::string text = letters.substr(0, length);
        EXPECT_TRUE(short_text::sameText(text, std::string(text))) << length;
        EXPECT_FALSE(short_text::sameText(text, text + "A")) << length;
        for (size_t position = 0; position < length; ++position) {
            std::string other = text;
            other[position] = 'a';
            EXPECT_FALSE(short_text::sameText(text, other)) << length << ':' << position;
        }
    }
}

}  // namespace
