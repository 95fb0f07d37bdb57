#include "driver/signal_cleanup.h"

#include <limits.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>

namespace {

// Signals that reach the run at any moment, from outside its own code: sent
// with kill, or by the system for a closed pipe, a spent CPU-time limit or a
// timer.
const int ASYNC_ENDING_SIGNALS[] = {SIGINT,  SIGTERM, SIGHUP,    SIGQUIT, SIGPIPE, SIGXCPU,
                                    SIGALRM, SIGVTALRM, SIGPROF, SIGUSR1, SIGUSR2};
// Signals that a fault in the run's own code raises (or abort(), or kill).
const int CRASH_SIGNALS[] = {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT, SIGTRAP, SIGSYS};

// A run holds at most an object, a listing, a dump and the error file at
// once; the rest is room to spare.
const int TEMPORARY_SLOTS = 8;

struct TemporarySlot {
    volatile sig_atomic_t used;
    char path[PATH_MAX];
};

TemporarySlot heldTemporaries[TEMPORARY_SLOTS];

// What each handled signal did before the run set its handler, by signal
// number; written before the handler is set, read only by the handler.
struct sigaction actionsBefore[NSIG];

// A stack overflow can only be handled on a stack of its own. Far more than
// the handler needs, and in untouched memory until a crash uses it.
alignas(16) char crashStack[64 * 1024];

sigset_t asyncEndingSignals() {
    sigset_t set;
    sigemptyset(&set);
    for (int signalNumber : ASYNC_ENDING_SIGNALS) sigaddset(&set, signalNumber);
    return set;
}

extern "C" void removeHeldTemporariesAndHandOver(int signalNumber, siginfo_t* info, void* context) {
    for (TemporarySlot& slot : heldTemporaries) {
        if (slot.used) ::unlink(slot.path);
    }
    // The signal goes on as if this handler had never been set: a handler of
    // the runtime gets the same arguments, and once it is back in place, a
    // fault that recurs when the faulting instruction runs again goes to it
    // directly.
    const struct sigaction& before = actionsBefore[signalNumber];
    ::sigaction(signalNumber, &before, nullptr);
    if (before.sa_handler != SIG_DFL) {
        if ((before.sa_flags & SA_SIGINFO) != 0) {
            before.sa_sigaction(signalNumber, info, context);
        } else {
            before.sa_handler(signalNumber);
        }
        return;
    }
    // Ends the process the way the signal would have without a handler,
    // whether it came from a fault or from kill.
    sigset_t thisSignal;
    sigemptyset(&thisSignal);
    sigaddset(&thisSignal, signalNumber);
    ::sigprocmask(SIG_UNBLOCK, &thisSignal, nullptr);
    ::raise(signalNumber);
    ::_exit(128 + signalNumber);
}

// Sets up the crash stack unless the process has one already (a sanitizer
// runtime sets its own).
void provideCrashStack() {
    stack_t current {};
    if (::sigaltstack(nullptr, &current) != 0 || (current.ss_flags & SS_DISABLE) == 0) return;
    stack_t own {};
    own.ss_sp = crashStack;
    own.ss_size = sizeof crashStack;
    ::sigaltstack(&own, nullptr);
}

// Which signals the run's handler is set for, by what they do before.
enum class TakenOver {
    // Only those at their default action: one that something in the process
    // handles already need not end the process, and a profiler's clock ticks
    // must not cost the run its temporaries.
    WhenDefault,
    // Those with a handler too, which gets the signal after the removal: a
    // crash handler ends the process or the crash recurs.
    WhenDefaultOrHandled,
};

template <size_t Count>
void handleSignals(const int (&signalNumbers)[Count], TakenOver which, int flags) {
    struct sigaction handler {};
    handler.sa_sigaction = removeHeldTemporariesAndHandOver;
    handler.sa_flags = SA_SIGINFO | flags;
    // A signal from outside during the removal waits; the first one ends the
    // run.
    handler.sa_mask = asyncEndingSignals();
    for (int signalNumber : signalNumbers) {
        struct sigaction before {};
        if (::sigaction(signalNumber, nullptr, &before) != 0 || before.sa_handler == SIG_IGN) continue;
        if (which == TakenOver::WhenDefault && before.sa_handler != SIG_DFL) continue;
        actionsBefore[signalNumber] = before;
        ::sigaction(signalNumber, &handler, nullptr);
    }
}

}  // namespace

void removeTemporariesWhenEndedBySignal() {
    provideCrashStack();
    handleSignals(ASYNC_ENDING_SIGNALS, TakenOver::WhenDefault, 0);
    handleSignals(CRASH_SIGNALS, TakenOver::WhenDefaultOrHandled, SA_ONSTACK);
}

// The run has one thread: the signals held back in it are held back for the
// whole process. The crash signals are not among them: a fault while one of
// them is blocked makes the kernel kill the process outright, without its
// handler, and the few stores of a table update are no place to expect one.
AsyncSignalsHeldBack::AsyncSignalsHeldBack() {
    const sigset_t held = asyncEndingSignals();
    ::sigprocmask(SIG_BLOCK, &held, &previous);
}

// What the held step left in errno stays for its caller to read.
AsyncSignalsHeldBack::~AsyncSignalsHeldBack() {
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
