// G1 and G2 constraint points of surface fitting to constraint curves: each
// G1/G2 curve sampled on its neighbour and on the fitted surface, every
// sample carrying the target derivatives of this trial and how far the
// surface still is from them.
#ifndef ST_CREATE_ALL_CONSTRAINT_POINT_TABLE_G1G2_H
#define ST_CREATE_ALL_CONSTRAINT_POINT_TABLE_G1G2_H

#include "vuq_geometry/interface/fitting/gm_InitConstraintCurve.h"

#include <cstdint>

// Kinds of continuity a table is built for.
enum { GM_CONSTRAINT_KIND_G1 = 1, GM_CONSTRAINT_KIND_G2 = 2 };

// Decides (ax_CheckDgnOfNbf, model tolerance 0 as the fitting tolerance)
// and stores the pole flags that are still undecided; newly decided poles
// are collapsed (gm_MaintainDegenCpt). Outputs may be null. 0; 1 null
// input or model tolerance 0; 10/15 reading, 11/16 deciding, 12/17 storing
// the u/v flag; 20 gm_MaintainDegenCpt.
int st_CheckSurfaceDegeneracyFlags(const double adTol[3], NF_SURFACE* pzSurface, int* piUPole, int* piVPole);

// Point, first derivatives and normal Su x Sv (not unit). Where one
// derivative vanishes at a pole the normal comes from the mixed derivative
// and the other one, oriented by the pole flag. 0; 1 null input; 10
// evaluation; 50 "Degenerated in both direction"; 55 second derivatives;
// 56/70 pole flag unreadable; 57/71 "Degen flag is not set".
int st_GetG1Vectors(const double adTol[3], NF_SURFACE* pzSurface, const double adUv[2], double adP[3],
                    double adSu[3], double adSv[3], double adN[3]);
// Point and derivatives up to second order. 0; 1 null input; 2 nfSfDiff.
int st_GetG2Vectors(const double adTol[3], const NF_SURFACE* pzSurface, const double adUv[2], double adP[3],
                    double adSu[3], double adSv[3], double adSuu[3], double adSuv[3], double adSvv[3]);

// The G1 points of n samples (type 0 neighbour, 2 mean). The normal turns
// by at most pi/4 towards its target in one trial; samples where the two
// surfaces lie farther apart than dDistTol get the far-gap flag. *ppzPoints
// is a new ax_calloc array. 0; 1 null input; 10 memory; 11/13 pole flags of
// the fitted/neighbour surface; 50/51 their vectors; 65 "Invalid type
// given"; 70 target normal of zero length; 71/72 projection; 90/91
// rotation; 92/93 matrix product.
int st_CreateG1ConstraintPointDataForOneCurve(const double adTol[3], double dDistTol, int32_t n, int iType,
                                              NF_SURFACE* pzSurface, const double* pdUv, const double* pdFoot,
                                              NF_SURFACE* pzNeighbour, const double* pdNeighbourUv,
                                              int32_t* pnOut, double* pdLargest, double adLargestUv[2],
                                              GM_CONSTRAINT_POINT** ppzPoints);
// The G2 points: Suv kept, Suu and Svv moved along the normal so that the
// normal curvatures along and across the curve reach their targets. Where
// the derivatives are too near parallel or the along/across system is
// singular the surface's own second derivatives stay the targets. 0; 1 null
// input or curve curvature; 10 memory; 11/13 pole flags; 50/51 vectors;
// 20/21 surface curvature along/across; 65 "Invalid type given".
int st_CreateG2ConstraintPointDataForOneCurve(const double adTol[3], int32_t n, int iType, const NW_CURVE* pzCurve,
                                              const double* pdParam, NF_SURFACE* pzSurface, const double* pdUv,
                                              const double* pdFoot, NF_SURFACE* pzNeighbour,
                                              const double* pdNeighbourUv, int32_t* pnOut, double* pdLargest,
                                              double* pdLargestRel, double adLargestUv[2],
                                              GM_CONSTRAINT_POINT** ppzPoints);

// One curve's table into *pzOut (initialised, its points not freed). The
// cache slot gets a cache on first use that keeps the curve's sampling for
// later trials (the caller clears and frees it). End samples carry the
// curve-end flag. 0; 1 null input; 5 cache memory; 6 cache initialisation;
// 10 sampling; 20 memory; 30 own vectors (type 1); 31 point data.
int st_CreateG1ConstraintPointTableForOneCurve(const double adTol[3], double dDistTol, NF_SURFACE* pzSurface,
                                               const GM_CONSTRAINT_CURVE* pzCurve,
                                               GM_G1_SAMPLING_DATA_CACHE** ppzCache,
                                               GM_CONSTRAINT_POINT_TABLE* pzOut);
int st_CreateG2ConstraintPointTableForOneCurve(const double adTol[3], double dDistTol, NF_SURFACE* pzSurface,
                                               const GM_CONSTRAINT_CURVE* pzCurve,
                                               GM_G1_SAMPLING_DATA_CACHE** ppzCache,
                                               GM_CONSTRAINT_POINT_TABLE* pzOut);

// All curves of one kind in order, the curve ends brought to one target per
// corner, into *pzOut. dG1Tol in degrees. 0; 1 "Not for G1 or G2
// continuation"; 10 local table; 20 (no curves) output initialisation; 30
// null input; 40 memory; 50 a curve's table; 60 concatenation; 61 curve-end
// processing; 70 local table re-initialisation.
int st_CreateAllConstraintPointTableG1G2(int iKind, const double adTol[3], double dC0Tol, double dG1Tol,
                                         double dG2Tol, NF_SURFACE* pzSurface, int nCount,
                                         const GM_CONSTRAINT_CURVE* azCurves, GM_G1_SAMPLING_DATA_CACHE** apzCaches,
                                         GM_CONSTRAINT_POINT_TABLE* pzOut);

#endif
