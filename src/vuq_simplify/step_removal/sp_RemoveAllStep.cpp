/*
 * Removes steps, general steps and grooves, which are stored as attributes on a body, and logs how
 * many were detected and removed. Depending on the check mode, a body is either edited directly,
 * or its features are gathered into separate face sets that are each tried in a trial body and
 * copied back only if the result is accepted. Both ways go through st_RemoveStepInOneWorkBody,
 * which removes the features and then heals, merges, joins and recloses the faces around them. The
 * later stages find their faces through a set of modified faces, filled by a callback during the
 * edit, and the highest face id from before it. Both must therefore be set up before the first
 * change.
 */
#include "vuq_simplify/step_removal/sp_RemoveAllStep.h"

#include "vuq_simplify/boss_rib/sp_CollectNewAndModifiedFacesInBody.h"
#include "vuq_simplify/boss_rib/sp_MergeFacesRelated2ModifiedAndNewFacesAllInBody.h"
#include "vuq_simplify/edge_face_removal/ax_RemoveFacesWithFix.h"
#include "vuq_simplify/fillet_removal/sp_StoreOriginalFaceIdOfSelfIntersectingShell.h"
#include "vuq_simplify/framework/KspAutoTakeBackRun.h"
#include "vuq_simplify/framework/KspClosedFacesToReclose.h"
#include "vuq_simplify/framework/sp_FailedElement.h"
#include "vuq_simplify/framework/sp_RestoreIntersectGeometryToOriginalShape.h"
#include "vuq_simplify/framework/sp_SimplifySettings.h"
#include "vuq_simplify/step_recognition/sp_GetInfoGrooveAttr.h"
#include "vuq_simplify/step_recognition/sp_GetInfoStepAttr.h"
#include "vuq_simplify/step_removal/KspBody4TryingStepRemoval.h"
#include "vuq_simplify/step_removal/sp_RemoveGeneralStep.h"
#include "vuq_simplify/step_removal/sp_RemoveGroove.h"
#include "vuq_simplify/step_removal/st_GetRemovalCheckMode.h"
#include "vuq_simplify/step_removal/st_RemoveAllGeneralStepInOneWorkBody.h"
#include "vuq_simplify/step_removal/st_SortGeneralStepByOrderOfEase.h"
#include "vuq_simplify/step_removal/st_StepRemovalUtil.h"

#include "vuq_access/element_access/body_model/KacElementModifyCallBack.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_cleaner/healing_driver/self_intersection/ax_DivideSelfIntFaceAll.h"
#include "vuq_cleaner/healing_driver/self_intersection/ax_DivideSelfIntInnerLoopAll.h"
#include "vuq_element/brep_edit/body_marks/ax_GetElmRelatedAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_element/brep_edit/create_delete/ax_GetAllAttribute.h"
#include "vuq_element/conversion/st_BodyCurrent.h"
#include "vuq_element/factory/ax_GetFaceAllConnectedFaces.h"
#include "vuq_element/factory/ax_GetFaceFaceCommonEdges.h"
#include "vuq_element/trial_body/KelOriginalShapeManager.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_file/entry_point/ax_ReportStatus.h"
#include "vuq_file/log/processing/ax_LogXMLUtil.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_sbrep/ax_HandleSFace.h"
#include "vuq_topology/illegal_face/ax_ConnectTanCrvInFaces.h"
#include "vuq_topology/seam_pole/ax_ckfccl3.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_utility/ax_ShowMessageString.h"

#include "mox_utility/base/KxuGuard.h"

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <string>
#include <vector>

using steprm::Data;
using steprm::Faces;

