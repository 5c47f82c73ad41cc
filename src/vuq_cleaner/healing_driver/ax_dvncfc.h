// Faces that might close after short-curve and sliver removal divided.
// Not built yet: every form refuses with a record naming itself.
#ifndef AX_DVNCFC_H
#define AX_DVNCFC_H

#include "hdr/ax_ElementRecord.h"

int ax_DivideClosingFaceInBody(AX_ELEMENT* pzBody);
int ax_dvncfc();

#endif
