#include "diag/standard_output.h"

#include <cerrno>
#include <cstdio>
#include <iostream>

namespace {

int firstFailure = 0;
bool onStandardError = false;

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
    onStandardError = false;
    std::cout.clear();
    std::clearerr(stdout);
}

void printOnStandardError() {
    std::cout.flush();
    std::fflush(stdout);
    onStandardError = true;
}

bool printsOnStandardError() { return onStandardError; }

std::FILE* printedLinesFile() { return onStandardError ? stderr : stdout; }

void notePrintedLinesWrite(bool written) {
    if (!onStandardError) noteStandardOutputWrite(written);
}
