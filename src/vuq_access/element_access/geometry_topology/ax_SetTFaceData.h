// Setters of a face use.
#ifndef AX_SET_TFACE_DATA_H
#define AX_SET_TFACE_DATA_H

#include "hdr/ax_ElementRecord.h"

// Stores the direction as given. 1 "NULL pointer". A turn of the face's
// first use (to or from -1) drops the face's mesh, which faced the old way.
int ax_SetTFaceDirection(AX_ELEMENT* pzTFace, int iDirection);
// 99 for a null use and an index other than 0 and 1.
int ax_SetTFaceDummy(AX_ELEMENT* pzTFace, int iIndex, int iValue);

#endif
