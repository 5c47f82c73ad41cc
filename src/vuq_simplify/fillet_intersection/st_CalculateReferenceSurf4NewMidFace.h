// A surface to intersect with on a side of a feature face whose neighbour
// across the side edge is a fillet that will be replaced by a new mid face:
// the extended surface of a face met at the edge's ends when it fits, else
// a new reference surface between the fillets.
#ifndef ST_CALCULATE_REFERENCE_SURF_4_NEW_MID_FACE_H
#define ST_CALCULATE_REFERENCE_SURF_4_NEW_MID_FACE_H

#include "hdr/ax_ElementRecord.h"
#include "nurbs/zb/zb_types.h"

// dAngleTol in degrees, dEdgeAngle in radians. pzNeighborUvc, pzThirdUvc
// and pzGivenSurface may be null; iEnd says at which end of the side uv
// curve a given surface stands. *ppzSurface (nfFreNbf, the caller's) and
// *pdMaxAngle are written on success; *pbAdjacentUsed (may be null) is 1
// when a face's own extended surface came back. 0; 1 "NULL pointer"; 11 the
// new surface failed; 12 the search of the adjacent faces failed.
int st_CalculateReferenceSurf4NewMidFace(const double adTol[3], double dDistTol, double dAngleTol, int iCircularDir,
                                         double dExtLength, double dEdgeAngle, AX_ELEMENT* pzUvc,
                                         AX_ELEMENT* pzNeighborUvc, AX_ELEMENT* pzThirdUvc, int iEnd,
                                         NF_SURFACE* pzGivenSurface, int iKind, int bG1, NF_SURFACE** ppzSurface,
                                         int* pbAdjacentUsed, double* pdMaxAngle);

// A face at the ends of the side uv curve's edge whose surface can serve
// (*piKind 1), an intruded fillet face's surface (2 at the start vertex, 3
// at the end), or a copy of the given surface (2 or 3 by the uv curve's
// sense and iEnd). *ppzSurface the caller's. 0 found; -1 nothing found;
// else the code of the failing step.
int st_GetReferenceSurfFromAdjacentFace(const double adTol[3], double dDistTol, double dAngleTol,
                                        AX_ELEMENT* pzUvc, AX_ELEMENT* pzNeighborUvc, int iEnd,
                                        NF_SURFACE* pzGivenSurface, int iKind, int* piKind,
                                        NF_SURFACE** ppzSurface);

// Whether the surface, extended by dExtLength at its four boundaries,
// holds every point within dDistTol with a normal parallel or opposite to
// the given one within dAngleTol (radians). The extended copy comes back in
// *ppzSurface (the caller's) only when it passes; null otherwise. 0; 1
// "NULL pointer"; else the code of the failing step.
int st_IsReferanceNbf(const double adTol[3], double dDistTol, double dAngleTol, NF_SURFACE* pzSurface,
                      double dExtLength, int nPoint, const double* adPoints, const double* adNormals,
                      NF_SURFACE** ppzSurface);
// The same test of a face's surface.
int st_IsReferanceSurface(const double adTol[3], double dDistTol, double dAngleTol, AX_ELEMENT* pzFace,
                          double dExtLength, int nPoint, const double* adPoints, const double* adNormals,
                          NF_SURFACE** ppzSurface);

#endif
