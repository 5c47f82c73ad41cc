#include "nurbs/nf/nf_break.h"

#include "nurbs/nf/nf_split.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_context.h"
#include "nurbs/zb/zb_internal.h"
#include "nurbs/zb/zb_record.h"

#include <algorithm>
#include <cmath>

namespace {

using zb::Fail;

// Indexing of one direction of a surface, so that the u and v breaks share
// one body.
struct Direction {
    bool bU;
    int32_t ord;
    int32_t cpnt;       // count along the direction
    int32_t crosscpnt;  // count across it
    const double* knot;

    explicit Direction(const NF_SURFACE* pzSurface, bool bInU)
        : bU(bInU),
          ord(bInU ? pzSurface->uord : pzSurface->vord),
          cpnt(bInU ? pzSurface->ucpnt : pzSurface->vcpnt),
          crosscpnt(bInU ? pzSurface->vcpnt : pzSurface->ucpnt),
          knot(bInU ? pzSurface->uknot : pzSurface->vknot)
    {
    }
    // Control point k along the direction in row r across it.
    const double* Point(const NF_SURFACE* pzSurface, int32_t k, int32_t r) const
    {
        const size_t i = static_cast<size_t>(bU ? k : r);
        const size_t j = static_cast<size_t>(bU ? r : k);
        return pzSurface->cpnt + (i + j * static_cast<size_t>(pzSurface->ucpnt)) * 4;
    }
};

// Largest length of the control polygon along the direction over the rows
// across it; 1 or 2 when the first or second point of a pair has a weight
// near zero.
int LongestRow(const NF_SURFACE* pzSurface, const Direction& zDir, double dUndflw, double* pdLength)
{
    double dLongest = 0.0;
    for (int32_t r = 0; r < zDir.crosscpnt; ++r) {
        double dRow = 0.0;
        for (int32_t k = 0; k + 1 < zDir.cpnt; ++k) {
            const double* p = zDir.Point(pzSurface, k, r);
            const double* q = zDir.Point(pzSurface, k + 1, r);
            if (std::fabs(p[3]) < dUndflw)
                return 1;
            if (std::fabs(q[3]) < dUndflw)
                return 2;
            double dSq = 0.0;
            for (int c = 0; c < 3; ++c) {
                const double d = q[c] / q[3] - p[c] / p[3];
                dSq += d * d;
            }
            dRow += std::sqrt(dSq);
        }
        dLongest = std::max(dLongest, dRow);
    }
    *pdLength = dLongest;
    return 0;
}

// Index j of the span knot[j] <= t < knot[j + 1] among the spans of the
// range; the end parameter belongs to the last span.
int32_t FindSpan(const Direction& zDir, double t)
{
    int32_t lo = zDir.ord - 1;
    int32_t hi = zDir.cpnt;
    if (t < zDir.knot[lo])
        return lo;
    if (t >= zDir.knot[hi]) {
        // Last span of positive length.
        int32_t j = hi - 1;
        while (j > lo && zDir.knot[j] >= zDir.knot[hi])
            --j;
        return j;
    }
    while (hi - lo > 1) {
        const int32_t mid = lo + (hi - lo) / 2;
        if (zDir.knot[mid] <= t)
            lo = mid;
        else
            hi = mid;
    }
    return lo;
}

// Sets the facing end knots of the two parts to t after a split at a knot
// near t, so the parts meet at the asked parameter.
void MoveFacingKnots(bool bU, double t, NF_SURFACE* pzFirst, NF_SURFACE* pzSecond)
{
    const int32_t ord = bU ? pzFirst->uord : pzFirst->vord;
    const int32_t nFirst = bU ? pzFirst->ucpnt : pzFirst->vcpnt;
    double* pdFirst = bU ? pzFirst->uknot : pzFirst->vknot;
    double* pdSecond = bU ? pzSecond->uknot : pzSecond->vknot;
    for (int32_t k = 0; k < ord; ++k) {
        zbSetDoubleField(&pzFirst->chghdr, &pdFirst[nFirst + k], t);
        zbSetDoubleField(&pzSecond->chghdr, &pdSecond[k], t);
    }
}

int Break(const char* acName, bool bU, const ZB_TOL* pzTol, double t, const NF_SURFACE* pzSurface,
          NF_SURFACE** ppzFirst, NF_SURFACE** ppzSecond)
{
    if (ppzFirst != nullptr)
        *ppzFirst = nullptr;
    if (ppzSecond != nullptr)
        *ppzSecond = nullptr;
    // Neither guard has codes of its own for null arguments; a null record or
    // output cannot be split, which is what 7 reports.
    if (pzTol == nullptr || pzSurface == nullptr || ppzFirst == nullptr || ppzSecond == nullptr)
        return Fail(acName, 7, "err in nfBrkNb2()");

    const Direction zDir(pzSurface, bU);
    double dLength = 0.0;
    const int iWeight = LongestRow(pzSurface, zDir, pzTol->undflw, &dLength);
    if (iWeight != 0)
        return Fail(acName, iWeight, "zero weight.");
    if (dLength < pzTol->pnttol)
        return Fail(acName, 3, bU ? "given surface degenerated in u." : "given surface degenerated in v.");

    const double u0 = zDir.knot[zDir.ord - 1];
    const double u1 = zDir.knot[zDir.cpnt];
    const int32_t j = FindSpan(zDir, t);
    // pnttol in parameter units, never finer than the parameter tolerance.
    const double d = std::max(zbGetPrmTol(), (u1 - u0) * pzTol->pnttol / dLength);
    const bool bNearStart = t - zDir.knot[j] < d;
    const bool bNearEnd = zDir.knot[j + 1] - t < d;
    if (bNearStart && bNearEnd)
        return Fail(acName, 4, "break at degenerated segment.");
    const double g = bNearStart ? zDir.knot[j] : (bNearEnd ? zDir.knot[j + 1] : t);

    if (g == u0) {
        if (nfCpyNbf(pzSurface, ppzSecond) != 0)
            return Fail(acName, 5, "err in nfCpyNbf() (wksurf2)");
        return -1;
    }
    if (g == u1) {
        if (nfCpyNbf(pzSurface, ppzFirst) != 0)
            return Fail(acName, 6, "err in nfCpyNbf() (wksurf1)");
        return -2;
    }
    NF_SURFACE* pzFirst = nullptr;
    NF_SURFACE* pzSecond = nullptr;
    if (nfBrkNb2(pzTol, bU ? 0 : 1, g, pzSurface, &pzFirst, &pzSecond) != 0) {
        nfFreNbf(&pzFirst);
        nfFreNbf(&pzSecond);
        return Fail(acName, 7, "err in nfBrkNb2()");
    }
    if (g != t)
        MoveFacingKnots(bU, t, pzFirst, pzSecond);
    *ppzFirst = pzFirst;
    *ppzSecond = pzSecond;
    return 0;
}

void CopyFlags(const NF_SURFACE* pzSurface, int iDir, NF_SURFACE* pzPart)
{
    ZB_CHANGE_HEADER* pzHeader = &pzPart->chghdr;
    zbSetIntField(pzHeader, &pzPart->type, pzSurface->type);
    zbSetIntField(pzHeader, &pzPart->upolflg, pzSurface->upolflg);
    zbSetIntField(pzHeader, &pzPart->vpolflg, pzSurface->vpolflg);
    zbSetIntField(pzHeader, &pzPart->uratflg, pzSurface->uratflg);
    zbSetIntField(pzHeader, &pzPart->vratflg, pzSurface->vratflg);
    zbSetIntField(pzHeader, &pzPart->uclsflg, iDir == 0 ? 0 : pzSurface->uclsflg);
    zbSetIntField(pzHeader, &pzPart->vclsflg, iDir == 0 ? pzSurface->vclsflg : 0);
}

// A pole at the start stays with the first part, one at the end with the second.
void SplitPoleFlag(int32_t iPole, int32_t* piFirst, int32_t* piSecond, NF_SURFACE* pzFirst, NF_SURFACE* pzSecond)
{
    if (iPole == 1) {
        zbSetIntField(&pzSecond->chghdr, piSecond, 0);
    } else if (iPole == 2) {
        zbSetIntField(&pzFirst->chghdr, piFirst, 0);
    } else if (iPole == 3) {
        zbSetIntField(&pzFirst->chghdr, piFirst, 1);
        zbSetIntField(&pzSecond->chghdr, piSecond, 2);
    }
}

} // namespace

