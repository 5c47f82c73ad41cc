#include "vuq_element/conversion/ax_HandleEntityNumberSet.h"

#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_HandleLogEntityContainer.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_qox3/xml/KelEntityNumberSet.h"
#include "vuq_qox3/xml/KelLogEntityContainer.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"

#include <cstring>
#include <string>

namespace {

enum : int { AX_RC_NONE = -1, AX_RC_INTERNAL = 99 };

void* st_Calloc(size_t nCount, size_t nSize)
{
    void* pv = nullptr;
    if (ax_calloc(nCount, nSize, &pv) != 0 || pv == nullptr)
        throw KxuRuntimeErrorWithMsg("ax_calloc", __FILE__, __LINE__);
    return pv;
}

void st_Free(void* pv)
{
    ax_free(&pv);
}

} // namespace

int ax_StoreEntityNumber(AX_ELEMENT* pzOwner, int iSetType, const char* acTitle, int iEntityType, int iNumber,
                         vuq::KelEntityNumberSet** ppzSet)
{
    return KXU_GUARD_RC("ax_StoreEntityNumber", static_cast<int>(AX_RC_INTERNAL), [&] {
        if (ppzSet != nullptr)
            *ppzSet = nullptr;
        if (ax_GetLogActiveFlag() == 0)
            return 0;
        char cType = 0;
        if (pzOwner == nullptr || ax_GetElementType(pzOwner, &cType) != 0 ||
            (cType != AX_TYPE_BODY && cType != AX_TYPE_MODEL))
            throw KxuRuntimeErrorWithMsg("Invalid element type", __FILE__, __LINE__);
        mox::KxmSmartPtr<vuq::KelLogEntityContainer> pzContainer;
        if (ax_PrepareLogEntityContainerInOwner(pzOwner, &pzContainer) != 0 || pzContainer.IsNull())
            throw KxuRuntimeErrorWithMsg("ax_PrepareLogEntityContainerInOwner", __FILE__, __LINE__);
        vuq::KelEntityNumberSetPtr pzSet = pzContainer->FindFirstEntityNumberSet(iSetType);
        if (pzSet.IsNull()) {
            pzSet = new vuq::KelEntityNumberSet(iSetType);
            pzContainer->GetEntityNumberSetListForVuqInternalUse().push_back(pzSet);
        }
        pzSet->AddEntityNumber(acTitle, static_cast<int8_t>(iEntityType), iNumber);
        if (ppzSet != nullptr)
            *ppzSet = pzSet.Get();
        return 0;
    });
}

int ax_GetAllEntityNumberSetAttr(AX_ELEMENT* pzOwner, int* piNumNativeNumberInfo,
                                 vuq::KelEntityNumberSet*** pppzSets)
{
    return KXU_GUARD_RC("ax_GetAllEntityNumberSetAttr", static_cast<int>(AX_RC_INTERNAL), [&] {
        KXU_ASSERT(piNumNativeNumberInfo != 0);
        *piNumNativeNumberInfo = 0;
        if (pppzSets != nullptr)
            *pppzSets = nullptr;
        // Reading never makes a container: an owner without one has no sets.
        mox::KxmSmartPtr<vuq::KelLogEntityContainer> pzContainer;
        if (ax_FindLogEntityContainerInOwner(pzOwner, &pzContainer) != 0)
            throw KxuRuntimeErrorWithMsg("ax_FindLogEntityContainerInOwner", __FILE__, __LINE__);
        if (pzContainer.IsNull())
            return 0;
        vuq::KelLogEntityContainer::EntityNumberSetList vpzSets;
        pzContainer->GetAllEntityNumberSet(&vpzSets);
        if (pppzSets != nullptr && !vpzSets.empty()) {
            auto ppzOut = static_cast<vuq::KelEntityNumberSet**>(st_Calloc(vpzSets.size(), sizeof(void*)));
            for (size_t i = 0; i < vpzSets.size(); ++i)
                ppzOut[i] = vpzSets[i].Get();
            *pppzSets = ppzOut;
        }
        *piNumNativeNumberInfo = static_cast<int>(vpzSets.size());
        return 0;
    });
}

