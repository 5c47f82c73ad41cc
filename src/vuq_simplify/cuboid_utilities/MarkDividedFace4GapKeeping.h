// Marks a piece of a plane broken to keep a small gap. Not built yet:
// refuses with AX_RC_NOT_AVAILABLE and an error record naming itself.
#ifndef MARK_DIVIDED_FACE4_GAP_KEEPING_H
#define MARK_DIVIDED_FACE4_GAP_KEEPING_H

#include "hdr/ax_ElementRecord.h"

int MarkDividedFace4GapKeeping(AX_ELEMENT* pzFace);

#endif
