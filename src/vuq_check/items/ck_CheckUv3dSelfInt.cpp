/*
 * Finds UV curves whose UV-3D curve crosses itself. One policy struct gathers what is particular
 * to this check: its names, the choice of curve, the treatment of crossings near the ends and the
 * making of the record. The single and the list entry point both hand that struct to shared
 * templates, so a change in it reaches both.
 */
#include "vuq_check/items/ck_CheckUv3dSelfInt.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/records/several_elements/ck_ErrorRecordsOfSeveralElements.h"
#include "vuq_check/framework/records/without_values/ck_ErrorRecordsWithoutValues.h"
#include "vuq_check/items/st_CrossingPairs.h"
#include "vuq_check/items/st_SelfIntCurveChecker.h"
#include "vuq_element/brep_edit/body_marks/ax_GetElmRelatedAttribute.h"
#include "vuq_geometry/check/gm_IsSelfIntersectingCurve.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_uv/uv3d/ax_PrepareUV3D.h"
#include "gr_geometry/extension_vertex/GrgCheckSelfIntCurveCommand.h"
#include "gr_geometry/routines/intersection/GrgGeometryRoutines.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_check/framework/ck_ElementMustBeChecked.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_uv/uv_curve/ax_DoForAllParallel.h"
#include "mox_utility/base/KxuException.h"


namespace {

// The UV geometry status of a UV curve whose 2D curve is its own.
constexpr int AX_UV_PRECISE = 1;

// Check 203: the UV curve's UV-3D curve, made from its 2D curve when that
// is its own; a UV curve without one is not tested.
struct Uv3dSelfIntItem {
    static constexpr int iCheck = AX_CHECK_UV3D_SELF_INT;
    static constexpr const char* acCtorName = "UV3DSelfIntChecker::UV3DSelfIntChecker";
    static constexpr const char* acPrepareName = "UV3DSelfIntChecker::Prepare";
    static constexpr const char* acUpdateName = "UV3DSelfIntChecker::UpdateResult";
    static constexpr const char* acSetError = "ck_SetErrorUv3dSelfInt";

    // Every crossing counts, one next to an end of the curve included.
    static int DropNearEnds() { return 0; }

    // A return of 0 with a null curve means there is nothing to test; 99 is kept for UV geometry
    // that could not be read. A stored UV-3D curve is handed out whatever the status.
    static int GetCurve(const char* acName, AX_ELEMENT* pzUvc, NW_CURVE** ppzUv3d)
    {
        int iStatus = 0;
        NW_CURVE *pz2D = nullptr, *pzUv3d = nullptr;
        if (ax_GetUvcUVGeomDataPtr(pzUvc, &iStatus, &pz2D, &pzUv3d) != 0)
            return ax_Fail(acName, 99, "ax_GetUvcUVGeomDataPtr");
        // Only a missing curve is prepared, and only with status 1 and a 2D curve at hand. A
        // failed preparation is a warning, not an error, and the pointer is set back to null so
        // that nothing half-made is passed on.
        if (pzUv3d == nullptr && iStatus == AX_UV_PRECISE && pz2D != nullptr &&
            ax_PrepareAndGetUV3DPtr(pzUvc, &pzUv3d) != 0) {
            ax_Warn(acName, 0, "ax_PrepareAndGetUV3DPtr");
            pzUv3d = nullptr;
        }
        *ppzUv3d = pzUv3d;
        return 0;
    }

    static int SetError(AX_ELEMENT* pzUvc, int n, const double* adPairs)
    {
        return ck_SetErrorUv3dSelfInt(pzUvc, n, adPairs, nullptr);
    }
};

}  // namespace

int ck_CheckCurveSelfIntInEdges(AX_ELEMENT* pzUvc, double dTol, int* pbFound)
{
    return st_CheckOneSelfIntCurve<Uv3dSelfIntItem>("ck_CheckCurveSelfIntInEdges", pzUvc, dTol, pbFound);
}

// Differs from the single form in taking the three tolerances as well as dTol, and in having no
// found flag.
int ck_CheckUv3dCurvesSelfInt(const double adTol[3], double dTol, int n, AX_ELEMENT* const* apzUvc)
{
    return st_CheckManySelfIntCurves<Uv3dSelfIntItem>("ck_CheckUv3dCurvesSelfInt", adTol, dTol, n, apzUvc);
}

