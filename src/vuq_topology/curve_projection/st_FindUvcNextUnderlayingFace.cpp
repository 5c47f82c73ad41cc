// The face on which a projected curve goes on from a point of a face's
// boundary, and the small topology and curve helpers that the walk shares.
#include "vuq_topology/curve_projection/st_CurveProjectionFaces.h"

#include "vuq_topology/face_shell_check/st_GeometryOf.h"
#include "vuq_access/element_access/body_model/st_TakeElementArray.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_element/factory/ax_CheckAngleBetweenEdges.h"
#include "vuq_element/factory/ax_GetNonDegenUvcInLoop.h"
#include "vuq_geometry/interface/fitting/gm_SfPrp1.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_geometry/interface/query/surface/gm_GetVectorsOnSrf.h"
#include "vuq_uv/ax_CreateUVCurveOnFaces.h"

#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/zb/er_stack.h"
#include "vecmath/hx_vector.h"

#include <algorithm>
#include <cmath>

namespace {

enum : int { AX_RC_INTERNAL = 99, ST_NO_FACE = -1 };
// ST_END_INSIDE stands for a point at neither end of the edge; st_FindUvcNextUnderlayingFace then
// has just the two sides of the edge to choose from.
enum : int { ST_END_START = 1, ST_END_END = 2, ST_END_INSIDE = -1 };
// Retries of the UV-curve computation and the growth of its tolerance.
enum : int { ST_UV_RETRY = 3, ST_UV_RETRY_FACTOR = 1 };
// The tolerance table's angle entry, in degrees.
enum : int { ST_TOL_COINCIDENCE = 0, ST_TOL_ANGLE = 3 };

// The result must not share storage with an operand, as the operands are still read after c[0] is
// written.
void st_Cross(const double a[3], const double b[3], double c[3])
{
    c[0] = a[1] * b[2] - a[2] * b[1];
    c[1] = a[2] * b[0] - a[0] * b[2];
    c[2] = a[0] * b[1] - a[1] * b[0];
}

double st_Dot(const double a[3], const double b[3]) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }

// A failed lookup raises, so the callers can use the value directly inside an expression.
double st_TolByIndex(int i)
{
    double d = 0.0;
    if (ax_GetTolByIndex(i, &d) != 0)
        AX_RAISE("ax_GetTolByIndex");
    return d;
}

// Raises on failure, so it has to be called under a guard, as its callers here do.
void st_CurveRange(const NW_CURVE* pzCurve, double* pdMin, double* pdMax)
{
    if (gm_GetCurveParamRange(pzCurve, pdMin, pdMax) != 0)
        AX_RAISE("gm_GetCurveParamRange");
}

// How much the direction points into the UV curve's face at the edge
// point: (N x T) . D, T the edge tangent taken along the loop. -1 when the
// surface normal there cannot be had.
double st_ScoreIntoFace(const double adTol[3], AX_ELEMENT* pzUvc, double t, const double adP[3],
                        const double adT[3], const double* adRefDir)
{
    // The geometry may be missing even when the call returns 0, so the pointer is tested as well.
    NW_CURVE* pz2D = nullptr;
    if (st_PrepareUvcGeometry(pzUvc, &pz2D) != 0 || pz2D == nullptr)
        AX_RAISE("st_PrepareUvcGeometry");
    // The 2D curve runs with its edge; its point at t only starts the
    // projection, so t is kept inside its range.
    double s0 = 0.0, s1 = 0.0;
    // For a 2D range of [0, 1], a t of 1.0000001 is evaluated at 1.
    st_CurveRange(pz2D, &s0, &s1);
    double adStart[3] = {0, 0, 0};
    if (ax_gtptvc(adTol, 0, std::min(std::max(t, s0), s1), pz2D, adStart, nullptr, nullptr) != 0)
        AX_RAISE("ax_gtptvc");
    NF_SURFACE* pzSurface = nullptr;
    if (ax_GetUvcSurfaceGeometryPtr(pzUvc, &pzSurface) != 0 || pzSurface == nullptr)
        AX_RAISE("ax_GetUvcSurfaceGeometryPtr");
    double adFoot[3], adUv[2] = {0, 0}, dDist = 0.0;
    int iStatus = 0;
    // The UV point used for the normal is the foot of the 3D edge point, not the 2D curve's own
    // value, so a small mismatch between the 2D curve and the edge does not shift it.
    if (gm_SfPrp1(pzSurface, adP, adStart[0], adStart[1], adFoot, &adUv[0], &adUv[1], &dDist, &iStatus) != 0)
        AX_RAISE("gm_SfPrp1");
    double adN[3];
    // For unit directions no score is below -1, so a face without a normal here cannot win against
    // the other one.
    if (st_GetUnitSurfaceNormal(adTol, pzSurface, adUv, adN) < adTol[1]) {
        ax_ErrorPushHere("st_FindNextUnderlayingFaceFromUvc", 0, "normal vector is not calculated.");
        return -1.0;
    }
    // Flipped in a copy, because the caller passes the same tangent on for the face on the other
    // side.
    double adTu[3] = {adT[0], adT[1], adT[2]};
    if (st_DirectionOf(pzUvc) == AX_DIR_AGAINST)
        for (double& x : adTu)
            x = -x;
    double adW[3];
    // N x T lies in the surface, square to the edge, on the face's side of the loop. On the cube's
    // front N is (0, -1, 0) and edge 1 runs along (1, 0, 0), which gives (0, 0, 1), up into the
    // front. Without a reference direction the score is 0.
    st_Cross(adN, adTu, adW);
    return adRefDir != nullptr ? st_Dot(adW, adRefDir) : 0.0;
}

} // namespace

