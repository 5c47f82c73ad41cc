// SLoops: the closed boundaries of an SFace, each an ordered list of
// STEdges. An SFace holds its SLoops.
//
// Results: 0 done; 99 a check or a called function failed (logged under the
// function's name).
#ifndef AX_HANDLE_SLOOP_H
#define AX_HANDLE_SLOOP_H

#include "vuq_sbrep/ax_SbrepTypes.h"

// Deletes the SLoop and its STEdges (with fKeepSEdges 0 also the SEdges
// left without STEdge); with fKeepSFace 0 an SFace left without SLoop goes
// too, keeping its SGeometry. A null handle is nothing to do; *ppzSLoop is
// null afterwards.
int ax_DeleteSLoop(int fKeepSFace, int fKeepSEdges, AX_ELEMENT** ppzSLoop);
// The STEdges in loop order.
int ax_GetSLoopAllSTEdge(AX_ELEMENT* pzSLoop, int* pnSTEdge, AX_ELEMENT*** papzSTEdge);
// The SFace holding the SLoop, or null.
int ax_GetSLoopSFace(AX_ELEMENT* pzSLoop, AX_ELEMENT** ppzSFace);

#endif
