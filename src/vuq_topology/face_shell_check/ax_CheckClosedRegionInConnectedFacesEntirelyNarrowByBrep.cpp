#include "vuq_topology/face_shell_check/ax_CheckClosedRegionInConnectedFacesEntirelyNarrowByBrep.h"

#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"

int ax_CheckClosedRegionInConnectedFacesEntirelyNarrowByBrep(int /*nFace*/, AX_ELEMENT** /*apzFace*/, double /*dTol*/,
                                                             const double /*adTolMesh*/[2], int fClosedRegion,
                                                             int* pfResult)
{
    static const char* const acName = "ax_CheckClosedRegionInConnectedFacesEntirelyNarrowByBrep";
    return KXU_GUARD_RC(acName, 99, [&] {
        if (pfResult == nullptr)
            throw KxuRuntimeError("pfError", __FILE__, __LINE__);
        *pfResult = fClosedRegion ? -1 : 0;
        return AX_NOT_AVAILABLE(acName);
    });
}
