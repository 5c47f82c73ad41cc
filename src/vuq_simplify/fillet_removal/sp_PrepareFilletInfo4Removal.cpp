/*
 * Brings the fillets of a body, or of a selection, into a state from which they can be removed one
 * after another. sp_PrepareFilletInfo4Removal drives the work: it computes uv data, drops unusable
 * fillet attributes, splits awkward fillet faces, checks the result again, and then orders the
 * faces and gives each a direction. The order of steps matters, since the splitting steps may
 * rebuild the working id array that the later ones read. The other functions are helpers on the
 * same attributes: merging faces around new mid faces, joining fillet groups, and listing
 * self-intersecting loops. Steps on single elements often clear their error and go on, while
 * listing and allocation failures end the call.
 */
#include "vuq_simplify/fillet_removal/sp_PrepareFilletInfo4Removal.h"

#include "vuq_simplify/fillet_intersection/sp_AdjustAngle4SurfaceBetweenFilletAll.h"
#include "vuq_simplify/fillet_recognition/fillets/sp_BreakFilletFacesWithMultiG1PartInBody.h"
#include "vuq_simplify/fillet_recognition/fillets/sp_CheckFillet.h"
#include "vuq_simplify/fillet_recognition/fillets/sp_CheckFilletInBody.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_CreateFeatureAttr.h"
#include "vuq_simplify/fillet_recognition/fillets/sp_DivideFilletFaceWithLargeAngle.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_GetFilletAllFaceAndId.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_GetInfoFeatureFaceAttr.h"
#include "vuq_simplify/fillet_recognition/fillets/sp_PresumeFaceToBeFillet.h"
#include "vuq_simplify/fillet_removal/sp_ConnectFilletFaceInBody.h"
#include "vuq_simplify/fillet_removal/sp_CreateIntersectionCurve4Fillet.h"
#include "vuq_simplify/fillet_removal/sp_DivideFaceIfClosed.h"
#include "vuq_simplify/fillet_removal/sp_HandleFilletNewMidFace.h"
#include "vuq_simplify/fillet_recognition/fillets/sp_GetFilletFaceInArrangedOrder.h"
#include "vuq_simplify/fillet_removal/st_AdjustEndEdgePos.h"
#include "vuq_simplify/fillet_removal/st_CleanModifiedShapeFinal.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_check/framework/records/several_elements/ck_ErrorRecordsOfSeveralElements.h"
#include "vuq_check/items/ck_CheckLoopSelfIntersect.h"
#include "vuq_cleaner/preprocessing/ax_CalculateUVInBody.h"
#include "vuq_element/brep_edit/body_marks/ax_ckvxid.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_element/brep_edit/create_delete/ax_GetAllAttribute.h"
#include "vuq_element/brep_edit/face_geometry/ax_CheckUvcDegen.h"
#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_simplify/face_merge/sp_ConnectContinuousFacesAroundEdge.h"
#include "vuq_simplify/framework/sp_SimplifySettings.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_utility/ax_ShowMessageString.h"
#include "vuq_uv/ax_stfcpu.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/zb/er_stack.h"

#include <cstring>

namespace {

// Frees its block when the scope ends, on every return path. Setting p to null hands the block
// over to someone else; copying is forbidden because two holders would free the same block.
struct st_Freed {
    void* p = nullptr;
    st_Freed() = default;
    st_Freed(const st_Freed&) = delete;
    st_Freed& operator=(const st_Freed&) = delete;
    ~st_Freed() { ax_free(&p); }
};

// A block of n values from ax_calloc for the caller; false when none.
template <class T>
bool st_Alloc(int n, T** pp)
{
    void* pv = nullptr;
    // A count of zero or less still asks for one element, so a null pointer can be taken as
    // failure and never as an empty result.
    if (ax_calloc(static_cast<size_t>(n > 0 ? n : 1), sizeof(T), &pv) != 0 || pv == nullptr)
        return false;
    *pp = static_cast<T*>(pv);
    return true;
}

// The caller passes a 99 from a preparation step on unchanged, without a record of its own; any
// other nonzero code becomes a numbered ax_Fail.
bool st_Is99(int iRc)
{
    return iRc == 99;
}

} // namespace

