/*
 * Gathers what a check across an edge needs: the two uv-curves, their faces, a private copy of
 * each surface, the start parameters and the edge's curve. Data flows from edge to uv-curve to
 * loop to face to surface, and each stage fills the same st_FacePair for the next. The order
 * matters: the senses decide whether the second surface is transposed, which decides whether its
 * start parameters are swapped, and the seam adjustment works on both results.
 */
#include "vuq_element/brep_edit/create_delete/st_FacePairCheck.h"

#include "vuq_element/brep_edit/create_delete/ax_CheckAngleBetweenSurfaces.h"
#include "vuq_element/qox3_interface/ax_GetUvcVtxPrm.h"
#include "vuq_element/brep_edit/create_delete/st_BrepEdit.h"
#include "vuq_element/brep_edit/create_delete/st_FaceSurface.h"

#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_model/brep/KxmBrepCurve.h"
#include "mox_model/brep/KxmBrepEdge.h"
#include "mox_model/brep/KxmBrepLoop.h"
#include "mox_model/brep/KxmBrepTEdge.h"
#include "nurbs/nf/nf_split.h"
#include "nurbs/zb/zb_record.h"

#include <utility>
#include <vector>

using mox::KxmSmartPtr;

namespace vuq {

namespace {

enum : int {
    AX_PAIR_NON_MANIFOLD = -1,
    AX_PAIR_NO_FACE = -2,
    AX_PAIR_UVC = 11,
    AX_PAIR_LOOP = 12,
    AX_PAIR_FACE = 13,
    AX_PAIR_DIRECTION = 16,
    AX_PAIR_SURFACE = 21,
    AX_PAIR_COPY = 22,
    AX_PAIR_TRANSPOSE = 23,
    AX_PAIR_START = 24,
    AX_PAIR_EDGE_CURVE = 31,
};

} // namespace

// Frees the surface copies only; the edge curve is borrowed from the edge. Slots that an early
// failure left null are skipped.
st_FacePair::~st_FacePair()
{
    for (NF_SURFACE*& pz : apzSurface)
        if (pz != nullptr)
            nfFreNbf(&pz);
}

// Expects a freshly constructed pair, since abTransposed is set to true here but not reset to
// false.
int st_PrepareFacePair(const char* acName, AX_ELEMENT* pzEdge, bool bAngle, const double adTol[3],
                       st_FacePair* pzPair)
{
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    if (st_BrepOf<mox::KxmBrepEdge>(pzEdge).IsNull() || ax_GetAllElement(pzEdge, AX_LIST_EDGE_UVC, &n, &apz) != 0)
        return ax_Fail(acName, AX_PAIR_UVC, "ax_GetEdgeAllUvc");
    // Copied so that the accessor's array can be freed at once, ahead of the many early returns
    // below.
    const std::vector<AX_ELEMENT*> vpzUvc(apz, apz + n);
    void* pv = apz;
    ax_free(&pv);
    // An edge with one uv-curve (a border) fails here just as one with three or more does.
    if (vpzUvc.size() != 2)
        return ax_Fail(acName, AX_PAIR_NON_MANIFOLD, "non-manifold");
    for (int i = 0; i < 2; ++i) {
        pzPair->apzUvc[i] = vpzUvc[i];
        KxmSmartPtr<mox::KxmBrepTEdge> pzUvc = st_BrepOf<mox::KxmBrepTEdge>(vpzUvc[i]);
        KxmSmartPtr<mox::KxmBrepLoop> pzLoop = pzUvc.IsNull() ? nullptr : pzUvc->GetLoop();
        if (pzLoop.IsNull())
            return ax_Fail(acName, AX_PAIR_LOOP, "ax_GetUvcLoop");
        pzPair->apzFace[i] = st_HandleOf(pzLoop->GetFace());
        if (pzPair->apzFace[i] == nullptr)
            return bAngle ? ax_Fail(acName, AX_PAIR_NO_FACE, "non-manifold")
                          : ax_Fail(acName, AX_PAIR_FACE, "ax_GetLoopFace");
        pzPair->aiDirection[i] = pzUvc->GetDirectionForVuqInternalUse();
    }
    // Two uv-curves running the same way along the edge belong to faces of
    // opposite orientation: the second surface is turned round. Senses not
    // yet determined (0) tell nothing and are never taken as equal.
    const bool bSameSense = pzPair->aiDirection[0] == pzPair->aiDirection[1] && pzPair->aiDirection[0] != 0;
    for (int i = 0; i < 2; ++i) {
        NF_SURFACE* pzSurface = nullptr;
        if (st_FaceSurfaceOf(pzPair->apzFace[i], &pzSurface) != 0)
            return ax_Fail(acName, AX_PAIR_SURFACE, "ax_GetFaceSurfGeometryPtr");
        // Equal nonzero senses transpose the second surface only; senses of 0 and 0, or two
        // different ones, give two plain copies.
        if (i == 1 && bSameSense) {
            if (nfTrpNbf(pzSurface, &pzPair->apzSurface[i]) != 0)
                return ax_Fail(acName, AX_PAIR_TRANSPOSE, "nfTrpNbf");
            pzPair->abTransposed[i] = true;
        } else if (nfCpyNbf(pzSurface, &pzPair->apzSurface[i]) != 0) {
            return ax_Fail(acName, AX_PAIR_COPY, "nfCpyNbf");
        }
    }
    for (int i = 0; i < 2; ++i) {
        if (ax_GetUvcStartVtxPrm(pzPair->apzUvc[i], pzPair->aadStart[i]) != 0)
            return ax_Fail(acName, AX_PAIR_START, "ax_GetUvcStartVtxPrm");
        // The parameters were read for the face's own surface, so they must follow the exchange of
        // u and v: (0.2, 0.7) becomes (0.7, 0.2).
        if (pzPair->abTransposed[i])
            std::swap(pzPair->aadStart[i][0], pzPair->aadStart[i][1]);
    }
    // Comes after the swap because it takes the parameters together with the possibly transposed
    // surfaces. adTol is used nowhere else in this function.
    if (bAngle && ax_AdjustStartParamOnSeam(adTol, pzPair->apzUvc[0], pzPair->apzUvc[1], pzPair->apzSurface[0],
                                            pzPair->apzSurface[1], pzPair->abTransposed[0] ? 1 : 0,
                                            pzPair->abTransposed[1] ? 1 : 0, pzPair->aadStart[0],
                                            pzPair->aadStart[1]) != 0)
        return ax_Fail(acName, AX_PAIR_START, "ax_AdjustStartParamOnSeam");
    KxmSmartPtr<mox::KxmBrepEdge> pzEdgeObject = st_BrepOf<mox::KxmBrepEdge>(pzEdge);
    KxmSmartPtr<mox::KxmBrepCurve> pzCurve = pzEdgeObject->GetCurve();
    // Borrowed, not copied: the pointer must not be used after the edge's curve is gone.
    pzPair->pzEdgeCurve = pzCurve.IsNull() ? nullptr : pzCurve->GetCurveForVuqInternalUse();
    if (pzPair->pzEdgeCurve == nullptr)
        return ax_Fail(acName, AX_PAIR_EDGE_CURVE, "ax_GetEdgeGeometryPtr");
    return 0;
}

} // namespace vuq
