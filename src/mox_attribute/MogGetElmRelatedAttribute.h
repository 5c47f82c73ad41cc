// The attributes related to an element: those whose "$RelElem" relations
// have the element as slave, or, on the model's own component, its own
// attributes that relate to no element.
#ifndef MOG_GET_ELM_RELATED_ATTRIBUTE_H
#define MOG_GET_ELM_RELATED_ATTRIBUTE_H

#include "mox_model/object/KxmAttribute.h"

#include <cstdint>
#include <vector>

namespace mox {

// Appends (never clears) the attributes of the type, in relation order.
// Throws "!pzElement.IsNull()" / "pzAttributeArray != NULL".
void MogGetElmRelatedAttribute(const KxmSmartPtr<KxmElement>& pzElement, int32_t iAttributeType,
                               std::vector<KxmSmartPtr<KxmAttribute>>* pzAttributeArray);
// The same for user attributes (AX_USER_ATTR).
void MogGetElmRelatedAttribute(const KxmSmartPtr<KxmElement>& pzElement,
                               std::vector<KxmSmartPtr<KxmAttribute>>* pzAttributeArray);

} // namespace mox

#endif
