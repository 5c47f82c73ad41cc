/*
 * Cuts fillet faces whose arc angle exceeds a limit and carries each cut along the neighbouring
 * faces of the same fillet. Angles and face ids are gathered while the body is still whole. Each
 * fillet is then cut in rounds: the face with the largest angle goes first, and the cut runs
 * outward on both sides through the vertices it leaves on shared edges. Afterwards pieces and old
 * faces are checked again, and a caller's selection of fillet ids is rebuilt. Faces are held by id
 * between rounds, because a cut replaces their handles.
 */
#include "vuq_simplify/fillet_recognition/fillets/sp_DivideFilletFaceWithLargeAngle.h"

#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_cleaner/healing_driver/short_edges/ax_DeleteShortCrvInFaces.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_element/brep_edit/create_delete/ax_VertexSurfGap.h"
#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"
#include "vuq_element/factory/ax_CollectVerticesInLoop.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_simplify/fillet_recognition/fillets/sp_CheckFillet.h"
#include "vuq_simplify/fillet_recognition/fillets/sp_CheckFilletCornerInBody.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_CreateFeatureAttr.h"
#include "vuq_simplify/fillet_recognition/fillets/sp_GetDivParamFromMinMaxBox.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_GetInfoFeatureFaceAttr.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_GetRelatedFeatureAttr.h"
#include "vuq_simplify/fillet_recognition/fillets/sp_PresumeFaceToBeFillet.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_RebuildFilletIdArray.h"
#include "vuq_simplify/fillet_recognition/fillets/sp_ValidateFilletFaceInBody.h"
#include "vuq_simplify/fillet_recognition/fillets/st_DivideFilletRun.h"
#include "vuq_topology/illegal_face/ax_BreakFace2.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_uv/ax_trmsrf.h"

#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_box.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace {

// Copies an ax_ array into a vector and frees the array, so that an early return in the caller
// cannot leak it. A null array or a count of 0 or less gives an empty vector. The caller's own
// pointer is not cleared and must not be used afterwards.
template <class T>
std::vector<T> st_Take(int n, T* a)
{
    std::vector<T> v;
    if (a != nullptr && n > 0)
        v.assign(a, a + n);
    void* pv = a;
    ax_free(&pv);
    return v;
}

// A failed search and a missing element both come back as null with the error stack cleared,
// because a face that a cut has replaced is an expected miss here.
AX_ELEMENT* st_FindById(AX_ELEMENT* pzBody, char cType, int32_t iId)
{
    AX_ELEMENT* pz = nullptr;
    if (ax_SearchElementByIdInBody(reinterpret_cast<_AX_BODY*>(pzBody), cType, iId, &pz) != 0 || pz == nullptr) {
        erClear();
        return nullptr;
    }
    return pz;
}

// Throws instead of returning a code, so that it can stand inside expressions such as a map index.
// Call it only under KXU_GUARD_RC, as the callers here do.
int32_t st_IdOf(AX_ELEMENT* pz)
{
    int32_t iId = 0;
    if (ax_getidx(pz, &iId) != 0)
        throw KxuRuntimeErrorWithMsg("ax_getidx", __FILE__, __LINE__);
    return iId;
}

// The first loop of a face; codes 11 and 12 as the callers give them.
int st_OuterLoop(const char* acName, AX_ELEMENT* pzFace, AX_ELEMENT** ppzLoop)
{
    *ppzLoop = nullptr;
    if (ax_GetFaceFirstLoop(pzFace, ppzLoop) != 0)
        return ax_Fail(acName, 11, "ax_GetFaceFirstLoop");
    if (*ppzLoop == nullptr)
        return ax_Fail(acName, 12, "no outer loop");
    return 0;
}

// Records the vertex ids of the outer loop for st_GetVertex4Div to compare with later, so it must
// run before the neighbouring face is cut.
int st_StoreVtxIdInOuterLoop(AX_ELEMENT* pzFace, std::vector<int32_t>* pviVertexId)
{
    static const char* const acName = "st_StoreVtxIdInOuterLoop";
    pviVertexId->clear();
    AX_ELEMENT* pzLoop = nullptr;
    if (const int iRc = st_OuterLoop(acName, pzFace, &pzLoop))
        return iRc;
    int nVertex = 0;
    AX_ELEMENT** apzVertex = nullptr;
    int32_t* aiId = nullptr;
    if (ax_CollectVerticesInLoop(pzLoop, &nVertex, &apzVertex, &aiId) != 0)
        return ax_Fail(acName, 13, "ax_CollectVerticesInLoop");
    st_Take(nVertex, apzVertex);
    *pviVertexId = st_Take(nVertex, aiId);
    return 0;
}

