#include "vuq_file/entry_point/ax_StoreErrorInfo.h"

#include "vuq_file/log/processing/KfiErrorInfo.h"

#include "vuq_access/model_data/ax_GetAttrOwnerQox3AttributeOwner.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_env/environment/KacElementCast.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_HandleLogEntityContainer.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_qox3/xml/KelLogEntityContainer.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_model/object/KxmElement.h"
#include "mox_model/object/KxmElementOwner.h"
#include "mox_model/rep/KxmCompRep.h"
#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"

#include <memory>
#include <vector>

using mox::KxmSmartPtr;

namespace {

enum : int { AX_RC_INVALID_TYPE = -1, AX_RC_INTERNAL = 99 };

[[noreturn]] void st_Raise(const char* acCallee)
{
    throw KxuRuntimeErrorWithMsg(acCallee, __FILE__, __LINE__);
}

char st_TypeOf(AX_ELEMENT* pzElement)
{
    char cType = 0;
    if (pzElement == nullptr || ax_GetElementType(pzElement, &cType) != 0)
        st_Raise("ax_GetElementType");
    return cType;
}

KxmSmartPtr<mox::KxmElementOwner> st_OwnerOf(AX_ELEMENT* pzElement)
{
    KxmSmartPtr<mox::KxmElementOwner> pzOwner;
    if (ax_GetAttrOwnerQox3AttributeOwner(pzElement, &pzOwner) != 0 || pzOwner.IsNull())
        st_Raise("ax_GetAttrOwnerQox3AttributeOwner");
    return pzOwner;
}

// Makes and fills the record, then hands it to the owner's container, which
// owns it from then on. A record that cannot be placed is destroyed.
vuq::KfiErrorInfo* st_Store(const KxmSmartPtr<mox::KxmElementOwner>& pzOwner, int iMode, int iErrorType,
                            int nRelated, mox::KxmObject* const* apzRelated, int nQox2Related,
                            AX_ELEMENT* const* apzQox2Related, const char* acSubType, const char* acDescription,
                            int nPosition, const double (*adPositions)[3], const char* acFileName, const char* acCadId,
                            const char* acCadEntityType, int iEntityType)
{
    KXU_ASSERT(!pzOwner.IsNull());
    KXU_ASSERT(nRelated <= 0 || apzRelated != 0);
    KXU_ASSERT(nQox2Related <= 0 || apzQox2Related != 0);
    KxmSmartPtr<vuq::KelLogEntityContainer> pzContainer;
    if (ax_PrepareElementOwnerLogEntityContainer(pzOwner, &pzContainer) != 0 || pzContainer.IsNull())
        st_Raise("ax_PrepareElementOwnerLogEntityContainer");
    std::unique_ptr<vuq::KfiErrorInfo> pzRecord(new vuq::KfiErrorInfo);
    for (int i = 0; i < nRelated; ++i) {
        KxmSmartPtr<mox::KxmElement> pzElement;
        if (apzRelated[i] != nullptr)
            KxmSmartPtr<mox::KxmObject>(apzRelated[i]).DynamicCast(pzElement);
        pzRecord->AddQox3RelatedElement(pzElement);
    }
    pzRecord->SetData(iErrorType, acSubType, acDescription, nPosition, adPositions, acFileName, acCadId,
                      acCadEntityType, iEntityType);
    for (int i = 0; i < nQox2Related; ++i)
        if (apzQox2Related[i] != nullptr)
            pzRecord->AddQox2RelatedElement(apzQox2Related[i]);
    vuq::KfiErrorInfo* pzStored = pzRecord.get();
    if (iMode == AX_ERRINFO_STORE_CACHE)
        pzContainer->AddCacheErrorInfo(pzStored);
    else
        pzContainer->AddErrorInfo(pzStored);
    pzRecord.release();
    return pzStored;
}

} // namespace

