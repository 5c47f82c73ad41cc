/*
 * Cuts a trimmed surface with a bounded plane and returns the curves lying on the plane's
 * rectangle. The intersection branches go through st_GetCurveOnFinitePlane, which splits them
 * where they cross the rectangle's borders and keeps the pieces inside; pieces repeating a
 * collected curve are dropped. With a nonzero mode, boundary edges lying in the plane are then
 * added, and two or more curves are finally put through gm_ConnectNbcArray. Helpers report failure
 * by throwing, which the entry function turns into return code 99, so whatever they hold at that
 * moment must sit in an owning object.
 */
#include "vuq_intersect/surface_surface/int_PlaneTrimSfIntersect.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ac_SetNbcData.h"
#include "vuq_geometry/check/curve/gm_CheckResultOfBreakingNbc.h"
#include "vuq_geometry/check/curve_overlap/gm_AreCurvesPartlyOverlapping.h"
#include "vuq_geometry/interface/curve_group/gm_ConnectNbcArray.h"
#include "vuq_geometry/interface/query/analytic/gm_CalcNurbsFromPlane.h"
#include "vuq_geometry/interface/query/curve/gm_IsShortCurve.h"
#include "vuq_geometry/interface/query/curve_on_surface/gm_CheckCurveOnSurf3.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_geometry/interface/utility/gm_Convert3D2DAboutPlane.h"
#include "vuq_geometry/interface/utility/gm_GetNbcTerminals.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_curve.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/analysis/na_record_holder.h"
#include "nurbs/analysis/na_create_forms.h"
#include "nurbs/analysis/na_curve_projection_global.h"
#include "nurbs/analysis/nwBrkNb3.h"
#include "nurbs/it/itPlnCrv.h"
#include "nurbs/it/itTsfPln.h"
#include "nurbs/it/st_TrimSurfPlaneIntCurves.h"
#include "nurbs/nw/nw_eval.h"
#include "nurbs/vm/vm_obb.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_forms.h"
#include "nurbs/zb/zb_record.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

const char* const c_acName = "int_PlaneTrimSfIntersect";

// The text names the call that failed. Since this throws, a raw pointer still held at that point
// has to be freed first, as is done around itPlnCrv.
#define ST_RAISE(text) throw KxuRuntimeErrorWithMsg((text), __FILE__, __LINE__)

using st_Curves = na::CurveVector;

// Sole owner of one curve, freeing it on normal exit and when ST_RAISE unwinds. Copying is deleted
// because two owners would free the same curve twice.
struct st_Curve {
    NW_CURVE* p = nullptr;
    st_Curve() = default;
    st_Curve(const st_Curve&) = delete;
    st_Curve& operator=(const st_Curve&) = delete;
    ~st_Curve()
    {
        if (p != nullptr)
            nwFreNbs(&p);
    }
    // Gives the pointer away and leaves null behind, so the destructor does nothing and the
    // receiver must free the curve.
    NW_CURVE* Release()
    {
        NW_CURVE* q = p;
        p = nullptr;
        return q;
    }
};

struct st_Surface {
    NF_SURFACE* p = nullptr;
    st_Surface() = default;
    st_Surface(const st_Surface&) = delete;
    st_Surface& operator=(const st_Surface&) = delete;
    ~st_Surface()
    {
        if (p != nullptr)
            nfFreNbf(&p);
    }
};

struct st_Plane {
    NF_PLANE* p = nullptr;
    st_Plane() = default;
    st_Plane(const st_Plane&) = delete;
    st_Plane& operator=(const st_Plane&) = delete;
    ~st_Plane()
    {
        // nfFreGeo takes the address of a void pointer, hence the local copy; p itself is not
        // reset, which does no harm in a destructor.
        void* pv = p;
        if (pv != nullptr)
            nfFreGeo(&pv);
    }
};

