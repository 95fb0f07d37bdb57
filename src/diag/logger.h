#pragma once
// The one process-wide diagnostic sink: filters warnings, counts the errors
// and warnings it prints, writes each message as one flushed line and copies
// error lines into the optional error file.

#include <cstdint>
#include <fstream>
#include <ostream>
#include <string>
#include <unordered_set>
#include <vector>

#include "diag/log_message.h"

class Logger {
public:
    static Logger& instance();

    void log(const Log::LogMessage& message);

    void openErrorFile(const std::string& fileName);
    // The "-err" switch: the file is named now and opened once the run knows
    // it overwrites none of its inputs; the error lines printed until then
    // are kept and written into it when it opens.
    void requestErrorFile(const std::string& fileName);
    bool errorFileRequested() const { return !requestedErrorFile.empty(); }
    const std::string& requestedErrorFileName() const { return requestedErrorFile; }
    // Closes the error file; false when a line or the close failed.
    bool closeErrorFile();
    void disableWarningCmd(int32_t warningNumber);
    void disableWarningSrc(int32_t warningNumber);
    void clearSrcDisabled();

    int32_t errorCount() const { return errors; }
    int32_t warningCount() const { return warnings; }
    void setCounts(int32_t errorTotal, int32_t warningTotal);
    void resetCounts();

    bool shouldPrint(const Log::LogMessage& message) const;
    void print(const Log::LogMessage& message);

    // Keeps the lines printed from now on until releaseOutput(): what is
    // printed before the run knows where its standard output goes (an
    // output of the run may be its standard output) waits for it.
    void holdOutput() { holding = true; }
    bool holdsOutput() const { return holding; }
    // Prints the lines kept; later lines are printed at once.
    void releaseOutput();

    // Tests redirect the output; nullptr restores standard output.
    void setOutput(std::ostream* stream);
    // A run starts with nothing an earlier run of the process left: no
    // counts, warnings turned off, level nor error file. The
    // output stays where it was set.
    void startRun();
    // Tests start from a fresh logger: a new run, writing to standard output.
    void resetForTesting();

    int32_t errors = 0;
    int32_t warnings = 0;
    std::ofstream errorFile;
    std::unordered_set<int32_t> srcDisabledWarnings;
    std::unordered_set<int32_t> cmdDisabledWarnings;
    // 0 no level set, 1 low-risk warnings dropped, 2 all warnings dropped.
    int32_t nowarnLevel = 0;

private:
    Logger() = default;
    Logger(const Logger&) = delete;
    Logger& operator=(const Logger&) = delete;

    // Writes whole lines where the run's lines go, flushed.
    void emit(const std::string& lines);
    void write(int32_t kind, const std::string& line);

    std::ostream* outputStream = nullptr;
    std::string requestedErrorFile;
    std::string pendingErrorLines;
    bool holding = false;
    std::string heldLines;
};
