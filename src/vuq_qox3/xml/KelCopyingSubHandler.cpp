/*
 * Writes parser events back out as XML text. A start tag is left without its closing bracket until
 * the next event shows whether the element is empty: a child or text closes it with ">", while an
 * end element turns it into an empty-element tag. Derived classes steer the copying through two
 * hooks, one before a start is written and one after an end, and may switch it on or off there.
 */
#include "vuq_qox3/xml/KelCopyingSubHandler.h"

#include "mox_utility/base/KxuCharSetMode.h"
#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/misc/KxuXmlUtil.h"
#include "vuq_qox3/xml/KelQox3Document.h"
#include "vuq_qox3/xml/KelXercesKutString.h"

#include <xercesc/sax2/Attributes.hpp>

#include <ostream>

XERCES_CPP_NAMESPACE_USE

namespace mox {

KelCopyingSubHandler::KelCopyingSubHandler(std::ostream& zStream, uint8_t byCharSetMode)
    : m_zStream(zStream), m_byCharSetMode(byCharSetMode), m_bCopy(false), m_bStartTagOpen(false),
      m_strPropertyName(MakeXmlName(vuq::qox3::PROPERTY))
{
}

KelCopyingSubHandler::~KelCopyingSubHandler() = default;

void KelCopyingSubHandler::StartHandler()
{
    m_bCopy = true;
    // A handler that is used again must not close a tag from its earlier run.
    m_bStartTagOpen = false;
}

void KelCopyingSubHandler::EndHandler()
{
    KXU_GUARD("KelCopyingSubHandler::EndHandler", [&] { ClosePendingStartTag(); });
}

KelQox3Sax2SubHandler* KelCopyingSubHandler::StartElement(const XMLCh* /*acUri*/, const XMLCh* /*acLocalName*/,
                                                          const XMLCh* acQName, const Attributes& zAttributes)
{
    return KXU_GUARD("KelCopyingSubHandler::StartElement", [&]() -> KelQox3Sax2SubHandler* {
        // Comes before the hook, so that whatever an override writes to the stream lands after the
        // parent's tag and not inside it.
        ClosePendingStartTag();
        OnPreCopyStartElement(acQName);
        // Tested after the hook: an override that switches copying on includes this very element,
        // and one that switches it off leaves it out.
        if (!m_bCopy)
            return nullptr;
        m_zStream << '<' << ToModeText(acQName);
        const XMLSize_t n = zAttributes.getLength();
        for (XMLSize_t i = 0; i < n; ++i) {
            std::string strValue = ToModeText(zAttributes.getValue(i));
            // The parser delivers values with their entities resolved, so they must be escaped
            // again to stay well-formed.
            KxuXmlUtil::ReplaceSpecialCharactersForCDATAAttr(&strValue);
            m_zStream << ' ' << ToModeText(zAttributes.getQName(i)) << "=\"" << strValue << '"';
        }
        m_bStartTagOpen = true;
        return nullptr;
    });
}

void KelCopyingSubHandler::Characters(const XMLCh* acText, XMLSize_t nLength)
{
    KXU_GUARD("KelCopyingSubHandler::Characters", [&] {
        // Done even when copying is off, since the tag may have been written before the switch. A
        // text of length 0 closes it as well.
        ClosePendingStartTag();
        if (!m_bCopy || acText == nullptr)
            return;
        // The text is bounded by its length, so it is copied into a string that ends with a null
        // before conversion.
        std::string strText = ToModeText(std::u16string(acText, nLength).c_str());
        KxuXmlUtil::ReplaceSpecialCharacters(&strText);
        m_zStream << strText;
    });
}

void KelCopyingSubHandler::EndElement(const XMLCh* /*acUri*/, const XMLCh* /*acLocalName*/, const XMLCh* acQName)
{
    KXU_GUARD("KelCopyingSubHandler::EndElement", [&] {
        // A tag still open means an element without content, which is finished whatever the copy
        // switch says: "<Property ... />" or "<Rep/>".
        if (m_bStartTagOpen) {
            m_zStream << (IsName(acQName, m_strPropertyName) ? " />" : "/>");
            m_bStartTagOpen = false;
        } else if (m_bCopy) {
            m_zStream << "</" << ToModeText(acQName) << '>';
        }
        // Each direct child of the handled element ends its line; deeper elements get no line
        // break of their own.
        if (m_bCopy && GetDepth() == 1)
            m_zStream << '\n';
        // Comes last, so an override can switch copying off here and the end tag is still written.
        OnPostCopyEndElement(acQName);
    });
}

void KelCopyingSubHandler::OnPreCopyStartElement(const XMLCh* /*acQName*/) {}

void KelCopyingSubHandler::OnPostCopyEndElement(const XMLCh* /*acQName*/) {}

std::string KelCopyingSubHandler::ToModeText(const XMLCh* acText) const
{
    // Converted in the handler's own mode; the process-wide mode is left alone.
    return m_byCharSetMode == KXU_CHARSET_UTF8 ? KelXercesKutString::TranscodeUTF16ToUTF8(acText) : ToAcpText(acText);
}

void KelCopyingSubHandler::ClosePendingStartTag()
{
    if (m_bStartTagOpen) {
        m_zStream << '>';
        m_bStartTagOpen = false;
    }
}

} // namespace mox