// Returns the length the normal had before it was scaled, and 0 where it vanishes. adNormal is not
// written in the latter case, so callers compare the result with adTol[1] before they use it.
// Other failures raise.
double st_GetUnitSurfaceNormal(const double adTol[3], NF_SURFACE* pzSurface, const double adUv[2], double adNormal[3])
{
    // Codes of a normal that vanishes: both derivatives degenerate, the
    // mixed one too, or a zero cross product.
    enum : int { GM_DEGENERATE_BOTH = 50, GM_DEGENERATE_MIXED = 54, GM_ZERO_NORMAL = 55 };
    double adN[3] = {0, 0, 0};
    const int iRc = gm_GetVectorsOnSrf(adTol, pzSurface, adUv, nullptr, nullptr, nullptr, adN);
    // A vanishing normal is an answer here and not an error, so the entries it left on the error
    // stack are dropped.
    if (iRc == GM_DEGENERATE_BOTH || iRc == GM_DEGENERATE_MIXED || iRc == GM_ZERO_NORMAL) {
        erClear();
        return 0.0;
    }
    if (iRc != 0)
        AX_RAISE("gm_GetVectorsOnSrf");
    return hxVecNrm(adTol[1], adN, adNormal);
}

// Gives the UV curve's 2D geometry and has it computed on the face if there is none yet. The
// result can still be null with return code 0, so callers must test the pointer too.
int st_PrepareUvcGeometry(AX_ELEMENT* pzUvc, NW_CURVE** ppz2D)
{
    return KXU_GUARD_RC("st_PrepareUvcGeometry", static_cast<int>(AX_RC_INTERNAL), [&] {
        AX_CHECK(ppz2D != 0);
        *ppz2D = nullptr;
        int iStatus = 0;
        NW_CURVE* pz2D = nullptr;
        if (ax_GetUvc2DCurveGeometryPtr(pzUvc, &iStatus, &pz2D) != 0)
            AX_RAISE("ax_GetUvc2DCurveGeometryPtr");
        if (pz2D == nullptr) {
            AX_ELEMENT* pzFace = nullptr;
            if (ax_GetUvcFace(pzUvc, &pzFace) != 0 || pzFace == nullptr)
                AX_RAISE("ax_GetUvcFace");
            // A failure here is cleared and not reported: the computation covers the face, and
            // what counts is whether this one curve has its geometry afterwards, which the second
            // query tells.
            if (ax_CreateUVCurveOnFaceRetry(pzFace, ST_UV_RETRY, ST_UV_RETRY_FACTOR) != 0)
                erClear();
            if (ax_GetUvc2DCurveGeometryPtr(pzUvc, &iStatus, &pz2D) != 0)
                AX_RAISE("ax_GetUvc2DCurveGeometryPtr");
        }
        *ppz2D = pz2D;
        return 0;
    });
}

