// Material colours put together from two: the RGB part of one with the
// alpha part of another, for the display-attribute assignments.
#ifndef ST_MATERIAL_MIX_H
#define ST_MATERIAL_MIX_H

#include "vuq_utility/ax_ConvertMaterialColor.h"

// The target's colour takes the source's RGB: with the target's own alpha
// when the target has a colour (RGBA, its other values kept), else the RGB
// alone (the source's other values). 0 or the conversion's code.
int st_TakeRgb(const AX_MATERIAL_COLOR& zSource, const AX_MATERIAL_COLOR* pzTarget, AX_MATERIAL_COLOR* pzOut);
// The same for the alpha part: with the target's own RGB (RGBA), else the
// alpha alone.
int st_TakeAlpha(const AX_MATERIAL_COLOR& zSource, const AX_MATERIAL_COLOR* pzTarget, AX_MATERIAL_COLOR* pzOut);

#endif
