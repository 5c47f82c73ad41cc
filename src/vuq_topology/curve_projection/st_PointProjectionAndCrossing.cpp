// Point projections between the projected curve and a face's surface, and
// the search for where the projection leaves the face across its boundary.
#include "vuq_topology/curve_projection/st_CurveProjectionFaces.h"

#include "vuq_topology/curve_projection/ax_FindNearestEdgeInFace.h"
#include "vuq_topology/curve_projection/st_MakeFittedNbc.h"
#include "vuq_topology/curve_projection/st_ProjectionBoundaryTests.h"

#include "gr_geometry/extension_vertex/gr_Holders.h"
#include "gr_geometry/routines/intersection/gr_CurveIntersectionRecords.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ac_SetNbcData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_geometry/interface/fitting/ax_CalculateCurveLengthByPassPoints.h"
#include "vuq_geometry/interface/fitting/gm_SfPrp1.h"
#include "vuq_geometry/interface/query/curve/ax_cvprp1.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_geometry/interface/query/curve/gm_CalcIntNbcLine.h"
#include "vuq_geometry/interface/query/curve/gm_CheckIntersectionOf2Curves.h"
#include "vuq_geometry/interface/query/surface/ax_sfvect.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_geometry/interface/query/surface/gm_GetVectorsOnSrf.h"
#include "vuq_geometry/interface/utility/gm_GetNbcTerminals.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_curve.h"
#include "nurbs/nf/nf_project.h"
#include "nurbs/nw/nw_conic.h"
#include "nurbs/nw/nw_insert.h"
#include "nurbs/nw/nw_split.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_record.h"
#include "ts_utility/ts_runtime.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// AX_RC_INTERNAL is what the guarded functions return when a step raises. ST_NOT_FOUND is an
// ordinary answer of the crossing search and leaves no raise behind, so callers must tell the two
// apart.
enum : int { AX_RC_INTERNAL = 99, ST_NOT_FOUND = -1 };
// The three answers of the face inclusion test. ST_INSIDE has the same value as ST_NOT_FOUND, so a
// flag must not be handed on as a return code or the other way round.
enum : int { ST_INSIDE = -1, ST_ON_BOUNDARY = 0, ST_OUTSIDE = 1 };
// Rounds of the crossing bisection and tries of the line intersection.
enum : int { ST_CROSSING_ROUNDS = 20, ST_INTERSECTION_TRIES = 4 };
// ax_FindNearestEdgeInFace: nearest in 3D.
enum : int { ST_NEAREST_IN_3D = 1 };

double st_Length(const double a[3])
{
    return std::sqrt(a[0] * a[0] + a[1] * a[1] + a[2] * a[2]);
}

double st_Distance(const double a[3], const double b[3])
{
    const double d[3] = {a[0] - b[0], a[1] - b[1], a[2] - b[2]};
    return st_Length(d);
}

ZB_TOL st_ZbTol(const double adTol[3])
{
    return ZB_TOL{adTol[0], adTol[1], adTol[2]};
}

// The curve point at t projected from a start; what the bisection and the
// advance need of it.
struct st_Foot {
    // The foot's surface parameters. They are filled even when the foot is not perpendicular, and
    // the bisection then still uses them as its outside end.
    double adUv[2] = {0, 0};
    bool bPerpendicular = false;
};

// Takes the route with a start point, so adStartUv must not be null. A failure is raised rather
// than returned, which is why this may be called only inside a guarded function.
st_Foot st_Project(const double adTol[3], NW_CURVE* pzCurve, double t, NF_SURFACE* pzSurface,
                   const double adStartUv[2])
{
    st_Foot z;
    if (st_CalculateProjectedPointFromCurveToSurf(adTol, pzCurve, t, pzSurface, adStartUv, nullptr, z.adUv, nullptr,
                                                  &z.bPerpendicular, nullptr) != 0)
        AX_RAISE("st_CalculateProjectedPointFromCurveToSurf");
    return z;
}

