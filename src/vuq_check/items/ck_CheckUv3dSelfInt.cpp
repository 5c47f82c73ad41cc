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
#include "gr_geometry/extension_vertex/GrgCheckSelfIntCurveCommand.h"
#include "gr_geometry/routines/intersection/GrgGeometryRoutines.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_check/framework/ck_ElementMustBeChecked.h"
#include "vuq_check/items/st_PdqnpModeGuard.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_uv/uv_curve/ax_DoForAllParallel.h"
#include "mox_utility/base/KxuException.h"

#include <vector>

namespace {

// The UV geometry status of a UV curve whose 2D curve is its own.
constexpr int AX_UV_PRECISE = 1;

// One element of a run: the UV curve and its place in the caller's array.
struct Uv3dSelfIntElement {
    AX_ELEMENT* pzUvc;
    int iIndex;
};

// The policy of check 203 for one run. Its construction arms the PDQNP
// mode guard, whose release restores the thread's settings on every exit.
class UV3DSelfIntChecker {
public:
    using ParallelCommand = GrgCheckSelfIntCurveCommand;

    // pbFound: one flag per element (zeroed here) or null. A failing
    // tolerance read throws.
    UV3DSelfIntChecker(const double adTol[3], double dTol, int nElement, int* pbFound)
        : m_zContext(ax_GetModel()), m_nElement(nElement), m_pbFound(pbFound)
    {
        static const char* const acName = "UV3DSelfIntChecker::UV3DSelfIntChecker";
        m_zConfig.pzContext = &m_zContext;
        for (int i = 0; i < 3; ++i)
            m_zConfig.adTol[i] = adTol[i];
        if (ax_GetTolByIndex(0, &m_zConfig.dTol1) != 0 || ax_GetTolByIndex(3, &m_zConfig.dTol2) != 0) {
            ax_ErrorPush(acName, 1, "ax_GetTolByIndex", __FILE__, __LINE__);
            throw KxuRuntimeErrorWithMsg("ax_GetTolByIndex", __FILE__, __LINE__);
        }
        m_zConfig.dEndDist = dTol;
        m_zConfig.iMode = m_zGuard.Pdqnp();
        // Every crossing counts, one next to an end of the curve included.
        m_zConfig.bDropNearEnds = 0;
        if (m_pbFound != nullptr)
            for (int i = 0; i < m_nElement; ++i)
                m_pbFound[i] = 0;
    }
    UV3DSelfIntChecker(const UV3DSelfIntChecker&) = delete;
    UV3DSelfIntChecker& operator=(const UV3DSelfIntChecker&) = delete;

    // A UV curve not to be tested, or without a UV-3D curve, leaves the
    // command without a curve (0).
    int Prepare(Uv3dSelfIntElement& zElement, ParallelCommand& zCommand)
    {
        static const char* const acName = "UV3DSelfIntChecker::Prepare";
        zCommand.m_pzConfig = &m_zConfig;
        zCommand.m_pzCurve = nullptr;
        int bMust = 0;
        if (ck_ElementMustBeChecked2(zElement.pzUvc, AX_CHECK_UV3D_SELF_INT, 0, &bMust) != 0)
            return ax_Fail(acName, 99, "ck_ElementMustBeChecked2");
        if (bMust == 0)
            return 0;
        // A re-run replaces the UV curve's records rather than adding to them.
        if (ax_RemoveRelatedAttribute(zElement.pzUvc, AX_CHECK_UV3D_SELF_INT) != 0)
            ax_Warn(acName, 0, "ax_RemoveRelatedAttribute");
        int iStatus = 0;
        NW_CURVE *pz2D = nullptr, *pzUv3d = nullptr;
        if (ax_GetUvcUVGeomDataPtr(zElement.pzUvc, &iStatus, &pz2D, &pzUv3d) != 0)
            return ax_Fail(acName, 99, "ax_GetUvcUVGeomDataPtr");
        if (pzUv3d == nullptr && iStatus == AX_UV_PRECISE && pz2D != nullptr &&
            ax_PrepareAndGetUV3DPtr(zElement.pzUvc, &pzUv3d) != 0) {
            ax_Warn(acName, 0, "ax_PrepareAndGetUV3DPtr");
            pzUv3d = nullptr;
        }
        if (pzUv3d == nullptr)
            return 0;
        zCommand.m_pzCurve = pzUv3d;
        // The caches that Execute would otherwise build on the shared curve.
        if (zCommand.PrepareInputs() != 0)
            return ax_Fail(acName, 99, "GrgCheckSelfIntCurveCommand::PrepareInputs");
        return 0;
    }

    int UpdateResult(Uv3dSelfIntElement& zElement, ParallelCommand& zCommand)
    {
        static const char* const acName = "UV3DSelfIntChecker::UpdateResult";
        if (zCommand.m_pzCurve == nullptr || zCommand.m_nCount <= 0 || zCommand.m_pdPairs == nullptr)
            return 0;
        if (ck_SetErrorUv3dSelfInt(zElement.pzUvc, zCommand.m_nCount, zCommand.m_pdPairs, nullptr) != 0)
            return ax_Fail(acName, 99, "ck_SetErrorUv3dSelfInt");
        if (m_pbFound != nullptr && zElement.iIndex >= 0 && zElement.iIndex < m_nElement)
            m_pbFound[zElement.iIndex] = 1;
        return 0;
    }

private:
    StPdqnpModeGuard m_zGuard;
    GrgGeometryRoutines m_zContext;
    GrgCheckSelfIntCurveConfig m_zConfig;
    int m_nElement;
    int* m_pbFound;
};

}  // namespace

int ck_CheckCurveSelfIntInEdges(AX_ELEMENT* pzUvc, double dTol, int* pbFound)
{
    static const char* const acName = "ck_CheckCurveSelfIntInEdges";
    if (pbFound != nullptr)
        *pbFound = 0;
    if (pzUvc == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        double adTol[3] = {0.0, 0.0, 0.0};
        if (const int iRc = ax_GetTol(adTol))
            return ax_Fail(acName, iRc, "ax_GetTol");
        UV3DSelfIntChecker zChecker(adTol, dTol, 1, pbFound);
        Uv3dSelfIntElement zElement{pzUvc, 0};
        GrgCheckSelfIntCurveCommand zCommand;
        if (const int iRc = zChecker.Prepare(zElement, zCommand))
            return ax_Fail(acName, iRc, "UV3DSelfIntChecker::Prepare");
        if (const int iRc = zCommand.Execute())
            return ax_Fail(acName, iRc, "GrgCheckSelfIntCurveCommand::Execute");
        if (const int iRc = zChecker.UpdateResult(zElement, zCommand))
            return ax_Fail(acName, iRc, "UV3DSelfIntChecker::UpdateResult");
        return 0;
    });
}

int ck_CheckUv3dCurvesSelfInt(const double adTol[3], double dTol, int n, AX_ELEMENT* const* apzUvc)
{
    static const char* const acName = "ck_CheckUv3dCurvesSelfInt";
    if (adTol == nullptr || n < 0 || (n > 0 && apzUvc == nullptr))
        return ax_Fail(acName, 1, "NULL pointer");
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        UV3DSelfIntChecker zChecker(adTol, dTol, n, nullptr);
        std::vector<Uv3dSelfIntElement> vElement;
        vElement.reserve(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i)
            vElement.push_back({apzUvc[i], i});
        return ax_DoForAllParallel2(n, vElement.data(), zChecker, uvc::NoGrouping(), 0, 0, 100);
    });
}

