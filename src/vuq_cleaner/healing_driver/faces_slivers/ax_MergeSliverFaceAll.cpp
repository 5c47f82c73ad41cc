/*
 * Finds sliver faces, those too narrow for a width limit, and merges them into neighbouring faces.
 * One pass over a body or a list of faces collects face ids in a shared SliverMergeData, and a
 * sliver may first be divided there so that the merge leaves its neighbour no acute portion. Later
 * passes merge the collected faces, fit the edges at the vertices of the results and divide
 * results that intersect themselves. Ids rather than pointers go from pass to pass, because an
 * edit can delete a face that was collected earlier. The face-list entry repeats the whole
 * sequence on the faces that the round before modified.
 */
#include "vuq_cleaner/healing_driver/faces_slivers/ax_MergeSliverFaceAll.h"

#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/body_model/KacElementModifyCallBack.h"
#include "vuq_element/brep_edit/face_geometry/st_BodyElementById.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "nurbs/zb/er_stack.h"
#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_check/framework/records/edges/ck_ErrorRecordsOfEdges.h"
#include "vuq_check/framework/ck_RemoveCheckAttrInBody.h"
#include "vuq_check/items/ck_CheckLoopSelfIntersectInFace.h"
#include "vuq_cleaner/healing_driver/self_intersection/ax_CheckAndDivideSelfIntFace3.h"
#include "vuq_cleaner/healing_driver/self_intersection/ax_DivideSelfIntFaceAll.h"
#include "vuq_element/brep_edit/body_marks/ax_GetElmRelatedAttribute.h"
#include "vuq_element/brep_edit/body_marks/ax_mrgvtx.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_element/brep_edit/create_delete/ax_GetUvcInfoInLoop.h"
#include "vuq_element/brep_edit/face_geometry/ax_GetFaceAllVertex.h"
#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"
#include "vuq_element/factory/ax_GetEdgeUvcCorresponding2Face.h"
#include "vuq_element/factory/ax_GetFaceFaceCommonEdges.h"
#include "vuq_element/factory/ax_GetNonDegenUvcInLoop.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_geometry/interface/query/curve/ax_cvprp0.h"
#include "vuq_geometry/interface/query/curve/gm_CheckNbcFlagAll.h"
#include "vuq_heal/primitives/vertex_terminal/hl_FitEdgeTermsToVertex2.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_simplify/face_merge/sp_MergeFaceToAdjacentFace.h"
#include "vuq_simplify/framework/sp_MergeFacesTolerance.h"
#include "vuq_topology/face_shell_check/ax_CheckEdgesAcuteConnection.h"
#include "vuq_topology/illegal_face/ax_DivideIllegalFace.h"
#include "vuq_topology/illegal_face/ax_IsSliverEdgeLoop.h"
#include "vuq_topology/illegal_face/ax_IsSliverFace.h"
#include "vuq_topology/seam_pole/ax_brkedg.h"
#include "vuq_utility/KutAxBlock.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_ShowMessageString.h"
#include "vuq_uv/ax_CreateUVCurveOnFaces.h"
#include "vuq_uv/ax_cluvfc2.h"
#include "vuq_uv/ax_stfcpu.h"
#include "vuq_uv/uv3d/ax_PrepareUV3D.h"

#include <algorithm>
#include <cinttypes>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <set>
#include <vector>

