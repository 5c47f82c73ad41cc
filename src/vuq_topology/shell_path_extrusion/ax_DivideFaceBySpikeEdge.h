// Division of faces along spike edges and inner seams. A spike is an edge
// the loop runs out along and straight back, its tip free in the face; an
// inner seam a chain of edges the loop uses twice in opposite senses at
// one place of the parameter plane, a slit in the face. Both leave the face
// valid but degenerate. The spike is prolonged beyond its tip, the seam
// beyond both of its ends, along a straight line in the parameter plane
// until the line meets the face's boundary; the face is divided by new
// edges on those pieces, and the pieces are examined again.
#ifndef AX_DIVIDE_FACE_BY_SPIKE_EDGE_H
#define AX_DIVIDE_FACE_BY_SPIKE_EDGE_H

#include "hdr/ax_ElementRecord.h"

// Spikes first, then inner seams, in the face and in the faces it is
// divided into. Outputs may be null: *pbDivided 1 when a face was divided;
// *pnFace and *papzFace (ax_calloc, the caller's to free with ax_free; null
// for none) the faces that result, in which a face without spike or seam,
// one whose spike or seam could not be divided and one whose division
// failed stand unchanged. *ppzFace is cleared when the face is no longer in
// the body. 0; 99 ("too many call" when the faces do not stop dividing
// within twice the face's edge count; a failure of every face), logged.
int ax_DivideFaceBySpikeEdge(AX_ELEMENT** ppzFace, int* pbDivided, int* pnFace, AX_ELEMENT*** papzFace);
// The same for inner seams alone.
int ax_DivideFaceByInnerSeam(AX_ELEMENT** ppzFace, int* pbDivided, int* pnFace, AX_ELEMENT*** papzFace);

#endif
