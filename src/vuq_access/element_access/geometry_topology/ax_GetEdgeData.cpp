/*
 * Reads a B-rep edge through its handle and turns each failure into a return code. Plain values,
 * the curve and the vertices come straight from the KxmBrepEdge behind the handle, read inside an
 * exception guard. The uv-curves come from the list AX_LIST_EDGE_UVC, and loops and faces are
 * found by listing them and asking each one for its owner. Geometry, curve type, layer and layer
 * text belong to the curve, so those getters fetch the curve handle first and pass it to the
 * matching curve function. The file keeps no state, so the getters can be called in whatever order
 * suits the caller.
 */
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"

#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/st_BrepDisplayAccess.h"
#include "vuq_access/element_access/geometry_topology/st_BrepPropertyAccess.h"
#include "vuq_access/element_access/body_model/st_RecordAccessHelpers.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_model/brep/KxmBrepEdge.h"
#include "mox_model/brep/KxmBrepTVertex.h"
#include "mox_model/brep/KxmBrepVertex.h"
#include "mox_utility/base/KxuGuard.h"

using mox::KxmBrepEdge;
using mox::KxmSmartPtr;
using st_brep::NULL_POINTER;
using st_brep::ObjectOf;

namespace {

enum : int { AX_RC_INTERNAL = 99 };
enum : int { EDGE_START = 1, EDGE_END = 2 };

// The plain field getters (style R): 1 null edge, 2 null output, then read.
template <class V, class F>
int st_ReadField(const char* acName, AX_ELEMENT* pzEdge, V* pValue, F fnRead)
{
    // V is deduced from the output pointer, so one wrapper serves the integer getters and those
    // that hand out a handle (V is then AX_ELEMENT*).
    return st_display::ReadField<KxmBrepEdge>(acName, pzEdge, pValue, fnRead);
}

// The vertex getters clear the output once the arguments pass.
template <class F>
int st_ReadVertex(const char* acName, AX_ELEMENT* pzEdge, AX_ELEMENT** ppzVertex, F fnRead)
{
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&] {
        // Both argument tests come before the output is cleared, so with codes 1 and 2 the
        // caller's variable keeps its old value. An exception from the read comes later and leaves
        // null with 99.
        if (pzEdge == nullptr)
            return ax_Fail(acName, 1, NULL_POINTER);
        if (ppzVertex == nullptr)
            return ax_Fail(acName, 2, NULL_POINTER);
        *ppzVertex = nullptr;
        *ppzVertex = st_brep::HandleOf(fnRead(*ObjectOf<KxmBrepEdge>(pzEdge)));
        return 0;
    });
}

} // namespace

int ax_CopyEdgeGeometry(AX_ELEMENT* pzEdge, NW_CURVE** ppzCopy)
{
    const char* acName = "ax_CopyEdgeGeometry";
    if (pzEdge == nullptr)
        return ax_Fail(acName, 1, NULL_POINTER);
    if (ppzCopy == nullptr)
        return ax_Fail(acName, 2, NULL_POINTER);
    AX_ELEMENT* pzCurve = nullptr;
    // An edge without a curve passes this step with a null pzCurve and is refused by
    // ax_CopyCurveGeometry as a null curve. Codes of both calls are passed on unchanged, so 1 can
    // mean a null edge or a missing curve; the error records tell which.
    if (const int iRc = ax_GetEdgeCurve(pzEdge, &pzCurve))
        return ax_Fail(acName, iRc, "ax_GetEdgeCurve");
    if (const int iRc = ax_CopyCurveGeometry(pzCurve, ppzCopy))
        return ax_Fail(acName, iRc, "ax_CopyCurveGeometry");
    return 0;
}

int ax_GetEdgeAllUvc(AX_ELEMENT* pzEdge, int* pnUvc, AX_ELEMENT*** pppzUvc)
{
    const char* acName = "ax_GetEdgeAllUvc";
    if (pzEdge == nullptr)
        return ax_Fail(acName, 1, NULL_POINTER);
    if (pnUvc == nullptr)
        return ax_Fail(acName, 2, NULL_POINTER);
    // Whatever code the list access gives becomes 4 here, unlike ax_GetEdgeNumUvc, which passes it
    // on. A null pppzUvc is not refused: it asks for the count alone.
    if (ax_GetAllElement(pzEdge, AX_LIST_EDGE_UVC, pnUvc, pppzUvc) != 0)
        return ax_Fail(acName, 4, "ax_GetAllElement Error");
    return 0;
}

