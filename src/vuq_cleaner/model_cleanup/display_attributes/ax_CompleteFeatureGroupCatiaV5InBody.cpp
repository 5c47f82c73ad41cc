/*
 * Rebuilds the feature group tree of a body for CATIA V5. Skin groups are made first, invalid top
 * groups deleted, solid groups with both closed and open volumes split, and loose geometry given
 * groups; at the end the parentless top groups are put under parent groups. That last step must
 * stay last, since it also has to gather the groups made before it. The steps share no data but
 * the body itself, which each one reads afresh, and a failing step ends the run with the earlier
 * changes left in place.
 */
#include "vuq_cleaner/model_cleanup/display_attributes/ax_CompleteFeatureGroupCatiaV5InBody.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/body_model/ax_GetGroupData.h"
#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVolumeData.h"
#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_cleaner/model_cleanup/display_attributes/st_FeatureGroupOps.h"
#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_element/brep_edit/copy_combine/ax_TreatAttribute.h"
#include "vuq_element/brep_edit/create_delete/ax_AttachAttribute.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_element/brep_edit/create_delete/ax_GetAllAttribute.h"
#include "vuq_element/element_ops/assembly_compare/ax_HandleFeatureGroup.h"
#include "vuq_element/factory/ax_IsClosedShell.h"
#include "vuq_element/heal_helper/ax_HandleTSurReferenceStatus.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_topology/shell_path_extrusion/qv_CreateSkinGroupsInBody.h"
#include "vuq_utility/KutAxBlock.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

const int ST_MODE_CATIA_V5 = 1;
const int ST_ATTR_HALF_LINE = 40;
const int ST_ATTR_INFINITE_LINE = 41;
// A trimmed surface of a default plane (a reference plane of the system).
const int ST_REFERENCE_DEFAULT_PLANE = 2;

// Detach hands the array over to st_Take, so the block no longer holds it. On failure *pv keeps
// its old content.
int st_TopGroups(AX_ELEMENT* pzBody, std::vector<AX_ELEMENT*>* pv)
{
    int n = 0;
    KutAxBlock<AX_ELEMENT*> z;
    if (const int iRc = ax_GetAllTopFeatureGroup(pzBody, &n, z.Out()))
        return iRc;
    *pv = st_Take(n, z.Detach());
    return 0;
}

// Deletes invalid groups from the top down. With A over B over C, all invalid, nGroup is 3: the
// first pass deletes A, the second B, the third C. An invalid group below a valid one never
// becomes a top group and stays.
int st_RemoveInvalidTopFeature(AX_ELEMENT* pzBody)
{
    static const char* const acName = "st_RemoveInvalidTopFeature";
    int nGroup = 0;
    KutAxBlock<AX_ELEMENT*> zAll;
    if (const int iRc = ax_GetAllAttributeTypeOwner(pzBody, AX_ATTR_FEATURE_GROUP, &nGroup, zAll.Out()))
        return st_StepFail(acName, 1, iRc, "ax_GetAllAttributeTypeOwner");
    // Deleting a group makes its children top groups: they are looked at
    // in the next pass.
    for (int iPass = 0; iPass < nGroup; ++iPass) {
        std::vector<AX_ELEMENT*> vTop;
        if (const int iRc = st_TopGroups(pzBody, &vTop))
            return st_StepFail(acName, 2, iRc, "ax_GetAllTopFeatureGroup");
        bool bDeleted = false;
        // The list was taken before the pass, so deleting a group does not disturb the loop; its
        // children are seen only when the next pass asks again.
        for (AX_ELEMENT* pzGroup : vTop) {
            int iType = 0;
            if (const int iRc = ax_GetFeatureGroupType(pzGroup, &iType))
                return st_StepFail(acName, 3, iRc, "ax_GetFeatureGroupType");
            if (iType != ST_FG_INVALID_0 && iType != ST_FG_INVALID_MINUS && iType != ST_FG_INVALID_10)
                continue;
            if (const int iRc = ax_delatr(&pzGroup))
                return st_StepFail(acName, 4, iRc, "ax_delatr");
            bDeleted = true;
        }
        // A pass without a deletion leaves the tree unchanged, so further passes would find the
        // same groups. As each pass that goes on has deleted at least one, nGroup passes are
        // enough.
        if (vTop.empty() || !bDeleted)
            break;
    }
    return 0;
}

