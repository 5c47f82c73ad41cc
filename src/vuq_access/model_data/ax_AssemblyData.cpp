#include "vuq_access/model_data/ax_AssemblyData.h"

#include "vuq_access/model_data/ax_GetInstanceData.h"
#include "vuq_access/model_data/ax_IndexTable.h"
#include "vuq_access/model_data/ax_Qox2BackLink.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/body_model/st_RecordAccessHelpers.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_list/st_ShortName.h"

#include "mox_assembly/KxmAssembly.h"
#include "mox_model/object/KxmComponent.h"
#include "mox_model/object/KxmOccurrence.h"
#include "mox_model/object/KxmPropertyKey.h"
#include "mox_utility/base/KxuGuard.h"
#include "vuq_utility/KutAutoPtr.h"

#include <string>
#include <vector>

using mox::KxmSmartPtr;
using st_access::CheckRecord;
using st_access::GetFail;
using st_access::NULL_POINTER;
using st_access::VerifyRecord;

namespace {

enum : int {
    ST_LIST_MODEL_ASSEMBLY = 35,
    ST_LIST_ASSEMBLY_ASMINST = 36,
    ST_LIST_ASSEMBLY_TRANSFORMED_ASMINST = 37,
    ST_LIST_ASSEMBLY_ATTRIBUTE = 41
};

KxmSmartPtr<mox::KxmAssembly> st_KxmAssemblyOf(const _AX_ASSEMBLY* pzAssembly)
{
    KxmSmartPtr<mox::KxmAssembly> pzKxmAssembly;
    if (ax_GetAssemblyKxmAssembly(pzAssembly, &pzKxmAssembly) != 0)
        AX_RAISE("ax_GetAssemblyKxmAssembly");
    KXU_ASSERT(!pzKxmAssembly.IsNull());
    return pzKxmAssembly;
}

// The element whose properties the assembly's data are: its component.
KxmSmartPtr<mox::KxmComponent> st_GetTargetElement(const _AX_ASSEMBLY* pzAssembly)
{
    KxmSmartPtr<mox::KxmComponent> pzComp;
    if (ax_GetAssemblyQox3Component(pzAssembly, &pzComp) != 0)
        AX_RAISE("ax_GetAssemblyQox3Component");
    return pzComp;
}

int st_GetInstances(const char* acName, _AX_ASSEMBLY* pzAssembly, int iListType, int* pnInstance,
                    AX_ELEMENT*** pppInstance)
{
    if (const int iRc = CheckRecord(acName, pzAssembly, 1, false, NULL_POINTER))
        return iRc;
    if (pnInstance == nullptr)
        return GetFail(acName, 2, NULL_POINTER);
    const int iRc = ax_GetAllElement(pzAssembly, iListType, pnInstance, pppInstance);
    if (iRc != 0)
        return GetFail(acName, 4, "ax_GetAllElement");
    return 0;
}

// What each child instance places, in list order. 11 when the children
// cannot be listed, 21 "ax_GetContent"; a child that places nothing gets a
// null content.
int st_GetAssemblyAllChild(_AX_ASSEMBLY* pzAssembly, std::vector<unsigned char>* pvecType,
                           std::vector<AX_ELEMENT*>* pvecContent)
{
    const char* acName = "st_GetAssemblyAllChild";
    int nChild = 0;
    st_access::ElementArray zInstances;
    if (ax_GetAssemblyChildInstance(pzAssembly, &nChild, zInstances.Address()) != 0)
        return GetFail(acName, 11, "ax_GetAssemblyChildInstance");
    for (int i = 0; i < nChild; ++i) {
        unsigned char ucType = 0;
        AX_ELEMENT* pzContent = nullptr;
        const int iRc = ax_GetInstanceContent(zInstances.At(i), &ucType, &pzContent);
        // -1: the instance places nothing.
        if (iRc != 0 && iRc != -1)
            return GetFail(acName, 21, "ax_GetContent");
        pvecType->push_back(iRc == 0 ? ucType : 0);
        pvecContent->push_back(iRc == 0 ? pzContent : nullptr);
    }
    return 0;
}

// For every instance that places the assembly (37), in order, the assembly
// that holds the instance. 1 instances, 2 allocation, 3 parent look-up, 4
// "Instance without parent".
int st_GetAssemblyParentAssembly(_AX_ASSEMBLY* pzAssembly, int* pnParent, AX_ELEMENT*** pppParent)
{
    const char* acName = "st_GetAssemblyParentAssembly";
    int nInstance = 0;
    st_access::ElementArray zInstances;
    if (ax_GetAssemblyTransformedInstance(pzAssembly, &nInstance, zInstances.Address()) != 0)
        return GetFail(acName, 1, "ax_GetAssemblyInstance");
    *pnParent = nInstance;
    if (nInstance == 0 || pppParent == nullptr)
        return 0;
    return KXU_GUARD_RC(acName, 2, [&] {
        KutAutoPtr<AX_ELEMENT*> zParents(static_cast<size_t>(nInstance));
        for (int i = 0; i < nInstance; ++i) {
            AX_ELEMENT* pzParent = nullptr;
            if (ax_GetInstanceParent(zInstances.At(i), &pzParent) != 0)
                return GetFail(acName, 3, "ax_GetInstanceParent");
            if (pzParent == nullptr)
                return GetFail(acName, 4, "Instance without parent");
            zParents[i] = pzParent;
        }
        *pppParent = zParents.Detach();
        return 0;
    });
}

} // namespace

