#include "driver/run_lines.h"

#include <sys/stat.h>
#include <unistd.h>

#include <optional>
#include <string>

#include "common/asm_options.h"
#include "diag/logger.h"
#include "diag/standard_output.h"
#include "driver/output_guard.h"
#include "driver/output_target.h"

namespace {

std::optional<FileIdentity> fileReceivedBy(int descriptor) {
    struct stat status {};
    if (::fstat(descriptor, &status) != 0) return std::nullopt;
    return receivingFile(status);
}

PrintedLines whereLinesGo(const AsmOptions& options) {
    const std::optional<FileIdentity> standardOutput = fileReceivedBy(STDOUT_FILENO);
    if (!standardOutput) return PrintedLines::ON_STANDARD_OUTPUT;
    const std::optional<FileIdentity> standardError = fileReceivedBy(STDERR_FILENO);
    bool outputOnStandardOutput = false;
    bool outputOnStandardError = false;
    for (const std::string& name : runOutputNames(options)) {
        const std::optional<FileIdentity> receiver = resolveOutputTarget(name).receiver;
        if (!receiver) continue;
        outputOnStandardOutput = outputOnStandardOutput || *receiver == *standardOutput;
        outputOnStandardError = outputOnStandardError || receiver == standardError;
    }
    if (!outputOnStandardOutput) return PrintedLines::ON_STANDARD_OUTPUT;
    return outputOnStandardError ? PrintedLines::DROPPED : PrintedLines::ON_STANDARD_ERROR;
}

}  // namespace

void releaseRunLines(const AsmOptions& options) {
    Logger& logger = Logger::instance();
    if (!logger.holdsOutput()) return;
    sendPrintedLines(whereLinesGo(options));
    logger.releaseOutput();
}
