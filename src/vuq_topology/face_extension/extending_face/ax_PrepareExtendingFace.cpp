/*
 * Turns a set of edges into an ordered chain, groups the chain into extending faces, and links
 * neighbouring ones through try positions. ax_RefineEdgeSequenceToExtend orders the edges and
 * chooses where a closed chain starts; its edge and face vectors have the form that
 * ax_PrepareExtendingFace takes. ax_CreateNewIntTryPosAndUpdateNeighborFace later bridges over one
 * extending face by giving its neighbours a common new position. Extending faces and positions
 * hold plain pointers to each other, so both containers must stay in place and the position vector
 * must not reallocate.
 */
#include "vuq_topology/face_extension/extending_face/ax_PrepareExtendingFace.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/add_copy/ax_AddTopology.h"
#include "vuq_element/brep_edit/add_copy/ax_PushBackUvc.h"
#include "vuq_element/brep_edit/body_marks/ax_AttachVertexToEdge.h"
#include "vuq_element/brep_edit/face_geometry/ax_dlvxeg.h"
#include "vuq_element/factory/KelAutoTempElement.h"
#include "vuq_element/factory/ax_GetEdgeUvcCorresponding2Face.h"
#include "vuq_element/factory/st_ElementIdOrder.h"
#include "vuq_heal/primitives/vertex_terminal/hl_FitEdgeTermsToVertex3.h"
#include "vuq_intersect/surface_surface/int_SurfSurfIntersect.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_topology/edge_sequence/ax_CreateTemporaryLoop.h"
#include "vuq_topology/face_extension/loop_face_tools/ax_IsVertexOnSeam.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/nf/nf_project.h"
#include "nurbs/vm/vm_obb.h"
#include "nurbs/zb/zb_box.h"
#include "vecmath/hx_box.h"

#include <cstdint>
#include <map>
#include <set>

using vuq::KtpDirectedEdge;
using vuq::KtpExtendingFace;
using vuq::KtpIntTryPos;

namespace {

// Frees an array allocated by an access function when the scope ends, also when a later step
// raises. Keep one holder per array, since a copy would free the same memory again.
template <class T>
struct StAxArray {
    T* p = nullptr;
    ~StAxArray()
    {
        void* pv = p;
        ax_free(&pv);
    }
};

using StFaceOfEdge = std::map<AX_ELEMENT*, AX_ELEMENT*, KelCompareIdElementPtr>;

// A visitor's answer that ends the walk without a record.
const int FOUND = -1;

// Reinterprets the caller's three doubles in place, so the result is valid only while adTol lives
// and depends on ZB_TOL having the same layout.
const ZB_TOL* st_Zb(const double adTol[3])
{
    return reinterpret_cast<const ZB_TOL*>(adTol);
}

// The edge of a UV curve with its sense in the loop. A direction flag other than -1, 0 included,
// counts as forward.
KtpDirectedEdge st_DirectedEdgeOf(AX_ELEMENT* pzUvc)
{
    AX_ELEMENT* pzEdge = nullptr;
    if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0 || pzEdge == nullptr)
        AX_RAISE("ax_GetUvcEdge");
    int iDir = 0;
    if (ax_GetUvcDirectionFlag(pzUvc, &iDir) != 0)
        AX_RAISE("ax_GetUvcDirectionFlag");
    return KtpDirectedEdge(pzEdge, iDir == -1 ? -1 : 1);
}

// A null predecessor is a failure because the searches that use this run on closed chains, where
// even the first UV curve follows another.
AX_ELEMENT* st_PrevUvc(AX_ELEMENT* pzUvc)
{
    AX_ELEMENT* pzPrev = nullptr;
    if (ax_GetUvcPrevInLoop(pzUvc, &pzPrev) != 0 || pzPrev == nullptr)
        AX_RAISE("ax_GetUvcPrevInLoop");
    return pzPrev;
}

// The in and out data of the seam search, passed through the list walk as an integer. pzFound
// stays null when no junction crosses the seam.
struct StSeamSearch {
    NF_SURFACE* pzSurface = nullptr;
    AX_ELEMENT* pzFound = nullptr;
};

