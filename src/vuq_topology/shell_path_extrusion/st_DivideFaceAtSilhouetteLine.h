// The methods of the silhouette division, shared by its source files. Each
// takes a face whose only face use gives its sense and the unit direction,
// and writes both counts and, where an address is given, an ax_calloc array
// of the up or low faces (the caller's, freed with ax_free); the arrays are
// not written after a failure.
#ifndef ST_DIVIDE_FACE_AT_SILHOUETTE_LINE_H
#define ST_DIVIDE_FACE_AT_SILHOUETTE_LINE_H

#include "hdr/ax_ElementRecord.h"

#include "vuq_topology/illegal_face/KtpDirectedEdge.h"

#include "nurbs/zb/zb_types.h"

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

// A new edge of the current body on (a copy of) the curve, with its end
// vertices and the element data of the edge of the first UV curve of the
// face's first loop; no UV curve yet. 0; 99.
int st_CreateEdge(const double adTol[3], AX_ELEMENT* pzFace, const NW_CURVE* pzCurve, AX_ELEMENT** ppzEdge);

// Divides the face by free edges on its surface: joined to each other and
// to the boundary, those inside the face cut it. The resulting faces are
// appended to *pvpzDividedFace; with pvDirectedEdge, the directed edges of
// the joined chains (seam edges excluded). iMode 0 joins on the face's
// surface, 1 without it. 0; 99.
int st_DivideFaceByEdges(const double adTol[3], AX_ELEMENT* pzFace, const std::vector<AX_ELEMENT*>& vpzFreeEdge,
                         unsigned char iMode, std::vector<AX_ELEMENT*>* pvpzDividedFace,
                         std::vector<vuq::KtpDirectedEdge>* pvDirectedEdge);

#endif
