#include "driver/run_lines.h"

#include <sys/stat.h>
#include <unistd.h>

#include <optional>
#include <string>

#include "common/asm_options.h"
#include "diag/logger.h"
#include "diag/messages.h"
#include "diag/standard_output.h"
#include "driver/error_file.h"
#include "driver/output_guard.h"
#include "driver/output_target.h"

namespace {

std::optional<FileIdentity> fileReceivedBy(int descriptor) {
    struct stat status {};
    if (::fstat(descriptor, &status) != 0) return std::nullopt;
    return receivingFile(status);
}

// One standard stream, and the first output of the run it carries.
struct StandardStream {
    int descriptor;
    // None for a terminal or the null device: no file of an output can be
    // one of those, though an output can be written through their descriptor.
    std::optional<FileIdentity> file;
    std::string carried;

    explicit StandardStream(int number) : descriptor(number), file(fileReceivedBy(number)) {}

    void note(const std::string& name, const OutputTarget& target) {
        if (!carried.empty()) return;
        const bool throughIt = target.road == OutputTarget::Road::DESCRIPTOR && target.descriptor == descriptor;
        if (throughIt || (file && target.receiver == file)) carried = name;
    }
};

struct LinesDecision {
    PrintedLines where = PrintedLines::ON_STANDARD_OUTPUT;
    bool refused = false;
    std::string standardOutputCarries;
    std::string standardErrorCarries;
};

LinesDecision whereLinesGo(const AsmOptions& options) {
    StandardStream standardOutput(STDOUT_FILENO);
    StandardStream standardError(STDERR_FILENO);
    for (const std::string& name : runOutputNames(options)) {
        const OutputTarget target = resolveOutputTarget(name);
        standardOutput.note(name, target);
        standardError.note(name, target);
    }
    LinesDecision decision;
    if (standardOutput.carried.empty()) return decision;
    decision.where = PrintedLines::ON_STANDARD_ERROR;
    if (standardError.carried.empty()) return decision;
    decision.refused = true;
    decision.standardOutputCarries = standardOutput.carried;
    decision.standardErrorCarries = standardError.carried;
    return decision;
}

std::string refusalText(const LinesDecision& decision) {
    const std::string& out = decision.standardOutputCarries;
    const std::string& err = decision.standardErrorCarries;
    if (out == err) {
        return "Standard output and standard error are <" + out +
               ">, an output of this run: the run's messages would be lost in it";
    }
    return "Standard output is <" + out + "> and standard error is <" + err +
           ">, outputs of this run: the run's messages would be lost in them";
}

}  // namespace

bool releaseRunLines(const AsmOptions& options) {
    Logger& logger = Logger::instance();
    if (!logger.holdsOutput()) return true;
    const LinesDecision decision = whereLinesGo(options);
    sendPrintedLines(decision.where);
    logger.releaseOutput();
    if (!decision.refused) return true;
    forgoErrorFile();
    logger.log(Log::MSG_ASM_ERR_GENERAL_STRING(refusalText(decision)));
    return false;
}