// Stops at the first UV curve at whose start the chain passes from one
// side of the surface's seam to the other.
int st_SearchFirstUvcOnSeam(AX_ELEMENT* pzUvc, int64_t lUserData)
{
    return KXU_GUARD_RC("st_SearchFirstUvcOnSeam", 99, [&] {
        StSeamSearch* pz = reinterpret_cast<StSeamSearch*>(static_cast<intptr_t>(lUserData));
        // The junction tested lies between the predecessor and this UV curve, so at the first UV
        // curve it is the one between the chain's last and first edges.
        if (!ax_IsVertexConnectingOppositeSideOfSeam(pz->pzSurface, st_DirectedEdgeOf(st_PrevUvc(pzUvc)),
                                                     st_DirectedEdgeOf(pzUvc), true))
            return 0;
        pz->pzFound = pzUvc;
        return FOUND;
    });
}

struct StFaceSearch {
    const StFaceOfEdge* pmFace = nullptr;
    AX_ELEMENT* pzFound = nullptr;
};

// The map is keyed by the input edges, so an edge of the loop that was not among them raises
// instead of yielding a null face.
AX_ELEMENT* st_FaceOf(const StFaceOfEdge& mFace, AX_ELEMENT* pzUvc)
{
    AX_ELEMENT* pzEdge = nullptr;
    if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0 || pzEdge == nullptr)
        AX_RAISE("ax_GetUvcEdge");
    const auto it = mFace.find(pzEdge);
    if (it == mFace.end())
        AX_RAISE("not free edge");
    return it->second;
}

// Stops at the first UV curve whose edge's face is not its predecessor's.
int st_SearchFirstUvcSeparatingFace(AX_ELEMENT* pzUvc, int64_t lUserData)
{
    return KXU_GUARD_RC("st_SearchFirstUvcSeparatingFace", 99, [&] {
        StFaceSearch* pz = reinterpret_cast<StFaceSearch*>(static_cast<intptr_t>(lUserData));
        if (st_FaceOf(*pz->pmFace, pzUvc) == st_FaceOf(*pz->pmFace, st_PrevUvc(pzUvc)))
            return 0;
        pz->pzFound = pzUvc;
        return FOUND;
    });
}

// The vertex at which a resolved try position ends; null for any other.
AX_ELEMENT* st_EndVertexOfResolved(const KtpIntTryPos& zPos)
{
    int32_t iStatus = 0;
    zPos.GetIntTryCurve(&iStatus, nullptr);
    // The intersection edge's end vertex is the answer here, which relies on that edge running
    // away from the junction it started at. A missing edge gives null, and the common vertex test
    // then answers false.
    if (iStatus == KtpIntTryPos::STATUS_RESOLVED_BY_INT_EDGE) {
        AX_ELEMENT* pzEdge = zPos.GetIntEdge();
        if (pzEdge == nullptr)
            return nullptr;
        AX_ELEMENT* pzEnd = nullptr;
        if (ax_GetEdgeEndVertex(pzEdge, &pzEnd) != 0)
            AX_RAISE("ax_GetEdgeEndVertex");
        return pzEnd;
    }
    if (iStatus == KtpIntTryPos::STATUS_RESOLVED_BY_VTX_IN_FACE) {
        AX_ELEMENT* pzInFace = zPos.GetVtxInFace();
        // The vertex found in the face is preferred; without one the position's own vertex stands
        // in.
        return pzInFace != nullptr ? pzInFace : zPos.GetVertex();
    }
    return nullptr;
}

// Whether both positions end at one and the same vertex and that vertex lies on both surfaces
// within D. The vertices are compared by identity, so two separate vertices at equal coordinates
// do not count.
bool st_CheckCommonEndVertexOn2Nbf(double D, const KtpIntTryPos* const apzIntTryPos[2],
                                   NF_SURFACE* const apzSurf[2])
{
    return KXU_GUARD("st_CheckCommonEndVertexOn2Nbf", [&] {
        AX_CHECK(apzIntTryPos != 0);
        AX_ELEMENT* apzVtx[2] = {nullptr, nullptr};
        for (int i = 0; i < 2; ++i) {
            apzVtx[i] = apzIntTryPos[i] != nullptr ? st_EndVertexOfResolved(*apzIntTryPos[i]) : nullptr;
            if (apzVtx[i] == nullptr)
                return false;
        }
        if (apzVtx[0] != apzVtx[1])
            return false;
        double adP[3];
        if (ax_GetVertexGeometry(apzVtx[0], adP) != 0)
            AX_RAISE("ax_GetVertexGeometry");
        for (NF_SURFACE* pzSurf : {apzSurf[0], apzSurf[1]}) {
            double adFoot[3], u = 0, v = 0, dDist = 0;
            int iStatus = 0;
            // Either surface can settle the answer: with D 0.01, distances of 0.004 and 0.02 give
            // false, while exactly 0.01 still passes. A projection status above 0 also gives
            // false.
            if (nfSfPrp0(pzSurf, adP, adFoot, &u, &v, &dDist, &iStatus) > 0 || dDist > D)
                return false;
        }
        return true;
    });
}