// The first vertex of the outer loop whose id was not recorded: the cut of
// the previous face leaves it on the shared edge.
int st_GetVertex4Div(AX_ELEMENT* pzFace, const std::vector<int32_t>& viRecorded, AX_ELEMENT** ppzVertex)
{
    static const char* const acName = "st_GetVertex4Div";
    *ppzVertex = nullptr;
    AX_ELEMENT* pzLoop = nullptr;
    if (const int iRc = st_OuterLoop(acName, pzFace, &pzLoop))
        return iRc;
    int nVertex = 0;
    AX_ELEMENT** apzVertex = nullptr;
    int32_t* aiId = nullptr;
    if (ax_CollectVerticesInLoop(pzLoop, &nVertex, &apzVertex, &aiId) != 0)
        return ax_Fail(acName, 13, "ax_CollectVerticesInLoop");
    const std::vector<AX_ELEMENT*> vpzVertex = st_Take(nVertex, apzVertex);
    const std::vector<int32_t> viId = st_Take(nVertex, aiId);
    // With 11, 12, 13, 14 recorded and a loop that now reads 11, 15, 12, 13, 14, vertex 15 is
    // returned. When nothing is new the result stays null with code 0, and the callers choose
    // between skipping the face and cutting it at its own middle.
    for (size_t i = 0; i < vpzVertex.size() && i < viId.size(); ++i) {
        if (std::find(viRecorded.begin(), viRecorded.end(), viId[i]) == viRecorded.end()) {
            *ppzVertex = vpzVertex[i];
            return 0;
        }
    }
    return 0;
}

// The edge two faces share, kept as ids so that it can be looked up again after a cut. The values
// stay -1 when the faces share no edge.
struct CommonEdge {
    int32_t iEdgeId = -1;
    int32_t aiVertexId[2] = {-1, -1};
};

int st_EdgeVertexIds(AX_ELEMENT* pzEdge, int32_t aiId[2])
{
    AX_ELEMENT *pzStart = nullptr, *pzEnd = nullptr;
    if (ax_GetEdgeVertices(pzEdge, &pzStart, &pzEnd) != 0 || pzStart == nullptr || pzEnd == nullptr)
        return 1;
    return ax_getidx(pzStart, &aiId[0]) != 0 || ax_getidx(pzEnd, &aiId[1]) != 0 ? 2 : 0;
}

// Compares the edge handles of both outer loops and keeps the first match in the order of
// pzFace1's loop. It must run while pzFace1 is uncut, since a cut replaces that face and may split
// the edge. Faces without a common edge still return 0.
int st_GetCommonEdgeId(AX_ELEMENT* pzFace1, AX_ELEMENT* pzFace2, CommonEdge* pzCommon)
{
    static const char* const acName = "st_GetCommonEdgeId";
    *pzCommon = CommonEdge();
    AX_ELEMENT *pzLoop1 = nullptr, *pzLoop2 = nullptr;
    if (ax_GetFaceFirstLoop(pzFace1, &pzLoop1) != 0)
        return ax_Fail(acName, 11, "ax_GetFaceFirstLoop");
    if (pzLoop1 == nullptr)
        return ax_Fail(acName, 12, "no outer loop");
    if (ax_GetFaceFirstLoop(pzFace2, &pzLoop2) != 0)
        return ax_Fail(acName, 13, "ax_GetFaceFirstLoop");
    if (pzLoop2 == nullptr)
        return ax_Fail(acName, 14, "no outer loop");
    int n1 = 0, n2 = 0;
    AX_ELEMENT **apz1 = nullptr, **apz2 = nullptr;
    if (ax_CollectAllEdgeInLoop(pzLoop1, &n1, &apz1) != 0)
        return ax_Fail(acName, 15, "ax_CollectAllEdgeInLoop");
    const std::vector<AX_ELEMENT*> v1 = st_Take(n1, apz1);
    if (ax_CollectAllEdgeInLoop(pzLoop2, &n2, &apz2) != 0)
        return ax_Fail(acName, 16, "ax_CollectAllEdgeInLoop");
    const std::vector<AX_ELEMENT*> v2 = st_Take(n2, apz2);
    for (AX_ELEMENT* pzEdge : v1) {
        if (std::find(v2.begin(), v2.end(), pzEdge) == v2.end())
            continue;
        if (ax_getidx(pzEdge, &pzCommon->iEdgeId) != 0)
            return ax_Fail(acName, 21, "ax_getidx");
        if (st_EdgeVertexIds(pzEdge, pzCommon->aiVertexId) != 0)
            return ax_Fail(acName, 22, "ax_GetEdgeVertices");
        return 0;
    }
    return 0;
}

