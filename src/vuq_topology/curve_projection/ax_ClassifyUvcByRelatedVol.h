// The UV curves of an edge grouped by the shell, or by the volume, that
// holds the first face use of their face: one group per owner in the order
// the owners are first met in the edge's list, members in list order. A UV
// curve whose face has no face use (or that lies in no loop) is in no
// group.
//
// *pnGroup gets the group count. When asked for, *ppnSize gets the size of
// each group and *pppzGroup an array of groups, each an array of UV curves;
// all from ax_calloc, the caller frees each group, then both arrays, with
// ax_free. Without groups: count 0 and null arrays.
//
// 0; 1 null group count ("NULL pointer"); 11 the UV curves cannot be
// listed; 12 a face use, shell or volume cannot be read, or a group cannot
// be allocated; 21 the sizes and 22 the groups cannot be allocated; 99.
// Nothing is handed out after a failure.
#ifndef AX_CLASSIFY_UVC_BY_RELATED_VOL_H
#define AX_CLASSIFY_UVC_BY_RELATED_VOL_H

#include "hdr/ax_ElementRecord.h"

int ax_ClassifyUvcByRelatedShl(AX_ELEMENT* pzEdge, int* pnGroup, int** ppnSize, AX_ELEMENT**** pppzGroup);
int ax_ClassifyUvcByRelatedVol(AX_ELEMENT* pzEdge, int* pnGroup, int** ppnSize, AX_ELEMENT**** pppzGroup);

#endif
