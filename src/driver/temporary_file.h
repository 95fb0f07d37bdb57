#pragma once
// Temporary output files, made with a name of their own in the folder of the
// file they will replace, so that two runs writing the same output at once
// never share one, and a rename puts the finished file in place in one step.

#include <string>

// Owns one temporary file until it is renamed into place: whatever road
// leaves its owner, an exception included, removes a temporary that did not
// become an output; so does a signal that ends the run (driver/signal_cleanup.h).
class TemporaryFile {
public:
    TemporaryFile() = default;
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    ~TemporaryFile() { remove(); }

    // Creates the temporary beside `path`: an empty file named after `path`
    // plus "_tmp" and six unique characters, with the permissions a new file
    // of this process gets; false when it cannot be created.
    bool createBeside(const std::string& path);
    // The temporary's path; empty when none is owned.
    const std::string& path() const { return owned; }
    bool exists() const { return !owned.empty(); }
    // Removes the temporary now.
    void remove();
    // Renames the temporary onto `target` in one step; it then belongs to
    // the target. False, with errno telling why, when the rename fails: the
    // temporary is still owned.
    bool moveOnto(const std::string& target);

private:
    std::string owned;
};
