// The elements an attribute relates to under a key, as a plain array, for
// the camera functions of this directory.
#ifndef MOX_ATTRIBUTE_QOX3_PROPERTY_IMPL_H
#define MOX_ATTRIBUTE_QOX3_PROPERTY_IMPL_H

#include "mox_model/object/KxmPropertyKey.h"

#include <cstdint>

namespace mox {

class KxmAttribute;
class KxmElement;

// -1 (count 0, null array) when nothing is related under the key, else 0.
// *pppElement, when asked for, is a MogCallocMemory array of plain pointers
// (relations whose element is gone are passed over; the count says how many
// were stored); the caller frees it with MogFreeMemory.
int st_GetElementProperty(KxmAttribute* pzAttribute, const KxmPropertyKey& key, int32_t* pnElement,
                          KxmElement*** pppElement);

} // namespace mox

#endif
