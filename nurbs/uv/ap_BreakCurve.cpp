/*
 * Splits a curve at its distinct knots into separately owned pieces and, unless every knot is
 * asked for, passes over those where position and tangent run through. The walk remembers where
 * the open piece starts and moves that start only when a long enough piece has been cut, so a
 * short span is carried into the next cut. Each cut is made and measured before it is accepted; a
 * short remainder at the end is absorbed by cutting the last piece again. A holder owns the pieces
 * until the result array exists, and the outputs are written last.
 */
#include "nurbs/uv/ap_BreakCurve.h"

#include "nurbs/nw/nw_knot.h"
#include "nurbs/nw/nw_poly.h"
#include "nurbs/uv/uvBkKnot.h"
#include "nurbs/uv/uvCalcCrvLen.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_record.h"
#include "vecmath/hx_vector.h"

#include <cmath>
#include <cstdlib>
#include <new>
#include <vector>

namespace {

// Entries above this depth belong to a failed attempt that was recovered.
int32_t ErrorDepth()
{
    int32_t n = 0;
    erGetNum(&n);
    return n;
}

const char* const NAME = "ap_BreakCurve";

const double DEG_PER_RAD = 57.29577951308232;

// iReturn goes back to the caller and iPushed onto the error stack; the latter is mostly the code
// of the failed callee, so both levels can be read afterwards.
int Fail(const char* acName, int iReturn, int iPushed, const char* acComment)
{
    erPush(acName, static_cast<uint32_t>(iPushed), acComment);
    return iReturn;
}

// Pieces made so far; freed unless handed out.
class Pieces {
public:
    Pieces() = default;
    Pieces(const Pieces&) = delete;
    Pieces& operator=(const Pieces&) = delete;
    ~Pieces()
    {
        for (NW_CURVE*& p : m_v)
            nwFreNbs(&p);
    }
    std::vector<NW_CURVE*> m_v;
};

// A piece of the curve over [a, b] with its polynomial form and its length.
int MakePiece(const NW_CURVE* pzCurve, double a, double b, NW_CURVE** ppzPiece, double* pdLen)
{
    *ppzPiece = nullptr;
    if (const int iRc = uvPrtCv1(pzCurve, a, b, ppzPiece))
        return Fail(NAME, 11, iRc, "err in uvPrtCv1()");
    // The form only speeds up what follows.
    const int32_t nKeep = ErrorDepth();
    if ((*ppzPiece)->plcurv == nullptr && nwStPlcv(*ppzPiece) != 0)
        erClearTo(nKeep);
    // The callers return at once on failure, so the piece has to be freed here.
    if (const int iRc = uvCalcCrvLen(*ppzPiece, pdLen)) {
        nwFreNbs(ppzPiece);
        return Fail(NAME, 22, iRc, "err in uvCalcCrvLen()");
    }
    return 0;
}

} // namespace

int st_CheckContinuity(const ZB_TOL* pzTol, double dPosTol, double dAngle, const NW_CURVE* pzCurve, double t,
                       int32_t* piClass)
{
    static const char* const acName = "st_CheckContinuity";
    *piClass = AP_KNOT_GAP;
    int32_t nMult = 0;
    if (const int iRc = nwSchMnt(pzTol, t, pzCurve, &nMult))
        return Fail(acName, 11, iRc, "nwSchMnt");
    // A knot of multiplicity m leaves order - 1 - m continuous derivatives; two are asked for
    // here. A cubic with a simple knot gives 4 - 1 - 2 = 1 and needs no evaluation, with a double
    // knot it gives 0 and the sides are measured.
    if (pzCurve->mord - nMult - 2 >= 1) {
        *piClass = AP_KNOT_SMOOTH;
        return 0;
    }
    // The sides are read from the polynomial form; a read-only curve
    // without one is given a private copy that carries it.
    NW_CURVE* pzOwn = nullptr;
    const NW_POLYCURVE* pzPol = pzCurve->plcurv;
    if (pzPol == nullptr) {
        const int32_t nKeep = ErrorDepth();
        if (nwCpyNbs(pzCurve, &pzOwn) != 0 || nwStPlcv(pzOwn) != 0) {
            erClearTo(nKeep);
            nwFreNbs(&pzOwn);
            return Fail(acName, 2, 1, "nwGtPtVP2");
        }
        pzPol = pzOwn->plcurv;
    }
    double adL[3], adLd[3], adR[3], adRd[3];
    // The flag 1 reads the side left of t, the 0 below the side right of it.
    int iRc = nwGtPtVP2(pzTol, pzPol, t, 1, adL, adLd, nullptr);
    int iFail = iRc != 0 ? 2 : 0;
    if (iFail == 0) {
        iRc = nwGtPtVP2(pzTol, pzPol, t, 0, adR, adRd, nullptr);
        iFail = iRc != 0 ? 3 : 0;
    }
    // Released before the codes are looked at, so the failing path needs no cleanup of its own.
    nwFreNbs(&pzOwn);
    if (iFail != 0)
        return Fail(acName, iFail, iRc, "nwGtPtVP2");
    const double adD[3] = {adL[0] - adR[0], adL[1] - adR[1], adL[2] - adR[2]};
    // The class is raised step by step from gap to kink to smooth; an early return leaves the last
    // one reached.
    if (std::sqrt(hxVecDot(adD, adD)) > dPosTol)
        return 0;
    *piClass = AP_KNOT_KINK;
    if (hxVecAng(pzTol->undflw, adLd, adRd) * DEG_PER_RAD > dAngle)
        return 0;
    *piClass = AP_KNOT_SMOOTH;
    return 0;
}

