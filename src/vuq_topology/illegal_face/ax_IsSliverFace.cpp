/*
 * Decides whether a face is narrower than a given width, and on request reports the edges that
 * could be joined. ax_IsDegeneratedFace drives it: on closed surfaces it first tries to judge from
 * the surface itself, since such a face may have no loop, or loops that do not close in UV space.
 * Where that gives no verdict, or edge pairs are wanted, it filters out faces that need no edge
 * test, gathers the edges of the loops and hands them to the sliver loop checks. Mode 3 skips the
 * surface part and works on 2D curves.
 */
#include "vuq_topology/illegal_face/ax_IsSliverFace.h"

#include "vuq_topology/illegal_face/ax_IsSliverEdgeLoop.h"
#include "vuq_topology/edge_sequence/ax_ExtractIsoCrvInLoopArea.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/element_access/geometry_topology/ax_SetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetUVCrvData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_element/brep_edit/create_delete/ax_GetUvcInfoInLoop.h"
#include "vuq_element/brep_edit/create_delete/ax_getdir.h"
#include "vuq_element/brep_edit/face_geometry/ax_CheckUvcDegen.h"
#include "vuq_element/brep_edit/face_geometry/ax_GetFaceCloseFlag.h"
#include "vuq_element/factory/ax_GetNonDegenUvcInLoop.h"
#include "vuq_element/factory/ax_GetTSurDegenInfo.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_file/record_file/gm_SetNbfFlags.h"
#include "vuq_geometry/interface/query/curve/gm_CheckOnNbs.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_geometry/interface/query/surface/gm_IsSmallSurface.h"
#include "vuq_geometry/interface/utility/gm_AttachAnalyticSurface.h"
#include "vuq_geometry/interface/utility/gm_GetNbcTerminals.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_uv/ax_CheckPreciseUVCurveIsSet.h"
#include "vuq_uv/ax_SetBoundaryFlagToUVCrv.h"
#include "vuq_uv/ax_cllpar.h"
#include "vuq_uv/ax_cluvmm.h"
#include "vuq_uv/ax_stfcpu.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "nurbs/ac/ac_curve.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/nw/nw_eval.h"
#include "nurbs/nw/nw_length.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_record.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

const char* const ILLEGAL_LOOPS = "Face has illegal loops";
constexpr int SURF_SPHERE = 4;
constexpr int SURF_TORUS = 5;
constexpr int SURF_REVOLUTION = 6;

// Values 1 and 2 both mean closed. The value 2 is also the one for which the band between two
// loops may be shifted by a whole period.
bool st_Closed(int i) { return i == 1 || i == 2; }

// Boundary flags 11..14 are the same boundaries as 1..4.
int st_Mapped(int i) { return i >= 1 && i <= 4 ? i + 10 : i; }

// Owns the array that the list functions allocate, so each early return frees it. The elements in
// it are not freed. It must not be copied, or both copies would free the same array.
struct LoopList {
    int n = 0;
    AX_ELEMENT** pp = nullptr;
    ~LoopList() { ax_free(reinterpret_cast<void**>(&pp)); }
};

// Answers for a single UV curve. Boundary 3 matches the flags 3 and 13. *pbOn is written on
// success only.
int st_IsUvcOnBoundary(const double adTol[3], AX_ELEMENT* pzUvc, int iBoundary, int* pbOn)
{
    int iFlag = -1;
    if (ax_GetUvcBndFlag(pzUvc, &iFlag) != 0)
        return 1;
    // -1 means the flag has not been worked out yet, so it is computed once and read again.
    if (iFlag == -1 && (ax_SetBoundaryFlagToUVCrv(adTol, pzUvc) != 0 || ax_GetUvcBndFlag(pzUvc, &iFlag) != 0))
        return 2;
    *pbOn = iFlag == iBoundary || iFlag == iBoundary + 10 ? 1 : 0;
    return 0;
}

// True when all UV curves lie on the one boundary; the first that does not ends the search. An
// empty loop gives 0.
int st_IsLoopOnBoundary(const double adTol[3], AX_ELEMENT* pzLoop, int iBoundary, int* pbOn)
{
    *pbOn = 0;
    LoopList z;
    if (ax_GetAllUvcInLoop(pzLoop, &z.n, &z.pp) != 0)
        return 1;
    for (int i = 0; i < z.n; ++i) {
        int bOn = 0;
        if (st_IsUvcOnBoundary(adTol, z.pp[i], iBoundary, &bOn) != 0)
            return 2;
        if (bOn == 0)
            return 0;
    }
    *pbOn = z.n > 0 ? 1 : 0;
    return 0;
}

// True when all UV curves have geometry status 1. Unlike the boundary test above, an empty loop
// gives 1 here.
int st_IsLoopPreciseUvGeomExist(AX_ELEMENT* pzLoop, int* pbExist)
{
    *pbExist = 0;
    LoopList z;
    if (ax_GetAllUvcInLoop(pzLoop, &z.n, &z.pp) != 0)
        return 1;
    for (int i = 0; i < z.n; ++i) {
        int iStatus = 0;
        if (ax_GetUvcGeomStatus(z.pp[i], &iStatus) != 0)
            return 2;
        if (iStatus != 1)
            return 0;
    }
    *pbExist = 1;
    return 0;
}

// Open flag -1/0/1, cross direction (0 spans u, 1 spans v), side 1 or 2.
// -1 when the loop lacks precise UV geometry.
int st_IsOpenLoopInUVSpace(const double adTol[3], AX_ELEMENT* pzLoop, NF_SURFACE* pzSurf, int* piOpen, int* piCross,
                           int* piSide)
{
    const char* acName = "st_IsOpenLoopInUVSpace";
    *piOpen = *piCross = -1;
    *piSide = 0;
    // A loop without UV curves returns success with the open flag still at -1, which the caller
    // reports as an error.
    AX_ELEMENT* pzFirst = nullptr;
    AX_ELEMENT* pzLast = nullptr;
    if (ax_GetLoopFirstUvc(pzLoop, &pzFirst) != 0 || pzFirst == nullptr)
        return 0;
    if (ax_GetUvcPrevInLoop(pzFirst, &pzLast) != 0 || pzLast == nullptr)
        return ax_Fail(acName, 11, "ax_GetUvcPrevInLoop");
    int iDirF = 0, iDirL = 0;
    AX_ELEMENT *pzEdge = nullptr, *pzStartF = nullptr, *pzEndF = nullptr, *pzStartL = nullptr, *pzEndL = nullptr;
    if (ax_GetUvcInfoInLoop(pzFirst, &iDirF, &pzEdge, &pzStartF, &pzEndF, nullptr, nullptr) != 0 ||
        ax_GetUvcInfoInLoop(pzLast, &iDirL, &pzEdge, &pzStartL, &pzEndL, nullptr, nullptr) != 0)
        return ax_Fail(acName, 12, "ax_GetUvcInfoInLoop");
    // The loop must close in topology before its gap in UV space means anything: the first UV
    // curve has to start at the very vertex where the last one ends.
    if (pzStartF != pzEndL)
        return ax_Fail(acName, 16, "illegal loop");
    int iSF = 0, iSL = 0;
    NW_CURVE* pzF = nullptr;
    NW_CURVE* pzL = nullptr;
    if (ax_GetUvc2DCurveGeometryPtr(pzFirst, &iSF, &pzF) != 0 || ax_GetUvc2DCurveGeometryPtr(pzLast, &iSL, &pzL) != 0 ||
        pzF == nullptr || pzL == nullptr || iSF != 1 || iSL != 1)
        return -1;
    double aF0[3] = {0, 0, 0}, aF1[3] = {0, 0, 0}, aL0[3] = {0, 0, 0}, aL1[3] = {0, 0, 0};
    if (gm_GetNbcTerminals(adTol, pzF, 0, aF0, aF1, nullptr, nullptr) != 0 ||
        gm_GetNbcTerminals(adTol, pzL, 0, aL0, aL1, nullptr, nullptr) != 0)
        return ax_Fail(acName, 13, "gm_GetNbcTerminals");
    // p is where the loop starts in UV space and q where it ends. The direction flags are needed
    // because the 2D curve may run against the loop.
    const double* p = iDirF == 1 ? aF0 : aF1;
    const double* q = iDirL == 1 ? aL1 : aL0;
    double dUv0 = 0.0, dUv1 = 0.0;
    ax_GetModelUVTolerance(ax_GetModel(), 0, &dUv0);
    ax_GetModelUVTolerance(ax_GetModel(), 1, &dUv1);
    *piOpen = 0;
    // Ends that meet within UV tolerance 0 make the loop closed in UV space too.
    if (std::hypot(p[0] - q[0], p[1] - q[1]) < dUv0)
        return 0;
    double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
    if (gm_GetSurfParamRange(pzSurf, &u0, &u1, &v0, &v1) != 0)
        return ax_Fail(acName, 14, "gm_GetSurfParamRange");
    const double du = u1 - u0, dv = v1 - v0;
    // A gap as wide as the whole parameter range means that the loop runs once round the surface.
    // In a u range of 0 to 1, a loop from u = 0 to u = 1 spans u with side 1, and one running back
    // has side 2. In v the sides are reversed. Side 1 marks the loop bounding the face at the low
    // end of the other direction. A gap that is neither closed nor full leaves the flag at 0.
    if (q[0] - p[0] > du - dUv1) {
        *piOpen = 1, *piCross = 0, *piSide = 1;
    } else if (p[0] - q[0] > du - dUv1) {
        *piOpen = 1, *piCross = 0, *piSide = 2;
    } else if (q[1] - p[1] > dv - dUv1) {
        *piOpen = 1, *piCross = 1, *piSide = 2;
    } else if (p[1] - q[1] > dv - dUv1) {
        *piOpen = 1, *piCross = 1, *piSide = 1;
    }
    return 0;
}

