#pragma once
// The bits of one laid-out bundle, built from the header up: every field is
// placed above the ones before it, and the bundle goes into the code buffer
// least significant byte first. Fields are whole hex digits wide, so a
// bundle may end in the low half of its last byte.

#include <array>
#include <bit>
#include <cstdint>
#include <string>
#include <vector>

class BundleBytes {
public:
    // The widest bundle: a 24-bit SLOT_ALL header, eight payloads of at most
    // 32 bits and 15 padding bytes fill 50 bytes.
    static constexpr uint32_t CAPACITY = 56;
    static constexpr uint32_t MAX_FIELD_BITS = 32;

    void clear() {
        words = {};
        bitCount = 0;
    }

    // Places the low `bits` bits of the value above the fields already
    // placed. A field wider than MAX_FIELD_BITS, or one that would pass the
    // capacity, is refused and the bundle is left as it was.
    bool put(uint64_t value, uint32_t bits) {
        if (bits > MAX_FIELD_BITS || bitCount + bits > 8 * CAPACITY) return false;
        if (bits == 0) return true;
        const uint64_t field = value & ((uint64_t{1} << bits) - 1);
        const uint32_t word = bitCount / 64;
        const uint32_t shift = bitCount % 64;
        words[word] |= field << shift;
        // A field that crosses into the next word ends at most at the
        // capacity, so that word exists.
        if (shift + bits > 64) words[word + 1] |= field >> (64 - shift);
        bitCount += bits;
        return true;
    }

    // Zero bytes on top of the bundle.
    bool putZeroBytes(uint32_t count) {
        if (count > CAPACITY || bitCount + 8 * count > 8 * CAPACITY) return false;
        bitCount += 8 * count;
        return true;
    }

    // Bytes the bundle takes in the code buffer: a half-used last byte counts.
    uint32_t size() const { return (bitCount + 7) / 8; }
    uint32_t hexDigits() const { return (bitCount + 3) / 4; }
    uint8_t byteAt(uint32_t position) const {
        return position < CAPACITY ? static_cast<uint8_t>(words[position / 8] >> (8 * (position % 8))) : 0;
    }

    // Appends the size() bytes of the bundle, least significant first.
    void appendTo(std::vector<uint8_t>& destination) const {
        if constexpr (std::endian::native == std::endian::little) {
            const auto* first = reinterpret_cast<const uint8_t*>(words.data());
            destination.insert(destination.end(), first, first + size());
        } else {
            for (uint32_t position = 0; position < size(); ++position) destination.push_back(byteAt(position));
        }
    }

    // The bundle as the listing shows it: hex digits, most significant first.
    std::string hexText() const {
        static const char digits[] = "0123456789ABCDEF";
        const uint32_t count = hexDigits();
        std::string text(count, '0');
        for (uint32_t digit = 0; digit < count; ++digit)
            text[count - 1 - digit] = digits[byteAt(digit / 2) >> (4 * (digit % 2)) & 15];
        return text;
    }

private:
    std::array<uint64_t, CAPACITY / 8> words{};
    uint32_t bitCount = 0;
};
