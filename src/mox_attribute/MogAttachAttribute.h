// Attaching an attribute to the element that carries it through a "$RelElem"
// relation (the attribute is the master, the element the slave).
#ifndef MOG_ATTACH_ATTRIBUTE_H
#define MOG_ATTACH_ATTRIBUTE_H

#include "mox_model/object/KxmAttribute.h"

#include <cstdint>

namespace mox {

// A non-element-dependent attribute of a trimmed edge, loop, face use or
// shell goes to the element above it. *pbAttachedElemNotExist: there was no
// element to attach to; *pbAttrIsLinked (with bCheckLinked): the link existed.
// Either pointer may be null.
void MogAttachAttribute(const KxmSmartPtr<KxmElement>& pzElement, const KxmSmartPtr<KxmAttribute>& pzAttribute,
                        int32_t bCheckLinked, int32_t* pbAttachedElemNotExist, int32_t* pbAttrIsLinked);
// The same with the link check.
void MogAttachAttribute(const KxmSmartPtr<KxmElement>& pzElement, const KxmSmartPtr<KxmAttribute>& pzAttribute,
                        int32_t* pbAttachedElemNotExist, int32_t* pbAttrIsLinked);
// The same, and the element becomes the attribute's first related element.
void MogAttachFirstAttribute(const KxmSmartPtr<KxmElement>& pzElement, const KxmSmartPtr<KxmAttribute>& pzAttribute,
                             int32_t bCheckLinked, int32_t* pbAttachedElemNotExist, int32_t* pbAttrIsLinked);

} // namespace mox

#endif
