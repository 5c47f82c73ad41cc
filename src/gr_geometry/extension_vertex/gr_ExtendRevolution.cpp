/*
 * Extends a surface-of-revolution form at one of its four boundaries and returns a new form. The
 * boundary number and the surface's flags are first turned into a position, which picks one of two
 * ways: widening the angular range by an angle taken from the profile's distance to the axis, or
 * lengthening the profile curve itself. Both ways meet in one creation call that reuses the axes
 * read from the old form, so the old form is left as it is.
 */
#include "gr_geometry/extension_vertex/gr_ExtendRevolution.h"

#include "gr_geometry/extension_vertex/gr_Fail.h"
#include "gr_geometry/routines/evaluation/gr_GetNbcKnots2.h"
#include "gr_geometry/extension_vertex/gr_Holders.h"
#include "gr_geometry/extension_vertex/gr_JudgeExtendPosition.h"
#include "nurbs/ac/ac_curve.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/analysis/ftExtCrv.h"
#include "nurbs/analysis/ftExtSrf.h"
#include "nurbs/analysis/na_create_forms.h"
#include "nurbs/nw/nw_eval.h"
#include "nurbs/nw/nw_terminal.h"
#include "nurbs/zb/zb_record.h"
#include "ts_utility/ts_runtime.h"
#include "vecmath/hx_vector.h"

#include <algorithm>
#include <limits>

namespace {

const double kTwoPi = 6.28318530717958647692;

using grh::CurveHolder;

// The angle that turns the profile's point nearest the axis by the length;
// beyond a full turn when the profile touches the axis.
int ap_GetAngle(const double adTol[3], const double adOrigin[3], const double adAxis[3], const NW_CURVE* pzProfile,
                double dLength, double* pdAngle)
{
    // Measures the profile at evenly spaced parameters in every knot span and keeps the smallest
    // distance, so dMin is a sampled minimum, not an exact one. With dLength 1 and the nearest
    // sample 2 away from the axis the angle is 0.5 rad; points farther out travel more than the
    // length.
    static const char* const NAME = "ap_GetAngle";
    int32_t nKnot = 0;
    double* pdKnot = nullptr;
    if (gr_GetNbcKnots(adTol[1], pzProfile, &nKnot, &pdKnot) != 0)
        return GR_FAIL(NAME, 1, "gr_GetNbcKnots");
    struct Free {
        double** pp;
        ~Free() { ts_free(reinterpret_cast<void**>(pp)); }
    } zFree{&pdKnot};
    int iOrd = 0;
    if (ac_GetNbcOrder(pzProfile, &iOrd) != 0)
        return GR_FAIL(NAME, 2, "ac_GetNbcOrder");
    if (nKnot < 2)
        return GR_FAIL(NAME, 5, "Internal error");
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    double dMin = std::numeric_limits<double>::max();
    for (int32_t s = 0; s + 1 < nKnot; ++s)
        for (int i = 0; i <= iOrd; ++i) {
            // An order 4 profile gets five samples per span, both span ends included.
            const double t = pdKnot[s] + (pdKnot[s + 1] - pdKnot[s]) * i / iOrd;
            double adP[3], adD1[3], adD2[3], adFoot[3], dDist = 0.0;
            if (nwGtPtVc(&zTol, 0, t, pzProfile, adP, adD1, adD2) != 0)
                return GR_FAIL(NAME, 3, "nwGtPtVc");
            if (hxVecPtL(adTol[1], adP, adOrigin, adAxis, adFoot, &dDist) != 0)
                return GR_FAIL(NAME, 4, "hxVecPtL");
            dMin = std::min(dMin, dDist);
        }
    *pdAngle = dMin > 0.0 ? dLength / dMin : 2.0 * kTwoPi;
    return 0;
}

} // namespace

