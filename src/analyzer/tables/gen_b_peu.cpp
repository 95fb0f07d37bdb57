// Generation-B resource rows still to be written: the block adds nothing yet,
// so its mnemonics stay unknown to the analyzer until its rows land.

#include "analyzer/tables/gen_b_blocks.h"

void appendPeuResourceRowsGenB(ResourceRecords&) {}
