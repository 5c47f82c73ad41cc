// Volumes of bodies computed before (flag 0) or after (1) healing.
// Not built yet: every form refuses with a record naming itself.
#ifndef AX_CALCULATE_ELEMENT_VOLUME_ALL_H
#define AX_CALCULATE_ELEMENT_VOLUME_ALL_H

#include "hdr/ax_ElementRecord.h"

int st_CalculateBodyVolume(AX_ELEMENT* pzBody, const int* piWhen);
int ax_CalculateElementVolumeAll(int iWhen);

#endif
