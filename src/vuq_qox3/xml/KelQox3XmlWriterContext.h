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
    // The number a document names the element by: its element id, except
    // for an attribute without a positive one (the kernel leaves the model's
    // attributes read from a file unnumbered), which takes the smallest
    // numbers that the other attributes of its owner leave free, in the
    // owner's order, the written ones before the hidden ones. So every
    // write names it alike, and the reader, which registers only numbers
    // above 0, finds it. "!pElem.IsNull()".
    static int32_t GetElementIdNumber(const mox::KxmSmartPtr<mox::KxmElement>& pElem);
};

} // namespace vuq

#endif
