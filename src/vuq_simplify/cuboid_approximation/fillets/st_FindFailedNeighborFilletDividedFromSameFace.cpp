/*
 * Walks the curves along a fillet's sides, steps across each one to the neighbouring face, and
 * reports the first neighbour that passes three filters in turn: a fillet-face attribute, the
 * wanted stored id, and a single S-edge with fewer than two STEdges. Finding nothing is a normal
 * result of 0, so a caller tells the outcomes apart by the face pointer.
 */
#include "vuq_simplify/cuboid_approximation/fillets/st_FindFailedNeighborFilletDividedFromSameFace.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_sbrep/ax_HandleSEdge.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_GetInfoFeatureFaceAttr.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_GetRelatedFeatureAttr.h"
#include "vuq_simplify/hole_removal/qf_AxArrays.h"
#include "vuq_simplify/step_removal/ax_GetElementStoredId.h"
#include "vuq_topology/edge_sequence/ax_GetAllUvcBetween2Uvc.h"

namespace {

const char* const ST_FILE = "src/vuq_simplify/sp_ApproximateBodyIntoCuboids";

// Turns a nonzero code into a raise under the callee's name, so a failed query ends the whole walk
// instead of passing for a mismatch.
void Must(int iRc, const char* acCallee)
{
    if (iRc != 0)
        AX_RAISE(acCallee);
}

// One S-edge with fewer than two STEdges: the face is no S-face border.
bool st_IsNoSFaceBorder(AX_ELEMENT* pzFace)
{
    qfarr::ElementList zSEdge;
    Must(ax_GetElementAllSEdge(pzFace, &zSEdge.n, zSEdge.a.Out()), "ax_GetElementAllSEdge");
    // A face with no S-edge, or with two or more, also answers false and is passed over by the
    // search.
    if (zSEdge.Count() != 1)
        return false;
    qfarr::ElementList zSTEdge;
    Must(ax_GetSEdgeAllSTEdge(zSEdge.a[0], &zSTEdge.n, zSTEdge.a.Out()), "ax_GetSEdgeAllSTEdge");
    return zSTEdge.Count() < 2;
}

} // namespace

int st_FindFailedNeighborFilletDividedFromSameFace(int nPair, AX_ELEMENT* const* apzPair, int32_t iStoredId,
                                                   AX_ELEMENT** ppzFailedNeighbor,
                                                   AX_ELEMENT** ppzFailedNeighborFilletAttr, double* pdCenterAngle)
{
    return KxuLogReturn("st_FindFailedNeighborFilletDividedFromSameFace", 99, ST_FILE, __LINE__, [&] {
        AX_CHECK(ppzFailedNeighbor && ppzFailedNeighborFilletAttr && pdCenterAngle);
        *ppzFailedNeighbor = nullptr;
        *ppzFailedNeighborFilletAttr = nullptr;
        *pdCenterAngle = 0.0;
        // A null array is accepted only without pairs; the loop then does not run and the cleared
        // outputs stand.
        AX_CHECK(nPair <= 0 || apzPair != nullptr);
        for (int i = 0; i < nPair; ++i) {
            qfarr::ElementList zUvc;
            Must(ax_GetAllUvcBetween2Uvc2(apzPair[2 * i], apzPair[2 * i + 1], 1, &zUvc.n, zUvc.a.Out()),
                 "ax_GetAllUvcBetween2Uvc2");
            for (int j = 0; j < zUvc.Count(); ++j) {
                AX_ELEMENT* pzOther = nullptr;
                Must(ax_GetUvcNextInEdge(zUvc.a[j], &pzOther), "ax_GetUvcNextInEdge");
                // A curve without a partner on its edge gives null or itself. Either ends the
                // whole search, so later curves and runs are not looked at.
                if (pzOther == nullptr || pzOther == zUvc.a[j])
                    return 0;
                AX_ELEMENT* pzNeighbour = nullptr;
                Must(ax_GetUvcFace(pzOther, &pzNeighbour), "ax_GetUvcFace");
                AX_ELEMENT* pzAttr = nullptr;
                Must(sp_GetRelatedFilletFaceAttr(pzNeighbour, &pzAttr), "sp_GetRelatedFilletFaceAttr");
                if (pzAttr == nullptr)
                    continue;
                int32_t iNeighbourId = 0;
                // A failing id query counts as no match and is not raised. Ids must be positive,
                // so an iStoredId of 0 or less matches no face.
                if (ax_GetElementStoredId(pzNeighbour, &iNeighbourId) != 0 || iNeighbourId <= 0 ||
                    iNeighbourId != iStoredId)
                    continue;
                if (!st_IsNoSFaceBorder(pzNeighbour))
                    continue;
                double dAngle = 0.0;
                // The angle goes into a local before any output is written, so a failure here
                // leaves all three cleared.
                Must(sp_GetInfoFilletFaceAttr(pzAttr, nullptr, nullptr, nullptr, nullptr, &dAngle, nullptr, nullptr,
                                              nullptr, nullptr, nullptr),
                     "sp_GetInfoFilletFaceAttr");
                *ppzFailedNeighbor = pzNeighbour;
                *ppzFailedNeighborFilletAttr = pzAttr;
                *pdCenterAngle = dAngle;
                return 0;
            }
        }
        return 0;
    });
}