int ap_BreakCurve(const ZB_TOL* pzTol, const NW_CURVE* pzCurve, double dMinLen, int32_t kntwis, int32_t* pnCount,
                  NW_CURVE*** pppzPieces)
{
    int32_t n = 0;
    double* adKnot = nullptr;
    if (const int iRc = uvBkKnot(pzCurve, &n, &adKnot))
        return Fail(NAME, 9, iRc, "err in uvBkKnot()");
    struct KnotFree {
        double* p;
        ~KnotFree() { std::free(p); }
    } zKnot{adKnot};

    Pieces zPieces;
    if (n >= 2) {
        try {
            // n distinct knots give at most n - 1 pieces. With the room reserved, push_back below
            // cannot throw and lose a piece just cut.
            zPieces.m_v.reserve(static_cast<size_t>(n - 1));
        } catch (const std::bad_alloc&) {
            return Fail(NAME, 21, 21, "err in calloc()");
        }
    }
    double dStart = n > 0 ? adKnot[0] : 0.0;
    // Start of the piece accepted last, needed if the tail has to be joined to it.
    double dPrev = dStart;
    bool bShortTail = false;
    for (int32_t i = 0; i + 1 < n; ++i) {
        const double dEnd = adKnot[i + 1];
        // The last knot is not tested, since the curve ends there and the piece must be closed.
        if (kntwis == 0 && i < n - 2) {
            int32_t iClass = AP_KNOT_GAP;
            if (const int iRc = st_CheckContinuity(pzTol, pzTol->pnttol, 0.1, pzCurve, dEnd, &iClass))
                return Fail(NAME, 31, iRc, "err in st_CheckContinuity()");
            if (iClass >= AP_KNOT_SMOOTH)
                continue;
        }
        NW_CURVE* pzPiece = nullptr;
        double dLen = 0.0;
        if (const int iRc = MakePiece(pzCurve, dStart, dEnd, &pzPiece, &dLen))
            return iRc;
        // A short piece is thrown away but dStart stays: with knots 0, 1, 1.01, 2.01 and a limit
        // of 0.1, the cut [1, 1.01] is dropped and the next one covers [1, 2.01].
        if (dLen > dMinLen) {
            zPieces.m_v.push_back(pzPiece);
            dPrev = dStart;
            dStart = dEnd;
        } else {
            nwFreNbs(&pzPiece);
            if (i == n - 2)
                bShortTail = true;
        }
    }
    // Reached when even the whole curve is not longer than dMinLen, or when there are fewer than
    // two knots.
    if (zPieces.m_v.empty())
        return Fail(NAME, 23, 0, "no segment");
    // The last piece is cut anew up to the end of the curve. At least one piece exists here, so
    // back() is valid.
    if (bShortTail) {
        NW_CURVE* pzPiece = nullptr;
        double dLen = 0.0;
        if (const int iRc = MakePiece(pzCurve, dPrev, adKnot[n - 1], &pzPiece, &dLen))
            return iRc;
        nwFreNbs(&zPieces.m_v.back());
        zPieces.m_v.back() = pzPiece;
    }
    const size_t nPiece = zPieces.m_v.size();
    NW_CURVE** ppz = static_cast<NW_CURVE**>(std::calloc(nPiece, sizeof(NW_CURVE*)));
    if (ppz == nullptr)
        return Fail(NAME, 21, 21, "err in calloc()");
    for (size_t k = 0; k < nPiece; ++k)
        ppz[k] = zPieces.m_v[k];
    // The array owns the pieces now; without this the holder would free them on return.
    zPieces.m_v.clear();
    *pnCount = static_cast<int32_t>(nPiece);
    *pppzPieces = ppz;
    return 0;
}
