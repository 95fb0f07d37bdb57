#pragma once
// A piece of a text that its owner keeps elsewhere: where it begins and how
// long it is.

#include <cstdint>

struct TextSpan {
    uint32_t begin = 0;
    uint32_t size = 0;
};
