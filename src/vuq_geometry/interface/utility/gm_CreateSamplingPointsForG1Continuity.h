// Matching samples of a curve shared by two surfaces: the curve parameter,
// the curve point, and the (u, v) and foot point on each surface. The curve
// is sampled per knot span (2 x order samples with the density flag on,
// else 2, and the end), the samples are projected onto surface 1 and then
// surface 2, and samples are inserted between two neighbours whose feet lie
// two or more knot spans apart on either surface, so that every patch the
// curve crosses is sampled. Every array handed out is an ax_calloc block
// with one entry per sample (points and feet 3 doubles, (u, v) 2) that the
// caller frees with ax_free.
#ifndef GM_CREATE_SAMPLING_POINTS_FOR_G1_CONTINUITY_H
#define GM_CREATE_SAMPLING_POINTS_FOR_G1_CONTINUITY_H

#include "nurbs/zb/zb_types.h"

#include <cstdint>

// adTol: point coincidence, underflow, fitting. The projections use the
// current model's calculation and angle tolerances (3) and its sampling
// distance (11). Null starts mean (0, 0). The outputs after ppdCurvePoint
// may be null. The base-sample cache (pnBase and the four arrays after it)
// is either given with all four arrays (used, never freed or replaced) or
// with none set (on success the base samples are handed out there for the
// next call). With bCheck set, the first base sample where both surfaces
// are regular and their normals part by more than dNormalAngle (degrees)
// ends the call: 0 with *pbDiscontinuous 1 and nothing handed out;
// dDegenerateAngle (degrees, a fifth of it counts) marks first derivatives
// too near parallel to decide. A caller's arrays are left untouched on
// every failure. 0; 1 "NULL Input"; 10 "Incosisent cache data"; 30 base
// sampling; 31 base projection; 40 insertion.
int gm_CreateSamplingPointsForG1Continuity4(const double adTol[3], double dNormalAngle, double dDegenerateAngle,
                                            int bCheck, const NW_CURVE* pzCurve, NF_SURFACE* pzSurface1,
                                            NF_SURFACE* pzSurface2, const double adStartUv1[2],
                                            const double adStartUv2[2], int32_t* pnSample, double** ppdParam,
                                            double** ppdCurvePoint, double** ppdUv1, double** ppdFoot1,
                                            double** ppdUv2, double** ppdFoot2, int32_t* pnBase,
                                            double** ppdBaseParam, double** ppdBaseCurvePoint, double** ppdBaseUv1,
                                            double** ppdBaseFoot1, int* pbDiscontinuous);
// The same with the angle tolerance (degrees) that makes the feet precise
// on curved parts given by the caller instead of read from the model; 0 or
// less leaves the feet as the plain projection finds them.
int gm_CreateSamplingPointsForG1Continuity4(const double adTol[3], double dNormalAngle, double dDegenerateAngle,
                                            int bCheck, const NW_CURVE* pzCurve, NF_SURFACE* pzSurface1,
                                            NF_SURFACE* pzSurface2, const double adStartUv1[2],
                                            const double adStartUv2[2], int32_t* pnSample, double** ppdParam,
                                            double** ppdCurvePoint, double** ppdUv1, double** ppdFoot1,
                                            double** ppdUv2, double** ppdFoot2, int32_t* pnBase,
                                            double** ppdBaseParam, double** ppdBaseCurvePoint, double** ppdBaseUv1,
                                            double** ppdBaseFoot1, int* pbDiscontinuous, double dAngleTolerance);
// The same without the crease check.
int gm_CreateSamplingPointsForG1Continuity3(const double adTol[3], const NW_CURVE* pzCurve, NF_SURFACE* pzSurface1,
                                            NF_SURFACE* pzSurface2, const double adStartUv1[2],
                                            const double adStartUv2[2], int32_t* pnSample, double** ppdParam,
                                            double** ppdCurvePoint, double** ppdUv1, double** ppdFoot1,
                                            double** ppdUv2, double** ppdFoot2, int32_t* pnBase,
                                            double** ppdBaseParam, double** ppdBaseCurvePoint, double** ppdBaseUv1,
                                            double** ppdBaseFoot1);
// Without a cache.
int gm_CreateSamplingPointsForG1Continuity2(const double adTol[3], const NW_CURVE* pzCurve, NF_SURFACE* pzSurface1,
                                            NF_SURFACE* pzSurface2, const double adStartUv1[2],
                                            const double adStartUv2[2], int32_t* pnSample, double** ppdParam,
                                            double** ppdCurvePoint, double** ppdUv1, double** ppdFoot1,
                                            double** ppdUv2, double** ppdFoot2);
// Parameters and curve points only.
int gm_CreateSamplingPointsForG1Continuity(const double adTol[3], const NW_CURVE* pzCurve, NF_SURFACE* pzSurface1,
                                           NF_SURFACE* pzSurface2, const double adStartUv1[2],
                                           const double adStartUv2[2], int32_t* pnSample, double** ppdParam,
                                           double** ppdCurvePoint);

// The sampling-density flag: process-wide, 1 at start, no lock; change it
// only outside parallel loops and put the saved value back.
int gm_GetFlag4DenseSamplingPoints();
void gm_SetFlag4DenseSamplingPoints(int bDense);

#endif
