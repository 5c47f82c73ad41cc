/*
 * Settles on which side of a closed surface's seam each curve of a chain lies, in two passes
 * linked by the array of seam codes. uvUVAlignPartTouch cuts the chain into runs of seam pieces
 * and rewrites some codes in place to undecided, leaving the curves alone. uvUVAlin then reads the
 * codes, passes a side from piece to piece on a private copy and moves the undecided curves onto
 * that end of the surface range. To have the marked pieces moved, call them in this order with the
 * same array. In uvUVAlin the tests that can fail come before the first control point is written,
 * so an error leaves the curves unchanged.
 */
#include "nurbs/uv/uvUVAlin.h"

#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_context.h"
#include "nurbs/zb/zb_record_checks.h"

#include <cmath>
#include <vector>

namespace {

const char* const kAlin = "uvUVAlin";
const char* const kTouch = "uvUVAlignPartTouch";

// Seam summary codes.
enum : int32_t {
    NONE = 0,
    // The codes of one direction must stay consecutive: code minus low code indexes the Run
    // counters (12 - 11 = 1, the high side), and low code plus one is taken as the high side.
    ULOW = 11,
    UHIGH = 12,
    UBOTH = 13,
    VLOW = 21,
    VHIGH = 22,
    VBOTH = 23,
    // Internal to uvUVAlin: a piece moved to the low or high end.
    UTOLOW = 131,
    UTOHIGH = 132,
    VTOLOW = 231,
    VTOHIGH = 232
};

int Push(const char* acName, int iCode, const char* acComment)
{
    erPush(acName, static_cast<uint32_t>(iCode), acComment);
    return iCode;
}

bool IsU(int32_t f)
{
    return f >= ULOW && f <= UBOTH;
}
bool IsV(int32_t f)
{
    return f >= VLOW && f <= VBOTH;
}
bool IsPair(int32_t a, int32_t b, int32_t x, int32_t y)
{
    return (a == x && b == y) || (a == y && b == x);
}
// An undecided piece touches nothing, so marking one piece of a pair also ends its conflict with
// the neighbour on the other side.
bool Touching(int32_t a, int32_t b)
{
    return IsPair(a, b, ULOW, UHIGH) || IsPair(a, b, VLOW, VHIGH);
}

// Counters of a run: [0] low side, [1] high side, [2] undecided.
struct Run {
    // Index of the last off-seam piece before the run, or -1 if the run begins with the chain; e
    // is the off-seam piece after it, or n. The run itself is s + 1 .. e - 1.
    int32_t s = -1;
    int32_t e = 0;
    int32_t u[3] = {0, 0, 0};
    int32_t v[3] = {0, 0, 0};
};

// For {0, 11, 12, 11, 0} and a = 0 this gives s = 0, e = 4 and u = {2, 1, 0}. Leading zeros only
// push s forward; the first zero after a seam piece closes the run.
void st_FindSubsequence(int32_t n, const int32_t* aiSeam, int32_t a, Run* pzRun)
{
    *pzRun = Run();
    pzRun->e = n;
    bool bSeam = false;
    for (int32_t i = a; i < n; ++i) {
        const int32_t f = aiSeam[i];
        if (f == NONE) {
            if (!bSeam) {
                pzRun->s = i;
                continue;
            }
            pzRun->e = i;
            return;
        }
        if (IsU(f)) {
            ++pzRun->u[f - ULOW];
            bSeam = true;
        } else if (IsV(f)) {
            ++pzRun->v[f - VLOW];
            bSeam = true;
        }
    }
}

// Sets a side only if both sides occur, otherwise *piSide keeps its value. Counts {3, 1} give the
// high side, a tie such as {2, 2} gives the low side, and {3, 0} gives none.
void st_GetMinorSide(const int32_t* aiCount, int32_t iLow, int32_t* piSide)
{
    if (aiCount[1] < aiCount[0] && aiCount[1] > 0)
        *piSide = iLow + 1;
    else if (aiCount[1] >= aiCount[0] && aiCount[0] > 0)
        *piSide = iLow;
}

// Counters and code change together because the choice of the minority side reads the counters
// after the pairs have been split.
void st_MarkAmbiguous(int32_t i, int32_t* aiSeam, Run* pzRun)
{
    const int32_t f = aiSeam[i];
    if (f == ULOW || f == UHIGH) {
        --pzRun->u[f - ULOW];
        ++pzRun->u[2];
        aiSeam[i] = UBOTH;
    } else if (f == VLOW || f == VHIGH) {
        --pzRun->v[f - VLOW];
        ++pzRun->v[2];
        aiSeam[i] = VBOTH;
    }
}

// Of each pair of neighbours on opposite sides that jump across the seam,
// one becomes undecided; the flags before and after the run stand in for
// the neighbours of the first and last pair.
void st_SplitTouchingPairs(NW_CURVE* const* apzUv, int32_t iBefore, int32_t iAfter, int32_t iFirst, int32_t iLast,
                           int32_t* aiSeam, int32_t* aiMark, Run* pzRun)
{
    for (int32_t i = iFirst; i < iLast; ++i) {
        // Both pieces of a handled pair are marked, so a piece is used once. In {0, 11, 12, 11, 0}
        // the pair (1, 2) turns piece 2 into 13, and the pair (2, 3) is then skipped.
        if (aiMark[i] != 0 || !Touching(aiSeam[i], aiSeam[i + 1]))
            continue;
        int32_t iJump = 0;
        // Opposite codes alone are not enough; the end of one curve and the start of the next must
        // really lie apart.
        st_IsJumpAcrossSeam(apzUv[i], apzUv[i + 1], &iJump);
        if (iJump == 0)
            continue;
        const int32_t fb = i == iFirst ? iBefore : aiSeam[i - 1];
        const int32_t fa = i + 1 == iLast ? iAfter : aiSeam[i + 2];
        // The piece that agrees with its surroundings keeps its side. The second one gives way if
        // the first follows an off-seam piece or has the side of the piece before it, or if the
        // chain ends right after the pair and something precedes it. Otherwise the first gives
        // way, for example when the second leads to an off-seam piece. NONE stands for an off-seam
        // neighbour, -1 for the end of the chain.
        const bool bSecond =
            fb == NONE ||
            (fa != NONE && (aiSeam[i] == fb || (aiSeam[i + 1] != fa && fb != -1 && fa == -1)));
        st_MarkAmbiguous(bSecond ? i + 1 : i, aiSeam, pzRun);
        aiMark[i] = aiMark[i + 1] = 1;
    }
}

// Works in three steps: split the jumping pairs, choose at most one losing side per direction,
// then turn the remaining inner pieces on that side into undecided ones.
int st_ModifySubsequence(int32_t n, NW_CURVE* const* apzUv, int32_t* aiSeam, Run* pzRun)
{
    const int32_t s = pzRun->s, e = pzRun->e;
    // At most one piece lies between the bounds, so there is no neighbour to compare it with.
    if (e - s <= 2)
        return 0;
    if (pzRun->u[0] + pzRun->u[1] + pzRun->v[0] + pzRun->v[1] == 0)
        return 0;
    std::vector<int32_t> viMark;
    try {
        viMark.assign(static_cast<size_t>(n), 0);
    } catch (const std::bad_alloc&) {
        return Push("st_ModifySubsequence", 10, "allocation error");
    }
    int32_t* aiMark = viMark.data();
    const int32_t iFirst = s < 0 ? 0 : s + 1, iLast = e >= n ? n - 1 : e - 1;
    // Read before the pairs are split, so the choice of side below follows the codes the run came
    // with, even if an end piece is marked meanwhile.
    const int32_t f = aiSeam[s + 1], l = aiSeam[e - 1];
    int32_t iUSide = NONE, iVSide = NONE;

    // With the whole chain on the seam no end is fixed, so the counts alone decide in both
    // directions.
    if (s < 0 && e >= n) {
        st_SplitTouchingPairs(apzUv, -1, -1, iFirst, iLast, aiSeam, aiMark, pzRun);
        st_GetMinorSide(pzRun->u, ULOW, &iUSide);
        st_GetMinorSide(pzRun->v, VLOW, &iVSide);
    } else if (s >= 0 && e < n) {
        // Starting on one side and ending on the other is a true crossing.
        if (Touching(f, l))
            return 0;
        st_SplitTouchingPairs(apzUv, NONE, NONE, iFirst, iLast, aiSeam, aiMark, pzRun);
        // Bounded on both sides: an end piece with a definite u side outweighs the counts. In {0,
        // 11, 12, 12, 11, 0} without jumps the counts tie, which by itself would pick the low
        // side, but the ends at 11 make 12 the losing side. The counts decide u only if both ends
        // lie on the v seam.
        if (IsV(f) && IsV(l))
            st_GetMinorSide(pzRun->u, ULOW, &iUSide);
        else if ((f == UHIGH || l == UHIGH) && pzRun->u[0] > 0)
            iUSide = ULOW;
        else if ((f == ULOW || l == ULOW) && pzRun->u[1] > 0)
            iUSide = UHIGH;
        if (IsU(f) && IsU(l))
            st_GetMinorSide(pzRun->v, VLOW, &iVSide);
        else if ((f == VHIGH || l == VHIGH) && pzRun->v[0] > 0)
            iVSide = VLOW;
        else if ((f == VLOW || l == VLOW) && pzRun->v[1] > 0)
            iVSide = VHIGH;
        // Two undecided ends give no side to follow, so the counts step in for a direction still
        // open.
        const bool bUndecided = (f == UBOTH || f == VBOTH) && (l == UBOTH || l == VBOTH);
        if (bUndecided && iUSide == NONE)
            st_GetMinorSide(pzRun->u, ULOW, &iUSide);
        if (bUndecided && iVSide == NONE)
            st_GetMinorSide(pzRun->v, VLOW, &iVSide);
    } else {
        st_SplitTouchingPairs(apzUv, s < 0 ? -1 : NONE, s < 0 ? NONE : -1, iFirst, iLast, aiSeam, aiMark, pzRun);
        // One end of this run is the end of the chain and fixes nothing; the code next to the
        // off-seam piece is the one to follow.
        const int32_t g = s < 0 ? l : f;
        if (g == ULOW || g == UHIGH) {
            if (g == ULOW && pzRun->u[1] > 0)
                iUSide = UHIGH;
            else if (g == UHIGH && pzRun->u[0] > 0)
                iUSide = ULOW;
            st_GetMinorSide(pzRun->v, VLOW, &iVSide);
        } else if (g == VLOW || g == VHIGH) {
            if (g == VLOW && pzRun->v[1] > 0)
                iVSide = VHIGH;
            else if (g == VHIGH && pzRun->v[0] > 0)
                iVSide = VLOW;
            st_GetMinorSide(pzRun->u, ULOW, &iUSide);
        } else if (g == UBOTH || g == VBOTH) {
            st_GetMinorSide(pzRun->u, ULOW, &iUSide);
            st_GetMinorSide(pzRun->v, VLOW, &iVSide);
        } else {
            return 0;
        }
    }
    if (iUSide == NONE && iVSide == NONE)
        return 0;
    // The pieces next to a bounding piece off the seam keep their side.
    const int32_t iFrom = s < 0 ? 0 : s + 2, iTo = e >= n ? n - 1 : e - 2;
    for (int32_t i = iFrom; i <= iTo; ++i) {
        // Pieces of a split pair are settled already; changing the partner too would leave both
        // undecided.
        if (aiMark[i] != 0)
            continue;
        if (iUSide != NONE && aiSeam[i] == iUSide)
            aiSeam[i] = UBOTH;
        else if (iVSide != NONE && aiSeam[i] == iVSide)
            aiSeam[i] = VBOTH;
    }
    return 0;
}

// Closed in a direction: by its flag, or by the net when the flag is unset.
bool IsClosed(const NF_SURFACE* pz, int iDir)
{
    const int32_t f = iDir == 0 ? pz->uclsflg : pz->vclsflg;
    if (f == 1 || f == 2)
        return true;
    if (f != -1 || !nfIsSoundRecord(pz))
        return false;
    const double dTol = zbGetPntTol();
    const int32_t nu = pz->ucpnt, nv = pz->vcpnt;
    // The net is stored with u running fastest, four values per point. With nu = 4, row 1 in u
    // starts at value 16 and its last point at 28. Each stored component, weight included, must
    // agree within the point tolerance in every row.
    const int32_t nRow = iDir == 0 ? nv : nu;
    for (int32_t r = 0; r < nRow; ++r) {
        const double* a = iDir == 0 ? pz->cpnt + 4 * (static_cast<size_t>(r) * nu)
                                    : pz->cpnt + 4 * static_cast<size_t>(r);
        const double* b = iDir == 0 ? pz->cpnt + 4 * (static_cast<size_t>(r) * nu + nu - 1)
                                    : pz->cpnt + 4 * (static_cast<size_t>(nv - 1) * nu + r);
        for (int k = 0; k < 4; ++k)
            if (std::fabs(a[k] - b[k]) > dTol)
                return false;
    }
    return true;
}

// The side of each undecided piece from the piece before it, in one
// direction; codes are the direction's first failure code onwards.
int Assign(int32_t n, std::vector<int32_t>& vi, bool bClosedBoth, int32_t iLow, int32_t iBoth, int32_t iToLow,
           int32_t iToHigh, int iCode, bool bFirstMayStay)
{
    const int32_t iHigh = iLow + 1;
    // The first piece has no predecessor, so it borrows from the first decided piece after it:
    // {13, 12, 0} starts with 132. If none supplies a side, it may stay undecided only for u and
    // on a surface closed both ways.
    if (vi[0] == iBoth) {
        int32_t i = 1;
        while (i < n && vi[i] == iBoth)
            ++i;
        const int32_t next = i < n ? vi[i] : NONE;
        if (next == iLow)
            vi[0] = iToLow;
        else if (next == iHigh)
            vi[0] = iToHigh;
        else if (!(bFirstMayStay && bClosedBoth))
            return Push(kAlin, iCode, "strange connection ?");
    }
    // Must run forwards, because a side written into cur is the prev of the next step: {11, 13,
    // 13, 11} becomes {11, 131, 131, 11}.
    for (int32_t i = 1; i < n; ++i) {
        const int32_t prev = vi[i - 1];
        int32_t& cur = vi[i];
        if (prev == NONE) {
            if (cur == iBoth)
                return Push(kAlin, iCode + 1, "strange connection ?");
        } else if (prev == iLow || prev == iToLow) {
            // A moved piece has to meet a neighbour that fits its new side. {11, 13, 0} fails with
            // 7 + 2 = 9 and {11, 13, 13, 12} with 7 + 3 = 10, whereas a plain 11 may be followed
            // by either, as it is not moved.
            if (cur == iBoth)
                cur = iToLow;
            else if (prev == iToLow && cur == NONE)
                return Push(kAlin, iCode + 2, "strange connection ?");
            else if (prev == iToLow && cur == iHigh)
                return Push(kAlin, iCode + 3, "strange connection ?");
        } else if (prev == iHigh || prev == iToHigh) {
            if (cur == iBoth)
                cur = iToHigh;
            else if (prev == iToHigh && cur == NONE)
                return Push(kAlin, iCode + 4, "strange connection ?");
            else if (prev == iToHigh && cur == iLow)
                return Push(kAlin, iCode + 5, "strange connection ?");
        } else if (!bClosedBoth) {
            // Reached when prev belongs to the other direction or was left undecided; this is
            // accepted only on a surface closed both ways.
            return Push(kAlin, iCode + 6, "strange connection ?");
        }
    }
    return 0;
}

} // namespace

