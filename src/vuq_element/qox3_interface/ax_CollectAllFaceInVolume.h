// The faces of a volume: those of every shell, each face once, in id
// order. The plug-ins import ax_CollectAllFaceInVolume by name.
#ifndef AX_COLLECT_ALL_FACE_IN_VOLUME_H
#define AX_COLLECT_ALL_FACE_IN_VOLUME_H

#include "hdr/ax_ElementRecord.h"

// Sorted by id, ascending; faces of equal id (several may have 0, -1 or a
// duplicate) follow in the order in which the shells use them. A face used
// twice (on both sides of a shell, or in two shells) is listed once; two
// faces that only share an id are both listed. The array (may be null for
// the count alone) is new, null for none, and freed by the caller with
// ax_free. 0; 99 for a null count, a null handle or one of no live volume
// ("0 != pzVolume", "0 != piNumFace"), or a list that cannot be read.
int ax_CollectAllFaceInVolume(AX_ELEMENT* pzVolume, int* pnFace, AX_ELEMENT*** papzFace);

#endif