// Both outputs are optional, and the surface is looked up just when it is asked for. They are
// written after every lookup has succeeded, so a failure leaves the caller's values alone.
int st_GetUvcFaceData(AX_ELEMENT* pzUvc, AX_ELEMENT** ppzFace, NF_SURFACE** ppzSurface)
{
    return KXU_GUARD_RC("st_GetUvcFaceData", static_cast<int>(AX_RC_INTERNAL), [&] {
        AX_ELEMENT* pzFace = nullptr;
        if (ax_GetUvcFace(pzUvc, &pzFace) != 0 || pzFace == nullptr)
            AX_RAISE("ax_GetUvcFace");
        NF_SURFACE* pzSurface = nullptr;
        if (ppzSurface != nullptr && (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr))
            AX_RAISE("ax_GetFaceSurfGeometryPtr");
        if (ppzFace != nullptr)
            *ppzFace = pzFace;
        if (ppzSurface != nullptr)
            *ppzSurface = pzSurface;
        return 0;
    });
}

// The tangent is the unit chord over a thousandth of the parameter range, taken towards rising
// parameters, and so needs no derivative. The point is evaluated at dParam itself. Either output
// may be null.
int st_GetNbcPointAndApproxNormTangentVector(const double adTol[3], NW_CURVE* pzCurve, double dParam,
                                             double adPoint[3], double adTangent[3])
{
    return KXU_GUARD_RC("st_GetNbcPointAndApproxNormTangentVector", static_cast<int>(AX_RC_INTERNAL), [&] {
        double dMinParam = 0.0, dMaxParam = 0.0;
        st_CurveRange(pzCurve, &dMinParam, &dMaxParam);
        AX_CHECK(dMaxParam > dMinParam);
        // A parameter may lie outside the range by less than adTol[1]; anything further out is
        // refused.
        AX_CHECK(dParam - dMinParam > -adTol[1] && dMaxParam - dParam > -adTol[1]);
        const double h = (dMaxParam - dMinParam) * 0.001;
        // Near the upper end the chord is moved back by h so that it does not run past the curve.
        // On [0, 1] a parameter of 0.5 uses 0.5 to 0.501, while 1 uses 0.999 to 1. The direction
        // keeps its sense in both cases.
        const double t0 = dMaxParam - dParam < h ? dParam - h : dParam;
        double adA[3], adB[3], adP[3];
        if (ax_gtptvc(adTol, 0, t0, pzCurve, adA, nullptr, nullptr) != 0 ||
            ax_gtptvc(adTol, 0, t0 + h, pzCurve, adB, nullptr, nullptr) != 0 ||
            ax_gtptvc(adTol, 0, dParam, pzCurve, adP, nullptr, nullptr) != 0)
            AX_RAISE("ax_gtptvc");
        const double adChord[3] = {adB[0] - adA[0], adB[1] - adA[1], adB[2] - adA[2]};
        double adT[3];
        // A chord that cannot be made a unit vector leaves the curve without a direction here,
        // which is treated as an error.
        if (hxVecUnt(adTol[1], adChord, adT) != 0)
            AX_RAISE("hxVecUnt");
        for (int k = 0; k < 3; ++k) {
            if (adPoint != nullptr)
                adPoint[k] = adP[k];
            if (adTangent != nullptr)
                adTangent[k] = adT[k];
        }
        return 0;
    });
}

// Sets the flag to 1 or 2 when the point lies within dTol of the curve's start or end, and to 0
// otherwise.
int st_IsNbcTerminal(const double adTol[3], double dTol, NW_CURVE* pzCurve, double t, const double* adPoint,
                     int* piFlag)
{
    return KXU_GUARD("st_IsNbcTerminal", [&] {
        AX_CHECK(piFlag != 0);
        double dMin = 0.0, dMax = 0.0;
        st_CurveRange(pzCurve, &dMin, &dMax);
        // The parameter picks the end and the distance is measured to that end alone. This keeps
        // the two ends of a closed curve apart, where the point would fit both. The exact middle
        // counts towards the end.
        const bool bStart = t < (dMin + dMax) / 2;
        double dDist = 0.0;
        // Without a point the distance stays 0, so the end on t's side of the middle is reported
        // however far away it is.
        if (adPoint != nullptr) {
            double adEnd[3];
            if (ax_gtptvc(adTol, 0, bStart ? dMin : dMax, pzCurve, adEnd, nullptr, nullptr) != 0)
                AX_RAISE("ax_gtptvc");
            const double adD[3] = {adEnd[0] - adPoint[0], adEnd[1] - adPoint[1], adEnd[2] - adPoint[2]};
            dDist = std::sqrt(st_Dot(adD, adD));
        }
        *piFlag = dDist > dTol ? 0 : (bStart ? ST_END_START : ST_END_END);
        return 0;
    });
}

