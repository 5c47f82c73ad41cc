#include "vuq_element/brep_edit/create_delete/ax_AttachAttribute.h"

#include "vuq_access/model_data/ax_GetAttrQox3Attribute.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_element/qox3_interface/ax_CheckAssemblyId.h"
#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"
#include "vuq_element/qox3_interface/ax_ckatid.h"
#include "vuq_element/qox3_interface/ax_cksrid.h"
#include "vuq_element/brep_edit/body_marks/ax_ckvxid.h"
#include "vuq_element/qox3_interface/q3_GetModel.h"
#include "vuq_element/brep_edit/create_delete/st_BrepEdit.h"
#include "vuq_env/environment/KacElementCast.h"
#include "vuq_env/environment/KevObjectPlugin.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_list/ax_CurrentBody.h"

#include "mox_attribute/MogAttachAttribute.h"
#include "mox_model/object/KxmAttribute.h"
#include "mox_model/object/KxmModelSession.h"
#include "mox_model/scope/KxmObjectFamily.h"
#include "mox_utility/base/KxuGuard.h"

using mox::KxmAttribute;
using mox::KxmElement;
using mox::KxmSmartPtr;

namespace {

enum : int {
    AX_ATTATR_INVALID_TYPE = 1,
};

const char* const s_acRelElem = "$RelElem";

// The live attribute behind a handle, else an exception.
KxmSmartPtr<KxmAttribute> st_LiveAttribute(AX_ELEMENT* pzAttr)
{
    if (pzAttr == nullptr)
        KXU_THROW("pzAttr != 0");
    KxmSmartPtr<KxmAttribute> pzQox3Attr;
    if (ax_GetAttrQox3Attribute(pzAttr, &pzQox3Attr) != 0)
        AX_RAISE("ax_GetAttrQox3Attribute");
    if (pzQox3Attr.IsNull() || pzQox3Attr->IsDeletedObject())
        KXU_THROW("!pzQox3Attr.IsNull()");
    return pzQox3Attr;
}

// The attribute plug-in of the current model's session, which keeps the
// legacy connection mode.
vuq::KevAttributePlugin* st_AttributePlugin()
{
    mox::KxmModelSession* pzSession = nullptr;
    if (q3_GetModel(ax_GetModel(), &pzSession) != 0 || pzSession == nullptr)
        AX_RAISE("q3_GetModel");
    mox::KxmObjectFamily* pzFamily = pzSession->GetObjectFamily();
    if (pzFamily == nullptr)
        KXU_THROW("pzFamily != 0");
    vuq::KevAttributePlugin* pzPlugin =
        dynamic_cast<vuq::KevAttributePlugin*>(pzFamily->GetObjectPlugin(KXM_RUNTIME_CLASS(KxmAttribute)));
    if (pzPlugin == nullptr)
        KXU_THROW("pzObjectPlugin != NULL");
    return pzPlugin;
}

// Relates the attribute to the element, first in the element's list when
// asked; the codes of ax_AttachAttribute2.
int st_Attach(const char* acName, AX_ELEMENT* pzElement, AX_ELEMENT* pzAttr, int bCheck, bool bFirst)
{
    if (pzElement == nullptr)
        return AX_ATTACH_NOTHING;
    return KXU_GUARD_RC(acName, 99, [&] {
        const KxmSmartPtr<KxmAttribute> pzQox3Attr = st_LiveAttribute(pzAttr);
        const KxmSmartPtr<KxmElement> pzTarget = vuq::KacElementCast::GetElementForAttrUse(pzElement, true);
        if (pzTarget.IsNull() || pzTarget->IsDeletedObject())
            return static_cast<int>(AX_ATTACH_NOTHING);
        int32_t bNotAttached = 0;
        int32_t bAlready = 0;
        // The object model's plug-in may refuse the relation without a word
        // (an element that only a reference may reach); that is no success.
        const int32_t iCode = pzQox3Attr->PrepareGruhMeaningCode(s_acRelElem);
        const int32_t nBefore = pzQox3Attr->GetGruhListSize(iCode, true, false);
        if (bFirst)
            mox::MogAttachFirstAttribute(pzTarget, pzQox3Attr, bCheck, &bNotAttached, &bAlready);
        else
            mox::MogAttachAttribute(pzTarget, pzQox3Attr, bCheck, &bNotAttached, &bAlready);
        if (bAlready != 0)
            return static_cast<int>(AX_ATTACH_ALREADY);
        if (bNotAttached != 0)
            return static_cast<int>(AX_ATTACH_NOTHING);
        // Without the check a relation that exists already is kept as it is.
        if (pzQox3Attr->GetGruhListSize(iCode, true, false) <= nBefore &&
            pzQox3Attr->FindConnectingRelation(iCode, pzTarget) == nullptr)
            return static_cast<int>(AX_ATTACH_NOTHING);
        return 0;
    });
}

// Sets the legacy connection mode for its life and 0 at its end.
class st_LegacyConnection {
public:
    explicit st_LegacyConnection(vuq::KevAttributePlugin* pzPlugin) : m_pzPlugin(pzPlugin)
    {
        m_pzPlugin->SetLinkFreely(true);
    }
    ~st_LegacyConnection() { m_pzPlugin->SetLinkFreely(false); }
    st_LegacyConnection(const st_LegacyConnection&) = delete;
    st_LegacyConnection& operator=(const st_LegacyConnection&) = delete;

private:
    vuq::KevAttributePlugin* m_pzPlugin;
};

// The element of the type and id, null when there is none; the name of
// the lookup for the record of a miss.
AX_ELEMENT* st_FindElementById(int iType, int iId, const char** pacLookup)
{
    int iAllBodies = 0;
    ax_GetSwitch(AX_SW_CHECK_ALL_INDEX, &iAllBodies);
    AX_ELEMENT* pzFound = nullptr;
    int iRc = 0;
    switch (iType) {
    case AX_TYPE_VERTEX:
        *pacLookup = "ax_ckvxid";
        iRc = ax_ckvxid(iId, &pzFound);
        break;
    case AX_TYPE_EDGE:
        *pacLookup = "ax_ckegid";
        iRc = ax_ckegid(iId, &pzFound);
        break;
    case AX_TYPE_FACE:
        *pacLookup = "ax_cmoxid";
        iRc = ax_cmoxid(iId, &pzFound);
        break;
    case AX_TYPE_TSUR:
        *pacLookup = "ax_cksrid";
        iRc = ax_cksrid(iId, &pzFound);
        break;
    case AX_TYPE_VOLUME:
        *pacLookup = "ax_ckvlid";
        iRc = ax_ckvlid(iId, &pzFound);
        break;
    case AX_TYPE_BODY:
    case AX_TYPE_PRIMITIVE:
        *pacLookup = "ax_SearchElementById";
        iRc = ax_SearchElementById(iAllBodies, static_cast<char>(iType), iId, &pzFound);
        break;
    case AX_TYPE_ATTRIBUTE: {
        // The current body's attributes first, then the whole model's.
        *pacLookup = "ax_ckatid";
        _AX_BODY* pzBody = nullptr;
        if (ax_GetCurrentBody(&pzBody) == 0 && ax_CheckAttrIdInOwner(iId, pzBody, &pzFound) == 0)
            break;
        iRc = ax_ckatid(iId, &pzFound);
        break;
    }
    case AX_TYPE_ASSEMBLY:
        *pacLookup = "ax_CheckAssemblyId";
        iRc = ax_CheckAssemblyId(iId, &pzFound);
        break;
    case AX_TYPE_ASMINST:
        *pacLookup = "ax_CheckInstanceId";
        iRc = ax_CheckInstanceId(iId, &pzFound);
        break;
    default:
        return nullptr;
    }
    return iRc == 0 ? pzFound : nullptr;
}

bool st_IsTypeFoundById(int iType)
{
    switch (iType) {
    case AX_TYPE_VERTEX:
    case AX_TYPE_EDGE:
    case AX_TYPE_TSUR:
    case AX_TYPE_FACE:
    case AX_TYPE_VOLUME:
    case AX_TYPE_BODY:
    case AX_TYPE_PRIMITIVE:
    case AX_TYPE_ATTRIBUTE:
    case AX_TYPE_ASSEMBLY:
    case AX_TYPE_ASMINST:
        return true;
    default:
        return false;
    }
}

} // namespace

