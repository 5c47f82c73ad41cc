// The records of the orientation checks, without value texts: check 151
// (a face used against its neighbours in a shell) relates the edge where
// the senses disagree; check 170 (an edge against its curve) relates the
// edge, and its check records nothing, so it has no setter; check 156 (a
// loop running against its surface) is one of the records without values.
// All are owned by the element's body.
#ifndef CK_DIRECTION_ERROR_RECORDS_H
#define CK_DIRECTION_ERROR_RECORDS_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_check/framework/records/without_values/ck_ErrorRecordsWithoutValues.h"

// ppzAttr may be null. 0; 1 the edge's body (null edge included); 2 the
// attribute cannot be created; 3 attaching it to the edge.
int ck_SetErrorFaceDir(AX_ELEMENT* pzEdge, AX_ELEMENT** ppzAttr);
// 0; 1 null attribute or output ("NULL pointer"); 11 type unreadable; 12
// "Illegal attribute type!"; 21 related elements; 22 "Illegal related
// element!" (not exactly one); 24 the one is not an edge.
int ck_GetErrorInfoFaceDir(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzEdge);
// The same for 170.
int ck_GetErrorInfoEdgeDir(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzEdge);

#endif
