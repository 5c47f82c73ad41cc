// Whether an attribute belongs to exactly the element it is given (rather
// than to the element above a sub-element).
#ifndef MOG_IS_ELM_DEPENDENT_ATTR_H
#define MOG_IS_ELM_DEPENDENT_ATTR_H

#include "mox_model/object/KxmAttribute.h"

#include <cstdint>

namespace mox {

// A note is element-dependent when it has one of the part/usage keys; every
// other type by the type table, whose second flag goes to
// *pbDependenceFlag (when given; 1 when the table gives none, 0 for notes).
void MogIsElmDependentAttr2(const KxmSmartPtr<KxmAttribute>& pzAttribute, int32_t* pbIsDependent,
                            int32_t* pbDependenceFlag);
void MogIsElmDependentAttr(const KxmSmartPtr<KxmAttribute>& pzAttribute, int32_t* pbIsDependent);

} // namespace mox

#endif
