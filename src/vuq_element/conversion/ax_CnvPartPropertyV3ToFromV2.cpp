#include "vuq_element/conversion/ax_CnvPartPropertyV3ToFromV2.h"

#include "vuq_element/conversion/st_GetPartPropertyConfingList.h"

#include "vuq_access/model_data/ax_AssemblyData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_element/element_ops/properties/ax_GetElementProperty.h"
#include "vuq_element/element_ops/properties/ax_RemoveElementProperty.h"
#include "vuq_element/brep_edit/create_delete/ax_SetElementProperty.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_model/object/KxmComponent.h"
#include "mox_model/object/KxmElement.h"
#include "mox_model/object/KxmModelSession.h"
#include "mox_model/rep/KxmCompRep.h"
#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"

#include <vector>

using mox::KxmElement;
using mox::KxmSmartPtr;

namespace {

// Legacy single-line texts hold at most this many bytes.
constexpr size_t ST_QOX2_TEXT_MAX = 256;

// Built anew for every element, in the order of the legacy files.
std::vector<KelPartPropertyConfing> st_PartPropertyTable()
{
    std::vector<KelPartPropertyConfing> v;
    st_GetPartPropertyConfingList(&v);
    return v;
}

char st_TypeOf(AX_ELEMENT* pzElem)
{
    char cType = 0;
    if (ax_GetElementType(pzElem, &cType) != 0)
        throw KxuRuntimeErrorWithMsg("ax_GetElementType", __FILE__, __LINE__);
    return cType;
}

// The converter of one row, over its own copy of the row.
class st_PartPropertyConverter {
public:
    explicit st_PartPropertyConverter(const KelPartPropertyConfing& zRow) : m_zRow(zRow) {}

    void ConvertV2ToV3(AX_ELEMENT* pzQox2Elem) const
    {
        KXU_GUARD("st_PartPropertyConverter::ConvertV2ToV3", [&] {
            if (pzQox2Elem == nullptr)
                throw KxuRuntimeError("pzQox2Elem != 0", __FILE__, __LINE__);
            if (!IsAllowedQox2Type(pzQox2Elem))
                return;
            std::string strValue;
            if (!GetQox2Value(pzQox2Elem, &strValue))
                return;
            const KxmSmartPtr<KxmElement> pzQox3 = GetQox3Element(pzQox2Elem);
            if (pzQox3.IsNull())
                return;
            pzQox3->SetTextProperty(m_zRow.m_zQox3Key, strValue);
            if (ax_RemoveElementProperty2(pzQox2Elem, m_zRow.m_strQox2Name.c_str(), 0, 0) != 0)
                throw KxuRuntimeErrorWithMsg("ax_RemoveElementProperty2", __FILE__, __LINE__);
        });
    }

    void ConvertV3ToV2(AX_ELEMENT* pzQox2Elem) const
    {
        KXU_GUARD("st_PartPropertyConverter::ConvertV3ToV2", [&] {
            if (pzQox2Elem == nullptr)
                throw KxuRuntimeError("pzQox2Elem != 0", __FILE__, __LINE__);
            if (!IsAllowedQox2Type(pzQox2Elem))
                return;
            const KxmSmartPtr<KxmElement> pzQox3 = GetQox3Element(pzQox2Elem);
            if (pzQox3.IsNull())
                return;
            std::string strValue;
            if (!pzQox3->GetTextProperty(m_zRow.m_zQox3Key, &strValue))
                return;
            SetQox2Value(pzQox2Elem, strValue);
            pzQox3->OnRemovePropertyForVuqInternalUse(m_zRow.m_zQox3Key);
        });
    }

    bool IsAllowedQox2Type(AX_ELEMENT* pzQox2Elem) const
    {
        const char cType = st_TypeOf(pzQox2Elem);
        if (cType == AX_TYPE_BODY || cType == AX_TYPE_ASSEMBLY)
            return true;
        if (cType == AX_TYPE_MODEL)
            return m_zRow.m_bAllowedOnModel;
        return false;
    }

