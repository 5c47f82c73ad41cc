/*
 * Takes bosses and ribs off bodies and deletes the attributes that described them where a whole
 * boss-rib group goes. The removers for one body, one group or one rib wrap a static Run function
 * in ksp_RunOrTakeBack, so a nonzero result undoes that run, while a mere warning lets it finish
 * with 0. Boss-rib groups pass through st_RemoveBossAndRibTop, where the check mask decides
 * between direct work and a trial on copied faces; ribs and rib groups removed on their own go
 * straight to st_RemoveBossAndRib. Attribute handles can go stale when a run is undone from a
 * copy, so ids are noted before the first removal and handles are looked up again from them. The
 * spine and top areas must be prepared before the groups are read and clustered.
 */
#include "vuq_simplify/boss_rib/removal/sp_RemoveRib.h"

#include "vuq_simplify/boss_rib/attributes/sp_GetInfoBossAttr.h"
#include "vuq_simplify/boss_rib/attributes/sp_GetInfoRibAttr.h"
#include "vuq_simplify/boss_rib/attributes/sp_GetRelatedBossAttr.h"
#include "vuq_simplify/boss_rib/attributes/sp_HandleBossRibGroup.h"
#include "vuq_simplify/boss_rib/attributes/st_ModifySpineAreaOfRib.h"
#include "vuq_simplify/boss_rib/removal/KspBody4TryingBossRibRemoval.h"
#include "vuq_simplify/boss_rib/removal/st_BreakTopFaces4Removal.h"
#include "vuq_simplify/boss_rib/removal/st_GroupingNeighboringBossRibGroup.h"
#include "vuq_simplify/boss_rib/removal/st_RemoveBossAndRib.h"
#include "vuq_simplify/framework/KspAutoTakeBackRun.h"
#include "vuq_simplify/framework/sp_FailedElement.h"
#include "vuq_simplify/framework/sp_SimplifySettings.h"

#include "vuq_access/element_access/body_model/KacRollbackCurrentBody.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_element/brep_edit/add_copy/ax_MappingArray.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_element/element_ops/properties/ax_HandleAttributeProperty.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_file/log/processing/ax_LogXMLUtil.h"
#include "vuq_geometry/interface/fitting/gm_Params4FittingSurface.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_sbrep/ax_HandleSFace.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_utility/ax_ShowMessageString.h"

#include "mox_model/object/KxmAttribute.h"
#include "mox_model/object/KxmPropertyKey.h"
#include "vuq_access/model_data/KelElementCast.h"
#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_list/ax_ElementType.h"

#include "mox_utility/base/KxuGuard.h"

#include <cstdio>
#include <vector>

