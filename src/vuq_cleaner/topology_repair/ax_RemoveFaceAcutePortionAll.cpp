/*
 * Removes thin spikes from faces and joins consecutive edges that form one straight run or fold
 * back on themselves. The body walk calls a per-face routine that, depending on the mode, repeats
 * the join, the spike removal or both, with the face's edge count as the limit of rounds. A spike
 * is collapsed by breaking one of its two edges opposite the far end of the other, merging the
 * vertices and the now identical edges, and letting the face division drop the doubled part. Each
 * round changes one place at most and then reads the topology afresh, because edits make earlier
 * lists stale. The face pointer is passed by address, since a round may replace the face or leave
 * none.
 */
#include "vuq_cleaner/topology_repair/ax_RemoveFaceAcutePortionAll.h"

#include "gr_geometry/extension_vertex/gr_Holders.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ac_SetNbcData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/conversion/st_BodyCurrent.h"
#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_cleaner/representation_fix/ax_ForbidChangeStep.h"
#include "vuq_element/brep_edit/body_marks/ax_mrrkdx.h"
#include "vuq_element/brep_edit/create_delete/ax_CheckAngleBetweenSurfaces.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_element/brep_edit/create_delete/ax_GetUvcInfoInLoop.h"
#include "vuq_element/brep_edit/create_delete/ax_ReplaceVertexGeometry.h"
#include "vuq_element/brep_edit/create_delete/ax_VertexSurfGap.h"
#include "vuq_element/brep_edit/face_geometry/ax_CheckUvcDegen.h"
#include "vuq_element/brep_edit/face_geometry/ax_ReplaceCurveGeometry.h"
#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"
#include "vuq_element/brep_edit/face_geometry/ax_dlfcal.h"
#include "vuq_element/factory/ax_CheckAngleBetweenEdges.h"
#include "vuq_element/factory/ax_CheckShortCurve.h"
#include "vuq_element/factory/ax_RemoveUVCInSameLoop.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_geometry/check/curve/gm_CheckResultOfBreakingNbc.h"
#include "vuq_geometry/check/gm_CalcNbcMaxCurvature.h"
#include "vuq_geometry/interface/query/curve/ax_cvprp0.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_geometry/interface/query/curve/gm_CheckDuplicateNbs.h"
#include "vuq_geometry/interface/query/curve/gm_CheckOnNbs.h"
#include "vuq_geometry/interface/query/curve/gm_ReSetKnot.h"
#include "vuq_geometry/interface/query/curve_on_surface/gm_CheckCurveOnSurf3.h"
#include "vuq_geometry/interface/utility/gm_CreateLineNbc.h"
#include "vuq_heal/primitives/vertex_terminal/hl_FitEdgeTermsToVertex.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_topology/illegal_face/ax_DivideIllegalFace.h"
#include "vuq_topology/illegal_face/ax_IsSliverFace.h"
#include "vuq_topology/illegal_face/ax_MergeIdenticalEdges.h"
#include "vuq_topology/seam_pole/ax_RemoveEdgeAndMergeVertex.h"
#include "vuq_topology/seam_pole/ax_brkedg.h"
#include "vuq_utility/KutAxBlock.h"
#include "vuq_utility/ax_ShowMessageString.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_curve.h"
#include "nurbs/analysis/nwBrkNb3.h"
#include "nurbs/nw/nw_split.h"
#include "nurbs/zb/zb_record.h"
#include "vecmath/hx_vector.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

