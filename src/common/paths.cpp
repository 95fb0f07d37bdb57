/*
 * Builds, splits and probes file names as plain text; the disk is consulted only to test a
 * candidate file and to ask for the working directory. An include lookup cleans the name, joins it
 * to a directory, unifies the separators and probes the result, first beside the including file
 * and then along the given list. The list comes in as a parameter, so the lookups themselves never
 * touch the shared includePaths.
 */
#include "common/paths.h"

#include <boost/algorithm/string/trim.hpp>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

#include "common/tokenizer.h"

// Constant initialization makes the empty vector usable even from other files' static
// initializers.
constinit std::vector<std::string> includePaths;

bool isPathSeparator(char c) { return c == '/' || c == '\\'; }

namespace {

// Enough for most folders; a deeper one costs a second call or a few.
constexpr size_t CURRENT_DIRECTORY_FIRST_GUESS = 256;

// A walk from the end: find_last_of searches its set once per character.
size_t lastSeparator(const std::string& path) {
    // Testing before the decrement ends the unsigned count at 0, so an empty path skips the loop.
    for (size_t i = path.size(); i-- > 0;)
        if (isPathSeparator(path[i])) return i;
    return std::string::npos;
}

std::string cleanIncludeName(const std::string& name) {
    // Blanks go first, so that a quote stands at the very edge of the text unquote gets.
    return unquote(boost::algorithm::trim_copy(name));
}

}  // namespace

std::string replaceExtension(const std::string& path, const std::string& extension) {
    size_t separator = lastSeparator(path);
    size_t nameStart = separator == std::string::npos ? 0 : separator + 1;
    size_t dot = path.rfind('.');
    // Only a dot in the last component starts an extension: "out.d/main" has its dot at 3 but its
    // name at 6, so "lst" gives "out.d/main.lst".
    if (dot != std::string::npos && dot >= nameStart)
        return path.substr(0, dot) + "." + extension;
    return path + "." + extension;
}

std::string joinPath(const std::string& directory, const std::string& name) {
    std::string head = directory.empty() ? std::string(".") : directory;
    // A root "/" trims to nothing, and the "/" added below restores it.
    if (!directory.empty())
        trimTrailingSeparators(head);
    std::string tail = name;
    trimLeadingSeparators(tail);
    return head + "/" + tail;
}

// A directory opens for reading on some systems but is no file to read.
bool fileExists(const std::string& path) {
    struct stat status {};
    if (path.empty() || stat(path.c_str(), &status) != 0 || S_ISDIR(status.st_mode))
        return false;
    // Opening the file also tests read permission: an unreadable file counts as absent.
    std::ifstream file(path, std::ios::in | std::ios::binary);
    return file.is_open();
}

FoundFile searchIncludePaths(const std::string& name, const std::vector<std::string>& directories) {
    std::string cleanName = cleanIncludeName(name);
    // The first match wins, so the list's order is its priority.
    for (const std::string& directory : directories) {
        std::string candidate = normalizeSeparators(joinPath(directory, cleanName));
        if (fileExists(candidate))
            return {true, candidate};
    }
    return {false, std::string()};
}

FoundFile resolveIncludeFile(const std::string& name, const std::vector<std::string>& directories,
                             const std::string& baseDirectory) {
    std::string candidate = normalizeSeparators(joinPath(baseDirectory, cleanIncludeName(name)));
    if (fileExists(candidate))
        return {true, candidate};
    // Takes the raw name, because the search does its own cleaning.
    return searchIncludePaths(name, directories);
}

// A build tree may lie deeper than any buffer guessed in advance: the
// buffer grows until the whole name fits.
std::string currentDirectory() {
    std::string buffer(CURRENT_DIRECTORY_FIRST_GUESS, '\0');
    for (;;) {
        if (getcwd(buffer.data(), buffer.size()) != nullptr) {
            buffer.resize(std::strlen(buffer.c_str()));
            return buffer;
        }
        // ERANGE alone means the buffer is too small (256, then 512, 1024); any other error would
        // repeat forever.
        if (errno != ERANGE)
            return std::string();
        buffer.resize(buffer.size() * 2);
    }
}

std::string directoryOf(const std::string& path) {
    size_t separator = lastSeparator(path);
    if (separator == std::string::npos)
        return std::string();
    std::string directory = path.substr(0, separator);
    // A doubled separator leaves one behind: "a//b" is cut to "a/", then trimmed to "a".
    trimTrailingSeparators(directory);
    return directory;
}

std::string fileNameOf(const std::string& path) {
    size_t separator = lastSeparator(path);
    return separator == std::string::npos ? path : path.substr(separator + 1);
}

std::string normalizeSeparators(const std::string& path) {
    std::string result;
    result.reserve(path.size());
    for (char c : path) {
        if (!isPathSeparator(c)) {
            // Runs collapse whatever their mix: "a\\/b" becomes "a/b".
            result += c;
        } else if (result.empty() || result.back() != '/') {
            result += '/';
        }
    }
    return result;
}

void trimLeadingSeparators(std::string& path) {
    size_t first = path.find_first_not_of("/\\");
    path.erase(0, first == std::string::npos ? path.size() : first);
}

void trimTrailingSeparators(std::string& path) {
    size_t last = path.find_last_not_of("/\\");
    path.erase(last == std::string::npos ? 0 : last + 1);
}

std::string stripDotSlash(const std::string& path) {
    // Removes a single prefix: "././a" becomes "./a".
    if (path.compare(0, 2, "./") == 0)
        return path.substr(2);
    if (path == ".")
        return std::string();
    return path;
}

FileOperand readFileOperand(std::string_view operand, std::string& name) {
    if (operand.empty() || operand.front() != '"') {
        name.assign(operand);
        return FileOperand::NAME;
    }
    const QuotedSpan quoted = splitQuoted(operand);
    if (!quoted.closed) {
        // The name is set on failure too, here with its opening quote.
        name.assign(operand);
        return FileOperand::QUOTE_NOT_CLOSED;
    }
    name.assign(quoted.inside);
    return quoted.after.find_first_not_of(' ') == std::string_view::npos ? FileOperand::NAME
                                                                          : FileOperand::TEXT_AFTER_NAME;
}
