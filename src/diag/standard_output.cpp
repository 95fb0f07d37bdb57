#include "diag/standard_output.h"

#include <stdio.h>

#include <cerrno>
#include <cstdio>
#include <iostream>

namespace {

int firstFailure = 0;
PrintedLines destination = PrintedLines::ON_STANDARD_OUTPUT;
bool lostElsewhere = false;

ssize_t takeAndKeepNothing(void*, const char*, size_t size) { return static_cast<ssize_t>(size); }

// A stream that takes every line and keeps none: the lines that may enter
// neither standard stream.
std::FILE* droppingFile() {
    static std::FILE* const file = [] {
        cookie_io_functions_t functions {};
        functions.write = takeAndKeepNothing;
        return ::fopencookie(nullptr, "w", functions);
    }();
    return file;
}

}  // namespace

void noteStandardOutputWrite(bool written) {
    if (written || firstFailure != 0) return;
    firstFailure = errno != 0 ? errno : EIO;
}

int standardOutputFailure() {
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
    std::cout.clear();
    std::clearerr(stdout);
}

void sendPrintedLines(PrintedLines where) {
    std::cout.flush();
    std::fflush(stdout);
    destination = where;
}

std::FILE* printedLinesFile() {
    switch (destination) {
        case PrintedLines::ON_STANDARD_OUTPUT: break;
        case PrintedLines::ON_STANDARD_ERROR: return stderr;
        case PrintedLines::DROPPED: {
            std::FILE* const dropping = droppingFile();
            if (dropping != nullptr) return dropping;
            // Without a stream of its own a line goes to one opened for
            // reading only, which writes nothing anywhere.
            return stdin;
        }
    }
    return stdout;
}

void notePrintedLinesWrite(bool written) {
    switch (destination) {
        case PrintedLines::ON_STANDARD_OUTPUT: noteStandardOutputWrite(written); break;
        case PrintedLines::ON_STANDARD_ERROR: lostElsewhere = lostElsewhere || !written; break;
        case PrintedLines::DROPPED: lostElsewhere = true; break;
    }
}

bool printedLinesLostElsewhere() { return lostElsewhere; }
