#include "driver/error_file.h"

#include <cstdint>
#include <optional>
#include <string>

#include "common/asm_options.h"
#include "diag/logger.h"
#include "diag/messages.h"
#include "diag/write_failure.h"
#include "driver/output_guard.h"
#include "driver/staged_output.h"

namespace {

struct ErrorFileState {
    bool attempted = false;
    std::optional<StagedOutput> output;
};

ErrorFileState& state() {
    static ErrorFileState errorFile;
    return errorFile;
}

}  // namespace

bool openRequestedErrorFile(const AsmOptions& options) {
    Logger& logger = Logger::instance();
    ErrorFileState& errorFile = state();
    if (errorFile.attempted || !logger.errorFileRequested()) return true;
    errorFile.attempted = true;
    const std::string& path = logger.requestedErrorFileName();
    if (!outputSparesInputs(options, path) || !errorFileSparesOutputs(options, path)) return false;
    // Written whole beside it, or through what its name opens, and put in
    // place when the run ends, like every output.
    StagedOutput& output = errorFile.output.emplace(path, StagedOutput::Role::ERROR_FILE);
    if (!output.create(StagedOutput::Writer::Streaming)) {
        output.reportNotCreated(path);
        // Refused as an object of the same name is, before anything is
        // assembled; a file that cannot be made leaves the run without an
        // error file.
        return !output.refused();
    }
    logger.openErrorFile(output.writtenPath());
    return true;
}

void forgoErrorFile() { state().attempted = true; }

int32_t finishErrorFile(const AsmOptions& options, int32_t status) {
    Logger& logger = Logger::instance();
    ErrorFileState& errorFile = state();
    if (!logger.errorFileRequested()) return status;
    if (!errorFile.attempted && !openRequestedErrorFile(options) && status == 0) status = 1;
    const bool written = logger.closeErrorFile();
    bool failed = false;
    if (errorFile.output && !errorFile.output->writtenPath().empty()) {
        if (!written) {
            logger.log(Log::writeFailure(logger.requestedErrorFileName()));
            errorFile.output->markFailed();
        }
        failed = !errorFile.output->putInPlace();
    }
    errorFile.output.reset();
    errorFile.attempted = false;
    if (failed && status == 0) status = 1;
    return status;
}
