#pragma once
// Where an output of the run goes, decided by what its name leads to and
// never by the text of the name:
// - a name that leads to an entry of the run's descriptor folder
//   ("/dev/stdout", "/dev/fd/3", a link to "/proc/self/fd/1") names that
//   descriptor, and is written through it when the run was started with it
//   open for writing; any other such name is refused;
// - every other name is a name: a file, absent or present, is written
//   beside it and renamed onto it; a device or a FIFO is written through it.
// Nothing is ever created in, or renamed onto a name in, a device or process
// file system, and a name the system cannot resolve to its end is refused.

#include <sys/stat.h>
#include <sys/types.h>

#include <cstdint>
#include <optional>
#include <string>

#include "common/file_identity.h"
#include "driver/owned_descriptor.h"

struct OutputTarget {
    enum class Road : uint8_t {
        // Written under a temporary name in `folder` and renamed onto `last`
        // there (a link there is replaced, as any file is).
        STAGED,
        // Written through the descriptor the run was started with.
        DESCRIPTOR,
        // Written through its name into the device or FIFO it is.
        NODE,
        // Its folder cannot be opened (it does not exist, or is no folder):
        // no temporary can be made for it.
        NO_FOLDER,
        // It would be made in a device or process file system, its name
        // cannot be resolved to its end (a loop of links, a name too long),
        // or it cannot be written through (`refusal`).
        REFUSED,
    };
    Road road = Road::REFUSED;
    // STAGED: the folder of the name as written, held open, and the last part
    // of the name. Renames and removals go there, so a folder link swapped
    // meanwhile cannot send them elsewhere.
    OwnedDescriptor folder;
    std::string folderName;
    std::string last;
    // DESCRIPTOR: the number the run was started with.
    int descriptor = -1;
    // REFUSED: the system's reason (an errno value) when it has one to give.
    int refusal = 0;
    // The file type bits of what the name opens now; 0 when nothing.
    mode_t existingType = 0;
    // DESCRIPTOR, NODE: the file its bytes go into (none for a terminal or
    // the null device, which keep nothing). STAGED: the regular file its
    // name opens now, which the output is meant to replace: nothing else of
    // the run may go into it, or it would be lost with that file.
    std::optional<FileIdentity> receiver;
};

OutputTarget resolveOutputTarget(const std::string& name);

// The file that keeps what is written into a file of this status; none for a
// character device (a terminal, the null device): those are the same through
// any name and keep nothing that could be mixed up.
std::optional<FileIdentity> receivingFile(const struct stat& status);
