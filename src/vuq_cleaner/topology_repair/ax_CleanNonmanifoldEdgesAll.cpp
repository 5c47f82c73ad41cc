/*
 * Takes apart the edges that more than two UV curves use and joins the loose uses again two by
 * two. Spikes and faces bounded by nothing but such edges go first; then each remaining edge is
 * unstitched into a group of one-use edges. The groups pass through three kinds of pairing, after
 * which shared vertices are split and shells and volumes updated. Merging deletes elements, so
 * edges, faces, shells and vertices are carried by id and looked up again before later use, which
 * needs the body to be current. The pairing helpers share a mate array and a count of unpaired
 * edges that must stay in step.
 */
#include "vuq_cleaner/topology_repair/ax_CleanNonmanifoldEdgesAll.h"

#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetShellData.h"
#include "vuq_cleaner/healing_driver/check_repair/ax_CheckShellOpenCloseInBody.h"
#include "vuq_element/conversion/st_BodyCurrent.h"
#include "vuq_cleaner/healing_driver/faces_slivers/ax_RemoveSliverFaceInBody.h"
#include "vuq_cleaner/healing_driver/faces_slivers/ax_SetBndFlagAll.h"
#include "vuq_cleaner/healing_driver/volumes_shells/ax_rcrvol.h"
#include "vuq_element/brep_edit/add_copy/ax_MaxElementId.h"
#include "vuq_element/brep_edit/add_copy/ax_ckbdid.h"
#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"
#include "vuq_element/factory/ax_GetEdgeAllVolume.h"
#include "vuq_element/factory/ax_IsClosedShell.h"
#include "vuq_element/factory/ax_RemoveUVCInSameLoop.h"
#include "vuq_topology/face_shell_check/ax_OrientClosedShell.h"
#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_topology/illegal_face/ax_UnstitchGapEdgeInFace.h"
#include "vuq_utility/KutAutoQVectorPtr.h"
#include "mox_utility/base/KxuErrorLog.h"
#include "mox_utility/base/KxuException.h"
#include "nurbs/ac/ac_curve.h"
#include "vecmath/hx_vector.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVtxEdgData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/body_marks/ax_ckvxid.h"
#include "vuq_element/brep_edit/face_geometry/ax_CheckUvcDegen.h"
#include "vuq_element/factory/ax_mrgedg.h"
#include "vuq_element/factory/ax_mrgshl.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_geometry/interface/query/curve_on_surface/ax_scstpt.h"
#include "vuq_geometry/interface/query/surface/gm_GetVectorsOnSrf.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_topology/illegal_face/ax_MergeIdenticalEdges.h"
#include "vuq_topology/volume_cut/vertex_volume/ax_SplitNonmanifoldVertex.h"
#include "vuq_topology/wireframe_faces/ax_SeparateShellIslands.h"
#include "vuq_uv/uv_repair/st_UvRepairSupport.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_utility/ax_QVector.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <memory>
#include <vector>

// The vector is told its item size as a plain number, so the layout matters: an eight-byte pointer
// and a four-byte id, padded to 16.
static_assert(sizeof(ST_EDGE_ITEM) == 16, "edge items are 16 bytes");

namespace {

// The item's edge while the body still has it under the item's id; the id
// is read on first use.
AX_ELEMENT* LiveEdgeOf(ST_EDGE_ITEM* pzItem)
{
    // An item without an edge is treated like one whose edge is gone.
    if (pzItem == nullptr || pzItem->pzEdge == nullptr)
        return nullptr;
    // The id is read from the edge itself, so the edge must still exist at the first call. The
    // unstitching step stores the id at once and so does not depend on this.
    if (pzItem->iId == -1) {
        int32_t iId = -1;
        if (ax_getidx(pzItem->pzEdge, &iId) != 0)
            return nullptr;
        pzItem->iId = iId;
    }
    // The id may be unknown by now or belong to another element. Comparing pointers catches both
    // cases without reading through the stored one.
    AX_ELEMENT* pzFound = nullptr;
    if (ax_ckegid(pzItem->iId, &pzFound) != 0 || pzFound != pzItem->pzEdge)
        return nullptr;
    return pzFound;
}

// Live edges of the group with exactly one UV curve, in item order; 0 or
// the code of ax_GetEdgeNumUvc.
int CollectFreeEdges(QVector* pzGroup, std::vector<AX_ELEMENT*>* pvFree)
{
    // A null group counts as empty and gives no edges.
    const int n = pzGroup != nullptr ? ax_QVectorGetSize(pzGroup) : 0;
    for (int i = 0; i < n; ++i) {
        AX_ELEMENT* pzEdge = LiveEdgeOf(static_cast<ST_EDGE_ITEM*>(ax_QVectorAtNoCheck(pzGroup, i)));
        if (pzEdge == nullptr)
            continue;
        int nUvc = 0;
        const int iRc = ax_GetEdgeNumUvc(pzEdge, &nUvc);
        if (iRc != 0)
            return iRc;
        // An edge that was merged has two uses and drops out here, so each pass sees just the
        // edges still to be paired.
        if (nUvc == 1)
            pvFree->push_back(pzEdge);
    }
    return 0;
}

// Keeps the array symmetric and the count in step with it. Both indices must be unpaired: with
// four edges, pairing 0 and 2 gives {2, -1, 0, -1} and a count of 2.
void Pair(int* aiMate, int i, int j, int* pnRemaining)
{
    aiMate[i] = j;
    aiMate[j] = i;
    *pnRemaining -= 2;
}

// Pairs the first two unpaired indices when exactly two are left.
void PairLastTwo(int n, int* aiMate, int* pnRemaining)
{
    // This is pairing by elimination, with no test of shell or position. From {2, -1, 0, -1} it
    // joins 1 and 3; with any count other than two it does nothing.
    if (*pnRemaining != 2)
        return;
    int aiLeft[2] = {-1, -1};
    int nLeft = 0;
    for (int i = 0; i < n && nLeft < 2; ++i)
        if (aiMate[i] == -1)
            aiLeft[nLeft++] = i;
    // Guards against a count that does not match the array.
    if (nLeft == 2)
        Pair(aiMate, aiLeft[0], aiLeft[1], pnRemaining);
}

// One unpaired edge's face as seen around the common curve. iIndex points into the edge array,
// dAngle is the signed angle in radians from the first face, and iOrientation is 1 when the UV
// curve's and the TFace's direction flags agree, otherwise -1.
struct SheetRecord {
    int iIndex;
    int iOrientation;
    double dAngle;
};

} // namespace