// The uv curve of the outer loop on the edge of the id, or else on an edge
// between the two vertex ids.
int st_FindCommonUvc(AX_ELEMENT* pzFace, const CommonEdge& zCommon, AX_ELEMENT** ppzUvc)
{
    static const char* const acName = "st_FindCommonUvc";
    *ppzUvc = nullptr;
    AX_ELEMENT* pzLoop = nullptr;
    if (const int iRc = st_OuterLoop(acName, pzFace, &pzLoop))
        return iRc;
    int nUvc = 0;
    AX_ELEMENT** apzUvc = nullptr;
    if (ax_GetAllElement(pzLoop, AX_LIST_LOOP_UVC, &nUvc, &apzUvc) != 0)
        return ax_Fail(acName, 13, "ax_GetLoopAllUVc");
    const std::vector<AX_ELEMENT*> vpzUvc = st_Take(nUvc, apzUvc);
    // Fallback for an edge that has a new id but the same end vertices, in either order. The loop
    // goes on after such a find, because an id match further along takes precedence.
    AX_ELEMENT* pzByVertices = nullptr;
    for (AX_ELEMENT* pzUvc : vpzUvc) {
        AX_ELEMENT* pzEdge = nullptr;
        if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0 || pzEdge == nullptr)
            return ax_Fail(acName, 21, "ax_GetUvcEdge");
        int32_t iId = 0, aiId[2] = {-1, -1};
        if (ax_getidx(pzEdge, &iId) != 0)
            return ax_Fail(acName, 22, "ax_getidx");
        if (iId == zCommon.iEdgeId) {
            *ppzUvc = pzUvc;
            return 0;
        }
        if (st_EdgeVertexIds(pzEdge, aiId) != 0)
            return ax_Fail(acName, 23, "ax_GetEdgeVertices");
        const bool bSame = (aiId[0] == zCommon.aiVertexId[0] && aiId[1] == zCommon.aiVertexId[1]) ||
                           (aiId[0] == zCommon.aiVertexId[1] && aiId[1] == zCommon.aiVertexId[0]);
        if (bSame && pzByVertices == nullptr)
            pzByVertices = pzUvc;
    }
    *ppzUvc = pzByVertices;
    return 0;
}

// A neighbour whose box middle lies inside the common uv curve would be cut
// off its shared edge: it stays uncut.
int st_NextFaceShouldBeSkipped(AX_ELEMENT* pzFace, int iDirection, const CommonEdge& zCommon, int* pbSkip)
{
    static const char* const acName = "st_NextFaceShouldBeSkipped";
    *pbSkip = 0;
    double adTol[3] = {0.0, 0.0, 0.0};
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(acName, 1, "ax_GetTol");
    const int iDir = iDirection == 0 ? 0 : 1;
    double dMiddle = 0.0;
    if (sp_GetDivParamFromMinMaxBox(adTol, pzFace, iDir, &dMiddle, nullptr, nullptr) != 0)
        return ax_Fail(acName, 11, "sp_GetDivParamFromMinMaxBox");
    AX_ELEMENT* pzUvc = nullptr;
    if (st_FindCommonUvc(pzFace, zCommon, &pzUvc) != 0)
        return ax_Fail(acName, 12, "st_FindCommonUvc");
    // Without a uv curve on the shared edge the two faces cannot be lined up, so this one is left
    // uncut.
    if (pzUvc == nullptr) {
        *pbSkip = 1;
        return 0;
    }
    int iStatus = 0;
    NW_CURVE* pz2D = nullptr;
    if (ax_GetUvc2DCurveGeometryPtr(pzUvc, &iStatus, &pz2D) != 0)
        return ax_Fail(acName, 13, "ax_GetUvc2DCurveGeometryPtr");
    if (iStatus == 0 || pz2D == nullptr)
        return 0;
    const ZB_TOL zTol = {adTol[0], adTol[1], adTol[2]};
    double adMin[3] = {0.0, 0.0, 0.0}, adMax[3] = {0.0, 0.0, 0.0};
    // The comparison is strict. With a middle of 0.5, a common curve from 0 to 1 in the cutting
    // direction skips the face, while one from 0.5 to 1 does not, because the cut only touches its
    // end.
    if (nwBoxNbs(&zTol, pz2D, adMin, adMax) != 0)
        return ax_Fail(acName, 21, "nwBoxNbs");
    *pbSkip = adMin[iDir] < dMiddle && dMiddle < adMax[iDir] ? 1 : 0;
    return 0;
}

