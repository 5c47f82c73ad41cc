// Material colours kept as properties of a legacy attribute (the object
// header of a KxmAttribute), addressed by a property key such as "$Color".
// 0, or 99 with one record under the function's name.
#ifndef AX_HANDLE_ATTRIBUTE_MATERIAL_COLOR_H
#define AX_HANDLE_ATTRIBUTE_MATERIAL_COLOR_H

#include "hdr/ax_ElementRecord.h"

#include "mox_model/scope/KxmMaterialColor.h"

namespace mox {
class KxmPropertyKey;
}

// *pbFound 1 with the colour copied whole, or 0 when the attribute has no
// such property. "NULL pointer" for a null argument or no live attribute.
int ax_GetAttributeMaterialColor(AX_ELEMENT* pzAttr, const mox::KxmPropertyKey& key, mox::MogMaterialColor* pzColor,
                                 int* pbFound);
int ax_SetAttributeMaterialColor(AX_ELEMENT* pzAttr, const mox::KxmPropertyKey& key,
                                 const mox::MogMaterialColor* pzColor);
// A legacy colour id as plain RGB; -1 removes the property. An id below -1
// or missing from the colour table: "ax_ConvertQox2ColorIdToMaterialColorRgb".
int ax_SetAttributeMaterialColorRgb(AX_ELEMENT* pzAttr, const mox::KxmPropertyKey& key, int iColorId);

#endif
