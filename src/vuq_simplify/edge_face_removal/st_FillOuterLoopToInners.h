// Filling outer boundary loops together with the inner loops inside them; the entries of settled loops become null.
// Not built yet: it refuses with AX_RC_NOT_AVAILABLE and a record naming
// itself, the model unchanged.
#ifndef ST_FILL_OUTER_LOOP_TO_INNERS_H
#define ST_FILL_OUTER_LOOP_TO_INNERS_H

#include "hdr/ax_ElementRecord.h"

int st_FillOuterLoopToInners(AX_ELEMENT* pzBody, int nLoop, AX_ELEMENT** apzLoop);

#endif