// Cuts the face along its arc direction, at the vertex's parameter or at
// its box middle; a break that fails leaves the face whole (trimmed).
int st_DivideOneFilletface(AX_ELEMENT** ppzFace, int iDirection, AX_ELEMENT* pzVertex,
                           std::vector<int32_t>* pviNewFaceId)
{
    static const char* const acName = "st_DivideOneFilletface";
    double adTol[3] = {0.0, 0.0, 0.0};
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(acName, 1, "ax_GetTol");
    AX_ELEMENT* pzFace = *ppzFace;
    const int iDir = iDirection == 0 ? 0 : 1;
    bool bHaveValue = false;
    double dValue = 0.0;
    // A vertex carried over from the previous face fixes the cut, so that both cuts meet at one
    // point of the shared edge. Its parameter is computed on this face's own surface, as the two
    // surfaces have separate parameters.
    if (pzVertex != nullptr) {
        // A carried vertex needs a direction of exactly 0 or 1; without one, any value but 0 is
        // taken as 1.
        if (iDirection != 0 && iDirection != 1)
            return ax_Fail(acName, 23, "Illegal UV flag");
        double dGap = 0.0, adUv[2] = {0.0, 0.0};
        // A failure here is only a warning: bHaveValue stays false and the cut falls back to the
        // box middle.
        if (ax_GetVertexSurfGap2(pzVertex, pzFace, &dGap, adUv) != 0) {
            ax_Warn(acName, 21, "ax_GetVertexSurfGap2");
        } else {
            dValue = adUv[iDir];
            bHaveValue = true;
        }
    }
    if (!bHaveValue) {
        if (sp_GetDivParamFromMinMaxBox(adTol, pzFace, iDir, &dValue, nullptr, nullptr) != 0)
            return ax_Fail(acName, 11, "sp_GetDivParamFromMinMaxBox");
        // A vertex close to the middle takes the cut, so that no short edge
        // is made beside it.
        AX_ELEMENT* pzLoop = nullptr;
        if (ax_GetFaceFirstLoop(pzFace, &pzLoop) != 0 || pzLoop == nullptr)
            return ax_Fail(acName, 11, "ax_GetFaceFirstLoop");
        int nVertex = 0;
        AX_ELEMENT** apzVertex = nullptr;
        if (ax_CollectVerticesInLoop(pzLoop, &nVertex, &apzVertex, nullptr) != 0)
            return ax_Fail(acName, 13, "ax_CollectVerticesInLoop");
        // The reach is 0.05 in surface parameter units, not a length. With the middle at 0.5 and
        // vertices at 0.47 and 0.52 the distances are 0.03 and 0.02, so the cut moves to 0.52; a
        // vertex at 0.56 is too far away.
        double dBest = 0.0, dBestDist = 0.05;
        bool bSnap = false;
        for (AX_ELEMENT* pzV : st_Take(nVertex, apzVertex)) {
            double dGap = 0.0, adUv[2] = {0.0, 0.0};
            if (ax_GetVertexSurfGap2(pzV, pzFace, &dGap, adUv) != 0) {
                ax_Warn(acName, 22, "ax_GetVertexSurfGap2");
                continue;
            }
            const double dDist = std::fabs(adUv[iDir] - dValue);
            if (dDist < dBestDist) {
                dBestDist = dDist;
                dBest = adUv[iDir];
                bSnap = true;
            }
        }
        if (bSnap && dBest >= 0.0)
            dValue = dBest;
    }
    int nPiece = 0;
    AX_ELEMENT** apzPiece = nullptr;
    // dValue fills both parameter slots, but just one flag is 1: direction 0 switches on the first
    // slot, direction 1 the second.
    if (ax_BreakFace2(pzFace, iDir == 0 ? 1 : 0, dValue, iDir == 0 ? 0 : 1, dValue, &nPiece, &apzPiece) != 0) {
        // A failed break may still have handed out an array, which is freed here. The function
        // then returns 0 with the handle unchanged and no new ids, so the callers carry on.
        st_Take(nPiece, apzPiece);
        ax_Warn(acName, 30, "ax_BreakFace2");
        if (ax_trmsrf(pzFace) != 0)
            return ax_Fail(acName, 31, "ax_trmsrf");
        return 0;
    }
    *ppzFace = nullptr;
    const std::vector<AX_ELEMENT*> vpzPiece = st_Take(nPiece, apzPiece);
    std::vector<int32_t> viPiece;
    for (AX_ELEMENT* pzPiece : vpzPiece) {
        if (pzPiece == nullptr)
            continue;
        int32_t iId = 0;
        if (ax_getidx(pzPiece, &iId) != 0)
            return ax_Fail(acName, 32, "ax_getidx");
        viPiece.push_back(iId);
    }
    // Failing to remove short curves is only a warning: the face is already cut, and its pieces
    // must still be reported.
    if (!vpzPiece.empty() &&
        ax_DeleteShortCrvInFaces(static_cast<int>(vpzPiece.size()), vpzPiece.data(), 0, 0, 0, 1, nullptr) != 0)
        ax_Warn(acName, 34, "ax_DeleteShortCrvInFaces");
    pviNewFaceId->insert(pviNewFaceId->end(), viPiece.begin(), viPiece.end());
    return 0;
}

// A face handle with its circular direction. It is good for one round only, since cuts replace
// handles; each round builds its runs anew from ids.
struct RunFace {
    AX_ELEMENT* pzFace;
    int iDirection;
};

// Carries a cut along one side, face after face, through the vertex each
// cut leaves on the next face's shared edge.
int st_DivideThisFilletfaceIfLargeAngleIn1Direction(const std::vector<RunFace>& vzSide, AX_ELEMENT* pzVertex,
                                                    int bSkip, std::vector<int32_t>* pviNewFaceId)
{
    static const char* const acName = "st_DivideThisFilletfaceIfLargeAngleIn1Direction";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        for (size_t i = 0; i < vzSide.size(); ++i) {
            const bool bNext = i + 1 < vzSide.size();
            std::vector<int32_t> viRecorded;
            CommonEdge zCommon;
            // The next face's vertices and the shared edge are recorded before the current face is
            // cut. Afterwards the new vertex could not be told from the old ones, and the current
            // handle would be gone.
            if (bNext) {
                if (st_StoreVtxIdInOuterLoop(vzSide[i + 1].pzFace, &viRecorded) != 0)
                    return ax_Fail(acName, 11, "st_StoreVtxIdInOuterLoop");
                if (st_GetCommonEdgeId(vzSide[i].pzFace, vzSide[i + 1].pzFace, &zCommon) != 0)
                    return ax_Fail(acName, 12, "st_GetCommonEdgeId");
            }
            // A skipped face stays whole, yet the walk goes on: a later face may still be cut at
            // its own middle.
            if (bSkip == 0) {
                AX_ELEMENT* pzFace = vzSide[i].pzFace;
                if (st_DivideOneFilletface(&pzFace, vzSide[i].iDirection, pzVertex, pviNewFaceId) != 0)
                    return ax_Fail(acName, 12, "st_DivideOneFilletface");
            }
            if (!bNext)
                break;
            AX_ELEMENT* pzNextVertex = nullptr;
            if (st_GetVertex4Div(vzSide[i + 1].pzFace, viRecorded, &pzNextVertex) != 0)
                return ax_Fail(acName, 13, "st_GetVertex4Div");
            pzVertex = pzNextVertex;
            // bSkip is decided anew only when no vertex arrived. A skipped face adds no vertex to
            // the next loop, so a 1 is always examined again for the following face; if a vertex
            // did arrive, the current face was cut and bSkip is already 0.
            if (pzVertex == nullptr &&
                st_NextFaceShouldBeSkipped(vzSide[i + 1].pzFace, vzSide[i + 1].iDirection, zCommon, &bSkip) != 0)
                return ax_Fail(acName, 14, "st_NextFaceShouldBeSkipped");
        }
        return 0;
    });
}

