// The boundary length of a face or of the faces of an S-face; -1 while refused.
// Not built yet: refuses with AX_RC_NOT_AVAILABLE and an error record
// naming itself.
#ifndef ST_CALC_SFACE_BOUNDARY_LENGTH_H
#define ST_CALC_SFACE_BOUNDARY_LENGTH_H

#include "hdr/ax_ElementRecord.h"

double st_CalcSFaceBoundaryLength(AX_ELEMENT* pzElement);

#endif
