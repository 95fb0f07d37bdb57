// Generation-B families whose rows are still to be written: each yields no
// rows, so its mnemonics stay unknown to the encoder until its rows land (a
// family moves out of this file when its rows are written).

#include "isa/gen_b_builders.h"

EncodingTable makeEncodingsLsu1Cp() { return {}; }
EncodingTable makeEncodingsLsu1CpLong() { return {}; }
EncodingTable makeEncodingsLsu1Lda() { return {}; }
EncodingTable makeEncodingsLsu1Ldcv() { return {}; }
EncodingTable makeEncodingsLsu1Ld() { return {}; }
EncodingTable makeEncodingsLsu1LdiReg() { return {}; }
EncodingTable makeEncodingsLsu1LdLong() { return {}; }
EncodingTable makeEncodingsLsu1Ldih() { return {}; }
EncodingTable makeEncodingsLsu1Ldil() { return {}; }
EncodingTable makeEncodingsLsu1Ldo() { return {}; }
EncodingTable makeEncodingsLsu1LdConvert() { return {}; }
EncodingTable makeEncodingsLsu1LdiConvertReg() { return {}; }
EncodingTable makeEncodingsLsu1Ldx() { return {}; }
EncodingTable makeEncodingsLsu1LdxConvert() { return {}; }
EncodingTable makeEncodingsLsu1CacheLong() { return {}; }
EncodingTable makeEncodingsLsu1Cache() { return {}; }
EncodingTable makeEncodingsLsu1Sta() { return {}; }
EncodingTable makeEncodingsLsu1Stcv() { return {}; }
EncodingTable makeEncodingsLsu1St() { return {}; }
EncodingTable makeEncodingsLsu1StiReg() { return {}; }
EncodingTable makeEncodingsLsu1StLong() { return {}; }
EncodingTable makeEncodingsLsu1Sto() { return {}; }
EncodingTable makeEncodingsLsu1StConvert() { return {}; }
EncodingTable makeEncodingsLsu1StiConvertReg() { return {}; }
EncodingTable makeEncodingsLsu1Stx() { return {}; }
EncodingTable makeEncodingsLsu1StxConvert() { return {}; }
EncodingTable makeEncodingsLsu1Swz8() { return {}; }
EncodingTable makeEncodingsLsu1Swzm4() { return {}; }
EncodingTable makeEncodingsLsu1Swzm8() { return {}; }
EncodingTable makeEncodingsCmuVecShiftCv6x5x() { return {}; }
