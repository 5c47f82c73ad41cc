/*
 * Sorts the passing points of a table by pole and seam side, pulls seam points over to the sheet
 * of their neighbours and builds the evaluated parts table. uvPtDetm checks the header and then
 * runs pole sides, seam sides and pole parts in that order, because the last step relies on the
 * sides set by the first two. A seam move can carry a point into or out of a pole area, so the
 * seam step may run the pole step again. The input table is changed in place, even when a later
 * step fails; the caller's result pointers are written only on success.
 */
#include "nurbs/uv/uvPtDetm.h"

#include "nurbs/nf/nf_project.h"
#include "nurbs/uv/uvAdjSem.h"
#include "nurbs/uv/uvCnvtUV.h"
#include "nurbs/uv/uvPoleParts.h"
#include "nurbs/zb/zb_internal.h"

namespace {

using zb::Fail;

const char* const kDetm = "uvPtDetm";
const char* const kPoleFlags = "(ap_SetPoleFlags)";
const char* const kSeamFlags = "(ap_SetAndAdjustSeamFlags)";

// The cast turns a negative value into a very large one, so a single comparison refuses both -1
// and 4 for a maximum of 3.
bool Above(int32_t iValue, uint32_t uiMax)
{
    return static_cast<uint32_t>(iValue) > uiMax;
}

bool OnU(int32_t s)
{
    return s == UV_SIDE_ULOW || s == UV_SIDE_UHIGH;
}

bool OnV(int32_t s)
{
    return s == UV_SIDE_VLOW || s == UV_SIDE_VHIGH;
}

// Moves of points across the seam within one table.
class SeamMover {
public:
    explicit SeamMover(UV_PASS_TABLE* pzT) : m_pzT(pzT)
    {
        // Indexed by pole side, 0 for a point off the poles and 1 to 4 for the sides, so uvByPole
        // must not yield a larger value.
        const NF_SURFACE* pz = pzT->srfp;
        // The seam limits come from the knots, so HasKnots must have accepted the surface before a
        // SeamMover is built. For a range of [0, 1] the half range, which decides whether a step
        // counts as a jump, is 0.5.
        m_adU[0] = pz->uknot[pz->uord - 1], m_adU[1] = pz->uknot[pz->ucpnt];
        m_adV[0] = pz->vknot[pz->vord - 1], m_adV[1] = pz->vknot[pz->vcpnt];
        m_dHu = 0.5 * (m_adU[1] - m_adU[0]);
        m_dHv = 0.5 * (m_adV[1] - m_adV[0]);
        m_bPoles = pzT->upole != 0 || pzT->vpole != 0;
    }

    const double* URange() const { return m_adU; }
    const double* VRange() const { return m_adV; }
    bool PoleRelevant() const { return m_bPoleMove; }

    // Moves x of pz against the reference value by the half range: a jump up
    // past it puts the point at the low end, down past it at the high end.
    // Returns 1 (low), 2 (high) or 0 (not moved).
    int Against(UV_PASS_POINT* pz, int iDir, double dRef)
    {
        double& x = iDir == 0 ? pz->u : pz->v;
        const double h = iDir == 0 ? m_dHu : m_dHv;
        // The jump is measured with the half range of the surface's knots, but the point lands on
        // an end of the table's own urange or vrange. With a reference of 0.998, x = 0.002 differs
        // by -0.996 and goes to r[1].
        const double* r = iDir == 0 ? m_pzT->urange : m_pzT->vrange;
        int k = 0;
        // Both comparisons are strict, so a step of exactly half the range, where neither sheet is
        // nearer, leaves the point alone.
        if (x - dRef > h) {
            x = r[0];
            k = 1;
        } else if (x - dRef < -h) {
            x = r[1];
            k = 2;
        } else {
            return 0;
        }
        // Remembered for the whole pass: once a point has moved on a surface with poles, the pole
        // sides found earlier may be stale.
        if (m_bPoles)
            m_bPoleMove = true;
        return k;
    }

