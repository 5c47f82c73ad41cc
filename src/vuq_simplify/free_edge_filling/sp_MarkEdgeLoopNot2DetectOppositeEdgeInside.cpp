/*
 * Refuses every call: the loop is never read, and AX_NOT_AVAILABLE supplies the result.
 */
#include "vuq_simplify/free_edge_filling/sp_MarkEdgeLoopNot2DetectOppositeEdgeInside.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int sp_MarkEdgeLoopNot2DetectOppositeEdgeInside(AX_ELEMENT*)
{
    return AX_NOT_AVAILABLE("sp_MarkEdgeLoopNot2DetectOppositeEdgeInside");
}