namespace {

const char* const ONE = "st_RemoveAcutePortion";
const char* const JOIN = "st_SimplifySequentialEdges";
const char* const CONNECT = "st_EdgesShouldBeConnected";
const char* const SPIKE = "st_RemoveOneAcutePortion";
const char* const BODY = "ax_RemoveFaceAcutePortionInBody";

const double ST_PI = 3.14159265358979323846;
const double ST_DEG_PER_RAD = 57.29577951308232;

ZB_TOL st_ZbTol(const double adTol[3])
{
    return ZB_TOL{adTol[0], adTol[1], adTol[2]};
}

// Asked in three places: it adds the angle test to a pair, fits the edge ends after a merge, and
// lets the join mode go on to the spikes.
bool st_Proe()
{
    return ax_GetFlagToConvertFromProeToProe(ax_GetModel()) != 0;
}

// The sliver tolerance: the largest of tolerances 6 and 0 and the model's
// tolerance for merging small faces. iTol6 and iTol0 are the sites' codes.
int st_SliverTol(const char* acName, int iTol6, int iTol0, double* pdS)
{
    double d6 = 0.0, d0 = 0.0;
    if (const int iRc = ax_GetTolByIndex(6, &d6))
        return st_StepFail(acName, iTol6, iRc, "ax_GetTolByIndex");
    if (const int iRc = ax_GetTolByIndex(0, &d0))
        return st_StepFail(acName, iTol0, iRc, "ax_GetTolByIndex");
    *pdS = std::max({d6, d0, ax_GetTol4MergingSmallFace(ax_GetModel())});
    return 0;
}

int st_CountUvc(AX_ELEMENT* pzLoop, int* pn)
{
    KutAxBlock<AX_ELEMENT*> zUvc;
    return ax_GetLoopAllUVc(pzLoop, pn, zUvc.Out());
}

// The face's id for messages: -1 when it cannot be read or is not positive.
int32_t st_FaceId(AX_ELEMENT* pzFace)
{
    int32_t iId = -1;
    // An id of 0 or less counts as unreadable, so callers need only test iId > 0.
    if (pzFace == nullptr || ax_getidx(pzFace, &iId) != 0 || iId <= 0)
        return -1;
    return iId;
}

// Formatted into a buffer of its own, cut at its size.
void st_ShowForFace(const char* acFormat, const char* acName, int32_t iId)
{
    // The format has to take the name first and the id second, as %s and %d; the compiler cannot
    // check a format passed in this way.
    char ac[512];
    std::snprintf(ac, sizeof ac, acFormat, acName, static_cast<int>(iId));
    ax_ShowMessageString(1, 1, ac);
}

void st_ShowForName(const char* acFormat, const char* acName)
{
    char ac[512];
    std::snprintf(ac, sizeof ac, acFormat, acName);
    ax_ShowMessageString(1, 1, ac);
}

// ---- Spikes ----

struct Side {
    // 1 when the loop runs along the edge in the edge's own direction. It decides whether the
    // curve is reversed for the copy and how t is turned back into a parameter of the edge.
    int iDir = 0;
    AX_ELEMENT* pzEdge = nullptr;
    AX_ELEMENT* pzFar = nullptr;  // a for A (its start), b for B (its end)
    double adFar[3] = {0, 0, 0};
    grh::CurveHolder zCopy;       // starts at the common vertex, over [0, 1]
    // Measured from the common vertex, so 0 is the tip of the spike and 1 this side's own far end.
    double t = 0.0;               // the other far end's foot on the copy
    double dDist = 0.0;
    // Narrowed step by step in st_TryPair: first by distance, then by the face beside the spike,
    // last by comparing the piece with the other edge. A side that drops out is not tested
    // further.
    bool bCandidate = false;
};

// The copy of the edge's curve that starts at the common vertex, over
// [0, 1]; bReverse when the edge runs towards it.
int st_CopyFromCommon(const NW_CURVE* pzCurve, bool bReverse, int iRevCode, int iCopyCode, Side& s)
{
    const int iRc = bReverse ? nwRevNbs(pzCurve, &s.zCopy.p) : nwCpyNbs(pzCurve, &s.zCopy.p);
    if (iRc != 0)
        return st_StepFail(SPIKE, bReverse ? iRevCode : iCopyCode, iRc, bReverse ? "nwRevNbs" : "nwCpyNbs");
    // Both copies must run over the same range, because t is later used as a share of the edge's
    // range and the pieces are compared as whole curves.
    if (const int iNorm = ax_NormalizeCurve(s.zCopy.p))
        return st_StepFail(SPIKE, 44, iNorm, "ax_NormalizeCurve");
    return 0;
}

// A candidate stays only when some knot point of another UV curve of the
// loop lies well off the tangent line at the break point and further off
// it than along it: a face that is itself a thin strip along the spike has
// none, and is left alone.
int st_HasFaceBeside(const double adTol[3], double dS, const std::vector<AX_ELEMENT*>& vUvc, AX_ELEMENT* pzA,
                     AX_ELEMENT* pzB, const double adP[3], const double adTangent[3], bool* pbBeside)
{
    *pbBeside = false;
    for (AX_ELEMENT* pzUvc : vUvc) {
        if (pzUvc == pzA || pzUvc == pzB)
            continue;
        NW_CURVE* pzCurve = nullptr;
        if (const int iRc = ax_GetUvc3DCurveGeometryPtr(pzUvc, &pzCurve); iRc != 0 || pzCurve == nullptr)
            return st_StepFail(SPIKE, 62, iRc, "ax_GetUvc3DCurveGeometryPtr");
        // The knot vector holds order plus control point count entries. It is copied because
        // gm_ReSetKnot works in place, and the curve still belongs to the model.
        std::vector<double> vdKnot(pzCurve->knot, pzCurve->knot + pzCurve->mord + pzCurve->ncpnt);
        int nKnot = static_cast<int>(vdKnot.size());
        // Takes the count in and hands it back. The vector keeps its length, so only the first
        // nKnot entries may be read afterwards.
        if (const int iRc = gm_ReSetKnot(&nKnot, vdKnot.data()))
            return st_StepFail(SPIKE, 63, iRc, "gm_ReSetKnot");
        for (int i = 0; i < nKnot; ++i) {
            double adQ[3] = {0, 0, 0};
            if (const int iRc = ax_gtptvc(adTol, 0, vdKnot[static_cast<size_t>(i)], pzCurve, adQ, nullptr, nullptr))
                return st_StepFail(SPIKE, 64, iRc, "ax_gtptvc");
            double adFoot[3] = {0, 0, 0}, dOff = 0.0;
            // Drops the knot point onto the line through the break point along the tangent: dOff
            // is the distance from that line, and the foot tells how far along it the point lies.
            if (const int iRc = hxVecPtL(adTol[1], adQ, adP, adTangent, adFoot, &dOff))
                return st_StepFail(SPIKE, 65, iRc, "hxVecPtL");
            const double dAlong = std::sqrt((adFoot[0] - adP[0]) * (adFoot[0] - adP[0]) +
                                            (adFoot[1] - adP[1]) * (adFoot[1] - adP[1]) +
                                            (adFoot[2] - adP[2]) * (adFoot[2] - adP[2]));
            // Both conditions must hold. With dS 0.01, a point 3 off the line and 2 along it
            // passes, since 3 exceeds 0.1 and 2. A point 3 off and 5 along fails the second
            // condition, and one 0.05 off fails the first. One passing point is enough.
            if (dOff > 10.0 * dS && dOff > dAlong) {
                *pbBeside = true;
                return 0;
            }
        }
    }
    return 0;
}

// The piece of k's copy up to its foot must run along the other edge.
int st_PieceDuplicates(const double adTol[3], double dS, const Side& k, const Side& other, bool* pbDup)
{
    *pbDup = false;
    // Tells whether the copy can be broken at the foot. If not, as may happen with a foot close to
    // an end, the whole copy stands in for the piece.
    int bSound = 0;
    if (const int iRc = gm_CheckResultOfBreakingNbc(adTol, dS, k.zCopy.p, k.t, &bSound))
        return st_StepFail(SPIKE, 71, iRc, "gm_CheckResultOfBreakingNbc");
    grh::CurveHolder zPiece;
    if (bSound) {
        const ZB_TOL zTol = st_ZbTol(adTol);
        grh::CurveHolder zRest;
        // The first part, from the common vertex to the foot, is the one that is tested; the rest
        // is released with its holder.
        if (const int iRc = nwBrkNb3(&zTol, k.t, k.zCopy.p, &zPiece.p, &zRest.p))
            return st_StepFail(SPIKE, 72, iRc, "nwBrkNb3");
    } else if (const int iRc = nwCpyNbs(k.zCopy.p, &zPiece.p)) {
        return st_StepFail(SPIKE, 73, iRc, "nwCpyNbs");
    }
    if (const int iRc = ax_NormalizeCurve(zPiece.p))
        return st_StepFail(SPIKE, 74, iRc, "ax_NormalizeCurve");
    int bDup = 0;
    // The piece is compared with the whole of the other copy, since both run from the common
    // vertex to about the other far end. For straight, evenly parametrised edges of length 10 and
    // 4, the foot on the longer lies near 0.4, and its part from 0 to 0.4 is held against the full
    // shorter one.
    if (const int iRc = gm_CheckDuplicateNbs2(adTol, dS, zPiece.p, other.zCopy.p, &bDup))
        return st_StepFail(SPIKE, 75, iRc, "gm_CheckDuplicateNbs2");
    *pbDup = bDup != 0;
    return 0;
}

// Whether the pair is to be skipped on the Proe road: the edges or the
// surfaces along them meet at more than the angle limit. A measurement
// that fails is logged and skips the pair.
bool st_AngleSkips(const double adTol[3], AX_ELEMENT* pzEdgeA, AX_ELEMENT* pzEdgeB)
{
    // If the limit cannot be read it stays at -1, which even an angle of 0 exceeds, so the pair is
    // skipped rather than collapsed unchecked.
    double dLimit = -1.0;
    if (ax_GetTolByIndex(3, &dLimit) != 0)
        dLimit = -1.0;
    double dAngle = 0.0;
    AX_ELEMENT* pzCommon = nullptr;
    if (ax_CheckAngleBetweenEdges(pzEdgeA, pzEdgeB, &pzCommon, &dAngle) != 0) {
        ax_ErrorClear(SPIKE, 0, "ax_CheckAngleBetweenEdges", __FILE__, __LINE__);
        return true;
    }
    // The limit is in degrees and the measured angle in radians: 0.02 gives about 1.15 degrees and
    // skips the pair when the limit is 1.
    if (std::fabs(dAngle) * ST_DEG_PER_RAD > dLimit)
        return true;
    for (AX_ELEMENT* pzEdge : {pzEdgeA, pzEdgeB}) {
        double dMin = 0.0, dMax = 0.0;
        if (ax_CheckAngleBetweenSurfaces2(adTol, -1.0, pzEdge, &dMin, nullptr, nullptr, &dMax, nullptr, nullptr) != 0) {
            ax_ErrorClear(SPIKE, 0, "ax_CheckAngleBetweenSurfaces2", __FILE__, __LINE__);
            return true;
        }
        // The angles carry a sign, so the larger magnitude counts. A range from -0.3 to 0.1 is
        // judged by 0.3, about 17.2 degrees.
        if (std::max(std::fabs(dMin), std::fabs(dMax)) * ST_DEG_PER_RAD > dLimit)
            return true;
    }
    return false;
}

// The edge's parameter of a share s of its curve's range: the copies run
// over [0, 1], the edge keeps its own range.
int st_EdgeParam(AX_ELEMENT* pzEdge, double s, double* pdParam)
{
    NW_CURVE* pzCurve = nullptr;
    // A null curve with a zero return is turned into 1, so that the caller sees a failure.
    if (const int iRc = ax_GetEdgeGeometryPtr(pzEdge, &pzCurve); iRc != 0 || pzCurve == nullptr)
        return iRc != 0 ? iRc : 1;
    // The valid range of a NURBS curve runs from knot[order - 1] to knot[control point count], not
    // from the first knot to the last. With a range from 2 to 6, a share of 0.25 gives 3.
    const double t0 = pzCurve->knot[pzCurve->mord - 1], t1 = pzCurve->knot[pzCurve->ncpnt];
    *pdParam = t0 + s * (t1 - t0);
    return 0;
}

// Breaks the chosen edge at the other far end's foot and merges the break
// vertex into that far end. *pbMerged 1 when done.
int st_BreakAndMerge(const double adTol[3], const Side& k, bool bA, AX_ELEMENT* pzOtherFar, AX_ELEMENT* pzOtherEdge,
                     AX_ELEMENT* pzCommon, bool bProe)
{
    // A's copy runs against A when A follows its edge, B's along B when B does.
    const double s = bA ? (k.iDir == 1 ? 1.0 - k.t : k.t) : (k.iDir == 1 ? k.t : 1.0 - k.t);
    double dParam = 0.0;
    // For a side A that follows its edge the copy was reversed, so t = 0.3 on the copy becomes the
    // share 0.7 on the edge. For a side B that follows its edge, 0.3 stays 0.3.
    if (const int iRc = st_EdgeParam(k.pzEdge, s, &dParam))
        return st_StepFail(SPIKE, 42, iRc, "ax_GetEdgeGeometryPtr");
    AX_ELEMENT* pzEdge = k.pzEdge;
    int nPiece = 0;
    KutAxBlock<AX_ELEMENT*> zPiece;
    // Only a positive code ends the step here. After a negative one the number of pieces decides.
    if (const int iRc = ax_brkedg2(&pzEdge, 1, &dParam, adTol[2], &nPiece, zPiece.Out()); iRc > 0)
        return st_StepFail(SPIKE, 81, iRc, "ax_brkedg2");
    if ((nPiece != 1 && nPiece != 2) || zPiece.Get() == nullptr)
        return st_StepFail(SPIKE, 82, nPiece, "cannot break edge");
    // A single piece means that no new vertex was made. First and second are then the same edge,
    // and the end chosen below is the edge's own far end.
    AX_ELEMENT* pzFirst = zPiece[0];
    AX_ELEMENT* pzSecond = nPiece == 2 ? zPiece[1] : zPiece[0];
    AX_ELEMENT* pzBreak = nullptr;
    int iRc = 0, iSite = 0;
    // Both branches find the end of the tip-side piece that is not the common vertex. If A follows
    // its edge, the edge runs from far end to tip, so the break is where the second piece starts.
    // If B follows its edge, it runs from tip to far end, so the break is where the first piece
    // ends.
    const bool bStartOfSecond = bA ? k.iDir == 1 : k.iDir != 1;
    if (bStartOfSecond) {
        iSite = bA ? 83 : 86;
        iRc = ax_GetEdgeStartVertex(pzSecond, &pzBreak);
    } else {
        iSite = bA ? 84 : 85;
        iRc = ax_GetEdgeEndVertex(pzFirst, &pzBreak);
    }
    if (iRc != 0 || pzBreak == nullptr)
        return st_StepFail(SPIKE, iSite, iRc, bStartOfSecond ? "ax_GetEdgeStartVertex" : "ax_GetEdgeEndVertex");
    // The two can already be one vertex, and a vertex must not be merged with itself.
    if (pzBreak != pzOtherFar) {
        AX_ELEMENT* pzMerged = pzBreak;
        if (const int iMerge = ax_mrrkdx(pzOtherFar, &pzMerged))
            return st_StepFail(SPIKE, 87, iMerge, "ax_mrrkdx");
    }
    // The piece between the common vertex and the merged one now runs along
    // the other edge between the same two vertices: one edge of the two, so
    // that the loop uses it there and back and the division drops the pair.
    for (int i = 0; i < nPiece; ++i) {
        AX_ELEMENT *pzStart = nullptr, *pzEnd = nullptr;
        if (ax_GetEdgeVertices(zPiece[static_cast<size_t>(i)], &pzStart, &pzEnd) != 0)
            continue;
        // Both orders are tried, because a piece keeps the direction of its edge, which may run to
        // the common vertex or away from it.
        const bool bAlong = (pzStart == pzCommon && pzEnd == pzOtherFar) || (pzStart == pzOtherFar && pzEnd == pzCommon);
        if (!bAlong)
            continue;
        AX_ELEMENT* apzPair[2] = {pzOtherEdge, zPiece[static_cast<size_t>(i)]};
        if (const int iMergeEdges = ax_MergeIdenticalEdges2(2, apzPair, 2, 0, 1, 1, 0))
            return st_StepFail(SPIKE, 88, iMergeEdges, "ax_MergeIdenticalEdges2");
        break;
    }
    // A failed fit is cleared and does not undo the collapse, which is complete by now.
    if (bProe && hl_FitEdgeTermsToVertex(adTol, pzOtherFar, 0) != 0)
        ax_ErrorClear(SPIKE, 0, "hl_FitEdgeTermsToVertex", __FILE__, __LINE__);
    return 0;
}

// The pair (A, B): 0 with *pbMerged when the spike was collapsed, else 0
// and the next pair is tried.
int st_TryPair(const double adTol[3], double dS, double dShort, bool bProe, const std::vector<AX_ELEMENT*>& vUvc,
               AX_ELEMENT* pzA, AX_ELEMENT* pzB, bool* pbMerged)
{
    *pbMerged = false;
    Side a, b;
    AX_ELEMENT* pzCommon = nullptr;
    // A comes before B in the loop, so A's last vertex and B's first are the common one. Here A's
    // first vertex is its far end.
    if (ax_GetUvcInfoInLoop(pzA, &a.iDir, &a.pzEdge, &a.pzFar, &pzCommon, nullptr, nullptr) != 0 ||
        a.pzFar == nullptr || ax_GetVertexGeometry(a.pzFar, a.adFar) != 0)
        return st_StepFail(SPIKE, 31, 0, "ax_GetUvcInfoInLoop");
    // B's far end is its last vertex. The first is not requested, since the common vertex is
    // already known from A.
    if (ax_GetUvcInfoInLoop(pzB, &b.iDir, &b.pzEdge, nullptr, &b.pzFar, nullptr, nullptr) != 0 ||
        b.pzFar == nullptr || ax_GetVertexGeometry(b.pzFar, b.adFar) != 0)
        return st_StepFail(SPIKE, 32, 0, "ax_GetUvcInfoInLoop");
    int bDegen = 0;
    if (const int iRc = ax_CheckUvcDegen(pzA, &bDegen))
        return st_StepFail(SPIKE, 33, iRc, "ax_CheckUvcDegen");
    if (bDegen)
        return 0;
    if (const int iRc = ax_CheckUvcDegen(pzB, &bDegen))
        return st_StepFail(SPIKE, 34, iRc, "ax_CheckUvcDegen");
    // A loop that uses one edge there and back has no second edge to break against.
    if (bDegen || a.pzEdge == b.pzEdge)
        return 0;
    if (bProe && st_AngleSkips(adTol, a.pzEdge, b.pzEdge))
        return 0;
    NW_CURVE* apzCurve[2] = {nullptr, nullptr};
    Side* apSide[2] = {&a, &b};
    for (int i = 0; i < 2; ++i) {
        int bShort = 0;
        // An edge judged short rules out the pair before its curve is fetched; the limit is
        // tolerance 5, not the sliver tolerance.
        if (const int iRc = ax_CheckShortCurve2(dShort, apSide[i]->pzEdge, 1, &bShort))
            return st_StepFail(SPIKE, 41, iRc, "ax_CheckShortCurve2");
        if (bShort)
            return 0;
        if (const int iRc = ax_GetEdgeGeometryPtr(apSide[i]->pzEdge, &apzCurve[i]); iRc != 0 || apzCurve[i] == nullptr)
            return st_StepFail(SPIKE, 42, iRc, "ax_GetEdgeGeometryPtr");
        int iOpen = 0;
        if (const int iRc = ac_GetNbcOpnCls(apzCurve[i], &iOpen))
            return st_StepFail(SPIKE, 43, iRc, "ac_GetNbcOpnCls");
        if (iOpen == 1 || iOpen == 2)
            return 0;
    }
    // A runs towards the common vertex, so a curve that follows the loop ends there and has to be
    // reversed.
    if (const int iRc = st_CopyFromCommon(apzCurve[0], a.iDir == 1, 44, 45, a))
        return iRc;
    // B runs away from the common vertex, so the condition is the opposite of A's: the curve is
    // reversed when it does not follow the loop.
    if (const int iRc = st_CopyFromCommon(apzCurve[1], b.iDir != 1, 46, 47, b))
        return iRc;
    // The feet are taken crosswise: B's far end is dropped onto A's copy, and A's far end onto
    // B's. Usually the shorter edge's far end lands close to the longer edge and marks the place
    // to break it.
    if (const int iRc = ax_cvprp0(adTol, adTol[2], a.zCopy.p, b.adFar, &a.t, nullptr, &a.dDist))
        return st_StepFail(SPIKE, 51, iRc, "ax_cvprp0");
    if (const int iRc = ax_cvprp0(adTol, adTol[2], b.zCopy.p, a.adFar, &b.t, nullptr, &b.dDist))
        return st_StepFail(SPIKE, 52, iRc, "ax_cvprp0");
    // The comparison is strict, so a far end exactly dS away does not make a candidate.
    a.bCandidate = a.dDist < dS;
    b.bCandidate = b.dDist < dS;
    for (int i = 0; i < 2; ++i) {
        Side& k = *apSide[i];
        if (!k.bCandidate)
            continue;
        double adP[3] = {0, 0, 0}, adTangent[3] = {0, 0, 0};
        // The point and tangent at the foot fix the line against which the rest of the loop is
        // measured.
        if (const int iRc = ax_gtptvc(adTol, 1, k.t, k.zCopy.p, adP, adTangent, nullptr))
            return st_StepFail(SPIKE, 61, iRc, "ax_gtptvc");
        bool bBeside = false;
        if (const int iRc = st_HasFaceBeside(adTol, dS, vUvc, pzA, pzB, adP, adTangent, &bBeside))
            return iRc;
        k.bCandidate = bBeside;
    }
    for (int i = 0; i < 2; ++i) {
        Side& k = *apSide[i];
        if (!k.bCandidate)
            continue;
        bool bDup = false;
        // The other side is apSide[1 - i], so A is held against B and B against A.
        if (const int iRc = st_PieceDuplicates(adTol, dS, k, *apSide[1 - i], &bDup))
            return iRc;
        k.bCandidate = bDup;
    }
    if (!a.bCandidate && !b.bCandidate)
        return 0;
    // With both sides left, the one with the smaller gap is broken, and a tie goes to A. Gaps of
    // 0.002 for A and 0.005 for B break A at the foot of B's far end.
    const bool bBreakA = a.bCandidate && (!b.bCandidate || !(a.dDist > b.dDist));
    if (const int iRc = st_BreakAndMerge(adTol, bBreakA ? a : b, bBreakA, bBreakA ? b.pzFar : a.pzFar,
                                         bBreakA ? b.pzEdge : a.pzEdge, pzCommon, bProe))
        return iRc;
    *pbMerged = true;
    return 0;
}

// ---- Sequential edges ----

int st_LoopInfo(AX_ELEMENT* pzUvc, int* piDir, AX_ELEMENT** ppzEdge, AX_ELEMENT** ppzFirst, AX_ELEMENT** ppzLast)
{
    *ppzFirst = *ppzLast = nullptr;
    return ax_GetUvcInfoInLoop(pzUvc, piDir, ppzEdge, ppzFirst, ppzLast, nullptr, nullptr);
}

// The faces of the edge when they are exactly two different ones, one of
// them F: the other in *ppzOther, else null.
int st_OtherFace(AX_ELEMENT* pzEdge, AX_ELEMENT* pzFace, AX_ELEMENT** ppzOther)
{
    *ppzOther = nullptr;
    int n = 0;
    KutAxBlock<AX_ELEMENT*> zFace;
    if (const int iRc = ax_GetEdgeAllFace(pzEdge, &n, zFace.Out()))
        return iRc;
    // A border edge has one face and an edge where several sheets meet has more than two, while a
    // seam names the same face twice. None of these has one clear neighbour. The count is tested
    // first, so the entries are read only when two exist.
    if (n != 2 || zFace[0] == zFace[1])
        return 0;
    if (zFace[0] == pzFace)
        *ppzOther = zFace[1];
    else if (zFace[1] == pzFace)
        *ppzOther = zFace[0];
    return 0;
}

}  // namespace

