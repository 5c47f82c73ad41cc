#include "vuq_element/heal_helper/ax_IsNoteSystemAttribute.h"

#include "vuq_element/qox3_interface/ax_AddAttributeProperty.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include <cstring>

namespace {

enum : int { ST_RC_NULL = 1, ST_RC_PROPERTY = 2, ST_RC_TOO_LONG = 3 };

// Frees the two arrays of ax_GetAttributeAllProperty on every way out.
struct st_PropertyArrays {
    int n = 0;
    char** aacKey = nullptr;
    char** aacText = nullptr;
    ~st_PropertyArrays()
    {
        void** pp = reinterpret_cast<void**>(aacKey);
        ax_FreePointerArray(n, &pp);
        pp = reinterpret_cast<void**>(aacText);
        ax_FreePointerArray(n, &pp);
    }
};

// Copies the text whole or not at all.
bool st_CopyWhole(const std::string& str, char* ac, int n)
{
    if (ac == nullptr)
        return true;
    if (n <= 0 || str.size() >= static_cast<size_t>(n)) {
        if (n > 0)
            ac[0] = '\0';
        return false;
    }
    std::memcpy(ac, str.c_str(), str.size() + 1);
    return true;
}

} // namespace

int ax_IsNoteSystemAttribute(AX_ELEMENT* pzNote, int* pbIsSystem, std::string* pstrName, std::string* pstrValue)
{
    static const char* const acName = "ax_IsNoteSystemAttribute";
    if (pbIsSystem == nullptr)
        return ax_Fail(acName, ST_RC_NULL, "NULL pointer");
    *pbIsSystem = 0;
    st_PropertyArrays z;
    if (ax_GetAttributeAllProperty(pzNote, &z.n, &z.aacKey, &z.aacText) != 0)
        return ax_Fail(acName, ST_RC_PROPERTY, "ax_GetAttributeAllProperty");
    if (z.n != 1 || z.aacKey == nullptr || z.aacKey[0] == nullptr)
        return 0;
    const char* acKey = z.aacKey[0];
    if (std::strcmp(acKey, "NOTE") == 0 || std::strcmp(acKey, "ID") == 0)
        return 0;
    *pbIsSystem = 1;
    if (pstrName != nullptr)
        *pstrName = acKey;
    if (pstrValue != nullptr)
        *pstrValue = z.aacText != nullptr && z.aacText[0] != nullptr ? z.aacText[0] : "";
    return 0;
}

int ax_IsNoteSystemAttribute(AX_ELEMENT* pzNote, int* pbIsSystem, char* acName, int nName, char* acValue,
                             int nValue)
{
    std::string strName, strValue;
    const int iRc = ax_IsNoteSystemAttribute(pzNote, pbIsSystem, &strName, &strValue);
    if (iRc != 0 || *pbIsSystem == 0)
        return iRc;
    const bool bName = st_CopyWhole(strName, acName, nName);
    const bool bValue = st_CopyWhole(strValue, acValue, nValue);
    if (!bName || !bValue)
        return ax_Fail("ax_IsNoteSystemAttribute", ST_RC_TOO_LONG, "buffer too small");
    return 0;
}
