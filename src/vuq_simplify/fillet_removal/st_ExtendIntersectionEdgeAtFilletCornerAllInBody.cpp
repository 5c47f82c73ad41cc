/*
 * Prolongs the edges marked as fillet face intersection edges beyond their ends until neighbouring
 * ones meet, and joins them there at common vertices. One body-wide entry collects edge ends
 * around the face of each fillet corner, the other collects the two ends that face each other
 * across an end edge. Both hand an ordered list of terminals to st_ExtendIntersectionEdges, which
 * first computes every prolongation and every meeting of neighbours and only then changes the
 * model. The meeting records are shared between neighbouring edges: the vertex that one edge
 * creates or picks is stored there and reused by the next. New edges are made only where an edge
 * meets its two neighbours at different points, and these are appended to the caller's list if
 * there is one.
 */
#include "vuq_simplify/fillet_removal/st_ExtendIntersectionEdgeAtFilletCornerAllInBody.h"

#include "vuq_simplify/fillet_recognition/feature_attributes/sp_CreateFeatureAttr.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_GetInfoFeatureFaceAttr.h"
#include "vuq_simplify/fillet_removal/sp_HandleFilletFaceIntersectionEdge.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_access/element_access/geometry_topology/ac_SetNbcData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/add_copy/ax_MaxElementId.h"
#include "vuq_element/brep_edit/body_marks/ax_AddVertex.h"
#include "vuq_element/brep_edit/body_marks/ax_AttachVertexToEdge.h"
#include "vuq_element/brep_edit/body_marks/ax_GetElmRelatedAttribute.h"
#include "vuq_element/brep_edit/body_marks/ax_mrgvtx.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateCurve.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateEdge.h"
#include "vuq_element/brep_edit/face_geometry/ax_ReplaceCurveGeometry.h"
#include "vuq_element/brep_edit/face_geometry/ax_mxvxid.h"
#include "vuq_geometry/check/curve/gm_CheckResultOfBreakingNbc.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_geometry/interface/query/tolerances/gm_ThreadTolerances.h"
#include "vuq_geometry/interface/utility/gm_GetNbcTerminals.h"
#include "vuq_intersect/surface_surface/int_SsiCrvOneDir.h"
#include "vuq_intersect/surface_surface/int_SsiUtilities.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_curve.h"
#include "nurbs/analysis/itCCbisrch.h"
#include "nurbs/analysis/nwBrkNb3.h"
#include "nurbs/nf/nf_project.h"
#include "nurbs/nw/nw_join.h"
#include "nurbs/zb/zb_record.h"

#include <cmath>
#include <memory>
#include <set>
#include <utility>

