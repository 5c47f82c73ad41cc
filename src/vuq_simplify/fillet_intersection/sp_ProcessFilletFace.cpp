/*
 * Replaces a fillet or bridge face by the sharp edge in which its neighbouring faces meet. The
 * rebuilding first calculates an array of intersection records, then walks it once for each of the
 * two sides: side 0 creates the intersection edges and stores them in the records, side 1 reuses
 * them, so the order of the sides is fixed. Each walk joins the curve ends to the side's vertices
 * and trims the side chain by chain. The records are shared state and are redirected when vertices
 * merge. Only then is the feature removed, and the touched faces are trimmed last.
 */
#include "vuq_simplify/fillet_intersection/sp_ProcessFilletFace.h"

#include "vuq_simplify/extension_bridge/sp_HandleBridgeFaceAttr.h"
#include "vuq_simplify/fillet_intersection/sp_CreateIntersectionCurve4FilletFace.h"
#include "vuq_simplify/fillet_intersection/st_CreateIntCrvAttr.h"
#include "vuq_simplify/fillet_intersection/st_FilletIntCrvTopology.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_GetRelatedFeatureAttr.h"
#include "vuq_simplify/fillet_removal/sp_MarkFilletWorkEdge.h"
#include "vuq_simplify/fillet_removal/sp_RemoveFilletRelatedFaceWithAddingWorkEdgeAttr.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_element/brep_edit/add_copy/ax_MaxElementId.h"
#include "vuq_element/brep_edit/body_marks/ax_AddVertex.h"
#include "vuq_element/brep_edit/body_marks/ax_GetElmRelatedAttribute.h"
#include "vuq_element/brep_edit/body_marks/ax_ckvxid.h"
#include "vuq_element/brep_edit/body_marks/ax_mrrkdx.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_element/brep_edit/create_delete/ax_dlegal.h"
#include "vuq_element/brep_edit/face_geometry/ax_mxvxid.h"
#include "vuq_geometry/interface/utility/gm_GetNbcTerminals.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_list/ax_VertexEdgeUse.h"
#include "vuq_topology/face_extension/loop_face_tools/ax_CreateEdgeConnecting2VerticesOnNbf.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_utility/ax_QVector.h"
#include "vuq_uv/ax_trmsrf.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/zb/er_stack.h"

#include <cmath>
#include <vector>

