// The pended-middle-fillet mark of a face (a marker of type 1000070): the
// fillet intersection curves read it when they choose the surfaces to
// intersect.
#ifndef SP_PENDED_MIDDLE_FILLET_FACE_H
#define SP_PENDED_MIDDLE_FILLET_FACE_H

#include "hdr/ax_ElementRecord.h"

// 0; 99 for a null output ("pbIsPended") or any failure.
int sp_IsPendedMiddleFilletFace(AX_ELEMENT* pzFace, int* pbIsPended);
// Marks the face once. 0; 99.
int sp_MarkPendedMiddleFilletFace(AX_ELEMENT* pzFace);

#endif
