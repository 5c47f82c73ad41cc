// Division of faces by a temporary face covering the plane (surface
// intersection, then division along the intersection edges), and the
// clean-ups that follow divisions.
#include "vuq_topology/volume_cut/plane_cut/PlaneCutSteps.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_element/brep_edit/add_copy/ax_MaxElementId.h"
#include "vuq_element/brep_edit/add_copy/ax_cretsr.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"
#include "vuq_element/factory/KelAutoTempElement.h"
#include "vuq_element/factory/ax_CreateFullBoundaryFace.h"
#include "vuq_geometry/interface/query/analytic/gm_CnvAnalyticToNURB.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_topology/face_extension/face_group_intersection/ax_IntersectMultiFaces.h"
#include "vuq_topology/illegal_face/ax_RemoveDegeneratedFace.h"
#include "vuq_topology/offset_intersection/st_DeleteNewEdges.h"
#include "vuq_topology/shell_path_extrusion/ax_DivideFaceBySpikeEdge.h"
#include "vuq_topology/volume_cut/face_set/int_SsiIntersectFaces.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/zb/zb_record.h"

#include <algorithm>

namespace plane_cut {

namespace {

// Multiplies the first tolerance to give a lower bound for the face intersection tolerance in
// st_DivideFacesByPlane.
constexpr double SSI_TOL_FACTOR = 100.0;

// Callers turn their handles into ids before they change anything, because dividing or removing
// one face may invalidate the handle of another. They look every id up again just before use and
// skip those that no longer resolve. A null array gives an empty list; an id that cannot be read
// raises, so this must run inside a guard.
std::vector<int32_t> IdsOf(int nFace, AX_ELEMENT* const* apzFace)
{
    std::vector<int32_t> v;
    for (int i = 0; apzFace != nullptr && i < nFace; ++i) {
        int32_t iId = 0;
        if (ax_getidx(apzFace[i], &iId) != 0)
            AX_RAISE("ax_getidx");
        v.push_back(iId);
    }
    return v;
}

} // namespace

// Builds the face bottom-up: NURBS surface, surface element, trimmed surface, then a face bounded
// by the full surface. The output pointer is written after the last step has succeeded, so a
// failure leaves the caller's value as it was.
int st_CreateFaceOnPlane(const double adTol[3], const NF_PLANE* pzPlane, AX_ELEMENT** ppzFace)
{
    return KXU_GUARD_RC("st_CreateFaceOnPlane", 99, [&] {
        // Frees the NURBS surface on every way out of the lambda, including a raise in one of the
        // later steps.
        struct Holder {
            NF_SURFACE* p = nullptr;
            ~Holder() { nfFreNbf(&p); }
        } zSurf;
        if (gm_CnvPlaneToNURB(pzPlane, &zSurf.p) != 0 || zSurf.p == nullptr)
            AX_RAISE("gm_CnvPlaneToNURB");
        AX_ELEMENT* pzSurface = nullptr;
        if (ax_CreateSurface(0, 1, 1, -1, 0, zSurf.p, &pzSurface) != 0 || pzSurface == nullptr)
            AX_RAISE("ax_CreateSurface");
        int iId = 0;
        // The new trimmed surface needs an unused id, so it takes the one after the highest in
        // use: with 12 as the highest it becomes 13.
        if (ax_mxtsid2(&iId) != 0)
            AX_RAISE("ax_mxtsid2");
        AX_ELEMENT* pzTSur = nullptr;
        if (ax_cretsr(iId + 1, pzSurface, &pzTSur) != 0 || pzTSur == nullptr)
            AX_RAISE("ax_cretsr");
        AX_ELEMENT* pzFace = nullptr;
        if (ax_CreateFullBoundaryFace(adTol, pzTSur, &pzFace) != 0 || pzFace == nullptr)
            AX_RAISE("ax_CreateFullBoundaryFace");
        *ppzFace = pzFace;
        return 0;
    });
}

// Divides the faces in place and reports just a return code. The caller's vector is const and is
// not updated, so its handles may be out of date afterwards and the pieces have to be found again.
int st_DivideFacesByPlane(const PlaneCutPlaneData& zPlane, const std::vector<AX_ELEMENT*>& vpzFace)
{
    return KXU_GUARD_RC("st_DivideFacesByPlane", 99, [&] {
        _AX_BODY* pzCurrentBody = nullptr;
        if (ax_GetCurrentBody(&pzCurrentBody) != 0)
            pzCurrentBody = nullptr;
        AX_CHECK(pzCurrentBody);
        _AX_BODY* pzBodyCommon = nullptr;
        // An empty face list leaves the common body null, just as a failed query does, so both end
        // at the check below instead of passing as a cut with nothing to do.
        if (!vpzFace.empty() &&
            ax_GetElementCommonBody(static_cast<int>(vpzFace.size()), vpzFace.data(), &pzBodyCommon) != 0)
            pzBodyCommon = nullptr;
        AX_CHECK(pzBodyCommon);
        AX_CHECK(pzCurrentBody == pzBodyCommon);
        // The intersection curves reach a little past the faces' boundaries;
        // the division leaves those ends to no face. Such edges, made from
        // here on, go once the plane face has gone (declared first, so
        // that it runs last, on every way out).
        int iLastEdge = 0;
        if (ax_mxegid2(&iLastEdge) != 0)
            AX_RAISE("ax_mxegid2");
        // Covers the ids from the one after the old maximum up to the maximum at destruction: with
        // 40 before and 47 at the end, 41 to 47. That range also holds edges the divided faces now
        // use; telling these from the free ones is left to the delete call. A failed id query just
        // ends the clean-up, since a destructor must not raise.
        struct UnusedEdges {
            int iFirst;
            ~UnusedEdges()
            {
                int iLast = 0;
                if (ax_mxegid2(&iLast) != 0)
                    return;
                std::vector<int32_t> viId;
                for (int i = iFirst; i <= iLast; ++i)
                    viId.push_back(i);
                st_DeleteFreeEdgesWithVertices(&viId);
            }
        } zUnused{iLastEdge + 1};
        KelAutoTempElement zPlaneFace(nullptr, KelAutoTempElement::FACE_WITH_OWN_EDGES);
        if (st_CreateFaceOnPlane(zPlane.m_zTol, zPlane.m_pzPlane, zPlaneFace.GetAddress()) != 0)
            AX_RAISE("st_CreateFaceOnPlane");
        AX_ELEMENT* apzPlane[1] = {zPlaneFace.Get()};
        // The calls below work on a copy of the array, so whatever they do to its entries does not
        // reach the caller's list.
        std::vector<AX_ELEMENT*> vpz = vpzFace;
        // The larger value wins: with m_zTol[0] = 0.001 the floor is 0.1, so a plane tolerance of
        // 0.02 is raised to 0.1 while 0.5 stays 0.5.
        const double dTol = std::max(zPlane.m_dPlaneTol, SSI_TOL_FACTOR * zPlane.m_zTol[0]);
        if (int_SsiIntersectFaces(zPlane.m_zTol, dTol, -1.0, 1, 1, static_cast<int>(vpz.size()),
                                  vpz.empty() ? nullptr : vpz.data(), 1, apzPlane, 2, 1, 0, 0, 0, 1, 1,
                                  nullptr) != 0)
            AX_RAISE("int_SsiIntersectFaces2");
        // The plane face is not passed here. The division goes by the edges that the intersection
        // above left on the faces, so the two calls cannot change places.
        if (ax_DivideFacesAndHealAroundFFIEdges2(static_cast<int>(vpz.size()), vpz.data(), 1, 0, nullptr, nullptr) !=
            0)
            AX_RAISE("ax_DivideFacesAndHealAroundFFIEdges2");
        return 0;
    });
}

// Collects what the faces have become: the pieces of a divided face, or the face itself if nothing
// was divided. Three faces of which one splits in two give four handles. Faces that no longer
// resolve, or whose division fails, do not appear in the output. The caller frees the array with
// ax_free; it is null when the count is 0.
int st_DivideFacesBySpikeEdges(int nFace, AX_ELEMENT* const* apzFace, int* pnFaceOut, AX_ELEMENT*** papzFaceOut)
{
    return KXU_GUARD_RC("st_DivideFacesBySpikeEdges", 99, [&] {
        AX_CHECK(pnFaceOut != NULL);
        AX_CHECK(papzFaceOut != NULL);
        *pnFaceOut = 0;
        *papzFaceOut = nullptr;
        std::vector<AX_ELEMENT*> vpzOut;
        for (int32_t iId : IdsOf(nFace, apzFace)) {
            AX_ELEMENT* pzFace = nullptr;
            if (ax_cmoxid(iId, &pzFace) != 0 || pzFace == nullptr)
                continue;
            int bDivided = 0, n = 0;
            AX_ELEMENT** apz = nullptr;
            if (ax_DivideFaceBySpikeEdge(&pzFace, &bDivided, &n, &apz) != 0) {
                ax_Warn("st_DivideFacesBySpikeEdges", 99, "ax_DivideFaceBySpikeEdge");
                // The array is released here too, as the failed call may already have allocated
                // it.
                void* pv = apz;
                ax_free(&pv);
                continue;
            }
            // With a null array both ends of the inserted range are the same pointer, so nothing
            // is added whatever n says.
            if (bDivided)
                vpzOut.insert(vpzOut.end(), apz, apz + (apz != nullptr ? n : 0));
            else
                vpzOut.push_back(pzFace);
            void* pv = apz;
            ax_free(&pv);
        }
        *papzFaceOut = st_AllocHandles(vpzOut);
        *pnFaceOut = static_cast<int>(vpzOut.size());
        return 0;
    });
}

// Returns no status: a face that cannot be handled gives a warning and the loop goes on with the
// next one. The id lookup also skips a face that an earlier removal in this loop took away.
void st_RemoveSliverFaces(double dTol, int nFace, AX_ELEMENT* const* apzFace)
{
    KXU_GUARD("st_RemoveSliverFaces", [&] {
        for (int32_t iId : IdsOf(nFace, apzFace)) {
            AX_ELEMENT* pzFace = nullptr;
            if (ax_cmoxid(iId, &pzFace) != 0 || pzFace == nullptr)
                continue;
            int bRemoved = 0;
            if (ax_RemoveSliverFace2(dTol, pzFace, &bRemoved, nullptr, nullptr, nullptr, nullptr) != 0)
                ax_Warn("st_RemoveSliverFaces", 99, "ax_RemoveSliverFace2");
        }
    });
}

} // namespace plane_cut