// Makes one cut in a run and carries it towards both ends: it picks the face with the largest
// angle, records its neighbours, cuts it and then walks each side. Failures are thrown and leave
// as the guard's return code.
int st_DivideThisFilletfaceIfLargeAngleOnce(const std::vector<RunFace>& vzRun, double dLimit,
                                            st_FilletAngleMap* pmAngle, std::vector<int32_t>* pviNewFaceId)
{
    static const char* const acName = "st_DivideThisFilletfaceIfLargeAngleOnce";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        size_t iPick = 0;
        double dLargest = 0.0;
        // Only a strictly larger angle replaces the pick, so the first of equal faces wins: angles
        // 1.2, 2.9 and 2.0 give iPick 1.
        for (size_t i = 0; i < vzRun.size(); ++i) {
            const double d = (*pmAngle)[st_IdOf(vzRun[i].pzFace)];
            if (d > dLargest) {
                dLargest = d;
                iPick = i;
            }
        }
        if (dLimit > dLargest)
            return 0;
        std::vector<RunFace> avzSide[2];
        // Both sides must start next to the picked face. For five faces with iPick 2, side 0 holds
        // faces 3 and 4, and side 1 holds faces 1 and 0, in that order.
        avzSide[0].assign(vzRun.begin() + static_cast<std::ptrdiff_t>(iPick) + 1, vzRun.end());
        for (size_t i = iPick; i-- > 0;)
            avzSide[1].push_back(vzRun[i]);
        std::vector<int32_t> aviRecorded[2];
        CommonEdge azCommon[2];
        // Both sides are recorded before the picked face is cut, as its handle is needed to find
        // the common edges. A side is empty when the pick is at an end of the run.
        for (int s = 0; s < 2; ++s) {
            if (avzSide[s].empty())
                continue;
            if (st_StoreVtxIdInOuterLoop(avzSide[s][0].pzFace, &aviRecorded[s]) != 0)
                throw KxuRuntimeErrorWithMsg("st_StoreVtxIdInOuterLoop", __FILE__, __LINE__);
            if (st_GetCommonEdgeId(vzRun[iPick].pzFace, avzSide[s][0].pzFace, &azCommon[s]) != 0)
                throw KxuRuntimeErrorWithMsg("st_GetCommonEdgeId", __FILE__, __LINE__);
        }
        // No vertex is passed, so this cut goes to the box middle or to a vertex close to it, and
        // sets the position the other faces follow.
        AX_ELEMENT* pzPicked = vzRun[iPick].pzFace;
        if (st_DivideOneFilletface(&pzPicked, vzRun[iPick].iDirection, nullptr, pviNewFaceId) != 0)
            throw KxuRuntimeErrorWithMsg("st_DivideOneFilletface", __FILE__, __LINE__);
        for (int s = 0; s < 2; ++s) {
            if (avzSide[s].empty())
                continue;
            AX_ELEMENT* pzVertex = nullptr;
            if (st_GetVertex4Div(avzSide[s][0].pzFace, aviRecorded[s], &pzVertex) != 0)
                throw KxuRuntimeErrorWithMsg("st_GetVertex4Div", __FILE__, __LINE__);
            int bSkip = 0;
            // With no new vertex on the neighbour, for instance after a failed break, that face is
            // either skipped or cut at its own middle.
            if (pzVertex == nullptr &&
                st_NextFaceShouldBeSkipped(avzSide[s][0].pzFace, avzSide[s][0].iDirection, azCommon[s], &bSkip) !=
                    0)
                throw KxuRuntimeErrorWithMsg("st_NextFaceShouldBeSkipped", __FILE__, __LINE__);
            if (st_DivideThisFilletfaceIfLargeAngleIn1Direction(avzSide[s], pzVertex, bSkip, pviNewFaceId) != 0)
                throw KxuRuntimeErrorWithMsg("st_DivideThisFilletfaceIfLargeAngleIn1Direction", __FILE__, __LINE__);
        }
        return 0;
    });
}

