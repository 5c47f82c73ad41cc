// Stores a material colour as a property of an object-model element, as the
// session's shared instance of that value.
#ifndef AX_SET_ELEMENT_MATERIAL_COLOR_PROPERTY_H
#define AX_SET_ELEMENT_MATERIAL_COLOR_PROPERTY_H

#include "mox_model/object/KxmSmartPtr.h"
#include "mox_model/scope/KxmMaterialColor.h"

namespace mox {
class KxmElement;
class KxmPropertyKey;
} // namespace mox

// Under "$Color". 0, or 99 (record under the function's name) for a null
// element, an element outside a session or a colour of an unknown kind.
int ax_SetElementMaterialColorProperty(const mox::KxmSmartPtr<mox::KxmElement>& pzElement,
                                       const mox::MogMaterialColor& zColor);
// Under the given key.
int ax_SetElementMaterialColorProperty(const mox::KxmSmartPtr<mox::KxmElement>& pzElement,
                                       const mox::KxmPropertyKey& key, const mox::MogMaterialColor& zColor);

#endif
