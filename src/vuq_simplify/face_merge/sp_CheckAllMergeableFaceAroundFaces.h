// The sets of mergeable faces found around given faces, one mergeable-faces
// attribute per group of faces joined only by ordinary edges. Not built yet
// beyond the empty case: with faces it refuses with AX_RC_NOT_AVAILABLE and
// a record naming itself, no attribute made.
#ifndef SP_CHECK_ALL_MERGEABLE_FACE_AROUND_FACES_H
#define SP_CHECK_ALL_MERGEABLE_FACE_AROUND_FACES_H

#include "hdr/ax_ElementRecord.h"

// dAngle and dAngle2 in degrees. *piNumRecognizedAttr the number of sets;
// *papzAttr (optional, ax_free) the attributes, null for none. No face: 0
// with count 0. 99 a null count with an array asked for.
int sp_CheckAllMergeableFaceAroundFaces(double dAngle, double dAngle2, int nFace, AX_ELEMENT* const* apzFace,
                                        int* piNumRecognizedAttr, AX_ELEMENT*** papzAttr);

#endif
