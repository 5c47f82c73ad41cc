// Volumes of the bodies measured and stored as before or after healing.
// Least form: refuses with AX_RC_NOT_AVAILABLE (90) and an error record
// naming itself; the model is left as it is.
#ifndef AX_CALCULATE_ELEMENT_VOLUME_ALL_H
#define AX_CALCULATE_ELEMENT_VOLUME_ALL_H

#include "hdr/ax_ElementRecord.h"

// *piAfter: 0 the volume before healing, 1 after it.
int st_CalculateBodyVolume(AX_ELEMENT* pzBody, const int* piAfter);
// bBefore non-zero: accumulated as the volume before healing.
int ax_CalculateElementVolumeAll(int bBefore);

#endif
