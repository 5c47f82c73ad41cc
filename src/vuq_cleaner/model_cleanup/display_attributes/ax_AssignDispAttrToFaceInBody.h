// Faces given the display attributes of the volume that holds them, by the
// flags: 1 colour, 2 hide a face of a hidden volume, 4 transparency, 8
// layer, 16 overwrite a colour the face has, 32 show a hidden face of a
// shown volume.
#ifndef AX_ASSIGN_DISP_ATTR_TO_FACE_IN_BODY_H
#define AX_ASSIGN_DISP_ATTR_TO_FACE_IN_BODY_H

#include "hdr/ax_ElementRecord.h"

// A face that fails is logged (11 to 15: volume search, colour, display,
// layer, transparency) and the next one taken. 0; 1 the CAD id cannot be
// read (or null body); 2 the face pass failed.
int ax_AssignDispAttrToFaceInBody(AX_ELEMENT* pzBody, int iFlags);
// Every loaded body of the current model; the walk's code.
int ax_AssignDispAttrToFaceAll(int iFlags);
// ax_AssignDispAttrToFaceAll(1).
int ax_AssignColorToFaceAll();

#endif