namespace {

// In seconds. The body-wide boss-rib run sets it only around its cluster loop; the spine and top
// preparation before that still works under the caller's limit.
constexpr int ST_FIT_TIME_LIMIT = 60;
constexpr int ST_LOG_INFO_TYPE = 3;
constexpr int ST_LOG_ENTITY_TYPE = 255;

// The surface-fitting time limit for a scope.
class st_FitTimeLimitScope {
public:
    // Reads the old limit first, then sets the new one even if that read failed.
    explicit st_FitTimeLimitScope(int iSeconds)
    {
        m_bSaved = gm_GetLimitTime4FittingSurface(&m_iSaved) == 0;
        gm_SetLimitTime4FittingSurface(iSeconds);
    }
    ~st_FitTimeLimitScope()
    {
        // When the old limit could not be read there is nothing valid to put back: m_iSaved may
        // still be its start value -1, so the new limit stays in force.
        if (m_bSaved)
            gm_SetLimitTime4FittingSurface(m_iSaved);
    }
    // A copy would write the saved limit back a second time, possibly after someone else had
    // changed it.
    st_FitTimeLimitScope(const st_FitTimeLimitScope&) = delete;
    st_FitTimeLimitScope& operator=(const st_FitTimeLimitScope&) = delete;

private:
    int m_iSaved = -1;
    bool m_bSaved = false;
};

// A query of attributes (count and array out); a failure raises acCallee.
template <class F>
st_AttrList Query(const char* acCallee, F&& fnQuery)
{
    // fnQuery fills the count and the array and returns 0 on success. The name in acCallee is only
    // used for the report.
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    const int iRc = fnQuery(&n, &apz);
    // The array is handed over before the result is judged, so it is not left behind by the raise
    // below. After a failure the count may be meaningless and 0 is used instead.
    st_AttrList v = st_TakeAttrs(iRc == 0 ? n : 0, apz);
    if (iRc != 0)
        AX_RAISE(acCallee);
    return v;
}

// Adapts the queries that take a body, a count and an array to Query. pfQuery and acCallee must
// belong together, or a failure is reported under the wrong name.
st_AttrList AllOfBody(AX_ELEMENT* pzBody, int (*pfQuery)(AX_ELEMENT*, int*, AX_ELEMENT***), const char* acCallee)
{
    return Query(acCallee, [&](int* pn, AX_ELEMENT*** papz) { return pfQuery(pzBody, pn, papz); });
}

// Raises when the ribs cannot be read, so a removal does not start on an incomplete set.
// st_RemoveBossRibGroupAttr calls the same query itself because there a failure is only a warning.
st_AttrList ChildRibs(AX_ELEMENT* pzRibGroup)
{
    return Query("sp_GetRibGroupChildRibAttr",
                 [&](int* pn, AX_ELEMENT*** papz) { return sp_GetRibGroupChildRibAttr(pzRibGroup, pn, papz); });
}

// Query handles one array per call and this call yields two, so the same pattern is written out
// here. Both lists are replaced, not extended, and both arrays are taken over before a failure is
// raised.
void BossesAndRibGroups(AX_ELEMENT* pzGroup, st_AttrList* pvBoss, st_AttrList* pvRibGroup)
{
    int nBoss = 0, nRibGroup = 0;
    AX_ELEMENT** apzBoss = nullptr;
    AX_ELEMENT** apzRibGroup = nullptr;
    const int iRc = sp_GetBossRibGroupRelatedAttr(pzGroup, &nBoss, &apzBoss, &nRibGroup, &apzRibGroup);
    *pvBoss = st_TakeAttrs(iRc == 0 ? nBoss : 0, apzBoss);
    *pvRibGroup = st_TakeAttrs(iRc == 0 ? nRibGroup : 0, apzRibGroup);
    if (iRc != 0)
        AX_RAISE("sp_GetBossRibGroupRelatedAttr");
}

// The face lists of a keyed rib or boss whose copies must name the copies
// of its faces.
const char* const g_aacFaceListKey[] = {
    "$RibSpineFace",    "$RibSpineFringeFace", "$RibSideWallFace0",    "$RibSideWallFace1",
    "$RibSideWallFringeFace0", "$RibSideWallFringeFace1", "$TopFaces", "$HoleFaces",
    "$RootFringeFaces", "$TipFringeFaces",
};

// MapToCopies asks bosses and ribs alike for the ten keys above, so a key that does not belong to
// the kind of attribute has to read as an empty list. The start values 0 and null stand for that.
std::vector<AX_ELEMENT*> ReadList(AX_ELEMENT* pzAttr, const char* acKey)
{
    const mox::KxmSmartPtr<mox::KxmAttribute> pz = vuq::KelElementCast::GetQox3Attribute(pzAttr);
    if (pz.IsNull())
        AX_RAISE("GetQox3Attribute");
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    Ax_GetElementPropertyWithKey(pz, mox::KxmPropertyKey(acKey), &n, &apz);
    return st_Take(n, apz);
}

// The copies of the set's own attributes in the work body, their face
// lists naming the faces' copies. False when an attribute or one of its
// faces has no copy: the trial cannot remove that feature as it is.
bool MapToCopies(const st_AttrList& vOriginal, const AX_MAPPING_ARRAY& zMapping, st_AttrList* pvCopy)
{
    // The copies are appended in the order of the originals. On false, pvCopy may be partly filled
    // and some copies already rewritten, so the caller must give up the whole trial.
    for (AX_ELEMENT* pzAttr : vOriginal) {
        AX_ELEMENT* const pzCopy = zMapping.Find(AX_MAPPING_ARRAY::ATTRIBUTE, pzAttr);
        if (pzCopy == nullptr)
            return false;
        int nAttached = 0;
        AX_ELEMENT** apzAttached = nullptr;
        const int iAttached = ax_GetAttrAllElements(pzAttr, &nAttached, &apzAttached);
        const std::vector<AX_ELEMENT*> vAttached = st_Take(iAttached == 0 ? nAttached : 0, apzAttached);
        if (iAttached != 0)
            AX_RAISE("ax_GetAttrAllElements");
        // Checks the faces the attribute is attached to, which need not appear in the keyed lists
        // below. Null entries, elements whose type cannot be read and elements other than faces
        // are passed over.
        for (AX_ELEMENT* pzElement : vAttached) {
            char cType = 0;
            if (pzElement != nullptr && ax_GetElementType(pzElement, &cType) == 0 && cType == AX_TYPE_FACE &&
                zMapping.Find(AX_MAPPING_ARRAY::FACE, pzElement) == nullptr)
                return false;
        }
        for (const char* acKey : g_aacFaceListKey) {
            // What the copy's list holds now. It is also the old value that the replacement below
            // has to be given.
            std::vector<AX_ELEMENT*> vStale = ReadList(pzCopy, acKey);
            std::vector<AX_ELEMENT*> vNew;
            // Keeps the order of the original list. If the original names faces A and B with
            // copies A' and B', vNew becomes A', B'; a copy still naming A, B is rewritten, one
            // already naming A', B' is left alone.
            for (AX_ELEMENT* pzFace : ReadList(pzAttr, acKey)) {
                AX_ELEMENT* const pzFaceCopy = zMapping.Find(AX_MAPPING_ARRAY::FACE, pzFace);
                if (pzFaceCopy == nullptr)
                    return false;
                vNew.push_back(pzFaceCopy);
            }
            // Also true when both lists are empty, so a key the attribute does not use is not
            // written to its copy.
            if (vStale == vNew)
                continue;
            if (ax_ReplaceElementPropertyWithKey(pzCopy, acKey, static_cast<int>(vStale.size()), vStale.data(),
                                                 static_cast<int>(vNew.size()), vNew.data()) != 0)
                AX_RAISE("ax_ReplaceElementPropertyWithKey");
        }
        pvCopy->push_back(pzCopy);
    }
    return true;
}

// Frees the mapping when the block in TrySet ends, whichever branch was taken: after the
// copy-back, but before the trial body is terminated.
struct MappingHolder {
    AX_MAPPING_ARRAY* p = nullptr;
    ~MappingHolder() { ax_FreeMappingArray(&p); }
};

// One set on a trial body: true when the result was copied back.
bool TrySet(const st_AttrList& vBoss, const st_AttrList& vRib, bool bExtract, SP_EXTRACTION_DATA* pzData,
            const st_ElementIdSet& setFace, int* piReason)
{
    // Warnings here carry the name of the calling function. Numbers 21 to 26 tell the trial's
    // steps apart from the caller's own 27 to 29.
    static const char* const acName = "st_RemoveBossAndRibTop";
    KspBody4TryingBossRibRemoval zTrial;
    // bUpdate is the verdict that the result is worth keeping; bUpdated says that it really
    // reached the original. Only the second is returned, so an accepted result whose copy-back
    // fails counts as not removed.
    bool bUpdate = false;
    bool bUpdated = false;
    if (zTrial.Initialize() != 0) {
        ax_Warn(acName, 21, "KspBody4TryingBossRibRemoval::Initialize");
    } else {
        MappingHolder zMapping;
        st_AttrList vTrialBoss, vTrialRib;
        // The mapping leads from originals to copies. It is needed because the attributes passed
        // in belong to the original body, while the removal must work on those of the work body.
        if (zTrial.CopyTargetFaces(setFace, true, &zMapping.p) != 0) {
            ax_Warn(acName, 22, "KelBody4Trial::CopyTargetFaces");
        } else if (zMapping.p == nullptr || !MapToCopies(vBoss, *zMapping.p, &vTrialBoss) ||
                   !MapToCopies(vRib, *zMapping.p, &vTrialRib)) {
            ax_Warn(acName, 23, "AX_MAPPING_ARRAY");
        } else {
            // The removal reads the current body's largest ids, and the
            // checks of the result make elements in the current body.
            vuq::KacRollbackCurrentBody zWork(zTrial.GetWorkBody());
            // Receives the copied attributes, never vBoss and vRib themselves. zWork ends with
            // this branch, so the previous current body is back before UpdateResult runs.
            const int iRc = st_RemoveBossAndRib(vTrialBoss, vTrialRib, bExtract, pzData);
            if (iRc != 0) {
                // Logs the removal's own return code as the warning number, unlike the fixed
                // numbers of the other steps.
                ax_Warn(acName, iRc, "st_RemoveBossAndRib");
            } else if (zTrial.IsResult2BeUpdated(&bUpdate, piReason) != 0) {
                ax_Warn(acName, 24, "KelBody4Trial::IsResult2BeUpdated");
                // The check may have set the flag before it failed; without this reset an
                // unverified result could be copied back.
                bUpdate = false;
            }
        }
        // A failed copy-back leaves the original as it was: the set is not
        // removed and its attributes must stay.
        if (bUpdate) {
            if (zTrial.UpdateResult() != 0)
                ax_Warn(acName, 25, "KspBody4TryingBossRibRemoval::UpdateResult");
            else
                bUpdated = true;
        }
    }
    // Reached after a failed Initialize too. A failure here only warns, because by now the result
    // has either been copied back or dropped.
    if (zTrial.Terminate() != 0)
        ax_Warn(acName, 26, "KspBody4TryingBossRibRemoval::Terminate");
    return bUpdated;
}

// ax_DoForAll calls its visitor with the element alone, so this fixes the other two arguments to
// no extraction and no extraction data.
int RemoveAllBossRibGroupInBodyVisitor(AX_ELEMENT* pzBody)
{
    return sp_RemoveAllBossRibGroupInBody(pzBody, false, nullptr);
}

} // namespace

