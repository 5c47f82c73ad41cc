// The volumes that a healing run records before and after healing, kept as
// the float properties "$VolumeBeforeHeal" and "$VolumeAfterHeal" of the
// element's property element. Volumes, bodies and the model ("not
// supported type" for others); an absent value reads -1; values are stored
// as given. 0, or 99 after logging.
#ifndef AX_HANDLE_ELEMENT_VOLUME_H
#define AX_HANDLE_ELEMENT_VOLUME_H

#include "hdr/ax_ElementRecord.h"

int ax_GetBodyVolumeBeforeHeal(AX_ELEMENT* pzElement, double* pdVolume);
int ax_GetBodyVolumeAfterHeal(AX_ELEMENT* pzElement, double* pdVolume);
int ax_GetModelVolumeBeforeHeal(AX_ELEMENT* pzElement, double* pdVolume);
int ax_GetModelVolumeAfterHeal(AX_ELEMENT* pzElement, double* pdVolume);
int ax_GetVolumeVolumeBeforeHeal(AX_ELEMENT* pzElement, double* pdVolume);
int ax_GetVolumeVolumeAfterHeal(AX_ELEMENT* pzElement, double* pdVolume);
int ax_SetBodyVolumeBeforeHeal(AX_ELEMENT* pzElement, double dVolume);
int ax_SetBodyVolumeAfterHeal(AX_ELEMENT* pzElement, double dVolume);
int ax_SetModelVolumeBeforeHeal(AX_ELEMENT* pzElement, double dVolume);
int ax_SetModelVolumeAfterHeal(AX_ELEMENT* pzElement, double dVolume);
int ax_SetVolumeVolumeBeforeHeal(AX_ELEMENT* pzElement, double dVolume);
int ax_SetVolumeVolumeAfterHeal(AX_ELEMENT* pzElement, double dVolume);

#endif
