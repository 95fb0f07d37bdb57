// Worked encodings through the real generation-A table.

#include "encoder_fixture.h"

namespace {

class Zenthra2EncodingTest : public EncoderFixture {
protected:
    int32_t encodeOnZenthra2(const std::string& text) {
        AsmInstruction encoded(text, "t.s", 7, &zenthra2);
        int32_t status = encoded.encode(fixups);
        word = encoded.encodedWord();
        last = encoded;
        return status;
    }

    Zenthra2Platform zenthra2;
};

TEST_F(Zenthra2EncodingTest, IauAddTakesTheRegisterThenTheImmediateVariant) {
    ASSERT_EQ(encodeOnZenthra2("IAU.ADD I1, I2, I3"), ENCODE_OK) << output.str();
    EXPECT_EQ(word, 0x018440C6u);
    ASSERT_EQ(encodeOnZenthra2("IAU.ADD I1, I2, 5"), ENCODE_OK) << output.str();
    // The third operand starts at bit 23: 3 << 23 is 0x01800000 and 5 << 23 is 0x02800000. The
    // immediate form also sets bit 31, and the remaining 0x000440C6 is the same in both words.
    EXPECT_EQ(word, 0x828440C6u);
    EXPECT_TRUE(lines().empty()) << output.str();
}

TEST_F(Zenthra2EncodingTest, LowerCaseMnemonicIsFoundAndAddIsCaseSensitiveInTheTable) {
    EXPECT_TRUE(zenthra2.hasMnemonic("IAU.ADD"));
    // The table look-up itself is exact, so encoding must fold the case before it searches.
    EXPECT_FALSE(zenthra2.hasMnemonic("iau.add"));
    ASSERT_EQ(encodeOnZenthra2("iau.add i1, i2, i3"), ENCODE_OK);
    EXPECT_EQ(word, 0x018440C6u);
}

TEST_F(Zenthra2EncodingTest, ImmediateOutOfRangeFailsAtOnce) {
    EXPECT_EQ(encodeOnZenthra2("IAU.ADD I1, I2, 300"), ENCODE_FAILED);
    EXPECT_EQ(lines(), std::vector<std::string>{error("Invalid operand(exceeds 255): 300")});
}

TEST_F(Zenthra2EncodingTest, BranchRowIsTheTellingRow) {
    std::span<const EncodingRow> rows = zenthra2.findMnemonic("BRU.BRA").rows;
    // The sizes are asserted first because indexing a span out of range is undefined.
    ASSERT_EQ(rows.size(), 1u);
    ASSERT_EQ(rows[0].fields.size(), 3u);
    EXPECT_EQ(kindText(rows[0].fields[0]), "BS");
    EXPECT_EQ(kindText(rows[0].fields[1]), "0X");
    EXPECT_EQ(rows[0].fields[1].width, 14);
    EXPECT_EQ(rows[0].fields[2].arg, 199);
}

}  // namespace
