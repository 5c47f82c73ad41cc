#include "vuq_topology/offset_intersection/ax_FindDupKnot.h"

#include "vuq_utility/ax_ErrorUtil.h"

#include <algorithm>
#include <cmath>

int ax_FindDupKnot(double dTol, int k, int nKnot, const double* adKnot, int* pnRun, int* piFirst, int* piLast,
                   int* piFlag)
{
    const char* const acName = "ax_FindDupKnot";
    if (pnRun == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pnRun = 0;
    if (adKnot == nullptr || k < 1)
        return ax_Fail(acName, 3, "Invalid Knot array");
    if (nKnot < 2 * k)
        return ax_Fail(acName, 4, "Invalid Knot array");
    if (!(adKnot[nKnot - 1] - adKnot[0] > dTol))
        return ax_Fail(acName, 2, "Too small knot range");
    const int nPoint = nKnot - k;
    if (piFlag != nullptr)
        std::fill(piFlag, piFlag + nPoint, 1);
    for (int f = 0; f < nKnot;) {
        int l = f;
        while (l + 1 < nKnot && std::fabs(adKnot[l + 1] - adKnot[f]) <= dTol)
            ++l;
        const int nMult = l - f + 1;
        const bool bStart = f == 0, bEnd = l == nKnot - 1;
        if (piFlag != nullptr && nMult > k) {
            // The points between the last one before and the first one after.
            const int i0 = bStart ? 0 : f, i1 = bEnd ? nPoint - 1 : l - k;
            for (int i = std::max(0, i0); i <= std::min(nPoint - 1, i1); ++i)
                piFlag[i] = 0;
        }
        if (!bStart && !bEnd && nMult >= k) {
            if (piFirst != nullptr)
                piFirst[*pnRun] = f;
            if (piLast != nullptr)
                piLast[*pnRun] = l;
            ++*pnRun;
        }
        f = l + 1;
    }
    return 0;
}