namespace {

AX_ELEMENT* AsElement(_AX_BODY* pzBody)
{
    return reinterpret_cast<AX_ELEMENT*>(pzBody);
}

// An emptied set never matches, so sets that were merged into another can stay in the vector. The
// search goes through the sets one after the other.
bool InAnySet(const ST_FACE_SETS& vSet, AX_ELEMENT* pzFace)
{
    return std::any_of(vSet.begin(), vSet.end(), [&](const st_ElementIdSet& s) { return s.count(pzFace) != 0; });
}

Faces StepFaces(AX_ELEMENT* pzStep)
{
    return st_Collect("sp_GetInfoStepAttr",
                      [&](int* pn, AX_ELEMENT*** papz) { return sp_GetInfoStepAttr(pzStep, pn, papz); });
}

// The fill-hole mode set for the scope, back on every way out.
class FillHoleScope {
public:
    // The initializer reads the old mode before the body overwrites it; assigning m_iSaved after
    // sp_SetFillHole would save the new mode instead.
    explicit FillHoleScope(int iMode) : m_iSaved(sp_GetFillHole()) { sp_SetFillHole(iMode); }
    ~FillHoleScope() { sp_SetFillHole(m_iSaved); }
    // A copy would write the saved mode back a second time, possibly while another scope is
    // active.
    FillHoleScope(const FillHoleScope&) = delete;
    FillHoleScope& operator=(const FillHoleScope&) = delete;

private:
    int m_iSaved;
};

// The free edges of the body's faces; false when they cannot be counted
// (an edge used more than twice with bNonManifold).
bool CountFreeEdges(_AX_BODY* pzBody, int bSkipDegen, int bNonManifold, int* pnFree)
{
    int nFace = 0;
    AX_ELEMENT** apzFace = nullptr;
    if (ax_GetAllElement(AsElement(pzBody), AX_LIST_BODY_FACE, &nFace, &apzFace) != 0)
        return false;
    Faces vFace = st_Take(nFace, apzFace);
    int nEdge = 0;
    AX_ELEMENT** apzEdge = nullptr;
    // The return code is kept and tested only after st_Take has received the array, so the array
    // is handed over on the failure path too. The caller's count is written on success only.
    const int iRc = ax_CollectAllFreeEdgeInFaces2(static_cast<int>(vFace.size()), Data(vFace), bSkipDegen,
                                                  bNonManifold, &nEdge, &apzEdge);
    st_Take(nEdge, apzEdge);
    if (iRc != 0)
        return false;
    *pnFree = nEdge;
    return true;
}

std::string BodyName(_AX_BODY* pzBody)
{
    char acName[81] = {};
    // A failed call and an empty name both give the placeholder, so the text can go into the
    // messages without a further check.
    if (ax_GetBodyName(pzBody, acName) != 0 || acName[0] == '\0')
        return "(no name)";
    return acName;
}

// Gives sp_RemoveAllStepInBody the element signature that ax_DoForAllPB calls; the cast reverses
// the one in AsElement.
int RemoveAllStepInBodyVisitor(AX_ELEMENT* pzBody)
{
    return sp_RemoveAllStepInBody(reinterpret_cast<_AX_BODY*>(pzBody));
}

// The faces that a removal of the feature takes away: the walls of general
// steps and grooves, the faces of steps.
bool IsFaceGoingWithFeature(int iAttrType, AX_ELEMENT* pzFace)
{
    // Grooves need their own test because st_IsFeatureFace also accepts bottom and top faces.
    // Those may outlive a good removal, and counting them here would make TryFaceSet reject it.
    if (iAttrType != ST_STEP_TYPE_GROOVE)
        return st_IsFeatureFace(iAttrType, pzFace);
    try {
        for (AX_ELEMENT* pzGroove : steprm::RelatedGrooves(pzFace))
            if (steprm::Contains(steprm::ReadGroove(pzGroove).vWall, pzFace))
                return true;
    } catch (...) {
        // After an exception the face counts as not going, so TryFaceSet does not watch its copy
        // and the face cannot cause a rejection.
        ax_Warn("IsFaceGoingWithFeature", 99, "exception");
    }
    return false;
}

// One face set in its own trial body. *pnRestoredShells counts the sets
// rejected for self-intersecting shells.
void TryFaceSet(_AX_BODY* pzBody, int iAttrType, AX_SP_STEP_REMOVAL_OPTION* pzOpt, const st_ElementIdSet& setFace,
                KspSelfIntersectingFacePairs* pmzPairs, int k, int nAttr, KspRestorationCounts* pmzCounts)
{
    // Warnings carry the name of the calling function, so the codes 21 to 29 here continue the 11
    // to 20 used in st_RemoveStepLikeAttrInBodyRun. A new warning in either place needs a code
    // that the other does not use.
    static const char* const acName = "st_RemoveStepLikeAttrInBody";
    KspBody4TryingStepRemoval zTrial;
    zTrial.SetAttributeType(iAttrType);
    if (ax_GetDebugLevel() > 2) {
        char acText[64];
        std::snprintf(acText, sizeof acText, "Processing step %ld/%ld", static_cast<long>(k), static_cast<long>(nAttr));
        ax_ShowMessageString(0, 3, acText);
    }
    // The steps below form a chain in which each failure leaves bUpdate false. Only a trial that
    // started, ran, lost its feature faces and was accepted by IsResult2BeUpdated is copied back;
    // every other outcome is logged as a failed removal.
    int iReason = 0;
    bool bUpdate = false;
    // Ids of the work-body copies of the faces that go with the features.
    std::vector<int32_t> viGoingId;
    // A trial that could not start or copy its faces would remove nothing
    // and copy an empty result back over the set: it fails instead.
    bool bStarted = zTrial.Initialize() == 0;
    if (!bStarted) {
        ax_Warn(acName, 21, "KspBody4TryingStepRemoval::Initialize");
    } else {
        zTrial.SetSelfIntersectingFacePairs(pmzPairs);
        AX_MAPPING_ARRAY* pzMapping = nullptr;
        const int iCopy = CopyTargetFaces(&zTrial, setFace.begin(), setFace.end(), true, &pzMapping);
        // Frees the mapping at the end of this block, whichever branch is taken. It is needed no
        // longer than that, because the ids of the copies are read out of it before the removal
        // starts.
        struct MappingHolder {
            AX_MAPPING_ARRAY* p;
            ~MappingHolder() { ax_FreeMappingArray(&p); }
        } zMapping{pzMapping};
        if (iCopy != 0) {
            ax_Warn(acName, 22, "CopyTargetFaces");
            bStarted = false;
        } else if (pzMapping == nullptr ||
                   st_MapStepLikeAttrFacesToCopies(pzBody, iAttrType, *pzMapping) != 0) {
            ax_Warn(acName, 28, "st_MapStepLikeAttrFacesToCopies");
            bStarted = false;
        } else {
            // Ids are stored rather than pointers, since the removal may delete the copies and a
            // pointer could not be tested afterwards. A face without a copy in the mapping is left
            // out.
            for (AX_ELEMENT* pzFace : setFace)
                if (IsFaceGoingWithFeature(iAttrType, pzFace))
                    if (AX_ELEMENT* pzCopy = pzMapping->Find(AX_MAPPING_ARRAY::FACE, pzFace))
                        viGoingId.push_back(steprm::IdOf(pzCopy));
        }
    }
    if (bStarted) {
        // One surviving face is enough to reject the whole set. If three wall copies are watched
        // and the removal deletes two, the third is still found by its id, bUpdate stays false and
        // the original faces are kept.
        if (st_RemoveStepInOneWorkBody(zTrial.GetWorkBody(), iAttrType, pzOpt) != 0) {
            ax_Warn(acName, 24, "st_RemoveStepInOneWorkBody");
        } else if (std::any_of(viGoingId.begin(), viGoingId.end(), [&](int32_t iId) {
                       return steprm::FindById(zTrial.GetWorkBody(), AX_TYPE_FACE, iId) != nullptr;
                   })) {
            // A feature the removal left (no target side, say) is not
            // removed: copying the unchanged faces back would only drop its
            // attribute.
            ax_Warn(acName, 29, "feature left in the work body");
        } else if (zTrial.IsResult2BeUpdated(&bUpdate, &iReason) != 0) {
            ax_Warn(acName, 23, "KspBody4TryingStepRemoval::IsResult2BeUpdated");
            // The call may have set the flag before it failed, so it is cleared to keep an
            // unchecked result from being copied back.
            bUpdate = false;
        }
    }
    if (bUpdate) {
        if (zTrial.UpdateResult() != 0)
            ax_Warn(acName, 25, "KspBody4TryingStepRemoval::UpdateResult");
    } else {
        if (!bStarted)
            iReason = 0;
        // The set also holds neighbouring faces that were collected only to give the trial enough
        // surroundings. Just the faces of the features themselves are reported as failed.
        st_ElementIdSet setFeature;
        for (AX_ELEMENT* pzFace : setFace)
            if (st_IsFeatureFace(iAttrType, pzFace))
                setFeature.insert(pzFace);
        if (sp_LogFailedFeatureRemoval(pzBody, setFeature, iAttrType, iReason) != 0)
            ax_Warn(acName, 26, "sp_LogFailedFeatureRemoval");
        ax_ShowMessageString(1, 3, "Failed");
        // Other reasons are not counted. The totals per body go to
        // sp_RestoreAllIntersectGeometryInBody once all sets have been tried, and a rejected set
        // adds 1 however many features it contains.
        if ((iReason & ST_STEP_CHECK_SELF_INTERSECTING_SHELL) != 0)
            ++(*pmzCounts)[pzBody];
    }
    // Runs after each of the branches above, including the one where Initialize failed.
    if (zTrial.Terminate() != 0)
        ax_Warn(acName, 27, "KspBody4TryingStepRemoval::Terminate");
}

} // namespace