int ax_GetEdgeNumUvc(AX_ELEMENT* pzEdge, int* pnUvc)
{
    const char* acName = "ax_GetEdgeNumUvc";
    if (pzEdge == nullptr)
        return ax_Fail(acName, 1, NULL_POINTER);
    if (pnUvc == nullptr)
        return ax_Fail(acName, 2, NULL_POINTER);
    // The null array pointer asks for the count only, so there is no array to free afterwards.
    if (const int iRc = ax_GetAllElement(pzEdge, AX_LIST_EDGE_UVC, pnUvc, nullptr))
        return ax_Fail(acName, iRc, "ax_GetAllElement");
    return 0;
}

int ax_GetEdgeFirstUvc(AX_ELEMENT* pzEdge, AX_ELEMENT** ppzUvc)
{
    // The list access's code goes back as it is, and no record is added under this function's
    // name.
    return ax_GetFirstElement(pzEdge, AX_LIST_EDGE_UVC, ppzUvc);
}

int ax_GetEdgeAllFace(AX_ELEMENT* pzEdge, int* pnFace, AX_ELEMENT*** pppzFace)
{
    const char* acName = "ax_GetEdgeAllFace";
    if (pnFace == nullptr)
        return ax_Fail(acName, 1, NULL_POINTER);
    int nUvc = 0;
    st_access::ElementArray zUvc;
    // A null edge is not tested above; ax_GetEdgeAllUvc refuses it with 1, which is recorded and
    // then returned as 2.
    if (const int iRc = ax_GetEdgeAllUvc(pzEdge, &nUvc, zUvc.Address())) {
        ax_Fail(acName, iRc, "ax_GetEdgeAllUvc Error");
        return 2;
    }
    AX_ELEMENT** apzFace = nullptr;
    if (pppzFace != nullptr) {
        void* pv = nullptr;
        // One slot per uv-curve is the upper bound, since each uv-curve adds at most one face. The
        // array may thus be longer than the count returned.
        if (const int iRc = ax_calloc(static_cast<size_t>(nUvc), sizeof(AX_ELEMENT*), &pv)) {
            ax_Fail(acName, iRc, "ax_calloc");
            return 3;
        }
        apzFace = static_cast<AX_ELEMENT**>(pv);
        *pppzFace = apzFace;
    }
    *pnFace = 0;
    // *pnFace is both the running count and the next free slot, so skipped uv-curves leave no
    // gaps. Three uv-curves giving face A, no face and face B fill slots 0 and 1 with A and B and
    // end with a count of 2.
    for (int i = 0; i < nUvc; ++i) {
        AX_ELEMENT* pzFace = nullptr;
        if (ax_GetUvcFace(zUvc.At(i), &pzFace) != 0)
            return ax_Fail(acName, 4, "ax_GetUvcFace Error");
        if (pzFace == nullptr)
            continue;
        // With a null pppzFace the walk still runs in full, because uv-curves without a face must
        // be left out of the count.
        if (apzFace != nullptr)
            apzFace[*pnFace] = pzFace;
        ++*pnFace;
    }
    return 0;
}

int ax_GetEdgeAllLoop(AX_ELEMENT* pzEdge, int* pnLoop, AX_ELEMENT*** pppzLoop)
{
    const char* acName = "ax_GetEdgeAllLoop";
    // The uv-curve listing is written straight into the caller's outputs and serves as the raw
    // material for the loops. A null edge, a null count and a failed listing all become 1.
    if (ax_GetEdgeAllUvc(pzEdge, pnLoop, pppzLoop) != 0)
        return ax_Fail(acName, 1, "ax_GetEdgeAllUvc Error");
    if (pppzLoop == nullptr)
        return 0;
    AX_ELEMENT** apz = *pppzLoop;
    // Each slot is overwritten in place, uv-curve i by its loop, so no second array is needed. The
    // count stays that of the uv-curves: a loop with three uv-curves on this edge appears three
    // times. This is also why the count-only call can return before the walk.
    for (int i = 0; i < *pnLoop; ++i) {
        AX_ELEMENT* pzLoop = nullptr;
        if (ax_GetUvcLoop(apz[i], &pzLoop) != 0)
            return ax_Fail(acName, 2, "ax_GetUvcLoop Error");
        apz[i] = pzLoop;
    }
    return 0;
}

int ax_GetEdgeAllModifyNum(AX_ELEMENT* pzEdge, int* piNum)
{
    return st_ReadField("ax_GetEdgeAllModifyNum", pzEdge, piNum,
                        [](const KxmBrepEdge& z) { return z.GetOverallModifyCountForVuqInternalUse(); });
}

int ax_GetEdgeModifyNum(AX_ELEMENT* pzEdge, int* piNum)
{
    return st_ReadField("ax_GetEdgeModifyNum", pzEdge, piNum,
                        [](const KxmBrepEdge& z) { return z.GetModifyCountForVuqInternalUse(); });
}

