// The fixed tolerances under which checks run, whatever the model was built
// with: model tolerances 0, 1, 2, 3, 5 and 6, UV tolerances 0 and 1 and the
// calling thread's NURBS tolerances. Callers save and restore them
// (KevAutoRestoreTolerance).
#ifndef AX_SET_CHECK_TOLERANCES_H
#define AX_SET_CHECK_TOLERANCES_H

#include "hdr/ax_ElementRecord.h"

// 0; 1 null model ("NULL input"); 2 a model tolerance, 3 a UV tolerance, 4
// the NURBS tolerances refused the value (the values set before stay).
int ax_SetCheckTolerances(_AX_MODEL* pzModel);

#endif
