/*
 * Turns the uv-curve records of SLoops into STEdges and joins the ends of neighbouring SEdges at
 * common SVertices. A record is cut into runs of uv-curves on the same SEdge, each run becoming
 * one STEdge; other functions then go round an SLoop pair by pair, let two ends share an SVertex
 * or, when forced, put a degenerate SEdge between two touching ones, and finally give degenerate
 * SEdges the SVertex of their predecessor. The internal helpers raise on failure, and the public
 * functions wrap them in the guard frame. New elements are registered with a small owner object
 * that deletes them again unless Keep() is reached.
 */
#include "vuq_sbrep/st_ShellSbrepConnect.h"

#include "vuq_sbrep/ax_CreateShellSbrepStructure.h"
#include "vuq_sbrep/ax_HandleSEdge.h"
#include "vuq_sbrep/ax_HandleSFace.h"
#include "vuq_sbrep/ax_HandleSLoop.h"
#include "vuq_sbrep/ax_HandleSTEdge.h"
#include "vuq_sbrep/ax_HandleSVertex.h"
#include "vuq_sbrep/st_SbrepArray.h"
#include "vuq_sbrep/st_SbrepGuard.h"
#include "vuq_sbrep/st_ShellSbrepTerminal.h"

#include "vuq_sbrep/KsbInchostSLoopPtr.h"

#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTFaceData.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_GetRelatedFeatureAttr.h"
#include "vuq_topology/edge_sequence/ax_ClassifyEdgesIntoEdgeLoops.h"
#include "vuq_element/brep_edit/create_delete/ax_getdir.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

