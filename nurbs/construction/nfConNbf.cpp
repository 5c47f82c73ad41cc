/*
 * Joins two surfaces by appending the second's control net to the first's along u. nfConNbf takes
 * the boundary curves from SetBnd, finds the pair that meets through the distances of ChkCrv,
 * reorients both surfaces to bring that pair together, evens out the u orders and hands over to
 * nfConNb1. That merges points and knots, giving each part a share of u by its mean length from
 * LenNbf and LenNbs. Intermediate results belong to SurfaceHold and CurvesHold, which free them on
 * any return. Failures go to the error stack; a gap is only reported as -1.
 */
#include "nurbs/construction/nfConNbf.h"

#include "nurbs/construction/nfCgUvNf.h"
#include "nurbs/nf/nf_elevate.h"
#include "nurbs/nf/nf_eval.h"
#include "nurbs/nf/nf_iso.h"
#include "nurbs/nf/nf_terminal.h"
#include "nurbs/nf/nf_validate_knot.h"
#include "nurbs/nw/nw_eval.h"
#include "nurbs/nw/nw_split.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_internal.h"
#include "nurbs/zb/zb_record.h"
#include "vecmath/hx_vec3_internal.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Hands the code back, so that a failing step can report and return in one statement.
int Push(const char* acName, int iCode, const char* acComment)
{
    erPush(acName, static_cast<uint32_t>(iCode), acComment);
    return iCode;
}

// Owns at most one surface and frees it at the end of the scope; Release ends that ownership when
// the surface goes to the caller.
struct SurfaceHold {
    NF_SURFACE* pz = nullptr;
    ~SurfaceHold()
    {
        if (pz != nullptr)
            nfFreNbf(&pz);
    }
    NF_SURFACE* Release()
    {
        NF_SURFACE* p = pz;
        pz = nullptr;
        return p;
    }
    // Replaces the held surface by a new one (when given).
    void Replace(NF_SURFACE* pzNew)
    {
        // Null keeps the held surface, so a step that changed nothing can be passed through here
        // too.
        if (pzNew == nullptr)
            return;
        if (pz != nullptr)
            nfFreNbf(&pz);
        pz = pzNew;
    }
};

struct CurvesHold {
    // Slots 0 to 3 take the first surface's boundaries, 4 to 7 the second's and 8 to 11 the
    // second's reversed. Slots not yet filled stay null and are skipped when freeing.
    NW_CURVE* ap[12] = {};
    ~CurvesHold()
    {
        for (NW_CURVE*& p : ap)
            if (p != nullptr)
                nwFreNbs(&p);
    }
};

// The usable range runs from knot ord - 1 to knot ncpnt, which need not be the ends of the vector:
// order 3 with 3 points on knots 0 1 2 3 4 5 is defined from 2 to 3.
double RangeStart(const double* K, int32_t ord)
{
    return K[ord - 1];
}
double RangeEnd(const double* K, int32_t ncpnt)
{
    return K[ncpnt];
}

} // namespace

