#pragma once
// One output of an input file (its object, listing or preprocessed dump),
// written under a temporary name and put in place only once complete: a
// write that fails, or a file left by an exception, never costs the file
// that was there, and no temporary stays behind. The output is also checked,
// when it is put in place, against every file the run has read: an included
// or binary-included file is only known once it has been read.

#include <string>

#include "driver/temporary_file.h"

class StagedOutput {
public:
    StagedOutput() = default;
    explicit StagedOutput(std::string outputPath);

    const std::string& outputPath() const { return output; }
    // The path the writer opens; empty until create() succeeds.
    const std::string& writtenPath() const;
    // The name errors give the temporary: the part that every run shares;
    // an output written through its name has no temporary beside it.
    std::string shownTemporary() const { return intoNode ? output : output + "_tmp"; }
    // Whether the output is written through its name into what it names (a
    // device, a FIFO, a socket, a name leading into /dev or /proc such as
    // "/dev/stdout"): a rename would put a plain file in place of the node
    // or the link. Known once create() has run.
    bool inPlace() const { return intoNode; }

    // How the output is written: the object's writer seeks; the listing and
    // the dump are written from start to end.
    enum class Writer { Seeking, Streaming };
    // Makes the file to write. A seeking writer writes a node's output into
    // a temporary of the system's temporary folder first, since a FIFO
    // cannot seek. A streamed output whose path is a folder cannot be made:
    // it is refused at once, before the file is assembled; so is an output
    // written through its name that does not exist. False when the file
    // cannot be made.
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

private:
    std::string output;
    bool intoNode = false;
    bool created = false;
    bool failed = false;
    TemporaryFile temporary;
};
