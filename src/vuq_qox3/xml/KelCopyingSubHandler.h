// A sub-handler that writes the XML it receives to a stream while its copy
// switch is on: start tags with their attributes, text and end tags, in the
// layout of the format-3 writers (an empty element closes with "/>", a
// "Property" with " />"). Texts are written in the given character-set mode
// and escaped again.
#ifndef KEL_COPYING_SUB_HANDLER_H
#define KEL_COPYING_SUB_HANDLER_H

#include "vuq_qox3/xml/KelQox3Sax2SubHandler.h"

#include <cstdint>
#include <iosfwd>
#include <string>

namespace mox {

class KelCopyingSubHandler : public KelQox3Sax2SubHandler {
public:
    // The stream is not owned. Mode 1: UTF-8; 0: the local code page.
    KelCopyingSubHandler(std::ostream& zStream, uint8_t byCharSetMode);
    ~KelCopyingSubHandler() override;

    // Switches copying on.
    void StartHandler() override;
    // Closes a start tag that is still open.
    void EndHandler() override;
    KelQox3Sax2SubHandler* StartElement(const XMLCh* acUri, const XMLCh* acLocalName, const XMLCh* acQName,
                                        const XERCES_CPP_NAMESPACE::Attributes& zAttributes) override;
    void EndElement(const XMLCh* acUri, const XMLCh* acLocalName, const XMLCh* acQName) override;
    void Characters(const XMLCh* acText, XMLSize_t nLength) override;

protected:
    // Before an element start is copied, and after an element end was.
    virtual void OnPreCopyStartElement(const XMLCh* acQName);
    virtual void OnPostCopyEndElement(const XMLCh* acQName);

    void SetCopy(bool bOn) { m_bCopy = bOn; }
    bool IsCopy() const { return m_bCopy; }
    std::ostream& GetStream() const { return m_zStream; }

private:
    std::string ToModeText(const XMLCh* acText) const;
    void ClosePendingStartTag();

    std::ostream& m_zStream;
    uint8_t m_byCharSetMode;
    bool m_bCopy;
    bool m_bStartTagOpen;
    const std::u16string m_strPropertyName;
};

} // namespace mox

#endif
