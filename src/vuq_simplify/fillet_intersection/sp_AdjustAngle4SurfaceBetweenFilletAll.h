// Difference angles along the sides of fillets that run beside other
// fillets, stored on the side uv curves for the reference surfaces built
// between fillets.
#ifndef SP_ADJUST_ANGLE4_SURFACE_BETWEEN_FILLET_ALL_H
#define SP_ADJUST_ANGLE4_SURFACE_BETWEEN_FILLET_ALL_H

#include "hdr/ax_ElementRecord.h"

// Radians on the uv curve's format-3 element, at its own start and end.
#define SP_KEY_DIFF_ANGLE_STA "$DiffAngleSta"
#define SP_KEY_DIFF_ANGLE_END "$DiffAngleEnd"

// nFillet < 0: every fillet attribute of the body. A failed fillet is
// logged and writes no angle. 0; 99 when the body's fillets cannot be
// listed or on an exception.
int sp_AdjustAngle4SurfaceBetweenFilletAll(AX_ELEMENT* pzBody, int nFillet, AX_ELEMENT* const* apzFillet);

// adAngle[0] the start angle, adAngle[1] the end angle. 0 both found; 1
// no start angle; 2 no end angle (adAngle[0] written); 99 no format-3
// element or an exception.
int sp_GetDiffAngleFromUvc(AX_ELEMENT* pzUvc, double adAngle[2]);

#endif