// Whether the face is a fillet face, and its largest arc angle.
int st_IsFaceLargeAngleFillet(AX_ELEMENT* pzFace, bool* pbIsFillet, double* pdAngle)
{
    return KXU_GUARD_RC("st_IsFaceLargeAngleFillet", 99, [&]() -> int {
        KXU_ASSERT(pbIsFillet != 0);
        *pbIsFillet = false;
        AX_ELEMENT* pzAttr = nullptr;
        if (sp_GetRelatedFilletFaceAttr(pzFace, &pzAttr) != 0)
            throw KxuRuntimeErrorWithMsg("sp_GetRelatedFilletFaceAttr", __FILE__, __LINE__);
        // A face without the attribute is no error: the flag stays false and *pdAngle is not
        // written.
        if (pzAttr == nullptr)
            return 0;
        *pbIsFillet = true;
        double dAngle = 0.0;
        if (sp_GetInfoFilletFaceAttr(pzAttr, nullptr, nullptr, nullptr, nullptr, &dAngle, nullptr, nullptr, nullptr,
                                     nullptr, nullptr) != 0)
            throw KxuRuntimeErrorWithMsg("sp_GetInfoFilletFaceAttr", __FILE__, __LINE__);
        if (pdAngle != nullptr)
            *pdAngle = dAngle;
        return 0;
    });
}

// Collects the ids of the body's fillet faces for the recheck after the cuts. An attribute that
// cannot be read is skipped with a warning, so that it does not stop the division.
int st_StoreFilletFaceID(AX_ELEMENT* pzBody, std::vector<int32_t>* pviId)
{
    static const char* const acName = "st_StoreFilletFaceID";
    int nAttr = 0;
    AX_ELEMENT** apzAttr = nullptr;
    if (sp_GetAllFilletFaceAttrInBody(pzBody, &nAttr, &apzAttr) != 0)
        return ax_Fail(acName, 11, "sp_GetAllFilletFaceAttrInBody");
    for (AX_ELEMENT* pzAttr : st_Take(nAttr, apzAttr)) {
        AX_ELEMENT* pzFace = nullptr;
        int32_t iId = 0;
        if (sp_GetInfoFilletFaceAttr(pzAttr, &pzFace, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                     nullptr, nullptr) != 0 ||
            pzFace == nullptr || ax_getidx(pzFace, &iId) != 0) {
            ax_Warn(acName, 13, "sp_GetInfoFilletFaceAttr");
            continue;
        }
        pviId->push_back(iId);
    }
    return 0;
}

// A face without a fillet-face attribute is presumed again.
void st_CheckFilletFaceAgain(AX_ELEMENT* pzBody, int32_t iId, double dTol, double dMaxRadius, double dAngleTol)
{
    static const char* const acName = "st_CheckFilletFaceAgain";
    AX_ELEMENT* pzFace = st_FindById(pzBody, AX_TYPE_FACE, iId);
    // No warning here, because the list of old faces also names those that the division has
    // replaced.
    if (pzFace == nullptr)
        return;
    AX_ELEMENT* pzAttr = nullptr;
    if (sp_GetRelatedFilletFaceAttr(pzFace, &pzAttr) != 0) {
        ax_Warn(acName, 11, "sp_GetRelatedFilletFaceAttr");
        return;
    }
    int bIsFillet = 0;
    if (pzAttr == nullptr &&
        sp_PresumeFaceToBeFillet(pzFace, dTol, dMaxRadius, dAngleTol, &bIsFillet, nullptr, nullptr, nullptr) != 0)
        ax_Warn(acName, 12, "sp_PresumeFaceToBeFillet");
}

// Runs the fillet check on one face found by id. Unlike st_CheckFilletFaceAgain it warns about a
// missing face, because it is given the ids of new pieces.
void st_CheckFilletAgain(AX_ELEMENT* pzBody, int32_t iId, double dAngleTol)
{
    static const char* const acName = "st_CheckFilletAgain";
    AX_ELEMENT* pzFace = st_FindById(pzBody, AX_TYPE_FACE, iId);
    if (pzFace == nullptr) {
        ax_Warn(acName, 11, "ax_SearchElementByIdInBody");
        return;
    }
    int iOut = 0;
    if (sp_CheckFillet(dAngleTol, pzFace, &iOut) != 0)
        ax_Warn(acName, 12, "sp_CheckFillet");
}

} // namespace