// Goes from cheap to costly: plain boxes, then oriented boxes, then the surface intersection
// itself. Either box test can end it with *pbIntersect false, which is a valid answer with code 0,
// not a failure. The underlying surfaces are compared, not the trimmed faces.
int st_CheckIntersectionBetweenNeighborSurfPair(const KtpIntTryPos* const apzIntTryPos[2],
                                                const KtpExtendingFace* const apzFace[2], bool* pbIntersect)
{
    return KXU_GUARD_RC("st_CheckIntersectionBetweenNeighborSurfPair", 99, [&] {
        AX_CHECK(pbIntersect);
        *pbIntersect = false;
        double adTol[3] = {0, 0, 0};
        if (ax_GetTol(adTol) != 0)
            AX_RAISE("ax_GetTol");
        double D = 0;
        if (ax_GetTolByIndex(0, &D) != 0)
            AX_RAISE("ax_GetTolByIndex");
        NF_SURFACE* apzSurf[2] = {nullptr, nullptr};
        double aadBox[2][6];
        VM_OBB azObb[2];
        for (int i = 0; i < 2; ++i) {
            if (ax_GetFaceSurfGeometryPtr(apzFace[i]->GetFace(), &apzSurf[i]) != 0 || apzSurf[i] == nullptr)
                AX_RAISE("ax_GetFaceSurfGeometryPtr");
            if (nfBoxNbf2(st_Zb(adTol), apzSurf[i], aadBox[i], aadBox[i] + 3) != 0)
                AX_RAISE("nfBoxNbf2");
            if (vmOBBNbf(st_Zb(adTol), adTol[1], apzSurf[i], &azObb[i]) != 0)
                AX_RAISE("vmOBBNbf");
        }
        if (hxBoxInt(D, aadBox[0], aadBox[1]) == 0)
            return 0;
        int iObb = 0;
        if (vmOBBsInt(D, &azObb[0], &azObb[1], &iObb) != 0)
            AX_RAISE("vmOBBsInt");
        if (iObb == 0)
            return 0;
        int nCurve = 0;
        // Just the number of curves is needed, so no curve output is passed. With a count of 0 the
        // surfaces may still touch at the vertex where both positions end, which the common vertex
        // test then looks for.
        if (int_SurfSurfIntersect(adTol, D, apzSurf[0], apzSurf[1], nullptr, &nCurve) != 0)
            AX_RAISE("int_SurfSurfIntersect");
        *pbIntersect = nCurve != 0 || st_CheckCommonEndVertexOn2Nbf(D, apzIntTryPos, apzSurf);
        return 0;
    });
}

// Moves one end of an edge to another vertex: the old vertex link is deleted, the new vertex is
// attached at that end, and the edge ends are then fitted to the vertex.
int st_ReconnectEdgeTermToVertex(AX_ELEMENT* pzEdge, bool bAtStart, AX_ELEMENT* pzVertex)
{
    return KXU_GUARD("st_ReconnectEdgeTermToVertex", [&] {
        AX_ELEMENT* pzVxe = nullptr;
        if (bAtStart ? ax_GetEdgeStartVtxEdg(pzEdge, &pzVxe) != 0 : ax_GetEdgeEndVtxEdg(pzEdge, &pzVxe) != 0)
            AX_RAISE(bAtStart ? "ax_GetEdgeStartVtxEdg" : "ax_GetEdgeEndVtxEdg");
        // An end that has no vertex link yet goes straight to the attachment.
        if (pzVxe != nullptr && ax_dlvxeg(&pzVxe) != 0)
            AX_RAISE("ax_dlvxeg");
        if (ax_AttachVertexToEdge(pzEdge, bAtStart ? pzVertex : nullptr, bAtStart ? nullptr : pzVertex) != 0)
            AX_RAISE("ax_AttachVertexToEdge");
        double adTol[3] = {0, 0, 0};
        if (ax_GetTol(adTol) != 0)
            AX_RAISE("ax_GetTol");
        const int iRc = hl_FitEdgeTermsToVertex3(adTol, pzVertex, 0, 0, 0, 1, 0, 0, 0, 1);
        // A fit that fails is logged as a warning and its code returned; the new attachment stays
        // in place.
        if (iRc != 0)
            ax_Warn("st_ReconnectEdgeTermToVertex", iRc, "hl_FitEdgeTermsToVertex3");
        return iRc;
    });
}

