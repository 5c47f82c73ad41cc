// The body of an element: the component representation that holds it.
#ifndef MOG_GET_ELEMENT_BODY_H
#define MOG_GET_ELEMENT_BODY_H

#include "mox_model/object/KxmElement.h"

#include <cstdint>

namespace mox {

class KxmCompRep;

// *ppzCompRep is cleared, then set to the element's representation when it
// has one. *pbIsModelAttribute: an attribute not held by a representation;
// *pbIsBrepElement is cleared for assembly-level and other non-B-rep
// elements (a representation itself is its own body).
void MogGetElementBody(const KxmSmartPtr<KxmElement>& pzElement, KxmSmartPtr<KxmCompRep>* ppzCompRep,
                       bool* pbIsModelAttribute, bool* pbIsBrepElement);
// Whether the body of an element of this object type code is the element's
// owner itself, as MogGetElementBody finds it (the owner must be a
// representation).
bool MogIsBodyTheOwnerOfTypeCode(uint8_t uCode);
// The body all the elements share; none (with the matching flag cleared)
// when one of them is no B-rep element or two bodies differ.
void MogGetElementCommonBody(int32_t nCount, const KxmSmartPtr<KxmElement>* apzElement,
                             KxmSmartPtr<KxmCompRep>* ppzCompRep, bool* pbCommonParentBodyExist,
                             bool* pbIsBrepElement);

} // namespace mox

#endif
