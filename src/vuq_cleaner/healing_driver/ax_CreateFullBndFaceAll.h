// Full-boundary faces created from isolated surfaces.
// Not built yet: every form refuses with a record naming itself.
#ifndef AX_CREATE_FULL_BND_FACE_ALL_H
#define AX_CREATE_FULL_BND_FACE_ALL_H

#include "hdr/ax_ElementRecord.h"

int ax_CreateFullBndFaceInBody(const double adTol[3], AX_ELEMENT* pzBody);
int ax_CreateFullBndFaceAll(const double adTol[3]);

#endif