// Deletes the fillet attribute as soon as one uv curve on either side is degenerate and has
// boundary flag 0. A degenerate curve with another flag is accepted, and an attribute without such
// a curve stays as it is. Both outcomes return 0, so the caller cannot tell from the code whether
// the attribute is still there.
int st_CleanFilletFaceAttrWithTemporaryDegenerateSideUvc(AX_ELEMENT** ppzAttr)
{
    static const char* const acName = "st_CleanFilletFaceAttrWithTemporaryDegenerateSideUvc";
    if (ppzAttr == nullptr || *ppzAttr == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    int anPart[2] = {0, 0};
    AX_ELEMENT** aapzPart[2] = {nullptr, nullptr};
    const int iRc = sp_GetInfoFilletFaceAttr(*ppzAttr, nullptr, nullptr, nullptr, nullptr, nullptr, &anPart[0],
                                             &aapzPart[0], &anPart[1], &aapzPart[1], nullptr);
    // Each part of a side brings two entries, so 3 parts give 6 curves to test. The arrays are
    // handed to st_Take before the return code is looked at, with length 0 after a failure, so
    // that the failing path goes through it as well.
    const std::vector<AX_ELEMENT*> avpzSide[2] = {st_Take(iRc == 0 ? 2 * anPart[0] : 0, aapzPart[0]),
                                                  st_Take(iRc == 0 ? 2 * anPart[1] : 0, aapzPart[1])};
    if (iRc != 0)
        return ax_Fail(acName, 11, "sp_GetInfoFilletFaceAttr");
    for (const std::vector<AX_ELEMENT*>& vpzSide : avpzSide) {
        for (AX_ELEMENT* pzUvc : vpzSide) {
            int bDegen = 0;
            if (ax_CheckUvcDegen(pzUvc, &bDegen) != 0)
                return ax_Fail(acName, 12, "ax_CheckUvcDegen");
            if (bDegen == 0)
                continue;
            int iFlag = -1;
            if (ax_GetUvcBndFlag(pzUvc, &iFlag) != 0)
                return ax_Fail(acName, 13, "ax_GetUvcBndFlag");
            if (iFlag != 0)
                continue;
            if (ax_delatr(ppzAttr) != 0)
                return ax_Fail(acName, 21, "ax_delatr");
            // The walk has to end here: the attribute is gone, and a second degenerate curve would
            // ask for it to be deleted again.
            return 0;
        }
    }
    return 0;
}

// Runs the test above over the attributes of the given fillet ids, or over all in the body when
// nSel is zero or less. The id array is only read, so the caller's pointer stays valid.
int st_CleanDirtyFilletFaceAttr(AX_ELEMENT* pzBody, int nSel, int32_t** paiFilletId)
{
    static const char* const acName = "st_CleanDirtyFilletFaceAttr";
    int nAttr = 0;
    AX_ELEMENT** apzAttr = nullptr;
    const int iRc = nSel <= 0 ? sp_GetAllFilletFaceAttrInBody(pzBody, &nAttr, &apzAttr)
                              : sp_GetFilletAllFaceAndId(pzBody, nSel, paiFilletId != nullptr ? *paiFilletId : nullptr, &nAttr, nullptr, nullptr, &apzAttr);
    std::vector<AX_ELEMENT*> vpzAttr = st_Take(iRc == 0 ? nAttr : 0, apzAttr);
    if (iRc != 0)
        return ax_Fail(acName, 11, nSel <= 0 ? "sp_GetAllFilletFaceAttrInBody" : "sp_GetFilletAllFaceAndId");
    // One attribute that cannot be tested does not stop the others: its error is cleared and the
    // loop goes on. The reference matters, as the deletion is given the address of the vector's
    // own slot.
    for (AX_ELEMENT*& pzAttr : vpzAttr)
        if (pzAttr != nullptr && st_CleanFilletFaceAttrWithTemporaryDegenerateSideUvc(&pzAttr) != 0)
            ax_ErrorClear(acName, 0, "st_CleanFilletFaceAttrWithTemporaryDegenerateSideUvc", __FILE__, __LINE__);
    return 0;
}

// Tries to merge faces across each edge of the new mid faces in pzBody. The marks lead to the
// faces, the faces to their edges, and the edges to ids. All of this is collected before the first
// merge, so edges that a merge creates are not visited. Failing to collect returns a code; failing
// to merge at one edge does not.
int sp_MergeFacesAtEdgesOfNewMidFace(const double adTol[3], AX_ELEMENT* pzBody)
{
    static const char* const acName = "sp_MergeFacesAtEdgesOfNewMidFace";
    double dTol0 = 0.0, dTol3 = 0.0;
    if (ax_GetTolByIndex(0, &dTol0) != 0)
        return ax_Fail(acName, 1, "ax_GetTolByIndex");
    if (ax_GetTolByIndex(3, &dTol3) != 0)
        return ax_Fail(acName, 2, "ax_GetTolByIndex");
    int nAttr = 0;
    AX_ELEMENT** apzAttr = nullptr;
    const int iRc = sp_GetAllFilletNewMidFaceInBody(pzBody, &nAttr, &apzAttr);
    const std::vector<AX_ELEMENT*> vpzAttr = st_Take(iRc == 0 ? nAttr : 0, apzAttr);
    if (iRc != 0)
        return ax_Fail(acName, 11, "sp_GetAllFilletNewMidFaceInBody");
    std::vector<AX_ELEMENT*> vpzFace;
    for (AX_ELEMENT* pzAttr : vpzAttr) {
        AX_ELEMENT* pzFace = nullptr;
        if (sp_GetInfoFilletNewMidFace(pzAttr, &pzFace) != 0)
            return ax_Fail(acName, 13, "sp_GetInfoFilletNewMidFace");
        // A mark without a face is passed over rather than treated as an error.
        if (pzFace != nullptr)
            vpzFace.push_back(pzFace);
    }
    int nEdge = 0;
    AX_ELEMENT** apzEdge = nullptr;
    const int iEdges = ax_CollectAllEdgeInFaces(static_cast<int>(vpzFace.size()), vpzFace.data(), &nEdge, &apzEdge);
    const std::vector<AX_ELEMENT*> vpzEdge = st_Take(iEdges == 0 ? nEdge : 0, apzEdge);
    if (iEdges != 0)
        return ax_Fail(acName, 21, "ax_CollectAllEdgeInFaces");
    std::vector<int32_t> viId;
    for (AX_ELEMENT* pzEdge : vpzEdge) {
        int32_t iId = -1;
        if (ax_getidx(pzEdge, &iId) != 0)
            return ax_Fail(acName, 23, "ax_getidx");
        viId.push_back(iId);
    }
    // A merge deletes edges: each is found again by id before it is used.
    std::vector<bool> vbLive(viId.size(), true);
    // Mode 0 is tried on all edges before mode 1 starts. With edges 4, 5 and 6 the calls go 4, 5,
    // 6 in mode 0 and then the ones still present in mode 1.
    for (int iMode = 0; iMode < 2; ++iMode) {
        for (size_t i = 0; i < viId.size(); ++i) {
            if (!vbLive[i])
                continue;
            AX_ELEMENT* pzEdge = nullptr;
            if (ax_ckegid(viId[i], &pzEdge) != 0 || pzEdge == nullptr) {
                // A missing edge is expected after a merge, so the error left by the lookup is
                // cleared, and the edge is not looked up again in the second mode.
                erClear();
                vbLive[i] = false;
                continue;
            }
            int bDone = 0;
            AX_ELEMENT* pzNewFace = nullptr;
            if (sp_ConnectContinuousFacesAroundEdge(adTol, dTol0, dTol3, iMode, &pzEdge, &bDone, &pzNewFace) != 0)
                ax_ErrorClear(acName, 0, "sp_ConnectContinuousFacesAroundEdge", __FILE__, __LINE__);
        }
    }
    return 0;
}

// Adds to *pzOut the faces that belong to a fillet or a fillet corner and are not in zKnown. The
// set is not emptied first, so results can build up over several calls. Known faces are looked up
// too, so a failing lookup on one of them also ends the call.
int st_GetIncorporatedFilletFace(const st_ElementIdSet& zFaces, const st_ElementIdSet& zKnown,
                                 st_ElementIdSet* pzOut)
{
    static const char* const acName = "st_GetIncorporatedFilletFace";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        for (AX_ELEMENT* pzFace : zFaces) {
            const bool bKnown = zKnown.count(pzFace) != 0;
            AX_ELEMENT* pzFillet = nullptr;
            if (sp_GetRelatedFilletAttr(pzFace, &pzFillet) != 0)
                return ax_Fail(acName, 21, "sp_GetRelatedFilletAttr");
            if (pzFillet != nullptr) {
                if (!bKnown)
                    pzOut->insert(pzFace);
                // A fillet attribute settles the question, so the corner lookup is needed only for
                // faces without one.
                continue;
            }
            AX_ELEMENT* pzCorner = nullptr;
            if (sp_GetRelatedFilletCornerAttr(pzFace, &pzCorner) != 0)
                return ax_Fail(acName, 22, "sp_GetRelatedFilletCornerAttr");
            if (pzCorner != nullptr && !bKnown)
                pzOut->insert(pzFace);
        }
        return 0;
    });
}

