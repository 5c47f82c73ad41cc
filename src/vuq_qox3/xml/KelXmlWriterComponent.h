// The "Component" element of a component written into the document, and
// the "ComponentRef" element of one that lives in a file of its own.
#ifndef KEL_XML_WRITER_COMPONENT_H
#define KEL_XML_WRITER_COMPONENT_H

#include "mox_model/object/KxmComponent.h"
#include "vuq_qox3/xml/KelElementBase.h"
#include "vuq_qox3/xml/KelQox3XmlWriter.h"

#include <cstdint>
#include <string>
#include <vector>

namespace vuq {

class KelXmlWriterOccTree;

class KelXmlWriterComponent : public KelElementBase {
public:
    // One occurrence-tree writer per tree of the component, numbered from 1.
    KelXmlWriterComponent(const mox::KxmComponentPtr& pzComponent, int32_t iNumber);
    ~KelXmlWriterComponent() override;

    // Properties, "Rep" per comp rep, "RepRelations", "OccTree" per tree,
    // attributes, aliases. "pWriter != 0".
    void WriteComponent(KelQox3XmlWriter* pWriter);
    // "ComponentRef" with the component's "$PersistId" or "$PermanentId"
    // text (as the operator asks) and the file path. "pWriter != 0",
    // "pzOperator != 0", "!strPermanentId.empty()".
    void WriteComponentReference(KelQox3XmlWriter* pWriter, const std::string& strFilePath,
                                 KelQox3XmlWriter::ComponentFileOperator* pzOperator);
    // "Equality" per equality relation among the component's comp reps;
    // nothing when there is none.
    static void WriteCompRepRelations(KelQox3XmlWriter* pWriter, const mox::KxmComponentPtr& pzComponent);

private:
    mox::KxmComponentPtr m_pzComponent;
    std::vector<KelElementPtr<KelXmlWriterOccTree>> m_vpzOccTreeWriter;
};

} // namespace vuq

#endif
