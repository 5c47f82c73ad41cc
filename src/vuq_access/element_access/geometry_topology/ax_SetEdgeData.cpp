/*
 * Writes the fields of a B-rep edge and keeps the edge in step with its curve. Field setters pass
 * a lambda to st_WriteField for the null test and the guard. A reset clears the edge first and
 * then calls the matching curve reset, while layer and layer text are written to the curve alone.
 * The name is stored on the edge, and the curve's name setter ends up here as well.
 */
#include "vuq_access/element_access/geometry_topology/ax_SetEdgeData.h"

#include "vuq_access/element_access/body_model/ax_ExecElementModifyCallBack.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetCurveData.h"
#include "vuq_access/element_access/geometry_topology/st_BrepPropertyAccess.h"

#include "mox_model/brep/KxmBrepEdge.h"
#include "mox_utility/base/KxuGuard.h"

using mox::KxmBrepEdge;
using mox::KxmSmartPtr;
using st_brep::NULL_POINTER;
using st_brep::ObjectOf;

namespace {

enum : int { AX_RC_INTERNAL = 99 };

// One rule for the field writers: 1 null edge, then fnWrite on the live edge.
template <class F>
int st_WriteField(const char* acName, AX_ELEMENT* pzEdge, F fnWrite)
{
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&] {
        if (pzEdge == nullptr)
            return ax_Fail(acName, 1, NULL_POINTER);
        const KxmSmartPtr<KxmBrepEdge> pz = ObjectOf<KxmBrepEdge>(pzEdge);
        return fnWrite(*pz);
    });
}

// The edge's reset, then the same reset of its curve (result not looked at).
int st_Reset(const char* acName, AX_ELEMENT* pzEdge, bool bAll)
{
    const int iRc = st_WriteField(acName, pzEdge, [&](KxmBrepEdge& z) {
        // The setter takes both counts at once, so a plain reset passes the overall count back in.
        // Counts 5 and 9 become 0 and 9, or 0 and 0 when bAll is set.
        z.SetModifyCountsForVuqInternalUse(0, bAll ? 0 : z.GetOverallModifyCountForVuqInternalUse());
        return 0;
    });
    if (iRc != 0)
        return iRc;
    AX_ELEMENT* pzCurve = nullptr;
    if (const int iCurveRc = ax_GetEdgeCurve(pzEdge, &pzCurve))
        return ax_Fail(acName, iCurveRc, "ax_GetEdgeCurve");
    // The curve gets the same kind of reset as the edge. If the lookup succeeds but yields no
    // curve, the curve reset returns 1, that code is dropped and the caller still gets 0.
    if (bAll)
        ax_ResetCurveAllModification(pzCurve);
    else
        ax_ResetCurveModification(pzCurve);
    return 0;
}

} // namespace

int ax_IncrementEdgeModification(AX_ELEMENT* pzEdge)
{
    const int iRc = st_WriteField("ax_IncrementEdgeModification", pzEdge, [](KxmBrepEdge& z) {
        // The counts go up in two writes, and the second reads the modify count again so that it
        // keeps the first step. Counts 4 and 7 become 5 and 7, then 5 and 8.
        z.SetModifyCountsForVuqInternalUse(z.GetModifyCountForVuqInternalUse() + 1,
                                           z.GetOverallModifyCountForVuqInternalUse());
        z.SetModifyCountsForVuqInternalUse(z.GetModifyCountForVuqInternalUse(),
                                           z.GetOverallModifyCountForVuqInternalUse() + 1);
        return 0;
    });
    // Both counts are stored by now, so a callback that reads the edge sees the raised numbers. A
    // null edge has returned 1 and runs no callback.
    if (iRc == 0)
        ax_ExecElementModifyCallBack(pzEdge, AX_MODIFY_KIND_EDGE);
    return iRc;
}

int ax_ResetEdgeModification(AX_ELEMENT* pzEdge)
{
    return st_Reset("ax_ResetEdgeModification", pzEdge, false);
}

int ax_ResetEdgeAllModification(AX_ELEMENT* pzEdge)
{
    return st_Reset("ax_ResetEdgeAllModification", pzEdge, true);
}

int ax_SetEdgeApxFlag(AX_ELEMENT* pzEdge, int iFlag)
{
    return st_WriteField("ax_SetEdgeApxFlag", pzEdge, [&](KxmBrepEdge& z) {
        // The value is passed on without a range test, unlike the curve's degenerate flag, which
        // maps unknown values to -1.
        z.SetApproximationForVuqInternalUse(iFlag);
        return 0;
    });
}

int ax_SetEdgeDummy(AX_ELEMENT* pzEdge, int iIndex, int iValue)
{
    const char* acName = "ax_SetEdgeDummy";
    return st_WriteField(acName, pzEdge, [&](KxmBrepEdge& z) {
        if (iIndex != 0 && iIndex != 1)
            return ax_Fail(acName, 2, st_brep::INDEX_OUT_OF_RANGE);
        z.SetUserValueForVuqInternalUse(iIndex, iValue);
        return 0;
    });
}

int ax_SetEdgeLayer(AX_ELEMENT* pzEdge, int iLayer)
{
    return KXU_GUARD_RC("ax_SetEdgeLayer", static_cast<int>(AX_RC_INTERNAL), [&] {
        // A failing curve setter is turned into a raise, so the caller gets 99 and not the curve
        // setter's own code.
        if (ax_SetCurveLayer(st_brep::EdgeCurveOrRaise(pzEdge), iLayer) != 0)
            AX_RAISE("ax_SetCurveLayer");
        return 0;
    });
}

int ax_SetEdgeLayerText(AX_ELEMENT* pzEdge, const char* acText)
{
    return KXU_GUARD_RC("ax_SetEdgeLayerText", static_cast<int>(AX_RC_INTERNAL), [&] {
        if (ax_SetCurveLayerText(st_brep::EdgeCurveOrRaise(pzEdge), acText) != 0)
            AX_RAISE("ax_SetCurveLayerText");
        return 0;
    });
}

int ax_SetEdgeNameProperty(AX_ELEMENT* pzEdge, const char* acName)
{
    return KXU_GUARD_RC("ax_SetEdgeNameProperty", static_cast<int>(AX_RC_INTERNAL), [&] {
        // Both arguments are tested before the edge is touched. ax_SetCurveName relies on this
        // test for its own null name.
        if (pzEdge == nullptr || acName == nullptr)
            AX_RAISE(NULL_POINTER);
        st_brep::SetName(ObjectOf<KxmBrepEdge>(pzEdge), acName);
        return 0;
    });
}
