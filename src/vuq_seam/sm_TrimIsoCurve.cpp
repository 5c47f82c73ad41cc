/*
 * Cuts an iso-parameter curve into the stretches that lie inside, using the ordered infos along
 * it. One walk first makes the side after each info agree with the side before the next, then the
 * two ends on a closed surface are settled, and a second walk hands each pair that is inside on
 * both facing sides to the single-piece cut. That cut splits the curve at most twice, at the first
 * info and then at the second. The sides are changed in the caller's own list, and the finished
 * pieces go to the caller in an allocated array.
 */
#include "vuq_seam/sm_TrimIsoCurve.h"

#include "vuq_access/element_access/geometry_topology/ac_FreeNbcArray.h"
#include "vuq_access/element_access/geometry_topology/ac_SetNbcData.h"
#include "vuq_seam/sm_CheckIntersectCurveTerminate.h"
#include "vuq_seam/sm_SeamGeometry.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "nurbs/ac/ac_curve.h"
#include "nurbs/analysis/nwBrkNb3.h"
#include "nurbs/zb/zb_record.h"

#include <cmath>
#include <initializer_list>

namespace {

// Bound for the reconciling walk: usable infos linked into a ring end in error 215 instead of an
// endless loop.
const int MAX_WALK = 1000;

// Frees a curve on every way out unless released.
class CurveHolder {
public:
    ~CurveHolder() { nwFreNbs(&m_pz); }
    // Handed to a callee that stores a curve through it. A curve already held would be overwritten
    // and lost, so use it only while the holder is empty.
    NW_CURVE** Out() { return &m_pz; }
    NW_CURVE* Get() const { return m_pz; }
    // Clearing the member moves ownership to the caller; otherwise the destructor would free the
    // curve just handed out.
    NW_CURVE* Release()
    {
        NW_CURVE* p = m_pz;
        m_pz = nullptr;
        return p;
    }

private:
    NW_CURVE* m_pz = nullptr;
};

// Null for an empty list and for one that holds nothing but ignored infos.
SM_INTERSECT_INFO* sp_SearchInfoStart(SM_INTERSECT_INFO_LIST* pzList)
{
    SM_INTERSECT_INFO* p = pzList->pzFirst;
    while (p != nullptr && p->iKind == SM_KIND_IGNORED)
        p = p->pzNext;
    return p;
}

SM_INTERSECT_INFO* sp_SearchInfoNext(SM_INTERSECT_INFO* pzInfo)
{
    SM_INTERSECT_INFO* p = pzInfo->pzNext;
    while (p != nullptr && p->iKind == SM_KIND_IGNORED)
        p = p->pzNext;
    return p;
}

// The side after p and the side before q describe the same stretch of the
// curve: an unknown one takes the other's value, a contradiction makes both
// unknown.
void sp_CheckSeamflg(SM_INTERSECT_INFO* p, SM_INTERSECT_INFO* q)
{
    // Inside against outside ends with both unknown, and since a cut needs inside on both sides, a
    // contradictory stretch is left out. Two unknown sides stay unknown.
    if (p->iSideAfter == SM_SIDE_UNKNOWN)
        p->iSideAfter = q->iSideBefore;
    else if (q->iSideBefore == SM_SIDE_UNKNOWN)
        q->iSideBefore = p->iSideAfter;
    else if (p->iSideAfter != q->iSideBefore)
        p->iSideAfter = q->iSideBefore = SM_SIDE_UNKNOWN;
}

} // namespace

