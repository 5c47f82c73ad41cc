/*
 * Replaces fillet faces in a body by faces trimmed along the fillet intersection curves. A walk
 * goes from the body's faces through their loops to the single uv curves; where a uv curve has an
 * adjacent surface and a connector at its start vertex, a path of branch, chain and branch is
 * searched, and the face is either re-trimmed by it or a new face is made. One context object is
 * handed through the whole walk, and the keys of its map then tell which fillet faces to remove.
 * Corners come last. The order matters, because the searches need the fillet attributes that the
 * removal can delete.
 */
#include "vuq_simplify/fillet_intersection/sp_RemoveFilletFaceByFilletIntCrvInBody.h"

#include "vuq_simplify/fillet_intersection/sp_HandleFilletAdjacentSurface.h"
#include "vuq_simplify/fillet_intersection/sp_HandleFilletIntCrv.h"
#include "vuq_simplify/fillet_intersection/sp_HandleFilletIntCrvConnector.h"
#include "vuq_simplify/fillet_intersection/st_CreateNewFaceOnAdjacentSurface.h"
#include "vuq_simplify/fillet_intersection/st_SearchFilletIntCrvPath.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_CreateFeatureAttr.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_GetInfoFeatureFaceAttr.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_GetRelatedFeatureAttr.h"
#include "vuq_simplify/fillet_recognition/fillets/sp_NeighborIsFillet.h"
#include "vuq_simplify/fillet_removal/sp_ProcessFilletCorner.h"
#include "vuq_simplify/fillet_removal/sp_RemoveFilletRelatedFaceWithAddingWorkEdgeAttr.h"

#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/create_delete/ax_GetUvcInfoInLoop.h"
#include "vuq_element/brep_edit/create_delete/ax_getdir.h"
#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"
#include "vuq_element/factory/st_ElementIdOrder.h"
#include "vuq_element/qox3_interface/q3_CreateAndDelete.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_topology/edge_sequence/ax_GetAllUvcBetween2Uvc.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_model/object/KxmAttribute.h"
#include "mox_utility/base/KxuGuard.h"

#include <algorithm>
#include <cstdint>
#include <set>
#include <utility>
#include <vector>

namespace {

// The error mode passed to all three walks: faces of the body, loops of a face and uv curves of a
// loop.
enum : int { ST_WALK_ERROR_MODE_GO_ON = 0 };

// Moves an array returned by the C interface into a vector and frees the array. A null pointer or
// a count of zero or less gives an empty vector. The caller's pointer is passed by value and so
// keeps its old address; it must not be used afterwards. Callers take the array before they test
// the return code, so that a failing call does not leak it.
template <class T>
std::vector<T> st_Take(int n, T* ap)
{
    std::vector<T> v;
    if (ap != nullptr && n > 0)
        v.assign(ap, ap + n);
    void* pv = ap;
    ax_free(&pv);
    return v;
}

// The walkers carry just one 64-bit integer of user data, so the context travels as its address;
// st_DataOf is the inverse. Nothing is copied or owned here, so the context must outlive the walk.
st_FilletReplaceContext* st_ContextOf(int64_t lUserData)
{
    return reinterpret_cast<st_FilletReplaceContext*>(static_cast<intptr_t>(lUserData));
}

int64_t st_DataOf(st_FilletReplaceContext* pz)
{
    return static_cast<int64_t>(reinterpret_cast<intptr_t>(pz));
}

int st_UvcVisitor(AX_ELEMENT* pzUvc, int64_t lUserData)
{
    return st_ModifyTrimmingEdgeByFilletIntCrvAtOneUvc(pzUvc, st_ContextOf(lUserData));
}

int st_LoopVisitor(AX_ELEMENT* pzLoop, int64_t lUserData)
{
    // A snapshot: uv curves added by the steps are not visited here.
    return ax_DoForAllWithDataByTable(pzLoop, AX_LIST_LOOP_UVC, st_UvcVisitor, ST_WALK_ERROR_MODE_GO_ON, lUserData);
}

int st_FaceVisitor(AX_ELEMENT* pzFace, int64_t lUserData)
{
    return st_ModifyTrimmingEdgeByFilletIntCrvInFace(pzFace, st_ContextOf(lUserData));
}

// A failing call leaves through the guard of the caller, whose name is passed for the log. A null
// result therefore means that the uv curve has no adjacent surface, not that the lookup failed.
mox::KxmAttribute* st_AdjSrfOf(const char* acName, AX_ELEMENT* pzUvc)
{
    mox::KxmAttribute* pz = nullptr;
    KXU_CALL(acName, "sp_GetFilletAdjacentSurfaceFromUvc", sp_GetFilletAdjacentSurfaceFromUvc(pzUvc, &pz));
    return pz;
}

// The path reversed: last entry first, each direction negated.
void st_ReversePath(mox::KxmAttribute** ppzBranch0, st_FilletIntCrvChain* pvChain, mox::KxmAttribute** ppzBranch1)
{
    // Order and directions must change together for the path to stay connected. The chain (a, 1),
    // (b, -1) becomes (b, 1), (a, -1), and the branch that stood at its end now stands at its
    // start.
    std::reverse(pvChain->begin(), pvChain->end());
    for (st_FilletIntCrvEntry& z : *pvChain)
        z.iDir = -z.iDir;
    std::swap(*ppzBranch0, *ppzBranch1);
}

} // namespace