// The box is umin, umax, vmin, vmax. Being small in one direction is enough for a sliver.
// *piSliver keeps its value when the call fails.
int st_IsSmallBox(const double adTol[3], double dWidth, NF_SURFACE* pzSurf, const double adBox[4], int* piSliver)
{
    int iU = 0, iV = 0;
    if (gm_IsSmallSurface2(adTol, dWidth, pzSurf, adBox, 0, &iU, &iV, nullptr, nullptr) != 0)
        return 1;
    *piSliver = iU != 0 || iV != 0 ? 1 : 0;
    return 0;
}

// The width of a closed surface of revolution round its axis. A profile
// whose ends meet the axis at one point: *pbOnePoint, and *pdLength its
// length. Otherwise *pdMax the greatest distance of the profile from the
// axis segment between its ends' feet and *ptMax the profile parameter
// where it is (measured on dense samples of the profile).
int st_MeasureRevolution(const double adTol[3], const NF_REVOLUTION* pzRev, bool* pbOnePoint, double* pdLength,
                         double* pdMax, double* ptMax)
{
    // The profile is sampled at 257 points including both ends, so the parameter of the maximum is
    // accurate to about 1/256 of the range.
    constexpr int SAMPLES = 256;
    NW_CURVE* pzProfile = pzRev->prfcrv;
    const double t0 = pzRev->botprm, t1 = pzRev->topprm;
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    const double* o = pzRev->origin;
    const double* n = pzRev->n_vec;
    // The axis vector need not have unit length, so the projections divide by this. A vector too
    // short to give a direction is refused.
    const double dN = std::sqrt(n[0] * n[0] + n[1] * n[1] + n[2] * n[2]);
    if (dN <= adTol[1])
        return 1;
    auto point = [&](double t, double* p) { return nwGtPtVc(&zTol, 0, t, pzProfile, p, nullptr, nullptr); };
    // Signed position along the axis, measured from its origin, of the point's projection.
    auto foot = [&](const double* p) {
        return ((p[0] - o[0]) * n[0] + (p[1] - o[1]) * n[1] + (p[2] - o[2]) * n[2]) / dN;
    };
    double a[3] = {0, 0, 0}, b[3] = {0, 0, 0};
    if (point(t0, a) != 0 || point(t1, b) != 0)
        return 2;
    const double fa = foot(a), fb = foot(b);
    *pbOnePoint = std::fabs(fa - fb) < adTol[0];
    // With the feet of both ends together there is no axis segment to measure from, so the length
    // of the profile is returned and *pdMax and *ptMax are not set.
    if (*pbOnePoint)
        return nwLenNbs(&zTol, t0, t1, pzProfile, pdLength) != 0 ? 3 : 0;
    // The profile may run against the axis, so the feet are sorted; std::clamp needs its limits in
    // ascending order.
    const double lo = std::min(fa, fb), hi = std::max(fa, fb);
    *pdMax = 0.0;
    *ptMax = t0;
    for (int i = 0; i <= SAMPLES; ++i) {
        const double t = t0 + (t1 - t0) * i / SAMPLES;
        double p[3] = {0, 0, 0};
        if (point(t, p) != 0)
            return 2;
        // Points beyond the segment are measured to its nearer end. With feet at 0 and 10, a point
        // at height 12 and radius 3 is clamped to 10 and gets sqrt(9 + 4), about 3.61.
        const double f = foot(p), c = std::clamp(f, lo, hi);
        double d2 = 0.0;
        for (int k = 0; k < 3; ++k) {
            const double q = p[k] - (o[k] + c * n[k] / dN);
            d2 += q * q;
        }
        // The strict comparison keeps the first of several equal maxima, so a cylindrical stretch
        // reports its beginning.
        if (std::sqrt(d2) > *pdMax) {
            *pdMax = std::sqrt(d2);
            *ptMax = t;
        }
    }
    return 0;
}

// A closed surface of revolution is as wide as its profile is long when
// the profile's ends meet the axis at one point, else as the circle of the
// profile's point farthest from the axis.
int st_IsSliverRevolution(const double adTol[3], double dWidth, const NF_REVOLUTION* pzRev, int* piSliver)
{
    bool bOnePoint = false;
    double dLength = 0.0, dMax = 0.0, tMax = 0.0;
    // Error codes from the measurement are passed on unchanged and *piSliver is then left alone.
    // As an example of the rule, a greatest distance of 0.01 gives a circle of about 0.063, which
    // is a sliver for a width of 0.07.
    if (const int iRc = st_MeasureRevolution(adTol, pzRev, &bOnePoint, &dLength, &dMax, &tMax))
        return iRc;
    *piSliver = dWidth > (bOnePoint ? dLength : 2.0 * M_PI * dMax) ? 1 : 0;
    return 0;
}

