// Reading the neutral-format-2 properties of an attribute as plain arrays.
// Arrays and strings come from MogCallocMemory; the caller frees them with
// MogFreePointerArray (arrays) or MogFreeMemory (single strings).
#ifndef MOG_GET_ATTRIBUTE_ALL_PROPERTY_H
#define MOG_GET_ATTRIBUTE_ALL_PROPERTY_H

#include "mox_model/object/KxmAttribute.h"

#include <cstdint>

namespace mox {

// Every property in order, values in one-line form by the type's rule.
// Each out pointer may be null; no properties give 0 and null arrays.
void MogGetAttributeAllProperty(const KxmSmartPtr<KxmAttribute>& pzAttr, int32_t* pnCount, char*** pppKeys,
                                char*** pppValues);
// The values of the properties with the key, by the type's line rule.
void MogGetAttributeOneProperty(const KxmSmartPtr<KxmAttribute>& pzAttr, const char* acKey, int32_t* pnCount,
                                char*** pppValues);
// The same with the line rule given; *pppValues is null when nothing matched.
void MogGetAttributeOneProperty2(const KxmSmartPtr<KxmAttribute>& pzAttr, const char* acKey,
                                 int32_t bKeep1LineLength, int32_t* pnCount, char*** pppValues);
// Whether the key exists and, with a buffer of nBufferSize > 0 bytes, its
// first value cut to nBufferSize - 1 bytes and terminated.
void MogGetAttributeOneProperty2(const KxmSmartPtr<KxmAttribute>& pzAttr, const char* acKey, int32_t nBufferSize,
                                 int32_t* pbFound, char* pcBuffer);

} // namespace mox

#endif
