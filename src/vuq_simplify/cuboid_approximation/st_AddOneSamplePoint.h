// One surface point filed into the six sample point classes.
#ifndef ST_ADD_ONE_SAMPLE_POINT_H
#define ST_ADD_ONE_SAMPLE_POINT_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_simplify/cuboid_approximation/KspACSharedRecords.h"

struct NF_SURFACE;

// Orientation -1 reverses the surface normal. 0; -1 degenerate normal; 99.
int st_AddOneSamplePoint(const double adTol[3], NF_SURFACE* pzSurface, int iOrientation, const double adUv[2],
                         vuq::ST_PLANE_CALC_DATA* azPlaneCalcData, double dWeight);

#endif
