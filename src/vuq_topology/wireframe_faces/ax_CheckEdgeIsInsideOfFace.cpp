/*
 * Decides whether an edge lies within a face by going from cheap tests to costly ones: bounding
 * boxes, the distance to the surface, then the place of the edge's middle point in the face's UV
 * space. That one point stands for the whole edge. When it falls on the boundary, the side of the
 * nearest UV curve is examined and the edge is compared with that boundary curve in 3D. The
 * helpers work in UV space and return -1 when the side cannot be told, a code the entry function
 * hands on to its caller.
 */
#include "vuq_topology/wireframe_faces/ax_CheckEdgeIsInsideOfFace.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_geometry/interface/fitting/gm_CalcDistBetweenTwoNbc3.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_geometry/interface/query/curve_on_surface/gm_CheckCurveOnSurf3.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_topology/curve_projection/ax_FindNearestEdgeInFace.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_uv/query/ax_CheckUvPntIsInFace.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_curve.h"
#include "nurbs/analysis/na_curve_projection_global.h"
#include "nurbs/nf/nf_project.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_box.h"
#include "vecmath/hx_vector.h"

#include <cmath>
#include <tuple>

namespace {

const char* const NAME = "ax_CheckEdgeIsInsideOfFace";
constexpr double PI = 3.141592653589793;

// Terminals are meant in loop direction, so on a UV curve with direction -1 the start terminal is
// the end of its 2D curve.
constexpr int TERMINAL_START = 1;
constexpr int TERMINAL_END = 2;
// Serves both as a return code and as the value of *piOutside.
constexpr int UNDECIDED = -1;

// Measures the first two components only, as the vectors here lie in the UV plane.
double st_Length2(const double a[3]) { return std::sqrt(a[0] * a[0] + a[1] * a[1]); }

// The UV curve's 2D curve and direction flag; false when it has no 2D curve.
bool st_Get2DCurve(AX_ELEMENT* pzUvc, NW_CURVE** ppz2D, int* piDirection)
{
    // There is no guard in this function; what it raises is caught by the guards of its callers.
    // When it returns false, *piDirection keeps the caller's value.
    int iStatus = 0;
    *ppz2D = nullptr;
    if (ax_GetUvc2DCurveGeometryPtr(pzUvc, &iStatus, ppz2D) != 0)
        AX_RAISE("ax_GetUvc2DCurveGeometryPtr");
    if (iStatus == 0 || *ppz2D == nullptr)
        return false;
    if (ax_GetUvcDirectionFlag(pzUvc, piDirection) != 0)
        AX_RAISE("ax_GetUvcDirectionFlag");
    return true;
}

// The 2D tangent at the UV curve's terminal (in loop direction), pointing
// from the terminal into the curve. -1 without a 2D curve.
int st_CalcUvc2DTerminalDir(const double adTol[3], AX_ELEMENT* pzUvc, int iTerminal, double adDir[3])
{
    return KXU_GUARD_RC("st_CalcUvc2DTerminalDir", 99, [&] {
        NW_CURVE* pz2D = nullptr;
        int iDirection = 1;
        if (!st_Get2DCurve(pzUvc, &pz2D, &iDirection))
            return UNDECIDED;
        double adPoint[3] = {0, 0, 0};
        adDir[0] = adDir[1] = adDir[2] = 0.0;
        // True for direction 1 with the end terminal and for direction -1 with the start terminal;
        // in both the 2D curve's last parameter is the one wanted. The other two combinations take
        // its first parameter, where the derivative already points into the curve.
        if ((iDirection == 1) != (iTerminal == TERMINAL_START)) {
            // The terminal is the curve's end: the derivative there, reversed.
            double t = 0.0;
            if (ac_GetNbcEndParam(pz2D, &t) != 0)
                AX_RAISE("ac_GetNbcEndParam");
            if (ax_gtptvc(adTol, 1, t, pz2D, adPoint, adDir, nullptr) != 0)
                AX_RAISE("ax_gtptvc");
            for (int k = 0; k < 3; ++k)
                adDir[k] = -adDir[k];
        } else {
            double t = 0.0;
            if (ac_GetNbcStartParam(pz2D, &t) != 0)
                AX_RAISE("ac_GetNbcStartParam");
            if (ax_gtptvc(adTol, 1, t, pz2D, adPoint, adDir, nullptr) != 0)
                AX_RAISE("ax_gtptvc");
        }
        adDir[2] = 0.0;
        return 0;
    });
}

// On which side of the loop the UV point lies near the UV curve (the face
// lies to the left of its UV curves in loop direction): *piOutside 1 or 0;
// -1 when that cannot be told.
int st_CheckUvOutside(const double adTol[3], AX_ELEMENT* pzUvc, const double adUv[2], int* piOutside)
{
    static const char* const acName = "st_CheckUvOutside";
    return KXU_GUARD_RC(acName, 99, [&] {
        *piOutside = UNDECIDED;
        NW_CURVE* pz2D = nullptr;
        int iDirection = 1;
        if (!st_Get2DCurve(pzUvc, &pz2D, &iDirection))
            return UNDECIDED;
        const double adPoint[3] = {adUv[0], adUv[1], 0.0};
        double adFoot[3], t = 0.0, d = 0.0;
        int iEnd = 0;
        // Gives the nearest point on the 2D curve, its parameter, and in iEnd whether it is an
        // interior point (0) or the curve's start (1) or end (2).
        if (nwCvPrp0(pz2D, adPoint, adFoot, &t, &d, &iEnd) != 0)
            AX_RAISE("nwCvPrp0");
        const double adD[3] = {adPoint[0] - adFoot[0], adPoint[1] - adFoot[1], 0.0};
        // A point on the curve itself counts as not outside, and no direction could be formed from
        // so short a vector.
        if (st_Length2(adD) < adTol[1]) {
            *piOutside = 0;
            return 0;
        }
        // At a curve end the tangent of one curve cannot tell the side, since the loop may turn
        // there. The point is judged against the corner formed with the neighbouring curve
        // instead.
        if (iEnd != 0) {
            // The projection counts ends along the 2D curve; swapping them gives the end in loop
            // direction, which the choice of neighbour depends on.
            if (iDirection == -1)
                iEnd = iEnd == 1 ? 2 : 1;
            AX_ELEMENT* pzEarlier = pzUvc;
            AX_ELEMENT* pzLater = pzUvc;
            // At the loop start of this curve the corner is shared with the previous curve, at its
            // end with the next one; the curve itself fills the other role.
            if (iEnd == 1) {
                if (ax_GetUvcPrevInLoop(pzUvc, &pzEarlier) != 0 || pzEarlier == nullptr)
                    AX_RAISE("ax_GetUvcPrevInLoop");
            } else if (ax_GetUvcNextInLoop(pzUvc, &pzLater) != 0 || pzLater == nullptr) {
                AX_RAISE("ax_GetUvcNextInLoop");
            }
            // Both vectors start at the corner: adA runs back along the earlier curve, adB forward
            // along the later one.
            double adA[3], adB[3];
            for (auto [pz, iTerminal, pd] : {std::tuple{pzEarlier, int(TERMINAL_END), adA},
                                             std::tuple{pzLater, int(TERMINAL_START), adB}}) {
                const int iRc = st_CalcUvc2DTerminalDir(adTol, pz, iTerminal, pd);
                if (iRc > 0)
                    AX_RAISE("st_CalcUvc2DTerminalDir");
                if (iRc < 0)
                    return iRc;
            }
            // adA turned clockwise by a quarter, so angles are measured clockwise from adA and the
            // face fills those from 0 up to adB. At corner (1,0) of a counterclockwise unit square
            // adA is (-1,0), adN (0,1), adB (0,1), and a2 is 90 degrees. A point towards (-1,1)
            // gets 45 and is inside; one towards (1,-1) gets 225 and is outside.
            const double adN[3] = {adA[1], -adA[0], 0.0};
            double a1 = 0.0, a2 = 0.0;
            if (hxVecRad2(adTol[1], adD, adA, adN, &a1) != 0 || hxVecRad2(adTol[1], adB, adA, adN, &a2) != 0)
                AX_RAISE("hxVecRad2");
            *piOutside = a1 > a2 ? 1 : 0;
            return 0;
        }
        double adP[3] = {0, 0, 0}, adT[3] = {0, 0, 0};
        if (ax_gtptvc(adTol, 1, t, pz2D, adP, adT, nullptr) != 0)
            AX_RAISE("ax_gtptvc");
        adT[2] = 0.0;
        // A vanishing tangent has no direction to measure from.
        if (st_Length2(adT) < adTol[1])
            return UNDECIDED;
        // The face lies to the left in loop direction, so the tangent of a reversed curve has to
        // be turned before the left normal is formed.
        if (iDirection == -1) {
            adT[0] = -adT[0];
            adT[1] = -adT[1];
        }
        // The left normal makes angles below PI mean the face's side. With tangent (1,0) the
        // normal is (0,1), and a point straight below the foot gets 3/2 PI, which is outside.
        const double adN[3] = {-adT[1], adT[0], 0.0};
        if (st_Length2(adN) < adTol[1])
            return UNDECIDED;
        double a = 0.0;
        // Unlike the corner case, a failure here is only logged as a warning and the side stays
        // undecided.
        if (const int iRc = hxVecRad2(adTol[1], adD, adT, adN, &a)) {
            ax_Warn(acName, iRc, "hxVecRad2");
            return UNDECIDED;
        }
        *piOutside = a > PI ? 1 : 0;
        return 0;
    });
}

} // namespace