// The test is made by distance in space, with adTol[2], and not by parameter: a t well away from
// the range's limit still counts as an end if the edge point there is that close.
int st_GetEdgeTerminalFlag(const double adTol[3], AX_ELEMENT* pzEdge, double t, int* peTerminal)
{
    return KXU_GUARD_RC("st_GetEdgeTerminalFlag", static_cast<int>(AX_RC_INTERNAL), [&] {
        AX_CHECK(peTerminal != 0);
        NW_CURVE* pzCurve = st_CurveOf(pzEdge);
        double adP[3];
        if (ax_gtptvc(adTol, 0, t, pzCurve, adP, nullptr, nullptr) != 0)
            AX_RAISE("ax_gtptvc");
        int iFlag = 0;
        st_IsNbcTerminal(adTol, adTol[2], pzCurve, t, adP, &iFlag);
        *peTerminal = iFlag == 0 ? ST_END_INSIDE : iFlag;
        return 0;
    });
}

// Goes to the next UV curve of the same edge, which lies on the face beyond. Each output may be
// null. For a free edge the result is -1 and the outputs are not touched.
int st_GetNextFaceFromUvc(AX_ELEMENT* pzUvc, AX_ELEMENT** ppzFace, AX_ELEMENT** ppzPartner, NF_SURFACE** ppzSurface)
{
    return KXU_GUARD_RC("st_GetNextFaceFromUvc", static_cast<int>(AX_RC_INTERNAL), [&] {
        AX_ELEMENT* pzNext = nullptr;
        if (ax_GetUvcNextInEdge(pzUvc, &pzNext) != 0)
            AX_RAISE("ax_GetUvcNextInEdge");
        // A missing next curve and a curve that follows itself both mean that the edge has no
        // second use.
        if (pzNext == nullptr || pzNext == pzUvc)
            return static_cast<int>(ST_NO_FACE);
        if (st_GetUvcFaceData(pzNext, ppzFace, ppzSurface) != 0)
            AX_RAISE("st_GetUvcFaceData");
        if (ppzPartner != nullptr)
            *ppzPartner = pzNext;
        return 0;
    });
}

// Finds the curve that meets this one at the given end of its edge, with the parameter and the end
// flag on the neighbour's own edge. Edge 2 on the cube's bottom runs against the loop: asked for
// its start, the search goes forward to edge 1, also reversed, and reports that edge's end,
// parameter 1 and flag 2.
int st_GetNeighborUvc(AX_ELEMENT* pzUvc, bool bAtEnd, AX_ELEMENT** ppzNeighbor, double* pdParam, int* piEndFlag)
{
    return KXU_GUARD("st_GetNeighborUvc", [&] {
        // The flag speaks in the edge's sense; the loop runs the other way
        // along a UV curve against its edge.
        bool bNext = bAtEnd;
        if (st_DirectionOf(pzUvc) == AX_DIR_AGAINST)
            bNext = !bNext;
        AX_ELEMENT* pzNeighbor = nullptr;
        // The non-degenerate variants are used because the neighbour's edge curve is evaluated
        // below and by the callers.
        if (bNext ? ax_GetNonDegenUvcNextInLoop(pzUvc, &pzNeighbor) != 0
                  : ax_GetNonDegenUvcPrevInLoop(pzUvc, &pzNeighbor) != 0)
            AX_RAISE(bNext ? "ax_GetNonDegenUvcNextInLoop" : "ax_GetNonDegenUvcPrevInLoop");
        AX_CHECK(pzNeighbor != 0);
        // The next curve touches the vertex with its loop start, the
        // previous one with its loop end; again in its edge's sense.
        bool bStart = bNext;
        if (st_DirectionOf(pzNeighbor) == AX_DIR_AGAINST)
            bStart = !bStart;
        double dMin = 0.0, dMax = 0.0;
        // The parameter comes from the neighbour's 3D edge curve, not from its 2D curve.
        st_CurveRange(st_CurveOf(st_EdgeOf(pzNeighbor)), &dMin, &dMax);
        if (ppzNeighbor != nullptr)
            *ppzNeighbor = pzNeighbor;
        if (pdParam != nullptr)
            *pdParam = bStart ? dMin : dMax;
        if (piEndFlag != nullptr)
            *piEndFlag = bStart ? ST_END_START : ST_END_END;
        return 0;
    });
}

