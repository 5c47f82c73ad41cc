// Trimmed surfaces whose radius of curvature falls below the model's
// minimum approximated again, trimmed to their faces or recalculated, with
// the value of switch 155 RECALC_HIGH_CURVATURE_SRF as the repair's options.
#ifndef AX_RECALC_HIGH_CURVATURE_SURFACE_ALL_H
#define AX_RECALC_HIGH_CURVATURE_SURFACE_ALL_H

#include "hdr/ax_ElementRecord.h"

// Every loaded body of the current model, error mode 0. 0 or the walk's
// own code.
int ax_RecalcHighCurvatureSurfaceAll();
// Every trimmed surface of the body, each found again by its id before it
// is repaired, error mode 0. 0; 1 "NULL pointer"; else the walk's own code.
int ax_RecalcHighCurvatureSurfaceInBody(AX_ELEMENT* pzBody);
// The same after a surface extension: the trimming to the faces is left
// out.
int ax_RecalcHighCurvatureSurfaceAfterExtensionInBody(AX_ELEMENT* pzBody);

#endif
