#include "driver/signal_cleanup.h"

#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>

namespace {

// Signals that reach the run at any moment, from outside its own code: sent
// with kill, or by the system for a closed pipe, a spent CPU-time limit, a
// timer, a power failure or possible input or output on a descriptor set to
// signal it. The real-time signals are among them too (forEachAsyncEndingSignal):
// their range is known only at run time.
const int ASYNC_ENDING_SIGNALS[] = {
    SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE, SIGXCPU, SIGALRM, SIGVTALRM, SIGPROF, SIGUSR1, SIGUSR2,
#if defined(__linux__)
    // Linux ends a process by these by default; a system that has them too
    // may ignore one by default, and a run must not end by it there.
#ifdef SIGPOLL
    SIGPOLL,
#endif
#ifdef SIGPWR
    SIGPWR,
#endif
#ifdef SIGSTKFLT
    SIGSTKFLT,
#endif
#endif
};
// Signals that a fault in the run's own code raises (or abort(), or kill).
const int CRASH_SIGNALS[] = {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT, SIGTRAP, SIGSYS};

template <typename Visit>
void forEachAsyncEndingSignal(Visit visit) {
    for (int signalNumber : ASYNC_ENDING_SIGNALS) visit(signalNumber);
#if defined(SIGRTMIN) && defined(SIGRTMAX)
    // Read from the C library: it keeps the lowest real-time signals for its
    // own threads and counts the range from above them.
    const int last = SIGRTMAX;
    for (int signalNumber = SIGRTMIN; signalNumber <= last; ++signalNumber) visit(signalNumber);
#endif
}

// A run holds at most an object, a listing, a dump and the error file at
// once; the rest is room to spare.
const int TEMPORARY_SLOTS = 8;

// A temporary is known by the folder it was made in, held open, and its
// name there: the handler removes it from that folder whatever became of
// the folder's own name. Some file systems take names longer than most do:
// the name is kept in room of its own length, made while the slot is free
// (makeRoomForTemporaryName), since nothing may be allocated while the
// signals are held back. Such room is kept for the next temporary.
struct TemporarySlot {
    volatile sig_atomic_t used;
    int folder;
    char* name;
    size_t room;
};

TemporarySlot heldTemporaries[TEMPORARY_SLOTS];

// What each handled signal did before the run set its handler, by signal
// number; written while the signal is held back, before the handler can run,
// and read only by the handler.
struct sigaction actionsBefore[NSIG];

// A stack overflow can only be handled on a stack of its own. Far more than
// the handler needs, and in untouched memory until a crash uses it.
alignas(16) char crashStack[64 * 1024];

struct EndingSignalSets {
    // The signals from outside the run's own code.
    sigset_t fromOutside;
    // Those and the crash signals.
    sigset_t all;
};

// Made once: a run holds signals back at each temporary it makes, renames or
// removes.
const EndingSignalSets& endingSignalSets() {
    static const EndingSignalSets sets = [] {
        EndingSignalSets made;
        sigemptyset(&made.fromOutside);
        forEachAsyncEndingSignal([&](int signalNumber) { sigaddset(&made.fromOutside, signalNumber); });
        made.all = made.fromOutside;
        for (int signalNumber : CRASH_SIGNALS) sigaddset(&made.all, signalNumber);
        return made;
    }();
    return sets;
}

extern "C" void removeHeldTemporariesAndHandOver(int signalNumber, siginfo_t* info, void* context) {
    for (TemporarySlot& slot : heldTemporaries) {
        if (slot.used) ::unlinkat(slot.folder, slot.name, 0);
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

// Sets the handler and reads what was there in one call, and puts back what
// was there when the handler must not take the signal: the common case, a
// signal at its default action, costs a single call. Called with the signal
// held back, so that it never reaches the handler before its previous action
// is known, nor the handler meanwhile in place of an ignored one (a signal
// held back while ignored is dropped when ignored again) or of a handler
// that is put back.
void takeOver(int signalNumber, TakenOver which, const struct sigaction& handler) {
    if (signalNumber <= 0 || signalNumber >= NSIG) return;
    // Read straight into the table: the handler reads an entry only for a
    // signal it is set for.
    struct sigaction& before = actionsBefore[signalNumber];
    if (::sigaction(signalNumber, &handler, &before) != 0) return;
    const bool leftAsBefore =
        before.sa_handler == SIG_IGN || (which == TakenOver::WhenDefault && before.sa_handler != SIG_DFL);
    if (leftAsBefore) ::sigaction(signalNumber, &before, nullptr);
}

}  // namespace

void removeTemporariesWhenEndedBySignal() {
    // Set once for the process: a second time would read the run's own
    // handler as the action before it, and a signal would then call that
    // handler again and again instead of ending the run.
    static bool installed = false;
    if (installed) return;
    installed = true;
    provideCrashStack();
    const EndingSignalSets& sets = endingSignalSets();
    struct sigaction handler {};
    handler.sa_sigaction = removeHeldTemporariesAndHandOver;
    handler.sa_flags = SA_SIGINFO;
    // A signal from outside during the removal waits; the first one ends the
    // run.
    handler.sa_mask = sets.fromOutside;
    struct sigaction crashHandler = handler;
    crashHandler.sa_flags |= SA_ONSTACK;
    const SignalsHeldBack held(SignalsHeldBack::Held::ALL);
    forEachAsyncEndingSignal([&](int signalNumber) { takeOver(signalNumber, TakenOver::WhenDefault, handler); });
    for (int signalNumber : CRASH_SIGNALS) takeOver(signalNumber, TakenOver::WhenDefaultOrHandled, crashHandler);
}

SignalsHeldBack::SignalsHeldBack(Held held) {
    const EndingSignalSets& sets = endingSignalSets();
    ::sigprocmask(SIG_BLOCK, held == Held::ALL ? &sets.all : &sets.fromOutside, &previous);
}

// What the held step left in errno stays for its caller to read.
SignalsHeldBack::~SignalsHeldBack() {
    const int reason = errno;
    ::sigprocmask(SIG_SETMASK, &previous, nullptr);
    errno = reason;
}

void makeRoomForTemporaryName(size_t length) {
    TemporarySlot* firstFree = nullptr;
    for (TemporarySlot& slot : heldTemporaries) {
        if (slot.used) continue;
        if (slot.room > length) return;
        if (firstFree == nullptr) firstFree = &slot;
    }
    if (firstFree == nullptr) return;
    // The handler reads no free slot: its room may change.
    delete[] firstFree->name;
    firstFree->name = nullptr;
    firstFree->room = 0;
    firstFree->name = new char[length + 1];
    firstFree->room = length + 1;
}

bool rememberTemporary(int folder, const char* name) {
    const size_t length = std::strlen(name);
    for (TemporarySlot& slot : heldTemporaries) {
        if (slot.used || slot.room <= length) continue;
        slot.folder = folder;
        std::memcpy(slot.name, name, length + 1);
        // The name is whole before the slot counts.
        std::atomic_signal_fence(std::memory_order_release);
        slot.used = 1;
        return true;
    }
    return false;
}

void forgetTemporary(int folder, const char* name) {
    for (TemporarySlot& slot : heldTemporaries) {
        if (slot.used && slot.folder == folder && std::strcmp(slot.name, name) == 0) {
            slot.used = 0;
            return;
        }
    }
}
