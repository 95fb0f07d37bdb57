#pragma once
// Where the run's own lines go (its messages, "-list", .print), decided by
// what the files are and not by how the outputs are named: while the file
// of the run's standard output receives an output of the run, the lines go
// to standard error, so that the file holds that output byte for byte; when
// standard error's file receives one too, no line may enter either, and the
// lines are dropped, which fails the run as a lost line does. The lines
// printed before the run knows its outputs (the command line's own) are
// held until it does.

struct AsmOptions;

// Decides, once in a run, where its lines go, from the outputs the command
// line asks for as far as it was read, then prints the lines held so far.
void releaseRunLines(const AsmOptions& options);