extern "C" {

int SetBnd(const ZB_TOL* pzTol, const NF_SURFACE* pzSurface, int aiCode[4], NW_CURVE* apCurve[4])
{
    static const char* const kName = "SetBnd";
    if (pzTol == nullptr || pzSurface == nullptr || aiCode == nullptr || apCurve == nullptr)
        return Push(kName, 1, "illegal inputs ( srfp == NULL )");
    const double u0 = RangeStart(pzSurface->uknot, pzSurface->uord), u1 = RangeEnd(pzSurface->uknot, pzSurface->ucpnt);
    const double v0 = RangeStart(pzSurface->vknot, pzSurface->vord), v1 = RangeEnd(pzSurface->vknot, pzSurface->vcpnt);
    // The "c" form: the input surface gains no cached data.
    const struct {
        // Direction 2 holds v fixed and gives a line along u; direction 1 holds u fixed and gives
        // a line along v.
        int dir;
        double u, v;
    } aLine[4] = {{2, u0, v0}, {1, u1, v0}, {2, u0, v1}, {1, u0, v0}};
    // All slots are cleared before the first extraction, so after a failure the caller finds
    // either a curve or null in each.
    for (int i = 0; i < 4; ++i) {
        aiCode[i] = i + 1;
        apCurve[i] = nullptr;
    }
    for (int i = 0; i < 4; ++i)
        if (nfcNbsUvv(pzTol, aLine[i].dir, aLine[i].u, aLine[i].v, pzSurface, &apCurve[i]) != 0 ||
            apCurve[i] == nullptr)
            return Push(kName, 2 + i, "err in nfNbsUvv()");
    return 0;
}

int ChkCrv(const ZB_TOL* pzTol, NW_CURVE* const apFirst[4], NW_CURVE* const apSecond[8], double adDist[32])
{
    static const char* const kName = "ChkCrv";
    if (pzTol == nullptr || apFirst == nullptr || adDist == nullptr)
        return Push(kName, 1, "illegal inputs ( crvp0 = NULL )");
    if (apSecond == nullptr)
        return Push(kName, 2, "illegal inputs ( crvp1 = NULL )");
    for (int i = 0; i < 4; ++i)
        if (apFirst[i] == nullptr)
            return Push(kName, 1, "illegal inputs ( crvp0 = NULL )");
    for (int j = 0; j < 8; ++j)
        if (apSecond[j] == nullptr)
            return Push(kName, 2, "illegal inputs ( crvp1 = NULL )");
    // A curve and its reversal share their midpoint, which could not tell the running directions
    // apart. The quarter point can: on [0, 1] it is t = 0.25, where the reversed curve has the
    // point of 0.75.
    auto Quarter = [&](const NW_CURVE* pz, double* P) {
        const double ts = pz->knot[pz->mord - 1], te = pz->knot[pz->ncpnt];
        return nwGtPtVc(pzTol, 0, 0.75 * ts + 0.25 * te, pz, P, nullptr, nullptr);
    };
    double A[4][3], B[8][3];
    for (int i = 0; i < 4; ++i)
        if (Quarter(apFirst[i], A[i]) != 0)
            return Push(kName, 3, "err in nwGtPtVc()");
    for (int j = 0; j < 8; ++j)
        if (Quarter(apSecond[j], B[j]) != 0)
            return Push(kName, 4, "err in nwGtPtVc()");
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 8; ++j)
            adDist[8 * i + j] = hx::Dist(A[i], B[j]);
    return 0;
}

int LenNbs(const ZB_TOL* pzTol, const NF_SURFACE* pzSurface, double v, double* pdLength)
{
    static const char* const kName = "LenNbs";
    if (pzTol == nullptr || pzSurface == nullptr || pdLength == nullptr)
        return Push(kName, 1, "illegal inputs ( srfp == NULL )");
    const double u0 = RangeStart(pzSurface->uknot, pzSurface->uord), u1 = RangeEnd(pzSurface->uknot, pzSurface->ucpnt);
    // Each span gets order - 1 steps, so order 4 with 5 points makes 2 * 3 = 6. Order 1 makes
    // none, and the length stays 0.
    const int32_t n = (pzSurface->ucpnt - pzSurface->uord + 1) * (pzSurface->uord - 1);
    double P[3], Q[3];
    if (nfGtPtVc(pzTol, 0, u0, v, pzSurface, P, nullptr, nullptr) != 0)
        return Push(kName, 2, "err in nfGtPtVc()");
    double d = 0.0;
    for (int32_t i = 1; i <= n; ++i) {
        // The limit keeps rounding from carrying the last step past the range.
        const double u = std::min(u1, u0 + (u1 - u0) * i / n);
        if (nfGtPtVc(pzTol, 0, u, v, pzSurface, Q, nullptr, nullptr) != 0)
            return Push(kName, 3, "err in nfGtPtVc()");
        // A chord is never longer than the curve between its ends, so the sum can only fall short
        // of the true length.
        d += hx::Dist(P, Q);
        P[0] = Q[0], P[1] = Q[1], P[2] = Q[2];
    }
    *pdLength = d;
    return 0;
}

