#pragma once
// The descriptors a run was started with, and the run's own descriptor
// folder ("/proc/self/fd", which "/dev/fd" and "/dev/stdout" lead into). An
// output whose name leads to an entry of that folder names the descriptor of
// the entry: it is written through that open descriptor, where whoever
// started the run expects it (at its offset, appended after what is there),
// never by opening its file anew at offset 0 or by renaming a file over it.

#include <sys/stat.h>

// A standard descriptor (input, output, error) closed when the process
// starts is held open on the null device, so that no file the run opens
// takes its number and receives what was meant for it. It is held with the
// other access mode, so that using it fails as using a closed descriptor
// does: a line printed on a closed standard output is still a lost line.
// Called once, before anything is opened.
void holdClosedStandardDescriptors();

// Notes the descriptors open as the run starts, before it opens any file of
// its own, and the folder that lists them; the held standard descriptors are
// none of them.
void noteRunDescriptors();

// Whether the folder is the run's own descriptor folder. None is when the
// system shows the run no such folder.
bool isRunDescriptorFolder(const struct stat& folder);
bool runDescriptorFolderKnown();

// Why an output cannot be written through the descriptor of this number (an
// errno value), 0 when it can: it must have been open when the run started,
// for writing. One closed then (held, or taken since by a file of the run's
// own) or open only for reading is refused as writing to it would be.
int runDescriptorRefusal(int descriptor);