int st_RemoveBossAndRibTop(const st_AttrList& vBoss, const st_AttrList& vRib, bool bExtract,
                           SP_EXTRACTION_DATA* pzData)
{
    static const char* const acName = "st_RemoveBossAndRibTop";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        // Without checks the set is removed on the body itself. A failure then raises and gives
        // 99, whereas a refused trial below gives -1.
        if (sp_GetBossRibRemovalCheckMask() <= 0) {
            if (st_RemoveBossAndRib(vBoss, vRib, bExtract, pzData) != 0)
                AX_RAISE("st_RemoveBossAndRib");
            return 0;
        }
        st_ElementIdSet setFace;
        // A failed collection rules out the trial, but the faces found so far stay in setFace and
        // still serve the failure log below.
        bool bComplete = st_CollectAllRelatedFacesInBossRib(vBoss, vRib, st_ElementIdSet(), setFace, false) == 0;
        if (!bComplete)
            ax_Warn(acName, 28, "st_CollectAllRelatedFacesInBossRib");
        // A trial copies the faces of one body; a set reaching into another
        // body cannot be tried (nor copied back) as a whole.
        if (bComplete && !setFace.empty()) {
            // The body of the first face is the yardstick; the other faces must lie in the same
            // one.
            _AX_BODY* pzBody = nullptr;
            if (ax_GetElementBody(*setFace.begin(), &pzBody) != 0 ||
                !st_AllFacesInBody(std::vector<AX_ELEMENT*>(setFace.begin(), setFace.end()), pzBody)) {
                ax_Warn(acName, 29, "faces of several bodies");
                bComplete = false;
            }
        }
        // Stays 0 if no trial is run or the trial ends before its result is checked, so the log
        // carries a reason only when the check supplied one.
        int iReason = 0;
        if (bComplete && TrySet(vBoss, vRib, bExtract, pzData, setFace, &iReason))
            return 0;
        // Reached when the trial was skipped, refused or failed. The body to log under is found
        // through a face, so an empty set leaves no entry.
        if (!setFace.empty()) {
            _AX_BODY* pzBody = nullptr;
            if (ax_GetElementBody(*setFace.begin(), &pzBody) != 0)
                AX_RAISE("ax_GetElementBody");
            if (pzBody != nullptr && sp_LogFailedFeatureRemoval(pzBody, setFace, AX_SP_BOSS_RIB_GROUP, iReason) != 0)
                ax_Warn(acName, 27, "sp_LogFailedFeatureRemoval");
        }
        ax_ShowMessageString(1, 3, "Failed");
        // Returned without a raise so that the cluster loop can go on with the next set.
        // st_RemoveBossRibGroupRun turns the same value into an error, because there the one group
        // is the whole job.
        return -1;
    });
}

