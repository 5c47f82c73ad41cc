#include "mox_model/object/MogElementProperty.h"

#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuString.h"

namespace mox {

namespace {

// The value under the code, checked against the reader's major type; null when absent.
const KxmPropertyValue* st_FindByCode(const KxmSmartPtr<KxmElement>& pzElement, uint32_t uCode, uint32_t uMajor,
                                      const char* acTypeCheck)
{
    const KxmPropertyValue* pzValue = pzElement->OnGetProperty(static_cast<int32_t>(uCode));
    if (pzValue == nullptr) {
        return nullptr;
    }
    if (pzValue->GetPropertyMajorType() != uMajor) {
        KXU_THROW(acTypeCheck);
    }
    return pzValue;
}

void st_CheckElementByKey(const KxmSmartPtr<KxmElement>& pzElement)
{
    if (pzElement.IsNull()) {
        KXU_THROW("NULL pointer");
    }
}

} // namespace

bool MogGetElementTextProperty(KxmSmartPtr<KxmElement> pzElement, const KxmPropertyKey& key, std::string* pzValue)
{
    return KXU_GUARD("MogGetElementTextProperty", [&] {
        st_CheckElementByKey(pzElement);
        return pzElement->GetTextProperty(key, pzValue);
    });
}

bool MogGetElementTextProperty(KxmSmartPtr<KxmElement> pzElement, uint32_t uCode, std::string* pzValue)
{
    return KXU_GUARD("MogGetElementTextProperty", [&] {
        KXU_ASSERT(!pzElement.IsNull());
        KXU_ASSERT(pzValue != NULL);
        const KxmPropertyValue* pzStored =
            st_FindByCode(pzElement, uCode, KXM_PROPTYPE_TEXT, "GetPropertyMajorType() == KXM_PROPTYPE_TEXT");
        if (pzStored == nullptr) {
            return false;
        }
        // A copy: the stored text keeps its own mode.
        *pzValue = KxuString(pzStored->GetText()).GetString();
        return true;
    });
}

bool MogGetElementIntegerProperty(KxmSmartPtr<KxmElement> pzElement, const KxmPropertyKey& key, int32_t* piValue)
{
    return KXU_GUARD("MogGetElementIntegerProperty", [&] {
        st_CheckElementByKey(pzElement);
        return pzElement->GetIntegerProperty(key, piValue);
    });
}

bool MogGetElementIntegerProperty(KxmSmartPtr<KxmElement> pzElement, uint32_t uCode, int32_t* piValue)
{
    return KXU_GUARD("MogGetElementIntegerProperty", [&] {
        KXU_ASSERT(!pzElement.IsNull());
        KXU_ASSERT(piValue != NULL);
        const KxmPropertyValue* pzStored = st_FindByCode(pzElement, uCode, KXM_PROPTYPE_INTEGER,
                                                         "GetPropertyMajorType() == KXM_PROPTYPE_INTEGER");
        if (pzStored == nullptr) {
            return false;
        }
        *piValue = pzStored->GetInteger();
        return true;
    });
}

bool MogGetElementFloatingPointProperty(KxmSmartPtr<KxmElement> pzElement, const KxmPropertyKey& key,
                                        double* pdValue)
{
    return KXU_GUARD("MogGetElementFloatingPointProperty", [&] {
        st_CheckElementByKey(pzElement);
        return pzElement->GetFloatingPointProperty(key, pdValue);
    });
}

bool MogGetElementFloatingPointProperty(KxmSmartPtr<KxmElement> pzElement, uint32_t uCode, double* pdValue)
{
    return KXU_GUARD("MogGetElementFloatingPointProperty", [&] {
        KXU_ASSERT(!pzElement.IsNull());
        KXU_ASSERT(pdValue != NULL);
        const KxmPropertyValue* pzStored = st_FindByCode(pzElement, uCode, KXM_PROPTYPE_FLOATING_POINT,
                                                         "GetPropertyMajorType() == KXM_PROPTYPE_FLOATING_POINT");
        if (pzStored == nullptr) {
            return false;
        }
        *pdValue = pzStored->GetFloatingPoint();
        return true;
    });
}

void MogSetElementTextProperty(KxmSmartPtr<KxmElement> pzElement, const KxmPropertyKey& key,
                               const std::string& strValue)
{
    KXU_GUARD("MogSetElementTextProperty", [&] {
        st_CheckElementByKey(pzElement);
        pzElement->SetTextProperty(key, strValue);
    });
}

void MogSetElementTextProperty(KxmSmartPtr<KxmElement> pzElement, uint32_t uCode, const std::string& strValue)
{
    KXU_GUARD("MogSetElementTextProperty", [&] {
        KXU_ASSERT(!pzElement.IsNull());
        pzElement->SetProperty(static_cast<int32_t>(uCode),
                               KxmPropertyValue(KxuString(strValue, KxuString::GetCurrentCharSetMode())));
    });
}

void MogSetElementIntegerProperty(KxmSmartPtr<KxmElement> pzElement, const KxmPropertyKey& key, int32_t iValue)
{
    KXU_GUARD("MogSetElementIntegerProperty", [&] {
        st_CheckElementByKey(pzElement);
        pzElement->SetIntegerProperty(key, iValue);
    });
}

void MogSetElementIntegerProperty(KxmSmartPtr<KxmElement> pzElement, uint32_t uCode, int32_t iValue)
{
    KXU_GUARD("MogSetElementIntegerProperty", [&] {
        KXU_ASSERT(!pzElement.IsNull());
        pzElement->SetProperty(static_cast<int32_t>(uCode), KxmPropertyValue(iValue));
    });
}

void MogSetElementFloatingPointProperty(KxmSmartPtr<KxmElement> pzElement, const KxmPropertyKey& key,
                                        double dValue)
{
    KXU_GUARD("MogSetElementFloatingPointProperty", [&] {
        st_CheckElementByKey(pzElement);
        pzElement->SetFloatingPointProperty(key, dValue);
    });
}

void MogSetElementFloatingPointProperty(KxmSmartPtr<KxmElement> pzElement, uint32_t uCode, double dValue)
{
    KXU_GUARD("MogSetElementFloatingPointProperty", [&] {
        KXU_ASSERT(!pzElement.IsNull());
        pzElement->SetProperty(static_cast<int32_t>(uCode),
                               KxmPropertyValue(dValue, KxmEnumPropertyType(KXM_PROPTYPE_FLOATING_POINT)));
    });
}

void MogRemoveElementProperty(KxmSmartPtr<KxmElement> pzElement, const KxmPropertyKey& key)
{
    KXU_GUARD("MogRemoveElementProperty", [&] {
        st_CheckElementByKey(pzElement);
        pzElement->OnRemovePropertyForVuqInternalUse(key);
    });
}

void MogRemoveElementProperty(KxmSmartPtr<KxmElement> pzElement, uint32_t uCode)
{
    KXU_GUARD("MogRemoveElementProperty", [&] {
        st_CheckElementByKey(pzElement);
        pzElement->RemoveProperty(static_cast<int32_t>(uCode));
    });
}

} // namespace mox
