#pragma once
// Where an output of the run goes, decided by what its name opens and never
// by the text of the name: a file is written beside its place and renamed
// onto it; a device, a FIFO or a socket is written through its name; a file
// the run was started with open (its standard output sent to a file, "3>>f")
// is written through that descriptor. Nothing is ever created in, or renamed
// onto a name in, a device or process file system, and a name the system
// cannot resolve to its end is refused.

#include <sys/stat.h>
#include <sys/types.h>

#include <cstdint>
#include <string>

struct OutputTarget {
    enum class Road : uint8_t {
        // Written under a temporary name in the folder of placedPath and
        // renamed onto it (a link there is replaced, as any file is).
        STAGED,
        // Written through the descriptor the run was started with.
        DESCRIPTOR,
        // Written through its name into the device, FIFO or socket it is.
        NODE,
        // Its folder cannot be resolved (it does not exist, or the current
        // folder is gone): no temporary can be made for it.
        NO_FOLDER,
        // It would be made in a device or process file system, or its name
        // cannot be resolved to its end (a loop of links, a name too long).
        REFUSED,
    };
    Road road = Road::REFUSED;
    // STAGED: the folder with its links resolved, then the last part of the
    // name as written. Renames and removals go there, so a folder link
    // swapped meanwhile cannot send them elsewhere.
    std::string placedPath;
    // DESCRIPTOR: the number the run was started with.
    int descriptor = -1;
    // The file type bits of what the name opens now; 0 when nothing.
    mode_t existingType = 0;
};

OutputTarget resolveOutputTarget(const std::string& name);

// The descriptor the run was started with that an output is written
// through, by what its name opens (stat); -1 when none. A terminal or the
// null device is the same through any name, so only a file, a pipe or a
// socket has a place that the run's descriptor holds.
int runDescriptorFound(const struct stat& status);
