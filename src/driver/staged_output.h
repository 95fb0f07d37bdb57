#pragma once
// One output of the run (an object, listing or preprocessed dump, the error
// file), written under a temporary name and put in place only once complete:
// a write that fails, or a file left by an exception, never costs the file
// that was there, and no temporary stays behind. Where it goes is decided by
// what its name leads to (driver/output_target.h); on every road the file
// that will actually be written is checked, when the output is put in place,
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
    // Whether the output is written through what its name leads to (a
    // descriptor the run was started with, a device, a FIFO) instead of
    // being renamed onto its name. Known once create() has run.
    bool inPlace() const {
        return target.road == OutputTarget::Road::DESCRIPTOR || target.road == OutputTarget::Road::NODE;
    }

    // How the output is written: the object's writer seeks; the listing and
    // the dump are written from start to end.
    enum class Writer { Seeking, Streaming };
    // Makes the file to write: beside the output, or in the system's
    // temporary folder for an output written through what its name leads to.
    // A streamed output whose path is a folder cannot be made: it is refused
    // at once, before the file is assembled; so is an output that would be
    // made in a device or process file system, whose name cannot be
    // resolved, or that names a descriptor the run cannot write through.
    // False when the file cannot be made.
    bool create(Writer writer);
    // Reports why create() failed: the output's own refusal with the
    // system's reason, a temporary folder that cannot be used, or else that
    // the file the caller names `shown` cannot be created.
    void reportNotCreated(const std::string& shown) const;
    // Whether create() failed since what the name leads to cannot be written
    // through (a descriptor the run cannot write, a socket): a refusal the
    // run can know before it assembles anything.
    bool refused() const;
    // The write failed and was reported: the output keeps what it held.
    void markFailed() { failed = true; }
    // Removes the temporary, leaving the output as it was.
    void discard() { temporary.remove(); }
    // Puts the written file in place of the output and reports what stops
    // it (the output is a file the run read, the rename or copy fails); the
    // temporary is gone afterwards either way. False when the output was not
    // replaced, whether reported here or failed before.
    bool putInPlace();
    // Removes a file of an earlier run at the output's place, so that no
    // stale output is taken for the new one; one that the run has read is
    // left as it is, and a directory is the user's: both are reported.
    void removeStale() const;

private:
    bool placeSparesFilesRead() const;
    bool writeThrough();
    void reportFileRead() const;

    std::string output;
    Role role = Role::OUTPUT;
    OutputTarget target;
    // The temporary folder that could not take the file of an output
    // written through what its name leads to.
    std::string unusableFolder;
    bool created = false;
    bool failed = false;
    TemporaryFile temporary;
};

// Reports an output refused for what its name leads to, with the system's
// reason (an errno value).
void reportOutputRefused(const std::string& output, int reason);
