/*
 * Removes the features that the installed hooks find in a body, by default its round holes. A run
 * combines touching holes, lists the features, removes them and lists again to log how many went.
 * With check flags of 0 the removal works on the body itself; otherwise the face groups are
 * gathered first and each goes through its own trial body, where a failure costs that one hole and
 * not the run. The hooks are shared state of the process, so the scope classes must enclose the
 * call that is to use them. The public entry wraps the run so that a failing code also undoes what
 * was already changed.
 */
#include "vuq_simplify/hole_removal/sp_RemoveHoleInBody.h"

#include "vuq_simplify/fillet_removal/sp_StoreOriginalFaceIdOfSelfIntersectingShell.h"
#include "vuq_simplify/framework/KspAutoTakeBackRun.h"
#include "vuq_simplify/framework/sp_FailedElement.h"
#include "vuq_simplify/step_removal/sp_RemoveAllStep.h"
#include "vuq_simplify/framework/sp_SimplifySettings.h"
#include "vuq_simplify/hole_recognition/sp_CombineHoleAttr.h"
#include "vuq_simplify/hole_recognition/sp_GetAllHoleAttrInBody.h"
#include "vuq_simplify/hole_recognition/sp_GetInfoHoleAttr.h"
#include "vuq_simplify/hole_removal/KspBody4TryingHoleRemoval.h"
#include "vuq_simplify/hole_removal/sp_HoleRemovalSettings.h"
#include "vuq_simplify/hole_removal/st_RemoveHole.h"

#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_element/trial_body/KelOriginalShapeManager.h"
#include "vuq_file/log/processing/ax_LogXMLUtil.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_ShowMessageString.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/zb/er_stack.h"

#include <cstdio>
#include <list>
#include <string>
#include <vector>

