/*
 * Keeps the first failure of standard output as an errno value, and apart from it a flag for lines
 * lost on standard error. Both last until forgetStandardOutputFailures().
 */
#include "diag/standard_output.h"

#include <cerrno>
#include <cstdio>
#include <iostream>

namespace {

int firstFailure = 0;
PrintedLines destination = PrintedLines::ON_STANDARD_OUTPUT;
bool lostElsewhere = false;

}  // namespace

void noteStandardOutputWrite(bool written) {
    if (written || firstFailure != 0) return;
    // Zero means no failure, so a failed write that left errno at 0 is recorded as EIO.
    firstFailure = errno != 0 ? errno : EIO;
}

int standardOutputFailure() {
    // Cleared so that an old errno is not taken for the reason of a failed flush.
    errno = 0;
    std::cout.flush();
    noteStandardOutputWrite(std::fflush(stdout) == 0);
    // A failure whose reason went unseen (a write made with no note).
    noteStandardOutputWrite(!std::cout.fail() && std::ferror(stdout) == 0);
    return firstFailure;
}

void forgetStandardOutputFailures() {
    firstFailure = 0;
    destination = PrintedLines::ON_STANDARD_OUTPUT;
    lostElsewhere = false;
    // The stream's error state is sticky: left set, it would count as a failure of the next run.
    std::cout.clear();
    std::clearerr(stdout);
}

void sendPrintedLines(PrintedLines where) {
    // Lines already buffered go out before the destination changes.
    std::cout.flush();
    std::fflush(stdout);
    destination = where;
}

std::FILE* printedLinesFile() { return destination == PrintedLines::ON_STANDARD_ERROR ? stderr : stdout; }

void notePrintedLinesWrite(bool written) {
    if (destination == PrintedLines::ON_STANDARD_ERROR) lostElsewhere = lostElsewhere || !written;
    else noteStandardOutputWrite(written);
}

bool printedLinesLostElsewhere() { return lostElsewhere; }