// Tells whether the walk passes over a uv curve. It does so without an adjacent surface or without
// a connector at the start vertex, and also when the uv curve lies on a side of a fillet face and
// the next uv curve of the same edge belongs to a face with a corner attribute. The flag is set
// before the calls that can fail, so it has a meaning only when the return code is 0.
int st_IsUvc2BeSkipped(AX_ELEMENT* pzUvc, bool* pbIsUvc2BeSkipped)
{
    static const char* const acName = "st_IsUvc2BeSkipped";
    return KXU_GUARD_RC(acName, 99, [&] {
        KXU_CHECK(pbIsUvc2BeSkipped);
        *pbIsUvc2BeSkipped = true;
        if (st_AdjSrfOf(acName, pzUvc) == nullptr)
            return 0;
        AX_ELEMENT* pzStartVtx = nullptr;
        KXU_CALL(acName, "ax_GetUvcInfoInLoop",
                 ax_GetUvcInfoInLoop(pzUvc, nullptr, nullptr, &pzStartVtx, nullptr, nullptr, nullptr));
        mox::KxmAttribute* pzCon = nullptr;
        KXU_CALL(acName, "sp_GetFilletIntCrvConnectorFromVertex",
                 sp_GetFilletIntCrvConnectorFromVertex(pzStartVtx, &pzCon));
        // Both requirements are met past this point, so the flag turns to false. The tests below
        // can only bring it back to true for a fillet face bordering a corner; each early return
        // leaves the uv curve to be processed.
        if (pzCon == nullptr)
            return 0;
        *pbIsUvc2BeSkipped = false;
        AX_ELEMENT* pzFace = nullptr;
        KXU_CALL(acName, "ax_GetUvcFace", ax_GetUvcFace(pzUvc, &pzFace));
        AX_ELEMENT* pzFilletFace = nullptr;
        KXU_CALL(acName, "sp_GetRelatedFilletFaceAttr", sp_GetRelatedFilletFaceAttr(pzFace, &pzFilletFace));
        if (pzFilletFace == nullptr)
            return 0;
        double adTol[3] = {0, 0, 0};
        KXU_CALL(acName, "ax_GetTol", ax_GetTol(adTol));
        int iPosition = SP_SIDE_POSITION_NONE;
        KXU_CALL(acName, "sp_EdgeIsSideOfFillet", sp_EdgeIsSideOfFillet(adTol, nullptr, pzUvc, pzFilletFace, &iPosition));
        if (iPosition != SP_SIDE_POSITION_SIDE && iPosition != SP_SIDE_POSITION_SIDE_CONNECTED)
            return 0;
        AX_ELEMENT* pzPartner = nullptr;
        KXU_CALL(acName, "ax_GetUvcNextInEdge", ax_GetUvcNextInEdge(pzUvc, &pzPartner));
        // The uv curves of an edge form a ring, so the next one is the uv curve itself when the
        // edge has no other. There is then no neighbouring face that could be a corner.
        if (pzPartner == pzUvc)
            return 0;
        AX_ELEMENT* pzPartnerFace = nullptr;
        KXU_CALL(acName, "ax_GetUvcFace", ax_GetUvcFace(pzPartner, &pzPartnerFace));
        AX_ELEMENT* pzCorner = nullptr;
        KXU_CALL(acName, "sp_GetRelatedFilletCornerAttr", sp_GetRelatedFilletCornerAttr(pzPartnerFace, &pzCorner));
        *pbIsUvc2BeSkipped = pzCorner != nullptr;
        return 0;
    });
}

