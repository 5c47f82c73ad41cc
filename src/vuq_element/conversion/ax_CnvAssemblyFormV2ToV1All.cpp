#include "vuq_element/conversion/ax_CnvAssemblyFormV2ToV1All.h"

#include "vuq_access/model_data/ax_AssemblyData.h"
#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_access/element_access/body_model/ax_GetGroupData.h"
#include "vuq_access/model_data/ax_GetInstanceData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_access/model_data/axo_GetAssemblyData.h"
#include "vuq_element/conversion/ax_AsmConvMoveAttribute.h"
#include "vuq_element/conversion/ax_AsmConvTab.h"
#include "vuq_element/brep_edit/create_delete/ax_AttachAttribute.h"
#include "vuq_element/qox3_interface/ax_AttachElementToGroup.h"
#include "vuq_element/element_ops/properties/ax_DeleteAssembly.h"
#include "vuq_element/element_ops/brep_records/ax_DeleteAssemblyInstance.h"
#include "vuq_element/brep_edit/copy_combine/ax_DeleteBody.h"
#include "vuq_element/brep_edit/add_copy/ax_MaxElementId.h"
#include "vuq_element/brep_edit/copy_combine/ax_TreatAttribute.h"
#include "vuq_element/brep_edit/copy_combine/ax_addbdy.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_element/element_ops/properties/axo_CreateAssembly.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_file/entry_point/ax_LoadBodyData.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuGuard.h"

#include <algorithm>
#include <vector>

