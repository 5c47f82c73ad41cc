// Widening narrow areas at the ends of a surface's parameter range: an area
// that touches the start or the end of a direction has no neighbour on that
// side to take width from, so the surface is extended past that boundary by
// the width the area lacks (a planar patch, often a new end patch). After
// the knot lines have been moved, the added patches are trimmed off again
// where the old surface's corners allow it.
//
// x is the narrow-width tolerance; the other conventions are those of
// st_NarrowPatchMeasure.h. Added-patch flags are two bytes per direction,
// [0] the start and [1] the end, set when an extension there added a
// distinct knot.
#ifndef ST_NARROW_PATCH_EXTEND_H
#define ST_NARROW_PATCH_EXTEND_H

#include "vuq_cleaner/face_surface_repair/st_NarrowPatchMeasure.h"

#include "nurbs/zb/zb_types.h"

// The areas of eUV that start at span 0 or end at the last span extended by
// their deficit (2 x + 1.2 times it, as a planar patch). *pbExtended 1 and
// the new surface handed out only when an end was extended; a failed end is
// logged and the other end follows.
int st_ExtendSurfaceAtEdge(const double adTol[3], double x, int eUV, const StPatchWidthMap& mapPatchWidth,
                           const StNarrowAreaList& lstArea, const StNarrowCenterMap& mapCenter,
                           const NF_SURFACE* pzNbf, unsigned char* pbExtended, unsigned char abAdded[2],
                           NF_SURFACE** ppzNbfNew);
// The totally narrow spans of eUV, measured on the minimum width map.
int st_ExtendSurfAtEndPoint(const double adTol[3], double x, int eUV, const NF_SURFACE* pzNbf,
                            unsigned char* pbExtended, unsigned char abAdded[2], NF_SURFACE** ppzNbfNew);
// u, then v. Always hands out a surface (a copy when nothing was extended).
int st_ExtendSurfTotallyAtEndPoint(const double adTol[3], double x, const NF_SURFACE* pzNbf, NF_SURFACE** ppzNbfNew,
                                   unsigned char abAddedU[2], unsigned char abAddedV[2]);

// The spans of eUV narrow along the boundary iso-line on which the other
// parameter is dParam (0.0 or 1.0).
int st_ExtendSurfPartiallyAtEndPointIn1Dir(const double adTol[3], double x, int eUV, double dParam,
                                           const NF_SURFACE* pzNbf, unsigned char* pbExtended,
                                           unsigned char abAdded[2], NF_SURFACE** ppzNbfNew);
// (u, 0), (u, 1), (v, 0), (v, 1). Always hands out a surface; the two
// attempts of a direction share its flag pair.
int st_ExtendSurfPartiallyAtEndPoint(const double adTol[3], double x, const NF_SURFACE* pzNbf,
                                     NF_SURFACE** ppzNbfNew, unsigned char abAddedU[2], unsigned char abAddedV[2]);

// The extended surface with each flagged end patch trimmed off when both
// old corners on that side stay on the kept part; a copy when nothing is
// flagged. The result is normalised.
int st_TrimAdditionalPatch(const double adTol[3], const unsigned char abAddedU[2], const unsigned char abAddedV[2],
                           const NF_SURFACE* pzExtended, const NF_SURFACE* pzOld, NF_SURFACE** ppzNbfNew);
// *pbValid 1 when the point, projected from adUv, lies on the kept side of
// the eUV parameter t (iSide 0 keeps above t, 1 below), within adTol[1], or
// within adTol[2] of the iso-curve at t.
int st_ValidateTrimParameter(const double adTol[3], const NF_SURFACE* pzNbf, const double adUv[2],
                             const double adPoint[3], int eUV, double t, int iSide, unsigned char* pbValid);

#endif
