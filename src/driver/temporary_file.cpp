#include "driver/temporary_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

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