// The flag starts as outside, so a foot counts as in the face only if the test says so. pzFinder
// may be null when the nearest UV curve is not wanted; a failure raises.
int st_Inclusion(const double adTol[3], double dTol, const double adUv[2], AX_ELEMENT* pzFace, int* pnPolyline,
                 NW_CURVE*** pppzPolyline, st_NearestUvcFinder* pzFinder)
{
    int iFlag = ST_OUTSIDE;
    if (st_CheckFaceIncludeUVPnt(adTol, dTol, adUv, pzFace, &iFlag, pnPolyline, pppzPolyline, pzFinder) != 0)
        AX_RAISE("st_CheckFaceIncludeUVPnt");
    return iFlag;
}

// Clears the finder before each test that fills it, so that a field the test leaves alone reads as
// null or zero and not as stack contents.
void st_Zero(st_NearestUvcFinder& z)
{
    std::memset(&z, 0, sizeof z);
}

} // namespace

// Evaluates the curve at t, drops that point A to its foot F on the surface, and then checks
// whether A really lies on the normal at F. A foot that is not perpendicular still returns 0, so
// callers who care must look at pbPerpendicular. Each output may be null.
int st_CalculateProjectedPointFromCurveToSurf(const double adTol[3], NW_CURVE* pzCurve, double t,
                                              NF_SURFACE* pzSurface, const double* adStartUv, double adCurvePoint[3],
                                              double adUv[2], double adSurfPoint[3], bool* pbPerpendicular,
                                              double* pdDistance)
{
    return KXU_GUARD_RC("st_CalculateProjectedPointFromCurveToSurf", static_cast<int>(AX_RC_INTERNAL), [&] {
        double adA[3];
        if (ax_gtptvc(adTol, 0, t, pzCurve, adA, nullptr, nullptr) != 0)
            AX_RAISE("ax_gtptvc");
        double adF[3] = {0, 0, 0}, uv[2] = {0, 0}, dDist = 0.0;
        int iStatus = 0;
        // With a start the foot is searched from the given parameters, which keeps it near a known
        // neighbour; without one the surface is searched with no hint.
        if (adStartUv != nullptr) {
            if (gm_SfPrp1(pzSurface, adA, adStartUv[0], adStartUv[1], adF, &uv[0], &uv[1], &dDist, &iStatus) != 0)
                AX_RAISE("gm_SfPrp1");
        } else {
            // Only a positive code is a failure. A negative one is accepted with the foot it gave,
            // and the error stack is cleared so that the entry does not surface later.
            const int iRc = nfSfPrp0(pzSurface, adA, adF, &uv[0], &uv[1], &dDist, &iStatus);
            if (iRc > 0)
                AX_RAISE("nfSfPrp0");
            if (iRc < 0)
                erClear();
        }
        double adN[3];
        bool bPerpendicular = false;
        // The returned length is that of the normal. Below adTol[1] the surface has no usable
        // normal there, as where both its directions are parallel, and the flag stays false.
        if (st_GetUnitSurfaceNormal(adTol, pzSurface, uv, adN) >= adTol[1]) {
            // A lies on the normal through F.
            const double d[3] = {adF[0] - adA[0], adF[1] - adA[1], adF[2] - adA[2]};
            // With a unit normal the length of this cross product is the distance of A from the
            // normal line through F. For A = (12, 4, 2) and a foot held at the rim (10, 4, 0) of a
            // plane with normal (0, 0, 1), d is (-2, 0, -2) and c is (0, 2, 0): 2 off the normal,
            // so not perpendicular. For a foot right below A, c is zero.
            const double c[3] = {d[1] * adN[2] - d[2] * adN[1], d[2] * adN[0] - d[0] * adN[2],
                                 d[0] * adN[1] - d[1] * adN[0]};
            bPerpendicular = st_Length(c) < adTol[2];
        }
        if (adCurvePoint != nullptr)
            std::copy(adA, adA + 3, adCurvePoint);
        if (adUv != nullptr)
            std::copy(uv, uv + 2, adUv);
        if (adSurfPoint != nullptr)
            std::copy(adF, adF + 3, adSurfPoint);
        if (pbPerpendicular != nullptr)
            *pbPerpendicular = bPerpendicular;
        if (pdDistance != nullptr)
            *pdDistance = dDist;
        return 0;
    });
}

