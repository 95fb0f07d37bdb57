#include "objfile/debug_line_rows.h"

namespace {

// Differences are stored with their sign in the lowest bit, so that the
// small steps back (a new section, an earlier line) stay small too.
uint32_t foldSign(uint32_t difference) {
    return (difference << 1) ^ static_cast<uint32_t>(-static_cast<int32_t>(difference >> 31));
}
uint32_t unfoldSign(uint32_t folded) { return (folded >> 1) ^ (0u - (folded & 1u)); }

// Seven bits a byte, the lowest first; a set top bit means more follow.
inline uint8_t* putVarint(uint8_t* out, uint64_t value) {
    while (value >= 0x80) {
        *out++ = static_cast<uint8_t>(value | 0x80);
        value >>= 7;
    }
    *out++ = static_cast<uint8_t>(value);
    return out;
}

// The longest row: its marker, a 33-bit head and three 32-bit values.
constexpr size_t MAX_ROW_BYTES = 1 + 5 + 3 * 5;

uint64_t readVarint(const std::vector<uint8_t>& bytes, size_t& position) {
    uint64_t value = 0;
    for (unsigned shift = 0;; shift += 7) {
        const uint8_t byte = bytes[position++];
        value |= static_cast<uint64_t>(byte & 0x7F) << shift;
        if ((byte & 0x80) == 0) return value;
    }
}

}  // namespace

// Nearly every row is the next statement: in the same section and file, a
// line or two further on, a bundle's bytes further on. Such a row is one
// byte below LONG_ROW, the line step in its top bits and the address step
// in the low ones. Any other row is LONG_ROW and then the line difference
// with a flag bit for "section and file follow", those two when flagged,
// and the address difference.
constexpr uint8_t LONG_ROW = 0x80;
constexpr uint32_t SHORT_ADDRESS_BITS = 5;
constexpr uint32_t SHORT_ADDRESS_LIMIT = 1u << SHORT_ADDRESS_BITS;
constexpr uint32_t SHORT_LINE_LIMIT = LONG_ROW >> SHORT_ADDRESS_BITS;

void DebugLineRows::append(uint32_t address, uint32_t section, uint32_t file, uint32_t line) {
    const bool placeChanges = rowCount == 0 || section != lastSection || file != lastFile;
    const uint32_t lineStep = line - lastLine;
    const uint32_t addressStep = address - lastAddress;
    lastAddress = address;
    lastSection = section;
    lastFile = file;
    lastLine = line;
    ++rowCount;
    if (!placeChanges && lineStep < SHORT_LINE_LIMIT && addressStep < SHORT_ADDRESS_LIMIT) {
        bytes.push_back(static_cast<uint8_t>((lineStep << SHORT_ADDRESS_BITS) | addressStep));
        return;
    }
    // Encoded in place first, so that the row goes in with one append.
    uint8_t encoded[MAX_ROW_BYTES];
    encoded[0] = LONG_ROW;
    uint8_t* out =
        putVarint(encoded + 1, (static_cast<uint64_t>(foldSign(lineStep)) << 1) | (placeChanges ? 1u : 0u));
    if (placeChanges) {
        out = putVarint(out, section);
        out = putVarint(out, file);
    }
    out = putVarint(out, foldSign(addressStep));
    bytes.insert(bytes.end(), encoded, out);
}

bool DebugLineRows::Reader::next(LineRow& row) {
    if (position >= rows.bytes.size()) return false;
    const uint8_t first = rows.bytes[position++];
    if (first < LONG_ROW) {
        line += first >> SHORT_ADDRESS_BITS;
        address += first & (SHORT_ADDRESS_LIMIT - 1);
    } else {
        readLongRow();
    }
    row = LineRow{};
    row.address = address;
    row.section = section;
    row.file = file;
    row.line = line;
    return true;
}

void DebugLineRows::Reader::readLongRow() {
    const uint64_t head = readVarint(rows.bytes, position);
    line += unfoldSign(static_cast<uint32_t>(head >> 1));
    if ((head & 1u) != 0) {
        section = static_cast<uint32_t>(readVarint(rows.bytes, position));
        file = static_cast<uint32_t>(readVarint(rows.bytes, position));
    }
    address += unfoldSign(static_cast<uint32_t>(readVarint(rows.bytes, position)));
}
