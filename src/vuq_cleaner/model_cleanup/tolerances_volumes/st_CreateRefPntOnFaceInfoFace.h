// The reference-point information of one face: mode 1 every face, mode 2
// faces on a cylinder, cone, sphere or torus, other modes none.
#ifndef ST_CREATE_REF_PNT_ON_FACE_INFO_FACE_H
#define ST_CREATE_REF_PNT_ON_FACE_INFO_FACE_H

#include "hdr/ax_ElementRecord.h"

#include <cstdint>

// lMode: the mode. 0; 2 the trimmed surface; 3 its geometry; 4 its form;
// 5 attaching the information.
int st_CreateRefPntOnFaceInfoFace(AX_ELEMENT* pzFace, int64_t lMode);

#endif
