// Generation-B families whose rows are still to be written: each yields no
// rows, so its mnemonics stay unknown to the encoder until its rows land (a
// family moves out of this file when its rows are written).

#include "isa/gen_b_builders.h"

// Placeholder builders for the CMU families, each handing back a freshly value-initialised, empty
// table. They are separate functions so that one family can gain its rows while the others stay
// empty, and no call depends on another. The matching stub for the other vector-shift variant,
// makeEncodingsCmuVecShiftCv6x5x, is kept in gen_b_pending_lsu1.cpp despite its CMU name.
EncodingTable makeEncodingsCmuVecShiftCv6312() { return {}; }
EncodingTable makeEncodingsCmuBitOps() { return {}; }
EncodingTable makeEncodingsCmuClamp() { return {}; }
EncodingTable makeEncodingsCmuClampAb() { return {}; }
EncodingTable makeEncodingsCmuCmask() { return {}; }
EncodingTable makeEncodingsCmuCmii() { return {}; }
EncodingTable makeEncodingsCmuCmpi() { return {}; }
EncodingTable makeEncodingsCmuCmti() { return {}; }
EncodingTable makeEncodingsCmuCmvv() { return {}; }
EncodingTable makeEncodingsCmuCmz() { return {}; }
EncodingTable makeEncodingsCmuCp() { return {}; }
EncodingTable makeEncodingsCmuCpLong() { return {}; }
EncodingTable makeEncodingsCmuCpit() { return {}; }
EncodingTable makeEncodingsCmuCpReplicate() { return {}; }
EncodingTable makeEncodingsCmuCpti() { return {}; }
EncodingTable makeEncodingsCmuCpvcr() { return {}; }
EncodingTable makeEncodingsCmuCpvrc() { return {}; }
EncodingTable makeEncodingsCmuCpz() { return {}; }
// The converting copies are split by source and destination class. Float goes to all three
// classes, but signed and unsigned each go only to float and to their own class, so no builder
// here is named for a signed-to-unsigned copy or the reverse. The two unsigned-source builders
// stand further down, after Rot4Tp4.
EncodingTable makeEncodingsCmuCpFloatToFloat() { return {}; }
EncodingTable makeEncodingsCmuCpFloatToSigned() { return {}; }
EncodingTable makeEncodingsCmuCpFloatToUnsigned() { return {}; }
EncodingTable makeEncodingsCmuCpSignedToFloat() { return {}; }
EncodingTable makeEncodingsCmuCpSignedToSigned() { return {}; }
EncodingTable makeEncodingsCmuLut() { return {}; }
EncodingTable makeEncodingsCmuLutw() { return {}; }
EncodingTable makeEncodingsCmuMax() { return {}; }
EncodingTable makeEncodingsCmuMin() { return {}; }
EncodingTable makeEncodingsCmuShfl() { return {}; }
EncodingTable makeEncodingsCmuShiftIv() { return {}; }
EncodingTable makeEncodingsCmuRot4Tp4() { return {}; }
EncodingTable makeEncodingsCmuCpUnsignedToFloat() { return {}; }
EncodingTable makeEncodingsCmuCpUnsignedToUnsigned() { return {}; }
EncodingTable makeEncodingsCmuVilv() { return {}; }
EncodingTable makeEncodingsCmuVnz() { return {}; }
EncodingTable makeEncodingsCmuVsign() { return {}; }
EncodingTable makeEncodingsCmuVszm() { return {}; }
