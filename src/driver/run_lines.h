#pragma once
// Where the run's own lines go (its messages, "-list", .print), decided by
// what the files are and not by how the outputs are named. A standard
// stream carries an output of the run when the output is written through
// it (a name that leads to its descriptor, whatever it is: a file, a pipe,
// a terminal, the null device) or when it is the file an output is written
// through or renamed onto (by identity: a link to it is the same file).
// - Standard output carries none: the lines go there.
// - Standard output carries one and standard error none: they go to
//   standard error, so that they are neither mixed into that output nor
//   lost with the file it replaces.
// - Both carry one: no line could be kept, so the run is refused before it
//   writes anything, with the reason on standard error, whose file is then
//   left as it is and keeps it.
// The lines printed before the run knows its outputs (the command line's
// own) are held until it does.

struct AsmOptions;

// Decides, once in a run, where its lines go, from the outputs the command
// line asks for as far as it was read, then prints the lines held so far.
// False when the run is refused: the reason has been printed with the held
// lines on standard error, the error file is given up, and no other output
// of the run may be written.
bool releaseRunLines(const AsmOptions& options);
