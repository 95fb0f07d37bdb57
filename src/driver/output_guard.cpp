#include "driver/output_guard.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "common/asm_options.h"
#include "common/file_identity.h"
#include "common/paths.h"
#include "common/work_count.h"
#include "diag/logger.h"
#include "diag/messages.h"
#include "driver/driver.h"

namespace {

// A comparable form of a path that need not exist yet; empty for a path
// that names no file at all (an empty argument), which no output can equal.
// Nothing here throws: a name the file system refuses is a missing input,
// reported when that input is read.
std::string comparablePath(const std::string& path) {
    if (path.empty()) return "";
    const std::string normalized = normalizeSeparators(path);
    std::error_code failure;
    const std::filesystem::path absolute = std::filesystem::absolute(normalized, failure);
    if (failure) return std::filesystem::path(normalized).lexically_normal().string();
    std::filesystem::path resolved = std::filesystem::weakly_canonical(absolute, failure);
    if (failure) return absolute.lexically_normal().string();
    return resolved.string();
}

// One file of the run, known by its name and, when it exists, its identity.
struct KnownFile {
    std::string comparable;
    std::optional<FileIdentity> identity;

    explicit KnownFile(const std::string& path) : comparable(comparablePath(path)) {
        struct stat status {};
        if (::stat(normalizeSeparators(path).c_str(), &status) != 0) return;
        identity = identityOfStatus(status);
    }
    explicit KnownFile(std::optional<FileIdentity> fileIdentity) : identity(fileIdentity) {}

    bool sameAs(const KnownFile& other) const {
        countWork(WorkKind::FileChecks);
        if (!comparable.empty() && comparable == other.comparable) return true;
        return identity && other.identity && *identity == *other.identity;
    }
};

// Files of the run by name and by identity, so that a file is matched
// against all those entered before it in one look-up of each: a run of
// many inputs costs in proportion to them, not to their square. A file is
// the one entered first under either key, as `KnownFile::sameAs` holds.
class KnownFileIndex {
public:
    static constexpr size_t NONE = static_cast<size_t>(-1);

    // The position given to the first file entered that is the same file as
    // this one; NONE when there is none.
    size_t find(const KnownFile& file) const {
        countWork(WorkKind::FileChecks);
        size_t first = NONE;
        if (!file.comparable.empty()) {
            const auto named = byName.find(file.comparable);
            if (named != byName.end()) first = named->second;
        }
        if (file.identity) {
            const auto same = byIdentity.find(*file.identity);
            if (same != byIdentity.end()) first = std::min(first, same->second);
        }
        return first;
    }

    // An earlier file under the same key keeps its position.
    void add(const KnownFile& file, size_t position) {
        countWork(WorkKind::FileChecks);
        if (!file.comparable.empty()) byName.emplace(file.comparable, position);
        if (file.identity) byIdentity.emplace(*file.identity, position);
    }

private:
    std::unordered_map<std::string, size_t> byName;
    std::unordered_map<FileIdentity, size_t, FileIdentityHash> byIdentity;
};

// Standard input read as "-" is an input too, unless it is a terminal or
// the null device, which keep no file an output could take the place of.
std::optional<FileIdentity> standardInputFile() {
    struct stat status {};
    if (::fstat(STDIN_FILENO, &status) != 0 || S_ISCHR(status.st_mode)) return std::nullopt;
    return identityOfDescriptor(STDIN_FILENO);
}

KnownFileIndex knownInputs(const AsmOptions& options) {
    KnownFileIndex inputs;
    bool standardInput = false;
    for (const std::string& input : options.inputFiles) {
        if (input == "-") standardInput = true;
        else if (!input.empty()) inputs.add(KnownFile(input), 0);
    }
    if (standardInput) {
        if (const std::optional<FileIdentity> file = standardInputFile()) inputs.add(KnownFile(file), 0);
    }
    return inputs;
}

bool namesAnInput(const KnownFileIndex& inputs, const KnownFile& output) {
    return inputs.find(output) != KnownFileIndex::NONE;
}

void reportOverwrite(const std::string& output) {
    Logger::instance().log(
        Log::MSG_ASM_ERR_GENERAL_STRING("Output file <" + output + "> would overwrite an input file"));
}

const std::string& outputSwitchValueOf(const AsmOptions& options, size_t input) {
    static const std::string noOutputSwitch;
    return options.outputFiles.empty() ? noOutputSwitch : options.outputFiles[input];
}

// One output of the run, and what it is as messages name it.
struct RunOutput {
    enum Kind { Object, Listing, Dump, ErrorFile };
    Kind kind;
    std::string path;
    const std::string* input;  // whose output it is; none for the error file
    KnownFile file;

