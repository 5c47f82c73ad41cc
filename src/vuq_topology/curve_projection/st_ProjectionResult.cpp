/*
 * Builds and edits a chain of curve pieces lying on faces, joined at terminations, and turns
 * terminations on edges into vertices by breaking those edges. The chain is kept in parallel lists
 * indexed by piece, with one termination more than pieces, and curve slots past the piece count
 * are expected to be null. On a fresh record Init must come before Add or AddTermination, since it
 * supplies the termination that starts piece 0. Pieces then arrive through Add, FitAndAddCurve,
 * AddTermination or Splice, while ConnectNbc and Reverse rework them in place. BreakEdges uses
 * st_BreakEdge to split the model's edges and overwrites the terminations that lay on them.
 */
#include "vuq_topology/curve_projection/st_ProjectionResult.h"

#include "gr_geometry/extension_vertex/gr_Holders.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_geometry/check/end_fit/ax_ftcvvx.h"
#include "vuq_geometry/interface/query/curve/ax_gtptvc.h"
#include "vuq_geometry/interface/query/curve/gm_IsShortCurve.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_geometry/interface/query/tolerances/gm_ThreadTolerances.h"
#include "vuq_geometry/interface/query/tolerances/gm_ZbTol.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_topology/seam_pole/ax_brkedg.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_curve.h"
#include "nurbs/nw/nw_join.h"
#include "nurbs/nw/nw_split.h"

#include <algorithm>
#include <cstdint>
#include <tuple>

