// Conversions of a colour value of any kind into the plain forms of the other
// kinds. Simpler kinds are widened with the caller's defaults.
#ifndef KXM_MATERIAL_COLOR_CONVERT_H
#define KXM_MATERIAL_COLOR_CONVERT_H

#include "mox_model/scope/KxmMaterialColor.h"

namespace mox {

// Every output must be given ("NULL input").
void MogConvertMaterialColorToRgba(const MogMaterialColor& zValue, double adRgba[NUM_VALUE_RGBA]);
void MogConvertMaterialColorToRgb(const MogMaterialColor& zValue, double adRgb[NUM_VALUE_RGB]);
void MogConvertMaterialColorToAlpha(const MogMaterialColor& zValue, double* pdAlpha);
void MogConvertMaterialColorToMaterialStrength(const MogMaterialColor& zValue, double dS3Default, double dS4Default,
                                               double dShininessDefault,
                                               double adMaterialStrength[NUM_VALUE_MAT_STRENGTH]);
void MogConvertMaterialColorToMaterialRgba(const MogMaterialColor& zValue, const double adC3Default[NUM_VALUE_RGBA],
                                           const double adC4Default[NUM_VALUE_RGBA], double dShininessDefault,
                                           double adMaterialRgba[NUM_VALUE_MAT_RGBA]);

} // namespace mox

#endif
