// Whether the face is a fillet face under relaxed limits in the selected
// direction; a fillet face gets its attribute.
// A least form until its own work is built: it refuses.
#ifndef SP_PRESUMEFACETOBEFILLET2_H
#define SP_PRESUMEFACETOBEFILLET2_H

#include "hdr/ax_ElementRecord.h"

// AX_RC_NOT_AVAILABLE, the outputs cleared.
int sp_PresumeFaceToBeFillet2(AX_ELEMENT* pzFace, double dTol, double dMaxRadius, double dAngleTol, int eDirection,
                              int bOptionFreeEdges, int* pbIsFillet, double* pdTolOut, double* pdMaxRadiusOut,
                              double* pdAngleTolOut);

#endif
