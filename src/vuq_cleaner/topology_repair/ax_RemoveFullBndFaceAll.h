// Isolated full-boundary faces removed.
// Not built yet: the body entry refuses with a record naming itself; the
// model entry hands it every loaded body, whose refusals the walk logs.
#ifndef AX_REMOVE_FULL_BND_FACE_ALL_H
#define AX_REMOVE_FULL_BND_FACE_ALL_H

#include "hdr/ax_ElementRecord.h"

int ax_RemoveFullBndFaceAll();
int ax_RemoveFullBndFaceInBody(AX_ELEMENT* pzBody);

#endif
