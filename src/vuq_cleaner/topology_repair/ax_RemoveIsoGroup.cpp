/*
 * Deletes the body groups that a collector function hands out, except those an attribute use
 * protects. The work sits in st_RemoveIsoGroups, which takes the collector as an argument and asks
 * st_CheckRemoval about each group just before deleting it; ax_RemoveIsoGroup only supplies its
 * collector and the names for the error records. Since one deletion can take other groups with it,
 * the collector runs again after each attempt and the list still to be visited shrinks to match.
 */
#include "vuq_cleaner/topology_repair/ax_RemoveIsoGroup.h"

#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_element/element_ops/properties/axo_CreateAssembly.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <algorithm>
#include <vector>

namespace {

// The switch value under which only assemblies and instances protect.
enum : int { ST_PROTECT_BY_ASSEMBLY = 2 };
enum : int { ST_ATTR_ASSEMBLY = 4, ST_ATTR_INSTANCE = 5 };

}  // namespace

int st_CheckRemoval(AX_ELEMENT* pzGroup, int* pbRemove)
{
    static const char* const acName = "st_CheckRemoval";
    if (pbRemove == nullptr)
        return ax_Fail(acName, 1, "NULL Pointer");
    *pbRemove = 1;
    int nUse = 0;
    AX_ELEMENT** apzUse = nullptr;
    const int iUses = ax_GetAllElement(pzGroup, AX_LIST_ATTRIBUTE_ATU, &nUse, &apzUse);
    const std::vector<AX_ELEMENT*> vUse = st_Take(iUses == 0 ? nUse : 0, apzUse);
    if (iUses != 0)
        return ax_Fail(acName, 2, "ax_GetElmRelatedAttribute");
    // At 2, a group whose uses are of types 3 and 5 is protected by the second use; at any other
    // value the first use already protects it.
    const bool bByAssembly = st_RepairSwitch(AX_SW_REMOVE_ISO_GROUP) == ST_PROTECT_BY_ASSEMBLY;
    for (AX_ELEMENT* pzUse : vUse) {
        if (bByAssembly) {
            AX_ELEMENT* pzAttr = nullptr;
            if (ax_GetAtuAttribute(pzUse, &pzAttr) != 0)
                return ax_Fail(acName, 3, "ax_GetAtuAttribute");
            int iType = 0;
            if (ax_GetAttrType(pzAttr, &iType) != 0)
                return ax_Fail(acName, 4, "ax_GetAttrType");
            if (iType != ST_ATTR_ASSEMBLY && iType != ST_ATTR_INSTANCE)
                continue;
        }
        *pbRemove = 0;
        break;
    }
    return 0;
}

int st_RemoveIsoGroups(const char* acEntry, const char* acCollector,
                       const std::function<int(int*, AX_ELEMENT***)>& fnCollect)
{
    auto fnGroups = [&](std::vector<AX_ELEMENT*>* pv) {
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        const int iRc = fnCollect(&n, &apz);
        *pv = st_Take(iRc == 0 ? n : 0, apz);
        return iRc;
    };
    std::vector<AX_ELEMENT*> vGroup;
    if (fnGroups(&vGroup) != 0)
        return ax_Fail(acEntry, 1, acCollector);
    int iRc = 0;
    for (size_t i = 0; i < vGroup.size(); ++i) {
        // A copy goes to ax_delatr, so the entry in vGroup keeps its value whatever the call does
        // to the pointer.
        AX_ELEMENT* pzGroup = vGroup[i];
        int bRemove = 0;
        if (st_CheckRemoval(pzGroup, &bRemove) != 0)
            return ax_Fail(acEntry, 2, "st_CheckRemoval");
        if (!bRemove)
            continue;
        if (ax_delatr(&pzGroup) != 0) {
            ax_ErrorPush(acEntry, 3, "ax_delatr", __FILE__, __LINE__);
            iRc = 3;
        }
        // A deletion takes dependent attributes along: the groups still to
        // come are those the model still holds.
        std::vector<AX_ELEMENT*> vLeft;
        if (fnGroups(&vLeft) != 0)
            return ax_Fail(acEntry, 1, acCollector);
        std::vector<AX_ELEMENT*> vNext;
        for (size_t k = i + 1; k < vGroup.size(); ++k)
            if (std::find(vLeft.begin(), vLeft.end(), vGroup[k]) != vLeft.end())
                vNext.push_back(vGroup[k]);
        // Entries up to i stay in place so the index remains valid. With A, B, C and a deletion of
        // A that also takes B, the list becomes A, C and the next step visits C.
        vGroup.resize(i + 1);
        vGroup.insert(vGroup.end(), vNext.begin(), vNext.end());
    }
    return iRc;
}

int ax_RemoveIsoGroup()
{
    return st_RemoveIsoGroups("ax_RemoveIsoGroup", "ax_GetAllBodyGroup", ax_GetAllBodyGroup);
}
