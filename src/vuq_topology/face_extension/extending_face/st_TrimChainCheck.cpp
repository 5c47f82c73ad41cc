/*
 * Prepares and checks chains of edges that are to trim a face. Loose directed edges are strung
 * into sequences, which can be tested against the face's surface, cut at corners and joined into
 * one curve. A second part decides whether a new chain would turn an outer loop inside out: it
 * finds the loop of the old edges, drops the run that the chain replaces, and gathers the kept and
 * the new curves in the parameter plane. Rays from the kept curves then tell by the parity of
 * their crossings on which side the region lies. These steps work on oriented copies or freshly
 * computed curves, not on the model's own.
 */
#include "vuq_topology/face_extension/extending_face/st_TrimChainCheck.h"

#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_element/brep_edit/create_delete/ax_getdir.h"
#include "vuq_element/factory/ax_CheckEdgesG1Connected.h"
#include "vuq_element/factory/ax_CollectEdgesAroundVertex.h"
#include "vuq_element/factory/ax_GetEdgeUvcCorresponding2Face.h"
#include "vuq_geometry/check/curve/gm_ForceToConnect2Nbs.h"
#include "vuq_geometry/check/extension/gm_ItUvUv.h"
#include "vuq_geometry/interface/fitting/gm_SfPrp1.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_geometry/interface/query/curve_on_surface/gm_CheckCurveOnSurf3.h"
#include "vuq_geometry/interface/query/surface/ax_sfvect.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_geometry/interface/utility/gm_GetNbcTerminals.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_uv/ax_cllpar.h"
#include "vuq_uv/uv_curve/ax_CalculateUvcForNbc.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/nf/nf_project.h"
#include "nurbs/nw/nw_split.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"
#include "vecmath/hx_vector.h"

#include <algorithm>
#include <cmath>
#include <deque>
#include <map>
#include <memory>