// Decides whether the two uv curves of an edge can share one new face. Both must have the same
// adjacent surface, and pzUvc must be the first uv curve of one of that surface's two runs. The
// direction flag is written whether or not the pair fits, but the common surface only when it
// does, so the caller has to initialise that pointer.
int st_VerifyUvcPair4CreatingNewFace(AX_ELEMENT* pzUvc, AX_ELEMENT* pzPartner, bool* pbPairOk,
                                     mox::KxmAttribute** ppzCommonSrf, bool* pbSameDir)
{
    static const char* const acName = "st_VerifyUvcPair4CreatingNewFace";
    return KXU_GUARD_RC(acName, 99, [&] {
        KXU_CHECK(pbPairOk != nullptr && ppzCommonSrf != nullptr && pbSameDir != nullptr);
        *pbPairOk = false;
        mox::KxmAttribute* pzSrfU = st_AdjSrfOf(acName, pzUvc);
        int iDirU = 0;
        KXU_CALL(acName, "ax_getdir", ax_getdir(pzUvc, &iDirU));
        mox::KxmAttribute* pzSrfP = st_AdjSrfOf(acName, pzPartner);
        int iDirP = 0;
        KXU_CALL(acName, "ax_getdir", ax_getdir(pzPartner, &iDirP));
        *pbSameDir = iDirU == iDirP;
        if (pzSrfU != pzSrfP || pzSrfU == nullptr)
            return 0;
        // The four entries are two runs, each given by its first and last uv curve: 0 and 1, then
        // 2 and 3. Testing 0 and 2 accepts a run at its start only; a uv curve further along the
        // run does not form a pair.
        AX_ELEMENT* apzUvc[4] = {nullptr, nullptr, nullptr, nullptr};
        KXU_CALL(acName, "sp_GetFilletAdjacentSurfaceInfo",
                 sp_GetFilletAdjacentSurfaceInfo(pzSrfU, nullptr, nullptr, nullptr, nullptr, nullptr, apzUvc, nullptr));
        if (pzUvc == apzUvc[0] || pzUvc == apzUvc[2]) {
            *pbPairOk = true;
            *ppzCommonSrf = pzSrfU;
        }
        return 0;
    });
}