// Succeeds with a null step when the face has none, so callers must test both the return code and
// the pointer. The output is cleared first and therefore stays null after a failed lookup.
int sp_GetRelatedStepAttr(AX_ELEMENT* pzFace, AX_ELEMENT** ppzStep)
{
    static const char* const acName = "sp_GetRelatedStepAttr";
    if (ppzStep == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *ppzStep = nullptr;
    int nAttr = 0;
    AX_ELEMENT** apzAttr = nullptr;
    if (ax_GetElmRelatedAttribute(pzFace, ST_STEP_TYPE_STEP, &nAttr, &apzAttr) != 0) {
        st_Take(nAttr, apzAttr);
        return ax_Fail(acName, 11, "ax_GetElmRelatedAttribute");
    }
    const Faces vAttr = st_Take(nAttr, apzAttr);
    // A face may belong to one step at most. With two attributes there is no rule for choosing
    // between them, so the call fails instead of returning the first.
    if (vAttr.size() >= 2)
        return ax_Fail(acName, 12, "there are 2 or more attributes");
    if (!vAttr.empty())
        *ppzStep = vAttr[0];
    return 0;
}

// Being related to an attribute is not enough: the face must also be in one of the lists that the
// attribute keeps. For a general step only the walls count and its two sides do not, while for a
// groove walls, bottom and top all count. Unknown types and exceptions give false.
bool st_IsFeatureFace(int iAttrType, AX_ELEMENT* pzFace)
{
    static const char* const acName = "st_IsFeatureFace";
    try {
        switch (iAttrType) {
        case ST_STEP_TYPE_STEP: {
            AX_ELEMENT* pzStep = nullptr;
            if (sp_GetRelatedStepAttr(pzFace, &pzStep) != 0)
                AX_RAISE("sp_GetRelatedStepAttr");
            return pzStep != nullptr && steprm::Contains(StepFaces(pzStep), pzFace);
        }
        case ST_STEP_TYPE_GENERAL_STEP:
            for (AX_ELEMENT* pzStep : steprm::RelatedGeneralSteps(pzFace))
                if (steprm::Contains(steprm::ReadGeneralStep(pzStep).vWall, pzFace))
                    return true;
            return false;
        case ST_STEP_TYPE_GROOVE:
            for (AX_ELEMENT* pzGroove : steprm::RelatedGrooves(pzFace)) {
                const steprm::Groove z = steprm::ReadGroove(pzGroove);
                if (steprm::Contains(z.vWall, pzFace) || steprm::Contains(z.vBottom, pzFace) ||
                    steprm::Contains(z.vTop, pzFace))
                    return true;
            }
            return false;
        default:
            return false;
        }
    } catch (...) {
        ax_Warn(acName, 99, "exception");
        return false;
    }
}

// Looks at the neighbours of one face that has just joined a set and proposes faces from which the
// set should grow further. A neighbour on a step brings in all faces of that step, so that the
// step is not cut apart; a closed neighbour brings in itself; other neighbours add nothing. Only
// step attributes are looked up, also when the caller is collecting grooves or general steps.
int st_AddSurroundingStepFace(AX_ELEMENT* pzFace, const st_ElementIdSet& setFace, const ST_FACE_SETS& vSet,
                              st_ElementIdSet* psetNextFront)
{
    static const char* const acName = "st_AddSurroundingStepFace";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        for (AX_ELEMENT* pzNear : st_Collect("ax_GetFaceAllConnectedFaces", [&](int* pn, AX_ELEMENT*** papz) {
                 return ax_GetFaceAllConnectedFaces(pzFace, pn, papz);
             })) {
            AX_ELEMENT* pzStep = nullptr;
            if (sp_GetRelatedStepAttr(pzNear, &pzStep) != 0) {
                ax_Warn(acName, 11, "sp_GetRelatedStepAttr");
                // A failed lookup is treated as no step, so the neighbour still gets the test for
                // a closed face below.
                pzStep = nullptr;
            }
            if (pzStep != nullptr) {
                // A step face that is already in this set or in another one proposes nothing. It
                // still skips the closed test, since that is meant for faces without a step.
                if (setFace.count(pzNear) == 0 && !InAnySet(vSet, pzNear))
                    for (AX_ELEMENT* p : StepFaces(pzStep))
                        psetNextFront->insert(p);
                continue;
            }
            int bClosed = 0;
            if (ax_ckfccl2(pzNear, 0, &bClosed) != 0) {
                ax_Warn(acName, 12, "ax_ckfccl2");
                bClosed = 0;
            }
            // Added without looking at the existing sets; st_CollectStepFaces filters the
            // proposals before it uses them.
            if (bClosed != 0)
                psetNextFront->insert(pzNear);
        }
        return 0;
    });
}

