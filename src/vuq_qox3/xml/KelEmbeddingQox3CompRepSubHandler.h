// Copies the representation content of a temporary format-3 document into
// the document being written: every child of the "QOX3"/"Rep" element
// other than "Properties", with all its content, each followed by a line
// feed. The root, the "Rep" element itself, its "Properties" and everything
// outside "Rep" are not copied. The comp-rep writers open the "Rep"
// element themselves, write its properties, run the copy and close it.
#ifndef KEL_EMBEDDING_QOX3_COMP_REP_SUB_HANDLER_H
#define KEL_EMBEDDING_QOX3_COMP_REP_SUB_HANDLER_H

#include "vuq_qox3/xml/KelCopyingSubHandler.h"
#include "vuq_qox3/xml/KelXmlReader.h"

#include <cstdint>
#include <iosfwd>
#include <string>

namespace vuq {
class KelQox3XmlWriter;
}

namespace mox {

class KelEmbeddingQox3CompRepSubHandler : public KelCopyingSubHandler {
public:
    // Makes the initial sub-handler of the copy over the writer's output
    // stream. Mode 1 (UTF-8) for documents of version 3.1 and later, else 0.
    class Factory : public KelSax2InitialSubHandlerFactory {
    public:
        Factory(vuq::KelQox3XmlWriter* pzWriter, uint8_t byCharSetMode);
        KelQox3Sax2SubHandler* CreateInitialSubHandler() override;

    private:
        vuq::KelQox3XmlWriter* m_pzWriter; // not owned
        uint8_t m_byCharSetMode;
    };

    KelEmbeddingQox3CompRepSubHandler(std::ostream& zStream, uint8_t byCharSetMode);
    ~KelEmbeddingQox3CompRepSubHandler() override;

    void StartHandler() override;

protected:
    void OnPreCopyStartElement(const XMLCh* acQName) override;
    void OnPostCopyEndElement(const XMLCh* acQName) override;

private:
    // The depths of the elements that steer the copy.
    enum : int32_t { ROOT_DEPTH = 1, REP_DEPTH = 2, CONTENT_DEPTH = 3 };

    const std::u16string m_strQox3Name;
    const std::u16string m_strRepName;
    const std::u16string m_strPropertiesName;
    bool m_bInRoot;
    bool m_bInRep;
};

} // namespace mox

#endif