namespace {

enum : int { ST_NAME_SIZE = 80 };

// One conversion run: the table and the assemblies being converted, so that
// one that places itself is refused, not recursed into.
struct StRun {
    AX_ASM_CONV_TAB* pzTab;
    std::vector<AX_ELEMENT*> vPath;
};

// Model attributes relate to B-rep elements in the legacy connection mode
// only, which the version-1 form needs for its groups. Put back at the end.
class StLegacyConnectionScope {
public:
    StLegacyConnectionScope()
    {
        // Without the attribute plug-in there is no mode to set.
        if (ax_IsLegacyAttributeConnectionMode(&m_bOld) == 0 && ax_SetLegacyAttributeConnectionMode(1) == 0)
            m_bSet = true;
    }
    ~StLegacyConnectionScope()
    {
        if (m_bSet)
            ax_SetLegacyAttributeConnectionMode(m_bOld);
    }
    StLegacyConnectionScope(const StLegacyConnectionScope&) = delete;
    StLegacyConnectionScope& operator=(const StLegacyConnectionScope&) = delete;

private:
    int m_bOld = 0;
    bool m_bSet = false;
};

_AX_ASSEMBLY* st_AsAssembly(AX_ELEMENT* pz)
{
    return static_cast<_AX_ASSEMBLY*>(static_cast<AX_RECORD_HEAD*>(pz));
}

AX_ELEMENT* st_Model()
{
    return ax_GetModel();
}

// Every attribute of the owner's list joins the model's attributes, which
// are the only ones a version-1 file holds. 0, or the failed step's code.
int st_MoveAttributesToModel(const char* acName, AX_ELEMENT* pzOwner, int iList, int nAttr, AX_ELEMENT** ppzAttr,
                             int iLeaveCode, int iJoinCode)
{
    for (AX_ELEMENT* pzAttr : ax_AsmConvTake(nAttr, ppzAttr)) {
        const int iRc = ax_AsmConvMoveAttribute(pzAttr, pzOwner, iList, st_Model(), AX_LIST_MODEL_ATTRIBUTE);
        if (iRc == 1)
            return ax_Fail(acName, iLeaveCode, "ax_RemoveFromList");
        if (iRc != 0)
            return ax_Fail(acName, iJoinCode, "ax_PushBack");
    }
    return 0;
}

int st_CheckBodyFlag(AX_ELEMENT* pzElement)
{
    static const char* const acName = "st_CheckBodyFlag";
    _AX_BODY* pzBody = ax_AsmConvAsBody(pzElement);
    int iLoad = 0;
    if (ax_GetBodyLoadF(pzBody, &iLoad) != 0)
        return ax_Fail(acName, 1, "ax_GetBodyLoadF");
    if (iLoad == 1)
        return 0;
    // The flag alone would leave the body's elements out of the file.
    if (ax_LoadBodyData(pzBody) != 0)
        return ax_Fail(acName, 2, "ax_LoadBodyData");
    if (ax_GetBodyLoadF(pzBody, &iLoad) != 0 || (iLoad != 1 && ax_SetBodyLoadF(pzBody, 1) != 0))
        return ax_Fail(acName, 3, "ax_SetBodyLoadF");
    return 0;
}

void st_RemoveContentFromTable(AX_ASM_CONV_TAB* pzTab, AX_ELEMENT* pzContent)
{
    ax_ClearAsmConvPair(pzTab->apzAssemblyV2, pzTab->apzAssemblyV1, pzTab->nAssembly, pzContent);
    ax_ClearAsmConvPair(pzTab->apzBodyV2, pzTab->apzGroupV1, pzTab->nGroup, pzContent);
}

int st_CnvGroupV2ToV1(StRun& zRun, _AX_BODY* pzBody, AX_ELEMENT** ppzGroup)
{
    static const char* const acName = "st_CnvGroupV2ToV1";
    AX_ASM_CONV_TAB* const pzTab = zRun.pzTab;
    *ppzGroup = nullptr;
    if (AX_ELEMENT* pz = ax_FindAsmConvPair(pzTab->apzBodyV2, pzTab->apzGroupV1, pzTab->nGroup, pzBody)) {
        *ppzGroup = pz;
        return 0;
    }
    char acBody[ST_NAME_SIZE] = {};
    int nElement = 0;
    char* pcType = nullptr;
    AX_ELEMENT** ppzElement = nullptr;
    if (ax_GetBodyData(pzBody, acBody, &nElement, &pcType, &ppzElement) != 0)
        return ax_Fail(acName, 11, "ax_GetBodyData");
    ax_AsmConvTake(nElement, pcType);
    const std::vector<AX_ELEMENT*> vElement = ax_AsmConvTake(nElement, ppzElement);
    int nAttr = 0;
    AX_ELEMENT** ppzAttr = nullptr;
    if (ax_GetBodyAllAttribute(pzBody, &nAttr, &ppzAttr) != 0)
        return ax_Fail(acName, 12, "ax_GetBodyAllAttribute");
    // The body's attributes go ahead of its group, where a file read back
    // and converted has them.
    if (const int iRc = st_MoveAttributesToModel(acName, pzBody, AX_LIST_BODY_ATTRIBUTE, nAttr, ppzAttr, 31, 32))
        return iRc;
    AX_ELEMENT* pzGroup = nullptr;
    if (axo_CreateGroup(-1, 0, nullptr, acBody, &pzGroup) != 0 || pzGroup == nullptr)
        return ax_Fail(acName, 21, "axo_CreateGroup");
    for (AX_ELEMENT* pzElement : vElement) {
        if (ax_DetachElementFromGroup(pzBody, pzElement) != 0)
            return ax_Fail(acName, 22, "ax_DetachElementFromGroup");
        if (ax_AttachElementToGroup(pzTab->pzBody, pzElement) != 0)
            return ax_Fail(acName, 23, "ax_AttachElementToGroup");
        if (axo_AttachElementToGroup(pzGroup, pzElement) != 0)
            return ax_Fail(acName, 24, "axo_AttachElementToGroup");
    }
    // Primitives and histories are no top-level elements, yet the body
    // cannot go while it holds them.
    for (const int iList : {AX_LIST_BODY_PRIMITIVE, AX_LIST_BODY_HISTORY}) {
        int nItem = 0;
        AX_ELEMENT** ppzItem = nullptr;
        if (ax_GetAllElement(pzBody, iList, &nItem, &ppzItem) != 0)
            return ax_Fail(acName, 25, "ax_GetAllElement");
        for (AX_ELEMENT* pzItem : ax_AsmConvTake(nItem, ppzItem)) {
            int fEmpty = 0;
            if (ax_RemoveFromList(pzItem, iList, &fEmpty) != 0 || ax_PushBack(pzItem, pzTab->pzBody, iList) != 0)
                return ax_Fail(acName, 26, "ax_PushBack");
        }
    }
    if (ax_CopyRelationsOfAttribute(pzBody, pzGroup) != 0)
        return ax_Fail(acName, 33, "ax_CopyRelationsOfAttribute");
    if (ax_AddAsmConvPair(pzTab->apzBodyV2, pzTab->apzGroupV1, pzTab->nGroupCapacity, &pzTab->nGroup, pzBody,
                          pzGroup) != 0)
        return ax_Fail(acName, 34, "the conversion table is full");
    *ppzGroup = pzGroup;
    return 0;
}

int st_CnvAssemblyV2ToV1(StRun& zRun, AX_ELEMENT* pzAssembly, AX_ELEMENT** ppzAttr);

// *ppzDispose: the content when this instance is its last user; it goes
// once the instance is deleted, which detaches the two.
int st_CnvAssmInstV2ToV1(StRun& zRun, AX_ELEMENT* pzInstance, AX_ELEMENT** ppzAttr, AX_ELEMENT** ppzDispose)
{
    static const char* const acName = "st_CnvAssmInstV2ToV1";
    *ppzAttr = nullptr;
    *ppzDispose = nullptr;
    AX_ELEMENT* pzContent = nullptr;
    char acInstance[ST_NAME_SIZE] = {};
    double adPlacement[12] = {};
    if (ax_GetInstanceData(pzInstance, &pzContent, acInstance, adPlacement) != 0)
        return ax_Fail(acName, 11, "ax_GetInstanceData");
    char cType = 0;
    if (pzContent == nullptr || ax_GetElementType(pzContent, &cType) != 0)
        return ax_Fail(acName, 12, "ax_GetElementType");
    AX_ELEMENT* pzV1Content = nullptr;
    int nUser = 0;
    const int iType = static_cast<unsigned char>(cType);
    if (iType == AX_TYPE_ASSEMBLY) {
        if (st_CnvAssemblyV2ToV1(zRun, pzContent, &pzV1Content) != 0)
            return ax_Fail(acName, 21, "st_CnvAssemblyV2ToV1");
        if (ax_GetAssemblyTransformedInstance(st_AsAssembly(pzContent), &nUser, nullptr) != 0)
            return ax_Fail(acName, 22, "ax_GetAssemblyTransformedInstance");
    } else if (iType == AX_TYPE_BODY) {
        if (st_CnvGroupV2ToV1(zRun, ax_AsmConvAsBody(pzContent), &pzV1Content) != 0)
            return ax_Fail(acName, 31, "st_CnvGroupV2ToV1");
        if (ax_GetBodyInstances(ax_AsmConvAsBody(pzContent), &nUser, nullptr) != 0)
            return ax_Fail(acName, 32, "ax_GetBodyInstances");
    } else {
        return ax_Fail(acName, 25, "Invalid attribute type");
    }
    if (nUser == 1) {
        st_RemoveContentFromTable(zRun.pzTab, pzContent);
        *ppzDispose = pzContent;
    }
    ax_AsmConvToModelUnit(adPlacement);
    if (axo_CreateAssemblyInstance(-1, pzV1Content, acInstance, adPlacement, ppzAttr) != 0 || *ppzAttr == nullptr)
        return ax_Fail(acName, 31, "axo_CreateAssemblyInstance");
    if (ax_CopyRelationsOfAttribute(pzInstance, *ppzAttr) != 0)
        return ax_Fail(acName, 32, "ax_CopyRelationsOfAttribute");
    return 0;
}

// The assembly or the body an instance no longer uses.
int st_DisposeContent(AX_ELEMENT* pzContent)
{
    static const char* const acName = "st_CnvAssmInstV2ToV1";
    if (pzContent == nullptr)
        return 0;
    char cType = 0;
    if (ax_GetElementType(pzContent, &cType) != 0)
        return ax_Fail(acName, 12, "ax_GetElementType");
    if (static_cast<unsigned char>(cType) == AX_TYPE_ASSEMBLY) {
        if (ax_DeleteAssembly(&pzContent) != 0)
            return ax_Fail(acName, 25, "ax_DeleteAssembly");
        return 0;
    }
    _AX_BODY* pzBody = ax_AsmConvAsBody(pzContent);
    if (ax_DeleteBody(&pzBody) != 0)
        return ax_Fail(acName, 35, "ax_DeleteBody");
    return 0;
}

int st_CnvAssemblyV2ToV1(StRun& zRun, AX_ELEMENT* pzAssembly, AX_ELEMENT** ppzAttr)
{
    static const char* const acName = "st_CnvAssemblyV2ToV1";
    AX_ASM_CONV_TAB* const pzTab = zRun.pzTab;
    *ppzAttr = nullptr;
    if (AX_ELEMENT* pz = ax_FindAsmConvPair(pzTab->apzAssemblyV2, pzTab->apzAssemblyV1, pzTab->nAssembly, pzAssembly)) {
        *ppzAttr = pz;
        return 0;
    }
    if (std::find(zRun.vPath.begin(), zRun.vPath.end(), pzAssembly) != zRun.vPath.end())
        return ax_Fail(acName, 13, "The assembly places itself");
    char acAssembly[ST_NAME_SIZE] = {};
    if (ax_GetAssemblyName(st_AsAssembly(pzAssembly), acAssembly) != 0)
        return ax_Fail(acName, 11, "ax_GetAssemblyName");
    int nChild = 0;
    AX_ELEMENT** ppzChild = nullptr;
    if (ax_GetAssemblyChildInstance(st_AsAssembly(pzAssembly), &nChild, &ppzChild) != 0)
        return ax_Fail(acName, 12, "ax_GetAssemblyChildInstance");
    const std::vector<AX_ELEMENT*> vChild = ax_AsmConvTake(nChild, ppzChild);
    AX_ELEMENT* pzAttr = nullptr;
    if (axo_CreateAssembly(-1, 0, nullptr, acAssembly, &pzAttr) != 0 || pzAttr == nullptr)
        return ax_Fail(acName, 21, "axo_CreateAssembly");
    zRun.vPath.push_back(pzAssembly);
    // A failed conversion leaves no empty assembly attribute behind; one
    // that holds instance attributes already stays with them.
    struct StPending {
        std::vector<AX_ELEMENT*>& v;
        AX_ELEMENT* pzAttr;
        ~StPending()
        {
            v.pop_back();
            int nInstance = 0;
            if (pzAttr != nullptr && axo_GetAssemblyInstance(pzAttr, &nInstance, nullptr) == 0 && nInstance == 0)
                ax_delatr(&pzAttr);
        }
    } zPending{zRun.vPath, pzAttr};
    for (AX_ELEMENT* pzChild : vChild) {
        AX_ELEMENT* pzInstAttr = nullptr;
        AX_ELEMENT* pzDispose = nullptr;
        if (st_CnvAssmInstV2ToV1(zRun, pzChild, &pzInstAttr, &pzDispose) != 0)
            return ax_Fail(acName, 22, "st_CnvAssmInstV2ToV1");
        if (axo_AttachAssemblyInstance(pzAttr, pzInstAttr) != 0)
            return ax_Fail(acName, 23, "axo_AttachAssemblyInstance");
        if (ax_DeleteAssemblyInstance(&pzChild) != 0)
            return ax_Fail(acName, 24, "ax_DeleteAssemblyInstance");
        if (st_DisposeContent(pzDispose) != 0)
            return ax_Fail(acName, 25, "st_DisposeContent");
    }
    if (ax_CopyRelationsOfAttribute(pzAssembly, pzAttr) != 0)
        return ax_Fail(acName, 31, "ax_CopyRelationsOfAttribute");
    // Deleting the assembly would take its own attributes with it.
    int nOwn = 0;
    AX_ELEMENT** ppzOwn = nullptr;
    if (ax_GetAssemblyAllAttribute(st_AsAssembly(pzAssembly), &nOwn, &ppzOwn) != 0)
        return ax_Fail(acName, 33, "ax_GetAssemblyAllAttribute");
    if (const int iRc =
            st_MoveAttributesToModel(acName, pzAssembly, AX_LIST_ASSEMBLY_ATTRIBUTE, nOwn, ppzOwn, 34, 35))
        return iRc;
    if (ax_AddAsmConvPair(pzTab->apzAssemblyV2, pzTab->apzAssemblyV1, pzTab->nAssemblyCapacity, &pzTab->nAssembly,
                          pzAssembly, pzAttr) != 0)
        return ax_Fail(acName, 32, "the conversion table is full");
    zPending.pzAttr = nullptr;
    *ppzAttr = pzAttr;
    return 0;
}

} // namespace

