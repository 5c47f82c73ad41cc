// Whether one of two neighbouring faces (or face sets about to be merged)
// lies on the extended surface of the other: each face's surface is
// extended beyond its UV curve on the common edge by about the other
// face's size, analytic surfaces are enlarged to their full turn, and the
// first extended surface that holds every loop of the other face and does
// not meet itself is handed back. Closed surfaces are first tried as they
// are, enlarged; then the faces' own surfaces are extended.
#ifndef SP_LOOPS_ARE_ON_EXTENDED_SURFACE2_H
#define SP_LOOPS_ARE_ON_EXTENDED_SURFACE2_H

#include "hdr/ax_ElementRecord.h"
#include "nurbs/zb/zb_types.h"

// adTol the calculation tolerances; dTolA the distance; dTolB the run
// test's check tolerance (-1 its default). apzUvc[i] face i's UV curve on
// the common edge; apzSurface[i] the surface of face i to extend (not
// changed); apzFaceSet null, or two mergeable-faces attributes (each may
// be null) whose faces stand for face i. iOrderMode 0 tries face 0's
// surface first, 1 face 1's, any other value the surface of the higher
// kind priority (plane, cylinder, cone, sphere or torus, tabulated
// cylinder, revolution, helix, free form). *pbFound 1 and *piIndex the
// face whose surface was extended, *ppzSurface that surface for the caller
// (nfFreNbf); else 0, -1 and null. 0; 11 the closure test; 12 a face's
// surface; 13 the second pass; 1 null input.
int sp_LoopsAreOnExtendedSurface2(const double adTol[3], double dTolA, double dTolB, AX_ELEMENT* const apzUvc[2],
                                  AX_ELEMENT* const apzFace[2], int iOrderMode, NF_SURFACE* const apzSurface[2],
                                  AX_ELEMENT* const* apzFaceSet, int* pbFound, int* piIndex,
                                  NF_SURFACE** ppzSurface);
// Check tolerance -1 and order by priority.
int sp_LoopsAreOnExtendedSurface(const double adTol[3], double dTolA, AX_ELEMENT* const apzUvc[2],
                                 AX_ELEMENT* const apzFace[2], NF_SURFACE* const apzSurface[2],
                                 AX_ELEMENT* const* apzFaceSet, int* pbFound, int* piIndex, NF_SURFACE** ppzSurface);
// *pbOn 1 when every face of the mergeable-faces attribute has its edges
// on the surface (stops at the first that has not). 0; 1 null input; 11
// the faces; 12 a face's test.
int sp_CheckAllEdgesInFaceSetAreOnSurface(const double adTol[3], double dTolA, AX_ELEMENT* pzFaceSet,
                                          NF_SURFACE* pzSurface, int* pbOn);

#endif
