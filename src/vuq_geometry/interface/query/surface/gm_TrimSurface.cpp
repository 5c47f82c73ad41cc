/*
 * Cuts a surface down to a parameter rectangle; gm_TrimSurfaceExtended first grows it where the
 * rectangle reaches outside. One st_Piece holds the working surface, and each step replaces it and
 * frees the former one, in the order u0, u1, v0, v1, until the last piece is handed to the caller.
 * The input surface is not changed, since the work starts from a copy or a newly made piece. A
 * negative code from nfBrkNb3 is taken as nothing cut.
 */
#include "vuq_geometry/interface/query/surface/gm_TrimSurface.h"

#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"

#include "nurbs/ac/ac_surface.h"
#include "nurbs/analysis/ftExtSrf.h"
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
    // A copy would free the same surface a second time.
    st_Piece(const st_Piece&) = delete;
    st_Piece& operator=(const st_Piece&) = delete;
    ~st_Piece() { nfFreNbf(&p); }
    void Reset(NF_SURFACE* pNew)
    {
        // The old piece goes first, so pNew must not be the surface already held.
        nfFreNbf(&p);
        p = pNew;
    }
};

// The break's answer that nothing was cut is no failure: what it left on
// the error stack goes.
struct st_ErrorMark {
    int32_t nKeep = 0;
    // The mark has to be made before the call whose records may be dropped. Dropping is explicit,
    // so the records of a real failure stay.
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
    // For a cut at 0.3 of 0..1, the second part is 0.3..1 and the first 0..0.3. A null part is
    // stored as it is; gm_TrimSurface tests for that before its next cut.
    if (bUpper) {
        nfFreNbf(&pzFirst);
        pzPiece->Reset(pzSecond);
    } else {
        nfFreNbf(&pzSecond);
        pzPiece->Reset(pzFirst);
    }
    return 0;
}

// Extends the piece by dInc at one side (iFlag 1 start, 2 end) of the
// direction iDir; the extended surface replaces the piece.
int st_Extend(const char* acName, int iDir, int iFlag, double dInc, st_Piece* pzPiece, int iCode)
{
    NF_SURFACE* pzExt = nullptr;
    // iDir decides which flag and length carry the request; the other direction gets 0 for both
    // and does not grow.
    if (ftExtSrf(pzPiece->p, iDir == 0 ? iFlag : 0, iDir == 0 ? 0 : iFlag, iDir == 0 ? dInc : 0.0,
                 iDir == 0 ? 0.0 : dInc, &pzExt, nullptr, nullptr) != 0 ||
        pzExt == nullptr) {
        nfFreNbf(&pzExt);
        erPush(acName, static_cast<uint32_t>(iCode), "ftExtSrf");
        return iCode;
    }
    pzPiece->Reset(pzExt);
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
    // Catches reversed bounds as well: 0.5 to 0.2 gives -0.3. These two returns leave no error
    // record, and *ppzOut is written only on success.
    if (u1 - u0 < eps)
        return GM_TRIM_U_TOO_SHORT;
    if (v1 - v0 < eps)
        return GM_TRIM_V_TOO_SHORT;

    st_Piece zPiece;
    // No cut is needed at the start, but the piece must be a surface of its own, because later
    // steps free it.
    if (std::fabs(u0 - dU0) < eps) {
        if (nfCpyNbf(pzSurface, &zPiece.p) != 0)
            return st_Fail(11, "nfCpyNbf");
    } else {
        NF_SURFACE *pzFirst = nullptr, *pzSecond = nullptr;
        const st_ErrorMark zMark;
        // Done here and not in st_Cut, which would need an owned piece: breaking the caller's
        // surface directly saves a copy.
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
    // The original bounds still serve for comparison, as the code relies on a break keeping the
    // parameter values of the part that remains.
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
    // Given up so that the destructor does not free what the caller now owns.
    zPiece.p = nullptr;
    return 0;
}

int gm_TrimSurfaceExtended(const double adTol[3], const NF_SURFACE* pzSurface, double u0, double u1, double v0,
                           double v1, NF_SURFACE** ppzOut)
{
    static const char* const acName = "gm_TrimSurfaceExtended";
    if (ppzOut == nullptr || adTol == nullptr || pzSurface == nullptr) {
        erPush(acName, 1, "NULL pointer");
        return 1;
    }
    *ppzOut = nullptr;
    double dU0 = 0.0, dU1 = 0.0, dV0 = 0.0, dV1 = 0.0;
    if (gm_GetSurfParamRange(pzSurface, &dU0, &dU1, &dV0, &dV1) != 0) {
        erPush(acName, 11, "gm_GetSurfParamRange");
        return 11;
    }
    int iUCls = 0, iVCls = 0;
    if (ac_GetNbfOpnCls(pzSurface, 0, &iUCls) != 0) {
        erPush(acName, 5, "ac_GetNbfOpnCls");
        return 5;
    }
    if (ac_GetNbfOpnCls(pzSurface, 1, &iVCls) != 0) {
        erPush(acName, 6, "ac_GetNbfOpnCls");
        return 6;
    }
    // A periodic direction has no side to extend or cut.
    if (iUCls == 2) {
        u0 = dU0;
        u1 = dU1;
    }
    if (iVCls == 2) {
        v0 = dV0;
        v1 = dV1;
    }
    const double eps = adTol[1];
    st_Piece zPiece;
    // For a range starting at 0 and u0 = -0.2, the start side grows by 0.2. This first step reads
    // the caller's surface and makes the piece that the later ones replace.
    if (u0 < dU0 - eps) {
        NF_SURFACE* pzExt = nullptr;
        if (ftExtSrf(pzSurface, 1, 0, dU0 - u0, 0.0, &pzExt, nullptr, nullptr) != 0 || pzExt == nullptr) {
            nfFreNbf(&pzExt);
            erPush(acName, 21, "ftExtSrf");
            return 21;
        }
        zPiece.p = pzExt;
    } else if (nfCpyNbf(pzSurface, &zPiece.p) != 0 || zPiece.p == nullptr) {
        erPush(acName, 22, "nfCpyNbf");
        return 22;
    }
    // Each extension works on the result of the one before, so a rectangle beyond the surface in
    // both u and v gets its corner covered too.
    if (u1 > dU1 + eps)
        if (const int iRc = st_Extend(acName, 0, 2, u1 - dU1, &zPiece, 25))
            return iRc;
    if (v0 < dV0 - eps)
        if (const int iRc = st_Extend(acName, 1, 1, dV0 - v0, &zPiece, 31))
            return iRc;
    if (v1 > dV1 + eps)
        if (const int iRc = st_Extend(acName, 1, 2, v1 - dV1, &zPiece, 35))
            return iRc;
    NF_SURFACE* pzOut = nullptr;
    // Trimming comes last and cuts the sides where the rectangle lies inside. Its codes, including
    // those for a range too short, all become 41 here.
    if (gm_TrimSurface(adTol, zPiece.p, u0, u1, v0, v1, &pzOut) != 0 || pzOut == nullptr) {
        nfFreNbf(&pzOut);
        erPush(acName, 41, "gm_TrimSurface");
        return 41;
    }
    *ppzOut = pzOut;
    return 0;
}
