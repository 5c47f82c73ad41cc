/*
 * Manages a growable array of curves addressed by index. df_InitCurveTable has to come first,
 * since setting a curve is refused while the array is null. The table owns what is put into it:
 * df_FreeCurveTable frees the curves along with the array, so a caller must not free them as well.
 */
#include "vuq_topology/face_division_param/df_SetIsoCrv.h"

#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_utility/ax_ShowMessageString.h"

#include "nurbs/zb/zb_record.h"

#include <algorithm>
#include <cstdio>

int df_InitCurveTable(DF_CURVE_TABLE* pzTable)
{
    const char* const NAME = "df_InitCurveTable";
    if (pzTable == nullptr)
        return ax_Fail(NAME, 11, "NULL pointer");
    *pzTable = DF_CURVE_TABLE{0, 100, nullptr};
    void* pv = nullptr;
    if (ax_calloc(100, sizeof(NW_CURVE*), &pv) != 0) {
        // Keeps the capacity in step with the null array.
        pzTable->maxcrv = 0;
        return ax_Fail(NAME, 11, "ax_calloc");
    }
    pzTable->curve = static_cast<NW_CURVE**>(pv);
    return 0;
}

int df_SetCurveToCurveTable(DF_CURVE_TABLE* pzTable, int iIndex, NW_CURVE* pzCurve)
{
    const char* const NAME = "df_SetCurveToCurveTable";
    if (pzTable == nullptr || pzTable->curve == nullptr || iIndex < 0)
        return ax_Fail(NAME, 1, "NULL pointer");
    if (iIndex >= pzTable->maxcrv) {
        // Index 100 in a table of 100 gives 200 slots, while index 350 gives 351, as doubling
        // would not reach it.
        const int nOld = pzTable->maxcrv, nNew = std::max(2 * nOld, iIndex + 1);
        if (ax_GetDebugLevel() > 1) {
            char acMessage[96];
            std::snprintf(acMessage, sizeof acMessage, "(%s) realloc curve table (size %d -> %d)\n", NAME, nOld, nNew);
            ax_ShowMessageString(1, 2, acMessage);
        }
        void* pv = pzTable->curve;
        if (ax_realloc(static_cast<size_t>(nOld), sizeof(NW_CURVE*), static_cast<size_t>(nNew), &pv) != 0)
            return ax_Fail(NAME, 11, "realloc");
        pzTable->curve = static_cast<NW_CURVE**>(pv);
        // Freeing visits every slot up to maxcrv, so the new ones must be null.
        std::fill(pzTable->curve + nOld, pzTable->curve + nNew, nullptr);
        pzTable->maxcrv = nNew;
    }
    pzTable->curve[iIndex] = pzCurve;
    // This is the highest index used plus one, not a count of curves. Setting only index 5 gives
    // 6, with slots 0 to 4 null.
    pzTable->numcrv = std::max(pzTable->numcrv, iIndex + 1);
    return 0;
}

void df_FreeCurveTable(DF_CURVE_TABLE* pzTable)
{
    if (pzTable == nullptr)
        return;
    if (pzTable->curve != nullptr)
        for (int i = 0; i < pzTable->maxcrv; ++i)
            if (pzTable->curve[i] != nullptr)
                nwFreNbs(&pzTable->curve[i]);
    void* pv = pzTable->curve;
    ax_free(&pv);
    *pzTable = DF_CURVE_TABLE{0, 0, nullptr};
}