int ax_CnvAssemblyFormV2ToV1All()
{
    static const char* const acName = "ax_CnvAssemblyFormV2ToV1All";
    return KXU_GUARD_RC(acName, 99, [&] {
        // A version-1 file is written from the current body: without one the
        // write fails, and the model is better left as it is.
        _AX_BODY* pzCurrent = nullptr;
        if (ax_GetCurrentBody(&pzCurrent) != 0 || pzCurrent == nullptr)
            return 0;
        if (ax_DoForAll(st_Model(), AX_LIST_MODEL_BODY, st_CheckBodyFlag, 1) != 0)
            return ax_Fail(acName, 1, "st_CheckBodyFlag");
        int nTop = 0;
        AX_ELEMENT** ppzTop = nullptr;
        if (ax_GetAllElement(st_Model(), AX_LIST_MODEL_ASSEMBLY, &nTop, &ppzTop) != 0)
            return ax_Fail(acName, 11, "ax_GetAllElement");
        const std::vector<AX_ELEMENT*> vTop = ax_AsmConvTake(nTop, ppzTop);
        int nBody = 0;
        AX_ELEMENT** ppzBody = nullptr;
        if (ax_GetAllElement(st_Model(), AX_LIST_MODEL_BODY, &nBody, &ppzBody) != 0)
            return ax_Fail(acName, 31, "ax_GetAllElement");
        const std::vector<AX_ELEMENT*> vBody = ax_AsmConvTake(nBody, ppzBody);
        KelAsmConvTabScope zTab;
        StLegacyConnectionScope zLegacy;
        if (ax_InitAsmConvTab(AX_ASM_CONV_V2_TO_V1, zTab.Get()) != 0)
            return ax_Fail(acName, 12, "ax_InitAsmConvTab");
        StRun zRun{zTab.Get(), {}};
        int iMax = 0;
        if (ax_mxbdid(&iMax) != 0 || iMax < 0)
            return ax_Fail(acName, 21, "ax_mxbdid");
        // The largest id itself would hand back that body.
        if (ax_addbdy(iMax + 1, -1, -1, &zTab.Get()->pzBody) != 0 || zTab.Get()->pzBody == nullptr)
            return ax_Fail(acName, 22, "ax_addbdy");
        for (AX_ELEMENT* pzTop : vTop) {
            AX_ELEMENT* pzAttr = nullptr;
            if (st_CnvAssemblyV2ToV1(zRun, pzTop, &pzAttr) != 0) {
                ax_Warn(acName, 24, "st_CnvAssemblyV2ToV1");
                continue;
            }
            if (ax_DeleteAssembly(&pzTop) != 0)
                return ax_Fail(acName, 23, "ax_DeleteAssembly");
        }
        if (!vTop.empty())
            return 0;
        int iRemove = 0;
        ax_GetSwitch(AX_SW_REMOVE_BODYGRP, &iRemove);
        for (AX_ELEMENT* pzElement : vBody) {
            AX_ELEMENT* pzGroup = nullptr;
            if (st_CnvGroupV2ToV1(zRun, ax_AsmConvAsBody(pzElement), &pzGroup) != 0) {
                ax_Warn(acName, 31, "st_CnvGroupV2ToV1");
                continue;
            }
            _AX_BODY* pzBody = ax_AsmConvAsBody(pzElement);
            if (ax_DeleteBody(&pzBody) != 0)
                return ax_Fail(acName, 32, "ax_DeleteBody");
            if (iRemove != 0 && ax_delatr(&pzGroup) != 0)
                return ax_Fail(acName, 32, "ax_delatr");
        }
        return 0;
    });
}
