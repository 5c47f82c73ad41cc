// What lies across a B-rep edge from a group of faces on the S-brep: the
// SFace across (crossing fillet strips that end in degenerate SFaces), the
// STEdge of an SFace along an edge, the face across, and the sense of a
// face in its SFace. Results: 0, -1 nothing found (as given per query), 99
// after a logged failure.
#ifndef ST_SFACE_ACROSS_EDGE_H
#define ST_SFACE_ACROSS_EDGE_H

#include "hdr/ax_ElementRecord.h"

// Own side: pzOwnSFace, or (null) the SFaces of the group's faces. 0 with
// the SFace across, or with none when the edge has no SEdge; -1 no own
// SFace or none across. *ppzSFaceAnotherSide is nulled first; the optional
// face across and STEdge on the SFace across are written only when found.
int st_GetSFaceAtAnotherSide(AX_ELEMENT* pzEdge, int nFace, AX_ELEMENT* const* apzFace, AX_ELEMENT* pzOwnSFace,
                             AX_ELEMENT** ppzSFaceAnotherSide, AX_ELEMENT** ppzFaceAnotherSide,
                             AX_ELEMENT** ppzSTEdgeOnSFace);
// The first STEdge of the SFace with a uv-curve of the edge; -1 none
// (*ppzSTEdgeOnSFace untouched then).
int st_FindSTEdgeRelated2Edge(AX_ELEMENT* pzSFace, AX_ELEMENT* pzEdge, AX_ELEMENT** ppzSTEdgeOnSFace);
// The face of the SFace nearest to the edge's two end points; -1 the SFace
// has no faces.
int st_GetFaceInSFaceNearestFromEdge(AX_ELEMENT* pzEdge, AX_ELEMENT* pzSFace, AX_ELEMENT** ppzFace);
// The smallest sum of distances from a sample point of the face's edges to
// the two points; -1 when no point was sampled.
int st_GetShortestLengthFromTerminal(const double adTol[3], AX_ELEMENT* pzFace, const double adStart[3],
                                     const double adEnd[3], double* pdDist);
// The face's sense (1 or -1) in its SFace, or in an SEdge that lists it;
// -1 with *peDir 0 when none does.
int st_GetFaceDirectionFromSFace(AX_ELEMENT* pzFace, int* peDir);

#endif
