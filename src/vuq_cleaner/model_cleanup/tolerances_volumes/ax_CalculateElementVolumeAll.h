// The volumes of the volumes and bodies, and of the model, measured from a
// mesh and stored as "$VolumeBeforeHeal" or "$VolumeAfterHeal".
#ifndef AX_CALCULATE_ELEMENT_VOLUME_ALL_H
#define AX_CALCULATE_ELEMENT_VOLUME_ALL_H

#include "hdr/ax_ElementRecord.h"

// Every volume of the body, and the body the sum of those that could be
// measured (when above 0). 0; 1 null body; 11 the walk.
int ax_CalculateElementVolumeInBody(AX_ELEMENT* pzBody, int bBeforeHeal);
// *piAfter: 0 the volume before healing, 1 after it.
int st_CalculateBodyVolume(AX_ELEMENT* pzBody, const int* piAfter);
// Every loaded body, then the model: part-wise conversion adds the loaded
// bodies' sum to what the model held, else the sum over the occurrence
// tree. 0; 11 the bodies; 31, 34 summing; 32, 35 the model's value; 33, 36
// storing it.
int ax_CalculateElementVolumeAll(int bBeforeHeal);

#endif
