// One intersection curve of two surfaces traced from a start point in one
// direction, and the intersection point of two surfaces near a guess.
#ifndef INT_SSI_CRV_ONE_DIR_H
#define INT_SSI_CRV_ONE_DIR_H

#include "vuq_intersect/surface_surface/int_SsiUtilities.h"

// adTol: coincidence, underflow, fitting; dTol the tracing tolerance
// (at least 0.01 for the step limits, as given for thinning), dAngle
// (radians) the angle under which the normals count as parallel for the
// step direction, adStartUv the start point's (u, v) on both surfaces,
// adRefDir the direction of travel, dMaxTol the largest point tolerance of
// the point search. Fills *pzData (zero-filled by the caller; null: the
// result is dropped): every traced point, the curve, and nStatus (the
// termination: 1 off a surface or no step, 4 closed at the start, 5 no
// point, 6 stalled, 8 the point limit, 10 back at an earlier point; 13 a
// line; +100 the curve not recomputed on the surfaces; +1000 the normals
// became parallel). Two planes give their common segment from the start
// point's foot to its end in the travel direction (nStatus 1); a plane
// with a plane, cylinder, cone or sphere gives the exact conic along the
// trace. *piExact (may be null) 1 when the curve is exact.
// 0; 4, 5 the type of the first, second surface; 7 the two-plane line (115
// "the line is invalid", 120 "direction is indefinite" underneath); 10
// ax_QVectorNew; 11, 12 the parameter ranges; 13, 14 the iso-parameter
// lengths or the start normals; 15 the first direction; 16 the start
// point; 55 memory; 132 the interpolation.
int int_SsiCrvOneDir2(const double adTol[3], double dTol, double dAngle, NF_SURFACE* pzSurf1, NF_SURFACE* pzSurf2,
                      const double adStartPnt[3], const double adStartUv[4], const double adRefDir[3], double dMaxTol,
                      SSIData* pzData, int* piExact);
// int_SsiCrvOneDir2 with one degree and no exactness flag.
int int_SsiCrvOneDir(const double adTol[3], double dTol, NF_SURFACE* pzSurf1, NF_SURFACE* pzSurf2,
                     const double adStartPnt[3], const double adStartUv[4], const double adRefDir[3], double dMaxTol,
                     SSIData* pzData);

// A point on both surfaces near adGuess: the working tolerance starts at
// adTol[2] and doubles after each miss up to dMaxTol (one last try there).
// 0 found (adUv its parameters, adTol[2] the tolerance that succeeded); 1
// none (adUv restored).
int int_CalcSufSurfIntPnt(double adTol[3], const double adGuess[3], NF_SURFACE* pzSurf1, NF_SURFACE* pzSurf2,
                          double adUv[4], double dMaxTol, double dLimit, double adPoint[3]);

#endif