int gr_ExtendRevolution(const double adTol[3], const NF_SURFACE* pzSurface, const NF_REVOLUTION* pzForm, int iBnd,
                        double dLength, NF_REVOLUTION** ppzNew)
{
    static const char* const NAME = "gr_ExtendRevolution";
    const grh::SavedTolerances zSaved;
    if (ppzNew == nullptr || adTol == nullptr)
        return GR_FAIL(NAME, 1, "NULL pointer");
    *ppzNew = nullptr;
    if (grh::SetTolerances(adTol) != 0)
        return GR_FAIL(NAME, 2, "nfSetTol");
    int iRot = -1, iNd = -1;
    if (int iRc = gr_GetExtendFlags(NAME, pzSurface, 5, &iRot, &iNd))
        return iRc;
    double o[3], u[3], v[3], n[3], dBgn = 0, dEnd = 0, dBot = 0, dTop = 0;
    CurveHolder zProfile;
    if (pzForm == nullptr ||
        ac_GetRevolutionAll(pzForm, o, u, v, n, &zProfile.p, &dBgn, &dEnd, &dBot, &dTop) != 0 || zProfile.p == nullptr)
        return GR_FAIL(NAME, 10, "ac_GetRevolutionAll");
    int iPos = 0;
    if (gr_JudgeExtendPosition(6, iBnd, iRot, iNd, &iPos) != 0)
        return GR_FAIL(NAME, 20, "gr_JudgeExtendPosition");
    CurveHolder zNewProfile;
    if (iPos == GR_EXT_POS_ANGLE_START || iPos == GR_EXT_POS_ANGLE_END) {
        double dAngle = 0.0;
        if (ap_GetAngle(adTol, o, n, zProfile.p, dLength, &dAngle) != 0)
            return GR_FAIL(NAME, iPos == GR_EXT_POS_ANGLE_START ? 25 : 35, "ap_GetAngle");
        gr_WidenAngleRange(iPos, dAngle, &dBgn, &dEnd);
    } else if (iPos == GR_EXT_POS_SECOND_3 || iPos == GR_EXT_POS_SECOND_4) {
        double dU = 0.0, dV = 0.0;
        if (ftDstPrm(pzSurface, dLength, &dU, &dV) != 0)
            return GR_FAIL(NAME, 42, "ftDstPrm");
        // Positions 3 and 4 stand for opposite ends of the profile, and the stored range decides
        // which is which. With dBot 0 and dTop 1, position 3 grows the end of the curve and
        // position 4 its start; with the two values swapped it is the other way round. Equal
        // values count like dBot below dTop.
        const bool bAtEnd =
            (iPos == GR_EXT_POS_SECOND_3 && dBot <= dTop) || (iPos == GR_EXT_POS_SECOND_4 && dTop < dBot);
        double dGrowth = 0.0;
        // The profile runs in the direction other than iRot, so it takes the increment of that
        // direction.
        if (ftExtCrv(zProfile.p, bAtEnd ? 2 : 1, iRot == 0 ? dV : dU, &zNewProfile.p, &dGrowth) != 0) {
            zNewProfile.p = nullptr;
            return GR_FAIL(NAME, 45, "ftExtCrv");
        }
        const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
        if (nwStdKnt(&zTol, zNewProfile.p) != 0)
            return GR_FAIL(NAME, 46, "nwStdKnt");
    } else {
        return GR_FAIL(NAME, 80, "Internal error");
    }
    static const int kCode[4] = {30, 40, 50, 70};
    // An angular extension leaves zNewProfile empty and passes the old profile on.
    const NW_CURVE* pzUse = zNewProfile.p != nullptr ? zNewProfile.p : zProfile.p;
    if (ac_CreateRevolution(o, u, v, n, dBgn, dEnd, dBot, dTop, pzUse, ppzNew) != 0) {
        *ppzNew = nullptr;
        return GR_FAIL(NAME, kCode[iPos - 1], "ac_CreateRevolution");
    }
    return 0;
}
