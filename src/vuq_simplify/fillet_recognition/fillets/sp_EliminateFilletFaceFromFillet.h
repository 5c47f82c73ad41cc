// Taking a fillet face out of its fillet chain while it stays a fillet
// face; the chains on both sides of it are formed again.
#ifndef SP_ELIMINATE_FILLET_FACE_FROM_FILLET_H
#define SP_ELIMINATE_FILLET_FACE_FROM_FILLET_H

#include "hdr/ax_ElementRecord.h"

// Keeps the fillet-face attribute; a temporary fillet corner stops the
// chains at the face while they are formed again, and goes on every way out.
// The codes of sp_RemoveFilletFaceAttr, and 41, 42 the temporary corner
// (query, creation), 43 its deletion.
int sp_EliminateFilletFaceFromFillet(double dAngleTol, AX_ELEMENT* pzFilletFace);

#endif
