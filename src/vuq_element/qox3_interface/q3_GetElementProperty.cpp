/*
 * Lets callers read, write, list, remove and copy the properties of an element by text key, with
 * exceptions turned into result codes. The typed calls go through st_ByKey, which checks the key,
 * builds a KxmPropertyKey and runs the body inside KXU_GUARD_RC; most of these bodies only pass
 * their arguments on to the st_ function for the value type. The relation, type query, removal,
 * key list and copy calls open the guard themselves. Results that need memory are built in an
 * owning holder and handed to the caller only when complete, so an exception on the way frees
 * them.
 */
#include "vuq_element/qox3_interface/q3_GetElementProperty.h"

#include "vuq_element/qox3_interface/KelEnumPropertyType.h"
#include "vuq_element/qox3_interface/vuq_element_qox3_interface_impl.h"
#include "vuq_element/qox3_interface/vuq_element_qox3_property_impl.h"
#include "vuq_polygon/ax_GetMoxPropertyValueAsText.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_model/archive/MogCreateObject.h"
#include "mox_model/object/KxmAttribute.h"
#include "mox_model/object/KxmElement.h"
#include "mox_model/scope/KxmGenericRUHList.h"
#include "mox_model/scope/KxmOccInst.h"
#include "mox_model/scope/KxmPropertyContainer.h"
#include "mox_utility/base/KxuGuard.h"

#include <cstring>
#include <set>
#include <string>
#include <vector>

using namespace mox;
using namespace vuq;

namespace {

// An array of new strings being filled; freed with its strings on every way
// out unless handed over.
class st_StringArray {
public:
    // An allocation counts as failed on a non-zero return or a null pointer. With 0 strings
    // nothing is allocated and m_apc stays null.
    explicit st_StringArray(size_t nString) : m_nString(nString)
    {
        void* pv = nullptr;
        if (nString != 0 && (ax_calloc(nString, sizeof(char*), &pv) != 0 || pv == nullptr))
            throw KxuRuntimeErrorWithMsg("ax_calloc", __FILE__, __LINE__);
        m_apc = static_cast<char**>(pv);
    }
    // Two holders of one array would both free it in their destructors, so copying is ruled out.
    st_StringArray(const st_StringArray&) = delete;
    st_StringArray& operator=(const st_StringArray&) = delete;
    ~st_StringArray()
    {
        // ax_FreePointerArray takes the address of a void**, so a local of that type stands in for
        // m_apc. After Detach the count is 0 and the array null, so strings that were handed over
        // are not reached from here.
        void** ppv = reinterpret_cast<void**>(m_apc);
        ax_FreePointerArray(static_cast<int>(m_nString), &ppv);
    }
    // Fill each slot once: the pointer already in a slot is overwritten, not freed.
    void Set(size_t i, const std::string& strText)
    {
        KXU_ASSERT(i < m_nString);
        void* pv = nullptr;
        // One byte more than the text for the NUL, so "$a" takes 3 bytes.
        if (ax_calloc(strText.size() + 1, 1, &pv) != 0 || pv == nullptr)
            throw KxuRuntimeErrorWithMsg("ax_calloc", __FILE__, __LINE__);
        std::memcpy(pv, strText.c_str(), strText.size() + 1);
        m_apc[i] = static_cast<char*>(pv);
    }
    // Clears both fields so that the destructor has nothing left to free. The count is lost here
    // too, so the caller must already have it from elsewhere.
    char** Detach()
    {
        char** apc = m_apc;
        m_apc = nullptr;
        m_nString = 0;
        return apc;
    }

private:
    size_t m_nString;
    char** m_apc = nullptr;
};

// A new ax_calloc copy of the text with its NUL.
char* st_CopyText(const std::string& strText)
{
    // The extra byte means that even an empty text yields a real allocation, which the receiver
    // has to free.
    KutAutoPtr<char> acCopy(strText.size() + 1);
    std::memcpy(acCopy.Get(), strText.c_str(), strText.size() + 1);
    return acCopy.Detach();
}

// The frame of the getters and setters by key: the key is checked before
// anything is read or written.
template <class F>
int st_ByKey(const char* acName, const char* pcKey, F&& fnBody)
{
    // The key assertion sits inside the guard, so a null key ends as Q3_RC_INTERNAL and not as an
    // exception leaving the function. The KxmPropertyKey is a temporary that lives until fnBody
    // returns; a body may use the reference but must not keep it. The body's own result is
    // returned unchanged.
    return KXU_GUARD_RC(acName, Q3_RC_INTERNAL, [&] {
        KXU_ASSERT(pcKey != 0);
        return fnBody(KxmPropertyKey(pcKey));
    });
}

} // namespace

