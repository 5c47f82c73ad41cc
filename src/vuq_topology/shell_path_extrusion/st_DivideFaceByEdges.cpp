/*
 * Divides a face along free edges and appends the pieces to the caller's list. The free edges are
 * united with the boundary, then filtered until only those that really run through the face
 * remain, and these drive the division; a second pass splits pieces at spike edges. Uniting and
 * dividing replace edges, so element groups and edge sequences held in the body carry the free
 * edges, seams and chains across the steps and are read back afterwards. If nothing divides the
 * face, the face itself is the single result and no chains are handed out.
 */
#include "vuq_topology/shell_path_extrusion/st_DivideFaceAtSilhouetteLine.h"

#include "vuq_topology/edge_sequence/KtpEdgeSequence.h"
#include "vuq_topology/edge_sequence/KtpTempElementGroup.h"
#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_topology/shell_path_extrusion/ax_ClassifyEdgesIntoEdgeGraphs.h"
#include "vuq_topology/shell_path_extrusion/ax_DivideFaceByFFIEdges.h"
#include "vuq_topology/shell_path_extrusion/ax_DivideFaceBySpikeEdge.h"
#include "vuq_topology/wireframe_faces/ax_UniteWireFrame.h"

#include "gr_geometry/routines/intersection/GrgGeometryRoutines.h"
#include "gr_geometry/routines/intersection/ax_mkuvc2.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_element/brep_edit/create_delete/ax_CollectAllEdgeInFaces.h"
#include "vuq_element/brep_edit/create_delete/ax_VertexSurfGap.h"
#include "vuq_element/factory/KelAutoTempElement.h"
#include "vuq_element/factory/st_ElementIdOrder.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_heal/primitives/vertex_terminal/hl_FitEdgeTermsInFace.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_uv/ax_CalcBoundaryFlagBy2DCrv.h"
#include "vuq_uv/query/ax_CheckLoopIncludeUVPnt.h"

#include "mox_utility/base/KxuGuard.h"
#include "mox_utility/base/KxuMemory.h"
#include "nurbs/zb/zb_record.h"
#include "nurbs/zb/er_stack.h"

#include <memory>
#include <set>

