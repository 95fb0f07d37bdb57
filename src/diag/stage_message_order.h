#pragma once
// The order of one file's messages while its stages run interleaved, a piece
// at a time: the reading of the file, the preprocessor ahead and the pass
// behind it. The run prints what it would print if each stage went over the
// whole file before the next began: the preprocessor's messages wait until
// the reading has ended, the pass's until the preprocessor has. A reading
// that fails part way prints its own message alone: what the file held is
// dropped, and nothing more of the file is printed or counted.

#include <cstdint>
#include <string>
#include <vector>

class Logger;

class StageMessageOrder {
public:
    enum class Stage : uint8_t { Reading, Preprocessing, Pass };

    // The logger hands every message to the order while it lives.
    explicit StageMessageOrder(Logger& logger);
    // What is still held (a file left early, by an exception) is written,
    // unless the file's messages were dropped or its reading had not ended.
    ~StageMessageOrder();
    StageMessageOrder(const StageMessageOrder&) = delete;
    StageMessageOrder& operator=(const StageMessageOrder&) = delete;

    // The order in force, or null while no file is read in stages.
    static StageMessageOrder* current();

    // The messages logged while one lives are those of `stage` (of the pass
    // otherwise). Nothing while no order is in force.
    class Speaking {
    public:
        explicit Speaking(Stage stage);
        ~Speaking();
        Speaking(const Speaking&) = delete;
        Speaking& operator=(const Speaking&) = delete;

    private:
        StageMessageOrder* order;
        Stage previous = Stage::Pass;
    };

    void readingEnded(bool failed);
    void preprocessingEnded();
    // The reading failed: the file prints nothing more.
    bool dropsMessages() const { return dropping; }

    // A message to write now or to hold.
    void take(int32_t kind, std::string line);

private:
    struct Held {
        int32_t kind;
        std::string line;
    };
    void write(std::vector<Held>& held);

    Logger& logger;
    StageMessageOrder* outer;
    Stage speaking = Stage::Pass;
    bool readingDone = false;
    bool preprocessingDone = false;
    bool dropping = false;
    std::vector<Held> ahead;   // the preprocessor's, until the reading ends
    std::vector<Held> behind;  // the pass's, until the preprocessor ends
};