// ---- Getters -----------------------------------------------------------------

int q3_GetElementBoolProperty(KxmElement* pzElem, const char* pcKey, int* pbValue)
{
    // Only the key is checked at this level. The element and the output pointer go on as they are,
    // and the typed function does the checks on them; the getters below follow the same split.
    return st_ByKey("q3_GetElementBoolProperty", pcKey,
                    [&](const KxmPropertyKey& key) { return st_GetBoolProperty(pzElem, key, pbValue); });
}

int q3_GetElementIntegerProperty(KxmElement* pzElem, const char* pcKey, int* piValue)
{
    return st_ByKey("q3_GetElementIntegerProperty", pcKey,
                    [&](const KxmPropertyKey& key) { return st_GetIntegerProperty(pzElem, key, piValue); });
}

int q3_GetElementFloatingPointProperty(KxmElement* pzElem, const char* pcKey, double* pdValue)
{
    return st_ByKey("q3_GetElementFloatingPointProperty", pcKey,
                    [&](const KxmPropertyKey& key) { return st_GetFloatingPointProperty(pzElem, key, pdValue); });
}

int q3_GetElementFloatingPoint3Property(KxmElement* pzElem, const char* pcKey, double adValue[3])
{
    return st_ByKey("q3_GetElementFloatingPoint3Property", pcKey,
                    [&](const KxmPropertyKey& key) { return st_GetFloatingPoint3Property(pzElem, key, adValue); });
}

int q3_GetElementTransformationProperty(KxmElement* pzElem, const char* pcKey, double adValue[16])
{
    // A null adValue is a valid request here, so it must not be asserted against at this level.
    return st_ByKey("q3_GetElementTransformationProperty", pcKey,
                    [&](const KxmPropertyKey& key) { return st_GetTransformationProperty(pzElem, key, adValue); });
}

int q3_GetElementMaterialColorProperty(KxmElement* pzElem, const char* pcKey, AX_MATERIAL_COLOR* pzColor)
{
    return st_ByKey("q3_GetElementMaterialColorProperty", pcKey,
                    [&](const KxmPropertyKey& key) { return st_GetMaterialColorProperty(pzElem, key, pzColor); });
}

int q3_GetElementFloatingPointArrayProperty(KxmElement* pzElem, const char* pcKey, double** ppdValue, int* pnValue)
{
    return st_ByKey("q3_GetElementFloatingPointArrayProperty", pcKey, [&](const KxmPropertyKey& key) {
        // This array is released with MogFreeMemory, unlike the texts and element arrays of this
        // interface, which go to ax_free.
        return st_GetFloatingPointArrayProperty(pzElem, key, ppdValue, pnValue);
    });
}

int q3_GetAttributeFloatingPointArrayProperty(KxmAttribute* pzAttr, const char* pcKey, double** ppdValue,
                                              int* pnValue)
{
    return st_ByKey("q3_GetAttributeFloatingPointArrayProperty", pcKey, [&](const KxmPropertyKey& key) {
        // The typed function works on elements in general, so the check that the handle really is
        // an attribute has to be made here, before the pointer is converted to its base.
        return st_GetFloatingPointArrayProperty(Q3_REQUIRE(pzAttr, KxmAttribute), key, ppdValue, pnValue);
    });
}