extern "C" double st_IsJumpAcrossSeam(const NW_CURVE* pzUv, const NW_CURVE* pzNext, int32_t* piJump)
{
    *piJump = 0;
    if (!nwIsSoundRecord(pzUv) || !nwIsSoundRecord(pzNext))
        return 0.0;
    const double dUfl = zbGetUflTol();
    auto Point = [dUfl](const NW_CURVE* pz, int32_t i, double* pd) {
        double adQ[4];
        nwGetXYZW(pz, i, adQ);
        // A weight near zero is replaced by 1, so the division stays defined and the stored
        // coordinates are used as they are.
        const double w = pz->ratflg != 0 && std::fabs(adQ[3]) > dUfl ? adQ[3] : 1.0;
        pd[0] = adQ[0] / w, pd[1] = adQ[1] / w;
    };
    double adEnd[2], adStart[2];
    Point(pzUv, pzUv->ncpnt - 1, adEnd);
    Point(pzNext, 0, adStart);
    double d = 0.0;
    for (int k = 0; k < 2; ++k) {
        d = adEnd[k] - adStart[k];
        // From u = 0.995 to 0.0 is a jump, from 0.995 to 0.01 (0.985) is not. The fixed limit only
        // suits ranges of length about 1.
        if (std::fabs(d) > 0.99)
            *piJump = 1;
    }
    return d;
}