int st_RemoveBossRibGroupAttr(AX_ELEMENT** ppzGroup)
{
    static const char* const acName = "st_RemoveBossRibGroupAttr";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        AX_CHECK(ppzGroup);
        st_AttrList vBoss, vRibGroup;
        // Read before anything is deleted, because the bosses and rib groups are reached through
        // the group attribute. Deletion then runs from the inside out: steps before their boss,
        // ribs before their rib group, the boss-rib group last.
        BossesAndRibGroups(*ppzGroup, &vBoss, &vRibGroup);
        // Takes the handle by value, so the lists keep their old entries; they must not be used
        // after the deletion. A failed deletion only warns and the rest still go.
        const auto Delete = [&](AX_ELEMENT* pzAttr) {
            if (ax_delatr(&pzAttr) != 0)
                ax_Warn(acName, 1, "ax_delatr");
        };
        // A boss's steps describe what went with it: related to nothing
        // they would be left as stray features.
        for (AX_ELEMENT* pzBoss : vBoss) {
            int nStep = 0;
            AX_ELEMENT** apzStep = nullptr;
            const int iRc = sp_GetBossStepAttr(pzBoss, &nStep, &apzStep);
            const st_AttrList vStep = st_TakeAttrs(iRc == 0 ? nStep : 0, apzStep);
            // The boss is deleted even if its steps could not be read.
            if (iRc != 0)
                ax_Warn(acName, 3, "sp_GetBossStepAttr");
            for (AX_ELEMENT* pzStep : vStep)
                Delete(pzStep);
            Delete(pzBoss);
        }
        for (AX_ELEMENT* pzRibGroup : vRibGroup) {
            int nRib = 0;
            AX_ELEMENT** apzRib = nullptr;
            const int iRc = sp_GetRibGroupChildRibAttr(pzRibGroup, &nRib, &apzRib);
            const st_AttrList vRib = st_TakeAttrs(iRc == 0 ? nRib : 0, apzRib);
            // Unlike a boss, a rib group whose ribs cannot be read is kept: deleting it would cut
            // the ribs off from their group.
            if (iRc != 0) {
                ax_Warn(acName, 2, "sp_GetRibGroupChildRibAttr");
                continue;
            }
            for (AX_ELEMENT* pzRib : vRib)
                Delete(pzRib);
            Delete(pzRibGroup);
        }
        // Gets the caller's own pointer rather than a copy. Since a failure only warns and the
        // function still returns 0, st_RemoveBossRibGroupRun also tests that the pointer has
        // become null.
        if (ax_delatr(ppzGroup) != 0)
            ax_Warn(acName, 1, "ax_delatr");
        return 0;
    });
}

