// The byte image of a laid-out bundle: fields stacked from the header up,
// across the 64-bit words that hold them, and its hex text for the listing.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "assembler/bundle_bytes.h"

namespace {

// Only the low bits of value count: a case may give more than the field holds, as 0x1FF in 8 bits,
// which must come out as FF.
struct Field {
    uint64_t value;
    uint32_t bits;
};

struct LayoutCase {
    const char* name;
    std::vector<Field> fields;
    // Whole zero bytes stacked after the last field, so they lead the hex text and end the byte
    // list.
    uint32_t zeroBytes;
    const char* hex;                 // as the listing shows it
    std::vector<uint8_t> appended;   // as the code buffer receives it
};

// The vector starts with a filler byte, so an appendTo that overwrote existing contents instead of
// adding behind them would give a wrong result here.
std::vector<uint8_t> appendedBytes(const BundleBytes& bundle) {
    std::vector<uint8_t> bytes{0xEE};
    bundle.appendTo(bytes);
    return {bytes.begin() + 1, bytes.end()};
}

TEST(BundleBytesTest, FieldsStackFromTheHeaderUp) {
    // Hex text reads from the highest digit down, while bytes run from the lowest up. In the first
    // crossing case 24 + 32 bits fill 56, so 0x9ABCDEF0 leaves F0 in byte 7 and 9ABCDE in the
    // second word. In the nibble case the field starts at bit 36, so its top digit 1 lands in byte
    // 8 beneath the C of 0xABC, giving C1.
    const LayoutCase cases[] = {
        {"one header byte", {{0x07, 8}}, 0, "07", {0x07}},
        {"odd digit count leaves a half byte", {{0xC5, 8}, {0xA, 4}}, 0, "AC5", {0xC5, 0x0A}},
        {"value wider than its field is cut", {{0x1FF, 8}, {0x12345, 16}}, 0, "2345FF", {0xFF, 0x45, 0x23}},
        {"field crossing the first word",
         {{0xABCDEF, 24}, {0x12345678, 32}, {0x9ABCDEF0, 32}},
         0,
         "9ABCDEF012345678ABCDEF",
         {0xEF, 0xCD, 0xAB, 0x78, 0x56, 0x34, 0x12, 0xF0, 0xDE, 0xBC, 0x9A}},
        {"nibble-aligned field crossing a word",
         {{0x1, 4}, {0xFFFFFFFF, 32}, {0x12345678, 32}, {0xABC, 12}},
         0,
         "ABC12345678FFFFFFFF1",
         {0xF1, 0xFF, 0xFF, 0xFF, 0x8F, 0x67, 0x45, 0x23, 0xC1, 0xAB}},
        {"padding bytes on top", {{0x00000F, 24}, {0xAB, 8}}, 2, "0000AB00000F", {0x0F, 0x00, 0x00, 0xAB, 0x00, 0x00}},
        {"empty field adds nothing", {{0x5D, 8}, {0xFFFF, 0}}, 0, "5D", {0x5D}},
    };
    for (const LayoutCase& layout : cases) {
        BundleBytes bundle;
        bundle.clear();
        for (const Field& field : layout.fields) EXPECT_TRUE(bundle.put(field.value, field.bits)) << layout.name;
        EXPECT_TRUE(bundle.putZeroBytes(layout.zeroBytes)) << layout.name;
        EXPECT_EQ(bundle.hexText(), layout.hex) << layout.name;
        EXPECT_EQ(appendedBytes(bundle), layout.appended) << layout.name;
        // A half byte counts as a whole one: the 12 bits of AC5 take 2 bytes.
        EXPECT_EQ(bundle.size(), layout.appended.size()) << layout.name;
    }
}

TEST(BundleBytesTest, TheWidestBundleFitsAndNothingPassesTheCapacity) {
    BundleBytes bundle;
    bundle.clear();
    // A SLOT_ALL header, eight payloads of the widest field and fifteen
    // padding bytes.
    EXPECT_TRUE(bundle.put(0xFFFFFF, 24));
    // 3 header bytes, 8 * 4 payload bytes and 15 of padding make the 50 expected below.
    for (int unit = 0; unit < 8; ++unit) EXPECT_TRUE(bundle.put(0xFFFFFFFF, BundleBytes::MAX_FIELD_BITS));
    EXPECT_TRUE(bundle.putZeroBytes(15));
    EXPECT_EQ(bundle.size(), 50u);
    EXPECT_TRUE(bundle.putZeroBytes(BundleBytes::CAPACITY - 50));
    const std::vector<uint8_t> full = appendedBytes(bundle);
    EXPECT_FALSE(bundle.put(1, 4));
    EXPECT_FALSE(bundle.putZeroBytes(1));
    // A refused put must leave the full bundle exactly as it was.
    EXPECT_EQ(appendedBytes(bundle), full);
}

TEST(BundleBytesTest, AFieldMayEndOnTheLastBitButNoWiderFieldIsTaken) {
    BundleBytes bundle;
    bundle.clear();
    // Refused for its width alone, since the bundle is still empty.
    EXPECT_FALSE(bundle.put(1, BundleBytes::MAX_FIELD_BITS + 1));
    EXPECT_EQ(bundle.size(), 0u);
    EXPECT_TRUE(bundle.put(0xB, 4));
    // 4 bits plus CAPACITY - 2 bytes leave 12 bits free, which the 8-bit and 4-bit fields use up
    // exactly.
    EXPECT_TRUE(bundle.putZeroBytes(BundleBytes::CAPACITY - 2));
    EXPECT_TRUE(bundle.put(0xA5, 8));
    EXPECT_TRUE(bundle.put(0xC, 4));
    EXPECT_FALSE(bundle.put(0xF, 4));
    EXPECT_EQ(bundle.size(), BundleBytes::CAPACITY);
    const std::vector<uint8_t> bytes = appendedBytes(bundle);
    EXPECT_EQ(bytes.front(), 0x0B);
    // 0xA5 starts on a half byte: its 5 sits above the last padding nibble, and its A shares the
    // final byte with 0xC.
    EXPECT_EQ(bytes[bytes.size() - 2], 0x50);
    EXPECT_EQ(bytes.back(), 0xCA);
}

TEST(BundleBytesTest, ClearStartsANewBundle) {
    BundleBytes bundle;
    bundle.clear();
    bundle.put(0xFFFFFFFF, 32);
    bundle.put(0xFFFFFFFF, 32);
    // 72 bits reach into the second word, so clear has more than one word to empty.
    bundle.put(0xFF, 8);
    bundle.clear();
    EXPECT_EQ(bundle.size(), 0u);
    EXPECT_EQ(bundle.hexText(), "");
    bundle.put(0x3, 4);
    EXPECT_EQ(bundle.hexText(), "3");
    // The unused high nibble must read as zero, not as ones left from before the clear.
    EXPECT_EQ(appendedBytes(bundle), std::vector<uint8_t>{0x03});
}

// A refused field, a field of no bits and zero padding leave no bit behind
// for the next bundle.
TEST(BundleBytesTest, RefusedAndEmptyFieldsLeaveNothingForTheNextBundle) {
    BundleBytes bundle;
    // All ones, so any bit kept from the refused field would show beside the 0x1 put later.
    EXPECT_FALSE(bundle.put(0xFFFFFFFFFFull, 40));
    EXPECT_TRUE(bundle.put(0xFFFF, 0));
    bundle.clear();
    EXPECT_TRUE(bundle.put(0x1, 4));
    EXPECT_EQ(bundle.hexText(), "1");
    EXPECT_EQ(appendedBytes(bundle), std::vector<uint8_t>{0x01});

    bundle.clear();
    EXPECT_TRUE(bundle.putZeroBytes(2));
    bundle.clear();
    EXPECT_EQ(bundle.size(), 0u);
    EXPECT_TRUE(bundle.put(0x2, 4));
    EXPECT_EQ(appendedBytes(bundle), std::vector<uint8_t>{0x02});
}

}  // namespace
