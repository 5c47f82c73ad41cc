// The boundary intersection of the second-generation surface-surface
// intersection: the boundary curves of either surface (and of either face)
// against the other surface and against each other. The crossings, in the
// divided surface's parameters and with their images over its seams, seed
// the subdivision's vertices; the pieces of boundary lying on the other
// surface are intersection curves of their own.
#ifndef INT_SSI2_INTERSECT2_NBF_BOUNDARY_H
#define INT_SSI2_INTERSECT2_NBF_BOUNDARY_H

#include "vuq_intersect/surface_surface/int_Ssi2CalculateEdgeSequences.h"

#include "nurbs/zb/zb_types.h"

// Point arrays hold (u, v) pairs: corners and face points of the divided
// surface in its parameters, those of the reference surface in its own.
// Curves are read, not owned. pvzIntPntOnDivNbf receives the points found
// on the surfaces' own boundaries, pvzIntPntOnDivFace those on the faces'
// trimming curves (both optional, swapped in). *pnCurve / *pppzCurve: the
// overlap pieces, the caller's (nwFreNbs each, ax_free the array); the
// array is written only when there is a piece. 0, or 99 with a record and
// no output written.
int int_Ssi2Intersect2NbfBoundary(const vuq::KitSsi2Option& zOption, NF_SURFACE* pzDivSurf, NF_SURFACE* pzRefSurf,
                                  NF_SURFACE* pzTrimmedRefSurf, int nDivCorner, const double (*aadDivCorner)[2],
                                  int nDivBoundary, NW_CURVE* const* apzDivBoundary, int nRefCorner,
                                  const double (*aadRefCorner)[2], int nRefBoundary, NW_CURVE* const* apzRefBoundary,
                                  int nDivFacePoint, const double (*aadDivFacePoint)[2], int nDivTrim,
                                  NW_CURVE* const* apzDivTrim, int nRefFacePoint, const double (*aadRefFacePoint)[2],
                                  int nRefTrim, NW_CURVE* const* apzRefTrim, vuq::KitSsi2UvPointList* pvzIntPntOnDivNbf,
                                  vuq::KitSsi2UvPointList* pvzIntPntOnDivFace, int* pnCurve, NW_CURVE*** pppzCurve);

#endif
