// The local frame of a point set with normals, and the sampled principal
// axes it rests on.
#ifndef PNTS_LOCAL_FRAME_H
#define PNTS_LOCAL_FRAME_H

#include <cstdint>

// The principal-axis routines look at every t-th point, t = n / cap + 1 when
// cap < n, so that their cost does not grow with n.
constexpr int32_t PNTS_SAMPLE_CAP = 64;

// Axes of the sampled scatter by descending absolute eigenvalue, made
// right-handed (axis 2 is the normal of the best plane). 1 n < 1 or
// cap < 1; else the code of the eigenvector ordering.
int srfitPrincipalAxes3D(int32_t nCap, int32_t n, const double* adPoints, double adMean[3], double adAxes[9]);
// The same in 2D; the pair counter-clockwise.
int srfitPrincipalAxes2D(int32_t nCap, int32_t n, const double* adPoints, double adMean[2], double adAxes[4]);
void srfitHeapSort(int32_t nCount, double* adValues);

// x along the largest in-plane spread, y = z x x, z = the mean normal m
// itself. The points whose normals stray most from m are filtered out before
// the plane that decides the in-plane reference is fitted. 1 n < 1 or a null
// array, 2 m of zero length; else the principal-axis code (axes written only
// on success).
int pntsCalcLocalFrame(int32_t n, const double* adPoints, const double* adNormals, const double adMeanNormal[3],
                       const double adCentroid[3], double adAxes[9]);

#endif