    RunOutput(Kind outputKind, std::string outputPath, const std::string* ofInput)
        : kind(outputKind), path(std::move(outputPath)), input(ofInput), file(path) {}

    std::string role() const {
        switch (kind) {
            case Object: return "the object of <" + *input + ">";
            case Listing: return "the listing of <" + *input + ">";
            case Dump: return "the preprocessed dump of <" + *input + ">";
            case ErrorFile: break;
        }
        return "the error file";
    }
};

// The object at this path and the listing and dump named after it, as the
// options ask for them.
template <typename Add>
void forOutputsNamedAfter(const AsmOptions& options, const std::string& objectPath, Add add) {
    add(RunOutput::Object, objectPath);
    if (options.debug) add(RunOutput::Listing, replaceExtension(objectPath, "log"));
    if (options.dumpPreprocessed) add(RunOutput::Dump, replaceExtension(objectPath, "pp"));
}

std::vector<RunOutput> outputsOf(const AsmOptions& options, size_t input) {
    const std::string& name = options.inputFiles[input];
    std::vector<RunOutput> outputs;
    forOutputsNamedAfter(options, outputObjectPath(name, outputSwitchValueOf(options, input)),
                         [&](RunOutput::Kind kind, std::string path) { outputs.emplace_back(kind, std::move(path), &name); });
    return outputs;
}

// Two outputs of the run that are one file: whichever is put in place last
// would silently replace the other.
void reportSharedOutput(const RunOutput& earlier, const RunOutput& later) {
    std::string text;
    if (earlier.kind == RunOutput::Object && later.kind == RunOutput::Object) {
        text = "Input files <" + *earlier.input + "> and <" + *later.input + "> would both be assembled into <" +
               later.path + ">";
    } else {
        text = earlier.role() + " and " + later.role() + " would both be written to <" + later.path + ">";
        text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    }
    Logger::instance().log(Log::MSG_ASM_ERR_GENERAL_STRING(text));
}

}  // namespace

bool outputSparesInputs(const AsmOptions& options, const std::string& output) {
    if (!namesAnInput(knownInputs(options), KnownFile(output))) return true;
    reportOverwrite(output);
    return false;
}

bool checkOutputsSpareInputs(const AsmOptions& options) {
    const KnownFileIndex inputs = knownInputs(options);
    KnownFileIndex written;
    std::vector<RunOutput> writtenOutputs;
    for (size_t i = 0; i < options.inputFiles.size(); ++i) {
        const std::vector<RunOutput> outputs = outputsOf(options, i);
        for (const RunOutput& output : outputs) {
            if (!namesAnInput(inputs, output.file)) continue;
            reportOverwrite(output.path);
            return false;
        }
        for (const RunOutput& output : outputs) {
            const size_t earlier = written.find(output.file);
            if (earlier != KnownFileIndex::NONE) {
                reportSharedOutput(writtenOutputs[earlier], output);
                return false;
            }
            written.add(output.file, writtenOutputs.size());
            writtenOutputs.push_back(output);
        }
    }
    return true;
}

bool errorFileSparesOutputs(const AsmOptions& options, const std::string& errorFile) {
    // A run refused for its "-o:" count names no outputs.
    if (!options.outputFiles.empty() && options.outputFiles.size() != options.inputFiles.size()) return true;
    const RunOutput error(RunOutput::ErrorFile, errorFile, nullptr);
    for (size_t i = 0; i < options.inputFiles.size(); ++i) {
        for (const RunOutput& output : outputsOf(options, i)) {
            if (!error.file.sameAs(output.file)) continue;
            reportSharedOutput(error, output);
            return false;
        }
    }
    return true;
}

std::vector<RunOutputName> runOutputNames(const AsmOptions& options) {
    std::vector<RunOutputName> names;
    const auto add = [&](RunOutput::Kind, std::string path) { names.push_back({std::move(path)}); };
    if (options.outputFiles.empty() || options.outputFiles.size() == options.inputFiles.size()) {
        for (size_t i = 0; i < options.inputFiles.size(); ++i) {
            forOutputsNamedAfter(options, outputObjectPath(options.inputFiles[i], outputSwitchValueOf(options, i)),
                                 add);
        }
    } else {
        // A refused count of "-o:" pairs no value with an input: each value
        // that names a file still names the output meant.
        for (const std::string& value : options.outputFiles) {
            if (namesOutputFile(value)) forOutputsNamedAfter(options, value, add);
        }
    }
    const Logger& logger = Logger::instance();
    if (logger.errorFileRequested()) names.push_back({logger.requestedErrorFileName(), true});
    return names;
}