static int st_RemoveAllBossRibGroupInBodyRun(AX_ELEMENT* pzBody, bool bExtract, SP_EXTRACTION_DATA* pzData)
{
    // Uses the public function's name, so that messages appear under the call the user knows.
    static const char* const acName = "sp_RemoveAllBossRibGroupInBody";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        vuq::KacRollbackCurrentBody zCurrent(reinterpret_cast<_AX_BODY*>(pzBody));
        // A rib or boss that cannot be adjusted only gives a warning, but failing to list them
        // raises and ends the run with 99.
        for (AX_ELEMENT* pzRib : AllOfBody(pzBody, sp_GetAllRibAttrInBody, "sp_GetAllRibAttrInBody"))
            if (st_ModifySpineAreaOfRib(pzRib) != 0)
                ax_Warn(acName, 1, "st_ModifySpineAreaOfRib");
        for (AX_ELEMENT* pzBoss : AllOfBody(pzBody, sp_GetAllBossAttrInBody, "sp_GetAllBossAttrInBody"))
            if (st_ModifyTopAreaOfBoss(pzBoss) != 0)
                ax_Warn(acName, 2, "st_ModifyTopAreaOfBoss");
        // Read only after the spine and top areas were adjusted, so that the clustering works on
        // the adjusted features. The count is also the base for the removed number logged at the
        // end.
        const st_AttrList vGroup = AllOfBody(pzBody, sp_GetAllBossRibGroupInBody, "sp_GetAllBossRibGroupInBody");
        const int nGroup = static_cast<int>(vGroup.size());
        ax_LogEntityNumber(pzBody, ST_LOG_INFO_TYPE, "DetectedBossRib", ST_LOG_ENTITY_TYPE, nGroup);
        std::vector<st_AttrList> vvCluster;
        // After a failure the loop below works with whatever clusters were delivered; with none,
        // nothing is removed and the run still returns 0.
        if (st_GroupingNeighboringBossRibGroup(nGroup, vGroup.data(), vvCluster) != 0)
            ax_Warn(acName, 3, "st_GroupingNeighboringBossRibGroup");
        {
            const st_FitTimeLimitScope zFitLimit(ST_FIT_TIME_LIMIT);
            // A set given back from a copy (undo blocked) leaves the handles
            // of the others stale: each set's groups are found again by id.
            std::vector<std::vector<int32_t>> vviClusterId;
            // Ids are noted for the whole list before the first removal, while the handles are
            // still good. vviClusterId runs parallel to vvCluster.
            for (const st_AttrList& vCluster : vvCluster)
                vviClusterId.push_back(ksp_IdsOf(static_cast<int>(vCluster.size()), vCluster.data()));
            // Index into vviClusterId and number in the volume name. It is raised before the
            // removal, so a refused cluster uses up its number: with three clusters and the second
            // refused, the third is still BossRib_2.
            int k = 0;
            for (st_AttrList& vCluster : vvCluster) {
                // Writes the fresh handles over the old ones in vCluster, which is why the loop
                // takes the cluster by non-const reference.
                ksp_FindAgainById(pzBody, AX_LIST_BODY_ATTRIBUTE, vviClusterId[static_cast<size_t>(k)],
                                  vCluster.data());
                // One pair of lists per cluster, passed on from group to group, so that touching
                // groups are removed together as one set.
                st_AttrList vBoss, vRib;
                for (AX_ELEMENT* pzGroup : vCluster)
                    if (st_GetBossAndRibFromBossRibGroup(pzGroup, &vBoss, &vRib) != 0)
                        AX_RAISE("st_GetBossAndRibFromBossRibGroup");
                if (pzData != nullptr)
                    std::snprintf(pzData->acName, sizeof pzData->acName, "BossRib_%d", k);
                ++k;
                // Skipping the rest of the pass keeps the attributes of a set that was not
                // removed. The run itself goes on and can still return 0.
                if (st_RemoveBossAndRibTop(vBoss, vRib, bExtract, pzData) != 0) {
                    ax_Warn(acName, 4, "st_RemoveBossAndRibTop");
                    continue;
                }
                for (AX_ELEMENT*& pzGroup : vCluster)
                    if (st_RemoveBossRibGroupAttr(&pzGroup) != 0)
                        ax_Warn(acName, 5, "st_RemoveBossRibGroupAttr");
            }
        }
        // Counts the remaining groups afresh instead of adding up successes, so a group whose
        // attribute could not be deleted does not count as removed. With 5 groups found and a
        // cluster of 2 refused, nLeft is 2 and 3 is logged.
        const int nLeft = static_cast<int>(
            AllOfBody(pzBody, sp_GetAllBossRibGroupInBody, "sp_GetAllBossRibGroupInBody").size());
        ax_LogEntityNumber(pzBody, ST_LOG_INFO_TYPE, "RemovedBossRib", ST_LOG_ENTITY_TYPE, nGroup - nLeft);
        if (ax_ClearSbrepStructureInBody(pzBody, 1) != 0)
            ax_Warn(acName, 6, "ax_ClearSbrepStructureInBody");
        return 0;
    });
}

