// Free-form edge curves approximated by lines (mode 1: tiny ones only).
// Not built yet: every form refuses with a record naming itself.
#ifndef AX_CVNBLN_H
#define AX_CVNBLN_H

#include "hdr/ax_ElementRecord.h"

int ax_ConvertNurbsToLineInBody(AX_ELEMENT* pzBody, int iMode);
int ax_cvnbln(int iMode);

#endif