int st_IsSliverFaceWithNeitherOuterLoopNorEdgeOnSeam(const double adTol[3], double dWidth, NF_SURFACE* pzSurf,
                                                     int* piSliver)
{
    *piSliver = 0;
    // The closed-form tests read sfgeom, so the analytic data is attached first. If it is still
    // missing, the type tests below fail and the parameter box decides.
    if (pzSurf->type == SURF_SPHERE || pzSurf->type == SURF_TORUS || pzSurf->type == SURF_REVOLUTION)
        gm_AttachAnalyticSurface(adTol, pzSurf);
    // A sphere is as wide as the half great circle from pole to pole. With radius 0.003 that is
    // about 0.0094, so a width of 0.01 makes it a sliver.
    if (pzSurf->type == SURF_SPHERE && pzSurf->sfgeom != nullptr) {
        const auto* pz = static_cast<const NF_SPHERE*>(pzSurf->sfgeom);
        *piSliver = dWidth > M_PI * pz->rad ? 1 : 0;
        return 0;
    }
    if (pzSurf->type == SURF_TORUS && pzSurf->sfgeom != nullptr) {
        const auto* pz = static_cast<const NF_TORUS*>(pzSurf->sfgeom);
        const double R = pz->majrad, r = pz->minrad;
        // On a ring torus the circle round the tube is the shorter way round. If the tube reaches
        // the axis, the face is thin when either the outer equator or the remaining arc of the
        // profile is below the width.
        if (R > r)
            *piSliver = dWidth > 2.0 * M_PI * r ? 1 : 0;
        else
            *piSliver = dWidth > 2.0 * M_PI * (R + r) || dWidth > (pz->endang - pz->bgnang) * r ? 1 : 0;
        return 0;
    }
    if (pzSurf->type == SURF_REVOLUTION && pzSurf->sfgeom != nullptr &&
        static_cast<const NF_REVOLUTION*>(pzSurf->sfgeom)->prfcrv != nullptr)
        return st_IsSliverRevolution(adTol, dWidth, static_cast<const NF_REVOLUTION*>(pzSurf->sfgeom), piSliver);
    // Other surfaces, and those without analytic data, are judged by the size of their full
    // parameter range.
    double ad[4] = {0, 0, 0, 0};
    if (gm_GetSurfParamRange(pzSurf, &ad[0], &ad[1], &ad[2], &ad[3]) != 0)
        return 1;
    return st_IsSmallBox(adTol, dWidth, pzSurf, ad, piSliver);
}

