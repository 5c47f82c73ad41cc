// Whether the face is a fillet face under relaxed limits, both directions;
// a fillet face gets its attribute.
// A least form until its own work is built: it refuses.
#ifndef SP_PRESUMEFACETOBEFILLET_H
#define SP_PRESUMEFACETOBEFILLET_H

#include "hdr/ax_ElementRecord.h"

// AX_RC_NOT_AVAILABLE, the outputs cleared.
int sp_PresumeFaceToBeFillet(AX_ELEMENT* pzFace, double dTol, double dMaxRadius, double dAngleTol, int* pbIsFillet,
                             double* pdTolOut, double* pdMaxRadiusOut, double* pdAngleTolOut);

#endif
