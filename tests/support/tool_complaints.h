#pragma once
// What standard object tools (readelf, llvm-dwarfdump) say about an object:
// every diagnostic line they print, except the warnings about relocation
// types they do not know, which this machine number's own types always get.

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "support/run_binary.h"

inline bool toolInstalled(const std::string& tool) {
    return std::system(("command -v " + tool + " >/dev/null 2>&1").c_str()) == 0;
}

inline bool lineMentions(const std::string& line, const char* text) { return line.find(text) != std::string::npos; }

// Runs the tool's command line in the folder; the complaints it printed on
// either output, one per line, and its exit status when that is not 0.
inline std::vector<std::string> toolComplaints(const std::string& commandLine, const std::filesystem::path& folder) {
    const RunResult run = runCommand(commandLine, folder);
    std::vector<std::string> complaints;
    std::istringstream lines(run.errorOutput + "\n" + run.output);
    for (std::string line; std::getline(lines, line);) {
        if (line == "No errors.") continue;
        const bool complaint = lineMentions(line, "error") || lineMentions(line, "Error") ||
                               lineMentions(line, "warning") || lineMentions(line, "Warning");
        // readelf: "unable to apply unsupported reloc type"; llvm-dwarfdump:
        // "failed to compute relocation: Unknown".
        const bool relocationType = lineMentions(line, "failed to compute relocation: Unknown") ||
                                    lineMentions(line, "unsupported reloc type");
        if (complaint && !relocationType) complaints.push_back(line);
    }
    if (run.status != 0) complaints.push_back("exit status " + std::to_string(run.status));
    return complaints;
}
