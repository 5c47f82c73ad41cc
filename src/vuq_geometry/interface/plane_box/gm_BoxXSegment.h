// Where the line of a segment enters and leaves an axis-aligned box, and
// which of those points lie on the segment.
#ifndef GM_BOX_X_SEGMENT_H
#define GM_BOX_X_SEGMENT_H

// adBox: minimum corner then maximum corner. Every output is optional:
// *pnFound the points found on the line (0, 1 or 2), *pnOnSegment how many
// of them lie on the segment (parameter t in (-underflow, 1 + underflow),
// t = 0 at adP0 and 1 at adP1); the first and second point with their t.
// 0; 11, 23 point comparisons; 12 "Wrong input: degenerate segment"; 13
// "Wrong input for the box"; 22 a line-face intersection; 24 a projection.
int gm_BoxXSegment(const double adTol[3], const double adBox[6], const double adP0[3], const double adP1[3],
                   int* pnFound, int* pnOnSegment, double adPnt1[3], double* pdT1, double adPnt2[3], double* pdT2);

#endif