namespace {

// Lets st_Curve own a curve, so that each early return below frees it. nwFreNbs wants the address
// of a pointer, hence the call on the local copy.
struct st_CurveFree {
    void operator()(NW_CURVE* p) const { nwFreNbs(&p); }
};
using st_Curve = std::unique_ptr<NW_CURVE, st_CurveFree>;

double st_Distance(const double a[3], const double b[3])
{
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

// The calculation tolerances and model tolerance 0; false with the code
// of the one that failed.
bool st_Tolerances(double adTol[3], double* pdTol0, int* piRc)
{
    // The number stored in *piRc becomes the caller's own error code, 1 or 2, and also selects the
    // name it reports. On success *piRc is left as it was.
    if (ax_GetTol(adTol) != 0) {
        *piRc = 1;
        return false;
    }
    if (ax_GetTolByIndex(0, pdTol0) != 0) {
        *piRc = 2;
        return false;
    }
    return true;
}

// Mode 0: the uv curve is a corner face's and its edge the end edge it
// shares with a fillet face; mode 1: the uv curve is on one of the two faces
// of an end edge, and the mark taken is that of the fillet face there.
int st_GetRelatedIntersectionEdgeAttr(AX_ELEMENT* pzUvc, int iMode, std::vector<IntersectionEdgeTerminal>* pvzTerm)
{
    static const char* const acName = "st_GetRelatedIntersectionEdgeAttr";
    AX_ELEMENT* pzEdge = nullptr;
    if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0 || pzEdge == nullptr)
        return ax_Fail(acName, 11, "ax_GetUvcEdge");
    AX_ELEMENT* pzAttr = nullptr;
    // An end edge can carry the marks of the fillet faces on both of its sides. The face that owns
    // this uv curve decides which mark is meant, so the two uv curves of one end edge can deliver
    // two different marks.
    if (iMode == 1) {
        AX_ELEMENT* pzLoop = nullptr;
        AX_ELEMENT* pzFace = nullptr;
        if (ax_GetUvcLoop(pzUvc, &pzLoop) != 0 || ax_GetLoopFace(pzLoop, &pzFace) != 0 || pzFace == nullptr)
            return ax_Fail(acName, 1, "ax_GetLoopFace");
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        const int iRc = ax_GetElmRelatedAttribute(pzEdge, SP_ATTR_TYPE_FILLET_FACE_INTERSECTION_EDGE, &n, &apz);
        // The array is handed to st_Take before the return code is tested, with a count of 0 after
        // a failure, so that the count of a failed call is not relied on.
        const std::vector<AX_ELEMENT*> vpzMark = st_Take(iRc == 0 ? n : 0, apz);
        if (iRc != 0)
            return ax_Fail(acName, 2, "ax_GetElmRelatedAttribute");
        for (AX_ELEMENT* pzMark : vpzMark) {
            AX_ELEMENT* pzFilletFace = nullptr;
            if (sp_GetInfoFilletFaceIntersectionEdge(pzMark, nullptr, &pzFilletFace, nullptr, nullptr) != 0)
                return ax_Fail(acName, 3, "sp_GetInfoFilletFaceIntersectionEdge");
            // Compared by element identity. If no mark names this face, pzAttr stays null and the
            // uv curve adds no terminal, which is not an error.
            if (pzFilletFace == pzFace) {
                pzAttr = pzMark;
                break;
            }
        }
    } else {
        int bMarked = 0;
        if (sp_IsFilletFaceIntersectionEdge(pzEdge, &bMarked, &pzAttr) != 0)
            return ax_Fail(acName, 12, "sp_IsFilletFaceIntersectionEdge");
        // The attribute output counts only together with the flag, so it is reset when the edge is
        // not marked.
        if (bMarked == 0)
            pzAttr = nullptr;
    }
    if (pzAttr == nullptr)
        return 0;
    // The mark lists the end edge at the start of its intersection edge first and the one at its
    // end second. Which of them this edge equals tells which end has to be prolonged: a match with
    // apzEnd[0] gives bAtStart 1, with apzEnd[1] gives 0. A mark that names this edge in neither
    // place adds nothing.
    AX_ELEMENT* apzEnd[2] = {nullptr, nullptr};
    if (sp_GetInfoFilletFaceIntersectionEdge(pzAttr, nullptr, nullptr, nullptr, apzEnd) != 0)
        return ax_Fail(acName, 13, "sp_GetInfoFilletFaceIntersectionEdge");
    if (pzEdge == apzEnd[0])
        pvzTerm->push_back({pzAttr, 1});
    else if (pzEdge == apzEnd[1])
        pvzTerm->push_back({pzAttr, 0});
    return 0;
}

// Returns the vertex at the end that a terminal refers to, read from the edge as it is now. A
// missing vertex counts as a failure, so after a return of 0 the caller may compare the results
// without a null test.
int st_GetIntersectionEdgeTerminalVertex(AX_ELEMENT* pzAttr, int bAtStart, AX_ELEMENT** ppzVertex)
{
    static const char* const acName = "st_GetIntersectionEdgeTerminalVertex";
    AX_ELEMENT* pzEdge = nullptr;
    if (sp_GetInfoFilletFaceIntersectionEdge(pzAttr, &pzEdge, nullptr, nullptr, nullptr) != 0 || pzEdge == nullptr)
        return ax_Fail(acName, 11, "sp_GetInfoFilletFaceIntersectionEdge");
    const int iRc = bAtStart != 0 ? ax_GetEdgeStartVertex(pzEdge, ppzVertex) : ax_GetEdgeEndVertex(pzEdge, ppzVertex);
    if (iRc != 0 || *ppzVertex == nullptr)
        return ax_Fail(acName, 12, bAtStart != 0 ? "ax_GetEdgeStartVertex" : "ax_GetEdgeEndVertex");
    return 0;
}

// A vertex at the point with the next free id.
bool st_NewVertex(int* piNextVertexId, const double adPoint[3], AX_ELEMENT** ppzVertex)
{
    // The counter holds the last id in use, so it is raised before the call. One caller can
    // therefore make two vertices in a row from a single query: with 17 in use they get 18 and 19.
    return ax_AddVertex(++*piNextVertexId, 0, 0, 0, 0, -1, adPoint, ppzVertex) == 0 && *ppzVertex != nullptr;
}

// One edge of a sequence: P is its previous meeting (this edge's curve is
// P's second), N its next (this edge's curve is N's first).
int st_ModifyExtendedIntersectionEdge(const IntersectionEdgeTerminal& zTerm, const NW_CURVE* pzProlonged,
                                      ExtensionMeetingPoint* pzP, ExtensionMeetingPoint* pzN,
                                      std::vector<AX_ELEMENT*>* pvpzEdge)
{
    static const char* const acName = "st_ModifyExtendedIntersectionEdge";
    double adTol[3], dTol0 = 0.0;
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(acName, 1, "ax_GetTol");
    // Both ids are read anew for each edge, because the edge handled before may have added
    // vertices and an edge.
    int iVertexId = 0, iEdgeId = 0;
    if (ax_mxvxid2(&iVertexId) != 0)
        return ax_Fail(acName, 2, "ax_mxvxid2");
    if (ax_mxegid2(&iEdgeId) != 0)
        return ax_Fail(acName, 3, "ax_mxegid2");
    if (ax_GetTolByIndex(0, &dTol0) != 0)
        return ax_Fail(acName, 4, "ax_GetTolByIndex");

    // Parameters on the prolongation, which is followed outward from the edge's end. The near
    // meeting is where the edge itself will end; the far one, set only when the neighbours meet it
    // at two places, bounds an additional edge beyond it.
    double dNear = 0.0, dFar = 0.0;
    AX_ELEMENT* pzNearVertex = nullptr;
    AX_ELEMENT* pzFarVertex = nullptr;
    bool bFar = false;
    if (pzP->bFound != 0 && pzN->bFound != 0) {
        // Both points lie on this edge's prolongation: it is the second curve of P's pair and the
        // first of N's, hence adPoint2 against adPoint1, and likewise dParam2 against dParam1.
        if (st_Distance(pzP->adPoint2, pzN->adPoint1) < dTol0) {
            // Both neighbours meet this edge at one point: one vertex.
            if (pzP->pzVertex != nullptr && pzN->pzVertex != nullptr && pzP->pzVertex != pzN->pzVertex) {
                // P's vertex survives and N's record is redirected to it, since the neighbour that
                // shares N's record would otherwise pick up the vertex that was merged away.
                AX_ELEMENT* pzGone = pzN->pzVertex;
                if (ax_mrgvtx(pzP->pzVertex, &pzGone) != 0)
                    return ax_Fail(acName, 21, "ax_mrgvtx");
                pzN->pzVertex = pzP->pzVertex;
            } else if (pzP->pzVertex == nullptr && pzN->pzVertex != nullptr) {
                // Only one side has a vertex so far: the other record takes it over, so that both
                // neighbours end at the same one. If both already hold the same vertex, none of
                // these branches applies and nothing has to be done.
                pzP->pzVertex = pzN->pzVertex;
            } else if (pzP->pzVertex != nullptr && pzN->pzVertex == nullptr) {
                pzN->pzVertex = pzP->pzVertex;
            } else if (pzP->pzVertex == nullptr) {
                // Neither neighbour has a vertex yet. It is created once and entered in both
                // records, from which the neighbours take it on their turn.
                if (!st_NewVertex(&iVertexId, pzP->adPoint2, &pzP->pzVertex))
                    return ax_Fail(acName, 22, "ax_AddVertex");
                pzN->pzVertex = pzP->pzVertex;
            }
            dNear = pzP->dParam2;
            pzNearVertex = pzP->pzVertex;
        } else {
            // Two separate meetings need two vertices. Each is created only if the neighbour
            // handled earlier has not already stored one in the shared record.
            if (pzP->pzVertex == nullptr && !st_NewVertex(&iVertexId, pzP->adPoint2, &pzP->pzVertex))
                return ax_Fail(acName, 31, "ax_AddVertex");
            if (pzN->pzVertex == nullptr && !st_NewVertex(&iVertexId, pzN->adPoint1, &pzN->pzVertex))
                return ax_Fail(acName, 32, "ax_AddVertex");
            // The smaller parameter is the nearer meeting. With P at 0.7 and N at 0.3, bPNear is
            // false: the edge is prolonged to 0.3 and ends at N's vertex, and the stretch from 0.3
            // to 0.7 becomes a new edge that ends at P's vertex.
            const bool bPNear = pzP->dParam2 < pzN->dParam1;
            dNear = bPNear ? pzP->dParam2 : pzN->dParam1;
            pzNearVertex = bPNear ? pzP->pzVertex : pzN->pzVertex;
            dFar = bPNear ? pzN->dParam1 : pzP->dParam2;
            pzFarVertex = bPNear ? pzN->pzVertex : pzP->pzVertex;
            bFar = true;
        }
    } else if (pzP->bFound != 0) {
        // Only the previous neighbour is met: the edge is prolonged to that point and no
        // additional edge is needed.
        if (pzP->pzVertex == nullptr && !st_NewVertex(&iVertexId, pzP->adPoint2, &pzP->pzVertex))
            return ax_Fail(acName, 12, "ax_AddVertex");
        dNear = pzP->dParam2;
        pzNearVertex = pzP->pzVertex;
    } else if (pzN->bFound != 0) {
        if (pzN->pzVertex == nullptr && !st_NewVertex(&iVertexId, pzN->adPoint1, &pzN->pzVertex))
            return ax_Fail(acName, 11, "ax_AddVertex");
        dNear = pzN->dParam1;
        pzNearVertex = pzN->pzVertex;
    } else {
        // No neighbour is met: the edge keeps its curve and its vertices, and that counts as
        // success.
        return 0;
    }

    AX_ELEMENT* pzEdge = nullptr;
    if (sp_GetInfoFilletFaceIntersectionEdge(zTerm.pzAttr, &pzEdge, nullptr, nullptr, nullptr) != 0 || pzEdge == nullptr)
        return ax_Fail(acName, 41, "sp_GetInfoFilletFaceIntersectionEdge");
    // The vertex at which the edge ended so far, read before anything is merged. It is replaced by
    // the near meeting's vertex further down.
    AX_ELEMENT* pzTerminal = nullptr;
    if ((zTerm.bAtStart != 0 ? ax_GetEdgeStartVertex(pzEdge, &pzTerminal) : ax_GetEdgeEndVertex(pzEdge, &pzTerminal)) !=
            0 ||
        pzTerminal == nullptr)
        return ax_Fail(acName, 42, "ax_GetEdgeStartVertex");
    AX_ELEMENT* pzCurveElement = nullptr;
    if (ax_GetEdgeCurve(pzEdge, &pzCurveElement) != 0 || pzCurveElement == nullptr)
        return ax_Fail(acName, 43, "ax_GetEdgeCurve");
    NW_CURVE* pzEdgeCurve = nullptr;
    if (ax_GetCurveGeometryPtr(pzCurveElement, &pzEdgeCurve) != 0 || pzEdgeCurve == nullptr)
        return ax_Fail(acName, 44, "ax_GetCurveGeometryPtr");

    // zFirst is the stretch from the old end to the near meeting, zSecond what lies beyond. Either
    // may be null when the meeting is too close to one end of the prolongation to be split off.
    NW_CURVE* pzFirst = nullptr;
    NW_CURVE* pzSecond = nullptr;
    if (st_CalcBrokenNbc(adTol, dTol0, pzProlonged, dNear, &pzFirst, &pzSecond) != 0)
        return ax_Fail(acName, 51, "st_CalcBrokenNbc");
    st_Curve zFirst(pzFirst), zSecond(pzSecond);
    // Without a first piece the meeting practically coincides with the old end, so the curve stays
    // as it is and only the vertices are merged.
    if (zFirst) {
        // The join reads the thread's tolerances too.
        gmThreadTolerances zThreadTol;
        if (!zThreadTol.Set(adTol))
            return ax_Fail(acName, 52, "nfSetTol");
        // The join gets model tolerance 0 as its first value, whereas breaking and searching pass
        // adTol[0] there.
        const ZB_TOL zTol{dTol0, adTol[1], adTol[2]};
        NW_CURVE* pzJoined = nullptr;
        // The order of the arguments follows the end that is prolonged: the new piece goes before
        // the edge's curve at its start and after it at its end. pzEdgeCurve is only read here and
        // is not freed, while the joined curve is owned by zJoined.
        const int iJoin = zTerm.bAtStart != 0 ? nwConNbs(&zTol, zFirst.get(), pzEdgeCurve, &pzJoined)
                                              : nwConNbs(&zTol, pzEdgeCurve, zFirst.get(), &pzJoined);
        st_Curve zJoined(pzJoined);
        if (iJoin != 0 || !zJoined)
            return ax_Fail(acName, 52, "nwConNbs");
        // The geometry is exchanged inside the existing curve element, so the edge goes on
        // referring to the same element and needs no new link.
        if (ax_NormalizeCurve(zJoined.get()) != 0 || ax_ReplaceCurveGeometry(pzCurveElement, zJoined.get()) != 0)
            return ax_Fail(acName, 53, "ax_ReplaceCurveGeometry");
    }
    if (pzTerminal != pzNearVertex) {
        // The meeting's vertex is the one that is kept, because the shared record hands that same
        // vertex to the neighbouring edge. The old end vertex is merged into it.
        AX_ELEMENT* pzGone = pzTerminal;
        if (ax_mrgvtx(pzNearVertex, &pzGone) != 0)
            return ax_Fail(acName, 54, "ax_mrgvtx");
    }
    // The part beyond the near meeting is cut again at the far one. The middle piece becomes the
    // new edge, and what lies beyond the far meeting is dropped when zBeyond goes out of scope.
    if (bFar && zSecond) {
        NW_CURVE* pzBetween = nullptr;
        NW_CURVE* pzBeyond = nullptr;
        if (st_CalcBrokenNbc(adTol, dTol0, zSecond.get(), dFar, &pzBetween, &pzBeyond) != 0)
            return ax_Fail(acName, 61, "st_CalcBrokenNbc");
        st_Curve zBetween(pzBetween), zBeyond(pzBeyond);
        if (zBetween) {
            AX_ELEMENT* pzNewCurve = nullptr;
            if (ax_crecrv(0, 1, 1, -1, 0, 0, 0, zBetween.get(), &pzNewCurve) != 0 || pzNewCurve == nullptr)
                return ax_Fail(acName, 62, "ax_crecrv");
            AX_ELEMENT* pzNewEdge = nullptr;
            // One call creates at most one edge, so the highest id plus one is enough without a
            // counter.
            if (ax_creedg(iEdgeId + 1, pzNewCurve, &pzNewEdge) != 0 || pzNewEdge == nullptr)
                return ax_Fail(acName, 63, "ax_creedg");
            // The edge runs from the near to the far vertex, the same way as the piece of the
            // prolongation it is made from.
            if (ax_AttachVertexToEdge(pzNewEdge, pzNearVertex, pzFarVertex) != 0)
                return ax_Fail(acName, 64, "ax_AttachVertexToEdge");
            // Only newly made edges are reported, not the ones that were prolonged. The caller may
            // pass null if it has no use for them.
            if (pvpzEdge != nullptr)
                pvpzEdge->push_back(pzNewEdge);
        }
    }
    return 0;
}

} // namespace