// The surface-based test of a face on a closed surface whose first loop
// has no seam UV curve.
int st_IsSliverFaceWithoutEdgeOnSeam(const double adTol[3], double dWidth, AX_ELEMENT* pzFace, int nLoop,
                                     AX_ELEMENT** ppzLoop, int* pbDecided, int* pnSeam, int* piSliver)
{
    // *pbDecided can be 1 while *piSliver is still -1, when a loop turns out to lack precise UV
    // geometry. The caller therefore has to test both before it uses the verdict.
    const char* acName = "st_IsSliverFaceWithoutEdgeOnSeam";
    *pbDecided = 0;
    *pnSeam = 0;
    *piSliver = -1;
    int iCu = 0, iCv = 0;
    if (ax_GetFaceCloseFlag(pzFace, &iCu, &iCv) != 0)
        return ax_Fail(acName, 1, "ax_GetFaceCloseFlag");
    // On a surface closed in neither direction this test has nothing to say, and the edges have to
    // decide.
    if (!st_Closed(iCu) && !st_Closed(iCv))
        return 0;
    // A seam in the first loop means the face is cut open along it, so its loop closes in UV
    // space. The count goes back to the caller, which then takes the seam route.
    if (nLoop > 0) {
        int nSeam = 0;
        int32_t* piSeam = nullptr;
        if (ax_CreateSeamIndexTable(ppzLoop[0], &nSeam, &piSeam) != 0)
            return ax_Fail(acName, 2, "ax_CreateSeamIndexTable");
        ax_free(reinterpret_cast<void**>(&piSeam));
        if (nSeam > 0) {
            *pnSeam = nSeam;
            return 0;
        }
    }
    NF_SURFACE* pzSurf = nullptr;
    if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurf) != 0 || pzSurf == nullptr)
        return ax_Fail(acName, 3, "ax_GetFaceSurfGeometryPtr");
    int iPu = -1, iPv = -1;
    if (ax_GetFacePoleFlag(pzFace, &iPu, &iPv) != 0)
        return ax_Fail(acName, 3, "ax_GetFacePoleFlag");
    // -1 means that the poles have not been determined. They are computed on the surface once and
    // read again; if they remain unknown the test stays undecided.
    if (iPu == -1 || iPv == -1) {
        if (gm_SetNbfPoleFlag(adTol, pzSurf) != 0)
            return ax_Fail(acName, 4, "gm_SetNbfPoleFlag");
        if (ax_GetFacePoleFlag(pzFace, &iPu, &iPv) != 0)
            return ax_Fail(acName, 6, "ax_GetFacePoleFlag");
        if (iPu == -1 || iPv == -1)
            return 0;
    }
    // These two cases are the surfaces without a free border: closed both ways like a torus, or
    // closed one way with a pole at both ends of the other like a sphere. No other surface can
    // carry a face lacking an outer loop.
    const bool bBoth = st_Closed(iCu) && st_Closed(iCv);
    const bool bPole = (iPu == 3 && st_Closed(iCv)) || (iPv == 3 && st_Closed(iCu));
    // Without loops the face is the entire surface, so the surface's own size is the answer.
    if (nLoop == 0) {
        if (!bBoth && !bPole)
            return 0;
        *pbDecided = 1;
        if (st_IsSliverFaceWithNeitherOuterLoopNorEdgeOnSeam(adTol, dWidth, pzSurf, piSliver) != 0)
            return ax_Fail(acName, 11, "st_IsSliverFaceWithNeitherOuterLoopNorEdgeOnSeam");
        return 0;
    }
    // Per loop: type 0 for outer or open, 1 for inner and 2 as stored; the direction an open loop
    // spans; and the side it bounds. The last two matter for open loops alone.
    std::vector<int> vType(static_cast<size_t>(nLoop), -1), vCross(static_cast<size_t>(nLoop), -1),
        vSide(static_cast<size_t>(nLoop), 0);
    int nThird = 0, nInner = 0, nOpen = 0, nClosedOuter = 0;
    for (int i = 0; i < nLoop; ++i) {
        int iType = -1;
        if (ax_GetLoopType(ppzLoop[i], &iType) != 0)
            return ax_Fail(acName, 24, "ax_GetLoopType");
        if (iType == 2) {
            ++nThird;
            vType[static_cast<size_t>(i)] = 2;
            continue;
        }
        if (iType == 1) {
            ++nInner;
            vType[static_cast<size_t>(i)] = 1;
            continue;
        }
        int iOpen = -1;
        const int iRc = st_IsOpenLoopInUVSpace(adTol, ppzLoop[i], pzSurf, &iOpen, &vCross[static_cast<size_t>(i)],
                                               &vSide[static_cast<size_t>(i)]);
        // A negative result says that precise UV geometry is missing. That is no error, so the
        // test ends undecided.
        if (iRc < 0)
            return 0;
        if (iRc > 0)
            return ax_Fail(acName, 25, "st_IsOpenLoopInUVSpace");
        if (iOpen == -1)
            return ax_Fail(acName, 26, "cannot judge whether loop is open or not");
        // An open loop is counted as open whatever its stored type, provided that type was not 1
        // or 2.
        if (iOpen == 1) {
            vType[static_cast<size_t>(i)] = 0;
            ++nOpen;
            continue;
        }
        if (iType == 0) {
            vType[static_cast<size_t>(i)] = 0;
            ++nClosedOuter;
            continue;
        }
        // The stored type does not settle the matter, so the sign of the enclosed UV area does:
        // positive is outer, negative inner. This relies on precise UV curves, hence the check
        // first.
        int bPrecise = 0;
        if (st_IsLoopPreciseUvGeomExist(ppzLoop[i], &bPrecise) != 0)
            return ax_Fail(acName, 27, "st_IsLoopPreciseUvGeomExist");
        if (bPrecise == 0)
            return 0;
        double dArea = 0.0;
        if (ax_cllpar(4, ppzLoop[i], &dArea) != 0) {
            ax_Warn(acName, 28, "cannot judge loop type if uv curves do not exist");
            return 0;
        }
        // A zero area has no sign to go by, so the test stops with a warning and leaves the
        // decision to the edges.
        if (dArea == 0.0) {
            ax_Warn(acName, 29, "cannot judge whether 0 area loop is outer or not");
            return 0;
        }
        vType[static_cast<size_t>(i)] = dArea > 0.0 ? 0 : 1;
        if (dArea > 0.0)
            ++nClosedOuter;
        else
            ++nInner;
    }
    if (nClosedOuter > 1)
        return ax_Fail(acName, 39, ILLEGAL_LOOPS);
    // One outer loop that closes in UV space bounds an ordinary region, for which the surface says
    // nothing about the width. Open loops beside it would contradict that.
    if (nClosedOuter == 1) {
        if (nOpen > 0)
            return ax_Fail(acName, 38, ILLEGAL_LOOPS);
        return 0;
    }
    double adRange[4] = {0, 0, 0, 0};
    if (gm_GetSurfParamRange(pzSurf, &adRange[0], &adRange[1], &adRange[2], &adRange[3]) != 0)
        return ax_Fail(acName, 30, "gm_GetSurfParamRange");
    // With neither an outer nor an open loop the face is the whole surface with holes, which is
    // possible only on a surface without a free border. The holes do not enter the width.
    if (nOpen == 0) {
        if (!bBoth && !bPole)
            return 0;
        if (nInner == 0 && nThird != 2)
            return ax_Fail(acName, 31, ILLEGAL_LOOPS);
        *pbDecided = 1;
        if (st_IsSliverFaceWithNeitherOuterLoopNorEdgeOnSeam(adTol, dWidth, pzSurf, piSliver) != 0)
            return ax_Fail(acName, 32, "st_IsSliverFaceWithNeitherOuterLoopNorEdgeOnSeam");
        return 0;
    }
    // A band round the surface has at most two ends, so a third open loop cannot belong to a valid
    // face.
    if (nOpen > 2)
        return ax_Fail(acName, 37, ILLEGAL_LOOPS);
    *pbDecided = 1;
    // No closed outer loop is left at this point, so type 0 now means open.
    std::vector<int> vOpen;
    for (int i = 0; i < nLoop; ++i)
        if (vType[static_cast<size_t>(i)] == 0)
            vOpen.push_back(i);
    // Two open loops must run round the surface in the same direction, otherwise they would cross
    // instead of bounding a band.
    const int iCross = vCross[static_cast<size_t>(vOpen[0])];
    for (int i : vOpen)
        if (vCross[static_cast<size_t>(i)] != iCross)
            return ax_Fail(acName, 35, ILLEGAL_LOOPS);
    // Starts as the full parameter range and is narrowed in one direction to the part that the
    // face covers.
    double adBox[4] = {adRange[0], adRange[1], adRange[2], adRange[3]};
    // The narrowed direction: v (box indices 2, 3) when the loop spans u.
    const int k0 = iCross == 0 ? 2 : 0;
    // A single open loop bounds a cap, which has to close at a pole on the far side of the loop.
    if (nOpen == 1) {
        AX_ELEMENT* pzLoop = ppzLoop[vOpen[0]];
        // The pole matters in the direction the loop does not span: a loop round u closes at a
        // pole in v. Without one the verdict is withdrawn.
        const int iPole = iCross == 0 ? iPv : iPu;
        if (iPole == -1 || iPole == 0) {
            *pbDecided = 0;
            return 0;
        }
        const int iSide = vSide[static_cast<size_t>(vOpen[0])];
        int iPoleSide = 0;
        // Pole flag 1 is the low end, 2 the high end and 3 both. A loop at the low side needs a
        // pole at the high end, and the other way round.
        if (iSide == 1 && (iPole == 2 || iPole == 3))
            iPoleSide = 2;
        else if (iSide == 2 && (iPole == 1 || iPole == 3))
            iPoleSide = 1;
        else
            return ax_Fail(acName, 33, ILLEGAL_LOOPS);
        int bPrecise = 0;
        if (st_IsLoopPreciseUvGeomExist(pzLoop, &bPrecise) != 0)
            return ax_Fail(acName, 33, "st_IsLoopPreciseUvGeomExist");
        if (bPrecise == 0)
            return 0;
        *piSliver = 0;
        // Boundaries 1 and 2 are the low and high end of v, 3 and 4 those of u. With the pole at
        // low v, the boundary facing it is 2.
        const int iOpposite = iPoleSide == 1 ? (iCross == 1 ? 4 : 2) : (iCross == 1 ? 3 : 1);
        int bOn = 0;
        if (st_IsLoopOnBoundary(adTol, pzLoop, iOpposite, &bOn) != 0)
            return ax_Fail(acName, 33, "st_IsLoopOnOppositeBoundaryOfPole");
        // A loop lying on that boundary leaves the full range in place. Otherwise the box is cut
        // at the loop's extent farthest from the pole, so it holds the whole cap. In a v range of
        // 0 to 1 with the pole at 0 and a loop between 0.2 and 0.3, the box runs from 0 to 0.3.
        if (bOn == 0) {
            double adLoop[4] = {0, 0, 0, 0};
            if (ax_CalculateUVMinMaxOfLoop2(adTol, pzLoop, 1, adLoop) != 0)
                return ax_Fail(acName, 33, "ax_CalculateUVMinMaxOfLoop2");
            // adLoop: umin, vmin, umax, vmax.
            if (iPoleSide == 1)
                adBox[k0 + 1] = iCross == 0 ? adLoop[3] : adLoop[2];
            else
                adBox[k0] = iCross == 0 ? adLoop[1] : adLoop[0];
        }
        if (st_IsSmallBox(adTol, dWidth, pzSurf, adBox, piSliver) != 0)
            return ax_Fail(acName, 33, "gm_IsSmallSurface2");
        return 0;
    }
    // Two open loops: the band between them.
    for (int i : vOpen) {
        // Without precise curves the extents cannot be trusted to describe the band; *piSliver is
        // still -1 then, which tells the caller there is no verdict.
        int bPrecise = 0;
        if (st_IsLoopPreciseUvGeomExist(ppzLoop[i], &bPrecise) != 0)
            return ax_Fail(acName, 36, "st_IsLoopPreciseUvGeomExist");
        if (bPrecise == 0)
            return 0;
    }
    *piSliver = 0;
    // If both loops lie on the boundaries belonging to their sides, the band is the full range and
    // the box stays as it is.
    bool bOnOwn = true;
    for (int i : vOpen) {
        const int iSide = vSide[static_cast<size_t>(i)];
        const int iBoundary = iCross == 0 ? iSide : iSide + 2;
        int bOn = 0;
        if (st_IsLoopOnBoundary(adTol, ppzLoop[i], iBoundary, &bOn) != 0)
            return ax_Fail(acName, 36, "st_IsLoopOnBoundary");
        bOnOwn = bOnOwn && bOn != 0;
    }
    if (!bOnOwn) {
        for (int i : vOpen) {
            double adLoop[4] = {0, 0, 0, 0};
            if (ax_CalculateUVMinMaxOfLoop2(adTol, ppzLoop[i], 1, adLoop) != 0)
                return ax_Fail(acName, 36, "ax_CalculateUVMinMaxOfLoop2");
            // The low loop supplies the lower limit with its minimum and the high loop the upper
            // limit with its maximum, so the box encloses both loops entirely.
            const bool bLow = vSide[static_cast<size_t>(i)] == 1;
            if (iCross == 1)
                adBox[bLow ? 0 : 1] = bLow ? adLoop[0] : adLoop[2];
            else
                adBox[bLow ? 2 : 3] = bLow ? adLoop[1] : adLoop[3];
        }
        // Loops on a periodic surface may lie outside the base range, so their limits are brought
        // back into it by whole periods.
        const bool bPeriodic = (iCross == 0 ? iCv : iCu) == 2;
        const double dA = adRange[k0], dB = adRange[k0 + 1], dPeriod = dB - dA;
        // The period must exceed the tolerance, or the shifting loops below would make no
        // progress.
        if (bBoth && bPeriodic && dPeriod > adTol[1]) {
            for (int j = k0; j <= k0 + 1; ++j) {
                while (adBox[j] < dA - adTol[1])
                    adBox[j] += dPeriod;
                while (adBox[j] > dB + adTol[1])
                    adBox[j] -= dPeriod;
            }
            // After the shift a band across the seam has its end before its start. For a range of
            // 0 to 1 and limits 0.9 and 1.2, the end becomes 0.2. The band is then laid from the
            // start of the range with its length kept: 0.2 + 1 - 0.9 = 0.3, giving the box 0 to
            // 0.3.
            if (adBox[k0 + 1] < adBox[k0]) {
                const double dEnd = adBox[k0 + 1] + dPeriod - adBox[k0] + dA;
                adBox[k0] = dA;
                adBox[k0 + 1] = dEnd;
            }
        }
    }
    if (st_IsSmallBox(adTol, dWidth, pzSurf, adBox, piSliver) != 0)
        return ax_Fail(acName, 36, "gm_IsSmallSurface2");
    return 0;
}

