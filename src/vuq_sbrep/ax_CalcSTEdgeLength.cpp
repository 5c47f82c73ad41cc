/*
 * Adds up the calculated lengths of the 3D curves behind an STEdge's UV curves, inside a guard
 * that turns a failed check or call into a return code.
 */
#include "vuq_sbrep/ax_CalcSTEdgeLength.h"

#include "vuq_sbrep/ax_HandleSTEdge.h"
#include "vuq_sbrep/st_SbrepArray.h"
#include "vuq_sbrep/st_SbrepGuard.h"

#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_geometry/interface/fitting/ax_CalculateCurveLengthByPassPoints.h"

int ax_CalcSTEdgeLength(const double adTol[3], AX_ELEMENT* pzSTEdge, double* pdLength)
{
    return AX_SBREP_GUARD("ax_CalcSTEdgeLength", [&] {
        KXU_CHECK(pdLength != 0);
        st_SbrepBlock<AX_ELEMENT*> zUvc;
        AX_SBREP_CALL("ax_GetSTEdgeAllUVCrvWithDirection",
                      ax_GetSTEdgeAllUVCrvWithDirection(pzSTEdge, zUvc.Count(), zUvc.Out(), nullptr));
        // Summed in a local and stored after the last curve, so a failure half-way cannot leave a
        // partial length behind; with no UV curve the loop is skipped and 0.0 is written.
        double dSum = 0.0;
        for (int i = 0; i < zUvc.Size(); ++i) {
            NW_CURVE* pzCurve = nullptr;
            AX_SBREP_CALL("ax_GetUvc3DCurveGeometryPtr", ax_GetUvc3DCurveGeometryPtr(zUvc[i], &pzCurve));
            KXU_CHECK(pzCurve != 0);
            double d = 0.0;
            AX_SBREP_CALL("ax_CalculateCurveLengthByPassPoints",
                          ax_CalculateCurveLengthByPassPoints(adTol, pzCurve, &d));
            dSum += d;
        }
        *pdLength = dSum;
        return AX_SBREP_RC_OK;
    });
}
