#pragma once
// The tests' frame store: one per test program, loaded from the build's pictures at its
// first use and handed to every board, player and window a test makes, as the program's
// start hands its own. Null when the pictures are missing.
#include "actors/Unit_Anim.h"

inline const kel::TFrm_Anim* TestFrames()
{
    static kel::TFrm_Anim store;
    static const bool loaded = store.LoadInstalled(nullptr);
    return loaded ? &store : nullptr;
}
