#include "driver/interrupt_cleanup.h"

#include <limits.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>

namespace {

const int INTERRUPTING_SIGNALS[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};

// A run holds at most an object, a listing, a dump and the error file at
// once; the rest is room to spare.
const int TEMPORARY_SLOTS = 8;

struct TemporarySlot {
    volatile sig_atomic_t used;
    char path[PATH_MAX];
};

TemporarySlot heldTemporaries[TEMPORARY_SLOTS];

sigset_t interruptingSignals() {
    sigset_t set;
    sigemptyset(&set);
    for (int signalNumber : INTERRUPTING_SIGNALS) sigaddset(&set, signalNumber);
    return set;
}

extern "C" void removeHeldTemporariesAndEnd(int signalNumber) {
    for (TemporarySlot& slot : heldTemporaries) {
        if (slot.used) ::unlink(slot.path);
    }
    // Ends the process the way the signal would have without a handler.
    struct sigaction byDefault {};
    byDefault.sa_handler = SIG_DFL;
    sigemptyset(&byDefault.sa_mask);
    ::sigaction(signalNumber, &byDefault, nullptr);
    sigset_t thisSignal;
    sigemptyset(&thisSignal);
    sigaddset(&thisSignal, signalNumber);
    ::sigprocmask(SIG_UNBLOCK, &thisSignal, nullptr);
    ::raise(signalNumber);
    ::_exit(128 + signalNumber);
}

}  // namespace

void removeTemporariesWhenInterrupted() {
    struct sigaction handler {};
    handler.sa_handler = removeHeldTemporariesAndEnd;
    // A second signal during the removal waits; the first one ends the run.
    handler.sa_mask = interruptingSignals();
    for (int signalNumber : INTERRUPTING_SIGNALS) {
        struct sigaction inherited {};
        if (::sigaction(signalNumber, nullptr, &inherited) != 0 || inherited.sa_handler == SIG_IGN) continue;
        ::sigaction(signalNumber, &handler, nullptr);
    }
}

// The run has one thread: the signals held back in it are held back for the
// whole process.
InterruptsHeldBack::InterruptsHeldBack() {
    const sigset_t held = interruptingSignals();
    ::sigprocmask(SIG_BLOCK, &held, &previous);
}

// What the held step left in errno stays for its caller to read.
InterruptsHeldBack::~InterruptsHeldBack() {
    const int reason = errno;
    ::sigprocmask(SIG_SETMASK, &previous, nullptr);
    errno = reason;
}

bool rememberTemporary(const char* path) {
    const size_t length = std::strlen(path);
    if (length >= PATH_MAX) return false;
    for (TemporarySlot& slot : heldTemporaries) {
        if (slot.used) continue;
        std::memcpy(slot.path, path, length + 1);
        // The name is whole before the slot counts.
        std::atomic_signal_fence(std::memory_order_release);
        slot.used = 1;
        return true;
    }
    return false;
}

void forgetTemporary(const char* path) {
    for (TemporarySlot& slot : heldTemporaries) {
        if (slot.used && std::strcmp(slot.path, path) == 0) {
            slot.used = 0;
            return;
        }
    }
}
