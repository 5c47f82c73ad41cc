// First partial derivatives and the unit normal of the working surface,
// with a fallback walk for degenerate places, and small parameter-plane and
// point-line distances.
#ifndef FS_SURF_DERIVS_H
#define FS_SURF_DERIVS_H

#include "vuq_mosaic/Dravok/records/srfit_Records.h"

// dS/du and dS/dv at (u, v); rational records are differentiated as
// quotients. 0; 1 an inconsistent record (the vector is zeroed).
int fs_CalcSurfDerivU(const FitSurfaceData* pzData, const double adUV[2], double adOut[3]);
int fs_CalcSurfDerivV(const FitSurfaceData* pzData, const double adUV[2], double adOut[3]);

// Unit normal Su x Sv at (u, v); where that degenerates, the first usable
// normal on the way to the farthest domain corner (16 steps, tangents not
// within about 13 degrees of parallel). 0; 1 no normal found.
int fs_CalcSurfNormal(const FitSurfaceData* pzData, const double adUV[2], double adOut[3]);

// First and last breakpoints of each direction. 0; 1 a breakpoint array missing.
int fs_GetParamRange(const FitSurfaceData* pzData, double adRangeU[2], double adRangeV[2]);

// Distance in the parameter plane; 0 when its square is <= 1e-100.
double fs_ParamDistance(const double adA[2], const double adB[2]);

// Distance of a point from the line through the origin along a unit direction.
double fs_PointLineDistance(const double adPoint[3], const double adOrigin[3], const double adDir[3]);

#endif