// Pulls later groups into the current one when zFaces has reached into them. Say iCurrent is 0,
// the groups are {A}, {B, C} and {D}, and zFaces holds A and the fillet face B. B is not in group
// 0 but is found in group 1, so B and C go to *pzMerged, group 1 becomes empty and group 2 stays.
// The current group itself is not changed here; adding the merged faces to it is left to the
// caller.
int st_MergeOtherFilletGroupsIfNeeded(const st_ElementIdSet& zFaces, size_t iCurrent,
                                      std::vector<st_ElementIdSet>* pvzGroup, st_ElementIdSet* pzMerged,
                                      int* pbMerged)
{
    static const char* const acName = "st_MergeOtherFilletGroupsIfNeeded";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        // Cleared before the arguments are checked, so the flag has a value even when the call
        // fails.
        if (pbMerged != nullptr)
            *pbMerged = 0;
        AX_CHECK(pvzGroup != nullptr && iCurrent < pvzGroup->size() && pzMerged != nullptr);
        st_ElementIdSet zIncorporated;
        if (st_GetIncorporatedFilletFace(zFaces, (*pvzGroup)[iCurrent], &zIncorporated) != 0)
            return ax_Fail(acName, 11, "st_GetIncorporatedFilletFace");
        st_ElementIdSet zMerge;
        // Only groups after iCurrent are searched; a face that belongs to an earlier group is
        // ignored.
        for (AX_ELEMENT* pzFace : zIncorporated)
            for (size_t k = iCurrent + 1; k < pvzGroup->size(); ++k) {
                st_ElementIdSet& zGroup = (*pvzGroup)[k];
                if (zGroup.count(pzFace) == 0)
                    continue;
                zMerge.insert(zGroup.begin(), zGroup.end());
                // The group is emptied but not erased, which keeps the indices of the other groups
                // valid. Callers must expect empty groups in the vector.
                zGroup.clear();
            }
        if (!zMerge.empty()) {
            pzMerged->insert(zMerge.begin(), zMerge.end());
            if (pbMerged != nullptr)
                *pbMerged = 1;
        }
        return 0;
    });
}