// Every shell of the volume closed by its topology.
int st_IsWithFreeEdge(AX_ELEMENT* pzVolume, bool* pbClosed)
{
    // Despite the function's name, the result is true when no shell is open. A volume without
    // shells also comes out as closed.
    int n = 0;
    KutAxBlock<AX_ELEMENT*> z;
    if (const int iRc = ax_GetAllElement(pzVolume, AX_LIST_VOLUME_SHELL, &n, z.Out()))
        return iRc;
    *pbClosed = true;
    for (AX_ELEMENT* pzShell : st_Take(n, z.Detach())) {
        int bClosed = 0;
        if (const int iRc = ax_IsClosedShellFromTopology(pzShell, &bClosed))
            return iRc;
        *pbClosed = *pbClosed && bClosed != 0;
    }
    return 0;
}

// A new group of the type for the split volumes, named like the parent and
// with its display attributes when there is a parent.
int st_NewParentGroup(AX_ELEMENT* pzBody, int iType, AX_ELEMENT* pzParent, const std::string& strName, bool bNamed,
                      AX_ELEMENT** ppzGroup, int iCreateCode, int iCopyCode)
{
    // Failures are logged under the caller's name with codes the caller chooses, so the log tells
    // the group for closed volumes from the one for open volumes.
    static const char* const acName = "st_CleanSolidFeature";
    // The group starts without children; the caller attaches the new groups to it one by one.
    if (const int iRc = ax_CreateFeatureGroup(-1, pzBody, iType, 0, nullptr, bNamed ? strName.c_str() : nullptr,
                                              ppzGroup))
        return st_StepFail(acName, iCreateCode, iRc, "ax_CreateFeatureGroup");
    if (pzParent != nullptr) {
        if (const int iRc = st_CopyAttributeFromOriginalFeature(pzParent, *ppzGroup))
            return st_StepFail(acName, iCopyCode, iRc, "st_CopyAttributeFromOriginalFeature");
    }
    return 0;
}

