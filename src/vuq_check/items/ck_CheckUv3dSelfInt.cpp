#include "vuq_check/items/ck_CheckUv3dSelfInt.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/records/several_elements/ck_ErrorRecordsOfSeveralElements.h"
#include "vuq_check/framework/records/without_values/ck_ErrorRecordsWithoutValues.h"
#include "vuq_check/items/st_CrossingPairs.h"
#include "vuq_element/brep_edit/body_marks/ax_GetElmRelatedAttribute.h"
#include "vuq_geometry/check/gm_IsSelfIntersectingCurve.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_uv/uv3d/ax_PrepareUV3D.h"

namespace {

// Every element through one check; failures logged, the rest checked.
template <class Check>
int st_CheckEach(const char* acName, const char* acCheck, int n, AX_ELEMENT* const* apz, Check fnCheck)
{
    if (n < 0 || (n > 0 && apz == nullptr))
        return ax_Fail(acName, 1, "NULL pointer");
    bool bFailed = false;
    for (int i = 0; i < n; ++i) {
        if (const int iRc = fnCheck(apz[i])) {
            ax_Warn(acName, iRc, acCheck);
            bFailed = true;
        }
    }
    return bFailed ? ax_Fail(acName, 11, acCheck) : 0;
}

}  // namespace

int ck_CheckCurveSelfIntInEdges(AX_ELEMENT* pzUvc, double dTol, int* pbFound)
{
    static const char* const acName = "ck_CheckCurveSelfIntInEdges";
    if (pbFound != nullptr)
        *pbFound = 0;
    if (pzUvc == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    if (ax_RemoveRelatedAttribute(pzUvc, AX_CHECK_UV3D_SELF_INT) != 0)
        ax_Warn(acName, 0, "ax_RemoveRelatedAttribute");
    int iDegen = 0, iStatus = 0;
    NW_CURVE* pz2D = nullptr;
    if (ax_GetUvcCurveDegenFlag(pzUvc, &iDegen) != 0 || ax_GetUvc2DCurveGeometryPtr(pzUvc, &iStatus, &pz2D) != 0)
        return ax_Fail(acName, 11, "ax_GetUvc2DCurveGeometryPtr");
    if (iDegen == 1 || iStatus == 0 || pz2D == nullptr)
        return 0;
    NW_CURVE* pzUv3d = nullptr;
    if (const int iRc = ax_PrepareAndGetUV3DPtr(pzUvc, &pzUv3d)) {
        ax_ErrorPush(acName, iRc, "ax_PrepareAndGetUV3DPtr", __FILE__, __LINE__);
        return 11;
    }
    if (pzUv3d == nullptr)
        return ax_Fail(acName, 11, "ax_PrepareAndGetUV3DPtr");
    int32_t n = 0;
    StPairs zPairs;
    if (const int iRc = gm_IsSelfIntersectingCurve(pzUv3d, dTol, &n, &zPairs.p)) {
        ax_ErrorPush(acName, iRc, "gm_IsSelfIntersectingCurve", __FILE__, __LINE__);
        return 12;
    }
    if (n <= 0)
        return 0;
    if (ck_SetErrorUv3dSelfInt(pzUvc, n, zPairs.p, nullptr) != 0)
        return ax_Fail(acName, 99, "ck_SetErrorUv3dSelfInt");
    if (pbFound != nullptr)
        *pbFound = 1;
    return 0;
}

int ck_CheckUv3dCurvesSelfInt(const double adTol[3], double dTol, int n, AX_ELEMENT* const* apzUvc)
{
    static const char* const acName = "ck_CheckUv3dCurvesSelfInt";
    if (adTol == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    return st_CheckEach(acName, "ck_CheckCurveSelfIntInEdges", n, apzUvc,
                        [&](AX_ELEMENT* p) { return ck_CheckCurveSelfIntInEdges(p, dTol, nullptr); });
}

