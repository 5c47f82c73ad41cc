// Free-form NURBS surfaces that are swept circles: surfaces whose iso-curves
// of one family are all circles, pipes (one radius), pipes along a spiral,
// and surfaces bounded by two spiral curves.
#ifndef GM_CHECK_NBF_CIRCULAR_ISO_H
#define GM_CHECK_NBF_CIRCULAR_ISO_H

#include "nurbs/zb/zb_types.h"

// adTol: coincident, underflow, fitting. iDirection 0 examines the
// iso-curves at fixed v (running along u) and samples v; 1 those at fixed u.
// adBox (may be null): umin, umax, vmin, vmax limiting the sampled
// direction. Every output after *pbCircular may be null; the scalars are 0
// and the arrays null on entry. Per sample: its parameter, the circle's
// centre (3 doubles), radius and arc angle; a degenerate iso-curve (shorter
// than fitting) has its start point, radius 0 and angle 0. The arrays come
// from ax_calloc (ax_free) and are handed out only for a circular surface.
// *piNormalSide +1 when Su x Sv points away from the centres, -1 towards
// them, 0 undecided. 0; 1 "NULL pointer"; 2 "invalid direction"; 21 to 24
// sampling and arrays; 31 to 34 an iso-curve, its length, start, circle; 41
// to 48 the normal side.
int gm_CheckNbfCircularIsoWithDirCheck(const double adTol[3], NF_SURFACE* pzSurface, int iDirection, int nPerSpan,
                                       const double* adBox, int* pbCircular, int* pbHasDegenerate, double* pdMinRadius,
                                       double* pdMaxRadius, double* adMinRadiusStart, double* adMaxRadiusStart,
                                       double* pdMinAngle, double* pdMaxAngle, int* piNormalSide, int* pnSample,
                                       double** ppdCentres, double** ppdParams, double** ppdRadii,
                                       double** ppdAngles);
int gm_CheckNbfCircularIsoWithDirCheck(const double adTol[3], NF_SURFACE* pzSurface, int iDirection, int nPerSpan,
                                       const double* adBox, int* pbCircular, int* pbHasDegenerate, double* pdMinRadius,
                                       double* pdMaxRadius, double* pdMaxAngle, int* piNormalSide, int* pnSample,
                                       double** ppdCentres, double** ppdParams, double** ppdRadii,
                                       double** ppdAngles);
int gm_CheckNbfCircularIso(const double adTol[3], NF_SURFACE* pzSurface, int iDirection, int nPerSpan,
                           int* pbCircular, int* pbHasDegenerate, double* pdMinRadius, double* pdMaxRadius,
                           double* pdMaxAngle);

// A pipe: circular iso-curves of one family, none degenerate, radii within
// fitting of each other. *piDirection the family, *pdRadius the largest
// radius, *pdMaxAngle (may be null) the largest arc angle. 1 a null output;
// 11, 21 the circular test in direction 0, 1.
int gm_CheckNbfIsPipe2(const double adTol[3], NF_SURFACE* pzSurface, int* pbPipe, int* piDirection, double* pdRadius,
                       double* pdMaxAngle);
int gm_CheckNbfIsPipe(const double adTol[3], NF_SURFACE* pzSurface, int* pbPipe, int* piDirection, double* pdRadius);

// A free-form pipe whose spine (the iso-curve across the circles at the
// start of the fixed direction) is a spiral. adAngles (may be null): the
// angle spanned in u, then in v (the circles' arc angle and the spine's
// rotation). 1 a null output; 6 type; 11 the pipe test; 21 "invalid
// direction"; 22 range; 31 spine; 32 spiral test.
int gm_CheckNbfIsSpiralPipe(const double adTol[3], NF_SURFACE* pzSurface, int* pbSpiral, int* piDirection,
                            double* pdRadius, double adAngles[2]);

// Two opposite boundaries are spirals and the profiles across them are
// alike in length (the longest at most 10 times the shortest). *piDirection
// 1 for the u boundaries, 0 for the v boundaries. 1 "null pointer"; 2 type;
// 11 to 15 a boundary; 21 the profiles.
int gm_CheckNbfIsSpiralSurface(const double adTol[3], NF_SURFACE* pzSurface, int* pbSpiral, int* piDirection);

#endif
