// The mass properties of a volume element, kept as its element properties
// (texts "VOLUME_VOLUME", "VOLUME_VOLUME_CNV", "SURFACE_AREA",
// "SURFACE_AREA_CNV" read with "%lf", "GRAVITY_POINT", "GRAVITY_POINT_CNV"
// read with "%lf%lf%lf"). An absent or unreadable value reads -1, an
// absent point a flag of 0 and the point (0, 0, 0). 0; 1 null volume; 2
// null output; 21 the property cannot be read.
#ifndef AX_VOLUME_MASS_PROPERTY_H
#define AX_VOLUME_MASS_PROPERTY_H

#include "hdr/ax_ElementRecord.h"

int ax_GetVolumeVolume(AX_ELEMENT* pzVolume, double* pdValue);
int ax_GetVolumeConvertedVolume(AX_ELEMENT* pzVolume, double* pdValue);
int ax_GetVolumeSurfaceArea(AX_ELEMENT* pzVolume, double* pdValue);
int ax_GetVolumeConvertedSurfaceArea(AX_ELEMENT* pzVolume, double* pdValue);
int ax_GetVolumeGravityPoint(AX_ELEMENT* pzVolume, int* pbValueExist, double adValue[3]);
int ax_GetVolumeConvertedGravityPoint(AX_ELEMENT* pzVolume, int* pbValueExist, double adValue[3]);

#endif
