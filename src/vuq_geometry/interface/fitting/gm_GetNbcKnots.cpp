/*
 * Hands out curve knots in three forms: thinned by distance, with multiplicities, and scaled under
 * the model's tolerances. The first is computed here; the other two forward to the geometry
 * routines, and the scaled one first reads the tolerances that its routine takes.
 */
#include "vuq_geometry/interface/fitting/gm_GetNbcKnots.h"

#include "gr_geometry/routines/evaluation/gr_GetNbcKnots2.h"
#include "gr_geometry/routines/evaluation/gr_GetNbcKnotsScaled.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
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
    // These indices bound the parameter range; mord 2 with ncpnt 3 gives 1 to 3, so at most 3
    // values are stored.
    const int iFirst = pzCurve->mord - 1, iLast = pzCurve->ncpnt;
    double* ad = nullptr;
    if (ax_calloc(static_cast<size_t>(iLast - iFirst + 1), sizeof(double), reinterpret_cast<void**>(&ad)) != 0 ||
        ad == nullptr)
        return ax_Fail(NAME, 2, "ax_calloc");
    int n = 0;
    // The distance is taken from the last kept knot, not from the previous one in the vector: with
    // d = 0.1, knots 0, 0.06, 0.12 leave 0 and 0.12. With d = 0 repeated knots are kept too.
    for (int i = iFirst; i <= iLast; ++i)
        if (n == 0 || pzCurve->knot[i] - ad[n - 1] >= d)
            ad[n++] = pzCurve->knot[i];
    *pnKnot = n;
    *padKnot = ad;
    return 0;
}

int gm_GetNbcKnots2(double dTol, const NW_CURVE* pzCurve, int32_t* pnCount, double** ppdValue, int32_t** ppiMult)
{
    return gr_GetNbcKnots2(dTol, pzCurve, pnCount, ppdValue, ppiMult);
}

int gm_GetNbcKnotsScaled(double dTol, const NW_CURVE* pzCurve, int iMode, int32_t* pnCount, double** ppdValue,
                         int32_t** ppiMult)
{
    static const char* const acName = "gm_GetNbcKnotsScaled";
    double adTol[3] = {0.0, 0.0, 0.0};
    if (const int iRc = ax_GetTol(adTol); iRc != 0)
        return ax_Fail(acName, iRc, "ax_GetTol");
    if (const int iRc = gr_GetNbcKnotsScaled(adTol, dTol, pzCurve, iMode, pnCount, ppdValue, ppiMult); iRc != 0)
        return ax_Fail(acName, iRc, "gr_GetNbcKnotsScaled");
    return 0;
}