namespace {

// Single-threaded like the rest of the hole removal.
SP_HOLE_FEATURE_LIST_GETTER g_pfGetAllHoleAttrInBody = sp_GetAllHoleAttrInBody;
SP_HOLE_FEATURE_FACE_GETTER g_pfGetInfoHoleAttr = sp_GetHoleFacesOfHoleAttr;
SP_HOLE_FEATURE_REMOVER g_pfRemoveHole = st_RemoveHole;

const char* const ST_SOURCE_NAME = "sp_RemoveHoleInBody";

// The listed features of the body; false when the list hook fails.
bool ListFeatures(AX_ELEMENT* pzBody, std::vector<AX_ELEMENT*>* pvAttr, int* pnCount)
{
    int nAttr = 0;
    AX_ELEMENT** apzAttr = nullptr;
    // The array goes to st_Take before the code is looked at, so one that came with a failing
    // listing is taken over as well. The count then reads 0, whatever the vector holds.
    const int iList = g_pfGetAllHoleAttrInBody(pzBody, &nAttr, &apzAttr);
    *pvAttr = st_Take(nAttr, apzAttr);
    *pnCount = iList == 0 ? static_cast<int>(pvAttr->size()) : 0;
    return iList == 0;
}

// Whether the list hook still gives a feature of the work body; a listing
// that fails counts as one left.
bool IsFeatureLeft(AX_ELEMENT* pzWorkBody)
{
    std::vector<AX_ELEMENT*> vAttr;
    int nAttr = 0;
    if (!ListFeatures(pzWorkBody, &vAttr, &nAttr)) {
        // The failure becomes the answer "one left", so its entries are taken off the error stack.
        // Answering true makes TryOneHole fail the hole instead of copying back a result nobody
        // could verify.
        erClear();
        return true;
    }
    for (AX_ELEMENT* pzAttr : vAttr)
        if (pzAttr != nullptr)
            return true;
    return false;
}

// The free edges of the body's faces, shown at debug level 4; nothing when
// they cannot be counted.
void ShowFreeEdgeCount(AX_ELEMENT* pzBody, const char* acWhen)
{
    // Returns before any counting, so levels up to 3 do not pay for collecting the edges.
    if (ax_GetDebugLevel() <= 3)
        return;
    int nFace = 0;
    AX_ELEMENT** apzFace = nullptr;
    if (ax_GetAllElement(pzBody, AX_LIST_BODY_FACE, &nFace, &apzFace) != 0) {
        // Takes over whatever the failed call may have allocated; the returned vector is dropped
        // at once.
        st_Take(nFace, apzFace);
        erClear();
        return;
    }
    const std::vector<AX_ELEMENT*> vFace = st_Take(nFace, apzFace);
    int nEdge = 0;
    AX_ELEMENT** apzEdge = nullptr;
    const int iRc = ax_CollectAllFreeEdgeInFaces2(static_cast<int>(vFace.size()), vFace.empty() ? nullptr : vFace.data(),
                                                  1, 0, &nEdge, &apzEdge);
    const std::vector<AX_ELEMENT*> vEdge = st_Take(nEdge, apzEdge);
    if (iRc != 0) {
        erClear();
        return;
    }
    // The fixed text with "before" is 36 characters and a 64-bit count adds at most 20, so 96
    // leaves room.
    char acText[96];
    std::snprintf(acText, sizeof acText, "Num free edge %s hole removal : %ld", acWhen,
                  static_cast<long>(vEdge.size()));
    ax_ShowMessageString(1, 4, acText);
}

std::string BodyName(AX_ELEMENT* pzBody)
{
    // Starts all zero, so a call that writes nothing reads as an empty name. A failed call and an
    // empty name both end as "(no name)".
    char acName[81] = {};
    if (ax_GetBodyName(reinterpret_cast<_AX_BODY*>(pzBody), acName) != 0 || acName[0] == '\0') {
        erClear();
        return "(no name)";
    }
    return acName;
}

// One hole on its own trial body. The face group is recorded as a failed
// hole unless the checked result was copied back.
void TryOneHole(AX_ELEMENT* pzBody, const ST_HOLE_FACE_GROUP& setGroup, KspSelfIntersectingFacePairs* pmzPairs,
                int k, int nDetected)
{
    static const char* const acName = ST_SOURCE_NAME;
    KspBody4TryingHoleRemoval zTrial;
    zTrial.SetSelfIntersectingFacePairs(pmzPairs);
    if (ax_GetDebugLevel() > 2) {
        char acText[64];
        std::snprintf(acText, sizeof acText, "Processing hole %ld/%ld", static_cast<long>(k),
                      static_cast<long>(nDetected));
        ax_ShowMessageString(0, 3, acText);
    }
    bool bFailed = false;
    // Stays 0 unless the result check itself refuses the trial; only then does a reason from the
    // check reach the failure record.
    int iReason = 0;
    // A trial that could not start or take its faces would copy an empty
    // result back over the hole: it fails instead.
    if (zTrial.Initialize() != 0) {
        // Each step of this chain runs only when the ones before it succeeded. A failure here sets
        // bFailed and falls through to the record and to Terminate instead of returning.
        ax_Warn(acName, 21, "zBody4TryingHole::Initialize");
        bFailed = true;
    } else if (zTrial.CopyTargetFaces(setGroup, true, nullptr) != 0) {
        ax_Warn(acName, 22, "zBody4TryingHole::CopyTargetFaces");
        bFailed = true;
    } else if (st_RemoveHoleInOneWorkBody(reinterpret_cast<AX_ELEMENT*>(zTrial.GetWorkBody())) != 0) {
        ax_Warn(acName, 23, "st_RemoveHoleInOneWorkBody");
        bFailed = true;
    } else if (IsFeatureLeft(reinterpret_cast<AX_ELEMENT*>(zTrial.GetWorkBody()))) {
        // The removal failed on the work body and was only logged: copying
        // the unchanged faces back would drop the feature from the body.
        ax_Warn(acName, 28, "st_RemoveHole");
        bFailed = true;
    } else {
        bool bUpdate = false;
        if (zTrial.IsResult2BeUpdated(&bUpdate, &iReason) != 0) {
            ax_Warn(acName, 24, "zBody4TryingHole::IsResult2BeUpdated");
            bFailed = true;
            // The check did not finish, so a reason it may have set is dropped. A plain refusal,
            // in the next branch, keeps its reason.
            iReason = 0;
        } else if (!bUpdate) {
            bFailed = true;
        } else {
            // The copied faces meet the body's own along the border, where
            // an edge may now run on between the same two faces.
            StSplitEdgeJoiner zJoiner(reinterpret_cast<_AX_BODY*>(pzBody));
            // From here the body itself changes; up to this point the removal has worked on the
            // trial's work body. zJoiner is constructed before this call, while the body still has
            // its old faces.
            if (zTrial.UpdateResult() != 0) {
                // The copy back undoes itself: the body keeps the hole.
                ax_Warn(acName, 25, "zBody4TryingHole::UpdateResult");
                bFailed = true;
                iReason = 0;
            } else if (zJoiner.Join() != 0) {
                // A failed join is only a warning: the result is already in the body, so bFailed
                // stays false and the hole is not recorded as failed.
                ax_Warn(acName, 29, "StSplitEdgeJoiner::Join");
            }
        }
    }
    if (bFailed) {
        if (sp_LogFailedFeatureRemoval(reinterpret_cast<_AX_BODY*>(pzBody), setGroup, 504, iReason) != 0)
            ax_Warn(acName, 26, "sp_LogFailedFeatureRemoval");
        ax_ShowMessageString(1, 3, "Failed");
    }
    // Reached after failed steps too, even a failed Initialize. It comes after the failure record,
    // and its own failure does not change the outcome for the hole.
    if (zTrial.Terminate() != 0)
        ax_Warn(acName, 27, "zBody4TryingHole::Terminate");
}

} // namespace