int LenNbf(const ZB_TOL* pzTol, const NF_SURFACE* pzSurface, double* pdLength)
{
    static const char* const kName = "LenNbf";
    if (pzTol == nullptr || pzSurface == nullptr || pdLength == nullptr)
        return Push(kName, 1, "illegal inputs ( srfp == NULL )");
    const double v0 = RangeStart(pzSurface->vknot, pzSurface->vord), v1 = RangeEnd(pzSurface->vknot, pzSurface->vcpnt);
    // At least 1, because v is divided by n below. Both v ends are measured, so order 2 with 2
    // points takes two lines, and lengths of 2 and 4 average to 3.
    const int32_t n = std::max<int32_t>(1, (pzSurface->vcpnt - pzSurface->vord + 1) * (pzSurface->vord - 1));
    double dSum = 0.0;
    for (int32_t i = 0; i <= n; ++i) {
        const double v = i == n ? v1 : v0 + (v1 - v0) * i / n;
        double d = 0.0;
        if (LenNbs(pzTol, pzSurface, v, &d) != 0)
            return Push(kName, 2, "err in LenNbs()");
        dSum += d;
    }
    *pdLength = dSum / (n + 1);
    return 0;
}

// Works on copies of points and knots, and sets *ppzResult only after the last step, so it stays
// null on failure.
int nfConNb1(const ZB_TOL* pzTol, const NF_SURFACE* pzFirst, const NF_SURFACE* pzSecond, NF_SURFACE** ppzResult)
{
    static const char* const kName = "nfConNb1";
    if (pzFirst == nullptr)
        return Push(kName, 1, "illegal inputs ( srfp0 == NULL )");
    if (pzSecond == nullptr)
        return Push(kName, 2, "illegal inputs ( srfp1 == NULL )");
    if (pzTol == nullptr || ppzResult == nullptr || *ppzResult != nullptr)
        return Push(kName, 3, "illegal inputs ( srfpp != NULL )");
    const NF_SURFACE& A = *pzFirst;
    const NF_SURFACE& B = *pzSecond;
    if (A.uord != B.uord || A.vord != B.vord || A.vcpnt != B.vcpnt)
        return Push(kName, 5, "number of control points");
    const int32_t ku = A.uord, kv = A.vord, nv = A.vcpnt, na = A.ucpnt, nb = B.ucpnt;
    std::vector<double> vPA, vPB, vUA, vVA, vUB, vVB;
    if (!zb::Resize(vPA, 4 * static_cast<size_t>(na) * nv) || !zb::Resize(vPB, 4 * static_cast<size_t>(nb) * nv) ||
        !zb::Resize(vUA, static_cast<size_t>(ku + na)) || !zb::Resize(vUB, static_cast<size_t>(ku + nb)) ||
        !zb::Resize(vVA, static_cast<size_t>(kv + nv)) || !zb::Resize(vVB, static_cast<size_t>(kv + nv)))
        return Push(kName, 4, "can not allocate work area");
    if (nfGetDbl(pzFirst, vPA.data(), vUA.data(), vVA.data()) != 0 ||
        nfGetDbl(pzSecond, vPB.data(), vUB.data(), vVB.data()) != 0)
        return Push(kName, 4, "can not allocate work area");
    for (std::vector<double>* pv : {&vUA, &vVA, &vUB, &vVB}) {
        // This scales without shifting: a vector that starts at 0 ends up on [0, 1], as 0 0 2 2
        // becomes 0 0 1 1. The v comparison and the u merge below build on that range.
        const double dLast = pv->back();
        if (!(std::fabs(dLast) > pzTol->undflw))
            return Push(kName, 6, "boundary curve control points does not match");
        for (double& k : *pv)
            k /= dLast;
    }
    // [u][v][4], v fastest.
    auto At = [nv](std::vector<double>& v, int32_t i, int32_t j) { return v.data() + 4 * (static_cast<size_t>(i) * nv + j); };
    // The seam is compared in plain coordinates, since the two surfaces may carry different
    // weights there. A gap does not stop the join: A's column is kept, so B's edge moves onto it.
    bool bGap = false;
    for (int32_t j = 0; j < nv; ++j) {
        const double* p = At(vPA, na - 1, j);
        const double* q = At(vPB, 0, j);
        const double P[3] = {p[0] / p[3], p[1] / p[3], p[2] / p[3]}, Q[3] = {q[0] / q[3], q[1] / q[3], q[2] / q[3]};
        if (hx::Dist(P, Q) > pzTol->pnttol)
            bGap = true;
    }
    // The result takes A's v knots for both parts, so B's may differ only slightly. The negated
    // test also refuses NaN.
    for (int32_t i = 0; i < kv + nv; ++i)
        if (!(std::fabs(vVA[i] - vVB[i]) <= 0.01))
            return Push(kName, 6, "boundary curve control points does not match");
    const int32_t n = na + nb - 1;
    std::vector<double> vP, vU;
    if (!zb::Resize(vP, 4 * static_cast<size_t>(n) * nv) || !zb::Resize(vU, static_cast<size_t>(ku + n)))
        return Push(kName, 7, "can not allocate work area");
    // One factor on all four homogeneous coordinates leaves B's shape alone. It is taken from row
    // 0 and used for all rows: weight 2 in A against 1 in B gives f = 2.
    const double f = At(vPA, na - 1, 0)[3] / At(vPB, 0, 0)[3];
    std::copy(vPA.begin(), vPA.end(), vP.begin());
    // Column 0 of B is the seam, which A has already supplied, so B's column i lands at na - 1 +
    // i.
    for (int32_t i = 1; i < nb; ++i)
        for (int32_t j = 0; j < nv; ++j)
            for (int c = 0; c < 4; ++c)
                vP[4 * (static_cast<size_t>(na - 1 + i) * nv + j) + c] = At(vPB, i, j)[c] * f;
    double LA = 0.0, LB = 0.0;
    if (LenNbf(pzTol, pzFirst, &LA) != 0 || LA < 0.0)
        return Push(kName, 8, "err in LenNbf()");
    if (LenNbf(pzTol, pzSecond, &LB) != 0 || LB < 0.0)
        return Push(kName, 9, "err in LenNbf()");
    // The shares below divide by this sum.
    if (!(LA + LB >= pzTol->undflw))
        return Push(kName, 10, "invalid curve length");
    const double sa = LA / (LA + LB), sb = LB / (LA + LB);
    // A's last knot is left out. A clamped end of ku equal knots thus leaves ku - 1 at the seam,
    // enough to hold the surface together there while still allowing a kink.
    for (int32_t i = 0; i < ku + na - 1; ++i)
        vU[i] = vUA[i] * sa;
    const double Z = vUA[na] * sa;
    // B's first ku knots are skipped because A's end takes their place. For two parts of order 2
    // with 2 points, knots 0 0 1 1 and equal lengths, A gives 0 0 0.5 and B adds 1 1.
    for (int32_t i = 0; i < nb; ++i)
        vU[ku + na - 1 + i] = Z + vUB[ku + i] * sb;
    SurfaceHold h;
    if (nfStNURB(ku, kv, n, nv, vP.data(), vU.data(), vVA.data(), &h.pz) != 0 || h.pz == nullptr)
        return Push(kName, 11, "err in nfStNURB()");
    if (nfStdKnt(pzTol, 2, h.pz) != 0)
        return Push(kName, 12, "err in nfStdKnt()");
    int32_t iChanged = 0;
    NF_SURFACE* pzNew = nullptr;
    if (nfMltTermKnt(h.pz, &iChanged, &pzNew) != 0)
        return Push(kName, 15, "err in nfMltTermKnt()");
    // The flag tells whether the step produced a new surface; without one the held surface stays.
    h.Replace(iChanged ? pzNew : nullptr);
    // The hold owns that surface now, so the pointer is cleared before the next step receives it.
    pzNew = nullptr;
    iChanged = 0;
    if (st_ValidateKnot(pzTol, h.pz, &iChanged, &pzNew) != 0)
        return Push(kName, 16, "err in nfMakeC0Con()");
    h.Replace(iChanged ? pzNew : nullptr);
    *ppzResult = h.Release();
    return bGap ? -1 : 0;
}

