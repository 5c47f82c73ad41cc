// Surfaces given the colour of the first face of their trimmed surface, by
// the flags: 1 colour, 16 overwrite a colour the surface has.
#ifndef AX_ASSIGN_DISP_ATTR_TO_SURFACE_IN_BODY_H
#define AX_ASSIGN_DISP_ATTR_TO_SURFACE_IN_BODY_H

#include "hdr/ax_ElementRecord.h"

// A trimmed surface that fails is logged and the next one taken. 0; 1 the
// CAD id cannot be read (or null body); 2 the pass failed.
int ax_AssignDispAttrToSurfaceInBody(AX_ELEMENT* pzBody, int iFlags);
// Every loaded body of the current model; the walk's code.
int ax_AssignDispAttrToSurfaceAll(int iFlags);

#endif
