// Faces broken along the creases of their surfaces.
// Not built yet: every form refuses with a record naming itself.
#ifndef AX_BREAK_CREASE_SRF_ALL_H
#define AX_BREAK_CREASE_SRF_ALL_H

#include "hdr/ax_ElementRecord.h"

int ax_BreakCreaseSrfInBody(AX_ELEMENT* pzBody);
int ax_BreakCreaseSrfAll();

#endif