SP_HOLE_FEATURE_LIST_GETTER sp_GetHoleFeatureListGetter()
{
    return g_pfGetAllHoleAttrInBody;
}

SP_HOLE_FEATURE_FACE_GETTER sp_GetHoleFeatureFaceGetter()
{
    return g_pfGetInfoHoleAttr;
}

// The hook stays installed until the next set, so prefer SpHoleRemovalGetterScope for a single
// call. It must point to a real function, since ListFeatures calls it without a test.
void sp_SetHoleFeatureListGetter(SP_HOLE_FEATURE_LIST_GETTER pfGetter)
{
    g_pfGetAllHoleAttrInBody = pfGetter;
}

void sp_SetHoleFeatureFaceGetter(SP_HOLE_FEATURE_FACE_GETTER pfGetter)
{
    g_pfGetInfoHoleAttr = pfGetter;
}

SP_HOLE_FEATURE_REMOVER sp_GetHoleFeatureRemover()
{
    return g_pfRemoveHole;
}

void sp_SetHoleFeatureRemover(SP_HOLE_FEATURE_REMOVER pfRemover)
{
    g_pfRemoveHole = pfRemover;
}

// Fits sp_GetInfoHoleAttr to the hook's three parameters; the two further outputs are not asked
// for.
int sp_GetHoleFacesOfHoleAttr(AX_ELEMENT* pzAttr, int* pnFace, AX_ELEMENT*** papzFace)
{
    return sp_GetInfoHoleAttr(pzAttr, pnFace, papzFace, nullptr, nullptr);
}

// The initialisers read the old pair before the body installs the new one. Scopes may be nested as
// long as they end in reverse order, as local objects do.
SpHoleRemovalGetterScope::SpHoleRemovalGetterScope(SP_HOLE_FEATURE_LIST_GETTER pfList,
                                                   SP_HOLE_FEATURE_FACE_GETTER pfFace)
    : m_pfSavedList(sp_GetHoleFeatureListGetter()), m_pfSavedFace(sp_GetHoleFeatureFaceGetter())
{
    sp_SetHoleFeatureListGetter(pfList);
    sp_SetHoleFeatureFaceGetter(pfFace);
}

SpHoleRemovalGetterScope::~SpHoleRemovalGetterScope()
{
    sp_SetHoleFeatureFaceGetter(m_pfSavedFace);
    sp_SetHoleFeatureListGetter(m_pfSavedList);
}

// Saves the old remover in the initialiser, before the body replaces it.
SpHoleRemoverScope::SpHoleRemoverScope(SP_HOLE_FEATURE_REMOVER pfRemover) : m_pfSaved(sp_GetHoleFeatureRemover())
{
    sp_SetHoleFeatureRemover(pfRemover);
}

SpHoleRemoverScope::~SpHoleRemoverScope()
{
    sp_SetHoleFeatureRemover(m_pfSaved);
}

