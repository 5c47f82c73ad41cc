/*
 * Squeezes a rising knot vector in place to values more than a tolerance apart, after choosing
 * that tolerance from the width of the whole range.
 */
#include "vuq_geometry/interface/query/curve/gm_ReSetKnot.h"

#include "nurbs/zb/zb_tolerance.h"
#include "vuq_utility/ax_ErrorUtil.h"

int gm_ReSetKnot(int* pnKnot, double* adKnot)
{
    const char* const acName = "gm_ReSetKnot";
    if (pnKnot == nullptr || adKnot == nullptr || *pnKnot < 1)
        return ax_Fail(acName, 1, "NULL pointer");
    const int n = *pnKnot;
    double dTol = 1e-8;
    if (adKnot[n - 1] - adKnot[0] <= dTol) {
        double adPair[2] = {0.0, 0.0};
        nfGetTol(adPair, nullptr);
        dTol = adPair[1];
        if (adKnot[n - 1] - adKnot[0] <= dTol)
            return ax_Fail(acName, 7, "too small range");
    }
    // m counts the kept knots and stays at or below i, so no unread knot is overwritten. The
    // comparison is with the last kept knot, not the neighbour: 0, 6e-9, 1.2e-8, 1 becomes 0,
    // 1.2e-8, 1.
    int m = 1;
    for (int i = 1; i < n; ++i)
        if (adKnot[i] - adKnot[m - 1] > dTol)
            adKnot[m++] = adKnot[i];
    *pnKnot = m;
    return 0;
}
