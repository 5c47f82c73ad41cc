// The methods of the silhouette division, shared by its source files. Each
// takes a face whose only face use gives its sense and the unit direction,
// and writes both counts and, where an address is given, an ax_calloc array
// of the up or low faces (the caller's, freed with ax_free); the arrays are
// not written after a failure.
#ifndef ST_DIVIDE_FACE_AT_SILHOUETTE_LINE_H
#define ST_DIVIDE_FACE_AT_SILHOUETTE_LINE_H

#include "hdr/ax_ElementRecord.h"
#include "nurbs/zb/zb_types.h"
#include "vuq_topology/illegal_face/KtpDirectedEdge.h"

#include <vector>

// Whether the face's normal at the UV point (null: a sampling point inside
// the face), taken in the sense of its first face use, has a positive
// component along the direction. 0; 99.
int st_CheckFaceDirection(AX_ELEMENT* pzFace, const double adDirection[3], const double* adUv, bool* pbIsUpper);

// Cylinders and cones: cut along the generator lines of the silhouette.
// 0; a code per failed step; 99.
int st_DivideSilhouetteFaceCone(AX_ELEMENT* pzFace, const double adDirection[3], int* pnFaceUp,
                                AX_ELEMENT*** pppzFaceUp, int* pnFaceLow, AX_ELEMENT*** pppzFaceLow);
// Every other form except planes: cut along the silhouette curves traced
// on the face's tessellation (adMeshTol) and refined onto the surface.
// 0; 99.
int st_DivideSilhouetteFaceNurbs(const double adMeshTol[2], AX_ELEMENT* pzFace, const double adDirection[3],
                                 int* pnFaceUp, AX_ELEMENT*** pppzFaceUp, int* pnFaceLow,
                                 AX_ELEMENT*** pppzFaceLow);

// ---- The cut shared by the methods ----
// adTol the calculation tolerances.

// Cuts the face along the generator lines at the angular parameters (the
// surface's u with iRotation 0, its v with 1), in their order: *pppzFace
// (ax_calloc, the caller's) the faces that result, the face itself when
// nothing was cut. Iso edges that became no part of a face are deleted on
// every way out. 0; 99.
int st_BreakFaceAtParameters(const double adTol[3], AX_ELEMENT* pzFace, int iRotation, int nParam,
                             const double* adParam, int* pnFace, AX_ELEMENT*** pppzFace);

// A new edge of the current body on a copy of the curve, with its end
// vertices and the element data of the edge of the first UV curve of the
// face's first loop; it has no UV curve yet. 0; 99.
int st_CreateEdge(const double adTol[3], AX_ELEMENT* pzFace, const NW_CURVE* pzCurve, AX_ELEMENT** ppzEdge);

// Divides the face by free edges on its surface: they are joined to each
// other and to the boundary (on the surface's parameter plane with iMode
// 0, in 3D with 1); those that became boundary, run along a side of the
// parameter rectangle or form islands outside the face are not used. The
// resulting faces (the face itself when nothing divides it) are appended
// to *pvpzDividedFace; *pvDirectedEdge (optional) receives the directed
// edges of the joined chains except the face's seam edges, once a division
// ran. 0; 99.
int st_DivideFaceByEdges(const double adTol[3], AX_ELEMENT* pzFace, const std::vector<AX_ELEMENT*>& vFreeEdge,
                         int iMode, std::vector<AX_ELEMENT*>* pvpzDividedFace,
                         std::vector<vuq::KtpDirectedEdge>* pvDirectedEdge);

#endif
