#include "vuq_topology/volume_cut/ax_RetrimFaceByEdgeData.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

int ax_RetrimFaceByEdgeData(AX_ELEMENT* pzFace, const std::vector<vuq::KtpDirectedEdge>&)
{
    static const char* const acName = "ax_RetrimFaceByEdgeData";
    if (pzFace == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    return AX_NOT_AVAILABLE(acName);
}
