// Whether a side of a fillet face may use the face across its opposite
// side: *pbUsable 1 unless that opposite side touches another fillet.
#ifndef SP_VALIDATE2_USE_OPPOSITE_H
#define SP_VALIDATE2_USE_OPPOSITE_H

#include "hdr/ax_ElementRecord.h"

int sp_Validate2UseOpposite(AX_ELEMENT* pzUvc, int iKind, int* pbUsable);

#endif
