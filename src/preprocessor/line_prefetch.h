#pragma once
// Every pass walks the whole line list. In a large file each line's text
// (and a rewritten line's pooled entry first) is a cache miss when the walk reaches them,
// so a walk asks for them a few lines ahead. Only a hint: the lines ahead may
// still change before the walk gets there.
//
// The lines are asked for in batches every few lines: one stretch of the list
// is stepped through per batch instead of eight lines' worth at every line.
// Each batch asks for the characters of the lines four to seven ahead, whose
// entries the batch before asked for, and for the entries of the lines eight
// to eleven ahead. No position is kept between calls, so lines erased or
// inserted meanwhile are never a problem.

#include "common/prefetch.h"
#include "preprocessor/asm_line.h"

class BatchedLinePrefetch {
public:
    // Called once for each line the walk takes, with the walk's position.
    void atLine(AsmLinePos cursor, AsmLinePos listEnd) noexcept {
        if (linesUntilBatch != 0) {
            --linesUntilBatch;
            return;
        }
        linesUntilBatch = BATCH - 1;
        for (int ahead = 0; ahead < TEXT_AHEAD; ++ahead) {
            if (++cursor == listEnd) return;
        }
        for (int ahead = 0; ahead < BATCH; ++ahead, ++cursor) {
            if (cursor == listEnd) return;
            prefetchForRead(cursor->text.str().data());
        }
        for (int ahead = 0; ahead < BATCH; ++ahead, ++cursor) {
            if (cursor == listEnd) return;
            prefetchForRead(cursor->text.storageAddress());
        }
    }

private:
    static constexpr int BATCH = 4;
    static constexpr int TEXT_AHEAD = 4;
    int linesUntilBatch = 0;
};
