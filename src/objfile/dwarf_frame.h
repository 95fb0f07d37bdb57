#pragma once
// .debug_frame: one common information entry with the target's initial
// register rules and one frame description per procedure.

#include <cstdint>
#include <string>

#include "objfile/call_frame_info.h"
#include "objfile/section_record.h"

struct ObjectFile;

inline constexpr char SECTION_FRAME_SYMBOL[] = ".Lsection_frame";

// Creates .debug_frame holding the common information entry; returns its index.
uint32_t emitCie(ObjectFile& objectFile, const std::string& file);
// Appends every frame description, relocated against ".Lsection_frame" and
// against each procedure's start symbol. The assembler symbols numbered
// below `passSymbols` are the file's; those after, the writer's own.
void emitFdes(ObjectFile& objectFile, SectionRecord& frame, CallFrameInfo& cfi, uint32_t passSymbols);
