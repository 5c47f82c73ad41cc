/*
 * Tries to recognise an analytic form in each edge curve and replaces the curve when the form
 * found is among the wanted ones. The entries for model, body and single edge all lead to
 * st_CheckCurveType, which turns exceptions into a code around the real work. That work resets the
 * curve's form, runs the recognition and either stores the new curve or keeps the old one. A guard
 * object restores the old form and plane flag unless it is released after a successful
 * replacement.
 */
#include "vuq_cleaner/healing_driver/curves_surfaces/ax_CheckCurveTypeAll.h"

#include "vuq_cleaner/healing_driver/curves_surfaces/st_CurveFormGuard.h"
#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/face_geometry/ax_ReplaceCurveGeometry.h"
#include "vuq_element/factory/ax_HandleForbidChangeElement.h"
#include "vuq_element/heal_helper/ax_HandleApproximatedInfo.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_geometry/check/curve/gm_CheckUnKnownCurve.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "mox_utility/base/KxuGuard.h"
#include "nurbs/zb/zb_record.h"

#include <memory>

namespace {

constexpr int ST_SW_KEEP_G1_CONTINUITY = 160;

struct st_NbcFree {
    void operator()(NW_CURVE* p) const { nwFreNbs(&p); }
};

// Form codes and flag bits are numbered differently: form 3 needs bit 2, and form 4 needs bit 4.
// Flags 5 therefore accept forms 1 and 4 but not 3, and other forms are never wanted.
bool st_Wanted(int iForm, int iFlags)
{
    return (iForm == 1 && (iFlags & 1) != 0) || (iForm == 3 && (iFlags & 2) != 0) ||
           (iForm == 4 && (iFlags & 4) != 0);
}

// The walk passes the flags by value, while st_CheckCurveType wants an address, so they are copied
// to a local that lives for the call.
int st_CheckCurveTypeOfEdge(AX_ELEMENT* pzEdge, int64_t lFlags)
{
    const int iFlags = static_cast<int>(lFlags);
    return st_CheckCurveType(pzEdge, &iFlags);
}

int st_CheckCurveTypeOfBody(AX_ELEMENT* pzBody, int64_t lFlags)
{
    return ax_CheckCurveTypeInBody(pzBody, static_cast<int>(lFlags));
}

// Handles one edge, not a body. It may throw, so it is called through st_CheckCurveType.
int st_CheckCurveTypeBody(AX_ELEMENT* pzEdge, const int* piTypeFlags)
{
    static const char* const acName = "st_CheckCurveType";
    if (pzEdge == nullptr || piTypeFlags == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    const int iFlags = *piTypeFlags;
    if (iFlags == 0)
        return 0;
    int bForbid = 0;
    if (ax_EdgeIsForbidChange(pzEdge, &bForbid) != 0)
        return ax_Fail(acName, 1, "ax_EdgeIsForbidChange");
    if (bForbid == 1)
        return 0;
    double adTol[3];
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(acName, 11, "ax_GetTol");
    // Only the third tolerance is replaced, and only by a positive model value; with 0 the general
    // one stays.
    const double dSpecial = ax_GetTol4ApxCurveIntoAnalytic(ax_GetModel());
    if (dSpecial > 0.0)
        adTol[2] = dSpecial;
    AX_ELEMENT* pzCurve = nullptr;
    if (ax_GetEdgeCurve(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
        return ax_Fail(acName, 12, "ax_GetEdgeCurve");
    NW_CURVE* pzGeom = nullptr;
    if (ax_GetCurveGeometryPtr(pzCurve, &pzGeom) != 0 || pzGeom == nullptr)
        return ax_Fail(acName, 13, "ax_GetCurveGeometryPtr");
    int iOldForm = 0;
    if (ax_GetCurveType(pzCurve, &iOldForm) != 0)
        return ax_Fail(acName, 14, "ax_GetCurveType");
    // A curve that already has a wanted form is done. With flags 2, a curve of form 1 still goes
    // on to recognition.
    if (st_Wanted(iOldForm, iFlags))
        return 0;
    // Recognition runs on the curve with its form reset; the guard puts the
    // old form back on every way out that keeps the curve.
    StCurveFormGuard zForm(pzCurve, pzGeom, iOldForm);
    // Must follow the guard's construction, which has to save the plane flag before it is
    // overwritten here.
    pzGeom->plnflg = -1;
    if (ax_SetCurveType(pzCurve, -1) != 0)
        return ax_Fail(acName, 16, "ax_SetCurveType");
    NW_CURVE* pzNew = nullptr;
    const int iFind = gm_CheckUnKnownCurve(adTol, pzGeom, &pzNew);
    // Owns the found curve before the answer is looked at, so each return below frees it.
    const std::unique_ptr<NW_CURVE, st_NbcFree> zFound(pzNew);
    // A negative answer is "nothing found", never recorded.
    if (iFind < 0)
        return 0;
    if (iFind > 0)
        return ax_Fail(acName, 21, "gm_CheckUnKnownCurve");
    if (zFound == nullptr)
        return ax_Fail(acName, 22, "gm_CheckUnKnownCurve");
    // A form that was found but not asked for changes nothing: a line found with flags 2 is
    // dropped, and the guard puts the old form back.
    if (!st_Wanted(zFound->type, iFlags))
        return 0;
    const int bKeepG1 = ax_GetSwitch(ST_SW_KEEP_G1_CONTINUITY, nullptr) != 0 ? 1 : 0;
    if (ax_ReplaceCurveGeometry2(pzCurve, zFound.get(), bKeepG1) != 0)
        return ax_Fail(acName, 23, "ax_ReplaceCurveGeometry2");
    // From here on the element has its new curve. Without the release, the guard would write the
    // old form over the new one and the old plane flag through a pointer to the replaced geometry.
    zForm.Release();
    // The curve is already replaced at this point, so a failure to mark the edge is a warning and
    // the result stays 0.
    if (ax_GetFlagToAddPropertyForCurveApxAnalytic(ax_GetModel()) != 0 && ax_SetApproximatedInfoOfEdge(pzEdge, 1) != 0)
        ax_Warn(acName, 24, "ax_SetApproximatedInfoOfEdge");
    return 0;
}

} // namespace

// Restores the plane flag and the form unless the guard was released. An exception leaving a
// destructor would end the program, so whatever is thrown here becomes a warning, as does a
// failing ax_SetCurveType.
StCurveFormGuard::~StCurveFormGuard()
{
    if (m_pzCurve == nullptr)
        return;
    try {
        m_pzGeom->plnflg = m_iPlane;
        if (ax_SetCurveType(m_pzCurve, m_iForm) != 0)
            ax_Warn("st_CheckCurveType", 31, "ax_SetCurveType");
    } catch (...) {
        ax_Warn("st_CheckCurveType", 31, "ax_SetCurveType");
    }
}

int st_CheckCurveType(AX_ELEMENT* pzEdge, const int* piTypeFlags)
{
    return KXU_GUARD_RC("st_CheckCurveType", 99, [&] { return st_CheckCurveTypeBody(pzEdge, piTypeFlags); });
}

int ax_CheckCurveTypeOfEdge(AX_ELEMENT* pzEdge, int iTypeFlags)
{
    return st_CheckCurveType(pzEdge, &iTypeFlags);
}

int ax_CheckCurveTypeInBody(AX_ELEMENT* pzBody, int iTypeFlags)
{
    if (pzBody == nullptr)
        return ax_Fail("ax_CheckCurveTypeInBody", 1, "NULL pointer");
    return ax_DoForAllWithDataByTable(pzBody, AX_LIST_BODY_EDGE, st_CheckCurveTypeOfEdge, 0, iTypeFlags);
}

int ax_CheckCurveTypeAll(int iTypeFlags)
{
    return ax_DoForAllLoadedBodyInModelWithData(ax_GetModel(), st_CheckCurveTypeOfBody, 0, iTypeFlags);
}
