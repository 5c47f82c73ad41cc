// The gap tolerance of the unstitching steps: the larger of the point
// tolerance and the maximum tolerance CoincidentMaxTolerance.
#ifndef ST_GAP_TOLERANCE_H
#define ST_GAP_TOLERANCE_H

// 0; 1 calculation tolerances; 2 the maximum, 3 the point tolerance.
int st_GapTolerance(double adTol[3], double* pdGapTol);

#endif
