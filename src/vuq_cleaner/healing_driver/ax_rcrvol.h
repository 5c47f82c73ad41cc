// Volumes and shells of a body recreated, in a body or in all loaded bodies.
// Not built yet: both forms refuse with a record naming themselves.
#ifndef AX_RCRVOL_H
#define AX_RCRVOL_H

#include "hdr/ax_ElementRecord.h"

int ax_RecreateVolumeInBody2(AX_ELEMENT* pzBody, int iMode, int iShellCondition, int bNoSeparation);
int ax_rcrvol(int iShellCondition, int iMode);

#endif
