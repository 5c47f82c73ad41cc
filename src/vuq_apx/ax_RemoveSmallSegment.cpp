/*
 * Shortens an edge's curve by the knot spans that are tiny in space and writes the result back to
 * the curve element. The entry point turns away degenerate curves and edges that must not change,
 * then picks the analytic or the general repair by the curve's type. The analytic repair rebuilds
 * the curve from its form and falls back to the general one when that cannot be done. The general
 * repair runs gap repair, knot removal, segment removal and approximation on owned intermediate
 * curves, so the element's geometry is replaced only in the last step, by st_Store.
 */
#include "vuq_apx/ax_RemoveSmallSegment.h"

#include "gr_geometry/extension_vertex/gr_mcrmvseg.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_apx/ax_RemoveKnotsFromCurve.h"
#include "vuq_element/brep_edit/body_marks/ax_CheckIsolatedEdgeLargeMove.h"
#include "vuq_element/brep_edit/face_geometry/ax_ReplaceCurveGeometry.h"
#include "vuq_element/factory/ax_HandleForbidChangeElement.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_geometry/check/ax_ckktdp.h"
#include "vuq_geometry/check/mcApNb36.h"
#include "vuq_geometry/interface/query/analytic/gm_AnalyticCurve.h"
#include "vuq_geometry/interface/query/curve/gm_RepairGapCurve.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "nurbs/ac/ac_curve.h"
#include "nurbs/zb/zb_record.h"

namespace {

const char* const NAME = "ax_RemoveSmallSegment";
const char* const NAME_ANALYTIC = "st_RemoveSmallSegmentFromAnalyticCurve";
const char* const NAME_GENERAL = "st_RemoveSmallSegmentFromGeneralCurve";

// An owned intermediate curve, freed on every path.
class OwnedCurve {
public:
    OwnedCurve() = default;
    OwnedCurve(const OwnedCurve&) = delete;
    OwnedCurve& operator=(const OwnedCurve&) = delete;
    ~OwnedCurve() { nwFreNbs(&m_pz); }
    NW_CURVE* Get() const { return m_pz; }
    // Meant for an empty holder: a curve already held is not freed here, and
    // ax_RemoveKnotsFromCurve answers 2 when the pointer it gets is not null.
    NW_CURVE** Out() { return &m_pz; }
    void Take(NW_CURVE*& pz)
    {
        nwFreNbs(&m_pz);
        m_pz = pz;
        pz = nullptr;
    }
    // The curve that loses its place moves to the other holder and is freed when that one goes out
    // of scope.
    void Swap(OwnedCurve& z) { std::swap(m_pz, z.m_pz); }

private:
    NW_CURVE* m_pz = nullptr;
};

int st_CountShortSegments(const double adTol[3], const NW_CURVE* pz, int* pnShort)
{
    int* piSpan = nullptr;
    double* pdLength = nullptr;
    const int iRc = mcCheckShortSegment2(adTol, pz, pnShort, &piSpan, &pdLength);
    // Both arrays are freed before the return code is used, so a failed count does not leak them.
    ax_free(reinterpret_cast<void**>(&piSpan));
    ax_free(reinterpret_cast<void**>(&pdLength));
    return iRc;
}

// Stores pzNew as the curve's geometry; with the isolated-edge flag the
// move is measured and reported first, the curve is stored in any case.
int st_Store(AX_ELEMENT* pzCurve, NW_CURVE* pzNew, int bCheckMove, int iEdgeCode, int iMoveCode,
             int iStoreCode)
{
    // The error codes come from the caller because both call sites take the same steps under
    // different numbers: 23, 24 and 5 when only knots were removed, 21, 22 and 15 after a segment
    // removal.
    if (bCheckMove) {
        AX_ELEMENT* pzEdge = nullptr;
        int iRc = ax_GetCurveEdge(pzCurve, &pzEdge);
        if (iRc != 0)
            return ax_Fail(NAME_GENERAL, iEdgeCode, "ax_GetCurveEdge");
        int bMoved = 0;
        iRc = ax_CheckIsolatedEdgeLargeMove(pzEdge, pzNew, AX_ISOEDGE_LOG_MOVED, &bMoved);
        if (iRc != 0)
            return ax_Fail(NAME_GENERAL, iMoveCode, "ax_CheckIsolatedEdgeLargeMove");
    }
    if (ax_ReplaceCurveGeometry(pzCurve, pzNew) != 0)
        return ax_Fail(NAME_GENERAL, iStoreCode, "ax_ReplaceCurveGeometry");
    return 0;
}

} // namespace

