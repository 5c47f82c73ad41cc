/*
 * Takes the profile curve from the analytic form of a tabulated cylinder, moves it into a frame
 * whose z axis is the sweep, drops the z coordinate and runs the self-intersection test on the
 * flat result. A surface of another type answers 0 without an error. The steps build on one
 * another: the form must exist before the profile can be read, and the profile's start point gives
 * the frame its origin.
 */
#include "vuq_geometry/check/surface_shape/gm_IsSurfTabCylAndSweepingCurveSelfInt2D.h"

#include "vuq_geometry/check/gm_IsSelfIntersectingCurve.h"
#include "vuq_geometry/interface/utility/gm_AttachAnalyticSurface.h"
#include "vuq_geometry/interface/utility/gm_GetNbcTerminals.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "nurbs/ac/ac_surface.h"
#include "nurbs/analysis/na_create_forms.h"
#include "nurbs/ap/ap_flags.h"
#include "nurbs/zb/zb_record.h"
#include "nurbs/zb/zb_transform.h"
#include "vecmath/hx_transform.h"

#include <cmath>

namespace {

const char* const NAME = "gm_IsSurfTabCylAndSweepingCurveSelfInt2D";

// Frees the profile on every return after it has been fetched.
struct CurveOwner {
    NW_CURVE* p = nullptr;
    ~CurveOwner() { nwFreNbs(&p); }
};

} // namespace

int gm_IsSurfTabCylAndSweepingCurveSelfInt2D(const double adTol[3], double dDistance, NF_SURFACE* pz, int* pbSelfInt)
{
    if (pbSelfInt != nullptr)
        *pbSelfInt = 0;
    if (adTol == nullptr || pz == nullptr || pbSelfInt == nullptr)
        return ax_Fail(NAME, 1, "null pointer");
    int iType = 0;
    if (ac_GetNbfType(pz, &iType) != 0)
        return ax_Fail(NAME, 2, "ac_GetNbfType");
    if (iType != NF_TYPE_TABCYL)
        return 0;
    int bHasForm = 0;
    if (ac_CheckNbfAnalytic(pz, &bHasForm) != 0)
        return ax_Fail(NAME, 3, "ac_CheckNbfAnalytic");
    // A missing form is attached to the caller's surface, so the call can change pz.
    if (!bHasForm && gm_AttachAnalyticSurface(adTol, pz) != 0)
        return ax_Fail(NAME, 4, "gm_AttachAnalyticSurface");
    NF_TABCYL* pzForm = nullptr;
    if (ac_GetNbfTabCyl(pz, &pzForm) != 0 || pzForm == nullptr)
        return ax_Fail(NAME, 5, "ac_GetNbfTabCyl");
    double s[3], d0, d1, d2, d3;
    CurveOwner zProfile;
    if (ac_GetTabCylAll(pzForm, s, &zProfile.p, &d0, &d1, &d2, &d3) != 0 || zProfile.p == nullptr)
        return ax_Fail(NAME, 11, "ac_GetTabCylAll");
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    if (nwStClsF2(&zTol, adTol[2], zProfile.p) != 0)
        return ax_Fail(NAME, 12, "nwStClsF2");
    double p[3], e[3];
    if (gm_GetNbcTerminals(adTol, zProfile.p, 0, p, e, nullptr, nullptr) != 0)
        return ax_Fail(NAME, 13, "gm_GetNbcTerminals");
    // A frame at the profile's start whose z axis is the sweep.
    const double dSweep = std::sqrt(s[0] * s[0] + s[1] * s[1] + s[2] * s[2]);
    double x[3] = {-s[1], s[0], 0.0};
    // (-s1, s0, 0) is perpendicular to the sweep but vanishes when the sweep runs along z. Then
    // (-s2, 0, s0) serves: s = (0, 0, 1) gives x = (-1, 0, 0) and y = (0, -1, 0).
    if (std::hypot(s[0], s[1]) < adTol[0])
        x[0] = -s[2], x[1] = 0.0, x[2] = s[0];
    const double dX = std::sqrt(x[0] * x[0] + x[1] * x[1] + x[2] * x[2]);
    // The negated comparisons also reject NaN, ahead of the divisions below.
    if (!(dSweep > adTol[1]) || !(dX > adTol[1]))
        return ax_Fail(NAME, 14, "frame");
    double z[3], y[3];
    for (int k = 0; k < 3; ++k)
        x[k] /= dX, z[k] = s[k] / dSweep;
    y[0] = z[1] * x[2] - z[2] * x[1];
    y[1] = z[2] * x[0] - z[0] * x[2];
    y[2] = z[0] * x[1] - z[1] * x[0];
    double adM[16];
    if (hxAfnTrs(adTol[1], p, x, y, z, adM) != 0)
        return ax_Fail(NAME, 15, "hxAfnTrs");
    // Entries 8 to 11 yield the new z, so with a sweep along z the points (1, 1, 0) and (1, 1,
    // 0.75) fall together.
    for (int k = 0; k < 4; ++k)
        adM[8 + k] = 0.0;  // flattened along the sweep
    if (nwMtxNbs(&zTol, adM, zProfile.p) != 0)
        return ax_Fail(NAME, 15, "nwMtxNbs");
    int32_t n = 0;
    double* pdPairs = nullptr;
    const int iSelf = gm_IsSelfIntersectingCurve(zProfile.p, dDistance, &n, &pdPairs);
    // Only the count is used; the pairs are freed before the status check, so an error does not
    // leak them.
    ax_free(reinterpret_cast<void**>(&pdPairs));
    if (iSelf != 0)
        return ax_Fail(NAME, 21, "gm_IsSelfIntersectingCurve");
    *pbSelfInt = n > 0 ? 1 : 0;
    return 0;
}
