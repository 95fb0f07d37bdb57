#pragma once
// A run ended by an interrupt, a termination request, a hang-up or a quit
// signal removes the temporary files it holds before it ends, so that no
// half-written output is left behind under a temporary name; it then ends
// as killed by that signal, so that whoever started it sees the
// interruption and not a run that finished.
//
// The signal handler may only make async-signal-safe calls: it reads a fixed
// table of names and unlinks them. The table is changed only while those
// signals are held back, so the handler never sees a name half written, and
// a temporary's creation or removal and its entry in the table happen as one
// step for the handler.

#include <signal.h>

// Installs the handler for the four signals. A signal the process was started
// with ignored stays ignored: whoever started it asked for that.
void removeTemporariesWhenInterrupted();

// Holds the four signals back while it lives; one that arrives meanwhile is
// handled when it ends.
class InterruptsHeldBack {
public:
    InterruptsHeldBack();
    ~InterruptsHeldBack();
    InterruptsHeldBack(const InterruptsHeldBack&) = delete;
    InterruptsHeldBack& operator=(const InterruptsHeldBack&) = delete;

private:
    sigset_t previous;
};

// Enters the path of a temporary the run now holds; false when the table is
// full or the path too long for it (the temporary is then only not removed
// on an interrupt). Called with the signals held back.
bool rememberTemporary(const char* path);
// Takes the path out of the table. Called with the signals held back.
void forgetTemporary(const char* path);