int ax_StoreErrorInfoInElementOwner(const KxmSmartPtr<mox::KxmElementOwner>& pzOwner, int iMode, int iErrorType,
                                    int nRelated, mox::KxmObject* const* apzRelated, const char* acSubType,
                                    const char* acDescription, int nPosition, const double (*adPositions)[3],
                                    const char* acFileName, const char* acCadId, const char* acCadEntityType,
                                    int iEntityType, vuq::KfiErrorInfo** ppzRecord)
{
    return KXU_GUARD_RC("ax_StoreErrorInfoInElementOwner", static_cast<int>(AX_RC_INTERNAL), [&] {
        if (ppzRecord != nullptr)
            *ppzRecord = nullptr;
        if (ax_GetLogActiveFlag() == 0)
            return 0;
        vuq::KfiErrorInfo* pzRecord =
            st_Store(pzOwner, iMode, iErrorType, nRelated, apzRelated, 0, nullptr, acSubType, acDescription, nPosition,
                     adPositions, acFileName, acCadId, acCadEntityType, iEntityType);
        if (ppzRecord != nullptr)
            *ppzRecord = pzRecord;
        return 0;
    });
}

int ax_StoreErrorInfo2(AX_ELEMENT* pzElement, int iMode, int iErrorType, int nRelated, AX_ELEMENT* const* apzRelated,
                       const char* acSubType, const char* acDescription, int nPosition,
                       const double (*adPositions)[3], const char* acFileName, const char* acCadId,
                       const char* acCadEntityType, int iEntityType, vuq::KfiErrorInfo** ppzRecord)
{
    static const char* const acName = "ax_StoreErrorInfo2";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&] {
        if (ppzRecord != nullptr)
            *ppzRecord = nullptr;
        if (ax_GetLogActiveFlag() == 0)
            return 0;
        const char cType = st_TypeOf(pzElement);
        if (cType != AX_TYPE_BODY && cType != AX_TYPE_MODEL && cType != AX_TYPE_ASSEMBLY)
            return ax_Fail(acName, AX_RC_INVALID_TYPE, "Invalid element type");
        vuq::KfiErrorInfo* pzRecord =
            st_Store(st_OwnerOf(pzElement), iMode, iErrorType, 0, nullptr, nRelated, apzRelated, acSubType,
                     acDescription, nPosition, adPositions, acFileName, acCadId, acCadEntityType, iEntityType);
        if (ppzRecord != nullptr)
            *ppzRecord = pzRecord;
        return 0;
    });
}

int ax_StoreErrorInfo(AX_ELEMENT* pzElement, int iMode, int iErrorType, int nRelated, AX_ELEMENT* const* apzRelated,
                      const char* acDescription, int nPosition, const double (*adPositions)[3],
                      const char* acFileName, const char* acCadId, const char* acCadEntityType, int iEntityType,
                      vuq::KfiErrorInfo** ppzRecord)
{
    return ax_StoreErrorInfo2(pzElement, iMode, iErrorType, nRelated, apzRelated, nullptr, acDescription, nPosition,
                              adPositions, acFileName, acCadId, acCadEntityType, iEntityType, ppzRecord);
}

int ax_GetAllErrorInfoAttr(AX_ELEMENT* pzElement, int* piNumErrorInfo, vuq::KfiErrorInfo*** pppzRecords)
{
    return KXU_GUARD_RC("ax_GetAllErrorInfoAttr", static_cast<int>(AX_RC_INTERNAL), [&] {
        KXU_ASSERT(piNumErrorInfo != 0);
        *piNumErrorInfo = 0;
        if (pppzRecords != nullptr)
            *pppzRecords = nullptr;
        KxmSmartPtr<vuq::KelLogEntityContainer> pzContainer;
        if (ax_FindLogEntityContainerInOwner(pzElement, &pzContainer) != 0)
            st_Raise("ax_FindLogEntityContainerInOwner");
        if (pzContainer.IsNull())
            return 0;
        const vuq::KelLogEntityContainer::ErrorInfoList& vpzMain = pzContainer->GetErrorInfoList();
        if (pppzRecords != nullptr && !vpzMain.empty()) {
            void* pv = nullptr;
            if (ax_calloc(vpzMain.size(), sizeof(vuq::KfiErrorInfo*), &pv) != 0 || pv == nullptr)
                st_Raise("ax_calloc");
            auto ppzOut = static_cast<vuq::KfiErrorInfo**>(pv);
            for (size_t i = 0; i < vpzMain.size(); ++i)
                ppzOut[i] = dynamic_cast<vuq::KfiErrorInfo*>(vpzMain[i]);
            *pppzRecords = ppzOut;
        }
        *piNumErrorInfo = static_cast<int>(vpzMain.size());
        return 0;
    });
}

