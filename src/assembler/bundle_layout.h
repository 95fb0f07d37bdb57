#pragma once
// What the bundle layout reads of the platform: the payload width of a unit
// in a size class, which places every unit payload in a bundle's bits.

#include <cstdint>

class AsmPlatform;

// Payload width of a unit (UnitId) in size class 1 to 3; 0 outside.
uint32_t payloadWidth(const AsmPlatform& platform, uint32_t unit, uint32_t sizeClass);