int nfConNbf(const ZB_TOL* pzTol, const NF_SURFACE* pzFirst, const NF_SURFACE* pzSecond, NF_SURFACE** ppzResult)
{
    static const char* const kName = "nfConNbf";
    if (pzFirst == nullptr)
        return Push(kName, 1, "illegal inputs ( srfp0 == NULL )");
    if (pzSecond == nullptr)
        return Push(kName, 2, "illegal inputs ( srfp1 == NULL )");
    if (pzTol == nullptr || ppzResult == nullptr || *ppzResult != nullptr)
        return Push(kName, 13, "err in nfConNb1()");
    CurvesHold c;
    int aiA[4], aiB[8];
    if (SetBnd(pzTol, pzFirst, aiA, c.ap) != 0)
        return Push(kName, 3, "err in SetBnd()");
    if (SetBnd(pzTol, pzSecond, aiB, c.ap + 4) != 0)
        return Push(kName, 4, "err in SetBnd()");
    for (int j = 0; j < 4; ++j) {
        if (nwRevNbs(c.ap[4 + j], &c.ap[8 + j]) != 0 || c.ap[8 + j] == nullptr)
            return Push(kName, 5, "err in nwRevNbs()");
        // A reversed curve bears the negated code of its original, so the sign of the chosen code
        // tells the running direction.
        aiB[4 + j] = -aiB[j];
    }
    double adDist[32];
    if (ChkCrv(pzTol, c.ap, c.ap + 4, adDist) != 0)
        return Push(kName, 6, "err in ChkCrv()");
    // Starts far above ordinary distances. The strict comparison keeps the first of equal
    // candidates, so an original wins over a reversed curve for the same first boundary.
    double dBest = 1.0 / pzTol->undflw;
    int iBest = 0, jBest = 0;
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 8; ++j)
            if (adDist[8 * i + j] < dBest)
                dBest = adDist[8 * i + j], iBest = i, jBest = j;
    // The first surface's boundary goes to its u-end, the second's to its
    // u-start, running the way the first's runs.
    static const int kTypeA[5] = {0, 2, 0, 1, 3};
    // The index is code + 4, with the middle entry for code 0, which does not occur. When the
    // first surface meets at u = u1 (code 2) and the second at u = u0 (code 4), both are already
    // in place and both tables give 0.
    static const int kTypeB[9] = {7, 5, 4, 6, 0, 1, 3, 2, 0};  // codes -4 .. 4
    const int iTypeA = kTypeA[aiA[iBest]], iTypeB = kTypeB[aiB[jBest] + 4];
    SurfaceHold a, b;
    if (nfCgUvNf(pzTol, iTypeA, pzFirst, &a.pz) != 0)
        return Push(kName, 9, "err in nfCgNvNf()");
    if (nfCgUvNf(pzTol, iTypeB, pzSecond, &b.pz) != 0)
        return Push(kName, 10, "err in nfCgNvNf()");
    // nfConNb1 demands equal u orders, so the lower one is raised: 2 against 4 becomes 4 and 4.
    // Orders and counts in v are not adjusted, and a mismatch there comes back as code 13.
    if (a.pz->uord < b.pz->uord) {
        NF_SURFACE* pz = nullptr;
        if (nfDupNbf(pzTol, 0, b.pz->uord, a.pz, &pz) != 0)
            return Push(kName, 11, "err in nfDupNbf()");
        a.Replace(pz);
    } else if (b.pz->uord < a.pz->uord) {
        NF_SURFACE* pz = nullptr;
        if (nfDupNbf(pzTol, 0, a.pz->uord, b.pz, &pz) != 0)
            return Push(kName, 12, "err in nfDupNbf()");
        b.Replace(pz);
    }
    const int r = nfConNb1(pzTol, a.pz, b.pz, ppzResult);
    // Only positive codes are failures; -1 passes through with the joined surface and no error
    // entry.
    if (r > 0) {
        *ppzResult = nullptr;
        return Push(kName, 13, "err in nfConNb1()");
    }
    return r;
}

} // extern "C"
