/*
 * Reads the properties of an attribute into allocated arrays or into a caller's buffer. The reads
 * all go through GetAllQox2Property, with a line rule taken from the attribute type or given by
 * the caller. The one-key functions fetch the full list, keep the entries whose key matches and
 * copy their values; the buffer form is built on the array form and uses its first value. Scope
 * guards hold the temporary arrays, so early returns and exceptions free them too.
 */
#include "mox_attribute/MogGetAttributeAllProperty.h"

#include "mox_model/scope/KxmEnumAttributeType.h"
#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuMemory.h"

#include <algorithm>
#include <cstring>

namespace mox {

namespace {

// Frees a pointer array of a known count when the scope is left, unless
// it was handed on.
class st_PointerArrayGuard {
public:
    // The guard keeps addresses and not values, because it is set up while the array is still null
    // or only partly filled. The destructor reads the count and pointer as they are by then, so
    // both variables must be declared before the guard.
    st_PointerArrayGuard(const int32_t* pnCount, char*** pppArray) : m_pnCount(pnCount), m_pppArray(pppArray) {}
    ~st_PointerArrayGuard()
    {
        if (m_pppArray != nullptr && *m_pppArray != nullptr)
            MogFreePointerArray(*m_pnCount, m_pppArray);
    }
    // A copy would free the same array a second time.
    st_PointerArrayGuard(const st_PointerArrayGuard&) = delete;
    st_PointerArrayGuard& operator=(const st_PointerArrayGuard&) = delete;

private:
    const int32_t* m_pnCount;
    char*** m_pppArray;
};

char* st_CopyString(const char* acText)
{
    const size_t nLength = std::strlen(acText);
    // Only the nLength text bytes are copied below, so the terminator is the extra byte, which the
    // allocation has to deliver as zero.
    char* pcCopy = static_cast<char*>(MogCallocMemory(nLength + 1, 1));
    std::memcpy(pcCopy, acText, nLength);
    return pcCopy;
}

void st_GetAttributeAllProperty(const KxmSmartPtr<KxmAttribute>& pzAttr, int32_t bKeep1LineLength, int32_t* pnCount,
                                char*** pppKeys, char*** pppValues)
{
    KXU_GUARD("st_GetAttributeAllProperty", [&] {
        KXU_ASSERT(!pzAttr.IsNull());
        pzAttr->GetAllQox2Property(bKeep1LineLength, pnCount, pppKeys, pppValues);
    });
}

void st_IsKeep1LineLength(const KxmSmartPtr<KxmAttribute>& pzAttr, int32_t* pbKeep)
{
    KXU_GUARD("st_IsKeep1LineLength", [&] {
        KXU_ASSERT(!pzAttr.IsNull());
        KXU_ASSERT(pbKeep != NULL);
        *pbKeep = KxmEnumAttributeType(pzAttr->GetAttributeType()).IsKeep1LineLengthOfAttributeProperty() ? 1 : 0;
    });
}

} // namespace

void MogGetAttributeAllProperty(const KxmSmartPtr<KxmAttribute>& pzAttr, int32_t* pnCount, char*** pppKeys,
                                char*** pppValues)
{
    KXU_GUARD("MogGetAttributeAllProperty", [&] {
        KXU_ASSERT(!pzAttr.IsNull());
        int32_t bKeep = 0;
        // For a type with this rule, such as 7, a 200-byte value stored in 80-byte lines reads
        // back as 240 bytes with the last line padded. For a note it reads back as 200.
        st_IsKeep1LineLength(pzAttr, &bKeep);
        st_GetAttributeAllProperty(pzAttr, bKeep, pnCount, pppKeys, pppValues);
    });
}

void MogGetAttributeOneProperty(const KxmSmartPtr<KxmAttribute>& pzAttr, const char* acKey, int32_t* pnCount,
                                char*** pppValues)
{
    KXU_GUARD("MogGetAttributeOneProperty", [&] {
        // Without this check the helper below would fail first, with its own assertion text. A
        // null key or count pointer is left to MogGetAttributeOneProperty2.
        if (pzAttr.IsNull())
            KXU_THROW("NULL input");
        int32_t bKeep = 0;
        st_IsKeep1LineLength(pzAttr, &bKeep);
        MogGetAttributeOneProperty2(pzAttr, acKey, bKeep, pnCount, pppValues);
    });
}

void MogGetAttributeOneProperty2(const KxmSmartPtr<KxmAttribute>& pzAttr, const char* acKey,
                                 int32_t bKeep1LineLength, int32_t* pnCount, char*** pppValues)
{
    KXU_GUARD("MogGetAttributeOneProperty2", [&] {
        if (pzAttr.IsNull() || acKey == nullptr || pnCount == nullptr)
            KXU_THROW("NULL input");
        *pnCount = 0;
        // The out array is always defined, also for an attribute without
        // properties, so that a caller may free it unconditionally.
        if (pppValues != nullptr)
            *pppValues = nullptr;

        int32_t nAll = 0;
        char** ppKeys = nullptr;
        char** ppValues = nullptr;
        st_PointerArrayGuard zKeys(&nAll, &ppKeys);
        st_PointerArrayGuard zValues(&nAll, &ppValues);
        // When no values are wanted they are not requested either; ppValues then stays null and
        // its guard has nothing to free.
        st_GetAttributeAllProperty(pzAttr, bKeep1LineLength, &nAll, &ppKeys,
                                   pppValues != nullptr ? &ppValues : nullptr);
        if (nAll <= 0 || ppKeys == nullptr)
            return;

        int32_t nMatch = 0;
        // Counting first gives the exact size for the result array, and is all that a caller
        // without an array pointer needs.
        for (int32_t i = 0; i < nAll; ++i)
            nMatch += std::strcmp(ppKeys[i], acKey) == 0 ? 1 : 0;
        if (pppValues != nullptr && nMatch > 0) {
            char** ppOut = static_cast<char**>(MogCallocMemory(nMatch, sizeof(char*)));
            int32_t nOut = 0;
            // nOut grows with each finished copy. If the third copy fails, the guard sees a count
            // of 2 and frees those two strings with the array.
            st_PointerArrayGuard zOut(&nOut, &ppOut);
            for (int32_t i = 0; i < nAll; ++i) {
                if (std::strcmp(ppKeys[i], acKey) == 0)
                    ppOut[nOut++] = st_CopyString(ppValues[i]);
            }
            *pppValues = ppOut;
            // The array now belongs to the caller, and clearing ppOut keeps the guard from freeing
            // it.
            ppOut = nullptr;
        }
        *pnCount = nMatch;
    });
}

void MogGetAttributeOneProperty2(const KxmSmartPtr<KxmAttribute>& pzAttr, const char* acKey, int32_t nBufferSize,
                                 int32_t* pbFound, char* pcBuffer)
{
    KXU_GUARD("MogGetAttributeOneProperty2", [&] {
        if (nBufferSize < 0 || pbFound == nullptr)
            KXU_THROW("NULL input");
        *pbFound = 0;
        // Size 0 or a null buffer turns the call into a plain test for the key, and no value is
        // copied.
        const bool bWantValue = nBufferSize > 0 && pcBuffer != nullptr;
        if (bWantValue)
            pcBuffer[0] = '\0';
        int32_t nCount = 0;
        char** ppValues = nullptr;
        st_PointerArrayGuard zValues(&nCount, &ppValues);
        // The char*** argument selects the array overload, so this is not a recursive call. The 0
        // asks for the values without line padding.
        MogGetAttributeOneProperty2(pzAttr, acKey, 0, &nCount, bWantValue ? &ppValues : nullptr);
        if (nCount <= 0)
            return;
        *pbFound = 1;
        if (bWantValue && ppValues != nullptr) {
            // Never past the caller's buffer: cut, then terminate.
            const size_t nCopy = std::min(std::strlen(ppValues[0]), static_cast<size_t>(nBufferSize - 1));
            // For "abcdef" and size 5, nCopy is min(6, 4) = 4 and the terminator goes to index 4.
            // bWantValue ensures a size of at least 1, so the subtraction above cannot go below 0.
            std::memcpy(pcBuffer, ppValues[0], nCopy);
            pcBuffer[nCopy] = '\0';
        }
    });
}

} // namespace mox