// Divides the faces of one fillet in rounds. aiFaceId and aiDirection are parallel and follow the
// order of the fillet's faces, because neighbours in the list are treated as neighbours on the
// body. Ids of pieces are appended to pviNewFaceId but do not join the list the rounds work from,
// so new pieces are not cut again in this call.
int st_DivideThisFilletfaceIfLargeAngle(AX_ELEMENT* pzBody, int nFace, const int32_t* aiFaceId,
                                        const int* aiDirection, double dLimit, st_FilletAngleMap* pmAngle,
                                        std::vector<int32_t>* pviNewFaceId)
{
    static const char* const acName = "st_DivideThisFilletfaceIfLargeAngle";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        KXU_ASSERT(nFace >= 0 && (nFace == 0 || (aiFaceId != 0 && aiDirection != 0)) && pmAngle != 0 &&
                   pviNewFaceId != 0);
        std::vector<std::pair<int32_t, int>> vzId;
        for (int i = 0; i < nFace; ++i)
            vzId.emplace_back(aiFaceId[i], aiDirection[i]);
        // A cut can fail and leave its face above the limit, where the next round would pick it
        // again; the bound of nFace rounds keeps this from going on forever.
        for (int nRound = 0; nRound < nFace; ++nRound) {
            // Runs of faces that still exist; a cut face ends its run.
            std::vector<std::vector<RunFace>> vvzRun(1);
            // With ids 5 to 9 and face 7 already replaced, the runs are 5, 6 and 8, 9. A new run
            // opens only after a non-empty one, so several missing faces in a row add just one. An
            // empty last run does no harm, as the search below finds nothing in it.
            for (const auto& z : vzId) {
                AX_ELEMENT* pzFace = st_FindById(pzBody, AX_TYPE_FACE, z.first);
                if (pzFace == nullptr) {
                    if (!vvzRun.back().empty())
                        vvzRun.emplace_back();
                    continue;
                }
                vvzRun.back().push_back({pzFace, z.second});
            }
            const std::vector<RunFace>* pvzRun = nullptr;
            for (const std::vector<RunFace>& vz : vvzRun) {
                for (const RunFace& z : vz) {
                    if ((*pmAngle)[st_IdOf(z.pzFace)] > dLimit) {
                        pvzRun = &vz;
                        break;
                    }
                }
                if (pvzRun != nullptr)
                    break;
            }
            if (pvzRun == nullptr)
                return 0;
            // A failed round is only a warning, and pieces made before the failure are already in
            // pviNewFaceId.
            if (st_DivideThisFilletfaceIfLargeAngleOnce(*pvzRun, dLimit, pmAngle, pviNewFaceId) != 0)
                ax_Warn(acName, 11, "st_DivideThisFilletfaceIfLargeAngleOnce");
        }
        return 0;
    });
}

