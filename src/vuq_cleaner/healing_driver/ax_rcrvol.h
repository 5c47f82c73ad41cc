// Volumes and shells of a body created again.
// Least form: refuses with AX_RC_NOT_AVAILABLE (90) and an error record
// naming itself; the model is left as it is.
#ifndef AX_RCRVOL_H
#define AX_RCRVOL_H

#include "hdr/ax_ElementRecord.h"

int ax_RecreateVolumeInBody2(AX_ELEMENT* pzBody, int iRecreateMode, int iShellCondition, int bNoSeparation);
int ax_rcrvol(int iShellCondition, int iRecreateMode);

#endif
