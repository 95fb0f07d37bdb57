#pragma once
// The one writer of an 8-bit delay-slot byte count into assembled code: the
// count of a SWP, JMP or BRA and the label field of an RPL or RPS.

#include <cstdint>
#include <string>
#include <vector>

// ORs the count into its field, which starts at bit `shift` (0 to 7) of
// code[offset] and runs on into the next byte; bytes beyond the code are not
// touched. A count above 255 is reported at the instruction (file, line),
// naming what measured the delay slots (`owner`), and nothing is written:
// its upper bits would land in the neighbouring unit's payload. True when
// the count was written.
bool storeDelaySlotByteCount(std::vector<uint8_t>& code, uint64_t offset, uint32_t shift, uint32_t count,
                             const std::string& owner, const std::string& file, uint32_t line);
