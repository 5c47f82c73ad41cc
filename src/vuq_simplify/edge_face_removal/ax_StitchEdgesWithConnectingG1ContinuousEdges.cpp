#include "vuq_simplify/edge_face_removal/ax_StitchEdgesWithConnectingG1ContinuousEdges.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int ax_StitchEdgesWithConnectingG1ContinuousEdges(const double adTol[3], int nEdge, AX_ELEMENT* const* apzEdge)
{
    static const char* const acName = "ax_StitchEdgesWithConnectingG1ContinuousEdges";
    if (adTol == nullptr || (nEdge > 0 && apzEdge == nullptr))
        return ax_Fail(acName, 1, "NULL pointer");
    return AX_NOT_AVAILABLE(acName);
}
