// Generation-B families whose rows are still to be written: each yields no
// rows, so its mnemonics stay unknown to the encoder until its rows land (a
// family moves out of this file when its rows are written).

#include "isa/gen_b_builders.h"

EncodingTable makeEncodingsCmuVecShiftCv6x5x() { return {}; }