// Cuts a curve at t into two new curves that the caller must free. If the check finds that t
// cannot be used for a cut, one output is a copy of the whole curve and the other stays null, so
// callers must test each piece even after a return of 0. The input curve is not changed.
int st_CalcBrokenNbc(const double adTol[3], double dTol0, const NW_CURVE* pzCurve, double t, NW_CURVE** ppzFirst,
                     NW_CURVE** ppzSecond)
{
    static const char* const acName = "st_CalcBrokenNbc";
    *ppzFirst = *ppzSecond = nullptr;
    int bOk = 0;
    if (gm_CheckResultOfBreakingNbc(adTol, dTol0, pzCurve, t, &bOk) != 0)
        return ax_Fail(acName, 11, "gm_CheckResultOfBreakingNbc");
    if (bOk != 0) {
        const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
        if (nwBrkNb3(&zTol, t, pzCurve, ppzFirst, ppzSecond) != 0 || *ppzFirst == nullptr || *ppzSecond == nullptr) {
            // One piece may exist although the break failed. Both are released, so that a failing
            // call leaves the caller nothing to free.
            nwFreNbs(ppzFirst);
            nwFreNbs(ppzSecond);
            return ax_Fail(acName, 31, "nwBrkNb3");
        }
        ax_NormalizeCurve(*ppzFirst);
        ax_NormalizeCurve(*ppzSecond);
        return 0;
    }
    // The middle of the range decides which side counts as long. For a range of 0 to 1, a refused
    // t of 0.001 gives the whole curve as the second piece and no first one; a refused t of 0.999
    // gives it as the first piece. A t exactly in the middle goes to the first.
    double t0 = 0.0, t1 = 0.0;
    if (gm_GetCurveParamRange(pzCurve, &t0, &t1) != 0)
        return ax_Fail(acName, 12, "gm_GetCurveParamRange");
    // One piece would be shorter than the tolerance: the whole curve on the
    // side that is long.
    if (t < 0.5 * (t0 + t1)) {
        if (nwCpyNbs(pzCurve, ppzSecond) != 0 || *ppzSecond == nullptr)
            return ax_Fail(acName, 21, "nwCpyNbs");
    } else if (nwCpyNbs(pzCurve, ppzFirst) != 0 || *ppzFirst == nullptr) {
        return ax_Fail(acName, 22, "nwCpyNbs");
    }
    return 0;
}