// Starts with the feature's own faces, adds their direct neighbours, and goes on only from the
// faces that st_AddSurroundingStepFace proposes. Faces held by an earlier set are left out
// throughout, which keeps the sets disjoint.
int st_CollectStepFaces(AX_ELEMENT* pzAttr, int iAttrType, st_ElementIdSet* psetFace, const ST_FACE_SETS& vSet)
{
    static const char* const acName = "st_CollectStepFaces";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        Faces vOwn;
        if (iAttrType == ST_STEP_TYPE_GENERAL_STEP) {
            const steprm::GeneralStep z = steprm::ReadGeneralStep(pzAttr);
            vOwn = z.vWall;
            vOwn.insert(vOwn.end(), z.vSide[0].begin(), z.vSide[0].end());
            vOwn.insert(vOwn.end(), z.vSide[1].begin(), z.vSide[1].end());
        } else if (iAttrType == ST_STEP_TYPE_GROOVE) {
            const steprm::Groove z = steprm::ReadGroove(pzAttr);
            vOwn = z.vWall;
            vOwn.insert(vOwn.end(), z.vBottom.begin(), z.vBottom.end());
            vOwn.insert(vOwn.end(), z.vTop.begin(), z.vTop.end());
        } else if (iAttrType == ST_STEP_TYPE_STEP) {
            vOwn = StepFaces(pzAttr);
        } else {
            // Raised before anything is inserted, so psetFace is unchanged for an unknown type.
            AX_RAISE("Illegal attribute type");
        }
        for (AX_ELEMENT* p : vOwn)
            if (!InAnySet(vSet, p))
                psetFace->insert(p);
        // With an empty set on entry, this means that all the feature's faces already belong to
        // earlier sets. The caller then skips the attribute, because it will be removed together
        // with those sets.
        if (psetFace->empty())
            return 0;
        // A copy is needed because psetFace grows while the front is walked. Example: the feature
        // is face A, which touches B, and B touches C and D, where C is closed and D is neither
        // closed nor on a step. B joins as a neighbour, C is proposed and becomes the next front,
        // and then the neighbours of C join. D stays out unless it touches A or C.
        st_ElementIdSet setFront = *psetFace;
        while (!setFront.empty()) {
            st_ElementIdSet setNext;
            for (AX_ELEMENT* pzFace : setFront)
                for (AX_ELEMENT* pzNear : st_Collect("ax_GetFaceAllConnectedFaces", [&](int* pn, AX_ELEMENT*** papz) {
                         return ax_GetFaceAllConnectedFaces(pzFace, pn, papz);
                     })) {
                    if (psetFace->count(pzNear) != 0 || InAnySet(vSet, pzNear))
                        continue;
                    psetFace->insert(pzNear);
                    if (st_AddSurroundingStepFace(pzNear, *psetFace, vSet, &setNext) != 0)
                        ax_Warn(acName, 11, "st_AddSurroundingStepFace");
                }
            // Only faces not yet collected grow the set further.
            st_ElementIdSet setNew;
            // A proposed face may meanwhile have joined as a direct neighbour of another front
            // face; it is then in the set already and starts no new round. As each new front holds
            // only faces that were just added, the loop ends once no more can be found.
            for (AX_ELEMENT* p : setNext)
                if (psetFace->count(p) == 0 && !InAnySet(vSet, p)) {
                    psetFace->insert(p);
                    setNew.insert(p);
                }
            setFront.swap(setNew);
        }
        return 0;
    });
}

// Joins the new set with every existing set that it touches along a boundary edge, so that
// neighbouring features are tried together. If the new set touches none, both arguments stay as
// they are and the caller appends the new set itself.
int st_MergeFaces2ConnectableFaceSets(ST_FACE_SETS* pvSet, st_ElementIdSet* psetNew)
{
    static const char* const acName = "st_MergeFaces2ConnectableFaceSets";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        if (pvSet->empty() || psetNew->empty())
            return 0;
        Faces vFace(psetNew->begin(), psetNew->end());
        const Faces vBoundary = st_Collect("ax_GetBoundaryEdgesOfConnectedFaces", [&](int* pn, AX_ELEMENT*** papz) {
            return ax_GetBoundaryEdgesOfConnectedFaces(static_cast<int>(vFace.size()), vFace.data(), pn, papz);
        });
        // An ordered set holds each index once, however many edges two sets share, and its first
        // entry is the lowest index, which becomes the target of the merge.
        std::set<size_t> setIndex;
        for (AX_ELEMENT* pzEdge : vBoundary)
            for (AX_ELEMENT* pzFace : st_Collect("ax_GetEdgeAllFace", [&](int* pn, AX_ELEMENT*** papz) {
                     return ax_GetEdgeAllFace(pzEdge, pn, papz);
                 }))
                for (size_t i = 0; i < pvSet->size(); ++i)
                    if ((*pvSet)[i].count(pzFace) != 0) {
                        setIndex.insert(i);
                        // The sets are disjoint, so a face can be found in one of them at most.
                        break;
                    }
        if (setIndex.empty())
            return 0;
        const size_t iFirst = *setIndex.begin();
        (*pvSet)[iFirst].insert(psetNew->begin(), psetNew->end());
        // Emptying the new set tells the caller that it has been absorbed and must not be
        // appended.
        psetNew->clear();
        // The new set can link sets that were separate so far. If it touches sets 0 and 2 of
        // three, set 0 receives the new faces and those of set 2. Set 2 is emptied but not erased,
        // because erasing would shift the indices still to be visited; the vector keeps its size
        // of three and the later loop skips the empty entry.
        for (size_t j : setIndex) {
            if (j == iFirst)
                continue;
            (*pvSet)[iFirst].insert((*pvSet)[j].begin(), (*pvSet)[j].end());
            (*pvSet)[j].clear();
        }
        return 0;
    });
}