// The reverse projection: runs the surface normal at adUv as a line and finds where it meets the
// curve between t0 and the curve's end. Either output may be null.
int st_CalculateProjectedPointFromSurfToCurve(const double adTol[3], NF_SURFACE* pzSurface, const double adUv[2],
                                              NW_CURVE* pzCurve, double t0, double* pdParam, double adPoint[3])
{
    return KXU_GUARD_RC("st_CalculateProjectedPointFromSurfToCurve", static_cast<int>(AX_RC_INTERNAL), [&] {
        double adS[3] = {0, 0, 0}, adN[3] = {0, 0, 0};
        if (gm_GetVectorsOnSrf(adTol, pzSurface, adUv, adS, nullptr, nullptr, adN) != 0)
            AX_RAISE("gm_GetVectorsOnSrf");
        double te = 0.0;
        if (ac_GetNbcEndParam(pzCurve, &te) != 0)
            AX_RAISE("ac_GetNbcEndParam");
        grh::CurveHolder zPiece;
        const ZB_TOL zTol = st_ZbTol(adTol);
        // Cutting the curve at t0 keeps a meeting point before t0 from being chosen, even if it
        // lies nearer to the surface point.
        if (nwTrmNbs(&zTol, t0, te, pzCurve, &zPiece.p) != 0 || zPiece.p == nullptr)
            AX_RAISE("nwTrmNbs");
        double s = 0.0, adX[3] = {0, 0, 0};
        if (st_CalcIntNbcLine(adTol, adS, adN, zPiece.p, &s, adX) != 0)
            AX_RAISE("st_CalcIntNbcLine");
        double t = 0.0;
        // The parameter s belongs to the trimmed piece and is not used further. The caller's
        // parameter comes from projecting the point found onto the whole curve.
        if (ax_cvprp1(adTol, adTol[2], pzCurve, adX, t0, &t, nullptr, nullptr) != 0)
            AX_RAISE("ax_cvprp1");
        if (pdParam != nullptr)
            *pdParam = t;
        if (adPoint != nullptr)
            std::copy(adX, adX + 3, adPoint);
        return 0;
    });
}

void st_UvStartOn2DCurve(const double adTol[3], NW_CURVE* pz2D, double t, double adStart[3])
{
    double s0 = 0.0, s1 = 0.0;
    if (gm_GetCurveParamRange(pz2D, &s0, &s1) != 0)
        AX_RAISE("gm_GetCurveParamRange");
    if (ax_gtptvc(adTol, 0, std::min(std::max(t, s0), s1), pz2D, adStart, nullptr, nullptr) != 0)
        AX_RAISE("ax_gtptvc");
}

// Takes the edge's 3D point at t and projects it onto the surface, starting from the UV curve's
// point at the same t. The result is therefore the foot of the 3D point, not the UV curve's own
// value, which may differ slightly.
int st_CalculateNbfParamFromUvc(const double adTol[3], AX_ELEMENT* pzUvc, double t, NF_SURFACE* pzSurface,
                                double adUv[2])
{
    return KXU_GUARD_RC("st_CalculateNbfParamFromUvc", static_cast<int>(AX_RC_INTERNAL), [&] {
        AX_CHECK(adUv != 0);
        NW_CURVE* pz3D = nullptr;
        if (ax_GetUvc3DCurveGeometryPtr(pzUvc, &pz3D) != 0 || pz3D == nullptr)
            AX_RAISE("ax_GetUvc3DCurveGeometryPtr");
        double adQ[3];
        if (ax_gtptvc(adTol, 0, t, pz3D, adQ, nullptr, nullptr) != 0)
            AX_RAISE("ax_gtptvc");
        NW_CURVE* pzUvNbc = nullptr;
        if (st_PrepareUvcGeometry(pzUvc, &pzUvNbc) != 0)
            AX_RAISE("st_PrepareUvcGeometry");
        AX_CHECK(pzUvNbc != 0);
        // The 2D curve runs with its edge; its point only starts the search.
        double adStart[3] = {0, 0, 0};
        st_UvStartOn2DCurve(adTol, pzUvNbc, t, adStart);
        double adF[3];
        int iStatus = 0;
        if (gm_SfPrp1(pzSurface, adQ, adStart[0], adStart[1], adF, &adUv[0], &adUv[1], nullptr, &iStatus) != 0)
            AX_RAISE("gm_SfPrp1");
        return 0;
    });
}

