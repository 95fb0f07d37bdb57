/*
 * Builds the location ending for file-bound messages and streams a message through its virtual
 * full text.
 */
#include "diag/log_message.h"

namespace Log {

std::string locationSuffix(const SourceLocation& location) {
    return " in file <" + location.file + "> at line " + std::to_string(location.line);
}

std::ostream& operator<<(std::ostream& out, const LogMessage& message) {
    return out << message.fullText();
}

}  // namespace Log