// Deletes from a list taken beforehand, so the deletions do not disturb the walk. It stops at the
// first failure, and the attributes deleted up to then stay deleted.
int st_RemoveAttributeOwnerAll(AX_ELEMENT* pzBody, int iAttrType)
{
    static const char* const acName = "st_RemoveAttributeOwnerAll";
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    const int iRc = ax_GetAllAttributeTypeOwner(pzBody, iAttrType, &n, &apz);
    const std::vector<AX_ELEMENT*> vpz = st_Take(iRc == 0 ? n : 0, apz);
    if (iRc != 0)
        return ax_Fail(acName, 1, "ax_GetAllAttributeTypeOwner");
    for (AX_ELEMENT* pz : vpz)
        if (ax_delatr(&pz) != 0)
            return ax_Fail(acName, 2, "ax_delatr");
    return 0;
}

// Finds pairs of uv curves that cross within a loop, using attributes of type 111 as the channel:
// old ones are removed, the check runs, and what it left on the body is read back. The curves of
// pair i stand at 2i and 2i + 1, so 3 pairs fill 6 slots. The array is the caller's to free;
// without findings it is null and the count 0. The new attributes stay on the body.
int st_GetIntersectUvcPairInBody(AX_ELEMENT* pzBody, int* pnPair, AX_ELEMENT*** papzPair)
{
    static const char* const acName = "st_GetIntersectUvcPairInBody";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        *pnPair = 0;
        *papzPair = nullptr;
        double dTol0 = 0.0;
        if (ax_GetTolByIndex(0, &dTol0) != 0)
            return ax_Fail(acName, 11, "ax_GetTolByIndex");
        enum : int { ST_ATTR_LOOP_SELF_INTERSECTION = 111 };
        // Records of an earlier check must go first, or they would be listed together with the new
        // ones.
        if (st_RemoveAttributeOwnerAll(pzBody, ST_ATTR_LOOP_SELF_INTERSECTION) != 0)
            return ax_Fail(acName, 12, "st_RemoveAttributeOwnerAll");
        if (ck_CheckLoopSelfIntersectInBody(pzBody, dTol0) != 0)
            return ax_Fail(acName, 13, "ck_CheckLoopSelfIntersectInBody");
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        const int iRc = ax_GetAllAttributeTypeOwner(pzBody, ST_ATTR_LOOP_SELF_INTERSECTION, &n, &apz);
        const std::vector<AX_ELEMENT*> vpz = st_Take(iRc == 0 ? n : 0, apz);
        if (iRc != 0)
            return ax_Fail(acName, 14, "ax_GetAllAttributeTypeOwner");
        if (vpz.empty())
            return 0;
        AX_ELEMENT** apzPair = nullptr;
        if (!st_Alloc(2 * static_cast<int>(vpz.size()), &apzPair))
            return ax_Fail(acName, 15, "ax_calloc");
        for (size_t i = 0; i < vpz.size(); ++i) {
            AX_ELEMENT* apzUvc[2] = {nullptr, nullptr};
            int nParam = 0;
            double* adParam = nullptr;
            const int iInfo = ck_GetErrorInfoLoopSelfIntersect(vpz[i], apzUvc, &nParam, &adParam);
            // The parameters are not used here, so their block is freed at once, before the return
            // code can lead out of the round.
            void* pv = adParam;
            ax_free(&pv);
            // An unreadable record does not end the listing. The count covers it all the same, so
            // its two slots stay as st_Alloc gave them and the positions of the other pairs do not
            // shift.
            if (iInfo != 0) {
                ax_ErrorClear(acName, 0, "ck_GetErrorInfoLoopSelfIntersect", __FILE__, __LINE__);
                continue;
            }
            apzPair[2 * i] = apzUvc[0];
            apzPair[2 * i + 1] = apzUvc[1];
        }
        *pnPair = static_cast<int>(vpz.size());
        *papzPair = apzPair;
        return 0;
    });
}