// Whether every UV curve of a loop lies on the seam of the closed
// direction: by its boundary flag, constant u (sides 3, 4 and seam flag 6)
// for direction 0, constant v (sides 1, 2 and seam flag 5) for direction
// 1; failing that, by its edge's curve lying within dDist of the surface's
// boundary curve at the start of that direction.
int st_IsAllEdgesInLoopOnSeam(const double adTol[3], double dDist, AX_ELEMENT* pzLoop, NF_SURFACE* pzSurf,
                              int iClosedDir, int* pbOn)
{
    const char* acName = "st_IsAllEdgesInLoopOnSeam";
    *pbOn = 0;
    if (iClosedDir != 0 && iClosedDir != 1)
        return ax_Fail(acName, 2, "invalid closed dir");
    LoopList z;
    if (ax_GetAllNonDegenUvcInLoop(pzLoop, &z.n, &z.pp) != 0)
        return ax_Fail(acName, 3, "ax_GetAllNonDegenUvcInLoop");
    // A loop whose UV curves are all degenerate has nothing on the seam.
    if (z.n == 0)
        return 0;
    // The flags are the quick way. One that does not match ends this loop and sends all curves to
    // the geometric test, not just the one that failed.
    bool bFlags = true;
    for (int i = 0; i < z.n && bFlags; ++i) {
        int iFlag = 0;
        if (ax_GetUvcBndFlag(z.pp[i], &iFlag) != 0)
            return ax_Fail(acName, 4, "ax_GetUvcBndFlag");
        const int m = st_Mapped(iFlag);
        bFlags = iClosedDir == 0 ? (m == 13 || m == 14 || iFlag == 6) : (m == 11 || m == 12 || iFlag == 5);
    }
    if (bFlags) {
        *pbOn = 1;
        return 0;
    }
    NW_CURVE* pzBoundary = nullptr;
    if (ac_GetNbfBndCrv(pzSurf, iClosedDir == 0 ? 1 : 3, &pzBoundary, nullptr) != 0 || pzBoundary == nullptr)
        return ax_Fail(acName, 5, "ac_GetNbfBndCrv");
    // All edges are compared with the same boundary curve; a single one farther off than dDist
    // makes the answer no.
    for (int i = 0; i < z.n; ++i) {
        AX_ELEMENT* pzEdge = nullptr;
        NW_CURVE* pzCurve = nullptr;
        if (ax_GetUvcEdge(z.pp[i], &pzEdge) != 0 || pzEdge == nullptr ||
            ax_GetEdgeGeometryPtr(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
            return ax_Fail(acName, 6, "ax_GetEdgeGeometryPtr");
        int bOn = 0;
        if (gm_CheckOnNbs(adTol, dDist, pzCurve, pzBoundary, &bOn) != 0)
            return ax_Fail(acName, 7, "gm_CheckOnNbs");
        if (bOn == 0)
            return 0;
    }
    *pbOn = 1;
    return 0;
}

// Whether the loop passes through both poles of the surface: some edge end
// within 10 times the fitting tolerance of each.
int st_IsLoopConnectingPoles(const double adTol[3], AX_ELEMENT* pzLoop, NF_SURFACE* pzSurf, int* pbConnect)
{
    const char* acName = "st_IsLoopConnectingPoles";
    *pbConnect = 0;
    AX_DEGEN_INFO zInfo{};
    if (ax_GetNbfDegenInfo(adTol, pzSurf, &zInfo) != 0)
        return ax_Fail(acName, 1, "ax_GetNbfDegenInfo");
    // The caller has checked for a double pole already, so any other number means that the two
    // sources disagree.
    if (zInfo.nPole != 2)
        return ax_Fail(acName, 3, "internal error");
    LoopList z;
    if (ax_GetAllUvcInLoop(pzLoop, &z.n, &z.pp) != 0)
        return ax_Fail(acName, 2, "ax_CollectAllEdgeInLoop");
    // Each pole may be met by a different edge. With adTol[2] = 0.001 an end counts when it is
    // nearer than 0.01.
    bool abMet[2] = {false, false};
    for (int i = 0; i < z.n; ++i) {
        int iDir = 0;
        AX_ELEMENT *pzEdge = nullptr, *pzV0 = nullptr, *pzV1 = nullptr;
        double a0[3] = {0, 0, 0}, a1[3] = {0, 0, 0};
        if (ax_GetUvcInfoInLoop(z.pp[i], &iDir, &pzEdge, &pzV0, &pzV1, a0, a1) != 0)
            return ax_Fail(acName, 2, "ax_GetUvcInfoInLoop");
        for (int k = 0; k < 2; ++k)
            for (const double* p : {a0, a1}) {
                const double* q = zInfo.adPole[k];
                if (std::hypot(std::hypot(p[0] - q[0], p[1] - q[1]), p[2] - q[2]) < 10.0 * adTol[2])
                    abMet[k] = true;
            }
    }
    *pbConnect = abMet[0] && abMet[1] ? 1 : 0;
    return 0;
}

// A face on a sphere, torus or surface of revolution with a double pole
// whose one loop runs along the seam from pole to pole needs no edge check
// when the iso line across it, cut to the loop's area, is longer than the
// width: on a sphere or torus at the middle of the pole direction, on a
// surface of revolution at the profile's point farthest from the axis.
int st_IsNeedSliverCheckOnFaceWith2DegenClosedSurface(const double adTol[3], double dWidth, AX_ELEMENT* pzFace,
                                                      int nLoop, AX_ELEMENT** ppzLoop, int* pbNeed)
{
    // *pbNeed starts at 1 and drops to 0 only at the end, once the face has been measured as wide.
    // Whatever stays unclear on the way leaves the edge check in place.
    const char* acName = "st_IsNeedSliverCheckOnFaceWith2DegenClosedSurface";
    *pbNeed = 1;
    NF_SURFACE* pzSurf = nullptr;
    if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurf) != 0 || pzSurf == nullptr)
        return ax_Fail(acName, 1, "ax_GetFaceSurfGeometryPtr");
    if (pzSurf->type != SURF_SPHERE && pzSurf->type != SURF_TORUS && pzSurf->type != SURF_REVOLUTION)
        return 0;
    int iCu = 0, iCv = 0, iPu = 0, iPv = 0;
    if (ax_GetFaceCloseFlag(pzFace, &iCu, &iCv) != 0 || ax_GetFacePoleFlag(pzFace, &iPu, &iPv) != 0)
        return ax_Fail(acName, 2, "ax_GetFaceCloseFlag");
    // The pole direction: 0 for u, 1 for v. The surface must be closed in the other direction,
    // which is the one the measured iso line runs along.
    int d = -1;
    if (iPu == 3 && st_Closed(iCv))
        d = 0;
    else if (iPv == 3 && st_Closed(iCu))
        d = 1;
    if (d < 0 || nLoop != 1)
        return 0;
    int bConnect = 0, bOnSeam = 0;
    // A failure here is no obstacle, since the edge check can still answer; hence a warning and
    // not an error. The seam test below is handled alike.
    if (st_IsLoopConnectingPoles(adTol, ppzLoop[0], pzSurf, &bConnect) != 0) {
        ax_Warn(acName, 3, "st_IsLoopConnectingPoles");
        return 0;
    }
    if (bConnect == 0)
        return 0;
    // The seam belongs to the closed direction, which is the one other than the pole direction,
    // hence 1 - d.
    if (st_IsAllEdgesInLoopOnSeam(adTol, dWidth, ppzLoop[0], pzSurf, 1 - d, &bOnSeam) != 0) {
        ax_Warn(acName, 4, "st_IsAllEdgesInLoopOnSeam");
        return 0;
    }
    if (bOnSeam == 0)
        return 0;
    double ad[4] = {0, 0, 0, 0};
    if (gm_GetSurfParamRange(pzSurf, &ad[0], &ad[1], &ad[2], &ad[3]) != 0)
        return ax_Fail(acName, 5, "gm_GetSurfParamRange");
    // The range array holds umin, umax, vmin, vmax, so 2 * d picks the pair for the pole
    // direction.
    const double d0 = ad[2 * d], d1 = ad[2 * d + 1];
    double dIso = 0.5 * (d0 + d1);
    if (pzSurf->type == SURF_REVOLUTION) {
        gm_AttachAnalyticSurface(adTol, pzSurf);
        const auto* pzRev = static_cast<const NF_REVOLUTION*>(pzSurf->sfgeom);
        if (pzRev == nullptr || pzRev->prfcrv == nullptr) {
            // Clears the error stack, since missing analytic data is an accepted case that the
            // edge check takes over.
            erClear();
            return 0;
        }
        bool bOnePoint = false;
        double dLength = 0.0, dMax = 0.0, tMax = 0.0;
        if (st_MeasureRevolution(adTol, pzRev, &bOnePoint, &dLength, &dMax, &tMax) != 0)
            return ax_Fail(acName, 6, "st_MeasureRevolution");
        // The profile's ends share one foot on the axis, so tMax was not set and there is no
        // widest circle to place the iso line at.
        if (bOnePoint)
            return 0;
        // The surface runs the profile along the pole direction, over the
        // profile's own range or over one proportional to it.
        const double dSpan = pzRev->topprm - pzRev->botprm;
        // A parameter within the surface range is used as it stands. Otherwise it is scaled: a
        // profile range of 10 to 20 with the maximum at 15 maps to 0.5 on a surface range of 0 to
        // 1. If the profile range is too small to divide by, the middle stays.
        if (tMax >= d0 - adTol[1] && tMax <= d1 + adTol[1])
            dIso = tMax;
        else if (std::fabs(dSpan) > adTol[1])
            dIso = d0 + (tMax - pzRev->botprm) / dSpan * (d1 - d0);
    }
    NW_CURVE* pzIso = nullptr;
    double dStart = 0.0, dEnd = 0.0;
    const int iRc = ax_ExtractIsoCrvInLoopArea(pzSurf, d == 0 ? AX_ISO_AT_U : AX_ISO_AT_V, dIso, ppzLoop[0], 0, &pzIso,
                                               &dStart, &dEnd, nullptr);
    // Holds a reference to pzIso, so the extracted curve is freed on each of the returns that
    // follow.
    struct IsoFree {
        NW_CURVE*& pz;
        ~IsoFree() { nwFreNbs(&pz); }
    } zFree{pzIso};
    if (iRc > 0)
        return ax_Fail(acName, 6, "ax_ExtractIsoCrvInLoopArea");
    if (iRc < 0 || pzIso == nullptr) {
        // No stretch of the iso line inside the loop: nothing tells the
        // face wide, so the edges decide.
        erClear();
        return 0;
    }
    double t0 = 0.0, t1 = 0.0, dLen = 0.0;
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    if (ac_GetNbcParamRange(pzIso, &t0, &t1) != 0 || nwLenNbs(&zTol, t0, t1, pzIso, &dLen) != 0)
        return ax_Fail(acName, 7, "nwLenNbs");
    // The iso line crosses the face at its chosen widest place, so a length above the width shows
    // it is no sliver and the costlier edge check is dropped.
    if (dLen > dWidth)
        *pbNeed = 0;
    return 0;
}

