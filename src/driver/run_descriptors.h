#pragma once
// The descriptors a run was started with. An output may name one of them
// ("/dev/stdout", "/dev/fd/3", a link to "/proc/self/fd/1"): it is then
// written through that open descriptor, where whoever started the run
// expects it (at its offset, appended after what is there), never by opening
// its file anew at offset 0 or by renaming a file over it.

#include "common/file_identity.h"

// A standard descriptor (input, output, error) closed when the process
// starts is held open on the null device, so that no file the run opens
// takes its number and receives what was meant for it. It is held with the
// other access mode, so that using it fails as using a closed descriptor
// does: a line printed on a closed standard output is still a lost line.
// Called once, before anything is opened.
void holdClosedStandardDescriptors();

// Notes the descriptors open as the run starts, before it opens any file of
// its own; the held standard descriptors are none of them.
void noteRunDescriptors();

// The descriptor of the run's start that is the file of this identity; -1
// when none is.
int runDescriptorOf(const FileIdentity& identity);
