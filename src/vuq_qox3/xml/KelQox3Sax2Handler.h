// The SAX2 handler of one parse: a stack of sub-handlers, bottom first. Each
// event goes to the sub-handler on top; a sub-handler that returns another
// one from StartElement hands that element over to it for the element's
// duration. Popped sub-handlers are not deleted here: they belong to whoever
// made them.
//
// A KxuException of a sub-handler is recorded on the error stack under the
// callback's name and ends the parse as a SAX exception with its message.
// External entities are refused with a SAX exception naming the entity.
#ifndef KEL_QOX3_SAX2_HANDLER_H
#define KEL_QOX3_SAX2_HANDLER_H

#include <xercesc/sax2/DefaultHandler.hpp>

#include <cstdint>
#include <memory>
#include <vector>

namespace mox {

class KelQox3Sax2SubHandler;

class KelQox3Sax2Handler : public XERCES_CPP_NAMESPACE::DefaultHandler {
public:
    // Takes the initial sub-handler (may be null: nothing is read).
    explicit KelQox3Sax2Handler(KelQox3Sax2SubHandler* pzInitialSubHandler);
    KelQox3Sax2Handler(const KelQox3Sax2Handler&) = delete;
    KelQox3Sax2Handler& operator=(const KelQox3Sax2Handler&) = delete;
    ~KelQox3Sax2Handler() override;

    // While set, every sub-handler that receives an element start is told
    // to keep the tolerances it reads.
    void SetKeepTolerancesFlag(bool bOn) { m_byKeepTolerances = bOn ? 1 : 0; }

    void startDocument() override;
    void endDocument() override;
    void startElement(const XMLCh* const acUri, const XMLCh* const acLocalName, const XMLCh* const acQName,
                      const XERCES_CPP_NAMESPACE::Attributes& zAttributes) override;
    void endElement(const XMLCh* const acUri, const XMLCh* const acLocalName, const XMLCh* const acQName) override;
    void characters(const XMLCh* const acChars, const XMLSize_t nLength) override;

    // Documents never bring in outside text: every external entity (general
    // or parameter) is refused.
    XERCES_CPP_NAMESPACE::InputSource* resolveEntity(const XMLCh* const acPublicId, const XMLCh* const acSystemId) override;

    // The depth of the stack, for tests of the dispatch.
    size_t GetStackSize() const { return m_zHandlerStack.size(); }

private:
    std::unique_ptr<KelQox3Sax2SubHandler> m_pzInitialSubHandler;
    std::vector<KelQox3Sax2SubHandler*> m_zHandlerStack;
    uint8_t m_byKeepTolerances;
};

} // namespace mox

#endif