int ax_GetEdgeApxFlag(AX_ELEMENT* pzEdge, int* piFlag)
{
    return st_ReadField("ax_GetEdgeApxFlag", pzEdge, piFlag,
                        [](const KxmBrepEdge& z) { return z.GetApproximationForVuqInternalUse(); });
}

int ax_GetEdgeCurve(AX_ELEMENT* pzEdge, AX_ELEMENT** ppzCurve)
{
    return st_ReadField("ax_GetEdgeCurve", pzEdge, ppzCurve,
                        [](const KxmBrepEdge& z) { return st_brep::HandleOf(z.GetCurve()); });
}

int ax_GetEdgeCurveType(AX_ELEMENT* pzEdge, int* piType)
{
    const char* acName = "ax_GetEdgeCurveType";
    AX_ELEMENT* pzCurve = nullptr;
    // An edge without a curve does not fail here: it gives a null pzCurve, which ax_GetCurveType
    // then refuses, so that case comes back as 2. A null piType ends as 2 as well.
    if (ax_GetEdgeCurve(pzEdge, &pzCurve) != 0)
        return ax_Fail(acName, 1, "ax_GetEdgeCurve Error");
    if (ax_GetCurveType(pzCurve, piType) != 0)
        return ax_Fail(acName, 2, "ax_GetCurveType Error");
    return 0;
}

int ax_GetEdgeCurveTypeAx(AX_ELEMENT* pzEdge, int* piType)
{
    const char* acName = "ax_GetEdgeCurveTypeAx";
    AX_ELEMENT* pzCurve = nullptr;
    if (ax_GetEdgeCurve(pzEdge, &pzCurve) != 0)
        return ax_Fail(acName, 1, "ax_GetEdgeCurve Error");
    // Code 2 covers both an unreadable type and a type that cannot be converted; the record left
    // by ax_GetCurveTypeAx separates the two.
    if (ax_GetCurveTypeAx(pzCurve, piType) != 0)
        return ax_Fail(acName, 2, "ax_GetCurveTypeAx Error");
    return 0;
}

int ax_GetEdgeDummy(AX_ELEMENT* pzEdge, int iIndex, int* piValue)
{
    return st_display::ReadDummy<KxmBrepEdge>("ax_GetEdgeDummy", pzEdge, iIndex, piValue);
}

int ax_GetEdgeStartVertex(AX_ELEMENT* pzEdge, AX_ELEMENT** ppzVertex)
{
    return st_ReadVertex("ax_GetEdgeStartVertex", pzEdge, ppzVertex,
                         [](const KxmBrepEdge& z) { return z.GetStartVertex(); });
}

int ax_GetEdgeEndVertex(AX_ELEMENT* pzEdge, AX_ELEMENT** ppzVertex)
{
    return st_ReadVertex("ax_GetEdgeEndVertex", pzEdge, ppzVertex,
                         [](const KxmBrepEdge& z) { return z.GetEndVertex(); });
}

int ax_GetEdgeStartVtxEdg(AX_ELEMENT* pzEdge, AX_ELEMENT** ppzVxe)
{
    // Hands out the KxmBrepTVertex, the edge's use of the vertex, not the vertex itself. It goes
    // through the plain field reader, not through st_ReadVertex with its clearing step.
    return st_ReadField("ax_GetEdgeStartVtxEdg", pzEdge, ppzVxe,
                        [](const KxmBrepEdge& z) { return st_brep::HandleOf(z.GetStartTVertex()); });
}

int ax_GetEdgeEndVtxEdg(AX_ELEMENT* pzEdge, AX_ELEMENT** ppzVxe)
{
    return st_ReadField("ax_GetEdgeEndVtxEdg", pzEdge, ppzVxe,
                        [](const KxmBrepEdge& z) { return st_brep::HandleOf(z.GetEndTVertex()); });
}

int ax_GetEdgeVertex(AX_ELEMENT* pzEdge, int iWhich, AX_ELEMENT** ppzVertex)
{
    if (iWhich == EDGE_START)
        return ax_GetEdgeStartVertex(pzEdge, ppzVertex);
    if (iWhich == EDGE_END)
        return ax_GetEdgeEndVertex(pzEdge, ppzVertex);
    // The output is untouched on this path. As 1 is also the code of a null edge, only the missing
    // error record shows that iWhich was out of range.
    return 1;
}

