// Open volumes with two or more shells suppressed or rebuilt.
// Least form: refuses with AX_RC_NOT_AVAILABLE (90) and an error record
// naming itself; the model is left as it is.
#ifndef AX_AVOID_OPEN_VOLUME_WITH_SHELL_ALL_H
#define AX_AVOID_OPEN_VOLUME_WITH_SHELL_ALL_H

#include "hdr/ax_ElementRecord.h"

int ax_AvoidOpenVolumeWithShellInBody(AX_ELEMENT* pzBody);
int ax_AvoidOpenVolumeWithShellAll();

#endif
