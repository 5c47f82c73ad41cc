#include "vuq_file/log/processing/KfiBrepElementLogEntity.h"

#include "vuq_file/log/processing/ax_LogXMLUtil.h"

#include "vuq_element/brep_edit/create_delete/ax_GetIdentification.h"
#include "vuq_element/conversion/ax_VuqEntityUtil.h"
#include "vuq_env/environment/KacElementCast.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_model/archive/MogTransform.h"
#include "mox_model/object/KxmElement.h"
#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"
#include "nurbs/zb/er_stack.h"

#include <ostream>
#include <string>

namespace vuq {

namespace {

enum : int32_t { KFI_RC_NO_ELEMENT = 1, KFI_RC_EXCEPTION = 99 };
// CREATE_ID_ATTRIBUTE: identifications are kept as identification notes.
enum : int { KFI_ID_FROM_NOTE = 2 };
// Type words fit 16 characters.
enum : int { KFI_TYPE_WORD_SIZE = 17 };

// The identification text, empty when the element has none or it cannot
// be read.
std::string st_ReadIdentification(AX_ELEMENT* pzElm)
{
    static const char* const acName = "KfiBrepElementLogEntity::UpdateQox2ElementData";
    char acText[AX_IDENTIFICATION_SIZE] = {0};
    if (ax_GetSwitch(AX_SW_CREATE_ID_ATTRIBUTE, nullptr) == KFI_ID_FROM_NOTE) {
        const int iRc = ax_GetAttributeIdentification(pzElm, acText, nullptr);
        if (iRc > 0)
            ax_Warn(acName, iRc, "ax_GetAttributeIdentification");
        return iRc == 0 ? acText : "";
    }
    // Many elements have none; what the failed read left is not the
    // caller's business, the records pushed before it are.
    int32_t nBefore = 0;
    erGetNum(&nBefore);
    if (ax_GetIdentification(pzElm, acText) != 0) {
        erClearTo(nBefore);
        return "";
    }
    return acText;
}

std::vector<std::array<double, 3>> st_ReadPositions(AX_ELEMENT* pzElm)
{
    std::vector<std::array<double, 3>> vzPosition;
    int nPoint = 0;
    double* adPoint = nullptr;
    const int iRc = ax_GetEntityPosition(pzElm, &nPoint, &adPoint);
    if (iRc != 0) {
        ax_Warn("KfiBrepElementLogEntity::UpdateQox2ElementData", iRc, "ax_GetEntityPosition");
        nPoint = 0;
    }
    for (int i = 0; i < nPoint && adPoint != nullptr; ++i)
        vzPosition.push_back({adPoint[3 * i], adPoint[3 * i + 1], adPoint[3 * i + 2]});
    void* pv = adPoint;
    ax_free(&pv);
    return vzPosition;
}

// ` name="value"`; the value is ready for the log.
void st_Attribute(std::string* pstr, const char* acName, const std::string& strValue)
{
    *pstr += ' ';
    *pstr += acName;
    *pstr += "=\"";
    *pstr += strValue;
    *pstr += '"';
}

} // namespace

KfiBrepElementLogEntity::KfiBrepElementLogEntity(bool bWritePositions) : m_bWritePositions(bWritePositions ? 1 : 0)
{
}

KfiBrepElementLogEntity::~KfiBrepElementLogEntity() = default;

KfiElementLogEntity* KfiBrepElementLogEntity::CreateInstance(AX_ELEMENT* pzElm, bool bWritePositions)
{
    return KXU_GUARD("KfiBrepElementLogEntity::CreateInstance", [&] {
        KXU_ASSERT(pzElm != 0);
        std::unique_ptr<KfiBrepElementLogEntity> pzEntity(new KfiBrepElementLogEntity(bWritePositions));
        pzEntity->UpdateQox2ElementData(pzElm);
        return static_cast<KfiElementLogEntity*>(pzEntity.release());
    });
}

KfiElementLogEntity* KfiBrepElementLogEntity::CreateInstance4RefEntity(const char* acKey, AX_ELEMENT* pzElm)
{
    return KXU_GUARD("KfiBrepElementLogEntity::CreateInstance4RefEntity", [&] {
        KXU_ASSERT(pzElm != 0);
        std::unique_ptr<KfiBrepElementLogEntity> pzEntity(new KfiBrepElementLogEntity(false));
        pzEntity->SetMoxElement(pzElm);
        pzEntity->m_bReference = 1;
        if (acKey != nullptr && acKey[0] != '\0')
            pzEntity->m_pzKey.reset(new KfiApplicationLogString(acKey));
        return static_cast<KfiElementLogEntity*>(pzEntity.release());
    });
}

void KfiBrepElementLogEntity::SetMoxElement(AX_ELEMENT* pzElm)
{
    KXU_GUARD("KfiBrepElementLogEntity::SetMoxElement", [&] {
        mox::KxmSmartPtr<mox::KxmElement> pzElement = KacElementCast::GetElementForProperty(pzElm, false);
        if (pzElement.GetIdentity() != m_pzMoxElement.GetIdentity())
            m_pzMoxElement = pzElement;
        KXU_ASSERT(!m_pzMoxElement.IsNull());
    });
}

void KfiBrepElementLogEntity::UpdateQox2ElementData(AX_ELEMENT* pzElm)
{
    KXU_GUARD("KfiBrepElementLogEntity::UpdateQox2ElementData", [&] {
        KXU_ASSERT(pzElm != 0);
        SetMoxElement(pzElm);
        char cType = 0;
        if (ax_GetElementType(pzElm, &cType) != 0)
            KXU_THROW("ax_GetElementType");
        int32_t iId = -1;
        if (ax_getidx(pzElm, &iId) != 0)
            KXU_THROW("ax_getidx");
        const std::string strCadId = st_ReadIdentification(pzElm);
        std::unique_ptr<KfiApplicationLogString> pzCadId;
        if (!strCadId.empty())
            pzCadId.reset(new KfiApplicationLogString(strCadId.c_str()));
        std::vector<std::array<double, 3>> vzPosition = st_ReadPositions(pzElm);
        m_eElementType = static_cast<uint8_t>(cType);
        m_iElementId = iId;
        m_pzCadId = std::move(pzCadId);
        m_vzPosition = std::move(vzPosition);
    });
}

int32_t KfiBrepElementLogEntity::OnSerialize(std::ostream& os, int32_t)
{
    static const char* const acName = "KfiBrepElementLogEntity::OnSerialize";
    return KXU_GUARD_RC(acName, static_cast<int32_t>(KFI_RC_EXCEPTION), [&]() -> int32_t {
        // A copy holds no element: the data it copied are all it has, and
        // they are what it writes. A deleted element's data are written as
        // they were last taken.
        if (m_bConverted == 0 && !m_pzMoxElement.IsNull()) {
            if (!m_pzMoxElement->IsDeletedObject())
                UpdateQox2ElementData(KacElementCast::GetQox2PointerForAttrUse(m_pzMoxElement));
        } else if (m_bConverted == 0 && m_eElementType == AX_TYPE_NONE) {
            return KFI_RC_NO_ELEMENT;
        }
        char acType[KFI_TYPE_WORD_SIZE] = {0};
        if (ax_ConvertEntityType2TypeString(m_eElementType, acType) != 0)
            KXU_THROW("ax_ConvertEntityType2TypeString");

        const char* const acElement = m_bReference != 0 ? "RefEntity" : "VuqEntity";
        std::string strHead = "<";
        strHead += acElement;
        if (m_pzKey)
            st_Attribute(&strHead, "key", m_pzKey->GetString());
        st_Attribute(&strHead, m_bReference != 0 ? "type" : "entityType", acType);
        if (m_iElementId >= 0)
            st_Attribute(&strHead, "vuqId", std::to_string(m_iElementId));
        if (m_pzCadId)
            st_Attribute(&strHead, "cadId", m_pzCadId->GetString());
        const bool bChildren = m_bWritePositions != 0 && !m_vzPosition.empty();
        strHead += bChildren ? " >\n" : " />\n";
        os << strHead;
        if (bChildren) {
            for (const std::array<double, 3>& p : m_vzPosition) {
                const int iRc = ax_LogOStreamWritePosition(os, p.data());
                if (iRc != 0)
                    ax_Warn(acName, iRc, "ax_LogOStreamWritePosition");
            }
            os << "</" << acElement << ">\n";
        }
        if (!os)
            KXU_THROW("the stream refused the entity");
        return 0;
    });
}

KfiElementLogEntity* KfiBrepElementLogEntity::OnCopyElementLogEntity(const mox::KxmElementMap*)
{
    return KXU_GUARD("KfiBrepElementLogEntity::OnCopyElementLogEntity", [&] {
        std::unique_ptr<KfiBrepElementLogEntity> pzCopy(new KfiBrepElementLogEntity(m_bWritePositions != 0));
        pzCopy->m_bReference = m_bReference;
        pzCopy->m_eElementType = m_eElementType;
        pzCopy->m_iElementId = m_iElementId;
        pzCopy->m_vzPosition = m_vzPosition;
        if (m_pzCadId)
            pzCopy->m_pzCadId.reset(new KfiApplicationLogString(*m_pzCadId));
        if (m_pzKey)
            pzCopy->m_pzKey.reset(new KfiApplicationLogString(*m_pzKey));
        return static_cast<KfiElementLogEntity*>(pzCopy.release());
    });
}

bool KfiBrepElementLogEntity::OnConvertPointerToData()
{
    return KXU_GUARD("KfiBrepElementLogEntity::OnConvertPointerToData", [&] {
        if (m_pzMoxElement.IsNull() || m_bConverted != 0)
            return m_bConverted != 0;
        UpdateQox2ElementData(KacElementCast::GetQox2PointerForAttrUse(m_pzMoxElement));
        m_iElementId = -1;
        m_bConverted = 1;
        return true;
    });
}

void KfiBrepElementLogEntity::OnTransform(double dWeightTol, const double adMatrix[16])
{
    KXU_GUARD("KfiBrepElementLogEntity::OnTransform", [&] {
        for (std::array<double, 3>& p : m_vzPosition) {
            const std::array<double, 3> zOld = p;
            mox::MogTransformCoord(dWeightTol, adMatrix, zOld.data(), p.data());
        }
    });
}

bool KfiBrepElementLogEntity::OnIsThisElement(const mox::KxmSmartPtr<mox::KxmElement>& pzElement)
{
    return KXU_GUARD("KfiBrepElementLogEntity::OnIsThisElement",
                     [&] { return m_pzMoxElement.GetIdentity() == pzElement.GetIdentity(); });
}

} // namespace vuq
