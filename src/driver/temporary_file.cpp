#include "driver/temporary_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <string>
#include <utility>

#include "driver/run_descriptors.h"
#include "driver/signal_cleanup.h"

namespace {

constexpr char UNIQUE_SUFFIX[] = "_tmpXXXXXX";
constexpr size_t UNIQUE_CHARACTERS = 6;
// As many names as are tried before the folder is taken to refuse new files.
constexpr int NAMES_TRIED = 100;

// Writes six characters that differ at each call and from one process to
// another, as a name made unique by the system's own temporary files is.
void makeUnique(char* characters) {
    static constexpr char LETTERS[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
    static uint64_t state = 0;
    if (state == 0) {
        struct timespec now {};
        ::clock_gettime(CLOCK_REALTIME, &now);
        state = (static_cast<uint64_t>(now.tv_sec) * 1000000000u + static_cast<uint64_t>(now.tv_nsec)) ^
                (static_cast<uint64_t>(::getpid()) << 32);
    }
    state += 0x9E3779B97F4A7C15u;
    uint64_t mixed = state;
    mixed = (mixed ^ (mixed >> 30)) * 0xBF58476D1CE4E5B9u;
    mixed = (mixed ^ (mixed >> 27)) * 0x94D049BB133111EBu;
    mixed ^= mixed >> 31;
    for (size_t i = 0; i < UNIQUE_CHARACTERS; ++i) {
        characters[i] = LETTERS[mixed % (sizeof LETTERS - 1)];
        mixed /= sizeof LETTERS - 1;
    }
}

}  // namespace

// Each step below that makes, renames or removes the temporary changes the
// table of held temporaries with it, the signals that can arrive at any
// moment held back meanwhile: a signal that ends the run finds every
// temporary that exists in the table.

bool TemporaryFile::createIn(int heldFolder, const std::string& folderName, const std::string& name) {
    remove();
    if (createNamed(heldFolder, folderName, name)) return true;
    // An output name near the longest the folder takes leaves no room for
    // the suffix: the temporary then takes the run's own short name, and
    // the rename still gives the output the name asked for.
    return errno == ENAMETOOLONG && name != RUN_TEMPORARY_NAME &&
           createNamed(heldFolder, folderName, RUN_TEMPORARY_NAME);
}

bool TemporaryFile::createNamed(int heldFolder, const std::string& folderName, const std::string& name) {
    // Everything is made before the crash signals are held back: no
    // allocation runs while they are.
    OwnedDescriptor copy(::fcntl(heldFolder, F_DUPFD_CLOEXEC, 0));
    if (!copy.valid()) return false;
    std::string unique = name + UNIQUE_SUFFIX;
    makeRoomForTemporaryName(unique.size());
    char* const characters = unique.data() + unique.size() - UNIQUE_CHARACTERS;
    for (int tried = 0; tried < NAMES_TRIED; ++tried) {
        makeUnique(characters);
        int descriptor = -1;
        {
            // A crash signal sent with kill is held back too: between the
            // creation and the entry it would find the temporary outside
            // the table. The mode gives the permissions any new file of
            // this process gets.
            const SignalsHeldBack held(SignalsHeldBack::Held::ALL);
            descriptor = ::openat(copy.get(), unique.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
            if (descriptor >= 0) rememberTemporary(copy.get(), unique.c_str());
        }
        if (descriptor < 0) {
            if (errno == EEXIST) continue;
            return false;
        }
        ::close(descriptor);
        folder = std::move(copy);
        owned = std::move(unique);
        // Through the descriptor folder the writer opens the very file made
        // here, in the held folder.
        written = runDescriptorFolderKnown()
                      ? "/proc/self/fd/" + std::to_string(folder.get()) + "/" + owned
                      : (folderName == "/" ? "" : folderName) + "/" + owned;
        return true;
    }
    errno = EEXIST;
    return false;
}

void TemporaryFile::remove() {
    if (owned.empty()) return;
    {
        const SignalsHeldBack held;
        ::unlinkat(folder.get(), owned.c_str(), 0);
        forgetTemporary(folder.get(), owned.c_str());
        folder.reset();
    }
    owned.clear();
    written.clear();
}

bool TemporaryFile::moveOnto(const std::string& name) {
    if (owned.empty()) return false;
    {
        const SignalsHeldBack held;
        if (::renameat(folder.get(), owned.c_str(), folder.get(), name.c_str()) != 0) return false;
        forgetTemporary(folder.get(), owned.c_str());
        folder.reset();
    }
    owned.clear();
    written.clear();
    return true;
}
