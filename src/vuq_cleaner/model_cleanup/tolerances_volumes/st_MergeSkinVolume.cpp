/*
 * Gathers the volumes found under the skin features of a structure group and moves their shells
 * into a single new volume, deleting each source once it is emptied. st_MergeSkinVolume picks the
 * groups by mode and hands each structure group to st_MergeSkinVolumeInFeatureGroup, which creates
 * the target first and then asks st_GetFeatureGroupAllVolume for the sources. The mode also
 * decides how deep that search goes: for a type 20 group holding a type 2 group, both with skins,
 * mode 1 makes a volume for each, mode 2 one for the outer group.
 */
#include "vuq_cleaner/model_cleanup/tolerances_volumes/st_MergeSkinVolume.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_element/brep_edit/add_copy/ax_AddTopology.h"
#include "vuq_element/brep_edit/add_copy/ax_delvlm.h"
#include "vuq_element/brep_edit/create_delete/ax_GetAllAttribute.h"
#include "vuq_element/element_ops/assembly_compare/ax_HandleFeatureGroup.h"
#include "vuq_element/factory/ax_mrgshl.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_utility/KutAxBlock.h"
#include "vuq_utility/ax_ConvertMaterialColor.h"
#include "vuq_utility/ax_StringUtil.h"

#include "nurbs/zb/er_stack.h"

#include <set>
#include <vector>