int ax_IsElementRelatedToErrorInfo(AX_ELEMENT* pzElement, int* pbRelated)
{
    return KXU_GUARD_RC("ax_IsElementRelatedToErrorInfo", static_cast<int>(AX_RC_INTERNAL), [&] {
        KXU_ASSERT(pbRelated != 0);
        *pbRelated = 0;
        switch (st_TypeOf(pzElement)) {
        case AX_TYPE_VERTEX:
        case AX_TYPE_EDGE:
        case AX_TYPE_UVCRV:
        case AX_TYPE_TSUR:
        case AX_TYPE_LOOP:
        case AX_TYPE_FACE:
        case AX_TYPE_SHELL:
        case AX_TYPE_VOLUME:
        case AX_TYPE_ATTRIBUTE:
            break;
        default:
            throw KxuRuntimeErrorWithMsg("not supported type", __FILE__, __LINE__);
        }
        _AX_BODY* pzBody = nullptr;
        if (ax_GetElementBody(pzElement, &pzBody) != 0 || pzBody == nullptr)
            st_Raise("ax_GetElementBody");
        KxmSmartPtr<mox::KxmCompRep> pzRep;
        if (ax_GetBodyQox3CompRep(pzBody, &pzRep) != 0)
            st_Raise("ax_GetBodyQox3CompRep");
        if (pzRep.IsNull())
            return 0;
        const KxmSmartPtr<vuq::KelLogEntityContainer> pzContainer = vuq::KelLogEntityContainer::FindInstanceFor(pzRep);
        if (pzContainer.IsNull())
            return 0;
        const KxmSmartPtr<mox::KxmElement> pzObject = vuq::KacElementCast::GetElementForProperty(pzElement, false);
        if (pzObject.IsNull())
            return 0;
        vuq::KelLogEntityContainer::ErrorInfoList vpzMain;
        pzContainer->GetAllErrorInfo(&vpzMain);
        if (vpzMain.GetRelatedErrorInfo(pzObject) > 0)
            *pbRelated = 1;
        return 0;
    });
}

int ax_ClearAllErrorInfoInOwner(AX_ELEMENT* pzElement)
{
    return KXU_GUARD_RC("ax_ClearAllErrorInfoInOwner", static_cast<int>(AX_RC_INTERNAL), [&] {
        KxmSmartPtr<vuq::KelLogEntityContainer> pzContainer;
        if (ax_FindLogEntityContainerInOwner(pzElement, &pzContainer) != 0)
            st_Raise("ax_FindLogEntityContainerInOwner");
        if (!pzContainer.IsNull())
            pzContainer->ClearErrorInfo();
        return 0;
    });
}

int ax_ClearErrorInfoAll()
{
    return KXU_GUARD_RC("ax_ClearErrorInfoAll", static_cast<int>(AX_RC_INTERNAL), [&] {
        std::vector<KxmSmartPtr<vuq::KelLogEntityContainer>> vpzContainers;
        if (ax_GetLogEntityContainerAll(ax_GetModel(), &vpzContainers) != 0)
            st_Raise("ax_GetLogEntityContainerAll");
        for (const KxmSmartPtr<vuq::KelLogEntityContainer>& pzContainer : vpzContainers) {
            pzContainer->ClearErrorInfo();
            pzContainer->ClearCacheErrorInfo();
        }
        return 0;
    });
}

int ax_RecordErrorInfoEntityDataInElementOwner(const KxmSmartPtr<mox::KxmElementOwner>& pzOwner)
{
    return KXU_GUARD_RC("ax_RecordErrorInfoEntityDataInElementOwner", static_cast<int>(AX_RC_INTERNAL), [&] {
        KXU_ASSERT(!pzOwner.IsNull());
        const KxmSmartPtr<vuq::KelLogEntityContainer> pzContainer = vuq::KelLogEntityContainer::FindInstanceFor(pzOwner);
        if (!pzContainer.IsNull())
            pzContainer->RecordErrorInfoEntityData();
        return 0;
    });
}