// The intersection edge joins the face's loop next to the reference edge,
// and the reference edge's end at the old junction moves to the far end of
// the intersection edge.
int st_InsertEdgeToFace(AX_ELEMENT* pzIntEdge, bool bBefore, AX_ELEMENT* pzRefEdge, AX_ELEMENT* pzFace)
{
    return KXU_GUARD("st_InsertEdgeToFace", [&] {
        // The intersection edge is taken to start at the old junction and to end at its far
        // vertex, so pzVs tells which end of the reference edge to move and pzVe where it goes.
        AX_ELEMENT *pzVs = nullptr, *pzVe = nullptr;
        if (ax_GetEdgeVertices(pzIntEdge, &pzVs, &pzVe) != 0)
            AX_RAISE("ax_GetEdgeVertices");
        AX_ELEMENT* pzTSur = nullptr;
        if (ax_GetFaceTSur(pzFace, &pzTSur) != 0 || pzTSur == nullptr)
            AX_RAISE("ax_GetFaceTSur");
        AX_ELEMENT* pzRefUvc = nullptr;
        if (ax_GetEdgeUvcCorresponding2Face(pzRefEdge, pzFace, &pzRefUvc) != 0 || pzRefUvc == nullptr)
            AX_RAISE("ax_GetEdgeUvcCorresponding2Face");
        AX_ELEMENT* pzUvc = nullptr;
        // Placed before the reference edge, the new UV curve runs from the junction to the far
        // vertex, direction 1, and the reference edge starts there. Placed after it, the reference
        // edge ends at the far vertex and the new curve runs back to the junction, direction -1.
        // The loop stays connected in both cases.
        if (ax_adduv2(pzTSur, pzIntEdge, nullptr, bBefore ? 1 : -1, 0, 0, 0, 0, nullptr, nullptr, &pzUvc) != 0 ||
            pzUvc == nullptr)
            AX_RAISE("ax_adduv2");
        if (bBefore ? ax_InsertBeforeUvc(pzRefUvc, pzUvc) != 0 : ax_InsertAfterUvc(pzRefUvc, pzUvc) != 0)
            AX_RAISE(bBefore ? "ax_InsertBeforeUvc" : "ax_InsertAfterUvc");
        AX_ELEMENT* pzRefStart = nullptr;
        if (ax_GetEdgeStartVertex(pzRefEdge, &pzRefStart) != 0)
            AX_RAISE("ax_GetEdgeStartVertex");
        // If the reference edge does not start at the junction, its end is assumed to lie there
        // and is the one moved.
        return st_ReconnectEdgeTermToVertex(pzRefEdge, pzVs == pzRefStart, pzVe);
    });
}

} // namespace

