#include "vuq_check/items/ck_CheckCurveSelfInt.h"

#include "gr_geometry/extension_vertex/GrgCheckSelfIntCurveCommand.h"
#include "gr_geometry/routines/intersection/GrgGeometryRoutines.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_check/framework/ch_CheckOptionFlags.h"
#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/ck_ElementMustBeChecked.h"
#include "vuq_check/framework/records/edges/ck_ErrorRecordsOfEdges.h"
#include "vuq_check/items/st_PdqnpModeGuard.h"
#include "vuq_element/brep_edit/body_marks/ax_GetElmRelatedAttribute.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_uv/uv_curve/ax_DoForAllParallel.h"

#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"

#include <vector>

namespace {

// One element of a run: the edge and its place in the caller's array.
struct SelfIntCurveElement {
    AX_ELEMENT* pzEdge;
    int iIndex;
};

// The policy of check 132 for one run. Its construction arms the PDQNP
// mode guard, whose release restores the thread's settings on every exit.
class SelfIntCurveChecker {
public:
    using ParallelCommand = GrgCheckSelfIntCurveCommand;

    // pbFound: one flag per element (zeroed here) or null. A failing
    // tolerance read throws.
    SelfIntCurveChecker(const double adTol[3], double dTol, int nElement, int* pbFound)
        : m_zContext(ax_GetModel()), m_nElement(nElement), m_pbFound(pbFound)
    {
        static const char* const acName = "SelfIntCurveChecker::SelfIntCurveChecker";
        m_zConfig.pzContext = &m_zContext;
        for (int i = 0; i < 3; ++i)
            m_zConfig.adTol[i] = adTol[i];
        if (ax_GetTolByIndex(0, &m_zConfig.dTol1) != 0 || ax_GetTolByIndex(3, &m_zConfig.dTol2) != 0) {
            ax_ErrorPush(acName, 1, "ax_GetTolByIndex", __FILE__, __LINE__);
            throw KxuRuntimeErrorWithMsg("ax_GetTolByIndex", __FILE__, __LINE__);
        }
        m_zConfig.dEndDist = dTol;
        m_zConfig.iMode = m_zGuard.Pdqnp();
        m_zConfig.bDropNearEnds = ch_GetFlagCheckCurveSelfIntersectStrictly() == 1 ? 1 : 0;
        if (m_pbFound != nullptr)
            for (int i = 0; i < m_nElement; ++i)
                m_pbFound[i] = 0;
    }
    SelfIntCurveChecker(const SelfIntCurveChecker&) = delete;
    SelfIntCurveChecker& operator=(const SelfIntCurveChecker&) = delete;

    // An edge not to be tested leaves the command without a curve (0).
    int Prepare(SelfIntCurveElement& zElement, ParallelCommand& zCommand)
    {
        static const char* const acName = "SelfIntCurveChecker::Prepare";
        zCommand.m_pzConfig = &m_zConfig;
        zCommand.m_pzCurve = nullptr;
        int bMust = 0;
        if (ck_ElementMustBeChecked2(zElement.pzEdge, AX_CHECK_CURVE_SELF_INT, 0, &bMust) != 0)
            return ax_Fail(acName, 99, "ck_ElementMustBeChecked2");
        if (bMust == 0)
            return 0;
        // A re-run replaces the edge's records.
        if (ax_RemoveRelatedAttribute(zElement.pzEdge, AX_CHECK_CURVE_SELF_INT) != 0)
            ax_Warn(acName, 0, "ax_RemoveRelatedAttribute");
        AX_ELEMENT* pzCurve = nullptr;
        int iDegen = 0;
        if (ax_GetEdgeCurve(zElement.pzEdge, &pzCurve) != 0 || pzCurve == nullptr ||
            ax_GetCurveDegenFlag(pzCurve, &iDegen) != 0)
            return ax_Fail(acName, 99, "ax_GetEdgeCurve");
        if (iDegen != 0)
            return 0;
        NW_CURVE* pzGeometry = nullptr;
        if (ax_GetCurveGeometryPtr(pzCurve, &pzGeometry) != 0 || pzGeometry == nullptr)
            return ax_Fail(acName, 99, "ax_GetCurveGeometryPtr");
        zCommand.m_pzCurve = pzGeometry;
        // The caches that Execute would otherwise build on the shared curve.
        if (zCommand.PrepareInputs() != 0)
            return ax_Fail(acName, 99, "GrgCheckSelfIntCurveCommand::PrepareInputs");
        return 0;
    }

