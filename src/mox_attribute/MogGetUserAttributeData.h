// Reading and changing the data of a user attribute (type 23). Strings
// handed out come from MogCallocMemory; the caller frees them with
// MogFreeMemory.
#ifndef MOG_GET_USER_ATTRIBUTE_DATA_H
#define MOG_GET_USER_ATTRIBUTE_DATA_H

#include "mox_model/object/KxmAttribute.h"

#include <cstdint>

namespace mox {

// Each out pointer may be null; an item not asked for is not looked for. A
// missing value type or key throws "Not Found"; the value lines are joined
// with line feeds (null without any), the subtype is null when absent. A
// value type text that is no number reads as 0.
void MogGetUserAttributeData(const KxmSmartPtr<KxmAttribute>& pzAttr, int32_t* piType, char** ppKey,
                             char** ppValue, char** ppSubtype);
// Without the subtype; the value type must exist even when piType is null.
void MogGetUserAttributeData(const KxmSmartPtr<KxmAttribute>& pzAttr, int32_t* piType, char** ppKey,
                             char** ppValue);
// Rewrites the data in their standard order; a null key, value or subtype
// and a value type of -1 keep the present item.
void MogModifyUserAttributeData(const KxmSmartPtr<KxmAttribute>& pzAttr, const char* acKey, int32_t iType,
                                const char* acValue, const char* acSubtype);

} // namespace mox

#endif
