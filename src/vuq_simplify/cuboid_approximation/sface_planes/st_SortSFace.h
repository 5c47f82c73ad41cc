// The order in which the trimmed planes of the S-faces are made:
// degenerate S-faces first, grouped by how firmly their neighbours fix
// them, then the others, longest boundary first.
#ifndef ST_SORT_SFACE_H
#define ST_SORT_SFACE_H

#include "hdr/ax_ElementRecord.h"

// apzSorted is the caller's, with room for nSFace entries; *pnSorted the
// number written. The body is not read. 0, or 99 (the output then is not
// to be used).
// Degenerate S-faces with a face-bearing neighbour, those without, then the
// rest by boundary length, longest first (equal lengths by element id); an
// S-face without plane data is left out.
int st_SortSFaceByBoundaryLength(_AX_BODY* pzBody, int nSFace, AX_ELEMENT* const* apzSFace, int* pnSorted,
                                 AX_ELEMENT** apzSorted);
// Degenerate S-faces in four groups by range limits and face-bearing
// neighbours, then the others, each in input order.
int st_SortSFace(_AX_BODY* pzBody, int nSFace, AX_ELEMENT* const* apzSFace, int* pnSorted, AX_ELEMENT** apzSorted);
// Either end of the S-face's plane range is held by its neighbours; false
// after an error.
bool st_IsSFaceWithLimitedRangeByNeighbors(AX_ELEMENT* pzSFace);

#endif
