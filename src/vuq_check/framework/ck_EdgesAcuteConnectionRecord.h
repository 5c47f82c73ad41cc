// The record of a sharp angle between consecutive edges of a loop: one
// error attribute of check 128, owned by the body, related to the UV curve
// whose end forms the corner, holding the angle in degrees as one value.
#ifndef CK_EDGES_ACUTE_CONNECTION_RECORD_H
#define CK_EDGES_ACUTE_CONNECTION_RECORD_H

#include "hdr/ax_ElementRecord.h"

// ppzAttr may be null. 0; 1 null UV curve; 11 the body; 21 the attribute
// cannot be created; 22 the value; 23 attaching it to the UV curve.
int ck_SetErrorEdgesAcuteConnection(AX_ELEMENT* pzUvc, double dAngle, AX_ELEMENT** ppzAttr);
// pdAngle may be null. 0; 1 null attribute or UV-curve output; 11 type
// unreadable; 12 "Illegal attribute type!"; 21 related elements; 22
// "Illegal related element!" (not exactly one UV curve); 31 data length;
// 32 "Illegal attribute data" (not exactly one value); 33 the value.
int ck_GetErrorInfoEdgesAcuteConnection(AX_ELEMENT* pzAttr, AX_ELEMENT** ppzUvc, double* pdAngle);

#endif
