#include "vuq_geometry/interface/query/gm_TrimSurface.h"

#include "vuq_geometry/interface/query/gm_GetSurfParamRange.h"

#include "nurbs/nf/nf_break.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_record.h"

#include <cmath>

namespace {

const char* const s_acName = "gm_TrimSurface";

// Owns the piece being cut; the pieces not kept go at once.
struct st_Piece {
    NF_SURFACE* p = nullptr;
    st_Piece() = default;
    st_Piece(const st_Piece&) = delete;
    st_Piece& operator=(const st_Piece&) = delete;
    ~st_Piece() { nfFreNbf(&p); }
    void Reset(NF_SURFACE* pNew)
    {
        nfFreNbf(&p);
        p = pNew;
    }
};

// The break's answer that nothing was cut is no failure: what it left on
// the error stack goes.
struct st_ErrorMark {
    int32_t nKeep = 0;
    st_ErrorMark() { erGetNum(&nKeep); }
    void Drop() const { erClearTo(nKeep); }
};

int st_Fail(int iCode, const char* acText)
{
    erPush(s_acName, static_cast<uint32_t>(iCode), acText);
    return iCode;
}

// Breaks the piece at t in direction iDir and keeps the part above t
// (bUpper) or below it. A break at the very start or end cuts nothing: the
// piece stays as it is.
int st_Cut(const ZB_TOL& zTol, int iDir, double t, bool bUpper, st_Piece* pzPiece, int iCode)
{
    NF_SURFACE *pzFirst = nullptr, *pzSecond = nullptr;
    const st_ErrorMark zMark;
    const int iRc = nfBrkNb3(&zTol, iDir, t, pzPiece->p, &pzFirst, &pzSecond);
    if (iRc < 0) {
        nfFreNbf(&pzFirst);
        nfFreNbf(&pzSecond);
        zMark.Drop();
        return 0;
    }
    if (iRc != 0) {
        nfFreNbf(&pzFirst);
        nfFreNbf(&pzSecond);
        return st_Fail(iCode, "nfBrkNb3");
    }
    if (bUpper) {
        nfFreNbf(&pzFirst);
        pzPiece->Reset(pzSecond);
    } else {
        nfFreNbf(&pzSecond);
        pzPiece->Reset(pzFirst);
    }
    return 0;
}

} // namespace

int gm_TrimSurface(const double adTol[3], const NF_SURFACE* pzSurface, double u0, double u1, double v0, double v1,
                   NF_SURFACE** ppzOut)
{
    double dU0 = 0.0, dU1 = 0.0, dV0 = 0.0, dV1 = 0.0;
    if (adTol == nullptr || ppzOut == nullptr || gm_GetSurfParamRange(pzSurface, &dU0, &dU1, &dV0, &dV1) != 0)
        return st_Fail(1, "gm_GetSurfParamRange");
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    const double eps = zTol.undflw;
    if (u1 - u0 < eps)
        return GM_TRIM_U_TOO_SHORT;
    if (v1 - v0 < eps)
        return GM_TRIM_V_TOO_SHORT;

    st_Piece zPiece;
    if (std::fabs(u0 - dU0) < eps) {
        if (nfCpyNbf(pzSurface, &zPiece.p) != 0)
            return st_Fail(11, "nfCpyNbf");
    } else {
        NF_SURFACE *pzFirst = nullptr, *pzSecond = nullptr;
        const st_ErrorMark zMark;
        const int iRc = nfBrkNb3(&zTol, 0, u0, pzSurface, &pzFirst, &pzSecond);
        if (iRc < 0) {
            // Nothing was cut: the whole surface.
            nfFreNbf(&pzFirst);
            nfFreNbf(&pzSecond);
            zMark.Drop();
            if (nfCpyNbf(pzSurface, &zPiece.p) != 0)
                return st_Fail(12, "nfCpyNbf");
        } else if (iRc != 0) {
            nfFreNbf(&pzFirst);
            nfFreNbf(&pzSecond);
            return st_Fail(13, "nfBrkNb3");
        } else {
            nfFreNbf(&pzFirst);
            zPiece.p = pzSecond;
        }
    }
    if (zPiece.p == nullptr)
        return st_Fail(21, "nfCpyNbf");
    if (std::fabs(u1 - dU1) > eps)
        if (const int iRc = st_Cut(zTol, 0, u1, false, &zPiece, 22))
            return iRc;
    if (zPiece.p == nullptr)
        return st_Fail(31, "nfBrkNb3");
    if (std::fabs(v0 - dV0) > eps)
        if (const int iRc = st_Cut(zTol, 1, v0, true, &zPiece, 32))
            return iRc;
    if (zPiece.p == nullptr)
        return st_Fail(41, "nfBrkNb3");
    if (std::fabs(v1 - dV1) > eps)
        if (const int iRc = st_Cut(zTol, 1, v1, false, &zPiece, 42))
            return iRc;
    *ppzOut = zPiece.p;
    zPiece.p = nullptr;
    return 0;
}
