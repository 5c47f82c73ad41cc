// The records of two orientation checks, without value texts: check 151
// (a face used against its neighbours in a shell) relates the edge where
// the senses disagree; check 156 (a loop running against its surface)
// relates the loop's face and then every edge of the loop. Both are owned
// by the element's body.
#ifndef CK_DIRECTION_ERROR_RECORDS_H
#define CK_DIRECTION_ERROR_RECORDS_H

#include "hdr/ax_ElementRecord.h"

// ppzAttr may be null. 0; 1 the edge's body (null edge included); 2 the
// attribute cannot be created; 3 attaching it to the edge.
int ck_SetErrorFaceDir(AX_ELEMENT* pzEdge, AX_ELEMENT** ppzAttr);
// 0; 1 null attribute or output ("NULL pointer"); 11 type unreadable; 12
// "Illegal attribute type!"; 21 related elements; 22 "Illegal related
// element!" (not exactly one); 24 the one is not an edge.
int ck_GetErrorInfoFaceDir(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzEdge);

// ppzAttr may be null. 0; 1 the loop's body (null loop included); 2 its
// face or the creation; 3 its edges or attaching to the face; 4 attaching
// to an edge. A half-made record is deleted again.
int ck_SetErrorLoopDirection(AX_ELEMENT* pzLoop, AX_ELEMENT** ppzAttr);
// The loop of the face that uses the first related edge for which one is
// found. 0; 1 null attribute or output; 11, 12 the type; 21 related
// elements; 22 fewer than two; 24 the first is not a face; 40 "Invalid
// relation" when no related edge gives a loop of that face.
int ck_GetErrorInfoLoopDirection(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzLoop);

#endif
