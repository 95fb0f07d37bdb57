#include "driver/temporary_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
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

bool TemporaryFile::createBeside(const std::string& path) {
    remove();
    owned = createTemporaryBeside(path);
    return exists();
}

void TemporaryFile::remove() {
    if (owned.empty()) return;
    ::unlink(owned.c_str());
    owned.clear();
}

bool TemporaryFile::moveOnto(const std::string& target) {
    if (owned.empty() || std::rename(owned.c_str(), target.c_str()) != 0) return false;
    owned.clear();
    return true;
}
