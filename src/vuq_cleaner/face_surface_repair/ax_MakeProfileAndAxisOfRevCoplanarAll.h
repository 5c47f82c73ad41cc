// Revolved surfaces whose profile leaves the plane of their axis brought
// back into it.
#ifndef AX_MAKE_PROFILE_AND_AXIS_OF_REV_COPLANAR_ALL_H
#define AX_MAKE_PROFILE_AND_AXIS_OF_REV_COPLANAR_ALL_H

#include "hdr/ax_ElementRecord.h"

// Every loaded body of the current model, error mode 0. 0 or the walk's
// own code.
int ax_MakeProfileAndAxisOfRevCoplanarAll();
// Every trimmed surface of the body, progress 0 to 100, error mode 0. 0; 1
// "NULL pointer"; else the walk's own code.
int ax_MakeProfileAndAxisOfRevCoplanarInBody(AX_ELEMENT* pzBody);

#endif