// Finds, among the adjacent surfaces of an intersection curve, the first one with a run that
// passes over the given edge. The output stays untouched when none does and the return code is
// still 0, so callers must preset it to null.
int st_GetAdjacentSurfaceRelated2TrunkAndEdge(mox::KxmAttribute* pzIntCrv, AX_ELEMENT* pzEdge,
                                              mox::KxmAttribute** ppzAdjSrf)
{
    static const char* const acName = "st_GetAdjacentSurfaceRelated2TrunkAndEdge";
    return KXU_GUARD_RC(acName, 99, [&] {
        KXU_CHECK(ppzAdjSrf);
        int nAdj = 0;
        mox::KxmAttribute** apAdj = nullptr;
        const int iRc = sp_GetFilletIntCrvInfo(pzIntCrv, nullptr, nullptr, nullptr, nullptr, nullptr, &nAdj, &apAdj,
                                               nullptr, nullptr, nullptr, nullptr, nullptr);
        // Taken over before the return code is tested, so the array is freed on the failing path
        // as well.
        const std::vector<mox::KxmAttribute*> vAdj = st_Take(nAdj, apAdj);
        if (iRc != 0)
            KxuThrowCallFailure(acName, iRc, "sp_GetFilletIntCrvInfo", __FILE__, __LINE__);
        for (mox::KxmAttribute* pzSrf : vAdj) {
            AX_ELEMENT* apzUvc[4] = {nullptr, nullptr, nullptr, nullptr};
            KXU_CALL(acName, "sp_GetFilletAdjacentSurfaceInfo",
                     sp_GetFilletAdjacentSurfaceInfo(pzSrf, nullptr, nullptr, nullptr, nullptr, nullptr, apzUvc,
                                                     nullptr));
            for (int iRun = 0; iRun < 2; ++iRun) {
                // A surface may have only one run; a run lacking either end cannot be walked and
                // is passed over.
                if (apzUvc[2 * iRun] == nullptr || apzUvc[2 * iRun + 1] == nullptr)
                    continue;
                int n = 0;
                AX_ELEMENT** ap = nullptr;
                const int iB = ax_GetAllUvcBetween2Uvc(apzUvc[2 * iRun], apzUvc[2 * iRun + 1], &n, &ap);
                const std::vector<AX_ELEMENT*> vRun = st_Take(n, ap);
                if (iB != 0)
                    KxuThrowCallFailure(acName, iB, "ax_GetAllUvcBetween2Uvc", __FILE__, __LINE__);
                for (AX_ELEMENT* pzRunUvc : vRun) {
                    AX_ELEMENT* pzRunEdge = nullptr;
                    KXU_CALL(acName, "ax_GetUvcEdge", ax_GetUvcEdge(pzRunUvc, &pzRunEdge));
                    // Edges are compared rather than uv curves, so the match also holds when the
                    // run uses the partner uv curve on the other side of the edge.
                    if (pzRunEdge == pzEdge) {
                        *ppzAdjSrf = pzSrf;
                        return 0;
                    }
                }
            }
        }
        return 0;
    });
}

// Deletes the adjacent surfaces that the curves of the two chains have at the edge of pzUvc. Only
// the chains are searched; the branches at their ends are not passed in.
int st_RemoveAllRelatedAdjacentSurface4TrunkAndUvc(const st_FilletIntCrvChain& vChainA,
                                                   const st_FilletIntCrvChain& vChainB, AX_ELEMENT* pzUvc)
{
    static const char* const acName = "st_RemoveAllRelatedAdjacentSurface4TrunkAndUvc";
    return KXU_GUARD_RC(acName, 99, [&] {
        AX_ELEMENT* pzEdge = nullptr;
        KXU_CALL(acName, "ax_GetUvcEdge", ax_GetUvcEdge(pzUvc, &pzEdge));
        // Collected first and deleted afterwards, so that the search does not run over attributes
        // already gone. The set keeps a surface reached from several curves, or from both chains,
        // from being deleted twice.
        std::set<mox::KxmAttribute*, st_CompareIdAttrPtr> setSrf;
        for (const st_FilletIntCrvChain* pv : {&vChainA, &vChainB}) {
            for (const st_FilletIntCrvEntry& z : *pv) {
                mox::KxmAttribute* pzSrf = nullptr;
                if (st_GetAdjacentSurfaceRelated2TrunkAndEdge(z.pzIntCrv, pzEdge, &pzSrf) != 0) {
                    // A curve that cannot be searched is logged and left out; the surfaces found
                    // through the other curves are still deleted.
                    KxuErrorLog::ErrorClear(acName, 0, "st_GetAdjacentSurfaceRelated2TrunkAndEdge", __FILE__, __LINE__);
                    continue;
                }
                if (pzSrf != nullptr)
                    setSrf.insert(pzSrf);
            }
        }
        for (mox::KxmAttribute* pzSrf : setSrf) {
            mox::KxmAttribute* pz = pzSrf;
            KXU_CALL(acName, "q3_DeleteAttribute", q3_DeleteAttribute(&pz));
        }
        return 0;
    });
}