int ax_GetInfoEntityNumberSetAttr(vuq::KelEntityNumberSet* pzEntityNumAttr, int* piSetType, int* pnEntry,
                                  char*** pppcTitles, char** ppcTypes, int** ppiNumbers)
{
    return KXU_GUARD_RC("ax_GetInfoEntityNumberSetAttr", static_cast<int>(AX_RC_INTERNAL), [&] {
        KXU_ASSERT(pzEntityNumAttr != 0);
        if (piSetType != nullptr)
            *piSetType = pzEntityNumAttr->GetSetType();
        if (pppcTitles != nullptr)
            *pppcTitles = nullptr;
        if (ppcTypes != nullptr)
            *ppcTypes = nullptr;
        if (ppiNumbers != nullptr)
            *ppiNumbers = nullptr;
        if (pnEntry == nullptr)
            return 0;
        const size_t nEntry = pzEntityNumAttr->GetRecordCount();
        *pnEntry = 0;
        if (nEntry == 0)
            return 0;
        // Everything is built before anything is handed out, so that a
        // failure leaves the outputs empty.
        struct st_Out {
            char** ppcTitle = nullptr;
            char* pcType = nullptr;
            int* piNumber = nullptr;
            size_t nTitle = 0;
            ~st_Out()
            {
                for (size_t i = 0; ppcTitle != nullptr && i < nTitle; ++i)
                    st_Free(ppcTitle[i]);
                st_Free(ppcTitle);
                st_Free(pcType);
                st_Free(piNumber);
            }
        } zOut;
        if (pppcTitles != nullptr) {
            zOut.ppcTitle = static_cast<char**>(st_Calloc(nEntry, sizeof(char*)));
            zOut.nTitle = nEntry;
            for (size_t i = 0; i < nEntry; ++i) {
                KxuString strTitle = pzEntityNumAttr->GetRecord(i).strTitle;
                const std::string& str = strTitle.GetString();
                zOut.ppcTitle[i] = static_cast<char*>(st_Calloc(str.size() + 1, 1));
                std::memcpy(zOut.ppcTitle[i], str.c_str(), str.size() + 1);
            }
        }
        if (ppcTypes != nullptr) {
            zOut.pcType = static_cast<char*>(st_Calloc(nEntry, 1));
            for (size_t i = 0; i < nEntry; ++i)
                zOut.pcType[i] = static_cast<char>(pzEntityNumAttr->GetRecord(i).iEntityType);
        }
        if (ppiNumbers != nullptr) {
            zOut.piNumber = static_cast<int*>(st_Calloc(nEntry, sizeof(int)));
            for (size_t i = 0; i < nEntry; ++i)
                zOut.piNumber[i] = pzEntityNumAttr->GetRecord(i).iNumber;
        }
        if (pppcTitles != nullptr) {
            *pppcTitles = zOut.ppcTitle;
            zOut.ppcTitle = nullptr;
        }
        if (ppcTypes != nullptr) {
            *ppcTypes = zOut.pcType;
            zOut.pcType = nullptr;
        }
        if (ppiNumbers != nullptr) {
            *ppiNumbers = zOut.piNumber;
            zOut.piNumber = nullptr;
        }
        *pnEntry = static_cast<int>(nEntry);
        return 0;
    });
}

