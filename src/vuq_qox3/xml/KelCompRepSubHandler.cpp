/*
 * Ties the general element-owner reading to one comp rep, which must be set beforehand: it is
 * handed out as the owner, and attributes are created on it. Lookup by id goes straight to the
 * base class.
 */
#include "vuq_qox3/xml/KelCompRepSubHandler.h"

#include "mox_model/object/KxmAttribute.h"
#include "mox_utility/base/KxuGuard.h"

namespace mox {

KelCompRepSubHandler::KelCompRepSubHandler(KelQox3XmlReader* pzReader) : KelElementOwnerSax2SubHandler(pzReader) {}

KelCompRepSubHandler::~KelCompRepSubHandler() = default;

KxmSmartPtr<KxmElementOwner> KelCompRepSubHandler::GetElementOwner()
{
    return KxmSmartPtr<KxmElementOwner>(m_pzCompRep);
}

KxmSmartPtr<KxmAttribute> KelCompRepSubHandler::CreateAttribute(const KxmSmartPtr<KxmElementOwner>& pzAttributeOwner,
                                                                int32_t iType)
{
    return KXU_GUARD("KelCompRepSubHandler::CreateAttribute", [&] {
        // The attribute is created on m_pzCompRep whatever owner is passed, so a different owner
        // is refused instead of getting its attribute on the wrong object.
        KXU_ASSERT(pzAttributeOwner == GetCompRep());
        const KxmSmartPtr<KxmAttribute> pzAttribute = m_pzCompRep->CreateAttribute();
        KXU_ASSERT(!pzAttribute.IsNull());
        pzAttribute->SetAttributeType(iType);
        return pzAttribute;
    });
}

KxmSmartPtr<KxmElement> KelCompRepSubHandler::FindElementInOwnerById(const KxmSmartPtr<KxmElementOwner>& pzOwner,
                                                                     const std::string& strIdText)
{
    return KelElementOwnerSax2SubHandler::FindElementInOwnerById(pzOwner, strIdText);
}

} // namespace mox