// Traces the intersection of the two surfaces recorded in the mark, starting at the chosen end of
// the edge and leading away from it. On success the caller owns the curve; on failure *ppzCurve is
// null. The model is only read.
int st_CalculateExtendedIntersectionCurve(AX_ELEMENT* pzAttr, int bAtStart, NW_CURVE** ppzCurve)
{
    static const char* const acName = "st_CalculateExtendedIntersectionCurve";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        *ppzCurve = nullptr;
        double adTol[3], dTol0 = 0.0;
        int iRc = 0;
        if (!st_Tolerances(adTol, &dTol0, &iRc))
            return ax_Fail(acName, iRc, iRc == 1 ? "ax_GetTol" : "ax_GetTolByIndex");
        AX_ELEMENT* pzEdge = nullptr;
        AX_ELEMENT* apzFace[2] = {nullptr, nullptr};
        if (sp_GetInfoFilletFaceIntersectionEdge(pzAttr, &pzEdge, nullptr, apzFace, nullptr) != 0 ||
            pzEdge == nullptr || apzFace[0] == nullptr || apzFace[1] == nullptr)
            return ax_Fail(acName, 11, "sp_GetInfoFilletFaceIntersectionEdge");
        NW_CURVE* pzEdgeCurve = nullptr;
        if (ax_GetEdgeGeometryPtr(pzEdge, &pzEdgeCurve) != 0 || pzEdgeCurve == nullptr)
            return ax_Fail(acName, 12, "ax_GetEdgeGeometryPtr");
        NF_SURFACE* apzSurf[2] = {nullptr, nullptr};
        for (int i = 0; i < 2; ++i)
            if (ax_GetFaceSurfGeometryPtr(apzFace[i], &apzSurf[i]) != 0 || apzSurf[i] == nullptr)
                return ax_Fail(acName, 13, "ax_GetFaceSurfGeometryPtr");
        double adStart[3], adEnd[3], adStartDer[3], adEndDer[3];
        if (gm_GetNbcTerminals(adTol, pzEdgeCurve, 1, adStart, adEnd, adStartDer, adEndDer) != 0)
            return ax_Fail(acName, bAtStart != 0 ? 21 : 22, "gm_GetNbcTerminals");
        // The start derivative points into the edge and has to be reversed, while the end
        // derivative already points outward. For an edge along x from 0 to 1 with derivative (1,
        // 0, 0), the direction is (-1, 0, 0) at the start and (1, 0, 0) at the end.
        double adPoint[3], adDir[3];
        for (int k = 0; k < 3; ++k) {
            // Away from the edge.
            adPoint[k] = bAtStart != 0 ? adStart[k] : adEnd[k];
            adDir[k] = bAtStart != 0 ? -adStartDer[k] : adEndDer[k];
        }
        // The trace also needs the start point in the parameters of both surfaces, found by
        // projecting it onto each. The layout is u, v of the first surface followed by u, v of the
        // second, so i = 1 fills places 2 and 3.
        double adUv[4] = {0, 0, 0, 0};
        for (int i = 0; i < 2; ++i) {
            double adFoot[3], dDist = 0.0;
            int iStatus = 0;
            // Only a positive return value is treated as a failure here, unlike the tests against
            // 0 elsewhere.
            if (nfSfPrp0(apzSurf[i], adPoint, adFoot, &adUv[2 * i], &adUv[2 * i + 1], &dDist, &iStatus) > 0)
                return ax_Fail(acName, 31, "nfSfPrp0");
        }
        SSIData zData{};
        const int iTrace = int_SsiCrvOneDir(adTol, dTol0, apzSurf[0], apzSurf[1], adPoint, adUv, adDir, -1.0, &zData);
        // The curve is taken out of zData before that is freed, otherwise the result would be
        // released with the rest. After a failed trace it is left in place, so that it goes with
        // the other data.
        NW_CURVE* pzTraced = iTrace == 0 ? zData.pzSsiCurve : nullptr;
        zData.pzSsiCurve = iTrace == 0 ? nullptr : zData.pzSsiCurve;
        int_SsiFreeSSIData(&zData);
        if (iTrace != 0 || pzTraced == nullptr)
            return ax_Fail(acName, 23, "int_SsiCrvOneDir");
        *ppzCurve = pzTraced;
        return 0;
    });
}