// Works on the curve of the edge beneath the UV curve, so the neighbouring face that shares the
// edge sees the new shape too. The vertices are not moved; st_SimplifySequentialEdges moves the
// common one itself before it calls this.
int st_ReplaceUvcEdgeGeometry(AX_ELEMENT* pzUvc, const NW_CURVE* pzNew)
{
    static const char* const acName = "st_ReplaceUvcEdgeGeometry";
    AX_ELEMENT* pzEdge = nullptr;
    if (const int iRc = ax_GetUvcEdge(pzUvc, &pzEdge); iRc != 0 || pzEdge == nullptr)
        return st_StepFail(acName, 11, iRc, "ax_GetUvcEdge");
    AX_ELEMENT* pzCurve = nullptr;
    if (const int iRc = ax_GetEdgeCurve(pzEdge, &pzCurve); iRc != 0 || pzCurve == nullptr)
        return st_StepFail(acName, 12, iRc, "ax_GetEdgeCurve");
    if (const int iRc = ax_ReplaceCurveGeometry(pzCurve, pzNew))
        return st_StepFail(acName, 13, iRc, "ax_ReplaceCurveGeometry");
    return 0;
}

// Measures the vertex's gap to the face before the whole curve, so a vertex already too far off
// gives the answer 0 without the costlier check. That case is an answer, not an error, and the
// return value is 0 as well.
int st_CheckCurveSurfaceGap(const double adTol[3], double dTol, AX_ELEMENT* pzFace, AX_ELEMENT* pzVertex,
                            const NW_CURVE* pzCurve, int* pbOnSurf)
{
    static const char* const acName = "st_CheckCurveSurfaceGap";
    if (pbOnSurf == nullptr || adTol == nullptr || pzCurve == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pbOnSurf = 0;
    NF_SURFACE* pzSurface = nullptr;
    if (const int iRc = ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface); iRc != 0 || pzSurface == nullptr)
        return st_StepFail(acName, 11, iRc, "ax_GetFaceSurfGeometryPtr");
    double dGap = 0.0, adUv[2] = {0, 0};
    if (const int iRc = ax_GetVertexSurfGap2(pzVertex, pzFace, &dGap, adUv))
        return st_StepFail(acName, 12, iRc, "ax_GetVertexSurfGap2");
    if (dGap > dTol)
        return 0;
    if (const int iRc = gm_CheckCurveOnSurf3(adTol, dTol, pzCurve, pzSurface, nullptr, nullptr, pbOnSurf, nullptr))
        return st_StepFail(acName, 21, iRc, "gm_CheckCurveOnSurf3");
    return 0;
}

