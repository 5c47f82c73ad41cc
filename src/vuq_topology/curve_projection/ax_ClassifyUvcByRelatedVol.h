// Groups the uses of an element by the shell, or by the volume, they belong
// to: the UV curves of an edge by the shell of their face's first face use,
// and the vertex-edge uses of a vertex by the shell of their edge's first
// UV curve's face. One group per key in the order the keys are first met,
// members in list order; a use whose face is in no shell, or whose edge has
// no UV curve, falls in the group of the null key.
//
// *pnGroup gets the group count. When asked for, *ppnSize gets the size of
// each group and *pppzGroup an array of groups, each an array of uses; all
// from ax_calloc, the caller frees each group, then both arrays, with
// ax_free. Without uses: count 0 and null arrays.
//
// 0; 1 null group count ("NULL pointer"); 11 the uses cannot be listed; 12
// a key cannot be read; 21 an allocation. Nothing is handed out after a
// failure.
#ifndef AX_CLASSIFY_UVC_BY_RELATED_VOL_H
#define AX_CLASSIFY_UVC_BY_RELATED_VOL_H

#include "hdr/ax_ElementRecord.h"

int ax_ClassifyUvcByRelatedVol(AX_ELEMENT* pzEdge, int* pnGroup, int** ppnSize, AX_ELEMENT**** pppzGroup);
int ax_ClassifyUvcByRelatedShl(AX_ELEMENT* pzEdge, int* pnGroup, int** ppnSize, AX_ELEMENT**** pppzGroup);
int ax_ClassifyVxeByRelatedVol(AX_ELEMENT* pzVertex, int* pnGroup, int** ppnSize, AX_ELEMENT**** pppzGroup);
int ax_ClassifyVxeByRelatedShl(AX_ELEMENT* pzVertex, int* pnGroup, int** ppnSize, AX_ELEMENT**** pppzGroup);

#endif
