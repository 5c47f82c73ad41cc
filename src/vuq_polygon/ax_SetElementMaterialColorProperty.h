// Stores a material colour as a property of an object-model element, as the
// session's shared instance of that value; a colour of kind 0 (no colour)
// removes the property instead.
#ifndef AX_SET_ELEMENT_MATERIAL_COLOR_PROPERTY_H
#define AX_SET_ELEMENT_MATERIAL_COLOR_PROPERTY_H

#include "mox_model/object/KxmPropertyKey.h"
#include "mox_model/object/KxmSmartPtr.h"
#include "mox_model/scope/KxmMaterialColor.h"

namespace mox {
class KxmElement;
} // namespace mox

// Under "$Color". 0, or 99 (record under the function's name) for a null
// element ("NULL pointer"), an element outside a session or a colour of an
// unknown kind. Removing an absent colour is not a failure.
int ax_SetElementMaterialColorProperty(const mox::KxmSmartPtr<mox::KxmElement>& pzElement,
                                       const mox::MogMaterialColor& zColor);
// The same under the given key (such as a path below "$Color").
int ax_SetElementMaterialColorPropertyByKey(const mox::KxmSmartPtr<mox::KxmElement>& pzElement,
                                            const mox::KxmPropertyKey& key, const mox::MogMaterialColor& zColor);

inline int ax_SetElementMaterialColorProperty(const mox::KxmSmartPtr<mox::KxmElement>& pzElement,
                                              const mox::KxmPropertyKey& key, const mox::MogMaterialColor& zColor)
{
    return ax_SetElementMaterialColorPropertyByKey(pzElement, key, zColor);
}

#endif