// Compares the greatest curvature with the inverse of the smallest allowed radius. For a radius of
// 0.5 the limit is 2: a curvature of 2.5 is too much, while exactly 2 still passes.
int st_CheckNbcCurvature(const double adTol[3], double dRadius, const NW_CURVE* pzCurve, int* pbTooCurved)
{
    static const char* const acName = "st_CheckNbcCurvature";
    if (pbTooCurved == nullptr || adTol == nullptr || pzCurve == nullptr)
        return ax_Fail(acName, 1, "NULL Input");
    *pbTooCurved = 0;
    // Written with a negation so that a radius that is not a number is refused too. The second
    // condition keeps zero out of the division below when the tolerance itself is 0.
    if (!(dRadius >= adTol[1]) || dRadius <= 0.0)
        return ax_Fail(acName, 2, "illegal radius");
    double dMax = 0.0;
    if (const int iRc = gm_CalcNbcMaxCurvature(adTol, pzCurve, 1.0 / dRadius, &dMax, nullptr))
        return st_StepFail(acName, 12, iRc, "gm_CalcNbcMaxCurvature");
    *pbTooCurved = dMax > 1.0 / dRadius ? 1 : 0;
    return 0;
}

// Decides without changing the model whether two consecutive edges should become one, and prepares
// the new geometry. Two cases qualify: a spike, whose edges double back on each other, and a
// straight run, whose edges both lie on the chord between their far ends. In either case the
// common vertex is to move to B's far end. The two lines pass to the caller, which must release
// them; until the answer is yes they are null.
int st_EdgesShouldBeConnected(const double adTol[3], double dS, AX_ELEMENT* pzFace, AX_ELEMENT* pzA, AX_ELEMENT* pzB,
                              int* pbConnect, AX_ELEMENT** ppzVertex, double adPoint[3], NW_CURVE** ppzLineA,
                              NW_CURVE** ppzLineB)
{
    return KXU_GUARD_RC(CONNECT, static_cast<int>(AX_RC_INTERNAL), [&]() -> int {
        if (pbConnect == nullptr || ppzVertex == nullptr || adPoint == nullptr || ppzLineA == nullptr ||
            ppzLineB == nullptr || adTol == nullptr)
            return ax_Fail(CONNECT, 1, "NULL pointer");
        *pbConnect = 0;
        *ppzVertex = nullptr;
        *ppzLineA = *ppzLineB = nullptr;
        int iDirA = 0, iDirB = 0;
        AX_ELEMENT *pzEdgeA = nullptr, *pzEdgeB = nullptr;
        AX_ELEMENT *pzFarA = nullptr, *pzEndA = nullptr, *pzStartB = nullptr, *pzFarB = nullptr;
        if (const int iRc = st_LoopInfo(pzA, &iDirA, &pzEdgeA, &pzFarA, &pzEndA))
            return st_StepFail(CONNECT, 11, iRc, "ax_GetUvcInfoInLoop");
        if (const int iRc = st_LoopInfo(pzB, &iDirB, &pzEdgeB, &pzStartB, &pzFarB))
            return st_StepFail(CONNECT, 11, iRc, "ax_GetUvcInfoInLoop");
        if (iDirA == 0 || iDirB == 0)
            return 0;
        // Two edges between the same pair of vertices form a ring. Joining them would leave an
        // edge from a vertex to itself.
        if (pzEdgeA == pzEdgeB || pzEndA == nullptr || pzEndA != pzStartB || pzFarA == pzFarB)
            return 0;
        AX_ELEMENT* pzCommon = pzEndA;
        int nVxe = 0;
        KutAxBlock<AX_ELEMENT*> zVxe;
        if (const int iRc = ax_GetVertexAllVxe(pzCommon, &nVxe, zVxe.Out()))
            return st_StepFail(CONNECT, 12, iRc, "ax_GetVertexAllVxe");
        // Just these two edges may meet at the vertex, since moving it would pull the end of a
        // third one along.
        if (nVxe != 2)
            return 0;
        AX_ELEMENT *pzOtherA = nullptr, *pzOtherB = nullptr;
        if (const int iRc = st_OtherFace(pzEdgeA, pzFace, &pzOtherA))
            return st_StepFail(CONNECT, 21, iRc, "ax_GetEdgeAllFace");
        if (const int iRc = st_OtherFace(pzEdgeB, pzFace, &pzOtherB))
            return st_StepFail(CONNECT, 21, iRc, "ax_GetEdgeAllFace");
        // Both edges must separate the same two faces, or the joined edge would border one face on
        // part of its length and another on the rest.
        if (pzOtherA == nullptr || pzOtherA != pzOtherB)
            return 0;
        AX_ELEMENT* pzOther = pzOtherA;
        double adA[3] = {0, 0, 0}, adB[3] = {0, 0, 0};
        if (const int iRc = ax_GetVertexGeometry(pzFarA, adA))
            return st_StepFail(CONNECT, 31, iRc, "ax_GetVertexGeometry");
        if (const int iRc = ax_GetVertexGeometry(pzFarB, adB))
            return st_StepFail(CONNECT, 32, iRc, "ax_GetVertexGeometry");
        const double d = std::sqrt((adA[0] - adB[0]) * (adA[0] - adB[0]) + (adA[1] - adB[1]) * (adA[1] - adB[1]) +
                                   (adA[2] - adB[2]) * (adA[2] - adB[2]));
        // Far ends that practically coincide count as apart too. They are thus kept out of the
        // spike case and are turned away before a chord is built.
        const bool bApart = d > dS || d < adTol[0];
        std::copy(adB, adB + 3, adPoint);
        double dAngle = 0.0;
        AX_ELEMENT* pzAt = nullptr;
        const int iAngle = ax_CheckAngleBetweenEdges(pzEdgeA, pzEdgeB, &pzAt, &dAngle);
        if (iAngle > 0)
            return st_StepFail(CONNECT, 40, iAngle, "ax_CheckAngleBetweenEdges");
        // No direction at the common vertex (a vanishing derivative): no
        // way to tell a spike from a straight run.
        if (iAngle < 0)
            return 0;
        // The angle is measured between the edges at the common vertex: near 0 they fold back on
        // each other, near pi they continue straight on. Beyond a right angle the pair cannot be a
        // spike.
        const bool bOpen = std::fabs(dAngle) > ST_PI / 2;
        NW_CURVE *pzCurveA = nullptr, *pzCurveB = nullptr;
        if (ax_GetEdgeGeometryPtr(pzEdgeA, &pzCurveA) != 0 || pzCurveA == nullptr ||
            ax_GetEdgeGeometryPtr(pzEdgeB, &pzCurveB) != 0 || pzCurveB == nullptr)
            return st_StepFail(CONNECT, 41, 0, "ax_GetEdgeGeometryPtr");
        int bDuplicate = 0;
        // With this setting bDuplicate stays 0, so the spike case cannot arise. The pair goes on
        // to the straight-run test only if at least one curve bends more tightly than the model
        // allows.
        if (st_RepairSwitch(AX_SW_PARASOLID_CONVERSION_TYPE) == 2) {
            const double r = ax_GetModelMinCurvatureRadiusCrv(ax_GetModel());
            int bCurvedA = 0, bCurvedB = 0;
            if (const int iRc = st_CheckNbcCurvature(adTol, r, pzCurveA, &bCurvedA))
                return st_StepFail(CONNECT, 43, iRc, "st_CheckNbcCurvature");
            if (const int iRc = st_CheckNbcCurvature(adTol, r, pzCurveB, &bCurvedB))
                return st_StepFail(CONNECT, 43, iRc, "st_CheckNbcCurvature");
            if (!bCurvedA && !bCurvedB)
                return 0;
        } else if (const int iRc = gm_CheckDuplicateNbs2(adTol, dS, pzCurveA, pzCurveB, &bDuplicate)) {
            return st_StepFail(CONNECT, 45, iRc, "gm_CheckDuplicateNbs2");
        }
        // For example, with dS 0.05, far ends 0.03 apart, an angle of 0.01 and curves found to be
        // duplicates, the pair is a spike and the chord tests are skipped.
        const bool bSpike = !bApart && !bOpen && bDuplicate;
        if (!bSpike) {
            // Far ends that coincide have no chord to lie on.
            if (d < adTol[0])
                return 0;
            double dTol0 = 0.0;
            if (const int iRc = ax_GetTolByIndex(0, &dTol0))
                return st_StepFail(CONNECT, 50, iRc, "ax_GetTolByIndex");
            grh::CurveHolder zChord;
            if (const int iRc = gm_CreateLineNbc(adA, adB, &zChord.p))
                return st_StepFail(CONNECT, 51, iRc, "gm_CreateLineNbc");
            int bOn = 0;
            // Each edge may stray from the chord by twice tolerance 0, whereas the chord may leave
            // the surfaces by that tolerance only once.
            if (const int iRc = gm_CheckOnNbs(adTol, 2 * dTol0, pzCurveA, zChord.p, &bOn))
                return st_StepFail(CONNECT, 52, iRc, "gm_CheckOnNbs");
            if (!bOn)
                return 0;
            if (const int iRc = gm_CheckOnNbs(adTol, 2 * dTol0, pzCurveB, zChord.p, &bOn))
                return st_StepFail(CONNECT, 53, iRc, "gm_CheckOnNbs");
            if (!bOn)
                return 0;
            if (const int iRc = st_CheckCurveSurfaceGap(adTol, dTol0, pzFace, pzFarA, zChord.p, &bOn))
                return st_StepFail(CONNECT, 54, iRc, "st_CheckCurveSurfaceGap");
            if (!bOn)
                return 0;
            // The joined edge is shared, so the chord has to lie on the neighbour's surface as
            // well as on this face's.
            if (const int iRc = st_CheckCurveSurfaceGap(adTol, dTol0, pzOther, pzFarA, zChord.p, &bOn))
                return st_StepFail(CONNECT, 55, iRc, "st_CheckCurveSurfaceGap");
            if (!bOn)
                return 0;
        }
        grh::CurveHolder zLineA, zLineB;
        // The line keeps the direction of A's edge, so its ends still match the edge's start and
        // end vertices once the common vertex has moved to adB.
        if (const int iRc = iDirA == 1 ? gm_CreateLineNbc(adA, adB, &zLineA.p) : gm_CreateLineNbc(adB, adA, &zLineA.p))
            return st_StepFail(CONNECT, 61, iRc, "st_CreateNbcLine");
        // B shrinks to a point. With A from 0 to 5 and B from 5 to 9 on a line, A then reaches
        // from 0 to 9, the common vertex sits at 9, and B has no length left.
        if (const int iRc = gm_CreateLineNbc(adB, adB, &zLineB.p))
            return st_StepFail(CONNECT, 62, iRc, "st_CreateNbcLine");
        *ppzLineA = zLineA.Release();
        *ppzLineB = zLineB.Release();
        *ppzVertex = pzCommon;
        *pbConnect = 1;
        return 0;
    });
}