namespace {

// The answer of st_CompleteSVertexConnectionInSLoop for an SLoop without a non-degenerate SEdge.
// It differs from the shared result codes 0, -1 and 99, so it stands out in the log.
enum : int { ST_RC_ALL_DEGENERATE = 1 };

// What one connection call made: deleted again unless kept, so a call
// that fails half-way leaves no bridge or SVertex of its own behind.
class st_MadeSElements {
public:
    st_MadeSElements() = default;
    st_MadeSElements(const st_MadeSElements&) = delete;
    st_MadeSElements& operator=(const st_MadeSElements&) = delete;
    // Runs on normal return and while an exception passes through. The delete calls' results are
    // not turned into a raise, since an exception leaving a destructor during unwinding would end
    // the program. The SEdge goes before the SVertex.
    ~st_MadeSElements()
    {
        if (m_pzSEdge != nullptr)
            ax_DeleteSEdge(1, 1, 1, 0, &m_pzSEdge);
        if (m_pzSVertex != nullptr)
            ax_DeleteSVertex(0, &m_pzSVertex);
    }
    void MadeSEdge(AX_ELEMENT* pz) { m_pzSEdge = pz; }
    void MadeSVertex(AX_ELEMENT* pz) { m_pzSVertex = pz; }
    // Forgets the elements without deleting them. It must come after the last step that can raise;
    // called earlier, a later failure would leave the new elements in the body.
    void Keep()
    {
        m_pzSEdge = nullptr;
        m_pzSVertex = nullptr;
    }

private:
    // One slot of each kind is enough, because a single connection makes at most one bridge or one
    // SVertex. A second registration would overwrite the first and lose it.
    AX_ELEMENT* m_pzSEdge = nullptr;
    AX_ELEMENT* m_pzSVertex = nullptr;
};

// The outcome of a connection.
struct st_Link {
    // Three outcomes are possible: not connected; connected without a bridge, when both ends share
    // one SVertex; and connected with a bridge. A bridge that is set implies bConnected once the
    // helpers have returned.
    bool bConnected = false;
    AX_ELEMENT* pzBridge = nullptr;
    int eDir = 0;
};

// A null result is not an error here; callers read it as an end that has no SVertex yet.
AX_ELEMENT* st_EndSVertex(AX_ELEMENT* pzSEdge, int eEnd)
{
    AX_ELEMENT* pz = nullptr;
    AX_SBREP_CALL("ax_GetSEdgeSVertex", ax_GetSEdgeSVertex(pzSEdge, eEnd, nullptr, &pz));
    return pz;
}

std::vector<AX_ELEMENT*> st_Candidates(AX_ELEMENT* pzSEdge, int eEnd)
{
    st_SbrepBlock<AX_ELEMENT*> z;
    AX_SBREP_CALL("st_SearchSEdgeNeighborSVertex", st_SearchSEdgeNeighborSVertex(pzSEdge, eEnd, z.Count(), z.Out()));
    // The values are copied before the block frees its array. An empty list gives an empty vector,
    // as Size() is 0 for a null array.
    return std::vector<AX_ELEMENT*>(z.Get(), z.Get() + z.Size());
}

std::vector<std::pair<AX_ELEMENT*, int>> st_Joining(AX_ELEMENT* pzA, AX_ELEMENT* pzB, int eSelect)
{
    st_SbrepBlock<AX_ELEMENT*> zSEdge;
    st_SbrepBlock<int> zDir;
    AX_SBREP_CALL("st_CollectConnectingSEdgeBetweenTwoSVertices",
                  st_CollectConnectingSEdgeBetweenTwoSVertices(pzA, pzB, eSelect, zSEdge.Count(), zSEdge.Out(),
                                                               zDir.Out()));
    std::vector<std::pair<AX_ELEMENT*, int>> v;
    // The count was received through zSEdge alone. zDir.Size() stays 0 although its array is
    // filled, so it must not be used as a bound.
    for (int i = 0; i < zSEdge.Size(); ++i)
        v.emplace_back(zSEdge[i], zDir[i]);
    return v;
}

// A degenerate SEdge between two different SVertices: the first joining
// one with its direction from pzFrom, else a new one from pzFrom when the
// two touch. False when neither.
bool st_Bridge(AX_ELEMENT* pzBody, AX_ELEMENT* pzFrom, AX_ELEMENT* pzTo, st_MadeSElements& zMade, st_Link& zLink)
{
    // An existing degenerate SEdge is reused first, which keeps repeated calls from stacking up
    // bridges between the same two SVertices. It is not registered in zMade, so a later failure
    // does not delete it.
    const std::vector<std::pair<AX_ELEMENT*, int>> v = st_Joining(pzFrom, pzTo, ST_JOIN_DEGENERATE);
    if (!v.empty()) {
        zLink.pzBridge = v[0].first;
        zLink.eDir = v[0].second;
        return true;
    }
    int bContiguous = 0;
    AX_SBREP_CALL("ax_CheckTwoSVerticesContiguity", ax_CheckTwoSVerticesContiguity(pzFrom, pzTo, &bContiguous));
    if (bContiguous == 0)
        return false;
    AX_ELEMENT* pzBridge = nullptr;
    AX_SBREP_CALL("ax_InsertDegenSEdgeBetweenSVertices",
                  ax_InsertDegenSEdgeBetweenSVertices(pzBody, pzFrom, pzTo, &pzBridge));
    // Registered at once, so a raise in the caller's next step removes the new bridge again.
    zMade.MadeSEdge(pzBridge);
    zLink.pzBridge = pzBridge;
    zLink.eDir = AX_SBREP_DIR_ALONG;
    return true;
}

// The same SVertex on both sides is already a connection, forced or not. Different ones are joined
// just when fForced is non-zero, and then through a bridge running from pzS0 to pzS1.
st_Link st_TwoSVertices(AX_ELEMENT* pzBody, AX_ELEMENT* pzS0, AX_ELEMENT* pzS1, int fForced,
                        st_MadeSElements& zMade)
{
    st_Link z;
    if (pzS0 == pzS1)
        z.bConnected = true;
    else if (fForced != 0)
        z.bConnected = st_Bridge(pzBody, pzS0, pzS1, zMade, z);
    return z;
}

// Gives the open end of an SEdge its SVertex and links it to pzSVertex. When it returns
// unconnected, the SEdge's end has not been touched.
st_Link st_SEdgeToSVertex(AX_ELEMENT* pzBody, AX_ELEMENT* pzSEdge, int eEnd, AX_ELEMENT* pzSVertex, int fForced,
                          st_MadeSElements& zMade)
{
    st_Link z;
    const std::vector<AX_ELEMENT*> vCandidate = st_Candidates(pzSEdge, eEnd);
    // With no candidate there is nothing to attach to, and with two or more the choice would be
    // arbitrary; both leave the end open.
    if (vCandidate.size() != 1)
        return z;
    if (vCandidate[0] != pzSVertex) {
        // The candidate is a different SVertex, so the two need a bridge, which is led from the
        // given SVertex to the candidate.
        if (fForced == 0 || !st_Bridge(pzBody, pzSVertex, vCandidate[0], zMade, z))
            return z;
    }
    // The end gets its own candidate, also in the bridged case; pzSVertex is then reached through
    // the bridge.
    AX_SBREP_CALL("ax_SetSEdgeSVertex", ax_SetSEdgeSVertex(pzSEdge, eEnd, vCandidate[0]));
    z.bConnected = true;
    return z;
}

AX_ELEMENT* st_BodyOfSEdge(AX_ELEMENT* pzSEdge)
{
    AX_ELEMENT* pz = nullptr;
    AX_SBREP_CALL("ax_GetSEdgeBody", ax_GetSEdgeBody(pzSEdge, &pz));
    return pz;
}

// Splits into cases by which of the two ends already has an SVertex: both, one, or neither.
// Whatever the case, a bridge's direction is worked out again at the end, because the cases build
// bridges from different sides.
st_Link st_TwoSEdges(AX_ELEMENT* pzBody, AX_ELEMENT* pzSEdge0, int eEnd0, AX_ELEMENT* pzSEdge1, int eEnd1,
                     int fForced, st_MadeSElements& zMade)
{
    if (pzBody == nullptr) {
        // Without a given body the SEdges' own is used, and both must belong to the same one;
        // SEdges of different bodies cannot be bridged.
        pzBody = st_BodyOfSEdge(pzSEdge0);
        if (pzBody == nullptr || pzBody != st_BodyOfSEdge(pzSEdge1))
            AX_RAISE("invalid bridge");
    }
    AX_ELEMENT* pzS0 = st_EndSVertex(pzSEdge0, eEnd0);
    AX_ELEMENT* pzS1 = st_EndSVertex(pzSEdge1, eEnd1);
    st_Link z;
    if (pzS0 != nullptr && pzS1 != nullptr) {
        z = st_TwoSVertices(pzBody, pzS0, pzS1, fForced, zMade);
    } else if (pzS0 != nullptr) {
        z = st_SEdgeToSVertex(pzBody, pzSEdge1, eEnd1, pzS0, fForced, zMade);
    } else if (pzS1 != nullptr) {
        // Here the known SVertex belongs to SEdge1, so a new bridge starts on that side and runs
        // opposite to the order of the arguments.
        z = st_SEdgeToSVertex(pzBody, pzSEdge0, eEnd0, pzS1, fForced, zMade);
    } else {
        // Both ends are open. They are joined if each has exactly one candidate; if neither has
        // any, a contact vertex is tried. Mixed counts, such as 1 and 0 or 2 and 1, stay
        // unconnected.
        const std::vector<AX_ELEMENT*> v0 = st_Candidates(pzSEdge0, eEnd0);
        const std::vector<AX_ELEMENT*> v1 = st_Candidates(pzSEdge1, eEnd1);
        if (v0.size() == 1 && v1.size() == 1) {
            z = st_TwoSVertices(pzBody, v0[0], v1[0], fForced, zMade);
            // The ends are written after the SVertices proved connectable, so a refused connection
            // leaves both ends open.
            if (z.bConnected) {
                AX_SBREP_CALL("ax_SetSEdgeSVertex", ax_SetSEdgeSVertex(pzSEdge0, eEnd0, v0[0]));
                AX_SBREP_CALL("ax_SetSEdgeSVertex", ax_SetSEdgeSVertex(pzSEdge1, eEnd1, v1[0]));
            }
        } else if (v0.empty() && v1.empty()) {
            st_SbrepBlock<AX_ELEMENT*> zVertex;
            AX_SBREP_CALL("st_GetTwoSEdgesContactVertices",
                          st_GetTwoSEdgesContactVertices(pzSEdge0, eEnd0, pzSEdge1, eEnd1, zVertex.Count(),
                                                         zVertex.Out()));
            // A new SVertex is made on the first contact vertex and given to both ends. This needs
            // no bridge and happens whether or not fForced is set.
            if (zVertex.Size() > 0) {
                AX_ELEMENT* pzSVertex = nullptr;
                AX_SBREP_CALL("ax_CreateEmptySVertex", ax_CreateEmptySVertex(pzBody, &pzSVertex));
                // Registered before it is filled, since each of the following three calls may
                // raise.
                zMade.MadeSVertex(pzSVertex);
                AX_SBREP_CALL("ax_UpdateSVertexBrepByVertex", ax_UpdateSVertexBrepByVertex(pzSVertex, zVertex[0]));
                AX_SBREP_CALL("ax_SetSEdgeSVertex", ax_SetSEdgeSVertex(pzSEdge0, eEnd0, pzSVertex));
                AX_SBREP_CALL("ax_SetSEdgeSVertex", ax_SetSEdgeSVertex(pzSEdge1, eEnd1, pzSVertex));
                z.bConnected = true;
            }
        }
    }
    if (z.pzBridge != nullptr) {
        // The STEdge of the bridge leads from SEdge0's SVertex to SEdge1's,
        // whichever way the bridge itself was made or found.
        AX_ELEMENT* pzStart = nullptr;
        AX_ELEMENT* pzEnd = nullptr;
        AX_SBREP_CALL("ax_GetSEdgeSVertices", ax_GetSEdgeSVertices(z.pzBridge, &pzStart, &pzEnd));
        // Read again here, because the end of SEdge0 may have received its SVertex just above.
        const AX_ELEMENT* pzFrom = st_EndSVertex(pzSEdge0, eEnd0);
        // For example, when only SEdge1 had an SVertex S and SEdge0's candidate was C, a new
        // bridge starts at S. SEdge0's SVertex is C, not the start, so the direction becomes
        // AGAINST.
        z.eDir = pzStart == pzFrom ? AX_SBREP_DIR_ALONG : AX_SBREP_DIR_AGAINST;
    }
    return z;
}

// Each out-pointer may be null. The direction is written only together with the bridge: a caller
// that passes peBridgeDir but no ppzBridge finds its variable unchanged. Without a bridge, null
// and 0 are handed out.
void st_HandOut(const st_Link& z, AX_ELEMENT** ppzBridge, int* peBridgeDir, int* pbConnected)
{
    if (ppzBridge != nullptr) {
        *ppzBridge = z.pzBridge;
        if (peBridgeDir != nullptr)
            *peBridgeDir = z.eDir;
    }
    if (pbConnected != nullptr)
        *pbConnected = z.bConnected ? 1 : 0;
}

bool st_IsDegenerateSEdge(AX_ELEMENT* pzSEdge)
{
    int eType = AX_SEDGE_TYPE_NONE;
    AX_SBREP_CALL("ax_GetSEdgeType", ax_GetSEdgeType(pzSEdge, &eType));
    return eType == AX_SEDGE_TYPE_DEGENERATE;
}

AX_ELEMENT* st_SEdgeOf(AX_ELEMENT* pzSTEdge)
{
    AX_ELEMENT* pz = nullptr;
    AX_SBREP_CALL("ax_GetSTEdgeSEdge", ax_GetSTEdgeSEdge(pzSTEdge, &pz));
    return pz;
}

// One STEdge to be of the SLoop: the SEdge, the direction against it (0
// for a degenerate SEdge made here) and the record's uv-curves it covers.
struct st_Run {
    // After the first and last run have been merged, iFirst can be greater than iLast; the run
    // then goes over the end of the record and on from index 0.
    AX_ELEMENT* pzSEdge = nullptr;
    int eDir = 0;
    int iFirst = 0;
    int iLast = 0;
};

// What the SLoop pass made, deleted again unless kept.
class st_MadeRuns {
public:
    st_MadeRuns() = default;
    st_MadeRuns(const st_MadeRuns&) = delete;
    st_MadeRuns& operator=(const st_MadeRuns&) = delete;
    // The STEdges go first because they refer to the SEdges deleted after them.
    ~st_MadeRuns()
    {
        for (AX_ELEMENT*& pz : m_vSTEdge)
            ax_DeleteSTEdge(1, 1, 1, 0, &pz);
        for (AX_ELEMENT*& pz : m_vSEdge)
            ax_DeleteSEdge(1, 1, 1, 0, &pz);
    }
    void MadeSEdge(AX_ELEMENT* pz) { m_vSEdge.push_back(pz); }
    void MadeSTEdge(AX_ELEMENT* pz) { m_vSTEdge.push_back(pz); }
    // Clearing the lists leaves the destructor nothing to delete. Called once all runs of the
    // SLoop have been added, so an SLoop gets all of its STEdges or, on failure, none of this
    // pass.
    void Keep()
    {
        m_vSTEdge.clear();
        m_vSEdge.clear();
    }

private:
    std::vector<AX_ELEMENT*> m_vSTEdge;
    std::vector<AX_ELEMENT*> m_vSEdge;
};

// The uv-curves and their directions are parallel arrays read with the same index, so their sizes
// must agree. A record without uv-curves passes. Failures raise into the frame of the calling
// function.
void st_CheckRecord(const vuq::KsbInchostSLoopPtr& zRecord)
{
    KXU_CHECK(0 != zRecord.m_pzSLoop);
    KXU_CHECK(zRecord.m_vpzUvc.size() == zRecord.m_veUvcDir.size());
    for (size_t i = 0; i < zRecord.m_vpzUvc.size(); ++i) {
        KXU_CHECK(0 != zRecord.m_vpzUvc[i]);
        KXU_CHECK(ax_IsSbrepDirection(zRecord.m_veUvcDir[i]));
    }
}

bool st_IsDegenerateUvc(AX_ELEMENT* pzUvc)
{
    int iFlag = 0;
    AX_SBREP_CALL("ax_GetUvcCurveDegenFlag", ax_GetUvcCurveDegenFlag(pzUvc, &iFlag));
    // Exactly 1 counts as degenerate; other flag values are treated as ordinary curves.
    return iFlag == 1;
}

// The SEdge the record's uv-curve i runs into, with its direction; null
// for none.
std::pair<AX_ELEMENT*, int> st_RelatedSEdge(const vuq::KsbInchostSLoopPtr& zRecord, size_t i)
{
    std::pair<AX_ELEMENT*, int> z(nullptr, 0);
    AX_SBREP_CALL("st_GetBoundaryUvcRelatedSEdge",
                  st_GetBoundaryUvcRelatedSEdge(zRecord.m_vpzUvc[i], zRecord.m_veUvcDir[i], &z.first, &z.second));
    return z;
}

// Null when the face does not carry the attribute, which makes the result usable both as a test
// and as the handle to delete.
AX_ELEMENT* st_NonTargetFillet(AX_ELEMENT* pzFace)
{
    AX_ELEMENT* pzAttr = nullptr;
    AX_SBREP_CALL("sp_GetRelatedNonTargetFilletFaceAttr", sp_GetRelatedNonTargetFilletFaceAttr(pzFace, &pzAttr));
    return pzAttr;
}

// The number of edge loops the edges form.
int st_EdgeLoopCount(std::vector<AX_ELEMENT*> vEdge)
{
    int nLoop = 0;
    int* anSize = nullptr;
    AX_ELEMENT*** aapzLoop = nullptr;
    // The result code is kept and looked at after the arrays are released, so a failing call does
    // not leak what it had already allocated.
    const int iRc =
        ax_ClassifyEdgesIntoEdgeLoops(static_cast<int>(vEdge.size()), vEdge.data(), 0, &nLoop, &anSize, &aapzLoop);
    if (aapzLoop != nullptr)
        for (int i = 0; i < nLoop; ++i) {
            // The inner arrays must be freed before the outer one that holds their addresses.
            // ax_free takes the address of a void pointer, hence the local copy.
            void* pv = aapzLoop[i];
            ax_free(&pv);
        }
    void* pvLoops = aapzLoop;
    ax_free(&pvLoops);
    void* pvSizes = anSize;
    ax_free(&pvSizes);
    if (iRc != 0)
        AX_RAISE("ax_ClassifyEdgesIntoEdgeLoops");
    return nLoop;
}

} // namespace