// Handles one uv curve in one of three ways. A path whose type is not the estimated adjacent
// surface re-trims the existing face. An estimated one makes a new face: between two fillets when
// the partner uv curve shares the surface, otherwise from the half surface of this uv curve alone.
int st_ModifyTrimmingEdgeByFilletIntCrvAtOneUvc(AX_ELEMENT* pzUvc, st_FilletReplaceContext* pzContext)
{
    static const char* const acName = "st_ModifyTrimmingEdgeByFilletIntCrvAtOneUvc";
    return KXU_GUARD_RC(acName, 99, [&] {
        KXU_CHECK(pzUvc != nullptr && pzContext != nullptr);
        bool bSkip = true;
        // A failed test counts as a skip: it is logged and 0 is returned, so one bad uv curve is
        // not reported to the walk as an error.
        if (st_IsUvc2BeSkipped(pzUvc, &bSkip) != 0) {
            KxuErrorLog::ErrorClear(acName, 0, "st_IsUvc2BeSkipped", __FILE__, __LINE__);
            return 0;
        }
        if (bSkip)
            return 0;
        int iType = -1;
        mox::KxmAttribute* pzBranch0 = nullptr;
        mox::KxmAttribute* pzBranch1 = nullptr;
        st_FilletIntCrvChain vChain;
        const int iSearch = st_Search3IntCrv4ModifyingTopologyRelated2Fillet(pzUvc, &iType, &pzBranch0, &vChain, &pzBranch1);
        // The code -1 stands apart from the failures: there is no path to work with, and the uv
        // curve is left as it is. Any other non-zero code is raised as an error by the next call.
        if (iSearch == -1)
            return 0;
        KXU_CALL(acName, "st_Search3IntCrv4ModifyingTopologyRelated2Fillet", iSearch);
        if (iType != AX_SP_FILLET_ADJACENT_SURFACE_ESTIMATED) {
            KXU_CALL(acName, "st_ModifyFaceTopologyBy3IntersectionCurves",
                     st_ModifyFaceTopologyBy3IntersectionCurves(pzUvc, pzBranch0, vChain, pzBranch1, pzContext));
            return 0;
        }
        AX_ELEMENT* pzPartner = nullptr;
        KXU_CALL(acName, "ax_GetUvcNextInEdge", ax_GetUvcNextInEdge(pzUvc, &pzPartner));
        bool bPairOk = false;
        bool bSameDir = false;
        mox::KxmAttribute* pzCommon = nullptr;
        // An edge with a single uv curve has no partner to verify; the pair flag stays false and
        // the half surface is used.
        if (pzPartner != pzUvc)
            KXU_CALL(acName, "st_VerifyUvcPair4CreatingNewFace",
                     st_VerifyUvcPair4CreatingNewFace(pzUvc, pzPartner, &bPairOk, &pzCommon, &bSameDir));
        if (!bPairOk) {
            KXU_CALL(acName, "st_CreateNewFaceFromHalfAdjacentSurface",
                     st_CreateNewFaceFromHalfAdjacentSurface(pzUvc, pzBranch0, vChain, pzBranch1, pzContext));
            return 0;
        }
        int iTypeAnother = -1;
        mox::KxmAttribute* pzBranch0B = nullptr;
        mox::KxmAttribute* pzBranch1B = nullptr;
        st_FilletIntCrvChain vChainB;
        // The partner gets a search of its own, since the new face between the fillets is bounded
        // by both paths. Without a second path nothing is built, not even the half surface.
        const int iSearchB =
            st_Search3IntCrv4ModifyingTopologyRelated2Fillet(pzPartner, &iTypeAnother, &pzBranch0B, &vChainB, &pzBranch1B);
        if (iSearchB == -1)
            return 0;
        KXU_CALL(acName, "st_Search3IntCrv4ModifyingTopologyRelated2Fillet", iSearchB);
        // The pair shares one adjacent surface, so the partner's search has to give the estimated
        // type too; a different type is raised as an error before any topology is changed here.
        if (iTypeAnother != AX_SP_FILLET_ADJACENT_SURFACE_ESTIMATED)
            throw KxuRuntimeError("eTypeAnother == AX_SP_FILLET_ADJACENT_SURFACE_ESTIMATED", __FILE__, __LINE__);
        // The partner's path is turned round when both uv curves have equal direction flags; with
        // different flags it is passed on as found.
        if (bSameDir)
            st_ReversePath(&pzBranch0B, &vChainB, &pzBranch1B);
        KXU_CALL(acName, "st_CreateNewFaceBetweenFillets",
                 st_CreateNewFaceBetweenFillets(pzUvc, pzCommon, pzBranch0, vChain, pzBranch1, pzBranch0B, vChainB,
                                                pzBranch1B, pzContext));
        // Must follow the creation of the new face, because the common surface handed to that step
        // can be among those deleted here.
        KXU_CALL(acName, "st_RemoveAllRelatedAdjacentSurface4TrunkAndUvc",
                 st_RemoveAllRelatedAdjacentSurface4TrunkAndUvc(vChain, vChainB, pzUvc));
        return 0;
    });
}

