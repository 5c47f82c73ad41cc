// The angle of the surfaces between fillets adjusted.
#ifndef SP_ADJUST_ANGLE4_SURFACE_BETWEEN_FILLET_ALL_H
#define SP_ADJUST_ANGLE4_SURFACE_BETWEEN_FILLET_ALL_H

#include "hdr/ax_ElementRecord.h"

#include <cstdint>

int sp_AdjustAngle4SurfaceBetweenFilletAll(AX_ELEMENT* pzBody, int nFillet, AX_ELEMENT* const* apzFillet);

#endif