// Finds a parameter at or beyond the place where the projection leaves the face, by probing t + h
// with growing h. The result is an end for a bracket and not the crossing itself; if no probe
// leaves the face it is te. With te at or before t both loops are skipped and te is returned.
int st_AdvanceNbcParamOutOfFace(const double adTol[3], double dTol, NW_CURVE* pzCurve, double t, double te,
                                AX_ELEMENT* pzFace, NF_SURFACE* pzSurface, const double adStartUv[2],
                                int* pnPolyline, NW_CURVE*** pppzPolyline, double* pdNbcParam)
{
    return KXU_GUARD_RC("st_AdvanceNbcParamOutOfFace", static_cast<int>(AX_RC_INTERNAL), [&] {
        AX_CHECK(pdNbcParam);
        // The first step is a piece too short to matter; the steps then
        // double until the projection leaves the face.
        double h = te - t;
        // Halves the step until the piece is short, or until h is down to adTol[1], which ends the
        // loop even on a curve that never counts as short.
        while (h > adTol[1] && !st_IsShortCurve(adTol, dTol, pzCurve, t, t + h))
            h *= 0.5;
        // Each probe is measured from t, not from the last probe. On x = 3 + 12 t with the face
        // ending at x = 8, h = 0.25 gives x = 6, still inside, and h = 0.5 gives x = 9, outside,
        // so 0.5 is returned although the boundary is at 5 / 12.
        while (h > 0.0 && t + h < te) {
            const st_Foot z = st_Project(adTol, pzCurve, t + h, pzSurface, adStartUv);
            // Beyond the surface's range the foot is held at the rim, where the inclusion test
            // could still report the face's boundary. Being off the normal has to end the advance
            // before that test is asked.
            if (!z.bPerpendicular)
                break;
            // A foot on the boundary still counts as in the face, so the advance goes on past it.
            if (st_Inclusion(adTol, dTol, z.adUv, pzFace, pnPolyline, pppzPolyline, nullptr) == ST_OUTSIDE)
                break;
            h *= 2.0;
        }
        *pdNbcParam = std::min(te, t + std::max(h, 0.0));
        return 0;
    });
}