int ax_FindFirstEntityNumberSetOfTypeInOwner(AX_ELEMENT* pzOwner, int iSetType,
                                             vuq::KelEntityNumberSet** ppzFoundNumberSet)
{
    return KXU_GUARD_RC("ax_FindFirstEntityNumberSetOfTypeInOwner", static_cast<int>(AX_RC_INTERNAL), [&] {
        KXU_ASSERT(ppzFoundNumberSet != 0);
        *ppzFoundNumberSet = nullptr;
        mox::KxmSmartPtr<vuq::KelLogEntityContainer> pzContainer;
        if (ax_FindLogEntityContainerInOwner(pzOwner, &pzContainer) != 0)
            throw KxuRuntimeErrorWithMsg("ax_FindLogEntityContainerInOwner", __FILE__, __LINE__);
        if (pzContainer.IsNull())
            return static_cast<int>(AX_RC_NONE);
        vuq::KelEntityNumberSetPtr pzSet = pzContainer->FindFirstEntityNumberSet(iSetType);
        if (pzSet.IsNull())
            return static_cast<int>(AX_RC_NONE);
        *ppzFoundNumberSet = pzSet.Get();
        return 0;
    });
}

int ax_ClearEntityNumberSetOfTypeInOwner(AX_ELEMENT* pzOwner, int iSetType)
{
    return KXU_GUARD_RC("ax_ClearEntityNumberSetOfTypeInOwner", static_cast<int>(AX_RC_INTERNAL), [&] {
        KXU_ASSERT(pzOwner != 0);
        mox::KxmSmartPtr<vuq::KelLogEntityContainer> pzContainer;
        if (ax_FindLogEntityContainerInOwner(pzOwner, &pzContainer) != 0)
            throw KxuRuntimeErrorWithMsg("ax_FindLogEntityContainerInOwner", __FILE__, __LINE__);
        // Each erase takes the first set of the type; an owner may hold more.
        while (!pzContainer.IsNull() && !pzContainer->FindFirstEntityNumberSet(iSetType).IsNull())
            pzContainer->EraseEntityNumberSet(iSetType);
        return 0;
    });
}

int ax_ClearEntityNumberSetInOwner(AX_ELEMENT* pzOwner)
{
    return KXU_GUARD_RC("ax_ClearEntityNumberSetInOwner", static_cast<int>(AX_RC_INTERNAL), [&] {
        KXU_ASSERT(pzOwner != 0);
        mox::KxmSmartPtr<vuq::KelLogEntityContainer> pzContainer;
        if (ax_FindLogEntityContainerInOwner(pzOwner, &pzContainer) != 0)
            throw KxuRuntimeErrorWithMsg("ax_FindLogEntityContainerInOwner", __FILE__, __LINE__);
        if (!pzContainer.IsNull())
            pzContainer->GetEntityNumberSetListForVuqInternalUse().clear();
        return 0;
    });
}

int ax_ClearEntityNumberSetAll(_AX_MODEL* pzModel)
{
    return KXU_GUARD_RC("ax_ClearEntityNumberSetAll", static_cast<int>(AX_RC_INTERNAL), [&] {
        std::vector<mox::KxmSmartPtr<vuq::KelLogEntityContainer>> vpzContainers;
        if (ax_GetLogEntityContainerAll(pzModel, &vpzContainers) != 0)
            throw KxuRuntimeErrorWithMsg("ax_GetLogEntityContainerAll", __FILE__, __LINE__);
        for (const mox::KxmSmartPtr<vuq::KelLogEntityContainer>& pz : vpzContainers)
            if (!pz.IsNull())
                pz->GetEntityNumberSetListForVuqInternalUse().clear();
        return 0;
    });
}

int ax_FindEntityNumberSetAttrDataByTitleAndType(vuq::KelEntityNumberSet* pzNumberSet, const char* acTitle,
                                                 int iEntityType, int* piIndex, int* piNumber)
{
    return KXU_GUARD_RC("ax_FindEntityNumberSetAttrDataByTitleAndType", static_cast<int>(AX_RC_INTERNAL), [&] {
        KXU_ASSERT(pzNumberSet != 0);
        KXU_ASSERT(piIndex != 0);
        *piIndex = -1;
        const int32_t iFound = pzNumberSet->FindRecord(acTitle, static_cast<int8_t>(iEntityType));
        if (iFound < 0)
            return 0;
        *piIndex = iFound;
        if (piNumber != nullptr)
            *piNumber = pzNumberSet->GetRecord(static_cast<size_t>(iFound)).iNumber;
        return 0;
    });
}
