#include "vuq_element/conversion/ax_CnvAssemblyFormV2ToV1All.h"

#include "vuq_access/model_data/ax_AssemblyData.h"
#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_access/model_data/ax_setidx.h"
#include "vuq_list/ax_ElementType.h"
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
#include "vuq_element/brep_edit/create_delete/ax_GetElementAttrUseListType.h"
#include "vuq_element/element_ops/brep_records/ax_SortPrimitive.h"
#include "vuq_element/brep_edit/copy_combine/ax_TreatAttribute.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatu.h"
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
#include <map>
#include <set>
#include <vector>

// What a run beside the version-2 structure made and moved.
struct KelAssemblyFormV1Record {
    struct Moved {
        AX_ELEMENT* pzAttr;
        AX_ELEMENT* pzOwner;
        int iList;
    };
    // A body whose elements the version-1 body takes, with its top-level
    // elements.
    struct Converted {
        _AX_BODY* pzBody;
        std::vector<AX_ELEMENT*> vTop;
    };
    std::vector<AX_ELEMENT*> vModelAttr;
    std::vector<Converted> vConverted;
    std::vector<AX_ELEMENT*> vMade;
    std::vector<Moved> vMoved;
    std::set<AX_ELEMENT*> setStoodFor;
    // The elements the version-1 body would take, in the order it would
    // take them; walked once for all the groups of a write.
    std::vector<AX_ELEMENT*> vWalk;
    bool bWalked = false;
};

