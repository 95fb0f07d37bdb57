#pragma once
// The "-g" description of the file as one compile unit: .debug_abbrev,
// .debug_info and .debug_aranges.

#include <cstdint>
#include <string>

struct ObjectFile;

// Each returns the index of the section it created.
uint32_t emitAbbrev(ObjectFile& objectFile, const std::string& file);
int32_t emitDebugInfo(ObjectFile& objectFile, uint32_t abbrevIndex, int32_t lineIndex, const std::string& file);
// Nothing happens when infoIndex is -1 (and -1 is returned).
int32_t emitAranges(ObjectFile& objectFile, int32_t infoIndex);
