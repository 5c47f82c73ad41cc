// SFaces: regions of B-rep faces of one shell that together look like one
// smooth surface, bounded by SLoops. An SFace holds its SLoops in the
// order they were added and its SGeometry (faces, or degenerated).
//
// Results: 0 done; 99 a check or a called function failed (logged under the
// function's name).
#ifndef AX_HANDLE_SFACE_H
#define AX_HANDLE_SFACE_H

#include "vuq_sbrep/ax_SbrepTypes.h"

// A new SFace on the body without SLoops and SGeometry.
int ax_CreateEmptySFace(AX_ELEMENT* pzBody, AX_ELEMENT** ppzSFace);
// Deletes the SFace with its SLoops and their STEdges; unless
// fKeepSGeometry its SGeometry, unless fKeepSEdges the SEdges left without
// STEdge. A null handle is nothing to do; *ppzSFace is null afterwards.
int ax_DeleteSFace(int fKeepSGeometry, int fKeepSEdges, AX_ELEMENT** ppzSFace);
// Appends the SLoop (of the same body) to the SFace's SLoops.
int ax_AddSFaceSLoop(AX_ELEMENT* pzSFace, AX_ELEMENT* pzSLoop);
// The SLoops in stored order.
int ax_GetSFaceAllSLoop(AX_ELEMENT* pzSFace, int* pnSLoop, AX_ELEMENT*** papzSLoop);

#endif
