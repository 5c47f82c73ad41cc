// Free-form edge curves approximated by lines (tinyOnly 1: tiny ones only).
#ifndef AX_CVNBLN_H
#define AX_CVNBLN_H

#include "hdr/ax_ElementRecord.h"

// Every edge of the body; forbid-change edges are passed over. 0; 1 the
// calculation tolerances; 11 the walk.
int ax_ConvertNurbsToLineInBody(AX_ELEMENT* pzBody, int bTinyOnly);
// Every loaded body of the current model.
int ax_cvnbln(int bTinyOnly);

#endif