// Keeps the count beside the array because st_FreeIntCurveList needs both to release the list.
struct st_Branches {
    int32_t n = 0;
    IT_PLANE_INT_CURVE* pz = nullptr;
    st_Branches() = default;
    st_Branches(const st_Branches&) = delete;
    st_Branches& operator=(const st_Branches&) = delete;
    ~st_Branches()
    {
        if (pz != nullptr)
            st_FreeIntCurveList(n, &pz);
    }
};

ZB_TOL st_Tol(const double adTol[3]) { return ZB_TOL{adTol[0], adTol[1], adTol[2]}; }

// The slack of the inside test: model tolerance 0, but never finer than the
// coincidence tolerance, since a cut piece ends on the border only as
// closely as the crossing was computed. Read once per call.
double st_InsideSlack(const double adTol[3])
{
    double t = 0.0;
    if (ax_GetTolByIndex(0, &t) != 0)
        ST_RAISE("ax_GetTolByIndex");
    return std::max(t, adTol[0]);
}

// Compares only the point's plane coordinates with the rectangle, widened by dSlack on all four
// sides; the distance off the plane is not tested here. With u from 0 to 10 and a slack of 0.001,
// u = 10.0005 is inside and u = 10.002 is outside.
void st_IsPointInsideFinitePlane(const double adTol[3], double dSlack, const NF_PLANE* pzPlane, const double adPnt[3],
                                 int* pbIn)
{
    double uv[2];
    if (gm_ConvertPnt3Dto2D(adTol, pzPlane, adPnt, uv) != 0)
        ST_RAISE("gm_ConvertPnt3Dto2D");
    double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
    if (ac_GetPlaneAll(pzPlane, nullptr, nullptr, nullptr, nullptr, &u0, &u1, &v0, &v1) != 0)
        ST_RAISE("ac_GetPlaneAll");
    const double t = dSlack;
    *pbIn = (uv[0] >= u0 - t && uv[0] <= u1 + t && uv[1] >= v0 - t && uv[1] <= v1 + t) ? 1 : 0;
}

// Decides by samples: both ends first, then inner points, stopping at the first one outside. *pbIn
// becomes 1 only after all of them pass, so an early return leaves or sets it to 0.
void st_IsCurveInsideFinitePlane(const double adTol[3], double dSlack, const NF_PLANE* pzPlane, NW_CURVE* pzCurve,
                                 int* pbIn)
{
    *pbIn = 0;
    double S[3], E[3];
    if (gm_GetNbcTerminals(adTol, pzCurve, 0, S, E, nullptr, nullptr) != 0)
        ST_RAISE("gm_GetNbcTerminals");
    int bIn = 0;
    st_IsPointInsideFinitePlane(adTol, dSlack, pzPlane, S, &bIn);
    if (bIn == 0)
        return;
    st_IsPointInsideFinitePlane(adTol, dSlack, pzPlane, E, &bIn);
    if (bIn == 0)
        return;
    int iOrder = 0, bRational = 0;
    if (ac_GetNbcOrder(pzCurve, &iOrder) != 0)
        ST_RAISE("ac_GetNbcOrder");
    if (ac_GetNbcRational(pzCurve, &bRational) != 0)
        ST_RAISE("ac_GetNbcRational");
    // The number of steps grows with the order, and fourfold for a rational curve. A plain curve
    // of order 4 gets 8 steps, so 7 inner points; a rational one of order 3 gets 4 * 4 = 16 steps,
    // so 15.
    int n = iOrder > 3 ? 2 * iOrder : 4;
    if (bRational != 0)
        n *= 4;
    double t0 = 0.0, t1 = 0.0;
    if (gm_GetCurveParamRange(pzCurve, &t0, &t1) != 0)
        ST_RAISE("gm_GetCurveParamRange");
    const ZB_TOL zTol = st_Tol(adTol);
    // The ends were tested above, so j runs from 1 to n - 1. Multiplying by j before dividing by n
    // keeps the arithmetic in double; j / n alone would be integer division and give 0.
    for (int j = 1; j < n; ++j) {
        double P[3];
        if (nwGtPtVc(&zTol, 0, t0 + (t1 - t0) * j / n, pzCurve, P, nullptr, nullptr) != 0)
            ST_RAISE("nwGtPtVc");
        st_IsPointInsideFinitePlane(adTol, dSlack, pzPlane, P, &bIn);
        if (bIn == 0)
            return;
    }
    *pbIn = 1;
}

