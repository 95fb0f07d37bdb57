#include "driver/temporary_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <vector>

#include "driver/signal_cleanup.h"

// mkstemp makes the file readable by its owner only; the output it replaces
// should get the permissions any new file of this process gets.
static mode_t permissionsOfNewFiles() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return static_cast<mode_t>(0666 & ~mask);
}

std::string createTemporaryBeside(const std::string& path) {
    std::string pattern = path + "_tmpXXXXXX";
    std::vector<char> name(pattern.begin(), pattern.end());
    name.push_back('\0');
    const int descriptor = ::mkstemp(name.data());
    if (descriptor < 0) return "";
    ::fchmod(descriptor, permissionsOfNewFiles());
    ::close(descriptor);
    return std::string(name.data());
}

// Each step below that makes, renames or removes the temporary changes the
// table of held temporaries with it, the signals from outside held back
// meanwhile: a signal that ends the run finds every temporary that exists in
// the table.

bool TemporaryFile::createBeside(const std::string& path) {
    remove();
    const AsyncSignalsHeldBack held;
    owned = createTemporaryBeside(path);
    if (!owned.empty()) rememberTemporary(owned.c_str());
    return exists();
}

void TemporaryFile::remove() {
    if (owned.empty()) return;
    const AsyncSignalsHeldBack held;
    ::unlink(owned.c_str());
    forgetTemporary(owned.c_str());
    owned.clear();
}

bool TemporaryFile::moveOnto(const std::string& target) {
    if (owned.empty()) return false;
    const AsyncSignalsHeldBack held;
    if (std::rename(owned.c_str(), target.c_str()) != 0) return false;
    forgetTemporary(owned.c_str());
    owned.clear();
    return true;
}
