// The base of every sub-handler of the neutral format 3 reader. A
// sub-handler reads one XML element with everything inside it and may hand
// an inner element over to a sub-handler of its own, which the SAX2 handler
// pushes for the duration of that element (KelQox3Sax2Handler).
//
// Names are matched on the qualified name as written, character by
// character, so a name with a namespace prefix is not recognised.
#ifndef KEL_QOX3_SAX2_SUB_HANDLER_H
#define KEL_QOX3_SAX2_SUB_HANDLER_H

#include "mox_model/object/KxmSmartPtr.h"

#include <xercesc/util/XercesDefs.hpp>

#include <cstdint>
#include <string>
#include <type_traits>

XERCES_CPP_NAMESPACE_BEGIN
class Attributes;
XERCES_CPP_NAMESPACE_END

static_assert(std::is_same<XMLCh, char16_t>::value, "the parser's characters are UTF-16 code units");

namespace mox {

class KxmElement;

class KelQox3Sax2SubHandler {
public:
    KelQox3Sax2SubHandler();
    KelQox3Sax2SubHandler(const KelQox3Sax2SubHandler&) = delete;
    KelQox3Sax2SubHandler& operator=(const KelQox3Sax2SubHandler&) = delete;
    virtual ~KelQox3Sax2SubHandler();

    // Right after the sub-handler is pushed.
    virtual void StartHandler();
    // When the element that pushed the sub-handler ends, before it is popped.
    virtual void EndHandler();
    // The sub-handler to push for this element, or null.
    virtual KelQox3Sax2SubHandler* StartElement(const XMLCh* acUri, const XMLCh* acLocalName, const XMLCh* acQName,
                                                const XERCES_CPP_NAMESPACE::Attributes& zAttributes) = 0;
    virtual void EndElement(const XMLCh* acUri, const XMLCh* acLocalName, const XMLCh* acQName) = 0;
    virtual void Characters(const XMLCh* acText, XMLSize_t nLength);

    // Kept by the SAX2 handler: 1 for the direct children of the element
    // that pushed the sub-handler, 2 for their children, and so on; start
    // and end of one element see the same value.
    int32_t GetDepth() const { return m_iDepth; }
    void SetDepth(int32_t iDepth) { m_iDepth = iDepth; }

    // Set by the SAX2 handler while the reader keeps the tolerances read.
    bool IsKeepTolerances() const { return m_byKeepTolerances != 0; }
    void SetKeepTolerancesFlag(bool bOn) { m_byKeepTolerances = bOn ? 1 : 0; }

    // Gives the element the integer property "zmt/anchor" = iId when the
    // process runs with QRV_LOAD_ELEMENT_ANCHOR_ID=1; otherwise nothing. The
    // variable is read once per process, on the first call.
    static void SetAnchorId(const KxmSmartPtr<KxmElement>& pzElement, int32_t iId);

protected:
    // A name as the parser's UTF-16 text (the names are ASCII).
    static std::u16string MakeXmlName(const char* acName);
    static bool IsName(const XMLCh* acName, const std::u16string& strName);
    // The value of the first attribute with the qualified name, null when
    // there is none.
    static const XMLCh* FindAttribute(const XERCES_CPP_NAMESPACE::Attributes& zAttributes,
                                      const std::u16string& strName);

    // Parser text as bytes: in the local code page, in UTF-8, or in the
    // process-wide character-set mode.
    static std::string ToAcpText(const XMLCh* acText);
    static std::string ToUtf8Text(const XMLCh* acText);
    static std::string ToCurrentModeText(const XMLCh* acText);

    const std::u16string m_strKeyName;
    const std::u16string m_strTypeName;
    const std::u16string m_strValueName;

private:
    int32_t m_iDepth;
    uint8_t m_byKeepTolerances;
};

} // namespace mox

#endif