// Looks for the edge with the largest id not above iId. If 7 and 6 no longer exist and 5 does, a
// start at 7 gives edge 5. The return value is 0 even when nothing is found; a null *ppzEdge tells
// that case.
int st_GetLastExistingEdge(int iId, AX_ELEMENT** ppzEdge)
{
    *ppzEdge = nullptr;
    for (int i = iId; ; --i) {
        AX_ELEMENT* pzEdge = nullptr;
        if (ax_ckegid(i, &pzEdge) == 0 && pzEdge != nullptr) {
            *ppzEdge = pzEdge;
            return 0;
        }
        erClear();
        // The test comes after the lookup, so id 1 is still tried, and a start below 1 gets
        // exactly one lookup.
        if (i <= 1)
            return 0;
    }
}

// Gives each face of an ordered list the sense in which it is passed: 1 from its end edge 0 to its
// end edge 1, and -1 the other way. It compares the end edges of each face with those of the face
// before it. With ends (a, b) and then (c, b), the shared edge b is end 1 of both, so the
// directions are 1 and -1. Faces that share no end edge with a neighbour get no direction. An
// empty list returns 0 with null arrays.
int st_GetProcessDirectionOfFilletFace(int nFace, AX_ELEMENT* const* apzFilletFace, int** paiDirection,
                                       int** paiFlag)
{
    static const char* const acName = "st_GetProcessDirectionOfFilletFace";
    *paiDirection = nullptr;
    if (paiFlag != nullptr)
        *paiFlag = nullptr;
    if (nFace < 1)
        return 0;
    int* aiDirection = nullptr;
    if (!st_Alloc(nFace, &aiDirection))
        return ax_Fail(acName, 3, "ax_calloc");
    // The holders own both arrays until the end, so each early return frees them and the caller
    // sees null outputs.
    st_Freed zDirection;
    zDirection.p = aiDirection;
    int* aiFlag = nullptr;
    st_Freed zFlag;
    if (paiFlag != nullptr) {
        if (!st_Alloc(nFace, &aiFlag))
            return ax_Fail(acName, 5, "ax_calloc");
        zFlag.p = aiFlag;
    }
    AX_ELEMENT* apzPrev[2] = {nullptr, nullptr};
    if (sp_GetInfoFilletFaceAttr(apzFilletFace[0], nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
                                 nullptr, nullptr, apzPrev) != 0)
        return ax_Fail(acName, 12, "sp_GetInfoFilletFaceAttr");
    for (int i = 1; i < nFace; ++i) {
        int iDir = 0, anPart[2] = {0, 0};
        AX_ELEMENT** aapzPart[2] = {nullptr, nullptr};
        AX_ELEMENT* apzEnd[2] = {nullptr, nullptr};
        const int iRc = sp_GetInfoFilletFaceAttr(apzFilletFace[i], nullptr, &iDir, nullptr, nullptr, nullptr,
                                                 &anPart[0], &aapzPart[0], &anPart[1], &aapzPart[1], apzEnd);
        const std::vector<AX_ELEMENT*> vpzSide1 = st_Take(iRc == 0 ? 2 * anPart[0] : 0, aapzPart[0]);
        const std::vector<AX_ELEMENT*> vpzSide2 = st_Take(iRc == 0 ? 2 * anPart[1] : 0, aapzPart[1]);
        if (iRc != 0)
            return ax_Fail(acName, 21, "sp_GetInfoFilletFaceAttr");
        // The end edges are put into position by the face's own direction value and sides before
        // they are compared, since the result depends on which one is end 0 and which is end 1.
        if (st_AdjustEndEdgePos(iDir, anPart[0], vpzSide1.data(), anPart[1], vpzSide2.data(), apzEnd) != 0)
            return ax_Fail(acName, 22, "st_AdjustEndEdgePos");
        int iPrev = 0, iThis = 0;
        // The far end of the previous face is tried first, so when two faces share both end edges
        // the list is taken to run forward through the previous one. The null tests keep two
        // missing end edges from counting as a shared one.
        if (apzPrev[1] != nullptr && apzPrev[1] == apzEnd[0]) {
            iPrev = 1;
            iThis = 1;
        } else if (apzPrev[1] != nullptr && apzPrev[1] == apzEnd[1]) {
            iPrev = 1;
            iThis = -1;
        } else if (apzPrev[0] != nullptr && apzPrev[0] == apzEnd[0]) {
            iPrev = -1;
            iThis = 1;
        } else if (apzPrev[0] != nullptr && apzPrev[0] == apzEnd[1]) {
            iPrev = -1;
            iThis = -1;
        }
        // Both neighbours are written, so the entry of face i - 1 may replace the one it got in
        // the round before. The flag is set only on the later face and says that it joins the one
        // before it; face 0 never gets it.
        if (iThis != 0) {
            aiDirection[i - 1] = iPrev;
            aiDirection[i] = iThis;
            if (aiFlag != nullptr)
                aiFlag[i] = 1;
        }
        apzPrev[0] = apzEnd[0];
        apzPrev[1] = apzEnd[1];
    }
    *paiDirection = aiDirection;
    // From here the caller owns the array, so the holder must let go of it or it would be freed on
    // return.
    zDirection.p = nullptr;
    if (paiFlag != nullptr) {
        *paiFlag = aiFlag;
        zFlag.p = nullptr;
    }
    return 0;
}