namespace {

const char* const REBUILD = "st_RebuildSharpEdgeByRecognizedFeature";
// Also used by the pass over one side, so its failures are reported under the name of the function
// that runs both passes.
const char* const NORMAL = "st_MaintainTopologyInNormalIntersectionCase";

// Copies an array returned by an access call and frees it at once, so no early return can leak it.
// A null array or a count of 0 or less gives an empty vector, and the array is still passed to
// ax_free. Some callers want only the freeing and drop the result.
template <class T>
std::vector<T> TakeArray(int n, T* ap)
{
    std::vector<T> v(ap, ap + (ap != nullptr && n > 0 ? n : 0));
    void* pv = ap;
    ax_free(&pv);
    return v;
}

double Dist(const double a[3], const double b[3])
{
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

// Records and the face-id list of one rebuilding, released on every way
// out.
struct RebuildScope {
    // The calculation writes straight into these fields, so whatever it handed over before a
    // failure is released as well.
    int n = 0;
    SP_INTERSECTION_GEOMETRY* a = nullptr;
    QVector* pzFaceIds = nullptr;
    ~RebuildScope()
    {
        sp_DestroyIntersectionGeometryArray(n, &a);
        if (pzFaceIds != nullptr)
            ax_QVectorDelete(&pzFaceIds);
    }
};

// A face that the removal took is skipped; a face on a surface closed in u
// or v has its surface trimmed to it.
int st_TrimClosedSurface(int /*iIndex*/, void* pElement, void* /*pUserData*/)
{
    static const char* const acName = "st_TrimClosedSurface";
    // The list holds ids and not pointers, because the removal that runs before this may have
    // deleted the face; a stored pointer would then dangle, while an id just fails to resolve.
    const int32_t iId = *static_cast<const int32_t*>(pElement);
    AX_ELEMENT* pzFace = nullptr;
    if (ax_ckfcid(iId, &pzFace) != 0 || pzFace == nullptr) {
        // A missing face is expected here, so the error left by the lookup is cleared, and 0 lets
        // the walk over the list go on.
        erClear();
        return 0;
    }
    NF_SURFACE* pzSurface = nullptr;
    if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
        return ax_Fail(acName, 11, "ax_GetFaceSurfGeometryPtr");
    int iU = 0, iV = 0;
    if (ac_GetNbfOpnCls(pzSurface, 0, &iU) != 0)
        return ax_Fail(acName, 12, "ac_GetNbfOpnCls");
    if (ac_GetNbfOpnCls(pzSurface, 1, &iV) != 0)
        return ax_Fail(acName, 13, "ac_GetNbfOpnCls");
    // The trimming is called only if at least one direction is closed; a surface open both ways is
    // left as it is.
    if ((iU > 0 || iV > 0) && ax_trmsrf(pzFace) != 0)
        return ax_Fail(acName, 14, "ax_trmsrf");
    return 0;
}

// The end vertex of an edge; null for no edge.
int st_EndVertex(AX_ELEMENT* pzEdge, AX_ELEMENT** ppzVertex)
{
    *ppzVertex = nullptr;
    if (pzEdge == nullptr)
        return 1;
    // A call that succeeds without giving a vertex counts as a failure too, so callers can use the
    // vertex whenever the result is 0.
    return ax_GetEdgeEndVertex(pzEdge, ppzVertex) != 0 || *ppzVertex == nullptr ? 1 : 0;
}

// One side's pass. Side 0 makes the intersection edges; side 1 finds them
// in the records.
int st_MaintainOneSide(const double adTol[3], double dTol, AX_ELEMENT* pzFace, int nGeom,
                       SP_INTERSECTION_GEOMETRY* azGeom, int k, int bNewFace)
{
    static const char* const acName = NORMAL;
    // The codes of side 0 and of side 1 for each site.
    auto C = [k](int i0, int i1) { return k == 0 ? i0 : i1; };
    SP_SHARP_EDGE_TOPOLOGY zState{nullptr, nullptr, nullptr, nGeom, azGeom, pzFace};
    // The vertex where the next intersection edge begins. It is carried from record to record, so
    // consecutive edges share their vertex.
    AX_ELEMENT* pzCurrent = nullptr;
    // The first record of the current chain. A chain runs up to a record whose side has an end
    // vertex, and it is trimmed as one piece there.
    int iChainStart = 0;
    bool bStartMade = false;
    for (int i = 0; i < nGeom; ++i) {
        SP_INTERSECTION_GEOMETRY& g = azGeom[i];
        // A reference, not a copy: when vertices merge further down, the records are redirected
        // and S must see the new vertex.
        SP_INTERSECTION_SIDE& S = g.azSide[k];
        double adStart[3] = {0, 0, 0}, adEnd[3] = {0, 0, 0};
        if (g.pzTrimmedCurve == nullptr ||
            gm_GetNbcTerminals(adTol, g.pzTrimmedCurve, 0, adStart, adEnd, nullptr, nullptr) != 0)
            return ax_Fail(acName, C(11, 71), "gm_GetNbcTerminals");
        // Only the first record looks for a connecting edge left by an earlier rebuilding. Later
        // chains start from the edge that closed the one before.
        if (i == 0 && S.pzStartVertex != nullptr &&
            st_SearchOtherWorkEdge(adTol, dTol, pzFace, S.pzStartVertex, adStart, &zState.pzStartEdge) != 0)
            return ax_Fail(acName, C(11, 72), "st_SearchOtherWorkEdge");
        if (zState.pzStartEdge == nullptr && S.pzStartVertex != nullptr) {
            // On side 1 the intersection edge already exists, so the connection must go to its
            // start vertex; a fresh vertex would separate the two sides. Side 0 makes a vertex
            // only if none was carried over from the previous record.
            if (k == 1) {
                if (g.pzIntersectionEdge == nullptr ||
                    ax_GetEdgeStartVertex(g.pzIntersectionEdge, &pzCurrent) != 0 || pzCurrent == nullptr)
                    return ax_Fail(acName, 81, "ax_GetEdgeStartVertex");
            } else if (pzCurrent == nullptr) {
                int iMax = 0;
                if (ax_mxvxid2(&iMax) != 0)
                    return ax_Fail(acName, 21, "ax_mxvxid2");
                // The new vertex gets the highest id in use plus one, asked for right before so
                // that it cannot clash with one added earlier in the loop.
                if (ax_addvtx(iMax + 1, 0, 0, 0, 0, -1, adStart, &pzCurrent) != 0 || pzCurrent == nullptr)
                    return ax_Fail(acName, 22, "ax_addvtx");
            }
            // pzCurrent goes in by address because the call may merge the two vertices instead of
            // joining them. It then succeeds without an edge, which the next step checks for.
            if (ax_CreateEdgeConnecting2VerticesOnNbf(adTol, S.pzStartVertex, &pzCurrent, S.pzSurface,
                                                      &zState.pzStartEdge) != 0)
                return ax_Fail(acName, C(23, 83), "ax_CreateEdgeConnecting2VerticesOnNbf");
            // Merged into the side's vertex, which goes to where the faces
            // meet.
            if (zState.pzStartEdge == nullptr && st_MoveVertexOntoPoint(pzCurrent, adStart) != 0)
                return ax_Fail(acName, C(25, 85), "st_MoveVertexOntoPoint");
            iChainStart = i;
            bStartMade = i == 0 && zState.pzStartEdge != nullptr;
            // Only an edge made here for the first record is marked. st_SearchOtherWorkEdge
            // accepts no other kind, so the mark is what lets a later rebuilding at the same
            // vertex find this edge and not make a second one.
            if (bStartMade && sp_MarkFilletWorkEdge(zState.pzStartEdge, SP_SHARP_EDGE_WORK_EDGE_KIND) != 0)
                return ax_Fail(acName, C(24, 84), "sp_MarkFilletWorkEdge");
        }
        // Applies to a start edge that was found and not made: connecting edges run from the
        // side's vertex to the curve, so the end vertex is where the intersection edge has to
        // begin.
        if (pzCurrent == nullptr && zState.pzStartEdge != nullptr && st_EndVertex(zState.pzStartEdge, &pzCurrent) != 0)
            return ax_Fail(acName, C(31, 91), "ax_GetEdgeEndVertex");
        AX_ELEMENT* pzEnd = nullptr;
        if (k == 0) {
            // A side that starts without a vertex starts at a new one.
            if (pzCurrent == nullptr) {
                int iMax = 0;
                if (ax_mxvxid2(&iMax) != 0)
                    return ax_Fail(acName, 21, "ax_mxvxid2");
                if (ax_addvtx(iMax + 1, 0, 0, 0, 0, -1, adStart, &pzCurrent) != 0 || pzCurrent == nullptr)
                    return ax_Fail(acName, 22, "ax_addvtx");
            }
            // The flag is passed by address and written back, because the sweep after both passes
            // deletes the edges whose records carry it.
            int bDegenerate = g.bDegenerateStart;
            // Fills the edge and its id into the record. Side 1 depends on this and fails if the
            // edge is missing.
            if (st_CreateEdgeOnIntCrv(adTol, g.pzTrimmedCurve, &bDegenerate, pzCurrent, &pzEnd,
                                      &g.pzIntersectionEdge, &g.iIntersectionEdgeId) != 0)
                return ax_Fail(acName, 32, "st_CreateEdgeOnIntCrv");
            g.bDegenerateStart = bDegenerate;
        } else if (st_EndVertex(g.pzIntersectionEdge, &pzEnd) != 0) {
            return ax_Fail(acName, 92, "ax_GetEdgeEndVertex");
        }
        zState.pzEndVertex = pzEnd;
        // Without an end vertex on this side the chain stays open: nothing is trimmed, and only
        // the end vertex is carried into the next record.
        if (S.pzEndVertex != nullptr) {
            double adPoint[3];
            if (ax_GetVertexGeometry(pzEnd, adPoint) != 0)
                return ax_Fail(acName, C(41, 101), "ax_GetVertexGeometry");
            AX_ELEMENT* pzFound = nullptr;
            // A neighbouring rebuilding may already have drawn an edge from this vertex to the
            // same point; it is reused so that two edges do not lie on top of each other.
            if (st_SearchOtherWorkEdge(adTol, dTol, pzFace, S.pzEndVertex, adPoint, &pzFound) != 0)
                return ax_Fail(acName, C(42, 102), "st_SearchOtherWorkEdge");
            bool bMade = false;
            if (pzFound != nullptr) {
                AX_ELEMENT* pzOld = nullptr;
                if (st_EndVertex(pzFound, &pzOld) != 0)
                    return ax_Fail(acName, C(43, 103), "ax_GetEdgeEndVertex");
                if (pzOld != pzEnd) {
                    // The records are redirected while pzOld still names a vertex; after the
                    // merge, a record that kept it would point to something that is gone.
                    st_ReplaceVertexOfIntersectionGeometry(nGeom, azGeom, pzOld, pzEnd);
                    if (ax_mrrkdx(pzEnd, &pzOld) != 0)
                        return ax_Fail(acName, C(44, 104), "ax_mrrkdx");
                }
                zState.pzEndEdge = pzFound;
            } else {
                // Works on a copy, so that a vertex exchanged by the call can be told from the
                // original and the records redirected from the one to the other.
                AX_ELEMENT* pzTo = pzEnd;
                if (ax_CreateEdgeConnecting2VerticesOnNbf(adTol, S.pzEndVertex, &pzTo, S.pzSurface,
                                                          &zState.pzEndEdge) != 0)
                    return ax_Fail(acName, C(41, 111), "ax_CreateEdgeConnecting2VerticesOnNbf");
                bMade = zState.pzEndEdge != nullptr;
                // Two vertices close enough were merged instead of joined;
                // the side's vertex kept goes to the curve's end.
                if (zState.pzEndEdge == nullptr && pzTo != pzEnd)
                    st_ReplaceVertexOfIntersectionGeometry(nGeom, azGeom, pzEnd, pzTo);
                if (zState.pzEndEdge == nullptr && st_MoveVertexOntoPoint(pzTo, adPoint) != 0)
                    return ax_Fail(acName, C(45, 114), "st_MoveVertexOntoPoint");
                // From here on the surviving vertex counts, both for the trimming and as the start
                // of the next record.
                pzEnd = pzTo;
                zState.pzEndVertex = pzEnd;
            }
            // Side 1 may have used connecting edges whose end vertices differ from those of the
            // intersection edges. They have to be made the same before the trimming, which needs a
            // connected boundary.
            if (k == 1 && st_MakeTopologicalConsistencyOfIntEdgeVtx(iChainStart, i, azGeom, zState.pzStartEdge,
                                                                   zState.pzEndEdge) != 0)
                return ax_Fail(acName, 112, "st_MakeTopologicalConsistencyOfIntEdgeVtx");
            // Covers the records from iChainStart to i. The end edge goes in by address and may
            // come back changed, so it is tested for null again before it is marked.
            if (st_ModifyTrimmingEdgeOfFace(adTol, k, azGeom, iChainStart, i, &zState, &zState.pzEndEdge, bNewFace) !=
                0)
                return ax_Fail(acName, C(42, 113), "st_ModifyTrimmingEdgeOfFace");
            // The counterpart of the mark at the start: only an edge newly made at the last record
            // is marked. Connections between two chains inside the array stay unmarked.
            if (i == nGeom - 1 && bMade && zState.pzEndEdge != nullptr &&
                sp_MarkFilletWorkEdge(zState.pzEndEdge, SP_SHARP_EDGE_WORK_EDGE_KIND) != 0)
                return ax_Fail(acName, C(51, 121), "sp_MarkFilletWorkEdge");
            // The edge that closed this chain opens the next one. With three records and end
            // vertices on records 1 and 2, the chains are 0 to 1 and then 2 alone, and the second
            // starts from the edge made at record 1.
            zState.pzStartEdge = zState.pzEndEdge;
            zState.pzEndEdge = nullptr;
            iChainStart = i + 1;
        }
        pzCurrent = pzEnd;
    }
    return 0;
}

} // namespace

// Goes through both sides of every record, since one vertex can be the end of one record and the
// start of the next. An empty or null array is left alone, and the result is 0 in every case,
// which is why callers do not check it.
int st_ReplaceVertexOfIntersectionGeometry(int nGeom, SP_INTERSECTION_GEOMETRY* azGeom, AX_ELEMENT* pzOld,
                                           AX_ELEMENT* pzNew)
{
    for (int i = 0; azGeom != nullptr && i < nGeom; ++i)
        for (SP_INTERSECTION_SIDE& S : azGeom[i].azSide) {
            if (S.pzStartVertex == pzOld)
                S.pzStartVertex = pzNew;
            if (S.pzEndVertex == pzOld)
                S.pzEndVertex = pzNew;
        }
    return 0;
}

int st_IsFreeEdgeNotOnFilletSide(AX_ELEMENT* pzEdge, AX_ELEMENT* pzFace, int* pbFlag)
{
    static const char* const acName = "st_IsFreeEdgeNotOnFilletSide";
    *pbFlag = 0;
    int n = 0;
    AX_ELEMENT** ap = nullptr;
    if (ax_GetEdgeAllUvc(pzEdge, &n, &ap) != 0)
        return ax_Fail(acName, 11, "ax_GetEdgeAllUvc");
    // Only the count is needed, so this call just frees the array.
    TakeArray(n, ap);
    // An edge with exactly one uv curve is used by one face only, which is what free means here.
    if (n != 1)
        return 0;
    AX_ELEMENT* pzUvc = nullptr;
    if (ax_GetEdgeFirstUvc(pzEdge, &pzUvc) != 0 || pzUvc == nullptr)
        return ax_Fail(acName, 12, "ax_GetEdgeFirstUvc");
    AX_ELEMENT* pzUvcFace = nullptr;
    if (ax_GetUvcFace(pzUvc, &pzUvcFace) != 0)
        return ax_Fail(acName, 13, "ax_GetUvcFace");
    // The one face using the edge must be the given one; free edges of other faces do not count.
    if (pzUvcFace != pzFace)
        return 0;
    int nAttr = 0;
    AX_ELEMENT** apzAttr = nullptr;
    if (ax_GetElmRelatedAttribute(pzUvc, SP_ATTR_TYPE_FILLET_FACE_SIDE, &nAttr, &apzAttr) != 0)
        return ax_Fail(acName, 14, "ax_GetElmRelatedAttribute");
    TakeArray(nAttr, apzAttr);
    *pbFlag = nAttr > 0 ? 1 : 0;
    return 0;
}

int st_SearchOtherWorkEdge(const double adTol[3], double dTol, AX_ELEMENT* pzFace, AX_ELEMENT* pzVertex,
                           const double adPoint[3], AX_ELEMENT** ppzEdge)
{
    static const char* const acName = "st_SearchOtherWorkEdge";
    if (ppzEdge == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *ppzEdge = nullptr;
    // Nothing to search is not an error: the result is 0 with a null edge, the same answer as for
    // a search without a match. Callers must look at the edge and not only at the code.
    if (pzFace == nullptr || pzVertex == nullptr)
        return 0;
    int nVxe = 0;
    AX_ELEMENT** apzVxe = nullptr;
    if (ax_GetVertexAllVxe(pzVertex, &nVxe, &apzVxe) != 0)
        return ax_Fail(acName, 11, "ax_GetVertexAllVxe");
    const std::vector<AX_ELEMENT*> vVxe = TakeArray(nVxe, apzVxe);
    // The first walk only decides whether a search makes sense: unless some edge at the vertex
    // passes st_IsFreeEdgeNotOnFilletSide for this face, no work edge is offered. The second walk
    // then looks at all edges again, since the work edge need not be the one that passed.
    bool bFree = false;
    for (AX_ELEMENT* pzVxe : vVxe) {
        AX_ELEMENT* pzEdge = nullptr;
        if (ax_GetVxeEdge(pzVxe, &pzEdge) != 0 || pzEdge == nullptr)
            return ax_Fail(acName, 21, "ax_GetVxeEdge");
        int bFlag = 0;
        if (st_IsFreeEdgeNotOnFilletSide(pzEdge, pzFace, &bFlag) != 0)
            return ax_Fail(acName, 22, "st_IsFreeEdgeNotOnFilletSide");
        if (bFlag) {
            bFree = true;
            break;
        }
    }
    if (!bFree)
        return 0;
    for (AX_ELEMENT* pzVxe : vVxe) {
        AX_ELEMENT* pzEdge = nullptr;
        if (ax_GetVxeEdge(pzVxe, &pzEdge) != 0 || pzEdge == nullptr)
            return ax_Fail(acName, 12, "ax_GetVxeEdge");
        int bWork = 0;
        int32_t iKind = 0;
        if (sp_IsFilletWorkEdge2(pzEdge, &bWork, &iKind) != 0)
            return ax_Fail(acName, 13, "sp_IsFilletWorkEdge");
        // Work edges of other kinds can meet at the vertex too; only those marked by this
        // rebuilding run from a side's vertex to an intersection.
        if (!bWork || iKind != SP_SHARP_EDGE_WORK_EDGE_KIND)
            continue;
        int iConnection = 0;
        if (ax_GetVxeConnection(pzVxe, &iConnection) != 0)
            return ax_Fail(acName, 21, "ax_GetVxeConnection");
        // Filters by the end at which the edge meets the vertex. Since the curve's end is compared
        // with the point below, a match runs from the vertex towards the point, the direction
        // callers rely on when they take its end vertex.
        if (iConnection != 1)
            continue;
        NW_CURVE* pzCurve = nullptr;
        if (ax_GetEdgeGeometryPtr(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
            return ax_Fail(acName, 23, "ax_GetEdgeCurve");
        double adS[3], adE[3];
        if (gm_GetNbcTerminals(adTol, pzCurve, 0, adS, adE, nullptr, nullptr) != 0)
            return ax_Fail(acName, 22, "gm_GetNbcTerminals");
        // The distance has to be strictly below dTol, and the first edge that fits is taken even
        // if a later one is nearer.
        if (Dist(adE, adPoint) < dTol) {
            *ppzEdge = pzEdge;
            return 0;
        }
    }
    return 0;
}

int st_MakeTopologicalConsistencyOfIntEdgeVtx(int iChainStart, int iCurrent, SP_INTERSECTION_GEOMETRY* azGeom,
                                              AX_ELEMENT* pzStartEdge, AX_ELEMENT* pzEndEdge)
{
    static const char* const acName = "st_MakeTopologicalConsistencyOfIntEdgeVtx";
    // The start edge is null when its vertices were merged instead of joined; there is then
    // nothing to reconcile at this end.
    if (pzStartEdge != nullptr && azGeom[iChainStart].pzIntersectionEdge != nullptr) {
        AX_ELEMENT *pzOwn = nullptr, *pzKept = nullptr;
        if (ax_GetEdgeStartVertex(azGeom[iChainStart].pzIntersectionEdge, &pzOwn) != 0 || pzOwn == nullptr)
            return ax_Fail(acName, 11, "ax_GetEdgeStartVertex");
        if (st_EndVertex(pzStartEdge, &pzKept) != 0)
            return ax_Fail(acName, 12, "ax_GetEdgeEndVertex");
        // The connecting edge's vertex is the one that stays and the intersection edge's own
        // vertex is merged into it. Equal vertices are skipped, because a vertex must not be
        // merged with itself.
        if (pzOwn != pzKept && ax_mrrkdx(pzKept, &pzOwn) != 0)
            return ax_Fail(acName, 13, "ax_mrrkdx");
    }
    if (pzEndEdge != nullptr && azGeom[iCurrent].pzIntersectionEdge != nullptr) {
        AX_ELEMENT *pzOwn = nullptr, *pzKept = nullptr;
        if (st_EndVertex(azGeom[iCurrent].pzIntersectionEdge, &pzOwn) != 0)
            return ax_Fail(acName, 21, "ax_GetEdgeEndVertex");
        // The end vertex is taken here as well, although this is the far end of the chain: both
        // connecting edges run towards the curve, so each touches it with its end.
        if (st_EndVertex(pzEndEdge, &pzKept) != 0)
            return ax_Fail(acName, 22, "ax_GetEdgeEndVertex");
        if (pzOwn != pzKept && ax_mrrkdx(pzKept, &pzOwn) != 0)
            return ax_Fail(acName, 23, "ax_mrrkdx");
    }
    return 0;
}

int st_MaintainTopologyInNormalIntersectionCase(const double adTol[3], double dTol, AX_ELEMENT* pzFace, int nGeom,
                                                SP_INTERSECTION_GEOMETRY* azGeom, int bNewFace)
{
    static const char* const acName = NORMAL;
    if (adTol == nullptr || (nGeom > 0 && azGeom == nullptr))
        return ax_Fail(acName, 1, "NULL pointer");
    // Side 0 must come first, as it creates the edges that side 1 reads from the records. The
    // first failure is returned unchanged, and its number tells the side: missing curve terminals
    // give 11 on side 0 and 71 on side 1.
    for (int k = 0; k < 2; ++k)
        if (const int iRc = st_MaintainOneSide(adTol, dTol, pzFace, nGeom, azGeom, k, bNewFace))
            return iRc;
    for (int i = 0; i < nGeom; ++i) {
        SP_INTERSECTION_GEOMETRY& g = azGeom[i];
        // Degenerate edges can go only now, because side 1 still needed their vertices to continue
        // its chain.
        if (!g.bDegenerateStart || g.pzIntersectionEdge == nullptr)
            continue;
        if (ax_dlegal(g.pzIntersectionEdge) != 0)
            ax_Warn(acName, 0, "ax_dlegal");
        // Cleared even if the deletion only gave a warning, so nothing that reads the records
        // later follows the pointer.
        g.pzIntersectionEdge = nullptr;
        g.iIntersectionEdgeId = 0;
    }
    return 0;
}

int st_RebuildSharpEdgeByRecognizedFeature(const double adTol[3], double dTol, double dAngleTol,
                                           AX_ELEMENT* pzFeatureAttr, int iIntersectionMode, int bNewFace)
{
    static const char* const acName = REBUILD;
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        int iType = SP_ATTR_FILLET_FACE;
        double dTol0 = 0.0;
        if (ax_GetAttrType(pzFeatureAttr, &iType) != 0 || ax_GetTolByIndex(0, &dTol0) != 0)
            return ax_Fail(acName, 1, "ax_GetAttrType");
        RebuildScope zRun;
        AX_ELEMENT* pzFace = nullptr;
        int iIntersection = 0;
        // Fills the records, the list of face ids and the kind of intersection together;
        // everything below works from these results.
        if (sp_CalculateIntersectionGeometry4RecognizedFeature(adTol, dTol, dTol0, dAngleTol, pzFeatureAttr,
                                                               iIntersectionMode, &pzFace, &iIntersection, &zRun.n,
                                                               &zRun.a, &zRun.pzFaceIds) != 0)
            return ax_Fail(acName, 11, "sp_CalculateIntersectionGeometry4RecognizedFeature");
        const bool bBridge = iType == SP_ATTR_BRIDGE_FACE;
        _AX_BODY* pzBody = nullptr;
        // A bridge is looked up through its attribute and a fillet through the face that the
        // calculation returned. An element without a body stops the run before the topology is
        // touched.
        if (ax_GetElementBody(bBridge ? pzFeatureAttr : pzFace, &pzBody) != 0 || pzBody == nullptr)
            return ax_Fail(acName, 12, "ax_GetElementBody");
        // Kind 1 rebuilds the topology from the records, and kind 2 needs no such step and goes
        // straight to the removal. Any other kind is refused while the feature is still in place.
        if (iIntersection == 1) {
            if (st_MaintainTopologyInNormalIntersectionCase(adTol, dTol, pzFace, zRun.n, zRun.a, bNewFace) != 0)
                return ax_Fail(acName, 22, "st_MaintainTopologyInNormalIntersectionCase");
        } else if (iIntersection != 2) {
            return ax_Fail(acName, 31, "Unknown intersection type");
        }
        // The removal has to follow the topology step, which still searches the feature's face and
        // the uv curves on its edges.
        if (bBridge) {
            if (sp_RemoveBridgeFaceAttrIsoEdge(pzFeatureAttr) != 0)
                return ax_Fail(acName, 40, "sp_RemoveBridgeFaceAttrIsoEdge");
        } else if (sp_RemoveFilletRelatedFaceWithAddingWorkEdgeAttr(pzFace) != 0) {
            return ax_Fail(acName, 41, "sp_RemoveFilletRelatedFaceWithAddingWorkEdgeAttr");
        }
        if (zRun.pzFaceIds == nullptr)
            return ax_Fail(acName, 42, "ax_QVectorDoForAll");
        // Runs after the removal, so the list can name faces that no longer exist. A failure is
        // only a warning, as the sharp edge is already built by then; the codes of
        // st_TrimClosedSurface do not reach the caller.
        if (ax_QVectorDoForAll(zRun.pzFaceIds, st_TrimClosedSurface, 0, nullptr) != 0)
            ax_Warn(acName, 42, "ax_QVectorDoForAll");
        return 0;
    });
}

// Fillets are rebuilt with bNewFace at 0; only the bridge entry point lets its caller choose it.
int sp_ProcessFilletFace(const double adTol[3], double dTol, double dAngleTol, AX_ELEMENT* pzFilletFaceAttr,
                         int iIntersectionMode)
{
    return st_RebuildSharpEdgeByRecognizedFeature(adTol, dTol, dAngleTol, pzFilletFaceAttr, iIntersectionMode, 0);
}

// The short form uses intersection mode 0, the same mode as for bridge faces.
int sp_ProcessFilletFace(const double adTol[3], double dTol, double dAngleTol, AX_ELEMENT* pzFilletFaceAttr)
{
    return st_RebuildSharpEdgeByRecognizedFeature(adTol, dTol, dAngleTol, pzFilletFaceAttr, 0, 0);
}
