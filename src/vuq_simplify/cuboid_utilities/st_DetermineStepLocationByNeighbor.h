// The position of a step wall along an axis from the neighbour STEdge.
#ifndef ST_DETERMINESTEPLOCATIONBYNEIGHBOR_H
#define ST_DETERMINESTEPLOCATIONBYNEIGHBOR_H

#include "hdr/ax_ElementRecord.h"

// Not built yet: refuses with AX_RC_NOT_AVAILABLE and an error record
// naming itself.
int st_DetermineStepLocationByNeighbor(const double adQ0[3], const double adQ1[3], AX_ELEMENT* pzSTEdge, int eAxis, double* pdStepPos);

#endif
