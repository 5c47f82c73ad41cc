// Marks a face as not to be extended; without flags every boundary counts.
// Refuses until it is built (AX_RC_NOT_AVAILABLE).
#ifndef SP_SETFACEPROHIBITED2BEEXTENDED_H
#define SP_SETFACEPROHIBITED2BEEXTENDED_H

#include "hdr/ax_ElementRecord.h"

int sp_SetFaceProhibited2BeExtended(AX_ELEMENT* pzFace, const int aiBoundaryFlag[4]);

#endif