    // A point moved by its own seam side against its neighbour.
    void OwnSide(UV_PASS_POINT* pz, const UV_PASS_POINT* pzRef)
    {
        // A point off the seam is left as it is, and the side is renamed only together with a
        // move, so that side and coordinate keep matching.
        if (OnU(pz->seamside)) {
            if (const int m = Against(pz, 0, pzRef->u))
                pz->seamside = m == 1 ? UV_SIDE_ULOW : UV_SIDE_UHIGH;
        } else if (OnV(pz->seamside)) {
            if (const int m = Against(pz, 1, pzRef->v))
                pz->seamside = m == 1 ? UV_SIDE_VLOW : UV_SIDE_VHIGH;
        }
    }

    // The u-only and v-only seam sides of a point, for the corner test.
    int Corner(const UV_PASS_POINT* pz, int32_t* piSu, int32_t* piSv) const
    {
        // Asking for one closed direction at a time gives each side separately, where a joint test
        // returns one side only. The literal 1 for u is right only on a surface closed both ways.
        // The result 1 or 2 names the failed call and selects the caller's error code.
        if (uvBySeam(pz->u, pz->v, 1, 0, m_pzT->useamrange, m_adV, piSu) != 0)
            return 1;
        if (uvBySeam(pz->u, pz->v, 0, m_pzT->vseam, m_adU, m_pzT->vseamrange, piSv) != 0)
            return 2;
        return 0;
    }

    // An end point of a surface closed both ways, against its neighbour.
    int SettleEnd(UV_PASS_POINT* pzEnd, const UV_PASS_POINT* pzRef, int32_t iRefSide, int* piFailed)
    {
        int32_t su = 0, sv = 0;
        if ((*piFailed = Corner(pzEnd, &su, &sv)) != 0)
            return 1;
        const bool bCorner = su != 0 && sv != 0;
        // On a corner both sides apply, and the neighbour decides: if it runs along the u seam,
        // the end takes its u side and is then shifted in v, the direction in which the curve
        // moves, to stay near the neighbour.
        if (OnU(iRefSide) && bCorner) {
            pzEnd->seamside = su;
            Against(pzEnd, 1, pzRef->v);
        } else if (OnV(iRefSide) && bCorner) {
            pzEnd->seamside = sv;
            Against(pzEnd, 0, pzRef->u);
        } else {
            OwnSide(pzEnd, pzRef);
        }
        return 0;
    }

private:
    UV_PASS_TABLE* m_pzT;
    double m_adU[2];
    double m_adV[2];
    double m_dHu = 0;
    double m_dHv = 0;
    bool m_bPoles = false;
    bool m_bPoleMove = false;
};

bool HasKnots(const NF_SURFACE* pz)
{
    // These conditions keep the indices uord - 1 and ucpnt used by SeamMover non-negative and in
    // rising order; the length of the knot arrays is not checked.
    return pz != nullptr && pz->uknot != nullptr && pz->vknot != nullptr && pz->uord >= 1 && pz->vord >= 1 &&
           pz->ucpnt >= pz->uord && pz->vcpnt >= pz->vord;
}

} // namespace

