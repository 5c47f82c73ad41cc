// Setters of a volume's properties and dummies. Results: 0; 99 when an
// exception reached the function ("NULL pointer" for a null volume, a
// failed check or a failing callee under its name).
#ifndef AX_SET_VOLUME_DATA_H
#define AX_SET_VOLUME_DATA_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_utility/ax_ConvertMaterialColor.h"

int ax_RemoveVolMaterialColor(AX_ELEMENT* pzVolume);
// 0 or more stores, a negative value removes the property.
int ax_SetVolCrvMinLen(AX_ELEMENT* pzVolume, double dLength);
int ax_SetVolPointCoinc(AX_ELEMENT* pzVolume, double dTolerance);
int ax_SetVolLayer(AX_ELEMENT* pzVolume, int iLayer);
// Kinds as ax_GetVolDispAttr: 0 layer, 1 display and 2 pick (negative:
// "Invalid display value", "Invalid pick value"), 3 transparency and 4
// colour id (each written with the other's present value), 5 to 7 nothing.
int ax_SetVolDispAttr(AX_ELEMENT* pzVolume, int iKind, int iValue);
// Index 0 or 1, written without preparing the change; short records: 1
// "NULL pointer", 2 "Index is out of range".
int ax_SetVolDummy(AX_ELEMENT* pzVolume, int iIndex, int iValue);
// A null text removes the property.
int ax_SetVolLayerText(AX_ELEMENT* pzVolume, const char* acText);
int ax_SetVolumeMaterial(AX_ELEMENT* pzVolume, const char* acText);
int ax_SetVolMaterialColor(AX_ELEMENT* pzVolume, const AX_MATERIAL_COLOR* pzColor);
// A null name gives "Vol<n>" from a process-wide counter (Vol1, Vol2, ...;
// volumes are named from one thread).
int ax_SetVolName(AX_ELEMENT* pzVolume, const char* acName);

#endif