// Looks for one meeting of two prolongations, starting from the beginning of both, that is, from
// the ends of the edges. Finding none is a normal result: bFound is 0 and the return value is 0.
// Parameters and points are written only when a meeting is found, so callers have to test bFound
// first.
int st_CalculateIntersectionPointOfIntersectionEdge(NW_CURVE* pzCurve1, NW_CURVE* pzCurve2,
                                                    ExtensionMeetingPoint* pzMeeting)
{
    static const char* const acName = "st_CalculateIntersectionPointOfIntersectionEdge";
    double adTol[3], dTol0 = 0.0;
    int iRc = 0;
    if (!st_Tolerances(adTol, &dTol0, &iRc))
        return ax_Fail(acName, iRc, iRc == 1 ? "ax_GetTol" : "ax_GetTolByIndex");
    double t1 = 0.0, t2 = 0.0;
    if (ac_GetNbcStartParam(pzCurve1, &t1) != 0 || ac_GetNbcStartParam(pzCurve2, &t2) != 0)
        return ax_Fail(acName, 11, "ac_GetNbcStartParam");
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    IT_CC_RESULT zResult;
    itInitCCResult(&zResult);
    pzMeeting->bFound = 0;
    if (itCCbisrch(&zTol, pzCurve1, pzCurve2, t1, t2, &zResult) != 0) {
        // A search without a result also ends here. Its error record is cleared so that the
        // remaining pairs can still be treated.
        ax_ErrorClear(acName, 0, "itCCbisrch", __FILE__, __LINE__);
        return 0;
    }
    // The search may return two points that are merely close to each other, so a gap of up to
    // model tolerance 0 is accepted. Both points are kept, since each lies on its own curve and
    // they need not be identical.
    if (st_Distance(zResult.pnt1, zResult.pnt2) <= dTol0) {
        pzMeeting->bFound = 1;
        pzMeeting->dParam1 = zResult.t1;
        pzMeeting->dParam2 = zResult.t2;
        for (int k = 0; k < 3; ++k) {
            pzMeeting->adPoint1[k] = zResult.pnt1[k];
            pzMeeting->adPoint2[k] = zResult.pnt2[k];
        }
    }
    return 0;
}

