// Unsharing an edge: when the UV curves of an edge lie on faces of
// different shells (or volumes), the first group stays on the edge and
// every further group moves onto a copy of it that shares the original
// vertices and curve shape and carries the edge's attribute relations.
// Copies are made in the body of the group's first loop; the current body is
// the same before and after the call.
//
// *pbUnShared (required) 1 when copies were made, else 0; only then are
// *pnEdge (optional: the group count) and *ppzEdges (optional: an array from
// ax_calloc, the given edge first, then the copies in group order, freed by
// the caller with ax_free) written.
//
// 0; 1 null flag ("NULL pointer"); 11 the classification; 12 the splitting.
// Copies made and UV curves moved before a failure stay.
#ifndef AX_UNSHARE_EDGE_IN_VOLUMES_H
#define AX_UNSHARE_EDGE_IN_VOLUMES_H

#include "hdr/ax_ElementRecord.h"

int ax_UnShareEdgeInShells(AX_ELEMENT* pzEdge, int* pbUnShared, int* pnEdge, AX_ELEMENT*** ppzEdges);
int ax_UnShareEdgeInVolumes(AX_ELEMENT* pzEdge, int* pbUnShared, int* pnEdge, AX_ELEMENT*** ppzEdges);

#endif
