// Breaks the fillet faces that have several adjacent faces; count and id
// array may be null.
// Refuses until it is built (AX_RC_NOT_AVAILABLE).
#ifndef SP_BREAKFILLETFACESWITHMULTIADJACENTFACESINBODY_H
#define SP_BREAKFILLETFACESWITHMULTIADJACENTFACESINBODY_H

#include "hdr/ax_ElementRecord.h"

int sp_BreakFilletFacesWithMultiAdjacentFacesInBody(AX_ELEMENT* pzBody, int* pnFillet, int** paiFilletId, double dTol,
                                                     double dMaxRadius, double dAngleTol);

#endif