// Works the other way round from the check above: *pbNeed starts at 0, and the edge test is asked
// for when all non-degenerate UV curves after the first share its boundary.
int st_IsNeedSliverCheckOnFaceWithEdgeOnSeam(AX_ELEMENT* pzFace, AX_ELEMENT* pzLoop, int* pbNeed)
{
    const char* acName = "st_IsNeedSliverCheckOnFaceWithEdgeOnSeam";
    *pbNeed = 0;
    // If the query fails, bSet stays 0 and the UV curves are set up anyway. This has to come
    // before the flags are read.
    int bSet = 0;
    if (ax_CheckPreciseUVCurveIsSet(pzFace, &bSet) != 0)
        ax_Warn(acName, 1, "ax_CheckPreciseUVCurveIsSet");
    if (bSet == 0 && ax_stfcpu(pzFace) != 0)
        return ax_Fail(acName, 2, "ax_stfcpu");
    LoopList z;
    if (ax_GetAllUvcInLoop(pzLoop, &z.n, &z.pp) != 0)
        return ax_Fail(acName, 3, "ax_GetAllUvcInLoop");
    // A single UV curve cannot form two sides.
    if (z.n < 2)
        return 0;
    int iFirst = 0;
    if (ax_GetUvcBndFlag(z.pp[0], &iFirst) != 0)
        return ax_Fail(acName, 4, "ax_GetUvcBndFlag");
    iFirst = st_Mapped(iFirst);
    // The first UV curve must lie on one of the four boundaries, as it sets the one that the
    // others are compared with.
    if (iFirst < 11 || iFirst > 14)
        return 0;
    for (int i = 1; i < z.n; ++i) {
        int bDegen = 0, iFlag = 0;
        if (ax_CheckUvcDegen(z.pp[i], &bDegen) != 0 || ax_GetUvcBndFlag(z.pp[i], &iFlag) != 0)
            return ax_Fail(acName, 5, "ax_GetUvcBndFlag");
        // Flags are mapped before the comparison, so 3 and 13 agree. Flags 3, 13, 3 ask for the
        // check, while 3, 13, 2 do not, because the loop then leaves that boundary and encloses
        // some area.
        if (bDegen == 0 && st_Mapped(iFlag) != iFirst)
            return 0;
    }
    *pbNeed = 1;
    return 0;
}

