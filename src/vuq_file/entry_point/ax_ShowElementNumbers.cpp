#include "vuq_file/entry_point/ax_ShowElementNumbers.h"

#include "vuq_utility/ax_ShowMessageString.h"

#include <cinttypes>
#include <cstdio>

namespace {

enum {
    MSG_ELEMENT_NUMBERS = 141,
    MSG_NUM_POINT = 101,
    MSG_NUM_CURVE = 102,
    MSG_NUM_SURFACE = 103,
    MSG_NUM_RELATION = 104,
    MSG_NUM_FACE = 105,
    MSG_NUM_VOLUME = 106,
    MSG_NUM_PRIMITIVE = 107,
    MSG_NUM_HISTORY = 108,
    MSG_NUM_ATTRIBUTE = 109,
};

void st_ShowCount(int iMessage, int64_t nCount)
{
    if (nCount <= 0)
        return;
    char acCount[32];
    std::snprintf(acCount, sizeof(acCount), "%" PRId64, nCount);
    const char* const aacArgument[1] = {acCount};
    ax_ShowMessageById(AX_MESSAGE_INFO, 1, iMessage, 1, aacArgument);
}

} // namespace

void ax_ShowElementNumbers(const AX_ELEMENT_NUMBERS* pzNumbers)
{
    if (pzNumbers == nullptr || ax_GetDebugLevel() <= 0)
        return;
    ax_ShowMessageById(AX_MESSAGE_INFO, 1, MSG_ELEMENT_NUMBERS, 0, nullptr);
    st_ShowCount(MSG_NUM_POINT, pzNumbers->nPoint);
    // Relations are curves of the file too; summed wide so that no count
    // of a damaged file overflows.
    st_ShowCount(MSG_NUM_CURVE, static_cast<int64_t>(pzNumbers->nRelation) + pzNumbers->nCurve +
                                    pzNumbers->nSecondCurve);
    st_ShowCount(MSG_NUM_SURFACE, pzNumbers->nSurface);
    st_ShowCount(MSG_NUM_RELATION, pzNumbers->nRelation);
    st_ShowCount(MSG_NUM_FACE, pzNumbers->nFace);
    st_ShowCount(MSG_NUM_VOLUME, pzNumbers->nVolume);
    st_ShowCount(MSG_NUM_PRIMITIVE, pzNumbers->nPrimitive);
    st_ShowCount(MSG_NUM_HISTORY, pzNumbers->nHistory);
    st_ShowCount(MSG_NUM_ATTRIBUTE, pzNumbers->nAttribute);
}

void ax_ShowElementNumbers(const AX_WRITE_COUNT* pzCount)
{
    if (pzCount == nullptr)
        return;
    const AX_ELEMENT_NUMBERS zNumbers = {pzCount->nPoint,     pzCount->nEdgeCurve, pzCount->nUvCurve,
                                         pzCount->nUv3dCurve, pzCount->nSurface,   pzCount->nFace,
                                         pzCount->nVolume,    pzCount->nPrimitive, pzCount->nHistory,
                                         pzCount->nAttribute};
    ax_ShowElementNumbers(&zNumbers);
}
