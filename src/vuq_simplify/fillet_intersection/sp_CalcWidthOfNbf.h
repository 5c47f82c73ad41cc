// The width of a fillet face's surface.
#ifndef SP_CALC_WIDTH_OF_NBF_H
#define SP_CALC_WIDTH_OF_NBF_H

#include "hdr/ax_ElementRecord.h"

// 1.5 times the longest non-degenerate boundary curve of the surface among
// those running in the direction: 0 the curves of constant v (0 when v has
// poles at both ends), 1 those of constant u (0 when u has poles at both
// ends), any other value all four. When every one of them is flagged
// degenerate (the flag is a box size, not a collapse) the longest of them
// counts, if it has a length. 0; 1 "NULL pointer"; 11 the surface; 12 the
// pole test; 21 a boundary curve, or none measurable ("Strange surface
// shape", width -1.5); 22 a length.
int sp_CalcWidthOfNbf(const double adTol[3], AX_ELEMENT* pzFace, int iDirection, double* pdWidth);

#endif
