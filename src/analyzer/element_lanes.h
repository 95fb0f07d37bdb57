#pragma once
// Vector operands name elements of the instruction's element width, while the
// generation-B analyzer models byte lanes: element e of width w lies in byte
// lane e * w / 8, and byte lane b belongs to element b / (w / 8).

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// The element width in bits that the mnemonic names after its operation
// ("SAU.ADD.I8" 8, "CMU.CPIV.X16" 16), else 32.
uint32_t elementWidthOf(std::string_view mnemonic);

// Which of operands 0 and 1 of an instruction of the mnemonic name a 16-bit
// element (bit 0, bit 1): in generation A the X16 lane copies do, and the
// analyzer, which models 32-bit lanes there, maps element e to lane e/2.
uint32_t halvedOperandsOf(std::string_view mnemonic, bool generationB);

// "V3.2" of a 32-bit instruction is byte lane "V3.8"; element 0, widths of 8
// bits or less and suffixes without a lane are left as they are. The rename
// of an operand whose first dot lies at `dot`: everything from `from` (just
// past the dot) on becomes `lane`; lane is empty when the operand stays as
// it is. Operand resolution renames every dotted vector operand it reads, in
// place.
struct LaneEdit {
    size_t from = 0;
    std::string_view lane;
};
LaneEdit elementToLaneEditAt(uint32_t elementWidth, std::string_view operand, size_t dot);
// "V3.13" of a 32-bit instruction is element "V3.3".
std::string laneToElement(uint32_t elementWidth, const std::string& name);

// Begins with "V" and holds a ".": a vector register written with a lane.
bool isVectorLaneName(const std::string& text);