int sp_RemoveAllBossRibGroupInBody(AX_ELEMENT* pzBody, bool bExtract, SP_EXTRACTION_DATA* pzData)
{
    // Only a nonzero result of the run takes the body back. Refused clusters are warnings inside
    // it, so the clusters already removed stay removed.
    return ksp_RunOrTakeBack("sp_RemoveAllBossRibGroupInBody", pzBody, SP_BOSS_RIB_RC_NON_FINITE,
                             [&] { return st_RemoveAllBossRibGroupInBodyRun(pzBody, bExtract, pzData); });
}

int sp_CreateExtractedVolume4AllBossRibGroupsInBody(AX_ELEMENT* pzBody, AX_ELEMENT* pzTargetBody, int iFirstOption,
                                                    int iSecondOption)
{
    static const char* const acName = "sp_CreateExtractedVolume4AllBossRibGroupsInBody";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        vuq::KacRollbackCurrentBody zCurrent(reinterpret_cast<_AX_BODY*>(pzBody));
        // Lives for this one call. The target and options are set once here, while the cluster
        // loop rewrites the name before each set.
        SP_EXTRACTION_DATA zData;
        zData.pzTargetBody = pzTargetBody;
        zData.iFirstOption = iFirstOption;
        zData.iSecondOption = iSecondOption;
        // Any nonzero result raises, so the code for non-finite geometry (11) reaches the caller
        // as 99.
        if (sp_RemoveAllBossRibGroupInBody(pzBody, true, &zData) != 0)
            AX_RAISE("sp_RemoveAllBossRibGroupInBody");
        return 0;
    });
}

int sp_RemoveAllBossRibGroupInModel()
{
    // Each body goes through the public per-body function and thus has its own take-back: a
    // failure in one body does not undo another.
    return ax_DoForAll(reinterpret_cast<AX_ELEMENT*>(ax_GetModel()), AX_LIST_MODEL_BODY,
                       RemoveAllBossRibGroupInBodyVisitor, 0);
}

