// Axis edges created for surfaces of revolution.
// Not built yet: every form refuses with a record naming itself.
#ifndef AX_CREATE_AXIS_EDGE_FOR_REV_SRF_ALL_H
#define AX_CREATE_AXIS_EDGE_FOR_REV_SRF_ALL_H

#include "hdr/ax_ElementRecord.h"

int ax_CreateAxisEdgeForRevSrfInBody(AX_ELEMENT* pzBody, int iOption);

#endif
