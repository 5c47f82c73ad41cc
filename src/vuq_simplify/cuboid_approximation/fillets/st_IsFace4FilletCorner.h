// Whether a face is shaped as a fillet corner.
#ifndef ST_IS_FACE_4_FILLET_CORNER_H
#define ST_IS_FACE_4_FILLET_CORNER_H

#include "hdr/ax_ElementRecord.h"

// A curved face whose boundary borders fillets (or nothing) along more than
// 80 % of its length, and fillet ends or fillet corners along more than
// 35 %. A plane is never one. False after an exception (logged).
bool st_IsFace4FilletCorner(AX_ELEMENT* pzFace);

#endif
