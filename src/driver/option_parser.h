#pragma once
// The command-line parser: fills AsmOptions and the include-path list, opens
// the Logger's error file and gives it the warnings disabled on the command
// line. Every rejected argument is reported through the Logger.

#include <cstdint>
#include <string>

// True when the run may go on (also after "-h"), false after a reported error.
bool parseCommandLine(int32_t argc, char** argv);

// Reads the value of "-forceDelaySlots:" and "-forceLoadDelay:": a base-10
// signed 32-bit number, optionally after white space and a sign, whose digits
// must end the text.
bool parseSwitchDecimal(const std::string& text, int32_t& value);

// The most load-delay cycles the code analyzer can model.
inline constexpr uint32_t maxForcedLoadDelay = 64;