extern "C" int apUBreak(const ZB_TOL* pzTol, double t, const NF_SURFACE* pzSurface, NF_SURFACE** ppzFirst,
                        NF_SURFACE** ppzSecond)
{
    return Break("apUBreak", true, pzTol, t, pzSurface, ppzFirst, ppzSecond);
}

extern "C" int apVBreak(const ZB_TOL* pzTol, double t, const NF_SURFACE* pzSurface, NF_SURFACE** ppzFirst,
                        NF_SURFACE** ppzSecond)
{
    return Break("apVBreak", false, pzTol, t, pzSurface, ppzFirst, ppzSecond);
}

extern "C" int nfBrkNb3(const ZB_TOL* pzTol, int iDir, double t, const NF_SURFACE* pzSurface, NF_SURFACE** ppzFirst,
                        NF_SURFACE** ppzSecond)
{
    static const char* const kName = "nfBrkNb3";
    if (ppzFirst != nullptr)
        *ppzFirst = nullptr;
    if (ppzSecond != nullptr)
        *ppzSecond = nullptr;
    if (pzTol == nullptr || pzTol->pnttol < 1e-7)
        return Fail(kName, 1, "too small point coincident tole.");
    if (pzTol->undflw > pzTol->pnttol * pzTol->pnttol)
        return Fail(kName, 2, "undflw tole. not agree with pnttol");
    if (pzSurface == nullptr)
        return Fail(kName, 3, "No input original surface ?");

    NF_SURFACE* pzFirst = nullptr;
    NF_SURFACE* pzSecond = nullptr;
    int iRet = 0;
    if (iDir == 0) {
        // Both ends are refused in u; in v they reach the break and come back
        // as -1 or -2.
        if (t <= pzSurface->uknot[pzSurface->uord - 1] || t >= pzSurface->uknot[pzSurface->ucpnt])
            return Fail(kName, 4, "given u out of range.");
        iRet = apUBreak(pzTol, t, pzSurface, &pzFirst, &pzSecond);
        if (iRet == 3 || iRet == 4)
            return Fail(kName, 9, "err in ap_ubreak() (narrow surface or segment)");
        if (iRet > 0)
            return Fail(kName, 7, "err in ap_ubreak()");
    } else if (iDir == 1) {
        if (t < pzSurface->vknot[pzSurface->vord - 1] || t > pzSurface->vknot[pzSurface->vcpnt])
            return Fail(kName, 5, "given v out of range.");
        iRet = apVBreak(pzTol, t, pzSurface, &pzFirst, &pzSecond);
        if (iRet == 3 || iRet == 4)
            return Fail(kName, 10, "err in ap_vbreak() (narrow surface or segment)");
        if (iRet > 0)
            return Fail(kName, 8, "err in ap_vbreak()");
    } else {
        return Fail(kName, 6, "uv direction not 0, 1.");
    }
    if (iRet < 0) {
        // The copy the break made is not handed on.
        nfFreNbf(&pzFirst);
        nfFreNbf(&pzSecond);
        return iRet;
    }

    CopyFlags(pzSurface, iDir, pzFirst);
    CopyFlags(pzSurface, iDir, pzSecond);
    if (iDir == 0)
        SplitPoleFlag(pzSurface->upolflg, &pzFirst->upolflg, &pzSecond->upolflg, pzFirst, pzSecond);
    else
        SplitPoleFlag(pzSurface->vpolflg, &pzFirst->vpolflg, &pzSecond->vpolflg, pzFirst, pzSecond);

    if (ppzFirst != nullptr)
        *ppzFirst = pzFirst;
    else
        nfFreNbf(&pzFirst);
    if (ppzSecond != nullptr)
        *ppzSecond = pzSecond;
    else
        nfFreNbf(&pzSecond);
    return 0;
}

extern "C" int nfBrkNb4(const ZB_TOL* pzTol, int iDir, double t, const NF_SURFACE* pzSurface, int* piStatus,
                        NF_SURFACE** ppzFirst, NF_SURFACE** ppzSecond)
{
    static const char* const kName = "nfBrkNb4";
    if (pzTol == nullptr || pzSurface == nullptr || piStatus == nullptr || ppzFirst == nullptr ||
        ppzSecond == nullptr)
        return Fail(kName, 1, "input NULL pointer.");
    *piStatus = 0;
    int32_t nKeep = 0;
    erGetNum(&nKeep);
    const int iRet = nfBrkNb3(pzTol, iDir, t, pzSurface, ppzFirst, ppzSecond);
    switch (iRet) {
    case 0:
        *piStatus = 0;
        return 0;
    case -1:
        *piStatus = 1;
        return 0;
    case -2:
        *piStatus = 2;
        return 0;
    case 9:
        erClearTo(nKeep);
        *piStatus = 3;
        return 0;
    case 10:
        erClearTo(nKeep);
        *piStatus = 4;
        return 0;
    default:
        return Fail(kName, 2, "error in nfBrkNb3().");
    }
}