int st_ModifyTrimmingEdgeByFilletIntCrvInFace(AX_ELEMENT* pzFace, st_FilletReplaceContext* pzContext)
{
    static const char* const acName = "st_ModifyTrimmingEdgeByFilletIntCrvInFace";
    return KXU_GUARD_RC(acName, 99, [&] {
        KXU_CHECK(pzFace != nullptr && pzContext != nullptr);
        AX_ELEMENT* pzCorner = nullptr;
        // Faces with a corner attribute are not re-trimmed by the walk;
        // sp_RemoveFilletFaceByFilletIntCrvInBody deals with corners at its end.
        KXU_CALL(acName, "sp_GetRelatedFilletCornerAttr", sp_GetRelatedFilletCornerAttr(pzFace, &pzCorner));
        if (pzCorner != nullptr)
            return 0;
        KXU_CALL(acName, "ax_DoForAllWithDataByTableCheck",
                 ax_DoForAllWithDataByTableCheck(pzFace, AX_LIST_FACE_LOOP, st_LoopVisitor, ST_WALK_ERROR_MODE_GO_ON,
                                                 st_DataOf(pzContext)));
        return 0;
    });
}

// Removes the fillet faces belonging to the intersection curves in the context's map. It works in
// three passes: attributes from the curves, face ids from the attributes, removal by id. A failure
// on a single curve, attribute or face is logged and the rest goes on, so a return of 0 does not
// mean that every face was removed.
int st_RemoveAllFilletFaceInBody(AX_ELEMENT* pzBody, st_FilletReplaceContext* pzContext)
{
    static const char* const acName = "st_RemoveAllFilletFaceInBody";
    return KXU_GUARD_RC(acName, 99, [&] {
        KXU_CHECK(pzBody != nullptr && pzContext != nullptr);
        std::vector<AX_ELEMENT*> vpzFillet;
        // Attributes are compared by address, so different ones with equal ids both stay in the
        // list. Several curves can name the same fillet, which is entered once, and null is
        // dropped.
        auto Add = [&vpzFillet](AX_ELEMENT* pz) {
            if (pz != nullptr && std::find(vpzFillet.begin(), vpzFillet.end(), pz) == vpzFillet.end())
                vpzFillet.push_back(pz);
        };
        for (const auto& zEntry : pzContext->mapIntCrvEdge) {
            AX_ELEMENT* pzFilletFace = nullptr;
            int nSide = 0;
            AX_ELEMENT** apSide = nullptr;
            const int iRc = sp_GetFilletIntCrvInfo(zEntry.first, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                                   nullptr, nullptr, nullptr, &pzFilletFace, &nSide, &apSide);
            const std::vector<AX_ELEMENT*> vSide = st_Take(nSide, apSide);
            if (iRc != 0) {
                KxuErrorLog::ErrorClear(acName, iRc, "sp_GetFilletIntCrvInfo", __FILE__, __LINE__);
                continue;
            }
            Add(pzFilletFace);
            for (AX_ELEMENT* pz : vSide)
                Add(pz);
        }
        // Faces first, then removal: a removal may delete attributes the
        // list still names, and faces beside the one it removes. The
        // attributes copied into a trial's work body all carry the id -1,
        // so the attribute id alone would fold distinct fillet faces into
        // one; the face id breaks the tie.
        std::set<std::pair<int32_t, int32_t>> setOrder;
        for (AX_ELEMENT* pzFilletFace : vpzFillet) {
            AX_ELEMENT* pzFace = nullptr;
            const int iRc = sp_GetInfoFilletFaceAttr(pzFilletFace, &pzFace, nullptr, nullptr, nullptr, nullptr, nullptr,
                                                     nullptr, nullptr, nullptr, nullptr);
            if (iRc != 0 || pzFace == nullptr) {
                KxuErrorLog::ErrorClear(acName, iRc, "sp_GetInfoFilletFaceAttr", __FILE__, __LINE__);
                continue;
            }
            // The pairs sort by attribute id and then by face id, which makes the order of removal
            // independent of memory addresses. For example (5, 3), (-1, 12) and (-1, 7) are
            // removed as faces 7, 12 and 3.
            setOrder.emplace(KelCompareIdElementPtr::IdOf(pzFilletFace), KelCompareIdElementPtr::IdOf(pzFace));
        }
        for (const std::pair<int32_t, int32_t>& zOrder : setOrder) {
            // Looked up afresh for each removal, since an id can be searched for after its face is
            // deleted while a kept pointer would dangle. A failed search is treated like a missing
            // face.
            AX_ELEMENT* pzFace = nullptr;
            if (ax_SearchElementByIdInBody(reinterpret_cast<_AX_BODY*>(pzBody), AX_TYPE_FACE, zOrder.second,
                                           &pzFace) != 0 ||
                pzFace == nullptr)
                continue;  // gone with a face removed before it
            const int iRc = sp_RemoveFilletRelatedFaceWithAddingWorkEdgeAttr(pzFace);
            if (iRc != 0)
                KxuErrorLog::ErrorClear(acName, iRc, "sp_RemoveFilletRelatedFaceWithAddingWorkEdgeAttr", __FILE__,
                                        __LINE__);
        }
        return 0;
    });
}

