/*
 * Merges one edge into another so that the kept edge takes over the uv-curves, vertices,
 * properties and attributes of the removed one, which is then deleted. ax_Merge2Edges runs the
 * steps: settle the continuity level, find whether the edges run the same way, merge the vertices
 * in matching pairs, move the uv-curves, copy the properties and delete. The direction found early
 * on steers both the pairing of the vertices and the flipping of the uv-curves. The order matters,
 * since everything wanted from the removed edge has to be taken before its deletion.
 */
#include "vuq_element/factory/ax_mrgedg.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/element_access/geometry_topology/ax_SetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetUVCrvData.h"
#include "vuq_element/brep_edit/add_copy/ax_AddTopology.h"
#include "vuq_element/brep_edit/add_copy/ax_CopyElementProperties.h"
#include "vuq_element/brep_edit/body_marks/ax_MarkEdgeOfGXContinuousFaces.h"
#include "vuq_element/brep_edit/face_geometry/ax_RemoveUvc2DGeometry.h"
#include "vuq_element/brep_edit/body_marks/ax_SetGapUvc.h"
#include "vuq_element/brep_edit/copy_combine/ax_TreatAttribute.h"
#include "vuq_element/brep_edit/body_marks/ax_deledg.h"
#include "vuq_element/brep_edit/body_marks/ax_mrgvtx.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_geometry/interface/query/curve/gm_CheckDuplicateNbs.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "nurbs/nf/nf_project.h"
#include "nurbs/nw/nw_split.h"
#include "nurbs/zb/zb_record.h"

#include <cmath>

