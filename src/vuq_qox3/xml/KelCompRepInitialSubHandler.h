// The initial sub-handler of a comp-rep document: the root's attributes,
// then the one "Rep" element, which the comp-rep reader of the rep's type
// (or the default reader) reads into the given comp rep. A second "Rep" is
// ignored. Of the "Head" only the colours are read (the session's hatching
// patterns are registered under their own ids).
#ifndef KEL_COMP_REP_INITIAL_SUB_HANDLER_H
#define KEL_COMP_REP_INITIAL_SUB_HANDLER_H

#include "mox_model/rep/KxmCompRep.h"
#include "vuq_qox3/xml/KelQox3Sax2InitialSubHandler.h"

#include <cstdint>
#include <string>

namespace mox {

class KelCompRepSubHandler;

class KelCompRepInitialSubHandler : public KelQox3Sax2InitialSubHandler {
public:
    // Where the document stands.
    enum State : int32_t { BEFORE_ROOT = 0, IN_ROOT = 1, AFTER_HEAD = 2, AFTER_REP = 3 };

    KelCompRepInitialSubHandler(const KxmSmartPtr<KxmCompRep>& pzCompRep, KelQox3XmlReader* pzReader);
    ~KelCompRepInitialSubHandler() override;

    // Registers the comp rep's owner component under its element id, so
    // that references to it inside the document resolve.
    void StartHandler() override;
    KelQox3Sax2SubHandler* StartElement(const XMLCh* acUri, const XMLCh* acLocalName, const XMLCh* acQName,
                                        const XERCES_CPP_NAMESPACE::Attributes& zAttributes) override;
    void EndElement(const XMLCh* acUri, const XMLCh* acLocalName, const XMLCh* acQName) override;

    // The sub-handler of the "Rep" element. Without a "type" the comp rep's
    // own type is used, with the sub file named after its component and rep.
    KelCompRepSubHandler* StartCompRep(const XMLCh* acQName, const XERCES_CPP_NAMESPACE::Attributes& zAttributes);

    int32_t GetState() const { return m_iState; }

private:
    int32_t m_iState;
    KxmSmartPtr<KxmCompRep> m_pzCompRep;
    const std::u16string m_strRepName;
    const std::u16string m_strIdName;
    const std::u16string m_strFileName;
};

} // namespace mox

#endif