extern "C" int uvUVAlignPartTouch(int32_t nCurve, NW_CURVE* const* apzUv, int32_t* aiSeam)
{
    if (nCurve <= 0)
        return Push(kTouch, 10, "curve array size zero");
    if (aiSeam == nullptr)
        return Push(kTouch, 20, "no input seam flag array");
    // Comes before the test of the curve array, so a single piece is accepted even without curves.
    if (nCurve == 1)
        return 0;
    if (apzUv == nullptr)
        return Push(kTouch, 40, "no input uv curve array");
    for (int32_t a = 0; a < nCurve - 1;) {
        Run zRun;
        st_FindSubsequence(nCurve, aiSeam, a, &zRun);
        if (st_ModifySubsequence(nCurve, apzUv, aiSeam, &zRun) != 0)
            return Push(kTouch, 30, "error in st_ModifySubsequence()");
        // The off-seam piece that closed this run opens the next one. As e is greater than a, the
        // loop always advances.
        a = zRun.e;
    }
    return 0;
}

extern "C" int uvUVAlin(int32_t nCurve, NW_CURVE** apzUv, const int32_t* aiSeam, const NF_SURFACE* pzSurface)
{
    if (nCurve <= 0)
        return Push(kAlin, 1, "curve array size zero ??");
    if (apzUv == nullptr)
        return Push(kAlin, 2, "No input uv curves ?");
    if (aiSeam == nullptr)
        return Push(kAlin, 3, "No input seam flag array ?");
    if (!nfIsSoundRecord(pzSurface))
        return Push(kAlin, 4, "No input base surface ?");
    int32_t n13 = 0, n23 = 0;
    for (int32_t i = 0; i < nCurve; ++i) {
        n13 += aiSeam[i] == UBOTH;
        n23 += aiSeam[i] == VBOTH;
    }
    // If all pieces are undecided there is no side to take over, so the chain stays as it is; a
    // single 13 is such a case.
    if ((n13 == 0 && n23 == 0) || n13 == nCurve || n23 == nCurve)
        return 0;
    if (n13 > 0 && n23 > 0)
        return Push(kAlin, 5, "internal error.");
    for (int32_t i = 0; i < nCurve; ++i)
        if (!nwIsSoundRecord(apzUv[i]))
            return Push(kAlin, 2, "No input uv curves ?");
    std::vector<int32_t> vi;
    try {
        // The copy can hold the internal codes 131 to 232 while the caller's flags stay unchanged.
        vi.assign(aiSeam, aiSeam + nCurve);
    } catch (const std::bad_alloc&) {
        return Push(kAlin, 6, "err in calloc of semary2[].");
    }
    const bool bClosedBoth = IsClosed(pzSurface, 0) && IsClosed(pzSurface, 1);
    if (n13 > 0)
        if (const int iRc = Assign(nCurve, vi, bClosedBoth, ULOW, UBOTH, UTOLOW, UTOHIGH, 7, true))
            return iRc;
    if (n23 > 0)
        if (const int iRc = Assign(nCurve, vi, bClosedBoth, VLOW, VBOTH, VTOLOW, VTOHIGH, 14, false))
            return iRc;

    // The valid range runs from knot[order - 1] to knot[point count]: with order 4, four points
    // and knots {0, 0, 0, 0, 1, 1, 1, 1} these are knot[3] = 0 and knot[4] = 1.
    const double adU[2] = {pzSurface->uknot[pzSurface->uord - 1], pzSurface->uknot[pzSurface->ucpnt]};
    const double adV[2] = {pzSurface->vknot[pzSurface->vord - 1], pzSurface->vknot[pzSurface->vcpnt]};
    for (int32_t i = 0; i < nCurve; ++i) {
        int c = -1;
        double d = 0.0;
        switch (vi[i]) {
        case UTOLOW: c = 0, d = adU[0]; break;
        case UTOHIGH: c = 0, d = adU[1]; break;
        case VTOLOW: c = 1, d = adV[0]; break;
        case VTOHIGH: c = 1, d = adV[1]; break;
        // Pieces that had a side from the start, and those left undecided, are not moved.
        default: continue;
        }
        NW_CURVE* pz = apzUv[i];
        // A rational curve stores the coordinate times the weight.
        for (int32_t j = 0; j < pz->ncpnt; ++j) {
            double adQ[4];
            nwGetXYZW(pz, j, adQ);
            const double w = pz->ratflg != 0 ? adQ[3] : 1.0;
            // Giving all control points the same coordinate puts the whole curve on the seam line,
            // while its other coordinate is kept. For d = 1 and weight 0.6 the stored value is
            // 0.6, which divides back to 1.
            zbSetDouble(nwGetCptRef(pz, j, c), d * w);
        }
    }
    return 0;
}
