// The free edges that the free-edge filling still has to fill are kept in
// body groups (group attributes whose members are edges). These turn a
// group's edges into chains (ax_ClassifyEdgesIntoEdgeLoops in chain mode):
// the first chain is handed out for filling, the others may become groups
// of their own.
#ifndef AX_GET_CONNECTED_EDGES_FROM_BODY_GROUP_H
#define AX_GET_CONNECTED_EDGES_FROM_BODY_GROUP_H

#include "hdr/ax_ElementRecord.h"

// The first chain of the group's edges in walking order, in *ppzEdge
// (ax_calloc, freed by the caller with ax_free). 0; 1 "NULL pointer" (an
// output); 11 the group's members (ax_GetBodyGroupData); 12 ax_calloc; 13
// ax_ClassifyEdgesIntoEdgeLoops; -1 no chain ("Free edge loop was broken
// during process of other loops"). The outputs are 0 and null unless a
// chain is handed out.
int ax_GetConnectedEdgesFromBodyGroup(AX_ELEMENT* pzGroup, int* pnEdge, AX_ELEMENT*** ppzEdge);

// As above. With iLastOldId above 0, the free edges made after that id
// (id above it, one uv-curve) that meet the group's edges join the array
// first; the array then starts at its first edge with a uv-curve (0 and
// nothing handed out when no edge has one), and at every vertex of the
// edges the uses of wire-frame edges move to the end of the vertex's use
// list, where they stay, so that chains follow face edges first. Every
// further chain becomes a new body group; *pnOtherGroup (may be null) gets
// their number and *ppzOtherGroup (may be null; ax_calloc, the caller's)
// the groups in chain order. 0; 1 "NULL pointer"; 11 the members; 12
// ax_calloc; 13 ax_ClassifyEdgesIntoEdgeLoops; 21 st_AddAdditionalNewFreeEdges
// or the group array; 22 ax_GetEdgeAllUvc or ax_CreateBodyGroup; -1 no
// chain. The outputs are 0 and null unless handed out; after a failure no
// new group is left.
int ax_GetConnectedEdgesFromBodyGroup2(AX_ELEMENT* pzGroup, int iLastOldId, int* pnEdge, AX_ELEMENT*** ppzEdge,
                                       int* pnOtherGroup, AX_ELEMENT*** ppzOtherGroup);
// With no last old id (-1).
int ax_GetConnectedEdgesFromBodyGroup2(AX_ELEMENT* pzGroup, int* pnEdge, AX_ELEMENT*** ppzEdge, int* pnOtherGroup,
                                       AX_ELEMENT*** ppzOtherGroup);

#endif
