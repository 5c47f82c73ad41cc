// One intersection curve of two surfaces traced from a start point in one
// direction, and the intersection point of two surfaces near a guess.
#ifndef INT_SSI_CRV_ONE_DIR_H
#define INT_SSI_CRV_ONE_DIR_H

#include "vuq_intersect/surface_surface/int_SsiUtilities.h"

// adTol: coincidence, underflow, fitting; dTol the marching tolerance,
// dAngle (radians) the angle under which the normals count as parallel,
// adStartUv the start point's (u, v) on both surfaces, adRefDir the
// direction of travel, dMaxTol the fitting tolerance of the curve. Fills
// *pzData (zero-filled by the caller; null: the result is dropped) and sets
// *piExact (may be null) to 1 when the curve is exact.
// Two planes give their common segment from the start point's foot to its
// end in the travel direction (nStatus 1). A plane and a cylinder give the
// exact conic piece from the start point to where the trace leaves a
// surface (nStatus 1, 13 a line) or the whole closed section (nStatus 4).
// Nothing usable: nStatus 2 and no curve. Other pairs are not traced yet:
// 90 with a record naming the function.
// 0; 4, 5 the type of the first, second surface; 7 the two-plane line (115
// "the line is invalid", 120 "direction is indefinite" underneath); 8 the
// analytic forms; 9 the march; 55 ax_calloc; 132 the reference curve; 140
// the exact section.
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
