#pragma once
// Runs the built corvAsm executable the way a user does and captures what it
// prints, so end-to-end tests see exactly the user's view.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

struct RunResult {
    int status = -1;       // exit status as the shell sees it (0..255)
    std::string output;    // standard output
    std::string errorOutput;
};

inline std::string shellQuote(const std::string& text) {
    std::string quoted = "'";
    for (char c : text) {
        if (c == '\'') quoted += "'\\''";
        else quoted += c;
    }
    return quoted + "'";
}

inline std::string readWholeFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream buffer;
    buffer << in.rdbuf();
    return buffer.str();
}

inline std::vector<uint8_t> readFileBytes(const std::filesystem::path& path) {
    const std::string text = readWholeFile(path);
    return std::vector<uint8_t>(text.begin(), text.end());
}

inline void writeWholeFile(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path().empty() ? "." : path.parent_path());
    std::ofstream out(path, std::ios::binary);
    out << text;
}

// Runs a shell command line in `directory`, capturing stdout and stderr.
inline RunResult runCommand(const std::string& commandLine, const std::filesystem::path& directory,
                            const std::string& standardInput = "") {
    static int counter = 0;
    std::filesystem::path capture = std::filesystem::temp_directory_path() /
        ("corvasm_run_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
    std::filesystem::create_directories(capture);
    writeWholeFile(capture / "stdin", standardInput);
    std::string full = "cd " + shellQuote(directory.string()) + " && " + commandLine + " <" +
                       shellQuote((capture / "stdin").string()) + " >" + shellQuote((capture / "stdout").string()) +
                       " 2>" + shellQuote((capture / "stderr").string());
    int raw = std::system(full.c_str());
    RunResult result;
    result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    result.output = readWholeFile(capture / "stdout");
    result.errorOutput = readWholeFile(capture / "stderr");
    std::filesystem::remove_all(capture);
    return result;
}

#ifdef CORVASM_BINARY
// Runs corvAsm with the given arguments in `directory`.
inline RunResult runAssembler(const std::vector<std::string>& arguments, const std::filesystem::path& directory,
                              const std::string& standardInput = "") {
    std::string commandLine = shellQuote(CORVASM_BINARY);
    for (const std::string& argument : arguments) commandLine += " " + shellQuote(argument);
    return runCommand(commandLine, directory, standardInput);
}

// Whether runAssemblerUnprivileged can drop privileges here: needed when the
// tests run as the superuser, who is never refused a file.
inline bool canRunUnprivileged() {
    if (::geteuid() != 0) return true;
    return std::system("command -v setpriv >/dev/null 2>&1") == 0;
}

// Runs corvAsm as an ordinary user (the "nobody" account when the tests run
// as the superuser), so that file permissions are enforced on it.
inline RunResult runAssemblerUnprivileged(const std::vector<std::string>& arguments,
                                          const std::filesystem::path& directory) {
    std::string commandLine;
    if (::geteuid() == 0) commandLine = "setpriv --reuid=65534 --regid=65534 --clear-groups ";
    commandLine += shellQuote(CORVASM_BINARY);
    for (const std::string& argument : arguments) commandLine += " " + shellQuote(argument);
    return runCommand(commandLine, directory);
}
#endif

// A fresh, empty folder under the system's temporary directory, removed when
// the object goes away.
class TempFolder {
public:
    TempFolder() {
        static int counter = 0;
        path_ = std::filesystem::temp_directory_path() /
                ("corvasm_test_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::permissions(path_, std::filesystem::perms::owner_all, ignored);
        std::filesystem::remove_all(path_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }
    void write(const std::string& name, const std::string& text) const { writeWholeFile(path_ / name, text); }
    std::string read(const std::string& name) const { return readWholeFile(path_ / name); }
    bool exists(const std::string& name) const { return std::filesystem::exists(path_ / name); }
    // The names of the entries of the folder itself, sorted.
    std::vector<std::string> entries() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(path_)) {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }

private:
    std::filesystem::path path_;
};
