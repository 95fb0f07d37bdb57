#pragma once
// The fixed keyword tables of the operand fields and their look-ups: memory
// segments, PEU conditions, special registers, float constants and the
// registers reserved for the calling convention.

#include <cstdint>
#include <string>
#include <string_view>

class AsmPlatform;

// Memory segment names: "WINDOW_A" 0 .. "WINDOW_D" 3, "KESTAV_LOCAL" 4 and
// the obsolete "SLICE_LOCAL", which means the same as "KESTAV_LOCAL".
inline constexpr uint32_t KESTAV_LOCAL_SEGMENT = 4;

// The segment number of an (upper-case) name; "SLICE_LOCAL" yields 4. Its
// warning is the caller's (warnIfSliceLocal), once per instruction however
// many variants read the name.
bool memorySegmentIndex(std::string_view name, uint32_t& index);
// The same test without the warning.
bool isMemorySegmentName(std::string_view name);
// Logs warning 23 when the name is "SLICE_LOCAL"; true then.
bool warnIfSliceLocal(std::string_view name, const std::string& file, uint32_t line);

// PEU condition words: the number of the first equal entry ("NONE" 0 ..
// "UO" 8, "NEQ" 14).
bool conditionCodeIndex(std::string_view name, uint32_t& index);

// The platform's special-register names (first match), then "T0" to "T31".
bool specialRegisterIndex(std::string_view name, uint32_t& index, const AsmPlatform& platform);

// Float constants "0.5" 0 .. "255.0" 10, matched as written; a leading "-"
// sets bit 4, a leading "+" is dropped.
bool floatConstantIndex(std::string_view text, uint32_t& index);

// Registers the calling convention reserves ("I19".."I31", "S24".."S31",
// "V24".."V31"), reported under "-ccwarnings".
bool isReservedRegisterName(std::string_view name);
