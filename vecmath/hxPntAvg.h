// Average of a set of 3D points.
#ifndef HX_PNT_AVG_H
#define HX_PNT_AVG_H

extern "C" {

// 0 with the average of the n points (n x 3 doubles) in adOut; 1 and nothing
// written when n <= 0 (or an argument is null).
int hxPntAvg(int n, const double* adPnts, double adOut[3]);

} // extern "C"

#endif