int q3_GetElementTextProperty(KxmElement* pzElem, const char* pcKey, char** ppcValue)
{
    return st_ByKey("q3_GetElementTextProperty", pcKey, [&](const KxmPropertyKey& key) {
        // Checked before the lookup, so a null output is refused even when the property is absent.
        KXU_ASSERT(ppcValue != 0);
        std::string strText;
        // On this way out *ppcValue is not written.
        if (!st_GetTextPropertyImpl(pzElem, key, &strText))
            return Q3_RC_ABSENT;
        *ppcValue = st_CopyText(strText);
        return Q3_RC_OK;
    });
}

int q3_GetElementPropertyAsText(KxmElement* pzElem, const char* pcKey, char** ppcValue)
{
    return st_ByKey("q3_GetElementPropertyAsText", pcKey, [&](const KxmPropertyKey& key) {
        // The element's own member is called directly below, with no st_ function in between to
        // check the handle, so Q3_REQUIRE does it here.
        KxmElement* pElem = Q3_REQUIRE(pzElem, KxmElement);
        KXU_ASSERT(ppcValue != 0);
        KxmPropertyValue zValue;
        if (!pElem->GetProperty(key, &zValue))
            return Q3_RC_ABSENT;
        KxuString strText;
        // Absence was settled above; a failure here means that a value exists but could not be put
        // into text. The output is unwritten in both cases.
        if (ax_GetPropertyValueAsText(zValue, &strText) != 0)
            return Q3_RC_NO_TEXT_FORM;
        *ppcValue = st_CopyText(strText.GetString());
        return Q3_RC_OK;
    });
}

int q3_GetAttributeElementProperty(KxmAttribute* pzAttr, const char* pcKey, int* pnElement,
                                   KxmElement*** papzElement)
{
    return KXU_GUARD_RC("q3_GetAttributeElementProperty", Q3_RC_INTERNAL, [&] {
        KxmAttribute* pAttr = Q3_REQUIRE(pzAttr, KxmAttribute);
        KXU_ASSERT(pcKey != 0);
        KXU_ASSERT(pnElement != 0);
        KXU_ASSERT(papzElement != 0);
        *pnElement = 0;
        std::vector<KxmGenericRUHListRelation*> vecRelation;
        // A key without a relation list and one with an empty list give the same result. The count
        // is already 0 by now, and the array pointer has not been touched.
        if (!pAttr->GetElementProperty(pcKey, nullptr, &vecRelation) || vecRelation.empty())
            return Q3_RC_ABSENT;
        // The holder frees the array if the loop throws. The slots are bare pointers, so freeing
        // the array later does not release the elements.
        KutAutoPtr<KxmElement*> aElement(vecRelation.size());
        for (size_t i = 0; i < vecRelation.size(); ++i)
            aElement[i] = vecRelation[i]->GetSlaveElementPointer();
        *papzElement = aElement.Detach();
        *pnElement = static_cast<int>(vecRelation.size());
        return Q3_RC_OK;
    });
}

// ---- Setters -----------------------------------------------------------------

int q3_SetElementBoolProperty(KxmElement* pzElem, int eType, const char* pcKey, int bValue)
{
    return st_ByKey("q3_SetElementBoolProperty", pcKey, [&](const KxmPropertyKey& key) {
        // The raw code is wrapped whole, minor type included. The typed setter compares only its
        // major type and throws on a mismatch, which the guard turns into a result code.
        return st_SetBoolProperty(pzElem, KelEnumPropertyType(eType), key, bValue);
    });
}

int q3_SetElementIntegerProperty(KxmElement* pzElem, int eType, const char* pcKey, int iValue)
{
    return st_ByKey("q3_SetElementIntegerProperty", pcKey, [&](const KxmPropertyKey& key) {
        return st_SetIntegerProperty(pzElem, KelEnumPropertyType(eType), key, iValue);
    });
}

