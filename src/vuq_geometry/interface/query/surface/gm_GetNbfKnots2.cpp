/*
 * Groups the knot vector of one direction into distinct values and counts in a single pass, then
 * copies both into arrays the caller owns. The variant without multiplicities does not share this
 * pass but forwards to gr_GetNbfKnots.
 */
#include "vuq_geometry/interface/query/surface/gm_GetNbfKnots2.h"

#include "gr_geometry/routines/evaluation/gr_GetNbfKnots2.h"

#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include <algorithm>
#include <vector>

int gm_GetNbfKnots2(double dTol, const NF_SURFACE* pzSurface, int iDir, int* pnKnot, double** padKnot, int** paiMult)
{
    const char* const acName = "gm_GetNbfKnots2";
    if (pzSurface == nullptr || pnKnot == nullptr || paiMult == nullptr || (iDir != 0 && iDir != 1))
        return ax_Fail(acName, 1, "NULL pointer");
    const double* adKnot = iDir == 0 ? pzSurface->uknot : pzSurface->vknot;
    // A NURBS knot vector has order plus control-point count entries, so the multiplicities add up
    // to n.
    const int n = iDir == 0 ? pzSurface->uord + pzSurface->ucpnt : pzSurface->vord + pzSurface->vcpnt;
    if (adKnot == nullptr || n < 1)
        return ax_Fail(acName, 1, "NULL pointer");
    std::vector<double> vKnot;
    std::vector<int> vMult;
    for (int i = 0; i < n; ++i) {
        // The comparison is with the first knot of the group, not the previous knot, so close
        // knots cannot chain. With dTol 0.1, the knots 0, 0.06, 0.12 give 0 (twice) and 0.12
        // (once).
        if (vKnot.empty() || adKnot[i] - vKnot.back() > dTol) {
            vKnot.push_back(adKnot[i]);
            vMult.push_back(1);
        } else {
            ++vMult.back();
        }
    }
    void* pMult = nullptr;
    void* pKnot = nullptr;
    if (ax_calloc(vMult.size(), sizeof(int), &pMult) != 0 || pMult == nullptr)
        return ax_Fail(acName, 2, "ax_calloc");
    // Both arrays are obtained before an output is written, so a failure here leaves the caller's
    // pointers and count untouched.
    if (padKnot != nullptr && (ax_calloc(vKnot.size(), sizeof(double), &pKnot) != 0 || pKnot == nullptr)) {
        ax_free(&pMult);
        return ax_Fail(acName, 2, "ax_calloc");
    }
    std::copy(vMult.begin(), vMult.end(), static_cast<int*>(pMult));
    *paiMult = static_cast<int*>(pMult);
    if (padKnot != nullptr) {
        std::copy(vKnot.begin(), vKnot.end(), static_cast<double*>(pKnot));
        *padKnot = static_cast<double*>(pKnot);
    }
    *pnKnot = static_cast<int>(vKnot.size());
    return 0;
}

int gm_GetNbfKnots(double dTol, const NF_SURFACE* pzSurface, int iDir, int* pnKnot, double** padKnot)
{
    return gr_GetNbfKnots(dTol, pzSurface, iDir, pnKnot, padKnot);
}
