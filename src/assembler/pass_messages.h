#pragma once
// Messages of the assembly pass that the catalogue gives at another level.

#include "diag/messages.h"

namespace Log {

// ".abort" stops the file where it stands: the file is failed, so its line
// says so as an error, in the catalogue's words, and counts as one.
class MSG_ASM_ERR_ASSEMBLY_ABORTED final : public Message<FileErrorMessage, MSG_ASM_INFO_ASSEMBLY_ABORT_FORM> {
public:
    using Message::Message;
};

}  // namespace Log