// Splits a solid group that mixes closed and open volumes into one group per volume. With A
// closed, B open and C closed, A and C get solid groups under one shared parent, B gets a skin
// group under a collecting group, and the old group is deleted. A group whose volumes are all
// closed or all open is left alone.
int st_CleanSolidFeature(AX_ELEMENT* pzAttr)
{
    static const char* const acName = "st_CleanSolidFeature";
    int iAttrType = 0;
    if (const int iRc = ax_GetAttrType(pzAttr, &iAttrType))
        return st_StepFail(acName, 11, iRc, "ax_GetAttrType");
    // The walk brings every attribute of the body here, so other types, and below them other kinds
    // of group, are passed over with 0.
    if (iAttrType != AX_ATTR_FEATURE_GROUP)
        return 0;
    int iType = 0;
    if (const int iRc = ax_GetFeatureGroupType(pzAttr, &iType))
        return st_StepFail(acName, 21, iRc, "ax_GetFeatureGroupType");
    if (iType != ST_FG_SOLID)
        return 0;
    int nChild = 0;
    KutAxBlock<char> zType;
    KutAxBlock<AX_ELEMENT*> zChild;
    if (const int iRc = ax_GetFeatureGroupChildren(pzAttr, &nChild, zType.Out(), zChild.Out()))
        return st_StepFail(acName, 22, iRc, "ax_GetFeatureGroupChildren");
    std::string strName;
    bool bNamed = false;
    if (const int iRc = st_FeatureTypeAndName(pzAttr, &iType, &strName, &bNamed))
        return st_StepFail(acName, 23, iRc, "ax_GetFeatureGroupName");
    // Filled in step: index i means the same volume in both vectors.
    std::vector<AX_ELEMENT*> vVolume;
    std::vector<bool> vbClosed;
    for (int i = 0; i < nChild; ++i) {
        if (zType[static_cast<size_t>(i)] != AX_TYPE_VOLUME)
            continue;
        bool bClosed = false;
        if (const int iRc = st_IsWithFreeEdge(zChild[static_cast<size_t>(i)], &bClosed))
            return st_StepFail(acName, 31, iRc, "st_IsWithFreeEdge");
        vVolume.push_back(zChild[static_cast<size_t>(i)]);
        vbClosed.push_back(bClosed);
    }
    // Without any volume both searches fail, so such a group is left alone as well.
    const bool bAnyClosed = std::find(vbClosed.begin(), vbClosed.end(), true) != vbClosed.end();
    const bool bAnyOpen = std::find(vbClosed.begin(), vbClosed.end(), false) != vbClosed.end();
    if (!bAnyClosed || !bAnyOpen)
        return 0;

    std::vector<AX_ELEMENT*> vParent;
    if (const int iRc = st_ParentFeatureGroups(pzAttr, &vParent))
        return st_StepFail(acName, 41, iRc, "ax_GetElementParentFeatureGroup");
    AX_ELEMENT* pzParent = nullptr;
    std::string strParent;
    bool bParentNamed = false;
    // Stays -1 unless there is exactly one parent of a fitting type; only then can that parent
    // take the closed volumes.
    int iParentType = -1;
    if (vParent.size() == 1) {
        pzParent = vParent[0];
        if (const int iRc = st_FeatureTypeAndName(pzParent, &iParentType, &strParent, &bParentNamed))
            return st_StepFail(acName, 42, iRc, "ax_GetFeatureGroupName");
        if (iParentType != ST_FG_SOLID_PARENT && iParentType != ST_FG_PARENT_1) {
            // Only the type is reset. pzParent and its name are kept, so the new parent groups
            // still take their name and attributes from it.
            ax_Warn(acName, 43, "invalid parent feature type");
            iParentType = -1;
        }
    } else {
        // No parent, or more than one, is only worth a warning: the split goes on with unnamed new
        // parent groups.
        ax_Warn(acName, 0, "invalid feature group tree");
    }
    AX_ELEMENT* pzBody = nullptr;
    if (const int iRc = ax_GetAttrOwner(pzAttr, nullptr, &pzBody))
        return st_StepFail(acName, 44, iRc, "ax_GetAttrOwner");

    // Closed volumes go back under the old parent when its type fits. The target for open ones
    // always starts empty, so they never return there.
    AX_ELEMENT* pzClosedParent = iParentType >= 0 ? pzParent : nullptr;
    AX_ELEMENT* pzOpenParent = nullptr;
    for (size_t i = 0; i < vVolume.size(); ++i) {
        // The volume leaves the old group before it enters the new one, so that it does not belong
        // to both.
        if (const int iRc = ax_SeparateAttribute(vVolume[i], pzAttr, nullptr))
            return st_StepFail(acName, 51, iRc, "ax_SeparateAttribute");
        AX_ELEMENT* pzNew = nullptr;
        AX_ELEMENT* apzChild[1] = {vVolume[i]};
        if (const int iRc = ax_CreateFeatureGroup(-1, pzBody, vbClosed[i] ? ST_FG_SOLID : ST_FG_SKIN, 1, apzChild,
                                                  bNamed ? strName.c_str() : nullptr, &pzNew))
            return st_StepFail(acName, 52, iRc, "ax_CreateFeatureGroup");
        if (const int iRc = st_CopyAttributeFromOriginalFeature(pzAttr, pzNew))
            return st_StepFail(acName, 53, iRc, "st_CopyAttributeFromOriginalFeature");
        // A pointer to the target, not a copy, so that the parent made for the first volume of a
        // kind is found again by the next one.
        AX_ELEMENT** ppzTarget = vbClosed[i] ? &pzClosedParent : &pzOpenParent;
        if (*ppzTarget == nullptr) {
            const int iGroupType = vbClosed[i] ? ST_FG_SOLID_PARENT : ST_FG_COLLECT;
            // Codes 61 to 63 belong to the closed branch, 64 to 66 to the open one: create, copy,
            // attach.
            if (const int iRc = st_NewParentGroup(pzBody, iGroupType, pzParent, strParent, bParentNamed, ppzTarget,
                                                  vbClosed[i] ? 61 : 64, vbClosed[i] ? 62 : 65))
                return iRc;
        }
        if (const int iRc = ax_AttachAttribute(pzNew, *ppzTarget))
            return st_StepFail(acName, vbClosed[i] ? 63 : 66, iRc, "ax_AttachAttribute");
    }
    // Deleted last, because every new group above copies its attributes from it.
    AX_ELEMENT* pzOld = pzAttr;
    if (const int iRc = ax_delatr(&pzOld))
        return st_StepFail(acName, 71, iRc, "ax_delatr");
    return 0;
}