// p has to come before q along the curve, because q is looked for in what remains after p. The
// outputs are written only on success; on a failure the holders free whatever was cut so far.
int sp_TrimIsoCurve(const double adTol[3], const NW_CURVE* pzIso, const SM_INTERSECT_INFO* p,
                    const SM_INTERSECT_INFO* q, NW_CURVE** ppzPiece, int* pbStartHit, int* pbEndHit)
{
    static const char* const NAME = "sp_TrimIsoCurve";
    if (std::fabs(q->dParam - p->dParam) < adTol[1])
        return ax_Fail(NAME, 140, "Invalid trim parameter !");
    // The end test gets half of adTol[0], while the splits below use the full tolerances: with
    // adTol[0] = 0.01 the test works with 0.005.
    const double adEndTol[3] = {0.5 * adTol[0], adTol[1], adTol[2]};
    const ZB_TOL zTol = sm_ZbTol(adTol);
    int iEndP = SM_END_NONE, iEndQ = SM_END_NONE;
    if (sm_CheckIntersectCurveTerminate(adEndTol, p->dParam, p->adPoint, pzIso, &iEndP) != 0)
        return ax_Fail(NAME, 220, "sm_CheckIntersectCurveTerminate");
    if (sm_CheckIntersectCurveTerminate(adEndTol, q->dParam, q->adPoint, pzIso, &iEndQ) != 0)
        return ax_Fail(NAME, 260, "sm_CheckIntersectCurveTerminate");
    if (iEndP != SM_END_NONE && iEndP == iEndQ)
        return ax_Fail(NAME, 265, "cannot be trimmed");

    CurveHolder rest;
    bool bStartHit = false, bEndHit = false;
    if (iEndP == SM_END_START) {
        // No split is needed at the start, but the curve is still copied: pzIso stays the
        // caller's, while rest is freed or handed out here.
        if (nwCpyNbs(pzIso, rest.Out()) != 0)
            return ax_Fail(NAME, 240, "nwCpyNbs");
        bStartHit = true;
    } else {
        CurveHolder before;
        if (nwBrkNb3(&zTol, p->dParam, pzIso, before.Out(), rest.Out()) != 0)
            return ax_Fail(NAME, 230, "nwBrkNb3");
    }
    CurveHolder piece;
    // With q at the end, rest already is the piece. Releasing it from one holder into the other
    // keeps a single owner, so it is not freed twice.
    if (iEndQ == SM_END_END) {
        *piece.Out() = rest.Release();
        bEndHit = true;
    } else {
        CurveHolder after;
        if (nwBrkNb3(&zTol, q->dParam, rest.Get(), piece.Out(), after.Out()) != 0)
            return ax_Fail(NAME, 270, "nwBrkNb3");
    }
    // Normalising has to come after both splits, because q->dParam is a parameter of pzIso and is
    // applied to rest. On a curve over 0 to 10 with p at 2 and q at 6, rest runs from 2 to 10 and
    // the piece from 2 to 6; rescaling earlier would put 6 in the wrong place.
    if (ax_NormalizeCurve(piece.Get()) != 0)
        return ax_Fail(NAME, 290, "ax_NormalizeCurve");
    if (ac_SetNbcType(piece.Get(), 0) != 0)
        return ax_Fail(NAME, 300, "ac_SetNbcType");
    *ppzPiece = piece.Release();
    *pbStartHit = bStartHit ? 1 : 0;
    *pbEndHit = bEndHit ? 1 : 0;
    return 0;
}