namespace {

// Whether the removed edge runs along the kept one or against it. Code that tests for one value
// treats the rest as the other, so a direction must be settled before it is used.
enum : int { ST_SAME_WAY = 1, ST_OPPOSITE = -1 };

double st_Distance(const double a[3], const double b[3])
{
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

// The parameter range of a curve and the points at its two ends.
struct st_CurveEnds {
    double dStart = 0.0, dEnd = 0.0;
    double adStart[3] = {0, 0, 0}, adEnd[3] = {0, 0, 0};
};

// Stops at the first call that fails and returns false; the ends may then be only partly filled.
bool st_Ends(const double adTol[3], NW_CURVE* pzCurve, st_CurveEnds* pzEnds)
{
    return gm_GetCurveParamRange(pzCurve, &pzEnds->dStart, &pzEnds->dEnd) == 0 &&
           ax_gtptvc(adTol, 0, pzEnds->dStart, pzCurve, pzEnds->adStart, nullptr, nullptr) == 0 &&
           ax_gtptvc(adTol, 0, pzEnds->dEnd, pzCurve, pzEnds->adEnd, nullptr, nullptr) == 0;
}

// Direction of B against A at A's start: B's tangent at the end that meets
// A's start vertex (or lies nearer A's start point) against A's tangent.
int st_CheckCircleDirection(NW_CURVE* pzA, AX_ELEMENT* pzVertexA, NW_CURVE* pzB, AX_ELEMENT* pzVertexB1,
                            AX_ELEMENT* pzVertexB2, int* piDirection)
{
    static const char* const acName = "st_CheckCircleDirection";
    double dA0 = 0.0, dA1 = 0.0, dB0 = 0.0, dB1 = 0.0;
    if (gm_GetCurveParamRange(pzA, &dA0, &dA1) != 0 || gm_GetCurveParamRange(pzB, &dB0, &dB1) != 0)
        return ax_Fail(acName, 1, "gm_GetCurveParamRange");
    double adP[3], adTA[3];
    if (nwCvVect(pzA, dA0, 1, adP, adTA) != 0)
        return ax_Fail(acName, 2, "nwCvVect");
    double dAt = dB0;
    // A shared vertex decides before any distance is measured. If B is closed at that vertex, both
    // tests would hold and its start is taken.
    if (pzVertexB1 != nullptr && pzVertexB1 == pzVertexA)
        dAt = dB0;
    else if (pzVertexB2 != nullptr && pzVertexB2 == pzVertexA)
        dAt = dB1;
    else {
        // No vertex in common, so both end points of B are measured against A's start: distances
        // 0.2 and 3.0 choose B's start, 3.0 and 0.2 its end.
        double adB0[3], adB1[3], adT[3];
        if (nwCvVect(pzB, dB0, 0, adB0, adT) != 0 || nwCvVect(pzB, dB1, 0, adB1, adT) != 0)
            return ax_Fail(acName, 3, "nwCvVect");
        // The end point on a tie.
        dAt = st_Distance(adB0, adP) < st_Distance(adB1, adP) ? dB0 : dB1;
    }
    double adQ[3], adTB[3];
    if (nwCvVect(pzB, dAt, 1, adQ, adTB) != 0)
        return ax_Fail(acName, 4, "nwCvVect");
    // The sign of the dot product tells the direction: tangents (1,0,0) and (2,1,0) give 2, the
    // same way; (1,0,0) and (-1,0,0) give -1, opposite. Tangents at a right angle give 0 and count
    // as opposite.
    const double dDot = adTA[0] * adTB[0] + adTA[1] * adTB[1] + adTA[2] * adTB[2];
    *piDirection = dDot > 0.0 ? ST_SAME_WAY : ST_OPPOSITE;
    return 0;
}

// The merged edge keeps the smaller of two continuity levels, none when
// either edge has none.
int st_CleanAttributeWithRestriction(AX_ELEMENT* pzKept, AX_ELEMENT* pzRemoved)
{
    static const char* const acName = "st_CleanAttributeWithRestriction";
    int iKept = -1, iRemoved = -1;
    if (ax_GetEdgeOfGXContinuousFaces(pzKept, &iKept) != 0 || ax_GetEdgeOfGXContinuousFaces(pzRemoved, &iRemoved) != 0)
        return ax_Fail(acName, 1, "ax_GetEdgeOfGXContinuousFaces");
    // Both edges have a level. With 1 on the kept edge and 2 on the removed one, the removed
    // edge's mark is cleared and the 1 stays. With 2 and 1, or with equal levels, the kept edge's
    // mark is cleared instead.
    if (iKept >= 0 && iRemoved >= 0) {
        if (iKept < iRemoved)
            return ax_MarkEdgeOfGXContinuousFaces(pzRemoved, -1) == 0
                       ? 0
                       : ax_Fail(acName, 2, "ax_MarkEdgeOfGXContinuousFaces");
        // The property copy of the merge hands K the removed edge's level.
        return ax_MarkEdgeOfGXContinuousFaces(pzKept, -1) == 0 ? 0
                                                                 : ax_Fail(acName, 3, "ax_MarkEdgeOfGXContinuousFaces");
    }
    // A negative level means none. Both marks are cleared here, so that the level of one edge does
    // not pass to the merged edge.
    if (ax_MarkEdgeOfGXContinuousFaces(pzKept, -1) != 0)
        return ax_Fail(acName, 4, "ax_MarkEdgeOfGXContinuousFaces");
    if (ax_MarkEdgeOfGXContinuousFaces(pzRemoved, -1) != 0)
        return ax_Fail(acName, 5, "ax_MarkEdgeOfGXContinuousFaces");
    return 0;
}

// The first of R's ends goes into SK, the other into EK (R's ends crossed
// for direction -1).
int st_MergeVertex(int iDirection, AX_ELEMENT* pzSK, AX_ELEMENT* pzEK, AX_ELEMENT** ppzSR, AX_ELEMENT** ppzER)
{
    static const char* const acName = "st_MergeVertex";
    // Pairs the ends by direction. With K from 1 to 2 and R from 3 to 4, the same way merges 3
    // into 1 and 4 into 2; the opposite way merges 4 into 1 and 3 into 2.
    AX_ELEMENT** ppzFirst = iDirection == ST_SAME_WAY ? ppzSR : ppzER;
    AX_ELEMENT** ppzSecond = iDirection == ST_SAME_WAY ? ppzER : ppzSR;
    if (pzSK != *ppzFirst) {
        // Remembers the vertex before the merge, because ax_mrgvtx gets the address of the
        // pointer. Afterwards the old value serves for comparison only.
        AX_ELEMENT* pzFirst = *ppzFirst;
        const bool bClosed = pzFirst == *ppzSecond;
        if (ax_mrgvtx(pzSK, ppzFirst) != 0)
            return ax_Fail(acName, 1, "ax_mrgvtx");
        // R is closed, so its other end was the vertex just merged away and has to be read as SK
        // now. For K from 1 to 2 and R closed at 3, 3 goes into 1, and the step below then merges
        // 1 into 2.
        if (bClosed)
            *ppzSecond = pzSK;
        // EK was that vertex and is gone with it.
        if (pzEK == pzFirst)
            return 0;
    }
    // An end that both edges already share is left alone.
    if (pzEK != *ppzSecond && ax_mrgvtx(pzEK, ppzSecond) != 0)
        return ax_Fail(acName, 2, "ax_mrgvtx");
    return 0;
}

// Owns the array that ax_GetAllElement returns and frees it on every way out; the elements in it
// are not freed. It must not be copied, or two holders would free the same array.
struct st_ElementArray {
    int n = 0;
    AX_ELEMENT** ap = nullptr;
    ~st_ElementArray() { ax_free(reinterpret_cast<void**>(&ap)); }
};

// Owns the reversed curve of st_FlipUvc and frees it at the end of the scope, also when attaching
// it fails.
struct st_CurveHolder {
    NW_CURVE* p = nullptr;
    ~st_CurveHolder()
    {
        if (p != nullptr)
            nwFreNbs(&p);
    }
};

// Turns a uv-curve round for an edge that runs the other way. Its errors carry the name of
// st_ReAttachUvc, and the codes 21 to 26 keep them apart from that function's own.
int st_FlipUvc(AX_ELEMENT* pzUvc)
{
    static const char* const acName = "st_ReAttachUvc";
    int iFlag = 0;
    if (ax_GetUvcDirectionFlag(pzUvc, &iFlag) != 0)
        return ax_Fail(acName, 21, "ax_GetUvcDirectionFlag");
    // Swaps 1 and -1; any other flag becomes 0.
    if (ax_SetUvcDirectionFlag(pzUvc, iFlag == -1 ? 1 : iFlag == 1 ? -1 : 0) != 0)
        return ax_Fail(acName, 22, "ax_SetUvcDirectionFlag");
    int iStatus = 0;
    NW_CURVE* pz2D = nullptr;
    if (ax_GetUvc2DCurveGeometryPtr(pzUvc, &iStatus, &pz2D) != 0)
        return ax_Fail(acName, 23, "ax_GetUvc2DCurveGeometryPtr");
    // Only a 2D curve with status 1 is reversed along with the flag. In all other cases the 2D
    // geometry is removed, as it would still run in the old direction.
    if (iStatus == 1 && pz2D != nullptr) {
        st_CurveHolder zReversed;
        if (nwRevNbs(pz2D, &zReversed.p) != 0)
            return ax_Fail(acName, 24, "nwRevNbs");
        if (ax_AttachUvcGeometry(pzUvc, zReversed.p, iStatus) != 0)
            return ax_Fail(acName, 25, "ax_AttachUvcGeometry");
        return 0;
    }
    return ax_RemoveUvc2DGeometry(pzUvc) == 0 ? 0 : ax_Fail(acName, 26, "ax_RemoveUvc2DGeometry");
}

// Moves the uv-curves of the removed edge to the kept one. A failure in the middle is not rolled
// back: the uv-curves handled so far stay on the kept edge.
int st_ReAttachUvc(AX_ELEMENT* pzKept, AX_ELEMENT* pzRemoved, int iDirection, int bReset)
{
    static const char* const acName = "st_ReAttachUvc";
    st_ElementArray zUvcs;
    // The array is fetched once before the loop, which takes elements out of the very list it
    // comes from.
    if (ax_GetAllElement(pzRemoved, AX_LIST_EDGE_UVC, &zUvcs.n, &zUvcs.ap) != 0)
        return ax_Fail(acName, 2, "ax_GetAllElement");
    // Nothing to move, so the gap values stay untouched and the check for leftovers is skipped.
    if (zUvcs.n == 0)
        return 0;
    double adTol[3] = {0, 0, 0};
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(acName, 3, "ax_GetTol");
    NW_CURVE* pzKeptCurve = nullptr;
    NW_CURVE* pzRemovedCurve = nullptr;
    if (ax_GetEdgeGeometryPtr(pzKept, &pzKeptCurve) != 0 || ax_GetEdgeGeometryPtr(pzRemoved, &pzRemovedCurve) != 0)
        return ax_Fail(acName, 4, "ax_GetEdgeGeometryPtr");
    // Stays 0 when either edge has no curve, so such a pair is treated like two different curves.
    int bDuplicate = 0;
    if (pzKeptCurve != nullptr && pzRemovedCurve != nullptr &&
        gm_CheckDuplicateNbs(adTol, adTol[2], pzKeptCurve, pzRemovedCurve, &bDuplicate) != 0)
        return ax_Fail(acName, 5, "gm_CheckDuplicateNbs");
    int fEmpty = 0;
    for (int i = 0; i < zUvcs.n; ++i) {
        AX_ELEMENT* pzUvc = zUvcs.ap[i];
        // fEmpty is written by each removal, so after the loop it tells whether the list was empty
        // after the last one.
        if (ax_RemoveFromList(pzUvc, AX_LIST_EDGE_UVC, &fEmpty) != 0)
            return ax_Fail(acName, 6, "ax_RemoveFromList");
        if (ax_PushBack(pzUvc, pzKept, AX_LIST_EDGE_UVC) != 0)
            return ax_Fail(acName, 7, "ax_PushBack");
        // The 2D data belonged to the removed edge's curve. When the kept curve differs and the
        // caller asks for it, the 2D geometry is removed and the boundary flag and gap are set to
        // -1; duplicate curves keep all of it.
        if (bDuplicate == 0 && bReset != 0) {
            if (ax_RemoveUvc2DGeometry(pzUvc) != 0)
                return ax_Fail(acName, 8, "ax_RemoveUvc2DGeometry");
            if (ax_SetUvcBndFlag(pzUvc, -1) != 0)
                return ax_Fail(acName, 9, "ax_SetUvcBndFlag");
            if (ax_SetGapUvc(pzUvc, -1, nullptr) != 0)
                return ax_Fail(acName, 10, "ax_SetGapUvc");
        }
        // Comes after the reset, so that a 2D curve about to be dropped is not reversed first.
        if (iDirection == ST_OPPOSITE) {
            const int iRc = st_FlipUvc(pzUvc);
            if (iRc != 0)
                return iRc;
        }
    }
    // This does not depend on bReset: two different curves are enough to set the gap value of both
    // edges to -1.
    if (bDuplicate == 0) {
        if (ax_SetGapUv3d(pzKept, -1) != 0 || ax_SetGapUv3d(pzRemoved, -1) != 0)
            return ax_Fail(acName, 11, "ax_SetGapUv3d");
    }
    // The caller deletes the removed edge later on, so no uv-curve may still hang on it.
    if (fEmpty == 0)
        return ax_Fail(acName, 1, "Some UV data remain");
    return 0;
}

} // namespace

// Finds the direction by the strongest evidence at hand: tangents if an edge is closed, then a
// shared vertex, then the nearest end points. The vertex outputs are optional, and each may be
// null.
int ax_Check2EdgeDirection4Merge(AX_ELEMENT* pzKept, AX_ELEMENT* pzRemoved, int* piDirection,
                                 AX_ELEMENT** ppzStartKept, AX_ELEMENT** ppzEndKept, AX_ELEMENT** ppzStartRemoved,
                                 AX_ELEMENT** ppzEndRemoved)
{
    static const char* const acName = "ax_Check2EdgeDirection4Merge";
    AX_ELEMENT *pzSK = nullptr, *pzEK = nullptr, *pzSR = nullptr, *pzER = nullptr;
    // The vertices go out on every way out.
    struct st_Out {
        // References to the local variables, so the destructor hands out the values they have at
        // the return, not those at construction. A return before the vertices are read gives
        // nulls.
        AX_ELEMENT **&ppSK, **&ppEK, **&ppSR, **&ppER;
        AX_ELEMENT *&pSK, *&pEK, *&pSR, *&pER;
        ~st_Out()
        {
            if (ppSK != nullptr) *ppSK = pSK;
            if (ppEK != nullptr) *ppEK = pEK;
            if (ppSR != nullptr) *ppSR = pSR;
            if (ppER != nullptr) *ppER = pER;
        }
    } zOut{ppzStartKept, ppzEndKept, ppzStartRemoved, ppzEndRemoved, pzSK, pzEK, pzSR, pzER};
    // Tested only after zOut exists, so even this failure sets the vertex outputs.
    if (piDirection == nullptr || pzKept == nullptr || pzRemoved == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *piDirection = 0;
    double adTol[3] = {0, 0, 0};
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(acName, 2, "ax_GetTol");
    NW_CURVE* pzGK = nullptr;
    NW_CURVE* pzGR = nullptr;
    if (ax_GetEdgeGeometryPtr(pzKept, &pzGK) != 0 || ax_GetEdgeGeometryPtr(pzRemoved, &pzGR) != 0)
        return ax_Fail(acName, 3, "ax_GetEdgeGeometryPtr");
    if (ax_GetEdgeVertices(pzKept, &pzSK, &pzEK) != 0 || ax_GetEdgeVertices(pzRemoved, &pzSR, &pzER) != 0)
        return ax_Fail(acName, 4, "ax_GetEdgeVertices");

    // Closed edges come before the test for shared vertices: start and end are the same vertex
    // there, so a match would say nothing about the direction.
    if (pzSK != nullptr && pzSK == pzEK)
        return st_CheckCircleDirection(pzGK, pzSK, pzGR, pzSR, pzER, piDirection) == 0
                   ? 0
                   : ax_Fail(acName, 6, "st_CheckCircleDirection");
    // The closed edge has to be the first curve, so the two change places. The result still holds,
    // as the dot product does not depend on the order.
    if (pzSR != nullptr && pzSR == pzER)
        return st_CheckCircleDirection(pzGR, pzSR, pzGK, pzSK, pzEK, piDirection) == 0
                   ? 0
                   : ax_Fail(acName, 6, "st_CheckCircleDirection");
    // K from 1 to 2 and R from 3 to 1 share K's start with R's end, so they are opposite.
    if (pzSK != nullptr && (pzSK == pzSR || pzSK == pzER)) {
        *piDirection = pzSK == pzSR ? ST_SAME_WAY : ST_OPPOSITE;
        return 0;
    }
    // K from 1 to 2 and R from 2 to 3 count as opposite. st_MergeVertex then merges 3 into 1 and
    // finds 2 already shared.
    if (pzEK != nullptr && (pzEK == pzSR || pzEK == pzER)) {
        *piDirection = pzEK == pzSR ? ST_OPPOSITE : ST_SAME_WAY;
        return 0;
    }
    // No shared vertex: the nearest pair of end points decides.
    st_CurveEnds zK, zR;
    if (pzGK == nullptr || pzGR == nullptr || !st_Ends(adTol, pzGK, &zK) || !st_Ends(adTol, pzGR, &zR))
        return ax_Fail(acName, 5, "ax_gtptvc");
    double dTol = 0.0;
    if (ax_GetModelTolerance(ax_GetModel(), 0, &dTol) != 0)
        return ax_Fail(acName, 2, "ax_GetModelTolerance");
    // The end points can be told apart only if K's own ends lie farther from each other than the
    // model tolerance.
    if (st_Distance(zK.adStart, zK.adEnd) > dTol) {
        // Order: start-start, start-end, end-start, end-end. The first and last pairs mean the
        // same way, the middle two opposite. Distances 5, 0.1, 0.3, 5 choose index 1, so opposite;
        // on a tie the earlier pair stays.
        const double ad[4] = {st_Distance(zK.adStart, zR.adStart), st_Distance(zK.adStart, zR.adEnd),
                              st_Distance(zK.adEnd, zR.adStart), st_Distance(zK.adEnd, zR.adEnd)};
        int iBest = 0;
        for (int i = 1; i < 4; ++i)
            if (ad[i] < ad[iBest])
                iBest = i;
        *piDirection = iBest == 0 || iBest == 3 ? ST_SAME_WAY : ST_OPPOSITE;
        return 0;
    }
    // K closes on itself within the tolerance although its vertices do not say so; the tangents
    // decide, starting from R's start.
    return st_CheckCircleDirection(pzGR, pzSR, pzGK, pzSK, pzEK, piDirection) == 0
               ? 0
               : ax_Fail(acName, 6, "st_CheckCircleDirection");
}

int ax_Merge2Edges(AX_ELEMENT* pzKept, AX_ELEMENT** ppzRemoved, int bReset)
{
    static const char* const acName = "ax_Merge2Edges";
    if (pzKept == nullptr || ppzRemoved == nullptr || *ppzRemoved == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    AX_ELEMENT* pzRemoved = *ppzRemoved;
    // An edge merged with itself is a success without any change, and *ppzRemoved keeps its value.
    if (pzRemoved == pzKept)
        return 0;
    // Has to run before the properties are copied. A failure is cleared and does not stop the
    // merge.
    if (st_CleanAttributeWithRestriction(pzKept, pzRemoved) != 0)
        ax_ErrorClearHere(acName, 0, "st_CleanAttributeWithRestriction");
    int iDirection = 0;
    AX_ELEMENT *pzSK = nullptr, *pzEK = nullptr, *pzSR = nullptr, *pzER = nullptr;
    if (ax_Check2EdgeDirection4Merge(pzKept, pzRemoved, &iDirection, &pzSK, &pzEK, &pzSR, &pzER) != 0)
        return ax_Fail(acName, 2, "ax_Check2EdgeDirection4Merge");
    // Vertices are merged only when all four are there. The addresses passed are those of local
    // variables, so the caller sees none of their changes.
    if (pzSK != nullptr && pzEK != nullptr && pzSR != nullptr && pzER != nullptr &&
        st_MergeVertex(iDirection, pzSK, pzEK, &pzSR, &pzER) != 0)
        return ax_Fail(acName, 3, "st_MergeVertex");
    if (st_ReAttachUvc(pzKept, pzRemoved, iDirection, bReset) != 0)
        return ax_Fail(acName, 4, "st_ReAttachUvc");
    // Properties and attribute relations go from the removed edge to the kept one, so both copies
    // come before the deletion.
    if (ax_CopypElementProperties(pzRemoved, pzKept) != 0)
        return ax_Fail(acName, 5, "ax_CopypElementProperties");
    if (ax_CopyRelationsOfAttribute(pzRemoved, pzKept) != 0)
        return ax_Fail(acName, 6, "ax_CopyRelationsOfAttribute");
    // By now the uv-curves have moved to the kept edge. The caller's pointer is cleared once the
    // deletion has succeeded, even if the step after it fails.
    if (ax_deledg(ppzRemoved) != 0)
        return ax_Fail(acName, 7, "ax_deledg");
    *ppzRemoved = nullptr;
    if (ax_IncrementEdgeModification(pzKept) != 0)
        return ax_Fail(acName, 8, "ax_IncrementEdgeModification");
    return 0;
}

// Merges with the reset on: if the two curves differ, the moved uv-curves lose their 2D geometry.
int ax_mrgedg(AX_ELEMENT* pzKept, AX_ELEMENT** ppzRemoved)
{
    return ax_Merge2Edges(pzKept, ppzRemoved, 1);
}
