#include "vuq_geometry/check/curve/gm_CheckResultOfBreakingNbc.h"

#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "nurbs/nw/nw_eval.h"
#include "nurbs/nw/nw_length.h"
#include "vecmath/hx_vec3_internal.h"

#include <cmath>

namespace {

const char* const NAME = "gm_CheckResultOfBreakingNbc";

// Whether the piece [a, b] with end points Pa, Pb is shorter than d; the
// chords filter before the length is measured. 0 or a code.
int st_IsShort(const ZB_TOL& zTol, double d, const NW_CURVE* pz, double a, double b, const double Pa[3],
               const double Pb[3], bool* pbShort)
{
    *pbShort = false;
    if (hx::Dist(Pa, Pb) >= d)
        return 0;
    double Pm[3];
    if (nwGtPtVc(&zTol, 0, 0.5 * (a + b), pz, Pm, nullptr, nullptr) != 0)
        return ax_Fail(NAME, 3, "nwGtPtVc");
    if (hx::Dist(Pa, Pm) + hx::Dist(Pm, Pb) >= d)
        return 0;
    double dLen = 0.0;
    // The span-wise quadrature: the library's polyline length of a short
    // piece can fall well below its true length.
    if (a < b && nwLenNbs(&zTol, a, b, pz, &dLen) != 0)
        return ax_Fail(NAME, 4, "nwLenNbs");
    *pbShort = dLen < d;
    return 0;
}

} // namespace

int gm_CheckResultOfBreakingNbc(const double adTol[3], double dMinLength, const NW_CURVE* pzCurve, double t,
                                int* piOk)
{
    if (adTol == nullptr || pzCurve == nullptr || piOk == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    *piOk = 1;
    double s = 0.0, e = 0.0;
    if (gm_GetCurveParamRange(pzCurve, &s, &e) != 0)
        return ax_Fail(NAME, 2, "gm_GetCurveParamRange");
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    double Ps[3], Pe[3], Pb[3];
    if (nwGtPtVc(&zTol, 0, s, pzCurve, Ps, nullptr, nullptr) != 0 ||
        nwGtPtVc(&zTol, 0, e, pzCurve, Pe, nullptr, nullptr) != 0 ||
        nwGtPtVc(&zTol, 0, t, pzCurve, Pb, nullptr, nullptr) != 0)
        return ax_Fail(NAME, 3, "nwGtPtVc");
    bool bShort = false;
    if (const int iRc = st_IsShort(zTol, dMinLength, pzCurve, s, t, Ps, Pb, &bShort))
        return iRc;
    if (!bShort)
        if (const int iRc = st_IsShort(zTol, dMinLength, pzCurve, t, e, Pb, Pe, &bShort))
            return iRc;
    if (bShort)
        *piOk = 0;
    return 0;
}
