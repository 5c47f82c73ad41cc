// The reference point of a face: a point well inside its trimming, kept as
// an attribute of type 17 (one text of three "%25.16E" coordinates) owned
// by the face's body and attached to the face, so later steps can find or
// test the face after its geometry or topology changed.
#ifndef AX_HANDLE_REF_PNT_ON_FACE_INFO_H
#define AX_HANDLE_REF_PNT_ON_FACE_INFO_H

#include "hdr/ax_ElementRecord.h"

enum : int { AX_ATTR_FACE_REFERENCE_POINT = 17 };

// 0 made; -1 the face has one already (unchanged); 1 its attributes; 11 no
// sampling point; 21 body; 22 attribute; 23 text; 24 adding it; 25
// attaching.
int ax_CreateRefPntOnFaceInfo(AX_ELEMENT* pzFace);
// *pbFound 1 and adPoint the point when the face has one, else 0. 0; 1
// "NULL output" or its attributes; 11 data length; 12 "no data"; 15 text.
int ax_GetRefPntOnFaceInfo(AX_ELEMENT* pzFace, int* pbFound, double adPoint[3]);
// A fresh point in place of the face's one (none: nothing done); nothing
// for a face of create status 3. 0; 1 create status; 2 / 13 attribute uses;
// 10 / 11 attribute of a use and its type; 12 the new point.
int ax_UpdateRefPntOnFaceInfo(AX_ELEMENT* pzFace);
// A new reference-point attribute in pzTargetBody made from pzSource's:
// with iMode 1 the point moved by the 3 x 4 matrix (rows of rotation and
// translation), attached to the face related to pzSource. *ppzNew optional.
// 0; 11 / 12 / 13 the related element (one face); 14 reading; 15 "No
// refpnt"; 22 .. 25 as for creation.
int ax_CopyRefPntOnFaceInfo(AX_ELEMENT* pzSource, int iMode, const double adMatrix[12], AX_ELEMENT* pzTargetBody,
                            AX_ELEMENT** ppzNew);

#endif
