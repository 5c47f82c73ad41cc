// Groups face uses by the volume or by the shell that holds them: the uses
// of pzParent's face-use list (list 5, so the uses of a face), one group per
// key in the order the keys are first met, members in list order.
//
// *pnGroup gets the group count. When asked for, *ppnSize gets the size of
// each group and *pppzGroup an array of groups, each an array of face uses
// sized for all uses of the parent; all from ax_calloc, the caller frees
// each group, then both arrays, with ax_free. Without uses: count 0 and null
// arrays.
//
// 0; 1 null group count ("NULL pointer"); 11 the working record; 12 the walk
// over the face uses; 21, 22 the size or group array. Every failure is
// pushed under "st_ClassifyTFaceByRelatedVolOrShl"; an array handed out
// before a later failure stays with the caller.
#ifndef AX_CLASSIFYTFACEBYRELATEDVOL_H
#define AX_CLASSIFYTFACEBYRELATEDVOL_H

#include "hdr/ax_ElementRecord.h"

// Key: the volume of the use's shell.
int ax_ClassifyTFaceByRelatedVol(AX_ELEMENT* pzParent, int* pnGroup, int** ppnSize, AX_ELEMENT**** pppzGroup);
// Key: the use's shell.
int ax_ClassifyTFaceByRelatedShl(AX_ELEMENT* pzParent, int* pnGroup, int** ppnSize, AX_ELEMENT**** pppzGroup);

#endif
