/*
 * Routes the parser's events to a stack of sub-handlers, using a depth counter in each to match
 * element ends with starts. startDocument puts the initial sub-handler at the bottom, startElement
 * may push another, endElement pops one when its depth runs out, and endDocument ends the initial
 * one. While the stack is empty, element and text events are ignored.
 */
#include "vuq_qox3/xml/KelQox3Sax2Handler.h"

#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuUnicodeUtil.h"
#include "vuq_qox3/xml/KelQox3Sax2SubHandler.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <xercesc/sax/SAXException.hpp>

#include <string>

XERCES_CPP_NAMESPACE_USE

namespace mox {

namespace {

const char EXTERNAL_ENTITY_REFUSED[] = "External entities are not read: ";

// A KxuException of a sub-handler ends the parse: the parser stops on a SAX
// exception, which the reader reports with the same message.
template <class F>
void st_CallSubHandler(const char* acName, F&& fnCall)
{
    // Only KxuException is translated; an exception of another type passes through unchanged.
    try {
        fnCall();
    } catch (KxuException& e) {
        ax_ErrorPush(acName, e.GetErrorCode(), e.GetMessage(), __FILE__, __LINE__);
        // The parser's exceptions carry UTF-16 text. SAXException makes its own copy, so this
        // local string may go away during the throw.
        const std::u16string strMessage = KxuUnicodeUtil::ConvertStringAcpIntoUCS2(e.GetMessage());
        throw SAXException(strMessage.c_str());
    }
}

} // namespace

KelQox3Sax2Handler::KelQox3Sax2Handler(KelQox3Sax2SubHandler* pzInitialSubHandler)
    : m_pzInitialSubHandler(pzInitialSubHandler), m_byKeepTolerances(0)
{
}

KelQox3Sax2Handler::~KelQox3Sax2Handler() = default;

void KelQox3Sax2Handler::startDocument()
{
    // A parse ended by an exception does not reach endDocument and can leave entries behind, so
    // each parse starts by dropping them.
    m_zHandlerStack.clear();
    if (m_pzInitialSubHandler == nullptr)
        return;
    st_CallSubHandler("KelQox3Sax2Handler::startDocument", [&] {
        // The stack holds a plain pointer; ownership stays with the unique_ptr.
        m_zHandlerStack.push_back(m_pzInitialSubHandler.get());
        m_pzInitialSubHandler->StartHandler();
        m_pzInitialSubHandler->SetDepth(1);
    });
}

void KelQox3Sax2Handler::endDocument()
{
    if (m_pzInitialSubHandler == nullptr)
        return;
    st_CallSubHandler("KelQox3Sax2Handler::endDocument", [&] {
        m_pzInitialSubHandler->EndHandler();
        m_zHandlerStack.clear();
    });
}

void KelQox3Sax2Handler::startElement(const XMLCh* const acUri, const XMLCh* const acLocalName,
                                      const XMLCh* const acQName, const Attributes& zAttributes)
{
    if (m_zHandlerStack.empty())
        return;
    st_CallSubHandler("KelQox3Sax2Handler::startElement", [&] {
        KelQox3Sax2SubHandler* pzTop = m_zHandlerStack.back();
        // Told before StartElement, so that it already applies to this element. A newly pushed
        // sub-handler is not told here but when the first element inside its own starts.
        if (m_byKeepTolerances != 0)
            pzTop->SetKeepTolerancesFlag(true);
        KelQox3Sax2SubHandler* pzNext = pzTop->StartElement(acUri, acLocalName, acQName, zAttributes);
        if (pzNext != nullptr) {
            // The returning sub-handler keeps its depth: it sees the end of
            // this element at the depth it saw its start.
            m_zHandlerStack.push_back(pzNext);
            pzNext->StartHandler();
            pzNext->SetDepth(1);
        } else {
            // Depth counts open elements from 1. A child kept by the same sub-handler raises it to
            // 2 and the child's end brings it back to 1; the next end then finds 1 and pops.
            pzTop->SetDepth(pzTop->GetDepth() + 1);
        }
    });
}

void KelQox3Sax2Handler::endElement(const XMLCh* const acUri, const XMLCh* const acLocalName,
                                    const XMLCh* const acQName)
{
    if (m_zHandlerStack.empty())
        return;
    st_CallSubHandler("KelQox3Sax2Handler::endElement", [&] {
        KelQox3Sax2SubHandler* pzTop = m_zHandlerStack.back();
        const int32_t iDepth = pzTop->GetDepth();
        pzTop->SetDepth(iDepth - 1);
        if (iDepth == 1) {
            // The element that pushed the top has ended.
            pzTop->EndHandler();
            m_zHandlerStack.pop_back();
            // The initial sub-handler starts at depth 1 without an element of its own, so balanced
            // elements never pop it and a parent remains.
            KXU_ASSERT(!m_zHandlerStack.empty());
            pzTop = m_zHandlerStack.back();
        }
        // After a pop this is the sub-handler that saw the element's start; the popped one got
        // EndHandler instead.
        pzTop->EndElement(acUri, acLocalName, acQName);
    });
}

void KelQox3Sax2Handler::characters(const XMLCh* const acChars, const XMLSize_t nLength)
{
    if (m_zHandlerStack.empty())
        return;
    // The parser may deliver one run of text in several calls, so a sub-handler has to gather the
    // pieces.
    st_CallSubHandler("KelQox3Sax2Handler::characters",
                      [&] { m_zHandlerStack.back()->Characters(acChars, nLength); });
}

InputSource* KelQox3Sax2Handler::resolveEntity(const XMLCh* const /*acPublicId*/, const XMLCh* const acSystemId)
{
    std::u16string strMessage = KxuUnicodeUtil::ConvertStringAcpIntoUCS2(EXTERNAL_ENTITY_REFUSED);
    if (acSystemId != nullptr)
        strMessage += acSystemId;
    ax_ErrorPush("KelQox3Sax2Handler::resolveEntity", 0, "External entity refused.", __FILE__, __LINE__);
    // Throwing is essential: a null return would tell the parser to open the entity itself.
    throw SAXException(strMessage.c_str());
}

} // namespace mox
