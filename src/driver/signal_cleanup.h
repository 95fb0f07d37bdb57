#pragma once
// A run ended by a signal removes the temporary files it holds before it
// ends, so that no half-written output is left behind under a temporary
// name. That holds for every signal that ends a process unless it is caught:
// a request to end (an interrupt, a termination request, a hang-up, a quit),
// a closed pipe or pager on its output, a spent CPU-time limit, a timer, a
// user signal, a power failure, possible input or output on a descriptor set
// to signal it, a coprocessor stack fault, a real-time signal, and a crash (a
// bad memory access, an illegal instruction, an arithmetic fault, an abort, a
// trap, a bad system call). The run then ends as killed by that signal, so
// that whoever started it sees the interruption and not a run that finished;
// a crash handler that was in place before the run set its own (a sanitizer
// runtime's crash report, for one) gets the crash instead and ends the run
// its way. Any other signal that something in the process handles already
// (a profiler's clock ticks) is left to that handler.
//
// The signal handler may only make async-signal-safe calls: it reads a fixed
// table of folders and names and unlinks each name in its folder. The table is changed only while the
// signals that can arrive at any moment are held back, and an entry counts
// only once its name is whole, so the handler never sees a name half
// written; a temporary's creation or removal and its entry in the table
// happen as one step for the handler. A crash signal can arrive at any moment
// too when it is sent with kill: it is held back as well while a temporary is
// made and entered in the table, so that no temporary exists outside it.

#include <signal.h>

#include <cstddef>

// Installs the handler for those signals; the crash handlers run on an
// alternate signal stack, so that a stack overflow still removes the
// temporaries. A signal the process was started with ignored stays ignored:
// whoever started it asked for that. Only the first call sets anything: a
// later one leaves the handlers as they are.
void removeTemporariesWhenEndedBySignal();

// Holds back, while it lives, the signals above; one that arrives meanwhile
// is handled when it ends. The run has one thread: they are held back for
// the whole process.
class SignalsHeldBack {
public:
    enum class Held {
        // Those that come from outside the run's own code, the crash signals
        // let through: a fault while its signal is held back makes the kernel
        // end the process outright, without the handler, so this is the hold
        // for a step that may fault.
        FROM_OUTSIDE,
        // Every one of them, the crash signals too: only around system calls
        // and stores that cannot fault (no allocation, nothing that reads the
        // run's data).
        ALL,
    };
    explicit SignalsHeldBack(Held held = Held::FROM_OUTSIDE);
    ~SignalsHeldBack();
    SignalsHeldBack(const SignalsHeldBack&) = delete;
    SignalsHeldBack& operator=(const SignalsHeldBack&) = delete;

private:
    sigset_t previous;
};

// Makes room in the table for a name of `length` bytes, of any length.
// Called before the signals are held back: it may allocate.
void makeRoomForTemporaryName(size_t length);
// Enters a temporary the run now holds: its name in the folder held open by
// the descriptor `folder`; false when the table is full or no room was made
// for the name (the temporary is then only not removed when a signal ends
// the run). Called with the signals held back.
bool rememberTemporary(int folder, const char* name);
// Takes the temporary out of the table. Called with the signals held back.
void forgetTemporary(int folder, const char* name);
