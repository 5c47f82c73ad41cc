// The core of the plane cut: the sections of every face with the plane
// become edges, the face edges are broken where they end, each cut face
// gets its trimming edges in the container, and on request the faces on
// the plane are built. The faces themselves are re-trimmed by the caller.
#include "vuq_topology/volume_cut/plane_cut/PlaneCutSteps.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVolumeData.h"
#include "vuq_element/brep_edit/add_copy/ax_AddTopology.h"
#include "vuq_element/brep_edit/add_copy/ax_CopyVertex.h"
#include "vuq_element/brep_edit/add_copy/ax_MaxElementId.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_element/brep_edit/create_delete/ax_dlegal.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_element/brep_edit/face_geometry/ax_dlfcal.h"
#include "vuq_element/element_ops/properties/ax_RemoveElementProperty.h"
#include "vuq_element/factory/KelVuqListIterator.h"
#include "vuq_geometry/interface/utility/gm_GetNbcTerminals.h"
#include "vuq_heal/primitives/edge_repair/hl_ApproximateEdgeToLine.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_topology/illegal_face/ax_MergeIdenticalVertices.h"
#include "vuq_topology/volume_cut/retrim/KtpTrimmingEdgeContainer.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuGuard.h"

#include <cmath>
#include <cstring>
#include <list>
#include <set>