extern "C" {

int ap_SetPoleFlags(UV_PASS_TABLE* pzTable, int32_t* piPole)
{
    if (piPole == nullptr || pzTable == nullptr)
        return Fail(kPoleFlags, 1, "NULL pointer for result");
    int32_t an[5] = {0, 0, 0, 0, 0};
    for (int32_t i = 0; i < pzTable->npnt; ++i) {
        UV_PASS_POINT* pz = uvPassPoint(pzTable, i);
        int32_t s = 0;
        if (uvByPole(pz->u, pz->v, pzTable->upole, pzTable->vpole, pzTable->urange, pzTable->vrange, &s) != 0)
            return Fail(kPoleFlags, 2, "error in uvByPole()");
        pz->poleside = s;
        ++an[s];
    }
    // The summary code can describe poles in one direction only. The sides are already written
    // into the points when this is refused.
    if ((an[1] + an[2] > 0) && (an[3] + an[4] > 0))
        return Fail(kPoleFlags, 3, "pole in both u and v dir ?");
    // Points off the poles, or an empty table, leave this code. Otherwise a direction with no
    // point on its high side gives the low code, one with none on its low side the high code, and
    // one with points on both the combined code.
    int32_t iCode = UV_SUM_NONE;
    if (an[1] > 0 || an[2] > 0)
        iCode = an[2] == 0 ? UV_SUM_ULOW : an[1] == 0 ? UV_SUM_UHIGH : UV_SUM_UBOTH;
    if (an[3] > 0 || an[4] > 0)
        iCode = an[4] == 0 ? UV_SUM_VLOW : an[3] == 0 ? UV_SUM_VHIGH : UV_SUM_VBOTH;
    *piPole = iCode;
    return 0;
}

int ap_SetAndAdjustSeamFlags(UV_PASS_TABLE* pzTable, int32_t* piPole, int32_t* piSeam)
{
    if (piPole == nullptr || piSeam == nullptr || pzTable == nullptr || !HasKnots(pzTable->srfp))
        return Fail(kSeamFlags, 1, "NULL pointer for result");
    const int32_t n = pzTable->npnt;
    const bool bBoth = pzTable->useam == 1 && pzTable->vseam == 1;
    SeamMover zMove(pzTable);
    bool bFirstCorner = false;
    int32_t m = 0;
    // Points are settled from first to last, each against a predecessor that is already final, so
    // one move carries on along a run of seam points: 0.998, 0.002, 0.003 become 0.998, 1.0, 1.0
    // for a range ending at 1.
    for (int32_t i = 0; i < n; ++i) {
        UV_PASS_POINT* pz = uvPassPoint(pzTable, i);
        int32_t s = 0;
        if (uvBySeam(pz->u, pz->v, pzTable->useam, pzTable->vseam, pzTable->useamrange, pzTable->vseamrange, &s) !=
            0)
            return Fail(kSeamFlags, 2, "error in uvBySeam()");
        if (i == 1 && bBoth) {
            // The first point of a surface closed both ways may sit on a
            // corner: it takes the seam its second point runs along.
            UV_PASS_POINT* pzFirst = uvPassPoint(pzTable, 0);
            int32_t su = 0, sv = 0;
            if (const int iBad = zMove.Corner(pzFirst, &su, &sv))
                return Fail(kSeamFlags, iBad == 1 ? 3 : 4, "error in uvBySeam()");
            bFirstCorner = su != 0 && sv != 0;
            // Kept beyond this step, since a run that starts on a corner along the v seam may
            // still turn onto the u seam further on.
            m = s;
            if (OnU(s) && bFirstCorner) {
                pzFirst->seamside = su;
                zMove.Against(pzFirst, 1, pz->v);
            } else if (OnV(s) && bFirstCorner) {
                pzFirst->seamside = sv;
                zMove.Against(pzFirst, 0, pz->u);
            } else if (s == 0 || s > 4) {
                zMove.OwnSide(pzFirst, pz);
            }
        }
        if (i >= 1) {
            const UV_PASS_POINT* pzPrev = uvPassPoint(pzTable, i - 1);
            // Both points must lie on a seam of the same direction; a step from the interior onto
            // the seam is left to uvAdjSem below.
            if (pzTable->useam == 1 && OnU(s) && OnU(pzPrev->seamside)) {
                if (const int k = zMove.Against(pz, 0, pzPrev->u))
                    s = k == 1 ? UV_SIDE_ULOW : UV_SIDE_UHIGH;
            }
            if (pzTable->vseam == 1 && OnV(s) && OnV(pzPrev->seamside)) {
                if (const int k = zMove.Against(pz, 1, pzPrev->v))
                    s = k == 1 ? UV_SIDE_VLOW : UV_SIDE_VHIGH;
            }
        }
        // The first point whose side differs from the one the run began with ends the watch. If it
        // lies on the u seam, the points before it are relabelled to that side, for example 3, 3,
        // 1 to 1, 1, 1. Clearing m makes this happen at most once.
        if (bFirstCorner && OnV(m) && s != m) {
            if (OnU(s))
                for (int32_t k = 0; k < i; ++k)
                    uvPassPoint(pzTable, k)->seamside = s;
            m = 0;
        }
        // Stored last, because the steps above may still change s.
        pz->seamside = s;
    }
    // The last point has no successor to choose its seam, so its predecessor decides, and that one
    // is final only after the loop.
    if (bBoth && n >= 2) {
        UV_PASS_POINT* pzLast = uvPassPoint(pzTable, n - 1);
        const UV_PASS_POINT* pzPrev = uvPassPoint(pzTable, n - 2);
        int iBad = 0;
        if (zMove.SettleEnd(pzLast, pzPrev, pzPrev->seamside, &iBad) != 0)
            return Fail(kSeamFlags, iBad == 1 ? 5 : 6, "error in uvBySeam()");
    }
    int32_t iChanged = 0;
    if (uvAdjSem(pzTable, piSeam, &iChanged) != 0)
        return Fail(kSeamFlags, 7, "error in uvAdjSem()");
    // Without a relevant move *piPole keeps the value the caller passed in, so it must already
    // hold the summary of ap_SetPoleFlags.
    if (zMove.PoleRelevant() || iChanged != 0)
        if (ap_SetPoleFlags(pzTable, piPole) != 0)
            return Fail(kSeamFlags, 8, "error in ap_SetPoleFlags()");
    return 0;
}

int uvPtDetm(UV_PASS_TABLE* pzTable, UV_PASS_TABLE** ppzParts, int32_t* piPole, int32_t* piSeam)
{
    if (pzTable == nullptr)
        return Fail(kDetm, 1, "No input passing points.");
    if (pzTable->srfp == nullptr)
        return Fail(kDetm, 2, "No input surface.");
    if (Above(pzTable->upole, 3))
        return Fail(kDetm, 3, "u pole not 0,1,2,3.");
    if (Above(pzTable->vpole, 3))
        return Fail(kDetm, 4, "v pole not 0,1,2,3.");
    if (Above(pzTable->useam, 1))
        return Fail(kDetm, 5, "u seam not 0,1");
    if (Above(pzTable->vseam, 1))
        return Fail(kDetm, 6, "v seam not 0,1.");
    // A pointer that is not null on entry is refused, as overwriting it would lose the block it
    // refers to.
    if (ppzParts == nullptr || *ppzParts != nullptr || piPole == nullptr || piSeam == nullptr)
        return Fail(kDetm, 11, "NULL pointer for result");
    // Collected locally so that a failure leaves the caller's codes untouched.
    int32_t iPole = 0, iSeam = 0;
    if (ap_SetPoleFlags(pzTable, &iPole) != 0)
        return Fail(kDetm, 7, "err in ap_SetPoleFlags()");
    if (ap_SetAndAdjustSeamFlags(pzTable, &iPole, &iSeam) != 0)
        return Fail(kDetm, 8, "err in ap_SetAndAdjustSeamFlags()");
    UV_PASS_TABLE* pzParts = nullptr;
    const int iRc = ap_AdjustPoleFlags(pzTable, &pzParts, iPole, &iSeam);
    // Passed on unchanged and without an error entry: the caller is expected to add samples and
    // try again.
    if (iRc < 0) {
        uvFrePassTable(&pzParts);
        return iRc;
    }
    if (iRc > 0) {
        uvFrePassTable(&pzParts);
        return Fail(kDetm, 9, "err in ap_AdjustPoleFlags()");
    }
    // The parts table arrives without 3D points. They are evaluated here because the (u, v) are
    // final only now, after the seam moves and the placing of the pole entries.
    for (int32_t i = 0; i < pzParts->npnt; ++i) {
        UV_PASS_POINT* pz = uvPassPoint(pzParts, i);
        if (nfSfVect(pzTable->srfp, pz->u, pz->v, 0, pz->xyz, nullptr, nullptr) != 0) {
            uvFrePassTable(&pzParts);
            return Fail(kDetm, 10, "err in nfSfVect()");
        }
    }
    *ppzParts = pzParts;
    *piPole = iPole;
    *piSeam = iSeam;
    return 0;
}

} // extern "C"
