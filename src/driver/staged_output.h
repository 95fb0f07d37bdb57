#pragma once
// One output of the run (an object, listing or preprocessed dump, the error
// file), written under a temporary name and put in place only once complete:
// a write that fails, or a file left by an exception, never costs the file
// that was there, and no temporary stays behind. Where it goes is decided by
// what its name opens (driver/output_target.h); on every road the file that
// will actually be written is checked, when the output is put in place,
// against every file the run has read: an included or binary-included file
// is only known once it has been read.

#include <string>

#include "driver/output_target.h"
#include "driver/temporary_file.h"

class StagedOutput {
public:
    // What the output is, as its messages name it.
    enum class Role { OUTPUT, ERROR_FILE };

    StagedOutput() = default;
    explicit StagedOutput(std::string outputPath, Role role = Role::OUTPUT);

    const std::string& outputPath() const { return output; }
    // The path the writer opens; empty until create() succeeds.
    const std::string& writtenPath() const { return temporary.path(); }
    // The name errors give the temporary: the part that every run shares.
    // An output with no temporary beside it goes by its own name.
    std::string shownTemporary() const;
    // Whether the output is written through what its name opens (a device,
    // a FIFO, a socket, a descriptor the run was started with) instead of
    // being renamed onto its name. Known once create() has run.
    bool inPlace() const {
        return target.road == OutputTarget::Road::DESCRIPTOR || target.road == OutputTarget::Road::NODE;
    }
    // The descriptor the run was started with that the output is written
    // through; -1 when none. Known once create() has run.
    int runDescriptor() const { return target.road == OutputTarget::Road::DESCRIPTOR ? target.descriptor : -1; }
    // The name a stale output is removed by: the output's folder with its
    // links resolved. Known once create() has run.
    const std::string& placedPath() const { return target.placedPath; }

    // How the output is written: the object's writer seeks; the listing and
    // the dump are written from start to end.
    enum class Writer { Seeking, Streaming };
    // Makes the file to write: beside the output, or in the system's
    // temporary folder for an output written through what its name opens.
    // A streamed output whose path is a folder cannot be made: it is refused
    // at once, before the file is assembled; so is an output that would be
    // made in a device or process file system, or whose name cannot be
    // resolved. False when the file cannot be made.
    bool create(Writer writer);
    // The write failed and was reported: the output keeps what it held.
    void markFailed() { failed = true; }
    // Removes the temporary, leaving the output as it was.
    void discard() { temporary.remove(); }
    // Puts the written file in place of the output and reports what stops
    // it (the output is a file the run read, the rename or copy fails); the
    // temporary is gone afterwards either way. False when the output was not
    // replaced, whether reported here or failed before.
    bool putInPlace();

    // False (after reporting it) when the file at the output's place is one
    // the run has read: it is then to be left as it is.
    bool placeSparesFilesRead() const;

private:
    bool writeThrough();
    void reportFileRead() const;

    std::string output;
    Role role = Role::OUTPUT;
    OutputTarget target;
    bool created = false;
    bool failed = false;
    TemporaryFile temporary;
};