// Takes the non-target-fillet attribute off a face that meets a neighbour without that attribute
// along edges forming more than one edge loop, when both faces lie on the same surface. The result
// is 0 whether or not the attribute was removed.
int st_CheckInconsistencyOfNontargetFillet(AX_ELEMENT* pzTFace, const st_SbrepConstructionTol& zTol)
{
    return AX_SBREP_GUARD("st_CheckInconsistencyOfNontargetFillet", [&] {
        KXU_CHECK(0 != pzTFace);
        AX_ELEMENT* pzFace = nullptr;
        AX_SBREP_CALL("ax_GetTFaceFace", ax_GetTFaceFace(pzTFace, &pzFace));
        AX_ELEMENT* pzAttr = st_NonTargetFillet(pzFace);
        if (pzAttr == nullptr)
            return AX_SBREP_RC_OK;
        st_SbrepBlock<AX_ELEMENT*> zLoop;
        AX_SBREP_CALL("ax_GetFaceAllLoop", ax_GetFaceAllLoop(pzFace, zLoop.Count(), zLoop.Out()));
        for (int iLoop = 0; iLoop < zLoop.Size(); ++iLoop) {
            int eType = -1;
            AX_SBREP_CALL("ax_GetLoopType", ax_GetLoopType(zLoop[iLoop], &eType));
            // Inner loops are skipped. If the type call left eType at its initial -1, the first
            // loop is taken as the outer one.
            if (eType != AX_LOOP_OUTER && !(iLoop == 0 && eType == -1))
                continue;
            // Collects the edges of the loop under the face on their other side, so the edges
            // shared with one neighbour end up next to each other.
            std::multimap<AX_ELEMENT*, AX_ELEMENT*, KelCompareIdElementPtr> mapNeighbour;
            st_SbrepBlock<AX_ELEMENT*> zUvc;
            AX_SBREP_CALL("ax_GetLoopAllUVc", ax_GetLoopAllUVc(zLoop[iLoop], zUvc.Count(), zUvc.Out()));
            for (int i = 0; i < zUvc.Size(); ++i) {
                AX_ELEMENT* pzEdge = nullptr;
                AX_SBREP_CALL("ax_GetUvcEdge", ax_GetUvcEdge(zUvc[i], &pzEdge));
                AX_ELEMENT* pzPartner = nullptr;
                AX_SBREP_CALL("ax_GetUvcNextInEdge", ax_GetUvcNextInEdge(zUvc[i], &pzPartner));
                // The edge has no second use, so there is no face on its other side.
                if (pzPartner == nullptr || pzPartner == zUvc[i])
                    continue;
                AX_ELEMENT* pzNeighbour = nullptr;
                AX_SBREP_CALL("ax_GetUvcFace", ax_GetUvcFace(pzPartner, &pzNeighbour));
                mapNeighbour.emplace(pzNeighbour, pzEdge);
            }
            for (auto it = mapNeighbour.begin(); it != mapNeighbour.end();) {
                const auto zRange = mapNeighbour.equal_range(it->first);
                // Moves on to the next neighbour before any of the continue statements below; done
                // later, a skipped group would be visited again without end.
                it = zRange.second;
                std::vector<AX_ELEMENT*> vEdge;
                for (auto jt = zRange.first; jt != zRange.second; ++jt)
                    vEdge.push_back(jt->second);
                AX_ELEMENT* pzNeighbour = zRange.first->first;
                // A single edge cannot form two edge loops. A neighbour that carries the attribute
                // itself does not contradict it on this face.
                if (vEdge.size() < 2 || pzNeighbour == nullptr || st_NonTargetFillet(pzNeighbour) != nullptr)
                    continue;
                // The surfaces are compared only if the shared edges fall into two or more edge
                // loops.
                if (st_EdgeLoopCount(vEdge) > 1 &&
                    st_IsFacePairOfSameSurface(zTol.dDistance, zTol.dFilletRadius, pzFace, pzNeighbour)) {
                    // One contradicting neighbour is enough. The function returns right away, as
                    // the attribute no longer exists and must not be deleted twice.
                    AX_SBREP_CALL("ax_delatr", ax_delatr(&pzAttr));
                    return AX_SBREP_RC_OK;
                }
            }
        }
        return AX_SBREP_RC_OK;
    });
}

