#pragma once
// Standard output carries the run's messages, its listing and what .print
// writes. A write to it can fail (a full device, a pipe whose reader is gone
// while SIGPIPE is ignored), and the lines lost then must not pass for a
// successful run: each writer notes how its flushed write went, and the end
// of the run asks whether everything reached standard output.

#include <cstdio>

// Notes how a flushed write to standard output went; the reason (errno) of
// the first failure is kept.
void noteStandardOutputWrite(bool written);

// Flushes standard output; 0 when every write of the run reached it, else
// the reason of the first failure (an errno value).
int standardOutputFailure();

// A new run in the process starts with no failure noted, printing on
// standard output.
void forgetStandardOutputFailures();

// Where the run's lines go. While an output of the run is written into the
// file of the run's standard output, they go to standard error, so that the
// file holds that output byte for byte.
enum class PrintedLines { ON_STANDARD_OUTPUT, ON_STANDARD_ERROR };
void sendPrintedLines(PrintedLines where);
// The stream the run's lines are printed on.
std::FILE* printedLinesFile();
// Notes how a flushed write of printed lines went.
void notePrintedLinesWrite(bool written);
// Whether lines the run printed were lost on a standard error that could
// not take them. Such a run has failed, as one whose standard output could
// not take its lines.
bool printedLinesLostElsewhere();
