/*
 * Moves a vertex by writing new coordinates to its point, then brings what depends on the old
 * position into line. The entry for points only finds the vertex and hands over to the entry for
 * vertices, so the comparison, the order of writes and the removal of gap marks exist once.
 */
#include "vuq_element/brep_edit/create_delete/ax_ReplaceVertexGeometry.h"

#include "vuq_element/brep_edit/add_copy/ax_ClearVertexGapAttr.h"
#include "vuq_element/brep_edit/create_delete/st_BrepEdit.h"

#include "mox_model/brep/KxmBrepPoint.h"
#include "mox_model/brep/KxmBrepVertex.h"

using mox::KxmSmartPtr;

namespace {
enum : int { AX_REPLACE_NO_POINT = 1, AX_REPLACE_COORDINATES = 2, AX_REPLACE_GAPS = 3 };
enum : int { AX_REPLACE_POINT_NO_VERTEX = 1, AX_REPLACE_POINT_VERTEX = 2 };
} // namespace

int ax_ReplaceVertexGeometry(AX_ELEMENT* pzVertex, const double adPoint[3])
{
    static const char* const acName = "ax_ReplaceVertexGeometry";
    KxmSmartPtr<mox::KxmBrepVertex> pz = vuq::st_BrepOf<mox::KxmBrepVertex>(pzVertex);
    KxmSmartPtr<mox::KxmBrepPoint> pzPoint = pz.IsNull() ? nullptr : pz->GetPoint();
    if (pzPoint.IsNull())
        return ax_Fail(acName, AX_REPLACE_NO_POINT, "ax_GetVertexPoint");
    // The vertex is tested first, so a bad vertex together with null coordinates reports code 1,
    // not 2.
    if (adPoint == nullptr)
        return ax_Fail(acName, AX_REPLACE_COORDINATES, "ax_SetPointGeometry");
    // The modification number tells callers that the point moved (the
    // edge-terminal fitting runs again on it); an unchanged point keeps it.
    const double* adOld = pzPoint->GetCoord();
    // The comparison is exact, with no tolerance: moving x from 1.0 to 1.0000001 counts as a
    // change, raises both numbers and drops the gap marks.
    if (adOld[0] == adPoint[0] && adOld[1] == adPoint[1] && adOld[2] == adPoint[2])
        return 0;
    pzPoint->SetModifyNumbersForVuqInternalUse(pzPoint->GetModifyNumberForVuqInternalUse() + 1,
                                               pzPoint->GetAllModifyNumberForVuqInternalUse() + 1);
    pzPoint->SetCoordForVuqInternalUse(adPoint[0], adPoint[1], adPoint[2]);
    // The gap marks measured the old point; whoever asks again measures
    // the new one.
    if (ax_ClearVertexGapAttr(pzVertex) != 0)
        return ax_Fail(acName, AX_REPLACE_GAPS, "ax_ClearVertexGapAttr");
    return 0;
}

int ax_ReplacePointGeometry(AX_ELEMENT* pzPoint, const double adPoint[3])
{
    static const char* const acName = "ax_ReplacePointGeometry";
    KxmSmartPtr<mox::KxmBrepPoint> pz = vuq::st_BrepOf<mox::KxmBrepPoint>(pzPoint);
    KxmSmartPtr<mox::KxmBrepVertex> pzVertex = pz.IsNull() ? nullptr : pz->GetVertex();
    if (pzVertex.IsNull())
        return ax_Fail(acName, AX_REPLACE_POINT_NO_VERTEX, "ax_GetPointVertex");
    // Codes 2 and 3 of the inner call both come out as 2 here, so a caller that gets 2 cannot
    // conclude that the point stayed where it was.
    if (ax_ReplaceVertexGeometry(vuq::st_HandleOf(pzVertex), adPoint) != 0)
        return ax_Fail(acName, AX_REPLACE_POINT_VERTEX, "ax_ReplaceVertexGeometry");
    return 0;
}
