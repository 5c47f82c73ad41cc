// A face con-list holding one face with its front and back end edges. Its
// full form comes with the feature marks; until then it refuses
// (AX_RC_NOT_AVAILABLE).
#ifndef SP_CREATE_FACE_CON_LIST_OF1_ELM_H
#define SP_CREATE_FACE_CON_LIST_OF1_ELM_H

#include "hdr/ax_ElementRecord.h"

struct QVector;
int sp_CreateFaceConListOf1Elm(AX_ELEMENT* pzFace, AX_ELEMENT* const apzEndEdge[2], QVector** ppzList);

#endif
