#include "mox_attribute/MogGetElementProperty.h"

#include "mox_attribute/MogGetAttributeAllProperty.h"
#include "mox_attribute/MogGetElmRelatedAttribute.h"
#include "mox_model/object/KxmAttribute.h"
#include "mox_model/scope/KxmEnumAttributeType.h"
#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuMemory.h"
#include "mox_utility/base/MogStrUtil.h"

#include <cstring>
#include <string>
#include <vector>

namespace mox {

namespace {

const size_t KEY_MAX_BYTES = 20;

// The values of the key in the attribute's properties, in order.
std::vector<std::string> st_GetValuesOfKey(const KxmSmartPtr<KxmAttribute>& pzAttr, const char* acKey)
{
    int32_t nCount = 0;
    char** aacKey = nullptr;
    char** aacValue = nullptr;
    MogGetAttributeAllProperty(pzAttr, &nCount, &aacKey, &aacValue);
    std::vector<std::string> vecValues;
    for (int32_t i = 0; i < nCount; ++i) {
        if (aacKey[i] != nullptr && std::strcmp(aacKey[i], acKey) == 0)
            vecValues.emplace_back(aacValue[i] != nullptr ? aacValue[i] : "");
    }
    MogFreePointerArray(nCount, &aacKey);
    MogFreePointerArray(nCount, &aacValue);
    return vecValues;
}

void st_CheckKey(const char* acKey, const bool* pbFound)
{
    if (acKey == nullptr || std::strlen(acKey) > KEY_MAX_BYTES || pbFound == nullptr)
        KXU_THROW("invalid key pointer");
}

// The longest prefix of at most nMax bytes that ends on a character boundary.
size_t st_BoundedLength(const char* acText, size_t nMax)
{
    const char* p = acText;
    while (*p != '\0') {
        const char* pNext = mog_strinc(p);
        if (pNext == nullptr || static_cast<size_t>(pNext - acText) > nMax)
            break;
        p = pNext;
    }
    return static_cast<size_t>(p - acText);
}

} // namespace

void MogGetElementProperty(const KxmSmartPtr<KxmElement>& pzElement, const char* acKey, char* acLabel,
                           bool* pbFound)
{
    KXU_GUARD("MogGetElementProperty", [&] {
        st_CheckKey(acKey, pbFound);
        if (acLabel == nullptr)
            KXU_THROW("invalid label pointer");
        acLabel[0] = '\0';
        *pbFound = false;
        std::vector<KxmSmartPtr<KxmAttribute>> vecAttr;
        MogGetElmRelatedAttribute(pzElement, AX_NOTE, &vecAttr);
        for (const KxmSmartPtr<KxmAttribute>& pzAttr : vecAttr) {
            const std::vector<std::string> vecValues = st_GetValuesOfKey(pzAttr, acKey);
            if (vecValues.empty())
                continue;
            const size_t n = st_BoundedLength(vecValues[0].c_str(), MOG_ELEMENT_PROPERTY_LABEL_SIZE - 1);
            std::memcpy(acLabel, vecValues[0].data(), n);
            acLabel[n] = '\0';
            *pbFound = true;
            return;
        }
    });
}

void MogGetElementProperty2(const KxmSmartPtr<KxmElement>& pzElement, const char* acKey, char** ppLabel,
                            bool* pbFound)
{
    KXU_GUARD("MogGetElementProperty2", [&] {
        st_CheckKey(acKey, pbFound);
        if (ppLabel == nullptr)
            KXU_THROW("invalid label pointer");
        *ppLabel = nullptr;
        *pbFound = false;
        std::vector<KxmSmartPtr<KxmAttribute>> vecAttr;
        MogGetElmRelatedAttribute(pzElement, AX_NOTE, &vecAttr);
        for (const KxmSmartPtr<KxmAttribute>& pzAttr : vecAttr) {
            const std::vector<std::string> vecValues = st_GetValuesOfKey(pzAttr, acKey);
            if (vecValues.empty())
                continue;
            std::string strJoined;
            for (size_t i = 0; i < vecValues.size(); ++i) {
                if (i != 0)
                    strJoined += '\n';
                strJoined += vecValues[i];
            }
            char* acJoined = static_cast<char*>(MogCallocMemory(strJoined.size() + 1, 1));
            std::memcpy(acJoined, strJoined.c_str(), strJoined.size() + 1);
            *ppLabel = acJoined;
            *pbFound = true;
            return;
        }
    });
}

} // namespace mox