// Curve parameters where the curve crosses the planes of the four borders.
std::vector<double> st_CalcCurveParamOnFinitePlaneBorder(const double adTol[3], const NF_PLANE* pzPlane,
                                                         NW_CURVE* pzCurve)
{
    double O[3], U[3], V[3], N[3], u0 = 0, u1 = 0, v0 = 0, v1 = 0;
    if (ac_GetPlaneAll(pzPlane, O, U, V, N, &u0, &u1, &v0, &v1) != 0)
        ST_RAISE("ac_GetPlaneAll");
    double C[4][3];
    // Corners in the order (u0, v0), (u1, v0), (u1, v1), (u0, v1); aiCorner below relies on this
    // order.
    const double adCu[4] = {u0, u1, u1, u0}, adCv[4] = {v0, v0, v1, v1};
    for (int i = 0; i < 4; ++i)
        for (int k = 0; k < 3; ++k)
            C[i][k] = O[k] + adCu[i] * U[k] + adCv[i] * V[k];
    // Border, the corner it passes, whether it is a u border.
    const int aiCorner[4] = {0, 1, 1, 2};
    const ZB_TOL zTol = st_Tol(adTol);
    std::vector<double> v;
    for (int b = 0; b < 4; ++b) {
        // Borders 0 and 1 are u = u0 and u = u1, with U as normal; 2 and 3 are v = v0 and v = v1,
        // with V as normal. For b = 3 the plane passes corner 2, which is (u1, v1).
        const bool bU = b < 2;
        st_Plane zBorder;
        if (ac_CreatePlane(C[aiCorner[b]], bU ? V : U, N, bU ? U : V, 0.0, 1.0, 0.0, 1.0, &zBorder.p) != 0 ||
            zBorder.p == nullptr)
            ST_RAISE("ac_CreatePlane");
        int32_t n = 0, bInPlane = 0;
        IT_PLANE_CURVE_POINT* pz = nullptr;
        if (itPlnCrv(&zTol, zBorder.p, pzCurve, &n, &pz, &bInPlane) != 0) {
            // The point list has no owning object, so it is freed before the throw.
            std::free(pz);
            ST_RAISE("itPlnCrv");
        }
        for (int32_t i = 0; i < n; ++i)
            v.push_back(pz[i].t);
        std::free(pz);
    }
    // The caller cuts from front to back and needs ascending parameters. Only exactly equal values
    // are merged, such as one corner reported by a u and a v border; values that differ slightly
    // both stay.
    std::sort(v.begin(), v.end());
    v.erase(std::unique(v.begin(), v.end()), v.end());
    return v;
}

// Quick rejection before the costlier border and sample tests: boxes that meet do not yet prove
// that the curve touches the rectangle.
bool st_BoxesMeet(const double adTol[3], NW_CURVE* pzCurve, const VM_OBB& zPlaneBox)
{
    const ZB_TOL zTol = st_Tol(adTol);
    VM_OBB zBox{};
    if (vmOBBNbc(&zTol, adTol[2], pzCurve, &zBox) != 0)
        ST_RAISE("vmOBBNbc");
    int iMeet = 0;
    if (vmOBBsInt(adTol[2], &zBox, &zPlaneBox, &iMeet) != 0)
        ST_RAISE("vmOBBsInt");
    return iMeet != 0;
}

