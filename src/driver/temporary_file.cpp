#include "driver/temporary_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <utility>

#include "driver/signal_cleanup.h"

// mkstemp makes the file readable by its owner only; the output it replaces
// should get the permissions any new file of this process gets.
static mode_t permissionsOfNewFiles() {
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return static_cast<mode_t>(0666 & ~mask);
}

// Each step below that makes, renames or removes the temporary changes the
// table of held temporaries with it, the signals that can arrive at any
// moment held back meanwhile: a signal that ends the run finds every
// temporary that exists in the table.

bool TemporaryFile::createBeside(const std::string& path) {
    remove();
    // The name is made before the crash signals are held back: no allocation
    // runs while they are.
    std::string name = path + "_tmpXXXXXX";
    int descriptor = -1;
    {
        // A crash signal sent with kill is held back too: between the
        // creation and the entry it would find the temporary outside the
        // table.
        const SignalsHeldBack held(SignalsHeldBack::Held::ALL);
        descriptor = ::mkstemp(name.data());
        if (descriptor >= 0) rememberTemporary(name.c_str());
    }
    if (descriptor < 0) return false;
    ::fchmod(descriptor, permissionsOfNewFiles());
    ::close(descriptor);
    owned = std::move(name);
    return true;
}

void TemporaryFile::remove() {
    if (owned.empty()) return;
    const SignalsHeldBack held;
    ::unlink(owned.c_str());
    forgetTemporary(owned.c_str());
    owned.clear();
}

bool TemporaryFile::moveOnto(const std::string& target) {
    if (owned.empty()) return false;
    const SignalsHeldBack held;
    if (std::rename(owned.c_str(), target.c_str()) != 0) return false;
    forgetTemporary(owned.c_str());
    owned.clear();
    return true;
}
