// Lengths of loops and of their UV curves, measured on the edges' curves.
#ifndef AX_CALCULATE_LOOP_LENGTH_H
#define AX_CALCULATE_LOOP_LENGTH_H

#include "hdr/ax_ElementRecord.h"

// Adds the lengths of the loop's UV curves to *pdLength. 0, or the code of
// the walk over the UV curves (1 "NULL pointer", 2 "ax_CalculateUvcLength").
int ax_CalculateLoopLength(AX_ELEMENT* pzLoop, double* pdLength);
// The length of the UV curve's edge curve. 1 "NULL pointer"; 11 edge; 12
// curve; 13 length.
int ax_CalculateUvcLength(AX_ELEMENT* pzUvc, double* pdLength);

#endif