namespace vuq {

namespace {

struct StCurveFree {
    // nwFreNbs takes the address of a pointer, so it gets that of the local parameter.
    void operator()(NW_CURVE* p) const { nwFreNbs(&p); }
};
using StCurvePtr = std::unique_ptr<NW_CURVE, StCurveFree>;

// Frees an array that a library call allocated into p, also when an exception is raised. Pass &p
// to one call per object: a second fill would overwrite the pointer and lose the first array.
template <class T>
struct StAxArray {
    T* p = nullptr;
    StAxArray() = default;
    // Copying is barred because two owners would free the same array twice.
    StAxArray(const StAxArray&) = delete;
    StAxArray& operator=(const StAxArray&) = delete;
    ~StAxArray()
    {
        void* pv = p;
        ax_free(&pv);
    }
};

// Curves owned together, in the order they were added.
struct StCurveList {
    std::vector<StCurvePtr> v;
    // Gives borrowed pointers at the same indexes as in v. They hold for as long as the list keeps
    // its curves.
    std::vector<NW_CURVE*> Raw() const
    {
        std::vector<NW_CURVE*> vp;
        for (const StCurvePtr& p : v)
            vp.push_back(p.get());
        return vp;
    }
};

// The curve still belongs to the edge. Callers must not free it, and take st_OrientedCopy where
// they need one of their own.
NW_CURVE* st_EdgeCurve(AX_ELEMENT* pzEdge)
{
    NW_CURVE* pz = nullptr;
    if (ax_GetEdgeGeometryPtr(pzEdge, &pz) != 0 || pz == nullptr)
        AX_RAISE("ax_GetEdgeGeometryPtr");
    return pz;
}

// A copy of the curve run along (bAlong) or against itself.
StCurvePtr st_OrientedCopy(const NW_CURVE* pzCurve, bool bAlong)
{
    NW_CURVE* pz = nullptr;
    if (bAlong) {
        if (nwCpyNbs(pzCurve, &pz) != 0 || pz == nullptr)
            AX_RAISE("nwCpyNbs");
    } else if (nwRevNbs(pzCurve, &pz) != 0 || pz == nullptr) {
        AX_RAISE("nwRevNbs");
    }
    return StCurvePtr(pz);
}

NF_SURFACE* st_FaceSurface(AX_ELEMENT* pzFace)
{
    NF_SURFACE* pz = nullptr;
    if (ax_GetFaceSurfGeometryPtr(pzFace, &pz) != 0 || pz == nullptr)
        AX_RAISE("ax_GetFaceSurfGeometryPtr");
    return pz;
}

int32_t st_IdOf(AX_ELEMENT* pzElem) { return KelCompareIdElementPtr::IdOf(pzElem); }

// Fills in both terminals, the end as well as the start.
void st_StartPoint(const double adTole[3], NW_CURVE* pzCurve, double adStart[3], double adEnd[3])
{
    if (gm_GetNbcTerminals(adTole, pzCurve, 0, adStart, adEnd, nullptr, nullptr) != 0)
        AX_RAISE("gm_GetNbcTerminals");
}

// Union-find over edge handles.
class StEdgeUnion {
public:
    // An edge must be added before Find or Unite sees it, as at() throws for an unknown key.
    // emplace leaves an existing entry alone, so adding an edge again, such as a seam edge that
    // occurs twice in its loop, does not undo its unions.
    void Add(AX_ELEMENT* pz) { m_mParent.emplace(pz, pz); }
    // Climbs to the root first, then points the edges passed on the way straight at it, which
    // shortens later lookups.
    AX_ELEMENT* Find(AX_ELEMENT* pz)
    {
        AX_ELEMENT* r = pz;
        while (m_mParent.at(r) != r)
            r = m_mParent.at(r);
        while (m_mParent.at(pz) != r) {
            AX_ELEMENT* pzNext = m_mParent.at(pz);
            m_mParent[pz] = r;
            pz = pzNext;
        }
        return r;
    }
    void Unite(AX_ELEMENT* a, AX_ELEMENT* b)
    {
        AX_ELEMENT* ra = Find(a);
        AX_ELEMENT* rb = Find(b);
        if (ra == rb)
            return;
        // The smaller id stays the root, so that nothing depends on addresses.
        if (st_IdOf(rb) < st_IdOf(ra))
            std::swap(ra, rb);
        m_mParent[rb] = ra;
    }

private:
    std::map<AX_ELEMENT*, AX_ELEMENT*, KelCompareIdElementPtr> m_mParent;
};

} // namespace

// Looks around the start vertex (iSide 1) or the end vertex (other values) of zD for an edge of
// zSet that continues the chain there. Where several fit, the first one collected is taken. A
// result with a null edge means that the chain ends here. The set is not changed, so the caller
// has to take out the edges it has used.
KtpDirectedEdge st_GetNeighborDirectedEdge(const KtpDirectedEdge& zD, int iSide, const st_DirectedEdgeSet& zSet)
{
    return KXU_GUARD("st_GetNeighborDirectedEdge", [&] {
        AX_ELEMENT* pzV = iSide == 1 ? zD.GetStartVertex() : zD.GetEndVertex();
        int nEdge = 0;
        StAxArray<AX_ELEMENT*> zEdges;
        if (ax_CollectAllNonDegenEdgesAroundVertex(pzV, &nEdge, &zEdges.p) != 0)
            AX_RAISE("ax_CollectAllNonDegenEdgesAroundVertex");
        for (int i = 0; i < nEdge; ++i) {
            AX_ELEMENT* pzStart = nullptr;
            if (ax_GetEdgeStartVertex(zEdges.p[i], &pzStart) != 0)
                AX_RAISE("ax_GetEdgeStartVertex");
            // Ends at V before D, starts at V after it.
            const bool bAlong = (iSide == 1) != (pzStart == pzV);
            // On side 1, an edge starting at V gives true != true, hence false, and is tried with
            // direction -1 so that it ends at V. On side 2 the same edge gives false != true and
            // is tried with direction 1, so that it starts there.
            const KtpDirectedEdge zCand(zEdges.p[i], bAlong ? 1 : -1);
            auto it = zSet.find(zCand);
            if (it != zSet.end())
                return *it;
        }
        return KtpDirectedEdge(nullptr, 1);
    });
}

// Strings the edges into chains and appends one sequence per chain to *pvzSeq, which is not
// cleared. From the first edge left in the set it walks back to the head, then forward to the
// tail. With a, b, c in a row and b first, the walk back gives a, b; b is dropped, and the walk
// forward adds b, c. A closed ring a, b, c begun at a comes out as b, c, a.
int st_AlignDirectedEdges(const std::vector<KtpDirectedEdge>& vzEdge, std::vector<KtpEdgeSequence>* pvzSeq)
{
    return KXU_GUARD_RC("st_AlignDirectedEdges", 99, [&] {
        AX_CHECK(pvzSeq != nullptr);
        st_DirectedEdgeSet zSet(vzEdge.begin(), vzEdge.end());
        while (!zSet.empty()) {
            // A copy, because the edge is erased from the set below and a reference to it would
            // dangle.
            const KtpDirectedEdge zD = *zSet.begin();
            std::deque<KtpDirectedEdge> dqChain;
            // Backwards: D and its predecessors, each taken out of the set,
            // so that a closed chain stops when it comes round to D.
            KtpDirectedEdge zCur = zD;
            while (zCur.GetEdge() != nullptr) {
                zSet.erase(zCur);
                dqChain.push_front(zCur);
                zCur = st_GetNeighborDirectedEdge(zCur, 1, zSet);
            }
            // After the walk back D stands last, and the walk forward adds it again; without this
            // it would be in the chain twice.
            dqChain.pop_back();
            zCur = zD;
            while (zCur.GetEdge() != nullptr) {
                zSet.erase(zCur);
                dqChain.push_back(zCur);
                zCur = st_GetNeighborDirectedEdge(zCur, 2, zSet);
            }
            pvzSeq->emplace_back(std::vector<KtpDirectedEdge>(dqChain.begin(), dqChain.end()));
        }
        return 0;
    });
}

// Follows the chain and sets *pbLargeGap at the first edge whose start is further than dTol from
// the surface or whose curve fails the on-surface test. A gap is an answer and not an error, so
// the return value is 0 then too. A distance equal to dTol passes, and an empty sequence has no
// gap.
int st_CheckGapFromBaseSurface(const double adTole[3], double dTol, AX_ELEMENT* pzFace, const KtpEdgeSequence& zSeq,
                               bool* pbLargeGap)
{
    return KXU_GUARD_RC("st_CheckGapFromBaseSurface", 99, [&] {
        if (pbLargeGap == nullptr)
            AX_RAISE("bLaregGap != 0");
        *pbLargeGap = false;
        NF_SURFACE* pzSurf = st_FaceSurface(pzFace);
        double u = 0, v = 0;
        for (int i = 0; i < zSeq.CountEdge(); ++i) {
            const KtpDirectedEdge zEdge = zSeq.GetDirectedEdge(i);
            StCurvePtr pzCurve = st_OrientedCopy(st_EdgeCurve(zEdge.GetEdge()), zEdge.m_iDirection == 1);
            double adStart[3], adEnd[3], adFoot[3], dDist = 0;
            st_StartPoint(adTole, pzCurve.get(), adStart, adEnd);
            // The first start point is projected without a known position. Later ones begin from
            // the u and v where the previous edge ended, so that the parameters run on along the
            // chain.
            if (i == 0) {
                int iStatus = 0;
                if (nfSfPrp0(pzSurf, adStart, adFoot, &u, &v, &dDist, &iStatus) > 0)
                    AX_RAISE("nfSfPrp0");
            } else if (gm_SfPrp1(pzSurf, adStart, u, v, adFoot, &u, &v, &dDist, nullptr) != 0) {
                AX_RAISE("gm_SfPrp1");
            }
            if (dDist > dTol) {
                *pbLargeGap = true;
                return 0;
            }
            const double adUv[2] = {u, v};
            int bOnSurf = 0;
            if (gm_CheckCurveOnSurf3(adTole, dTol, pzCurve.get(), pzSurf, nullptr, adUv, &bOnSurf, nullptr) != 0)
                AX_RAISE("gm_CheckCurveOnSurf3");
            if (bOnSurf == 0) {
                *pbLargeGap = true;
                return 0;
            }
            // The curve's end parameters start the next edge.
            if (gm_SfPrp1(pzSurf, adEnd, u, v, adFoot, &u, &v, &dDist, nullptr) != 0)
                AX_RAISE("gm_SfPrp1");
        }
        return 0;
    });
}

// Cuts the chain at the joints that ax_CheckEdgesG1Connected does not accept as connected and
// appends the parts in order to *pvzPart. A number n of cuts gives n + 1 parts, so a chain without
// a corner comes back whole. In a closed chain the joint between the last and the first edge is
// not examined.
int st_SeparateEdgeSequenceAtCusp(const double adTole[3], double dTolDeg, const KtpEdgeSequence& zSeq,
                                  std::vector<KtpEdgeSequence>* pvzPart)
{
    return KXU_GUARD_RC("st_SeparateEdgeSequenceAtCusp", 99, [&] {
        AX_CHECK(pvzPart != nullptr);
        std::vector<int> viCusp;
        for (int i = 1; i < zSeq.CountEdge(); ++i) {
            const KtpDirectedEdge zPrev = zSeq.GetDirectedEdge(i - 1);
            int bConnected = 0;
            if (ax_CheckEdgesG1Connected(adTole, dTolDeg, zPrev.GetEndVertex(), zPrev.GetEdge(),
                                         zSeq.GetDirectedEdge(i).GetEdge(), &bConnected) != 0)
                AX_RAISE("ax_CheckEdgesG1Connected");
            // The index noted is that of the edge behind the corner, which becomes the first edge
            // of the next part.
            if (bConnected == 0)
                viCusp.push_back(i);
        }
        // Cut by position: a chain that passes a vertex twice is cut where
        // the corner is, not where the vertex first occurs.
        KtpEdgeSequence zRest = zSeq;
        int iDone = 0;
        for (const int iCusp : viCusp) {
            KtpEdgeSequence zFirst, zSecond;
            // zRest begins at edge iDone of the original chain, hence the subtraction. Six edges
            // with corners at 2 and 5 are cut at 2 and then at 5 - 2 = 3, which gives parts of 2,
            // 3 and 1 edges.
            zRest.Separate(iCusp - iDone, &zFirst, &zSecond);
            pvzPart->push_back(std::move(zFirst));
            zRest = std::move(zSecond);
            iDone = iCusp;
        }
        pvzPart->push_back(std::move(zRest));
        return 0;
    });
}

// Joins the chain's curves one after another into a single curve that runs in the chain's
// direction. The curves are copied in their directed sense first, so that the end of the run meets
// the start of the next one. A chain of one edge yields its copy, and an empty one fails the
// check. The caller owns *ppzCurve, which is written on success alone.
int st_CalcConnectedTrimNbc(const double adTole[3], const KtpEdgeSequence& zSeq, NW_CURVE** ppzCurve)
{
    return KXU_GUARD_RC("st_CalcConnectedTrimNbc", 99, [&] {
        AX_CHECK(ppzCurve != nullptr);
        const int nEdge = zSeq.CountEdge();
        AX_CHECK(nEdge > 0);
        const KtpDirectedEdge zFirst = zSeq.GetDirectedEdge(0);
        StCurvePtr pzRun = st_OrientedCopy(st_EdgeCurve(zFirst.GetEdge()), zFirst.m_iDirection == 1);
        for (int i = 1; i < nEdge; ++i) {
            const KtpDirectedEdge zEdge = zSeq.GetDirectedEdge(i);
            StCurvePtr pzNext = st_OrientedCopy(st_EdgeCurve(zEdge.GetEdge()), zEdge.m_iDirection == 1);
            NW_CURVE* pzJoined = nullptr;
            if (gm_ForceToConnect2Nbs(adTole, pzRun.get(), pzNext.get(), &pzJoined) != 0 || pzJoined == nullptr)
                AX_RAISE("gm_ForceToConnect2Nbs");
            // reset() frees the previous run, which had to live until the joined curve was made
            // from it.
            pzRun.reset(pzJoined);
        }
        *ppzCurve = pzRun.release();
        return 0;
    });
}

// Asks several sources in turn: the stored type, the number of loops in the face, the sign of the
// area from ax_cllpar, and last the face's first outer loop. Failures are reported through
// ax_Fail, not raised, and *piType is then left unwritten.
int st_GetLoopType(AX_ELEMENT* pzLoop, AX_ELEMENT* pzFace, int* piType)
{
    static const char* const acName = "st_GetLoopType";
    int iType = ST_LOOP_TYPE_UNKNOWN;
    if (ax_GetLoopType(pzLoop, &iType) != 0)
        return ax_Fail(acName, 11, "ax_GetLoopType");
    if (iType != ST_LOOP_TYPE_UNKNOWN) {
        *piType = iType;
        return 0;
    }
    int nLoop = 0;
    // With a null array this asks for the count alone. If the face has one loop, that is taken as
    // the outer one.
    if (ax_GetFaceAllLoop(pzFace, &nLoop, nullptr) != 0)
        return ax_Fail(acName, 12, "ax_GetFaceAllLoop");
    if (nLoop == 1) {
        *piType = ST_LOOP_TYPE_OUTER;
        return 0;
    }
    double dArea = 0;
    // A positive area means an outer loop; an area of exactly 0 falls to the inner side.
    if (ax_cllpar(2, pzLoop, &dArea) == 0) {
        *piType = dArea > 0 ? ST_LOOP_TYPE_OUTER : ST_LOOP_TYPE_INNER;
        return 0;
    }
    // A failed area is not an error for the caller, since one more source is left. What it
    // recorded is cleared so that it does not show up later as a failure of this call.
    erClear();
    AX_ELEMENT* pzOuter = nullptr;
    if (ax_GetFaceFirstOuterLoop(pzFace, &pzOuter) != 0)
        return ax_Fail(acName, 13, "ax_GetFaceFirstOuterLoop");
    *piType = pzOuter == pzLoop ? ST_LOOP_TYPE_OUTER : ST_LOOP_TYPE_INNER;
    return 0;
}

// Finds the loop edges that the new chain replaces and adds them to *pzRemoved. Loop edges that
// meet at a vertex go into one set, except at the ends of the new chain, so the loop falls into
// runs, and a run holding an old edge is removed whole. Take a loop AB, BC, CD, DA, a new chain
// A-X-C and the old edge AB: the runs are {AB, BC} and {CD, DA}, and AB and BC are removed.
void st_CollectEdgesToBeRemoved(int nUvc, AX_ELEMENT* const* apzUvc, int nOld, AX_ELEMENT* const* apzOld,
                                const std::vector<KtpDirectedEdge>& vzNew, st_ElementIdSet* pzRemoved)
{
    KXU_GUARD("st_CollectEdgesToBeRemoved", [&] {
        std::map<int32_t, int> mVertexCount;
        for (const KtpDirectedEdge& zEdge : vzNew) {
            AX_ELEMENT *pzStart = nullptr, *pzEnd = nullptr;
            if (ax_GetEdgeVertices(zEdge.GetEdge(), &pzStart, &pzEnd) != 0)
                AX_RAISE("ax_GetEdgeVertices");
            // The chain A-X, X-C counts A once, X twice and C once. A closed chain has no vertex
            // with count 1, so the loop is not cut, and a single old edge in it removes the whole
            // loop.
            ++mVertexCount[st_IdOf(pzStart)];
            ++mVertexCount[st_IdOf(pzEnd)];
        }
        StEdgeUnion zUnion;
        std::map<AX_ELEMENT*, std::vector<AX_ELEMENT*>, KelCompareIdElementPtr> mVertexEdges;
        for (int i = 0; i < nUvc; ++i) {
            AX_ELEMENT* pzEdge = nullptr;
            if (ax_GetUvcEdge(apzUvc[i], &pzEdge) != 0 || pzEdge == nullptr)
                AX_RAISE("ax_GetUvcEdge");
            AX_ELEMENT *pzStart = nullptr, *pzEnd = nullptr;
            if (ax_GetEdgeVertices(pzEdge, &pzStart, &pzEnd) != 0)
                AX_RAISE("ax_GetEdgeVertices");
            zUnion.Add(pzEdge);
            // A closed edge is listed twice at its one vertex, which does no harm: uniting an edge
            // with itself changes nothing.
            mVertexEdges[pzStart].push_back(pzEdge);
            mVertexEdges[pzEnd].push_back(pzEdge);
        }
        // The ends of the new chain (count 1) are the only cuts of the loop.
        for (const auto& zEntry : mVertexEdges) {
            auto it = mVertexCount.find(st_IdOf(zEntry.first));
            if (it != mVertexCount.end() && it->second == 1)
                continue;
            // Uniting neighbours in the list is enough to bring the edges of this vertex into one
            // set.
            for (size_t k = 1; k < zEntry.second.size(); ++k)
                zUnion.Unite(zEntry.second[k - 1], zEntry.second[k]);
        }
        st_ElementIdSet zRoots;
        for (int i = 0; i < nOld; ++i) {
            // An old edge may lie outside this loop. It is then unknown to zUnion and Find would
            // throw, so membership is tested first.
            bool bInLoop = false;
            for (const auto& zEntry : mVertexEdges)
                bInLoop = bInLoop || std::find(zEntry.second.begin(), zEntry.second.end(), apzOld[i]) !=
                                         zEntry.second.end();
            if (bInLoop)
                zRoots.insert(zUnion.Find(apzOld[i]));
        }
        // Edges turn up here once for each of their ends; the result is a set and drops the
        // repeat.
        for (const auto& zEntry : mVertexEdges)
            for (AX_ELEMENT* pzEdge : zEntry.second)
                if (zRoots.count(zUnion.Find(pzEdge)) != 0)
                    pzRemoved->insert(pzEdge);
    });
}

// Sends a straight probe through the parameter plane from the middle of curve g and counts its
// crossings with the other curves. With iSide 1 it leaves to the right of the curve's direction,
// with 0 to the left. For a closed outline an even count means that this side is outside, an odd
// one inside. A hit within dTol of the start is not counted but sets *pbAmbiguous, and the count
// then does not settle the side.
int st_CheckIntersectionWithNewLoop(const double adTole[3], double dTol, int m, NW_CURVE* const* apzCurve,
                                    NF_SURFACE* pzSurface, int g, int iSide, bool* pbAmbiguous,
                                    int* pnIntersectionAll)
{
    return KXU_GUARD_RC("st_CheckIntersectionWithNewLoop", 99, [&] {
        AX_CHECK(pnIntersectionAll != 0);
        AX_CHECK(pbAmbiguous != nullptr);
        AX_CHECK(g >= 0 && g < m);
        *pbAmbiguous = false;
        *pnIntersectionAll = 0;
        NW_CURVE* pzG = apzCurve[g];
        double t0 = 0, t1 = 1;
        if (gm_GetCurveParamRange(pzG, &t0, &t1) != 0)
            AX_RAISE("gm_GetCurveParamRange");
        double p[3] = {0, 0, 0}, t[3] = {0, 0, 0};
        if (ax_gtptvc(adTole, 1, 0.5 * (t0 + t1), pzG, p, t, nullptr) != 0)
            AX_RAISE("ax_gtptvc");
        // The tangent turned a quarter clockwise: the direction (1, 0) gives (0, -1), which is on
        // the right.
        const double adN0[3] = {t[1], -t[0], 0.0};
        double n[3];
        if (hxVecUnt(adTole[1], adN0, n) != 0)
            AX_RAISE("hxVecUnt");
        if (iSide == 0)
            for (double& d : n)
                d = -d;
        // Long enough to leave the surface's parameter range from any point
        // in it, so that the parity of the crossings tells the side.
        double u0 = 0, u1 = 1, v0 = 0, v1 = 1;
        if (gm_GetSurfParamRange(pzSurface, &u0, &u1, &v0, &v1) != 0)
            AX_RAISE("gm_GetSurfParamRange");
        // Twice the diagonal of the range, but at least 2. A range of 3 by 4 has the diagonal 5
        // and gives a length of 10.
        const double dLen = std::max(2.0, 2.0 * std::hypot(u1 - u0, v1 - v0));
        // Two control points as x, y, z and weight. With the knots 0, 0, 1, 1 they describe a
        // straight segment.
        const double adCpnt[8] = {p[0], p[1], 0.0, 1.0, p[0] + dLen * n[0], p[1] + dLen * n[1], 0.0, 1.0};
        const double adKnot[4] = {0.0, 0.0, 1.0, 1.0};
        NW_CURVE* pzRaw = nullptr;
        if (nwStNURB2(2, 2, adCpnt, adKnot, 2, 0, &pzRaw) != 0 || pzRaw == nullptr)
            AX_RAISE("nwStNURB2");
        StCurvePtr pzProbe(pzRaw);
        // The start point in space. Closeness is judged there because dTol is compared with a
        // length, and a step in the parameters has no fixed length on the surface.
        double P[3];
        if (ax_sfvect(adTole, 0, p[0], p[1], pzSurface, P, nullptr, nullptr) != 0)
            AX_RAISE("ax_sfvect");
        for (int i = 0; i < m; ++i) {
            // The probe starts on curve g, which would report the start itself as a hit.
            if (i == g)
                continue;
            int32_t nParam = 0;
            // Declared inside the loop, so that the array of one curve is freed before the next
            // call fills a new one.
            StAxArray<double> zParam;
            if (gm_ItUvUv(pzSurface, apzCurve[i], pzProbe.get(), adTole, &nParam, &zParam.p) != 0)
                AX_RAISE("gm_ItUvUv");
            for (int32_t k = 0; k < nParam; ++k) {
                double q[3], Q[3];
                // The parameters come in pairs, and the second of a pair is the one on the probe.
                if (ax_gtptvc(adTole, 0, zParam.p[2 * k + 1], pzProbe.get(), q, nullptr, nullptr) != 0)
                    AX_RAISE("ax_gtptvc");
                if (ax_sfvect(adTole, 0, q[0], q[1], pzSurface, Q, nullptr, nullptr) != 0)
                    AX_RAISE("ax_sfvect");
                if (std::hypot(Q[0] - P[0], Q[1] - P[1], Q[2] - P[2]) > dTol)
                    ++*pnIntersectionAll;
                else
                    *pbAmbiguous = true;
            }
        }
        return 0;
    });
}

// Tells whether putting the new edges in place of the old ones leaves the region on the wrong side
// of the edges that are kept. An outer loop has its region on the left, so a probe to the right
// should cross the other curves an even number of times. Inner loops, loops with no edge kept and
// cases that no probe settles are reported as not reversed.
int st_CheckTrimmedLoopIsReversed(const double adTole[3], double dTol, AX_ELEMENT* pzFace, int nOld,
                                  AX_ELEMENT* const* apzOld, const std::vector<KtpDirectedEdge>& vzNew,
                                  bool* pbReversed)
{
    return KXU_GUARD_RC("st_CheckTrimmedLoopIsReversed", 99, [&] {
        AX_CHECK(pbReversed != 0);
        *pbReversed = false;
        AX_ELEMENT* pzUvcOrg = nullptr;
        // The first old edge with a uv curve on this face determines the loop; the old edges after
        // it are not asked.
        for (int i = 0; i < nOld && pzUvcOrg == nullptr; ++i)
            if (ax_GetEdgeUvcCorresponding2Face(apzOld[i], pzFace, &pzUvcOrg) != 0)
                AX_RAISE("ax_GetEdgeUvcCorresponding2Face");
        AX_CHECK(pzUvcOrg != 0);
        AX_ELEMENT* pzLoop = nullptr;
        if (ax_GetUvcLoop(pzUvcOrg, &pzLoop) != 0 || pzLoop == nullptr)
            AX_RAISE("ax_GetUvcLoop");
        int iType = ST_LOOP_TYPE_UNKNOWN;
        if (st_GetLoopType(pzLoop, pzFace, &iType) != 0)
            AX_RAISE("st_GetLoopType");
        if (iType != ST_LOOP_TYPE_OUTER)
            return 0;

        int nUvc = 0;
        StAxArray<AX_ELEMENT*> zUvcs;
        if (ax_GetLoopAllUVc(pzLoop, &nUvc, &zUvcs.p) != 0)
            AX_RAISE("ax_GetLoopAllUVc");
        st_ElementIdSet zRemoved;
        st_CollectEdgesToBeRemoved(nUvc, zUvcs.p, nOld, apzOld, vzNew, &zRemoved);

        NF_SURFACE* pzSurf = st_FaceSurface(pzFace);
        StCurveList zCurves;
        for (int i = 0; i < nUvc; ++i) {
            AX_ELEMENT* pzEdge = nullptr;
            if (ax_GetUvcEdge(zUvcs.p[i], &pzEdge) != 0 || pzEdge == nullptr)
                AX_RAISE("ax_GetUvcEdge");
            if (zRemoved.count(pzEdge) != 0)
                continue;
            int iDir = 0;
            if (ax_getdir(zUvcs.p[i], &iDir) != 0)
                AX_RAISE("ax_getdir");
            int iStatus = 0;
            NW_CURVE* pz2D = nullptr;
            if (ax_GetUvc2DCurveGeometryPtr(zUvcs.p[i], &iStatus, &pz2D) != 0)
                AX_RAISE("ax_GetUvc2DCurveGeometryPtr");
            // A stored 2D curve belongs to the model, so the list gets a copy running in the
            // loop's direction. A computed one is already owned here and is moved in as it is, or
            // replaced by a reversed copy.
            if (pz2D != nullptr) {
                zCurves.v.push_back(st_OrientedCopy(pz2D, iDir == 1));
                continue;
            }
            NW_CURVE* pzCalc = nullptr;
            if (ax_CalculateUvcForNbc(adTole, st_EdgeCurve(pzEdge), pzSurf, &pzCalc) != 0 || pzCalc == nullptr)
                AX_RAISE("ax_CalculateUvcForNbc");
            StCurvePtr pzOwned(pzCalc);
            zCurves.v.push_back(iDir == 1 ? std::move(pzOwned) : st_OrientedCopy(pzOwned.get(), false));
        }
        // Kept curves fill the positions 0 to j - 1 and the new ones j to m - 1. The split matters
        // below: probes start from kept curves alone but are crossed with both kinds.
        const int j = static_cast<int>(zCurves.v.size());

        AX_ELEMENT* pzTFace = nullptr;
        // Stays 0 if the face has no TFace, and the edge's own direction then decides alone.
        int iTFaceDir = 0;
        if (ax_GetFaceFirstTFace(pzFace, &pzTFace) != 0)
            AX_RAISE("ax_GetFaceTFace");
        if (pzTFace != nullptr && ax_GetTFaceDirection(pzTFace, &iTFaceDir) != 0)
            AX_RAISE("ax_GetTFaceDirection");
        for (const KtpDirectedEdge& zEdge : vzNew) {
            NW_CURVE* pzCalc = nullptr;
            if (ax_CalculateUvcForNbc(adTole, st_EdgeCurve(zEdge.GetEdge()), pzSurf, &pzCalc) != 0 ||
                pzCalc == nullptr)
                AX_RAISE("ax_CalculateUvcForNbc");
            StCurvePtr pzOwned(pzCalc);
            // Two reversals cancel out. Direction 1 with TFace direction -1 gives true != true, so
            // the curve is turned; direction -1 with -1 gives false != true, and it is used as it
            // is.
            const bool bAsIs = (zEdge.m_iDirection == 1) != (iTFaceDir == -1);
            zCurves.v.push_back(bAsIs ? std::move(pzOwned) : st_OrientedCopy(pzOwned.get(), false));
        }
        const int m = static_cast<int>(zCurves.v.size());
        // With nothing kept there is no curve to start a probe from.
        if (m == 0 || j == 0)
            return 0;
        const std::vector<NW_CURVE*> vpzCurve = zCurves.Raw();
        // Take a kept edge from (0,0) to (1,0). If the new chain closes the loop above it, the
        // probe to the right, downwards, crosses nothing, and the loop is not reversed. If the
        // chain closes it below, the probe down crosses once and the one up crosses nothing, so
        // the loop is reversed.
        for (int g = 0; g < j; ++g) {
            bool bAmbiguous = false;
            int nCross = 0;
            if (st_CheckIntersectionWithNewLoop(adTole, dTol, m, vpzCurve.data(), pzSurf, g, 1, &bAmbiguous,
                                                &nCross) != 0)
                AX_RAISE("st_CheckIntersectionWithNewLoop");
            if (bAmbiguous)
                continue;
            if (nCross % 2 == 0)
                return 0;
            if (st_CheckIntersectionWithNewLoop(adTole, dTol, m, vpzCurve.data(), pzSurf, g, 0, &bAmbiguous,
                                                &nCross) != 0)
                AX_RAISE("st_CheckIntersectionWithNewLoop");
            // An odd count on both sides, or an ambiguous one on the left, contradicts itself or
            // settles nothing, so the next kept curve is tried.
            if (!bAmbiguous && nCross % 2 == 0) {
                *pbReversed = true;
                return 0;
            }
        }
        return 0;
    });
}

} // namespace vuq
