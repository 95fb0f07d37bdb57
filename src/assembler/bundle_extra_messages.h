#pragma once
// Diagnostics of the bundle emitter for inputs it refuses to encode wrongly.

#include <cstdint>
#include <string>

#include "diag/messages.h"

namespace Log {

// The bytes in a branch's delay slots must fit the 8-bit count field of the
// branch; a larger sum would be cut and the branch would land wrongly.
inline constexpr MessageForm MSG_ASM_ERR_DELAY_SLOT_BYTES_OVERFLOW_FORM{
    "Delay slots of %s hold %u bytes, more than its 8-bit byte count field can hold", TextRule::Formatted, -1, 2};
class MSG_ASM_ERR_DELAY_SLOT_BYTES_OVERFLOW final
    : public Message<FileErrorMessage, MSG_ASM_ERR_DELAY_SLOT_BYTES_OVERFLOW_FORM, std::string, uint32_t> {
public:
    using Message::Message;
};

}  // namespace Log