    KxmSmartPtr<KxmElement> GetQox3Element(AX_ELEMENT* pzQox2Elem) const
    {
        const char cType = st_TypeOf(pzQox2Elem);
        if (cType == AX_TYPE_BODY) {
            KxmSmartPtr<mox::KxmCompRep> pzCompRep;
            if (ax_GetBodyQox3CompRep(static_cast<_AX_BODY*>(pzQox2Elem), &pzCompRep) != 0)
                throw KxuRuntimeErrorWithMsg("ax_GetBodyQox3CompRep", __FILE__, __LINE__);
            KXU_ASSERT(!pzCompRep.IsNull());
            return pzCompRep->GetOwnerComponent();
        }
        if (cType == AX_TYPE_MODEL) {
            mox::KxmModelSessionPtr pzModel;
            if (ax_GetModelQox3Model(static_cast<_AX_MODEL*>(pzQox2Elem), &pzModel) != 0)
                throw KxuRuntimeErrorWithMsg("ax_GetModelQox3Model", __FILE__, __LINE__);
            KXU_ASSERT(!pzModel.IsNull());
            return pzModel->GetPropertyOwner();
        }
        if (cType == AX_TYPE_ASSEMBLY) {
            KxmSmartPtr<mox::KxmComponent> pzComponent;
            if (ax_GetAssemblyQox3Component(static_cast<_AX_ASSEMBLY*>(pzQox2Elem), &pzComponent) != 0)
                throw KxuRuntimeErrorWithMsg("ax_GetAssemblyQox3Component", __FILE__, __LINE__);
            return pzComponent;
        }
        throw KxuRuntimeErrorWithMsg("Invalid elemnt type", __FILE__, __LINE__);
    }

    bool GetQox2Value(AX_ELEMENT* pzQox2Elem, std::string* pstrValue) const
    {
        char* pcValue = nullptr;
        const int iRc = ax_GetElementProperty2(pzQox2Elem, m_zRow.m_strQox2Name.c_str(), &pcValue);
        if (iRc > 0)
            throw KxuRuntimeErrorWithMsg("ax_GetElementProperty2", __FILE__, __LINE__);
        if (iRc < 0)
            return false;
        *pstrValue = pcValue != nullptr ? pcValue : "";
        ax_free(reinterpret_cast<void**>(&pcValue));
        if (!m_zRow.m_bMultiLine) {
            const size_t nEnd = pstrValue->find('\n');
            if (nEnd != std::string::npos)
                pstrValue->erase(nEnd);
        }
        return true;
    }