// Treats the terminals as a ring: each is paired with the next and the last with the first, so
// their order in the list decides who counts as a neighbour. Fewer than two terminals leave
// nothing to meet.
int st_ExtendIntersectionEdges(const std::vector<IntersectionEdgeTerminal>& vzTerm, std::vector<AX_ELEMENT*>* pvpzEdge)
{
    static const char* const acName = "st_ExtendIntersectionEdges";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        const size_t n = vzTerm.size();
        if (n < 2)
            return 0;
        std::vector<st_Curve> vzCurve(n);
        // All prolongations are computed from the unchanged edges. Since replacing curves and
        // merging vertices starts only in the last loop, a failure here or in the search leaves
        // the model as it was.
        for (size_t k = 0; k < n; ++k) {
            NW_CURVE* pz = nullptr;
            const int iRc = st_CalculateExtendedIntersectionCurve(vzTerm[k].pzAttr, vzTerm[k].bAtStart, &pz);
            vzCurve[k].reset(pz);
            if (iRc != 0)
                return ax_Fail(acName, 21, "st_CalculateExtendedIntersectionCurve");
        }
        // Meeting j belongs to curves j and j + 1. The records start out empty, with no vertex and
        // nothing found.
        std::vector<ExtensionMeetingPoint> vzMeeting(n, ExtensionMeetingPoint{});
        // Two edges have one meeting, seen from either side: searched in
        // both orders, two curves along one line (a fillet chain on a
        // straight edge) meet at two places and both edges would bridge
        // the same gap.
        const size_t nSearch = n == 2 ? 1 : n;
        for (size_t j = 0; j < nSearch; ++j)
            if (st_CalculateIntersectionPointOfIntersectionEdge(vzCurve[j].get(), vzCurve[(j + 1) % n].get(),
                                                                &vzMeeting[j]) != 0)
                return ax_Fail(acName, 23, "st_CalculateIntersectionPointOfIntersectionEdge");
        if (n == 2) {
            // The second record is the same meeting seen from the other curve, so the values for
            // curve 1 and curve 2 change places. For the first edge, P.adPoint2 and N.adPoint1 are
            // then the same point, which leads to the case of one common vertex.
            ExtensionMeetingPoint& z = vzMeeting[1];
            z = vzMeeting[0];
            std::swap(z.dParam1, z.dParam2);
            std::swap(z.adPoint1, z.adPoint2);
        }
        // Edge k lies between meeting k - 1 and meeting k, with wrap-around: for n = 4, edge 0
        // gets records 3 and 0. Neighbours thus work on the same record, and the vertex set by the
        // earlier one is there for the later one.
        for (size_t k = 0; k < n; ++k)
            if (st_ModifyExtendedIntersectionEdge(vzTerm[k], vzCurve[k].get(), &vzMeeting[(k + n - 1) % n],
                                                  &vzMeeting[k], pvpzEdge) != 0)
                return ax_Fail(acName, 31, "st_ModifyExtendedIntersectionEdge");
        return 0;
    });
}

