#pragma once
// Diagnostics of the object writer for inputs it refuses to turn into a
// corrupt object: objects too large for ELF32 offsets, relocations without a
// relocation type or without their symbol, values that would land outside
// their section or their field, call-frame records without their symbols.

#include <cstdint>
#include <string>

#include "diag/messages.h"

namespace Log {

inline constexpr MessageForm MSG_ASM_ERR_NO_RELOCATION_TYPE_FORM{
    "No relocation type for kind %u at bit position %u of symbol %s", TextRule::Formatted, -1, 2};
class MSG_ASM_ERR_NO_RELOCATION_TYPE final
    : public Message<FileErrorMessage, MSG_ASM_ERR_NO_RELOCATION_TYPE_FORM, uint32_t, uint32_t, std::string> {
public:
    using Message::Message;
};

inline constexpr MessageForm MSG_ASM_ERR_RELOCATION_SYMBOL_MISSING_FORM{
    "Symbol %s of a relocation does not exist", TextRule::Formatted, -1, 2};
class MSG_ASM_ERR_RELOCATION_SYMBOL_MISSING final
    : public Message<FileErrorMessage, MSG_ASM_ERR_RELOCATION_SYMBOL_MISSING_FORM, std::string> {
public:
    using Message::Message;
};

inline constexpr MessageForm MSG_ASM_ERR_LABEL_FIELD_OUTSIDE_CODE_FORM{
    "Label field for %s at line %u lies outside the section's code", TextRule::Formatted, -1, 2};
class MSG_ASM_ERR_LABEL_FIELD_OUTSIDE_CODE final
    : public Message<ErrorMessage, MSG_ASM_ERR_LABEL_FIELD_OUTSIDE_CODE_FORM, std::string, uint32_t> {
public:
    using Message::Message;
};

// An RPL or RPS counts the bundles in its label's delay slots: a label in
// data has none, and a count of 0 would run another loop than the one written.
inline constexpr MessageForm MSG_ASM_ERR_LOOP_LABEL_NOT_IN_CODE_FORM{
    "Symbol %s is not a code label", TextRule::Formatted, -1, 2};
class MSG_ASM_ERR_LOOP_LABEL_NOT_IN_CODE final
    : public Message<FileErrorMessage, MSG_ASM_ERR_LOOP_LABEL_NOT_IN_CODE_FORM, std::string> {
public:
    using Message::Message;
};

// The bytes in the delay slots that a branch (or the label of an RPL/RPS)
// measures must fit the 8-bit count field; a larger sum would be cut, or
// spill into the bits of the neighbouring unit.
inline constexpr MessageForm MSG_ASM_ERR_DELAY_SLOT_BYTES_OVERFLOW_FORM{
    "Delay slots of %s hold %u bytes, more than its 8-bit byte count field can hold", TextRule::Formatted, -1, 2};
class MSG_ASM_ERR_DELAY_SLOT_BYTES_OVERFLOW final
    : public Message<FileErrorMessage, MSG_ASM_ERR_DELAY_SLOT_BYTES_OVERFLOW_FORM, std::string, uint32_t> {
public:
    using Message::Message;
};

// An ELF32 relocation names its symbol in 24 bits: a larger index would be
// cut, and the relocation name another symbol.
inline constexpr MessageForm MSG_ASM_ERR_RELOCATION_SYMBOL_INDEX_OVERFLOW_FORM{
    "Relocation for %s needs symbol number %u, beyond the 16777215 symbols an ELF32 relocation can name",
    TextRule::Formatted, -1, 2};
class MSG_ASM_ERR_RELOCATION_SYMBOL_INDEX_OVERFLOW final
    : public Message<FileErrorMessage, MSG_ASM_ERR_RELOCATION_SYMBOL_INDEX_OVERFLOW_FORM, std::string, uint32_t> {
public:
    using Message::Message;
};

// A section's offsets are 32 bits wide and 0xFFFFFFFF marks a symbol not yet
// defined: a directive that would carry the location past the last offset a
// label can have is refused, rather than let it wrap to the start.
inline constexpr MessageForm MSG_ASM_ERR_SECTION_SIZE_LIMIT_FORM{
    "%s would take the section past %u bytes, the most its 32-bit offsets can hold", TextRule::Formatted, -1, 2};
class MSG_ASM_ERR_SECTION_SIZE_LIMIT final
    : public Message<FileErrorMessage, MSG_ASM_ERR_SECTION_SIZE_LIMIT_FORM, std::string, uint32_t> {
public:
    using Message::Message;
};

inline constexpr MessageForm MSG_ASM_ERR_VALUE_OUTSIDE_SECTION_FORM{
    "Value of %s cannot be stored outside its section's bytes", TextRule::Formatted, -1, 2};
class MSG_ASM_ERR_VALUE_OUTSIDE_SECTION final
    : public Message<FileErrorMessage, MSG_ASM_ERR_VALUE_OUTSIDE_SECTION_FORM, std::string> {
public:
    using Message::Message;
};

inline constexpr MessageForm MSG_ASM_ERR_NO_DATA_RELOCATION_TYPE_FORM{
    "No relocation type for a %u-byte data item naming symbol %s", TextRule::Formatted, -1, 2};
class MSG_ASM_ERR_NO_DATA_RELOCATION_TYPE final
    : public Message<FileErrorMessage, MSG_ASM_ERR_NO_DATA_RELOCATION_TYPE_FORM, uint32_t, std::string> {
public:
    using Message::Message;
};

inline constexpr MessageForm MSG_ASM_ERR_EXPRESSION_NOT_IN_FIELD_FORM{
    "Expression %s cannot be stored in the field of this instruction", TextRule::Formatted, -1, 2};
class MSG_ASM_ERR_EXPRESSION_NOT_IN_FIELD final
    : public Message<FileErrorMessage, MSG_ASM_ERR_EXPRESSION_NOT_IN_FIELD_FORM, std::string> {
public:
    using Message::Message;
};

inline constexpr MessageForm MSG_ASM_ERR_PROCEDURE_WITHOUT_START_SYMBOL_FORM{
    "Call-frame procedure %u has no function start symbol (.Lfunc_begin) in its section", TextRule::Formatted, -1, 2};
class MSG_ASM_ERR_PROCEDURE_WITHOUT_START_SYMBOL final
    : public Message<FileErrorMessage, MSG_ASM_ERR_PROCEDURE_WITHOUT_START_SYMBOL_FORM, uint32_t> {
public:
    using Message::Message;
};

inline constexpr MessageForm MSG_ASM_ERR_OBJECT_TOO_LARGE_FORM{
    "Object file of %s would pass %u bytes, the most that ELF32 file offsets can address", TextRule::Formatted, -1,
    2};
class MSG_ASM_ERR_OBJECT_TOO_LARGE final
    : public Message<ErrorMessage, MSG_ASM_ERR_OBJECT_TOO_LARGE_FORM, std::string, uint64_t> {
public:
    using Message::Message;
};

inline constexpr MessageForm MSG_ASM_ERR_SECTION_FRAME_SYMBOL_MISSING_FORM{
    "Symbol .Lsection_frame is not defined at the start of .debug_frame", TextRule::Literal, -1, 2};
class MSG_ASM_ERR_SECTION_FRAME_SYMBOL_MISSING final
    : public Message<ErrorMessage, MSG_ASM_ERR_SECTION_FRAME_SYMBOL_MISSING_FORM> {
public:
    using Message::Message;
};

}  // namespace Log