namespace {

// The bisection; also gives the outside point's finder when nothing is
// found, for the nearest-edge form.
int st_FindCrossing(const double adTol[3], double dTol, NW_CURVE* pzCurve, double tInside, double tOutside,
                    AX_ELEMENT* pzFace, NF_SURFACE* pzSurface, const double adInsideUv[2],
                    const double adOutsideUv[2], int* pnPolyline, NW_CURVE*** pppzPolyline, double* pdNbcParam,
                    double adNbfParam[2], AX_ELEMENT** ppzUvc, double* pdEdgeParam,
                    st_NearestUvcFinder* pzOutsideFinder)
{
    // f0 is the state of the bracket's inside end and moves along with it. It decides below how a
    // midpoint on the boundary is treated.
    int f0 = st_Inclusion(adTol, dTol, adInsideUv, pzFace, pnPolyline, pppzPolyline, nullptr);
    // The bracket: ti is the end last found not outside, to the end last found outside, and uvI
    // and uvO are their feet. Each pair must be moved together, since the feet give the next start
    // point.
    double ti = tInside, to = tOutside;
    double uvI[2] = {adInsideUv[0], adInsideUv[1]}, uvO[2] = {adOutsideUv[0], adOutsideUv[1]};
    // These record what the midpoints met, not the two ends handed in. bInsideMet needs a foot
    // strictly inside; one on the boundary sets only bBoundary.
    bool bBoundary = false, bInsideMet = false, bOutsideMet = false;
    AX_ELEMENT* pzBoundaryUvc = nullptr;
    double dBoundaryParam = 0.0;

    // Twenty halvings shrink the bracket to about a millionth of its first length, which bounds
    // the work when the tolerance is never reached.
    for (int iRound = 0; iRound < ST_CROSSING_ROUNDS; ++iRound) {
        const double tm = (ti + to) / 2;
        const double adMid[2] = {(uvI[0] + uvO[0]) / 2, (uvI[1] + uvO[1]) / 2};
        // The middle of the two feet is a close start for the projection of the middle of the
        // curve piece, and it gets better as the bracket shrinks.
        const st_Foot z = st_Project(adTol, pzCurve, tm, pzSurface, adMid);
        // A foot off the normal counts as outside without asking the inclusion test.
        int f = ST_OUTSIDE;
        if (z.bPerpendicular) {
            st_NearestUvcFinder zFinder;
            st_Zero(zFinder);
            f = st_Inclusion(adTol, dTol, z.adUv, pzFace, pnPolyline, pppzPolyline, &zFinder);
            // The last boundary hit wins: its UV curve and edge parameter become the result, even
            // if the precise test below then calls the midpoint outside.
            if (f == ST_ON_BOUNDARY) {
                pzBoundaryUvc = zFinder.pzNearestUvc;
                dBoundaryParam = zFinder.dEdgeParam;
                bBoundary = true;
                // On the boundary means within a band of dTol. Coming from strictly inside, the
                // precise test picks a side so that the bracket can close further within the band.
                // If the inside end is itself on the boundary, the midpoint simply becomes the new
                // inside end.
                if (f0 == ST_INSIDE) {
                    if (st_CheckInOutPreciselyNearBoundary(z.adUv, &zFinder, &f) != 0)
                        AX_RAISE("st_CheckInOutPreciselyNearBoundary");
                }
            }
        }
        // For x = 3 + 6 t and a boundary at x = 8, the midpoints 0.5 and 0.75 are inside and 0.875
        // is outside, which leaves the bracket 0.75 to 0.875 around the crossing at 5 / 6.
        if (f == ST_OUTSIDE) {
            to = tm;
            std::copy(z.adUv, z.adUv + 2, uvO);
            bOutsideMet = true;
        } else {
            ti = tm;
            std::copy(z.adUv, z.adUv + 2, uvI);
            bInsideMet = bInsideMet || f == ST_INSIDE;
            f0 = f;
        }
        // Stop once the bracket is nothing, on the curve and on the surface.
        double adSi[3], adSo[3];
        // Both lengths are needed, because a short piece of curve can still have feet that lie
        // apart on the surface.
        if (ax_sfvect(adTol, 0, uvI[0], uvI[1], pzSurface, adSi, nullptr, nullptr) != 0 ||
            ax_sfvect(adTol, 0, uvO[0], uvO[1], pzSurface, adSo, nullptr, nullptr) != 0)
            AX_RAISE("ax_sfvect");
        if (st_IsShortCurve(adTol, adTol[2], pzCurve, ti, to) && st_Distance(adSi, adSo) < adTol[2])
            break;
    }

    AX_ELEMENT* pzUvc = nullptr;
    // Unless the outside end is taken below, the crossing is the bracket's inside end, so the
    // point returned is not beyond the boundary.
    double dEdgeParam = 0.0, t = ti, uv[2] = {uvI[0], uvI[1]};
    if (bBoundary) {
        pzUvc = pzBoundaryUvc;
        dEdgeParam = dBoundaryParam;
    } else if (bInsideMet && bOutsideMet) {
        // The bracket went from inside to outside without a foot landing in the boundary band, as
        // can happen with dTol = 0. No UV curve has been recorded then, so the one nearest to the
        // inside foot is looked up.
        if (ax_FindNearestEdgeInFace(adTol, pzFace, uvI, ST_NEAREST_IN_3D, &pzUvc, &dEdgeParam, nullptr, nullptr,
                                     nullptr) != 0)
            AX_RAISE("ax_FindNearestEdgeInFace");
    } else {
        st_NearestUvcFinder zFinder;
        st_Zero(zFinder);
        // The midpoints did not show a change of side, for instance because both ends lie in the
        // face. The outside end itself may still be on the boundary and is then the crossing.
        const int fOut = st_Inclusion(adTol, dTol, adOutsideUv, pzFace, pnPolyline, pppzPolyline, &zFinder);
        if (pzOutsideFinder != nullptr)
            *pzOutsideFinder = zFinder;
        // Leaves before any of the caller's outputs is written; only the outside finder has been
        // filled.
        if (fOut != ST_ON_BOUNDARY)
            return ST_NOT_FOUND;
        t = tOutside;
        uv[0] = adOutsideUv[0];
        uv[1] = adOutsideUv[1];
        pzUvc = zFinder.pzNearestUvc;
        dEdgeParam = zFinder.dEdgeParam;
    }
    if (pdNbcParam != nullptr)
        *pdNbcParam = t;
    if (adNbfParam != nullptr)
        std::copy(uv, uv + 2, adNbfParam);
    if (ppzUvc != nullptr)
        *ppzUvc = pzUvc;
    if (pdEdgeParam != nullptr)
        *pdEdgeParam = dEdgeParam;
    return 0;
}

} // namespace

