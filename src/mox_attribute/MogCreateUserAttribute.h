// Creating user attributes (type 23): a key, a value type 0..5, a value of
// one or more lines and an optional subtype, kept as neutral-format-2
// properties "USER_VALUE_TYPE", "USER_KEY", "USER_VALUE" (one per line) and
// "USER_SUBTYPE".
#ifndef MOG_CREATE_USER_ATTRIBUTE_H
#define MOG_CREATE_USER_ATTRIBUTE_H

#include "mox_model/object/KxmAttribute.h"

#include <cstdint>

namespace mox {

class KxmElementOwner;

// A new user attribute in the owner, attached to nothing. ppzAttr may be null.
void MogCreateUserAttribute(const KxmSmartPtr<KxmElementOwner>& pzOwner, int32_t iType, const char* acKey,
                            const char* acValue, KxmSmartPtr<KxmAttribute>* ppzAttr);
// Appends the user-attribute properties (older ones stay). A null value or
// subtype writes none; value type 3 stores any value but "0" as "1".
void MogSetUserAttributeData(const KxmSmartPtr<KxmAttribute>& pzAttr, int32_t iType, const char* acKey,
                             const char* acValue, const char* acSubtype);
// A user attribute of the model: made in the model's own component, and for
// a representation or occurrence tree attached to the component holding it.
void MogCreateModelUserAttribute(const KxmSmartPtr<KxmElement>& pzElement, int32_t iType, const char* acKey,
                                 const char* acValue, KxmSmartPtr<KxmAttribute>* ppzAttr);

} // namespace mox

#endif