// Returns 0 with the answer in *pbIsInside, 99 for a raised failure, or the code of a helper
// passed on as it came, which is negative when the side of the boundary cannot be told. The answer
// is preset to 0, so every return that does not set it means not inside.
int ax_CheckEdgeIsInsideOfFace(const double adTol[3], double dTol, AX_ELEMENT* pzEdge, AX_ELEMENT* pzFace,
                               const double* adFaceBox, unsigned char* pbIsInside)
{
    return KXU_GUARD_RC(NAME, 99, [&] {
        AX_CHECK(pbIsInside);
        *pbIsInside = 0;
        NF_SURFACE* pzSurface = nullptr;
        if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
            AX_RAISE("ax_GetFaceSurfGeometryPtr");
        NW_CURVE* pzCurve = nullptr;
        if (ax_GetEdgeGeometryPtr(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
            AX_RAISE("ax_GetEdgeGeometryPtr");

        // The box holds the three minima, then the three maxima, and is widened by dTol; null
        // skips this test. With a maximum x of 10 and dTol 0.01, an edge whose box starts at x
        // 10.005 goes on, while one starting at 10.02 is rejected.
        if (adFaceBox != nullptr) {
            const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
            double adMin[3], adMax[3];
            if (nwBoxNbs(&zTol, pzCurve, adMin, adMax) != 0)
                AX_RAISE("nwBoxNbs");
            for (int k = 0; k < 3; ++k)
                if (adFaceBox[k] - dTol > adMax[k] || adMin[k] > adFaceBox[3 + k] + dTol)
                    return 0;
        }

        int bOnSurface = 0;
        // The edge has to follow the surface before its middle point may speak for the rest of it.
        if (gm_CheckCurveOnSurf3(adTol, dTol, pzCurve, pzSurface, nullptr, nullptr, &bOnSurface, nullptr) != 0)
            AX_RAISE("gm_CheckCurveOnSurf3");
        if (!bOnSurface)
            return 0;

        double t0 = 0.0, t1 = 1.0;
        if (gm_GetCurveParamRange(pzCurve, &t0, &t1) != 0)
            AX_RAISE("gm_GetCurveParamRange");
        double adMid[3] = {0, 0, 0};
        // The middle is taken in the parameter, not in length: a range from 2 to 6 is evaluated at
        // 4.
        if (ax_gtptvc(adTol, 0, (t0 + t1) * 0.5, pzCurve, adMid, nullptr, nullptr) != 0)
            AX_RAISE("ax_gtptvc");
        double adFoot[3], adUv[2] = {0, 0}, dDist = 0.0;
        int iFlag = 0;
        const int iProject = nfSfPrp0(pzSurface, adMid, adFoot, &adUv[0], &adUv[1], &dDist, &iFlag);
        if (iProject > 0)
            AX_RAISE("nfSfPrp0");
        // A negative code is accepted and the foot is used all the same; the error stack is
        // cleared so that this call leaves no entry behind.
        if (iProject < 0)
            erClear();
        if (dDist > dTol)
            return 0;

        int iPosition = 1;
        // A negative position is inside, 0 on the boundary and a positive one outside. A failing
        // check returns its own code instead of 99.
        if (const int iRc = ax_CheckUvPntIsInFace(adTol, dTol, adUv[0], adUv[1], pzFace, &iPosition)) {
            ax_ErrorPush(NAME, iRc, "ax_CheckUvPntIsInFace", __FILE__, __LINE__);
            return iRc;
        }
        if (iPosition < 0) {
            *pbIsInside = 1;
            return 0;
        }
        if (iPosition > 0)
            return 0;

        // On the boundary: inside unless the edge runs along it.
        AX_ELEMENT* pzUvc = nullptr;
        double dWork = 1.0;
        if (ax_FindNearestEdgeInFace(adTol, pzFace, adUv, 1, &pzUvc, nullptr, nullptr, nullptr, &dWork) != 0 ||
            pzUvc == nullptr)
            AX_RAISE("ax_FindNearestEdgeInFace");
        int iOutside = UNDECIDED;
        const int iSide = st_CheckUvOutside(adTol, pzUvc, adUv, &iOutside);
        // The undecided case is logged and returned as a negative code, with the answer left at 0.
        if (iSide < 0) {
            ax_ErrorPush(NAME, iSide, "st_CheckUvOutside", __FILE__, __LINE__);
            return iSide;
        }
        if (iSide > 0)
            AX_RAISE("st_CheckUvOutside");
        if (iOutside == 1)
            return 0;
        NW_CURVE* pzBoundary = nullptr;
        if (ax_GetUvc3DCurveGeometryPtr(pzUvc, &pzBoundary) != 0 || pzBoundary == nullptr)
            AX_RAISE("ax_GetUvc3DCurveGeometryPtr");
        double d1 = 0.0;
        // Takes the largest distance of the edge from the boundary curve. Reaching dTol means that
        // the edge leaves the boundary somewhere, and its middle point was not on the outer side.
        if (const int iRc = gm_CalcDistBetweenTwoNbc3(adTol, dTol, 0, pzCurve, pzBoundary, GM_DIST_MAXIMUM, &d1,
                                                      nullptr, nullptr, nullptr)) {
            ax_ErrorPush(NAME, iRc, "gm_CalcDistBetweenTwoNbc3", __FILE__, __LINE__);
            // The callee's own code goes to the error log above; the throw makes the guard return
            // 99.
            throw KxuRuntimeError("gm_CalcDistBetweenTwoNbc3", __FILE__, __LINE__);
        }
        if (d1 >= dTol) {
            *pbIsInside = 1;
            return 0;
        }
        double d2 = 0.0;
        // The distance depends on the order of the curves, so it is also taken from the boundary
        // to the edge. Only if both are below dTol is the edge taken for the boundary curve
        // itself: an edge of length 1 at the start of a straight boundary of length 4 gives 0 one
        // way and 3 the other, and so counts as inside.
        if (const int iRc = gm_CalcDistBetweenTwoNbc3(adTol, dTol, 0, pzBoundary, pzCurve, GM_DIST_MAXIMUM, &d2,
                                                      nullptr, nullptr, nullptr)) {
            ax_ErrorPush(NAME, iRc, "gm_CalcDistBetweenTwoNbc3", __FILE__, __LINE__);
            throw KxuRuntimeError("gm_CalcDistBetweenTwoNbc3", __FILE__, __LINE__);
        }
        *pbIsInside = d2 < dTol ? 0 : 1;
        return 0;
    });
}
