// Normals of surfaces of revolution turned to agree with their faces.
// Least form: refuses with AX_RC_NOT_AVAILABLE (90) and an error record
// naming itself; the model is left as it is.
#ifndef AX_FIX_NORMAL_DIRECTION_OF_REVOLUTION_ALL_H
#define AX_FIX_NORMAL_DIRECTION_OF_REVOLUTION_ALL_H

#include "hdr/ax_ElementRecord.h"

int ax_FixNormalDirectionOfRevolutionInBody(AX_ELEMENT* pzBody);
int ax_FixNormalDirectionOfRevolutionAll();

#endif