// Divides the large-angle fillet faces of a body and then renews the fillet information. pnFillet
// and paiFilletId select fillet attributes by id; a null pnFillet or a negative count means all
// fillets of the body. dLimit is compared directly with the arc angle stored in the face
// attributes, so both must be in the same unit.
int sp_DivideFilletFaceWithLargeAngle(AX_ELEMENT* pzBody, int* pnFillet, int** paiFilletId, double dTol,
                                      double dMaxRadius, double dAngleTol, double dLimit, int iMode)
{
    static const char* const acName = "sp_DivideFilletFaceWithLargeAngle";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        // Covers the whole body even when a selection is given, and is taken before the cuts so
        // that the old fillet faces can be rechecked afterwards.
        std::vector<int32_t> viFilletFaceId;
        if (st_StoreFilletFaceID(pzBody, &viFilletFaceId) != 0)
            return ax_Fail(acName, 12, "st_StoreFilletFaceID");

        // A count of 0 selects nothing rather than everything: no face is cut, but the recheck
        // and, in mode 0, the body checks still run.
        const bool bSelection = pnFillet != nullptr && *pnFillet >= 0;
        std::vector<AX_ELEMENT*> vpzFillet;
        if (bSelection) {
            if (*pnFillet > 0 && (paiFilletId == nullptr || *paiFilletId == nullptr))
                return ax_Fail(acName, 21, "NULL pointer");
            for (int i = 0; i < *pnFillet; ++i)
                if (AX_ELEMENT* pzFillet = st_FindById(pzBody, AX_TYPE_ATTRIBUTE, (*paiFilletId)[i]))
                    vpzFillet.push_back(pzFillet);
        } else {
            int nFillet = 0;
            AX_ELEMENT** apzFillet = nullptr;
            if (sp_GetAllFilletAttrInBody(pzBody, &nFillet, &apzFillet) != 0)
                return ax_Fail(acName, 21, "sp_GetAllFilletAttrInBody");
            vpzFillet = st_Take(nFillet, apzFillet);
        }

        auto FacesOf = [&](AX_ELEMENT* pzFillet, std::vector<AX_ELEMENT*>* pv) -> bool {
            int nFace = 0;
            AX_ELEMENT** apzFace = nullptr;
            // The array is taken over before the code is tested, so a failing call does not leak
            // it.
            const int iRc = sp_GetInfoFilletAttr(pzFillet, &nFace, &apzFace);
            *pv = st_Take(nFace, apzFace);
            return iRc == 0;
        };

        // Filled for all chosen fillets before the first cut and keyed by face id, so it stays
        // usable while handles change.
        st_FilletAngleMap mAngle;
        for (AX_ELEMENT* pzFillet : vpzFillet) {
            std::vector<AX_ELEMENT*> vpzFace;
            if (!FacesOf(pzFillet, &vpzFace))
                return ax_Fail(acName, 22, "sp_GetInfoFilletAttr");
            for (AX_ELEMENT* pzFace : vpzFace) {
                bool bIsFillet = false;
                double dAngle = 0.0;
                if (st_IsFaceLargeAngleFillet(pzFace, &bIsFillet, &dAngle) != 0)
                    return ax_Fail(acName, 32, "st_IsFaceLargeAngleFillet");
                if (bIsFillet)
                    mAngle[st_IdOf(pzFace)] = dAngle;
            }
        }

        // Held by id: the division of one fillet may replace faces that the
        // handles of a later one would name.
        struct Selected {
            std::vector<int32_t> viFaceId;
            std::vector<int> viDirection;
        };
        std::vector<Selected> vzSelected;
        const int nFillet = static_cast<int>(vpzFillet.size());
        for (int k = 0; k < nFillet; ++k) {
            // An answer of 99 ends the whole call; no face has been cut at this point.
            if (ax_UpdateProgressOfList(k, nFillet, 0, 100) == 99)
                return ax_Fail(acName, 99, "ax_UpdateProgressOfList");
            std::vector<AX_ELEMENT*> vpzFace;
            if (!FacesOf(vpzFillet[k], &vpzFace))
                return ax_Fail(acName, 22, "sp_GetInfoFilletAttr");
            // The angle must exceed the limit: a face at exactly dLimit does not select its
            // fillet.
            const bool bLarge = std::any_of(vpzFace.begin(), vpzFace.end(),
                                            [&](AX_ELEMENT* pz) { return mAngle[st_IdOf(pz)] > dLimit; });
            if (!bLarge)
                continue;
            Selected z;
            for (AX_ELEMENT* pzFace : vpzFace) {
                AX_ELEMENT* pzAttr = nullptr;
                if (sp_GetRelatedFilletFaceAttr(pzFace, &pzAttr) != 0)
                    return ax_Fail(acName, 31, "sp_GetRelatedFilletFaceAttr");
                // A face without the attribute has no stored direction and is left out. Two
                // entries in a row therefore need not touch; no common edge is then found, which
                // normally leads to a skip.
                if (pzAttr == nullptr)
                    continue;
                int iDir = -1;
                if (sp_GetInfoFilletFaceAttr(pzAttr, nullptr, &iDir, nullptr, nullptr, nullptr, nullptr, nullptr,
                                             nullptr, nullptr, nullptr) != 0)
                    return ax_Fail(acName, 32, "sp_GetInfoFilletFaceAttr");
                z.viFaceId.push_back(st_IdOf(pzFace));
                z.viDirection.push_back(iDir);
            }
            vzSelected.push_back(std::move(z));
        }

        // Gathers the pieces of all fillets. A fillet that fails gives a warning, and the others
        // are still divided.
        std::vector<int32_t> viNewFaceId;
        for (const Selected& z : vzSelected)
            if (st_DivideThisFilletfaceIfLargeAngle(pzBody, static_cast<int>(z.viFaceId.size()), z.viFaceId.data(),
                                                    z.viDirection.data(), dLimit, &mAngle, &viNewFaceId) != 0)
                ax_Warn(acName, 41, "st_DivideThisFilletfaceIfLargeAngle");

        // Pieces are handled first, then the old faces, of which the replaced ones drop out and
        // those that kept their attribute are left alone.
        for (int32_t iId : viNewFaceId)
            st_CheckFilletFaceAgain(pzBody, iId, dTol, dMaxRadius, dAngleTol);
        for (int32_t iId : viFilletFaceId)
            st_CheckFilletFaceAgain(pzBody, iId, dTol, dMaxRadius, dAngleTol);

        // Mode 0 also runs the validation and the corner check over the whole body, after the
        // pieces were presumed, so that these take part. Any other mode leaves both out.
        if (iMode == 0) {
            if (sp_ValidateFilletFaceInBody(pzBody, dAngleTol) != 0)
                return ax_Fail(acName, 51, "sp_ValidateFilletFaceInBody");
            if (sp_CheckFilletCornerInBody(pzBody, dTol, dMaxRadius, dAngleTol, 1) != 0)
                return ax_Fail(acName, 52, "sp_CheckFilletCornerInBody");
        }
        for (int32_t iId : viNewFaceId)
            st_CheckFilletAgain(pzBody, iId, dAngleTol);

        // Only a selection needs new ids, and only after a cut; otherwise the caller's array stays
        // as given. A null paiFilletId is accepted only with a count of 0, which cuts nothing and
        // so never gets here.
        if (bSelection && !viNewFaceId.empty()) {
            std::vector<AX_ELEMENT*> vpzNew;
            // Ids are turned into handles only now, after the checks above; a piece that no longer
            // exists is left out.
            for (int32_t iId : viNewFaceId)
                if (AX_ELEMENT* pzFace = st_FindById(pzBody, AX_TYPE_FACE, iId))
                    vpzNew.push_back(pzFace);
            for (AX_ELEMENT* pzFace : vpzNew) {
                int iOut = 0;
                if (sp_CheckFillet(dAngleTol, pzFace, &iOut) != 0)
                    ax_Warn(acName, 53, "sp_CheckFillet");
            }
            if (sp_RebuildFilletIdArray(pzBody, pnFillet, paiFilletId, static_cast<int>(vpzNew.size()),
                                        vpzNew.data()) != 0)
                return ax_Fail(acName, 51, "sp_RebuildFilletIdArray");
        }
        return 0;
    });
}
