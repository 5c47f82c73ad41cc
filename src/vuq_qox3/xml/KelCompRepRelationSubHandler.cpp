/*
 * Turns equality groups met during a SAX parse into AddEqualCompRep calls. The owner and the
 * parent sub-handler must be set before StartHandler, which asserts both. StartElement opens a
 * group at depth 1 and passes each reference at depth 2 to StartCompRepReference, which resolves
 * it through the parent. The first comp rep resolved is kept and later ones are attached to it
 * until EndElement closes the group. EndHandler drops owner and parent along with the group state,
 * so both must be set again before the handler is used once more.
 */
#include "vuq_qox3/xml/KelCompRepRelationSubHandler.h"

#include "mox_model/object/KxmElement.h"
#include "mox_model/object/KxmElementOwner.h"
#include "mox_model/rep/KxmCompRep.h"
#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"
#include "vuq_qox3/xml/KelElementOwnerSax2SubHandler.h"
#include "vuq_qox3/xml/KelQox3Document.h"
#include "vuq_qox3/xml/KelXmlAnchorText.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <xercesc/sax2/Attributes.hpp>

XERCES_CPP_NAMESPACE_USE

namespace mox {

namespace {

const char COMP_REP_HEADER[] = "r";

} // namespace

KelCompRepRelationSubHandler::KelCompRepRelationSubHandler()
    : m_strEqualityName(MakeXmlName(vuq::qox3::EQUALITY)), m_strRepRefName(MakeXmlName(vuq::qox3::REP_REF)),
      m_strRefName(MakeXmlName(vuq::qox3::A_REF)), m_pzParentSubHandler(nullptr), m_bInEquality(false)
{
}

KelCompRepRelationSubHandler::~KelCompRepRelationSubHandler() = default;

void KelCompRepRelationSubHandler::StartHandler()
{
    KXU_GUARD("KelCompRepRelationSubHandler::StartHandler", [&] {
        KXU_ASSERT(!m_pzElementOwner.IsNull());
        KXU_ASSERT(m_pzParentSubHandler != 0);
        KelQox3Sax2SubHandler::StartHandler();
        m_pzFirstCompRep = nullptr;
        m_bInEquality = false;
    });
}

void KelCompRepRelationSubHandler::EndHandler()
{
    KXU_GUARD("KelCompRepRelationSubHandler::EndHandler", [&] {
        m_pzElementOwner = nullptr;
        m_pzParentSubHandler = nullptr;
        m_pzFirstCompRep = nullptr;
        m_bInEquality = false;
        KelQox3Sax2SubHandler::EndHandler();
    });
}

KelQox3Sax2SubHandler* KelCompRepRelationSubHandler::StartElement(const XMLCh* /*acUri*/, const XMLCh* /*acLocalName*/,
                                                                  const XMLCh* acQName, const Attributes& zAttributes)
{
    return KXU_GUARD("KelCompRepRelationSubHandler::StartElement", [&]() -> KelQox3Sax2SubHandler* {
        if (GetDepth() == 1) {
            if (IsName(acQName, m_strEqualityName)) {
                m_pzFirstCompRep = nullptr;
                m_bInEquality = true;
            }
        } else if (GetDepth() == 2 && m_bInEquality && IsName(acQName, m_strRepRefName)) {
            // The flag is needed besides the depth: a reference under some other depth-1 element
            // has the same name and depth but belongs to no group.
            StartCompRepReference(zAttributes);
        }
        return nullptr;
    });
}

void KelCompRepRelationSubHandler::EndElement(const XMLCh* /*acUri*/, const XMLCh* /*acLocalName*/, const XMLCh* acQName)
{
    KXU_GUARD("KelCompRepRelationSubHandler::EndElement", [&] {
        if (GetDepth() == 1 && IsName(acQName, m_strEqualityName)) {
            // Forgetting the first comp rep here keeps the members of the next group from being
            // joined to this one.
            m_pzFirstCompRep = nullptr;
            m_bInEquality = false;
        }
    });
}

void KelCompRepRelationSubHandler::StartCompRepReference(const Attributes& zAttributes)
{
    KXU_GUARD("KelCompRepRelationSubHandler::StartCompRepReference", [&] {
        KXU_ASSERT(m_pzParentSubHandler != 0);
        std::string strRef;
        const XMLSize_t nAttributes = zAttributes.getLength();
        for (XMLSize_t i = 0; i < nAttributes; ++i) {
            if (!IsName(zAttributes.getQName(i), m_strRefName))
                continue;
            const std::string strText = ToAcpText(zAttributes.getValue(i));
            if (!strText.empty() && KelXmlAnchorText(strText).GetHeader() == COMP_REP_HEADER)
                strRef = strText;
        }
        // A missing or empty reference, or one with another header, is passed over without a log
        // entry, unlike one that resolves to nothing.
        if (strRef.empty())
            return;
        const KxmSmartPtr<KxmElement> pzElement = m_pzParentSubHandler->FindElementInScope(m_pzElementOwner, strRef);
        if (pzElement.IsNull()) {
            ax_ErrorPush("KelCompRepRelationSubHandler::StartCompRepReference", 0,
                         "an element is not found for CompRep relation.", __FILE__, __LINE__);
            return;
        }
        KxmSmartPtr<KxmCompRep> pzRep;
        // An element that is found but is not a comp rep is skipped silently.
        if (!pzElement.DynamicCast(pzRep))
            return;
        // References A, B and C give A->AddEqualCompRep(B) and A->AddEqualCompRep(C); B and C are
        // not joined directly. If A does not resolve, B becomes the first. A group with a single
        // resolved reference makes no call.
        if (m_pzFirstCompRep.IsNull())
            m_pzFirstCompRep = pzRep;
        else
            m_pzFirstCompRep->AddEqualCompRep(pzRep);
    });
}

} // namespace mox
