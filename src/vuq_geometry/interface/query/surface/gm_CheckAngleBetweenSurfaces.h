// The angle between two surfaces along a curve that lies on both: the
// curve is sampled over its knot spans (2 x order samples per span and its
// end, more where the feet skip knot spans of a surface), each sample
// projected onto both surfaces, and the angle between the two unit normals
// du x dv taken at the feet; the smallest and the largest angle (radians)
// are reported with their curve parameter and the two feet. With the
// second surface oriented against the first as the faces meet (copied or
// transposed by the caller), a tangent-continuous join gives angles near 0.
// Angles given are degrees.
#ifndef GM_CHECK_ANGLE_BETWEEN_SURFACES_H
#define GM_CHECK_ANGLE_BETWEEN_SURFACES_H

#include "nurbs/zb/zb_types.h"

// adTol: point coincidence, underflow, fitting (the calling thread's NURBS
// tolerances for the call). dSamplingAngle and dAngleLimit (degrees, -1
// none): while sampling, the model's angle tolerance (which sets how
// precisely the samples' feet are found on curved surfaces) is lowered to
// the angle limit or, finer still, the sampling angle when they lie below
// it, and put back afterwards. A positive angle limit ends the measuring
// once the largest angle exceeds it; with iSamplingMode set and a positive
// angle limit, the sampling itself stops at the first sample whose normals
// part by more than the limit and, with pbSampling given, the check answers
// that at once (*pbSampling 1, result 0, nothing else written). adStart1,
// adStart2 ((u, v) of the curve's start on each surface) may be null.
// With bDistance, a sample whose feet lie farther apart than dDistanceLimit
// sets *pbApart (may be null) and gives -1 with the angles written. Samples at a pole (no normal, or tangents within a fifth of the
// model's angle tolerance of parallel) are skipped. The outputs may be
// null; adMinPoints and adMaxPoints hold the feet on surface 1 and 2.
// 0; -1 every sample skipped ("All points on pole?", nothing written) or
// the surfaces apart; 1 the model's angle tolerance; 11 the sampling
// failed (also null arguments); 12 "no sample point is generated".
int gm_CheckAngleBetweenSurfaces5(const double adTol[3], double dSamplingAngle, double dAngleLimit,
                                  const NW_CURVE* pzCurve, const NF_SURFACE* pzSurface1,
                                  const NF_SURFACE* pzSurface2, int bDistance, int iSamplingMode,
                                  double dDistanceLimit, const double adStart1[2], const double adStart2[2],
                                  int* pbApart, int* pbSampling, double* pdMinAngle, double* pdMinParam,
                                  double adMinPoints[6], double* pdMaxAngle, double* pdMaxParam,
                                  double adMaxPoints[6]);
// Without the sampling mode.
int gm_CheckAngleBetweenSurfaces4(const double adTol[3], double dSamplingAngle, double dAngleLimit,
                                  const NW_CURVE* pzCurve, const NF_SURFACE* pzSurface1,
                                  const NF_SURFACE* pzSurface2, int bDistance, double dDistanceLimit,
                                  const double adStart1[2], const double adStart2[2], int* pbApart,
                                  double* pdMinAngle, double* pdMinParam, double adMinPoints[6], double* pdMaxAngle,
                                  double* pdMaxParam, double adMaxPoints[6]);
// The fourth form with the sampling angle -1.
int gm_CheckAngleBetweenSurfaces3(const double adTol[3], double dAngleLimit, const NW_CURVE* pzCurve,
                                  const NF_SURFACE* pzSurface1, const NF_SURFACE* pzSurface2, int bDistance,
                                  double dDistanceLimit, const double adStart1[2], const double adStart2[2],
                                  int* pbApart, double* pdMinAngle, double* pdMinParam, double adMinPoints[6],
                                  double* pdMaxAngle, double* pdMaxParam, double adMaxPoints[6]);
// The third form without thresholds: angle limit -1, no distance check.
int gm_CheckAngleBetweenSurfaces(const double adTol[3], const NW_CURVE* pzCurve, const NF_SURFACE* pzSurface1,
                                 const NF_SURFACE* pzSurface2, const double adStart1[2], const double adStart2[2],
                                 double* pdMinAngle, double* pdMinParam, double adMinPoints[6], double* pdMaxAngle,
                                 double* pdMaxParam, double adMaxPoints[6]);

#endif