// Walks the record and joins consecutive uv-curves with the same SEdge and direction into runs,
// then adds one STEdge for each run. With SEdges A, B, B, C, A in one direction the runs are A
// 0-0, B 1-2, C 3-3 and A 4-4; the last is merged into the first, which becomes 4-0, and three
// STEdges result.
int st_AddSLoopAllSEdgesUnderInchostSLoop(const vuq::KsbInchostSLoopPtr& zRecord)
{
    return AX_SBREP_GUARD("st_AddSLoopAllSEdgesUnderInchostSLoop", [&] {
        st_CheckRecord(zRecord);
        st_MadeRuns zMade;
        std::vector<st_Run> vRun;
        const int n = static_cast<int>(zRecord.m_vpzUvc.size());
        for (int i = 0; i < n; ++i) {
            AX_ELEMENT* pzUvc = zRecord.m_vpzUvc[static_cast<size_t>(i)];
            // Skipping does not end the current run. If the same SEdge follows, the run's index
            // range spans the degenerate uv-curve, which is then assigned to the STEdge with the
            // others.
            if (st_IsDegenerateUvc(pzUvc))
                continue;
            std::pair<AX_ELEMENT*, int> zSEdge = st_RelatedSEdge(zRecord, static_cast<size_t>(i));
            // A uv-curve that belongs to no SEdge gets a degenerate one of its own, so the SLoop
            // has no gap there. As each is a new element, two such uv-curves in a row stay two
            // runs.
            if (zSEdge.first == nullptr) {
                _AX_BODY* pzBody = nullptr;
                AX_SBREP_CALL("ax_GetElementBody", ax_GetElementBody(pzUvc, &pzBody));
                AX_ELEMENT* pzDegen = nullptr;
                AX_SBREP_CALL("ax_CreateEmptySEdge",
                              ax_CreateEmptySEdge(pzBody, AX_SEDGE_TYPE_DEGENERATE, &pzDegen));
                // Registered before the update call, which may raise.
                zMade.MadeSEdge(pzDegen);
                AX_SBREP_CALL("ax_UpdateSEdgeDegenerated", ax_UpdateSEdgeDegenerated(pzDegen));
                // Direction 0 marks the SEdge as made here; it is replaced by ALONG when the
                // STEdge is added.
                zSEdge = std::make_pair(pzDegen, 0);
            }
            // The direction must match too: an SEdge passed once along and once against gives two
            // STEdges.
            if (!vRun.empty() && vRun.back().pzSEdge == zSEdge.first && vRun.back().eDir == zSEdge.second)
                vRun.back().iLast = i;
            else
                vRun.push_back(st_Run{zSEdge.first, zSEdge.second, i, i});
        }
        // The loop is a cycle: a last run that continues the first is one
        // run with it, starting where the last began.
        if (vRun.size() > 1 && vRun.back().pzSEdge == vRun.front().pzSEdge &&
            vRun.back().eDir == vRun.front().eDir) {
            // The merged run keeps the first run's iLast. The size test above matters, because a
            // single run is both front and back and would otherwise be removed.
            vRun.front().iFirst = vRun.back().iFirst;
            vRun.pop_back();
        }
        for (const st_Run& zRun : vRun) {
            AX_ELEMENT* pzSTEdge = nullptr;
            // The STEdge of a degenerate SEdge has no sense of its own.
            const int eDir = zRun.eDir == 0 ? AX_SBREP_DIR_ALONG : zRun.eDir;
            AX_SBREP_CALL("ax_AddSLoopSEdge", ax_AddSLoopSEdge(zRecord.m_pzSLoop, zRun.pzSEdge, eDir, &pzSTEdge));
            zMade.MadeSTEdge(pzSTEdge);
            // The STEdge is registered before its uv-curves are assigned, so a failure here
            // deletes it along with those of the earlier runs.
            AX_SBREP_CALL("st_AssignOrientedEdge2STEdge",
                          st_AssignOrientedEdge2STEdge(pzSTEdge, zRecord, zRun.iFirst, zRun.iLast));
        }
        zMade.Keep();
        return AX_SBREP_RC_OK;
    });
}

