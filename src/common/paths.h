#pragma once
// File-name helpers: output and listing names, directory and file parts for
// the debug file tables, the include search and the current directory. Both
// '/' and '\' are separators; the paths built here use '/'. None of these
// reports a message: a missing file is a false result for the caller.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The include directories: the "-i:" directories in command-line order, then
// per input file an empty entry (the current directory) and its directory.
// Never cleared during a run: a later input searches what earlier inputs
// added. State of the run, emptied as each run starts.
extern std::vector<std::string> includePaths;

struct FoundFile {
    bool found = false;
    std::string path;  // empty when not found
};

std::string replaceExtension(const std::string& path, const std::string& extension);
std::string joinPath(const std::string& directory, const std::string& name);
bool fileExists(const std::string& path);
FoundFile searchIncludePaths(const std::string& name, const std::vector<std::string>& directories);
// Next to the including file first, then along the include directories.
FoundFile resolveIncludeFile(const std::string& name, const std::vector<std::string>& directories,
                             const std::string& baseDirectory);
// How the operand of a .include or .incbin line reads. A name in double
// quotes ends at its closing quote, as every string does, and is taken as
// written between the quotes; only blanks may follow it. Any other operand
// is the name as written.
enum class FileOperand : uint8_t { NAME, QUOTE_NOT_CLOSED, TEXT_AFTER_NAME };
FileOperand readFileOperand(std::string_view operand, std::string& name);
// The whole working directory, however long; an empty text only when the
// system gives it no name (the folder was removed, or a folder above it may
// not be read).
std::string currentDirectory();
std::string directoryOf(const std::string& path);
std::string fileNameOf(const std::string& path);
bool isPathSeparator(char c);
std::string normalizeSeparators(const std::string& path);
void trimLeadingSeparators(std::string& path);
void trimTrailingSeparators(std::string& path);
std::string stripDotSlash(const std::string& path);
