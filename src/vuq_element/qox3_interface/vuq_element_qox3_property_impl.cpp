#include "vuq_element/qox3_interface/vuq_element_qox3_property_impl.h"

#include "vuq_element/qox3_interface/vuq_element_qox3_interface_impl.h"
#include "vuq_utility/ax_StringUtil.h"

#include "mox_model/object/KxmElement.h"
#include "mox_model/object/KxmModelSession.h"
#include "mox_model/scope/KxmMaterialColor.h"
#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuMemory.h"

#include <cstring>
#include <limits>

using namespace mox;

namespace vuq {

namespace {

KxmElement* st_Element(KxmElement* pzElem)
{
    return Q3_REQUIRE(pzElem, KxmElement);
}

} // namespace

// ---- Readers -----------------------------------------------------------------

int st_GetBoolProperty(KxmElement* pzElem, const KxmPropertyKey& key, int* pbValue)
{
    return KXU_GUARD("st_GetBoolProperty", [&] {
        KxmElement* pElem = st_Element(pzElem);
        KXU_ASSERT(pbValue != 0);
        bool bValue = false;
        if (!pElem->GetBoolProperty(key, &bValue))
            return Q3_RC_ABSENT;
        *pbValue = bValue ? 1 : 0;
        return Q3_RC_OK;
    });
}

int st_GetIntegerProperty(KxmElement* pzElem, const KxmPropertyKey& key, int* piValue)
{
    return KXU_GUARD("st_GetIntegerProperty", [&] {
        KxmElement* pElem = st_Element(pzElem);
        KXU_ASSERT(piValue != 0);
        int32_t iValue = 0;
        if (!pElem->GetIntegerProperty(key, &iValue))
            return Q3_RC_ABSENT;
        *piValue = iValue;
        return Q3_RC_OK;
    });
}

int st_GetInteger64Property(KxmElement* pzElem, const KxmPropertyKey& key, int64_t* piValue)
{
    return KXU_GUARD("st_GetInteger64Property", [&] {
        KxmElement* pElem = st_Element(pzElem);
        KXU_ASSERT(piValue != 0);
        int64_t iValue = 0;
        if (!pElem->GetInteger64Property(key, &iValue))
            return Q3_RC_ABSENT;
        *piValue = iValue;
        return Q3_RC_OK;
    });
}

int st_GetFloatingPointProperty(KxmElement* pzElem, const KxmPropertyKey& key, double* pdValue)
{
    return KXU_GUARD("st_GetFloatingPointProperty", [&] {
        KxmElement* pElem = st_Element(pzElem);
        KXU_ASSERT(pdValue != 0);
        double dValue = 0.0;
        if (!pElem->GetFloatingPointProperty(key, &dValue))
            return Q3_RC_ABSENT;
        *pdValue = dValue;
        return Q3_RC_OK;
    });
}

int st_GetFloatingPoint3Property(KxmElement* pzElem, const KxmPropertyKey& key, double* adValue)
{
    return KXU_GUARD("st_GetFloatingPoint3Property", [&] {
        KxmElement* pElem = st_Element(pzElem);
        KXU_ASSERT(adValue != 0);
        double adRead[3] = {0.0, 0.0, 0.0};
        if (!pElem->GetFloatingPoint3Property(key, adRead))
            return Q3_RC_ABSENT;
        std::memcpy(adValue, adRead, sizeof(adRead));
        return Q3_RC_OK;
    });
}

int st_GetFloatingPointArrayProperty(KxmElement* pzElem, const KxmPropertyKey& key, double** ppdValue, int* pnValue)
{
    return KXU_GUARD("st_GetFloatingPointArrayProperty", [&] {
        KxmElement* pElem = st_Element(pzElem);
        KXU_ASSERT(ppdValue != 0);
        KXU_ASSERT(pnValue != 0);
        double* pdValue = nullptr;
        int32_t nValue = 0;
        if (!pElem->GetFloatingPointArrayProperty(key, &pdValue, &nValue))
            return Q3_RC_ABSENT;
        *ppdValue = pdValue;
        *pnValue = nValue;
        return Q3_RC_OK;
    });
}

int st_GetTransformationProperty(KxmElement* pzElem, const KxmPropertyKey& key, double* adValue)
{
    return KXU_GUARD("st_GetTransformationProperty", [&] {
        KxmElement* pElem = st_Element(pzElem);
        double adRead[16];
        if (!pElem->GetTransformationProperty(key, adRead))
            return Q3_RC_ABSENT;
        if (adValue != nullptr)
            std::memcpy(adValue, adRead, sizeof(adRead));
        return Q3_RC_OK;
    });
}

int st_GetMaterialColorProperty(KxmElement* pzElem, const KxmPropertyKey& key, AX_MATERIAL_COLOR* pzColor)
{
    return KXU_GUARD("st_GetMaterialColorProperty", [&] {
        KxmElement* pElem = st_Element(pzElem);
        KXU_ASSERT(pzColor != 0);
        KxmMaterialColor* pInstance = nullptr;
        if (!pElem->GetMaterialColorProperty(key, &pInstance))
            return Q3_RC_ABSENT;
        KXU_ASSERT(pInstance != 0);
        *pzColor = pInstance->GetValue();
        return Q3_RC_OK;
    });
}

bool st_GetTextPropertyImpl(KxmElement* pzElem, const KxmPropertyKey& key, std::string* pstrText)
{
    return KXU_GUARD("st_GetTextPropertyImpl", [&] {
        KxmElement* pElem = st_Element(pzElem);
        KXU_ASSERT(pstrText != 0);
        return pElem->GetTextProperty(key, pstrText);
    });
}

int st_GetTextProperty(KxmElement* pzElem, const KxmPropertyKey& key, int nBuffer, int* pnLength, char* acBuffer)
{
    return KXU_GUARD("st_GetTextProperty", [&] {
        std::string strText;
        if (!st_GetTextPropertyImpl(pzElem, key, &strText))
            return Q3_RC_ABSENT;
        KXU_ASSERT(strText.size() <= static_cast<size_t>(std::numeric_limits<int>::max()));
        if (pnLength != nullptr)
            *pnLength = static_cast<int>(strText.size());
        // The copy never runs past nBuffer bytes and never cuts a character.
        if (acBuffer != nullptr && nBuffer != 0 && ax_CopyMbcsString(strText.c_str(), nBuffer, acBuffer) != 0)
            throw KxuRuntimeErrorWithMsg("ax_CopyMbcsString", __FILE__, __LINE__);
        return Q3_RC_OK;
    });
}

// ---- Writers -----------------------------------------------------------------

int st_SetBoolProperty(KxmElement* pzElem, KelEnumPropertyType eType, const KxmPropertyKey& key, int bValue)
{
    return KXU_GUARD("st_SetBoolProperty", [&] {
        KxmElement* pElem = st_Element(pzElem);
        KXU_ASSERT(eType.GetMajorType() == KEL_PROPTYPE_BOOL);
        pElem->SetBoolProperty(key, bValue != 0);
        return Q3_RC_OK;
    });
}

int st_SetIntegerProperty(KxmElement* pzElem, KelEnumPropertyType eType, const KxmPropertyKey& key, int iValue)
{
    return KXU_GUARD("st_SetIntegerProperty", [&] {
        KxmElement* pElem = st_Element(pzElem);
        KXU_ASSERT(eType.GetMajorType() == KEL_PROPTYPE_INTEGER);
        pElem->SetIntegerProperty(key, iValue);
        return Q3_RC_OK;
    });
}

int st_SetInteger64Property(KxmElement* pzElem, KelEnumPropertyType eType, const KxmPropertyKey& key, int64_t iValue,
                            ST_INTEGER64_PRE_WRITE_CHECK pfCheck)
{
    return KXU_GUARD("st_SetInteger64Property", [&] {
        KxmElement* pElem = st_Element(pzElem);
        KXU_ASSERT(eType.GetMajorType() == KEL_PROPTYPE_INTEGER_64);
        if (pfCheck != nullptr && !pfCheck(pElem, eType, key, iValue))
            return Q3_RC_REFUSED;
        pElem->SetInteger64Property(key, iValue);
        return Q3_RC_OK;
    });
}

int st_SetFloatingPointProperty(KxmElement* pzElem, KelEnumPropertyType eType, const KxmPropertyKey& key,
                                double dValue)
{
    return KXU_GUARD("st_SetFloatingPointProperty", [&] {
        KxmElement* pElem = st_Element(pzElem);
        KXU_ASSERT(eType.GetMajorType() == KEL_PROPTYPE_FLOATING_POINT);
        pElem->SetFloatingPointProperty(key, dValue);
        return Q3_RC_OK;
    });
}

int st_SetFloatingPoint3Property(KxmElement* pzElem, KelEnumPropertyType eType, const KxmPropertyKey& key,
                                 const double* adValue)
{
    return KXU_GUARD("st_SetFloatingPoint3Property", [&] {
        KxmElement* pElem = st_Element(pzElem);
        KXU_ASSERT(adValue != 0);
        KXU_ASSERT(eType.GetMajorType() == KEL_PROPTYPE_FLOATING_POINT_3);
        pElem->SetFloatingPoint3Property(key, adValue, eType);
        return Q3_RC_OK;
    });
}

int st_SetFloatingPointArrayProperty(KxmElement* pzAttr, KelEnumPropertyType eType, const KxmPropertyKey& key,
                                     const double* adValue, int nValue)
{
    return KXU_GUARD("st_SetFloatingPointArrayProperty", [&] {
        KxmElement* pAttr = Q3_REQUIRE(pzAttr, KxmElement);
        KXU_ASSERT(nValue >= 0);
        KXU_ASSERT(adValue != 0 || nValue == 0);
        KXU_ASSERT(eType.GetMajorType() == KEL_PROPTYPE_FLOATING_ARRAY);
        pAttr->SetFloatingPointArrayProperty(key, adValue, nValue, &eType);
        return Q3_RC_OK;
    });
}

int st_SetTransformationProperty(KxmElement* pzElem, KelEnumPropertyType eType, const KxmPropertyKey& key,
                                 const double* adValue)
{
    return KXU_GUARD("st_SetTransformationProperty", [&] {
        KxmElement* pElem = st_Element(pzElem);
        KXU_ASSERT(adValue != 0);
        KXU_ASSERT(eType.GetMajorType() == KEL_PROPTYPE_TRANSFORMATION);
        pElem->SetTransformationProperty(key, adValue);
        return Q3_RC_OK;
    });
}

int st_SetMaterialColorProperty(KxmElement* pzElem, KelEnumPropertyType eType, const KxmPropertyKey& key,
                                const AX_MATERIAL_COLOR* pzColor)
{
    return KXU_GUARD("st_SetMaterialColorProperty", [&] {
        KxmElement* pElem = st_Element(pzElem);
        KXU_ASSERT(pzColor != 0);
        KXU_ASSERT(eType.GetMajorType() == KEL_PROPTYPE_COLOR);
        KxmModelSession* pSession = pElem->GetModelSessionPointer();
        KXU_ASSERT(pSession != 0);
        // Equal definitions share one instance; an unknown kind has none.
        KxmMaterialColor* pInstance = pSession->GetMaterialColorInstanceFor(*pzColor);
        KXU_ASSERT(pInstance != 0);
        pElem->SetMaterialColorProperty(key, pInstance);
        return Q3_RC_OK;
    });
}

int st_SetTextProperty(KxmElement* pzElem, KelEnumPropertyType eType, const KxmPropertyKey& key, const char* pcText,
                       ST_TEXT_PRE_WRITE_CHECK pfCheck)
{
    return KXU_GUARD("st_SetTextProperty", [&] {
        KxmElement* pElem = st_Element(pzElem);
        KXU_ASSERT(pcText != 0);
        KXU_ASSERT(eType.GetMajorType() == KEL_PROPTYPE_TEXT);
        if (pfCheck != nullptr && !pfCheck(pElem, eType, key, pcText))
            return Q3_RC_REFUSED;
        pElem->SetTextProperty(key, pcText);
        return Q3_RC_OK;
    });
}

} // namespace vuq