// Filters the edges, lets a temporary loop put them in connected order, and reads the chain back
// with a direction and a face per edge. The outputs are assigned after the last step that can
// raise, so a failure leaves them as they were. Input that is empty or wholly degenerate fails.
int ax_RefineEdgeSequenceToExtend(int nEdge, AX_ELEMENT* const* apzEdge, AX_ELEMENT* const* apzFace,
                                  std::vector<KtpDirectedEdge>* pvzEdge, std::vector<AX_ELEMENT*>* pvpzFace,
                                  bool* pbOpen)
{
    return KXU_GUARD_RC("ax_RefineEdgeSequenceToExtend", 99, [&] {
        AX_CHECK(pvzEdge && pvpzFace && pbOpen);
        AX_CHECK(nEdge >= 0 && (nEdge == 0 || apzEdge != 0));
        std::vector<AX_ELEMENT*> vpzEdge;
        StFaceOfEdge mFace;
        std::set<AX_ELEMENT*, KelCompareIdElementPtr> setFace;
        for (int i = 0; i < nEdge; ++i) {
            AX_ELEMENT* pzCurve = nullptr;
            if (ax_GetEdgeCurve(apzEdge[i], &pzCurve) != 0 || pzCurve == nullptr)
                AX_RAISE("ax_GetEdgeCurve");
            int iDegen = 0;
            if (ax_GetCurveDegenFlag(pzCurve, &iDegen) != 0)
                AX_RAISE("ax_GetCurveDegenFlag");
            // Skipped before its face is recorded, so the chain can be shorter than the input and
            // a face with degenerate edges alone does not count below.
            if (iDegen != 0)
                continue;
            AX_ELEMENT* pzFace = apzFace != nullptr ? apzFace[i] : nullptr;
            // A face named by the caller is taken as it is, even if the edge has several.
            // Otherwise the edge must have exactly one face, or the choice would be ambiguous.
            if (pzFace == nullptr) {
                int nFace = 0;
                StAxArray<AX_ELEMENT*> zFace;
                if (ax_GetEdgeAllFace(apzEdge[i], &nFace, &zFace.p) != 0)
                    AX_RAISE("ax_GetEdgeAllFace");
                if (nFace != 1 || zFace.p == nullptr)
                    AX_RAISE("not free edge");
                pzFace = zFace.p[0];
            }
            vpzEdge.push_back(apzEdge[i]);
            mFace[apzEdge[i]] = pzFace;
            setFace.insert(pzFace);
        }
        AX_CHECK(!vpzEdge.empty());

        KelAutoTempElement zLoop;
        int bOpen = 0;
        if (ax_CreateTemporaryLoop(static_cast<int>(vpzEdge.size()), vpzEdge.data(), zLoop.GetAddress(), &bOpen) !=
                0 ||
            zLoop.Get() == nullptr)
            AX_RAISE("ax_CreateTemporaryLoop");

        // A closed chain has no natural first edge, so its start is moved to a break between faces
        // or, on a single face, to a seam crossing. An open chain keeps the order of the loop.
        if (bOpen == 0) {
            const int nCountFace = static_cast<int>(setFace.size());
            AX_ELEMENT* pzFirst = nullptr;
            int iRc = 0;
            if (nCountFace == 1) {
                StSeamSearch zSearch;
                if (ax_GetFaceSurfGeometryPtr(*setFace.begin(), &zSearch.pzSurface) != 0 ||
                    zSearch.pzSurface == nullptr)
                    AX_RAISE("ax_GetFaceSurfGeometryPtr");
                iRc = ax_DoForAllWithData(zLoop.Get(), AX_LIST_LOOP_UVC, st_SearchFirstUvcOnSeam, 1,
                                          static_cast<int64_t>(reinterpret_cast<intptr_t>(&zSearch)));
                pzFirst = zSearch.pzFound;
            } else {
                AX_CHECK(nCountFace >= 2);
                StFaceSearch zSearch;
                zSearch.pmFace = &mFace;
                // Starting at a change of face keeps a run from being split across the chain's
                // ends: faces A, B, B, A are restarted at the first B and become B, B, A, A, which
                // is two runs instead of three.
                iRc = ax_DoForAllWithData(zLoop.Get(), AX_LIST_LOOP_UVC, st_SearchFirstUvcSeparatingFace, 1,
                                          static_cast<int64_t>(reinterpret_cast<intptr_t>(&zSearch)));
                pzFirst = zSearch.pzFound;
            }
            // FOUND is the normal end of a successful search; other nonzero codes, such as the 99
            // of a failing visitor, raise. If the walk finds nothing, the loop keeps its first UV
            // curve.
            if (iRc != 0 && iRc != FOUND)
                AX_RAISE("ax_DoForAllWithData");
            if (pzFirst != nullptr && ax_SetFirstElement(zLoop.Get(), AX_LIST_LOOP_UVC, pzFirst) != 0)
                AX_RAISE("ax_SetFirstElement");
        }

        int nUvc = 0;
        StAxArray<AX_ELEMENT*> zUvc;
        if (ax_GetLoopAllUVc(zLoop.Get(), &nUvc, &zUvc.p) != 0)
            AX_RAISE("ax_GetLoopAllUVc");
        std::vector<KtpDirectedEdge> vzChain;
        std::vector<AX_ELEMENT*> vpzChainFace;
        // Faces are looked up by edge again because the loop order need not match the input order;
        // index i then refers to the same edge in both vectors.
        for (int i = 0; i < nUvc; ++i) {
            const KtpDirectedEdge zEdge = st_DirectedEdgeOf(zUvc.p[i]);
            vzChain.push_back(zEdge);
            vpzChainFace.push_back(mFace.at(zEdge.GetEdge()));
        }
        *pvzEdge = std::move(vzChain);
        *pvpzFace = std::move(vpzChainFace);
        *pbOpen = bOpen != 0;
        return 0;
    });
}