// Entry point for a whole body. The tolerance, radius and angle arguments are accepted but have no
// effect; the tolerances used in the walk come from ax_GetTol.
int sp_RemoveFilletFaceByFilletIntCrvInBody(_AX_BODY* pzBody, double /*dTol*/, double /*dMaxRadius*/,
                                            double /*dAngleTol*/)
{
    static const char* const acName = "sp_RemoveFilletFaceByFilletIntCrvInBody";
    return KXU_GUARD_RC(acName, 99, [&] {
        KXU_CHECK(pzBody);
        AX_ELEMENT* pzBodyElem = reinterpret_cast<AX_ELEMENT*>(pzBody);
        // Lives on this stack frame for both the walk and the removal. The walk gets its address
        // as user data, so it must not be moved into a narrower scope.
        st_FilletReplaceContext zContext;
        KXU_CALL(acName, "ax_DoForAllWithDataByTableCheckPB",
                 ax_DoForAllWithDataByTableCheckPB(pzBodyElem, AX_LIST_BODY_FACE, st_FaceVisitor,
                                                   ST_WALK_ERROR_MODE_GO_ON, st_DataOf(&zContext), 0, 100));
        KXU_CALL(acName, "st_RemoveAllFilletFaceInBody", st_RemoveAllFilletFaceInBody(pzBodyElem, &zContext));
        int nCorner = 0;
        AX_ELEMENT** apCorner = nullptr;
        // Asked for after the removal, because removing faces may delete attributes and a list
        // made earlier could still name them.
        const int iRc = sp_GetAllFilletCornerAttrInBody(pzBodyElem, &nCorner, &apCorner);
        const std::vector<AX_ELEMENT*> vCorner = st_Take(nCorner, apCorner);
        if (iRc != 0)
            KxuThrowCallFailure(acName, iRc, "sp_GetAllFilletCornerAttrInBody", __FILE__, __LINE__);
        for (AX_ELEMENT* pzCorner : vCorner) {
            const int iCorner = sp_ProcessFilletCorner(pzCorner);
            // A corner that fails is logged and the remaining ones are still processed; the
            // function returns 0 all the same.
            if (iCorner != 0)
                KxuErrorLog::ErrorClear(acName, iCorner, "sp_ProcessFilletCorner", __FILE__, __LINE__);
        }
        return 0;
    });
}