// Divides self-intersecting inner loops first and self-intersecting faces afterwards, limited to
// what the removal changed. With no such faces it succeeds without doing anything.
int st_HealResultOfStepRemoval(_AX_BODY* pzBody, const SpModifiedFaceSet& setModified, int32_t iMaxFaceIdBefore)
{
    static const char* const acName = "st_HealResultOfStepRemoval";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        const auto Collect = [&]() {
            return st_Collect("sp_CollectNewAndModifiedFacesInBody", [&](int* pn, AX_ELEMENT*** papz) {
                return sp_CollectNewAndModifiedFacesInBody(pzBody, setModified, iMaxFaceIdBefore, pn, papz);
            });
        };
        Faces vFace = Collect();
        if (!vFace.empty() && ax_DivideSelfIntInnerLoopInFaces(static_cast<int>(vFace.size()), vFace.data()) != 0)
            AX_RAISE("ax_DivideSelfIntInnerLoopInFaces");
        // Collected again because the first division may have replaced or added faces, which would
        // leave the earlier list out of date.
        vFace = Collect();
        if (!vFace.empty()) {
            // The second division takes a body and a filter of face ids, unlike the first one,
            // which takes the faces themselves.
            std::vector<int32_t> viId;
            for (AX_ELEMENT* p : vFace)
                viId.push_back(steprm::IdOf(p));
            if (ax_DivideSelfIntFaceInBodyWithFilter(AsElement(pzBody), 3, static_cast<int>(viId.size()),
                                                     viId.data()) != 0)
                AX_RAISE("ax_DivideSelfIntFaceInBodyWithFilter");
        }
        return 0;
    });
}

int st_JoinEdgesSplitAtOldCorners(_AX_BODY* pzBody, const SpModifiedFaceSet& setModified, int32_t iMaxFaceIdBefore)
{
    static const char* const acName = "st_JoinEdgesSplitAtOldCorners";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        Faces vFace = st_Collect("sp_CollectNewAndModifiedFacesInBody", [&](int* pn, AX_ELEMENT*** papz) {
            return sp_CollectNewAndModifiedFacesInBody(pzBody, setModified, iMaxFaceIdBefore, pn, papz);
        });
        if (!vFace.empty() && ax_ConnectTanCrvInFaces(static_cast<int>(vFace.size()), vFace.data()) != 0)
            AX_RAISE("ax_ConnectTanCrvInFaces");
        return 0;
    });
}

// The highest face id is read before the recording starts, and m_pzCallback is assigned last. A
// failure on the way leaves it null, which Join later reports as an error. The callback holds the
// address of m_setModified, so the object must stay in place while it records.
StSplitEdgeJoiner::StSplitEdgeJoiner(_AX_BODY* pzBody) : m_pzBody(pzBody)
{
    KXU_GUARD_RC("StSplitEdgeJoiner::StSplitEdgeJoiner", 99, [&]() -> int {
        if (ax_GetBodyMaxElementIndex(pzBody, AX_TYPE_FACE, &m_iMaxFaceId) != 0)
            return ax_Fail("StSplitEdgeJoiner::StSplitEdgeJoiner", 11, "ax_GetBodyMaxElementIndex");
        std::unique_ptr<vuq::KacElementModifyCallBack> pzCallback(new vuq::KacElementModifyCallBack);
        pzCallback->Set(AX_MODIFY_KIND_FACE, sp_StoreModifiedFaceCB, &m_setModified);
        m_pzCallback = std::move(pzCallback);
        return 0;
    });
}

// Defined here, where KacElementModifyCallBack is a complete type, as the unique_ptr needs for
// deleting it. Destroying the object without calling Join leaves the edges unjoined.
StSplitEdgeJoiner::~StSplitEdgeJoiner() = default;

int StSplitEdgeJoiner::Join()
{
    static const char* const acName = "StSplitEdgeJoiner::Join";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        // Without the recording the changed faces are unknown.
        if (m_pzCallback == nullptr)
            return ax_Fail(acName, 11, "not recording");
        // Dropping the callback first keeps the joining from writing to the set it is reading. It
        // also means that Join works once per object: a second call finds no callback and fails.
        m_pzCallback.reset();
        return st_JoinEdgesSplitAtOldCorners(m_pzBody, m_setModified, m_iMaxFaceId);
    });
}

static int st_RemoveStepRun(AX_ELEMENT* pzAttr)
{
    static const char* const acName = "sp_RemoveStep";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        // The mode holds until the lambda returns, so the early failure returns below restore it
        // as well.
        FillHoleScope zFillHole(1);
        int nFace = 0;
        AX_ELEMENT** apzFace = nullptr;
        const int iRead = sp_GetInfoStepAttr(pzAttr, &nFace, &apzFace);
        // After a failed read the count is not relied on: the array is passed on with length 0,
        // and the error is returned only after that.
        Faces vFace = st_Take(iRead == 0 ? nFace : 0, apzFace);
        if (iRead != 0)
            return ax_Fail(acName, 10, "sp_GetInfoStepAttr");
        double adTol[3] = {0.0, 0.0, 0.0};
        if (ax_GetTol(adTol) != 0)
            return ax_Fail(acName, 20, "ax_GetTol");
        if (ax_RemoveFacesWithFix3(adTol, static_cast<int>(vFace.size()), Data(vFace),
                                   st_GetRemovalFillMode(ST_STEP_TYPE_STEP), 0, 0, 1, 0, nullptr, nullptr) != 0)
            return ax_Fail(acName, 30, "ax_RemoveFacesWithFix3");
        return 0;
    });
}