int q3_SetElementFloatingPointProperty(KxmElement* pzElem, int eType, const char* pcKey, double dValue)
{
    return st_ByKey("q3_SetElementFloatingPointProperty", pcKey, [&](const KxmPropertyKey& key) {
        return st_SetFloatingPointProperty(pzElem, KelEnumPropertyType(eType), key, dValue);
    });
}

int q3_SetElementFloatingPoint3Property(KxmElement* pzElem, int eType, const char* pcKey, const double adValue[3])
{
    return st_ByKey("q3_SetElementFloatingPoint3Property", pcKey, [&](const KxmPropertyKey& key) {
        // For example 0x20004 passes the major type check for three values and reads back later as
        // 0x20004.
        return st_SetFloatingPoint3Property(pzElem, KelEnumPropertyType(eType), key, adValue);
    });
}

int q3_SetElementTransformationProperty(KxmElement* pzElem, int eType, const char* pcKey, const double adValue[16])
{
    return st_ByKey("q3_SetElementTransformationProperty", pcKey, [&](const KxmPropertyKey& key) {
        return st_SetTransformationProperty(pzElem, KelEnumPropertyType(eType), key, adValue);
    });
}

int q3_SetElementMaterialColorProperty(KxmElement* pzElem, int eType, const char* pcKey,
                                       const AX_MATERIAL_COLOR* pzColor)
{
    return st_ByKey("q3_SetElementMaterialColorProperty", pcKey, [&](const KxmPropertyKey& key) {
        return st_SetMaterialColorProperty(pzElem, KelEnumPropertyType(eType), key, pzColor);
    });
}

int q3_SetElementTextProperty(KxmElement* pzElem, int eType, const char* pcKey, const char* pcText)
{
    return st_ByKey("q3_SetElementTextProperty", pcKey, [&](const KxmPropertyKey& key) {
        // A null pcText is refused further down, by the typed setter, and not here.
        return st_SetTextProperty(pzElem, KelEnumPropertyType(eType), key, pcText);
    });
}

int q3_SetAttributeFloatingPointArrayProperty(KxmAttribute* pzAttr, int eType, const char* pcKey,
                                              const double* adValue, int nValue)
{
    return st_ByKey("q3_SetAttributeFloatingPointArrayProperty", pcKey, [&](const KxmPropertyKey& key) {
        return st_SetFloatingPointArrayProperty(Q3_REQUIRE(pzAttr, KxmAttribute), KelEnumPropertyType(eType), key,
                                                adValue, nValue);
    });
}

int q3_SetAttributeElementProperty(KxmAttribute* pzAttr, int eType, const char* pcKey, KxmElement* pzElement)
{
    return KXU_GUARD_RC("q3_SetAttributeElementProperty", Q3_RC_INTERNAL, [&] {
        KxmAttribute* pAttr = Q3_REQUIRE(pzAttr, KxmAttribute);
        KXU_ASSERT(pcKey != 0);
        // InsertElementProperty takes no type code, so eType is only checked and never stored.
        // This and the other checks come before the insert, so a refused call leaves the relations
        // as they were.
        KXU_ASSERT(KelEnumPropertyType(eType).GetMajorType() == KEL_PROPTYPE_ELEMENT);
        KxmElement* pElement = Q3_REQUIRE(pzElement, KxmElement);
        pAttr->InsertElementProperty(pcKey, KxmSmartPtr<KxmElement>(pElement));
        return Q3_RC_OK;
    });
}

// ---- Other operations --------------------------------------------------------

