#pragma once
// The few facts the object model needs from the assembly pass, behind one
// narrow interface: whether a code offset is the start of a function, and
// what a loop's label is, with its delay-slot byte count (for the RPL/RPS
// label fields). The pass registers its own implementation; until it does,
// the model answers from its own state (the last ".Lfunc_begin" symbol of
// the current section) and knows no label.

#include <cstdint>
#include <string>

struct ObjectFile;

// A label as the end of a loop: defined in code, with the bytes of the
// bundles in its delay slots; defined, but where no bundle follows it (in
// data, or outside every section); or never defined in the file.
struct LoopLabel {
    enum class Kind : uint8_t { UNDEFINED, NOT_IN_CODE, IN_CODE };
    Kind kind = Kind::UNDEFINED;
    uint32_t delaySlotBytes = 0;
};

// How a file's assembly pass ended: at its last line, or at an ".abort"
// that left the lines after it unassembled.
enum class FileEnd : uint8_t { LAST_LINE, ABORTED };

class AssemblyPassFacts {
public:
    virtual ~AssemblyPassFacts() = default;
    virtual bool isAtFunctionBegin(ObjectFile& objectFile, uint32_t offset) const;
    virtual LoopLabel loopLabel(const std::string& labelName) const;
};

// The facts registered with the object model (the model's own when
// none is registered).
const AssemblyPassFacts& assemblyPassFacts(ObjectFile& objectFile);
// Registers the pass's facts with the object model; nullptr goes back
// to the model's own. The facts must outlive their registration.
void setAssemblyPassFacts(ObjectFile& objectFile, const AssemblyPassFacts* facts);
