#pragma once
// The lines the assembler prints for a resource conflict and the summary
// after it, as the analyzer tests expect them. In a namespace of their own:
// test files compiled in one batch define helpers of the same names; a test
// file takes these in with using declarations inside its own namespace.

#include <string>

namespace conflict_report_lines {

// One clash of a conflict report: "\n IRFwp0 is already used at this cycle by
// IAU.MUL at line 2".
inline std::string clashDetail(const std::string& subject, const std::string& verb, const std::string& earlier,
                               int line) {
    return "\n " + subject + " is already " + verb + " at this cycle by " + earlier + " at line " +
           std::to_string(line);
}

inline std::string conflictError(const std::string& file, const std::string& instruction, const std::string& details,
                                 int line) {
    return "corvAsm: ERROR: Instruction " + instruction + " is conflicting: " + details + ". in file <" + file +
           "> at line " + std::to_string(line) + "\n";
}

inline std::string conflictWarning(const std::string& file, const std::string& instruction,
                                   const std::string& details, int line) {
    return "corvAsm: WARNING 38: Instruction " + instruction + " may be conflicting: " + details + " in file <" +
           file + "> at line " + std::to_string(line) + "\n";
}

inline std::string failedSummary(const std::string& file, int errors) {
    return "corvAsm: INFO: File <" + file + "> assembled with " + std::to_string(errors) + " error(s), 0 warning(s)\n";
}

inline std::string warnedSummary(const std::string& file, int warnings) {
    return "corvAsm: INFO: File <" + file + "> assembled successfully with " + std::to_string(warnings) +
           " warning(s)\n";
}

}  // namespace conflict_report_lines
