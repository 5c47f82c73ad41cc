/*
 * Steers the reading of a comp-rep document by a state that only moves forward while elements
 * start. StartHandler resets that state and must run before the first element; StartElement then
 * recognises the root at depth 1 and its children at depth 2, handing each one it knows to a
 * sub-handler. For the rep, StartCompRep picks a comp-rep reader by type and lets it fill the comp
 * rep given to the constructor.
 */
#include "vuq_qox3/xml/KelCompRepInitialSubHandler.h"

#include "mox_model/object/KxmComponent.h"
#include "mox_model/rep/KxmModel.h"
#include "mox_utility/base/KxuGuard.h"
#include "vuq_qox3/xml/KelCompRepReader.h"
#include "vuq_qox3/xml/KelCompRepSubHandler.h"
#include "vuq_qox3/xml/KelQox3Document.h"
#include "vuq_qox3/xml/KelQox3XmlReader.h"
#include "vuq_qox3/xml/KelXmlWriterCompRep.h"

#include <xercesc/sax2/Attributes.hpp>

XERCES_CPP_NAMESPACE_USE

namespace mox {

namespace {

// These three serve only to build a sub file name when the "Rep" element has no type.
const char REP_BASE_NAME[] = "Rep";
const char BREP_EXTENSION[] = ".qox_brep";
const char POLYGON_EXTENSION[] = ".qox_poly";

} // namespace

KelCompRepInitialSubHandler::KelCompRepInitialSubHandler(const KxmSmartPtr<KxmCompRep>& pzCompRep,
                                                         KelQox3XmlReader* pzReader)
    : KelQox3Sax2InitialSubHandler(pzReader), m_iState(BEFORE_ROOT), m_pzCompRep(pzCompRep),
      m_strRepName(MakeXmlName(vuq::qox3::REP)), m_strIdName(MakeXmlName(vuq::qox3::A_ID)),
      m_strFileName(MakeXmlName(vuq::qox3::A_FILE))
{
}

KelCompRepInitialSubHandler::~KelCompRepInitialSubHandler() = default;

void KelCompRepInitialSubHandler::StartHandler()
{
    KXU_GUARD("KelCompRepInitialSubHandler::StartHandler", [&] {
        // Without this reset a handler used for a second document would still stand at AFTER_REP
        // and ignore everything.
        m_iState = BEFORE_ROOT;
        KXU_ASSERT(!m_pzCompRep.IsNull());
        // A comp rep without an owner component is allowed; there is then nothing to register.
        const KxmSmartPtr<KxmComponent> pzOwner = m_pzCompRep->GetOwnerComponent();
        if (!pzOwner.IsNull())
            m_pzReader->RegisterCreatedComponent(pzOwner->GetElementId(), pzOwner);
    });
}

KelQox3Sax2SubHandler* KelCompRepInitialSubHandler::StartElement(const XMLCh* /*acUri*/, const XMLCh* /*acLocalName*/,
                                                                 const XMLCh* acQName, const Attributes& zAttributes)
{
    return KXU_GUARD("KelCompRepInitialSubHandler::StartElement", [&]() -> KelQox3Sax2SubHandler* {
        if (m_iState == BEFORE_ROOT) {
            if (GetDepth() == 1 && IsName(acQName, m_strQox3Name)) {
                StartQox3(zAttributes);
                m_iState = IN_ROOT;
            }
            return nullptr;
        }
        // Once a rep has started nothing more is taken, so a "Head" that follows it is ignored
        // too.
        if (m_iState == AFTER_REP || GetDepth() != 2)
            return nullptr;
        // Requiring IN_ROOT means that only the first "Head" is read. The head is optional: a
        // "Rep" is accepted from IN_ROOT as well as from AFTER_HEAD.
        if (m_iState == IN_ROOT && IsName(acQName, m_strHeadName)) {
            const KxmModelSessionPtr& pzSession = m_pzReader->GetCurrentModel();
            if (!pzSession.IsNull() && !pzSession->GetModel().IsNull())
                m_pzReader->RegisterHatchingPatternInContainer(pzSession->GetModel()->GetHatchingPatternContainer());
            m_iState = AFTER_HEAD;
            // The colour properties of the rep name the head's colours; the
            // header reads them without a session of its own, which leaves
            // the session's patterns and attached files as they are.
            return &m_zHeaderSubHandler;
        }
        if (IsName(acQName, m_strRepName)) {
            KelCompRepSubHandler* pzSubHandler = StartCompRep(acQName, zAttributes);
            m_iState = AFTER_REP;
            return pzSubHandler;
        }
        return nullptr;
    });
}

// Nothing to do here, since the state advances on element starts alone.
void KelCompRepInitialSubHandler::EndElement(const XMLCh* /*acUri*/, const XMLCh* /*acLocalName*/, const XMLCh* /*acQName*/) {}

KelCompRepSubHandler* KelCompRepInitialSubHandler::StartCompRep(const XMLCh* /*acQName*/, const Attributes& zAttributes)
{
    return KXU_GUARD("KelCompRepInitialSubHandler::StartCompRep", [&] {
        std::string strType;
        std::string strFile;
        const XMLSize_t n = zAttributes.getLength();
        // Both values are gathered before either is used, so the order of the attributes does not
        // matter; other attributes are passed over.
        for (XMLSize_t i = 0; i < n; ++i) {
            const XMLCh* acName = zAttributes.getQName(i);
            if (IsName(acName, m_strTypeName))
                strType = ToAcpText(zAttributes.getValue(i));
            else if (IsName(acName, m_strFileName))
                strFile = ToAcpText(zAttributes.getValue(i));
        }
        // Type and file are replaced together: a file name given without a type is dropped in
        // favour of one built by the writer's naming function. The extension follows the comp
        // rep's own kind, BREP or otherwise polygon.
        if (strType.empty()) {
            strType = m_pzCompRep->GetCompRepTypeName();
            const char* acExtension =
                m_pzCompRep->GetCompRepType() == KxmCompRep::BREP_TYPE ? BREP_EXTENSION : POLYGON_EXTENSION;
            strFile = vuq::KelXmlWriterCompRep::MakeSubFleNameForCompRep(m_pzCompRep, REP_BASE_NAME, acExtension);
        }
        // An unregistered type is not an error; the default reader takes it.
        KelCompRepReader* pzCompRepReader = m_pzReader->LookupCompRepReader(strType);
        if (pzCompRepReader == nullptr)
            pzCompRepReader = m_pzReader->GetDefaultCompRepReader();
        KelCompRepSubHandler* pzSubHandler = pzCompRepReader->GetSubHandler(m_pzCompRep, strFile);
        KXU_ASSERT(pzSubHandler != 0);
        return pzSubHandler;
    });
}

} // namespace mox
