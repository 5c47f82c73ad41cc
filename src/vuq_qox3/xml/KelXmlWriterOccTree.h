// The "OccTree" element of one occurrence tree: its properties, the root
// "Occ" with every occurrence nested in its parent, its attributes and
// aliases.
#ifndef KEL_XML_WRITER_OCC_TREE_H
#define KEL_XML_WRITER_OCC_TREE_H

#include "mox_model/rep/KxmOccTree.h"
#include "vuq_qox3/xml/KelElementBase.h"

#include <cstdint>

namespace vuq {

class KelQox3XmlWriter;

class KelXmlWriterOccTree : public KelElementBase {
public:
    KelXmlWriterOccTree(const mox::KxmOccTreePtr& pzOccTree, int32_t iNumber);
    ~KelXmlWriterOccTree() override;

    // Below version 3.3 child instances without base instance and without
    // "$Xform" get an identity "$Xform" first (not the direct children of a
    // model tree's root): the model is changed. "pWriter != 0".
    virtual void WriteElement(KelQox3XmlWriter* pWriter);

private:
    mox::KxmOccTreePtr m_pzOccTree;
};

} // namespace vuq

#endif
