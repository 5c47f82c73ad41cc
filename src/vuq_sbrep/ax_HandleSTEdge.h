// STEdges: the use of an SEdge in an SLoop, with a direction against the
// SEdge and the uv-curves it follows. An SLoop holds its STEdges in loop
// order; an STEdge holds its SEdge.
//
// Results: 0 done; 99 a check or a called function failed (logged under the
// function's name).
#ifndef AX_HANDLE_STEDGE_H
#define AX_HANDLE_STEDGE_H

#include "vuq_sbrep/ax_SbrepTypes.h"

// Deletes the STEdge. With fKeepSLoop 0 an SLoop left without STEdge goes
// too (fKeepSFace is that deletion's keep-SFace flag); with fKeepSEdge 0 an
// SEdge left without STEdge goes too, with its STVertices, unused
// SVertices and, unless fKeepSEdgeSGeometry, its SGeometry. A null handle
// is nothing to do; *ppzSTEdge is null afterwards.
int ax_DeleteSTEdge(int fKeepSLoop, int fKeepSFace, int fKeepSEdge, int fKeepSEdgeSGeometry,
                    AX_ELEMENT** ppzSTEdge);
// The SLoop holding the STEdge, or null.
int ax_GetSTEdgeSLoop(AX_ELEMENT* pzSTEdge, AX_ELEMENT** ppzSLoop);
// The SEdge the STEdge uses, or null.
int ax_GetSTEdgeSEdge(AX_ELEMENT* pzSTEdge, AX_ELEMENT** ppzSEdge);

#endif
