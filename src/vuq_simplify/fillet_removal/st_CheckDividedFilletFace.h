// After a division: the faces with ids above the largest id from before
// are trimmed to their uv range and recognised again as fillet faces, then
// the body's fillet chains are rebuilt.
#ifndef ST_CHECKDIVIDEDFILLETFACE_H
#define ST_CHECKDIVIDEDFILLETFACE_H

#include "hdr/ax_ElementRecord.h"

#include <cstdint>

// dAngleTol in degrees. 0; 11 the faces; 12 a face id; 21 the trimming; 22
// the recognition; 31 the chains.
int st_CheckDividedFilletFace(_AX_BODY* pzBody, double dTol, double dMaxRadius, double dAngleTol,
                              int32_t iMaxFaceId);

#endif
