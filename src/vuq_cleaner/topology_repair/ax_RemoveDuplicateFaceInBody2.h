// Duplicated faces removed. The duplicate-face check (the near one with bit
// 2 of switch 251 REMOVE_DUPLICATE_FACE, else the exact one) runs with the
// model tolerance 6 of the caller as its distance and leaves one record per
// duplicate group on the body; of each group the face of largest mesh area
// survives, faces that share their shell with others first, and the others
// go: faces that form a shell of their own (or have none) always, faces of
// larger shells only with bit 4. The check's records stay on the body.
#ifndef AX_REMOVE_DUPLICATE_FACE_IN_BODY2_H
#define AX_REMOVE_DUPLICATE_FACE_IN_BODY2_H

#include "hdr/ax_ElementRecord.h"

// bPartly: a pair is removed only when the partly-duplicate test of the
// two meshes confirms it. bAdjacency: a pair is removed only when its faces
// share an edge and have a free edge. *pbRemoved (may be null) 1 when a
// face was deleted. The body is current and the model's default
// tolerances hold meanwhile; the caller's come back on every exit. A group
// that cannot be handled is logged and the others go on. 0; 11 model
// tolerance 6; 12 the check; 13 the visit of the records; 99 a null body or
// an exception.
int ax_RemoveDuplicateFaceInBody2(AX_ELEMENT* pzBody, int bPartly, int bAdjacency, int* pbRemoved);
// Neither test.
int ax_RemoveDuplicateFaceInBody(AX_ELEMENT* pzBody);

// Every loaded body of the current model (error mode 0); the visit's code.
int ax_RemoveDuplicateFaceAll();

#endif
