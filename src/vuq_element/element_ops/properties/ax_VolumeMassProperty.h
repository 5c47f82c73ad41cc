// The mass properties of a volume element, kept as its element properties in
// fixed-format text: "VOLUME_VOLUME", "VOLUME_VOLUME_CNV", "SURFACE_AREA",
// "SURFACE_AREA_CNV", "VOLUME_DENSITY" (one "%25.16E" number each),
// "GRAVITY_POINT", "GRAVITY_POINT_CNV" (three) and "VOLUME_TYPE" ("%8ld").
// Element properties are never overwritten: a setter leaves a value that is
// already there (and succeeds); callers that change one remove it first.
#ifndef AX_VOLUME_MASS_PROPERTY_H
#define AX_VOLUME_MASS_PROPERTY_H

#include "hdr/ax_ElementRecord.h"

// ---- Readers ----
// An absent, empty or unreadable value reads -1. 0; 1 null volume; 2 null
// output; 21 the property cannot be read.
int ax_GetVolumeVolume(AX_ELEMENT* pzVolume, double* pdValue);
int ax_GetVolumeConvertedVolume(AX_ELEMENT* pzVolume, double* pdValue);
int ax_GetVolumeSurfaceArea(AX_ELEMENT* pzVolume, double* pdValue);
int ax_GetVolumeConvertedSurfaceArea(AX_ELEMENT* pzVolume, double* pdValue);
// As ax_GetVolumeSurfaceArea; with bReportAbsence set an absent property
// returns -1 (value -1) instead of 0.
int ax_GetVolumeSurfaceArea2(AX_ELEMENT* pzVolume, int bReportAbsence, double* pdValue);
// The exists flag and the point; (0, 0, 0) and flag 0 when absent. 0; 1
// null volume; 2 null flag or a failed read; 3 null point.
int ax_GetVolumeGravityPoint(AX_ELEMENT* pzVolume, int* pbValueExist, double adValue[3]);
int ax_GetVolumeConvertedGravityPoint(AX_ELEMENT* pzVolume, int* pbValueExist, double adValue[3]);
// -1 when absent or empty. 0; 1 null output; 2 a failed read.
int ax_GetVolumeDensity(AX_ELEMENT* pzVolume, double* pdDensity);
// 1, 2 or 3; 0 for an absent or any other value. 0; 1 null output.
int ax_GetVolumeType(AX_ELEMENT* pzVolume, int* piType);

// ---- Writers ----
// 0 stored or already present; 1 null volume; 13 the store failed; -1 a
// negative value ("invalid volume", "invalid surface area"), which the "2"
// forms of the volume accept.
int ax_SetVolumeVolume(AX_ELEMENT* pzVolume, double dValue);
int ax_SetVolumeVolume2(AX_ELEMENT* pzVolume, double dValue);
int ax_SetVolumeConvertedVolume(AX_ELEMENT* pzVolume, double dValue);
int ax_SetVolumeConvertedVolume2(AX_ELEMENT* pzVolume, double dValue);
int ax_SetVolumeSurfaceArea(AX_ELEMENT* pzVolume, double dValue);
int ax_SetVolumeConvertedSurfaceArea(AX_ELEMENT* pzVolume, double dValue);
// 0; 1 null volume or point; 13 the store failed.
int ax_SetVolumeGravityPoint(AX_ELEMENT* pzVolume, const double adValue[3]);
int ax_SetVolumeConvertedGravityPoint(AX_ELEMENT* pzVolume, const double adValue[3]);
// 0; 1 a negative density ("<0 density"); 2 the store failed.
int ax_SetVolumeDensity(AX_ELEMENT* pzVolume, double dDensity);
// A type outside 1 to 3 is ignored (0). 0; 2 the store failed.
int ax_SetVolumeType(AX_ELEMENT* pzVolume, int iType);

#endif