namespace plane_cut {

namespace {

// Scales the first tolerance to the distance within which points count as one. It is used once for
// edge break points and, doubled, for merging section vertices.
constexpr double BREAK_TOL_FACTOR = 100.0;
// Order 2 means degree 1, so the curve is a polyline through its control points.
constexpr int LINE_ORDER = 2;

} // namespace

// Hands a vector over as a plain array that the receiver frees with ax_free. An empty vector gives
// null without an allocation, so the count has to travel separately. A failed allocation raises,
// hence the call belongs inside a guard.
AX_ELEMENT** st_AllocHandles(const std::vector<AX_ELEMENT*>& vpz)
{
    if (vpz.empty())
        return nullptr;
    void* pv = nullptr;
    if (ax_calloc(vpz.size(), sizeof(AX_ELEMENT*), &pv) != 0 || pv == nullptr)
        AX_RAISE("ax_calloc");
    AX_ELEMENT** apz = static_cast<AX_ELEMENT**>(pv);
    std::memcpy(apz, vpz.data(), vpz.size() * sizeof(AX_ELEMENT*));
    return apz;
}

// Walks the shells of the volume and the trimmed faces of every shell. Faces are appended, so
// whatever the vector held before stays in it. Trimmed faces without a face are passed over, and
// duplicates are not filtered here.
void st_GetVolumeAllTFace(AX_ELEMENT* pzVolume, std::vector<AX_ELEMENT*>& vpzFace)
{
    KXU_GUARD("st_GetVolumeAllTFace", [&] {
        KelVuqListIterator<AX_LIST_VOLUME_SHELL> itShell;
        for (itShell.InitToBegin(pzVolume); itShell.Get() != nullptr; ++itShell) {
            KelVuqListIterator<AX_LIST_SHELL_TFACE> itTFace;
            for (itTFace.InitToBegin(itShell.Get()); itTFace.Get() != nullptr; ++itTFace) {
                AX_ELEMENT* pzFace = nullptr;
                if (ax_GetTFaceFace(itTFace.Get(), &pzFace) != 0)
                    AX_RAISE("ax_GetTFaceFace");
                if (pzFace != nullptr)
                    vpzFace.push_back(pzFace);
            }
        }
    });
}

// Mesh and mass properties describe the shape before a cut and would be stale after it. The volume
// may be null, in which case just the face meshes go. The first failure raises and leaves the
// remaining items untouched.
void st_DropMeasures(AX_ELEMENT* pzVolume, const std::vector<AX_ELEMENT*>& vpzFace)
{
    KXU_GUARD("st_DropMeasures", [&] {
        for (AX_ELEMENT* pzFace : vpzFace)
            if (ax_RemoveFaceMesh(pzFace) != 0)
                AX_RAISE("ax_RemoveFaceMesh");
        if (pzVolume != nullptr && ax_RemoveVolumeMassProperties(pzVolume) != 0)
            AX_RAISE("ax_RemoveVolumeMassProperties");
    });
}

// Works in phases that depend on their order: collect sections and break points from the faces,
// break the edges, build the section edges, add edges already in the plane, tidy the section if
// two-sided, then build the caps. Faces to delete are merely listed, and just in one-sided mode.
// The array in papzFaceOnPlane belongs to the caller, who frees it with ax_free.
int st_MakeFaceTrimmingEdgesByPlane(const PlaneCutPlaneData& zPlane, AX_ELEMENT* pzVolume, int bSelectFace,
                                    int nFace, AX_ELEMENT* const* apzFace, int bBreak, int bOneSided,
                                    AX_ELEMENT** ppzFacePlane, int bCreate, int* pnFaceOnPlane,
                                    AX_ELEMENT*** papzFaceOnPlane, vuq::KtpTrimmingEdgeContainer& zContainer,
                                    std::vector<AX_ELEMENT*>* pvpzFaceToDelete)
{
    static const char* const NAME = "st_MakeFaceTrimmingEdgesByPlane";
    return KXU_GUARD_RC(NAME, 99, [&] {
        // The outputs are reset before the first check, so a call that fails early leaves no stale
        // count, array or list behind.
        if (pnFaceOnPlane != nullptr)
            *pnFaceOnPlane = 0;
        if (papzFaceOnPlane != nullptr)
            *papzFaceOnPlane = nullptr;
        if (pvpzFaceToDelete != nullptr)
            pvpzFaceToDelete->clear();
        // A volume is required unless the faces are given directly, because it is otherwise the
        // source of both the body and the face list.
        AX_CHECK(pzVolume || bSelectFace);
        AX_ELEMENT* pzBody = nullptr;
        if (!bSelectFace) {
            if (ax_GetVolBody(pzVolume, &pzBody) != 0)
                AX_RAISE("ax_GetVolBody");
        } else {
            _AX_BODY* pzCommon = nullptr;
            if (ax_GetElementCommonBody(nFace, apzFace, &pzCommon) != 0)
                AX_RAISE("ax_GetElementCommonBody");
            pzBody = reinterpret_cast<AX_ELEMENT*>(pzCommon);
        }
        _AX_BODY* pzCurrent = nullptr;
        if (ax_GetCurrentBody(&pzCurrent) != 0)
            AX_RAISE("ax_GetCurrentBody");
        AX_ELEMENT* pzCurrentBody = reinterpret_cast<AX_ELEMENT*>(pzCurrent);
        AX_CHECK(pzBody == pzCurrentBody);

        // Carries results from one phase to the next: face data, the index of each original edge,
        // vertices registered under that index, and the edges in the plane with their directions.
        PlaneCutWorkData zWork(bOneSided);
        const double t0 = zPlane.m_zTol[0];
        std::vector<AX_ELEMENT*> vpzList;
        if (bSelectFace)
            vpzList.assign(apzFace, apzFace + (apzFace != nullptr && nFace > 0 ? nFace : 0));
        else
            st_GetVolumeAllTFace(pzVolume, vpzList);

        std::vector<AX_ELEMENT*> vpzFaceToTrim, vpzDelete;
        // Break points are gathered per edge over the whole face list before any edge is broken.
        // Two faces that meet at an edge each add their own point, and these have to be judged
        // together to become one break.
        std::map<AX_ELEMENT*, std::list<PlaneCutBreakPoint>, KelCompareIdElementPtr> mapBreak;
        std::set<AX_ELEMENT*> setMet;
        for (AX_ELEMENT* pzFace : vpzList) {
            // A face listed twice would add its break points and trimming edges twice, so the
            // second occurrence is dropped.
            if (!setMet.insert(pzFace).second)
                continue;
            PlaneCutFaceData* pzData = st_PrepareFacePlaneCutData(zPlane, pzFace, bOneSided, zWork);
            if (pzData == nullptr)
                continue;
            for (int k = 0; k < pzData->m_nIntCrv; ++k) {
                const IT_PLANE_INT_CURVE& zInt = pzData->m_pzIntCrv[k];
                // A curve end without a loop has no boundary edge to break, as with a closed
                // section inside a face. This stops the whole call, not just this face, and does
                // so before the breaking loop starts.
                if (zInt.bgnloop < 0 || zInt.endloop < 0)
                    AX_RAISE("intersection curves that does not touch face edges are not supported");
                for (int iEnd = 0; iEnd < 2; ++iEnd) {
                    const EdgeParam z = st_CalcFaceDataEdgeParam(
                        zPlane, *pzData, iEnd == 0 ? zInt.bgnloop : zInt.endloop, iEnd == 0 ? zInt.bgnseg : zInt.endseg,
                        iEnd == 0 ? zInt.bgnprm : zInt.endprm, zInt.uvcv, iEnd);
                    PlaneCutBreakPoint zBreak;
                    zBreak.dParam = z.dParam;
                    std::copy(z.adFoot, z.adFoot + 3, zBreak.adPntOnEdge);
                    std::copy(z.adEndPoint, z.adEndPoint + 3, zBreak.adCurveEnd);
                    mapBreak[z.pzEdge].push_back(zBreak);
                    PlaneCutCurveEnd& zEnd = pzData->m_zCurveData[static_cast<size_t>(k)].azEnd[iEnd];
                    // The end remembers the index of the edge and not its handle, because breaking
                    // may replace the edge. The vertex stays null here, since vertices are made
                    // after this loop.
                    zEnd.lOrgIndex = zWork.GetOrgIndex(z.pzEdge);
                    std::copy(z.adFoot, z.adFoot + 3, zEnd.adPoint);
                    zEnd.pzVertex = nullptr;
                }
            }
            // Any section sends a face to trimming, whatever its position. For a box cut at
            // mid-height the four sides are trimmed, the face above the plane is listed for
            // deletion, and the one below goes into neither list.
            if (pzData->m_nIntCrv > 0)
                vpzFaceToTrim.push_back(pzFace);
            else if (pzData->m_ePosition == POS_ABOVE || pzData->m_ePosition == POS_IN_PLANE_REVERSED)
                vpzDelete.push_back(pzFace);
        }

        // With t0 = 0.001 the first term is 0.1, so a plane tolerance of 0.02 has no effect, while
        // one of 0.3 sets the distance.
        const double g = std::max(BREAK_TOL_FACTOR * t0, zPlane.m_dPlaneTol);
        for (auto& zBreak : mapBreak) {
            AX_ELEMENT* pzEdge = zBreak.first;
            // The index is looked up before the edge is broken. It is the key under which the
            // curve ends recorded above refer to this edge.
            const int64_t lIndex = zWork.FindOrgIndex(pzEdge);
            const std::vector<double> vdParam = st_CalcEdgeBreakingPoints(zPlane, bOneSided, g, pzEdge, zBreak.second);
            // A directed edge is meant to bound the cap as it stands. If sections also break it,
            // the two findings contradict each other; the break wins, and the direction goes so
            // that the edge is not added to the cap further down.
            if (zWork.HasEdgeDirection(pzEdge) && !vdParam.empty()) {
                ax_Warn(NAME, -1, "maybe face cannot be cut correctly by itTsfPln");
                zWork.RemoveEdgeDirection(pzEdge);
            }
            // With bBreak the edge itself is split at the parameters. Otherwise it stays whole and
            // just the vertices are made. Both ways register under the same index, so the section
            // edges can be built without knowing which was taken.
            if (bBreak)
                st_BreakEdgeAndRegisterRelatedVertices(zPlane, g, lIndex, pzEdge, vdParam, zWork);
            else
                st_AddAndRegisterVertices(zPlane, lIndex, pzEdge, vdParam, zWork);
        }

        std::vector<vuq::KtpDirectedEdge> vzCap;
        // In one-sided mode the cap uses the edge in the given direction. In two-sided mode the
        // direction is ignored and both are added, one for either part: a section of four edges
        // gives four entries one-sided and eight two-sided.
        auto AddCap = [&](AX_ELEMENT* pzEdge, int iDir) {
            if (bOneSided) {
                vzCap.emplace_back(pzEdge, iDir);
            } else {
                vzCap.emplace_back(pzEdge, 1);
                vzCap.emplace_back(pzEdge, -1);
            }
        };
        for (AX_ELEMENT* pzFace : vpzFaceToTrim) {
            // A face got into this list after its data had been prepared, so a miss here is an
            // internal error and not an uncut face.
            PlaneCutFaceData* pzData = zWork.FindFaceData(pzFace);
            if (pzData == nullptr)
                AX_RAISE("pzFace is not found.");
            bool bAny = false;
            for (int k = 0; k < pzData->m_nIntCrv; ++k) {
                PlaneCutCurveData& zCurve = pzData->m_zCurveData[static_cast<size_t>(k)];
                // Without an edge for this curve its data is reset, so that no half-filled entry
                // stays in the face data; the face's other curves still go on.
                if (!st_CreateIntCrvTopology(zPlane, zWork, pzFace, *pzData, k)) {
                    zCurve = PlaneCutCurveData();
                    continue;
                }
                if (zCurve.iFaceDir == 0) {
                    // A tie of the sideness votes: the edge trims nothing and
                    // bounds no cap; it must not stay behind loose.
                    int32_t iId = -1;
                    // The id is read before the deletion, because the warning below needs it when
                    // the edge is already gone. If it cannot be read, the warning carries -1.
                    ax_getidx(zCurve.pzEdge, &iId);
                    if (ax_dlegal(zCurve.pzEdge) != 0)
                        AX_RAISE("ax_dlegal");
                    ax_Warn(NAME, iId, "section edge of undecided side deleted");
                    zCurve = PlaneCutCurveData();
                    continue;
                }
                bAny = true;
                // The last argument is a flag for the reversed sense: a direction of -1 gives
                // true, 1 gives false. Zero was dealt with above.
                zContainer.AddEdge(pzFace, zCurve.pzEdge, zCurve.iFaceDir == -1);
                // An edge with cap direction 0 still trims its face but bounds no cap.
                if (zCurve.iCapDir != 0)
                    AddCap(zCurve.pzEdge, zCurve.iCapDir);
            }
            // If every curve of the face was dropped, nothing trims it, and it falls back to the
            // position rule used for faces without sections.
            if (!bAny && (pzData->m_ePosition == POS_ABOVE || pzData->m_ePosition == POS_IN_PLANE_REVERSED))
                vpzDelete.push_back(pzFace);
        }

        // These edges already lie on the boundary of the faces, so no section curve made them, yet
        // the cap needs them too.
        for (const vuq::KtpDirectedEdge& zDir : zWork.GetDirectedEdges()) {
            AX_ELEMENT* pzOrg = zDir.GetEdge();
            AX_ELEMENT* pzEdge = pzOrg;
            // When edges are not broken the original stays untouched, and a copy takes its place
            // both in the cap and as a trimming edge. With bBreak the original itself bounds the
            // cap and the container gets no entry for it.
            if (!bBreak) {
                pzEdge = nullptr;
                if (ax_CopyEdge(pzOrg, 0, nullptr, 1, nullptr, &pzEdge) != 0 || pzEdge == nullptr)
                    AX_RAISE("ax_CopyEdge");
            }
            AddCap(pzEdge, zDir.m_iDirection);
            if (!bBreak) {
                // The faces are asked of the original edge, since the copy has just been made and
                // is to be added to those same faces.
                const std::vector<AX_ELEMENT*> vpzFaceOfEdge = st_Collect(
                    "ax_GetEdgeAllFace", [&](int* pn, AX_ELEMENT*** papz) { return ax_GetEdgeAllFace(pzOrg, pn, papz); });
                for (AX_ELEMENT* pzF : vpzFaceOfEdge)
                    zContainer.AddEdge(pzF, vuq::KtpDirectedEdge(pzEdge, zDir.m_iDirection));
            }
            // The edge is in the cap list by now. Left among the edges on the plane as well, it
            // would reach the cap builder twice.
            zWork.RemoveEdgeOnPlane(pzOrg);
        }

        if (!bOneSided) {
            // Two points that each lie up to 100 * t0 from a common place can be 200 * t0 apart:
            // 0.2 for t0 = 0.001.
            const double G = 2 * BREAK_TOL_FACTOR * t0;
            st_ElementIdSet setVertex;
            std::vector<std::pair<AX_ELEMENT*, AX_ELEMENT*>> vzShortEnds;
            // In two-sided mode the list holds each edge twice. That does no harm here, because
            // the vertices go into a set and erasing a vertex a second time has no effect.
            for (const vuq::KtpDirectedEdge& z : vzCap) {
                AX_ELEMENT* pzEdge = z.GetEdge();
                AX_ELEMENT *pzS = nullptr, *pzE = nullptr;
                if (ax_GetEdgeVertices(pzEdge, &pzS, &pzE) != 0)
                    AX_RAISE("ax_GetEdgeVertices");
                setVertex.insert(pzS);
                setVertex.insert(pzE);
                NW_CURVE* pzCurve = nullptr;
                if (ax_GetEdgeGeometryPtr(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
                    AX_RAISE("ax_GetEdgeGeometryPtr");
                double adS[3], adE[3];
                if (gm_GetNbcTerminals(zPlane.m_zTol, pzCurve, 0, adS, adE, nullptr, nullptr) != 0)
                    AX_RAISE("gm_GetNbcTerminals");
                const double d = std::sqrt((adS[0] - adE[0]) * (adS[0] - adE[0]) + (adS[1] - adE[1]) * (adS[1] - adE[1]) +
                                           (adS[2] - adE[2]) * (adS[2] - adE[2]));
                // The straight distance between the ends counts, not the length of the curve, so a
                // long edge that nearly closes on itself is treated as short too. With G = 0.2,
                // ends 0.15 apart could otherwise be merged into one vertex.
                if (d < G)
                    vzShortEnds.emplace_back(pzS, pzE);
            }
            // A short section edge keeps its two vertices apart.
            for (const auto& z : vzShortEnds) {
                // The erasing waits until the loop above has finished, as a neighbouring edge
                // visited later would put the shared vertex back. The vertex is thereby left out
                // of the merge for the neighbours as well.
                setVertex.erase(z.first);
                setVertex.erase(z.second);
            }
            // An edge may report no vertex at an end; the null must not reach the merge.
            setVertex.erase(nullptr);
            const std::vector<AX_ELEMENT*> vpzVertex(setVertex.begin(), setVertex.end());
            if (vpzVertex.size() > 1 &&
                ax_MergeIdenticalVertices(G, static_cast<int>(vpzVertex.size()), vpzVertex.data(), 0) != 0)
                AX_RAISE("ax_MergeIdenticalVertices");
            std::set<AX_ELEMENT*> setDone;
            for (const vuq::KtpDirectedEdge& z : vzCap) {
                AX_ELEMENT* pzEdge = z.GetEdge();
                // Both directions of an edge share one curve, so straightening it once is enough.
                if (!setDone.insert(pzEdge).second)
                    continue;
                NW_CURVE* pzCurve = nullptr;
                if (ax_GetEdgeGeometryPtr(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
                    AX_RAISE("ax_GetEdgeGeometryPtr");
                // Just polylines with inner control points are candidates. Order 2 with two points
                // is already a straight line, and curves of higher order are left alone.
                if (pzCurve->mord != LINE_ORDER || pzCurve->ncpnt <= 2)
                    continue;
                // A bent polyline is no failure: it stays as it is.
                if (hl_ApproximateEdgeToLine(zPlane.m_zTol, zPlane.m_zTol[2], pzEdge, -1.0, 0) != 0)
                    AX_RAISE("hl_ApproximateEdgeToLine");
            }
        }

        // The cap faces need a shell to go into. The first shell of the volume is used, and a
        // volume without one gets a new shell with the next free id.
        if (bCreate) {
            AX_ELEMENT* pzShell = nullptr;
            if (ax_GetVolFirstShell(pzVolume, &pzShell) != 0)
                AX_RAISE("ax_GetVolFirstShell");
            if (pzShell == nullptr) {
                int iId = 0;
                if (ax_mxshid2(&iId) != 0)
                    AX_RAISE("ax_mxshid2");
                if (ax_addshl2(pzVolume, iId + 1, -1, &pzShell) != 0 || pzShell == nullptr)
                    AX_RAISE("ax_addshl2");
            }
            int nOut = 0;
            AX_ELEMENT** apzOut = nullptr;
            // A cap that could not be built leaves the volume open: the cut failed.
            if (st_CreateShellPlanarFacesFromIntersectionEdges(zPlane, pzShell,
                                                               ppzFacePlane ? *ppzFacePlane : nullptr,
                                                               zWork.GetEdgesOnPlane(), vzCap, bOneSided, &nOut,
                                                               &apzOut) != 0)
                AX_RAISE("st_CreateShellPlanarFacesFromIntersectionEdges");
            // The array goes to the caller if both outputs were asked for. Otherwise it is freed
            // here, which releases the list of handles and not the faces.
            if (pnFaceOnPlane != nullptr && papzFaceOnPlane != nullptr) {
                *pnFaceOnPlane = nOut;
                *papzFaceOnPlane = apzOut;
            } else {
                void* pv = apzOut;
                ax_free(&pv);
            }
        }
        // A two-sided cut keeps the faces on both sides, so the list stays empty and is filled for
        // a one-sided cut alone.
        if (bOneSided && pvpzFaceToDelete != nullptr)
            *pvpzFaceToDelete = vpzDelete;
        // The plane face is used up by this call: it is deleted once the cap builder no longer
        // needs it, and the caller's pointer becomes null even if the deletion just gave a
        // warning. A raise further up skips this and leaves the face with the caller.
        if (ppzFacePlane != nullptr && *ppzFacePlane != nullptr) {
            if (ax_dlfcal(0, *ppzFacePlane) != 0)
                ax_Warn(NAME, 99, "ax_dlfcal");
            *ppzFacePlane = nullptr;
        }
        return 0;
    });
}

} // namespace plane_cut