namespace {

using st_ElementGroup = KtpTempElementGroup<AX_ELEMENT*>;

struct CurveFree {
    void operator()(NW_CURVE* p) const { nwFreNbs(&p); }
};
using CurvePtr = std::unique_ptr<NW_CURVE, CurveFree>;

void st_FreeCounts(int** panCount)
{
    void* pv = *panCount;
    ax_free(&pv);
    *panCount = nullptr;
}

// Reads the members the group has at the time of the call, which can differ from those it was
// created with.
std::vector<AX_ELEMENT*> st_Members(const st_ElementGroup::Ptr& pGroup)
{
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    st_ElementGroup::GetAllElement(pGroup.Get(), &n, &apz);
    return st_Take(n, apz);
}

// The edge graphs as vectors; the graph arrays are freed.
std::vector<std::vector<AX_ELEMENT*>> st_EdgeGraphs(std::vector<AX_ELEMENT*> vEdge)
{
    int nGraph = 0;
    int* anSize = nullptr;
    AX_ELEMENT*** aapzGraph = nullptr;
    const int iRc = ax_ClassifyEdgesIntoEdgeGraphs(static_cast<int>(vEdge.size()), vEdge.data(), &nGraph, &anSize,
                                                   &aapzGraph);
    std::vector<std::vector<AX_ELEMENT*>> vv;
    // Each inner array is freed before the outer one that holds its address, and the status is
    // tested only after everything is freed, so a failed call leaves no arrays behind.
    for (int i = 0; aapzGraph != nullptr && i < nGraph; ++i) {
        if (iRc == 0 && anSize != nullptr && aapzGraph[i] != nullptr)
            vv.emplace_back(aapzGraph[i], aapzGraph[i] + anSize[i]);
        MogFreeMemory(&aapzGraph[i]);
    }
    MogFreeMemory(&aapzGraph);
    MogFreeMemory(&anSize);
    if (iRc != 0)
        AX_RAISE("ax_ClassifyEdgesIntoEdgeGraphs");
    return vv;
}

// A free edge divides the face only when its UV curve can be made and runs
// along no side of the surface's parameter rectangle.
bool st_IsInnerEdge(const double adTol[3], const GrgGeometryRoutines& zCtx, AX_ELEMENT* pzEdge,
                    NF_SURFACE* pzSurface)
{
    NW_CURVE* pzCurve = nullptr;
    if (ax_GetEdgeGeometryPtr(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
        AX_RAISE("ax_GetEdgeGeometryPtr");
    NW_CURVE* pzUvRaw = nullptr;
    const int iMake = ax_mkuvc2(&zCtx, adTol, adTol[2], 0, 1, 0, pzCurve, pzSurface, &pzUvRaw, nullptr, nullptr,
                                nullptr);
    // The raw curve gets its owner before the status is looked at, so it is freed on the failing
    // path too.
    CurvePtr pzUv(pzUvRaw);
    // A missing UV curve or boundary flag rules the edge out but is no error of the division, so
    // the error stack is cleared before going on.
    if (iMake != 0 || !pzUv) {
        erClear();
        return false;
    }
    int iFlag = 0;
    if (ax_CalcBoundaryFlagBy2DCrv(adTol, adTol[2], 0, pzUv.get(), pzSurface, &iFlag, nullptr, nullptr) != 0) {
        erClear();
        return false;
    }
    return iFlag == 0 || iFlag == -1;
}

} // namespace

// The free edges are joined with the face's boundary into one wire frame
// first, so that each of them ends on a vertex of the boundary or of another
// free edge; only then can the walk of the division close its loops.
int st_DivideFaceByEdges(const double adTol[3], AX_ELEMENT* pzFace, const std::vector<AX_ELEMENT*>& vFreeEdge,
                         int iMode, std::vector<AX_ELEMENT*>* pvpzDividedFace,
                         std::vector<vuq::KtpDirectedEdge>* pvDirectedEdge)
{
    return KXU_GUARD_RC("st_DivideFaceByEdges", 99, [&] {
        KXU_ASSERT(pvpzDividedFace);
        KXU_ASSERT(adTol != 0 && pzFace != 0);
        double dTol0 = 0.0;
        if (ax_GetTolByIndex(0, &dTol0) != 0)
            AX_RAISE("ax_GetTolByIndex");
        // The result list is appended to and never cleared, so what the caller already had in it
        // stays in front.
        if (vFreeEdge.empty()) {
            pvpzDividedFace->push_back(pzFace);
            return 0;
        }

        // The group is created before the uniting and read back after it, because vFreeEdge may by
        // then name edges that have been broken up or replaced.
        const st_ElementGroup::Ptr pFree =
            st_ElementGroup::Create(static_cast<int>(vFreeEdge.size()), vFreeEdge.data());

        int nFaceEdge = 0;
        AX_ELEMENT** apzFaceEdge = nullptr;
        int* anUse = nullptr;
        if (ax_CollectAllEdgeInFacesWithCounter(1, &pzFace, &nFaceEdge, &apzFaceEdge, &anUse) != 0) {
            // After a failure the array is passed on with a count of zero, so no element is read
            // from it.
            st_Take(0, apzFaceEdge);
            st_FreeCounts(&anUse);
            AX_RAISE("ax_CollectAllEdgeInFacesWithCounter");
        }
        // An edge that one face uses more than once is a seam, like the line where a full cylinder
        // closes on itself. Seams are noted now, while the counts still match the edges, and kept
        // in a group so that they can be recognised after the divisions.
        std::vector<AX_ELEMENT*> vSeam;
        for (int i = 0; i < nFaceEdge; ++i)
            if (anUse != nullptr && anUse[i] > 1)
                vSeam.push_back(apzFaceEdge[i]);
        st_FreeCounts(&anUse);
        std::vector<AX_ELEMENT*> vFaceEdge = st_Take(nFaceEdge, apzFaceEdge);
        st_ElementGroup::Ptr pSeam;
        if (!vSeam.empty())
            pSeam = st_ElementGroup::Create(static_cast<int>(vSeam.size()), vSeam.data());

        NF_SURFACE* pzSurface = nullptr;
        if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
            AX_RAISE("ax_GetFaceSurfGeometryPtr");

        // Chains are kept as edge sequences in the body: the steps below
        // break and replace their edges.
        std::vector<std::unique_ptr<KelAutoTempElement>> vChain;
        {
            std::vector<AX_ELEMENT*> vFree = vFreeEdge;
            KtpUniteResult vvUnited;
            // Only mode 0 passes the face's surface to the uniting; other modes pass null.
            if (ax_UniteWireFrameOf2Groups(adTol, dTol0, static_cast<int>(vFree.size()), vFree.data(),
                                           static_cast<int>(vFaceEdge.size()), vFaceEdge.data(),
                                           iMode == 0 ? pzSurface : nullptr, 1, &vvUnited) != 0)
                AX_RAISE("ax_UniteWireFrameOf2Groups");
            // The temporary owners keep the sequences in the body until this function ends, on
            // success as well as on failure.
            for (const std::vector<vuq::KtpDirectedEdge>& vChainEdge : vvUnited)
                vChain.push_back(std::make_unique<KelAutoTempElement>(
                    vuq::KtpEdgeSequence(vChainEdge).CreateEdgeSequenceAttr()));
        }

        if (hl_FitEdgeTermsInFace(pzFace) != 0)
            AX_RAISE("hl_FitEdgeTermsInFace");

        // Uniting may have broken boundary edges where free edges meet them, so the edges and the
        // surface pointer fetched earlier are not used any further.
        vFaceEdge = st_Collect("ax_CollectAllEdgeInFace", [&](int* pn, AX_ELEMENT*** papz) {
            return ax_CollectAllEdgeInFace(pzFace, pn, papz);
        });
        if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
            AX_RAISE("ax_GetFaceSurfGeometryPtr");
        const GrgGeometryRoutines zCtx(ax_GetModel());
        st_ElementIdSet zCandidate;
        for (AX_ELEMENT* pzEdge : st_Members(pFree)) {
            int nUser = 0;
            AX_ELEMENT** apzUser = nullptr;
            if (ax_GetEdgeAllFace(pzEdge, &nUser, &apzUser) != 0) {
                st_Take(0, apzUser);
                AX_RAISE("ax_GetEdgeAllFace");
            }
            // Only the count matters here; the call takes over the array and its result is
            // dropped.
            st_Take(nUser, apzUser);
            // Joined into the boundary already.
            if (nUser >= 1)
                continue;
            if (st_IsInnerEdge(adTol, zCtx, pzEdge, pzSurface))
                zCandidate.insert(pzEdge);
        }

        // Islands of free edges outside the face do not divide it.
        std::vector<AX_ELEMENT*> vGraphInput = vFaceEdge;
        // Boundary edges and candidates are sorted into graphs together. After the uniting, a
        // candidate that touches the boundary shares a graph with it, so a graph made of
        // candidates alone is an island. A square with a separate loop of four edges gives two
        // graphs, and only the loop is tested.
        vGraphInput.insert(vGraphInput.end(), zCandidate.begin(), zCandidate.end());
        for (const std::vector<AX_ELEMENT*>& vGraph : st_EdgeGraphs(vGraphInput)) {
            bool bCandidatesOnly = !vGraph.empty();
            for (AX_ELEMENT* pzEdge : vGraph)
                bCandidatesOnly = bCandidatesOnly && zCandidate.count(pzEdge) != 0;
            if (!bCandidatesOnly)
                continue;
            // One vertex decides for the whole island: it has no connection to the boundary, so it
            // lies either entirely inside or entirely outside.
            AX_ELEMENT* pzStart = nullptr;
            if (ax_GetEdgeStartVertex(vGraph.front(), &pzStart) != 0 || pzStart == nullptr)
                AX_RAISE("ax_GetEdgeStartVertex");
            double dGap = 0.0;
            double adUv[2] = {0, 0};
            if (ax_GetVertexSurfGap2(pzStart, pzFace, &dGap, adUv) != 0)
                AX_RAISE("ax_GetVertexSurfGap2");
            int iIn = 0;
            if (ax_CheckUvPntIsInFaceRoughly(adTol, adUv, pzFace, &iIn) != 0)
                AX_RAISE("ax_CheckUvPntIsInFaceRoughly");
            // An island inside the face stays a candidate, since it cuts out a hole and the piece
            // that fills it: a 4 by 4 loop in a 10 by 10 square gives areas 84 and 16.
            if (iIn == 0)
                for (AX_ELEMENT* pzEdge : vGraph)
                    zCandidate.erase(pzEdge);
        }
        // All free edges have become boundary, run along a side of the parameter rectangle or lie
        // outside, so the face is returned whole.
        if (zCandidate.empty()) {
            pvpzDividedFace->push_back(pzFace);
            return 0;
        }

        const std::vector<AX_ELEMENT*> vDividing(zCandidate.begin(), zCandidate.end());
        AX_ELEMENT* pzWork = pzFace;
        bool bDivided = false;
        std::vector<AX_ELEMENT*> vResult;
        if (ax_DivideFaceByEdges(adTol, dTol0, &pzWork, static_cast<int>(vDividing.size()), vDividing.data(),
                                 &bDivided, &vResult) != 0)
            AX_RAISE("ax_DivideFaceByEdges");
        // An empty piece list means that the face in pzWork is the only piece; it still has to go
        // through the spike division below.
        if (vResult.empty() && pzWork != nullptr)
            vResult.push_back(pzWork);
        // A cut that does not separate a piece, such as a bridge from the boundary to a hole,
        // leaves a slit in it. The spike division then replaces the piece by its parts: in the
        // square with a bridged 4 by 4 hole, the ring of 84 becomes two pieces of 42. Without a
        // spike the piece is kept unchanged.
        for (AX_ELEMENT* pzPiece : vResult) {
            AX_ELEMENT* pzSpike = pzPiece;
            int bSpike = 0;
            int nSpike = 0;
            AX_ELEMENT** apzSpike = nullptr;
            if (ax_DivideFaceBySpikeEdge(&pzSpike, &bSpike, &nSpike, &apzSpike) != 0) {
                st_Take(0, apzSpike);
                AX_RAISE("ax_DivideFaceBySpikeEdge");
            }
            const std::vector<AX_ELEMENT*> vSpike = st_Take(nSpike, apzSpike);
            if (bSpike != 0)
                pvpzDividedFace->insert(pvpzDividedFace->end(), vSpike.begin(), vSpike.end());
            else
                pvpzDividedFace->push_back(pzPiece);
        }

        // The chains are read last so that they show the edges as the divisions left them. They
        // also hold free edges that were dropped as lying outside the face, but not the cuts added
        // by the spike division.
        if (pvDirectedEdge != nullptr)
            for (const std::unique_ptr<KelAutoTempElement>& pChain : vChain) {
                // A sequence can itself disappear during the divisions, and then there is nothing
                // to read.
                if (pChain->Get() == nullptr)
                    continue;
                const vuq::KtpEdgeSequence zSequence(pChain->Get());
                for (int i = 0; i < zSequence.CountEdge(); ++i) {
                    const vuq::KtpDirectedEdge zEdge = zSequence.GetDirectedEdge(i);
                    // An edge the divisions deleted bounds no piece.
                    if (!zEdge.IsValid())
                        continue;
                    // Seams came into the chains with the boundary but are left out here. The
                    // group is null when the face has no seam, and then each valid edge passes.
                    if (!pSeam || !pSeam->IsInclude(zEdge.GetEdge()))
                        pvDirectedEdge->push_back(zEdge);
                }
            }
        return 0;
    });
}
