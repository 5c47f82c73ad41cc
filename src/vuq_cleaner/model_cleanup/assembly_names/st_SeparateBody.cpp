#include "vuq_cleaner/model_cleanup/assembly_names/st_SeparateBody.h"

#include "vuq_access/element_access/body_model/ax_GetGroupData.h"
#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_access/model_data/ax_GetInstanceData.h"
#include "vuq_cleaner/healing_driver/faces_slivers/ax_RemoveIsolatedDegenCurveInBody.h"
#include "vuq_cleaner/healing_driver/volumes_shells/ax_UnShareElementsInVolumes.h"
#include "vuq_cleaner/representation_fix/ax_ControlNetSteps.h"
#include "vuq_element/brep_edit/add_copy/ax_CopyVertex.h"
#include "vuq_element/brep_edit/add_copy/ax_RemoveBody.h"
#include "vuq_element/brep_edit/body_marks/ax_GetElmRelatedAttribute.h"
#include "vuq_element/brep_edit/copy_combine/ax_IsEmptyBody.h"
#include "vuq_element/brep_edit/create_delete/ax_AttachAttribute.h"
#include "vuq_element/element_ops/brep_records/ax_DeleteAssemblyInstance.h"
#include "vuq_element/heal_helper/ax_CreateBodyForVolume.h"
#include "vuq_element/heal_helper/ax_UnshareAssembly.h"
#include "vuq_element/qox3_interface/ax_MoveAttributeToBody.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_CurrentBody.h"
#include "nurbs/zb/er_stack.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVolumeData.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_utility/ax_StringUtil.h"

#include "mox_utility/base/KxuGuard.h"

#include <cstring>
#include <string>
#include <vector>

namespace {

const int ST_USER_ATTRIBUTE = 23;
// A body name holds at most 79 bytes.
const int ST_NAME_SIZE = 80;

void st_Call(int iRc, const char* acCallee)
{
    if (iRc != 0)
        throw KxuRuntimeErrorWithMsg(acCallee, __FILE__, __LINE__);
}

}  // namespace

int st_PreProcessForSeparateBody(_AX_BODY* pzBody)
{
    static const char* const NAME = "st_PreProcessForSeparateBody";
    AX_ELEMENT* pz = reinterpret_cast<AX_ELEMENT*>(pzBody);
    if (ax_RemoveIsolatedDegenCurveInBody(pz) != 0)
        return ax_Fail(NAME, 11, "ax_RemoveIsolatedDegenCurveInBody");
    if (ax_MapOneFaceToOneSrfInBody(pz) != 0)
        return ax_Fail(NAME, 12, "ax_MapOneFaceToOneSrfInBody");
    if (ax_UnShareVolumeElementsInBody(pz) != 0)
        return ax_Fail(NAME, 13, "ax_UnShareVolumeElementsInBody");
    return 0;
}

int st_CheckBodyHas1VolumeOnly(_AX_BODY* pzBody, int* pbSingle, int* pnVolume, AX_ELEMENT*** pppzVolume)
{
    static const char* const NAME = "st_CheckBodyHas1VolumeOnly";
    if (pbSingle == nullptr || pnVolume == nullptr)
        return ax_Fail(NAME, 1, "NULL output");
    *pbSingle = 0;
    *pnVolume = 0;
    if (pppzVolume != nullptr)
        *pppzVolume = nullptr;
    int n = 0;
    AX_ELEMENT** ppz = nullptr;
    const int iList = ax_GetAllElement(reinterpret_cast<AX_ELEMENT*>(pzBody), AX_LIST_BODY_VOLUME, &n, &ppz);
    if (iList != 0) {
        st_Take(0, ppz);
        return ax_Fail(NAME, 11, "ax_GetAllElement");
    }
    if (n == 1) {
        int nTop = 0;
        char* pcType = nullptr;
        const int iData = ax_GetBodyData(pzBody, nullptr, &nTop, &pcType, nullptr);
        const bool bOnlyVolume = iData == 0 && nTop == 1 && pcType != nullptr && pcType[0] == AX_TYPE_VOLUME;
        void* pv = pcType;
        ax_free(&pv);
        if (iData != 0) {
            st_Take(0, ppz);
            return ax_Fail(NAME, 12, "ax_GetBodyData");
        }
        *pbSingle = bOnlyVolume ? 1 : 0;
    }
    *pnVolume = n;
    if (pppzVolume != nullptr)
        *pppzVolume = ppz;
    else
        st_Take(0, ppz);
    return 0;
}