// Returns 0 with the crossing, ST_NOT_FOUND with the outputs untouched, or AX_RC_INTERNAL. The two
// UV points must be the feet at tInside and tOutside, since they steer the first projection.
int st_FindCrossingPointOnFaceBoudary(const double adTol[3], double dTol, NW_CURVE* pzCurve, double tInside,
                                      double tOutside, AX_ELEMENT* pzFace, NF_SURFACE* pzSurface,
                                      const double adInsideUv[2], const double adOutsideUv[2], int* pnPolyline,
                                      NW_CURVE*** pppzPolyline, double* pdNbcParam, double adNbfParam[2],
                                      AX_ELEMENT** ppzUvc, double* pdEdgeParam)
{
    return KXU_GUARD_RC("st_FindCrossingPointOnFaceBoudary", static_cast<int>(AX_RC_INTERNAL), [&] {
        return st_FindCrossing(adTol, dTol, pzCurve, tInside, tOutside, pzFace, pzSurface, adInsideUv, adOutsideUv,
                               pnPolyline, pppzPolyline, pdNbcParam, adNbfParam, ppzUvc, pdEdgeParam, nullptr);
    });
}

// Runs the same bisection but does not give up when it finds nothing: the outside end is taken
// instead. ST_NOT_FOUND here means that the crossing was rejected against the previous one, and
// the outputs then hold that rejected crossing.
int st_FindNearestEdgeInFaceFrom3DNbcAndNbfParam(const double adTol[3], double dTol, NW_CURVE* pzCurve,
                                                 double tInside, double tOutside, AX_ELEMENT* pzFace,
                                                 NF_SURFACE* pzSurface, const double adInsideUv[2],
                                                 const double adOutsideUv[2], int* pnPolyline,
                                                 NW_CURVE*** pppzPolyline, const st_BoundaryRun* pzPrevious,
                                                 double* pdNbcParam, double adNbfParam[2],
                                                 AX_ELEMENT** ppzNearestUvc, double* pdEdgeBrokenParam)
{
    static const char* const acName = "st_FindNearestEdgeInFaceFrom3DNbcAndNbfParam";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&] {
        // Unlike in the plain search the outputs are required, because the checks against the
        // previous crossing read them back.
        AX_CHECK(pdNbcParam != 0);
        AX_CHECK(adNbfParam != 0);
        AX_CHECK(ppzNearestUvc != 0);
        AX_CHECK(pdEdgeBrokenParam != 0);
        st_NearestUvcFinder zOutside;
        st_Zero(zOutside);
        const int iRc = st_FindCrossing(adTol, dTol, pzCurve, tInside, tOutside, pzFace, pzSurface, adInsideUv,
                                        adOutsideUv, pnPolyline, pppzPolyline, pdNbcParam, adNbfParam,
                                        ppzNearestUvc, pdEdgeBrokenParam, &zOutside);
        // The finder was filled by the test of the outside point, so the UV curve and edge
        // parameter belong to the same point as tOutside.
        if (iRc == ST_NOT_FOUND) {
            *pdNbcParam = tOutside;
            adNbfParam[0] = adOutsideUv[0];
            adNbfParam[1] = adOutsideUv[1];
            *ppzNearestUvc = zOutside.pzNearestUvc;
            *pdEdgeBrokenParam = zOutside.dEdgeParam;
        }
        if (pzPrevious == nullptr || pzPrevious->pzUvc == nullptr)
            return 0;
        // The crossing must lie strictly beyond the previous one; an equal parameter is rejected
        // too. With a previous crossing at 0.9, one found at 5 / 6 is refused.
        if (!(*pdNbcParam > pzPrevious->dNbcParam))
            return static_cast<int>(ST_NOT_FOUND);
        // A crossing reached by running along the loop from the previous
        // one is no crossing.
        int bDuplicated = 0;
        if (st_IsDuplicatedNbcWithLoop(adTol, adTol[2], *pzPrevious, pzCurve, *pdNbcParam, *ppzNearestUvc, pzSurface,
                                       &bDuplicated) != 0) {
            // A failed check must not lose a crossing: its error is cleared and the crossing
            // counts as a new one.
            ax_ErrorClearHere(acName, 0, "st_IsDuplicatedNbcWithLoop");
            bDuplicated = 0;
        }
        return bDuplicated ? static_cast<int>(ST_NOT_FOUND) : 0;
    });
}

