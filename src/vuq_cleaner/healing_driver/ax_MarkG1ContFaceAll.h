// Faces that meet G1-continuously marked.
// Not built yet: every form refuses with a record naming itself.
#ifndef AX_MARK_G1_CONT_FACE_ALL_H
#define AX_MARK_G1_CONT_FACE_ALL_H

#include "hdr/ax_ElementRecord.h"

int ax_MarkG1ContFaceInBody(AX_ELEMENT* pzBody);
int ax_MarkG1ContFaceAll();

#endif
