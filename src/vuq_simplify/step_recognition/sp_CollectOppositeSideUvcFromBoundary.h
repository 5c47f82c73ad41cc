// The opposite uv-curve pairs on the boundary loops of a face set, within
// a width limit (-1: none) and running parallel. Not built yet: it refuses
// with AX_RC_NOT_AVAILABLE and a record naming itself, and makes nothing.
#ifndef SP_COLLECT_OPPOSITE_SIDE_UVC_FROM_BOUNDARY_H
#define SP_COLLECT_OPPOSITE_SIDE_UVC_FROM_BOUNDARY_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_element/factory/st_ElementIdOrder.h"

#include <vector>

int sp_CollectOppositeSideUvcFromBoundary(int nLoop, AX_ELEMENT* const* apzLoop, const st_ElementIdSet& setFace,
                                          double dMaxWidth, std::vector<AX_ELEMENT*>* pvPair);

#endif