namespace {

enum : int {
    // The attribute id used when the loop check's marks are removed, both for a whole body and for
    // the loops of listed faces.
    ST_CHECK_SELF_INT_LOOP = 111,
    // Stands for a depth limit not yet chosen. The first call of the division replaces it with the
    // edge count of the sliver's outer loop and hands that number down to its recursive calls.
    ST_DEPTH_FROM_EDGES = -1,
    // Bounds the rounds of the face-list entry, numbered 0 to 10. Reaching the bound is not an
    // error, even if the last round still modified faces.
    ST_MAX_ROUNDS = 11,
};

const double ST_ACUTE_PRESET = 90.0;
// Factors on the sliver width for faces that pass the plain sliver test but have an acute corner.
// With a width of 0.01 the wide test uses 0.1 and the narrow one 0.022.
const double ST_WIDE_FACTOR = 10.0;
const double ST_NARROW_FACTOR = 2.2;
const double ST_SHARP_FACTOR = 0.3;

// The state of one st_MergeSliverFaces call. The per-face pass receives its address as an integer
// and adds to zIds, and the merging pass reads zIds afterwards, so the object must outlive both.
struct SliverMergeData {
    // The larger of model tolerance 6 and the tolerance for merging small faces. Whether it
    // exceeds tolerance 6 also decides if slivers are divided before merging.
    double dWidth = 0.0;
    int bUseUv3d = 0;
    // A set, so a face recorded for several reasons is merged once. It also makes the merges run
    // in ascending order of id.
    std::set<int32_t> zIds;
};

// The face-merging tolerance of the simplification environment, put back
// on every way out.
class StMergeFacesTolerance {
public:
    // The initializer reads the old tolerance before the body sets the new one; the other order
    // would save the new value and lose the old.
    explicit StMergeFacesTolerance(double d) : m_dSaved(sp_GetMergeFacesTolerance()) { sp_SetMergeFacesTolerance(d); }
    ~StMergeFacesTolerance() { sp_SetMergeFacesTolerance(m_dSaved); }
    // Copying is barred because each copy would put the saved value back at its own end, possibly
    // while another guard still relies on the new one.
    StMergeFacesTolerance(const StMergeFacesTolerance&) = delete;
    StMergeFacesTolerance& operator=(const StMergeFacesTolerance&) = delete;

private:
    double m_dSaved;
};

// The check-overlap flag of the loop checks, put back on every way out.
class StOverlapFlag {
public:
    // Saves the old flag first, then turns the overlap check on for the lifetime of the object.
    StOverlapFlag() : m_iSaved(ax_GetFlagToCheckOverlapAtConnectionInLoop()) { ax_SetFlagToCheckOverlapAtConnectionInLoop(1); }
    ~StOverlapFlag() { ax_SetFlagToCheckOverlapAtConnectionInLoop(m_iSaved); }
    StOverlapFlag(const StOverlapFlag&) = delete;
    StOverlapFlag& operator=(const StOverlapFlag&) = delete;

private:
    int m_iSaved;
};

// Tests the face without UV data first and, if that finds no sliver and 3D images of UV curves are
// wanted, makes the UV curves and tests again. Trouble in making them is just a warning: the first
// answer, not a sliver, then stands and the result is 0. A failing sliver test is an error.
int st_IsSliverFace(const double adTol[3], double dWidth, AX_ELEMENT* pzFace, int bUseUv3d, int* pbSliver)
{
    static const char* const acName = "st_IsSliverFace";
    if (pbSliver == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    if (ax_IsSliverFace2(0, dWidth, pzFace, pbSliver, nullptr, nullptr, nullptr, nullptr, nullptr) != 0)
        return ax_Fail(acName, 11, "ax_IsSliverFace2");
    if (*pbSliver != 0 || bUseUv3d == 0)
        return 0;
    int32_t iId = 0;
    _AX_BODY* pzBody = nullptr;
    // Id and body are read before the UV curves are made, since the lookup afterwards needs both
    // to tell whether pzFace still points to the same face.
    if (ax_getidx(pzFace, &iId) != 0 || ax_GetElementBody(pzFace, &pzBody) != 0)
        return ax_Fail(acName, 21, "ax_getidx");
    if (const int iRc = ax_CreateUVCurveOnFace(adTol, adTol[2], pzFace)) {
        ax_Warn(acName, iRc, "ax_CreateUVCurveOnFace");
        return 0;
    }
    // Looked up in the face's own body, which need not be the current one.
    AX_ELEMENT* pzAgain = nullptr;
    if (ax_SearchElementByIdInBody(pzBody, AX_TYPE_FACE, iId, &pzAgain) != 0 || pzAgain != pzFace) {
        ax_Warn(acName, 22, "failed to calculate UV");
        return 0;
    }
    if (ax_IsSliverFace2(1, dWidth, pzFace, pbSliver, nullptr, nullptr, nullptr, nullptr, nullptr) != 0)
        return ax_Fail(acName, 22, "ax_IsSliverFace2");
    return 0;
}

// Goes through the non-degenerate UV curves of all loops, sets *pbAcute if one has an acute
// connection and keeps the smallest angle in *pdAngleMin. Without an acute corner the results are
// 0 and 180. A curve that cannot be checked is warned about and left out, so it does not stop the
// search.
int st_CheckFaceHasAcuteCon(double dAngleTol, AX_ELEMENT* pzFace, int* pbAcute, double* pdAngleMin)
{
    static const char* const acName = "st_CheckFaceHasAcuteCon";
    if (pbAcute == nullptr)
        return ax_Fail(acName, 1, "pbAcute");
    if (pdAngleMin == nullptr)
        return ax_Fail(acName, 1, "pdAngleDegMin");
    *pbAcute = 0;
    *pdAngleMin = 180.0;
    int nLoop = 0;
    KutAxBlock<AX_ELEMENT*> zLoop;
    if (ax_GetFaceAllLoop(pzFace, &nLoop, zLoop.Out()) != 0)
        return ax_Fail(acName, 99, "ax_GetFaceAllLoop");
    AX_ELEMENT* pzMinUvc = nullptr;
    const int aiUseUv3d[2] = {0, 0};
    for (int l = 0; l < nLoop; ++l) {
        int nUvc = 0;
        KutAxBlock<AX_ELEMENT*> zUvc;
        if (ax_GetAllNonDegenUvcInLoop(zLoop[static_cast<size_t>(l)], &nUvc, zUvc.Out()) != 0)
            return ax_Fail(acName, 99, "ax_GetAllNonDegenUvcInLoop");
        for (int k = 0; k < nUvc; ++k) {
            // Set anew for each curve, so an angle from the curve before cannot be taken for this
            // one.
            double dAngle = ST_ACUTE_PRESET;
            int bAcute = 0;
            if (const int iRc = ax_CheckEdgesAcuteConnection(aiUseUv3d, zUvc[static_cast<size_t>(k)], 2, dAngleTol,
                                                             &dAngle, &bAcute)) {
                ax_Warn(acName, iRc, "ax_CheckEdgesAcuteConnection");
                continue;
            }
            if (bAcute == 0)
                continue;
            *pbAcute = 1;
            // The strict comparison keeps the first curve when two have equal angles.
            if (dAngle < *pdAngleMin) {
                *pdAngleMin = dAngle;
                pzMinUvc = zUvc[static_cast<size_t>(k)];
            }
        }
    }
    // The face gets at most one error record, on its sharpest corner. Failing to write it does not
    // change the answer.
    if (pzMinUvc != nullptr)
        if (const int iRc = ck_SetErrorEdgesAcuteConnection(pzMinUvc, *pdAngleMin, nullptr))
            ax_Warn(acName, iRc, "ck_SetErrorEdgesAcuteConnection");
    return 0;
}

// The first face of a manifold edge that is not the given one.
int st_GetAnotherFaceFromEdgeAndFace(AX_ELEMENT* pzEdge, AX_ELEMENT* pzFace, AX_ELEMENT** ppzOther)
{
    static const char* const acName = "st_GetAnotherFaceFromEdgeAndFace";
    *ppzOther = nullptr;
    int nFace = 0;
    KutAxBlock<AX_ELEMENT*> zFace;
    if (ax_GetEdgeAllFace(pzEdge, &nFace, zFace.Out()) != 0)
        return ax_Fail(acName, 11, "ax_GetEdgeAllFace");
    // With one face there is no neighbour to merge into, and with three or more the choice would
    // be ambiguous. If both entries are the given face, the loop below finds no other and ends
    // with code 13.
    if (nFace != 2)
        return ax_Fail(acName, 12, "not manifold edge");
    for (int f = 0; f < nFace; ++f)
        if (zFace[static_cast<size_t>(f)] != pzFace) {
            *ppzOther = zFace[static_cast<size_t>(f)];
            return 0;
        }
    return ax_Fail(acName, 13, "not found another face");
}

// Takes edges with any number of faces, unlike st_GetAnotherFaceFromEdgeAndFace; an edge without
// faces gives 0.
int st_IsEdgeRelatedToFace(AX_ELEMENT* pzEdge, AX_ELEMENT* pzFace, int* pbRelated)
{
    *pbRelated = 0;
    int nFace = 0;
    KutAxBlock<AX_ELEMENT*> zFace;
    if (ax_GetEdgeAllFace(pzEdge, &nFace, zFace.Out()) != 0)
        return ax_Fail("st_IsEdgeRelatedToFace", 11, "ax_GetEdgeAllFace");
    for (int f = 0; f < nFace; ++f)
        if (zFace[static_cast<size_t>(f)] == pzFace)
            *pbRelated = 1;
    return 0;
}

// Adds the face's id to the faces to merge. iFail is the code reported when the id cannot be read,
// under the name of the dividing function that calls this.
int st_Record(AX_ELEMENT* pzFace, SliverMergeData* pz, int iFail)
{
    int32_t iId = 0;
    if (ax_getidx(pzFace, &iId) != 0)
        return ax_Fail("st_DivideSliverFaceToAvoidAcutePotionByFaceMerge", iFail, "ax_getidx");
    pz->zIds.insert(iId);
    return 0;
}

// Whether the two vertices end one edge.
int st_IsTwoVerticesRelatedToSameEdge(AX_ELEMENT* pzA, AX_ELEMENT* pzB, int* pbRelated)
{
    static const char* const acName = "st_IsTwoVerticesRelatedToSameEdge";
    *pbRelated = 0;
    int nA = 0, nB = 0;
    KutAxBlock<AX_ELEMENT*> zA, zB;
    if (ax_GetVertexAllEdge(pzA, &nA, zA.Out()) != 0 || ax_GetVertexAllEdge(pzB, &nB, zB.Out()) != 0)
        return ax_Fail(acName, 11, "ax_GetVertexAllEdge");
    // The outer loop stops at the first shared edge. A vertex without edges shares none, so the
    // answer stays 0.
    for (int a = 0; a < nA && *pbRelated == 0; ++a)
        for (int b = 0; b < nB; ++b)
            if (zA[static_cast<size_t>(a)] == zB[static_cast<size_t>(b)])
                *pbRelated = 1;
    return 0;
}

double st_Distance(const double a[3], const double b[3])
{
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

// Joins the merge edge's end vertex to the opposite-side edge at
// vSide[iPos], so that the sliver's loop touches itself there: into an end
// of that edge within the width that the vertex does not already share an
// edge with, else into a new vertex where the edge is broken at the
// vertex's foot. The two halves of a broken edge take its place in vSide,
// in loop order. 0 joined; -1 neither applies; positive on failure.
int st_MergeVertexOnTargetEdgeAndAnotherSideEdge(const double adTol[3], double dWidth, int bUseUv3d,
                                                 AX_ELEMENT* pzUvc, AX_ELEMENT* pzVertex, int* pbBroken, size_t iPos,
                                                 std::vector<AX_ELEMENT*>* pvSide)
{
    static const char* const acName = "st_MergeVertexOnTargetEdgeAndAnotherSideEdge";
    *pbBroken = 0;
    AX_ELEMENT* pzEdge = (*pvSide)[iPos];
    double adVertex[3] = {};
    if (ax_GetVertexGeometry(pzVertex, adVertex) != 0)
        return ax_Fail(acName, 11, "ax_GetVertexGeometry");
    // Gives true just when the edge has a curve and that curve has geometry; any missing link
    // counts as failure, so the code after it can use the pointer without a further test.
    auto edgeCurve = [&](NW_CURVE** ppz) {
        AX_ELEMENT* pzCurve = nullptr;
        *ppz = nullptr;
        return ax_GetEdgeCurve(pzEdge, &pzCurve) == 0 && pzCurve != nullptr &&
               ax_GetCurveGeometryPtr(pzCurve, ppz) == 0 && *ppz != nullptr;
    };
    NW_CURVE* pzCurve = nullptr;
    bool bEdgeCurve = true;
    if (bUseUv3d != 0) {
        if (ax_PrepareAndGetUV3DPtr(pzUvc, &pzCurve) != 0)
            return ax_Fail(acName, 13, "ax_PrepareAndGetUV3DPtr");
        bEdgeCurve = pzCurve == nullptr;
    }
    if (bEdgeCurve && !edgeCurve(&pzCurve))
        return ax_Fail(acName, 12, "ax_GetEdgeCurve");
    int iClosed = 0;
    if (gm_CheckNbcOpnCls(adTol, adTol[2], pzCurve, &iClosed) != 0)
        return ax_Fail(acName, 14, "gm_CheckNbcOpnCls");
    // A closed edge has no two distinct ends to choose between, so it is refused as a failure and
    // not with -1; the caller therefore stops and does not try the next edge.
    if (iClosed == 1 || iClosed == 2)
        return ax_Fail(acName, 15, "edge is closed");
    AX_ELEMENT* apzEnd[2] = {};
    if (ax_GetEdgeVertices(pzEdge, &apzEnd[0], &apzEnd[1]) != 0)
        return ax_Fail(acName, 16, "ax_GetEdgeVertices");
    int iDir = 0;
    // Read before the break, because the break deletes the edge that pzUvc belongs to. It later
    // decides the order of the two halves.
    if (ax_GetUvcDirectionFlag(pzUvc, &iDir) != 0)
        return ax_Fail(acName, 17, "ax_GetUvcDirectionFlag");

    // An existing end is preferred to a new vertex, and the first that qualifies is taken, not the
    // nearest. The limit is exclusive here and inclusive for the foot below: with a width of 0.01,
    // an end at exactly 0.01 is passed over while a foot at 0.01 is accepted.
    for (AX_ELEMENT* pzEnd : apzEnd) {
        double adEnd[3] = {};
        if (ax_GetVertexGeometry(pzEnd, adEnd) != 0)
            return ax_Fail(acName, 21, "ax_GetVertexGeometry");
        if (st_Distance(adVertex, adEnd) >= dWidth)
            continue;
        int bRelated = 0;
        if (st_IsTwoVerticesRelatedToSameEdge(pzVertex, pzEnd, &bRelated) != 0)
            return ax_Fail(acName, 22, "st_IsTwoVerticesRelatedToSameEdge");
        // Merging two vertices that already bound one edge would leave that edge starting and
        // ending at the same vertex, so such an end is passed over.
        if (bRelated != 0)
            continue;
        // No edge was broken on this path, so *pbBroken stays 0 and the side array is left as it
        // was.
        if (ax_mrgvtx(pzEnd, &pzVertex) != 0)
            return ax_Fail(acName, 23, "ax_mrgvtx");
        return 0;
    }

    double t = 0.0, dDistance = 0.0;
    double adFoot[3] = {};
    if (ax_cvprp0(adTol, adTol[2], pzCurve, adVertex, &t, adFoot, &dDistance) != 0)
        return ax_Fail(acName, 31, "ax_cvprp0");
    // The vertex is too far from this edge. The -1 tells the caller to try the next edge of the
    // side.
    if (dDistance > dWidth)
        return -1;
    // The break takes a parameter of the edge's own curve.
    if (!bEdgeCurve) {
        if (!edgeCurve(&pzCurve))
            return ax_Fail(acName, 12, "ax_GetEdgeCurve");
        if (ax_cvprp0(adTol, adTol[2], pzCurve, adFoot, &t, nullptr, nullptr) != 0)
            return ax_Fail(acName, 31, "ax_cvprp0");
    }
    AX_ELEMENT* pzFirst = nullptr;
    AX_ELEMENT* pzSecond = nullptr;
    const int iBreak = ax_Break1EdgeTo2_2(pzEdge, t, -1.0, &pzFirst, &pzSecond);
    if (iBreak > 0)
        return ax_Fail(acName, 32, "ax_Break1EdgeTo2_2");
    // A negative result means the edge was not broken. The error stack is emptied because the
    // caller goes on with another edge, and the array still holds the old one.
    if (iBreak < 0) {
        erClear();
        return -1;
    }
    // The halves stand in the array for the edge the break deleted.
    (*pvSide)[iPos] = iDir == 1 ? pzFirst : pzSecond;
    // Edge order follows the loop, not the edge. If side a, b, c has b broken into b1 and b2, the
    // side becomes a, b1, b2, c when the curve runs with the edge, and a, b2, b1, c otherwise.
    pvSide->insert(pvSide->begin() + static_cast<std::ptrdiff_t>(iPos) + 1, iDir == 1 ? pzSecond : pzFirst);
    *pbBroken = 1;
    AX_ELEMENT* pzNew = nullptr;
    // The break point is where the first half ends, so its end vertex is the new one, whatever the
    // direction in the loop.
    if (ax_GetEdgeEndVertex(pzFirst, &pzNew) != 0 || pzNew == nullptr)
        return ax_Fail(acName, 37, "ax_GetEdgeEndVertex");
    if (ax_mrgvtx(pzNew, &pzVertex) != 0)
        return ax_Fail(acName, 38, "ax_mrgvtx");
    return 0;
}

// One pass of the sliver division at one end of the merge edge. vCheck are
// the target side's edges beyond that end, nearest first; when one of them
// does not border the adjacent face, the end vertex is joined to the first
// opposite-side edge that takes it, tried from the last (bFromLast) or
// from the first. *pbDone 1 when joined. Result codes iCode + 1 to + 5.
int st_JoinEndToOppositeSide(const double adTol[3], const SliverMergeData& z, int* pbUseUv3d, int iCode,
                             AX_ELEMENT* pzFace, AX_ELEMENT* pzAdjacent, const std::vector<AX_ELEMENT*>& vCheck,
                             AX_ELEMENT* pzVertex, bool bFromLast, std::vector<AX_ELEMENT*>* pvOpposite, bool* pbDone)
{
    static const char* const acName = "st_DivideSliverFaceToAvoidAcutePotionByFaceMerge";
    *pbDone = false;
    // Stays true for an empty vCheck. That is the case when the merge edge is the last of its side
    // at this end, and nothing is joined there.
    bool bAll = true;
    for (AX_ELEMENT* pzEdge : vCheck) {
        int bRelated = 0;
        if (st_IsEdgeRelatedToFace(pzEdge, pzAdjacent, &bRelated) != 0)
            return ax_Fail(acName, iCode + 1, "st_IsEdgeRelatedToFace");
        if (bRelated == 0) {
            bAll = false;
            break;
        }
    }
    if (bAll)
        return 0;
    // From here the edges' own curves are measured: the UV curves are made
    // again from them and closed first.
    if (*pbUseUv3d != 0) {
        // Failure codes count from iCode: the backward call passes 40 and the forward one 50, so a
        // failure here is 42 or 52.
        if (ax_stfcpu(pzFace) != 0)
            return ax_Fail(acName, iCode + 2, "ax_stfcpu");
        const int iRc = ax_cluvfc(pzFace);
        if (iRc > 0)
            return ax_Fail(acName, iCode + 3, "ax_cluvfc");
        // A negative result is tolerated: its errors are dropped and the join goes on.
        if (iRc < 0)
            erClear();
        *pbUseUv3d = 0;
    }
    // The size is taken once. A broken edge lengthens the array, but the loop ends right after
    // such a join, so the indexes stay valid.
    const size_t n = pvOpposite->size();
    for (size_t k = 0; k < n; ++k) {
        const size_t i = bFromLast ? n - 1 - k : k;
        AX_ELEMENT* pzUvc = nullptr;
        // The side holds edges alone, so the curve is looked up at each step. This also finds the
        // right curve for halves put in by the join at the other end.
        if (ax_GetEdgeUvcCorresponding2Face((*pvOpposite)[i], pzFace, &pzUvc) != 0 || pzUvc == nullptr)
            return ax_Fail(acName, iCode + 4, "ax_GetEdgeUvcCorresponding2Face");
        int bBroken = 0;
        const int iRc = st_MergeVertexOnTargetEdgeAndAnotherSideEdge(adTol, z.dWidth, *pbUseUv3d, pzUvc, pzVertex,
                                                                     &bBroken, i, pvOpposite);
        if (iRc > 0)
            return ax_Fail(acName, iCode + 5, "st_MergeVertexOnTargetEdgeAndAnotherSideEdge");
        // This edge cannot take the vertex. If every edge of the side refuses, *pbDone stays false
        // and the result is still 0.
        if (iRc < 0) {
            erClear();
            continue;
        }
        *pbDone = true;
        // A broken edge leaves UV curves whose 3D images are worth taking again.
        if (bBroken != 0)
            *pbUseUv3d = z.bUseUv3d;
        break;
    }
    return 0;
}

// Whether merging the sliver across its merge edge leaves the neighbour an
// acute portion. When the target side's edges next to the merge edge do
// not all border the adjacent face, the merge edge's end vertices are
// joined to the opposite side and the face is divided where its loop then
// touches itself: the pieces along the adjacent face are recorded, the
// others divided again. -1 nothing divided (the face is recorded whole), 0
// divided or no merge possible, positive on failure.
int st_DivideSliverFaceToAvoidAcutePotionByFaceMerge(const double adTol[3], int iDepth, int iMaxDepth,
                                                      SliverMergeData* pz, AX_ELEMENT* pzFace)
{
    static const char* const acName = "st_DivideSliverFaceToAvoidAcutePotionByFaceMerge";
    int bFound = 0;
    AX_ELEMENT* pzMergeEdge = nullptr;
    AX_ELEMENT* pzMerged = nullptr;
    // Called as a check: it names the edge across which the face would be merged but leaves the
    // face as it is.
    if (ax_MergeFaceToAdjacentFace(adTol, -1.0, pzFace, 0, 1, &bFound, &pzMergeEdge, &pzMerged) != 0)
        return ax_Fail(acName, 11, "ax_MergeFaceToAdjacentFace");
    if (bFound == 0 || pzMergeEdge == nullptr)
        return 0;
    // Records the undivided face for merging and gives -1, or 64 if its id cannot be read. Callers
    // count -1 as success.
    auto whole = [&]() { return st_Record(pzFace, pz, 64) != 0 ? 64 : -1; };
    AX_ELEMENT* pzLoop = nullptr;
    if (const int iRc = ax_GetFaceFirstOuterLoop(pzFace, &pzLoop)) {
        if (iRc == AX_OUTER_LOOP_NO_LOOP || iRc == AX_OUTER_LOOP_NONE)
            return ax_Fail(acName, 13, "no outer loop");
        return ax_Fail(acName, 12, "ax_GetFaceFirstOuterLoop");
    }
    int nLoopEdge = 0;
    if (ax_GetLoopAllEdge(pzLoop, &nLoopEdge, nullptr) != 0)
        return ax_Fail(acName, 14, "ax_GetLoopAllEdge");
    if (nLoopEdge < 2)
        return whole();
    // Settled once, at the outermost call. A sliver with 6 loop edges allows depths 1 to 6, and a
    // call at depth 7 ends with code 15. Pieces use the limit of the first face, not their own
    // edge count.
    if (iMaxDepth == ST_DEPTH_FROM_EDGES)
        iMaxDepth = nLoopEdge;
    if (iDepth > iMaxDepth)
        return ax_Fail(acName, 15, "over limitation of call stack");
    AX_ELEMENT* pzAdjacent = nullptr;
    if (st_GetAnotherFaceFromEdgeAndFace(pzMergeEdge, pzFace, &pzAdjacent) != 0)
        return ax_Fail(acName, 16, "st_GetAnotherFaceFromEdgeAndFace");
    int nUvc = 0;
    KutAxBlock<AX_ELEMENT*> zUvc;
    if (ax_GetAllNonDegenUvcInLoop(pzLoop, &nUvc, zUvc.Out()) != 0)
        return ax_Fail(acName, 21, "ax_GetAllNonDegenUvcInLoop");
    int nEdge = 0;
    KutAxBlock<AX_ELEMENT*> zEdge;
    KutAxBlock<int> zDir;
    if (nUvc > 0 && ax_GetEdgePointersFromUvcArray(nUvc, zUvc.Get(), 0, &nEdge, zEdge.Out(), zDir.Out()) != 0)
        return ax_Fail(acName, 22, "ax_GetEdgePointersFromUvcArray");
    // From here one index stands for a curve, its edge and its direction at the same time, so the
    // arrays must be of equal length.
    if (nEdge != nUvc)
        return ax_Fail(acName, 23, "discrepancy on numbers of uvc and edges");
    if (nEdge < 3)
        return whole();
    int aiCusp[2] = {-1, -1};
    const int iCusp = ax_CheckCuspVertex(pz->bUseUv3d, pz->dWidth, nEdge, zEdge.Get(), zUvc.Get(), zDir.Get(), aiCusp,
                                         nullptr, nullptr);
    if (iCusp > 0)
        return ax_Fail(acName, 24, "ax_CheckCuspVertex");
    // Without two cusps the loop cannot be parted into two long sides, so the face is merged
    // undivided.
    if (iCusp < 0) {
        erClear();
        return whole();
    }
    // Side A runs from after the first cusp to the second, side B on round
    // the loop back to the first.
    std::vector<AX_ELEMENT*> vA, vB;
    int iIllegal = 0;
    // Adds an edge to a side and notes if the merge edge turns up a second time. Its position
    // would then be ambiguous, and with it the edges before and after it. The first code is kept
    // and tells which of the three runs met the repeat.
    auto take = [&](std::vector<AX_ELEMENT*>* pv, int i, int iCode) {
        AX_ELEMENT* p = zEdge[static_cast<size_t>(i)];
        if (p == pzMergeEdge && iIllegal == 0 &&
            (std::find(vA.begin(), vA.end(), p) != vA.end() || std::find(vB.begin(), vB.end(), p) != vB.end()))
            iIllegal = iCode;
        pv->push_back(p);
    };
    // With 6 edges and cusps 1 and 4, side A gets edges 2, 3, 4 and side B gets 5, 0, 1. Both
    // follow the loop, so the end of one side meets the start of the other.
    for (int i = aiCusp[0] + 1; i <= aiCusp[1]; ++i)
        take(&vA, i, 27);
    for (int i = aiCusp[1] + 1; i < nEdge; ++i)
        take(&vB, i, 28);
    for (int i = 0; i <= aiCusp[0]; ++i)
        take(&vB, i, 29);
    if (iIllegal != 0)
        return ax_Fail(acName, iIllegal, "illegal edge group");
    const bool bInA = std::find(vA.begin(), vA.end(), pzMergeEdge) != vA.end();
    if (!bInA && std::find(vB.begin(), vB.end(), pzMergeEdge) == vB.end())
        return ax_Fail(acName, 30, "not find target edge in edge array of sliver face");
    if (vA.size() <= 1 && vB.size() <= 1)
        return whole();
    // The target side is a reference, since it is not changed. The opposite side is a copy, since
    // a join can replace one of its edges by two halves, which the second join must then see.
    const std::vector<AX_ELEMENT*>& vTarget = bInA ? vA : vB;
    std::vector<AX_ELEMENT*> vOpposite = bInA ? vB : vA;
    const size_t iMerge = static_cast<size_t>(std::find(vTarget.begin(), vTarget.end(), pzMergeEdge) - vTarget.begin());

    AX_ELEMENT* pzMergeUvc = nullptr;
    if (ax_GetEdgeUvcCorresponding2Face(pzMergeEdge, pzFace, &pzMergeUvc) != 0 || pzMergeUvc == nullptr)
        return ax_Fail(acName, 31, "ax_GetEdgeUvcCorresponding2Face");
    AX_ELEMENT* pzStart = nullptr;
    AX_ELEMENT* pzEnd = nullptr;
    if (ax_GetUvcInfoInLoop(pzMergeUvc, nullptr, nullptr, &pzStart, &pzEnd, nullptr, nullptr) != 0)
        return ax_Fail(acName, 32, "ax_GetUvcInfoInLoop");

    // One working copy for both joins. The first join to need it remakes the UV curves and clears
    // it, so the second does not do so again unless a broken edge has set it back.
    int bUseUv3d = pz->bUseUv3d;
    // Reverse iterators give the edges before the merge edge, nearest first. With the merge edge
    // at index 2 of e0 to e4, vBefore is e1, e0 and vAfter is e3, e4.
    std::vector<AX_ELEMENT*> vBefore(vTarget.rend() - static_cast<std::ptrdiff_t>(iMerge), vTarget.rend());
    std::vector<AX_ELEMENT*> vAfter(vTarget.begin() + static_cast<std::ptrdiff_t>(iMerge) + 1, vTarget.end());
    bool bBackward = false, bForward = false;
    // The opposite side ends at the cusp where the target side starts, so its edges are tried from
    // the last at this end and from the first at the other. Each search thus begins at the cusp
    // nearest to its own end.
    if (const int iRc = st_JoinEndToOppositeSide(adTol, *pz, &bUseUv3d, 40, pzFace, pzAdjacent, vBefore, pzStart, true,
                                                 &vOpposite, &bBackward))
        return iRc;
    // The end vertex is read again: the backward join may have merged
    // vertices of the merge edge.
    if (ax_GetUvcInfoInLoop(pzMergeUvc, nullptr, nullptr, nullptr, &pzEnd, nullptr, nullptr) != 0)
        return ax_Fail(acName, 32, "ax_GetUvcInfoInLoop");
    if (const int iRc = st_JoinEndToOppositeSide(adTol, *pz, &bUseUv3d, 50, pzFace, pzAdjacent, vAfter, pzEnd, false,
                                                 &vOpposite, &bForward))
        return iRc;
    if (!bBackward && !bForward)
        return whole();

    int32_t iFaceId = 0;
    // Id and body are read before the division, which may leave pzFace pointing to a face that is
    // gone.
    if (ax_getidx(pzFace, &iFaceId) != 0)
        return ax_Fail(acName, 63, "ax_getidx");
    _AX_BODY* pzBody = nullptr;
    if (ax_GetElementBody(pzFace, &pzBody) != 0 || pzBody == nullptr)
        return ax_Fail(acName, 63, "ax_GetElementBody");
    // The division takes the address of a face pointer, so it gets its own variable and pzFace
    // keeps its value for recording the face whole.
    AX_ELEMENT* pzHolder = pzFace;
    int bDivided = 0, nPiece = 0;
    KutAxBlock<AX_ELEMENT*> zPiece;
    const int iSplit = ax_BreakOrSplitFaceToCleanSelfIntLoop(&pzHolder, 0, nullptr, 0, 0, 0, 1, &bDivided, &nPiece,
                                                             zPiece.Out());
    if (iSplit > 0)
        return ax_Fail(acName, 61, "ax_BreakOrSplitFaceToCleanSelfIntLoop");
    if (iSplit < 0)
        ax_Warn(acName, iSplit, "ax_BreakOrSplitFaceToCleanSelfIntLoop");
    // Pieces that came back stand even when the division gave up on the way.
    if (bDivided == 0)
        return whole();

    if (ax_GetDebugLevel() > 0 && iFaceId > 0) {
        char acText[160];
        std::snprintf(acText, sizeof acText,
                      "(%s) divide sliver face [%" PRId32 "] in order not to create face with acute portion after merge.",
                      acName, iFaceId);
        ax_ShowMessageString(1, 1, acText);
    }
    // The pieces are taken by id: dividing one again edits its neighbours.
    std::vector<int32_t> vPieceId;
    for (int i = 0; i < nPiece; ++i) {
        int32_t iPieceId = 0;
        if (ax_getidx(zPiece[static_cast<size_t>(i)], &iPieceId) != 0)
            return ax_Fail(acName, 63, "ax_getidx");
        vPieceId.push_back(iPieceId);
    }
    int iResult = 0;
    for (int32_t iPieceId : vPieceId) {
        AX_ELEMENT* pzPiece = st_FindInBody(reinterpret_cast<AX_ELEMENT*>(pzBody), AX_TYPE_FACE, iPieceId);
        // The id may have vanished while an earlier piece was divided. This is expected, so the
        // errors are cleared and the next piece follows.
        if (pzPiece == nullptr) {
            erClear();
            continue;
        }
        int nCommon = 0;
        KutAxBlock<AX_ELEMENT*> zCommon;
        if (ax_GetFaceFaceCommonEdges(pzPiece, pzAdjacent, &nCommon, zCommon.Out()) != 0)
            return ax_Fail(acName, 62, "ax_GetFaceFaceCommonEdges");
        // A piece with an edge on the adjacent face can be merged across it, so it needs no
        // further division.
        if (nCommon > 0) {
            pz->zIds.insert(iPieceId);
            continue;
        }
        // The piece does not touch the adjacent face, so it is examined as a sliver of its own,
        // with its own merge edge. On failure it is recorded undivided and the remaining pieces
        // are still handled; the failure is reported at the end.
        if (st_DivideSliverFaceToAvoidAcutePotionByFaceMerge(adTol, iDepth + 1, iMaxDepth, pz, pzPiece) > 0) {
            pz->zIds.insert(iPieceId);
            iResult = ax_Fail(acName, 64, "st_DivideSliverFaceToAvoidAcutePotionByFaceMerge");
        }
    }
    return iResult;
}

// Decides for one face whether it is to be merged, and records it or its pieces. A plain sliver is
// taken at once. Another face is taken only if the acute-connection switch is on, it has an acute
// corner, it is a sliver at ten times the width, and its loop intersects itself, cannot be
// checked, or is both very sharp and narrow.
int st_CheckAndDivideOneSliverFace(AX_ELEMENT* pzFace, int64_t lData)
{
    static const char* const acName = "st_CheckAndDivideOneSliverFace";
    SliverMergeData* pz = reinterpret_cast<SliverMergeData*>(lData);
    double adTol[3] = {};
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(acName, 1, "ax_GetTol");
    double dTol6 = 0.0;
    if (ax_GetModelTolerance(ax_GetModel(), 6, &dTol6) != 0)
        return ax_Fail(acName, 2, "ax_GetModelTolerance");
    int32_t iId = 0;
    if (ax_getidx(pzFace, &iId) != 0)
        return ax_Fail(acName, 3, "ax_getidx");
    int bSliver = 0;
    if (st_IsSliverFace(adTol, pz->dWidth, pzFace, pz->bUseUv3d, &bSliver) != 0)
        return ax_Fail(acName, 11, "st_IsSliverFace");
    if (bSliver != 0) {
        // With a small-face tolerance above model tolerance 6, slivers are recorded undivided. The
        // division runs just when the width equals tolerance 6.
        if (pz->dWidth > dTol6) {
            pz->zIds.insert(iId);
            return 0;
        }
        // Zero and -1 both end here, since the division has already recorded what is to be merged.
        // On a positive result the whole face is recorded below, so that a merge is still tried.
        if (st_DivideSliverFaceToAvoidAcutePotionByFaceMerge(adTol, 1, ST_DEPTH_FROM_EDGES, pz, pzFace) <= 0)
            return 0;
        pz->zIds.insert(iId);
        return ax_Fail(acName, 21, "st_DivideSliverFaceToAvoidAcutePotionByFaceMerge");
    }
    if (ax_GetSwitch(AX_SW_AVOID_EDGES_ACUTE_CON, nullptr) == 0)
        return 0;
    double dAngleTol = 0.0;
    if (ax_GetModelTolerance(ax_GetModel(), 3, &dAngleTol) != 0)
        return ax_Fail(acName, 31, "ax_GetModelTolerance");
    int bAcute = 0;
    double dMinAngle = 180.0;
    if (st_CheckFaceHasAcuteCon(dAngleTol, pzFace, &bAcute, &dMinAngle) != 0)
        return ax_Fail(acName, 32, "st_CheckFaceHasAcuteCon");
    if (bAcute == 0)
        return 0;
    if (st_IsSliverFace(adTol, ST_WIDE_FACTOR * pz->dWidth, pzFace, pz->bUseUv3d, &bSliver) != 0)
        return ax_Fail(acName, 33, "st_IsSliverFace");
    if (bSliver == 0)
        return 0;
    int bSelfInt = 0;
    {
        // The flag is on for this one check and is put back at the end of the block, before the
        // narrow sliver test.
        StOverlapFlag zOverlap;
        if (const int iRc = ck_CheckLoopSelfIntersectInFace(pzFace, pz->dWidth, &bSelfInt)) {
            ax_Warn(acName, iRc, "ck_CheckLoopSelfIntersectInFace");
            // A check that fails counts against the face: it is recorded, and the remaining tests
            // still run. Recording it again later changes nothing, as the ids are a set.
            pz->zIds.insert(iId);
        }
    }
    if (bSelfInt != 0) {
        pz->zIds.insert(iId);
        return 0;
    }
    if (dMinAngle >= ST_SHARP_FACTOR * dAngleTol)
        return 0;
    if (st_IsSliverFace(adTol, ST_NARROW_FACTOR * pz->dWidth, pzFace, pz->bUseUv3d, &bSliver) != 0)
        return ax_Fail(acName, 41, "st_IsSliverFace");
    if (bSliver != 0)
        pz->zIds.insert(iId);
    return 0;
}

// count < 0: every face of the body; else the listed face ids.
int st_MergeSliverFaces(AX_ELEMENT* pzBody, int nId, const int32_t* aiId)
{
    static const char* const acName = "st_MergeSliverFaces";
    double adTol[3] = {};
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(acName, 1, "ax_GetTol");
    const _AX_MODEL* pzModel = ax_GetModel();
    double dTol6 = 0.0;
    if (ax_GetModelTolerance(pzModel, 6, &dTol6) != 0)
        return ax_Fail(acName, 2, "ax_GetModelTolerance");
    SliverMergeData z;
    z.dWidth = dTol6;
    const double dMerging = ax_GetTol4MergingSmallFace(pzModel);
    // The tolerance for small faces can widen the limit but not narrow it: with tolerance 6 at
    // 0.01, a value of 0.05 gives a width of 0.05, and 0.002 leaves it at 0.01.
    if (dMerging > z.dWidth)
        z.dWidth = dMerging;
    z.bUseUv3d = ax_GetSwitch(AX_SW_USE_UV3D_IN_HEALING, nullptr) == 1 ? 1 : 0;

    std::vector<AX_ELEMENT*> vListed;
    // A count of 0 examines no face. An id without a face is skipped silently, and a face that
    // fails gives a warning, whereas in the body-wide branch below a failing walk ends the call.
    if (nId >= 0) {
        for (int i = 0; i < nId; ++i) {
            AX_ELEMENT* pzFace = nullptr;
            if (ax_SearchElementByIdInBody(st_AxBody(pzBody), AX_TYPE_FACE, aiId[i], &pzFace) != 0 ||
                pzFace == nullptr)
                continue;
            vListed.push_back(pzFace);
            if (const int iRc = st_CheckAndDivideOneSliverFace(pzFace, reinterpret_cast<int64_t>(&z)))
                ax_Warn(acName, iRc, "st_CheckAndDivideOneSliverFace");
        }
    } else if (ax_DoForAllWithDataByTableCheckPB(pzBody, AX_LIST_BODY_FACE, st_CheckAndDivideOneSliverFace, 0,
                                                 reinterpret_cast<int64_t>(&z), 0, 100) != 0) {
        return ax_Fail(acName, 11, "ax_DoForAllWithDataByTableCheckPB");
    }

    std::vector<int32_t> vMerged;
    for (int32_t iId : z.zIds) {
        AX_ELEMENT* pzFace = st_FindInBody(pzBody, AX_TYPE_FACE, iId);
        // An earlier merge or division may have used up this face, so a missing id is a warning
        // and the others are still merged.
        if (pzFace == nullptr) {
            ax_Warn(acName, 21, "not exist sliver face to merge");
            continue;
        }
        int bFound = 0;
        AX_ELEMENT* pzEdge = nullptr;
        AX_ELEMENT* pzMerged = nullptr;
        // The check argument is 0 here, so this call merges.
        if (const int iRc = ax_MergeFaceToAdjacentFace(adTol, -1.0, pzFace, 0, 0, &bFound, &pzEdge, &pzMerged)) {
            ax_Warn(acName, iRc, "ax_MergeFaceToAdjacentFace");
            continue;
        }
        // No neighbour could take the face, so it stays in the body and gives nothing to the later
        // passes.
        if (pzMerged == nullptr)
            continue;
        int32_t iMergedId = 0;
        if (ax_getidx(pzMerged, &iMergedId) != 0)
            return ax_Fail(acName, 22, "ax_getidx");
        vMerged.push_back(iMergedId);
    }

    // Fits the edge ends to every vertex of the merged faces. A face merged again by a later step
    // may no longer exist under its id, which is just warned about. Poorly fitting vertices are
    // warned about too, as the merge itself is already done.
    for (int32_t iId : vMerged) {
        AX_ELEMENT* pzFace = st_FindInBody(pzBody, AX_TYPE_FACE, iId);
        if (pzFace == nullptr) {
            ax_Warn(acName, 31, "not exist merged face");
            continue;
        }
        int nVertex = 0;
        KutAxBlock<AX_ELEMENT*> zVertex;
        if (ax_GetFaceAllVertex(pzFace, 1, &nVertex, zVertex.Out()) != 0)
            return ax_Fail(acName, 31, "ax_GetFaceAllVertex");
        for (int v = 0; v < nVertex; ++v)
            if (const int iRc = hl_FitEdgeTermsToVertex2(adTol, zVertex[static_cast<size_t>(v)], 0, z.bUseUv3d))
                ax_Warn(acName, iRc, "hl_FitEdgeTermsToVertex2");
    }

    const int iDivide = ax_GetSwitch(AX_SW_DIVIDE_SELFINT_FACE, nullptr);
    // The search for self-intersections is limited to the merged faces, and skipped when there are
    // none. It comes after the fitting, so it sees the edges in their final position.
    if (iDivide != 0 && !vMerged.empty() &&
        ax_DivideSelfIntFaceInBodyWithFilter(pzBody, iDivide, static_cast<int>(vMerged.size()), vMerged.data()) != 0)
        return ax_Fail(acName, 42, "ax_DivideSelfIntFaceInBodyWithFilter");

    // The loop check ran with the widened limit, so its marks are taken off here. With the width
    // at tolerance 6 they are left in place.
    if (z.dWidth > dTol6) {
        if (nId < 0) {
            if (const int iRc = ck_RemoveCheckAttrInBody(pzBody, ST_CHECK_SELF_INT_LOOP))
                ax_Warn(acName, iRc, "ck_RemoveCheckAttrInBody");
        } else {
            for (int32_t i = 0; i < nId; ++i) {
                AX_ELEMENT* pzFace = nullptr;
                // The faces are looked up anew, since the merges above may have deleted some of
                // the listed ones; those are passed over.
                if (ax_SearchElementByIdInBody(st_AxBody(pzBody), AX_TYPE_FACE, aiId[i], &pzFace) != 0 ||
                    pzFace == nullptr)
                    continue;
                int nLoop = 0;
                KutAxBlock<AX_ELEMENT*> zLoop;
                if (ax_GetFaceAllLoop(pzFace, &nLoop, zLoop.Out()) != 0)
                    return ax_Fail(acName, 99, "ax_GetFaceAllLoop");
                for (int l = 0; l < nLoop; ++l) {
                    int nAttr = 0;
                    KutAxBlock<AX_ELEMENT*> zAttr;
                    if (ax_GetElmRelatedAttribute(zLoop[static_cast<size_t>(l)], ST_CHECK_SELF_INT_LOOP, &nAttr,
                                                  zAttr.Out()) != 0)
                        return ax_Fail(acName, 99, "ax_GetElmRelatedAttribute");
                    for (int a = 0; a < nAttr; ++a) {
                        AX_ELEMENT* pzAttr = zAttr[static_cast<size_t>(a)];
                        if (ax_delatr(&pzAttr) != 0)
                            return ax_Fail(acName, 99, "ax_delatr");
                    }
                }
            }
        }
    }
    return 0;
}

// The id of every face a round modifies; unreadable ones are skipped.
int st_CollectFaceId(AX_ELEMENT* pzFace, void* pIds)
{
    int32_t iId = 0;
    if (pIds != nullptr && ax_getidx(pzFace, &iId) == 0)
        static_cast<std::vector<int32_t>*>(pIds)->push_back(iId);
    return 0;
}

}  // namespace

// Merges the face into a neighbour, or with bCheckOnly just finds the edge for it. For the length
// of the call, model tolerance 0 takes the place of the face-merging tolerance.
int ax_MergeFaceToAdjacentFace(const double adTol[3], double dExtendDistance, AX_ELEMENT* pzFace, int bExtend,
                               int bCheckOnly, int* pbFound, AX_ELEMENT** ppzEdge, AX_ELEMENT** ppzMergedFace)
{
    static const char* const acName = "ax_MergeFaceToAdjacentFace";
    double dTol0 = 0.0;
    if (ax_GetModelTolerance(ax_GetModel(), 0, &dTol0) != 0)
        return ax_Fail(acName, 11, "ax_GetModelTolerance");
    StMergeFacesTolerance zTolerance(dTol0);
    // A check records the pair it finds as mergeable faces; that record
    // goes again, or a later check or merge would see the pair as grouped
    // already and skip it.
    AX_ELEMENT* pzAttr = nullptr;
    // The record is asked for only in a check, because a real merge has no use for it; pzAttr then
    // stays null and nothing is deleted.
    const int iRc = sp_MergeFaceToAdjacentFace(adTol, dExtendDistance, -1.0, pzFace, bExtend, bCheckOnly, pbFound,
                                               ppzEdge, bCheckOnly != 0 ? &pzAttr : nullptr, ppzMergedFace);
    // Done before the result is tested, so that a record is removed even if the check failed after
    // writing it.
    if (pzAttr != nullptr && ax_delatr(&pzAttr) != 0)
        return ax_Fail(acName, 12, "ax_delatr");
    if (iRc != 0)
        return ax_Fail(acName, 12, "sp_MergeFaceToAdjacentFace");
    return 0;
}

int ax_MergeSliverFaceInBody(AX_ELEMENT* pzBody)
{
    static const char* const acName = "ax_MergeSliverFaceInBody";
    if (pzBody == nullptr)
        return ax_Fail(acName, 1, "NULL input");
    // The count of -1 selects every face of the body, so no id list is needed.
    return KXU_GUARD_RC(acName, 99, [&] { return st_MergeSliverFaces(pzBody, -1, nullptr); });
}

int ax_MergeSliverFaceAll()
{
    return ax_DoForAllLoadedBodyInModel(ax_GetModel(), ax_MergeSliverFaceInBody, 0);
}

// Merges slivers among the given faces, then again among the faces each round modified, until a
// round modifies none or the round limit is reached. All faces must lie in one body. Fewer than
// one face is no error and gives 0.
int ax_MergeSliverFaceAllInFacesRecursively(int nFace, AX_ELEMENT** apzFace)
{
    static const char* const acName = "ax_MergeSliverFaceAllInFacesRecursively";
    if (nFace < 1)
        return 0;
    return KXU_GUARD_RC(acName, 99, [&] {
        _AX_BODY* pzBody = nullptr;
        // The body is found once from the pointers. Afterwards the rounds use ids alone, as the
        // pointers may not outlive the first merge.
        if (ax_GetElementCommonBody(nFace, apzFace, &pzBody) != 0 || pzBody == nullptr)
            throw KxuRuntimeError("ax_GetElementCommonBody", __FILE__, __LINE__);
        std::vector<int32_t> vId;
        for (int i = 0; i < nFace; ++i) {
            int32_t iId = 0;
            if (ax_getidx(apzFace[i], &iId) != 0)
                throw KxuRuntimeError("ax_getidx", __FILE__, __LINE__);
            vId.push_back(iId);
        }
        std::sort(vId.begin(), vId.end());
        for (int iRound = 0; iRound < ST_MAX_ROUNDS && !vId.empty(); ++iRound) {
            std::vector<int32_t> vModified;
            {
                // The callback lives in this block, so it is gone before vModified is sorted and
                // swapped. Each round has its own list.
                vuq::KacElementModifyCallBack zCallBack;
                zCallBack.Set(AX_MODIFY_KIND_FACE, st_CollectFaceId, &vModified);
                if (st_MergeSliverFaces(reinterpret_cast<AX_ELEMENT*>(pzBody), static_cast<int>(vId.size()),
                                        vId.data()) != 0)
                    throw KxuRuntimeError("st_MergeSliverFaces", __FILE__, __LINE__);
            }
            // Sorting comes first because std::unique removes only neighbouring equals. If a round
            // reports 9, 12, 9, the next one works on 9 and 12.
            std::sort(vModified.begin(), vModified.end());
            vModified.erase(std::unique(vModified.begin(), vModified.end()), vModified.end());
            // Just the modified faces go on: a merge can make new slivers only where it changed
            // something. An empty list ends the loop.
            vId.swap(vModified);
        }
        return 0;
    });
}
