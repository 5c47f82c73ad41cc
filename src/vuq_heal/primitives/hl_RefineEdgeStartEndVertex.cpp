#include "vuq_heal/primitives/hl_RefineEdgeStartEndVertex.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

// Not built yet: refused, so that callers log the edge and go on.
int hl_RefineEdgeStartEndVertex(const double /*adTol*/[3], AX_ELEMENT* /*pzEdge*/, int /*iFlag1*/, int /*iFlag2*/,
                                int /*iFlag3*/)
{
    return AX_NOT_AVAILABLE("hl_RefineEdgeStartEndVertex");
}
