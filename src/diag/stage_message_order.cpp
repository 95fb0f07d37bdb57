/*
 * Sorts messages into two queues by the stage now speaking and passes them to the logger once the
 * stage before has ended. readingEnded() releases the first queue, preprocessingEnded() both, and
 * the destructor whatever remains.
 */
#include "diag/stage_message_order.h"

#include <utility>

#include "diag/logger.h"

StageMessageOrder::StageMessageOrder(Logger& logger) : logger(logger), outer(logger.messageOrder()) {
    // The initializer list has already saved the previous order in `outer`, so nested orders
    // unwind like a stack.
    logger.forwardTo(this);
}

StageMessageOrder::~StageMessageOrder() {
    logger.forwardTo(outer);
    // A file left before its reading ended (by an exception) was never read
    // whole: as a whole read would, it prints nothing of its own.
    if (dropping || !readingDone) return;
    write(ahead);
    write(behind);
}

StageMessageOrder* StageMessageOrder::current() { return Logger::instance().messageOrder(); }

StageMessageOrder::Speaking::Speaking(Stage stage) : order(current()) {
    if (order == nullptr) return;
    // Kept so that nested speakers give the stage back in reverse order.
    previous = order->speaking;
    order->speaking = stage;
}

StageMessageOrder::Speaking::~Speaking() {
    if (order != nullptr) order->speaking = previous;
}

void StageMessageOrder::readingEnded(bool failed) {
    readingDone = true;
    if (failed) {
        dropping = true;
        ahead.clear();
        behind.clear();
        return;
    }
    write(ahead);
}

void StageMessageOrder::preprocessingEnded() {
    preprocessingDone = true;
    if (dropping) return;
    write(ahead);
    write(behind);
}

void StageMessageOrder::take(int32_t kind, std::string line) {
    if (dropping) return;
    std::vector<Held>* queue = nullptr;
    // A Pass message logged after the reading but before preprocessing ends goes to `behind`; a
    // Reading message matches neither test and is written at once.
    if (speaking == Stage::Preprocessing && !readingDone) queue = &ahead;
    if (speaking == Stage::Pass && !preprocessingDone) queue = &behind;
    if (queue == nullptr) {
        logger.writeMessage(kind, line);
        return;
    }
    queue->push_back(Held{kind, std::move(line)});
}

void StageMessageOrder::write(std::vector<Held>& held) {
    // Emptied before writing, so a later call cannot print the same messages twice.
    std::vector<Held> taken = std::move(held);
    held.clear();
    for (const Held& message : taken) logger.writeMessage(message.kind, message.line);
}
