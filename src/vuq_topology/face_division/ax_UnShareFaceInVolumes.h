// Unsharing a face: when the uses of a face fall into several volumes (or
// shells), the first group keeps the face and every further group gets a
// copy of it (with the face's non-assembly attributes) that its uses move
// onto. Copies are made in the body of the group's first use; the current
// body is the same before and after the call, whatever the outcome.
//
// *pbDone 1 when copies were made; *pnGroup (optional) the group count then;
// *ppzFaces (optional) an array from ax_calloc, one face per group: the given
// face first, then the copies in group order (freed with ax_free).
//
// 0 (also for a face with fewer than two uses or with one group); 1 null
// done ("NULL pointer"); 2 the face's uses cannot be counted; 11 the
// grouping; 12 the unsharing. Copies made and uses moved before a failure
// stay.
#ifndef AX_UNSHAREFACEINVOLUMES_H
#define AX_UNSHAREFACEINVOLUMES_H

#include "hdr/ax_ElementRecord.h"

int ax_UnShareFaceInShells(AX_ELEMENT* pzFace, int* pbDone, int* pnGroup, AX_ELEMENT*** ppzFaces);
int ax_UnShareFaceInVolumes(AX_ELEMENT* pzFace, int* pbDone, int* pnGroup, AX_ELEMENT*** ppzFaces);

#endif
