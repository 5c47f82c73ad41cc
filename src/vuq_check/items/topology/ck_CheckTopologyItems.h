// Check items of loop, face-region and volume topology: 156 "Inconsistent
// Face in Shell" (a loop running against its role), 157 "Face with multiple
// regions", 158 "Multi-Volume Solid", 159 "Solid Void" and 214 (a volume
// narrow everywhere): the category, the element test that records the
// finding (no values) and the log writer of its record.
//
// Categories: the walk's result (99 interrupted), a failing element logged
// and passed over; 158 has no walk and returns its test's result. Log
// writers: 0; 1 null stream ("NULL file pointer"); 11 the record cannot be
// read; 12 an id.
#ifndef CK_CHECK_TOPOLOGY_ITEMS_H
#define CK_CHECK_TOPOLOGY_ITEMS_H

#include "hdr/ax_ElementRecord.h"

#include <cstdio>

// An outer loop running clockwise in its face's parameter space, or an
// inner loop counter-clockwise, by more than the square of calculation
// tolerance 0 in signed area. The loop gets UV curves first when it needs
// them (rough ones unless its face needs precise ones). pbFound may be
// null. 11 the selection; 12 the UV curves; 13 the loop's role; 21 its
// direction; 22 the record. Also called on their own loops by operations
// that changed a body.
int ck_CheckLoopDirection(AX_ELEMENT* pzLoop, int* pbFound);
int ck_CheckLoopDirectionInBody(AX_ELEMENT* pzBody);
// The loop id and its face's id, no line end. 13, 14 the face, its id.
int ck_WriteLogLoopDirection(AX_ELEMENT* pzAttr, FILE* pzLog);

// A face of two or more outer loops. pbFound may be null. 1 the selection;
// 11 the loop classification; 12 the record.
int ck_CheckFaceMultiRegion(AX_ELEMENT* pzFace, int* pbFound);
int ck_CheckFaceMultiRegionInBody(AX_ELEMENT* pzBody);
int ck_WriteLogFaceMultiRegion(AX_ELEMENT* pzAttr, FILE* pzLog);

// A body of two or more closed volumes; the record is owned by the body.
// pbFound may be null. 1 the volumes; 11 a volume's state; 12 the record.
int ck_CheckBodyMultiVolume(AX_ELEMENT* pzBody, int* pbFound);
int ck_CheckBodyMultiVolumeInBody(AX_ELEMENT* pzBody);
int ck_WriteLogBodyMultiVolume(AX_ELEMENT* pzAttr, FILE* pzLog);

// A volume of two or more shells, all stored as closed. pbFound may be
// null. 11 the shells; 12 a shell's flag or the record.
int ck_CheckVolumeVoid(AX_ELEMENT* pzVolume, int* pbFound);
int ck_CheckVolumeVoidInBody(AX_ELEMENT* pzBody);
// Form 2 names the volume and a face of its second (inner) shell.
int ck_WriteLogVolumeVoid(AX_ELEMENT* pzAttr, FILE* pzLog);

// A volume narrower than the width everywhere, judged on meshes of its
// faces. pbFound may be null. 1 the mesh test; 2 the record.
int ck_CheckVolumeEntirelyNarrow(AX_ELEMENT* pzVolume, double dWidth, int* pbFound);
int ck_CheckVolumeEntirelyNarrowInBody(AX_ELEMENT* pzBody, double dWidth);
// 1 null attribute or stream ("NULL pointer").
int ck_WriteLogVolumeEntirelyNarrow(AX_ELEMENT* pzAttr, FILE* pzLog);

#endif