// Handles one corner face. Terminals are collected in the order in which the uv curves of its
// first loop are listed, which makes edges that follow each other around the corner neighbours in
// the ring. Uv curves on unmarked edges are passed over, and other loops of the face are not
// looked at.
int st_ExtendIntersectionEdgesAtOneFace(AX_ELEMENT* pzFace, std::vector<AX_ELEMENT*>* pvpzEdge)
{
    static const char* const acName = "st_ExtendIntersectionEdgesAtOneFace";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        AX_ELEMENT* pzLoop = nullptr;
        if (ax_GetFaceFirstLoop(pzFace, &pzLoop) != 0)
            return ax_Fail(acName, 11, "ax_GetFaceFirstLoop");
        if (pzLoop == nullptr)
            return ax_Fail(acName, 12, "no outer loop");
        std::vector<IntersectionEdgeTerminal> vzTerm;
        for (AX_ELEMENT* pzUvc : st_List(pzLoop, AX_LIST_LOOP_UVC, "ax_GetAllElement"))
            if (st_GetRelatedIntersectionEdgeAttr(pzUvc, 0, &vzTerm) != 0)
                return ax_Fail(acName, 13, "st_GetRelatedIntersectionEdgeAttrForCorner");
        if (st_ExtendIntersectionEdges(vzTerm, pvpzEdge) != 0)
            return ax_Fail(acName, 14, "st_ExtendIntersectionEdges");
        return 0;
    });
}

// Connects the two intersection edges that arrive at one end edge from its two sides. It acts only
// if both sides supply a terminal and these do not yet share a vertex.
int st_ExtendUnconnectedIntersectionEdgesAtEndEdge(AX_ELEMENT* pzEndEdge, std::vector<AX_ELEMENT*>* pvpzEdge)
{
    static const char* const acName = "st_ExtendUnconnectedIntersectionEdgesAtEndEdge";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        std::vector<IntersectionEdgeTerminal> vzTerm;
        for (AX_ELEMENT* pzUvc : st_List(pzEndEdge, AX_LIST_EDGE_UVC, "ax_GetAllElement"))
            if (st_GetRelatedIntersectionEdgeAttr(pzUvc, 1, &vzTerm) != 0)
                return ax_Fail(acName, 11, "st_GetRelatedIntersectionEdgeAttrForEndEdge");
        // Anything but exactly two terminals means there is no pair to connect, for instance when
        // only one side of the edge is a marked fillet face.
        if (vzTerm.size() != 2)
            return 0;
        AX_ELEMENT* apzVertex[2] = {nullptr, nullptr};
        for (int i = 0; i < 2; ++i)
            if (st_GetIntersectionEdgeTerminalVertex(vzTerm[i].pzAttr, vzTerm[i].bAtStart, &apzVertex[i]) != 0)
                return ax_Fail(acName, 12, "st_GetIntersectionEdgeTerminalVertex");
        // A common vertex means the edges are already connected. Prolonging them once more would
        // move ends that already fit.
        if (apzVertex[0] == apzVertex[1])
            return 0;
        if (st_ExtendIntersectionEdges(vzTerm, pvpzEdge) != 0)
            return ax_Fail(acName, 13, "st_ExtendIntersectionEdges");
        return 0;
    });
}