namespace {

enum : int { ST_MODE_NONE = 0, ST_MODE_ALL = 1, ST_MODE_TOP = 2 };
const int ST_SKIN_FEATURE = 13;
const int ST_NAME_SIZE = 80;

bool st_IsStructureGroup(int iType)
{
    return iType == 0 || iType == 1 || iType == 2 || iType == 3 || iType == 20;
}

// The volumes in first-found order, each once, by id.
struct StVolumeSet {
    // v gives the order in which the volumes are merged, while zId only tells whether an id was
    // seen before. A volume listed by two skin features is thus merged and deleted once.
    std::vector<AX_ELEMENT*> v;
    std::set<int32_t> zId;
    void Insert(AX_ELEMENT* pzVolume)
    {
        int32_t iId = -1;
        if (ax_getidx(pzVolume, &iId) == 0 && zId.insert(iId).second)
            v.push_back(pzVolume);
    }
};

// The volume children of the group's skin features; in mode 2 also those
// below its structure groups (a group met twice is not entered again).
int st_GetFeatureGroupAllVolume(AX_ELEMENT* pzGroup, int iFeatureType, int iMode, StVolumeSet* pzOut,
                                std::set<int32_t>* pzVisited)
{
    static const char* const acName = "st_GetFeatureGroupAllVolume";
    if (pzGroup == nullptr || pzOut == nullptr)
        return ax_Fail(acName, 1, "NULL Pointer");
    int32_t iGroupId = -1;
    ax_getidx(pzGroup, &iGroupId);
    // The group is marked before its children are read, so a group reached again through its own
    // descendants ends the recursion; that counts as success.
    if (!pzVisited->insert(iGroupId).second)
        return 0;
    int nChild = 0;
    KutAxBlock<char> zType;
    KutAxBlock<AX_ELEMENT*> zChild;
    if (const int iRc = ax_GetFeatureGroupChildren(pzGroup, &nChild, zType.Out(), zChild.Out()))
        return st_StepFail(acName, 13, iRc, "ax_GetFeatureGroupChildren");
    for (int i = 0; i < nChild; ++i) {
        AX_ELEMENT* pzChild = zChild[static_cast<size_t>(i)];
        // zType and zChild run in parallel: entry i of one describes entry i of the other.
        if (zType[static_cast<size_t>(i)] != AX_TYPE_ATTRIBUTE)
            continue;
        int iAttrType = 0;
        if (const int iRc = ax_GetAttrType(pzChild, &iAttrType))
            return st_StepFail(acName, 21, iRc, "ax_GetAttrType");
        if (iAttrType != AX_ATTR_FEATURE_GROUP)
            continue;
        int iType = 0;
        if (const int iRc = ax_GetFeatureGroupType(pzChild, &iType))
            return st_StepFail(acName, 22, iRc, "ax_GetFeatureGroupType");
        // Mode 1 does not descend here, because st_MergeSkinVolume visits the inner structure
        // groups by itself.
        if (iMode == ST_MODE_TOP && st_IsStructureGroup(iType)) {
            // A failing branch costs only a warning: what it inserted before stays in pzOut, and
            // the remaining children are still searched.
            if (st_GetFeatureGroupAllVolume(pzChild, iFeatureType, iMode, pzOut, pzVisited) != 0)
                ax_Warn(acName, 23, "st_GetFeatureGroupAllVolume");
            continue;
        }
        if (iType != iFeatureType)
            continue;
        int nMember = 0;
        KutAxBlock<char> zMemberType;
        KutAxBlock<AX_ELEMENT*> zMember;
        if (ax_GetFeatureGroupChildren(pzChild, &nMember, zMemberType.Out(), zMember.Out()) != 0) {
            ax_Warn(acName, 24, "ax_GetFeatureGroupChildren");
            continue;
        }
        // Only volumes move; other members stay where they are.
        for (int k = 0; k < nMember; ++k) {
            if (zMemberType[static_cast<size_t>(k)] == AX_TYPE_VOLUME)
                pzOut->Insert(zMember[static_cast<size_t>(k)]);
        }
    }
    return 0;
}

// There is no rollback: an error after ax_addvol3 leaves the new volume in the body with the
// shells that have reached it, and the sources not yet reached keep theirs.
int st_MergeSkinVolumeInFeatureGroup(AX_ELEMENT* pzBody, AX_ELEMENT* pzGroup, int iMode)
{
    static const char* const acName = "st_MergeSkinVolumeInFeatureGroup";
    int32_t iMaxId = -1;
    if (ax_GetBodyMaxElementIndex(static_cast<_AX_BODY*>(pzBody), AX_TYPE_VOLUME, &iMaxId) != 0)
        ax_Warn(acName, 1, "ax_GetBodyMaxElementIndex");
    int aiGeneral[3] = {-1, -1, -1};
    int nFailed = 0;
    for (int i = 0; i < 3; ++i)
        nFailed += ax_GetFeatureGroupGeneralDispAttr(pzGroup, i, &aiGeneral[i]) != 0;
    if (nFailed != 0)
        ax_Warn(acName, nFailed, "ax_GetFeatureGroupGeneralDispAttr");
    // A value still at -1 takes its default: -1, -1, -1 becomes layer 0, display 1, pick 1, while
    // a layer of 5 is kept.
    const int iLayer = aiGeneral[0] == -1 ? 0 : aiGeneral[0];
    const int iDisplay = aiGeneral[1] == -1 ? 1 : aiGeneral[1];
    const int iPick = aiGeneral[2] == -1 ? 1 : aiGeneral[2];
    AX_MATERIAL_COLOR zColor{};
    int bFound = 0;
    if (ax_GetFeatureGroupFillMaterialColor(pzGroup, &zColor, &bFound) != 0 || bFound == 0) {
        if (ax_GetDefaultMaterialColor(&zColor) != 0)
            ax_Warn(acName, 2, "ax_GetDefaultMaterialColor");
    }
    // The copy below is limited to 80, one less than the buffer, which leaves room for the
    // terminator.
    char acName80[ST_NAME_SIZE + 1] = "";
    KutAxBlock<char> zName;
    // A group without a readable name is no failure: the error stack is cleared and the new volume
    // gets the empty name.
    if (ax_GetFeatureGroupName(pzGroup, zName.Out()) == 0 && zName.Get() != nullptr)
        ax_CopyMbcsString(zName.Get(), ST_NAME_SIZE, acName80);
    else
        erClear();
    // The target is made before the search, so it exists even when the search finds nothing to
    // move.
    AX_ELEMENT* pzNew = nullptr;
    if (const int iRc = ax_addvol3(pzBody, iMaxId + 1, iLayer, iDisplay, iPick, zColor, -1.0, -1.0, acName80, &pzNew))
        return st_StepFail(acName, 11, iRc, "ax_addvol3");
    StVolumeSet zVolumes;
    std::set<int32_t> zVisited;
    if (const int iRc = st_GetFeatureGroupAllVolume(pzGroup, ST_SKIN_FEATURE, iMode, &zVolumes, &zVisited))
        return st_StepFail(acName, 12, iRc, "st_GetFeatureGroupAllVolume");
    for (AX_ELEMENT* pzVolume : zVolumes.v) {
        // Merging the target into itself would end with its deletion below.
        if (pzVolume == pzNew)
            continue;
        int nShell = 0;
        KutAxBlock<AX_ELEMENT*> zShell;
        if (const int iRc = ax_GetAllElement(pzVolume, AX_LIST_VOLUME_SHELL, &nShell, zShell.Out()))
            return st_StepFail(acName, 21, iRc, "ax_GetAllElement");
        // The shells are read into an array first, since the loop takes each of them out of the
        // list they were read from.
        for (AX_ELEMENT* pzShell : st_Take(nShell, zShell.Detach())) {
            int bEmpty = 0;
            // A shell leaves its old volume before it joins the new one. bEmpty is not looked at,
            // as the source volume is deleted after the loop in any case.
            if (const int iRc = ax_RemoveFromList(pzShell, AX_LIST_VOLUME_SHELL, &bEmpty))
                return st_StepFail(acName, 22, iRc, "ax_RemoveFromList");
            if (const int iRc = ax_PushBack(pzShell, pzNew, AX_LIST_VOLUME_SHELL))
                return st_StepFail(acName, 23, iRc, "ax_PushBack");
        }
        // This has to come before ax_delvlm, while pzVolume still exists; a failure only costs a
        // warning.
        if (ax_AddSurfaceAreaToMergeVolumes(pzNew, pzVolume) != 0)
            ax_Warn(acName, 0, "ax_AddSurfaceAreaToMergeVolumes");
        if (const int iRc = ax_delvlm(pzVolume))
            return st_StepFail(acName, 24, iRc, "ax_delvlm");
    }
    return 0;
}

}  // namespace

