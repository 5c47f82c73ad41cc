/*
 * Cuts a list of faces of one body with a plane and sorts the resulting faces into an upper and a
 * lower list. The faces enter a temporary group before the cut, and afterwards the group, not the
 * caller's array, is asked for the pieces. In between, bUseSsi picks one of two cutting routes,
 * and slivers are removed before the sorting.
 */
#include "vuq_topology/volume_cut/plane_cut/ax_DivideFacesByPlane.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_topology/edge_sequence/KtpTempElementGroup.h"
#include "vuq_topology/face_shell_check/ax_CalculateFaceSurfaceMinMaxBox.h"
#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_topology/volume_cut/retrim/ax_RetrimFaceByEdgeData.h"
#include "vuq_topology/volume_cut/plane_cut/PlaneCutSteps.h"
#include "vuq_topology/volume_cut/retrim/KtpTrimmingEdgeContainer.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuGuard.h"

namespace {

// Multiplies the first tolerance of the plane record to give the sliver limit: a tolerance of
// 0.001 gives 0.1.
constexpr double SLIVER_TOL_FACTOR = 100.0;

// The faces the group stands for now, in group order.
std::vector<AX_ELEMENT*> GroupFaces(const KtpTempElementGroup<AX_ELEMENT*>& zGroup)
{
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    zGroup.GetAllElement(&n, &apz);
    return st_Take(n, apz);
}

} // namespace

int ax_DivideFacesByPlane2(double dPlaneTol, const double adOrigin[3], const double adNormal[3], int nFace,
                           AX_ELEMENT* const* apzFace, int bUseSsi, int* pnFaceUpper, AX_ELEMENT*** papzFaceUpper,
                           int* pnFaceLower, AX_ELEMENT*** papzFaceLower)
{
    using namespace plane_cut;
    static const char* const NAME = "ax_DivideFacesByPlane2";
    return KXU_GUARD_RC(NAME, 99, [&] {
        AX_CHECK(adOrigin && adNormal);
        AX_CHECK(nFace > 0 && apzFace);
        double adTol[3];
        if (ax_GetTol(adTol) != 0)
            AX_RAISE("ax_GetTol");
        double adBox[6];
        // The box spans all the faces together, because one plane record serves the whole list.
        if (ax_CalculateFacesLargeMMB(adTol, nFace, apzFace, adBox) != 0)
            AX_RAISE("ax_CalculateFacesLargeMMB");
        const double aadBox[2][3] = {{adBox[0], adBox[1], adBox[2]}, {adBox[3], adBox[4], adBox[5]}};
        const PlaneCutPlaneData zPlane(dPlaneTol, adOrigin, adNormal, aadBox);
        _AX_BODY* pzBody = nullptr;
        if (ax_GetElementCommonBody(nFace, apzFace, &pzBody) != 0 || pzBody == nullptr)
            AX_RAISE("ax_GetElementCommonBody");
        // Has to come before the cut, while apzFace still names the undivided faces.
        st_DropMeasures(nullptr, std::vector<AX_ELEMENT*>(apzFace, apzFace + nFace));
        // Created before any face is divided so that it can follow the pieces: six box faces cut
        // at mid-height come back as ten, the four sides twice and the base and top once.
        const KtpTempElementGroup<AX_ELEMENT*>::Ptr pzGroup = KtpTempElementGroup<AX_ELEMENT*>::Create(nFace, apzFace);
        if (bUseSsi) {
            if (st_DivideFacesByPlane(zPlane, GroupFaces(*pzGroup)) != 0)
                AX_RAISE("st_DivideFacesByPlane");
        } else {
            vuq::KtpTrimmingEdgeContainer zContainer;
            // No volume is given here, so the face list alone says what to cut. The container
            // collects the trimming edges for each face, and the splitting itself follows in the
            // loop.
            if (st_MakeFaceTrimmingEdgesByPlane(zPlane, nullptr, 1, nFace, apzFace, 1, 0, nullptr, 0, nullptr, nullptr,
                                                zContainer, nullptr) != 0)
                AX_RAISE("st_MakeFaceTrimmingEdgesByPlane");
            int nTrimmed = 0;
            AX_ELEMENT** apzTrimmed = nullptr;
            zContainer.GetAllTrimmedFace(&nTrimmed, &apzTrimmed);
            for (AX_ELEMENT* pzFace : st_Take(nTrimmed, apzTrimmed)) {
                std::vector<vuq::KtpDirectedEdge> vzEdge;
                zContainer.GetEdgesForFace(pzFace, &vzEdge);
                // The split takes the address of the handle, so it gets a copy. A face that fails
                // to split is logged and the loop goes on with the others.
                AX_ELEMENT* pz = pzFace;
                if (ax_SeparateFaceByEdgeData(&pz, vzEdge, true, true, false, nullptr, nullptr) != 0)
                    ax_Warn(NAME, 99, "ax_SeparateFaceByEdgeData");
            }
        }
        // This list serves the sliver removal only. The removal can change which faces exist, so
        // the sorting below asks the group again instead of reusing it.
        const std::vector<AX_ELEMENT*> vpzPieces = GroupFaces(*pzGroup);
        st_RemoveSliverFaces(SLIVER_TOL_FACTOR * zPlane.m_zTol[0], static_cast<int>(vpzPieces.size()),
                             vpzPieces.data());
        std::vector<AX_ELEMENT*> vpzUpper, vpzLower;
        for (AX_ELEMENT* pzFace : GroupFaces(*pzGroup)) {
            // Only -1 sends a face to the lower list; 1 and an undecided 0 both go to the upper
            // one, so each face lands in exactly one list.
            int iDir = 0;
            if (st_JudgeFaceUpperOrLower(zPlane.m_dPlaneTol, zPlane.m_adOrigin, zPlane.m_adNormal, pzFace, &iDir) != 0)
                AX_RAISE("st_JudgeFaceUpperOrLower");
            (iDir == -1 ? vpzLower : vpzUpper).push_back(pzFace);
        }
        // The outputs are written after the last face is judged, each on its own, so a caller may
        // ask for a count without the array.
        if (pnFaceUpper != nullptr)
            *pnFaceUpper = static_cast<int>(vpzUpper.size());
        if (papzFaceUpper != nullptr)
            *papzFaceUpper = st_AllocHandles(vpzUpper);
        if (pnFaceLower != nullptr)
            *pnFaceLower = static_cast<int>(vpzLower.size());
        if (papzFaceLower != nullptr)
            *papzFaceLower = st_AllocHandles(vpzLower);
        return 0;
    });
}

int ax_DivideFacesByPlane(double dPlaneTol, const double adOrigin[3], const double adNormal[3], int nFace,
                          AX_ELEMENT* const* apzFace, int* pnFaceUpper, AX_ELEMENT*** papzFaceUpper,
                          int* pnFaceLower, AX_ELEMENT*** papzFaceLower)
{
    return ax_DivideFacesByPlane2(dPlaneTol, adOrigin, adNormal, nFace, apzFace, 0, pnFaceUpper, papzFaceUpper,
                                  pnFaceLower, papzFaceLower);
}