    int UpdateResult(SelfIntCurveElement& zElement, ParallelCommand& zCommand)
    {
        static const char* const acName = "SelfIntCurveChecker::UpdateResult";
        if (zCommand.m_pzCurve == nullptr || zCommand.m_nCount <= 0 || zCommand.m_pdPairs == nullptr)
            return 0;
        if (ck_SetErrorCurveSelfInt(zElement.pzEdge, zCommand.m_nCount, zCommand.m_pdPairs, nullptr) != 0)
            return ax_Fail(acName, 99, "ck_SetErrorCurveSelfInt");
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

// The element function of the body walk: the tolerance comes as context.
int st_CheckCurveSelfInt(void* pTol, AX_ELEMENT* pzEdge)
{
    if (pTol == nullptr)
        return ax_Fail("st_CheckCurveSelfInt", 1, "NULL pointer");
    if (ck_CheckCurveSelfInt(pzEdge, *static_cast<const double*>(pTol), nullptr) != 0)
        return ax_Fail("st_CheckCurveSelfInt", 11, "ck_CheckCurveSelfInt");
    return 0;
}

}  // namespace

int ck_CheckCurveSelfInt(AX_ELEMENT* pzEdge, double dTol, int* pbFound)
{
    static const char* const acName = "ck_CheckCurveSelfInt";
    if (pbFound != nullptr)
        *pbFound = 0;
    if (pzEdge == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        double adTol[3] = {0.0, 0.0, 0.0};
        if (const int iRc = ax_GetTol(adTol))
            return ax_Fail(acName, iRc, "ax_GetTol");
        SelfIntCurveChecker zChecker(adTol, dTol, 1, pbFound);
        SelfIntCurveElement zElement{pzEdge, 0};
        GrgCheckSelfIntCurveCommand zCommand;
        if (const int iRc = zChecker.Prepare(zElement, zCommand))
            return ax_Fail(acName, iRc, "SelfIntCurveChecker::Prepare");
        if (const int iRc = zCommand.Execute())
            return ax_Fail(acName, iRc, "GrgCheckSelfIntCurveCommand::Execute");
        if (const int iRc = zChecker.UpdateResult(zElement, zCommand))
            return ax_Fail(acName, iRc, "SelfIntCurveChecker::UpdateResult");
        return 0;
    });
}

int ck_CheckCurveSelfIntInBody(AX_ELEMENT* pzBody, double dTol)
{
    if (pzBody == nullptr)
        return ax_Fail("ck_CheckCurveSelfIntInBody", 1, "NULL input");
    return ax_DoForAllWithTolPB(pzBody, AX_LIST_BODY_EDGE, st_CheckCurveSelfInt, &dTol, 0, 0, 100);
}

int ck_CheckCurvesSelfInt(const double adTol[3], double dTol, int n, AX_ELEMENT* const* apzEdge)
{
    static const char* const acName = "ck_CheckCurvesSelfInt";
    if (adTol == nullptr || n < 0 || (n > 0 && apzEdge == nullptr))
        return ax_Fail(acName, 1, "NULL pointer");
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        SelfIntCurveChecker zChecker(adTol, dTol, n, nullptr);
        std::vector<SelfIntCurveElement> vElement;
        vElement.reserve(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i)
            vElement.push_back({apzEdge[i], i});
        return ax_DoForAllParallel2(n, vElement.data(), zChecker, 0, 0, 100);
    });
}
