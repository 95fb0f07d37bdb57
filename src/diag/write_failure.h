#pragma once
// The error of an output whose writing failed. It names the file the user
// asked for: a temporary it was being written under never becomes that file
// and is gone once the failure is known.

#include <string>

#include "diag/messages.h"

namespace Log {

inline MSG_ASM_ERR_GENERAL_STRING writeFailure(const std::string& output) {
    return MSG_ASM_ERR_GENERAL_STRING("Cannot write the <" + output + "> file");
}

}  // namespace Log
