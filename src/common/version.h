#pragma once
// The assembler's version and build identifier, as the banner and the
// built-in __VERSION__ symbol both show them.

inline constexpr char ASSEMBLER_VERSION[] = "1.4.0";

// The identifier chosen at build time, or "local" for a build made without one.
const char* assemblerBuildId();