// Joins the first pair that qualifies and returns, because the loop's list and count no longer
// hold after the removal. The caller repeats the call while *pbChanged is 1.
int st_SimplifySequentialEdges(AX_ELEMENT** ppzFace, int* pbChanged)
{
    return KXU_GUARD_RC(JOIN, static_cast<int>(AX_RC_INTERNAL), [&]() -> int {
        if (ppzFace == nullptr || pbChanged == nullptr)
            return ax_Fail(JOIN, 1, "NULL pointer");
        if (*ppzFace == nullptr)
            return ax_Fail(JOIN, 2, "NULL pointer");
        *pbChanged = 0;
        AX_ELEMENT* pzFace = *ppzFace;
        double adTol[3] = {0, 0, 0};
        if (const int iRc = ax_GetTol(adTol))
            return st_StepFail(JOIN, 5, iRc, "ax_GetTol");
        double dS = 0.0;
        if (const int iRc = st_SliverTol(JOIN, 3, 6, &dS))
            return iRc;
        int nLoop = 0;
        KutAxBlock<AX_ELEMENT*> zLoop;
        if (const int iRc = ax_GetFaceAllLoop(pzFace, &nLoop, zLoop.Out()))
            return st_StepFail(JOIN, 11, iRc, "ax_GetFaceAllLoop");
        // Faces with holes are left alone, as are loops of one or two edges below, where a join
        // would leave no proper boundary.
        if (nLoop != 1)
            return 0;
        AX_ELEMENT* pzLoop = zLoop[0];
        int nUvc = 0;
        if (const int iRc = st_CountUvc(pzLoop, &nUvc))
            return st_StepFail(JOIN, 12, iRc, "ax_GetLoopAllUVc");
        if (nUvc <= 2)
            return 0;
        AX_ELEMENT* pzFirst = nullptr;
        if (const int iRc = ax_GetLoopFirstUvc(pzLoop, &pzFirst); iRc != 0 || pzFirst == nullptr)
            return st_StepFail(JOIN, 13, iRc, "ax_GetLoopFirstUvc");
        AX_ELEMENT* pzA = pzFirst;
        // Once round the loop; the count bounds a ring that does not close.
        for (int i = 0; i < nUvc; ++i) {
            AX_ELEMENT* pzB = nullptr;
            if (const int iRc = ax_GetUvcNextInLoop(pzA, &pzB); iRc != 0 || pzB == nullptr)
                return st_StepFail(JOIN, 21, iRc, "ax_GetUvcNextInLoop");
            // A UV curve that follows itself is alone in its loop and has no partner.
            if (pzB == pzA)
                return 0;
            int bConnect = 0;
            AX_ELEMENT* pzCommon = nullptr;
            double adPoint[3] = {0, 0, 0};
            grh::CurveHolder zLineA, zLineB;
            if (const int iRc = st_EdgesShouldBeConnected(adTol, dS, pzFace, pzA, pzB, &bConnect, &pzCommon, adPoint,
                                                          &zLineA.p, &zLineB.p))
                return st_StepFail(JOIN, 22, iRc, "st_EdgesShouldBeConnected");
            if (bConnect) {
                // The vertex and both curves are changed before the edge goes. By then B's edge
                // has no length and its two vertices lie at the same place, so merging them shifts
                // nothing.
                if (const int iRc = ax_ReplaceVertexGeometry(pzCommon, adPoint))
                    return st_StepFail(JOIN, 31, iRc, "ax_ReplaceVertexGeometry");
                if (const int iRc = st_ReplaceUvcEdgeGeometry(pzA, zLineA.p))
                    return st_StepFail(JOIN, 32, iRc, "st_ReplaceUvcEdgeGeometry");
                if (const int iRc = st_ReplaceUvcEdgeGeometry(pzB, zLineB.p))
                    return st_StepFail(JOIN, 33, iRc, "st_ReplaceUvcEdgeGeometry");
                AX_ELEMENT* pzEdge = nullptr;
                if (const int iRc = ax_GetUvcEdge(pzB, &pzEdge); iRc != 0 || pzEdge == nullptr)
                    return st_StepFail(JOIN, 34, iRc, "ax_GetUvcEdge");
                if (const int iRc = ax_RemoveEdgeAndMergeVertex(1, &pzEdge))
                    return st_StepFail(JOIN, 35, iRc, "ax_RemoveEdgeAndMergeVertex");
                // Success is judged by the loop having become shorter. If the count stays the
                // same, the answer 0 stops the caller from trying the same pair again.
                int nAfter = 0;
                if (const int iRc = st_CountUvc(pzLoop, &nAfter))
                    return st_StepFail(JOIN, 36, iRc, "ax_GetLoopAllUVc");
                *pbChanged = nAfter < nUvc ? 1 : 0;
                return 0;
            }
            pzA = pzB;
            // Back at the start, the closing pair of last and first has been tried as well.
            if (pzA == pzFirst)
                break;
        }
        return 0;
    });
}

