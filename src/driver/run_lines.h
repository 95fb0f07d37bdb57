#pragma once
// Where the run's own lines go (its messages, "-list", .print), decided by
// what the files are and not by how the outputs are named. A standard
// stream carries an output of the run when the output is written through
// it (a name that leads to its descriptor, whatever it is: a file, a pipe,
// a terminal, the null device) or when it is the file an output is written
// through or renamed onto (by identity: a link to it is the same file).
// An error file written through what its name opens is carried by neither:
// it only adds the run's own messages to what the stream receives.
// - Standard output carries none: the lines go there.
// - Standard output carries one and standard error none: they go to
//   standard error, so that they are neither mixed into that output nor
//   lost with the file it replaces.
// - Both carry one: no line could be kept, so the run is refused before it
//   writes anything, with the reason on standard error, whose file is then
//   left as it is and keeps it.
// The lines printed before the run knows its outputs (the command line's
// own) are held until it does.

#include <string>

#include "diag/standard_output.h"

struct AsmOptions;

// What the run's outputs lead to, each output followed once before
// anything is assembled: where the lines go, and the first output that
// cannot be written through (a descriptor the run was not started with open
// for writing, a socket), so that no file is assembled, and no output
// replaced, for a run that cannot end well.
struct RunOutputsSurvey {
    PrintedLines lines = PrintedLines::ON_STANDARD_OUTPUT;
    // The outputs standard output and standard error carry, when both do.
    bool linesLost = false;
    std::string standardOutputCarries;
    std::string standardErrorCarries;
    // The first output that cannot be written through, and the system's
    // reason (an errno value); 0 when there is none.
    std::string unwritable;
    int refusal = 0;
};

// Surveys the outputs the command line asks for, as far as it was read.
RunOutputsSurvey surveyRunOutputs(const AsmOptions& options);

// Sends the run's lines where the survey says, then prints the lines held
// so far. False when the run is refused: the reason has been printed with
// the held lines on standard error, the error file is given up, and no
// other output of the run may be written.
bool releaseRunLines(const RunOutputsSurvey& survey);

// The same at the end of a run that stopped before it surveyed its outputs;
// true when the lines were released already.
bool releaseRunLines(const AsmOptions& options);
