// The policy of the curve self-intersection checks (132 for edge curves,
// 203 for UV-3D curves) over a run of elements. What differs is the item:
//   Item::iCheck          the check number of the records
//   Item::acCtorName      the name the constructor's failure is pushed under
//   Item::acPrepareName, Item::acUpdateName  the names of the two steps
//   Item::acSetError      the name of the record setter
//   Item::DropNearEnds()  1 when a crossing next to an end does not count
//   Item::GetCurve(acName, pzElement, &pzCurve)  0 (pzCurve null: nothing
//                         to test) or a failure pushed under acName
//   Item::SetError(pzElement, n, adPairs)  the record setter
#ifndef ST_SELF_INT_CURVE_CHECKER_H
#define ST_SELF_INT_CURVE_CHECKER_H

#include "gr_geometry/extension_vertex/GrgCheckSelfIntCurveCommand.h"
#include "gr_geometry/routines/intersection/GrgGeometryRoutines.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_check/framework/ck_ElementMustBeChecked.h"
#include "vuq_check/items/st_PdqnpModeGuard.h"
#include "vuq_element/brep_edit/body_marks/ax_GetElmRelatedAttribute.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_uv/uv_curve/ax_DoForAllParallel.h"

#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuGuard.h"

#include <vector>

// One element of a run: the element and its place in the caller's array.
struct StSelfIntElement {
    AX_ELEMENT* pzElement;
    int iIndex;
};

// Its construction arms the PDQNP mode guard, whose release restores the
// thread's settings on every exit.
template <class Item>
class StSelfIntCurveChecker {
public:
    using ParallelCommand = GrgCheckSelfIntCurveCommand;

    // pbFound: one flag per element (zeroed here) or null. A failing
    // tolerance read throws.
    StSelfIntCurveChecker(const double adTol[3], double dTol, int nElement, int* pbFound)
        : m_zContext(ax_GetModel()), m_nElement(nElement), m_pbFound(pbFound)
    {
        m_zConfig.pzContext = &m_zContext;
        for (int i = 0; i < 3; ++i)
            m_zConfig.adTol[i] = adTol[i];
        if (ax_GetTolByIndex(0, &m_zConfig.dTol1) != 0 || ax_GetTolByIndex(3, &m_zConfig.dTol2) != 0) {
            ax_ErrorPush(Item::acCtorName, 1, "ax_GetTolByIndex", __FILE__, __LINE__);
            throw KxuRuntimeErrorWithMsg("ax_GetTolByIndex", __FILE__, __LINE__);
        }
        m_zConfig.dEndDist = dTol;
        m_zConfig.iMode = m_zGuard.Pdqnp();
        m_zConfig.bDropNearEnds = Item::DropNearEnds();
        if (m_pbFound != nullptr)
            for (int i = 0; i < m_nElement; ++i)
                m_pbFound[i] = 0;
    }
    StSelfIntCurveChecker(const StSelfIntCurveChecker&) = delete;
    StSelfIntCurveChecker& operator=(const StSelfIntCurveChecker&) = delete;

    // An element not to be tested leaves the command without a curve (0).
    int Prepare(StSelfIntElement& zElement, ParallelCommand& zCommand)
    {
        const char* const acName = Item::acPrepareName;
        zCommand.m_pzConfig = &m_zConfig;
        zCommand.m_pzCurve = nullptr;
        int bMust = 0;
        if (ck_ElementMustBeChecked2(zElement.pzElement, Item::iCheck, 0, &bMust) != 0)
            return ax_Fail(acName, 99, "ck_ElementMustBeChecked2");
        if (bMust == 0)
            return 0;
        // A re-run replaces the element's records rather than adding to them.
        if (ax_RemoveRelatedAttribute(zElement.pzElement, Item::iCheck) != 0)
            ax_Warn(acName, 0, "ax_RemoveRelatedAttribute");
        NW_CURVE* pzCurve = nullptr;
        if (const int iRc = Item::GetCurve(acName, zElement.pzElement, &pzCurve))
            return iRc;
        if (pzCurve == nullptr)
            return 0;
        zCommand.m_pzCurve = pzCurve;
        // The caches that Execute would otherwise build on the shared curve.
        if (zCommand.PrepareInputs() != 0)
            return ax_Fail(acName, 99, "GrgCheckSelfIntCurveCommand::PrepareInputs");
        return 0;
    }

    int UpdateResult(StSelfIntElement& zElement, ParallelCommand& zCommand)
    {
        if (zCommand.m_pzCurve == nullptr || zCommand.m_nCount <= 0 || zCommand.m_pdPairs == nullptr)
            return 0;
        if (Item::SetError(zElement.pzElement, zCommand.m_nCount, zCommand.m_pdPairs) != 0)
            return ax_Fail(Item::acUpdateName, 99, Item::acSetError);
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

// The check of one element, run through the same policy; pbFound may be null.
template <class Item>
int st_CheckOneSelfIntCurve(const char* acName, AX_ELEMENT* pzElement, double dTol, int* pbFound)
{
    if (pbFound != nullptr)
        *pbFound = 0;
    if (pzElement == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        double adTol[3] = {0.0, 0.0, 0.0};
        if (const int iRc = ax_GetTol(adTol))
            return ax_Fail(acName, iRc, "ax_GetTol");
        StSelfIntCurveChecker<Item> zChecker(adTol, dTol, 1, pbFound);
        StSelfIntElement zElement{pzElement, 0};
        GrgCheckSelfIntCurveCommand zCommand;
        if (const int iRc = zChecker.Prepare(zElement, zCommand))
            return ax_Fail(acName, iRc, Item::acPrepareName);
        if (const int iRc = zCommand.Execute())
            return ax_Fail(acName, iRc, "GrgCheckSelfIntCurveCommand::Execute");
        if (const int iRc = zChecker.UpdateResult(zElement, zCommand))
            return ax_Fail(acName, iRc, Item::acUpdateName);
        return 0;
    });
}

// The check of a run of elements through the parallel walk, no found flags:
// 0, the walk's result, 1 a null array, 99 an exception.
template <class Item>
int st_CheckManySelfIntCurves(const char* acName, const double adTol[3], double dTol, int n,
                              AX_ELEMENT* const* apzElement)
{
    if (adTol == nullptr || n < 0 || (n > 0 && apzElement == nullptr))
        return ax_Fail(acName, 1, "NULL pointer");
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        StSelfIntCurveChecker<Item> zChecker(adTol, dTol, n, nullptr);
        std::vector<StSelfIntElement> vElement;
        vElement.reserve(static_cast<size_t>(n));
        for (int i = 0; i < n; ++i)
            vElement.push_back({apzElement[i], i});
        return ax_DoForAllParallel2(n, vElement.data(), zChecker, 0, 0, 100);
    });
}

#endif