// Chooses between the two faces at a point inside an edge by comparing how far the reference
// direction points into each. The answer is a UV curve on the same edge, so t stays valid for it.
// At a free edge the given curve itself is returned with code 0.
int st_FindNextUnderlayingFaceFromUvc(const double adTol[3], AX_ELEMENT* pzUvc, double t, const double* adRefDir,
                                      AX_ELEMENT** ppzNextFaceUvc)
{
    return KXU_GUARD_RC("st_FindNextUnderlayingFaceFromUvc", static_cast<int>(AX_RC_INTERNAL), [&] {
        AX_CHECK(ppzNextFaceUvc != 0);
        *ppzNextFaceUvc = pzUvc;
        AX_ELEMENT* pzPartner = nullptr;
        const int iRc = st_GetNextFaceFromUvc(pzUvc, nullptr, &pzPartner, nullptr);
        if (iRc == ST_NO_FACE)
            return 0;
        if (iRc != 0)
            AX_RAISE("st_GetNextFaceFromUvc");
        double adP[3], adT[3];
        // Point and tangent are taken once from the edge and used for both sides, so the two
        // scores differ just by the surface normal and the loop direction.
        if (st_GetNbcPointAndApproxNormTangentVector(adTol, st_CurveOf(st_EdgeOf(pzUvc)), t, adP, adT) != 0)
            AX_RAISE("st_GetNbcPointAndApproxNormTangentVector");
        // At edge 1 of the cube a curve heading straight up scores 1 on the front and 0 on the
        // bottom, so the front is taken from whichever of the two the search starts.
        const double dGiven = st_ScoreIntoFace(adTol, pzUvc, t, adP, adT, adRefDir);
        const double dPartner = st_ScoreIntoFace(adTol, pzPartner, t, adP, adT, adRefDir);
        // Near-equal scores keep the given face.
        if (dPartner - st_TolByIndex(ST_TOL_COINCIDENCE) > dGiven)
            *ppzNextFaceUvc = pzPartner;
        return 0;
    });
}

