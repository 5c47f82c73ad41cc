// Merging of identical edges: edges of a list that join the same two
// vertices on duplicate curves become one edge, so that the faces that met
// along them are connected. The caller's array is the working array: the
// slot of an edge that was degenerate, merged away or kept as a survivor
// comes back null.
#ifndef AX_MERGE_IDENTICAL_EDGES_H
#define AX_MERGE_IDENTICAL_EDGES_H

#include "hdr/ax_ElementRecord.h"

// iShellMode 0 merges only duplicates of one shell; 1 also merges across
// shells and first merges the shells (the one with more faces absorbs the
// other), in the wire-frame merge and for groups too; any other value
// merges across shells and keeps them. bWireFrame
// merges each group into its prior edge (circle over line over the rest).
// bResetUvGeometry goes to ax_Merge2Edges. bRemoveUvcInSameLoop removes
// spikes from a survivor with several UV curves after each round. bProgress
// reports 100 percent after each round. Edge scratch word 1 is used and
// cleared. 0; the failing step's code for the set-up (logged); 99 for an
// exception. Failures inside the rounds are logged and passed over.
int ax_MergeIdenticalEdges2(int nCount, AX_ELEMENT** apzEdge, int iShellMode, int bWireFrame,
                            int bResetUvGeometry, int bRemoveUvcInSameLoop, int bProgress);
// Shell mode 1, wire frame, UV geometry reset.
int ax_MergeIdenticalEdges(int nCount, AX_ELEMENT** apzEdge, int bProgress);
// The given shell mode, no wire frame, UV geometry reset.
int ax_MergeIdenticalEdges(int nCount, AX_ELEMENT** apzEdge, int iShellMode, int bProgress);

#endif