// The pieces of the curve on the plane's rectangle, in curve order; a
// border point where the curve cannot be cut but touches the rectangle
// gives a one-point curve.
void st_GetCurveOnFinitePlane(const double adTol[3], double dSlack, const NF_PLANE* pzPlane, const VM_OBB& zPlaneBox,
                              NW_CURVE* pzCurve, st_Curves* pzOut)
{
    pzOut->Clear();
    if (!st_BoxesMeet(adTol, pzCurve, zPlaneBox))
        return;
    const std::vector<double> vT = st_CalcCurveParamOnFinitePlaneBorder(adTol, pzPlane, pzCurve);
    int bIn = 0;
    // Without a border crossing the curve is either wholly inside or wholly outside, so one test
    // settles it. A copy is stored because the input curve stays with the caller.
    if (vT.empty()) {
        st_IsCurveInsideFinitePlane(adTol, dSlack, pzPlane, pzCurve, &bIn);
        if (bIn != 0) {
            NW_CURVE* p = nullptr;
            if (nwCpyNbs(pzCurve, &p) != 0 || p == nullptr)
                ST_RAISE("nwCpyNbs");
            pzOut->v.push_back(p);
        }
    } else {
        const ZB_TOL zTol = st_Tol(adTol);
        // zRest is the part not yet cut. For cuts at 2 and 5 on a curve over 0 to 10, the loop
        // tests 0 to 2 and then 2 to 5, and the remainder 5 to 10 is tested after the loop.
        st_Curve zRest;
        if (nwCpyNbs(pzCurve, &zRest.p) != 0 || zRest.p == nullptr)
            ST_RAISE("nwCpyNbs");
        std::vector<double> vUncut;
        for (double t : vT) {
            int bOk = 0;
            if (gm_CheckResultOfBreakingNbc(adTol, adTol[2], zRest.p, t, &bOk) != 0)
                ST_RAISE("gm_CheckResultOfBreakingNbc");
            // A cut that the check turns down leaves zRest whole; its parameter is kept for the
            // one-point test further down.
            if (bOk == 0) {
                vUncut.push_back(t);
                continue;
            }
            int iDegenerate = 0;
            st_Curve zFront, zBack;
            const int iRc = nwBrkNb4(&zTol, t, zRest.p, &iDegenerate, &zFront.p, &zBack.p);
            if (iRc < 0)
                continue;
            if (iRc > 0)
                ST_RAISE("nwBrkNb4");
            if (zFront.p == nullptr || zBack.p == nullptr) {
                vUncut.push_back(t);
                continue;
            }
            if (st_BoxesMeet(adTol, zFront.p, zPlaneBox)) {
                st_IsCurveInsideFinitePlane(adTol, dSlack, pzPlane, zFront.p, &bIn);
                if (bIn != 0)
                    pzOut->v.push_back(zFront.Release());
            }
            // The back part becomes the new remainder, and the old one, now in zBack, is freed at
            // the end of this pass.
            std::swap(zRest.p, zBack.p);
        }
        // When no cut was made, this is still a copy of the whole curve.
        st_IsCurveInsideFinitePlane(adTol, dSlack, pzPlane, zRest.p, &bIn);
        if (bIn != 0)
            pzOut->v.push_back(zRest.Release());
        // A border point that could not be cut matters only if no kept piece already starts or
        // ends there, within the parameter tolerance adTol[1], and if it lies on the rectangle.
        for (double t : vUncut) {
            double P[3];
            if (nwGtPtVc(&zTol, 0, t, pzCurve, P, nullptr, nullptr) != 0)
                ST_RAISE("ax_gtptvc");
            bool bAtEnd = false;
            for (NW_CURVE* p : pzOut->v) {
                double a = 0.0, b = 0.0;
                if (gm_GetCurveParamRange(p, &a, &b) != 0)
                    ST_RAISE("gm_GetCurveParamRange");
                bAtEnd = bAtEnd || std::abs(t - a) <= adTol[1] || std::abs(t - b) <= adTol[1];
            }
            if (bAtEnd)
                continue;
            st_IsPointInsideFinitePlane(adTol, dSlack, pzPlane, P, &bIn);
            if (bIn == 0)
                continue;
            // A straight segment of order 2 whose two control points coincide, both with weight 1.
            const double adCpt[8] = {P[0], P[1], P[2], 1.0, P[0], P[1], P[2], 1.0};
            const double adKnot[4] = {0.0, 0.0, 1.0, 1.0};
            NW_CURVE* p = nullptr;
            if (nwStNURB2(2, 2, adCpt, adKnot, 3, 0, &p) != 0 || p == nullptr)
                ST_RAISE("nwStNURB2");
            pzOut->v.push_back(p);
        }
    }
    // Must come last: the cuts and the end comparison above use parameters of the input curve,
    // which the pieces have to share until then.
    for (NW_CURVE* p : pzOut->v)
        if (ax_NormalizeCurve(p) != 0)
            ST_RAISE("ax_NormalizeCurve");
}

