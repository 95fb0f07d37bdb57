#include "diag/standard_output.h"

#include <cerrno>
#include <cstdio>
#include <iostream>

namespace {

int firstFailure = 0;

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
    std::cout.clear();
    std::clearerr(stdout);
}