int st_RemoveSmallSegmentFromGeneralCurve(const double adTol[3], AX_ELEMENT* pzCurve)
{
    const int bCheckMove = ax_GetFlagQuitMovingIsolatedEdge(ax_GetModel()) != 0;
    NW_CURVE* pzGeometry = nullptr;
    if (ax_GetCurveGeometryPtr(pzCurve, &pzGeometry) != 0 || pzGeometry == nullptr)
        return ax_Fail(NAME_GENERAL, 1, "ax_GetCurveGeometryPtr");

    OwnedCurve zGapFree;
    int bChanged = 0;
    if (gm_RepairGapCurve(adTol, 0, 0.0, pzGeometry, &bChanged, zGapFree.Out()) != 0)
        return ax_Fail(NAME_GENERAL, 12, "gm_RepairGapCurve");
    // pzW is borrowed: it points at the element's own curve or into one of the holders and must
    // not be freed. The holders are declared at function level so that they outlive it.
    NW_CURVE* pzW = zGapFree.Get() != nullptr ? zGapFree.Get() : pzGeometry;

    int nCusp1 = 0, nShort = 0;
    // This cusp count is the yardstick for the later one: only cusps beyond nCusp1 make the result
    // go through the approximation.
    if (ax_ckktdp(adTol, pzW, &nCusp1, nullptr, nullptr, nullptr) != 0)
        return ax_Fail(NAME_GENERAL, 11, "ax_ckktdp");
    if (mcCheckShortSegment(adTol, pzW, &nShort, nullptr) != 0)
        return ax_Fail(NAME_GENERAL, 12, "mcCheckShortSegment");

    OwnedCurve zKnotFree;
    if (nShort > 0) {
        int nRemoved = 0;
        // A failure here is only a warning. The holder then stays empty and the segment removal
        // works on the curve as it was.
        if (ax_RemoveKnotsFromCurve(adTol, pzW, &nRemoved, zKnotFree.Out()) != 0)
            ax_Warn(NAME_GENERAL, 0, "ax_RemoveKnotsFromCurve");
        if (nRemoved > 0 && zKnotFree.Get() != nullptr)
            pzW = zKnotFree.Get();
    }

    OwnedCurve zS;
    const int iRmv = mcRmvSeg(adTol, pzW, zS.Out());
    if (iRmv > 0)
        return ax_Fail(NAME_GENERAL, 11, "mcRmvSeg");
    // A negative code means that no segment was removed. The curve is then stored only if the knot
    // removal above produced one; otherwise the element keeps its geometry, even if the gap repair
    // had made a new curve.
    if (iRmv < 0) {
        if (zKnotFree.Get() == nullptr)
            return 0;
        return st_Store(pzCurve, zKnotFree.Get(), bCheckMove, 23, 24, 5);
    }

    double dCoincide = 0.0;
    if (ax_GetTolByIndex(0, &dCoincide) != 0)
        return ax_Fail(NAME_GENERAL, 12, "ax_GetTolByIndex");
    // The second knot removal takes the tolerance of index 0 as its distance in place of adTol[2];
    // the fine and the parameter tolerance stay the same.
    const double adTol2[3] = {adTol[0], adTol[1], dCoincide};
    {
        int nRemoved = 0;
        OwnedCurve zK;
        if (ax_RemoveKnotsFromCurve(adTol2, zS.Get(), &nRemoved, zK.Out()) != 0)
            ax_Warn(NAME_GENERAL, 0, "ax_RemoveKnotsFromCurve");
        if (nRemoved > 0 && zK.Get() != nullptr)
            zS.Swap(zK);
    }
    int nCusp2 = 0, nShort2 = 0;
    if (ax_ckktdp(adTol, zS.Get(), &nCusp2, nullptr, nullptr, nullptr) != 0)
        return ax_Fail(NAME_GENERAL, 13, "ax_ckktdp");
    if (st_CountShortSegments(adTol, zS.Get(), &nShort2) != 0)
        return ax_Fail(NAME_GENERAL, 14, "mcCheckShortSegment2");
    // With one cusp before, one cusp after and no short span left, the curve is stored as it is; a
    // second cusp or a single short span sends it through mcApNb36. If that fails, its error is
    // cleared and the curve from the segment removal is stored.
    if (nCusp2 > nCusp1 || nShort2 > 0) {
        OwnedCurve zA;
        if (mcApNb36(adTol, zS.Get(), zA.Out()) == 0 && zA.Get() != nullptr)
            zS.Swap(zA);
        else
            ax_ErrorClear(NAME_GENERAL, 0, "mcApNb36", __FILE__, __LINE__);
    }
    return st_Store(pzCurve, zS.Get(), bCheckMove, 21, 22, 15);
}

