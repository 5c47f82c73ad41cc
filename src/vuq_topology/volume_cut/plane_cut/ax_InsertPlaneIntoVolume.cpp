/*
 * Works planar faces into existing topology in two ways. The insertion takes the plane from a
 * given face, cuts the volume's faces with it and makes new faces in the plane; it then either
 * splits the crossed faces at once or hands out the edges on the plane with the faces they are to
 * trim. The planar division replaces one face by the pieces that a set of edges lying in it cuts
 * out. Both read the plane from the face's geometry, collect it with a box in a plane record, and
 * pass that record to the shared cutting steps.
 */
#include "vuq_topology/volume_cut/plane_cut/ax_InsertPlaneIntoVolume.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVolumeData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_element/brep_edit/face_geometry/ax_GetFaceSurfGeometryPlaneData.h"
#include "vuq_element/brep_edit/face_geometry/ax_dlfcal.h"
#include "vuq_element/element_ops/brep_records/ax_GetElementMinMaxBox.h"
#include "vuq_element/factory/ax_RemoveUVCInSameLoop.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_heal/primitives/vertex_terminal/hl_FitEdgeTermsToVertex3.h"
#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_topology/illegal_face/ax_CleanIllegalFace.h"
#include "vuq_topology/volume_cut/retrim/ax_RetrimFaceByEdgeData.h"
#include "vuq_topology/volume_cut/plane_cut/PlaneCutSteps.h"
#include "vuq_topology/volume_cut/retrim/KtpTrimmingEdgeContainer.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_box.h"
#include "vecmath/hx_box.h"

namespace {

using namespace plane_cut;

// The face's plane, whatever its surface record names: a plane surface
// that carries no plane type (as the B-rep factory leaves one) is a plane.
void PlaneOfFace(AX_ELEMENT* pzFace, double adOrigin[3], double adNormal[3])
{
    double adTol[3];
    if (ax_GetTol(adTol) != 0)
        AX_RAISE("ax_GetTol");
    int bPlane = 0;
    // The return code tells whether the query worked and bPlane what it found, so both are tested.
    // A face that is not planar raises, which the public functions turn into 99.
    if (ax_GetFaceSurfGeometryPlaneData(adTol, pzFace, 1, &bPlane, adOrigin, adNormal) != 0)
        AX_RAISE("st_GetPlaneFromFace");
    if (!bPlane)
        AX_RAISE("not plane");
}

std::vector<AX_ELEMENT*> EdgesOfFaces(const std::vector<AX_ELEMENT*>& vpzFace)
{
    return st_Collect("ax_CollectAllEdgeInFaces", [&](int* pn, AX_ELEMENT*** papz) {
        return ax_CollectAllEdgeInFaces(static_cast<int>(vpzFace.size()), vpzFace.data(), pn, papz);
    });
}

// Spike edges of the faces are removed; the others are handed out with the
// crossed faces each is to trim.
void st_ParseTrimmingEdgeInfoRemovingSpikeEdges(const std::vector<AX_ELEMENT*>& vpzFace,
                                                const vuq::KtpTrimmingEdgeContainer& zContainer, int* pnEdge,
                                                AX_ELEMENT*** papzEdge, int** panFace, AX_ELEMENT**** paapzFace)
{
    KXU_GUARD("st_ParseTrimmingEdgeInfoRemovingSpikeEdges", [&] {
        AX_CHECK(pnEdge && papzEdge && panFace && paapzFace);
        // Edges are sorted into two lists first and removed only at the end, so the model is not
        // edited while its edges are being walked.
        std::vector<AX_ELEMENT*> vpzSpike, vpzOther;
        for (AX_ELEMENT* pzEdge : EdgesOfFaces(vpzFace)) {
            int bSpike = 0;
            if (ax_IsNonSeamSpikeEdge(pzEdge, 0, &bSpike) != 0)
                AX_RAISE("ax_IsNonSeamSpikeEdge");
            (bSpike ? vpzSpike : vpzOther).push_back(pzEdge);
        }
        const size_t n = vpzOther.size();
        void* pvCount = nullptr;
        void* pvFaces = nullptr;
        // With no edges left nothing is allocated and both arrays stay null with a count of 0. If
        // the second allocation fails, the first is released before raising.
        if (n > 0 && (ax_calloc(n, sizeof(int), &pvCount) != 0 || ax_calloc(n, sizeof(AX_ELEMENT**), &pvFaces) != 0)) {
            ax_free(&pvCount);
            ax_free(&pvFaces);
            AX_RAISE("ax_calloc");
        }
        int* an = static_cast<int*>(pvCount);
        AX_ELEMENT*** aapz = static_cast<AX_ELEMENT***>(pvFaces);
        // The arrays run in step: an[k] and aapz[k] belong to vpzOther[k]. Each aapz[k] is an
        // array of its own that has to be freed before aapz itself.
        for (size_t k = 0; k < n; ++k)
            zContainer.GetFacesForEdge(vpzOther[k], &an[k], &aapz[k]);
        *pnEdge = static_cast<int>(n);
        *papzEdge = st_AllocHandles(vpzOther);
        *panFace = an;
        *paapzFace = aapz;
        for (AX_ELEMENT* pzEdge : vpzSpike) {
            // The removal takes the address of the handle, so it works on a copy and leaves the
            // list entry alone.
            AX_ELEMENT* pz = pzEdge;
            if (ax_RemoveNonSeamSpikeEdge(0, &pz) != 0)
                AX_RAISE("ax_RemoveNonSeamSpikeEdge");
        }
    });
}

} // namespace

