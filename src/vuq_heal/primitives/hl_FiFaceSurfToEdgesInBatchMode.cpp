/*
 * Forwards to hl_FiFaceSurfToEdgesInBatchMode2 with null for the last two arguments and returns
 * its code unchanged.
 */
#include "vuq_heal/primitives/hl_FiFaceSurfToEdgesInBatchMode.h"

#include "vuq_heal/primitives/hl_FiFaceSurfToEdgesInBatchMode2.h"

int hl_FiFaceSurfToEdgesInBatchMode(AX_ELEMENT* pzFace, int* pbChanged)
{
    return hl_FiFaceSurfToEdgesInBatchMode2(pzFace, pbChanged, nullptr, nullptr);
}
