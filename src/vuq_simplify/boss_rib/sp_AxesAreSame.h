// Whether two axes (a point and a direction each) are one line.
#ifndef SP_AXES_ARE_SAME_H
#define SP_AXES_ARE_SAME_H

#include "hdr/ax_ElementRecord.h"

// The same when the directions are parallel (either sense) within
// dAngleTol degrees and each point lies within dDistTol of the other
// line. The faces of each axis are not looked at by this form. 0; 1 a null
// argument ("pbSame != 0" for the output) or a zero direction; 99 after an
// exception.
int sp_AxesAreSame(const double adTol[3], double dDistTol, double dAngleTol, const double adPoint1[3],
                   const double adDir1[3], int nFace1, AX_ELEMENT* const* apzFace1, const double adPoint2[3],
                   const double adDir2[3], int nFace2, AX_ELEMENT* const* apzFace2, int* pbSame);

#endif