// Meets the line through adP along adD with the curve and returns the meeting point nearest to
// adP, in the curve's own parameters. If they do not meet within tolerance, gm_CalcIntNbcLine
// supplies the result instead. adD need not have unit length.
int st_CalcIntNbcLine(const double adTol[3], const double adP[3], const double adD[3], NW_CURVE* pzCurve,
                      double* pdParam, double adPoint[3])
{
    return KXU_GUARD_RC("st_CalcIntNbcLine", static_cast<int>(AX_RC_INTERNAL), [&] {
        const double dLen = st_Length(adD);
        // Written as a negation so that a length that is not a number is refused as well as a
        // short one.
        if (!(dLen >= adTol[1]))
            AX_RAISE("degenerated line");
        double L = 0.0;
        if (ax_CalculateCurveLengthByPassPoints(adTol, pzCurve, &L) != 0)
            AX_RAISE("ax_CalculateCurveLengthByPassPoints");
        double adS[3], adE[3];
        if (gm_GetNbcTerminals(adTol, pzCurve, 0, adS, adE, nullptr, nullptr) != 0)
            AX_RAISE("gm_GetNbcTerminals");
        // Long enough both ways to reach every point of the curve.
        const double r = L + st_Distance(adP, adS);
        // No curve point is farther from its start than the curve's length L, so none is farther
        // from adP than L plus the distance to that start. For a curve from (0, 0, 0) to (4, 0, 0)
        // and adP = (1, 1, 0), r is 4 + 1.41, and the segment reaches 5.41 to either side.
        double adA[3], adB[3];
        for (int k = 0; k < 3; ++k) {
            adA[k] = adP[k] - r * adD[k] / dLen;
            adB[k] = adP[k] + r * adD[k] / dLen;
        }
        const ZB_TOL zTol = st_ZbTol(adTol);
        grh::CurveHolder zLine;
        if (nwCvLnNb(&zTol, 0, adA, adB, &zLine.p) != 0 || zLine.p == nullptr)
            AX_RAISE("nwCvLnNb");

        // A single polynomial span of order above 2 is split in the middle
        // on a normalised copy, which the intersection handles better; its
        // parameters are mapped back to the curve's own.
        int iOrder = 0, nCpt = 0;
        if (ac_GetNbcOrder(pzCurve, &iOrder) != 0 || ac_GetNbcNumCpt(pzCurve, &nCpt) != 0)
            AX_RAISE("ac_GetNbcOrder");
        double t0 = 0.0, t1 = 1.0;
        if (gm_GetCurveParamRange(pzCurve, &t0, &t1) != 0)
            AX_RAISE("gm_GetCurveParamRange");
        grh::CurveHolder zCopy;
        NW_CURVE* pzWork = pzCurve;
        // As many control points as the order means one Bezier span. A straight line of order 2
        // fails the first condition and is intersected as it is.
        const bool bNormalised = iOrder > 2 && iOrder == nCpt;
        if (bNormalised) {
            // Normalising and inserting a knot change the curve they are given, so they work on a
            // copy and the caller's curve stays as it was.
            if (nwCpyNbs(pzCurve, &zCopy.p) != 0 || zCopy.p == nullptr)
                AX_RAISE("nwCpyNbs");
            if (ax_NormalizeCurve(zCopy.p) != 0)
                AX_RAISE("ax_NormalizeCurve");
            int32_t iKnot = 0;
            if (nwInsNt(&zTol, 0.5, &iKnot, &zCopy.p) != 0 || zCopy.p == nullptr)
                AX_RAISE("nwInsNt");
            // Set only after the knot insertion, which takes the address of the pointer and may
            // replace the curve behind it.
            pzWork = zCopy.p;
        }
        // Over the range [2, 4] the copy's 0.75 becomes 2 + 0.75 * 2 = 3.5. Without a copy the
        // parameter is already the curve's own.
        auto fnOwnParam = [&](double s) { return bNormalised ? t0 + s * (t1 - t0) : s; };

        double dTau = 0.0;
        if (ax_GetTolByIndex(0, &dTau) != 0)
            AX_RAISE("ax_GetTolByIndex");
        const ConnectionFlags zNoJoint{{0, 0, 0, 0}};
        int32_t n = 0;
        double* pdPairs = nullptr;
        // The tolerance doubles with each try, up to eight times the first, and the first try with
        // a hit ends the loop. A near miss of three times the tolerance is thus found on the third
        // try, at four times. The array of the try before is freed first.
        for (int i = 0; i < ST_INTERSECTION_TRIES && n == 0; ++i, dTau *= 2.0) {
            void* pv = pdPairs;
            ts_free(&pv);
            pdPairs = nullptr;
            n = 0;
            // A failed intersection counts as no hit, so the next, wider try still gets its
            // chance.
            if (gm_CheckIntersectionOf2Curves(dTau, zLine.p, pzWork, zNoJoint, &n, &pdPairs) != 0) {
                erClear();
                n = 0;
            }
        }
        // Takes over the last array, so that it is freed on return and also when a later step
        // raises.
        struct PairsHolder {
            double* p;
            ~PairsHolder()
            {
                void* pv = p;
                ts_free(&pv);
            }
        } zPairs{pdPairs};

        double t = 0.0, adX[3] = {0, 0, 0};
        if (n <= 0 || pdPairs == nullptr) {
            double adFoot[3];
            // Works on pzCurve and not on the copy, so t needs no mapping back here.
            if (const int iRc = gm_CalcIntNbcLine(adTol, adP, adD, pzCurve, adFoot, &t, adX)) {
                ax_ErrorPushHere("st_CalcIntNbcLine", iRc, "gm_CalcIntNbcLine");
                AX_RAISE("gm_CalcIntNbcLine");
            }
        } else {
            // Each hit is a pair of parameters, the line's first and the curve's second. On the
            // parabola y = x * x the line y = 0.25 hits at x = 0.5 and x = -0.5; from adP = (2,
            // 0.25, 0) these are 1.5 and 2.5 away, so x = 0.5 is taken. Of equally near hits the
            // first one stays.
            double dBest = 0.0;
            for (int32_t i = 0; i < n; ++i) {
                const double s = pdPairs[2 * i + 1];
                double adQ[3];
                // The point is evaluated on pzWork because s is a parameter of that curve; only
                // the result is mapped to the caller's.
                if (ax_gtptvc(adTol, 0, s, pzWork, adQ, nullptr, nullptr) != 0)
                    AX_RAISE("ax_gtptvc");
                const double d = st_Distance(adQ, adP);
                if (i == 0 || d < dBest) {
                    dBest = d;
                    t = fnOwnParam(s);
                    std::copy(adQ, adQ + 3, adX);
                }
            }
        }
        if (pdParam != nullptr)
            *pdParam = t;
        if (adPoint != nullptr)
            std::copy(adX, adX + 3, adPoint);
        return 0;
    });
}
