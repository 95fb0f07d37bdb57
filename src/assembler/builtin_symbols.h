#pragma once
// The values of the built-in symbols and the symbol look-ups of the symbol
// directives.

#include <array>
#include <cstdint>
#include <string>

#include "common/version.h"

struct ObjectFile;

// The four numbers joined by points, each as a signed decimal.
std::string formatCodeVersion(const std::array<uint32_t, 4>& version);
// "" for a name that is no built-in symbol.
std::string builtinSymbolValue(ObjectFile& objectFile, const std::string& name, const std::string& fileName, uint32_t lineNumber,
                               const std::array<uint32_t, 4>& codeVersion, uint32_t csrOffset);
// Value and section of a defined symbol; -1 and section 0xFFFF (reported at
// the file and line) when there is none.
int32_t symbolValue(ObjectFile& objectFile, const std::string& name, uint16_t& section, const std::string& file, uint32_t line);
