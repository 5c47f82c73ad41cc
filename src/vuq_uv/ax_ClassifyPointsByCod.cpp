/*
 * Groups points by wrapping each in a record with its coordinates and input index, having
 * st_SetGroup number the records, and reading the final order back from them.
 */
#include "vuq_uv/ax_ClassifyPointsByCod.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/zb/er_stack.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_utility/st_SetGroup.h"

int ax_ClassifyPointsByCod(double dTol, int nCount, const double* adPoints, int* aiGroups, int* pnGroup,
                           int* aiOrder)
{
    const char* const acName = "ax_ClassifyPointsByCod";
    // Declared outside the guarded block so that the release at the end is reached on the error
    // returns too.
    void* pRecords = nullptr;
    const int iRc = KXU_GUARD_RC(acName, 99, [&]() -> int {
        // With nCount 0 the points may be null; the result is then zero groups.
        if (aiGroups == nullptr || (nCount > 0 && adPoints == nullptr)) {
            erPush(acName, 1, "NULL pointer");
            return 1;
        }
        int nGroup = 0;
        if (nCount > 0) {
            if (ax_calloc(static_cast<size_t>(nCount), sizeof(ST_GROUP_RECORD), &pRecords) != 0 ||
                pRecords == nullptr) {
                erPush(acName, 11, "ax_calloc");
                return 11;
            }
            ST_GROUP_RECORD* azRecords = static_cast<ST_GROUP_RECORD*>(pRecords);
            for (int i = 0; i < nCount; ++i) {
                // The record points into the caller's array; no coordinates are copied.
                azRecords[i].pdPoint = adPoints + 3 * static_cast<size_t>(i);
                azRecords[i].iIndex = i;
            }
            if (st_SetGroup(0, dTol, nCount, azRecords, aiGroups, &nGroup) != 0) {
                erPush(acName, 21, "st_SetGroup");
                return 21;
            }
            if (aiOrder != nullptr) {
                // The grouping rearranges the records, and iIndex still names the input position:
                // entry 1 holding index 2 means point 2 came second.
                for (int i = 0; i < nCount; ++i)
                    aiOrder[i] = azRecords[i].iIndex;
            }
        }
        if (pnGroup != nullptr)
            *pnGroup = nGroup;
        return 0;
    });
    ax_free(&pRecords);
    return iRc;
}
