// How far the neighbours of an S-face's STEdges limit its plane range.
#ifndef ST_GETLIMITEDBNDBOXBYNEIGHBORSTEDGE_H
#define ST_GETLIMITEDBNDBOXBYNEIGHBORSTEDGE_H

#include "hdr/ax_ElementRecord.h"

// abValid: limited at the lower and at the upper end of the range, with
// the limits in aadInterval. 0 or 99. Not built yet: refuses with
// AX_RC_NOT_AVAILABLE and an error record naming itself.
int st_GetLimitedBndBoxByNeighborSTEdge(int eAxis, int nSTEdge, AX_ELEMENT* const* apzSTEdge, bool abValid[2],
                                        double aadInterval[2][2]);

#endif