namespace {

// Evaluates the edge's own curve at t under the current model's tolerances. An edge without a
// curve raises, so the point is written only from real geometry.
void st_PointOfEdgeCurve(AX_ELEMENT* pzEdge, double t, double adPoint[3])
{
    NW_CURVE* pzCurve = nullptr;
    if (ax_GetEdgeGeometryPtr(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
        AX_RAISE("ax_GetEdgeGeometryPtr");
    double adTol[3] = {0.0, 0.0, 0.0};
    if (ax_GetTol(adTol) != 0 || ax_gtptvc(adTol, 0, t, pzCurve, adPoint, nullptr, nullptr) != 0)
        AX_RAISE("ax_gtptvc");
}

} // namespace

// ---- Terminations ----

st_Termination st_Termination::FromCurve(NW_CURVE* pzCurve, bool bEnd)
{
    st_Termination z;
    z.m_iKind = ST_TERM_FREE;
    // The parameter has to be fetched before the evaluation below, which uses it to find the
    // point.
    if (!bEnd && ac_GetNbcStartParam(pzCurve, &z.m_dParam) != 0)
        AX_RAISE("ac_GetNbcStartParam");
    if (bEnd && ac_GetNbcEndParam(pzCurve, &z.m_dParam) != 0)
        AX_RAISE("ac_GetNbcEndParam");
    double adTol[3] = {0.0, 0.0, 0.0};
    if (ax_GetTol(adTol) != 0 || ax_gtptvc(adTol, 0, z.m_dParam, pzCurve, z.m_adPoint, nullptr, nullptr) != 0)
        AX_RAISE("ax_gtptvc");
    return z;
}

st_Termination st_Termination::FromEdge(AX_ELEMENT* pzEdge, double dEdgeParam)
{
    st_Termination z;
    z.m_iKind = ST_TERM_EDGE;
    z.m_dParam = dEdgeParam;
    z.m_pzEdge = pzEdge;
    st_PointOfEdgeCurve(pzEdge, dEdgeParam, z.m_adPoint);
    return z;
}

st_Termination st_Termination::FromUvc(AX_ELEMENT* pzUvc, double dEdgeParam)
{
    AX_ELEMENT* pzEdge = nullptr;
    if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0 || pzEdge == nullptr)
        AX_RAISE("ax_GetUvcEdge");
    // Keeps the edge rather than the UV curve, so BreakEdges can group this termination with
    // others reached through different UV curves of the same edge.
    return FromEdge(pzEdge, dEdgeParam);
}

st_Termination st_Termination::FromVertex(AX_ELEMENT* pzVertex)
{
    st_Termination z;
    z.m_iKind = ST_TERM_VERTEX;
    z.m_pzVertex = pzVertex;
    if (ax_GetVertexGeometry(pzVertex, z.m_adPoint) != 0)
        AX_RAISE("ax_GetVertexGeometry");
    return z;
}

// ---- Edge breaking points ----

AX_ELEMENT* st_EdgeBreakingPoint::GetEdge() const
{
    return KXU_GUARD("st_EdgeBreakingPoint::GetEdge", [&] {
        AX_ELEMENT* pzEdge = nullptr;
        // Only a failing call raises here; a call that succeeds without finding an edge returns
        // null to the caller, whereas GetCoord raises in that case through FromUvc.
        if (ax_GetUvcEdge(m_pzUvc, &pzEdge) != 0)
            AX_RAISE("ax_GetUvcEdge");
        return pzEdge;
    });
}

AX_ELEMENT* st_EdgeBreakingPoint::GetLoop() const
{
    return KXU_GUARD("st_EdgeBreakingPoint::GetLoop", [&] {
        AX_ELEMENT* pzLoop = nullptr;
        if (ax_GetUvcLoop(m_pzUvc, &pzLoop) != 0)
            AX_RAISE("ax_GetUvcLoop");
        return pzLoop;
    });
}

void st_EdgeBreakingPoint::GetCoord(double adPoint[3]) const
{
    KXU_GUARD("st_EdgeBreakingPoint::GetCoord", [&] {
        // The point is evaluated afresh on the edge's curve at each call, so m_dParam must still
        // fit that curve; a break of the edge in between can invalidate it.
        const st_Termination z = st_Termination::FromUvc(m_pzUvc, m_dParam);
        std::copy(z.m_adPoint, z.m_adPoint + 3, adPoint);
    });
}

// ---- The record ----

void st_ProjectionResult::Grow(int nCapacity)
{
    // Callers count on Resize keeping the curves in the slots that remain and leaving new slots
    // null: AddTermination makes a gap by not touching its slot, and Splice swaps into the new
    // ones.
    m_zNbc.Resize(nCapacity);
    m_nCapacity = nCapacity;
}

void st_ProjectionResult::Init(const st_Termination& zFirst)
{
    m_nNbc = 0;
    // Going through size 0 drops the curves of the former chain, then the array comes back at its
    // old capacity so a reused record need not grow again.
    m_zNbc.Resize(0);
    m_zNbc.Resize(m_nCapacity);
    m_vecpzFace.clear();
    m_vecTermination.assign(1, zFirst);
    m_veciFlag.clear();
}

void st_ProjectionResult::Validate() const
{
    // Callers in the class run this after a change, with at least one piece in place, so the last
    // rule is the one they rely on: 2 pieces need 3 terminations. A mismatch throws.
    KXU_ASSERT(static_cast<size_t>(m_nNbc) == m_vecpzFace.size());
    if (m_nNbc == 0)
        KXU_ASSERT(m_vecTermination.empty());
    else
        KXU_ASSERT(static_cast<size_t>(m_nNbc)+1 == m_vecTermination.size());
}

void st_ProjectionResult::Add(const double adTol[3], NW_CURVE* pzNbc, AX_ELEMENT* pzFace, const st_Termination& zEnd,
                              int iFlag)
{
    // The holder owns the curve from the first statement on, so it is freed on each early way out,
    // be it the short-curve return or a throw, until Release hands it to the array.
    grh::CurveHolder zCurve;
    zCurve.p = pzNbc;
    KXU_GUARD("st_ProjectionResult::Add", [&] {
        KXU_ASSERT(pzNbc != nullptr);
        int bShort = 0;
        if (gm_IsShortCurve(adTol, adTol[2], pzNbc, 1, 0.0, 0.0, &bShort, nullptr, nullptr) != 0)
            AX_RAISE("gm_IsShortCurve");
        // This comes before the check of the termination kind, so a short curve is dropped without
        // an error even when zEnd has a kind that would be refused.
        if (bShort != 0)
            return;
        if (zEnd.m_iKind != ST_TERM_FREE && zEnd.m_iKind != ST_TERM_EDGE && zEnd.m_iKind != ST_TERM_VERTEX)
            KXU_THROW("not supported");
        // Capacity goes 0, 3, 6, 12: with 3 slots full the fourth piece makes 6. Growing must
        // precede the store below, which writes slot m_nNbc.
        if (m_nNbc >= m_nCapacity)
            Grow(m_nCapacity == 0 ? 3 : 2 * m_nCapacity);
        m_zNbc[m_nNbc] = zCurve.Release();
        ++m_nNbc;
        m_vecpzFace.push_back(pzFace);
        m_vecTermination.push_back(zEnd);
        m_veciFlag.push_back(iFlag);
        Validate();
    });
}

void st_ProjectionResult::AddTermination(const st_Termination& zEnd)
{
    KXU_GUARD("st_ProjectionResult::AddTermination", [&] {
        // A gap ends at a termination as well as a piece does.
        if (zEnd.m_iKind != ST_TERM_FREE && zEnd.m_iKind != ST_TERM_EDGE && zEnd.m_iKind != ST_TERM_VERTEX)
            KXU_THROW("not supported");
        // The count goes up first and the new slot m_nNbc - 1 is left null, which is what marks
        // the piece as a gap. With 3 slots full the count becomes 4 and the array grows to 8.
        ++m_nNbc;
        if (m_nCapacity < m_nNbc)
            Grow(2 * m_nNbc);
        m_vecpzFace.push_back(nullptr);
        m_vecTermination.push_back(zEnd);
        m_veciFlag.push_back(0);
        Validate();
    });
}

void st_ProjectionResult::FitAndAddCurve(const double adTol[3], NW_CURVE* pzNbc, AX_ELEMENT* pzFace,
                                         const st_Termination& zStart, const st_Termination& zEnd, int iFlag)
{
    KXU_GUARD("st_ProjectionResult::FitAndAddCurve", [&] {
        NW_CURVE* pzFitted = nullptr;
        // A null point tells the fit to leave that end alone, so a free termination passes null
        // and the other kinds pass the point to be met.
        if (ax_ftcvvx(adTol, pzNbc, zStart.m_iKind == ST_TERM_FREE ? nullptr : zStart.m_adPoint,
                      zEnd.m_iKind == ST_TERM_FREE ? nullptr : zEnd.m_adPoint, &pzFitted) != 0 ||
            pzFitted == nullptr)
            AX_RAISE("ax_ftcvvx");
        grh::CurveHolder zFitted;
        zFitted.p = pzFitted;
        // Putting the on-edge start into the chain lets BreakEdges split that edge at the joint. A
        // vertex start is not taken over, and the replacement stands even if Add then drops the
        // fitted curve as short.
        if (!m_vecTermination.empty() && m_vecTermination.back().m_iKind == ST_TERM_FREE &&
            zStart.m_iKind == ST_TERM_EDGE)
            m_vecTermination.back() = zStart;
        Add(adTol, zFitted.Release(), pzFace, zEnd, iFlag);
    });
}

void st_ProjectionResult::ReplaceLastTermination(const st_Termination& zTermination)
{
    // Index m_nNbc is the end of the last piece; right after Init it is 0, the chain's first and
    // only termination. The checked access throws when there is none.
    KXU_GUARD("st_ProjectionResult::ReplaceLastTermination",
              [&] { m_vecTermination.at(static_cast<size_t>(m_nNbc)) = zTermination; });
}

void st_ProjectionResult::ConnectNbc(const double adTol[3], int b)
{
    KXU_GUARD("st_ProjectionResult::ConnectNbc", [&] {
        // Both b and b + 1 must be pieces, so with 2 pieces only b = 0 passes. Anything else is
        // ignored, not reported.
        if (b < 0 || b > m_nNbc - 2)
            return;
        const size_t i = static_cast<size_t>(b);
        // Equal faces and flags let the joined piece keep one value of each, and a joint on an
        // edge or vertex must survive because it marks a place where the model is met.
        if (m_zNbc[b] == nullptr || m_zNbc[b + 1] == nullptr || m_vecpzFace[i] != m_vecpzFace[i + 1] ||
            m_veciFlag[i] != m_veciFlag[i + 1] || m_vecTermination[i + 1].m_iKind != ST_TERM_FREE)
            return;
        // The join reads the thread's tolerances as well as the given ones.
        gmThreadTolerances zThreadTol;
        if (!zThreadTol.Set(adTol))
            AX_RAISE("nfSetTol");
        const ZB_TOL zTol = gmMakeZbTol(adTol);
        NW_CURVE* pzJoined = nullptr;
        if (nwConNbs(&zTol, m_zNbc[b], m_zNbc[b + 1], &pzJoined) != 0 || pzJoined == nullptr) {
            nwFreNbs(&pzJoined);
            AX_RAISE("nwConNbs");
        }
        // The two old curves go only once the join has succeeded, so a failed join leaves the
        // chain as it was.
        nwFreNbs(&m_zNbc[b]);
        nwFreNbs(&m_zNbc[b + 1]);
        m_zNbc[b] = pzJoined;
        // Closes the hole left at b + 1 and nulls each source slot, so no curve is owned by two
        // slots. With 4 pieces and b = 1, slot 3 moves to slot 2 and slot 3 becomes null.
        for (int k = b + 1; k + 1 < m_nNbc; ++k) {
            m_zNbc[k] = m_zNbc[k + 1];
            m_zNbc[k + 1] = nullptr;
        }
        m_vecpzFace.erase(m_vecpzFace.begin() + b);
        // Termination b + 1 is the joint between the two pieces. Removing another one would shift
        // the ends of the pieces that remain.
        m_vecTermination.erase(m_vecTermination.begin() + b + 1);
        m_veciFlag.erase(m_veciFlag.begin() + b);
        --m_nNbc;
        Validate();
    });
}

void st_ProjectionResult::BreakEdges(const double adTol[3])
{
    KXU_GUARD("st_ProjectionResult::BreakEdges", [&] {
        // Every on-edge termination by edge id, then parameter. Edges are
        // told apart by the order they are first met in, so that even two
        // edges of one id never share a group.
        struct Entry {
            int32_t iId;
            size_t uEdge;  // first-met order of the edge
            double dParam;
            size_t uTerm;
            AX_ELEMENT* pzEdge;
        };
        std::vector<Entry> vEntry;
        std::vector<AX_ELEMENT*> vpzEdge;
        // Ids and parameters are collected before an edge is broken, so the sort and the grouping
        // do not depend on the pieces a break leaves behind.
        for (size_t k = 0; k < m_vecTermination.size(); ++k) {
            const st_Termination& z = m_vecTermination[k];
            if (z.m_iKind != ST_TERM_EDGE)
                continue;
            int32_t iId = 0;
            if (ax_getidx(z.m_pzEdge, &iId) != 0)
                AX_RAISE("ax_getidx");
            const size_t uEdge =
                static_cast<size_t>(std::find(vpzEdge.begin(), vpzEdge.end(), z.m_pzEdge) - vpzEdge.begin());
            if (uEdge == vpzEdge.size())
                vpzEdge.push_back(z.m_pzEdge);
            vEntry.push_back({iId, uEdge, z.m_dParam, k, z.m_pzEdge});
        }
        // Having uEdge right after the id keeps the entries of one edge next to each other, as the
        // grouping below needs. Rising parameters let the walk cut from start to end, and uTerm
        // settles ties.
        std::sort(vEntry.begin(), vEntry.end(), [](const Entry& a, const Entry& b) {
            return std::tie(a.iId, a.uEdge, a.dParam, a.uTerm) < std::tie(b.iId, b.uEdge, b.dParam, b.uTerm);
        });

        for (size_t g = 0; g < vEntry.size();) {
            size_t gEnd = g;
            while (gEnd < vEntry.size() && vEntry[gEnd].uEdge == vEntry[g].uEdge)
                ++gEnd;
            double adParamRange[2] = {0.0, 0.0};
            st_GetEdgeGeometryParamRange(vEntry[g].pzEdge, adParamRange);
            KXU_ASSERT(adParamRange[0] <= adParamRange[1]);
            double t0 = adParamRange[0];
            double t1 = adParamRange[1];
            // Collapsing the range sends each parameter to one of the two end cases below, so a
            // range shorter than adTol[1] is never split nor used as a divisor.
            if (t1 - t0 < adTol[1])
                t1 = t0;
            AX_ELEMENT* pzCurrent = vEntry[g].pzEdge;
            // pzCurrent is the part still to be cut, and t0 to t1 is what it covers in the
            // parameters of the unbroken edge. A repeated parameter meets h <= t0 on its second
            // turn and gets the vertex just made.
            for (size_t k = g; k < gEnd; ++k) {
                const double h = vEntry[k].dParam;
                AX_ELEMENT* apzNewEdge[2] = {nullptr, nullptr};
                AX_ELEMENT* pzNewVertex = nullptr;
                if (h >= t1) {
                    apzNewEdge[0] = pzCurrent;
                    if (ax_GetEdgeEndVertex(pzCurrent, &pzNewVertex) != 0)
                        AX_RAISE("ax_GetEdgeEndVertex");
                } else if (h <= t0) {
                    apzNewEdge[1] = pzCurrent;
                    if (ax_GetEdgeStartVertex(pzCurrent, &pzNewVertex) != 0)
                        AX_RAISE("ax_GetEdgeStartVertex");
                } else {
                    // The remaining part may have its own parameter range, so h is carried over as
                    // a fraction. For 0.25 then 0.75 on 0 to 1, the second gives u = 0.5 / 0.75 =
                    // 2/3 of the remaining part.
                    const double u = (h - t0) / (t1 - t0);
                    double adRange[2] = {0.0, 0.0};
                    st_GetEdgeGeometryParamRange(pzCurrent, adRange);
                    st_BreakEdge(adTol, pzCurrent, adRange[0] + u * (adRange[1] - adRange[0]), apzNewEdge,
                                 &pzNewVertex);
                }
                KXU_ASSERT(pzNewVertex != 0);
                const st_Termination zVertex = st_Termination::FromVertex(pzNewVertex);
                // The entry remembers its place in the chain because sorting has changed the
                // order.
                m_vecTermination[vEntry[k].uTerm] = zVertex;
                if (apzNewEdge[1] != nullptr) {
                    pzCurrent = apzNewEdge[1];
                    t0 = std::max(t0, h);
                    continue;
                }
                KXU_ASSERT(apzNewEdge[0] != 0);
                // Nothing is left after this point, and the later entries have parameters at least
                // as large, so they share the end vertex.
                for (size_t r = k + 1; r < gEnd; ++r)
                    m_vecTermination[vEntry[r].uTerm] = zVertex;
                break;
            }
            g = gEnd;
        }
    });
}

void st_ProjectionResult::Reverse()
{
    KXU_GUARD("st_ProjectionResult::Reverse", [&] {
        // Without pieces there is nothing to turn round, and a first termination set by Init stays
        // in place.
        if (m_nNbc == 0)
            return;
        for (int i = 0; i < m_nNbc; ++i) {
            if (m_zNbc[i] == nullptr)
                continue;
            NW_CURVE* pzReversed = nullptr;
            if (nwRevNbs(m_zNbc[i], &pzReversed) != 0 || pzReversed == nullptr) {
                nwFreNbs(&pzReversed);
                AX_RAISE("nwRevNbs");
            }
            nwFreNbs(&m_zNbc[i]);
            m_zNbc[i] = pzReversed;
        }
        // Piece i moves to n - 1 - i and termination i to n - i, so termination i still starts
        // piece i. With 3 pieces, piece 0 becomes piece 2 and its terminations 0 and 1 become 3
        // and 2.
        for (int i = 0, j = m_nNbc - 1; i < j; ++i, --j)
            std::swap(m_zNbc[i], m_zNbc[j]);
        std::reverse(m_vecpzFace.begin(), m_vecpzFace.end());
        std::reverse(m_vecTermination.begin(), m_vecTermination.end());
        std::reverse(m_veciFlag.begin(), m_veciFlag.end());
        // Trims the array to the piece count, so the next Add has to grow it.
        Grow(m_nNbc);
    });
}

void st_ProjectionResult::Splice(st_ProjectionResult& zOther)
{
    KXU_GUARD("st_ProjectionResult::Splice", [&] {
        // Splicing a record into itself is ruled out, as the inserts below would read from the
        // vectors they are extending.
        if (zOther.m_nNbc == 0 || &zOther == this)
            return;
        if (m_nNbc == 0) {
            m_zNbc.Resize(0);
            Grow(std::max(zOther.m_nCapacity, zOther.m_nNbc));
            // Swapping with empty slots moves ownership and leaves null behind. The other record
            // keeps its counts and lists, but its curves are gone.
            for (int i = 0; i < zOther.m_nNbc; ++i)
                std::swap(m_zNbc[i], zOther.m_zNbc[i]);
            m_nNbc = zOther.m_nNbc;
            m_vecpzFace = zOther.m_vecpzFace;
            // The other chain's terminations replace a first one set by Init, since that started
            // no piece.
            m_vecTermination = zOther.m_vecTermination;
            m_veciFlag = zOther.m_veciFlag;
            Validate();
            return;
        }
        const int nOld = m_nNbc;
        // The extra 1 is the gap: 2 pieces and 3 pieces make 6, with the gap in slot 2 and the
        // other chain from slot 3. Terminations add up to 3 + 4 = 7 without an extra one.
        const int nNew = m_nNbc + zOther.m_nNbc + 1;
        if (m_nCapacity < nNew)
            Grow(2 * nNew);
        // The gap from this chain's last termination to the other's first.
        m_vecpzFace.push_back(nullptr);
        m_veciFlag.push_back(0);
        for (int i = 0; i < zOther.m_nNbc; ++i)
            std::swap(m_zNbc[nOld + 1 + i], zOther.m_zNbc[i]);
        m_vecpzFace.insert(m_vecpzFace.end(), zOther.m_vecpzFace.begin(), zOther.m_vecpzFace.end());
        m_vecTermination.insert(m_vecTermination.end(), zOther.m_vecTermination.begin(),
                                zOther.m_vecTermination.end());
        m_veciFlag.insert(m_veciFlag.end(), zOther.m_veciFlag.begin(), zOther.m_veciFlag.end());
        m_nNbc = nNew;
        Validate();
    });
}

// ---- Edges ----

void st_GetEdgeGeometryParamRange(AX_ELEMENT* pzEdge, double adParamRange[2])
{
    NW_CURVE* pzCurve = nullptr;
    if (ax_GetEdgeGeometryPtr(pzEdge, &pzCurve) != 0 || pzCurve == nullptr)
        AX_RAISE("ax_GetEdgeGeometryPtr");
    if (gm_GetCurveParamRange(pzCurve, &adParamRange[0], &adParamRange[1]) != 0)
        AX_RAISE("gm_GetCurveParamRange");
}

void st_BreakEdge(const double adTol[3], AX_ELEMENT* pzEdge, double t, AX_ELEMENT* apzNewEdge[2],
                  AX_ELEMENT** ppzNewVertex)
{
    apzNewEdge[0] = apzNewEdge[1] = nullptr;
    AX_ELEMENT* pzStart = nullptr;
    // Start vertex and range are read before the break, which may change the edge; both are needed
    // afterwards if it reports that nothing was broken.
    if (ax_GetEdgeStartVertex(pzEdge, &pzStart) != 0)
        AX_RAISE("ax_GetEdgeStartVertex");
    double adRange[2] = {0.0, 0.0};
    st_GetEdgeGeometryParamRange(pzEdge, adRange);
    const int iRc = ax_Break1EdgeTo2_2(pzEdge, t, adTol[2], &apzNewEdge[0], &apzNewEdge[1]);
    if (iRc > 0)
        AX_RAISE("ax_Break1EdgeTo2");
    bool bAtStart = false;
    if (iRc < 0) {
        // Not broken: t lies at an end of the edge.
        bAtStart = t < 0.5 * (adRange[0] + adRange[1]);
        apzNewEdge[0] = bAtStart ? nullptr : pzEdge;
        apzNewEdge[1] = bAtStart ? pzEdge : nullptr;
    }
    if (ppzNewVertex == nullptr)
        return;
    // At the start there is no part before t to ask, so the saved vertex is used. Otherwise the
    // part before t ends at the wanted vertex, whether the edge was split or left whole.
    if (bAtStart) {
        *ppzNewVertex = pzStart;
    } else if (ax_GetEdgeEndVertex(apzNewEdge[0], ppzNewVertex) != 0) {
        AX_RAISE("ax_GetEdgeEndVertex");
    }
}
