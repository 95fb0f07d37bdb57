// Generation-B families whose rows are still to be written: each yields no
// rows, so its mnemonics stay unknown to the encoder until its rows land (a
// family moves out of this file when its rows are written).

#include "isa/gen_b_builders.h"

// Builders for PEU, SAU and VAU families that return a value-initialised table, with no rows and
// no work done. They read no shared data and take no arguments, so the result is the same on each
// call and the order of calls has no effect. The split differs by unit: the PEU has three builders
// and the SAU one per operation or shape, whereas nearly the whole VAU hangs on one.
EncodingTable makeEncodingsPeuEn4() { return {}; }
EncodingTable makeEncodingsPeuPv() { return {}; }
EncodingTable makeEncodingsPeuPc() { return {}; }
EncodingTable makeEncodingsSauAbs() { return {}; }
// Accumulating instructions are divided by field layout, not by mnemonic: Acc and AccW here, and
// Mac, MacNw and MacPw below, match the five values of AccumulateShape.
EncodingTable makeEncodingsSauAcc() { return {}; }
EncodingTable makeEncodingsSauAccW() { return {}; }
EncodingTable makeEncodingsSauAdd() { return {}; }
EncodingTable makeEncodingsSauAddci() { return {}; }
EncodingTable makeEncodingsSauAdiff() { return {}; }
EncodingTable makeEncodingsSauAlignbyte() { return {}; }
EncodingTable makeEncodingsSauAnd() { return {}; }
EncodingTable makeEncodingsSauAndx() { return {}; }
EncodingTable makeEncodingsSauAtn() { return {}; }
EncodingTable makeEncodingsSauAvg() { return {}; }
EncodingTable makeEncodingsSauBsf() { return {}; }
EncodingTable makeEncodingsSauBsr() { return {}; }
EncodingTable makeEncodingsSauCmb() { return {}; }
EncodingTable makeEncodingsSauCos() { return {}; }
EncodingTable makeEncodingsSauDiv() { return {}; }
EncodingTable makeEncodingsSauExp2() { return {}; }
EncodingTable makeEncodingsSauFrac() { return {}; }
EncodingTable makeEncodingsSauIadds() { return {}; }
EncodingTable makeEncodingsSauIlmulh() { return {}; }
EncodingTable makeEncodingsSauImuls() { return {}; }
EncodingTable makeEncodingsSauIsubs() { return {}; }
EncodingTable makeEncodingsSauLog2() { return {}; }
EncodingTable makeEncodingsSauMac() { return {}; }
EncodingTable makeEncodingsSauMacNw() { return {}; }
EncodingTable makeEncodingsSauMacPw() { return {}; }
EncodingTable makeEncodingsSauMod() { return {}; }
EncodingTable makeEncodingsSauMul() { return {}; }
EncodingTable makeEncodingsSauNot() { return {}; }
EncodingTable makeEncodingsSauOnesZerosX() { return {}; }
EncodingTable makeEncodingsSauOr() { return {}; }
EncodingTable makeEncodingsSauOrx() { return {}; }
EncodingTable makeEncodingsSauRcp() { return {}; }
EncodingTable makeEncodingsSauRol() { return {}; }
EncodingTable makeEncodingsSauRqt() { return {}; }
EncodingTable makeEncodingsSauShd() { return {}; }
EncodingTable makeEncodingsSauShl() { return {}; }
EncodingTable makeEncodingsSauShr() { return {}; }
EncodingTable makeEncodingsSauSigm() { return {}; }
EncodingTable makeEncodingsSauSin() { return {}; }
EncodingTable makeEncodingsSauSqt() { return {}; }
EncodingTable makeEncodingsSauSub() { return {}; }
EncodingTable makeEncodingsSauSubci() { return {}; }
EncodingTable makeEncodingsSauSumc() { return {}; }
EncodingTable makeEncodingsSauSumx() { return {}; }
EncodingTable makeEncodingsSauSwz() { return {}; }
EncodingTable makeEncodingsSauTanh() { return {}; }
EncodingTable makeEncodingsSauXor() { return {}; }
EncodingTable makeEncodingsSauXorx() { return {}; }
EncodingTable makeEncodingsVauOnesZerosX() { return {}; }
// The VAU's arithmetic and accumulate rows come from helpers that append to a table passed in
// (appendGenBVauArithmeticRows and appendGenBAccumulateRows). This body calls neither, so its
// table stays empty. OnesZerosX is the one VAU family with a builder of its own.
EncodingTable makeEncodingsVau() { return {}; }
