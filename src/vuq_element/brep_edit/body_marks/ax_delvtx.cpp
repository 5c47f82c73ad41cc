/*
 * Removes single points, vertices and curves. ax_delvtx does the most: it refuses a vertex that is
 * still used, clears what refers to it, unlinks it from the body and then hands its point to
 * ax_delpnt before freeing the vertex. ax_delcrv serves ax_deledg and leaves the body's list and
 * index table alone. On success each function sets the caller's handle to null.
 */
#include "vuq_element/brep_edit/body_marks/ax_delvtx.h"

#include "vuq_element/brep_edit/create_delete/ax_ElmDependentAttr.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_element/brep_edit/copy_combine/ax_TreatAttribute.h"
#include "vuq_element/brep_edit/create_delete/st_BrepEdit.h"

#include "vuq_access/model_data/ax_IndexTable.h"
#include "vuq_env/environment/ax_AllocateElement.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ListAccess.h"

#include "mox_model/brep/KxmBrepCurve.h"
#include "mox_model/brep/KxmBrepPoint.h"
#include "mox_model/brep/KxmBrepVertex.h"
#include "mox_utility/base/KxuGuard.h"

using mox::KxmSmartPtr;

namespace {
// A null vertex and a vertex still in use both give 1; only the message tells them apart.
enum : int { AX_DEL_NULL = 1, AX_DEL_NOT_ELEMENT = 2, AX_DEL_NOT_ISOLATED = 1, AX_DEL_FAILED = 99 };
}

int ax_delpnt(AX_ELEMENT** ppzPoint)
{
    static const char* const acName = "ax_delpnt";
    if (ppzPoint == nullptr)
        return ax_Fail(acName, AX_DEL_NULL, "NULL input");
    // Success, not an error, so ax_delvtx can pass on a null point handle and still finish.
    if (*ppzPoint == nullptr)
        return 0;
    return KXU_GUARD_RC(acName, static_cast<int>(AX_DEL_FAILED), [&] {
        // A vertex leaves its body before its point goes: the point counts
        // as deleted with it and is still removed.
        KxmSmartPtr<mox::KxmBrepPoint> pzPoint = vuq::st_BrepAnyOf<mox::KxmBrepPoint>(*ppzPoint);
        if (pzPoint.IsNull())
            return ax_Fail(acName, AX_DEL_NOT_ELEMENT, "pzPoint is not a point");
        pzPoint->DeleteElement();
        *ppzPoint = nullptr;
        return 0;
    });
}

int ax_delvtx(AX_ELEMENT** ppzVertex)
{
    static const char* const acName = "ax_delvtx";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_DEL_FAILED), [&] {
        KxmSmartPtr<mox::KxmBrepVertex> pzVertex =
            ppzVertex == nullptr ? nullptr : vuq::st_BrepOf<mox::KxmBrepVertex>(*ppzVertex);
        if (pzVertex.IsNull())
            return ax_Fail(acName, AX_DEL_NULL, "NULL pointer");
        AX_ELEMENT* pzHandle = *ppzVertex;
        // Checked before the first change. An edge therefore has to give up its end uses before
        // its vertices can go.
        if (!pzVertex->GetTVertexList().IsEmpty())
            return ax_Fail(acName, AX_DEL_NOT_ISOLATED, "Vertex is not isolated");
        _AX_BODY* pzBody = nullptr;
        int iRc = ax_GetElementBody(pzHandle, &pzBody);
        if (iRc != 0)
            return ax_Fail(acName, iRc, "ax_GetElementBody");
        if ((iRc = ax_ElmDependentAttr(pzHandle)) != 0)
            return ax_Fail(acName, iRc, "ax_ElmDependentAttr");
        if (ax_CleanElementReferences(pzHandle) != 0)
            ax_Warn(acName, 0, "ax_CleanElementReferences");
        // The index table comes before the list here, the other way round from ax_deledg. pzBody
        // was looked up earlier, so neither step depends on the other for it.
        if (ax_DeleteElementFromIndexTable(pzBody, pzHandle) > 0)
            ax_Warn(acName, 0, "ax_DeleteElementFromIndexTable");
        int fEmpty = 0;
        if ((iRc = ax_RemoveFromList(pzHandle, AX_LIST_BODY_VERTEX, &fEmpty)) != 0)
            return ax_Fail(acName, iRc, "ax_RemoveFromList");
        // The point handle is fetched while pzVertex still holds the vertex; after the release
        // below there would be no way to reach it.
        AX_ELEMENT* pzPoint = vuq::st_HandleOf(pzVertex->GetPoint());
        if ((iRc = ax_delpnt(&pzPoint)) != 0)
            return ax_Fail(acName, iRc, "ax_delpnt");
        // Let go before ax_FreeVertex, which frees the record this pointer refers to.
        pzVertex.Release();
        if ((iRc = ax_FreeVertex(ppzVertex)) != 0)
            return ax_Fail(acName, iRc, "ax_FreeVertex");
        *ppzVertex = nullptr;
        return 0;
    });
}

int ax_delcrv(AX_ELEMENT** ppzCurve)
{
    static const char* const acName = "ax_delcrv";
    return KXU_GUARD_RC(acName, static_cast<int>(AX_DEL_FAILED), [&] {
        KxmSmartPtr<mox::KxmBrepCurve> pzCurve =
            ppzCurve == nullptr ? nullptr : vuq::st_BrepOf<mox::KxmBrepCurve>(*ppzCurve);
        if (pzCurve.IsNull())
            return ax_Fail(acName, AX_DEL_NULL, "NULL pointer");
        // The curve data is dropped before the element is deleted. Anything needed from the curve
        // has to be read before this call, as ax_deledg does with the degenerate flag.
        pzCurve->SetCurveForVuqInternalUse(nullptr);
        pzCurve->DeleteElement();
        *ppzCurve = nullptr;
        return 0;
    });
}
