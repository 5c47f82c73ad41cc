// Whether a face across one of the uv-curves (the next uv-curve around the
// same edge, when that is another one) is in the set. Errors are logged
// and raised again.
#ifndef ST_IS_SIDE_OF_CURR_SPINE_H
#define ST_IS_SIDE_OF_CURR_SPINE_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_element/factory/st_ElementIdOrder.h"

bool st_IsSideOfCurrSpine(int nUvc, AX_ELEMENT* const* apzUvc, const st_ElementIdSet& setFace);

#endif
