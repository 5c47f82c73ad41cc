// The vertex-edge uses of a vertex grouped by the shell, or by the volume,
// of their edge: the owner is that of the first face use of the face of
// the edge's first UV curve. One group per owner in the order the owners
// are first met in the vertex's list, members in list order. A use whose
// edge has no UV curve, or whose face has no face use, is in no group.
//
// Outputs, ownership and codes as for ax_ClassifyUvcByRelatedShl (12 also
// for a use without edge).
#ifndef AX_CLASSIFY_VTX_EDG_BY_RELATED_VOL_H
#define AX_CLASSIFY_VTX_EDG_BY_RELATED_VOL_H

#include "hdr/ax_ElementRecord.h"

int ax_ClassifyVtxEdgByRelatedShl(AX_ELEMENT* pzVertex, int* pnGroup, int** ppnSize, AX_ELEMENT**** pppzGroup);
int ax_ClassifyVtxEdgByRelatedVol(AX_ELEMENT* pzVertex, int* pnGroup, int** ppnSize, AX_ELEMENT**** pppzGroup);

#endif