int q3_GetElementPropertyType(KxmElement* pzElem, const char* pcKey, int* peType)
{
    return KXU_GUARD_RC("q3_GetElementPropertyType", Q3_RC_INTERNAL, [&] {
        KxmElement* pElem = Q3_REQUIRE(pzElem, KxmElement);
        KXU_ASSERT(pcKey != 0);
        KXU_ASSERT(peType != 0);
        // An absent key gives KEL_PROPTYPE_UNKNOWN, which is written to *peType as well, so the
        // output is set in both outcomes.
        const KelEnumPropertyType eType = pElem->OnGetPropertyTypeForVuqInternalUse(KxmPropertyKey(pcKey));
        *peType = static_cast<int>(eType.GetValue());
        return eType.GetValue() != KEL_PROPTYPE_UNKNOWN ? Q3_RC_OK : Q3_RC_ABSENT;
    });
}

int q3_RemoveElementProperty(KxmElement* pzElem, const char* pcKey)
{
    return KXU_GUARD_RC("q3_RemoveElementProperty", Q3_RC_INTERNAL, [&] {
        KXU_ASSERT(pzElem && pcKey);
        // What the removal found is not looked at, so removing an absent key also succeeds.
        Q3_REQUIRE(pzElem, KxmElement)->OnRemovePropertyForVuqInternalUse(KxmPropertyKey(pcKey));
        return Q3_RC_OK;
    });
}

int q3_GetElementAllStoredPropertyKey(KxmElement* pzElem, int* pnKey, char*** papcKey)
{
    return KXU_GUARD_RC("q3_GetElementAllStoredPropertyKey", Q3_RC_INTERNAL, [&] {
        KxmElement* pElem = Q3_REQUIRE(pzElem, KxmElement);
        KXU_ASSERT(pnKey != 0);
        KXU_ASSERT(papcKey != 0);
        *papcKey = nullptr;
        // Keys come from two sources, stored values and relation lists. Collecting both as text in
        // one std::set sorts them and merges a key found in both: an integer "$a" and a relation
        // "$a" give one entry.
        KxmPropertyKeySet setStored;
        pElem->CollectAllStoredPropertyKey(&setStored);
        std::set<std::string> setKey;
        for (const KxmPropertyKey& key : setStored)
            setKey.insert(key.GetText());
        pElem->CollectAllMasterListKey(setKey);
        *pnKey = static_cast<int>(setKey.size());
        if (setKey.empty())
            return Q3_RC_OK;
        // Owns the strings made so far, so that a failed allocation halfway frees them all.
        st_StringArray aKey(setKey.size());
        size_t i = 0;
        for (const std::string& strKey : setKey)
            aKey.Set(i++, strKey);
        *papcKey = aKey.Detach();
        return Q3_RC_OK;
    });
}

int q3_CopyElementAllStoredProperty(KxmElement* pzSrcElem, KxmElement* pzDstElem)
{
    return KXU_GUARD_RC("q3_CopyElementAllStoredProperty", Q3_RC_INTERNAL, [&] {
        KxmElement* pSrc = Q3_REQUIRE(pzSrcElem, KxmElement);
        KxmElement* pDst = Q3_REQUIRE(pzDstElem, KxmElement);
        KxmOccInst* pSrcInst = MogDynamicCastImpl<KxmOccInst>(pSrc);
        KxmOccInst* pDstInst = MogDynamicCastImpl<KxmOccInst>(pDst);
        // True when exactly one of the two is an occurrence instance. The throw comes before any
        // copying, so the destination is unchanged.
        if ((pSrcInst == nullptr) != (pDstInst == nullptr))
            throw KxuRuntimeErrorWithMsg("invalid pair of elements", __FILE__, __LINE__);
        // Both casts agree by now, so testing the source is enough to use pDstInst.
        if (pSrcInst != nullptr)
            pDstInst->CopyOccInstPropertiesFrom(KxmSmartPtr<KxmOccInst>(pSrcInst));
        else
            pDst->CopyPropertiesFrom(KxmSmartPtr<KxmElement>(pSrc));
        return Q3_RC_OK;
    });
}
