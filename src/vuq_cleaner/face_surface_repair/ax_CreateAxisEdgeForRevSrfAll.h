// Axis edges created for surfaces of revolution.
// Not built yet: the body entry refuses with a record naming itself; the
// model entry hands it every loaded body, whose refusals the walk logs.
#ifndef AX_CREATE_AXIS_EDGE_FOR_REV_SRF_ALL_H
#define AX_CREATE_AXIS_EDGE_FOR_REV_SRF_ALL_H

#include "hdr/ax_ElementRecord.h"

int ax_CreateAxisEdgeForRevSrfAll(int iOption);
int ax_CreateAxisEdgeForRevSrfInBody(AX_ELEMENT* pzBody, int iOption);

#endif