int ax_AttachAttribute(AX_ELEMENT* pzElement, AX_ELEMENT* pzAttr)
{
    return st_Attach("ax_AttachAttribute", pzElement, pzAttr, 1, false);
}

int ax_AttachAttribute2(AX_ELEMENT* pzElement, AX_ELEMENT* pzAttr, int bCheck)
{
    return st_Attach("ax_AttachAttribute2", pzElement, pzAttr, bCheck, false);
}

int ax_AttachFirstAttribute(AX_ELEMENT* pzElement, AX_ELEMENT* pzAttr)
{
    return st_Attach("ax_AttachFirstAttribute", pzElement, pzAttr, 1, true);
}

int ax_ForceToAttachAttribute(AX_ELEMENT* pzElement, AX_ELEMENT* pzAttr)
{
    return KXU_GUARD_RC("ax_ForceToAttachAttribute", 99, [&] {
        const KxmSmartPtr<KxmAttribute> pzQox3Attr = st_LiveAttribute(pzAttr);
        vuq::KevAttributePlugin* pzAttributePlugin =
            dynamic_cast<vuq::KevAttributePlugin*>(pzQox3Attr->GetObjectPlugin());
        if (pzAttributePlugin == nullptr)
            KXU_THROW("pzAttributePlugin != 0");
        st_LegacyConnection zMode(pzAttributePlugin);
        return ax_AttachAttribute2(pzElement, pzAttr, 1);
    });
}

int ax_IsLegacyAttributeConnectionMode(int* pbLegacy)
{
    return KXU_GUARD_RC("ax_IsLegacyAttributeConnectionMode", 99, [&] {
        if (pbLegacy == nullptr)
            KXU_THROW("pbLegacy != 0");
        *pbLegacy = st_AttributePlugin()->IsLinkFreely() ? 1 : 0;
        return 0;
    });
}

int ax_SetLegacyAttributeConnectionMode(int bLegacy)
{
    return KXU_GUARD_RC("ax_SetLegacyAttributeConnectionMode", 99, [&] {
        st_AttributePlugin()->SetLinkFreely(bLegacy != 0);
        return 0;
    });
}

int ax_attatr(int iElementType, int iId, AX_ELEMENT* pzAttr, int bCheck)
{
    const char* const acName = "ax_attatr";
    if (!st_IsTypeFoundById(iElementType))
        return ax_Fail(acName, AX_ATTATR_INVALID_TYPE, "Invalid Type");
    const char* acLookup = "";
    AX_ELEMENT* pzElement = st_FindElementById(iElementType, iId, &acLookup);
    if (pzElement == nullptr)
        return ax_Fail(acName, AX_ATTACH_NOTHING, acLookup);
    return ax_AttachAttribute2(pzElement, pzAttr, bCheck);
}

int ax_AttachAttributeById(int iElementType, int iId, AX_ELEMENT* pzAttr)
{
    return ax_attatr(iElementType, iId, pzAttr, 1);
}
