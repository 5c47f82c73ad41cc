/*
 * Decides whether a loop's roughly computed UV curves might run outside a given parameter box on
 * their face, in which case the caller is told that precise ones are needed. The public entry
 * clears the answer and hands over to ckrguv, which collects tolerances, surface and box in a
 * Context and passes it to CheckUVCrv for one UV curve after another. Control points close to a
 * critical box side select the spans worth testing. There, points of the 3D curve are projected
 * onto the surface, and the first foot outside the box settles the answer.
 */
#include "vuq_uv/ax_ckrguv.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_geometry/interface/fitting/gm_SfPrp1.h"
#include "vuq_geometry/interface/query/tolerances/gm_ThreadTolerances.h"
#include "vuq_list/KliListType.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_uv/st_UvFaceGeometry.h"

#include "mox_utility/base/KxuGuard.h"

#include "nurbs/ac/ac_polynomial.h"
#include "nurbs/nf/nf_project.h"
#include "nurbs/nw/nw_eval.h"

#include <algorithm>
#include <vector>

namespace {

const char* const NAME = "ax_ckrguv";
const char* const NAME_UVC = "st_CheckUVCrv";
enum : int { AX_RC_EXCEPTION = 99 };
enum : int { UVC_PRECISE = 1, UVC_ROUGH = 2 };
// Box order: u-min, v-min, u-max, v-max.
enum : int { B_U0 = 0, B_V0 = 1, B_U1 = 2, B_V1 = 3 };

// Fraction of the box width taken off at each side to form the inner box.
const double INNER_SHARE = 0.1;
const double PROJECTION_FACTOR = 5.0;

// Filled once per loop by ckrguv and only read afterwards. adBox, adInner and abNear share the B_
// index order, but adRange is stored as u-min, u-max, v-min, v-max, so the B_ indices must not be
// used on it.
struct Context {
    double adTol[3];
    double dLimit;
    NF_SURFACE* s;
    double adBox[4], adInner[4], adRange[4];
    bool abNear[4];
};

// A control point of a 2D curve, dehomogenised.
bool ControlPoint(const NW_CURVE* pz, int i, double uv[2])
{
    double ad[4] = {0, 0, 0, 1};
    if (nwGetXYZW(pz, i, ad) != 0)
        return false;
    // The fourth coordinate counts only for rational curves; there (2, 4) with weight 2 gives the
    // point (1, 2).
    const double w = pz->ratflg != 0 ? ad[3] : 1.0;
    if (!(w != 0.0))
        return false;
    uv[0] = ad[0] / w;
    uv[1] = ad[1] / w;
    return true;
}

// The parameter of control point i (its knot average).
double Greville(const NW_CURVE* pz, int i)
{
    // For order 3 and knots 0 0 0 1 2 2 2, control point 1 gets (0 + 1) / 2 = 0.5. With order 1
    // the loop adds nothing and the knot itself is returned, which avoids a division by zero.
    const int k = pz->mord;
    double d = 0.0;
    for (int j = i + 1; j <= i + k - 1; ++j)
        d += pz->knot[j];
    return k > 1 ? d / (k - 1) : pz->knot[i];
}

// Whether the 3D curve's point at t projects outside the box.
int PointOutside(const Context& z, const NW_CURVE* pz3D, double t, const double uvStart[2], bool* pbOutside)
{
    *pbOutside = false;
    double dLimit = z.dLimit, dTol0 = 0.0, dTol2 = 0.0;
    // A limit that is zero or negative is replaced by the model's coincidence tolerance.
    if (!(dLimit > 0.0) && ax_GetModelTolCoincOrg(ax_GetModel(), &dLimit) != 0)
        return ax_Fail("st_CheckPointLocation", 1, "ax_GetModelTolCoincOrg");
    if (ax_GetTolByIndex(0, &dTol0) != 0 || ax_GetTolByIndex(2, &dTol2) != 0)
        return ax_Fail("st_CheckPointLocation", 2, "ax_GetTolByIndex");
    // With a limit of 0.01 and a dTol0 of 0.001, a foot up to 0.05 away is accepted without the
    // wider search.
    const double dProject = std::max(PROJECTION_FACTOR * dLimit, PROJECTION_FACTOR * dTol0);
    const ZB_TOL zTol{z.adTol[0], z.adTol[1], z.adTol[2]};
    double p[3];
    if (nwGtPtVc(&zTol, 0, t, pz3D, p, nullptr, nullptr) != 0)
        return ax_Fail("st_CheckPointLocation", 3, "ax_gtptvc");
    gmThreadTolerances zKeep;
    // The third tolerance is raised to at least the first before the projections run.
    const double adFit[3] = {z.adTol[0], z.adTol[1], std::max(dTol2, z.adTol[0])};
    if (!zKeep.Set(adFit))
        return ax_Fail("st_CheckPointLocation", 4, "nfSetTol");
    double adFoot[3], u = 0.0, v = 0.0, d = 0.0;
    int iStatus = 0;
    if (gm_SfPrp1(z.s, p, uvStart[0], uvStart[1], adFoot, &u, &v, &d, &iStatus) != 0)
        return ax_Fail("st_CheckPointLocation", 5, "gm_SfPrp1");
    // A far foot from the rough start is searched for over the whole surface.
    if (d > dProject) {
        // A return of -1 is not treated as an error; the u and v held at that point go into the
        // box test.
        const int iRc = nfSfPrp0(z.s, p, adFoot, &u, &v, &d, &iStatus);
        if (iRc != 0 && iRc != -1)
            return ax_Fail("st_CheckPointLocation", 6, "nfSfPrp0");
    }
    *pbOutside = u < z.adBox[B_U0] || u > z.adBox[B_U1] || v < z.adBox[B_V0] || v > z.adBox[B_V1];
    return 0;
}

// Points between control points i and j at a quarter, a half and three
// quarters.
int BetweenOutside(const Context& z, const NW_CURVE* pz3D, const NW_CURVE* pz2D, int i, int j, bool* pbOutside)
{
    double a[2], b[2];
    if (!ControlPoint(pz2D, i, a) || !ControlPoint(pz2D, j, b))
        return ax_Fail("st_GetMiddleParameter", 1, "nwGetXYZW");
    // The same fraction is applied to the parameter and to the UV start: with ti = 0.5 and tj =
    // 1.5, a quarter gives t = 0.75. The UV point is only a first guess for the projection, so it
    // need not lie on the curve.
    const double ti = Greville(pz3D, i), tj = Greville(pz3D, j);
    for (double f : {0.25, 0.5, 0.75}) {
        const double uv[2] = {a[0] + f * (b[0] - a[0]), a[1] + f * (b[1] - a[1])};
        if (const int iRc = PointOutside(z, pz3D, ti + f * (tj - ti), uv, pbOutside))
            return iRc;
        if (*pbOutside)
            return 0;
    }
    return 0;
}

// Sets pbLeaves when a sampled point of this curve projects outside the box. Curves with a
// boundary flag other than -1 or 0, and curves already precise, return 0 with pbLeaves false.
int CheckUVCrv(const Context& z, AX_ELEMENT* pzUvc, bool* pbLeaves)
{
    *pbLeaves = false;
    int iFlag = 0;
    if (ax_GetUvcBndFlag(pzUvc, &iFlag) != 0)
        return ax_Fail(NAME_UVC, 3, "ax_GetUvcBndFlag");
    if (iFlag != -1 && iFlag != 0)
        return 0;
    int iStatus = 0;
    NW_CURVE* pz2D = nullptr;
    if (ax_GetUvc2DCurveGeometryPtr(pzUvc, &iStatus, &pz2D) != 0 || pz2D == nullptr || iStatus == 0)
        return ax_Fail(NAME_UVC, 1, "UV curve is not calculated");
    if (iStatus == UVC_PRECISE)
        return 0;
    if (iStatus != UVC_ROUGH)
        return ax_Fail(NAME_UVC, 2, "Internal error");
    NW_CURVE* pz3D = nullptr;
    if (ax_GetUvc3DCurveGeometryPtr(pzUvc, &pz3D) != 0 || pz3D == nullptr)
        return ax_Fail(NAME_UVC, 5, "ax_GetUvc3DCurveGeometryPtr");
    // Index i addresses both curves below, taking the UV position from the 2D one and the
    // parameter from the 3D one, so the counts must agree.
    if (pz3D->ncpnt != pz2D->ncpnt)
        return ax_Fail(NAME_UVC, 6, "Internal error");
    bool bPrevOut = false;
    for (int i = 0; i < pz2D->ncpnt; ++i) {
        double uv[2];
        if (!ControlPoint(pz2D, i, uv))
            return ax_Fail(NAME_UVC, 7, "nwGetXYZW");
        // Out here means beyond the inner box on a near side, not outside the real box. It merely
        // picks candidates for the costlier projection.
        const bool bOut = (z.abNear[B_U0] && uv[0] < z.adInner[B_U0]) || (z.abNear[B_U1] && uv[0] > z.adInner[B_U1]) ||
                          (z.abNear[B_V0] && uv[1] < z.adInner[B_V0]) || (z.abNear[B_V1] && uv[1] > z.adInner[B_V1]);
        // The span before i is tested only if its start was not out, since otherwise the previous
        // pass has tested it already. If points 3 and 4 are both out, span 3-4 is handled at i =
        // 3.
        if (bOut && !bPrevOut && i > 0) {
            if (const int iRc = BetweenOutside(z, pz3D, pz2D, i - 1, i, pbLeaves))
                return iRc;
            if (*pbLeaves)
                return 0;
        }
        if (bOut && i + 1 < pz2D->ncpnt) {
            if (const int iRc = BetweenOutside(z, pz3D, pz2D, i, i + 1, pbLeaves))
                return iRc;
            if (*pbLeaves)
                return 0;
        }
        bPrevOut = bOut;
    }
    return 0;
}

// Relies on the caller having set pbNeedPrecise to 0, as it writes only the value 1.
int ckrguv(double dLimit, AX_ELEMENT* pzLoop, const double adBox[4], int* pbNeedPrecise)
{
    Context z{};
    if (const int iRc = ax_GetModelCalcTolerances(ax_GetModel(), z.adTol))
        return ax_Fail(NAME, iRc, "ax_GetModelCalcTolerances");
    z.dLimit = dLimit;
    AX_ELEMENT* pzFace = nullptr;
    if (const int iRc = ax_GetLoopFace(pzLoop, &pzFace))
        return ax_Fail(NAME, iRc, "ax_GetLoopFace");
    NF_SURFACE* s = nullptr;
    if (pzFace == nullptr || ax_GetFaceSurfGeometryPtr(pzFace, &s) != 0 || s == nullptr)
        return ax_Fail(NAME, 2, "ax_GetSurfGeometryPtr");
    z.s = s;
    if (gm_GetSurfParamRange(s, &z.adRange[0], &z.adRange[1], &z.adRange[2], &z.adRange[3]) != 0)
        return ax_Fail(NAME, 3, "gm_GetSurfParamRange");
    double dTol1 = 0.0;
    if (ax_GetTolByIndex(1, &dTol1) != 0)
        return ax_Fail(NAME, 4, "ax_GetTolByIndex");
    std::copy(adBox, adBox + 4, z.adBox);
    // A side is near when it lies within dTol1 of the surface's range limit, or beyond it, where
    // the difference turns negative.
    z.abNear[B_U0] = adBox[B_U0] - z.adRange[0] <= dTol1;
    z.abNear[B_U1] = z.adRange[1] - adBox[B_U1] <= dTol1;
    z.abNear[B_V0] = adBox[B_V0] - z.adRange[2] <= dTol1;
    z.abNear[B_V1] = z.adRange[3] - adBox[B_V1] <= dTol1;
    // With no side near the range limits no control point could be flagged, so the answer stays 0
    // and the curves are not even listed.
    if (!z.abNear[0] && !z.abNear[1] && !z.abNear[2] && !z.abNear[3])
        return 0;
    // For a box from 0 to 10 in u, du is 1 and the inner box spans 1 to 9; a control point at u =
    // 0.7 is then flagged if the lower side is near.
    const double du = INNER_SHARE * (adBox[B_U1] - adBox[B_U0]), dv = INNER_SHARE * (adBox[B_V1] - adBox[B_V0]);
    z.adInner[B_U0] = adBox[B_U0] + du;
    z.adInner[B_U1] = adBox[B_U1] - du;
    z.adInner[B_V0] = adBox[B_V0] + dv;
    z.adInner[B_V1] = adBox[B_V1] - dv;
    // A failure here only raises a warning, and the check goes on.
    if (ac_PrepareNbfPolynomial(s) != 0)
        ax_Warn(NAME, 0, "ac_PrepareNbfPolynomial");
    std::vector<AX_ELEMENT*> vUvc;
    if (!st_uv::ListOf(pzLoop, AX_LIST_LOOP_UVC, &vUvc))
        return ax_Fail(NAME, 5, "ax_GetAllElement");
    for (AX_ELEMENT* pzUvc : vUvc) {
        bool bLeaves = false;
        if (const int iRc = CheckUVCrv(z, pzUvc, &bLeaves))
            return ax_Fail(NAME, iRc, NAME_UVC);
        if (bLeaves) {
            *pbNeedPrecise = 1;
            // One leaving curve is enough, so the remaining ones are skipped.
            return 0;
        }
    }
    return 0;
}

} // namespace

// The output is cleared before the loop pointer is tested, so it reads 0 after a failure too;
// callers must look at the return code before trusting a 0.
int ax_ckrguv(double dLimit, AX_ELEMENT* pzLoop, const double adBox[4], int* pbNeedPrecise)
{
    return KXU_GUARD_RC(NAME, static_cast<int>(AX_RC_EXCEPTION), [&] {
        if (pbNeedPrecise == nullptr || adBox == nullptr)
            return ax_Fail(NAME, 1, "NULL pointer");
        *pbNeedPrecise = 0;
        if (pzLoop == nullptr)
            return ax_Fail(NAME, 1, "NULL pointer");
        return ckrguv(dLimit, pzLoop, adBox, pbNeedPrecise);
    });
}
