/*
 * Turns the XML events of one component element into model objects. A rep element at depth 1
 * becomes a comp rep: the reader chosen by its type creates it together with the sub-handler that
 * takes the rep's content, and the rep joins the component's scope. Other elements go to the base
 * class, which calls back here for the owner, for new attributes and for elements looked up by id.
 * The component must be set before the first element arrives. The id map lives from StartHandler
 * to EndHandler, and the component is released at the end, once the waiting work has run.
 */
#include "vuq_qox3/KelComponentSubHandler.h"

#include "mox_model/object/KxmAttribute.h"
#include "mox_model/rep/KxmCompRep.h"
#include "mox_model/scope/KxmComponentScope.h"
#include "mox_utility/base/KxuGuard.h"
#include "vuq_qox3/KelCompRepReader.h"
#include "vuq_qox3/KelCompRepSubHandler.h"
#include "vuq_qox3/KelQox3Document.h"
#include "vuq_qox3/KelQox3XmlReader.h"
#include "vuq_qox3/KelXmlAnchorText.h"

#include <xercesc/sax2/Attributes.hpp>

XERCES_CPP_NAMESPACE_USE

namespace mox {

namespace {

// The anchor header that marks an id text as belonging to a comp rep; with another header the rep
// gets no id.
const char COMP_REP_HEADER[] = "r";

} // namespace

// The two names are converted to XML characters once here, so each comparison with a parsed name
// needs no conversion.
KelComponentSubHandler::KelComponentSubHandler(KelQox3XmlReader* pzReader)
    : KelElementOwnerSax2SubHandler(pzReader),
      m_strRepName(MakeXmlName(vuq::qox3::REP)), m_strFileName(MakeXmlName(vuq::qox3::A_FILE))
{
}

KelComponentSubHandler::~KelComponentSubHandler() = default;

void KelComponentSubHandler::StartHandler()
{
    KXU_GUARD("KelComponentSubHandler::StartHandler", [&] {
        // Starts with an empty map so that ids of an element read earlier cannot resolve to its
        // comp reps.
        m_mapIdToElement.clear();
        KelElementOwnerSax2SubHandler::StartHandler();
    });
}

void KelComponentSubHandler::EndHandler()
{
    KXU_GUARD("KelComponentSubHandler::EndHandler", [&] {
        // This must come before the component is released: with a null component ExecPostProcess
        // does nothing and reports nothing, so the waiting work would be skipped.
        ExecPostProcess();
        m_pzComponent = nullptr;
        m_mapIdToElement.clear();
        // The base ends last, when GetElementOwner already returns null.
        KelElementOwnerSax2SubHandler::EndHandler();
    });
}

KelQox3Sax2SubHandler* KelComponentSubHandler::StartElement(const XMLCh* acUri, const XMLCh* acLocalName,
                                                            const XMLCh* acQName, const Attributes& zAttributes)
{
    return KXU_GUARD("KelComponentSubHandler::StartElement", [&]() -> KelQox3Sax2SubHandler* {
        KXU_ASSERT(!GetComponent().IsNull());
        // Only a rep at depth 1 is taken here; an element of the same name at another depth goes
        // to the base class like the rest.
        if (GetDepth() == 1 && IsName(acQName, m_strRepName)) {
            KxmSmartPtr<KxmCompRep> pzCompRep;
            KelCompRepSubHandler* pzSubHandler = nullptr;
            AddCompRep(zAttributes, &pzCompRep, &pzSubHandler);
            // The returned sub-handler is the one made for this rep by its comp-rep reader.
            return pzSubHandler;
        }
        return KelElementOwnerSax2SubHandler::StartElement(acUri, acLocalName, acQName, zAttributes);
    });
}

void KelComponentSubHandler::EndElement(const XMLCh* acUri, const XMLCh* acLocalName, const XMLCh* acQName)
{
    KXU_GUARD("KelComponentSubHandler::EndElement",
              [&] { KelElementOwnerSax2SubHandler::EndElement(acUri, acLocalName, acQName); });
}

KxmSmartPtr<KxmElementOwner> KelComponentSubHandler::GetElementOwner()
{
    return KxmSmartPtr<KxmElementOwner>(m_pzComponent);
}

KxmSmartPtr<KxmAttribute> KelComponentSubHandler::CreateAttribute(const KxmSmartPtr<KxmElementOwner>& pzAttributeOwner,
                                                                  int32_t iType)
{
    return KXU_GUARD("KelComponentSubHandler::CreateAttribute", [&] {
        // The null test is needed besides the comparison: a null owner equals a null component and
        // would otherwise reach the call on m_pzComponent.
        if (pzAttributeOwner != m_pzComponent || m_pzComponent.IsNull())
            return KxmSmartPtr<KxmAttribute>();
        const KxmSmartPtr<KxmAttribute> pzAttribute = m_pzComponent->CreateAttribute();
        KXU_ASSERT(!pzAttribute.IsNull());
        pzAttribute->SetAttributeType(iType);
        // The type is set before the listeners are told, so they see the attribute with its type.
        GetReader()->DispatchCreateComponentAttributeEvent(m_pzComponent, pzAttribute);
        return pzAttribute;
    });
}

KxmSmartPtr<KxmElement> KelComponentSubHandler::FindElementInOwnerById(const KxmSmartPtr<KxmElementOwner>& pzOwner,
                                                                       const std::string& strIdText)
{
    return KXU_GUARD("KelComponentSubHandler::FindElementInOwnerById", [&] {
        KXU_ASSERT(!GetComponent().IsNull());
        // Another owner gives null at once, without asking the base class.
        if (pzOwner != m_pzComponent)
            return KxmSmartPtr<KxmElement>();
        // The key is the whole id text, header included, as AddCompRep stored it. A text that is
        // not in the map is left to the base class.
        const auto it = m_mapIdToElement.find(strIdText);
        if (it != m_mapIdToElement.end())
            return it->second;
        return KelElementOwnerSax2SubHandler::FindElementInOwnerById(pzOwner, strIdText);
    });
}

void KelComponentSubHandler::ExecPostProcess()
{
    KXU_GUARD("KelComponentSubHandler::ExecPostProcess", [&] {
        // A sub-handler that holds no component has nothing waiting for it, so this is not an
        // error.
        if (!m_pzComponent.IsNull())
            GetReader()->ExecPostProcessFor(KxmSmartPtr<KxmElement>(m_pzComponent));
    });
}

// Collects the attributes first, in whatever order they come, then creates the rep, adds it to the
// component and enters its id. Attributes with other names are ignored.
bool KelComponentSubHandler::AddCompRep(const Attributes& zAttributes, KxmSmartPtr<KxmCompRep>* ppzCompRep,
                                        KelCompRepSubHandler** ppzSubHandler)
{
    return KXU_GUARD("KelComponentSubHandler::AddCompRep", [&] {
        KXU_ASSERT(ppzCompRep != 0);
        KXU_ASSERT(ppzSubHandler != 0);
        std::string strType;
        std::string strFile;
        std::string strIdText;
        // Stays -1 when the id is missing, empty or has another header. The rep is then still
        // created and added, but it cannot be found by id.
        int32_t iId = -1;
        const XMLSize_t n = zAttributes.getLength();
        for (XMLSize_t i = 0; i < n; ++i) {
            const XMLCh* acName = zAttributes.getQName(i);
            if (IsName(acName, m_strTypeName)) {
                strType = ToAcpText(zAttributes.getValue(i));
            } else if (IsName(acName, m_strFileName)) {
                strFile = ToAcpText(zAttributes.getValue(i));
            } else if (IsName(acName, m_strIdName)) {
                strIdText = ToAcpText(zAttributes.getValue(i));
                iId = -1;
                if (!strIdText.empty()) {
                    const KelXmlAnchorText zAnchor(strIdText);
                    if (zAnchor.GetHeader() == COMP_REP_HEADER)
                        iId = zAnchor.GetIdNumber();
                }
            }
        }
        KelQox3XmlReader* pzReader = GetReader();
        // A missing type attribute leaves the text empty. When the lookup yields no reader, for
        // this or an unregistered type, the default reader takes the rep.
        KelCompRepReader* pzCompRepReader = pzReader->LookupCompRepReader(strType);
        if (pzCompRepReader == nullptr)
            pzCompRepReader = pzReader->GetDefaultCompRepReader();
        // Set before CreateCompRep so that the flag already holds while the rep is created. It is
        // only switched on here, never off.
        if (IsKeepTolerances())
            pzCompRepReader->SetKeepTolerancesFlag(true);
        KxmSmartPtr<KxmCompRep> pzRep;
        pzCompRepReader->CreateCompRep(strType, strFile, pzRep, ppzSubHandler);
        // Both results are checked before the scope is touched, so a reader that delivers only one
        // of them leaves the component unchanged.
        KXU_ASSERT(!pzRep.IsNull());
        KXU_ASSERT(*ppzSubHandler != 0);
        m_pzComponent->GetComponentScope()->AddRepresentation(pzRep);
        // Only positive numbers count as ids; 0 is treated like a missing one. If two reps carry
        // the same id text, the later one replaces the earlier in the map, while both stay in the
        // component's scope.
        if (iId > 0) {
            m_mapIdToElement[strIdText] = KxmSmartPtr<KxmElement>(pzRep);
            SetAnchorId(KxmSmartPtr<KxmElement>(pzRep), iId);
        }
        *ppzCompRep = pzRep;
        // There is no false result: a failure leaves through one of the asserts or an exception.
        return true;
    });
}

} // namespace mox