int ax_InsertPlaneIntoVolume2(double dPlaneTol, AX_ELEMENT* pzVolume, int bSeparate, AX_ELEMENT** ppzFacePlane,
                              int* pnFace, AX_ELEMENT*** papzFace, int* pnEdgeOnPlane, AX_ELEMENT*** papzEdgeOnPlane,
                              int** panFaceForEdgeOnPlane, AX_ELEMENT**** paapzFaceForEdgeOnPlene)
{
    static const char* const NAME = "ax_InsertPlaneIntoVolume2";
    return KXU_GUARD_RC(NAME, 99, [&] {
        AX_CHECK(ppzFacePlane);
        AX_CHECK(*ppzFacePlane);
        double aadBox[2][3];
        const int iBox = ax_GetVolumeMinMaxBox(pzVolume, aadBox);
        // A negative code means the volume has nothing to measure. That counts as success: the
        // error is cleared, the given face is left alone and none of the outputs is written, so a
        // caller that reads them must preset them.
        if (iBox < 0) {
            erClear();
            return 0;
        }
        if (iBox > 0)
            AX_RAISE("ax_GetVolumeMinMaxBox");
        double adOrigin[3], adNormal[3];
        PlaneOfFace(*ppzFacePlane, adOrigin, adNormal);
        // Not const, unlike the records in the other functions, because the volume's colour is put
        // into it below.
        PlaneCutPlaneData zPlane(dPlaneTol, adOrigin, adNormal, aadBox);
        {
            std::vector<AX_ELEMENT*> vpzAll;
            st_GetVolumeAllTFace(pzVolume, vpzAll);
            st_DropMeasures(pzVolume, vpzAll);
        }
        // The colour is a nicety: if it cannot be read, or is negative, the record keeps its own
        // colour and the insertion goes on.
        int iColor = -1;
        if (ax_GetVolDispAttr(pzVolume, 4, &iColor) != 0)
            ax_Warn(NAME, 99, "ax_GetVolDispAttr");
        else if (iColor >= 0)
            zPlane.m_iColorId = iColor;
        vuq::KtpTrimmingEdgeContainer zContainer;
        int nMade = 0;
        AX_ELEMENT** apzMade = nullptr;
        // The volume is given and the face list is empty, the reverse of the call that divides a
        // list of faces. The plane face goes in by address because it is used up: the caller's
        // handle is null afterwards.
        if (st_MakeFaceTrimmingEdgesByPlane(zPlane, pzVolume, 0, 0, nullptr, bSeparate, 0, ppzFacePlane, 1, &nMade,
                                            &apzMade, zContainer, nullptr) != 0)
            AX_RAISE("st_MakeFaceTrimmingEdgesByPlane");
        std::vector<AX_ELEMENT*> vpzMade = st_Take(nMade, apzMade);
        if (bSeparate) {
            int nTrimmed = 0;
            AX_ELEMENT** apzTrimmed = nullptr;
            zContainer.GetAllTrimmedFace(&nTrimmed, &apzTrimmed);
            // The crossed faces are split one by one along the edges collected for them; a failure
            // is logged and the remaining faces are still tried.
            for (AX_ELEMENT* pzFace : st_Take(nTrimmed, apzTrimmed)) {
                std::vector<vuq::KtpDirectedEdge> vzEdge;
                zContainer.GetEdgesForFace(pzFace, &vzEdge);
                AX_ELEMENT* pz = pzFace;
                if (ax_SeparateFaceByEdgeData(&pz, vzEdge, true, true, false, nullptr, nullptr) != 0)
                    ax_Warn(NAME, 99, "ax_SeparateFaceByEdgeData");
            }
            int nPieces = 0;
            AX_ELEMENT** apzPieces = nullptr;
            // The new faces may still carry spike edges, which divide them further here. The
            // pieces replace vpzMade, so they are what the caller receives.
            if (st_DivideFacesBySpikeEdges(static_cast<int>(vpzMade.size()), vpzMade.data(), &nPieces, &apzPieces) !=
                0)
                AX_RAISE("st_DivideFacesBySpikeEdges");
            vpzMade = st_Take(nPieces, apzPieces);
            // Collected from the pieces, after the crossed faces and the new faces have been
            // divided, so that the vertices fitted below belong to the final edges.
            const std::vector<AX_ELEMENT*> vpzEdge = EdgesOfFaces(vpzMade);
            const std::vector<AX_ELEMENT*> vpzVertex = st_Collect("ax_CollectVerticesRelatedToEdges", [&](int* pn,
                                                                                                        AX_ELEMENT*** papz) {
                return ax_CollectVerticesRelatedToEdges(static_cast<int>(vpzEdge.size()), vpzEdge.data(), pn, papz);
            });
            // Stays 0 if the switch query does not set it.
            int iUv3d = 0;
            ax_GetSwitch(AX_SW_USE_UV3D_IN_HEALING, &iUv3d);
            for (AX_ELEMENT* pzVertex : vpzVertex) {
                if (hl_FitEdgeTermsToVertex3(zPlane.m_zTol, pzVertex, 0, iUv3d, 1, 0, 0, 0, 0, 1) != 0)
                    AX_RAISE("hl_FitEdgeTermsToVertex3");
            }
        } else if (pnEdgeOnPlane != nullptr || papzEdgeOnPlane != nullptr || panFaceForEdgeOnPlane != nullptr ||
                   paapzFaceForEdgeOnPlene != nullptr) {
            // Reached only without separation and when at least one edge output is wanted; with
            // all four null this pass, spike removal included, is skipped. The locals are needed
            // because the parsing step insists on all four outputs.
            int n = 0;
            AX_ELEMENT** apzEdge = nullptr;
            int* an = nullptr;
            AX_ELEMENT*** aapz = nullptr;
            st_ParseTrimmingEdgeInfoRemovingSpikeEdges(vpzMade, zContainer, &n, &apzEdge, &an, &aapz);
            if (pnEdgeOnPlane != nullptr)
                *pnEdgeOnPlane = n;
            // Returns true when the caller has taken the pointer and now owns it, false when it
            // must be freed here. It is generic because the three arrays differ in pointer depth.
            auto Hand = [](auto* ppOut, auto p) {
                if (ppOut != nullptr) {
                    *ppOut = p;
                    return true;
                }
                return false;
            };
            if (!Hand(papzEdgeOnPlane, apzEdge)) {
                void* pv = apzEdge;
                ax_free(&pv);
            }
            if (!Hand(panFaceForEdgeOnPlane, an)) {
                void* pv = an;
                ax_free(&pv);
            }
            if (!Hand(paapzFaceForEdgeOnPlene, aapz)) {
                // The inner arrays go first, since their addresses are held only in aapz. For
                // three edges that makes three frees and then one for aapz; the null test covers
                // the case of no edges.
                for (int k = 0; aapz != nullptr && k < n; ++k) {
                    void* pv = aapz[k];
                    ax_free(&pv);
                }
                void* pv = aapz;
                ax_free(&pv);
            }
        }
        // vpzMade holds the divided pieces when separating, otherwise the faces as they were made.
        if (pnFace != nullptr)
            *pnFace = static_cast<int>(vpzMade.size());
        if (papzFace != nullptr)
            *papzFace = st_AllocHandles(vpzMade);
        return 0;
    });
}

