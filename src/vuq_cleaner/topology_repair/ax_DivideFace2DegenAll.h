// Faces with two degenerate points divided between them.
// Not built yet: the body entry refuses with a record naming itself; the
// model entry hands it every loaded body, whose refusals the walk logs.
#ifndef AX_DIVIDE_FACE2_DEGEN_ALL_H
#define AX_DIVIDE_FACE2_DEGEN_ALL_H

#include "hdr/ax_ElementRecord.h"

int ax_DivideFace2DegenAll();
int ax_DivideFace2DegenInBody(AX_ELEMENT* pzBody);

#endif
