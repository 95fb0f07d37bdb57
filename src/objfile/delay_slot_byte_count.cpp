/*
 * Merges a delay-slot byte count into code bytes at a bit offset, rejecting counts too large for
 * the field.
 */
#include "objfile/delay_slot_byte_count.h"

#include "diag/logger.h"
#include "objfile/objfile_extra_messages.h"

namespace {
constexpr uint32_t BYTE_COUNT_FIELD_MAX = 0xFF;
constexpr uint32_t BITS_PER_BYTE = 8;
}  // namespace

bool storeDelaySlotByteCount(std::vector<uint8_t>& code, uint64_t offset, uint32_t shift, uint32_t count,
                             const std::string& owner, const std::string& file, uint32_t line) {
    if (count > BYTE_COUNT_FIELD_MAX) {
        Logger::instance().log(Log::MSG_ASM_ERR_DELAY_SLOT_BYTES_OVERFLOW(file, line, owner, count));
        return false;
    }
    // ORing needs the field to be zero beforehand. Shift 4 and count 0x5A put 0xA0 here and 0x05
    // in the next byte.
    if (offset < code.size()) code[offset] |= static_cast<uint8_t>(count << shift);
    if (shift != 0 && offset + 1 < code.size()) code[offset + 1] |= static_cast<uint8_t>(count >> (BITS_PER_BYTE - shift));
    return true;
}
