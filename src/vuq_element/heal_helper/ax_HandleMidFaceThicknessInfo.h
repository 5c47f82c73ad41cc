// The mid-face thickness of a group of faces of one body: an attribute of
// type 1000042 related to the faces, with the floating-point properties
// "$MinThickness", "$MaxThickness" and "$MeanThickness".
#ifndef AX_HANDLE_MID_FACE_THICKNESS_INFO_H
#define AX_HANDLE_MID_FACE_THICKNESS_INFO_H

#include "hdr/ax_ElementRecord.h"

enum : int { AX_ATTR_TYPE_MID_FACE_THICKNESS = 1000042 };

// Every function: 0; 99 (a failed step or null input, logged). Arrays are
// ax_calloc blocks (null for none) that the caller frees with ax_free.
// ppzAttr may be null.
int ax_CreateMidFaceThicknessInfo(int nFace, AX_ELEMENT* const* apzFace, double dMin, double dMax, double dMean,
                                  AX_ELEMENT** ppzAttr);
// Every output may be null; a value asked and missing fails ("bFound").
int ax_GetMidFaceThicknessInfo(AX_ELEMENT* pzAttr, int* pnFace, AX_ELEMENT*** papzFace, double* pdMin, double* pdMax,
                               double* pdMean);
int ax_GetFaceRelatedThicknessInfo(AX_ELEMENT* pzFace, int* pnAttr, AX_ELEMENT*** papzAttr);
int ax_GetAllMidFaceThicknessInfo(AX_ELEMENT* pzOwner, int* pnAttr, AX_ELEMENT*** papzAttr);
// Relates the record to one more element.
int ax_AttachMidFaceThicknessInfo(AX_ELEMENT* pzAttr, AX_ELEMENT* pzElement);

#endif