int st_CleanSolidFeatures(AX_ELEMENT* pzBody)
{
    // The callback deletes the attribute it is given and adds groups to the same body while the
    // walk is running, so whatever walk is used here has to bear a changing list.
    return ax_DoForAllByTableCheck(pzBody, AX_LIST_BODY_ATTRIBUTE, st_CleanSolidFeature, AX_WALK_GO_ON);
}

// Works in two parts: first the elements listed in the body data, each left to
// st_CompleteGeometryFeatureForElement, then the two kinds of line that are stored as attributes
// and so are fetched by type.
int st_CompleteGeometryFeature(AX_ELEMENT* pzBody)
{
    static const char* const acName = "st_CompleteGeometryFeature";
    int n = 0;
    KutAxBlock<char> zType;
    KutAxBlock<AX_ELEMENT*> zElement;
    if (const int iRc = ax_GetBodyData(static_cast<_AX_BODY*>(pzBody), nullptr, &n, zType.Out(), zElement.Out()))
        return st_StepFail(acName, 20, iRc, "ax_GetBodyData");
    for (int i = 0; i < n; ++i) {
        if (const int iRc = st_CompleteGeometryFeatureForElement(pzBody, zType[static_cast<size_t>(i)],
                                                                 zElement[static_cast<size_t>(i)]))
            return st_StepFail(acName, 20, iRc, "st_CompleteGeometryFeatureForElement");
    }
    for (const int iLineType : {ST_ATTR_HALF_LINE, ST_ATTR_INFINITE_LINE}) {
        int nLine = 0;
        KutAxBlock<AX_ELEMENT*> zLine;
        if (const int iRc = ax_GetAllAttributeTypeOwner(pzBody, iLineType, &nLine, zLine.Out()))
            return st_StepFail(acName, 41, iRc, "ax_GetAllAttributeTypeOwner");
        for (AX_ELEMENT* pzLine : st_Take(nLine, zLine.Detach())) {
            std::vector<AX_ELEMENT*> vParent;
            if (const int iRc = st_ParentFeatureGroups(pzLine, &vParent))
                return st_StepFail(acName, 41, iRc, "ax_GetElementParentFeatureGroup");
            // A line that already belongs to a group keeps its place; only loose ones get a wire
            // feature.
            if (!vParent.empty())
                continue;
            if (const int iRc = st_AddWireFeatureForAttr(pzBody, pzLine))
                return st_StepFail(acName, 41, iRc, "st_AddWireFeatureForAttr");
        }
    }
    return 0;
}

// Every child a trimmed surface of a default plane.
int st_IsDefaultPlaneFeature(AX_ELEMENT* pzGroup, bool* pbDefault)
{
    // A single child of another kind or status makes the answer false. A group without children
    // comes out as true and is therefore not collected by the caller.
    int n = 0;
    KutAxBlock<char> zType;
    KutAxBlock<AX_ELEMENT*> zChild;
    if (const int iRc = ax_GetFeatureGroupChildren(pzGroup, &n, zType.Out(), zChild.Out()))
        return iRc;
    *pbDefault = true;
    for (int i = 0; i < n; ++i) {
        int iStatus = 0;
        // The reference status is read for trimmed surfaces only, so other children are settled by
        // their type.
        if (zType[static_cast<size_t>(i)] != AX_TYPE_TSUR) {
            *pbDefault = false;
            continue;
        }
        if (const int iRc = ax_GetTSurReferenceStatus(zChild[static_cast<size_t>(i)], &iStatus))
            return iRc;
        *pbDefault = *pbDefault && iStatus == ST_REFERENCE_DEFAULT_PLANE;
    }
    return 0;
}