int sm_TrimIsoCurve(const double adTol[3], const NW_CURVE* pzIso, SM_INTERSECT_INFO_LIST* pzList, int* pn,
                    NW_CURVE*** pppzPieces, int* pbStartHit, int* pbEndHit, int* pbReversed)
{
    static const char* const NAME = "sm_TrimIsoCurve";
    if (adTol == nullptr || pzIso == nullptr || pzList == nullptr || pn == nullptr || pppzPieces == nullptr)
        return ax_Fail(NAME, 100, "argument is invalid !");
    *pn = 0;
    *pppzPieces = nullptr;
    for (int* pb : {pbStartHit, pbEndHit, pbReversed})
        if (pb != nullptr)
            *pb = 0;
    // One info bounds no stretch. The check also keeps the array size nCount - 1 below at one or
    // more.
    if (pzList->nCount < 2)
        return 0;

    SM_INTERSECT_INFO* pzStart = sp_SearchInfoStart(pzList);
    // Reached when the list has two or more infos but all of them are ignored.
    if (pzStart == nullptr)
        return ax_Fail(NAME, 211, "null pointer");

    // Reconcile the sides of neighbours.
    int nUsable = 1;
    SM_INTERSECT_INFO* pzLast = pzStart;
    // Each step touches only the two sides that face one stretch, so a single pass is enough. It
    // has to finish before the pole rule and the cutting, which read the reconciled sides.
    for (SM_INTERSECT_INFO* q = sp_SearchInfoNext(pzStart); q != nullptr; q = sp_SearchInfoNext(q)) {
        if (nUsable > MAX_WALK)
            return ax_Fail(NAME, 215, "max loop");
        sp_CheckSeamflg(pzLast, q);
        pzLast = q;
        ++nUsable;
    }
    // Both ends at the pole of a closed direction: unless the curve is
    // inside at both ends, it is outside there.
    if (pzStart != pzLast && pzStart->iKind == SM_KIND_ISO_END_POLE && pzLast->iKind == SM_KIND_ISO_END_POLE &&
        !(pzStart->iSideAfter == SM_SIDE_INSIDE && pzLast->iSideBefore == SM_SIDE_INSIDE)) {
        // Only the outer infos are changed. With more than two infos the neighbour's facing side
        // may still say inside, which is why the cut below asks for inside on both sides of a
        // stretch.
        pzStart->iSideAfter = SM_SIDE_OUTSIDE;
        pzLast->iSideBefore = SM_SIDE_OUTSIDE;
    }

    // N infos have at most N - 1 stretches between them. Ignored infos are counted too, so slots
    // can stay unused at the end; *pn tells how many are filled.
    NW_CURVE** apzPieces = nullptr;
    if (ax_calloc(static_cast<size_t>(pzList->nCount - 1), sizeof(NW_CURVE*), reinterpret_cast<void**>(&apzPieces)) !=
            0 ||
        apzPieces == nullptr)
        return ax_Fail(NAME, 110, "ax_calloc");
    int n = 0;
    bool bStartHit = false, bEndHit = false, bFirstPairBare = false;
    bool bFirstPair = true;
    for (SM_INTERSECT_INFO *p = pzStart, *q = sp_SearchInfoNext(pzStart); q != nullptr; p = q, q = sp_SearchInfoNext(q)) {
        bool bCut = false;
        // The test on n keeps the write inside the array even if more infos are linked than nCount
        // says.
        if (p->iSideAfter == SM_SIDE_INSIDE && q->iSideBefore == SM_SIDE_INSIDE && n < pzList->nCount - 1) {
            NW_CURVE* pzPiece = nullptr;
            int bS = 0, bE = 0;
            if (sp_TrimIsoCurve(adTol, pzIso, p, q, &pzPiece, &bS, &bE) != 0) {
                // bCut stays false here, so for the reversed flag a failed cut counts the same as
                // a stretch that was not inside.
                ax_Warn(NAME, 330, "sp_TrimIsoCurve");
            } else {
                apzPieces[n++] = pzPiece;
                bStartHit = bStartHit || bS != 0;
                bEndHit = bEndHit || bE != 0;
                bCut = true;
            }
        }
        // Only the first pair is recorded, since the result is used only when there are exactly
        // two usable infos and this pair is the only one.
        if (bFirstPair)
            bFirstPairBare = p->iKind == SM_KIND_CROSSING && q->iKind == SM_KIND_CROSSING && !bCut;
        bFirstPair = false;
    }
    if (n == 0) {
        ax_free(reinterpret_cast<void**>(&apzPieces));
    }
    *pn = n;
    *pppzPieces = apzPieces;
    if (pbStartHit != nullptr)
        *pbStartHit = bStartHit ? 1 : 0;
    if (pbEndHit != nullptr)
        *pbEndHit = bEndHit ? 1 : 0;
    // Two crossings with the outside between them give 1. A pole or curve-end info in the pair
    // gives 0, as does a third usable info.
    if (pbReversed != nullptr)
        *pbReversed = (n == 0 && nUsable == 2 && bFirstPairBare) ? 1 : 0;
    return 0;
}