int ax_GetAssemblyKxmAssembly(const _AX_ASSEMBLY* pzAssembly, mox::KxmSmartPtr<mox::KxmAssembly>* ppzKxmAssembly)
{
    return KXU_GUARD_RC("ax_GetAssemblyKxmAssembly", 99, [&] {
        VerifyRecord(pzAssembly, "pzAssembly != 0");
        KXU_ASSERT(ppzKxmAssembly != 0);
        *ppzKxmAssembly = pzAssembly->pzKxmAssembly;
        return 0;
    });
}

int ax_SetAssemblyKxmAssembly(_AX_ASSEMBLY* pzAssembly, const mox::KxmSmartPtr<mox::KxmAssembly>& pzKxmAssembly)
{
    return KXU_GUARD_RC("ax_SetAssemblyKxmAssembly", 99, [&] {
        VerifyRecord(pzAssembly, "pzAssembly != 0");
        mox::KxmSmartPtr<mox::KxmAssembly>& pzHeld = pzAssembly->pzKxmAssembly;
        ax_UntieKxmAssemblyQox2Assembly(pzHeld.Get(), pzAssembly);
        pzHeld = pzKxmAssembly;
        if (pzKxmAssembly.Get() != nullptr)
            ax_SetKxmAssemblyQox2Assembly(pzKxmAssembly.Get(), pzAssembly);
        return 0;
    });
}

int ax_GetAssemblyQox3Occurrence(const _AX_ASSEMBLY* pzAssembly, mox::KxmSmartPtr<mox::KxmOccurrence>* ppzOcc)
{
    return KXU_GUARD_RC("ax_GetAssemblyQox3Occurrence", 99, [&] {
        VerifyRecord(pzAssembly, "pzAssembly != 0");
        KXU_ASSERT(ppzOcc != 0);
        *ppzOcc = nullptr;
        const mox::KxmSmartPtr<mox::KxmAssembly> pzKxmAssembly = pzAssembly->pzKxmAssembly;
        if (pzKxmAssembly.IsNull())
            return 0;
        mox::KxmSmartPtr<mox::KxmOccurrence> pzOcc = pzKxmAssembly->GetPairOccurrence();
        // A pair deleted from the format-3 model is repaired, not reported.
        if (!pzOcc.IsNull() && pzOcc->IsDeletedObject()) {
            pzKxmAssembly->SetPairOccurrence(mox::KxmSmartPtr<mox::KxmOccurrence>());
            pzOcc = nullptr;
        }
        *ppzOcc = pzOcc;
        return 0;
    });
}

