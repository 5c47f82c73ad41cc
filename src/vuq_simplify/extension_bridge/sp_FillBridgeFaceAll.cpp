#include "vuq_simplify/extension_bridge/sp_FillBridgeFaceAll.h"

#include "vuq_simplify/extension_bridge/KspFillBridgeFaceAll.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_geometry/interface/fitting/st_NotAvailable.h"

#include "mox_utility/base/KxuGuard.h"

int sp_FillBridgeFaceAll(double dAngle, double dDegenerateTol, int nBridgeFace, AX_ELEMENT* const* apzBridgeFace,
                         int fSweptFallback, int fStitchG1, int fFillFree, int iFreeFillOption)
{
    return KXU_GUARD_RC("sp_FillBridgeFaceAll", 99, [&] {
        AX_CHECK(apzBridgeFace != 0);
        if (nBridgeFace <= 0)
            return 0;
        KspFillBridgeFaceAll zModification(dAngle, dDegenerateTol, nBridgeFace, apzBridgeFace, fSweptFallback,
                                           fStitchG1, fFillFree, iFreeFillOption);
        if (zModification.DoAllProcess() != 0)
            AX_RAISE("DoAllProcess");
        return 0;
    });
}

int sp_FillBridgeFaceWithFreeEdgeAll(double, double, int, AX_ELEMENT* const*, int, int, int, int)
{
    return AX_NOT_AVAILABLE("sp_FillBridgeFaceWithFreeEdgeAll");
}
