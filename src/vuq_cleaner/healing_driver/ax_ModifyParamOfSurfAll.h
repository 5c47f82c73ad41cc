// Parameters of the trimmed surfaces' surfaces modified.
// Least form: refuses with AX_RC_NOT_AVAILABLE (90) and an error record
// naming itself; the model is left as it is.
#ifndef AX_MODIFY_PARAM_OF_SURF_ALL_H
#define AX_MODIFY_PARAM_OF_SURF_ALL_H

#include "hdr/ax_ElementRecord.h"

int ax_ModifyParamOfSurfInBody(const double adTol[3], AX_ELEMENT* pzBody);
int ax_ModifyParamOfSurfAll(const double adTol[3]);

#endif