int ax_GetAssemblyQox3Component(const _AX_ASSEMBLY* pzAssembly, mox::KxmSmartPtr<mox::KxmComponent>* ppzComp)
{
    return KXU_GUARD_RC("ax_GetAssemblyQox3Component", 99, [&] {
        VerifyRecord(pzAssembly, "pzAssembly != 0");
        KXU_ASSERT(ppzComp != 0);
        *ppzComp = nullptr;
        mox::KxmSmartPtr<mox::KxmOccurrence> pzOcc;
        if (ax_GetAssemblyQox3Occurrence(pzAssembly, &pzOcc) != 0)
            AX_RAISE("ax_GetAssemblyQox3Occurrence");
        if (!pzOcc.IsNull())
            *ppzComp = pzOcc->GetOriginalComponent();
        KXU_ASSERT(!(*ppzComp).IsNull());
        return 0;
    });
}

_AX_ASSEMBLY* ax_GetKxmAssemblyRecord(const mox::KxmAssembly* pzKxmAssembly)
{
    return ax_GetKxmAssemblyQox2Assembly(pzKxmAssembly);
}

int ax_GetAssemblyAttrIndex(_AX_ASSEMBLY* pzAssembly, AX_INDEX_TABLE** ppzTable)
{
    return st_access::GetFieldAddress("ax_GetAssemblyAttrIndex", pzAssembly, ppzTable, &_AX_ASSEMBLY::zAttrIndex);
}

int ax_FreeIndexInAssembly(_AX_ASSEMBLY* pzAssembly)
{
    AX_INDEX_TABLE* pzTable = nullptr;
    const int iRc = ax_GetAssemblyAttrIndex(pzAssembly, &pzTable);
    if (iRc != 0)
        return iRc;
    return ax_TerminateIndexTable(pzTable);
}

// ---- name and spare integers ----

int ax_GetAssemblyName(_AX_ASSEMBLY* pzAssembly, int nBuffer, int* piLength, char* acBuffer)
{
    if (const int iRc = CheckRecord("ax_GetAssemblyName", pzAssembly, 1, false, NULL_POINTER))
        return iRc;
    return KXU_GUARD_RC("ax_GetAssemblyName", 99, [&] {
        std::string strName;
        const bool bHasName = st_KxmAssemblyOf(pzAssembly)->GetAssemblyName(strName);
        st_access::CopyNameOut(bHasName, strName, nBuffer, piLength, acBuffer);
        return 0;
    });
}

int ax_GetAssemblyName(_AX_ASSEMBLY* pzAssembly, char* acBuffer)
{
    return KXU_GUARD_RC("ax_GetAssemblyName", 99, [&] {
        if (pzAssembly == nullptr || acBuffer == nullptr)
            AX_RAISE(NULL_POINTER);
        VerifyRecord(pzAssembly, "pzAssembly != 0");
        std::string strName;
        const bool bHasName = st_KxmAssemblyOf(pzAssembly)->GetAssemblyName(strName);
        return st_access::CopyShortName("ax_GetAssemblyName", bHasName, strName, acBuffer);
    });
}

int ax_GetAssemblyDummy(_AX_ASSEMBLY* pzAssembly, int iIndex, int32_t* piValue)
{
    const char* acName = "ax_GetAssemblyDummy";
    if (const int iRc = CheckRecord(acName, pzAssembly, 1, false, NULL_POINTER))
        return iRc;
    if (piValue == nullptr)
        return GetFail(acName, 2, NULL_POINTER);
    if (iIndex < 0 || iIndex > 1)
        return GetFail(acName, 3, "Index is out of range");
    return KXU_GUARD_RC(acName, 99, [&] {
        const KxmSmartPtr<mox::KxmComponent> pzComp = st_GetTargetElement(pzAssembly);
        int32_t iValue = 0;
        if (!pzComp->GetIntegerProperty(mox::KxmPropertyKey("$Dummy").GetArrayElementKey(iIndex), &iValue))
            iValue = 0;
        *piValue = iValue;
        return 0;
    });
}

