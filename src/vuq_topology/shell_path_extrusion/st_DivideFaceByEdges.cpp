#include "vuq_topology/shell_path_extrusion/st_DivideFaceAtSilhouetteLine.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

#include "mox_utility/base/KxuGuard.h"

// Least form: without free edges the face is its own one piece; a division
// by edges is not built yet and is refused, so that the face stays
// undivided and its callers give the division up.
int st_DivideFaceByEdges(const double[3], AX_ELEMENT* pzFace, const std::vector<AX_ELEMENT*>& vpzFreeEdge,
                         unsigned char, std::vector<AX_ELEMENT*>* pvpzDividedFace, std::vector<vuq::KtpDirectedEdge>*)
{
    return KXU_GUARD_RC("st_DivideFaceByEdges", 99, [&] {
        KXU_ASSERT(pvpzDividedFace);
        if (!vpzFreeEdge.empty())
            return AX_NOT_AVAILABLE("st_DivideFaceByEdges");
        pvpzDividedFace->push_back(pzFace);
        return 0;
    });
}
