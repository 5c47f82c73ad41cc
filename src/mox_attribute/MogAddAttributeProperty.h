// Adding and replacing the neutral-format-2 properties of an attribute.
#ifndef MOG_ADD_ATTRIBUTE_PROPERTY_H
#define MOG_ADD_ATTRIBUTE_PROPERTY_H

#include "mox_model/object/KxmAttribute.h"

#include <cstdint>

namespace mox {

// Appends (key, content); the content is stored in the memory form of the
// conversion mode (0: 80-byte lines, 1: one line, other: unchanged).
void MogAddAttributeProperty(const KxmSmartPtr<KxmAttribute>& pzAttr, const char* acKey, const char* acContent,
                             int32_t iConversion);
// A note property (type 6 only), stored as one line.
void MogAddNoteProperty(const KxmSmartPtr<KxmAttribute>& pzAttr, const char* acKey, const char* acContent);
// Replaces the content of the one property of the key in place, appends it
// when the key is absent; a key present more than once is refused.
void MogReplaceOneLineAttributeProperty(const KxmSmartPtr<KxmAttribute>& pzAttr, const char* acKey,
                                        const char* acContent, int32_t iConversion);

} // namespace mox

#endif
