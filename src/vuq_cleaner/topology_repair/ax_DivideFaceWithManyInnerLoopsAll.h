// Faces with more inner loops than the limit cut between their holes.
// Not built yet: the body entry refuses with a record naming itself; the
// model entry hands it every loaded body, whose refusals the walk logs.
#ifndef AX_DIVIDE_FACE_WITH_MANY_INNER_LOOPS_ALL_H
#define AX_DIVIDE_FACE_WITH_MANY_INNER_LOOPS_ALL_H

#include "hdr/ax_ElementRecord.h"

int ax_DivideFaceWithManyInnerLoopsAll(int nMaxInnerLoop, int bTrim);
int ax_DivideFaceWithManyInnerLoopsInBody(AX_ELEMENT* pzBody, int nMaxInnerLoop, int bTrim);

#endif