// Gives the STEdge the uv-curves from iFirst to iLast, both included, wrapping round the end of
// the record when iLast is smaller.
int st_AssignOrientedEdge2STEdge(AX_ELEMENT* pzSTEdge, const vuq::KsbInchostSLoopPtr& zRecord, int iFirst,
                                 int iLast)
{
    return AX_SBREP_GUARD("st_AssignOrientedEdge2STEdge", [&] {
        KXU_CHECK(0 != pzSTEdge);
        st_CheckRecord(zRecord);
        const int n = static_cast<int>(zRecord.m_vpzUvc.size());
        KXU_CHECK(0 <= iFirst && iFirst < n);
        KXU_CHECK(0 <= iLast && iLast < n);
        std::vector<AX_ELEMENT*> vUvc;
        std::vector<int> vDir;
        // With 5 uv-curves, 1 to 2 covers 2 entries, and 4 to 0 covers 5 - 4 + 0 + 1 = 2, namely
        // indices 4 and 0.
        const int nRange = iLast >= iFirst ? iLast - iFirst + 1 : n - iFirst + iLast + 1;
        for (int k = 0; k < nRange; ++k) {
            const size_t i = static_cast<size_t>((iFirst + k) % n);
            int eOwn = 0;
            AX_SBREP_CALL("ax_getdir", ax_getdir(zRecord.m_vpzUvc[i], &eOwn));
            vUvc.push_back(zRecord.m_vpzUvc[i]);
            // The direction stored is relative to the uv-curve's own: a record entry of -1 on a
            // uv-curve whose own direction is 1 gives AGAINST, and equal values give ALONG.
            vDir.push_back(zRecord.m_veUvcDir[i] == eOwn ? AX_SBREP_DIR_ALONG : AX_SBREP_DIR_AGAINST);
        }
        AX_SBREP_CALL("ax_SetSTEdgeAllUVCrvWithDirection",
                      ax_SetSTEdgeAllUVCrvWithDirection(pzSTEdge, static_cast<int>(vUvc.size()), vUvc.data(),
                                                        vDir.data()));
        return AX_SBREP_RC_OK;
    });
}