// Gives parentless top groups a parent. With a skin, a solid and a default plane at the top, the
// solid gets a parent group of its own, the skin goes under the one collecting group, and the
// plane stays where it is. The list of top groups is taken once, so the groups created here are
// not visited.
int st_CompleteStructureFeature(AX_ELEMENT* pzBody)
{
    static const char* const acName = "st_CompleteStructureFeature";
    std::vector<AX_ELEMENT*> vTop;
    if (const int iRc = st_TopGroups(pzBody, &vTop))
        return st_StepFail(acName, 11, iRc, "ax_GetAllTopFeatureGroup");
    std::vector<AX_ELEMENT*> vCollected;
    for (AX_ELEMENT* pzGroup : vTop) {
        int iType = 0;
        if (const int iRc = ax_GetFeatureGroupType(pzGroup, &iType))
            return st_StepFail(acName, 12, iRc, "ax_GetFeatureGroupType");
        std::vector<AX_ELEMENT*> vParent;
        switch (iType) {
        case ST_FG_STRUCTURE_11:
        case ST_FG_SKIN:
        case ST_FG_WIRE:
        case ST_FG_POINT:
            // The parents are asked for again although the list holds top groups; a group that
            // does have one is left in its place.
            if (const int iRc = st_ParentFeatureGroups(pzGroup, &vParent))
                return st_StepFail(acName, 31, iRc, "ax_GetElementParentFeatureGroup");
            if (vParent.empty())
                vCollected.push_back(pzGroup);
            break;
        case ST_FG_SOLID: {
            if (const int iRc = st_ParentFeatureGroups(pzGroup, &vParent))
                return st_StepFail(acName, 21, iRc, "ax_GetElementParentFeatureGroup");
            // Leaves only the switch; the loop goes on with the next top group.
            if (!vParent.empty())
                break;
            AX_ELEMENT* apzChild[1] = {pzGroup};
            // Made at once, one parent for each solid, while the other kinds wait in vCollected
            // for a shared one.
            if (const int iRc = ax_CreateFeatureGroup(-1, pzBody, ST_FG_SOLID_PARENT, 1, apzChild, nullptr, nullptr))
                return st_StepFail(acName, 22, iRc, "ax_CreateFeatureGroup");
            break;
        }
        case ST_FG_PLANE: {
            bool bDefault = false;
            if (const int iRc = st_IsDefaultPlaneFeature(pzGroup, &bDefault))
                return st_StepFail(acName, 32, iRc, "st_IsDefaultPlaneFeature");
            // One child that is not a default plane is enough for the group to be collected.
            if (!bDefault)
                vCollected.push_back(pzGroup);
            break;
        }
        // Groups of any other type, among them existing parent groups, stay at the top as they
        // are.
        default:
            break;
        }
    }
    // Without this test a body with nothing to collect would be given an empty collecting group.
    if (!vCollected.empty()) {
        if (const int iRc = ax_CreateFeatureGroup(-1, pzBody, ST_FG_COLLECT, static_cast<int>(vCollected.size()),
                                                  vCollected.data(), nullptr, nullptr))
            return st_StepFail(acName, 41, iRc, "ax_CreateFeatureGroup");
    }
    return 0;
}

int st_CompleteBody(AX_ELEMENT* pzBody)
{
    return ax_CompleteFeatureGroupCatiaV5InBody(pzBody);
}

}  // namespace

int ax_CompleteFeatureGroupCatiaV5InBody(AX_ELEMENT* pzBody)
{
    static const char* const acName = "ax_CompleteFeatureGroupCatiaV5InBody";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&] {
        if (pzBody == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        if (const int iRc = qv_CreateSkinGroupsInBody(pzBody))
            return st_StepFail(acName, 1, iRc, "qv_CreateSkinGroupsInBody");
        if (const int iRc = st_RemoveInvalidTopFeature(pzBody))
            return st_StepFail(acName, 10, iRc, "st_RemoveInvalidTopFeature");
        // Both this step and st_CompleteStructureFeature report 30; the name in the log tells
        // which one it was.
        if (const int iRc = st_CleanSolidFeatures(pzBody))
            return st_StepFail(acName, 30, iRc, "st_CleanSolidFeatures");
        if (const int iRc = st_CompleteGeometryFeature(pzBody))
            return st_StepFail(acName, 20, iRc, "st_CompleteGeometryFeature");
        // Runs after the geometry step so that the groups made there for loose elements are
        // collected too.
        if (const int iRc = st_CompleteStructureFeature(pzBody))
            return st_StepFail(acName, 30, iRc, "st_CompleteStructureFeature");
        return 0;
    });
}

int ax_CompleteFeatureGroupInBody(AX_ELEMENT* pzBody, int iMode)
{
    // In another mode the body is not looked at, so even a null body gives 0.
    return iMode == ST_MODE_CATIA_V5 ? ax_CompleteFeatureGroupCatiaV5InBody(pzBody) : 0;
}

int ax_CompleteFeatureGroup(int iMode)
{
    // Other modes end before any body is visited and count as a success.
    if (iMode != ST_MODE_CATIA_V5)
        return 0;
    return st_ForEachLoadedBody(st_CompleteBody);
}
