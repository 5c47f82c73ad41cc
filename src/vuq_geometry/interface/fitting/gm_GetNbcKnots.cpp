#include "vuq_geometry/interface/fitting/gm_GetNbcKnots.h"

#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

int gm_GetNbcKnots(double d, const NW_CURVE* pzCurve, int* pnKnot, double** padKnot)
{
    static const char* const NAME = "gm_GetNbcKnots";
    if (pzCurve == nullptr || pnKnot == nullptr || padKnot == nullptr || pzCurve->knot == nullptr ||
        pzCurve->mord < 1 || pzCurve->ncpnt < pzCurve->mord)
        return ax_Fail(NAME, 1, "NULL pointer");
    *pnKnot = 0;
    *padKnot = nullptr;
    const int iFirst = pzCurve->mord - 1, iLast = pzCurve->ncpnt;
    double* ad = nullptr;
    if (ax_calloc(static_cast<size_t>(iLast - iFirst + 1), sizeof(double), reinterpret_cast<void**>(&ad)) != 0 ||
        ad == nullptr)
        return ax_Fail(NAME, 2, "ax_calloc");
    int n = 0;
    for (int i = iFirst; i <= iLast; ++i)
        if (n == 0 || pzCurve->knot[i] - ad[n - 1] >= d)
            ad[n++] = pzCurve->knot[i];
    *pnKnot = n;
    *padKnot = ad;
    return 0;
}
