// Generation-B families whose rows are still to be written: each yields no
// rows, so its mnemonics stay unknown to the encoder until its rows land (a
// family moves out of this file when its rows are written).

#include "isa/gen_b_builders.h"

// Placeholder builders for branch, IAU and LSU0 instruction families, which let code that calls
// them by name link while their encodings are absent. Every body value-initialises its result, so
// a caller gets a valid, empty table that it can loop over or append from without a special case.
// The functions take no input and share no state, so they can be called in any order. A non-inline
// function may have only one definition in a program, so a stub has to go in the same change that
// adds the real builder.
EncodingTable makeEncodingsBruBra() { return {}; }
EncodingTable makeEncodingsBruIncNop() { return {}; }
EncodingTable makeEncodingsBruJmp() { return {}; }
EncodingTable makeEncodingsBruRfb() { return {}; }
EncodingTable makeEncodingsBruRpi() { return {}; }
EncodingTable makeEncodingsBruRpim() { return {}; }
EncodingTable makeEncodingsBruRpl() { return {}; }
EncodingTable makeEncodingsBruRps() { return {}; }
EncodingTable makeEncodingsBruSwic() { return {}; }
EncodingTable makeEncodingsBruSwih() { return {}; }
EncodingTable makeEncodingsBruSwp() { return {}; }
EncodingTable makeEncodingsBruSwpReg() { return {}; }
// A single builder covers the whole unit here, while the branch and LSU0 families around it are
// split into several.
EncodingTable makeEncodingsIau() { return {}; }
EncodingTable makeEncodingsLsu0Cp() { return {}; }
EncodingTable makeEncodingsLsu0CpLong() { return {}; }
EncodingTable makeEncodingsLsu0Lda() { return {}; }
EncodingTable makeEncodingsLsu0Ldcv() { return {}; }
EncodingTable makeEncodingsLsu0Ld() { return {}; }
EncodingTable makeEncodingsLsu0LdiReg() { return {}; }
EncodingTable makeEncodingsLsu0LdLong() { return {}; }
EncodingTable makeEncodingsLsu0Ldih() { return {}; }
EncodingTable makeEncodingsLsu0Ldil() { return {}; }
EncodingTable makeEncodingsLsu0Ldo() { return {}; }
EncodingTable makeEncodingsLsu0LdConvert() { return {}; }
EncodingTable makeEncodingsLsu0LdiConvertReg() { return {}; }
EncodingTable makeEncodingsLsu0Ldx() { return {}; }
EncodingTable makeEncodingsLsu0LdxConvert() { return {}; }
EncodingTable makeEncodingsLsu0CacheLong() { return {}; }
EncodingTable makeEncodingsLsu0Cache() { return {}; }
// By name, each store builder from here to StxConvert pairs with a load builder above; Ldih and
// Ldil are the two loads with no store partner.
EncodingTable makeEncodingsLsu0Sta() { return {}; }
EncodingTable makeEncodingsLsu0Stcv() { return {}; }
EncodingTable makeEncodingsLsu0St() { return {}; }
EncodingTable makeEncodingsLsu0StiReg() { return {}; }
EncodingTable makeEncodingsLsu0StLong() { return {}; }
EncodingTable makeEncodingsLsu0Sto() { return {}; }
EncodingTable makeEncodingsLsu0StConvert() { return {}; }
EncodingTable makeEncodingsLsu0StiConvertReg() { return {}; }
EncodingTable makeEncodingsLsu0Stx() { return {}; }
EncodingTable makeEncodingsLsu0StxConvert() { return {}; }
EncodingTable makeEncodingsLsu0Swz8() { return {}; }
EncodingTable makeEncodingsLsu0Swzm4() { return {}; }
EncodingTable makeEncodingsLsu0Swzm8() { return {}; }
