// Takes a fillet face out of its chain, keeping its attribute.
// Refuses until it is built (AX_RC_NOT_AVAILABLE).
#ifndef SP_ELIMINATEFILLETFACEFROMFILLET_H
#define SP_ELIMINATEFILLETFACEFROMFILLET_H

#include "hdr/ax_ElementRecord.h"

int sp_EliminateFilletFaceFromFillet(double dAngleTol, AX_ELEMENT* pzFilletFace);

#endif
