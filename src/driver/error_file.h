#pragma once
// The "-err" error file. It is written whole first and put in place when the
// run ends, like every output of the run (driver/staged_output.h), so that
// it can take the place of no file the run reads: an input, and also a file
// that an input includes, which is only known once it has been read.

#include <cstdint>

struct AsmOptions;

// Opens the requested error file (once per run; later calls do nothing).
// False, after reporting, when it names one of the inputs or what cannot be
// written through (driver/staged_output.h): it is then not opened and the
// run must stop.
bool openRequestedErrorFile(const AsmOptions& options);

// The run is refused before it writes anything: the error file is neither
// opened nor put in place, and whatever file its name names stays as it is.
void forgoErrorFile();

// Opens the error file if the run ended before it was opened, then closes it
// and puts it in place. Returns the run's status, made 1 when it was 0 and
// the error file could not be written or would have replaced a file the run
// read.
int32_t finishErrorFile(const AsmOptions& options, int32_t status);