// A negative nSel means the whole body; otherwise apzSel names the selected fillets. On success
// the ordered faces, their directions and flags, and the corners are the caller's arrays. The body
// is changed along the way, and a failure in a later step does not undo the earlier ones.
int sp_PrepareFilletInfo4Removal(AX_ELEMENT* pzBody, int nSel, AX_ELEMENT* const* apzSel, double dTol,
                                 double dMaxRadius, double dAngleTol, int iPrepareMode, int* pnOrdered,
                                 AX_ELEMENT*** papzOrdered, int** paiDirection, int* pnCorner,
                                 AX_ELEMENT*** papzCorner, int** paiFlag)
{
    static const char* const acName = "sp_PrepareFilletInfo4Removal";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        double adTol[3] = {0, 0, 0};
        if (ax_GetTol(adTol) != 0)
            return ax_Fail(acName, 1, "ax_GetTol");
        _AX_BODY* pzBodyRecord = reinterpret_cast<_AX_BODY*>(pzBody);
        // An nSel of 0 takes the selection branches, while the tests on nSel < 1 further down hold
        // for it as well.
        const bool bSelection = nSel >= 0;
        int nWork = bSelection ? nSel : -1;
        st_Freed zIds, zFaceIds;
        int32_t* aiWork = nullptr;
        if (bSelection) {
            if (!st_Alloc(nSel, &aiWork))
                return ax_Fail(acName, 2, "st_GetFilletIdArrayWithFreeingInput");
            zIds.p = aiWork;
            // A null apzSel fails only when there is something to read from it.
            for (int i = 0; i < nSel; ++i)
                if (apzSel == nullptr || ax_getidx(apzSel[i], &aiWork[i]) != 0)
                    return ax_Fail(acName, 2, "st_GetFilletIdArrayWithFreeingInput");
        }
        // The working id array may be rebuilt by the steps; the holder
        // follows it.
        auto fnKeep = [&] { zIds.p = aiWork; };
        // Faces are remembered by id, not by pointer, because the dividing steps below may replace
        // them before the list is used a second time.
        std::vector<int32_t> viSelFace;
        if (bSelection) {
            int nFace = 0;
            int32_t* aiFace = nullptr;
            const int iRc = sp_GetFilletAllFaceAndId(pzBody, nWork, aiWork, &nFace, nullptr, &aiFace, nullptr);
            fnKeep();
            zFaceIds.p = aiFace;
            if (iRc != 0)
                return ax_Fail(acName, 3, "sp_GetFilletAllFaceAndId");
            if (aiFace != nullptr)
                viSelFace.assign(aiFace, aiFace + nFace);
            // With a selection, uv data is computed just for the faces of the chosen fillets
            // instead of the whole body. An id that no longer leads to a face is skipped and its
            // error cleared.
            for (const int32_t iId : viSelFace) {
                AX_ELEMENT* pzFace = nullptr;
                if (ax_SearchElementByIdInBody(pzBodyRecord, AX_TYPE_FACE, iId, &pzFace) != 0 || pzFace == nullptr) {
                    erClear();
                    continue;
                }
                if (ax_stfcpu(pzFace) != 0)
                    return ax_Fail(acName, 4, "ax_stfcpu");
            }
        } else if (ax_CalculateUVInBody(pzBodyRecord, 2, 0, 0, 0) != 0) {
            return ax_Fail(acName, 5, "ax_CalculateUVInBody");
        }
        // Comes before connecting and dividing, so that those steps do not work from attributes
        // with degenerate side curves.
        if (st_CleanDirtyFilletFaceAttr(pzBody, nWork, &aiWork) != 0)
            return ax_Fail(acName, 11, "st_CleanDirtyFilletFaceAttr");
        // Connecting works on the whole body, so it is left out when particular fillets were
        // selected.
        if (nSel < 1) {
            const int iRc = sp_ConnectFilletFaceInBody(pzBody, dTol, dMaxRadius, dAngleTol);
            if (st_Is99(iRc))
                return 99;
            if (iRc != 0)
                return ax_Fail(acName, 11, "sp_ConnectFilletFaceInBody");
        }
        ax_ShowMessageString(0, 1, "Dividing fillet faces with large angle");
        {
            const int iRc = sp_DivideFilletFaceWithLargeAngle(pzBody, &nWork, &aiWork, dTol, dMaxRadius, dAngleTol,
                                                              sp_GetFilletLargeAngle(), iPrepareMode);
            // Must follow the call directly, ahead of any return: the step may have replaced the
            // id array, and the holder would otherwise free the old pointer.
            fnKeep();
            if (st_Is99(iRc))
                return 99;
            if (iRc != 0)
                return ax_Fail(acName, 12, "sp_DivideFilletFaceWithLargeAngle");
        }
        ax_ShowMessageString(0, 1, "Breaking fillet face by G1 discontinuous side");
        {
            const int iRc =
                sp_BreakFilletFacesWithMultiG1PartInBody(pzBody, &nWork, &aiWork, dTol, dMaxRadius, dAngleTol);
            fnKeep();
            if (st_Is99(iRc))
                return 99;
            if (iRc != 0)
                return ax_Fail(acName, 13, "sp_BreakFilletFacesWithMultiG1PartInBody");
        }
        {
            // Works on the ids as the two steps before left them, and may change them once more.
            const int iRc =
                st_RemoveClosedFilletAndClosedNeighbor(pzBody, &nWork, &aiWork, dTol, dMaxRadius, dAngleTol);
            fnKeep();
            if (st_Is99(iRc))
                return 99;
            if (iRc != 0)
                return ax_Fail(acName, 14, "st_RemoveClosedFilletAndClosedNeighbor");
        }
        // This step and the next are optional: a failure is cleared and the preparation goes on
        // with the surfaces and edges as they are.
        if (st_RotatePoleOfSphericalSurface(pzBody, dTol, dMaxRadius, dAngleTol, nWork, aiWork) != 0)
            ax_ErrorClear(acName, 0, "st_RotatePoleOfSphericalSurface", __FILE__, __LINE__);
        if (st_ConnectFilletSideEdgesInBody(pzBody, dTol, dMaxRadius, dAngleTol) != 0)
            ax_ErrorClear(acName, 0, "st_ConnectFilletSideEdgesInBody", __FILE__, __LINE__);
        if (nSel < 1 && sp_CheckFilletInBody(pzBody, dAngleTol) != 0)
            return ax_Fail(acName, 15, "sp_CheckFilletInBody");
        if (bSelection && !viSelFace.empty()) {
            // All faces are presumed in the first pass before any is checked in the second. The
            // ids date from before the dividing steps, so a face may be gone by now and is then
            // skipped, and a failure on one face does not stop the others.
            for (int iPass = 0; iPass < 2; ++iPass)
                for (const int32_t iId : viSelFace) {
                    AX_ELEMENT* pzFace = nullptr;
                    if (ax_SearchElementByIdInBody(pzBodyRecord, AX_TYPE_FACE, iId, &pzFace) != 0 ||
                        pzFace == nullptr) {
                        erClear();
                        continue;
                    }
                    int iOut = 0;
                    if (iPass == 0 &&
                        sp_PresumeFaceToBeFillet(pzFace, dTol, dMaxRadius, dAngleTol, &iOut, nullptr, nullptr,
                                                 nullptr) != 0)
                        ax_ErrorClear(acName, 0, "sp_PresumeFaceToBeFillet", __FILE__, __LINE__);
                    if (iPass == 1 && sp_CheckFillet(dAngleTol, pzFace, &iOut) != 0)
                        ax_ErrorClear(acName, 0, "sp_CheckFillet", __FILE__, __LINE__);
                }
        }
        if (sp_CleanFilletCornerInBody(pzBody) != 0)
            return ax_Fail(acName, 16, "sp_CleanFilletCornerInBody");
        {
            int nFillet = 0;
            AX_ELEMENT** apzFillet = nullptr;
            // Fills the caller's ordered list and, besides, a separate list of fillet faces that
            // is needed only for the angle adjustment below.
            const int iRc = sp_GetFilletFaceInArrangedOrder(adTol, dTol, dAngleTol, pzBody, nWork, aiWork, pnOrdered,
                                                            papzOrdered, &nFillet, &apzFillet);
            const std::vector<AX_ELEMENT*> vpzFillet = st_Take(iRc == 0 ? nFillet : 0, apzFillet);
            if (iRc != 0)
                return ax_Fail(acName, 21, "sp_GetFilletFaceInArrangedOrder");
            if (sp_AdjustAngle4SurfaceBetweenFilletAll(pzBody, static_cast<int>(vpzFillet.size()),
                                                       vpzFillet.empty() ? nullptr : vpzFillet.data()) != 0)
                return ax_Fail(acName, 17, "sp_AdjustAngle4SurfaceBetweenFilletAll");
        }
        // Needs the final order, because it links each face to its predecessor in the list. A null
        // count or list is treated as no faces.
        if (st_GetProcessDirectionOfFilletFace(pnOrdered != nullptr ? *pnOrdered : 0,
                                               papzOrdered != nullptr ? *papzOrdered : nullptr, paiDirection,
                                               paiFlag) != 0)
            return ax_Fail(acName, 22, "st_GetProcessDirectionOfFilletFace");
        // Corners are listed only for a whole body; a selection reports none.
        if (bSelection) {
            if (pnCorner != nullptr)
                *pnCorner = 0;
            if (papzCorner != nullptr)
                *papzCorner = nullptr;
        } else if (sp_GetAllFilletCornerAttrInBody(pzBody, pnCorner, papzCorner) != 0) {
            return ax_Fail(acName, 23, "sp_GetAllFilletCornerAttrInBody");
        }
        return 0;
    });
}
