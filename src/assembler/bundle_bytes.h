#pragma once
// The bytes of one laid-out bundle, built from the header up: every field is
// placed above the ones before it, least significant byte first, exactly as
// the bundle goes into the code buffer. Fields are whole hex digits wide, so
// a bundle may end in the low half of its last byte.

#include <array>
#include <cstdint>
#include <string>

class BundleBytes {
public:
    // The widest bundle: a 24-bit SLOT_ALL header, eight payloads of at most
    // 32 bits and 15 padding bytes fill 43 bytes.
    static constexpr uint32_t CAPACITY = 48;
    static constexpr uint32_t MAX_FIELD_BITS = 32;

    void clear() {
        bytes.fill(0);
        bitCount = 0;
    }

    // Places the low `bits` bits of the value above the fields already
    // placed; a field wider than MAX_FIELD_BITS or one that would pass the
    // buffer is refused, and the bundle is left as it was.
    bool put(uint64_t value, uint32_t bits) {
        if (bits == 0) return true;
        if (bits > MAX_FIELD_BITS || bitCount + bits > 8 * CAPACITY) return false;
        const uint64_t field = value & ((uint64_t{1} << bits) - 1);
        const uint32_t shift = bitCount % 8;
        const uint64_t shifted = field << shift;
        uint8_t* at = bytes.data() + bitCount / 8;
        for (uint32_t byte = 0; byte < (shift + bits + 7) / 8; ++byte)
            at[byte] |= static_cast<uint8_t>(shifted >> (8 * byte));
        bitCount += bits;
        return true;
    }

    // Zero bytes on top of the bundle (they were cleared already).
    bool putZeroBytes(uint32_t count) {
        if (count > CAPACITY || bitCount + 8 * count > 8 * CAPACITY) return false;
        bitCount += 8 * count;
        return true;
    }

    // Bytes the bundle takes in the code buffer: a half-used last byte counts.
    uint32_t size() const { return (bitCount + 7) / 8; }
    uint32_t hexDigits() const { return (bitCount + 3) / 4; }
    const uint8_t* data() const { return bytes.data(); }

    // The bundle as the listing shows it: hex digits, most significant first.
    std::string hexText() const {
        static const char digits[] = "0123456789ABCDEF";
        const uint32_t count = hexDigits();
        std::string text(count, '0');
        for (uint32_t digit = 0; digit < count; ++digit) {
            const uint32_t nibble = bytes[digit / 2] >> (4 * (digit % 2)) & 15;
            text[count - 1 - digit] = digits[nibble];
        }
        return text;
    }

private:
    std::array<uint8_t, CAPACITY> bytes{};
    uint32_t bitCount = 0;
};