bool st_IsShort(const double adTol[3], NW_CURVE* pzCurve)
{
    int bShort = 0;
    if (gm_IsShortCurve(adTol, adTol[1], pzCurve, 1, 0.0, 0.0, &bShort, nullptr, nullptr) != 0)
        ST_RAISE("gm_IsShortCurve");
    return bShort != 0;
}

// Stops at the first collected curve that overlaps; an empty collection gives false.
bool st_OverlapsAny(double dTol, double dMinLength, NW_CURVE* pzCurve, const st_Curves& zIn)
{
    for (NW_CURVE* p : zIn.v) {
        int b = 0;
        if (gm_AreCurvesPartlyOverlapping(dTol, dMinLength, pzCurve, p, &b, nullptr, nullptr, nullptr, nullptr) != 0)
            ST_RAISE("gm_AreCurvesPartlyOverlapping");
        if (b != 0)
            return true;
    }
    return false;
}

// Whether the curve runs along a collected one over its whole length:
// samples of it (ends and inner points) all lie within dTol of that curve.
bool st_RepeatsAny(const double adTol[3], double dTol, NW_CURVE* pzCurve, const st_Curves& zIn)
{
    // Eight steps give nine points; over 0 to 4 they fall at 0, 0.5, 1 and so on up to 4. The test
    // works one way: a short curve along a longer collected one is a repeat, but a long curve
    // covering a shorter one is not.
    const int nSample = 8;
    double t0 = 0.0, t1 = 0.0;
    if (gm_GetCurveParamRange(pzCurve, &t0, &t1) != 0)
        ST_RAISE("gm_GetCurveParamRange");
    const ZB_TOL zTol = st_Tol(adTol);
    std::vector<std::array<double, 3>> vP(nSample + 1);
    for (int j = 0; j <= nSample; ++j)
        if (nwGtPtVc(&zTol, 0, t0 + (t1 - t0) * j / nSample, pzCurve, vP[j].data(), nullptr, nullptr) != 0)
            ST_RAISE("nwGtPtVc");
    for (NW_CURVE* p : zIn.v) {
        bool bAll = true;
        for (const auto& P : vP) {
            double F[3], t = 0.0, d = 0.0;
            int iEnd = 0;
            // Only positive codes count as failure here; zero and negative ones go on to the
            // distance test.
            if (nwCvPrp0(p, P.data(), F, &t, &d, &iEnd) > 0)
                ST_RAISE("nwCvPrp0");
            // Written as a negated comparison so that a distance that is not a number counts as
            // too far.
            if (!(d <= dTol)) {
                bAll = false;
                break;
            }
        }
        if (bAll)
            return true;
    }
    return false;
}