// The UV curves of one loop with their edges and directions; all three arrays are owned and freed
// together. The vector of these is created at its final size and must not be copied, because two
// owners would free the same arrays.
struct LoopEdges {
    int nUvc = 0;
    AX_ELEMENT** ppUvc = nullptr;
    int nEdge = 0;
    AX_ELEMENT** ppEdge = nullptr;
    int* piDir = nullptr;
    ~LoopEdges()
    {
        ax_free(reinterpret_cast<void**>(&ppUvc));
        ax_free(reinterpret_cast<void**>(&ppEdge));
        ax_free(reinterpret_cast<void**>(&piDir));
    }
};

// Chooses the test by the number of loops and edges, then tidies the rest list. vLoop must hold
// one or two loops; anything else is an internal error.
int st_DoCheckEdgeGeometry(int iMode, const double adTol[3], double dWidth, AX_ELEMENT* pzFace,
                           std::vector<LoopEdges>& vLoop, int* pbDegen, int* pbNoEdge, int* pnPair,
                           TempEdgeData** ppz1, TempEdgeData** ppz2, int* pnRest, AX_ELEMENT*** pppzRest)
{
    const char* acName = "st_DoCheckEdgeGeometry";
    *pbDegen = 0;
    if (pbNoEdge != nullptr)
        *pbNoEdge = 0;
    // A lone loop without edges is legal on certain closed faces. On others the face has nothing
    // that bounds it and counts as degenerated with no pairs.
    if (vLoop.size() == 1 && vLoop[0].nEdge == 0) {
        if (pbNoEdge != nullptr)
            *pbNoEdge = 1;
        int bLegal = 0;
        if (ax_CheckNoEdgeFace(pzFace, &bLegal) != 0)
            return ax_Fail(acName, 11, "ax_CheckNoEdgeFace");
        if (bLegal == 0) {
            *pbDegen = 1;
            if (pnPair != nullptr)
                *pnPair = 0;
        }
        return 0;
    }
    // One edge yields one record array at most, so the second output is nulled to keep the caller
    // from reading or freeing a stale pointer.
    if (vLoop.size() == 1 && vLoop[0].nEdge == 1) {
        if (ppz2 != nullptr)
            *ppz2 = nullptr;
        AX_ELEMENT* pzUvc = vLoop[0].nUvc > 0 ? vLoop[0].ppUvc[0] : nullptr;
        if (ax_CheckRemovableOneEdge(iMode, adTol, dWidth, vLoop[0].ppEdge[0], pzUvc, pbDegen, pnPair, ppz1) != 0)
            return ax_Fail(acName, 12, "ax_CheckRemovableOneEdge");
    } else if (vLoop.size() == 1) {
        if (ax_CheckRemovableEdgesOf1Loop(iMode, adTol, dWidth, vLoop[0].nEdge, vLoop[0].ppEdge, vLoop[0].piDir,
                                          vLoop[0].ppUvc, pbDegen, pnPair, ppz1, ppz2, pnRest, pppzRest) != 0)
            return ax_Fail(acName, 13, "ax_CheckRemovableEdgesOf1Loop");
    } else if (vLoop.size() == 2) {
        if (ax_CheckRemovableEdgesOf2Loops(iMode, adTol, dWidth, vLoop[0].nEdge, vLoop[1].nEdge, vLoop[0].ppEdge,
                                           vLoop[1].ppEdge, vLoop[0].piDir, vLoop[1].piDir, vLoop[0].ppUvc,
                                           vLoop[1].ppUvc, pbDegen, pnPair, ppz1, ppz2, pnRest, pppzRest) != 0)
            return ax_Fail(acName, 13, "ax_CheckRemovableEdgesOf2Loops");
    } else {
        return ax_Fail(acName, 99, "internal error");
    }
    // The driver nulls the rest array before the tests, so a null here means that no test has
    // filled it.
    if (pnRest == nullptr || pppzRest == nullptr || *pppzRest == nullptr)
        return 0;
    AX_ELEMENT** pp = *pppzRest;
    const int n = *pnRest;
    bool bCleared = false;
    // An edge used twice by the loops, such as a seam edge, can appear twice in the rest. The
    // first entry is kept: A, B, A becomes A, B, null.
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < i && pp[i] != nullptr; ++j)
            if (pp[j] == pp[i]) {
                pp[i] = nullptr;
                bCleared = true;
            }
    // An edge reported in a pair must not be reported as rest as well. The count of -1 from the
    // single edge case runs this loop zero times.
    if (pnPair != nullptr)
        for (TempEdgeData** ppz : {ppz1, ppz2})
            if (ppz != nullptr && *ppz != nullptr)
                for (int k = 0; k < *pnPair; ++k)
                    for (int i = 0; i < n; ++i)
                        if (pp[i] != nullptr && pp[i] == (*ppz)[k].pzElement) {
                            pp[i] = nullptr;
                            bCleared = true;
                        }
    // Closes the gaps while keeping the order and corrects the count. The list A, null, B becomes
    // A, B, null with count 2; the array keeps its allocated size.
    if (bCleared) {
        int m = 0;
        for (int i = 0; i < n; ++i)
            if (pp[i] != nullptr)
                pp[m++] = pp[i];
        for (int i = m; i < n; ++i)
            pp[i] = nullptr;
        *pnRest = m;
    }
    return 0;
}

} // namespace

int ax_GetEdgePointersFromUvcArray(int nUvc, AX_ELEMENT** apzUvc, int bSkipDegen, int* pnEdge,
                                   AX_ELEMENT*** pppzEdge, int** ppiDir)
{
    // Turns UV curves into two parallel arrays, edges and directions, which the caller frees. They
    // have room for nUvc entries, of which the first *pnEdge are filled.
    const char* acName = "ax_GetEdgePointersFromUvcArray";
    if (pnEdge == nullptr || pppzEdge == nullptr || ppiDir == nullptr || (nUvc > 0 && apzUvc == nullptr))
        return ax_Fail(acName, 1, "NULL pointer");
    *pnEdge = 0;
    *pppzEdge = nullptr;
    *ppiDir = nullptr;
    if (nUvc < 0)
        return ax_Fail(acName, 2, "number of uvc is negative");
    // An empty input is a success with null arrays, so callers must go by the count.
    if (nUvc == 0)
        return 0;
    void* pvEdge = nullptr;
    void* pvDir = nullptr;
    if (ax_calloc(static_cast<size_t>(nUvc), sizeof(AX_ELEMENT*), &pvEdge) != 0 || pvEdge == nullptr)
        return ax_Fail(acName, 11, "ax_calloc");
    if (ax_calloc(static_cast<size_t>(nUvc), sizeof(int), &pvDir) != 0 || pvDir == nullptr) {
        ax_free(&pvEdge);
        return ax_Fail(acName, 12, "ax_calloc");
    }
    auto* ppEdge = static_cast<AX_ELEMENT**>(pvEdge);
    auto* piDir = static_cast<int*>(pvDir);
    int n = 0, iRc = 0;
    for (int i = 0; i < nUvc && iRc == 0; ++i) {
        // Stays 0 when degenerate UV curves are to be kept, so the branch that skips them is not
        // taken.
        int bDegen = 0;
        if (bSkipDegen != 0 && ax_CheckUvcDegen(apzUvc[i], &bDegen) != 0)
            iRc = ax_Fail(acName, 21, "ax_CheckUvcDegen");
        else if (bDegen != 0)
            continue;
        else if (ax_GetUvcEdge(apzUvc[i], &ppEdge[n]) != 0)
            iRc = ax_Fail(acName, 22, "ax_GetUvcEdge");
        else if (ax_getdir(apzUvc[i], &piDir[n]) != 0)
            iRc = ax_Fail(acName, 23, "ax_getdir");
        else
            ++n;
    }
    // The outputs are still null and zero here, so after a failure the caller has nothing to free.
    if (iRc != 0) {
        ax_free(&pvEdge);
        ax_free(&pvDir);
        return iRc;
    }
    *pnEdge = n;
    *pppzEdge = ppEdge;
    *ppiDir = piDir;
    return 0;
}

