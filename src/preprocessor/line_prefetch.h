#pragma once
// Every pass walks the whole line list. In a large file each line's pooled
// entry and then its characters are cache misses when the walk reaches them,
// so a walk asks for them a few lines ahead. Only a hint: the lines ahead may
// still change before the walk gets there.

#include "common/prefetch.h"
#include "preprocessor/asm_line.h"

inline void prefetchLinesAhead(AsmLinePos cursor, AsmLinePos listEnd) noexcept {
    static constexpr int TEXT_AHEAD = 4;
    static constexpr int ENTRY_AHEAD = 8;
    for (int ahead = 0; ahead < TEXT_AHEAD; ++ahead) {
        if (++cursor == listEnd) return;
    }
    prefetchForRead(cursor->text.str().data());
    for (int ahead = TEXT_AHEAD; ahead < ENTRY_AHEAD; ++ahead) {
        if (++cursor == listEnd) return;
    }
    prefetchForRead(&cursor->text.str());
}