// Collapses one spike at most and then divides the face, so that the doubled edge drops out.
// Afterwards *ppzFace is the face to go on with, or null when there is no single one. *pbChanged
// is 1 only when a spike went and another round makes sense.
int st_RemoveOneAcutePortion(AX_ELEMENT** ppzFace, int* pbChanged)
{
    return KXU_GUARD_RC(SPIKE, static_cast<int>(AX_RC_INTERNAL), [&]() -> int {
        if (ppzFace == nullptr || *ppzFace == nullptr || pbChanged == nullptr)
            return ax_Fail(SPIKE, 1, "input NULL pointer");
        *pbChanged = 0;
        double adTol[3] = {0, 0, 0};
        if (const int iRc = ax_GetTol(adTol))
            return st_StepFail(SPIKE, 2, iRc, "ax_GetTol");
        double dS = 0.0, dShort = 0.0;
        if (const int iRc = st_SliverTol(SPIKE, 3, 4, &dS))
            return iRc;
        if (const int iRc = ax_GetTolByIndex(5, &dShort))
            return st_StepFail(SPIKE, 5, iRc, "ax_GetTolByIndex");
        const bool bProe = st_Proe();

        // A face that is a sliver as a whole is not touched, since its long sides lie as close
        // together as those of a spike.
        int bSliver = 0;
        const int iSliverMode = st_RepairSwitch(AX_SW_USE_UV3D_IN_HEALING) == 1 ? 1 : 0;
        if (const int iRc = ax_IsSliverFace2(iSliverMode, dS, *ppzFace, &bSliver, nullptr, nullptr, nullptr, nullptr,
                                             nullptr))
            return st_StepFail(SPIKE, 6, iRc, "ax_IsSliverFace2");
        if (bSliver)
            return 0;
        if (const int iRc = ax_RemoveSpikeUvcFromFace(ppzFace))
            return st_StepFail(SPIKE, 11, iRc, "ax_RemoveSpikeUvcFromFace");
        // The call above takes the face by address and can leave none, so everything from here on
        // reads *ppzFace anew.
        if (*ppzFace == nullptr)
            return 0;
        AX_ELEMENT* pzLoop = nullptr;
        const int iOuter = ax_GetFaceFirstOuterLoop(*ppzFace, &pzLoop);
        // A face without a loop, or without an outer one, has no boundary to work on. Other
        // nonzero codes are real failures.
        if (iOuter == AX_OUTER_LOOP_NO_LOOP || iOuter == AX_OUTER_LOOP_NONE)
            return 0;
        if (iOuter != 0 || pzLoop == nullptr)
            return st_StepFail(SPIKE, 21, iOuter, "ax_GetFaceFirstOuterLoop");
        int nUvc = 0;
        KutAxBlock<AX_ELEMENT*> zUvc;
        if (const int iRc = ax_GetLoopAllUVc(pzLoop, &nUvc, zUvc.Out()))
            return st_StepFail(SPIKE, 22, iRc, "ax_GetLoopAllUVc");
        if (nUvc < 3)
            return 0;
        const std::vector<AX_ELEMENT*> vUvc(zUvc.Get(), zUvc.Get() + nUvc);
        bool bMerged = false;
        // The pairs run round the loop and close it: four UV curves give (0,1), (1,2), (2,3) and
        // (3,0). The loop stops at the first merge, because vUvc then no longer describes the
        // boundary.
        for (int t = 0; t < nUvc && !bMerged; ++t)
            if (const int iRc = st_TryPair(adTol, dS, dShort, bProe, vUvc, vUvc[static_cast<size_t>(t)],
                                           vUvc[static_cast<size_t>((t + 1) % nUvc)], &bMerged))
                return iRc;
        if (!bMerged)
            return 0;

        // The id and the old pointer are saved before the division, which may replace *ppzFace and
        // delete the old record.
        const int32_t iId = st_FaceId(*ppzFace);
        AX_ELEMENT* pzOld = *ppzFace;
        int bDivided = 0, nFace = 0;
        KutAxBlock<AX_ELEMENT*> zFace;
        if (const int iRc = ax_DivideIllegalFace(ppzFace, &bDivided, &nFace, zFace.Out()))
            return st_StepFail(SPIKE, 91, iRc, "ax_DivideIllegalFace");
        // The spike is gone whether or not the division made new faces.
        *pbChanged = 1;
        if (ax_GetDebugLevel() >= 1) {
            if (iId > 0)
                st_ShowForFace("(%s) acute portion of face %d is removed.", SPIKE, iId);
            else
                st_ShowForName("(%s) acute portion of face (cannot get face id) is removed.", SPIKE);
        }
        if (!bDivided || nFace < 1 || zFace.Get() == nullptr) {
            // Without a division the face usually stays as it is. If it was cleared and just one
            // new face came back, that one takes its place. *pbChanged is still 1, so the caller
            // looks for a further spike.
            if (*ppzFace == nullptr && nFace == 1 && zFace.Get() != nullptr)
                *ppzFace = zFace[0];
            return 0;
        }
        // The division leaves the old face for its caller; by id, since it
        // may have gone on the way, and never one of the new faces.
        AX_ELEMENT* pzFound = nullptr;
        // Three things must hold before the deletion: the id still leads to a face, that face is
        // the record saved above, and it is not among the new ones. A reused id or a face that was
        // kept thus cannot be deleted by mistake.
        if (iId > 0 && ax_cmoxid(iId, &pzFound) == 0 && pzFound == pzOld &&
            std::find(zFace.Get(), zFace.Get() + nFace, pzFound) == zFace.Get() + nFace) {
            if (const int iRc = ax_dlfcal(1, pzFound))
                return st_StepFail(SPIKE, 92, iRc, "ax_dlfcal");
        }
        // One new face is handed on for the next round. With several there is no single face to
        // follow, so the caller gets null and ends its loop.
        if (nFace == 1) {
            *ppzFace = zFace[0];
        } else {
            *pbChanged = 0;
            *ppzFace = nullptr;
        }
        return 0;
    });
}

