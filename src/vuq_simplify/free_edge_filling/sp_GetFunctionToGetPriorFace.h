// The prior-face function: a process-wide hook that names the face the
// filling of a loop should start from. Installed and restored by the
// search settings (sp_SetFunctionToGetPriorFace); read by the filling.
#ifndef SP_GET_FUNCTION_TO_GET_PRIOR_FACE_H
#define SP_GET_FUNCTION_TO_GET_PRIOR_FACE_H

#include "hdr/ax_ElementRecord.h"

// Takes a loop and an out face; 0 with a face gives that face.
using SP_PRIOR_FACE_FUNCTION = int (*)(AX_ELEMENT* pzLoop, AX_ELEMENT** ppzFace);

// The function now installed, null when none.
SP_PRIOR_FACE_FUNCTION sp_GetFunctionToGetPriorFace();

#endif
