/*
 * Four entries, each calling the next fuller one, that end in a single walk, gr_CheckCurveOnSurf3.
 * On the way down gm_CheckCurveOnSurf2 chooses the on-surface distance, gm_CheckCurveOnSurf3
 * leaves the recovery search on, and gm_CheckCurveOnSurf4 adds model tolerances 0 and 3. Codes
 * come back up unchanged, so a failure is logged once here, where it is noticed.
 */
#include "vuq_geometry/interface/query/curve_on_surface/gm_CheckCurveOnSurf.h"

#include "vuq_geometry/interface/query/tolerances/st_GetTol.h"

#include "gr_geometry/routines/evaluation/gr_CheckCurveOnSurf.h"
#include "vuq_utility/ax_ErrorUtil.h"

namespace {

// Tolerance 11 and tolerance 0 share code 1, so a 1 from gm_CheckCurveOnSurf2 can mean either; the
// logged function name tells them apart.
enum : int { GM_COS_RC_TOL0 = 1, GM_COS_RC_TOL3 = 2, GM_COS_RC_TOL11 = 1 };

} // namespace

int gm_CheckCurveOnSurf4(const double adTol[3], double dTol, NW_CURVE* pzCurve, NF_SURFACE* pzSurface,
                         const NW_CURVE* pzUvCurve, const double adStartUv[2], int bNoRecovery, int* pbOnSurf,
                         int32_t* piSpan, double adLastUv[2], int32_t* pnCount, double** ppdParam,
                         double** ppdPoint, double** ppdUv)
{
    static const char* const acName = "gm_CheckCurveOnSurf4";
    double dTol0 = 0.0, dTol3 = 0.0;
    // Read in two calls so that the code shows which tolerance was unreadable.
    if (st_GetTol(&dTol0, nullptr, nullptr, nullptr) != 0)
        return ax_Fail(acName, GM_COS_RC_TOL0, "st_GetTol");
    if (st_GetTol(nullptr, &dTol3, nullptr, nullptr) != 0)
        return ax_Fail(acName, GM_COS_RC_TOL3, "st_GetTol");
    // The walk's own code is returned as it is, not kept apart from 1 and 2 above.
    if (const int iRc = gr_CheckCurveOnSurf3(adTol, dTol0, dTol3, dTol, pzCurve, pzSurface, pzUvCurve, adStartUv,
                                             bNoRecovery, pbOnSurf, piSpan, adLastUv, pnCount, ppdParam, ppdPoint,
                                             ppdUv))
        return ax_Fail(acName, iRc, "gr_CheckCurveOnSurf3");
    return 0;
}

int gm_CheckCurveOnSurf3(const double adTol[3], double dTol, NW_CURVE* pzCurve, NF_SURFACE* pzSurface,
                         const NW_CURVE* pzUvCurve, const double adStartUv[2], int* pbOnSurf, int32_t* piSpan,
                         double adLastUv[2], int32_t* pnCount, double** ppdParam, double** ppdPoint,
                         double** ppdUv)
{
    return gm_CheckCurveOnSurf4(adTol, dTol, pzCurve, pzSurface, pzUvCurve, adStartUv, 0, pbOnSurf, piSpan, adLastUv,
                                pnCount, ppdParam, ppdPoint, ppdUv);
}

// A tolerance 11 below the underflow tolerance cannot be met by any
// projection: the fitting tolerance stands in.
int gm_CheckCurveOnSurf2(const double adTol[3], NW_CURVE* pzCurve, NF_SURFACE* pzSurface, const double adStartUv[2],
                         int* pbOnSurf, int32_t* piSpan, double adLastUv[2], int32_t* pnCount, double** ppdParam,
                         double** ppdPoint, double** ppdUv)
{
    static const char* const acName = "gm_CheckCurveOnSurf2";
    // Refused here because adTol[1] is read below, before the walk sees the pointer.
    if (adTol == nullptr)
        return ax_Fail(acName, GM_COS_RC_TOL11, "NULL pointer");
    double dTol = 0.0;
    if (st_GetTol(nullptr, nullptr, &dTol, nullptr) != 0)
        return ax_Fail(acName, GM_COS_RC_TOL11, "st_GetTol");
    // Underflow 1e-10 against a tolerance 11 of 1e-12 selects adTol[2]; equal values keep
    // tolerance 11.
    if (adTol[1] > dTol)
        dTol = adTol[2];
    return gm_CheckCurveOnSurf3(adTol, dTol, pzCurve, pzSurface, nullptr, adStartUv, pbOnSurf, piSpan, adLastUv,
                                pnCount, ppdParam, ppdPoint, ppdUv);
}

// With a null pnCount no sample arrays are filled, so the caller has nothing to free.
int gm_CheckCurveOnSurf(const double adTol[3], NW_CURVE* pzCurve, NF_SURFACE* pzSurface, const double adStartUv[2],
                        int* pbOnSurf, int32_t* piSpan)
{
    return gm_CheckCurveOnSurf2(adTol, pzCurve, pzSurface, adStartUv, pbOnSurf, piSpan, nullptr, nullptr, nullptr,
                                nullptr, nullptr);
}