int sp_RemoveStep(AX_ELEMENT* pzAttr)
{
    // The body is looked up while the arguments are evaluated, thus before the removal, which may
    // delete the attribute.
    return ksp_RunOrTakeBack("sp_RemoveStep", ksp_BodyOfElement(pzAttr), SP_STEP_RC_NON_FINITE_STEP,
                             [&] { return st_RemoveStepRun(pzAttr); });
}

// Only general steps read the options, so pzOpt may be null for grooves and steps but not for
// them. An unknown type does nothing and counts as success.
int st_RemoveOneStepFeature(AX_ELEMENT* pzAttr, int iAttrType, AX_SP_STEP_REMOVAL_OPTION* pzOpt)
{
    static const char* const acName = "st_RemoveOneStepFeature";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        switch (iAttrType) {
        case ST_STEP_TYPE_GENERAL_STEP:
            if (pzOpt == nullptr)
                AX_RAISE("pzOpt");
            if (sp_RemoveGeneralStep(pzAttr, nullptr, pzOpt->iTargetSide) != 0)
                AX_RAISE("sp_RemoveGeneralStep");
            return 0;
        case ST_STEP_TYPE_GROOVE:
            if (sp_RemoveGroove(pzAttr) != 0)
                AX_RAISE("sp_RemoveGroove");
            return 0;
        case ST_STEP_TYPE_STEP:
            if (sp_RemoveStep(pzAttr) != 0)
                AX_RAISE("sp_RemoveStep");
            return 0;
        default:
            return 0;
        }
    });
}

// Makes one pass over the features of a work body in the order given by the sort. A feature that
// cannot be removed produces a warning and does not stop the others, so a return of 0 does not
// prove that all are gone; for trial bodies TryFaceSet checks this through the face ids.
int st_RemoveStepInOneWorkBodyOnce(_AX_BODY* pzBody, int iAttrType, AX_SP_STEP_REMOVAL_OPTION* pzOpt)
{
    static const char* const acName = "st_RemoveStepInOneWorkBodyOnce";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        if (st_AttachLoopTypeAllInBody(pzBody) != 0)
            ax_Warn(acName, 1, "st_AttachLoopTypeAllInBody");
        int nAttr = 0;
        AX_ELEMENT** apzAttr = nullptr;
        const int iList = ax_GetAllAttributeTypeOwner(AsElement(pzBody), iAttrType, &nAttr, &apzAttr);
        Faces vAttr = st_Take(iList == 0 ? nAttr : 0, apzAttr);
        if (iList != 0)
            return ax_Fail(acName, 11, "ax_GetAllAttributeTypeOwner");
        // Must come before the ids are read, because the id list keeps the order that the array
        // has at that moment.
        if (st_SortAttributeByOrderOfEase(static_cast<int>(vAttr.size()), Data(vAttr)) != 0)
            return ax_Fail(acName, 12, "st_SortAttributeByOrderOfEase");
        std::vector<int32_t> viId;
        for (AX_ELEMENT* p : vAttr)
            viId.push_back(steprm::IdOf(p));
        // Removing one step can delete the attributes of others: by id.
        for (int32_t iId : viId) {
            // A null result means that an earlier removal in this pass already took the attribute
            // away, which is not an error.
            AX_ELEMENT* pzAttr = steprm::FindById(pzBody, AX_TYPE_ATTRIBUTE, iId);
            if (pzAttr != nullptr && st_RemoveOneStepFeature(pzAttr, iAttrType, pzOpt) != 0)
                ax_Warn(acName, 13, "st_RemoveOneStepFeature");
        }
        return 0;
    });
}

// Runs the whole sequence on one body, either the real one or the copy in a trial. The removal
// itself must succeed, whereas a failure in one of the follow-up stages is only warned about and
// leaves the removal in place.
int st_RemoveStepInOneWorkBody(_AX_BODY* pzBody, int iAttrType, AX_SP_STEP_REMOVAL_OPTION* pzOpt)
{
    static const char* const acName = "st_RemoveStepInOneWorkBody";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        const StBodyCurrent zCurrent(AsElement(pzBody));
        if (!zCurrent.Ok())
            AX_RAISE("ax_SetCurrentBody");
        KspAutoIsoEdgeExcept4BorderDeleter zDeleter;
        // Declared before the callback that writes to it, so it is destroyed after the callback on
        // every way out.
        SpModifiedFaceSet setModified;
        vuq::KacElementModifyCallBack zCallback;
        zCallback.Set(AX_MODIFY_KIND_FACE, sp_StoreModifiedFaceCB, &setModified);
        // Read before the removal, since afterwards the highest id may already belong to a new
        // face.
        int32_t iMaxFaceId = 0;
        if (ax_GetBodyMaxElementIndex(pzBody, AX_TYPE_FACE, &iMaxFaceId) != 0)
            AX_RAISE("ax_GetBodyMaxElementIndex");
        // Before the removal divides the closed faces around the features.
        KspClosedFacesToReclose zClosedFaces;
        const Faces vAround =
            steprm::FeatureFacesAndNeighbours(steprm::AttributesOfType(pzBody, iAttrType), iAttrType);
        if (zClosedFaces.Record(pzBody, steprm::ReachInBody(pzBody), &vAround) != 0)
            ax_Warn(acName, 14, "KspClosedFacesToReclose::Record");
        // Read once here; the merge further down is told whether this mode is 3.
        const int iFillMode = st_GetRemovalFillMode(iAttrType);
        switch (iAttrType) {
        case ST_STEP_TYPE_GENERAL_STEP:
            if (st_RemoveAllGeneralStepInOneWorkBody(pzBody, pzOpt) != 0)
                AX_RAISE("st_RemoveAllGeneralStepInOneWorkBody");
            break;
        case ST_STEP_TYPE_GROOVE:
            if (st_RemoveAllGrooveInOneWorkBody(pzBody) != 0)
                AX_RAISE("st_RemoveAllGrooveInOneWorkBody");
            break;
        case ST_STEP_TYPE_STEP:
            if (st_RemoveStepInOneWorkBodyOnce(pzBody, iAttrType, pzOpt) != 0)
                AX_RAISE("st_RemoveStepInOneWorkBodyOnce");
            break;
        default:
            AX_RAISE("unknown type");
        }
        // These stages build on one another: the callback is still recording, so faces changed by
        // the healing are in setModified when the merge runs, and those changed by the merge are
        // there for the joining. Each stage collects its faces anew instead of reusing an earlier
        // list.
        if (st_HealResultOfStepRemoval(pzBody, setModified, iMaxFaceId) != 0)
            ax_Warn(acName, 11, "st_HealResultOfStepRemoval");
        if (sp_MergeFacesRelated2ModifiedAndNewFacesAllInBody(pzBody, setModified, iMaxFaceId, iFillMode == 3 ? 1 : 0) !=
            0)
            ax_Warn(acName, 12, "sp_MergeFacesRelated2ModifiedAndNewFacesAllInBody");
        if (st_JoinEdgesSplitAtOldCorners(pzBody, setModified, iMaxFaceId) != 0)
            ax_Warn(acName, 13, "st_JoinEdgesSplitAtOldCorners");
        if (zClosedFaces.Reclose(pzBody) != 0)
            ax_Warn(acName, 15, "KspClosedFacesToReclose::Reclose");
        // Recording stops only after the last stage; clearing the callback earlier would hide the
        // changes of one stage from the next.
        zCallback.Clear();
        return 0;
    });
}