int sp_RemoveAllRibInModel()
{
    // sp_RemoveAllRibInBody already has the form of a visitor and needs no adapter.
    return ax_DoForAll(reinterpret_cast<AX_ELEMENT*>(ax_GetModel()), AX_LIST_MODEL_BODY, sp_RemoveAllRibInBody, 0);
}

static int st_RemoveAllRibInBodyRun(AX_ELEMENT* pzBody)
{
    static const char* const acName = "sp_RemoveAllRibInBody";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        st_AttrList vRib = AllOfBody(pzBody, sp_GetAllRibAttrInBody, "sp_GetAllRibAttrInBody");
        ax_LogEntityNumber(pzBody, ST_LOG_INFO_TYPE, "DetectedRib", ST_LOG_ENTITY_TYPE, static_cast<int>(vRib.size()));
        // Found again by id after a rib given back from a copy.
        const std::vector<int32_t> viRibId = ksp_IdsOf(static_cast<int>(vRib.size()), vRib.data());
        // Successes are counted one by one because the rib attributes are not deleted here; a
        // second query for ribs would not show which are gone.
        int nRemoved = 0;
        for (size_t i = 0; i < vRib.size(); ++i) {
            // Done just before each use, since the rib before it may have been given back and made
            // this handle stale.
            ksp_FindAgainById(pzBody, AX_LIST_BODY_ATTRIBUTE, {viRibId[i]}, &vRib[i]);
            // This call has its own take-back inside the one for the body. A rib that fails is
            // undone alone and the loop goes on with the next.
            if (sp_RemoveRib(vRib[i]) != 0)
                ax_Warn(acName, 1, "sp_RemoveRib");
            else
                ++nRemoved;
        }
        if (ax_ClearSbrepStructureInBody(pzBody, 1) != 0)
            ax_Warn(acName, 2, "ax_ClearSbrepStructureInBody");
        ax_LogEntityNumber(pzBody, ST_LOG_INFO_TYPE, "RemovedRib", ST_LOG_ENTITY_TYPE, nRemoved);
        return 0;
    });
}

int sp_RemoveAllRibInBody(AX_ELEMENT* pzBody)
{
    return ksp_RunOrTakeBack("sp_RemoveAllRibInBody", pzBody, SP_BOSS_RIB_RC_NON_FINITE,
                             [&] { return st_RemoveAllRibInBodyRun(pzBody); });
}

static int st_RemoveAllRibGroupInBodyRun(AX_ELEMENT* pzBody)
{
    static const char* const acName = "sp_RemoveAllRibGroupInBody";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        st_AttrList vGroup = AllOfBody(pzBody, sp_GetAllRibGroupInBody, "sp_GetAllRibGroupInBody");
        // Found again by id after a group given back from a copy.
        const std::vector<int32_t> viGroupId = ksp_IdsOf(static_cast<int>(vGroup.size()), vGroup.data());
        for (size_t i = 0; i < vGroup.size(); ++i) {
            ksp_FindAgainById(pzBody, AX_LIST_BODY_ATTRIBUTE, {viGroupId[i]}, &vGroup[i]);
            // Passes the address of the list entry, which is cleared on success. Only this local
            // list is affected; a group that fails is undone alone and the others are still tried.
            if (sp_RemoveRibGroup(&vGroup[i]) != 0)
                ax_Warn(acName, 1, "sp_RemoveRibGroup");
        }
        if (ax_ClearSbrepStructureInBody(pzBody, 1) != 0)
            ax_Warn(acName, 2, "ax_ClearSbrepStructureInBody");
        return 0;
    });
}

int sp_RemoveAllRibGroupInBody(AX_ELEMENT* pzBody)
{
    return ksp_RunOrTakeBack("sp_RemoveAllRibGroupInBody", pzBody, SP_BOSS_RIB_RC_NON_FINITE,
                             [&] { return st_RemoveAllRibGroupInBodyRun(pzBody); });
}

static int st_RemoveRibGroupRun(AX_ELEMENT** ppzGroup)
{
    static const char* const acName = "sp_RemoveRibGroup";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        if (ppzGroup == nullptr)
            return 0;
        const st_AttrList vRib = ChildRibs(*ppzGroup);
        // Works directly on the body, whatever the check mask says, and with an empty boss list. A
        // refusal (-1) raises and so becomes 99.
        if (st_RemoveBossAndRib(st_AttrList(), vRib, false, nullptr) != 0)
            AX_RAISE("st_RemoveBossAndRib");
        *ppzGroup = nullptr;
        return 0;
    });
}