int ax_InsertPlaneIntoVolume(double dPlaneTol, AX_ELEMENT* pzVolume, AX_ELEMENT** ppzFacePlane, int* pnFace,
                             AX_ELEMENT*** papzFace)
{
    // Separation is on, and in that mode the edge outputs are not filled, so none are passed.
    return ax_InsertPlaneIntoVolume2(dPlaneTol, pzVolume, 1, ppzFacePlane, pnFace, papzFace, nullptr, nullptr,
                                     nullptr, nullptr);
}

// Returns 0 when the face has been replaced, -1 when an edge leaves the plane's band, -2 when the
// face does not belong to exactly one shell, and 99 after a logged failure. The -1 and -2 exits
// come before any change to the face.
int ax_DividePlanarFaceByEdges(const double adTol[3], double dBand, int nEdge, AX_ELEMENT* const* apzEdge,
                               AX_ELEMENT** ppzFace, int* pnFaceOnPlane, AX_ELEMENT*** papzFaceOnPlane)
{
    static const char* const NAME = "ax_DividePlanarFaceByEdges";
    return KXU_GUARD_RC(NAME, 99, [&]() -> int {
        // Both outputs are required here, unlike in the insertion, because the caller's face is
        // replaced and the pieces are handed back only through them.
        AX_CHECK(pnFaceOnPlane != 0);
        AX_CHECK(papzFaceOnPlane != 0);
        AX_CHECK(adTol && ppzFace && *ppzFace);
        AX_CHECK(nEdge >= 0 && (nEdge == 0 || apzEdge));
        AX_ELEMENT* pzFace = *ppzFace;
        double adOrigin[3], adNormal[3];
        PlaneOfFace(pzFace, adOrigin, adNormal);
        NF_SURFACE* pzNbf = nullptr;
        if (ax_GetFaceSurfGeometryPtr(pzFace, &pzNbf) != 0 || pzNbf == nullptr)
            AX_RAISE("ax_GetFaceSurfGeometryPtr");
        const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
        double adBox[6];
        // Minimum corner in adBox[0..2], maximum corner in adBox[3..5]; the edge boxes below use
        // the same layout so that the two can be merged.
        if (nfBoxNbf2(&zTol, pzNbf, adBox, adBox + 3) != 0)
            AX_RAISE("nfBoxNbf2");
        for (int i = 0; i < nEdge; ++i) {
            NW_CURVE* pzCurve = nullptr;
            if (ax_GetEdgeGeometryPtr(apzEdge[i], &pzCurve) != 0 || pzCurve == nullptr)
                AX_RAISE("ax_GetEdgeGeometryPtr");
            double adEdgeBox[6];
            if (nwBoxNbs2(&zTol, pzCurve, 3, adEdgeBox, adEdgeBox + 3) != 0)
                AX_RAISE("nwBoxNbs2");
            // The box grows to take in each edge, so the plane record also covers edges that reach
            // past the surface: a face from x = 0 to 2 with an edge ending at 2.5 gives 0 to 2.5.
            hxBoxAdd(adBox, adEdgeBox, adBox);
        }
        const double aadBox[2][3] = {{adBox[0], adBox[1], adBox[2]}, {adBox[3], adBox[4], adBox[5]}};
        const PlaneCutPlaneData zPlane(dBand, adOrigin, adNormal, aadBox);
        // All edges are tested before anything is built. With the face at z = 0 and a band of
        // 0.001, an upright edge from z = 0 to 1 counts as above and the call ends with -1.
        for (int i = 0; i < nEdge; ++i) {
            int bAbove = 0, bBelow = 0;
            if (st_ClassifyEdgeOverPlane(adTol, dBand, apzEdge[i], adOrigin, adNormal, &bAbove, &bBelow) != 0)
                AX_RAISE("st_ClassifyEdgeOverPlane");
            if (bAbove || bBelow)
                return -1;
        }
        const std::vector<AX_ELEMENT*> vpzShell = st_Collect(
            "ax_GetFaceRelatedShell", [&](int* pn, AX_ELEMENT*** papz) { return ax_GetFaceRelatedShell(pzFace, pn, papz); });
        // The new faces are built into one shell, so a face shared by two shells, or one in no
        // shell, is turned down.
        if (vpzShell.size() != 1)
            return -2;
        PlaneCutWorkData zWork(0);
        std::vector<vuq::KtpDirectedEdge> vzDir;
        // Each edge is entered in both directions because there is face on both sides of it. Four
        // edges forming a unit square inside a 2 x 2 face give eight directed edges: one direction
        // bounds the square of area 1, the other the hole in the remaining face of area 3.
        for (int i = 0; i < nEdge; ++i) {
            zWork.AddEdgeOnPlane(apzEdge[i]);
            vzDir.emplace_back(apzEdge[i], 1);
            vzDir.emplace_back(apzEdge[i], -1);
        }
        int nMade = 0;
        AX_ELEMENT** apzMade = nullptr;
        if (st_CreateShellPlanarFacesFromIntersectionEdges(zPlane, vpzShell[0], pzFace, zWork.GetEdgesOnPlane(), vzDir,
                                                           0, &nMade, &apzMade) != 0) {
            // Called only to take over the array, which would otherwise be lost when the next line
            // raises.
            st_Take(nMade, apzMade);
            AX_RAISE("st_CreateShellPlanarFacesFromIntersectionEdges");
        }
        const std::vector<AX_ELEMENT*> vpzMade = st_Take(nMade, apzMade);
        int nPieces = 0;
        AX_ELEMENT** apzPieces = nullptr;
        if (st_DivideFacesBySpikeEdges(static_cast<int>(vpzMade.size()), vpzMade.data(), &nPieces, &apzPieces) != 0)
            AX_RAISE("st_DivideFacesBySpikeEdges");
        // The old face is deleted last because the construction above still reads it. The caller's
        // handle is cleared and the outputs are set only once the deletion has worked, so a
        // failure leaves all three as they were.
        if (ax_dlfcal(0, pzFace) != 0) {
            st_Take(nPieces, apzPieces);
            AX_RAISE("ax_dlfcal");
        }
        *ppzFace = nullptr;
        *pnFaceOnPlane = nPieces;
        *papzFaceOnPlane = apzPieces;
        return 0;
    });
}
