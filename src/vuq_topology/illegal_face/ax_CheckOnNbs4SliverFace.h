// Whether two facing curves of a sliver run on top of each other within its
// width, whether a single curve may vanish, and where a closed curve is
// divided for that test. adTol: coincident, underflow, fitting. Curves are
// borrowed; whatever is made inside is freed before return.
#ifndef AX_CHECK_ON_NBS_4_SLIVER_FACE_H
#define AX_CHECK_ON_NBS_4_SLIVER_FACE_H

#include "nurbs/zb/zb_types.h"

// *pbOnEachOther 1 and *pdGap the largest distance found when c1 and c2
// can be merged: both lie on each other, or the one lies on the other and
// what the shorter leaves uncovered of the longer is short (within the
// width) or removable; else 0 with the gap untouched (pdGap may be null).
// 0; 11, 12 the first tests; 21 the reversal; 22 the reversed test; 32, 33
// the covered piece; 12 its test; 23 the uncovered ends.
int ax_CheckOnNbs4SliverFace(const double adTol[3], double dWidth, NW_CURVE* pzC1, NW_CURVE* pzC2,
                             int* pbOnEachOther, double* pdGap);
// The same, and with bSingle a second chance for a lone pair: halves cut
// at c1's middle and its projection on c2 are tested against each other
// when the ends meet within twice the width. 1 null flag; 11 first test;
// 21, 22 ends; 23, 24 the middle; 31 to 34 the cuts; 41 to 44 the halves.
int ax_CheckOnNbs4SliverFace2(const double adTol[3], double dWidth, NW_CURVE* pzC1, NW_CURVE* pzC2, int bSingle,
                              int* pbOnEachOther, double* pdGap);
// *pbRemovable 1 for a curve shorter than twice the width, or one whose
// halves (cut at the point farthest from its start) coincide within the
// width. 0; 1 null flag; 11 length; 12 dividing parameter; 13 end
// parameter; 21 both cuts failed; 31 the duplicate test.
int ax_CheckRemovableOneNbc4SliverFace(const double adTol[3], double dWidth, NW_CURVE* pzCurve, int* pbRemovable);
// The parameter of the curve's point farthest from its start, and (pdDistance
// may be null) that distance. 0; 1 null argument; 12 order; 13 samples;
// 21 to 23 evaluations.
int ax_GetParameter2DivideClosedEdge(const double adTol[3], NW_CURVE* pzCurve, double* pdParam, double* pdDistance);

#endif