int st_MergeSkinVolume(AX_ELEMENT* pzBody, int iMode)
{
    static const char* const acName = "st_MergeSkinVolume";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&] {
        // The body is tested before the mode, so a null body gives 1 even in mode 0.
        if (pzBody == nullptr)
            return ax_Fail(acName, 1, "NULL Pointer");
        if (iMode == ST_MODE_NONE)
            return 0;
        int n = 0;
        KutAxBlock<AX_ELEMENT*> z;
        if (iMode == ST_MODE_ALL) {
            if (const int iRc = ax_GetAllAttributeTypeOwner(pzBody, AX_ATTR_FEATURE_GROUP, &n, z.Out()))
                return st_StepFail(acName, 11, iRc, "ax_GetAllAttributeTypeOwner");
        } else if (iMode == ST_MODE_TOP) {
            if (const int iRc = ax_GetAllTopFeatureGroup(pzBody, &n, z.Out()))
                return st_StepFail(acName, 12, iRc, "ax_GetAllTopFeatureGroup");
        } else {
            return ax_Fail(acName, 13, "invalid input (fMode)");
        }
        for (AX_ELEMENT* pzGroup : st_Take(n, z.Detach())) {
            int iType = 0;
            if (const int iRc = ax_GetFeatureGroupType(pzGroup, &iType))
                return st_StepFail(acName, 21, iRc, "ax_GetFeatureGroupType");
            if (!st_IsStructureGroup(iType))
                continue;
            // The group's code goes into the warning only, so the result is 0 even when groups
            // have failed.
            if (const int iRc = st_MergeSkinVolumeInFeatureGroup(pzBody, pzGroup, iMode))
                ax_Warn(acName, iRc, "st_MergeSkinVolumeInFeatureGroup");
        }
        return 0;
    });
}

int ax_MergeSkinVolumeAll(int iMode)
{
    return st_ForEachLoadedBodyWith<st_MergeSkinVolume>(iMode);
}