// Handles all features of one type in a body: lists and logs them, removes them directly or
// through trials, then counts the attributes that remain to find out how many were removed.
static int st_RemoveStepLikeAttrInBodyRun(_AX_BODY* pzBody, int iAttrType, AX_SP_STEP_REMOVAL_OPTION* pzOpt)
{
    static const char* const acName = "st_RemoveStepLikeAttrInBody";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        AX_ELEMENT* const pzBodyElm = AsElement(pzBody);
        const bool bGroove = iAttrType == ST_STEP_TYPE_GROOVE;
        if (ax_GetDebugLevel() > 0) {
            char acText[160];
            std::snprintf(acText, sizeof acText, "  Removing step in Body [%ld] (%s)",
                          static_cast<long>(steprm::IdOf(pzBodyElm)), BodyName(pzBody).c_str());
            ax_ReportStatus(acText);
        }
        if (ax_GetDebugLevel() > 3) {
            int nFree = 0;
            if (CountFreeEdges(pzBody, 0, 1, &nFree)) {
                char acText[80];
                std::snprintf(acText, sizeof acText, "Num free edge before step removal : %ld", static_cast<long>(nFree));
                ax_ShowMessageString(1, 4, acText);
            }
        }
        ax_ShowMessageString(0, 0, (">> processing step removal in body [" + BodyName(pzBody) + "]").c_str());
        int nAttr = 0;
        AX_ELEMENT** apzAttr = nullptr;
        const int iList = ax_GetAllAttributeTypeOwner(pzBodyElm, iAttrType, &nAttr, &apzAttr);
        const Faces vAttr = st_Take(iList == 0 ? nAttr : 0, apzAttr);
        if (iList != 0)
            return ax_Fail(acName, 12, "ax_GetAllAttributeTypeOwner");
        const int nDetected = static_cast<int>(vAttr.size());
        ax_LogEntityNumber(pzBodyElm, 3, bGroove ? "DetectedGroove" : "DetectedStep", 255, nDetected);
        // A body without features still gets both log entries, with 0 detected and 0 removed, and
        // skips the sets and trials.
        if (nDetected == 0) {
            ax_LogEntityNumber(pzBodyElm, 3, bGroove ? "RemovedGroove" : "RemovedStep", 255, 0);
            return 0;
        }
        const int iMode = st_GetRemovalCheckMode(iAttrType);
        int nRestored = 0;
        if (iMode <= 0) {
            if (st_RemoveStepInOneWorkBody(pzBody, iAttrType, pzOpt) != 0)
                return ax_Fail(acName, 11, "st_RemoveStepInOneWorkBody");
        } else {
            // Features are put into sets before any trial changes the body. Each attribute gives a
            // new set, is absorbed into sets it touches, or adds nothing because its faces are
            // already covered.
            ST_FACE_SETS vSet;
            for (AX_ELEMENT* pzAttr : vAttr) {
                st_ElementIdSet setFace;
                if (st_CollectStepFaces(pzAttr, iAttrType, &setFace, vSet) != 0)
                    return ax_Fail(acName, 13, "st_CollectStepFaces");
                if (setFace.empty())
                    continue;
                // A failure here is only a warning: a set that was not absorbed is appended as a
                // separate one. A failure to collect the faces, by contrast, ends the work on this
                // body.
                if (st_MergeFaces2ConnectableFaceSets(&vSet, &setFace) != 0)
                    ax_Warn(acName, 14, "st_MergeFaces2ConnectableFaceSets");
                if (!setFace.empty())
                    vSet.push_back(setFace);
            }
            if (!vSet.empty()) {
                const bool bShells = (iMode & ST_STEP_CHECK_SELF_INTERSECTING_SHELL) != 0;
                KspSelfIntersectingFacePairs mzPairs;
                // Taken before the first trial, so that self-intersections already present in the
                // body can be told from those a removal causes.
                if (bShells && sp_StoreOriginalFaceIdOfSelfIntersectingShell(pzBody, &mzPairs) != 0)
                    ax_Warn(acName, 15, "sp_StoreOriginalFaceIdOfSelfIntersectingShell");
                KspRestorationCounts mzCounts;
                {
                    st_FailedFaceCollector zCollector(pzBody);
                    // All sets are marked before the first trial, as an accepted trial may replace
                    // faces that a later marking would need.
                    if (sp_GetStepRemovalCheckMask() != 0)
                        for (const st_ElementIdSet& setFace : vSet)
                            if (zCollector.MarkFeatureFaces(setFace) != 0)
                                ax_Warn(acName, 16, "st_FailedFaceCollector::MarkFeatureFaces");
                    // Read before zManager exists, so that it tells whether somebody else had
                    // started the manager. Only the call that starts it here terminates it; ending
                    // one that an outer caller still uses would take it away from that caller.
                    const bool bManagerWasRunning = KelOriginalShapeManager::IsInitialized();
                    KelOriginalShapeManager zManager;
                    const bool bOwnManager = bShells && !bManagerWasRunning;
                    if (bOwnManager && zManager.Initialize() != 0)
                        ax_Warn(acName, 17, "KelOriginalShapeManager::Initialize");
                    int k = 0;
                    for (const st_ElementIdSet& setFace : vSet) {
                        // Sets emptied by merging are passed over and do not advance k.
                        if (setFace.empty())
                            continue;
                        // The progress text compares sets with detected attributes: five features
                        // merged into three sets are shown as 1/5 to 3/5.
                        TryFaceSet(pzBody, iAttrType, pzOpt, setFace, bShells ? &mzPairs : nullptr, ++k, nDetected,
                                   &mzCounts);
                    }
                    // The restore waits until all sets have been tried, because it needs the
                    // complete counts of rejected sets. Its number is used only if it reports that
                    // something was restored.
                    if (bShells) {
                        int bRestored = 0;
                        if (sp_RestoreAllIntersectGeometryInBody(pzBody, mzCounts, nullptr, &bRestored, &nRestored) !=
                            0)
                            ax_Warn(acName, 18, "sp_RestoreAllIntersectGeometryInBody");
                        if (bRestored == 0)
                            nRestored = 0;
                    }
                    if (bOwnManager && zManager.Terminate() != 0)
                        ax_Warn(acName, 19, "KelOriginalShapeManager::Terminate");
                }
            }
        }
        // The result comes from what is left and not from counting successful trials, since one
        // trial can remove several features. With 5 detected, 1 remaining and 1 restored, 3 are
        // logged as removed. With 2 detected, 2 remaining and 1 restored the difference would be
        // -1, which is raised to 0.
        int nRemain = 0;
        AX_ELEMENT** apzRemain = nullptr;
        const int iRemain = ax_GetAllAttributeTypeOwner(pzBodyElm, iAttrType, &nRemain, &apzRemain);
        // Only the count is of interest; the array is still handed to st_Take, also when the call
        // failed.
        st_Take(nRemain, apzRemain);
        if (iRemain != 0)
            return ax_Fail(acName, 12, "ax_GetAllAttributeTypeOwner");
        // The features whose removal a restore took back were not removed.
        const int nRemoved = std::max(0, nDetected - nRemain - nRestored);
        ax_LogEntityNumber(pzBodyElm, 3, bGroove ? "RemovedGroove" : "RemovedStep", 255, nRemoved);
        if (ax_ClearSbrepStructureInBody(pzBodyElm, 1) != 0)
            ax_Warn(acName, 20, "ax_ClearSbrepStructureInBody");
        if (ax_GetDebugLevel() > 3) {
            int nFree = 0;
            if (CountFreeEdges(pzBody, 1, 0, &nFree)) {
                char acText[80];
                std::snprintf(acText, sizeof acText, "Num free edge after step removal : %ld", static_cast<long>(nFree));
                ax_ShowMessageString(1, 4, acText);
            }
        }
        return 0;
    });
}

