// SLoops: the closed boundaries of an SFace, each an ordered list of
// STEdges. An SFace holds its SLoops.
//
// Results: 0 done; 99 a check or a called function failed (logged under the
// function's name), and nothing has changed then. Arrays handed out are
// ax_calloc blocks freed with ax_free. Outputs that may be null are written
// only when given.
#ifndef AX_HANDLE_SLOOP_H
#define AX_HANDLE_SLOOP_H

#include "vuq_sbrep/ax_SbrepTypes.h"

#include <map>

// A new SLoop appended to the SFace's SLoops.
int ax_CreateEmptySLoop(AX_ELEMENT* pzSFace, AX_ELEMENT** ppzSLoop);
// Deletes the SLoop and its STEdges (with fKeepSEdges 0 also the SEdges
// left without STEdge); with fKeepSFace 0 an SFace left without SLoop goes
// too, keeping its SGeometry. A null handle is nothing to do; *ppzSLoop is
// null afterwards.
int ax_DeleteSLoop(int fKeepSFace, int fKeepSEdges, AX_ELEMENT** ppzSLoop);
// Every SLoop of a body, model or assembly.
int ax_GetBodyAllSLoop(AX_ELEMENT* pzOwner, int* pnSLoop, AX_ELEMENT*** papzSLoop);
// The STEdges in loop order; those of non-degenerate SEdges; those with
// uv-curves.
int ax_GetSLoopAllSTEdge(AX_ELEMENT* pzSLoop, int* pnSTEdge, AX_ELEMENT*** papzSTEdge);
int ax_GetSLoopAllNonDegenSTEdge(AX_ELEMENT* pzSLoop, int* pnSTEdge, AX_ELEMENT*** papzSTEdge);
int ax_GetSLoopAllSTEdgeWithUvc(AX_ELEMENT* pzSLoop, int* pnSTEdge, AX_ELEMENT*** papzSTEdge);
// The SFace holding the SLoop, or null.
int ax_GetSLoopSFace(AX_ELEMENT* pzSLoop, AX_ELEMENT** ppzSFace);
// Puts the STEdge into the loop before the position STEdge (at the end for
// null).
int ax_InsertSLoopSTEdge(AX_ELEMENT* pzSLoop, AX_ELEMENT* pzPosition, AX_ELEMENT* pzSTEdge);
// A new STEdge of the SEdge (same body) with the direction, put before the
// position (at the end for null); nothing is left behind on a failure.
int ax_InsertSLoopSEdge(AX_ELEMENT* pzSLoop, AX_ELEMENT* pzPosition, AX_ELEMENT* pzSEdge, int eDir,
                        AX_ELEMENT** ppzSTEdge);
int ax_AddSLoopSEdge(AX_ELEMENT* pzSLoop, AX_ELEMENT* pzSEdge, int eDir, AX_ELEMENT** ppzSTEdge);
// A loop of no face, of the current body, holding one new uv-curve along
// the STEdge for every uv-curve of every STEdge, in loop order; the map
// (may be null) gets new uv-curve -> STEdge. The caller deletes the loop;
// after a failure *ppzTempLoop holds what was built.
int ax_CreateSLoopTemporaryLoop(AX_ELEMENT* pzSLoop, AX_ELEMENT** ppzTempLoop,
                                std::map<AX_ELEMENT*, AX_ELEMENT*>* pmapUvcSTEdge);

#endif