// Decides where the curve goes on after it has met pzUvc at edge parameter t, s being the curve's
// own parameter there. Inside an edge, or at a vertex that merely continues one boundary, the two
// sides of the edge are compared; at a real corner every face around the vertex is scored. Returns
// -1 with the outputs untouched when the direction leads into none of them.
int st_FindUvcNextUnderlayingFace(const double adTol[3], NW_CURVE* pzCurve, double s, AX_ELEMENT* pzUvc, double t,
                                  AX_ELEMENT** ppzFace, AX_ELEMENT** ppzNextUvc, double* pdNextEdgeParam,
                                  NF_SURFACE** ppzSurface)
{
    return KXU_GUARD_RC("st_FindUvcNextUnderlayingFace", static_cast<int>(AX_RC_INTERNAL), [&] {
        AX_ELEMENT* pzEdge = st_EdgeOf(pzUvc);
        double adP[3], adT[3];
        // The direction follows the rising curve parameter, so the curve has to run towards the
        // side on which the next face is sought.
        if (st_GetNbcPointAndApproxNormTangentVector(adTol, pzCurve, s, adP, adT) != 0)
            AX_RAISE("st_GetNbcPointAndApproxNormTangentVector");
        int iEnd = ST_END_INSIDE;
        if (st_GetEdgeTerminalFlag(adTol, pzEdge, t, &iEnd) != 0)
            AX_RAISE("st_GetEdgeTerminalFlag");

        AX_ELEMENT* pzFace = nullptr;
        AX_ELEMENT* pzNextUvc = nullptr;
        NF_SURFACE* pzSurface = nullptr;
        // Stays valid as long as the result lies on the same edge; the corner case below replaces
        // it.
        double dNextParam = t;
        // Shared by the two cases that need no turn round the vertex. The result may be the face
        // the curve came from.
        auto fnAcrossEdge = [&] {
            if (st_FindNextUnderlayingFaceFromUvc(adTol, pzUvc, t, adT, &pzNextUvc) != 0)
                AX_RAISE("st_FindNextUnderlayingFaceFromUvc");
            if (st_GetUvcFaceData(pzNextUvc, &pzFace, &pzSurface) != 0)
                AX_RAISE("st_GetUvcFaceData");
        };

        if (iEnd == ST_END_INSIDE) {
            fnAcrossEdge();
        } else {
            AX_ELEMENT* pzVertex = nullptr;
            if (iEnd == ST_END_START ? ax_GetEdgeStartVertex(pzEdge, &pzVertex) != 0
                                     : ax_GetEdgeEndVertex(pzEdge, &pzVertex) != 0)
                AX_RAISE(iEnd == ST_END_START ? "ax_GetEdgeStartVertex" : "ax_GetEdgeEndVertex");
            std::vector<AX_ELEMENT*> vUsed;
            for (AX_ELEMENT* pzAt : st_Collect("ax_GetVertexAllEdge", [&](int* pn, AX_ELEMENT*** papz) {
                     return ax_GetVertexAllEdge(pzVertex, pn, papz);
                 })) {
                AX_ELEMENT* pzFirst = nullptr;
                if (ax_GetEdgeFirstUvc(pzAt, &pzFirst) != 0)
                    AX_RAISE("ax_GetEdgeFirstUvc");
                // Edges without a UV curve bound no face, so they must not make a plain boundary
                // point look like a corner.
                if (pzFirst != nullptr)
                    vUsed.push_back(pzAt);
            }
            // With a single used edge, such as a closed one, there is no other boundary to turn
            // to.
            bool bSmooth = vUsed.size() < 2;
            if (vUsed.size() == 2) {
                // Two edges meeting almost straight (or doubling back) make
                // the vertex a point of one boundary curve.
                const double dAngleTol = st_TolByIndex(ST_TOL_ANGLE) * M_PI / 180.0;
                AX_ELEMENT* pzCommon = nullptr;
                double dAngle = 0.0;
                // The common vertex is compared because two edges can meet at both ends, and the
                // angle has to be the one at this vertex. Were the table's angle 1 degree, edges
                // at 179.5 degrees would pass and edges at 178 would not. A failed check falls
                // through to the scoring.
                if (ax_CheckAngleBetweenEdges(vUsed[0], vUsed[1], &pzCommon, &dAngle) == 0 && pzCommon == pzVertex &&
                    (dAngle < dAngleTol || dAngle > M_PI - dAngleTol))
                    bSmooth = true;
            }
            if (bSmooth) {
                fnAcrossEdge();
            } else {
                // The data gathers the scores over the whole turn, so the tolerances, the point
                // and the direction must be in place before it starts.
                st_InsideDirData zData;
                std::copy(adTol, adTol + 3, zData.adTol);
                std::copy(adP, adP + 3, zData.adCurvePoint);
                std::copy(adT, adT + 3, zData.adCurveDir);
                if (st_DoForAllVxeConnectedByFace(pzUvc, iEnd, st_CheckInsideDirForVxe, &zData) != 0)
                    AX_RAISE("st_DoForAllVxeConnectedByFace");
                const st_InsideDirData::Score* pzBest = nullptr;
                // Just a strictly better score replaces the best, so among equal scores the first
                // in the map's order wins and the choice is repeatable.
                for (const auto& zEntry : zData.mapScore)
                    if (pzBest == nullptr || zEntry.second.dScore > pzBest->dScore) {
                        pzBest = &zEntry.second;
                        pzFace = zEntry.first;
                    }
                // A best score below 0 means that the direction points away from every corner, as
                // (0.577, -0.577, -0.577) does at the cube corner (1, 0, 0), where each face
                // scores -0.577. A score of exactly 0 is still accepted.
                if (pzBest == nullptr || pzBest->dScore < 0.0)
                    return static_cast<int>(ST_NO_FACE);
                // The winning curve is the one that arrives at the vertex in the chosen face. It
                // may lie on another edge than pzUvc, so its own edge parameter has to go with it.
                pzNextUvc = pzBest->pzUvc;
                dNextParam = pzBest->dEdgeParam;
                if (ppzSurface != nullptr && (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr))
                    AX_RAISE("ax_GetFaceSurfGeometryPtr");
            }
        }
        // Every output is optional and written together at the end, so a caller sees either a
        // complete result or its old values.
        if (ppzFace != nullptr)
            *ppzFace = pzFace;
        if (ppzNextUvc != nullptr)
            *ppzNextUvc = pzNextUvc;
        if (pdNextEdgeParam != nullptr)
            *pdNextEdgeParam = dNextParam;
        if (ppzSurface != nullptr)
            *ppzSurface = pzSurface;
        return 0;
    });
}