// Visits each uv-curve with its successor, the last with the first, and tries to attach a sharp
// SEdge's end to the SVertex of a fillet SEdge next to it. Pairs with a degenerate uv-curve or
// without an SEdge on either side are passed over, and a pair that does not connect is no error.
int st_ConnectPriorSEdgesUnderSLoop(const vuq::KsbInchostSLoopPtr& zRecord)
{
    return AX_SBREP_GUARD("st_ConnectPriorSEdgesUnderSLoop", [&] {
        st_CheckRecord(zRecord);
        const size_t n = zRecord.m_vpzUvc.size();
        for (size_t i = 0; i < n; ++i) {
            const size_t j = (i + 1) % n;
            if (st_IsDegenerateUvc(zRecord.m_vpzUvc[i]) || st_IsDegenerateUvc(zRecord.m_vpzUvc[j]))
                continue;
            const std::pair<AX_ELEMENT*, int> zI = st_RelatedSEdge(zRecord, i);
            if (zI.first == nullptr)
                continue;
            const std::pair<AX_ELEMENT*, int> zJ = st_RelatedSEdge(zRecord, j);
            if (zJ.first == nullptr)
                continue;
            // The end where the loop leaves SEdge i: its end when run along, its start otherwise.
            // The entry into the next one mirrors this, being its end when run against.
            const int eExit = zI.second == AX_SBREP_DIR_ALONG ? AX_CON_END : AX_CON_START;
            const int eEntry = zJ.second == AX_SBREP_DIR_AGAINST ? AX_CON_END : AX_CON_START;
            int bConnected = 0;
            // The callee expects the sharp SEdge first and the fillet second, and answers "not
            // connected" for other types. The pair is therefore tried in this order and, if that
            // fails, with the roles swapped.
            AX_SBREP_CALL("st_ConnectSharpSEdgeToFilletSEdgeTerminalPriorly",
                          st_ConnectSharpSEdgeToFilletSEdgeTerminalPriorly(zI.first, eExit, zJ.first, eEntry,
                                                                           &bConnected));
            if (bConnected == 0)
                AX_SBREP_CALL("st_ConnectSharpSEdgeToFilletSEdgeTerminalPriorly",
                              st_ConnectSharpSEdgeToFilletSEdgeTerminalPriorly(zJ.first, eEntry, zI.first, eExit,
                                                                               &bConnected));
        }
        return AX_SBREP_RC_OK;
    });
}

// Attaches one end of a sharp SEdge to the SVertex that the fillet SEdge already has. The fillet
// is not changed, so its SVertices must have been set before. Wrong types, a missing SVertex or
// one out of reach give 0 with *pbConnected 0.
int st_ConnectSharpSEdgeToFilletSEdgeTerminalPriorly(AX_ELEMENT* pzSharpSEdge, int eSharpEnd,
                                                     AX_ELEMENT* pzFilletSEdge, int eFilletEnd, int* pbConnected)
{
    static const char* const acName = "st_ConnectSharpSEdgeToFilletSEdgeTerminalPriorly";
    return AX_SBREP_GUARD(acName, [&] {
        KXU_CHECK(0 != pzSharpSEdge);
        KXU_CHECK(0 != pzFilletSEdge);
        KXU_CHECK(0 != pbConnected);
        *pbConnected = 0;
        int aeType[2] = {AX_SEDGE_TYPE_NONE, AX_SEDGE_TYPE_NONE};
        AX_SBREP_CALL("ax_GetSEdgeType", ax_GetSEdgeType(pzSharpSEdge, &aeType[0]));
        AX_SBREP_CALL("ax_GetSEdgeType", ax_GetSEdgeType(pzFilletSEdge, &aeType[1]));
        if (aeType[0] != AX_SEDGE_TYPE_SHARP || aeType[1] != AX_SEDGE_TYPE_FILLET)
            return AX_SBREP_RC_OK;
        AX_ELEMENT* pzSVertex = st_EndSVertex(pzFilletSEdge, eFilletEnd);
        if (pzSVertex == nullptr) {
            // Logged with code 0 and not raised: a fillet end without an SVertex is a normal case,
            // and the caller goes on with the next pair.
            ax_ErrorClear(acName, 0, "No s-vertex in fillet s-edge.", __FILE__, __LINE__);
            return AX_SBREP_RC_OK;
        }
        const std::vector<AX_ELEMENT*> v = st_Candidates(pzSharpSEdge, eSharpEnd);
        // The fillet's SVertex must be among the candidates of the sharp end, but need not be the
        // only one. The fillet settles the choice that st_SEdgeToSVertex would refuse to make.
        if (std::find(v.begin(), v.end(), pzSVertex) == v.end())
            return AX_SBREP_RC_OK;
        AX_SBREP_CALL("ax_SetSEdgeSVertex", ax_SetSEdgeSVertex(pzSharpSEdge, eSharpEnd, pzSVertex));
        *pbConnected = 1;
        return AX_SBREP_RC_OK;
    });
}

// Lists the SEdges attached to both SVertices, each with its direction as seen from A. eSelect
// picks the non-degenerate ones, the degenerate ones or both; with both, the non-degenerate come
// first. The caller receives the arrays and must free them; either array pointer may be null if
// that list is not wanted.
int st_CollectConnectingSEdgeBetweenTwoSVertices(AX_ELEMENT* pzSVertexA, AX_ELEMENT* pzSVertexB, int eSelect,
                                                 int* pnSEdge, AX_ELEMENT*** papzSEdge, int** paeDir)
{
    return AX_SBREP_GUARD("st_CollectConnectingSEdgeBetweenTwoSVertices", [&] {
        KXU_CHECK(0 != pzSVertexA);
        KXU_CHECK(0 != pzSVertexB);
        KXU_CHECK(0 != pnSEdge);
        *pnSEdge = 0;
        st_SbrepBlock<AX_ELEMENT*> zA;
        st_SbrepBlock<AX_ELEMENT*> zB;
        AX_SBREP_CALL("ax_GetSVertexAllSEdge", ax_GetSVertexAllSEdge(pzSVertexA, zA.Count(), zA.Out()));
        AX_SBREP_CALL("ax_GetSVertexAllSEdge", ax_GetSVertexAllSEdge(pzSVertexB, zB.Count(), zB.Out()));
        std::vector<std::pair<AX_ELEMENT*, int>> vSolid;
        std::vector<std::pair<AX_ELEMENT*, int>> vDegen;
        for (int i = 0; i < zA.Size(); ++i) {
            AX_ELEMENT* pzSEdge = zA[i];
            // An SEdge of A that is missing from B's list leads elsewhere.
            if (std::find(zB.Get(), zB.Get() + zB.Size(), pzSEdge) == zB.Get() + zB.Size())
                continue;
            AX_ELEMENT* pzStart = nullptr;
            AX_ELEMENT* pzEnd = nullptr;
            AX_SBREP_CALL("ax_GetSEdgeSVertices", ax_GetSEdgeSVertices(pzSEdge, &pzStart, &pzEnd));
            // Stays 0 if the SEdge's two ends are not exactly these two SVertices.
            int eDir = 0;
            if (pzStart == pzSVertexA && pzEnd == pzSVertexB)
                eDir = AX_SBREP_DIR_ALONG;
            else if (pzStart == pzSVertexB && pzEnd == pzSVertexA)
                eDir = AX_SBREP_DIR_AGAINST;
            int eGeom = AX_SGEOM_TYPE_NONE;
            AX_SBREP_CALL("ax_GetSEdgeGeometryType", ax_GetSEdgeGeometryType(pzSEdge, &eGeom));
            std::vector<std::pair<AX_ELEMENT*, int>>& v = eGeom == AX_SGEOM_TYPE_DEGENERATED ? vDegen : vSolid;
            const std::pair<AX_ELEMENT*, int> zPair(pzSEdge, eDir);
            // An SEdge may show up more than once in A's list; each pair of SEdge and direction is
            // kept once.
            if (std::find(v.begin(), v.end(), zPair) == v.end())
                v.push_back(zPair);
        }
        std::vector<std::pair<AX_ELEMENT*, int>> vOut;
        if (eSelect == ST_JOIN_ALL || eSelect == ST_JOIN_NON_DEGENERATE)
            vOut = vSolid;
        if (eSelect == ST_JOIN_ALL || eSelect == ST_JOIN_DEGENERATE)
            vOut.insert(vOut.end(), vDegen.begin(), vDegen.end());
        st_SbrepBlock<AX_ELEMENT*> zSEdge;
        st_SbrepBlock<int> zDir;
        std::vector<AX_ELEMENT*> vSEdge;
        std::vector<int> vDir;
        for (const auto& zPair : vOut) {
            vSEdge.push_back(zPair.first);
            vDir.push_back(zPair.second);
        }
        // Both arrays are built before either is handed out. If the second allocation raises, the
        // blocks free what exists, and the caller keeps a count of 0. For an empty result the
        // arrays are null.
        if (papzSEdge != nullptr)
            zSEdge.Assign(vSEdge);
        if (paeDir != nullptr)
            zDir.Assign(vDir);
        *pnSEdge = static_cast<int>(vOut.size());
        if (papzSEdge != nullptr)
            *papzSEdge = zSEdge.Detach();
        if (paeDir != nullptr)
            *paeDir = zDir.Detach();
        return AX_SBREP_RC_OK;
    });
}

