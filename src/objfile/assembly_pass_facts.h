#pragma once
// The few facts the object model needs from the assembly pass, behind one
// narrow interface: whether a code offset is the start of a function, and the
// delay-slot byte count of a label (for the RPL/RPS label fields). The pass
// registers its own implementation; until it does, the model answers from
// its own state (the last ".Lfunc_begin" symbol of the current section) and
// knows no label.

#include <cstdint>
#include <optional>
#include <string>

struct ObjectFile;

class AssemblyPassFacts {
public:
    virtual ~AssemblyPassFacts() = default;
    virtual bool isAtFunctionBegin(ObjectFile& objectFile, uint32_t offset) const;
    virtual std::optional<uint32_t> labelDelaySlotBytes(const std::string& labelName) const;
};

// The facts registered with the object model (the model's own when
// none is registered).
const AssemblyPassFacts& assemblyPassFacts(ObjectFile& objectFile);
// Registers the pass's facts with the object model; nullptr goes back
// to the model's own. The facts must outlive their registration.
void setAssemblyPassFacts(ObjectFile& objectFile, const AssemblyPassFacts* facts);