int sp_RemoveRibGroup(AX_ELEMENT** ppzGroup)
{
    // Handle, body and id are noted before the run, because the run may clear *ppzGroup and taking
    // it back may leave the old handle stale.
    AX_ELEMENT* const pzGroup = ppzGroup != nullptr ? *ppzGroup : nullptr;
    AX_ELEMENT* const pzBody = ksp_BodyOfElement(pzGroup);
    const std::vector<int32_t> viId = ksp_IdsOf(1, &pzGroup);
    const int iRc = ksp_RunOrTakeBack("sp_RemoveRibGroup", pzBody, SP_BOSS_RIB_RC_NON_FINITE,
                                      [&] { return st_RemoveRibGroupRun(ppzGroup); });
    // The group of a run taken back is there again.
    if (iRc != 0 && ppzGroup != nullptr) {
        *ppzGroup = pzGroup;
        // Starts from the old handle and replaces it by the one now carrying the noted id, so the
        // caller can try the same group again.
        ksp_FindAgainById(pzBody, AX_LIST_BODY_ATTRIBUTE, viId, ppzGroup);
    }
    return iRc;
}

static int st_RemoveBossRibGroupRun(AX_ELEMENT** ppzGroup)
{
    static const char* const acName = "sp_RemoveBossRibGroup";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        if (ppzGroup == nullptr)
            return 0;
        st_AttrList vBoss, vRibGroup, vRib;
        BossesAndRibGroups(*ppzGroup, &vBoss, &vRibGroup);
        // Flattens the ribs of the rib groups into one list, so that bosses and ribs are removed
        // in a single call and are accepted or refused together.
        for (AX_ELEMENT* pzRibGroup : vRibGroup) {
            const st_AttrList vChild = ChildRibs(pzRibGroup);
            vRib.insert(vRib.end(), vChild.begin(), vChild.end());
        }
        // Must succeed before the attributes are deleted: a refusal raises here, and the group
        // keeps its description for another attempt.
        if (st_RemoveBossAndRibTop(vBoss, vRib, false, nullptr) != 0)
            AX_RAISE("st_RemoveBossAndRibTop");
        // The bosses, ribs and rib groups of the group name faces that are
        // gone now: they go with the group.
        if (st_RemoveBossRibGroupAttr(ppzGroup) != 0 || *ppzGroup != nullptr)
            AX_RAISE("st_RemoveBossRibGroupAttr");
        return 0;
    });
}

int sp_RemoveBossRibGroup(AX_ELEMENT** ppzGroup)
{
    AX_ELEMENT* const pzGroup = ppzGroup != nullptr ? *ppzGroup : nullptr;
    AX_ELEMENT* const pzBody = ksp_BodyOfElement(pzGroup);
    const std::vector<int32_t> viId = ksp_IdsOf(1, &pzGroup);
    // The run deletes the group attribute itself, so after a take-back the lookup by id below is
    // the way to the restored group.
    const int iRc = ksp_RunOrTakeBack("sp_RemoveBossRibGroup", pzBody, SP_BOSS_RIB_RC_NON_FINITE,
                                      [&] { return st_RemoveBossRibGroupRun(ppzGroup); });
    // The group of a run taken back is there again.
    if (iRc != 0 && ppzGroup != nullptr) {
        *ppzGroup = pzGroup;
        ksp_FindAgainById(pzBody, AX_LIST_BODY_ATTRIBUTE, viId, ppzGroup);
    }
    return iRc;
}

static int st_RemoveRibRun(AX_ELEMENT* pzRib)
{
    // A set of one rib, with neither trial nor extraction. The result is handed on unchanged, so
    // -1 stays -1 here, while the group removers turn it into 99.
    return st_RemoveBossAndRib(st_AttrList(), st_AttrList{pzRib}, false, nullptr);
}

int sp_RemoveRib(AX_ELEMENT* pzRib)
{
    // The body is looked up from the rib before the run starts, as it is what a failure has to
    // restore.
    return ksp_RunOrTakeBack("sp_RemoveRib", ksp_BodyOfElement(pzRib), SP_BOSS_RIB_RC_NON_FINITE,
                             [&] { return st_RemoveRibRun(pzRib); });
}