int st_RemoveSmallSegmentFromAnalyticCurve(const double adTol[3], AX_ELEMENT* pzCurve)
{
    NW_CURVE* pzGeometry = nullptr;
    if (ax_GetCurveGeometryPtr(pzCurve, &pzGeometry) != 0 || pzGeometry == nullptr)
        return ax_Fail(NAME_ANALYTIC, 2, "ax_GetCurveGeometryPtr");
    int nShort = 0;
    // No short span means no change at all. A count that fails ends the same way, with 0 and the
    // curve untouched.
    if (st_CountShortSegments(adTol, pzGeometry, &nShort) != 0 || nShort == 0)
        return 0;
    // The form must be attached before ac_GetNbcAnalytic can read it from the curve. Without it
    // the curve is treated as a general one.
    if (gm_AttachAnalyticCurve(adTol, pzGeometry) != 0) {
        ax_Warn(NAME_ANALYTIC, 0, "gm_AttachAnalyticCurve");
        if (st_RemoveSmallSegmentFromGeneralCurve(adTol, pzCurve) != 0)
            return ax_Fail(NAME_ANALYTIC, 11, "st_RemoveSmallSegmentFromGeneralCurve");
        return 0;
    }
    void* pForm = nullptr;
    if (ac_GetNbcAnalytic(pzGeometry, &pForm) != 0)
        return ax_Fail(NAME_ANALYTIC, 12, "ac_GetNbcAnalytic");
    OwnedCurve zNew;
    // The tests run left to right: the conversion is not called without a form, and a conversion
    // that reports success but gives no curve also leads to the general repair.
    if (pForm == nullptr || gm_nwCvAnalNb(adTol, pForm, zNew.Out()) != 0 || zNew.Get() == nullptr) {
        ax_Warn(NAME_ANALYTIC, 0, "gm_nwCvAnalNb");
        if (st_RemoveSmallSegmentFromGeneralCurve(adTol, pzCurve) != 0)
            return ax_Fail(NAME_ANALYTIC, 21, "st_RemoveSmallSegmentFromGeneralCurve");
        return 0;
    }
    if (ax_ReplaceCurveGeometry(pzCurve, zNew.Get()) != 0)
        return ax_Fail(NAME_ANALYTIC, 22, "ax_ReplaceCurveGeometry");
    return 0;
}

int ax_RemoveSmallSegment(const double adTol[3], AX_ELEMENT* pzEdge)
{
    AX_ELEMENT* pzCurve = nullptr;
    // adTol is tested first, so a null tolerance, a failed lookup and an edge without a curve
    // share the code 1.
    if (adTol == nullptr || ax_GetEdgeCurve(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
        return ax_Fail(NAME, 1, "ax_GetEdgeCurve");
    int iDegen = 0;
    if (ax_GetCurveDegenFlag(pzCurve, &iDegen) != 0)
        return ax_Fail(NAME, 2, "ax_GetCurveDegenFlag");
    if (iDegen == 1)
        return 0;
    int iConversion = 0;
    // The return code is not used: iConversion starts at 0, so if the switch is not delivered the
    // forbid test below is skipped.
    ax_GetSwitch(AX_SW_PARASOLID_CONVERSION_TYPE, &iConversion);
    if (iConversion == 2) {
        int bForbid = 0;
        if (ax_EdgeIsForbidChange(pzEdge, &bForbid) == 0 && bForbid)
            return 0;
    }
    NW_CURVE* pzGeometry = nullptr;
    if (ax_GetCurveGeometryPtr(pzCurve, &pzGeometry) != 0 || pzGeometry == nullptr)
        return ax_Fail(NAME, 6, "ax_GetCurveGeometryPtr");
    int iType = 0;
    if (ac_GetNbcType(pzGeometry, &iType) != 0)
        return ax_Fail(NAME, 7, "ac_GetNbcType");
    // Type 0 marks a curve without an analytic type. The codes 12 and 11 tell the caller which of
    // the two repairs failed.
    if (iType != 0) {
        if (st_RemoveSmallSegmentFromAnalyticCurve(adTol, pzCurve) != 0)
            return ax_Fail(NAME, 12, "st_RemoveSmallSegmentFromAnalyticCurve");
        return 0;
    }
    if (st_RemoveSmallSegmentFromGeneralCurve(adTol, pzCurve) != 0)
        return ax_Fail(NAME, 11, "st_RemoveSmallSegmentFromGeneralCurve");
    return 0;
}
