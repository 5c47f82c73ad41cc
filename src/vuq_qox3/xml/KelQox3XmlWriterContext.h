// How a neutral format 3 writer names the elements that other elements of
// the document refer to: an initial and the element's id number ("o12",
// "oi3"). Writers of comp-rep members give initials of their own to the
// element kinds of their members.
#ifndef KEL_QOX3_XML_WRITER_CONTEXT_H
#define KEL_QOX3_XML_WRITER_CONTEXT_H

#include "mox_model/object/KxmElement.h"
#include "mox_model/object/KxmSmartPtr.h"

#include <string>

namespace vuq {

class KelQox3XmlWriterContext {
public:
    KelQox3XmlWriterContext() = default;
    virtual ~KelQox3XmlWriterContext();

    // The first that fits: occurrence "o", attribute "a", occurrence tree
    // "t", comp rep "r", component "c", occurrence instance "oi", else "u".
    virtual std::string GetElementInitial(const mox::KxmSmartPtr<mox::KxmElement>& pElem) const;
    // The initial and the id number in decimal. "!pElem.IsNull()".
    std::string GetElementIdText(const mox::KxmSmartPtr<mox::KxmElement>& pElem) const;
};

} // namespace vuq

#endif
