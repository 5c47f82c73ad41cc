// Whether a face across one of the uv-curves is in the set. Errors are
// logged and raised again.
// Not built yet: refuses with AX_RC_NOT_AVAILABLE and a record naming
// itself.
#ifndef ST_IS_SIDE_OF_CURR_SPINE_H
#define ST_IS_SIDE_OF_CURR_SPINE_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_element/factory/st_ElementIdOrder.h"

bool st_IsSideOfCurrSpine(int nUvc, AX_ELEMENT* const* apzUvc, const st_ElementIdSet& setFace);

#endif
