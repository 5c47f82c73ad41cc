// The geometric validation values of a model, gathered over its occurrence
// tree: each from the highest occurrence that can give one (the mass
// properties stored on its representation, else the volumes of a B-rep
// body), nothing visited below it. Volumes and areas add up as stored;
// gravity points combine into the volume-weighted centre in model
// coordinates.
#ifndef AX_ACCUMULATE_MODEL_GVP_VALUE_H
#define AX_ACCUMULATE_MODEL_GVP_VALUE_H

#include "hdr/ax_ElementRecord.h"

// -1.0 (or the centre (0, 0, 0) not set) when no value was found. 0; 99.
int ax_AccumulateModelGvpVolume(_AX_MODEL* pzModel, double* pdVolume);
int ax_AccumulateModelGvpSurfaceArea(_AX_MODEL* pzModel, double* pdSurfaceArea);
int ax_AccumulateModelGvpGravityPoint(_AX_MODEL* pzModel, int* pbIsSet, double adGravityPoint[3]);

// Volumes before or after healing; "loaded" skips representations that are
// not loaded in the kernel.
int ax_AccumulateLoadedBodyVolumeBeforeHeal(_AX_MODEL* pzModel, double* pdVolume);
int ax_AccumulateLoadedBodyVolumeAfterHeal(_AX_MODEL* pzModel, double* pdVolume);
int ax_AccumulateBodyVolumeBeforeHeal(_AX_MODEL* pzModel, double* pdVolume);
int ax_AccumulateBodyVolumeAfterHeal(_AX_MODEL* pzModel, double* pdVolume);

#endif
