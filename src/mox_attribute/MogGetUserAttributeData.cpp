#include "mox_attribute/MogGetUserAttributeData.h"

#include "mox_attribute/MogCreateUserAttribute.h"
#include "mox_attribute/MogGetAttributeAllProperty.h"
#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuLocale.h"
#include "mox_utility/base/KxuMemory.h"

#include <cinttypes>
#include <cstring>
#include <string>

namespace mox {

namespace {

enum : int32_t { st_AX_USER_ATTR = 23 };

// The data as read, before anything is handed out.
struct st_UserData {
    bool bHasType = false;
    int32_t iType = 0;
    bool bHasKey = false;
    std::string strKey;
    bool bHasValue = false;
    std::string strValue;
    bool bHasSubtype = false;
    std::string strSubtype;
};

void st_ReadUserData(const KxmSmartPtr<KxmAttribute>& pzAttr, st_UserData* pzData)
{
    if (pzAttr.IsNull() || pzAttr->GetAttributeType() != st_AX_USER_ATTR)
        KXU_THROW("This attribute is not USER_ATTR");
    int32_t nCount = 0;
    char** ppKeys = nullptr;
    char** ppValues = nullptr;
    MogGetAttributeAllProperty(pzAttr, &nCount, &ppKeys, &ppValues);
    for (int32_t i = 0; i < nCount; ++i) {
        const char* acKey = ppKeys[i];
        const char* acValue = ppValues[i];
        if (std::strcmp(acKey, "USER_VALUE_TYPE") == 0 && !pzData->bHasType) {
            pzData->bHasType = true;
            int32_t iType = 0;
            if (mog_sscanf(acValue, "%" SCNd32, &iType) == 1)
                pzData->iType = iType;
        } else if (std::strcmp(acKey, "USER_KEY") == 0 && !pzData->bHasKey) {
            pzData->bHasKey = true;
            pzData->strKey = acValue;
        } else if (std::strcmp(acKey, "USER_VALUE") == 0) {
            if (pzData->bHasValue)
                pzData->strValue += '\n';
            pzData->bHasValue = true;
            pzData->strValue += acValue;
        } else if (std::strcmp(acKey, "USER_SUBTYPE") == 0 && !pzData->bHasSubtype) {
            pzData->bHasSubtype = true;
            pzData->strSubtype = acValue;
        }
    }
    MogFreePointerArray(nCount, &ppKeys);
    MogFreePointerArray(nCount, &ppValues);
}

char* st_NewString(const std::string& str)
{
    char* pc = static_cast<char*>(MogCallocMemory(str.size() + 1, 1));
    std::memcpy(pc, str.data(), str.size());
    return pc;
}

} // namespace

void MogGetUserAttributeData(const KxmSmartPtr<KxmAttribute>& pzAttr, int32_t* piType, char** ppKey,
                             char** ppValue, char** ppSubtype)
{
    KXU_GUARD("MogGetUserAttributeData", [&] {
        if (ppKey != nullptr)
            *ppKey = nullptr;
        st_UserData zData;
        st_ReadUserData(pzAttr, &zData);
        if (piType != nullptr && !zData.bHasType)
            KXU_THROW("Not Found");
        if (ppKey != nullptr && !zData.bHasKey)
            KXU_THROW("Not Found");
        // Everything is found before the first string is made, so a failure
        // hands out nothing.
        if (piType != nullptr)
            *piType = zData.iType;
        if (ppKey != nullptr)
            *ppKey = st_NewString(zData.strKey);
        if (ppValue != nullptr)
            *ppValue = zData.bHasValue ? st_NewString(zData.strValue) : nullptr;
        if (ppSubtype != nullptr)
            *ppSubtype = zData.bHasSubtype ? st_NewString(zData.strSubtype) : nullptr;
    });
}

void MogGetUserAttributeData(const KxmSmartPtr<KxmAttribute>& pzAttr, int32_t* piType, char** ppKey,
                             char** ppValue)
{
    KXU_GUARD("MogGetUserAttributeData", [&] {
        int32_t iType = 0;
        MogGetUserAttributeData(pzAttr, &iType, ppKey, ppValue, nullptr);
        if (piType != nullptr)
            *piType = iType;
    });
}

void MogModifyUserAttributeData(const KxmSmartPtr<KxmAttribute>& pzUserAttr, const char* acKey, int32_t iType,
                                const char* acValue, const char* acSubtype)
{
    KXU_GUARD("MogModifyUserAttributeData", [&] {
        KXU_ASSERT(!pzUserAttr.IsNull());
        st_UserData zData;
        st_ReadUserData(pzUserAttr, &zData);
        if (!zData.bHasType || !zData.bHasKey)
            KXU_THROW("Not Found");
        pzUserAttr->SetAllQox2PropertyByQox2DataFormat({});
        const char* acNewValue = acValue != nullptr ? acValue : (zData.bHasValue ? zData.strValue.c_str() : nullptr);
        const char* acNewSubtype =
            acSubtype != nullptr ? acSubtype : (zData.bHasSubtype ? zData.strSubtype.c_str() : nullptr);
        MogSetUserAttributeData(pzUserAttr, iType != -1 ? iType : zData.iType,
                                acKey != nullptr ? acKey : zData.strKey.c_str(), acNewValue, acNewSubtype);
    });
}

} // namespace mox
