// Faces of a body that have no place in any shell (no face use) put back
// into shells: all of them into one new volume, named "Skin_Group" followed
// by the body's id, one shell per group of faces connected across edges
// that two or more faces use. Each face use takes the direction that agrees
// with its placed neighbour across the shared edge (the first face of a
// group forward); the volume takes the layer, display, pick, colour and
// identification its faces share.
#ifndef QV_CREATE_SKIN_ONE_GROUP_IN_BODY_H
#define QV_CREATE_SKIN_ONE_GROUP_IN_BODY_H

#include "hdr/ax_ElementRecord.h"

// A body whose faces are all placed is left as it was. The body is made
// current for the call. bProgress reports progress over 0 to 100. 0; 1
// null body; 2 "st_FaceAddToShell" when a face could not be placed (the
// faces placed before stay); 7 the volume's attributes; 99.
int qv_CreateSkinOneGroupInBody(AX_ELEMENT* pzBody, int bProgress);

#endif