int ax_GetEdgeVertices(AX_ELEMENT* pzEdge, AX_ELEMENT** ppzStart, AX_ELEMENT** ppzEnd)
{
    const char* acName = "ax_GetEdgeVertices";
    if (pzEdge == nullptr)
        return ax_Fail(acName, 1, NULL_POINTER);
    // The start is written before the end is tried, so when the end fails *ppzStart already holds
    // its result. With both outputs null only the edge pointer is tested.
    if (ppzStart != nullptr)
        if (const int iRc = ax_GetEdgeStartVertex(pzEdge, ppzStart))
            return ax_Fail(acName, iRc, "ax_GetEdgeStartVertex");
    if (ppzEnd != nullptr)
        if (const int iRc = ax_GetEdgeEndVertex(pzEdge, ppzEnd))
            return ax_Fail(acName, iRc, "ax_GetEdgeEndVertex");
    return 0;
}

int ax_GetEdgeGeometryPtr(AX_ELEMENT* pzEdge, NW_CURVE** ppzGeometry)
{
    const char* acName = "ax_GetEdgeGeometryPtr";
    if (pzEdge == nullptr)
        return ax_Fail(acName, 1, NULL_POINTER);
    if (ppzGeometry == nullptr)
        return ax_Fail(acName, 2, NULL_POINTER);
    AX_ELEMENT* pzCurve = nullptr;
    if (const int iRc = ax_GetEdgeCurve(pzEdge, &pzCurve))
        return ax_Fail(acName, iRc, "ax_GetEdgeCurve");
    // Not a pure read: unless the NURBS library reports changes itself, this call marks the curve
    // as changing.
    if (const int iRc = ax_GetCurveGeometryPtr(pzCurve, ppzGeometry))
        return ax_Fail(acName, iRc, "ax_GetCurveGeometryPtr");
    return 0;
}

int ax_getcrv(AX_ELEMENT* pzEdge, NW_CURVE** ppzGeometry)
{
    // Failures are recorded under the name ax_GetEdgeGeometryPtr, not under this one.
    return ax_GetEdgeGeometryPtr(pzEdge, ppzGeometry);
}

int ax_GetEdgeLayer(AX_ELEMENT* pzEdge, int* piLayer)
{
    return KXU_GUARD_RC("ax_GetEdgeLayer", static_cast<int>(AX_RC_INTERNAL), [&] {
        if (piLayer == nullptr)
            AX_RAISE(NULL_POINTER);
        // The curve getter's own codes are not passed on: each failure is raised and comes back as
        // 99. A curve without a layer is no failure; it gives 0 with *piLayer set to -1.
        if (ax_GetCurveLayer(st_brep::EdgeCurveOrRaise(pzEdge), piLayer) != 0)
            AX_RAISE("ax_GetCurveLayer");
        return 0;
    });
}

int ax_GetEdgeLayerText(AX_ELEMENT* pzEdge, char** ppacText)
{
    return KXU_GUARD_RC("ax_GetEdgeLayerText", static_cast<int>(AX_RC_INTERNAL), [&] {
        if (ppacText == nullptr)
            AX_RAISE(NULL_POINTER);
        const int iRc = ax_GetCurveLayerText(st_brep::EdgeCurveOrRaise(pzEdge), ppacText);
        // -1 says that the curve has no layer text, which is an answer and not an error, so it is
        // let through to the caller without a raise.
        if (iRc != 0 && iRc != -1)
            AX_RAISE("ax_GetCurveLayerText");
        return iRc;
    });
}

int ax_GetEdgeNameProperty(AX_ELEMENT* pzEdge, int nBuffer, int* piLength, char* acBuffer, int* pbOk)
{
    return KXU_GUARD_RC("ax_GetEdgeNameProperty", static_cast<int>(AX_RC_INTERNAL), [&] {
        if (pzEdge == nullptr)
            AX_RAISE(NULL_POINTER);
        // pbOk is required because it alone tells a present name from an absent one; piLength and
        // acBuffer are optional and go on untested.
        AX_CHECK(pbOk != 0);
        st_brep::GetName(ObjectOf<KxmBrepEdge>(pzEdge), nBuffer, piLength, acBuffer, pbOk);
        return 0;
    });
}

int ax_GetEdgeNextInBody(AX_ELEMENT* pzEdge, AX_ELEMENT** ppzNext)
{
    // The list type selects the chain: an edge is a member of its body's AX_LIST_BODY_EDGE list
    // and at the same time the owner of an AX_LIST_EDGE_UVC list.
    return ax_GetNextElement(pzEdge, AX_LIST_BODY_EDGE, ppzNext);
}

int ax_GetEdgePrevInBody(AX_ELEMENT* pzEdge, AX_ELEMENT** ppzPrev)
{
    return ax_GetPrevElement(pzEdge, AX_LIST_BODY_EDGE, ppzPrev);
}
