// Every volume of a body, or of every loaded body, given a point tolerance
// of its own measured from its gaps (st_UpdateEachVol).
#ifndef AX_UPDATE_VOL_TOL_IN_BODY_H
#define AX_UPDATE_VOL_TOL_IN_BODY_H

#include "hdr/ax_ElementRecord.h"

// The options from switches 253, 196, 71, 95 and 72; a failing volume is
// logged and the next one taken. 0; 1 null body; else the walk's code (99
// interrupted).
int ax_UpdateVolTolInBody(AX_ELEMENT* pzBody);
// Every loaded body of the current model; the walk's code.
int ax_UpdateVolTolAll();

#endif
