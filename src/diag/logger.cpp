/*
 * Filters, counts and writes diagnostics through one shared object. A message given to log()
 * passes shouldPrint(), then print() hands its text to write(), which counts it, copies an error
 * towards the error file, and either holds the line or passes it to emit(). Held lines and error
 * lines waiting for their file sit in two separate buffers, emptied by releaseOutput() and
 * openErrorFile(). startRun() drops both unwritten.
 */
#include "diag/logger.h"

#include <cstdio>

#include "diag/messages.h"
#include "diag/standard_output.h"

Logger& Logger::instance() {
    static Logger theLogger;
    return theLogger;
}

void Logger::emit(const std::string& lines) {
    if (outputStream != nullptr) {
        *outputStream << lines << std::flush;
        return;
    }
    std::FILE* const out = printedLinesFile();
    const bool written = std::fwrite(lines.data(), 1, lines.size(), out) == lines.size();
    // The flush is the left operand, so it runs even after a short write; both steps must succeed
    // for true to be passed on.
    notePrintedLinesWrite(std::fflush(out) == 0 && written);
}

void Logger::setOutput(std::ostream* stream) { outputStream = stream; }

void Logger::resetForTesting() {
    startRun();
    outputStream = nullptr;
}

void Logger::startRun() {
    forgetStandardOutputFailures();
    errors = 0;
    warnings = 0;
    if (errorFile.is_open()) errorFile.close();
    errorFile.clear();
    requestedErrorFile.clear();
    pendingErrorLines.clear();
    holding = false;
    heldLines.clear();
    srcDisabledWarnings.clear();
    cmdDisabledWarnings.clear();
    nowarnLevel = 0;
}

bool Logger::shouldPrint(const Log::LogMessage& message) const {
    if (message.kind() != Log::KIND_WARNING) return true;
    // With nowarnLevel 1 a level 0 warning stops here and a level 1 warning goes on to the number
    // checks; with 2 both stop.
    if (message.level() < nowarnLevel) return false;
    const int32_t number = message.warningId();
    if (srcDisabledWarnings.count(number) != 0) return false;
    if (cmdDisabledWarnings.count(number) != 0) return false;
    return true;
}

void Logger::print(const Log::LogMessage& message) { write(message.kind(), message.fullText()); }

void Logger::write(int32_t kind, const std::string& line) {
    if (kind == Log::KIND_ERROR) {
        ++errors;
        if (errorFile.is_open()) {
            errorFile << line << '\n' << std::flush;
        } else if (errorFileRequested()) {
            pendingErrorLines += line;
            pendingErrorLines += '\n';
        }
    } else if (kind == Log::KIND_WARNING) {
        ++warnings;
    }
    if (holding) {
        heldLines += line;
        heldLines += '\n';
        return;
    }
    emit(line + '\n');
}

void Logger::releaseOutput() {
    if (!holding) return;
    holding = false;
    if (heldLines.empty()) return;
    emit(heldLines);
    heldLines.clear();
}

void Logger::log(const Log::LogMessage& message) {
    if (shouldPrint(message)) print(message);
}

void Logger::openErrorFile(const std::string& fileName) {
    if (errorFile.is_open()) return;
    errorFile.clear();
    errorFile.open(fileName, std::ios::out | std::ios::trunc);
    if (!errorFile.is_open()) {
        errorFile.clear();
        // The file is closed at this point, so write() adds this error to pendingErrorLines if a
        // file name was requested, and a later successful open writes it out.
        log(Log::MSG_ASM_ERR_FILE_CANNOT_CREATE(fileName));
        return;
    }
    if (!pendingErrorLines.empty()) {
        errorFile << pendingErrorLines << std::flush;
        pendingErrorLines.clear();
    }
}

void Logger::requestErrorFile(const std::string& fileName) { requestedErrorFile = fileName; }

bool Logger::closeErrorFile() {
    if (!errorFile.is_open()) return true;
    errorFile.close();
    // fail() reports a failed close as well as an earlier failed write, so it has to be read
    // before clear() wipes the state.
    const bool written = !errorFile.fail();
    errorFile.clear();
    return written;
}

void Logger::disableWarningCmd(int32_t warningNumber) { cmdDisabledWarnings.insert(warningNumber); }

void Logger::disableWarningSrc(int32_t warningNumber) { srcDisabledWarnings.insert(warningNumber); }

void Logger::clearSrcDisabled() { srcDisabledWarnings.clear(); }

void Logger::setCounts(int32_t errorTotal, int32_t warningTotal) {
    errors = errorTotal;
    warnings = warningTotal;
}

void Logger::resetCounts() { setCounts(0, 0); }