// The boundary edges of the trimmed surface that lie in the plane and
// overlap no intersection curve, cut to the rectangle.
void st_AddBoundaryCurves(const double adTol[3], double dTol, double dSlack, const NF_PLANE* pzPlane,
                          const VM_OBB& zPlaneBox, NF_SURFACE* pzPlaneSurf, const NF_TRIM_SF* pzTrimSf,
                          st_Curves* pzResult)
{
    // Tolerance 5, raised to at least dTol, serves as the minimum length passed to the overlap
    // test.
    double dTol5 = 0.0;
    if (ax_GetTolByIndex(5, &dTol5) != 0)
        ST_RAISE("ax_GetTolByIndex");
    dTol5 = std::max(dTol5, dTol);
    for (int32_t l = 0; l < pzTrimSf->nloop; ++l)
        for (int32_t e = 0; e < pzTrimSf->loops[l].nedge; ++e) {
            const NF_TRIM_EDGE& zEdge = pzTrimSf->loops[l].edges[e];
            // Degenerate edges and edges without a 3D curve have nothing to add.
            if (zEdge.dgnflg != 0 || zEdge.crv3d == nullptr)
                continue;
            st_Curve zCopy;
            if (nwCpyNbs(zEdge.crv3d, &zCopy.p) != 0 || zCopy.p == nullptr)
                ST_RAISE("nwCpyNbs");
            int bOn = 0;
            if (gm_CheckCurveOnSurf3(adTol, dTol, zCopy.p, pzPlaneSurf, nullptr, nullptr, &bOn, nullptr) != 0)
                ST_RAISE("gm_CheckCurveOnSurf3");
            if (bOn == 0)
                continue;
            // Two tests, because the first catches an edge wholly along a collected curve and the
            // second one that shares only a part. Added edges join pzResult at once, so later
            // edges are compared with them too.
            if (st_RepeatsAny(adTol, dTol, zCopy.p, *pzResult) || st_OverlapsAny(dTol, dTol5, zCopy.p, *pzResult))
                continue;
            st_Curves zPieces;
            st_GetCurveOnFinitePlane(adTol, dSlack, pzPlane, zPlaneBox, zCopy.p, &zPieces);
            // Shortness is judged on the whole edge, not on its pieces. Emptying the vector after
            // the insert leaves pzResult as the only holder of the pointers.
            if (!zPieces.v.empty() && !st_IsShort(adTol, zCopy.p)) {
                pzResult->v.insert(pzResult->v.end(), zPieces.v.begin(), zPieces.v.end());
                zPieces.v.clear();
            }
        }
}

} // namespace