int st_VolumesToSeparate(const char* acName, _AX_BODY* pzBody, int* pnBody, _AX_BODY*** pppzBody, int* pbSingle,
                         std::vector<AX_ELEMENT*>* pvpzVolume)
{
    if (pzBody == nullptr || pnBody == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pnBody = 0;
    if (pppzBody != nullptr)
        *pppzBody = nullptr;
    int nVolume = 0;
    AX_ELEMENT** ppz = nullptr;
    if (st_CheckBodyHas1VolumeOnly(pzBody, pbSingle, &nVolume, &ppz) != 0)
        return ax_Fail(acName, 11, "st_CheckBodyHas1VolumeOnly");
    *pvpzVolume = st_Take(nVolume, ppz);
    return 0;
}

int st_CreateNewInstance(AX_ELEMENT* pzInstance, AX_ELEMENT* pzContent, AX_ELEMENT** ppzNew)
{
    static const char* const NAME = "st_CreateNewInstance";
    if (ppzNew == nullptr)
        return ax_Fail(NAME, 1, "NULL input");
    *ppzNew = nullptr;
    AX_ELEMENT* pzParent = nullptr;
    if (ax_GetInstanceParent(pzInstance, &pzParent) != 0)
        return ax_Fail(NAME, 12, "ax_GetInstanceParent");
    if (ax_CopyInstance(-1, pzInstance, pzParent, pzContent, ppzNew) != 0)
        return ax_Fail(NAME, 18, "ax_CopyInstance");
    return 0;
}

int st_SeparateBodyForElement(_AX_BODY* pzBody, int nElement, AX_ELEMENT* const* apzElement,
                              _AX_BODY*** pppzBody)
{
    static const char* const NAME = "st_SeparateBodyForElement";
    if (pppzBody == nullptr || (nElement > 0 && apzElement == nullptr))
        return ax_Fail(NAME, 1, "NULL pointer");
    *pppzBody = nullptr;
    if (nElement <= 0)
        return 0;
    int n = 0;
    AX_ELEMENT** ppz = nullptr;
    const int iList = ax_GetBodyInstances(pzBody, &n, &ppz);
    const std::vector<AX_ELEMENT*> vpzInstance = st_Take(n, ppz);
    if (iList != 0)
        return ax_Fail(NAME, 11, "ax_GetBodyInstances");
    void* pvNew = nullptr;
    if (ax_calloc(static_cast<size_t>(nElement), sizeof(_AX_BODY*), &pvNew) != 0 || pvNew == nullptr)
        return ax_Fail(NAME, 12, "ax_calloc");
    _AX_BODY** ppzNew = static_cast<_AX_BODY**>(pvNew);
    // The bodies made so far go to the caller also after a failure: they
    // are in the model and stay there.
    *pppzBody = ppzNew;
    for (int i = 0; i < nElement; ++i) {
        _AX_BODY* pzNew = nullptr;
        if (ax_CreateBodyForElement(apzElement[i], &pzNew) != 0)
            return ax_Fail(NAME, 22, "ax_CreateBodyForElement");
        if (ax_PushBack(reinterpret_cast<AX_ELEMENT*>(pzNew), reinterpret_cast<AX_ELEMENT*>(ax_GetModel()),
                        AX_LIST_MODEL_BODY) != 0)
            return ax_Fail(NAME, 23, "ax_PushBack");
        ppzNew[i] = pzNew;
        for (AX_ELEMENT* pzInstance : vpzInstance) {
            AX_ELEMENT* pzCopy = nullptr;
            if (st_CreateNewInstance(pzInstance, reinterpret_cast<AX_ELEMENT*>(pzNew), &pzCopy) != 0)
                return ax_Fail(NAME, 31, "st_CreateNewInstance");
        }
    }
    if (const int iRc = ax_DeleteIllegalBodyAttributeInBody(reinterpret_cast<AX_ELEMENT*>(pzBody)))
        ax_ErrorClear(NAME, iRc, "ax_DeleteIllegalBodyAttributeInBody", __FILE__, __LINE__);
    return 0;
}

int st_CopyUserAttributesInBody(_AX_BODY* pzSource, _AX_BODY* pzTarget)
{
    return KXU_GUARD_RC("st_CopyUserAttributesInBody", 99, [&] {
        int n = 0;
        AX_ELEMENT** ppz = nullptr;
        const int iRc = ax_GetElmRelatedAttribute2(reinterpret_cast<AX_ELEMENT*>(pzSource), ST_USER_ATTRIBUTE, &n, &ppz);
        const std::vector<AX_ELEMENT*> vpzAttr = st_Take(n, ppz);
        st_Call(iRc, "ax_GetElmRelatedAttribute2");
        for (AX_ELEMENT* pzAttr : vpzAttr) {
            AX_ELEMENT* pzCopy = nullptr;
            // The copy lives in the body it is related to, as the original
            // does: a model-owned copy is one that the body's own attribute
            // reads leave out.
            st_Call(ax_CopyAttribute(pzAttr, reinterpret_cast<AX_ELEMENT*>(pzTarget), &pzCopy), "ax_CopyAttribute");
            st_Call(ax_AttachAttribute(reinterpret_cast<AX_ELEMENT*>(pzTarget), pzCopy), "ax_AttachAttribute");
        }
        return 0;
    });
}

int st_RemoveOriginalBody(_AX_BODY** ppzBody)
{
    static const char* const NAME = "st_RemoveOriginalBody";
    if (ppzBody == nullptr || *ppzBody == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    int iKeep = 0;
    ax_GetSwitch(AX_SW_KEEP_ATTRIBUTE_BODY, &iKeep);
    int bEmpty = 0;
    if (ax_IsEmptyBody2(*ppzBody, iKeep == 1 ? 0 : 1, &bEmpty) != 0)
        return ax_Fail(NAME, 11, "ax_IsEmptyBody2");
    if (bEmpty == 0)
        return 0;
    int n = 0;
    AX_ELEMENT** ppz = nullptr;
    const int iList = ax_GetBodyInstances(*ppzBody, &n, &ppz);
    const std::vector<AX_ELEMENT*> vpzInstance = st_Take(n, ppz);
    if (iList != 0)
        return ax_Fail(NAME, 12, "ax_GetBodyInstances");
    for (AX_ELEMENT* pzInstance : vpzInstance) {
        AX_ELEMENT* pz = pzInstance;
        if (ax_DeleteAssemblyInstance(&pz) != 0)
            return ax_Fail(NAME, 13, "ax_DeleteAssemblyInstance");
    }
    int bRemovedEmpty = 0;
    if (ax_RemoveBody(AX_REMOVE_BODY_DELETE, ppzBody, &bRemovedEmpty) != 0)
        return ax_Fail(NAME, 21, "ax_RemoveBody");
    return 0;
}

int st_GetVolumeNameOrEmpty(AX_ELEMENT* pzVolume, char* acName)
{
    int32_t nKeep = 0;
    erGetNum(&nKeep);
    if (ax_GetVolName(pzVolume, acName) == 0)
        return 0;
    // The accessor refuses a volume without name: such a volume is named
    // "" here rather than failing the separation of every body that has one.
    char cType = 0;
    if (ax_GetElementType(pzVolume, &cType) != 0 || cType != AX_TYPE_VOLUME)
        return 1;
    erClearTo(nKeep);
    acName[0] = '\0';
    return 0;
}

int st_SetSeparatedBodyName(_AX_BODY* pzBody, const char* acSource, const char* acSuffix)
{
    const int nSuffix = static_cast<int>(std::strlen(acSuffix));
    char acCut[ST_NAME_SIZE] = {0};
    // Room for the cut name and its NUL: 79 bytes less the suffix, plus 1.
    if (ax_CopyMbcsString(acSource, ST_NAME_SIZE - nSuffix, acCut) != 0)
        return 1;
    const std::string strName = std::string(acCut) + acSuffix;
    return ax_SetBodyName(pzBody, strName.c_str());
}

namespace {

// The record the loop hands to each body.
struct SeparateLoopRecord {
    ST_SEPARATE_ONE_BODY pfSeparate;
    int bUseAssembly;
    int iNameMode;
    int nRecorded;
    int nSlot;
    _AX_BODY** ppzTable;
};

int st_SeparateOneOfEvery(AX_ELEMENT* pzBody, int64_t lData)
{
    SeparateLoopRecord* pzLoop = reinterpret_cast<SeparateLoopRecord*>(lData);
    if (pzLoop == nullptr)
        return ax_Fail("st_SeparateEveryLoadedBody", 1, "NULL pointer");
    _AX_BODY* pzHolder = reinterpret_cast<_AX_BODY*>(pzBody);
    int nNew = 0;
    const int iRc = pzLoop->pfSeparate(&pzHolder, pzLoop->bUseAssembly, pzLoop->iNameMode, &nNew);
    if (nNew > 0 && pzLoop->nRecorded < pzLoop->nSlot)
        pzLoop->ppzTable[pzLoop->nRecorded++] = reinterpret_cast<_AX_BODY*>(pzBody);
    return iRc;
}

}  // namespace

int st_SeparateEveryLoadedBody(ST_SEPARATE_ONE_BODY pfSeparate, int bUseAssembly, int iNameMode)
{
    static const char* const NAME = "st_SeparateEveryLoadedBody";
    int nBody = 0;
    if (const int iRc = ax_GetAllElement(reinterpret_cast<AX_ELEMENT*>(ax_GetModel()), AX_LIST_MODEL_BODY, &nBody,
                                         nullptr))
        return ax_Fail(NAME, iRc, "ax_GetAllElement");
    if (nBody <= 0)
        return 0;
    std::vector<_AX_BODY*> vpzTable(static_cast<size_t>(nBody), nullptr);
    SeparateLoopRecord zLoop{pfSeparate, bUseAssembly, iNameMode, 0, nBody, vpzTable.data()};
    if (const int iRc = ax_DoForAllLoadedBodyInModelWithDataByTable(ax_GetModel(), st_SeparateOneOfEvery, 0,
                                                                     reinterpret_cast<int64_t>(&zLoop)))
        return ax_Fail(NAME, iRc, "ax_DoForAllLoadedBodyInModelWithDataByTable");
    int iFirst = 0;
    for (int i = 0; i < zLoop.nRecorded; ++i) {
        if (vpzTable[static_cast<size_t>(i)] == nullptr) {
            ax_ErrorPush(NAME, 1, "Invalid table created", __FILE__, __LINE__);
            return iFirst != 0 ? iFirst : 1;
        }
        _AX_BODY* pzBody = vpzTable[static_cast<size_t>(i)];
        const int iRc = st_RemoveOriginalBody(&pzBody);
        if (iRc != 0 && iFirst == 0)
            iFirst = iRc;
    }
    return iFirst;
}