int st_ConnectTwoSVertices(AX_ELEMENT* pzBody, AX_ELEMENT* pzSVertex0, AX_ELEMENT* pzSVertex1, int fForced,
                           AX_ELEMENT** ppzBridge, int* peBridgeDir, int* pbConnected)
{
    return AX_SBREP_GUARD("st_ConnectTwoSVertices", [&] {
        KXU_CHECK(0 != pzBody);
        KXU_CHECK(0 != pzSVertex0);
        KXU_CHECK(0 != pzSVertex1);
        st_MadeSElements zMade;
        const st_Link z = st_TwoSVertices(pzBody, pzSVertex0, pzSVertex1, fForced, zMade);
        // The connection succeeded or changed nothing, so a new bridge now stays in the body, even
        // if the caller did not ask for its pointer.
        zMade.Keep();
        st_HandOut(z, ppzBridge, peBridgeDir, pbConnected);
        return AX_SBREP_RC_OK;
    });
}

int st_ConnectSEdgeToSVertex(AX_ELEMENT* pzBody, AX_ELEMENT* pzSEdge, int eEnd, AX_ELEMENT* pzSVertex, int fForced,
                             AX_ELEMENT** ppzBridge, int* peBridgeDir, int* pbConnected)
{
    return AX_SBREP_GUARD("st_ConnectSEdgeToSVertex", [&] {
        KXU_CHECK(0 != pzBody);
        KXU_CHECK(0 != pzSEdge);
        KXU_CHECK(0 != pzSVertex);
        st_MadeSElements zMade;
        // Raises pass through zMade's destructor, which removes a bridge made before the SEdge's
        // end could be set.
        const st_Link z = st_SEdgeToSVertex(pzBody, pzSEdge, eEnd, pzSVertex, fForced, zMade);
        zMade.Keep();
        st_HandOut(z, ppzBridge, peBridgeDir, pbConnected);
        return AX_SBREP_RC_OK;
    });
}

// Unlike the two functions above, pzBody is not checked and may be null; the common body of the
// SEdges is then looked up.
int st_ConnectConnectableTwoSEdges(AX_ELEMENT* pzBody, AX_ELEMENT* pzSEdge0, int eEnd0, AX_ELEMENT* pzSEdge1,
                                   int eEnd1, int fForced, AX_ELEMENT** ppzBridge, int* peBridgeDir,
                                   int* pbConnected)
{
    return AX_SBREP_GUARD("st_ConnectConnectableTwoSEdges", [&] {
        KXU_CHECK(0 != pzSEdge0);
        KXU_CHECK(0 != pzSEdge1);
        st_MadeSElements zMade;
        const st_Link z = st_TwoSEdges(pzBody, pzSEdge0, eEnd0, pzSEdge1, eEnd1, fForced, zMade);
        zMade.Keep();
        st_HandOut(z, ppzBridge, peBridgeDir, pbConnected);
        return AX_SBREP_RC_OK;
    });
}

