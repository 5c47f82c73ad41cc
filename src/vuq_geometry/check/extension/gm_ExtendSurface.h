// Extension of a surface beyond one boundary or all of them, and the small
// geometric operations the extension shares with its callers, with the
// current model's tolerances and settings.
//
// adTol: point coincidence, underflow, fitting. Boundary codes 1 start of
// u, 2 end of u, 3 start of v, 4 end of v. When model tolerance 0 or 3 (or
// the calculation tolerances) cannot be read, the reader's code is returned
// and nothing is called; otherwise the geometry routine's result is
// returned unchanged.
#ifndef GM_EXTEND_SURFACE_H
#define GM_EXTEND_SURFACE_H

#include "nurbs/zb/zb_types.h"

#include <cstdint>

// By length, ratio 0.1, limited by ratio, analytic forms tried.
int gm_ExtendSurface(const double adTol[3], NF_SURFACE* pzSurface, int iBnd, double dLength, NF_SURFACE** ppzOut);
// iKind non-zero: limited by ratio. pdUsedLength, pdParamRatio may be null.
int gm_ExtendSurface2(const double adTol[3], NF_SURFACE* pzSurface, int iBnd, double dLength, double dRatio,
                      int iKind, int bAvoid, int bPreApprox, NF_SURFACE** ppzOut, double* pdUsedLength,
                      double* pdParamRatio);
// iKind the driver's mode, passed through; every output but ppzOut may be null.
int gm_ExtendSurface3(const double adTol[3], NF_SURFACE* pzSurface, int iBnd, double dLength, double dRatio,
                      int iKind, int bAvoid, int bPreApprox, NF_SURFACE** ppzOut, int* piPlanarPart, int* piFolded,
                      double* pdUsedLength, double* pdParamRatio);
// By a parameter amount alone.
int gm_ExtendSurfaceWithParam(const double adTol[3], NF_SURFACE* pzSurface, int iBnd, double dParam,
                              NF_SURFACE** ppzOut, int* piFolded, double* pdUsedLength, double* pdParamRatio);

// Every boundary that can be extended; *ppzSurface is replaced by the
// extension (see gr_ExtendNbfAllDirection2). 0 also when nothing could be
// extended: *piExtended and *piOk tell.
int gm_ExtendNbfAllDirection(NF_SURFACE** ppzSurface, double dLength, int* piExtended, int* piOk);
int gm_ExtendNbfAllDirection2(NF_SURFACE** ppzSurface, double dLength, int bCheckSelfInt, int* piExtended,
                              int* piOk);
// Up to three tries with shorter lengths, the last at twice model
// tolerance 0; the surface is replaced only by an accepted try.
int gm_ExtendNbfAllDirectionWithRetly(NF_SURFACE** ppzSurface, double dLength, int* piExtended, int* piOk,
                                      double* pdUsedLength);

// A planar patch along the boundary; a plain copy when none can be built.
int gm_ExtendSurfaceByAddingPlanarPart(const double adTol[3], NF_SURFACE* pzSurface, int iBnd, double dLength,
                                       NF_SURFACE** ppzOut);
// The longest extension up to dLength within which neighbouring lines do
// not meet.
int gm_VerifyExtensionLength(const double adTol[3], int32_t nCount, const double* adPoints,
                             const double* adDirections, double dLength, double* pdVerified);
// Closest points of two lines: -2 parallel within the angle tolerance, -3
// no common normal, -4 degenerate system; the outputs may be null.
int gm_IntersectLineLine(const double adTol[3], const double adP1[3], const double adD1[3], const double adP2[3],
                         const double adD2[3], double* pdDist, double adParams[2], double adPoints[6]);

// Forwarders that take nothing from the model.
int gm_IsCurveTurned(const double adTol[3], double dShortTol, double dAngle, const NW_CURVE* pzCurve1,
                     const NW_CURVE* pzCurve2, int iEnds, int* piTurned);
int gm_CheckFoldingExtension(const double adTol[3], const NF_SURFACE* pzSource, const NF_SURFACE* pzExtended,
                             int iUEnd, int iVEnd, int* piFolded);
int gm_GetExtendingLinesOnBoundary(const double adTol[3], const NF_SURFACE* pzSurface, int iBnd, int32_t* pnCount,
                                   double** ppdPoints, double** ppdDirections);

#endif