// Returns 0 on success, also when nothing is found, and 99 on failure. Both outputs are optional
// and are reset first, so a failure leaves null and 0. On success the caller takes over the array
// and the curves in it.
int int_PlaneTrimSfIntersect(const double adTol[3], double dTol, const NF_PLANE* pzPlane, NF_TRIM_SF* pzTrimSf,
                             int iMode, NW_CURVE*** papzCurve, int* pnCurve)
{
    if (papzCurve != nullptr)
        *papzCurve = nullptr;
    if (pnCurve != nullptr)
        *pnCurve = 0;
    // Declared outside the guarded block so that the curves outlive it and can be handed over
    // below.
    st_Curves zResult;
    const int iRc = KXU_GUARD_RC(c_acName, 99, [&] {
        if (adTol == nullptr || pzPlane == nullptr || pzTrimSf == nullptr || pzTrimSf->srf == nullptr)
            ST_RAISE("NULL pointer");
        // Mode 0 ignores dTol and works with adTol[2]; other modes use dTol both for the
        // intersection and for finding repeats.
        const double dUse = iMode != 0 ? dTol : adTol[2];
        const double dSlack = st_InsideSlack(adTol);
        const ZB_TOL zTol = st_Tol(adTol);
        st_Branches zBranches;
        if (itTsfPln(&zTol, dUse, pzPlane, pzTrimSf, &zBranches.n, &zBranches.pz) != 0)
            ST_RAISE("itTsfPln");
        // Ends with success and an empty result; the boundary edges are not looked at in this
        // case.
        if (zBranches.n <= 0 || zBranches.pz == nullptr)
            return 0;
        st_Surface zPlaneSurf;
        if (ap_RecalcSurfFromPlane(adTol, pzPlane, &zPlaneSurf.p) != 0 || zPlaneSurf.p == nullptr)
            ST_RAISE("gm_CalcNurbsFromPlane");
        // Built once and shared by the box tests of all branches and edges.
        VM_OBB zPlaneBox{};
        if (vmOBBNbf(&zTol, adTol[2], zPlaneSurf.p, &zPlaneBox) != 0)
            ST_RAISE("vmOBBNbf");
        for (int32_t i = 0; i < zBranches.n; ++i) {
            const IT_PLANE_INT_CURVE& zBranch = zBranches.pz[i];
            // Branches that are single points, or carry no 3D curve, give no result curve.
            if (zBranch.pntflg != 0 || zBranch.xyzcv == nullptr)
                continue;
            st_Curves zPieces;
            st_GetCurveOnFinitePlane(adTol, dSlack, pzPlane, zPlaneBox, zBranch.xyzcv, &zPieces);
            if (zPieces.v.empty() || st_IsShort(adTol, zBranch.xyzcv))
                continue;
            // A line on the seam of a closed surface comes from both of its
            // sides: keep it once.
            for (NW_CURVE*& p : zPieces.v)
                if (!st_RepeatsAny(adTol, dUse, p, zResult)) {
                    // The piece moves to zResult, and the null stops zPieces from holding it as
                    // well. Later pieces of the same branch are compared with it too.
                    zResult.v.push_back(p);
                    p = nullptr;
                }
        }
        // Edges only supplement an intersection: with no curve collected so far, none are added.
        if (iMode != 0 && !zResult.v.empty() && pzTrimSf->nloop > 0)
            st_AddBoundaryCurves(adTol, dTol, dSlack, pzPlane, zPlaneBox, zPlaneSurf.p, pzTrimSf, &zResult);
        if (zResult.v.size() > 1) {
            NW_CURVE** apzChain = nullptr;
            const int n = static_cast<int>(zResult.v.size());
            if (gm_ConnectNbcArray(adTol, -1.0, n, zResult.v.data(), &apzChain, nullptr, nullptr) != 0 ||
                apzChain == nullptr)
                ST_RAISE("gm_AlignNbcArray");
            // The chain holds as many curves as went in, so n still applies. The old pointers are
            // dropped before the new ones are taken, and then only the array that carried them is
            // freed.
            zResult.Clear();
            zResult.v.assign(apzChain, apzChain + n);
            void* pv = apzChain;
            ax_free(&pv);
        }
        return 0;
    });
    if (iRc != 0)
        return 99;
    if (zResult.v.empty()) {
        return 0;
    }
    // A caller that passes no array gets just the count, and the curves go away with zResult.
    if (papzCurve == nullptr) {
        if (pnCurve != nullptr)
            *pnCurve = static_cast<int>(zResult.v.size());
        return 0;
    }
    void* pv = nullptr;
    // On failure the curves are still in zResult and the outputs still null and 0, so nothing
    // half-finished reaches the caller.
    if (ax_calloc(zResult.v.size(), sizeof(NW_CURVE*), &pv) != 0 || pv == nullptr)
        return ax_Fail(c_acName, 99, "ax_calloc");
    std::copy(zResult.v.begin(), zResult.v.end(), static_cast<NW_CURVE**>(pv));
    *papzCurve = static_cast<NW_CURVE**>(pv);
    if (pnCurve != nullptr)
        *pnCurve = static_cast<int>(zResult.v.size());
    // The caller's array now holds these pointers; emptying the vector keeps zResult from
    // releasing them on return.
    zResult.v.clear();
    return 0;
}