// Runs the rounds for one face. The spike mode goes straight to the second loop. The join mode
// first joins edges and goes on to the spikes only on the Proe road. Another mode does nothing and
// returns 0, even for a null face.
int st_RemoveAcutePortion(AX_ELEMENT* pzFace, int iMode)
{
    return KXU_GUARD_RC(ONE, static_cast<int>(AX_RC_INTERNAL), [&]() -> int {
        if (iMode != AX_ACUTE_REMOVE_SPIKES && iMode != AX_ACUTE_JOIN_FIRST)
            return 0;
        if (pzFace == nullptr)
            return ax_Fail(ONE, 1, "NULL pointer");
        // A face marked as not to be changed is left here, before anything is edited, and the code
        // goes back as it came.
        if (const int iRc = ax_StepFaceForbidden(ONE, AX_STEP_RC_FORBID_MARK, pzFace))
            return iRc;
        // The number of edges at the start bounds both loops. A face with six edges gets at most
        // six rounds of each, so a repair that keeps reporting a change cannot run for ever.
        int nEdge = 0;
        KutAxBlock<AX_ELEMENT*> zEdge;
        if (const int iRc = ax_CollectAllEdgeInFace(pzFace, &nEdge, zEdge.Out()))
            return st_StepFail(ONE, 3, iRc, "ax_CollectAllEdgeInFace");
        // Read now for the messages, since pzRecord may later point to another face or to none.
        const int32_t iId = st_FaceId(pzFace);
        AX_ELEMENT* pzRecord = pzFace;
        if (iMode == AX_ACUTE_JOIN_FIRST) {
            for (int i = 0; i < nEdge; ++i) {
                int bChanged = 0;
                if (const int iRc = st_SimplifySequentialEdges(&pzRecord, &bChanged)) {
                    if (ax_GetDebugLevel() >= 1 && iId > 0)
                        st_ShowForFace("(%s) cannot simplify sequential edges of face %d.", ONE, iId);
                    return st_StepFail(ONE, 11, iRc, "st_SimplifySequentialEdges");
                }
                if (pzRecord == nullptr)
                    return 0;
                // The first round without a join ends this loop; the joins made so far remain.
                if (!bChanged)
                    break;
            }
            if (!st_Proe())
                return 0;
        }
        for (int i = 0; i < nEdge; ++i) {
            int bChanged = 0;
            if (const int iRc = st_RemoveOneAcutePortion(&pzRecord, &bChanged)) {
                if (ax_GetDebugLevel() >= 1 && iId > 0)
                    st_ShowForFace("(%s) cannot remove acute portion of face %d.", ONE, iId);
                return st_StepFail(ONE, 21, iRc, "st_RemoveOneAcutePortion");
            }
            // Either there is no single face left to follow, or no further spike was found. Both
            // are a normal end.
            if (pzRecord == nullptr || !bChanged)
                break;
        }
        return 0;
    });
}

