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
    // Prints a message only the first time its bare text() is seen in the run.
    void logOnce(const Log::LogMessage& message);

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

    // While held, the messages are kept in order instead of written, and
    // written by writeHeldMessages(): a stage that runs behind another holds
    // its messages until that one has finished and written all of its own.
    bool holdsMessages() const { return holding; }
    void holdMessages(bool hold) { holding = hold; }
    // Writes the messages held ahead, then those held behind them.
    void writeHeldMessages();

    // A file read a piece at a time, checked as it is read: the messages of
    // the stage that runs ahead (the preprocessor's) are held as well, ahead
    // of those of the stage behind it, until the reading has ended. A
    // reading that fails part way must print what a failed whole read
    // prints: its own message alone.
    void holdAhead(bool hold) { holdingAhead = hold; }
    // The held messages are dropped, and every later one until unmuted.
    void dropFileMessages();
    void unmute() { muted = false; }
    bool isMuted() const { return muted; }
    // While one lives, messages are written at once, held or not: the
    // reading's own failure is printed before the file's messages are dropped.
    class WritesAtOnce {
    public:
        explicit WritesAtOnce(Logger& logger) : logger(logger), was(logger.atOnce) { logger.atOnce = true; }
        ~WritesAtOnce() { logger.atOnce = was; }
        WritesAtOnce(const WritesAtOnce&) = delete;
        WritesAtOnce& operator=(const WritesAtOnce&) = delete;

    private:
        Logger& logger;
        bool was;
    };

    // Tests redirect the output; nullptr restores standard output.
    void setOutput(std::ostream* stream);
    // A run starts with nothing an earlier run of the process left: no
    // counts, texts printed, warnings turned off, level, error file, nor
    // held or muted messages. The output stays where it was set.
    void startRun();
    // Tests start from a fresh logger: a new run, writing to standard output.
    void resetForTesting();

    int32_t errors = 0;
    int32_t warnings = 0;
    std::ofstream errorFile;
    std::unordered_set<std::string> printedTexts;
    std::unordered_set<int32_t> srcDisabledWarnings;
    std::unordered_set<int32_t> cmdDisabledWarnings;
    // 0 no level set, 1 low-risk warnings dropped, 2 all warnings dropped.
    int32_t nowarnLevel = 0;

private:
    Logger() = default;
    Logger(const Logger&) = delete;
    Logger& operator=(const Logger&) = delete;

    std::ostream& output() const;
    void write(int32_t kind, const std::string& line);

    struct HeldMessage {
        int32_t kind;
        bool once;  // written only when its text has not been written yet
        std::string line;
        std::string text;
    };
    // Where a message goes instead of being written, or null.
    std::vector<HeldMessage>* heldQueue();

    bool holding = false;
    bool holdingAhead = false;
    bool muted = false;
    bool atOnce = false;
    std::vector<HeldMessage> heldMessages;
    std::vector<HeldMessage> heldAheadMessages;

    std::ostream* outputStream = nullptr;
    std::string requestedErrorFile;
    std::string pendingErrorLines;
};
