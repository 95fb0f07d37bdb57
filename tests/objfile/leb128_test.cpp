/*
 * Checks the LEB128 encoders against fixed byte sequences. Each table pairs a value with its
 * expected bytes; the loops append the encoding to a vector and compare both the bytes and the
 * returned count. The last test checks an opcode byte followed by a signed operand, and the tests
 * share no state.
 */
#include <gtest/gtest.h>

#include <climits>

#include "objfile/leb128.h"

namespace {

struct UnsignedCase {
    uint32_t value;
    std::vector<uint8_t> bytes;
};

struct SignedCase {
    int32_t value;
    std::vector<uint8_t> bytes;
};

TEST(Leb128, UnsignedEncodings) {
    // Each byte carries seven bits, lowest group first, with the high bit set on all but the last.
    // 624485 is 38 * 16384 + 14 * 128 + 101, hence 0x65 and 0x0E with the high bit added, then
    // 0x26.
    const UnsignedCase cases[] = {
        {0, {0x00}},
        {127, {0x7F}},
        {128, {0x80, 0x01}},
        {624485, {0xE5, 0x8E, 0x26}},
        {0x10000000, {0x80, 0x80, 0x80, 0x80, 0x01}},
        {0xFFFFFFFF, {0xFF, 0xFF, 0xFF, 0xFF, 0x0F}},
    };
    for (const UnsignedCase& c : cases) {
        // The leading 0xAA is skipped in the comparison, so an encoder that overwrites or clears
        // the vector instead of appending comes out one byte short.
        std::vector<uint8_t> bytes{0xAA};
        EXPECT_EQ(appendUleb128(bytes, c.value), static_cast<int32_t>(c.bytes.size())) << c.value;
        EXPECT_EQ(std::vector<uint8_t>(bytes.begin() + 1, bytes.end()), c.bytes) << c.value;
        EXPECT_EQ(uleb128Size(c.value), c.bytes.size()) << c.value;
    }
}

TEST(Leb128, SignedEncodings) {
    // Bit 6 of the last byte is the sign. 63 fits in 0x3F, but 64 would read as negative in one
    // byte, so a 0x00 follows it; likewise -64 is 0x40 alone and -65 needs a closing 0x7F.
    const SignedCase cases[] = {
        {0, {0x00}},
        {-1, {0x7F}},
        {63, {0x3F}},
        {64, {0xC0, 0x00}},
        {-64, {0x40}},
        {-65, {0xBF, 0x7F}},
        {-24, {0x68}},
        {300, {0xAC, 0x02}},
        {INT32_MAX, {0xFF, 0xFF, 0xFF, 0xFF, 0x07}},
        {INT32_MIN, {0x80, 0x80, 0x80, 0x80, 0x78}},
    };
    for (const SignedCase& c : cases) {
        std::vector<uint8_t> bytes;
        EXPECT_EQ(appendSleb128(bytes, c.value), static_cast<int32_t>(c.bytes.size())) << c.value;
        EXPECT_EQ(bytes, c.bytes) << c.value;
    }
}

// The widest steps between two unsigned 32-bit numbers still take five bytes.
TEST(Leb128, WideSignedEncodings) {
    // The fifth byte counts units of 2^28: 2^31 ends in 0x08, while the most negative step ends in
    // 0x70, which is -16 with the sign bit set, plus 1 from the first byte.
    const struct {
        int64_t value;
        std::vector<uint8_t> bytes;
    } cases[] = {
        {-5, {0x7B}},
        {int64_t{INT32_MAX} + 1, {0x80, 0x80, 0x80, 0x80, 0x08}},
        {int64_t{UINT32_MAX}, {0xFF, 0xFF, 0xFF, 0xFF, 0x0F}},
        {-int64_t{UINT32_MAX}, {0x81, 0x80, 0x80, 0x80, 0x70}},
    };
    for (const auto& c : cases) {
        std::vector<uint8_t> bytes;
        EXPECT_EQ(appendSleb128Wide(bytes, c.value), static_cast<int32_t>(c.bytes.size())) << c.value;
        EXPECT_EQ(bytes, c.bytes) << c.value;
    }
}

TEST(Leb128, AddressAdvanceOf64AfterItsOpcode) {
    std::vector<uint8_t> bytes;
    appendOpcodeSleb128(bytes, 64, 2);
    EXPECT_EQ(bytes, (std::vector<uint8_t>{0x02, 0xC0, 0x00}));
}

}  // namespace