// Expects an ordered, connected chain and cuts it into runs of equal consecutive faces, one
// extending face per run. An open chain on faces A, A, B, A gives three extending faces, A, B and
// A, so a face can occur more than once, and four positions: before A, A to B, B to A, and after
// the last A.
int ax_PrepareExtendingFace(const std::vector<KtpDirectedEdge>& vzEdge, const std::vector<AX_ELEMENT*>& vpzFace,
                            std::deque<KtpExtendingFace>* pvzFaceData, std::vector<KtpIntTryPos>* pvzIntTry,
                            bool* pbOpen)
{
    return KXU_GUARD_RC("ax_PrepareExtendingFace", 99, [&] {
        AX_CHECK(pvzFaceData);
        AX_CHECK(pvzIntTry);
        pvzFaceData->clear();
        pvzIntTry->clear();
        const size_t nEdge0 = vzEdge.size();
        AX_CHECK(nEdge0 > 0);
        AX_CHECK(vpzFace.size() == nEdge0);
        // Compared by vertex identity: ends at the same place but with two different vertices make
        // an open chain, while a single edge that starts and ends at one vertex makes a closed
        // one.
        const bool bOpen = vzEdge.back().GetEndVertex() != vzEdge.front().GetStartVertex();

        AX_ELEMENT* pzRunFace = nullptr;
        for (size_t i = 0; i < nEdge0; ++i) {
            // The test on i makes the first edge open a run even if its face is null, which would
            // otherwise equal the initial pzRunFace.
            if (i > 0 && vpzFace[i] == pzRunFace) {
                AX_CHECK(!pvzFaceData->empty());
                pvzFaceData->back().AddEdge(vzEdge[i]);
                continue;
            }
            pvzFaceData->emplace_back(vpzFace[i]);
            pvzFaceData->back().AddEdge(vzEdge[i]);
            pzRunFace = vpzFace[i];
        }

        // Extending faces point into this vector: it must never grow past
        // what is reserved here (one more position per extending face can
        // be added later).
        const size_t n = pvzFaceData->size();
        // With three extending faces, room is made for 8 positions. An open chain uses 4 of them
        // and a closed one 3, so at least one further position per extending face still fits.
        pvzIntTry->reserve(2 * n + 2);
        for (size_t k = 0; k < n; ++k) {
            // In a closed chain the last extending face precedes the first. If there is just one,
            // it is its own predecessor, and both its sides get the same position.
            KtpExtendingFace* pzPred = k > 0 ? &(*pvzFaceData)[k - 1] : (bOpen ? nullptr : &pvzFaceData->back());
            KtpExtendingFace* pzThis = &(*pvzFaceData)[k];
            pvzIntTry->emplace_back(pzPred, pzThis);
            KtpIntTryPos* pzPos = &pvzIntTry->back();
            if (pzPred != nullptr)
                pzPred->SetIntTryPos(1, pzPos);
            pzThis->SetIntTryPos(0, pzPos);
        }
        // The loop above makes the position before each extending face, so an open chain still
        // lacks the one behind its last, which has no successor.
        if (bOpen) {
            pvzIntTry->emplace_back(&pvzFaceData->back(), nullptr);
            pvzFaceData->back().SetIntTryPos(1, &pvzIntTry->back());
        }
        if (pbOpen != nullptr)
            *pbOpen = bOpen;
        return 0;
    });
}