int ax_RemoveFaceAcutePortionInBody(AX_ELEMENT* pzBody, int iMode)
{
    if (pzBody == nullptr)
        return ax_Fail(BODY, 1, "NULL pointer");
    // Faces are found again by id in the current body.
    const StBodyCurrent zCurrent(pzBody);
    if (!zCurrent.Ok())
        return ax_Fail(BODY, 1, "ax_SetCurrentBody");
    // Lives until the walk has returned, so the packed value stays good for each face visited.
    const int32_t aiData[1] = {iMode};
    return st_WalkDone(BODY, "ax_DoForAllWithDataByTableCheckPB",
                       ax_DoForAllWithDataByTableCheckPB(
                           pzBody, AX_LIST_BODY_FACE,
                           [](AX_ELEMENT* pzFace, int64_t lData) {
                               // The callback captures nothing, so the mode reaches it through the
                               // packed 64-bit value.
                               const int32_t* ai = st_UnpackStepData(lData);
                               return ai == nullptr ? ax_Fail(ONE, 1, "NULL pointer")
                                                    : st_RemoveAcutePortion(pzFace, ai[0]);
                           },
                           AX_WALK_GO_ON, st_PackStepData(aiData), AX_STEP_PROGRESS_FROM, AX_STEP_PROGRESS_TO));
}

// The per-body function is a template argument, and the mode is passed on to it unchanged for each
// loaded body.
int ax_RemoveFaceAcutePortionAll(int iMode)
{
    return st_ForEachLoadedBodyWith<ax_RemoveFaceAcutePortionInBody>(iMode);
}
