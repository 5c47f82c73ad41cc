/*
 * Closes the free edges that remain in a body by marking them as work edges, laying supplemental
 * planes along their loops and filling. When free work edges are still left, up to five passes
 * delete the small faces beside them and fill the larger opening again. Marking must come before
 * the other steps, which work on the marked edges, so its failure ends the run, while a failed
 * plane or filling step is only logged.
 */
#include "vuq_simplify/cuboid_approximation/closing/st_SalvageRemainingFreeEdgeLoopAllInBody.h"

#include "vuq_simplify/cuboid_approximation/closing/KspACClosingSupport.h"
#include "vuq_simplify/cuboid_approximation/closing/st_MarkAllFreeEdgeAsWorkEdge.h"

#include "mox_utility/base/KxuGuard.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_simplify/cuboid_approximation/edges_walls/KspACLineEdges.h"
#include "vuq_simplify/cuboid_approximation/records/sp_ApproximateCuboidOption.h"
#include "vuq_simplify/cuboid_approximation/relocation/st_UnstitchNonManifoldEdge.h"
#include "vuq_simplify/fillet_removal/sp_FillFilletWorkEdgesInBody3.h"
#include "vuq_simplify/step_recognition/sp_CalcUvc3DCurveLength.h"
#include "vuq_simplify/step_removal/sp_RemoveFaceAndRelatedEdge.h"

#include <algorithm>
#include <set>

namespace {

using vuq::closing::Logged;
using vuq::closing::Take;

// The search returns 2 for an id that is no longer in the body, which is an expected outcome here
// and not an error.
enum : int { ST_MAX_PASSES = 5, ST_SEARCH_MISS = 2 };

std::vector<AX_ELEMENT*> st_EdgeFaces(AX_ELEMENT* pzEdge)
{
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    const int iRc = ax_GetEdgeAllFace(pzEdge, &n, &apz);
    std::vector<AX_ELEMENT*> v = Take(n, apz);
    if (iRc != 0)
        AX_RAISE("ax_GetEdgeAllFace");
    return v;
}

// The ids of the faces beside free work edges that have exactly one face.
std::set<int32_t> st_FacesBesideFreeWorkEdges(AX_ELEMENT* pzBody)
{
    int nEdge = 0;
    AX_ELEMENT** apzEdge = nullptr;
    const int iRc = sp_CollectAllFreeWorkEdges(pzBody, 1, &nEdge, &apzEdge, nullptr);
    const std::vector<AX_ELEMENT*> vEdge = Take(nEdge, apzEdge);
    if (iRc != 0)
        AX_RAISE("sp_CollectAllFreeWorkEdges");
    // A set of ids, so a face with several free work edges is listed once, and no pointer is kept
    // to a face that an earlier removal may have deleted.
    std::set<int32_t> setFace;
    for (AX_ELEMENT* pzEdge : vEdge) {
        const std::vector<AX_ELEMENT*> vFace = st_EdgeFaces(pzEdge);
        // Only an edge with exactly one face tells which face lies beside the opening.
        if (vFace.size() != 1)
            continue;
        int32_t iId = 0;
        if (ax_getidx(vFace[0], &iId) != 0)
            AX_RAISE("ax_getidx");
        setFace.insert(iId);
    }
    return setFace;
}

bool st_AllEdgesNoLongerThan(AX_ELEMENT* pzFace, double dLimit)
{
    int nEdge = 0;
    AX_ELEMENT** apzEdge = nullptr;
    const int iRc = ax_CollectAllEdgeInFace(pzFace, &nEdge, &apzEdge);
    const std::vector<AX_ELEMENT*> vEdge = Take(nEdge, apzEdge);
    if (iRc != 0)
        AX_RAISE("ax_CollectAllEdgeInFace");
    // A length equal to the limit still passes, one longer edge rules the face out, and a face
    // without edges passes.
    return std::none_of(vEdge.begin(), vEdge.end(),
                        [&](AX_ELEMENT* pzEdge) { return sp_CalcUvc3DCurveLength(pzEdge) > dLimit; });
}

} // namespace

int st_SalvageRemainingFreeEdgeLoopAllInBody(_AX_BODY* pzBody, const SP_APPROXIMATE_CUBOID_OPTION* pzOpt,
                                             AX_ELEMENT* pzKeepFree)
{
    static const char* const acName = "st_SalvageRemainingFreeEdgeLoopAllInBody";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        KXU_CHECK(pzBody != nullptr && pzOpt != nullptr);
        AX_ELEMENT* const pzElm = reinterpret_cast<AX_ELEMENT*>(pzBody);
        const double dFill = pzOpt->m_dFilletParam1;
        auto Mark = [&] {
            if (st_MarkAllFreeEdgeAsWorkEdge(pzBody, pzKeepFree) != 0)
                AX_RAISE("st_MarkAllFreeEdgeAsWorkEdge");
        };
        auto Supplement = [&](bool bForce) {
            Logged(acName, st_AddNewSupplementalPlaneAlongLoopAllInBody(pzElm, pzOpt, bForce),
                   "st_AddNewSupplementalPlaneAlongLoopAllInBody", __LINE__);
        };
        auto Fill = [&] {
            Logged(acName, sp_FillFilletWorkEdgesInBody3(pzBody, dFill, 0, 1, 0, 0), "sp_FillFilletWorkEdgesInBody3",
                   __LINE__);
        };

        // Comes before the first marking, so that edges left free by the unstitching are marked
        // too.
        Logged(acName, st_UnstitchNonManifoldEdgeAllInBody(pzElm), "st_UnstitchNonManifoldEdgeAllInBody", __LINE__);
        Mark();
        Supplement(false);
        Fill();

        // With a first limit of 1 and a deviation tolerance of 6 the passes use 1, 1.5, 2.25, 3
        // and 3, so the smallest faces go first. The cap acts only from the second pass on: a
        // first limit of 4 is used as it stands and then drops to 3.
        double dLimit = pzOpt->m_dParamA;
        const double dCap = pzOpt->m_dTolDeviation * 0.5;
        for (int iPass = 0; iPass < ST_MAX_PASSES; ++iPass) {
            Mark();
            Supplement(true);
            const std::set<int32_t> setFace = st_FacesBesideFreeWorkEdges(pzElm);
            // Checked after the planes were added, so a body that these have closed loses no face.
            if (setFace.empty())
                return 0;
            for (int32_t iId : setFace) {
                AX_ELEMENT* pzFace = nullptr;
                const int iRc = ax_SearchElementByIdInBody(pzBody, AX_TYPE_FACE, iId, &pzFace);
                // Removing one face can take another of the set with it; such an id is passed
                // over.
                if (iRc == ST_SEARCH_MISS || (iRc == 0 && pzFace == nullptr))
                    continue;
                if (iRc != 0)
                    AX_RAISE("ax_SearchElementByIdInBody");
                if (!st_AllEdgesNoLongerThan(pzFace, dLimit))
                    continue;
                if (sp_RemoveFaceAndRelatedEdge(&pzFace) != 0)
                    AX_RAISE("sp_RemoveFaceAndRelatedEdge");
            }
            // A removed face leaves its neighbours with free edges, which have to be marked before
            // planes and filling can use them.
            Mark();
            Supplement(true);
            Fill();
            dLimit = std::min(1.5 * dLimit, dCap);
        }
        return 0;
    });
}
