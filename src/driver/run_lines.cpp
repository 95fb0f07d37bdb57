#include "driver/run_lines.h"

#include <sys/stat.h>
#include <unistd.h>

#include <optional>
#include <string>

#include "common/asm_options.h"
#include "diag/logger.h"
#include "diag/messages.h"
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
    // The descriptor whose outputs it carries whatever it is; -1 when it
    // carries only the outputs whose file it is.
    int descriptor;
    // None for a terminal or the null device: no file of an output can be
    // one of those, though an output can be written through their descriptor.
    std::optional<FileIdentity> file;
    std::string carried;

    StandardStream(int number, bool byDescriptor)
        : descriptor(byDescriptor ? number : -1), file(fileReceivedBy(number)) {}

    void note(const RunOutputName& output, const OutputTarget& target) {
        if (!carried.empty()) return;
        // The error file holds the run's own messages: written through what
        // its name opens, it adds them there and replaces no file, so no
        // line is lost by it (`-err:/dev/stderr 2>&1 | tee`). Renamed onto a
        // stream's file it is an output like any other.
        if (output.errorFile && target.road != OutputTarget::Road::STAGED) return;
        const bool throughIt = target.road == OutputTarget::Road::DESCRIPTOR && target.descriptor == descriptor;
        if (throughIt || (file && target.receiver == file)) carried = output.name;
    }
};

std::string refusalText(const RunOutputsSurvey& survey) {
    const std::string& out = survey.standardOutputCarries;
    const std::string& err = survey.standardErrorCarries;
    if (out == err) {
        return "Standard output and standard error are <" + out +
               ">, an output of this run: the run's messages would be lost in it";
    }
    return "Standard output is <" + out + "> and standard error is <" + err +
           ">, outputs of this run: the run's messages would be lost in them";
}

}  // namespace

RunOutputsSurvey surveyRunOutputs(const AsmOptions& options) {
    // Any output written through standard output but the error file keeps
    // the lines out of it, wherever it leads: into a device they would be
    // lost with it, or mixed with its bytes on a terminal. Standard error
    // stops them only as an output's file: a device there (a terminal, the
    // null device) shows them or drops them as whoever started the run
    // asked, and a refusal printed there would fare no better.
    StandardStream standardOutput(STDOUT_FILENO, true);
    StandardStream standardError(STDERR_FILENO, false);
    RunOutputsSurvey survey;
    for (const RunOutputName& output : runOutputNames(options)) {
        const OutputTarget target = resolveOutputTarget(output.name);
        standardOutput.note(output, target);
        standardError.note(output, target);
        if (survey.refusal == 0 && target.road == OutputTarget::Road::REFUSED && target.refusal != 0) {
            survey.unwritable = output.name;
            survey.refusal = target.refusal;
        }
    }
    if (standardOutput.carried.empty()) return survey;
    survey.lines = PrintedLines::ON_STANDARD_ERROR;
    if (standardError.carried.empty()) return survey;
    survey.linesLost = true;
    survey.standardOutputCarries = standardOutput.carried;
    survey.standardErrorCarries = standardError.carried;
    return survey;
}

bool releaseRunLines(const RunOutputsSurvey& survey) {
    Logger& logger = Logger::instance();
    sendPrintedLines(survey.lines);
    logger.releaseOutput();
    if (!survey.linesLost) return true;
    forgoErrorFile();
    logger.log(Log::MSG_ASM_ERR_GENERAL_STRING(refusalText(survey)));
    return false;
}

bool releaseRunLines(const AsmOptions& options) {
    if (!Logger::instance().holdsOutput()) return true;
    return releaseRunLines(surveyRunOutputs(options));
}
