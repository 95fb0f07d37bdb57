#pragma once
// Where the run's own lines go (its messages, "-list", .print), decided by
// what the files are and not by how the outputs are named: while the file
// of the run's standard output is the file of an output of the run (one
// written through, or one a renamed output replaces), the lines go to
// standard error, so that they are neither mixed into that output nor lost
// with the file it replaces; when standard error's file is one too, no line
// may enter either, and the lines are dropped, which fails the run as a
// lost line does. The lines
// printed before the run knows its outputs (the command line's own) are
// held until it does.

struct AsmOptions;

// Decides, once in a run, where its lines go, from the outputs the command
// line asks for as far as it was read, then prints the lines held so far.
void releaseRunLines(const AsmOptions& options);
