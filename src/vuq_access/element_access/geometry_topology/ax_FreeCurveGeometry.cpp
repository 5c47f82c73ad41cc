/*
 * Clears the curve record of a holder by setting it to null, under a guard that gives 99 for an
 * exception.
 */
#include "vuq_access/element_access/geometry_topology/ax_FreeCurveGeometry.h"

#include "vuq_access/element_access/geometry_topology/st_BrepPropertyAccess.h"

#include "mox_model/brep/KxmBrepCurve.h"
#include "mox_utility/base/KxuGuard.h"

int ax_FreeCurveGeometry(AX_ELEMENT* pzCurve)
{
    return KXU_GUARD_RC("ax_FreeCurveGeometry", 99, [&] {
        // Tested before the conversion, so a null handle gets its own code.
        if (pzCurve == nullptr)
            return st_brep::ShortFail("ax_FreeCurveGeometry", 1, "NULL input");
        // Announces the change, then frees the old record.
        st_brep::ObjectOf<mox::KxmBrepCurve>(pzCurve)->SetCurveForVuqInternalUse(nullptr);
        return 0;
    });
}