// ---- structure ----

int ax_GetAssemblyChildInstance(_AX_ASSEMBLY* pzAssembly, int* pnInstance, AX_ELEMENT*** pppInstance)
{
    return st_GetInstances("ax_GetAssemblyChildInstance", pzAssembly, ST_LIST_ASSEMBLY_ASMINST, pnInstance,
                           pppInstance);
}

int ax_GetAssemblyInstance(_AX_ASSEMBLY* pzAssembly, int* pnInstance, AX_ELEMENT*** pppInstance)
{
    return ax_GetAssemblyChildInstance(pzAssembly, pnInstance, pppInstance);
}

int ax_GetAssemblyTransformedInstance(_AX_ASSEMBLY* pzAssembly, int* pnInstance, AX_ELEMENT*** pppInstance)
{
    return st_GetInstances("ax_GetAssemblyTransformedInstance", pzAssembly, ST_LIST_ASSEMBLY_TRANSFORMED_ASMINST,
                           pnInstance, pppInstance);
}

int ax_GetAssemblyChildData(_AX_ASSEMBLY* pzAssembly, int* pnChild, unsigned char** paucContentType,
                            AX_ELEMENT*** pppContent)
{
    const char* acName = "ax_GetAssemblyChildData";
    if (const int iRc = CheckRecord(acName, pzAssembly, 1, false, NULL_POINTER))
        return iRc;
    if (pnChild == nullptr)
        return GetFail(acName, 2, NULL_POINTER);
    if (paucContentType != nullptr)
        *paucContentType = nullptr;
    if (pppContent != nullptr)
        *pppContent = nullptr;
    // Only the count: the contents are not looked at.
    if (paucContentType == nullptr && pppContent == nullptr) {
        if (ax_GetAssemblyChildInstance(pzAssembly, pnChild, nullptr) != 0)
            return GetFail(acName, 3, "ax_GetAssemblyChild");
        return 0;
    }
    std::vector<unsigned char> vecType;
    std::vector<AX_ELEMENT*> vecContent;
    switch (st_GetAssemblyAllChild(pzAssembly, &vecType, &vecContent)) {
    case 0:
        break;
    case 11:
        return GetFail(acName, 3, "ax_GetAssemblyChild");
    default:
        return GetFail(acName, 3, "ax_GetContent");
    }
    for (AX_ELEMENT* pzContent : vecContent) {
        if (pzContent == nullptr)
            return GetFail(acName, 4, "Instance without content");
    }
    const size_t nChild = vecContent.size();
    *pnChild = static_cast<int>(nChild);
    if (nChild == 0)
        return 0;
    return KXU_GUARD_RC(acName, 2, [&] {
        KutAutoPtr<unsigned char> zTypes(paucContentType != nullptr ? nChild : 0);
        KutAutoPtr<AX_ELEMENT*> zContents(pppContent != nullptr ? nChild : 0);
        for (size_t i = 0; i < nChild; ++i) {
            if (paucContentType != nullptr)
                zTypes[i] = vecType[i];
            if (pppContent != nullptr)
                zContents[i] = vecContent[i];
        }
        if (paucContentType != nullptr)
            *paucContentType = zTypes.Detach();
        if (pppContent != nullptr)
            *pppContent = zContents.Detach();
        return 0;
    });
}