namespace {

enum : int { ST_NAME_SIZE = 80 };

// One conversion run: the table and the assemblies being converted, so that
// one that places itself is refused, not recursed into. With a record the
// run makes the form beside the version-2 structure: no element changes
// body, nothing of version 2 is deleted, and what it makes and moves is
// written down to be taken back.
struct StRun {
    AX_ASM_CONV_TAB* pzTab;
    std::vector<AX_ELEMENT*> vPath;
    KelAssemblyFormV1Record* pzKeep;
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
int st_MoveAttributesToModel(StRun& zRun, const char* acName, AX_ELEMENT* pzOwner, int iList, int nAttr,
                             AX_ELEMENT** ppzAttr, int iLeaveCode, int iJoinCode)
{
    for (AX_ELEMENT* pzAttr : ax_AsmConvTake(nAttr, ppzAttr)) {
        const int iRc = ax_AsmConvMoveAttribute(pzAttr, pzOwner, iList, st_Model(), AX_LIST_MODEL_ATTRIBUTE);
        if (iRc == 1)
            return ax_Fail(acName, iLeaveCode, "ax_RemoveFromList");
        if (zRun.pzKeep != nullptr)
            zRun.pzKeep->vMoved.push_back({pzAttr, pzOwner, iList});
        if (iRc != 0)
            return ax_Fail(acName, iJoinCode, "ax_PushBack");
    }
    return 0;
}

// A version-1 attribute the run made.
void st_Made(StRun& zRun, AX_ELEMENT* pzAttr)
{
    if (zRun.pzKeep != nullptr && pzAttr != nullptr)
        zRun.pzKeep->vMade.push_back(pzAttr);
}

// The version-2 element that a version-1 attribute now stands for.
void st_StandsFor(StRun& zRun, AX_ELEMENT* pzElement)
{
    if (zRun.pzKeep != nullptr)
        zRun.pzKeep->setStoodFor.insert(pzElement);
}

// The attributes related to the version-2 element become related to its
// version-1 attribute too. Beside the version-2 structure the element
// references are left alone: twins of them would outlive the form.
int st_CopyRelations(const StRun& zRun, AX_ELEMENT* pzFrom, AX_ELEMENT* pzTo)
{
    if (zRun.pzKeep != nullptr)
        return ax_CopyRelationsOfAttribute2(pzFrom, pzTo, 0, 0);
    return ax_CopyRelationsOfAttribute(pzFrom, pzTo);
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
    if (zRun.pzKeep != nullptr)
        zRun.pzKeep->vConverted.push_back({pzBody, vElement});
    int nAttr = 0;
    AX_ELEMENT** ppzAttr = nullptr;
    if (ax_GetBodyAllAttribute(pzBody, &nAttr, &ppzAttr) != 0)
        return ax_Fail(acName, 12, "ax_GetBodyAllAttribute");
    // The body's attributes go ahead of its group, where a file read back
    // and converted has them.
    if (const int iRc =
            st_MoveAttributesToModel(zRun, acName, pzBody, AX_LIST_BODY_ATTRIBUTE, nAttr, ppzAttr, 31, 32))
        return iRc;
    AX_ELEMENT* pzGroup = nullptr;
    if (axo_CreateGroup(-1, 0, nullptr, acBody, &pzGroup) != 0 || pzGroup == nullptr)
        return ax_Fail(acName, 21, "axo_CreateGroup");
    st_Made(zRun, pzGroup);
    st_StandsFor(zRun, pzBody);
    const bool bMove = zRun.pzKeep == nullptr;
    for (AX_ELEMENT* pzElement : vElement) {
        if (bMove && ax_DetachElementFromGroup(pzBody, pzElement) != 0)
            return ax_Fail(acName, 22, "ax_DetachElementFromGroup");
        if (bMove && ax_AttachElementToGroup(pzTab->pzBody, pzElement) != 0)
            return ax_Fail(acName, 23, "ax_AttachElementToGroup");
        if (axo_AttachElementToGroup(pzGroup, pzElement) != 0)
            return ax_Fail(acName, 24, "axo_AttachElementToGroup");
    }
    // Primitives and histories are no top-level elements, yet the body
    // cannot go while it holds them.
    for (const int iList : {AX_LIST_BODY_PRIMITIVE, AX_LIST_BODY_HISTORY}) {
        if (!bMove)
            break;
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
    if (st_CopyRelations(zRun, pzBody, pzGroup) != 0)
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
    // Beside the version-2 structure the content stays, and so do its users.
    if (nUser == 1 && zRun.pzKeep == nullptr) {
        st_RemoveContentFromTable(zRun.pzTab, pzContent);
        *ppzDispose = pzContent;
    }
    ax_AsmConvToModelUnit(adPlacement);
    if (axo_CreateAssemblyInstance(-1, pzV1Content, acInstance, adPlacement, ppzAttr) != 0 || *ppzAttr == nullptr)
        return ax_Fail(acName, 31, "axo_CreateAssemblyInstance");
    st_Made(zRun, *ppzAttr);
    st_StandsFor(zRun, pzInstance);
    if (st_CopyRelations(zRun, pzInstance, *ppzAttr) != 0)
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
    st_Made(zRun, pzAttr);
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
        if (zRun.pzKeep != nullptr)
            continue;
        if (ax_DeleteAssemblyInstance(&pzChild) != 0)
            return ax_Fail(acName, 24, "ax_DeleteAssemblyInstance");
        if (st_DisposeContent(pzDispose) != 0)
            return ax_Fail(acName, 25, "st_DisposeContent");
    }
    st_StandsFor(zRun, pzAssembly);
    if (st_CopyRelations(zRun, pzAssembly, pzAttr) != 0)
        return ax_Fail(acName, 31, "ax_CopyRelationsOfAttribute");
    // Deleting the assembly would take its own attributes with it.
    int nOwn = 0;
    AX_ELEMENT** ppzOwn = nullptr;
    if (ax_GetAssemblyAllAttribute(st_AsAssembly(pzAssembly), &nOwn, &ppzOwn) != 0)
        return ax_Fail(acName, 33, "ax_GetAssemblyAllAttribute");
    if (const int iRc =
            st_MoveAttributesToModel(zRun, acName, pzAssembly, AX_LIST_ASSEMBLY_ATTRIBUTE, nOwn, ppzOwn, 34, 35))
        return iRc;
    if (ax_AddAsmConvPair(pzTab->apzAssemblyV2, pzTab->apzAssemblyV1, pzTab->nAssemblyCapacity, &pzTab->nAssembly,
                          pzAssembly, pzAttr) != 0)
        return ax_Fail(acName, 32, "the conversion table is full");
    zPending.pzAttr = nullptr;
    *ppzAttr = pzAttr;
    return 0;
}

// A version-1 attribute that the run made goes again, with the relations
// to it; the attributes that were related to it stay (it is not their
// element that goes). 0, or the code of ax_delatr.
int st_DeleteMade(AX_ELEMENT* pzAttr, const std::set<AX_ELEMENT*>& setMade)
{
    static const char* const acName = "st_DeleteMade";
    int iList = 0;
    if (ax_GetElementAttrUseListType(pzAttr, &iList) != 0)
        return ax_Fail(acName, 1, "ax_GetElementAttrUseListType");
    int nUse = 0;
    AX_ELEMENT** ppzUse = nullptr;
    if (ax_GetAllElement(pzAttr, iList, &nUse, &ppzUse) != 0)
        return ax_Fail(acName, 2, "ax_GetAllElement");
    for (AX_ELEMENT* pzUse : ax_AsmConvTake(nUse, ppzUse)) {
        AX_ELEMENT* pzUser = nullptr;
        if (ax_GetAtuAttribute(pzUse, &pzUser) != 0)
            return ax_Fail(acName, 3, "ax_GetAtuAttribute");
        if (setMade.count(pzUser) == 0 && ax_delatu(pzUse) != 0)
            return ax_Fail(acName, 4, "ax_delatu");
    }
    AX_ELEMENT* p = pzAttr;
    if (const int iRc = ax_delatr(&p))
        return ax_Fail(acName, iRc, "ax_delatr");
    return 0;
}

std::vector<AX_ELEMENT*> st_ModelAttributes()
{
    int n = 0;
    AX_ELEMENT** ppz = nullptr;
    if (ax_GetAllElement(st_Model(), AX_LIST_MODEL_ATTRIBUTE, &n, &ppz) != 0)
        return {};
    return ax_AsmConvTake(n, ppz);
}

bool st_IsModelAttribute(AX_ELEMENT* pzAttr)
{
    const std::vector<AX_ELEMENT*> v = st_ModelAttributes();
    return std::find(v.begin(), v.end(), pzAttr) != v.end();
}

// Puts the attribute behind pzAfter in the owner's list (at the front for
// null), keeping its id.
int st_PlaceAttribute(AX_ELEMENT* pzAttr, AX_ELEMENT* pzAfter, AX_ELEMENT* pzOwner, int iList)
{
    int32_t iId = 0;
    const bool bId = ax_getidx(pzAttr, &iId) == 0;
    int fEmpty = 0;
    if (ax_RemoveFromList(pzAttr, iList, &fEmpty) != 0)
        return 1;
    const int iRc = pzAfter == nullptr ? ax_PushFront(pzAttr, pzOwner, iList) : ax_InsertAfter(pzAttr, pzAfter, iList);
    if (iRc != 0)
        return 2;
    int32_t iNow = 0;
    if (bId && ax_getidx(pzAttr, &iNow) == 0 && iNow != iId && ax_setidx(pzAttr, iId) != 0)
        return 3;
    return 0;
}

// Puts the owner's list in the order of vFirst (those of them still in it),
// the others behind them in their present order.
int st_RestoreOrder(AX_ELEMENT* pzOwner, int iList, const std::vector<AX_ELEMENT*>& vFirst)
{
    int n = 0;
    AX_ELEMENT** ppz = nullptr;
    if (ax_GetAllElement(pzOwner, iList, &n, &ppz) != 0)
        return 1;
    const std::vector<AX_ELEMENT*> vNow = ax_AsmConvTake(n, ppz);
    const std::set<AX_ELEMENT*> setNow(vNow.begin(), vNow.end());
    const std::set<AX_ELEMENT*> setFirst(vFirst.begin(), vFirst.end());
    std::vector<AX_ELEMENT*> vOrder;
    for (AX_ELEMENT* p : vFirst)
        if (setNow.count(p) != 0)
            vOrder.push_back(p);
    for (AX_ELEMENT* p : vNow)
        if (setFirst.count(p) == 0)
            vOrder.push_back(p);
    if (vOrder == vNow)
        return 0;
    AX_ELEMENT* pzAfter = nullptr;
    for (AX_ELEMENT* p : vOrder) {
        if (const int iRc = st_PlaceAttribute(p, pzAfter, pzOwner, iList))
            return iRc;
        pzAfter = p;
    }
    return 0;
}

// The run of both forms; with a record, beside the version-2 structure.
int st_CnvAssemblyFormV2ToV1(const char* acName, KelAssemblyFormV1Record* pzKeep)
{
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
        StRun zRun{zTab.Get(), {}, pzKeep};
        if (pzKeep == nullptr) {
            int iMax = 0;
            if (ax_mxbdid(&iMax) != 0 || iMax < 0)
                return ax_Fail(acName, 21, "ax_mxbdid");
            // The largest id itself would hand back that body.
            if (ax_addbdy(iMax + 1, -1, -1, &zTab.Get()->pzBody) != 0 || zTab.Get()->pzBody == nullptr)
                return ax_Fail(acName, 22, "ax_addbdy");
        }
        for (AX_ELEMENT* pzTop : vTop) {
            AX_ELEMENT* pzAttr = nullptr;
            if (st_CnvAssemblyV2ToV1(zRun, pzTop, &pzAttr) != 0) {
                ax_Warn(acName, 24, "st_CnvAssemblyV2ToV1");
                continue;
            }
            if (pzKeep == nullptr && ax_DeleteAssembly(&pzTop) != 0)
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
            if (pzKeep != nullptr) {
                if (iRemove != 0 && st_DeleteMade(pzGroup, {}) != 0)
                    return ax_Fail(acName, 32, "ax_delatr");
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

} // namespace

int ax_CnvAssemblyFormV2ToV1All()
{
    return st_CnvAssemblyFormV2ToV1("ax_CnvAssemblyFormV2ToV1All", nullptr);
}

KelAssemblyFormV1ForWrite::KelAssemblyFormV1ForWrite() = default;

KelAssemblyFormV1ForWrite::~KelAssemblyFormV1ForWrite()
{
    Remove();
}

int KelAssemblyFormV1ForWrite::Make()
{
    static const char* const acName = "KelAssemblyFormV1ForWrite::Make";
    return KXU_GUARD_RC(acName, 99, [&] {
        Remove();
        m_pzRecord = std::make_unique<KelAssemblyFormV1Record>();
        m_pzRecord->vModelAttr = st_ModelAttributes();
        return st_CnvAssemblyFormV2ToV1(acName, m_pzRecord.get());
    });
}

int KelAssemblyFormV1ForWrite::Remove()
{
    static const char* const acName = "KelAssemblyFormV1ForWrite::Remove";
    if (m_pzRecord == nullptr)
        return 0;
    const std::unique_ptr<KelAssemblyFormV1Record> pzRecord = std::move(m_pzRecord);
    return KXU_GUARD_RC(acName, 99, [&] {
        StLegacyConnectionScope zLegacy;
        int iRc = 0;
        // The last made first: an instance before what it places, an
        // assembly after its instances. Deleting one may take another that
        // depended on it along; only those still listed are handles.
        const std::set<AX_ELEMENT*> setMade(pzRecord->vMade.begin(), pzRecord->vMade.end());
        for (auto it = pzRecord->vMade.rbegin(); it != pzRecord->vMade.rend(); ++it)
            if (st_IsModelAttribute(*it) && st_DeleteMade(*it, setMade) != 0) {
                ax_Warn(acName, 1, "st_DeleteMade");
                iRc = 1;
            }
        // Every owner gets its attributes back in their order, ahead of any
        // that joined it during the write.
        std::vector<AX_ELEMENT*> vOwner;
        std::map<AX_ELEMENT*, std::pair<int, std::vector<AX_ELEMENT*>>> mapOwner;
        const std::vector<AX_ELEMENT*> vModelNow = st_ModelAttributes();
        const std::set<AX_ELEMENT*> setModelNow(vModelNow.begin(), vModelNow.end());
        for (const KelAssemblyFormV1Record::Moved& z : pzRecord->vMoved) {
            if (mapOwner.count(z.pzOwner) == 0)
                vOwner.push_back(z.pzOwner);
            auto& zOwner = mapOwner[z.pzOwner];
            zOwner.first = z.iList;
            // One that the write deleted (a working attribute) is no handle.
            if (setModelNow.count(z.pzAttr) == 0)
                continue;
            if (ax_AsmConvMoveAttribute(z.pzAttr, st_Model(), AX_LIST_MODEL_ATTRIBUTE, z.pzOwner, z.iList) != 0) {
                ax_Warn(acName, 2, "ax_AsmConvMoveAttribute");
                iRc = 1;
                continue;
            }
            zOwner.second.push_back(z.pzAttr);
        }
        for (AX_ELEMENT* pzOwner : vOwner)
            if (st_RestoreOrder(pzOwner, mapOwner[pzOwner].first, mapOwner[pzOwner].second) != 0) {
                ax_Warn(acName, 3, "st_RestoreOrder");
                iRc = 1;
            }
        if (st_RestoreOrder(st_Model(), AX_LIST_MODEL_ATTRIBUTE, pzRecord->vModelAttr) != 0) {
            ax_Warn(acName, 4, "st_RestoreOrder");
            iRc = 1;
        }
        return iRc;
    });
}

const std::set<AX_ELEMENT*>& KelAssemblyFormV1ForWrite::StoodFor() const
{
    static const std::set<AX_ELEMENT*> s_setNone;
    return m_pzRecord != nullptr ? m_pzRecord->setStoodFor : s_setNone;
}

namespace {

bool st_BodyList(_AX_BODY* pzBody, int iListType, std::vector<AX_ELEMENT*>* pv)
{
    int n = 0;
    AX_ELEMENT** ppz = nullptr;
    if (ax_GetAllElement(reinterpret_cast<AX_ELEMENT*>(pzBody), iListType, &n, &ppz) != 0)
        return false;
    const std::vector<AX_ELEMENT*> v = ax_AsmConvTake(n, ppz);
    pv->insert(pv->end(), v.begin(), v.end());
    return true;
}

// The list as a version-1 body holds it: the primitives in the order of a
// version-1 write.
bool st_ListOfBodies(const std::vector<_AX_BODY*>& vBody, int iListType, std::vector<AX_ELEMENT*>* pv)
{
    std::vector<AX_ELEMENT*> vList;
    std::vector<AX_ELEMENT*> vHistory;
    for (_AX_BODY* pzBody : vBody)
        if (!st_BodyList(pzBody, iListType, &vList) ||
            (iListType == AX_LIST_BODY_PRIMITIVE && !st_BodyList(pzBody, AX_LIST_BODY_HISTORY, &vHistory)))
            return false;
    if (iListType == AX_LIST_BODY_PRIMITIVE && ax_SortPrimitiveOrder(vHistory, &vList) != 0)
        return false;
    pv->insert(pv->end(), vList.begin(), vList.end());
    return true;
}

} // namespace

bool KelAssemblyFormV1ForWrite::ElementList(int iListType, std::vector<AX_ELEMENT*>* pvElement) const
{
    return KXU_GUARD_RC("KelAssemblyFormV1ForWrite::ElementList", false, [&] {
        pvElement->clear();
        std::set<_AX_BODY*> setConverted;
        if (m_pzRecord != nullptr)
            for (const KelAssemblyFormV1Record::Converted& z : m_pzRecord->vConverted)
                setConverted.insert(z.pzBody);
        // The bodies that stay bodies in a version-1 file come first, each
        // with its own lists.
        int n = 0;
        AX_ELEMENT** ppz = nullptr;
        if (ax_GetAllElement(st_Model(), AX_LIST_MODEL_BODY, &n, &ppz) != 0)
            return false;
        for (AX_ELEMENT* pz : ax_AsmConvTake(n, ppz)) {
            _AX_BODY* pzBody = ax_AsmConvAsBody(pz);
            int iLoad = 0;
            if (setConverted.count(pzBody) != 0 || ax_GetBodyLoadF(pzBody, &iLoad) != 0 || iLoad != 1)
                continue;
            if (!st_ListOfBodies({pzBody}, iListType, pvElement))
                return false;
        }
        if (m_pzRecord == nullptr || m_pzRecord->vConverted.empty())
            return true;
        // The one body that takes the others' elements: their primitives and
        // histories one body after another, their B-rep elements in the
        // order that moving each top-level element with what it is built
        // from gives.
        if (iListType == AX_LIST_BODY_PRIMITIVE || iListType == AX_LIST_BODY_HISTORY) {
            std::vector<_AX_BODY*> vBody;
            for (const KelAssemblyFormV1Record::Converted& z : m_pzRecord->vConverted)
                vBody.push_back(z.pzBody);
            return st_ListOfBodies(vBody, iListType, pvElement);
        }
        if (!m_pzRecord->bWalked) {
            std::vector<AX_ELEMENT*> vAll;
            std::set<AX_ELEMENT*> setSeen;
            for (const KelAssemblyFormV1Record::Converted& z : m_pzRecord->vConverted)
                for (AX_ELEMENT* pzTop : z.vTop) {
                    std::vector<AX_ELEMENT*> vWalk;
                    if (ax_CollectDetacheeElementFromGroup(reinterpret_cast<AX_ELEMENT*>(z.pzBody), pzTop, &vWalk) !=
                        0)
                        return false;
                    for (AX_ELEMENT* pz : vWalk)
                        if (setSeen.insert(pz).second)
                            vAll.push_back(pz);
                }
            m_pzRecord->vWalk = std::move(vAll);
            m_pzRecord->bWalked = true;
        }
        for (AX_ELEMENT* pz : m_pzRecord->vWalk) {
            int iList = -1;
            if (ax_GetBodyElementListType(pz->m_eTypeSelf, &iList) == 0 && iList == iListType)
                pvElement->push_back(pz);
        }
        return true;
    });
}
