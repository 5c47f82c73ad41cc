// Fillet-corner attributes brought back to one face each.
#ifndef SP_CLEAN_FILLET_CORNER_IN_BODY_H
#define SP_CLEAN_FILLET_CORNER_IN_BODY_H

#include "hdr/ax_ElementRecord.h"

// st_CleanOneFilletCornerAttr over every attribute of the body, going on
// past a failing one; the visit's result.
int sp_CleanFilletCornerInBody(AX_ELEMENT* pzBody);

#endif
