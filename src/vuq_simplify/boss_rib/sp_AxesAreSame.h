// Whether two axes (a point and a direction each, with the faces around
// them) are one line.
#ifndef SP_AXES_ARE_SAME_H
#define SP_AXES_ARE_SAME_H

#include "hdr/ax_ElementRecord.h"

// Each axis is measured over the axial range of its faces (at its point
// when it has none): the same when both ranges' ends lie within dDistTol
// of the other line and the directions, either sense, differ by less than
// dAngleTol degrees. *pbSame 1 then, else 0. 0; 99 after an error record
// ("pbSame != 0" for a null flag, a null argument or a zero direction).
int sp_AxesAreSame(const double adTol[3], double dDistTol, double dAngleTol, const double adPoint1[3],
                   const double adDir1[3], int nFace1, AX_ELEMENT* const* apzFace1, const double adPoint2[3],
                   const double adDir2[3], int nFace2, AX_ELEMENT* const* apzFace2, int* pbSame);

#endif