// Bridges over pzFace by joining the extending faces before and behind it at one new position.
// Code 0 with *pbAdded false means that there is no neighbour, that the neighbours' surfaces do
// not meet, or that the test for this failed and was logged as a warning. pzFace keeps its own old
// positions.
int ax_CreateNewIntTryPosAndUpdateNeighborFace(KtpExtendingFace* pzFace, bool* pbAdded,
                                               std::vector<KtpIntTryPos>* pvzIntTry)
{
    static const char* const NAME = "ax_CreateNewIntTryPosAndUpdateNeighborFace";
    return KXU_GUARD_RC(NAME, 99, [&] {
        AX_CHECK(pbAdded != 0);
        AX_CHECK(pvzIntTry != 0);
        AX_CHECK(pzFace != 0);
        *pbAdded = false;
        KtpIntTryPos* apzOld[2] = {pzFace->GetIntTryPos(0), pzFace->GetIntTryPos(1)};
        // The neighbour before is on side 0 of the first position, the one behind on side 1 of the
        // second. Either is null at the end of an open chain.
        KtpExtendingFace* apzNeighbor[2] = {apzOld[0] != nullptr ? apzOld[0]->GetExtendingFace(0) : nullptr,
                                            apzOld[1] != nullptr ? apzOld[1]->GetExtendingFace(1) : nullptr};
        // Just two neighbours on different faces need surfaces that meet. A single neighbour, or
        // two on the same face, go on without the test.
        if (apzNeighbor[0] != nullptr && apzNeighbor[1] != nullptr &&
            apzNeighbor[0]->GetFace() != apzNeighbor[1]->GetFace()) {
            const KtpIntTryPos* const apzPos[2] = {apzOld[0], apzOld[1]};
            const KtpExtendingFace* const apzPair[2] = {apzNeighbor[0], apzNeighbor[1]};
            bool bIntersect = false;
            if (int iRc = st_CheckIntersectionBetweenNeighborSurfPair(apzPos, apzPair, &bIntersect)) {
                ax_Warn(NAME, iRc, "st_CheckIntersectionBetweenNeighborSurfPair");
                return 0;
            }
            if (!bIntersect)
                return 0;
        }
        if (apzNeighbor[0] == nullptr && apzNeighbor[1] == nullptr)
            return 0;
        // The new position must fit the room reserved: the extending faces
        // point into the vector.
        AX_CHECK(pvzIntTry->size() < pvzIntTry->capacity());

        // The room in the vector is checked before this loop, so a full vector fails while the
        // neighbours' loops are still unchanged.
        for (int i = 0; i < 2; ++i) {
            KtpExtendingFace* pzNeighbor = apzNeighbor[i];
            if (pzNeighbor == nullptr)
                continue;
            int iDirInLoop = 0;
            if (pzNeighbor->GetTrimmingDir(&iDirInLoop, nullptr) != 0)
                AX_RAISE("GetTrimmingDir");
            AX_ELEMENT* pzIntEdge = apzOld[i]->GetIntEdge();
            // A position without an intersection edge leaves this neighbour's loop alone, but the
            // neighbour is still linked to the new position below.
            if (pzIntEdge == nullptr)
                continue;
            AX_ELEMENT* pzRef = i == 0 ? apzOld[0]->GetPrevRefEdge() : apzOld[1]->GetNextRefEdge();
            // The junction lies at the chain end of the neighbour before and at the chain start of
            // the one behind. With trimming direction 1 the edge therefore goes after the first
            // one's reference edge and before the second one's; with -1 the places are swapped.
            const bool bBefore = i == 0 ? iDirInLoop != 1 : iDirInLoop == 1;
            st_InsertEdgeToFace(pzIntEdge, bBefore, pzRef, pzNeighbor->GetFace());
        }

        // The two old positions stay in the vector, because removing them would shift the elements
        // that extending faces point to. In a closed chain of two, both neighbours are the same
        // extending face, and it gets the new position on both sides.
        pvzIntTry->emplace_back(apzNeighbor[0], apzNeighbor[1]);
        KtpIntTryPos* pzNew = &pvzIntTry->back();
        if (apzNeighbor[0] != nullptr)
            apzNeighbor[0]->SetIntTryPos(1, pzNew);
        if (apzNeighbor[1] != nullptr)
            apzNeighbor[1]->SetIntTryPos(0, pzNew);
        for (KtpExtendingFace* pzNeighbor : apzNeighbor) {
            if (pzNeighbor == nullptr)
                continue;
            // Earlier trimming results belong to the old junctions, so they are dropped and the
            // status is set back along with them.
            pzNeighbor->SetTrimEdges({});
            pzNeighbor->SetTrimStatus(KtpExtendingFace::TRIM_STATUS_UNDETERMINED);
        }
        *pbAdded = true;
        return 0;
    });
}