// Undoes nothing itself: it can return 11 or 12 with the body partly changed and relies on
// sp_RemoveHoleInBody to take that back.
static int st_RemoveHoleInBodyRun(AX_ELEMENT* pzBody)
{
    static const char* const acName = ST_SOURCE_NAME;
    // Turns a throw from anywhere in the run, such as the one for a null body, into code 99.
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        if (pzBody == nullptr)
            throw KxuRuntimeError("pzBody", __FILE__, __LINE__);
        ShowFreeEdgeCount(pzBody, "before");
        ax_ShowMessageString(0, 0, (">> processing hole removal in body [" + BodyName(pzBody) + "]").c_str());

        // Touching round holes become one, whatever kind is removed.
        if (sp_CombineHoleAttrInBody(pzBody, false) != 0)
            ax_Warn(acName, 10, "sp_CombineHoleAttrInBody");

        // Tells the kind by comparing the installed list hook with the default. It only chooses
        // the names under which the counts are logged.
        const bool bRoundHoles = g_pfGetAllHoleAttrInBody == &sp_GetAllHoleAttrInBody;
        std::vector<AX_ELEMENT*> vAttr;
        int nDetected = 0;
        if (!ListFeatures(pzBody, &vAttr, &nDetected))
            return ax_Fail(acName, 12, "sp_GetAllHoleAttrInBody");
        ax_LogEntityNumber(pzBody, 3, bRoundHoles ? "DetectedRoundHole" : "DetectedGenericHole", 255, nDetected);

        const int iFlags = sp_GetCheckFlags4HoleRemoval();
        if (iFlags == 0) {
            // A remover that fails on a single feature is logged and does not by itself make this
            // call fail; the feature then shows up in the second listing.
            if (st_RemoveHoleInOneWorkBody(pzBody) != 0)
                return ax_Fail(acName, 11, "st_RemoveHoleInOneWorkBody");
        } else {
            // Every group is gathered before the first trial changes the body.
            std::list<ST_HOLE_FACE_GROUP> lstGroup;
            for (AX_ELEMENT* pzAttr : vAttr) {
                if (pzAttr == nullptr)
                    continue;
                ST_HOLE_FACE_GROUP setGroup;
                if (st_CollectHoleFaces(pzAttr, &setGroup) != 0) {
                    // The hole gets no trial and no failure record but still counts as detected:
                    // with 3 detected and one skipped here, the progress texts read 1/3 and 2/3.
                    ax_Warn(acName, 13, "st_CollectHoleFaces");
                    continue;
                }
                lstGroup.push_back(setGroup);
            }
            if (nDetected > 0) {
                const bool bShells = (iFlags & SP_CHECK_EXTENDED_SELF_INTERSECTION) != 0;
                // Stays empty when the shell check is off, yet every trial gets its address. It
                // must therefore outlive the loop below.
                KspSelfIntersectingFacePairs mzPairs;
                if (bShells && sp_StoreOriginalFaceIdOfSelfIntersectingShell(reinterpret_cast<_AX_BODY*>(pzBody),
                                                                            &mzPairs) != 0)
                    ax_Warn(acName, 14, "sp_StoreOriginalFaceIdOfSelfIntersectingShell");
                // A store this call started ends with it, also when a trial
                // throws.
                struct OwnStore {
                    // False when the check is off or a store was already running; a caller's store
                    // is then used and left open. It stays true after a failed Initialize, so
                    // Terminate is still called.
                    bool bOwn;
                    KelOriginalShapeManager zStore;
                    ~OwnStore()
                    {
                        if (bOwn && zStore.Terminate() != 0)
                            ax_Warn(ST_SOURCE_NAME, 16, "KelOriginalShapeManager::Terminate");
                    }
                } zOwn{bShells && !KelOriginalShapeManager::IsInitialized(), {}};
                if (zOwn.bOwn && zOwn.zStore.Initialize() != 0)
                    ax_Warn(acName, 15, "KelOriginalShapeManager::Initialize");
                int k = 0;
                for (const ST_HOLE_FACE_GROUP& setGroup : lstGroup)
                    TryOneHole(pzBody, setGroup, &mzPairs, ++k, nDetected);
            }
        }

        // The first list dates from before the removal, so the body is listed afresh.
        std::vector<AX_ELEMENT*> vRemain;
        int nRemain = 0;
        if (!ListFeatures(pzBody, &vRemain, &nRemain))
            return ax_Fail(acName, 12, "sp_GetAllHoleAttrInBody");
        // The removed count is a difference, not a tally of successful trials: 5 detected and 2
        // still listed gives 3.
        ax_LogEntityNumber(pzBody, 3, bRoundHoles ? "RemovedRoundHole" : "RemovedGenericHole", 255,
                           nDetected - nRemain);
        ShowFreeEdgeCount(pzBody, "after");
        // Success means the run got to its end, not that every hole went: failed trials and
        // skipped holes still give 0.
        return 0;
    });
}

int sp_RemoveHoleInBody(AX_ELEMENT* pzBody, int /*iOption*/)
{
    return ksp_RunOrTakeBack(ST_SOURCE_NAME, pzBody, SP_HOLE_RC_NON_FINITE,
                             [&] { return st_RemoveHoleInBodyRun(pzBody); });
}
