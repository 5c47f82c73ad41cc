/*
 * Passes the face on with null for both gaps and returns the result unchanged.
 */
#include "vuq_heal/primitives/surface_fit/hl_FiFaceSurfToEdgesInBatchMode.h"

#include "vuq_heal/primitives/surface_fit/hl_FiFaceSurfToEdgesInBatchMode2.h"

int hl_FiFaceSurfToEdgesInBatchMode(AX_ELEMENT* pzFace, int* pbChanged)
{
    return hl_FiFaceSurfToEdgesInBatchMode2(pzFace, pbChanged, nullptr, nullptr);
}