// Runs over all fillet corners of the body. A corner that cannot be extended has its error cleared
// and does not stop the others, whereas an unreadable corner attribute ends the run with an error.
int st_ExtendIntersectionEdgeAtFilletCornerAllInBody(AX_ELEMENT* pzBody, std::vector<AX_ELEMENT*>* pvpzEdge)
{
    static const char* const acName = "st_ExtendIntersectionEdgeAtFilletCornerAllInBody";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        int nCorner = 0;
        AX_ELEMENT** apzCorner = nullptr;
        const int iRc = sp_GetAllFilletCornerAttrInBody(pzBody, &nCorner, &apzCorner);
        const std::vector<AX_ELEMENT*> vpzCorner = st_Take(iRc == 0 ? nCorner : 0, apzCorner);
        if (iRc != 0)
            return ax_Fail(acName, 11, "sp_GetAllFilletCornerAttrInBody");
        const int n = static_cast<int>(vpzCorner.size());
        for (int i = 0; i < n; ++i) {
            // The share of this loop in the overall progress is 80 to 100. A return of 99 from the
            // progress call stops the run between two corners and is passed on as 99; corners done
            // before then stay extended.
            if (ax_UpdateProgressOfList(i, n, 80, 100) == 99)
                return ax_Fail(acName, 99, "ax_UpdateProgressOfList");
            AX_ELEMENT* pzFace = nullptr;
            if (sp_GetInfoFilletCornerAttr(vpzCorner[i], &pzFace) != 0 || pzFace == nullptr)
                return ax_Fail(acName, 12, "sp_GetInfoFilletCornerAttr");
            if (st_ExtendIntersectionEdgesAtOneFace(pzFace, pvpzEdge) != 0)
                ax_ErrorClear(acName, 0, "st_ExtendIntersectionEdgesAtOneFace", __FILE__, __LINE__);
        }
        return 0;
    });
}

// Does the same for end edges, found through the fillet face attributes of the body. All end edges
// are collected before the first one is extended, so the attributes are read while the model is
// still unchanged.
int st_ExtendeUnconnectedIntersectionEdgeAtEndEdgeAllInBody(AX_ELEMENT* pzBody, std::vector<AX_ELEMENT*>* pvpzEdge)
{
    static const char* const acName = "st_ExtendeUnconnectedIntersectionEdgeAtEndEdgeAllInBody";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        int nAttr = 0;
        AX_ELEMENT** apzAttr = nullptr;
        const int iRc = sp_GetAllFilletFaceAttrInBody(pzBody, &nAttr, &apzAttr);
        const std::vector<AX_ELEMENT*> vpzAttr = st_Take(iRc == 0 ? nAttr : 0, apzAttr);
        if (iRc != 0)
            return ax_Fail(acName, 11, "sp_GetAllFilletFaceAttrInBody");
        // Each end edge once, in the order first met.
        std::vector<AX_ELEMENT*> vpzEnd;
        // Two fillet faces that adjoin each other can name the same end edge. The set only filters
        // repeats; the work follows the vector, because the order of a set of pointers depends on
        // addresses and could differ from run to run.
        std::set<AX_ELEMENT*> zSeen;
        for (AX_ELEMENT* pzAttr : vpzAttr) {
            AX_ELEMENT* apzEnd[2] = {nullptr, nullptr};
            if (sp_GetInfoFilletFaceAttr(pzAttr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                         nullptr, apzEnd) != 0) {
                // An attribute that cannot be read costs only its own end edges; the rest of the
                // body is still processed.
                ax_ErrorClear(acName, 0, "sp_GetInfoFilletFaceAttr", __FILE__, __LINE__);
                continue;
            }
            for (AX_ELEMENT* pz : apzEnd)
                if (pz != nullptr && zSeen.insert(pz).second)
                    vpzEnd.push_back(pz);
        }
        // As with the corners, a failure at one end edge is cleared and the next one is tried, so
        // a return of 0 does not mean that every pair was connected.
        for (AX_ELEMENT* pzEnd : vpzEnd)
            if (st_ExtendUnconnectedIntersectionEdgesAtEndEdge(pzEnd, pvpzEdge) != 0)
                ax_ErrorClear(acName, 0, "st_ExtendUnconnectedIntersectionEdgesAtEndEdge", __FILE__, __LINE__);
        return 0;
    });
}
