#pragma once
// The whole control flow of a run: the command line, the platform choice and
// the road of every input file from source to object.

#include <cstdint>
#include <string>

// The run; its result is the process exit status (see exitStatusOf).
int32_t runAssembler(int32_t argc, char** argv);

// The last step of the process: closes standard output and reports a
// failure to write what it still held (on standard error, the run's status
// made non-zero), unless one was reported already.
int32_t closeStandardOutput(int32_t status);

// The exit status a run's result becomes: error counts above 255 stay
// non-zero instead of wrapping to 0, and -1 stays -1.
int exitStatusOf(int32_t runResult);

// Derived output names of one input.
std::string outputObjectPath(const std::string& input, const std::string& outputSwitchValue);
bool namesOutputFile(const std::string& outputSwitchValue);