    void SetQox2Value(AX_ELEMENT* pzQox2Elem, const std::string& strValue) const
    {
        std::string strText = strValue;
        if (!m_zRow.m_bMultiLine && strText.size() > ST_QOX2_TEXT_MAX) {
            strText.resize(ST_QOX2_TEXT_MAX);
            // A cut may end inside a character or on blanks: back up to the
            // last printable byte.
            while (!strText.empty() && (static_cast<unsigned char>(strText.back()) < 33 ||
                                        static_cast<unsigned char>(strText.back()) > 126))
                strText.pop_back();
        }
        const char* acName = m_zRow.m_strQox2Name.c_str();
        const char* acSetter = m_zRow.m_bMultiLine ? "ax_SetElementProperty2" : "ax_SetElementProperty";
        // A name already set with other content is removed and written again.
        for (int iAttempt = 0; iAttempt < 2; ++iAttempt) {
            const int iRc = m_zRow.m_bMultiLine ? ax_SetElementProperty2(pzQox2Elem, acName, strText.c_str())
                                                : ax_SetElementProperty(pzQox2Elem, acName, strText.c_str());
            if (iRc == 0)
                return;
            if (iRc > 0)
                throw KxuRuntimeErrorWithMsg(acSetter, __FILE__, __LINE__);
            if (ax_RemoveElementProperty(pzQox2Elem, acName) != 0)
                throw KxuRuntimeErrorWithMsg("ax_RemoveElementProperty", __FILE__, __LINE__);
        }
    }

private:
    const KelPartPropertyConfing m_zRow;
};

int st_ConvertOneProperty(AX_ELEMENT* pzElem, bool bToVersion3, KelPartPropertyConfing zRow)
{
    return KXU_GUARD_RC("st_ConvertOneProperty", 99, [&] {
        const st_PartPropertyConverter zConverter(zRow);
        if (bToVersion3)
            zConverter.ConvertV2ToV3(pzElem);
        else
            zConverter.ConvertV3ToV2(pzElem);
        return 0;
    });
}

void st_ConvertPartProperty(AX_ELEMENT* pzElem, bool bToVersion3)
{
    KXU_GUARD("st_ConvertPartProperty", [&] {
        for (const KelPartPropertyConfing& zRow : st_PartPropertyTable()) {
            const int iRc = st_ConvertOneProperty(pzElem, bToVersion3, zRow);
            if (iRc != 0)
                ax_ErrorClear("st_ConvertPartProperty", iRc, "st_ConvertOneProperty", __FILE__, __LINE__);
        }
    });
}

int st_Convert(const char* acName, AX_ELEMENT* pzElem, bool bToVersion3)
{
    return KXU_GUARD_RC(acName, 99, [&] {
        if (pzElem == nullptr)
            throw KxuRuntimeError("pzElem != 0", __FILE__, __LINE__);
        st_ConvertPartProperty(pzElem, bToVersion3);
        return 0;
    });
}

KxmSmartPtr<mox::KxmComponent> st_GetBodyComponent(AX_ELEMENT* pzElem)
{
    return KXU_GUARD("st_GetBodyComponent", [&] {
        const char cType = st_TypeOf(pzElem);
        KxmSmartPtr<mox::KxmComponent> pzComponent;
        if (cType == AX_TYPE_BODY) {
            KxmSmartPtr<mox::KxmCompRep> pzCompRep;
            if (ax_GetBodyQox3CompRep(static_cast<_AX_BODY*>(pzElem), &pzCompRep) != 0)
                throw KxuRuntimeErrorWithMsg("ax_GetBodyQox3CompRep", __FILE__, __LINE__);
            KXU_ASSERT(!pzCompRep.IsNull());
            pzComponent = pzCompRep->GetOwnerComponent();
        } else if (cType == AX_TYPE_ASSEMBLY) {
            if (ax_GetAssemblyQox3Component(static_cast<_AX_ASSEMBLY*>(pzElem), &pzComponent) != 0)
                throw KxuRuntimeErrorWithMsg("ax_GetAssemblyQox3Component", __FILE__, __LINE__);
        } else {
            throw KxuRuntimeError("invalid element type", __FILE__, __LINE__);
        }
        KXU_ASSERT(!pzComponent.IsNull());
        return pzComponent;
    });
}

} // namespace

int ax_CnvPartPropertyV2ToV3(AX_ELEMENT* pzElem)
{
    return st_Convert("ax_CnvPartPropertyV2ToV3", pzElem, true);
}

int ax_CnvPartPropertyV3ToV2(AX_ELEMENT* pzElem)
{
    return st_Convert("ax_CnvPartPropertyV3ToV2", pzElem, false);
}

int ax_CopyComponentPropertiesOfAsmOrBody(AX_ELEMENT* pzElmFrom, AX_ELEMENT* pzElmTo)
{
    return KXU_GUARD_RC("ax_CopyComponentPropertiesOfAsmOrBody", 99, [&] {
        if (pzElmFrom == nullptr)
            throw KxuRuntimeError("pzElmFrom != 0", __FILE__, __LINE__);
        if (pzElmTo == nullptr)
            throw KxuRuntimeError("pzElmTo != 0", __FILE__, __LINE__);
        const KxmSmartPtr<mox::KxmComponent> pzFrom = st_GetBodyComponent(pzElmFrom);
        const KxmSmartPtr<mox::KxmComponent> pzTo = st_GetBodyComponent(pzElmTo);
        for (AX_ELEMENT* pzElem : {pzElmFrom, pzElmTo})
            if (ax_CnvPartPropertyV2ToV3(pzElem) != 0)
                throw KxuRuntimeErrorWithMsg("ax_CnvPartPropertyV2ToV3", __FILE__, __LINE__);
        pzTo->CopyPropertiesFrom(pzFrom);
        for (AX_ELEMENT* pzElem : {pzElmFrom, pzElmTo})
            if (ax_CnvPartPropertyV3ToV2(pzElem) != 0)
                throw KxuRuntimeErrorWithMsg("ax_CnvPartPropertyV3ToV2", __FILE__, __LINE__);
        return 0;
    });
}
