// The tessellation points of a use: temporary points, saved points, and the
// walk, insertion and removal that keep neighbouring uses joined. The last
// saved point of a use is the same face point as the first point of the next
// use that has points.
#include "tessellator/meshing/qvuvedge.h"

#include "tessellator/meshing/qvbody.h"
#include "tessellator/meshing/qvface.h"
#include "tessellator/meshing/qvloop.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <vector>

namespace QvTess {

namespace {

// The face's body index of face uv point i; error 27 outside its list.
int32_t XyzIndexOf(const CQvFace* pFace, int32_t iFaceUv)
{
    // The check also rejects the placeholder index -1 that a saved use carries at its end until it
    // is merged.
    if (iFaceUv < 0 || iFaceUv >= pFace->m_nUvPoints) {
        throw QV_ERR_UV_INDEX;
    }
    return pFace->m_uvXyzIndex[iFaceUv];
}

// The iterator exists only after the insertion, so itSelf is filled in afterwards. It lets the
// other methods get from a point's address to its place in the list without a search, and it stays
// valid until that point is erased.
TessPoint* Append(TessPointList& lPoints, int32_t iFaceUv, CQvUvEdge* pOwner)
{
    lPoints.push_back(TessPoint{iFaceUv, pOwner, TessPointPos()});
    TessPointPos it = std::prev(lPoints.end());
    it->itSelf = it;
    return &*it;
}

size_t CountOf(const CQvUvEdge* pUse, bool bTemp)
{
    return bTemp ? pUse->m_tempPoints.size() : pUse->m_tessPoints.size();
}

}  // namespace

void CQvUvEdge::AddTempTessPoint(const double adUv[2], int32_t i3d)
{
    try {
        m_tempPoints.push_back(TempTessPoint{i3d, adUv[0], adUv[1]});
    } catch (...) {
        PassOn("CQvUvEdge::AddTempTessPoint", __FILE__, __LINE__);
    }
}

// Turns the temporary points into face points, keeping the body index each one came with. The last
// temporary point is not stored but replaced by a placeholder: 6 temporary points give 5 face
// points and one entry with index -1 and no owner. The use must be merged with its successor
// before its points are read, because readers throw on that index.
void CQvUvEdge::SaveTempTessResultForInternalUse()
{
    try {
        if (m_tempPoints.empty()) {
            return;
        }
        CQvFace* pFace = FaceOrFail();
        for (size_t i = 0; i + 1 < m_tempPoints.size(); ++i) {
            const TempTessPoint& zTemp = m_tempPoints[i];
            const QvUvPair zUv{zTemp.u, zTemp.v};
            const int32_t i3d = zTemp.i3d;
            int32_t iFirst = -1;
            pFace->AddUvPnt(1, &zUv, &i3d, &iFirst);
            Append(m_tessPoints, iFirst, this);
        }
        // The next use's first point replaces it (MergeTerminalImpl).
        Append(m_tessPoints, -1, nullptr);
        m_tempPoints.clear();
    } catch (...) {
        PassOn("CQvUvEdge::SaveTempTessResultForInternalUse", __FILE__, __LINE__);
    }
}

// Makes the end of this use the same temporary point as the start of the next use with more than
// one. Uses passed on the way hold one point or none; a single point is replaced as well, and an
// empty use stays empty.
void CQvUvEdge::MergeTempTerminalWithNextUv()
{
    try {
        if (m_tempPoints.size() <= 1) {
            return;
        }
        CQvUvEdge* pNext = GetNextTessellatedUvImpl(this, true, false, true);
        // The search comes back to this use last, and it has more than one point itself, so a null
        // result means the loop is inconsistent.
        if (pNext == nullptr) {
            throw QV_ERR_INTERNAL;
        }
        // Taken by value, because with a loop of one use the vector read here is the one changed
        // below.
        const TempTessPoint zFirst = pNext->m_tempPoints.front();
        // From this use up to the next tessellated one; a loop of one use
        // joins its end to its own start.
        CQvUvEdge* pUse = this;
        do {
            if (!pUse->m_tempPoints.empty()) {
                // A gap use keeps its own end on the first merge and gets the joint appended, so 6
                // points become 7. The flag set below makes later merges replace that joint
                // instead of adding another.
                if (!(pUse->m_bGap && !pUse->m_bMergedTerminal)) {
                    pUse->m_tempPoints.pop_back();
                }
                pUse->m_tempPoints.push_back(zFirst);
                pUse->m_bMergedTerminal = 1;
            }
            pUse = pUse->GetNextUv();
        } while (pUse != pNext);
    } catch (...) {
        PassOn("CQvUvEdge::MergeTempTerminalWithNextUv", __FILE__, __LINE__);
    }
}

// Restores the rule that a use ends on the first face point of its successor. With bAtStart the
// joint after this use is renewed, otherwise the one before it; if this use has fewer than two
// points, the stretch widens to the nearest neighbours that have more.
void CQvUvEdge::MergeTerminalImpl(bool bAtStart)
{
    try {
        if (m_pLoop->GetLoopTessPointNum() < 2) {
            return;
        }
        CQvUvEdge* pFrom = nullptr;
        CQvUvEdge* pTo = nullptr;
        if (bAtStart) {
            pFrom = m_tessPoints.size() > 1 ? this : GetNextTessellatedUvImpl(this, false, false, false);
            pTo = GetNextTessellatedUvImpl(this, true, false, false);
        } else {
            pFrom = GetNextTessellatedUvImpl(this, false, false, false);
            pTo = m_tessPoints.size() <= 1 ? GetNextTessellatedUvImpl(this, true, false, false) : this;
        }
        if (pFrom == nullptr || pTo == nullptr) {
            return;
        }
        // The start of pTo is what counts; the ends before it are adapted to it, never the other
        // way round.
        const int32_t iFirst = pTo->m_tessPoints.front().iFaceUv;
        // A loop of one use ends on its own first point.
        CQvUvEdge* pUse = pFrom;
        do {
            if (!pUse->m_tessPoints.empty()) {
                pUse->m_tessPoints.pop_back();
            }
            // An empty use on the way also receives this point. It then holds a single point, so
            // searches that do not allow singles still pass over it.
            Append(pUse->m_tessPoints, iFirst, pUse);
            pUse = pUse->GetNextUv();
        } while (pUse != pTo);
    } catch (...) {
        PassOn("CQvUvEdge::MergeTerminalImpl", __FILE__, __LINE__);
    }
}

// Walks round the loop and tests pStart last, so a loop of one use can find itself. The result is
// null only when no use, pStart included, has enough points.
CQvUvEdge* CQvUvEdge::GetNextTessellatedUvImpl(CQvUvEdge* pStart, bool bForward, bool bAllowSingle, bool bTemp)
{
    try {
        CQvUvEdge* pUse = pStart;
        do {
            pUse = bForward ? pUse->GetNextUv() : pUse->GetPrevUv();
            const size_t n = CountOf(pUse, bTemp);
            if (n > 0 && (bAllowSingle || n > 1)) {
                return pUse;
            }
        } while (pUse != pStart);
        return nullptr;
    } catch (...) {
        PassOn("CQvUvEdge::GetNextTessellatedUvImpl", __FILE__, __LINE__);
    }
}

// Steps forward over joints, which are stored twice: as the end of one use and the start of the
// next. With A = 10, 11, 12 and B = 12, 13, 14, the step from 11 gives B's 12, and the step from
// either 12 gives 13. The owner of the result may therefore be another use than that of the
// argument.
TessPoint* CQvUvEdge::GetNextTessPoint(TessPoint* pzPoint)
{
    if (pzPoint == nullptr || pzPoint->pOwner == nullptr) {
        throw QV_ERR_INTERNAL;
    }
    CQvUvEdge* pUse = pzPoint->pOwner;
    TessPointList& lPoints = pUse->m_tessPoints;
    if (&lPoints.back() == pzPoint) {
        CQvUvEdge* pNext = GetNextTessellatedUvImpl(pUse, true, false, false);
        if (pNext == nullptr) {
            return pzPoint;
        }
        // The argument is already the successor's first point, so its second one is next; the
        // search guarantees that there are two.
        return &*std::next(pNext->m_tessPoints.begin());
    }
    TessPointPos it = std::next(pzPoint->itSelf);
    if (&*it == &lPoints.back()) {
        CQvUvEdge* pNext = GetNextTessellatedUvImpl(pUse, true, false, false);
        return pNext != nullptr ? &pNext->m_tessPoints.front() : &*it;
    }
    return &*it;
}

TessPoint* CQvUvEdge::GetPrevTessPoint(TessPoint* pzPoint)
{
    if (pzPoint == nullptr || pzPoint->pOwner == nullptr) {
        throw QV_ERR_INTERNAL;
    }
    CQvUvEdge* pUse = pzPoint->pOwner;
    if (&pUse->m_tessPoints.front() != pzPoint) {
        return &*std::prev(pzPoint->itSelf);
    }
    CQvUvEdge* pPrev = GetNextTessellatedUvImpl(pUse, false, false, false);
    if (pPrev == nullptr) {
        return pzPoint;
    }
    // The last point of the previous use is the joint itself, so the one before it is the true
    // predecessor.
    return &*std::prev(pPrev->m_tessPoints.end(), 2);
}

// The face point is created before the other overload tests the position, so it stays in the
// face's list even when that overload declines with nullptr.
TessPoint* CQvUvEdge::InsertTessPoint(TessPoint* pzAt, const double adUv[2], bool bSnap)
{
    try {
        if (pzAt == nullptr) {
            throw QV_ERR_INTERNAL;
        }
        // A new face point with its body point evaluated at once.
        CQvFace* pFace = FaceOrFail();
        const QvUvPair zUv{adUv[0], adUv[1]};
        int32_t iFaceUv = -1;
        pFace->AddUvPnt(1, &zUv, nullptr, &iFaceUv);
        EvPoint3 zPoint;
        pFace->GetXyzPnt(iFaceUv, zPoint);
        return InsertTessPoint(pzAt, iFaceUv, bSnap);
    } catch (...) {
        PassOn("CQvUvEdge::InsertTessPoint", __FILE__, __LINE__);
    }
}

// Inserts a face point before pzAt. The result is nullptr, with the point list unchanged, when the
// point equals one of its two neighbours or when a snap is refused. The new point may belong to
// the previous use, so callers should read its owner rather than assume this one.
TessPoint* CQvUvEdge::InsertTessPoint(TessPoint* pzAt, int32_t iFaceUv, bool bSnap)
{
    try {
        if (pzAt == nullptr || pzAt->pOwner != this) {
            throw QV_ERR_INTERNAL;
        }
        if (iFaceUv == pzAt->iFaceUv || iFaceUv == GetPrevTessPoint(pzAt)->iFaceUv) {
            return nullptr;
        }
        CQvUvEdge* pTarget = this;
        TessPointPos itBefore = pzAt->itSelf;
        if (&m_tessPoints.front() == pzAt) {
            // The point before the first one of this use ends the previous use.
            pTarget = GetNextTessellatedUvImpl(this, false, false, false);
            if (pTarget == nullptr) {
                throw QV_ERR_INTERNAL;
            }
            // Going in before the end copy of the previous use keeps both copies of the joint
            // equal: with A = 10, 11, 12 and B = 12, 13, putting 20 before B's 12 gives A = 10,
            // 11, 20, 12.
            itBefore = std::prev(pTarget->m_tessPoints.end());
        }
        CQvFace* pFace = FaceOrFail();
        if (pTarget->Pole()) {
            // All points of a pole edge are one 3D point.
            const int32_t iPole = XyzIndexOf(pFace, pTarget->m_tessPoints.front().iFaceUv);
            // Called only for its range check, which must come before the write below.
            XyzIndexOf(pFace, iFaceUv);
            pFace->m_uvXyzIndex[iFaceUv] = Body().GetPntNdx(iPole);
        } else {
            EvPoint3 zPoint;
            const int32_t i3d = pFace->GetXyzPnt(iFaceUv, zPoint);
            const int32_t iType = Body().GetPntType(i3d);
            if (bSnap) {
                // Snapping accepts only body points of type 2. The refusal comes before the list
                // or the body's map is touched.
                if (iType != 2) {
                    return nullptr;
                }
                Body().UpdateBndPntMap(i3d, 3);
                pTarget->AddToSnap(iFaceUv);
            } else if (iType == 2) {
                Body().UpdateBndPntMap(i3d, 3);
            }
        }
        TessPointPos it = pTarget->m_tessPoints.insert(itBefore, TessPoint{iFaceUv, pTarget, TessPointPos()});
        it->itSelf = it;
        pTarget->DoNotSkipStitch();
        return &*it;
    } catch (...) {
        PassOn("CQvUvEdge::InsertTessPoint", __FILE__, __LINE__);
    }
}

// Removes a point and repairs the joints this breaks. The returned position is the one to continue
// from: the following point inside a use, the first point after a joint was rebuilt, or the new
// end point when the end was removed.
TessPointPos CQvUvEdge::RemoveTessPoint(TessPoint* pzPoint, bool bDeleteBnd)
{
    try {
        if (pzPoint == nullptr || pzPoint->pOwner != this) {
            throw QV_ERR_INTERNAL;
        }
        if (bDeleteBnd) {
            Body().DeleteBndPnt(Body().GetPntNdx(XyzIndexOf(FaceOrFail(), pzPoint->iFaceUv)));
        }
        if (&m_tessPoints.back() == pzPoint) {
            CQvUvEdge* pNext = GetNextTessellatedUvImpl(this, true, false, false);
            if (pNext != nullptr && (pNext != this || m_tessPoints.size() > 1)) {
                // The joint moves: the next use loses its first point instead.
                pNext->RemoveTessPoint(&pNext->m_tessPoints.front(), bDeleteBnd);
                return m_tessPoints.empty() ? m_tessPoints.end() : std::prev(m_tessPoints.end());
            }
            return m_tessPoints.erase(pzPoint->itSelf);
        }
        const bool bWasFirst = &m_tessPoints.front() == pzPoint;
        TessPointPos itAfter = m_tessPoints.erase(pzPoint->itSelf);
        // A use that lost its first point no longer matches the end before it, and one left with a
        // single point no longer counts as tessellated; both need new joints. The merge can
        // replace nodes of this list, so begin is returned instead of itAfter.
        if (m_tessPoints.size() == 1 || bWasFirst) {
            MergeTerminalImpl(false);
            DoNotSkipStitch();
            return m_tessPoints.begin();
        }
        DoNotSkipStitch();
        return itAfter;
    } catch (...) {
        PassOn("CQvUvEdge::RemoveTessPoint", __FILE__, __LINE__);
    }
}

// Compares resolved body indices, so two different indices that resolve to the same body point
// match. The first hit in list order is returned, which matters on a pole edge, where several
// points share one body point.
TessPoint* CQvUvEdge::FindPointBy3DNdx(int32_t i3d)
{
    try {
        const int32_t iRoot = Body().GetPntNdx(i3d);
        if (iRoot < 0) {
            // Unevaluated face points have no root either; they are not it.
            return nullptr;
        }
        const CQvFace* pFace = FaceOrFail();
        for (TessPoint& zPoint : m_tessPoints) {
            if (Body().GetPntNdx(XyzIndexOf(pFace, zPoint.iFaceUv)) == iRoot) {
                return &zPoint;
            }
        }
        return nullptr;
    } catch (...) {
        PassOn("CQvUvEdge::FindPointBy3DNdx", __FILE__, __LINE__);
    }
}

// A null ppzRef asks for the count only. A null array behind it is allocated with new[] and passes
// to the caller; an existing one must have room for nCount entries.
void CQvUvEdge::GetTessPoints(int32_t& nCount, TessPointRef** ppzRef)
{
    try {
        nCount = static_cast<int32_t>(m_tessPoints.size());
        if (nCount == 0 || ppzRef == nullptr) {
            return;
        }
        CQvFace* pFace = FaceOrFail();
        // Filled locally first, so an index error leaves the caller's array and pointer untouched.
        std::vector<TessPointRef> vRefs;
        vRefs.reserve(m_tessPoints.size());
        for (const TessPoint& zPoint : m_tessPoints) {
            const int32_t i3d = XyzIndexOf(pFace, zPoint.iFaceUv);
            vRefs.push_back(TessPointRef{pFace, zPoint.iFaceUv, Body().GetPntNdx(i3d)});
        }
        if (*ppzRef == nullptr) {
            *ppzRef = new TessPointRef[vRefs.size()];
        }
        std::copy(vRefs.begin(), vRefs.end(), *ppzRef);
    } catch (...) {
        PassOn("CQvUvEdge::GetTessPoints", __FILE__, __LINE__);
    }
}

// Either output may be left out by passing null, and each is allocated or reused independently of
// the other. The body index and position come from one GetXyzPnt call per point, so the two arrays
// correspond entry by entry.
void CQvUvEdge::GetTessPoints(int32_t& nCount, int32_t** ppiNdx, EvPoint3** ppzPnt)
{
    try {
        nCount = static_cast<int32_t>(m_tessPoints.size());
        if (nCount == 0 || (ppiNdx == nullptr && ppzPnt == nullptr)) {
            return;
        }
        CQvFace* pFace = FaceOrFail();
        const size_t n = m_tessPoints.size();
        std::vector<int32_t> vNdx(n);
        std::vector<EvPoint3> vPnt(n);
        size_t i = 0;
        for (const TessPoint& zPoint : m_tessPoints) {
            vNdx[i] = pFace->GetXyzPnt(zPoint.iFaceUv, vPnt[i]);
            ++i;
        }
        // Both arrays exist before either is handed out, so a failure leaks none.
        int32_t* aiNdx = nullptr;
        EvPoint3* azPnt = nullptr;
        std::unique_ptr<int32_t[]> pNewNdx;
        std::unique_ptr<EvPoint3[]> pNewPnt;
        if (ppiNdx != nullptr) {
            if (*ppiNdx == nullptr) {
                pNewNdx.reset(new int32_t[n]);
            }
            aiNdx = *ppiNdx != nullptr ? *ppiNdx : pNewNdx.get();
        }
        if (ppzPnt != nullptr) {
            if (*ppzPnt == nullptr) {
                pNewPnt.reset(new EvPoint3[n]);
            }
            azPnt = *ppzPnt != nullptr ? *ppzPnt : pNewPnt.get();
        }
        if (aiNdx != nullptr) {
            std::copy(vNdx.begin(), vNdx.end(), aiNdx);
        }
        if (azPnt != nullptr) {
            std::copy(vPnt.begin(), vPnt.end(), azPnt);
        }
        // Ownership passes to the caller only here, after the copying; until then the unique
        // pointers free the new arrays on an exception.
        if (pNewNdx) {
            *ppiNdx = pNewNdx.release();
        }
        if (pNewPnt) {
            *ppzPnt = pNewPnt.release();
        }
    } catch (...) {
        PassOn("CQvUvEdge::GetTessPoints", __FILE__, __LINE__);
    }
}

// Writes u and v alternately, while nCount counts points: 5 points need room for 10 doubles.
void CQvUvEdge::GetTessPoints(int32_t& nCount, double** ppdUv)
{
    try {
        nCount = static_cast<int32_t>(m_tessPoints.size());
        if (nCount == 0 || ppdUv == nullptr) {
            return;
        }
        const CQvFace* pFace = FaceOrFail();
        std::vector<double> vUv;
        vUv.reserve(2 * m_tessPoints.size());
        for (const TessPoint& zPoint : m_tessPoints) {
            // Called for its range check alone, before the same index is used on the uv list.
            XyzIndexOf(pFace, zPoint.iFaceUv);
            vUv.push_back(pFace->m_uvPoints[zPoint.iFaceUv][0]);
            vUv.push_back(pFace->m_uvPoints[zPoint.iFaceUv][1]);
        }
        if (*ppdUv == nullptr) {
            *ppdUv = new double[vUv.size()];
        }
        std::copy(vUv.begin(), vUv.end(), *ppdUv);
    } catch (...) {
        PassOn("CQvUvEdge::GetTessPoints", __FILE__, __LINE__);
    }
}

}  // namespace QvTess