// The public functions for general steps, grooves and steps all come through here, so each runs
// under ksp_RunOrTakeBack for the whole body. For steps this nests, because sp_RemoveStep wraps
// every single removal again with its own return code.
int st_RemoveStepLikeAttrInBody(_AX_BODY* pzBody, int iAttrType, AX_SP_STEP_REMOVAL_OPTION* pzOpt)
{
    return ksp_RunOrTakeBack("st_RemoveStepLikeAttrInBody", AsElement(pzBody), SP_STEP_RC_NON_FINITE_IN_BODY,
                             [&] { return st_RemoveStepLikeAttrInBodyRun(pzBody, iAttrType, pzOpt); });
}

int sp_RemoveAllGeneralStepInBody(_AX_BODY* pzBody, const double* pdHeightLimit, int iTargetSide)
{
    static const char* const acName = "sp_RemoveAllGeneralStepInBody";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        if (pdHeightLimit == nullptr)
            return ax_Fail(acName, 99, "NULL pointer");
        // The options live on this stack frame, which is enough because the call returns only
        // after the work is finished. The limit is copied, so the caller's value is not touched.
        AX_SP_STEP_REMOVAL_OPTION zOpt;
        zOpt.dHeightLimit = *pdHeightLimit;
        zOpt.iTargetSide = iTargetSide;
        return st_RemoveStepLikeAttrInBody(pzBody, ST_STEP_TYPE_GENERAL_STEP, &zOpt);
    });
}

int sp_RemoveAllGrooveInBody(_AX_BODY* pzBody)
{
    // Null options are allowed here, since the groove path never reads them.
    return st_RemoveStepLikeAttrInBody(pzBody, ST_STEP_TYPE_GROOVE, nullptr);
}

int sp_RemoveAllStepInBody(_AX_BODY* pzBody)
{
    return st_RemoveStepLikeAttrInBody(pzBody, ST_STEP_TYPE_STEP, nullptr);
}

// Visits the bodies of the current model and removes steps only; general steps and grooves have to
// be removed body by body through their own functions.
int sp_RemoveAllStep()
{
    return ax_DoForAllPB(reinterpret_cast<AX_ELEMENT*>(ax_GetModel()), AX_LIST_MODEL_BODY, RemoveAllStepInBodyVisitor,
                         0, 0, 100);
}