// Goes from the edge's first UV curve to its face, to that face's TFace and on to the shell. Code
// 0 with a null shell means no answer: the edge has no UV curve, or the face has no TFace or
// several. Further uses of the edge are not looked at, so it suits edges with one use.
int st_GetRelatedShell(AX_ELEMENT* pzEdge, AX_ELEMENT** ppzShell)
{
    const char* acName = "st_GetRelatedShell";
    if (ppzShell == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *ppzShell = nullptr;
    AX_ELEMENT* pzUvc = nullptr;
    if (ax_GetEdgeFirstUvc(pzEdge, &pzUvc) != 0)
        return ax_Fail(acName, 11, "ax_GetEdgeFirstUvc");
    if (pzUvc == nullptr)
        return 0;
    AX_ELEMENT* pzFace = nullptr;
    if (ax_GetUvcFace(pzUvc, &pzFace) != 0)
        return ax_Fail(acName, 12, "ax_GetUvcFace");
    int nTFace = 0;
    if (ax_GetAllElement(pzFace, AX_LIST_FACE_TFACE, &nTFace, nullptr) != 0)
        return ax_Fail(acName, 13, "ax_GetAllElement");
    // With two TFaces the face could belong to two shells, and neither would be the clear answer.
    if (nTFace != 1)
        return 0;
    AX_ELEMENT* pzTFace = nullptr;
    if (ax_GetFaceFirstTFace(pzFace, &pzTFace) != 0)
        return ax_Fail(acName, 21, "ax_GetFaceFirstTFace");
    if (pzTFace == nullptr)
        return 0;
    if (ax_GetTFaceShell(pzTFace, ppzShell) != 0) {
        *ppzShell = nullptr;
        return ax_Fail(acName, 22, "ax_GetTFaceShell");
    }
    return 0;
}

// Turns round one end vertex of the edge, the start for side 1 and the end for side 2. Each step
// goes to the next UV curve of the loop at that vertex and then across its edge to the
// neighbouring use, until another unpaired edge of the group turns up. *piSteps counts the
// crossings made before that. Both outputs stay -1 with code 0 when no mate is found.
int st_FindMergingMate(int n, AX_ELEMENT* const* apzEdge, const int* aiMate, int iIndex, int iSide, int* piMate,
                       int* piSteps)
{
    const char* acName = "st_FindMergingMate";
    // The index test also refuses an empty array, since no index lies below n = 0.
    if (apzEdge == nullptr || aiMate == nullptr || piMate == nullptr || piSteps == nullptr || iIndex < 0 ||
        iIndex >= n || (iSide != 1 && iSide != 2))
        return ax_Fail(acName, 1, "Invalid input");
    *piMate = -1;
    *piSteps = -1;
    AX_ELEMENT* pzUvc = nullptr;
    if (ax_GetEdgeFirstUvc(apzEdge[iIndex], &pzUvc) != 0 || pzUvc == nullptr)
        return ax_Fail(acName, 11, "ax_GetEdgeFirstUvc");
    int bDegen = 0;
    if (ax_CheckUvcDegen(pzUvc, &bDegen) != 0)
        return ax_Fail(acName, 12, "st_CheckUvcDegen");
    // A degenerate curve has no mate to offer; this is an answer, not a failure.
    if (bDegen)
        return 0;
    AX_ELEMENT* pzVxe = nullptr;
    const int iRcVxe = iSide == 1 ? ax_GetEdgeStartVtxEdg(apzEdge[iIndex], &pzVxe)
                                  : ax_GetEdgeEndVtxEdg(apzEdge[iIndex], &pzVxe);
    if (iRcVxe != 0 || pzVxe == nullptr)
        return ax_Fail(acName, 13, iSide == 1 ? "ax_GetEdgeStartVtxEdg" : "ax_GetEdgeEndVtxEdg");
    AX_ELEMENT* pzVertex = nullptr;
    if (ax_GetVxeVertex(pzVxe, &pzVertex) != 0 || pzVertex == nullptr)
        return ax_Fail(acName, 14, "ax_GetVxeVertex");
    // Passing no array asks for the count alone.
    int nVxe = 0;
    if (ax_GetVertexAllVxe(pzVertex, &nVxe, nullptr) != 0)
        return ax_Fail(acName, 15, "ax_GetVertexAllVxe");
    // The vertex's use count bounds the walk, so a ring that never comes
    // back to a free edge ends.
    for (int i = 0; i < nVxe; ++i) {
        AX_ELEMENT* pzNextUvc = nullptr;
        AX_ELEMENT* pzNextVxe = nullptr;
        if (ax_GetNonDegenNextUvcInLoopSharingVertex(pzUvc, pzVxe, &pzNextUvc, &pzNextVxe, nullptr) != 0 ||
            pzNextUvc == nullptr)
            return ax_Fail(acName, 21, "ax_GetNonDegenNextUvcInLoopSharingVertex");
        AX_ELEMENT* pzEdge = nullptr;
        if (ax_GetUvcEdge(pzNextUvc, &pzEdge) != 0)
            return ax_Fail(acName, 22, "ax_GetUvcEdge");
        for (int j = 0; j < n; ++j) {
            // The edge itself and edges already paired are passed over. A match at i = 0 means
            // that the mate lies in the same loop, right next to the starting edge.
            if (j != iIndex && aiMate[j] == -1 && apzEdge[j] == pzEdge) {
                *piMate = j;
                *piSteps = i;
                return 0;
            }
        }
        AX_ELEMENT* pzOther = nullptr;
        if (ax_GetUvcNextInEdge(pzNextUvc, &pzOther) != 0 || pzOther == nullptr)
            return ax_Fail(acName, 23, "ax_GetUvcNextInEdge");
        // The uses of an edge form a ring, so a use followed by itself is the only one. The walk
        // has reached a free edge that is no available mate, and nothing lies beyond it.
        if (pzOther == pzNextUvc)
            return 0;
        // The curve and the vertex use must move together: the next step starts from the new
        // face's curve but still turns round the same vertex.
        pzUvc = pzOther;
        pzVxe = pzNextVxe;
    }
    return 0;
}

// Pairs two edges when their shell holds exactly these two of the group, and takes the last two by
// elimination. If four or more stay unpaired and the whole group lies in one shell, it can
// separate that shell's islands and try again. aiMate and *pnRemaining may come in partly filled
// and are carried on.
int st_DetermineMergingPairByShell(int n, AX_ELEMENT* const* apzEdge, int bAllowSeparation, int* aiMate,
                                   int* pnRemaining, int* pbSeparated)
{
    const char* acName = "st_DetermineMergingPairByShell";
    if (pbSeparated != nullptr)
        *pbSeparated = 0;
    if (n < 0 || (n > 0 && (apzEdge == nullptr || aiMate == nullptr)) || pnRemaining == nullptr)
        return ax_Fail(acName, 1, "Invalid input");
    // Shells are read once, before pairing, since pairing alone does not change them. After a
    // separation the repeated call reads them afresh.
    std::vector<AX_ELEMENT*> vShell(static_cast<size_t>(n), nullptr);
    for (int i = 0; i < n; ++i)
        if (st_GetRelatedShell(apzEdge[i], &vShell[static_cast<size_t>(i)]) != 0)
            return ax_Fail(acName, 2, "st_GetRelatedShell");

    // Shells S, S, T, U pair edges 0 and 1 and then 2 and 3 as the last two, although T and U
    // differ; the merge joins those shells later. Shells S, S, S, T pair nothing, as S holds three
    // edges and T one.
    for (int j = 0; j < n; ++j) {
        if (aiMate[j] != -1 || vShell[static_cast<size_t>(j)] == nullptr)
            continue;
        int k = -1;
        int nSame = 0;
        for (int i = 0; i < n; ++i) {
            if (i != j && vShell[static_cast<size_t>(i)] == vShell[static_cast<size_t>(j)]) {
                ++nSame;
                k = i;
            }
        }
        // nSame also counts edges already paired, so a shell with three edges of the group stays
        // undecided here even after two of them have found each other.
        if (nSame != 1 || aiMate[k] != -1)
            continue;
        Pair(aiMate, j, k, pnRemaining);
        if (*pnRemaining < 3) {
            PairLastTwo(n, aiMate, pnRemaining);
            break;
        }
    }

    // The test covers all edges of the group, paired ones included. One edge in another shell, or
    // without a known shell, prevents the separation.
    if (bAllowSeparation && *pnRemaining > 3 && n > 0 && vShell[0] != nullptr &&
        std::all_of(vShell.begin(), vShell.end(), [&](AX_ELEMENT* p) { return p == vShell[0]; })) {
        int bSeparated = 0;
        if (ax_SeparateShellIslands(vShell[0], 0, &bSeparated) != 0)
            return ax_Fail(acName, 11, "ax_SeparateShellIslands");
        if (bSeparated) {
            if (pbSeparated != nullptr)
                *pbSeparated = 1;
            // The repeated call is made with separation turned off, so the recursion goes one
            // level deep at most.
            if (st_DetermineMergingPairByShell(n, apzEdge, 0, aiMate, pnRemaining, nullptr) != 0)
                return ax_Fail(acName, 12, "st_DetermineMergingPairByShell");
        }
    }
    return 0;
}

// Finds the surface parameters nearest to a 3D point in two stages: a starting value, then a local
// projection from it. The start comes from the middle of the UV curve when one exists, which keeps
// the search near this edge's own use of the surface.
int st_GetNearestSurfUvForEdgePnt(const double adTol[3], const double adPoint[3], AX_ELEMENT* pzUvc,
                                  NF_SURFACE* pzSurface, double adUv[2])
{
    const char* acName = "st_GetNearestSurfUvForEdgePnt";
    if (adTol == nullptr || adPoint == nullptr || pzSurface == nullptr || adUv == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    int iStatus = 0;
    NW_CURVE* pz2D = nullptr;
    if (ax_GetUvc2DCurveGeometryPtr(pzUvc, &iStatus, &pz2D) != 0)
        return ax_Fail(acName, 11, "ax_GetUvc2DCurveGeometryPtr");
    double dU0 = 0.0;
    double dV0 = 0.0;
    if (pz2D != nullptr) {
        double dT0 = 0.0;
        double dT1 = 0.0;
        if (ac_GetNbcStartParam(pz2D, &dT0) != 0)
            return ax_Fail(acName, 12, "ac_GetNbcStartParam");
        if (ac_GetNbcEndParam(pz2D, &dT1) != 0)
            return ax_Fail(acName, 13, "ac_GetNbcEndParam");
        double adStart[3] = {0.0, 0.0, 0.0};
        // The value at the middle parameter is a point in the surface's parameter plane, so its
        // first two coordinates are u and v.
        if (ax_gtptvc(adTol, 0, 0.5 * (dT0 + dT1), pz2D, adStart, nullptr, nullptr) != 0)
            return ax_Fail(acName, 14, "ax_gtptvc");
        dU0 = adStart[0];
        dV0 = adStart[1];
    } else {
        // Without a UV curve the starting value comes from projecting the 3D point onto the
        // surface.
        double adFoot[3];
        double dExtra = 0.0;
        if (ax_scstpt(adTol, adPoint, pzSurface, adFoot, &dU0, &dV0, &dExtra) != 0)
            return ax_Fail(acName, 15, "ax_scstpt");
    }
    // The local projection works on the surface normalised to [0, 1]; an
    // iteration that ran out still hands back its last candidate.
    st_uvr::UnitSurface zUnit;
    double adFoot[3];
    st_uvr::Uv zFoot{0.0, 0.0};
    if (!zUnit.Init(adTol, pzSurface) || !zUnit.Project(adPoint, {dU0, dV0}, adFoot, &zFoot))
        return ax_Fail(acName, 16, "nfSfPrp1");
    adUv[0] = zFoot[0];
    adUv[1] = zFoot[1];
    return 0;
}

// Sorts the faces by angle round the common curve and pairs neighbours that face each other. It
// answers 0 with nothing paired when the order gives no clear decision: a degenerate curve, no
// usable normal or direction, faces too close in angle, or orientations that do not alternate.
int st_DetermineMergingPairByFaceOrientation(int n, AX_ELEMENT* const* apzEdge, int* aiMate, int* pnRemaining)
{
    const char* acName = "st_DetermineMergingPairByFaceOrientation";
    if (pnRemaining == nullptr || (n > 0 && (apzEdge == nullptr || aiMate == nullptr)))
        return ax_Fail(acName, 1, "Invalid input");
    // The faces are paired all round the curve, so their number must be even. Two are left to the
    // simpler rules.
    if (*pnRemaining % 2 != 0 || *pnRemaining < 4 || n < 1)
        return 0;
    double adTol[3];
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(acName, 11, "ax_GetTol");
    double dAngleTol = 0.0;
    if (ax_GetTolByIndex(3, &dAngleTol) != 0)
        return ax_Fail(acName, 12, "ax_GetTolByIndex");
    NW_CURVE* pzCurve = nullptr;
    // The group's edges come from one non-manifold edge, so the curve of the first serves for all
    // of them.
    if (ax_GetEdgeGeometryPtr(apzEdge[0], &pzCurve) != 0 || pzCurve == nullptr)
        return ax_Fail(acName, 13, "ax_GetEdgeGeometryPtr");
    double dT0 = 0.0;
    double dT1 = 0.0;
    if (ac_GetNbcStartParam(pzCurve, &dT0) != 0)
        return ax_Fail(acName, 14, "ac_GetNbcStartParam");
    if (ac_GetNbcEndParam(pzCurve, &dT1) != 0)
        return ax_Fail(acName, 15, "ac_GetNbcEndParam");
    double adP[3];
    double adT[3];
    // All faces are compared at this one middle point, so their angles refer to the same place on
    // the curve.
    if (ax_gtptvc(adTol, 1, 0.5 * (dT0 + dT1), pzCurve, adP, adT, nullptr) != 0)
        return ax_Fail(acName, 16, "ax_gtptvc");
    // Too short a tangent gives no reliable direction to turn about.
    if (std::sqrt(adT[0] * adT[0] + adT[1] * adT[1] + adT[2] * adT[2]) < adTol[1])
        return 0;

    std::vector<SheetRecord> vRecord;
    double adB0[3] = {0.0, 0.0, 0.0};
    double adAxis[3] = {0.0, 0.0, 0.0};
    for (int i = 0; i < n; ++i) {
        if (aiMate[i] != -1)
            continue;
        AX_ELEMENT* pzUvc = nullptr;
        if (ax_GetEdgeFirstUvc(apzEdge[i], &pzUvc) != 0 || pzUvc == nullptr)
            return ax_Fail(acName, 22, "ax_GetEdgeFirstUvc");
        int bDegen = 0;
        if (ax_CheckUvcDegen(pzUvc, &bDegen) != 0)
            return ax_Fail(acName, 23, "st_CheckUvcDegen");
        if (bDegen)
            return 0;
        AX_ELEMENT* pzFace = nullptr;
        if (ax_GetUvcFace(pzUvc, &pzFace) != 0 || pzFace == nullptr)
            return ax_Fail(acName, 24, "ax_GetUvcFace");
        NF_SURFACE* pzSurface = nullptr;
        if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
            return ax_Fail(acName, 25, "ax_GetFaceSurfGeometryPtr");
        double adUv[2];
        if (st_GetNearestSurfUvForEdgePnt(adTol, adP, pzUvc, pzSurface, adUv) != 0)
            return ax_Fail(acName, 26, "st_GetNearestSurfUvForEdgePnt");
        double adN[3];
        const int iRcN = gm_GetVectorsOnSrf2(adTol, pzSurface, adUv, 0, nullptr, nullptr, nullptr, adN);
        // A negative code leaves the group unpaired without an error; a positive one is a failure.
        if (iRcN < 0)
            return 0;
        if (iRcN != 0)
            return ax_Fail(acName, 27, "gm_GetVectorsOnSrf2");
        int iDir = 0;
        if (ax_GetUvcDirectionFlag(pzUvc, &iDir) != 0)
            return ax_Fail(acName, 28, "ax_GetUvcDirectionFlag");
        if (iDir == 0)
            return 0;
        // Turns the tangent so that it runs with this face's UV curve.
        const double s = iDir == -1 ? -1.0 : 1.0;
        const double adTd[3] = {s * adT[0], s * adT[1], s * adT[2]};
        // The cross product of normal and directed tangent lies in the face's tangent plane,
        // square to the edge. For normal (0, 0, 1) and tangent (1, 0, 0) it gives (0, 1, 0).
        const double adB[3] = {adN[1] * adTd[2] - adN[2] * adTd[1], adN[2] * adTd[0] - adN[0] * adTd[2],
                               adN[0] * adTd[1] - adN[1] * adTd[0]};
        SheetRecord zRecord{i, 0, 0.0};
        // The first face sets angle 0 and the axis that tells the two half turns apart. Flipping
        // the axis with iDir makes positive angles turn the same way about adT: with adT along x
        // and normal z, direction 1 turns from y to z, and direction -1 turns from -y to -z.
        if (vRecord.empty()) {
            for (int c = 0; c < 3; ++c) {
                adB0[c] = adB[c];
                adAxis[c] = iDir == 1 ? adN[c] : -adN[c];
            }
        } else {
            double dAngle = 0.0;
            if (hxVecRad(adTol[0], adB, adB0, &dAngle) != 0)
                return ax_Fail(acName, 29, "hxVecRad");
            // hxVecRad gives no sign. A face on the far side of the axis gets a negative angle, so
            // angles run from minus pi to pi and sort into the order round the edge.
            if (adB[0] * adAxis[0] + adB[1] * adAxis[1] + adB[2] * adAxis[2] < 0.0)
                dAngle = -dAngle;
            zRecord.dAngle = dAngle;
        }
        int nTFace = 0;
        if (ax_GetAllElement(pzFace, AX_LIST_FACE_TFACE, &nTFace, nullptr) != 0)
            return ax_Fail(acName, 30, "ax_GetAllElement");
        // The orientation below needs the direction of one definite TFace.
        if (nTFace != 1)
            return 0;
        AX_ELEMENT* pzTFace = nullptr;
        if (ax_GetFaceFirstTFace(pzFace, &pzTFace) != 0 || pzTFace == nullptr)
            return ax_Fail(acName, 31, "ax_GetFaceFirstTFace");
        int iTDir = 0;
        if (ax_GetTFaceDirection(pzTFace, &iTDir) != 0)
            return ax_Fail(acName, 32, "ax_GetTFaceDirection");
        if (iTDir == 0)
            return 0;
        // Tells which side of the face its shell use shows at this edge; two neighbours can be
        // joined only if the signs differ.
        zRecord.iOrientation = iDir == iTDir ? 1 : -1;
        vRecord.push_back(zRecord);
    }

    // Equal angles keep index order, so the result does not depend on the sort.
    std::stable_sort(vRecord.begin(), vRecord.end(),
                     [](const SheetRecord& a, const SheetRecord& b) { return a.dAngle < b.dAngle; });
    const int nRecord = static_cast<int>(vRecord.size());
    for (int k = 1; k < nRecord; ++k) {
        const SheetRecord& a = vRecord[static_cast<size_t>(k - 1)];
        const SheetRecord& b = vRecord[static_cast<size_t>(k)];
        // The angles are turned into degrees to match dAngleTol. Faces that nearly coincide have
        // no dependable order, and two equal orientations side by side make the pairing ambiguous,
        // so the whole group is left alone.
        if (a.iOrientation == b.iOrientation || (b.dAngle - a.dAngle) * 57.29577951308232 < dAngleTol)
            return 0;
    }
    // Each pair goes from a record of orientation -1 to the following one of 1. Orientations 1,
    // -1, 1, -1 start at s = 1 and pair records 1 with 2 and 3 with 0, wrapping round; -1, 1, -1,
    // 1 start at 0 and pair 0 with 1 and 2 with 3.
    for (int s = vRecord.empty() || vRecord[0].iOrientation == 1 ? 1 : 0; s < nRecord; s += 2) {
        const int iA = vRecord[static_cast<size_t>(s)].iIndex;
        const int iB = vRecord[static_cast<size_t>(s + 1 < nRecord ? s + 1 : 0)].iIndex;
        AX_ELEMENT* pzShellA = nullptr;
        AX_ELEMENT* pzShellB = nullptr;
        if (st_GetRelatedShell(apzEdge[iA], &pzShellA) != 0)
            return ax_Fail(acName, 41, "st_GetRelatedShell");
        if (st_GetRelatedShell(apzEdge[iB], &pzShellB) != 0)
            return ax_Fail(acName, 42, "st_GetRelatedShell");
        // Neighbours in different shells, or without a known shell, stay unpaired. The other tests
        // keep an index from being paired twice or with itself.
        if (pzShellA != nullptr && pzShellA == pzShellB && aiMate[iA] == -1 && aiMate[iB] == -1 && iA != iB)
            Pair(aiMate, iA, iB, pnRemaining);
    }
    return 0;
}

// Pairs the free edges of one group and merges the pairs. Mode 0 decides by shell, mode 1 by the
// walk round the vertices and then by shell, and mode 2 by the order of the faces. Ids of the end
// vertices that outlive the merging are added to psVertexIds for the later split. Exceptions come
// back as code 99.
int st_MergeIdenticalEdgeGroups(QVector* pzGroup, int iMode, std::set<int32_t>* psVertexIds, int* pnFree,
                                int* pbSeparated)
{
    const char* acName = "st_MergeIdenticalEdgeGroups";
    if (pnFree != nullptr)
        *pnFree = 0;
    if (pbSeparated != nullptr)
        *pbSeparated = 0;
    if (pzGroup == nullptr || psVertexIds == nullptr || iMode < 0 || iMode > 2)
        return ax_Fail(acName, 3, "Invalid input");
    try {
        std::vector<AX_ELEMENT*> vFree;
        if (CollectFreeEdges(pzGroup, &vFree) != 0)
            return ax_Fail(acName, 2, "ax_GetEdgeNumUvc");
        const int n = static_cast<int>(vFree.size());
        if (n < 2)
            return 0;
        // -1 marks an edge without a mate; nRemaining must equal the number of such entries.
        std::vector<int> vMate(static_cast<size_t>(n), -1);
        int* aiMate = vMate.data();
        int nRemaining = n;

        if (iMode == 1) {
            for (int l = 0; l < n; ++l) {
                if (aiMate[l] != -1)
                    continue;
                int iMate1 = -1;
                int nSteps1 = -1;
                int iMate2 = -1;
                int nSteps2 = -1;
                if (st_FindMergingMate(n, vFree.data(), aiMate, l, 1, &iMate1, &nSteps1) != 0)
                    return ax_Fail(acName, 12, "st_FindMergingMate");
                if (st_FindMergingMate(n, vFree.data(), aiMate, l, 2, &iMate2, &nSteps2) != 0)
                    return ax_Fail(acName, 13, "st_FindMergingMate");
                int iMate = -1;
                // The mate reached over fewer steps wins. With 1 and 3 steps the start vertex's
                // mate is taken, with 2 and 2 the end vertex's.
                if (iMate1 != -1 && iMate2 != -1)
                    iMate = nSteps1 < nSteps2 ? iMate1 : iMate2;
                else
                    iMate = iMate1 != -1 ? iMate1 : iMate2;
                if (iMate != -1)
                    Pair(aiMate, l, iMate, &nRemaining);
                if (nRemaining >= 3)
                    continue;
                // One or two edges are left, so the walk is over. Two are paired by elimination,
                // even if the walk found no way between them.
                PairLastTwo(n, aiMate, &nRemaining);
                break;
            }
        }
        // A group with just two free edges is not paired in mode 0. Mode 1 joins them, by the walk
        // or as the last two.
        if (iMode != 2 && nRemaining > 2) {
            int bSeparated = 0;
            if (st_DetermineMergingPairByShell(n, vFree.data(), 1, aiMate, &nRemaining, &bSeparated) != 0)
                return ax_Fail(acName, 14, "st_DetermineMergingPairByShell");
            if (pbSeparated != nullptr)
                *pbSeparated = bSeparated;
        }
        if (iMode == 2 && st_DetermineMergingPairByFaceOrientation(n, vFree.data(), aiMate, &nRemaining) != 0)
            return ax_Fail(acName, 15, "st_DetermineMergingPairByFaceOrientation");

        // The end vertices and their ids are read before merging, while the pointers are still
        // good; a merge can remove a vertex.
        AX_ELEMENT* apzVertex[2] = {nullptr, nullptr};
        if (ax_GetEdgeVertices(vFree[0], &apzVertex[0], &apzVertex[1]) != 0)
            return ax_Fail(acName, 21, "ax_GetEdgeVertices");
        int32_t aiVertexId[2] = {-1, -1};
        for (int i = 0; i < 2; ++i)
            if (apzVertex[i] != nullptr && ax_getidx(apzVertex[i], &aiVertexId[i]) != 0)
                return ax_Fail(acName, 22, "ax_getidx");

        // Each pair is met at its lower index first. Both entries are then reset to -1, so the
        // higher index is skipped when the loop comes to it.
        for (int m = 0; m < n; ++m) {
            const int k = aiMate[m];
            if (k == -1)
                continue;
            AX_ELEMENT* pzShellM = nullptr;
            AX_ELEMENT* pzShellK = nullptr;
            if (st_GetRelatedShell(vFree[static_cast<size_t>(m)], &pzShellM) != 0)
                return ax_Fail(acName, 23, "st_GetRelatedShell");
            if (st_GetRelatedShell(vFree[static_cast<size_t>(k)], &pzShellK) != 0)
                return ax_Fail(acName, 24, "st_GetRelatedShell");
            // Two edges in different shells can be joined only after the shells have become one.
            // Earlier merges in this loop may have changed the shells, so they are asked for again
            // for each pair.
            if (pzShellM != nullptr && pzShellK != nullptr && pzShellM != pzShellK &&
                ax_MergeShell(1, pzShellM, &pzShellK) != 0)
                return ax_Fail(acName, 25, "ax_MergeShell");
            AX_ELEMENT* pzRemoved = vFree[static_cast<size_t>(k)];
            const int iRcMerge = ax_mrgedg(vFree[static_cast<size_t>(m)], &pzRemoved);
            // A failed merge is only warned about. The other pairs still go ahead, and an edge
            // left with one use can be picked up by a later pass.
            if (iRcMerge != 0)
                ax_Warn(acName, iRcMerge, "ax_mrgedg");
            aiMate[m] = -1;
            aiMate[k] = -1;
        }

        for (int i = 0; i < 2; ++i) {
            AX_ELEMENT* pzFound = nullptr;
            // A vertex that a merge has removed is no longer found by its id and is left out.
            if (apzVertex[i] != nullptr && ax_ckvxid(aiVertexId[i], &pzFound) == 0 && pzFound != nullptr)
                psVertexIds->insert(aiVertexId[i]);
        }

        if (pnFree != nullptr) {
            std::vector<AX_ELEMENT*> vLeft;
            // Counted again from the group instead of worked out from the pairs, since a merge may
            // have failed.
            if (CollectFreeEdges(pzGroup, &vLeft) != 0)
                return ax_Fail(acName, 31, "ax_GetEdgeNumUvc");
            *pnFree = static_cast<int>(vLeft.size());
        }
        return 0;
    } catch (KxuException& e) {
        KxuErrorLog::ErrorPush(acName, 99, e.GetMessage(), __FILE__, __LINE__);
    } catch (std::exception& e) {
        KxuErrorLog::ErrorPush(acName, 99, e.what(), __FILE__, __LINE__);
    } catch (...) {
        KxuErrorLog::ErrorPush(acName, 99, "Unknown exception", __FILE__, __LINE__);
    }
    return 99;
}

// Handles a group with a single free edge left. It looks among the edges at that edge's start
// vertex for one other free edge with the same two end vertices, which need not belong to the
// group, and merges the two if there is exactly one.
int st_MergeEdgesWithCommonVertices(QVector* pzGroup, int* pbMerged)
{
    const char* acName = "st_MergeEdgesWithCommonVertices";
    if (pbMerged == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pbMerged = 0;
    std::vector<AX_ELEMENT*> vFree;
    if (CollectFreeEdges(pzGroup, &vFree) != 0)
        return ax_Fail(acName, 11, "ax_GetEdgeNumUvc");
    if (vFree.size() != 1)
        return 0;
    AX_ELEMENT* pzStart = nullptr;
    AX_ELEMENT* pzEnd = nullptr;
    if (ax_GetEdgeVertices(vFree[0], &pzStart, &pzEnd) != 0 || pzStart == nullptr)
        return ax_Fail(acName, 21, "ax_GetEdgeVertices");
    int nEdge = 0;
    AX_ELEMENT** apzEdge = nullptr;
    if (ax_GetVertexAllEdge(pzStart, &nEdge, &apzEdge) != 0)
        return ax_Fail(acName, 22, "ax_GetVertexAllEdge");
    // Copied so that the allocated array can be given back at once and the early returns below
    // leak nothing.
    std::vector<AX_ELEMENT*> vAtStart(apzEdge, apzEdge + (apzEdge != nullptr ? nEdge : 0));
    ax_free(reinterpret_cast<void**>(&apzEdge));

    AX_ELEMENT* pzPartner = nullptr;
    for (AX_ELEMENT* pzEdge : vAtStart) {
        // An edge that meets the vertex at both ends is listed twice.
        if (pzEdge == vFree[0] || pzEdge == pzPartner)
            continue;
        AX_ELEMENT* pzS = nullptr;
        AX_ELEMENT* pzE = nullptr;
        if (ax_GetEdgeVertices(pzEdge, &pzS, &pzE) != 0)
            return ax_Fail(acName, 23, "ax_GetEdgeVertices");
        // The twin may run either way, so both orders of the end vertices are accepted.
        if (!((pzS == pzStart && pzE == pzEnd) || (pzS == pzEnd && pzE == pzStart)))
            continue;
        int nUvc = 0;
        if (ax_GetEdgeNumUvc(pzEdge, &nUvc) != 0)
            return ax_Fail(acName, 24, "ax_GetEdgeNumUvc");
        if (nUvc != 1)
            continue;
        // A second twin makes the choice ambiguous, so nothing is merged.
        if (pzPartner != nullptr)
            return 0;
        pzPartner = pzEdge;
    }
    if (pzPartner == nullptr)
        return 0;
    AX_ELEMENT* apzPair[2] = {vFree[0], pzPartner};
    if (ax_MergeIdenticalEdges(2, apzPair, 0, 0) != 0)
        return ax_Fail(acName, 25, "ax_MergeIdenticalEdges");
    // The call reports through the array: the merge counts as done when both entries have been set
    // to null.
    if (apzPair[0] == nullptr && apzPair[1] == nullptr)
        *pbMerged = 1;
    return 0;
}

namespace {

// An edge kept with its id, so that one deleted meanwhile (by a spike
// removal of another edge) is not touched again.
struct KeptEdge {
    // Compared with what the id finds; it may point to a deleted edge and must not be read before
    // that check.
    AX_ELEMENT* pzEdge;
    int32_t iId;
};

// True for an edge that is not degenerate and has three or more UV curves. False has two meanings,
// told apart by *piRc: 0 for an ordinary edge, another code for a failed query.
bool IsNonmanifold(AX_ELEMENT* pzEdge, int* piRc)
{
    int bDegen = 0;
    if (ax_IsEdgeDegenCurve(pzEdge, &bDegen) != 0) {
        *piRc = ax_Fail("st_CollectNonmanifoldEdge", 1, "ax_IsEdgeDegenCurve");
        return false;
    }
    int nUvc = 0;
    if (ax_GetEdgeAllUvc(pzEdge, &nUvc, nullptr) != 0) {
        *piRc = ax_Fail("st_CollectNonmanifoldEdge", 2, "ax_GetEdgeAllUvc");
        return false;
    }
    *piRc = 0;
    return bDegen == 0 && nUvc > 2;
}

int st_CollectNonmanifoldEdge(AX_ELEMENT* pzEdge, int64_t lData)
{
    const char* acName = "st_CollectNonmanifoldEdge";
    return KXU_GUARD_RC(acName, 99, [&] {
        // The walk hands its data through as an integer, which here carries the address of the
        // caller's vector.
        auto* pvEdge = reinterpret_cast<std::vector<KeptEdge>*>(lData);
        if (pvEdge == nullptr)
            return ax_Fail(acName, 3, "NULL pointer");
        int iRc = 0;
        // Returns 0 for an ordinary edge and the failure code if the edge could not be judged.
        if (!IsNonmanifold(pzEdge, &iRc))
            return iRc;
        int32_t iId = -1;
        if (ax_getidx(pzEdge, &iId) != 0)
            return ax_Fail(acName, 4, "ax_getidx");
        pvEdge->push_back({pzEdge, iId});
        return 0;
    });
}

int st_CollectNonmanifoldEdgesInBody(AX_ELEMENT* pzBody, std::vector<KeptEdge>* pvEdge)
{
    return KXU_GUARD_RC("st_CollectNonmanifoldEdgesInBody", 99, [&] {
        // This walk only collects. Changes start after it has ended, so the list of edges is
        // stable while it is being read.
        return ax_DoForAllWithData(pzBody, AX_LIST_BODY_EDGE, st_CollectNonmanifoldEdge, AX_WALK_GO_ON,
                                   reinterpret_cast<int64_t>(pvEdge));
    });
}

// The edge of the id while it is still the kept one.
AX_ELEMENT* LiveKept(const KeptEdge& z)
{
    // A deleted edge is not found, and an id now held by another element fails the pointer
    // comparison.
    AX_ELEMENT* pzFound = nullptr;
    return ax_ckegid(z.iId, &pzFound) == 0 && pzFound == z.pzEdge ? pzFound : nullptr;
}

int st_SplitEdgeNonmanifoldVertices(AX_ELEMENT* pzEdge)
{
    const char* acName = "st_SplitEdgeNonmanifoldVertices";
    AX_ELEMENT* apzVertex[2] = {nullptr, nullptr};
    if (ax_GetEdgeVertices(pzEdge, &apzVertex[0], &apzVertex[1]) != 0)
        return ax_Fail(acName, 21, "ax_GetEdgeVertices");
    // Both ends were read beforehand, so splitting the first vertex does not affect which second
    // one is visited. A missing vertex is passed over.
    for (AX_ELEMENT* pzVertex : apzVertex) {
        int bSplit = 0;
        if (pzVertex != nullptr && ax_SplitNonmanifoldVertex(&pzVertex, &bSplit) != 0)
            return ax_Fail(acName, 22, "ax_SplitNonmanifoldVertex");
    }
    return 0;
}

typedef std::set<AX_ELEMENT*> EdgeSet;

// The edges a face must be bounded by, and whether a UV curve could not
// be judged: the walks of error mode 2 go on after a failure and answer 0,
// so the failure is kept here.
struct TrimCheck {
    // Borrowed from the caller, which keeps the set alive for the length of the walk.
    const EdgeSet* psEdge;
    bool bFailed;
};

int st_CheckUvcOnEdges(AX_ELEMENT* pzUvc, int64_t lData)
{
    const char* acName = "st_CheckLoopMadeFromEdges";
    auto* pzCheck = reinterpret_cast<TrimCheck*>(lData);
    const int iRc = KXU_GUARD_RC(acName, 99, [&] {
        AX_ELEMENT* pzEdge = nullptr;
        if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0 || pzEdge == nullptr)
            return ax_Fail(acName, 1, "ax_GetUvcEdge");
        int bDegen = 0;
        if (ax_IsEdgeDegenCurve(pzEdge, &bDegen) != 0)
            return ax_Fail(acName, 2, "ax_IsEdgeDegenCurve");
        // 0 lets the walk go on and -1 stops it, since one edge outside the set already settles
        // the question. Degenerate edges pass without being in the set.
        return bDegen != 0 || pzCheck->psEdge->count(pzEdge) != 0 ? 0 : -1;
    });
    // Positive codes are failures, not a no; the flag carries them past a walk that answers 0.
    if (iRc > 0)
        pzCheck->bFailed = true;
    return iRc;
}

int st_CheckLoopMadeFromEdges(AX_ELEMENT* pzLoop, int64_t lData)
{
    return KXU_GUARD_RC("st_CheckLoopMadeFromEdges", 99, [&] {
        // The answer of the inner walk is handed on, so a -1 from one UV curve can end the walk
        // over the loops as well.
        return ax_DoForAllWithData(pzLoop, AX_LIST_LOOP_UVC, st_CheckUvcOnEdges, AX_WALK_STOP_ON_NEGATIVE, lData);
    });
}

// *pbFlag 1 when every non-degenerate edge of every loop of the face lies
// in the set; a UV curve that could not be judged fails the test.
int st_IsFaceTrimmedByEdges(AX_ELEMENT* pzFace, const EdgeSet& sEdge, int* pbFlag)
{
    const char* acName = "st_IsFaceTrimmedByEdges";
    return KXU_GUARD_RC(acName, 99, [&] {
        *pbFlag = 0;
        TrimCheck zCheck{&sEdge, false};
        const int iRc = ax_DoForAllWithData(pzFace, AX_LIST_FACE_LOOP, st_CheckLoopMadeFromEdges,
                                            AX_WALK_STOP_ON_NEGATIVE, reinterpret_cast<int64_t>(&zCheck));
        // A failure must not pass for a yes, because faces answering yes are removed afterwards.
        if (iRc > 0 || zCheck.bFailed)
            return ax_Fail(acName, 1, "ax_DoForAllWithData");
        *pbFlag = iRc == 0 ? 1 : 0;
        return 0;
    });
}

// Spikes go from the non-manifold edges; a face bounded by nothing but
// non-manifold (and degenerate) edges goes as a sliver face. *pbFound 1
// when a non-manifold edge stayed.
int st_CleanUnnecessaryNonmanifoldEdgesInBody(AX_ELEMENT* pzBody, int* pbFound)
{
    const char* acName = "st_CleanUnnecessaryNonmanifoldEdgesInBody";
    return KXU_GUARD_RC(acName, 99, [&] {
        *pbFound = 0;
        // The edges are gathered before any is changed, and each is checked again by id in the
        // loop below.
        std::vector<KeptEdge> vEdge;
        if (st_CollectNonmanifoldEdgesInBody(pzBody, &vEdge) != 0)
            return ax_Fail(acName, 1, "st_CollectNonmanifoldEdgesInBody");
        EdgeSet sRemaining;
        // Faces with their ids, taken when first met.
        std::vector<AX_ELEMENT*> vFace;
        std::vector<int32_t> vFaceId;
        for (const KeptEdge& zKept : vEdge) {
            AX_ELEMENT* pzEdge = LiveKept(zKept);
            if (pzEdge == nullptr)
                continue;
            int nUvc = 0;
            if (ax_GetEdgeNumUvc(pzEdge, &nUvc) != 0) {
                ax_Warn(acName, 2, "ax_GetEdgeAllUvc");
                continue;
            }
            // The call gets the pointer's address and sets it to null when the edge itself has
            // gone with the spike.
            if (ax_RemoveNonSeamSpikeEdge(1, &pzEdge) != 0) {
                ax_Warn(acName, 3, "ax_RemoveNonSeamSpikeEdge");
                continue;
            }
            if (pzEdge == nullptr)
                continue;
            *pbFound = 1;
            sRemaining.insert(pzEdge);
            int n = 0;
            AX_ELEMENT** apzUvc = nullptr;
            if (ax_GetEdgeAllUvc(pzEdge, &n, &apzUvc) != 0) {
                st_Take(0, apzUvc);
                ax_Warn(acName, 4, "ax_GetEdgeAllUvc");
                continue;
            }
            const std::vector<AX_ELEMENT*> vUvc = st_Take(n, apzUvc);
            // The spike removal can bring the edge down to two uses or fewer. Then its end
            // vertices are split and its faces are not taken as candidates from here.
            if (vUvc.size() < 3) {
                if (st_SplitEdgeNonmanifoldVertices(pzEdge) != 0)
                    ax_Warn(acName, 5, "st_SplitEdgeNonmanifoldVertices");
                continue;
            }
            for (AX_ELEMENT* pzUvc : vUvc) {
                AX_ELEMENT* pzFace = nullptr;
                if (ax_GetUvcFace(pzUvc, &pzFace) != 0 || pzFace == nullptr) {
                    ax_Warn(acName, 6, "ax_GetUvcFace");
                    continue;
                }
                // A face can meet several of the edges, or one edge twice, but is listed once.
                // vFace and vFaceId grow together, so one index serves both.
                if (std::find(vFace.begin(), vFace.end(), pzFace) != vFace.end())
                    continue;
                int32_t iId = -1;
                if (ax_getidx(pzFace, &iId) != 0)
                    return ax_Fail(acName, 25, "ax_getdix");
                vFace.push_back(pzFace);
                vFaceId.push_back(iId);
            }
        }
        // A later spike removal may have taken an edge of the set or a
        // candidate face with it: the set keeps live edges only, and each
        // face is found again by its id before it is judged.
        EdgeSet sLive;
        for (AX_ELEMENT* pzEdge : sRemaining)
            for (const KeptEdge& zKept : vEdge)
                if (zKept.pzEdge == pzEdge && LiveKept(zKept) != nullptr)
                    sLive.insert(pzEdge);
        // All faces are judged before the first is removed, so a removal cannot change the edges
        // that another face is judged by.
        std::vector<int32_t> vSliver;
        for (size_t i = 0; i < vFace.size(); ++i) {
            AX_ELEMENT* pzFound = nullptr;
            if (ax_SearchElementByIdInBody(reinterpret_cast<_AX_BODY*>(pzBody), AX_TYPE_FACE, vFaceId[i], &pzFound) !=
                    0 ||
                pzFound != vFace[i])
                continue;
            int bFlag = 0;
            if (st_IsFaceTrimmedByEdges(vFace[i], sLive, &bFlag) != 0) {
                ax_Warn(acName, 7, "st_IsFaceTrimmedByEdges");
                continue;
            }
            if (bFlag)
                vSliver.push_back(vFaceId[i]);
        }
        // Looked up afresh each time, since removing one face may have taken another with it.
        for (int32_t iId : vSliver) {
            AX_ELEMENT* pzFace = nullptr;
            if (ax_SearchElementByIdInBody(reinterpret_cast<_AX_BODY*>(pzBody), AX_TYPE_FACE, iId, &pzFace) != 0 ||
                pzFace == nullptr)
                continue;
            int bRemoved = 0;
            if (ax_RemoveOneSliverFace2(pzFace, &bRemoved) != 0)
                ax_Warn(acName, 8, "ax_RemoveOneSliverFace2");
        }
        return 0;
    });
}

// The groups of the list are deleted, then the list.
class GroupList {
public:
    GroupList() = default;
    // The list owns its groups; a copy would delete them a second time.
    GroupList(const GroupList&) = delete;
    GroupList& operator=(const GroupList&) = delete;
    ~GroupList()
    {
        // The list holds pointers to groups, so these are deleted here first. The member that
        // holds the list itself is destroyed after this body has run.
        QVector* pzList = m_zList.Get();
        const int n = ax_QVectorGetSize(pzList);
        for (int i = 0; i < n; ++i) {
            QVector** ppzGroup = static_cast<QVector**>(ax_QVectorAtNoCheck(pzList, i));
            if (ppzGroup != nullptr && *ppzGroup != nullptr)
                ax_QVectorDelete(ppzGroup);
        }
    }
    QVector* Get() const { return m_zList.Get(); }
    int Size() const { return ax_QVectorGetSize(m_zList.Get()); }
    // The index must lie between 0 and Size() - 1; the entry is read without a check.
    QVector* At(int i) const { return *static_cast<QVector**>(ax_QVectorAtNoCheck(m_zList.Get(), i)); }

private:
    KutAutoQVectorPtr m_zList;
};

// A group not yet handed to the list is deleted on the way out.
class PendingGroup {
public:
    PendingGroup() = default;
    // One owner at a time, or the group would be deleted twice.
    PendingGroup(const PendingGroup&) = delete;
    PendingGroup& operator=(const PendingGroup&) = delete;
    ~PendingGroup()
    {
        if (m_pz != nullptr)
            ax_QVectorDelete(&m_pz);
    }
    QVector** Address() { return &m_pz; }
    QVector* Get() const { return m_pz; }
    // The list takes the group; 0 or the push's code.
    int HandTo(QVector* pzList)
    {
        // The pointer itself is stored in the list. Ownership is given up only if the push
        // succeeds; otherwise the destructor still deletes the group.
        const int iRc = ax_QVectorPushBack(pzList, &m_pz);
        if (iRc == 0)
            m_pz = nullptr;
        return iRc;
    }

private:
    QVector* m_pz = nullptr;
};

// One free edge per use of a non-manifold edge, kept together as a group
// in the list.
int st_UnstitchNonmanifoldEdge(AX_ELEMENT* pzEdge, int64_t lData)
{
    const char* acName = "st_UnstitchNonmanifoldEdge";
    return KXU_GUARD_RC(acName, 99, [&] {
        QVector* pzList = reinterpret_cast<QVector*>(lData);
        if (pzList == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        // The cheap tests come first, so an ordinary or degenerate edge leaves without a group
        // being made.
        AX_ELEMENT* pzCurve = nullptr;
        if (ax_GetEdgeCurve(pzEdge, &pzCurve) != 0)
            return ax_Fail(acName, 5, "ax_GetEdgeCurve");
        int iDegen = 0;
        if (ax_GetCurveDegenFlag(pzCurve, &iDegen) != 0)
            return ax_Fail(acName, 6, "ax_GetCurveDegenFlag");
        if (iDegen == 1)
            return 0;
        int nUvc = 0;
        if (ax_GetEdgeNumUvc(pzEdge, &nUvc) != 0)
            return ax_Fail(acName, 9, "ax_GetEdgeAllUvc");
        // Two uses are the normal case between two faces, one use is a free edge; neither needs
        // cutting.
        if (nUvc <= 2)
            return 0;
        if (ax_RemoveNonSeamSpikeEdge(1, &pzEdge) != 0)
            ax_Warn(acName, 10, "ax_RemoveNonSeamSpikeEdge");
        // The edge went with its spike, so there is nothing to cut and no group is added.
        if (pzEdge == nullptr)
            return 0;
        int n = 0;
        AX_ELEMENT** apzUvc = nullptr;
        if (ax_GetEdgeAllUvc(pzEdge, &n, &apzUvc) != 0) {
            st_Take(0, apzUvc);
            return ax_Fail(acName, 11, "ax_GetEdgeAllUvc");
        }
        const std::vector<AX_ELEMENT*> vUvc = st_Take(n, apzUvc);
        // Holds the group from here on, so each early return below deletes it.
        PendingGroup zGroup;
        if (ax_QVectorNew(zGroup.Address(), static_cast<int>(sizeof(ST_EDGE_ITEM))) != 0 || zGroup.Get() == nullptr)
            return ax_Fail(acName, 12, "ax_QVectorNew");
        // After the spike removal the edge may have two uses or fewer. It then stays whole and its
        // group goes into the list empty, which the merge passes skip.
        if (vUvc.size() < 3) {
            if (st_SplitEdgeNonmanifoldVertices(pzEdge) != 0)
                return ax_Fail(acName, 21, "st_SplitEdgeNonmanifoldVertices");
        } else {
            // The last use to leave takes the old edge with it.
            for (AX_ELEMENT* pzUvc : vUvc) {
                ST_EDGE_ITEM zItem{nullptr, -1};
                if (ax_UnstitchEdgeTopology(pzUvc, &zItem.pzEdge) != 0 || zItem.pzEdge == nullptr)
                    return ax_Fail(acName, 13, "ax_UnstitchEdgeTopology");
                // The id is stored while the new edge is known to exist, so that LiveEdgeOf can
                // later tell whether a merge has removed it.
                if (ax_getidx(zItem.pzEdge, &zItem.iId) != 0)
                    return ax_Fail(acName, 13, "ax_getidx");
                if (ax_QVectorPushBack(zGroup.Get(), &zItem) != 0)
                    return ax_Fail(acName, 14, "ax_QVectorPushBack");
            }
        }
        if (zGroup.HandTo(pzList) != 0)
            return ax_Fail(acName, 15, "ax_QVectorPushBack");
        return 0;
    });
}

int st_UnstitchNonmanifoldEdges(AX_ELEMENT* pzBody, QVector* pzList)
{
    return KXU_GUARD_RC("st_UnstitchNonmanifoldEdges", 99, [&] {
        // Unlike the collecting walk, this one runs a step that adds and removes edges of the body
        // as it goes.
        return ax_DoForAllWithDataByTable(pzBody, AX_LIST_BODY_EDGE, st_UnstitchNonmanifoldEdge, AX_WALK_GO_ON,
                                          reinterpret_cast<int64_t>(pzList));
    });
}

// The ids of every shell that holds a live edge of a group, ascending.
int st_CollectEdgeAllShell(const GroupList& zGroups, std::vector<int32_t>* pvId)
{
    const char* acName = "st_CollectEdgeAllShell";
    return KXU_GUARD_RC(acName, 99, [&] {
        // A set, because the edges of a group often share shells and each id is wanted once.
        std::set<int32_t> sId;
        for (int g = 0; g < zGroups.Size(); ++g) {
            QVector* pzGroup = zGroups.At(g);
            const int n = ax_QVectorGetSize(pzGroup);
            for (int i = 0; i < n; ++i) {
                AX_ELEMENT* pzEdge = LiveEdgeOf(static_cast<ST_EDGE_ITEM*>(ax_QVectorAtNoCheck(pzGroup, i)));
                if (pzEdge == nullptr)
                    continue;
                int nShell = 0;
                AX_ELEMENT** apzShell = nullptr;
                if (ax_GetEdgeAllShell(pzEdge, &nShell, &apzShell) != 0) {
                    st_Take(0, apzShell);
                    return ax_Fail(acName, 11, "ax_GetEdgeAllShell");
                }
                for (AX_ELEMENT* pzShell : st_Take(nShell, apzShell)) {
                    int32_t iId = -1;
                    if (ax_getidx(pzShell, &iId) != 0)
                        return ax_Fail(acName, 12, "ax_getidx");
                    sId.insert(iId);
                }
            }
        }
        pvId->assign(sId.begin(), sId.end());
        return 0;
    });
}

// The listed shells and those made after iMaxBefore are flagged closed
// when their topology is.
int st_UpdateShellOpenClose(const std::vector<int32_t>& vId, int32_t iMaxBefore)
{
    const char* acName = "st_UpdateShellOpenClose";
    return KXU_GUARD_RC(acName, 99, [&] {
        // Closes one shell by id and passes over an id that finds none, such as a shell absorbed
        // by a merge. The two codes let each caller report its own failure numbers. An open shell
        // is left as it is; the flag is never reset here.
        auto close = [&](int32_t iId, int iRcTest, int iRcSet) {
            AX_ELEMENT* pzShell = nullptr;
            if (ax_SearchShellById(iId, &pzShell) != 0 || pzShell == nullptr)
                return 0;
            int bClosed = 0;
            if (ax_IsClosedShellFromTopology(pzShell, &bClosed) != 0)
                return ax_Fail(acName, iRcTest, "ax_IsClosedShellFromTopology");
            if (bClosed == 1 && ax_SetShellOpenClose(pzShell, 1) != 0)
                return ax_Fail(acName, iRcSet, "ax_SetShellOpenClose");
            return 0;
        };
        for (int32_t iId : vId)
            if (const int iRc = close(iId, 11, 12))
                return iRc;
        int iMax = 0;
        if (ax_mxshid2(&iMax) != 0)
            return ax_Fail(acName, 21, "ax_mxshid2");
        // Shells made by the separation are taken to have ids above the old maximum. With 5 before
        // and 8 now, 6, 7 and 8 are tested, and gaps are skipped by the lookup.
        for (int32_t iId = iMaxBefore + 1; iId <= iMax; ++iId)
            if (const int iRc = close(iId, 22, 23))
                return iRc;
        return 0;
    });
}

// What failed in a pass over the groups.
enum MergePassResult { PASS_DONE, PASS_PAIRING_FAILED, PASS_LONE_EDGE_FAILED };

// Every non-empty group through the pairing of iMode; with pnSum also the
// lone free edges merged with their twins, *pnSum the free edges left.
MergePassResult MergeGroups(const GroupList& zGroups, int iMode, std::set<int32_t>* psVertexIds, int* pnSum,
                            bool* pbSeparated)
{
    // The pass stops at the first group that fails; groups already merged stay merged. *pnSum is
    // added to, so the caller must set it to 0 first.
    for (int g = 0; g < zGroups.Size(); ++g) {
        QVector* pzGroup = zGroups.At(g);
        // Empty groups come from edges that lost their extra uses before they were cut.
        if (ax_QVectorGetSize(pzGroup) == 0)
            continue;
        int nFree = 0;
        int bSeparated = 0;
        if (st_MergeIdenticalEdgeGroups(pzGroup, iMode, psVertexIds, pnSum != nullptr ? &nFree : nullptr,
                                        iMode != 2 ? &bSeparated : nullptr) != 0)
            return PASS_PAIRING_FAILED;
        // Set but never cleared here, so the caller's flag gathers separations over all passes.
        if (bSeparated)
            *pbSeparated = true;
        if (pnSum == nullptr)
            continue;
        // A single free edge has no partner left in its group, so a twin with the same end
        // vertices is looked for outside it. Once merged, it no longer counts as left over.
        if (nFree == 1) {
            int bMerged = 0;
            if (st_MergeEdgesWithCommonVertices(pzGroup, &bMerged) != 0)
                return PASS_LONE_EDGE_FAILED;
            if (bMerged)
                nFree = 0;
        }
        *pnSum += nFree;
    }
    return PASS_DONE;
}

// The shells and volumes brought up to date after the merging.
int UpdateShellsAndVolumes(AX_ELEMENT* pzBody, bool bSeparated, const std::vector<int32_t>& vShellId,
                           int32_t iMaxShell)
{
    const char* acName = "ax_CleanNonmanifoldEdgesInBody";
    const int iVolume = st_RepairSwitch(AX_SW_RECREATE_VOLUME);
    const int iShell = st_RepairSwitch(AX_SW_RECREATE_SHELL);
    // A separation leads to a rebuild only if the switch for this repair is on as well.
    const bool bRebuildSeparated = bSeparated && st_RepairSwitch(AX_SW_CLEAN_NON_MANIFOLD_EDGE) != 0;
    // Without any rebuild, only the closed flags of the touched and the new shells are brought up
    // to date.
    if (iVolume == 0 && iShell == 0 && !bRebuildSeparated) {
        if (st_UpdateShellOpenClose(vShellId, iMaxShell) != 0)
            return ax_Fail(acName, 36, "st_UpdateShellOpenClose");
        return 0;
    }
    // Runs before the rebuilding calls, so that they meet shells whose open and closed state has
    // been reset.
    if ((st_RepairSwitch(AX_SW_CHECK_SHELL_CLOSE) & AX_SHELL_OPCL_RESET) != 0 &&
        ax_CheckShellOpenCloseInBody2(pzBody, AX_SHELL_OPCL_READ | AX_SHELL_OPCL_RESET) != 0)
        return ax_Fail(acName, 31, "ax_CheckShellOpenCloseInBody2");
    // The volume switch takes precedence, and its value is passed on as the mode. The rebuild
    // after a separation is done only when that switch is off.
    if (iVolume != 0) {
        if (ax_RecreateVolumeInBody2(pzBody, iVolume, 0, 1) != 0)
            return ax_Fail(acName, 32, "ax_RecreateVolumeInBody2");
    } else if (bRebuildSeparated) {
        if (ax_RecreateVolumeInBody2(pzBody, 3, 0, 0) != 0)
            return ax_Fail(acName, 33, "ax_RecreateVolumeInBody2");
        // Closed shells are oriented after the volumes have been rebuilt, unless the sense switch
        // is 3.
        if (st_RepairSwitch(AX_SW_CHECK_TFACE_SENSE) != 3 && ax_OrientClosedShellsInBody(pzBody) != 0)
            return ax_Fail(acName, 34, "ax_OrientClosedShellsInBody");
    }
    // Independent of the branch above: the shells can be rebuilt in addition to the volumes.
    if (iShell != 0 && ax_RecreateVolumeInBody(pzBody, iShell, 2) != 0)
        return ax_Fail(acName, 35, "ax_RecreateVolumeInBody");
    return 0;
}

} // namespace

// Each non-manifold edge is cut into one free edge per use; the free edges
// of one cut edge are paired by shell, by the walk round their vertices and
// last by the order of the faces round the edge, and merged back two by
// two. Vertices left shared by separate fans are split afterwards.
int ax_CleanNonmanifoldEdgesInBody(AX_ELEMENT* pzBody)
{
    const char* acName = "ax_CleanNonmanifoldEdgesInBody";
    if (pzBody == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    return KXU_GUARD_RC(acName, 99, [&] {
        // Ids are found again in the current body.
        StBodyCurrent zCurrent(pzBody);
        if (!zCurrent.Ok())
            return ax_Fail(acName, 2, "ax_SetCurrentBody");
        // A failure here is logged and the repair goes on.
        if (const int iRc = ax_SetBndFlagInBody(pzBody))
            ax_Warn(acName, iRc, "ax_SetBndFlagInBody");
        int bFound = 0;
        if (st_CleanUnnecessaryNonmanifoldEdgesInBody(pzBody, &bFound) != 0)
            return ax_Fail(acName, 10, "st_CleanUnnecessaryNonmanifoldEdgesInBody");
        // No non-manifold edge was left over, so the cutting and merging are skipped.
        if (!bFound)
            return 0;

        // Made through a pointer so that a throwing constructor can be reported as code 11 while
        // the list still outlives the try block. It is released on each way out.
        std::unique_ptr<GroupList> pzGroups;
        try {
            pzGroups = std::make_unique<GroupList>();
        } catch (KxuException&) {
            return ax_Fail(acName, 11, "ax_QVectorNew");
        }
        const GroupList& zGroups = *pzGroups;
        if (st_UnstitchNonmanifoldEdges(pzBody, zGroups.Get()) != 0)
            return ax_Fail(acName, 12, "st_UnstitchNonmanifoldEdges");
        // Taken after the cutting and before the first merge, which may join shells or separate
        // them.
        std::vector<int32_t> vShellId;
        if (st_CollectEdgeAllShell(zGroups, &vShellId) != 0)
            return ax_Fail(acName, 13, "st_CollectEdgeAllShell");
        int iMaxShell = 0;
        // The highest shell id before merging marks the line between old shells and those a
        // separation makes.
        if (ax_mxshid2(&iMaxShell) != 0)
            return ax_Fail(acName, 14, "ax_mxshid2");

        std::set<int32_t> sVertexIds;
        bool bSeparated = false;
        // Shell membership pairs the clear cases first. This reduces the free edges before the
        // walk round the vertices, which needs neighbouring edges to be joined already in order to
        // pass through them.
        if (MergeGroups(zGroups, 0, &sVertexIds, nullptr, &bSeparated) != PASS_DONE)
            return ax_Fail(acName, 15, "st_MergeIdenticalEdgeGroups");
        // The walk pairs again what the first merges made findable; three
        // passes at most, fewer once the free count stops falling.
        int nPrevious = 0;
        for (int iPass = 0; iPass < 3; ++iPass) {
            int nSum = 0;
            const MergePassResult eResult = MergeGroups(zGroups, 1, &sVertexIds, &nSum, &bSeparated);
            if (eResult == PASS_PAIRING_FAILED)
                return ax_Fail(acName, 21, "st_MergeIdenticalEdgeGroups");
            if (eResult == PASS_LONE_EDGE_FAILED)
                return ax_Fail(acName, 22, "st_MergeEdgesWithCommonVertices");
            // Free counts of 6, 4 and 4 end the loop at the third pass. A first pass that leaves 0
            // ends it at once, as nothing remains to pair.
            if (nSum == 0 || nSum == nPrevious)
                break;
            nPrevious = nSum;
        }
        // The order of the faces is tried last, on groups that shells and walks could not settle.
        if (MergeGroups(zGroups, 2, &sVertexIds, nullptr, &bSeparated) != PASS_DONE)
            return ax_Fail(acName, 23, "st_MergeIdenticalEdgeGroups");

        // Splitting waits until all merging is done, because each merge changes which faces hang
        // together at a vertex. Ids are used since a later merge may have removed a vertex noted
        // earlier.
        for (int32_t iId : sVertexIds) {
            AX_ELEMENT* pzVertex = nullptr;
            if (ax_SearchElementByIdInBody(reinterpret_cast<_AX_BODY*>(pzBody), AX_TYPE_VERTEX, iId, &pzVertex) !=
                    0 ||
                pzVertex == nullptr)
                continue;
            int bSplit = 0;
            // A vertex that cannot be split is warned about, and the remaining ones are still
            // tried.
            if (const int iRc = ax_SplitNonmanifoldVertex(&pzVertex, &bSplit))
                ax_Warn(acName, iRc, "ax_SplitNonmanifoldVertex");
        }
        // The shell ids and the old maximum gathered before the merging are used here to find the
        // shells to update.
        return UpdateShellsAndVolumes(pzBody, bSeparated, vShellId, iMaxShell);
    });
}

int ax_CleanNonmanifoldEdgesAll()
{
    // Each loaded body goes through the same entry, which makes that body current for its own run.
    return st_ForEachLoadedBody(ax_CleanNonmanifoldEdgesInBody);
}
