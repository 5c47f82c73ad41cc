// Creating an attribute where its elements live and attaching it to them.
#ifndef MOG_CREATE_ATTRIBUTE_WITH_REL_ELM_H
#define MOG_CREATE_ATTRIBUTE_WITH_REL_ELM_H

#include "mox_model/object/KxmAttribute.h"
#include "mox_model/object/KxmModelSession.h"

#include <cstdint>

namespace mox {

// The attribute goes to the body the elements share, else to the model's own
// component (also for assembly-level elements, which may not be mixed with
// others), and is attached to every element in order. ppzAttr may be null.
void MogCreateAttributeWithRelElm(int32_t iAttrType, int32_t nCount, const KxmSmartPtr<KxmElement>* apzElement,
                                  const KxmModelSessionPtr& pzModel, KxmSmartPtr<KxmAttribute>* ppzAttr);

// A new attribute of the owner, attached to every element in order; a
// failure deletes it again. ppzAttr may be null.
void MogCreateAttributeWithRelElm2(int32_t iAttrType, const KxmSmartPtr<KxmElementOwner>& pzOwner, int32_t nCount,
                                   const KxmSmartPtr<KxmElement>* apzElement, KxmSmartPtr<KxmAttribute>* ppzAttr);

} // namespace mox

#endif