int ax_IsTopAssembly(_AX_ASSEMBLY* pzAssembly, int* pbTop)
{
    const char* acName = "ax_IsTopAssembly";
    if (const int iRc = CheckRecord(acName, pzAssembly, 1, false, NULL_POINTER))
        return iRc;
    if (pbTop == nullptr)
        return GetFail(acName, 2, NULL_POINTER);
    AX_ELEMENT* pzModel = nullptr;
    if (ax_GetParentElement(pzAssembly, ST_LIST_MODEL_ASSEMBLY, &pzModel) != 0)
        return GetFail(acName, 3, "ax_GetParentElement");
    *pbTop = pzModel != nullptr ? 1 : 0;
    return 0;
}

int ax_GetAssemblyParentData(_AX_ASSEMBLY* pzAssembly, unsigned char* pucParentType, int* pnParent,
                             AX_ELEMENT*** pppParent)
{
    const char* acName = "ax_GetAssemblyParentData";
    if (const int iRc = CheckRecord(acName, pzAssembly, 1, false, NULL_POINTER))
        return iRc;
    if (pucParentType == nullptr)
        return GetFail(acName, 2, NULL_POINTER);
    int bTop = 0;
    if (ax_IsTopAssembly(pzAssembly, &bTop) != 0)
        return GetFail(acName, 4, "ax_IsTopAssembly");
    if (bTop) {
        *pucParentType = AX_TYPE_MODEL;
        if (pnParent != nullptr)
            *pnParent = 1;
        if (pppParent != nullptr) {
            void* pv = nullptr;
            if (ax_calloc(1, sizeof(AX_ELEMENT*), &pv) != 0 || pv == nullptr)
                return GetFail(acName, 6, "ax_calloc");
            AX_ELEMENT** apzParent = static_cast<AX_ELEMENT**>(pv);
            if (ax_GetParentElement(pzAssembly, ST_LIST_MODEL_ASSEMBLY, &apzParent[0]) != 0) {
                ax_free(&pv);
                return GetFail(acName, 7, "ax_GetParentElement");
            }
            *pppParent = apzParent;
        }
        return 0;
    }
    *pucParentType = AX_TYPE_ASSEMBLY;
    if (pnParent == nullptr && pppParent == nullptr)
        return 0;
    int nParent = 0;
    AX_ELEMENT** apzParent = nullptr;
    if (st_GetAssemblyParentAssembly(pzAssembly, &nParent, pppParent != nullptr ? &apzParent : nullptr) != 0)
        return GetFail(acName, 2, "st_GetAssemblyParentAssembly");
    if (pnParent != nullptr)
        *pnParent = nParent;
    if (pppParent != nullptr)
        *pppParent = apzParent;
    return 0;
}

// ---- attributes ----

int ax_GetAssemblyAllAttribute(_AX_ASSEMBLY* pzAssembly, int* pnAttribute, AX_ELEMENT*** pppAttribute)
{
    const char* acName = "ax_GetAssemblyAllAttribute";
    if (const int iRc = CheckRecord(acName, pzAssembly, 1, false, NULL_POINTER))
        return iRc;
    if (pnAttribute == nullptr)
        return GetFail(acName, 2, NULL_POINTER);
    const int iRc = ax_GetAllElement(pzAssembly, ST_LIST_ASSEMBLY_ATTRIBUTE, pnAttribute, pppAttribute);
    if (iRc != 0)
        return GetFail(acName, iRc, "ax_GetAllElement");
    return 0;
}

int ax_GetAssemblyFirstAttribute(_AX_ASSEMBLY* pzAssembly, AX_ELEMENT** ppAttribute)
{
    const char* acName = "ax_GetAssemblyFirstAttribute";
    if (const int iRc = CheckRecord(acName, pzAssembly, 1, false, NULL_POINTER))
        return iRc;
    if (ppAttribute == nullptr)
        return GetFail(acName, 2, NULL_POINTER);
    const int iRc = ax_GetFirstElement(pzAssembly, ST_LIST_ASSEMBLY_ATTRIBUTE, ppAttribute);
    if (iRc != 0)
        return GetFail(acName, iRc, "ax_GetFirstElement");
    return 0;
}
