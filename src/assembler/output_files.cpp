#include "assembler/output_files.h"

#include <array>
#include <cctype>

#include "assembler/assembler.h"
#include "common/asm_options.h"
#include "diag/messages.h"
#include "objfile/object_file.h"
#include "preprocessor/symbol_list.h"

namespace {

// The symbol dump's register table: I0-I31, S0-S31, V0-V31.
constexpr uint32_t REGISTER_TABLE_SIZE = 96;
constexpr uint32_t FIRST_VECTOR_REGISTER = 64;
// The dump lists I0-I31, S0-S31 and V0-V15; V16-V31 are never listed.
constexpr uint32_t LISTED_REGISTERS = 80;

// A define whose value names a register (I<n> or V<n>, either case) marks
// that register as assigned; anything else marks nothing.
int32_t registerIndexOfValue(const std::string& value) {
    if (value.size() < 2 || value.size() > 4) return -1;
    const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(value[0])));
    if (letter != 'I' && letter != 'V') return -1;
    uint32_t number = 0;
    for (size_t i = 1; i < value.size(); ++i) {
        if (!std::isdigit(static_cast<unsigned char>(value[i]))) return -1;
        number = number * 10 + static_cast<uint32_t>(value[i] - '0');
    }
    const uint32_t index = letter == 'I' ? number : FIRST_VECTOR_REGISTER + number;
    return index < REGISTER_TABLE_SIZE ? static_cast<int32_t>(index) : -1;
}

}  // namespace

void OutputFiles::close() {
    if (listing.is_open()) listing.close();
    if (object.is_open()) object.close();
}

void Assembler::finishFile(std::ostream& listingStream, SectionRecord& section) {
    dumpSymbols(listingStream);
    // A file that never entered a section keeps its bytes out of every section.
    if (section.name != "*") finalizeSection(objectFile, section, std::move(code));
    code.clear();
    // Every bundle is emitted: each loop label's count is complete.
    fillLabelFields(objectFile);
}

void Assembler::dumpSymbols(std::ostream& listingStream) {
    if (!asmOptions().debug) return;
    listingStream << Log::MSG_ASM_RAW_SEPARATOR4() << Log::MSG_ASM_RAW_DEFINED_LABELS()
                  << Log::MSG_ASM_RAW_SEPARATOR5();
    for (const LabelRecord& label : labels) listingStream << Log::MSG_ASM_RAW_LABEL_ENTRY(label.name, label.offset);

    listingStream << Log::MSG_ASM_RAW_SEPARATOR8() << Log::MSG_ASM_RAW_DEFINED_SYMBOLS()
                  << Log::MSG_ASM_RAW_SEPARATOR9();
    std::array<bool, REGISTER_TABLE_SIZE> assigned{};
    if (symbols != nullptr) {
        for (const SymbolPair& pair : *symbols) {
            listingStream << Log::MSG_ASM_RAW_DEFINE_ENTRY(pair.name, pair.value);
            const int32_t index = registerIndexOfValue(pair.value);
            if (index >= 0) assigned[static_cast<size_t>(index)] = true;
        }
    }

    listingStream << Log::MSG_ASM_RAW_SEPARATOR6() << Log::MSG_ASM_RAW_UNASSIGNED_REGISTERS()
                  << Log::MSG_ASM_RAW_SEPARATOR7();
    for (uint32_t index = 0; index < LISTED_REGISTERS; ++index) {
        if (!assigned[index]) listingStream << Log::MSG_ASM_RAW_REGISTER_ENTRY(static_cast<int32_t>(index));
    }
}
