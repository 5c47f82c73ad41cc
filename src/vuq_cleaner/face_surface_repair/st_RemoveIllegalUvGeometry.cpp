#include "vuq_cleaner/face_surface_repair/st_RemoveIllegalUvGeometry.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_cleaner/representation_fix/ax_ForbidChangeStep.h"
#include "vuq_element/brep_edit/face_geometry/ax_RemoveUvc2DGeometry.h"
#include "vuq_geometry/interface/fitting/gm_GetNbcKnots.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include <cfloat>

namespace {

// Model tolerance 1.
const int ST_TOL_ZERO = 1;

int st_RemoveInLoop(AX_ELEMENT* pzLoop, int64_t lThreshold)
{
    return ax_DoForAllWithData(pzLoop, AX_LIST_LOOP_UVC, st_RemoveOneIllegalUvGeometry, 0, lThreshold);
}

}  // namespace

int st_CalcMinKnotSpanOfUvc(const NW_CURVE* pz2D, double* pdSpan)
{
    static const char* const NAME = "st_CalcMinKnotSpanOfUvc";
    if (pz2D == nullptr || pdSpan == nullptr)
        return ax_Fail(NAME, 1, "NULL input");
    double dZero = 0.0;
    if (ax_GetTolByIndex(ST_TOL_ZERO, &dZero) != 0)
        return ax_Fail(NAME, 2, "ax_GetTolByIndex");
    int nKnot = 0;
    double* adKnot = nullptr;
    if (const int iRc = gm_GetNbcKnots(dZero, pz2D, &nKnot, &adKnot)) {
        ax_ErrorPush(NAME, iRc, "gm_GetNbcKnots", __FILE__, __LINE__);
        return 3;
    }
    double dMin = DBL_MAX;
    for (int i = 1; i < nKnot; ++i)
        if (adKnot[i] - adKnot[i - 1] < dMin)
            dMin = adKnot[i] - adKnot[i - 1];
    void* p = adKnot;
    if (p != nullptr)
        ax_free(&p);
    if (nKnot < 2)
        return ax_Fail(NAME, 4, "illegal curve");
    *pdSpan = dMin;
    return 0;
}

int st_RemoveOneIllegalUvGeometry(AX_ELEMENT* pzUvc, int64_t lThreshold)
{
    static const char* const NAME = "st_RemoveOneIllegalUvGeometry";
    const double* pdThreshold = reinterpret_cast<const double*>(lThreshold);
    if (pdThreshold == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    if (const int iRc = ax_StepUvcOrFaceForbidden(NAME, AX_STEP_RC_FORBID_MARK, pzUvc))
        return iRc;
    int iStatus = 0;
    NW_CURVE* pz2D = nullptr;
    if (ax_GetUvc2DCurveGeometryPtr(pzUvc, &iStatus, &pz2D) != 0)
        return ax_Fail(NAME, 15, "ax_GetUvc2DCurveGeometryPtr");
    if (iStatus == 0 || pz2D == nullptr)
        return 0;
    double dSpan = 0.0;
    if (st_CalcMinKnotSpanOfUvc(pz2D, &dSpan) != 0)
        return ax_Fail(NAME, 16, "st_CalcMinKnotSpanOfUvc");
    if (dSpan >= *pdThreshold)
        return 0;
    if (ax_RemoveUvc2DGeometry(pzUvc) != 0)
        return ax_Fail(NAME, 17, "ax_RemoveUvc2DGeometry");
    return 0;
}

int st_RemoveIllegalUvGeometryInFace(AX_ELEMENT* pzFace, int64_t lThreshold)
{
    static const char* const NAME = "st_RemoveIllegalUvGeometryInFace";
    if (lThreshold == 0)
        return ax_Fail(NAME, 1, "NULL pointer");
    if (ax_DoForAllWithData(pzFace, AX_LIST_FACE_LOOP, st_RemoveInLoop, 0, lThreshold) > 0)
        return ax_Fail(NAME, 11, "ax_DoForAllWithData");
    return 0;
}
