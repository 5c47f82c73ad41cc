// The building half of the step faces at an S-vertex, once the two faces
// and their axes are known. Private to the step faces and their tests.
#ifndef KSP_AC_STEP_FACES_DETAIL_H
#define KSP_AC_STEP_FACES_DETAIL_H

#include "hdr/ax_ElementRecord.h"

// apzFace: the two faces in the approximated body; eSAxis: the axis along
// which their side edges run; eFAxis: their common normal axis. Results as
// st_AddStepFaceConnectingStepFaceOfSEdge, logged under its name.
int st_AddStepFaceBetweenFaces(AX_ELEMENT* pzApxBody, AX_ELEMENT* const apzFace[2], int eSAxis, int eFAxis);

#endif
