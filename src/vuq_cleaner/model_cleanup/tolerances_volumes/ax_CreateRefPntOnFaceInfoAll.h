// Reference-point information attached to the faces of a body (see
// st_CreateRefPntOnFaceInfoFace for the modes).
#ifndef AX_CREATE_REF_PNT_ON_FACE_INFO_ALL_H
#define AX_CREATE_REF_PNT_ON_FACE_INFO_ALL_H

#include "hdr/ax_ElementRecord.h"

// A failing face is logged. 0; 1 null body; else the walk's code.
int ax_CreateRefPntOnFaceInfoInBody(AX_ELEMENT* pzBody, int iMode);
// Every loaded body of the current model; the walk's code.
int ax_CreateRefPntOnFaceInfoAll(int iMode);

#endif
