/*
 * Writes a key and text to an element as a note, without ever replacing a value that is there.
 * Both setters check their arguments, clear *pbAlreadySet, and search the related notes through
 * st_FindFirst; a new note is created when the search finds nothing. They differ in what a hit
 * means and in how the text is stored: one property holding the whole text, or one property for
 * each line. The out attribute is assigned as the last step, so it stays unchanged when an
 * exception is thrown.
 */
#include "mox_attribute/MogSetElementProperty.h"

#include "mox_attribute/MogAddAttributeProperty.h"
#include "mox_attribute/MogCreateAttributeWithRelElm.h"
#include "mox_attribute/MogGetAttributeAllProperty.h"
#include "mox_attribute/MogGetElmRelatedAttribute.h"
#include "mox_model/object/KxmModelSession.h"
#include "mox_model/scope/KxmEnumAttributeType.h"
#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuMemory.h"

#include <cstring>
#include <string>
#include <vector>

namespace mox {

namespace {

// Counted without the terminating zero: a key of 20 bytes passes, one of 21 throws.
const size_t KEY_MAX_BYTES = 20;

// The null test comes first because strlen needs a valid key.
void st_CheckArguments(const char* acKey, const char* acText, const bool* pbAlreadySet)
{
    if (acKey == nullptr || acText == nullptr || pbAlreadySet == nullptr)
        KXU_THROW("invalid key pointer");
    if (std::strlen(acKey) > KEY_MAX_BYTES)
        KXU_THROW("Too long key");
}

// The first related note with the key, and the key's first value there.
bool st_FindFirst(const KxmSmartPtr<KxmElement>& pzElement, const char* acKey, KxmSmartPtr<KxmAttribute>* ppzAttr,
                  std::string* pstrValue)
{
    std::vector<KxmSmartPtr<KxmAttribute>> vecAttr;
    MogGetElmRelatedAttribute(pzElement, AX_NOTE, &vecAttr);
    for (const KxmSmartPtr<KxmAttribute>& pzAttr : vecAttr) {
        int32_t nCount = 0;
        char** aacKey = nullptr;
        char** aacValue = nullptr;
        MogGetAttributeAllProperty(pzAttr, &nCount, &aacKey, &aacValue);
        bool bFound = false;
        // Stops at the first match, so for a key stored as "a" and then "b" the value is "a".
        for (int32_t i = 0; i < nCount && !bFound; ++i) {
            if (aacKey[i] != nullptr && std::strcmp(aacKey[i], acKey) == 0) {
                *pstrValue = aacValue[i] != nullptr ? aacValue[i] : "";
                bFound = true;
            }
        }
        // Frees before the return below, so that a hit and a miss both release the arrays.
        MogFreePointerArray(nCount, &aacKey);
        MogFreePointerArray(nCount, &aacValue);
        if (bFound) {
            *ppzAttr = pzAttr;
            return true;
        }
    }
    return false;
}

KxmSmartPtr<KxmAttribute> st_CreateNote(const KxmSmartPtr<KxmElement>& pzElement)
{
    KxmSmartPtr<KxmAttribute> pzNew;
    MogCreateAttributeWithRelElm(AX_NOTE, 1, &pzElement, pzElement->GetModelSession(), &pzNew);
    KXU_ASSERT(!pzNew.IsNull());
    return pzNew;
}

} // namespace

void MogSetElementProperty(const KxmSmartPtr<KxmElement>& pzElement, const char* acKey, const char* acText,
                           bool* pbAlreadySet, KxmSmartPtr<KxmAttribute>* pzAttr)
{
    KXU_GUARD("MogSetElementProperty", [&] {
        st_CheckArguments(acKey, acText, pbAlreadySet);
        *pbAlreadySet = false;
        KxmSmartPtr<KxmAttribute> pzFound;
        std::string strValue;
        if (st_FindFirst(pzElement, acKey, &pzFound, &strValue)) {
            if (strValue == acText)
                return;
            *pbAlreadySet = true;
            if (pzAttr != nullptr)
                *pzAttr = pzFound;
            return;
        }
        // A failure while adding leaves the new, empty note related.
        KxmSmartPtr<KxmAttribute> pzNew = st_CreateNote(pzElement);
        MogAddNoteProperty(pzNew, acKey, acText);
        if (pzAttr != nullptr)
            *pzAttr = pzNew;
    });
}

void MogSetElementProperty2(const KxmSmartPtr<KxmElement>& pzElement, const char* acKey, const char* acText,
                            bool* pbAlreadySet, KxmSmartPtr<KxmAttribute>* pzAttr)
{
    KXU_GUARD("MogSetElementProperty2", [&] {
        st_CheckArguments(acKey, acText, pbAlreadySet);
        *pbAlreadySet = false;
        KxmSmartPtr<KxmAttribute> pzFound;
        std::string strValue;
        if (st_FindFirst(pzElement, acKey, &pzFound, &strValue)) {
            *pbAlreadySet = true;
            if (pzAttr != nullptr)
                *pzAttr = pzFound;
            return;
        }
        // Declared outside the try block so that the handler can reach the note and delete it; it
        // is still null when the creation itself failed.
        KxmSmartPtr<KxmAttribute> pzNew;
        try {
            pzNew = st_CreateNote(pzElement);
            const std::string strText(acText);
            size_t nStart = 0;
            for (;;) {
                const size_t nEnd = strText.find('\n', nStart);
                // For the last line nEnd is npos, and substr cuts the huge count to what is left.
                // "a\nb" gives substr(0, 1) and then the rest from 2; a text ending in "\n" gives
                // a last, empty line.
                MogAddNoteProperty(pzNew, acKey, strText.substr(nStart, nEnd - nStart).c_str());
                if (nEnd == std::string::npos)
                    break;
                nStart = nEnd + 1;
            }
        } catch (...) {
            if (!pzNew.IsNull())
                pzNew->DeleteElement();
            throw;
        }
        if (pzAttr != nullptr)
            *pzAttr = pzNew;
    });
}

} // namespace mox
