// Spikes in loops: an edge used twice by one loop with its two UV curves
// side by side (the loop runs out along the edge and straight back). A pair
// is removed with a degenerate UV curve caught between the two; a face
// whose two loops are built from the same edges is deleted; an edge left
// without UV curves goes and the caller's handle is cleared. On a closed
// surface, a seam and a run into a pole and back are legitimate, and pole
// analysis tells them apart. Removals done before a failure stay done.
#ifndef AX_REMOVE_UVC_IN_SAME_LOOP_H
#define AX_REMOVE_UVC_IN_SAME_LOOP_H

#include "hdr/ax_ElementRecord.h"

// ax_RemoveNonSeamSpikeEdge(0, ppzEdge).
int ax_RemoveUVCInSameLoop(AX_ELEMENT** ppzEdge);
// Every removable spike pair of the edge. 0; 1 a null handle address; the
// failing step's code.
int ax_RemoveNonSeamSpikeEdge(int bPoleAnalysis, AX_ELEMENT** ppzEdge);
// *pbSpike 1 when the edge has a removable pair. 0; 1 null argument.
int ax_IsNonSeamSpikeEdge(AX_ELEMENT* pzEdge, int bPoleAnalysis, int* pbSpike);
// Spike removal in every loop of the face; *ppzFace null when no loop
// handle remains (the face itself stays).
int ax_RemoveSpikeUvcFromFace(AX_ELEMENT** ppzFace);
// Repeated spike removal in one loop (at most as many rounds as it had UV
// curves, ending when a round changes nothing); *ppzLoop null when the
// loop is gone or holds only degenerate UV curves.
int ax_RemoveSpikeUvcFromLoop(AX_ELEMENT** ppzLoop);
// *pbSeam 1 when U1 and U2, neighbours in their loop, look like the two
// sides of an inner seam. 0; -1 the two are one UV curve or of different
// edges; 1 null argument.
int ax_CheckEdgeIsInnerSeamRoughly(AX_ELEMENT* pzUvc1, AX_ELEMENT* pzUvc2, int* pbSeam);

#endif
