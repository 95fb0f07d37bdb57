/*
 * Checks the bytes, relocations and messages produced for the call-frame section of an object
 * file. A typical test puts a procedure record in the model, appends instructions to it, closes it
 * at an end address, then has the object written and read back. The record carries state between
 * these steps: its last location makes each advance relative, and closing turns its start into a
 * range. Expected offsets build on the 91-byte common entry, after which come the descriptions,
 * the last one padded so that the section ends on a multiple of four.
 */
#include "objfile/dwarf_frame.h"
#include "objfile_fixture.h"

namespace {

// The common information entry: version 4, code alignment 1, data alignment
// -1, return address register 30, CFA = r19 + 0, r19's value is the CFA, and
// the callee-saved registers keep their values.
const std::vector<uint8_t> EXPECTED_CIE = bytesOf({
    0x57, 0x00, 0x00, 0x00, 0xFF, 0xFF, 0xFF, 0xFF, 0x04, 0x00, 0x04, 0x00, 0x01, 0x7F, 0x1E,
    0x0C, 0x13, 0x00, 0x15, 0x13, 0x00,
    0x08, 11, 0x08, 12, 0x08, 13, 0x08, 14, 0x08, 15, 0x08, 16, 0x08, 17, 0x08, 18,
    0x08, 20, 0x08, 21, 0x08, 22, 0x08, 23, 0x08, 24, 0x08, 25, 0x08, 26, 0x08, 27, 0x08, 28, 0x08, 29, 0x08, 31,
    0x08, 48, 0x08, 49, 0x08, 50, 0x08, 51, 0x08, 52, 0x08, 53, 0x08, 54, 0x08, 55,
    0x08, 56, 0x08, 57, 0x08, 58, 0x08, 59, 0x08, 60, 0x08, 61, 0x08, 62, 0x08, 63});

// Gives each test a code section of 64 zero bytes and a helper that puts procedure records
// straight into the model.
class CallFrames : public ObjectModelTest {
protected:
    void SetUp() override {
        ObjectModelTest::SetUp();
        text = addSection(".text", SECTION_TYPE_PROGBITS, CODE_FLAGS, std::vector<uint8_t>(64, 0));
    }
    // A procedure starting at a ".Lfunc_begin" label, as .cfi_startproc makes it.
    FdeRecord& startProcedure(const std::string& beginLabel, uint32_t start) {
        defineLabel(beginLabel, start);
        FdeRecord record;
        // The record refers to its start by symbol index, so the label has to be defined before it
        // is looked up.
        record.initialLocation = findAsmSymbol(objectFile(), beginLabel);
        // Until the procedure is closed the range field holds the start address; closing at 40 a
        // procedure started at 8 leaves 32 here.
        record.addressRange = start;
        record.lastLocation = start;
        model().cfi.fdes.push_back(record);
        // The caller gets the stored record, not the local copy, so instructions appended later
        // reach the written section.
        return model().cfi.fdes.back();
    }
    uint32_t text = 0;
};

TEST_F(CallFrames, CallFrameInstructionsOfTheDirectives) {
    FdeRecord record;
    appendCfaAdvance(record, 0);
    EXPECT_TRUE(record.instructions.empty());
    appendCfaAdvance(record, 5);
    appendCfaAdvance(record, 305);
    appendCfaAdvance(record, 70305);
    // The operand widens with the distance from the last location: 5 - 0 = 5 takes one byte after
    // 0x02, 305 - 5 = 300 = 0x012C two after 0x03, and 70305 - 305 = 70000 = 0x11170 four after
    // 0x04, low byte first. The advance to 0 covers no distance and adds nothing.
    EXPECT_EQ(record.instructions, bytesOf({0x02, 0x05, 0x03, 0x2C, 0x01, 0x04, 0x70, 0x11, 0x01, 0x00}));
    EXPECT_EQ(record.lastLocation, 70305u);

    FdeRecord saved;
    appendDefCfaOffset(saved, 16);
    appendRegisterOffset(saved, 3 + 31, 8);  // V3
    // 0x22 is register 34, and 0x68 is -24 in signed LEB128, which equals -(16 + 8): the CFA
    // offset set just before counts in the saved register's offset, so the order of the two calls
    // matters.
    EXPECT_EQ(saved.instructions, bytesOf({0x13, 0x10, 0x11, 0x22, 0x68}));
    EXPECT_EQ(saved.cfaOffset, 16);
}

TEST_F(CallFrames, OneProcedureGetsTheCommonEntryAndAPaddedDescription) {
    FdeRecord& record = startProcedure(".Lfunc_begin0", 8);
    appendCfaAdvance(record, 12);
    appendDefCfaOffset(record, 16);
    closeProcedure(record, 40);
    EXPECT_EQ(record.addressRange, 32u);
    // The length leaves out its own four bytes: 12 for the entry pointer, start and range, plus 4
    // of instructions. Padding is added only at writing.
    EXPECT_EQ(record.length, 16u);
    const ReadElf elf = writeAndRead();
    const ReadSection& frame = *elf.section(".debug_frame");
    ASSERT_GE(frame.data.size(), EXPECTED_CIE.size());
    EXPECT_EQ(std::vector<uint8_t>(frame.data.begin(), frame.data.begin() + 91), EXPECTED_CIE);
    const std::vector<uint8_t> fde(frame.data.begin() + 91, frame.data.end());
    // 12 + 4 instruction bytes + 1 padding byte: the section ends at 4 + 91 + 17 = 112.
    EXPECT_EQ(fde, bytesOf({17, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 32, 0, 0, 0, 0x02, 0x04, 0x13, 0x10, 0x00}));
    EXPECT_EQ(frame.data.size() % 4, 0u);

    const std::vector<ReadRela> relas = elf.relas(".rela.debug_frame");
    ASSERT_EQ(relas.size(), 2u);
    // The description starts at 91, so its entry pointer lies at 91 + 4 = 95 and its start address
    // at 99. The pointer's addend is 0 because the common entry opens the section; the start's
    // addend is the label's offset, 8.
    EXPECT_EQ(relas[0].offset, 95u);
    EXPECT_EQ(elf.symbols.at(relas[0].symbol).shndx, elf.sectionIndex(".debug_frame"));
    EXPECT_EQ(elf.symbols.at(relas[0].symbol).type(), SYMBOL_TYPE_SECTION);
    EXPECT_EQ(relas[0].addend, 0);
    EXPECT_EQ(relas[0].type, 208u);
    EXPECT_EQ(relas[1].offset, 99u);
    EXPECT_EQ(elf.symbols.at(relas[1].symbol).shndx, elf.sectionIndex("S.text"));
    EXPECT_EQ(relas[1].addend, 8);
    EXPECT_NE(findAsmSymbol(objectFile(), SECTION_FRAME_SYMBOL), ASM_SYMBOL_NOT_FOUND);
    EXPECT_EQ(errors(), 0) << logText();
}

TEST_F(CallFrames, OnlyTheLastOfThreeDescriptionsIsPadded) {
    for (int i = 0; i < 3; ++i) {
        FdeRecord& record = startProcedure(".Lfunc_begin" + std::to_string(i), 16 * i);
        appendDefCfaOffset(record, 8);
        closeProcedure(record, 16 * i + 16);
    }
    const ReadElf elf = writeAndRead();
    const std::vector<uint8_t>& data = elf.section(".debug_frame")->data;
    EXPECT_EQ(ReadElf::u32(data, 91), 14u);
    // Each unpadded description takes 4 + 14 = 18 bytes, so they begin at 91, 109 and 127.
    EXPECT_EQ(ReadElf::u32(data, 91 + 18), 14u);
    const uint32_t lastLength = ReadElf::u32(data, 91 + 36);
    EXPECT_EQ(lastLength, 14u + 3u);  // 91 + 18 + 18 + 4 + 14 = 145, padded to 148
    EXPECT_EQ(data.size(), 148u);
    EXPECT_EQ(elf.relas(".rela.debug_frame").size(), 6u);
}

TEST_F(CallFrames, ProcedureWithoutFunctionStartIsReported) {
    FdeRecord record;
    record.initialLocation = static_cast<uint32_t>(model().asmSymbols.size());
    record.sourceFile = "unit.s";
    record.sourceLine = 7;
    model().cfi.fdes.push_back(record);
    defineLabel(".Lnot_a_start", 4);  // takes the number the record names
    closeProcedure(model().cfi.fdes.back(), 8);
    // By now the record's index names a real symbol, so the error comes from what that symbol is,
    // not from an index out of range.
    writeObjectFile(objectFile(), stream, {}, "unit.s", 2);
    stream.close();
    EXPECT_EQ(logText(), "corvAsm: ERROR: Call-frame procedure 1 has no function start symbol (.Lfunc_begin) in its "
                         "section in file <unit.s> at line 7\n");
    const ReadElf elf = readElf(fileBytes(objectPath));
    EXPECT_EQ(elf.relas(".rela.debug_frame").size(), 1u);  // only the pointer to the common entry
}

TEST_F(CallFrames, MissingSectionFrameSymbolIsReported) {
    startProcedure(".Lfunc_begin0", 0);
    // Counted after the label is defined and before either emit call, so the procedure's start
    // symbol lies below this number.
    const auto passSymbols = static_cast<uint32_t>(model().asmSymbols.size());
    const uint32_t frame = emitCie(objectFile(), "unit.s");
    emitFdes(objectFile(), model().sections[frame], model().cfi, passSymbols);
    EXPECT_EQ(logText(), "corvAsm: ERROR: Symbol .Lsection_frame is not defined at the start of .debug_frame\n");
    ASSERT_EQ(model().relocations.size(), 1u);  // only the start symbol's
    EXPECT_EQ(model().relocations.at(0).symbol, ".Lfunc_begin0");
    EXPECT_EQ(model().sections[frame].bytes.size() % 4, 0u);
}

TEST_F(CallFrames, UnclosedProcedureStillGetsALengthThatCoversIt) {
    FdeRecord& record = startProcedure(".Lfunc_begin0", 0);
    appendDefCfaOffset(record, 16);
    const ReadElf elf = writeAndRead();
    const std::vector<uint8_t>& data = elf.section(".debug_frame")->data;
    // With closeProcedure not called, the length has to come from the instructions at writing: 12
    // + 2 + 3 padding = 17.
    EXPECT_EQ(ReadElf::u32(data, 91), 12u + 2u + 3u);
    EXPECT_EQ(data.size(), 91u + 4u + 17u);
}

// Without a procedure record even the common entry and the section's start symbol are left out.
TEST_F(CallFrames, NoProceduresNoDebugFrame) {
    const ReadElf elf = writeAndRead();
    EXPECT_EQ(elf.section(".debug_frame"), nullptr);
    EXPECT_EQ(findAsmSymbol(objectFile(), SECTION_FRAME_SYMBOL), ASM_SYMBOL_NOT_FOUND);
}

TEST_F(CallFrames, LlvmDwarfdumpReadsTheFrames) {
    FdeRecord& record = startProcedure(".Lfunc_begin0", 0);
    appendCfaAdvance(record, 4);
    appendDefCfaOffset(record, 16);
    appendRegisterOffset(record, 34, 8);
    closeProcedure(record, 24);
    // Called only to leave the object file on disk for the two tools.
    writeAndRead();
    const RunResult result = runCommand("llvm-dwarfdump --debug-frame " + shellQuote(objectPath), folder.path());
    EXPECT_EQ(result.status, 0) << result.errorOutput;
    EXPECT_EQ(result.errorOutput.find("error"), std::string::npos) << result.errorOutput;
    EXPECT_NE(result.output.find("CIE"), std::string::npos) << result.output;
    EXPECT_NE(result.output.find("FDE"), std::string::npos) << result.output;
    // The stored operand is 16; the common entry's data alignment of -1 turns it into -16.
    EXPECT_NE(result.output.find("DW_CFA_def_cfa_offset_sf: -16"), std::string::npos) << result.output;
    const RunResult raw = runCommand("readelf --debug-dump=frames " + shellQuote(objectPath), folder.path());
    EXPECT_EQ(raw.status, 0) << raw.errorOutput;
    EXPECT_EQ(raw.errorOutput.find("Error"), std::string::npos) << raw.errorOutput;
    EXPECT_NE(raw.output.find("DW_CFA_offset_extended_sf: r34"), std::string::npos) << raw.output;
}

}  // namespace