int ax_IsDegeneratedFace(int iMode, int bTwoLoops, double dWidth, AX_ELEMENT* pzFace, int* pbDegen, int* pbNoEdge,
                         int* pnPair, TempEdgeData** ppz1, TempEdgeData** ppz2, int* pnRest, AX_ELEMENT*** pppzRest)
{
    // The result defaults to not degenerated, and several early returns below rely on that when a
    // face is ruled out before any edge is looked at.
    const char* acName = "ax_IsDegeneratedFace";
    if (pbDegen == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pbDegen = 0;
    if (pnRest != nullptr)
        *pnRest = 0;
    if (pppzRest != nullptr)
        *pppzRest = nullptr;
    // Pairs and rest describe edges and are produced in mode 0 alone, so asking for them in a UV
    // mode is refused.
    if (iMode > 0 && (pnPair != nullptr || ppz1 != nullptr || ppz2 != nullptr || pnRest != nullptr ||
                      pppzRest != nullptr))
        return ax_Fail(acName, 2, "input error (Please set NULL)");
    double adTol[3] = {0, 0, 0};
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(acName, 3, "ax_GetTol");
    LoopList zLoops;
    if (pzFace == nullptr || ax_GetAllElement(pzFace, AX_LIST_FACE_LOOP, &zLoops.n, &zLoops.pp) != 0)
        return ax_Fail(acName, 11, "ax_GetAllElement");
    // Stays 0 in mode 3, which therefore passes by both filters below and goes directly to the 2D
    // edge test.
    int nSeam = 0;
    if (iMode != 3) {
        int bDecided = 0, iSliver = -1;
        if (st_IsSliverFaceWithoutEdgeOnSeam(adTol, dWidth, pzFace, zLoops.n, zLoops.pp, &bDecided, &nSeam,
                                             &iSliver) != 0)
            return ax_Fail(acName, 12, "st_IsSliverFaceWithoutEdgeOnSeam");
        // A verdict from the surface is final when no pairs are wanted. It needs both flags, since
        // the test can count as decided and still have no answer.
        if (bDecided != 0 && iSliver != -1) {
            *pbDegen = iSliver;
            if (pbNoEdge != nullptr)
                *pbNoEdge = zLoops.n == 0 ? 1 : 0;
            if (pnPair == nullptr)
                return 0;
            // Pairs are wanted, but the surface test knows none. A face without loops has none to
            // report; for others the verdict is dropped and the edges decide anew.
            if (zLoops.n == 0) {
                *pnPair = 0;
                return 0;
            }
            *pbDegen = 0;
        }
    }
    // More loops than the edge tests can handle means not degenerated. Two are accepted only if
    // the caller allows it.
    if (!(zLoops.n == 1 || (zLoops.n == 2 && bTwoLoops != 0)))
        return 0;
    // The two filters exclude each other: with a seam the loop has to fold back along one
    // boundary, without one a face wide enough between its poles is let off.
    if (nSeam > 0) {
        int bNeed = 0;
        if (st_IsNeedSliverCheckOnFaceWithEdgeOnSeam(pzFace, zLoops.pp[0], &bNeed) != 0)
            return ax_Fail(acName, 15, "st_IsNeedSliverCheckOnFaceWithEdgeOnSeam");
        if (bNeed == 0)
            return 0;
    } else if (iMode != 3) {
        int bNeed = 1;
        if (st_IsNeedSliverCheckOnFaceWith2DegenClosedSurface(adTol, dWidth, pzFace, zLoops.n, zLoops.pp, &bNeed) !=
            0)
            return ax_Fail(acName, 16, "st_IsNeedSliverCheckOnFaceWith2DegenClosedSurface");
        if (bNeed == 0)
            return 0;
    }
    // Created at full size at once, so the entries are filled in place and never moved.
    std::vector<LoopEdges> vLoop(static_cast<size_t>(zLoops.n));
    int iRc = 0;
    for (int i = 0; i < zLoops.n && iRc == 0; ++i) {
        LoopEdges& z = vLoop[static_cast<size_t>(i)];
        // UV curve and edge arrays must correspond index by index, because the loop tests read
        // both with the edge count. Mode 3 keeps degenerate UV curves in both; the other modes
        // leave them out of both.
        const int iGet = iMode == 3 ? ax_GetAllUvcInLoop(zLoops.pp[i], &z.nUvc, &z.ppUvc)
                                    : ax_GetAllNonDegenUvcInLoop(zLoops.pp[i], &z.nUvc, &z.ppUvc);
        if (iGet != 0)
            iRc = ax_Fail(acName, 21, "ax_GetAllUvcInLoop");
        else if (ax_GetEdgePointersFromUvcArray(z.nUvc, z.ppUvc, iMode == 3 ? 0 : 1, &z.nEdge, &z.ppEdge,
                                                &z.piDir) != 0)
            iRc = ax_Fail(acName, 22, "ax_GetEdgePointersFromUvcArray");
    }
    // After an earlier failure the geometry is not tested, but the cleanup below still runs.
    if (iRc == 0 && st_DoCheckEdgeGeometry(iMode, adTol, dWidth, pzFace, vLoop, pbDegen, pbNoEdge, pnPair, ppz1,
                                           ppz2, pnRest, pppzRest) != 0)
        iRc = ax_Fail(acName, 23, "st_DoCheckEdgeGeometry");
    // The image tests may have stored 3D curves on the UV curves. With the switch set they are
    // removed here, after the last use of the curves, even if the test failed. A removal that
    // fails is worth a warning and does not change the result.
    if (iMode > 0 && ax_GetSwitch(AX_SW_NOT_KEEP_UV3D, nullptr) != 0)
        for (const LoopEdges& z : vLoop)
            for (int i = 0; i < z.nUvc; ++i) {
                int bDegen = 0;
                if (ax_CheckUvcDegen(z.ppUvc[i], &bDegen) == 0 && bDegen == 0 &&
                    ax_RemoveUvcUV3DGeometry(z.ppUvc[i]) != 0)
                    ax_Warn(acName, 31, "ax_RemoveUvcUV3DGeometry");
            }
    return iRc;
}

// Does not allow two loops, so a face with two of them can be found thin by the surface test
// alone.
int ax_IsSliverFace2(int iMode, double dWidth, AX_ELEMENT* pzFace, int* pbSliver, int* pnPair, TempEdgeData** ppz1,
                     TempEdgeData** ppz2, int* pnRest, AX_ELEMENT*** pppzRest)
{
    return ax_IsDegeneratedFace(iMode, 0, dWidth, pzFace, pbSliver, nullptr, pnPair, ppz1, ppz2, pnRest, pppzRest);
}

// Edge mode, the one in which pairs and rest may be asked for.
int ax_IsSliverFace(double dWidth, AX_ELEMENT* pzFace, int* pbSliver, int* pnPair, TempEdgeData** ppz1,
                    TempEdgeData** ppz2, int* pnRest, AX_ELEMENT*** pppzRest)
{
    return ax_IsSliverFace2(0, dWidth, pzFace, pbSliver, pnPair, ppz1, ppz2, pnRest, pppzRest);
}

// Here the width is compared with lengths of 2D curves, so it has to be given in parameter units,
// not in model units.
int ax_IsSliverFaceInUv(double dWidth, AX_ELEMENT* pzFace, int* pbSliver)
{
    return ax_IsDegeneratedFace(3, 0, dWidth, pzFace, pbSliver, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
}
