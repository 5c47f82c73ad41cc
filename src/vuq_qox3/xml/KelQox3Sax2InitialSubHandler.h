// The base of the initial sub-handlers of the format-3 reader, the bottom
// of the handler stack of a parse: it reads the root element's attributes
// and holds the sub-handler of the "Head" element.
#ifndef KEL_QOX3_SAX2_INITIAL_SUB_HANDLER_H
#define KEL_QOX3_SAX2_INITIAL_SUB_HANDLER_H

#include "vuq_qox3/xml/KelHeaderSubHandler.h"
#include "vuq_qox3/xml/KelQox3Sax2SubHandler.h"

#include <string>

namespace mox {

class KelQox3XmlReader;

class KelQox3Sax2InitialSubHandler : public KelQox3Sax2SubHandler {
public:
    // The reader is not owned.
    explicit KelQox3Sax2InitialSubHandler(KelQox3XmlReader* pzReader);
    ~KelQox3Sax2InitialSubHandler() override;

protected:
    // "version": checked and kept by the reader (a document later than the
    // reader's version is refused); "productId": the reader's product id.
    // Absent attributes leave the reader's values as they are.
    void StartQox3(const XERCES_CPP_NAMESPACE::Attributes& zAttributes);

    const std::u16string m_strQox3Name;
    const std::u16string m_strHeadName;
    const std::u16string m_strVersionName;
    const std::u16string m_strProductIdName;
    // Returned for "Head" by the derived sub-handlers.
    KelHeaderSubHandler m_zHeaderSubHandler;
    KelQox3XmlReader* m_pzReader;
};

} // namespace mox

#endif
