// The "-debug" listing: instruction lines, bundle addresses, and the symbol
// dump at the end of the file; and the storing of the last section's bytes.

#include "bundle_fixture.h"
#include "support/run_binary.h"

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

class ListingTest : public BundleFixture {
protected:
    void SetUp() override {
        BundleFixture::SetUp();
        // The process id keeps test processes running at the same time from writing to one file.
        listingPath = (std::filesystem::temp_directory_path() /
                       ("corvasm_listing_" + std::to_string(::getpid()) + ".log"))
                          .string();
    }
    void TearDown() override {
        BundleFixture::TearDown();
        // Tests that don't open the listing have no file here, and remove() accepts that without
        // an error.
        std::filesystem::remove(listingPath);
    }
    void openListing() {
        asmOptions().debug = true;
        listing.open(listingPath);
        ASSERT_TRUE(listing.is_open());
        // The assembler gets a pointer to the fixture's own stream, so listing lines go to the
        // file from here on.
        assembler->listingStream = &listing;
    }
    std::string closeListing() {
        // Closing flushes the stream; read before that, the file could lack its last lines.
        listing.close();
        return readWholeFile(listingPath);
    }

    std::string listingPath;
    std::ofstream listing;
};

TEST_F(ListingTest, SmallProgramMatchesItsGoldenListing) {
    openListing();
    symbols.define("WIDTH", "I5");
    symbols.define("COUNT", "12");
    symbols.define("VEC", "v2");
    program({
        "start:",
        "IAU.ADD I1, I2, I3 || BRU.BRA start",
        "NOP 6",
        ".Lnext:",
        "LSU0.LDIL I1, 0x1234",
        "NOP",
    });
    // The order matters: finishPass() completes the code, finishFile() then adds the symbol dump
    // and stores the bytes, and the file is read last. From closeListing() on, the local text
    // hides the stream of the same name.
    assembler->finishPass();
    SectionRecord& section = objectFile().sections.back();
    assembler->finishFile(listing, section);
    const std::string listing = closeListing();
    EXPECT_EQ(listing, readWholeFile(std::string(CORVASM_SOURCE_DIR) + "/tests/assembler/listing_small_program.golden"));
    EXPECT_EQ(Logger::instance().errorCount(), 0) << output.str();
    // The branch's delay-slot count (one byte) is in the stored bytes.
    ASSERT_EQ(section.bytes.size(), 14u);
    EXPECT_EQ(section.bytes[7], 0x01);
}

// Instructions of one statement are listed last to first, so the BRU written third comes out on
// top. A continuation statement is appended below them. The comparison stops at the first address
// line.
TEST_F(ListingTest, ContinuationMarkFollowsTheInstructionsOfALine) {
    openListing();
    statement("IAU.ADD I1, I2, I3 || SAU.ADDCI I1, I2, I3 || BRU.BRA 0x10");
    statement("|| VAU.ADDCI V1, V2, V3");
    assembler->finishPass();
    const std::string listing = closeListing();
    EXPECT_EQ(listing.substr(0, listing.find("00000000:")),
              "          BRU.BRA 0x10\n"
              "          || SAU.ADDCI I1, I2, I3 \n"
              "          || IAU.ADD I1, I2, I3 \n"
              "          ||  VAU.ADDCI V1, V2, V3\n");
}

// With 0x40 bytes of code already in place the label gets that offset, printed as eight hex
// digits. The newlines in the searched text make sure that it fills a whole line.
TEST_F(ListingTest, LabelAtOffset0x40IsListedWithItsOffset) {
    fillCode(0x40);
    statement("entry:");
    std::ostringstream dump;
    asmOptions().debug = true;
    assembler->dumpSymbols(dump);
    EXPECT_NE(dump.str().find("\nentry = 0x00000040\n"), std::string::npos) << dump.str();
}

// The dump stays empty, yet the byte of the NOP moves into the section and the assembler's code
// buffer is left empty.
TEST_F(ListingTest, WithoutDebugOnlyTheBytesAreStored) {
    statement("NOP 3");
    assembler->finishPass();
    std::ostringstream dump;
    SectionRecord& section = objectFile().sections.back();
    assembler->finishFile(dump, section);
    EXPECT_EQ(dump.str(), "");
    EXPECT_EQ(hexBytes(section.bytes), "20");
    EXPECT_TRUE(assembler->code.empty());
}

// The record is a local one outside the object's sections, and the pending NOP byte must not reach
// it.
TEST_F(ListingTest, SectionNamedStarKeepsItsBytesOut) {
    statement("NOP 3");
    assembler->finishPass();
    SectionRecord unnamed;
    unnamed.name = "*";
    std::ostringstream dump;
    assembler->finishFile(dump, unnamed);
    EXPECT_TRUE(unnamed.bytes.empty());
}

// The last argument turns the listing on. Both instructions share one bundle, so both lines show
// address 00000000, again last to first, and the second carries the continuation mark.
TEST_F(ListingTest, InfoLinesWhileListingIsOn) {
    assembler->processStatement(AsmLine(PooledString("IAU.ADD I1, I2, I3 || NOP"), 4, PooledString("t.s")), source,
                                true);
    EXPECT_EQ(printed(), (std::vector<std::string>{"corvAsm: INFO: 00000000: NOP",
                                                   "corvAsm: INFO: 00000000: || IAU.ADD I1, I2, I3 "}));
}

}  // namespace