// Connects each non-degenerate STEdge of the SLoop with the next one, the last with the first.
// *pbAllConnected becomes 0 if a single pair stays open, but the remaining pairs are still tried.
int st_ConnectAllSEdgesUnderSLoop(AX_ELEMENT* pzSLoop, int fForced, int* pbAllConnected)
{
    return AX_SBREP_GUARD("st_ConnectAllSEdgesUnderSLoop", [&] {
        KXU_CHECK(0 != pzSLoop);
        AX_ELEMENT* pzSFace = nullptr;
        AX_SBREP_CALL("ax_GetSLoopSFace", ax_GetSLoopSFace(pzSLoop, &pzSFace));
        AX_ELEMENT* pzBody = nullptr;
        AX_SBREP_CALL("ax_GetSFaceBody", ax_GetSFaceBody(pzSFace, &pzBody));
        st_SbrepBlock<AX_ELEMENT*> zSTEdge;
        AX_SBREP_CALL("ax_GetSLoopAllNonDegenSTEdge",
                      ax_GetSLoopAllNonDegenSTEdge(pzSLoop, zSTEdge.Count(), zSTEdge.Out()));
        bool bAll = true;
        const int n = zSTEdge.Size();
        // The list was taken before the loop, so bridges inserted on the way are not visited. With
        // one STEdge the pair is its SEdge's own exit and entry.
        for (int i = 0; i < n; ++i) {
            AX_ELEMENT* pzSTEdge0 = zSTEdge[i];
            AX_ELEMENT* pzSTEdge1 = zSTEdge[(i + 1) % n];
            int eDir0 = 0;
            int eDir1 = 0;
            AX_SBREP_CALL("ax_GetSTEdgeDirection", ax_GetSTEdgeDirection(pzSTEdge0, &eDir0));
            AX_SBREP_CALL("ax_GetSTEdgeDirection", ax_GetSTEdgeDirection(pzSTEdge1, &eDir1));
            // An STEdge running along its SEdge is left at the SEdge's end and entered at its
            // start; against it, the other way round.
            const int eExit = eDir0 == AX_SBREP_DIR_ALONG ? AX_CON_END : AX_CON_START;
            const int eEntry = eDir1 == AX_SBREP_DIR_ALONG ? AX_CON_START : AX_CON_END;
            // One owner per pair: if a later pair fails, the bridges of the earlier pairs stay,
            // and only the failing pair's new elements are deleted.
            st_MadeSElements zMade;
            const st_Link z =
                st_TwoSEdges(pzBody, st_SEdgeOf(pzSTEdge0), eExit, st_SEdgeOf(pzSTEdge1), eEntry, fForced, zMade);
            if (!z.bConnected)
                bAll = false;
            if (z.pzBridge != nullptr)
                AX_SBREP_CALL("ax_InsertSLoopSEdge",
                              ax_InsertSLoopSEdge(pzSLoop, pzSTEdge1, z.pzBridge, z.eDir, nullptr));
            // Called after the bridge has its place in the SLoop; a bridge that could not be
            // inserted is deleted with its owner.
            zMade.Keep();
        }
        if (pbAllConnected != nullptr)
            *pbAllConnected = bAll ? 1 : 0;
        return AX_SBREP_RC_OK;
    });
}

// Rotates the array in place until a non-degenerate SEdge stands first, keeping the cyclic order:
// with D degenerate and S not, D1, D2, S1, D3 becomes S1, D3, D1, D2. If all are degenerate it
// returns -1 and leaves the array as it was.
int st_MakeFirstSTEdgeWithSVertex(int nSTEdge, AX_ELEMENT** apzSTEdge)
{
    return AX_SBREP_GUARD("st_MakeFirstSTEdgeWithSVertex", [&] {
        KXU_CHECK(nSTEdge > 0);
        KXU_CHECK(0 != apzSTEdge);
        int iFirst = 0;
        while (iFirst < nSTEdge && st_IsDegenerateSEdge(st_SEdgeOf(apzSTEdge[iFirst])))
            ++iFirst;
        if (iFirst == nSTEdge)
            return AX_SBREP_RC_NOT_FOUND;
        std::rotate(apzSTEdge, apzSTEdge + iFirst, apzSTEdge + nSTEdge);
        return AX_SBREP_RC_OK;
    });
}

// Gives both ends of each degenerate SEdge the SVertex at which the preceding STEdge ends. An
// SLoop without STEdges raises, which gives 99.
int st_CompleteSVertexConnectionInSLoop(AX_ELEMENT* pzSLoop)
{
    static const char* const acName = "st_CompleteSVertexConnectionInSLoop";
    return AX_SBREP_GUARD(acName, [&]() -> int {
        KXU_CHECK(0 != pzSLoop);
        st_SbrepBlock<AX_ELEMENT*> zSTEdge;
        AX_SBREP_CALL("ax_GetSLoopAllSTEdge", ax_GetSLoopAllSTEdge(pzSLoop, zSTEdge.Count(), zSTEdge.Out()));
        if (zSTEdge.Size() == 0)
            AX_RAISE("No STEdge in SLoop");
        // Works directly on the block's array, so the loop below sees the rotated order.
        const int iRc = st_MakeFirstSTEdgeWithSVertex(zSTEdge.Size(), zSTEdge.Get());
        if (iRc != AX_SBREP_RC_OK) {
            ax_ErrorPush(acName, iRc, "st_MakeFirstSTEdgeWithSVertex", __FILE__, __LINE__);
            return ST_RC_ALL_DEGENERATE;
        }
        // Index 0 holds a non-degenerate SEdge after the rotation, so p - 1 exists and has an
        // SVertex to pass on if its end was connected. Several degenerate SEdges in a row are
        // filled one after the other, each reading the SVertex just given to its predecessor; the
        // order of the walk matters for this.
        for (int p = 1; p < zSTEdge.Size(); ++p) {
            AX_ELEMENT* pzSEdge = st_SEdgeOf(zSTEdge[p]);
            if (!st_IsDegenerateSEdge(pzSEdge))
                continue;
            AX_ELEMENT* pzEnd = nullptr;
            AX_SBREP_CALL("ax_GetSTEdgeSVertices", ax_GetSTEdgeSVertices(zSTEdge[p - 1], nullptr, &pzEnd));
            // The predecessor's end is still open, so there is nothing to pass on and the SEdge
            // keeps what it has.
            if (pzEnd == nullptr)
                continue;
            AX_SBREP_CALL("ax_SetSEdgeSVertex", ax_SetSEdgeSVertex(pzSEdge, AX_CON_START, pzEnd));
            AX_SBREP_CALL("ax_SetSEdgeSVertex", ax_SetSEdgeSVertex(pzSEdge, AX_CON_END, pzEnd));
        }
        return AX_SBREP_RC_OK;
    });
}

// Applies the completion to each SLoop of the body. An SLoop that fails or has degenerate SEdges
// only is logged and skipped, so the result is 0 even then; 99 is left for a null body or a
// failing SLoop list.
int st_CompleteVertexConnectionAtDegeneratedSEdgeAll(AX_ELEMENT* pzBody)
{
    static const char* const acName = "st_CompleteVertexConnectionAtDegeneratedSEdgeAll";
    return AX_SBREP_GUARD(acName, [&] {
        KXU_CHECK(0 != pzBody);
        st_SbrepBlock<AX_ELEMENT*> zSLoop;
        AX_SBREP_CALL("ax_GetBodyAllSLoop", ax_GetBodyAllSLoop(pzBody, zSLoop.Count(), zSLoop.Out()));
        for (int i = 0; i < zSLoop.Size(); ++i) {
            const int iRc = st_CompleteSVertexConnectionInSLoop(zSLoop[i]);
            if (iRc != AX_SBREP_RC_OK)
                ax_ErrorClear(acName, iRc, "st_CompleteSVertexConnectionInSLoop", __FILE__, __LINE__);
        }
        return AX_SBREP_RC_OK;
    });
}
