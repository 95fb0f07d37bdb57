#pragma once
// Holds the traits found beside a mnemonic's slot against those the rules
// give for its text.

#include <gtest/gtest.h>

#include <string>

#include "assembler/mnemonic_traits.h"

inline void expectTraitsOfItsText(const MnemonicTraits& found, const std::string& mnemonic) {
    const MnemonicTraits wanted = traitsOfMnemonic(mnemonic);
    EXPECT_EQ(found.unit, wanted.unit) << mnemonic;
    EXPECT_EQ(found.categoryFlags, wanted.categoryFlags) << mnemonic;
    EXPECT_EQ(found.relocating, wanted.relocating) << mnemonic;
    EXPECT_EQ(found.branchKind, wanted.branchKind) << mnemonic;
    EXPECT_EQ(found.swizzle, wanted.swizzle) << mnemonic;
    EXPECT_EQ(found.unsupportedOnCv6322, wanted.unsupportedOnCv6322) << mnemonic;
}
