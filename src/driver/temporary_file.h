#pragma once
// Temporary output files, made with a name of their own in the folder of the
// file they will replace, so that two runs writing the same output at once
// never share one, and a rename puts the finished file in place in one step.
// The folder is held open from the temporary's creation to its rename or
// removal, and both are made in it: a folder link swapped meanwhile, a
// folder name longer than the system takes in one path, or a current folder
// removed meanwhile change nothing.

#include <string>

#include "driver/owned_descriptor.h"

// The name a temporary takes, before its suffix, where the output's own name
// cannot serve: an output written through what its name leads to, or a name
// too long to take the suffix.
inline constexpr char RUN_TEMPORARY_NAME[] = "corvAsm_output";

// Owns one temporary file until it is renamed into place: whatever road
// leaves its owner, an exception included, removes a temporary that did not
// become an output; so does a signal that ends the run (driver/signal_cleanup.h).
class TemporaryFile {
public:
    TemporaryFile() = default;
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    ~TemporaryFile() { remove(); }

    // Creates the temporary in the folder open on the descriptor `folder`
    // (held on a copy of it): an empty file named `name` plus "_tmp" and six
    // unique characters (RUN_TEMPORARY_NAME in place of `name` when the
    // folder takes no name that long), with the permissions a new file of
    // this process gets; false when it cannot be created. `folderName`
    // names the folder for a writer only where the system shows the run no
    // descriptor folder to reach the held one through.
    bool createIn(int folder, const std::string& folderName, const std::string& name);
    // The path a writer opens the temporary by; empty when none is owned.
    const std::string& path() const { return written; }
    bool exists() const { return !owned.empty(); }
    // Removes the temporary now.
    void remove();
    // Renames the temporary onto `name` in its folder in one step; it then
    // belongs to that name. False, with errno telling why, when the rename
    // fails: the temporary is still owned.
    bool moveOnto(const std::string& name);

private:
    bool createNamed(int folder, const std::string& folderName, const std::string& name);

    OwnedDescriptor folder;
    // The temporary's name in its folder.
    std::string owned;
    std::string written;
};
