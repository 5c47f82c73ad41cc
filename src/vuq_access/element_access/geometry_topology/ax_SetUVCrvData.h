// Setters of a uv-curve: flags, status, dummy fields, its trimmed surface
// and the 3D curve cached in its UV geometry. The flag setters store any
// value; every argument fault gives 99 after one record.
#ifndef AX_SET_UV_CRV_DATA_H
#define AX_SET_UV_CRV_DATA_H

#include "hdr/ax_ElementRecord.h"

// Drops the 3D curve of the UV geometry; nothing for status 0 or without a
// UV geometry element. Callee codes passed on.
int ax_RemoveUvcUV3DGeometry(AX_ELEMENT* pzUvc);
int ax_SetUvcBndFlag(AX_ELEMENT* pzUvc, int iFlag);
int ax_SetUvcDirectionFlag(AX_ELEMENT* pzUvc, int iFlag);
int ax_SetUvcGeomStatus(AX_ELEMENT* pzUvc, int iStatus);
int ax_SetUvcSeamFlag(AX_ELEMENT* pzUvc, int iFlag);
int ax_SetUvcDummy(AX_ELEMENT* pzUvc, int iIndex, int iValue);
// Attaches the uv-curve to the trimmed surface (once), or for null detaches
// it from the one it is attached to.
int ax_SetUvcTSur(AX_ELEMENT* pzUvc, AX_ELEMENT* pzTSur);

#endif
