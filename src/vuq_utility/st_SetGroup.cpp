#include "vuq_utility/st_SetGroup.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/zb/er_stack.h"

#include <algorithm>
#include <cmath>

namespace {

int Record(int iCode, const char* acComment)
{
    erPush("st_SetGroup", static_cast<uint32_t>(iCode), acComment);
    return iCode;
}

int Group(int iAxis, double dTol, int nCount, ST_GROUP_RECORD* azRecords, int* aiGroups, int* piCounter)
{
    if (azRecords == nullptr || aiGroups == nullptr || piCounter == nullptr)
        return Record(1, "NULL pointer");
    if (iAxis < 0 || iAxis > 2)
        return Record(2, "invalid sorting mode");
    if (nCount < 2)
        return 0;
    // Equal coordinates are ordered by index, so that group numbers and the
    // final order do not depend on the sort's handling of ties.
    std::sort(azRecords, azRecords + nCount, [iAxis](const ST_GROUP_RECORD& a, const ST_GROUP_RECORD& b) {
        const double da = a.pdPoint[iAxis];
        const double db = b.pdPoint[iAxis];
        const bool bNanA = std::isnan(da);
        const bool bNanB = std::isnan(db);
        if (bNanA != bNanB)
            return bNanB; // NaN last, keeping the order strict
        if (!bNanA && da != db)
            return da < db;
        return a.iIndex < b.iIndex;
    });
    int iStart = 0;
    for (int k = 1; k <= nCount; ++k) {
        // A record at least dTol beyond the previous one starts a new run, so
        // chains of close records form one run however long they are.
        if (k < nCount && !(azRecords[k].pdPoint[iAxis] >= azRecords[k - 1].pdPoint[iAxis] + dTol))
            continue;
        const int nRun = k - iStart;
        if (nRun >= 2) {
            if (iAxis == 2) {
                ++*piCounter;
                for (int i = iStart; i < k; ++i)
                    aiGroups[azRecords[i].iIndex] = *piCounter;
            } else if (Group(iAxis + 1, dTol, nRun, azRecords + iStart, aiGroups, piCounter) != 0) {
                return Record(21, "st_SetGroup");
            }
        }
        iStart = k;
    }
    return 0;
}

} // namespace

int st_SetGroup(int iAxis, double dTol, int nCount, ST_GROUP_RECORD* azRecords, int* aiGroups, int* piCounter)
{
    return KXU_GUARD_RC("st_SetGroup", 99,
                        [&]() -> int { return Group(iAxis, dTol, nCount, azRecords, aiGroups, piCounter); });
}
