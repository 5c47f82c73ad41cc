// Removal of a temporary loop, and of the edges it leaves without any use.
#ifndef AX_REMOVE_TEMPORARY_LOOP_WITHOUT_SURFACE_H
#define AX_REMOVE_TEMPORARY_LOOP_WITHOUT_SURFACE_H

#include "hdr/ax_ElementRecord.h"

// Deletes the loop; with bRemoveEdges it then deletes each of the loop's
// edges that has no uv-curve left and is no face-group border edge (a
// failing border test is a warning and counts as no border). 0; 11 edge
// collection; 12 loop deletion; 13 uv-curve count; 14 edge deletion.
int ax_RemoveTemporaryLoopWithoutSurface(AX_ELEMENT* pzLoop, int bRemoveEdges);

// For each of the nEdge edges, found again by its id aiId[i]: an edge that
// is gone clears apzEdge[i]; one without uv-curve that was used by at least
// nMinUse faces (anUse[i]) is deleted and its entry cleared. 0; 11
// uv-curve count; 12 deletion.
int ax_RemoveExManifoldWF(int nEdge, const int* aiId, AX_ELEMENT** apzEdge, const int* anUse, int nMinUse);

#endif
