/*
 * Builds a turned copy of a surface in three steps: the control net with its knots, then the
 * per-direction flags, then the form type. An exchange leaves the net to nfTrpNbf; a reversal
 * mirrors the net and one knot vector here and makes a new surface from them. The flags are always
 * worked out from the input surface. The copy reaches the caller only after the last step; if a
 * later step fails, it is freed and the code of that step is returned.
 */
#include "vuq_geometry/interface/query/surface/gm_TurnNbf.h"

#include "nurbs/ac/ac_surface.h"
#include "nurbs/nf/nf_split.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"

#include <cstddef>
#include <vector>

namespace {

// The value 4 stands for two failures; the logged text tells them apart.
enum : int {
    GM_TURN_RC_CPNT = 1,
    GM_TURN_RC_FLAGS = 2,
    GM_TURN_RC_GET_TYPE = 3,
    GM_TURN_RC_SET_TYPE = 4,
    GM_TURN_RC_DIRECTION = 4,
};

const char* const s_acName = "gm_TurnNbf";

// Logs and hands the code back, so that a failing branch can report and return in one statement.
int st_Fail(int iCode, const char* acText)
{
    erPush(s_acName, static_cast<uint32_t>(iCode), acText);
    return iCode;
}

// Pole flag of a reversed direction: the start and end sides change places.
int st_ReversePole(int iFlag)
{
    if (iFlag == 1)
        return 2;
    if (iFlag == 2)
        return 1;
    // Other values are the same seen from either end, so they pass through; 0, no pole, stays 0.
    return iFlag;
}

// The net reversed in u (direction 0) or v (1), copied into the layout that
// nfStNURB takes (v fastest: entry (i, j) at (j + i nv) * 4).
void st_ReverseCpt(int iDir, int32_t nu, int32_t nv, const double* adCpnt, double* adOut)
{
    for (int32_t i = 0; i < nu; ++i)
        for (int32_t j = 0; j < nv; ++j) {
            const int32_t iSrc = iDir == 0 ? nu - 1 - i : i, jSrc = iDir == 0 ? j : nv - 1 - j;
            // The surface stores its net with u fastest, the output has v fastest, so the copy
            // also changes the layout. With nu = 5, nv = 3 and u reversed, entry (0, 1) is read
            // from (4 + 1 * 5) * 4 = 36 and written to 4. The casts keep the products out of
            // 32-bit arithmetic.
            const double* pdIn = adCpnt + (static_cast<std::size_t>(iSrc) + static_cast<std::size_t>(jSrc) * nu) * 4;
            double* pdOut = adOut + (static_cast<std::size_t>(j) + static_cast<std::size_t>(i) * nv) * 4;
            for (int c = 0; c < 4; ++c)
                pdOut[c] = pdIn[c];
        }
}

// Reflects a knot vector in its own range, so the parameter range stays.
void st_ReverseKnot(int32_t n, double* adKnot)
{
    // The copy is needed because entry k is computed from entry n - 1 - k, which the loop may
    // already have overwritten. Reading backwards while subtracting keeps the knots ascending: {2,
    // 2, 2, 2, 3.2, 5, 5, 5, 5} becomes {2, 2, 2, 2, 3.8, 5, 5, 5, 5}.
    const std::vector<double> vOld(adKnot, adKnot + n);
    for (int32_t k = 0; k < n; ++k)
        adKnot[k] = vOld[0] + vOld[n - 1] - vOld[n - 1 - k];
}

// Reverses the surface in u (direction 0) or v (1).
int st_TurnNbf(int iDir, const NF_SURFACE* pzSurface, NF_SURFACE** ppzTurned)
{
    const int32_t nu = pzSurface->ucpnt, nv = pzSurface->vcpnt;
    const int32_t nuKnot = pzSurface->uord + nu, nvKnot = pzSurface->vord + nv;
    std::vector<double> vCpnt(static_cast<std::size_t>(nu) * static_cast<std::size_t>(nv) * 4);
    std::vector<double> vUKnot(pzSurface->uknot, pzSurface->uknot + nuKnot);
    std::vector<double> vVKnot(pzSurface->vknot, pzSurface->vknot + nvKnot);
    st_ReverseCpt(iDir, nu, nv, pzSurface->cpnt, vCpnt.data());
    // A reference, so the reversal changes the very vector that is passed on below; the other
    // direction goes through unchanged.
    std::vector<double>& vKnot = iDir == 0 ? vUKnot : vVKnot;
    st_ReverseKnot(static_cast<int32_t>(vKnot.size()), vKnot.data());
    if (nfStNURB(pzSurface->uord, pzSurface->vord, nu, nv, vCpnt.data(), vUKnot.data(), vVKnot.data(), ppzTurned) !=
        0)
        return st_Fail(GM_TURN_RC_CPNT, "nfStNURB");
    return 0;
}

int st_TurnNbfControlPoints(int iTurnType, const NF_SURFACE* pzSurface, NF_SURFACE** ppzTurned)
{
    if (iTurnType == GM_TURN_EXCHANGE_UV) {
        if (nfTrpNbf(pzSurface, ppzTurned) != 0)
            return st_Fail(GM_TURN_RC_CPNT, "nfTrpNbf");
        return 0;
    }
    // Whatever is not a u reversal is treated as v here, so the turn type must have been checked
    // before, as gm_TurnNbf does.
    return st_TurnNbf(iTurnType == GM_TURN_REVERSE_U ? 0 : 1, pzSurface, ppzTurned);
}

// The rotation parameter of the transposed surface: along u and along v
// change places, none stays none.
int GetInverseRotDir(int iRot, int* piInverse)
{
    if (iRot != -1 && iRot != 0 && iRot != 1)
        return st_Fail(GM_TURN_RC_FLAGS, "Illegal value in rotation direction");
    *piInverse = iRot == -1 ? -1 : 1 - iRot;
    return 0;
}

int st_TurnNbfFlags(int iTurnType, const NF_SURFACE* pzOld, NF_SURFACE* pzNew)
{
    int iRot = -1;
    if (ac_GetNbfRotationParam(pzOld, &iRot) != 0)
        return st_Fail(GM_TURN_RC_FLAGS, "ac_GetNbfRotationParam");
    if (iTurnType == GM_TURN_EXCHANGE_UV) {
        // iRot goes in by value and comes back through its own address, which works because the
        // function has its own copy. 0 and 1 change places, -1 stays.
        if (const int iRc = GetInverseRotDir(iRot, &iRot))
            return iRc;
        pzNew->uclsflg = pzOld->vclsflg;
        pzNew->vclsflg = pzOld->uclsflg;
        pzNew->upolflg = pzOld->vpolflg;
        pzNew->vpolflg = pzOld->upolflg;
        pzNew->uratflg = pzOld->vratflg;
        pzNew->vratflg = pzOld->uratflg;
    } else {
        // A reversal keeps each direction's closedness, rationality and rotation parameter; only a
        // pole moves to the other end, and only in the reversed direction.
        pzNew->uclsflg = pzOld->uclsflg;
        pzNew->vclsflg = pzOld->vclsflg;
        pzNew->uratflg = pzOld->uratflg;
        pzNew->vratflg = pzOld->vratflg;
        pzNew->upolflg = iTurnType == GM_TURN_REVERSE_U ? st_ReversePole(pzOld->upolflg) : pzOld->upolflg;
        pzNew->vpolflg = iTurnType == GM_TURN_REVERSE_V ? st_ReversePole(pzOld->vpolflg) : pzOld->vpolflg;
    }
    if (ac_SetNbfRotationParam(pzNew, iRot) != 0)
        return st_Fail(GM_TURN_RC_FLAGS, "ac_SetNbfRotationParam");
    return 0;
}

} // namespace

int gm_TurnNbf(int iTurnType, const NF_SURFACE* pzSurface, NF_SURFACE** ppzTurned)
{
    // An output that already points to something is refused, so a surface the caller still holds
    // is not overwritten and lost.
    if (pzSurface == nullptr || ppzTurned == nullptr || *ppzTurned != nullptr)
        return st_Fail(GM_TURN_RC_CPNT, "NULL pointer");
    if (iTurnType != GM_TURN_EXCHANGE_UV && iTurnType != GM_TURN_REVERSE_U && iTurnType != GM_TURN_REVERSE_V)
        return st_Fail(GM_TURN_RC_DIRECTION, "Invalid Turn Direction");
    NF_SURFACE* pzNew = nullptr;
    if (const int iRc = st_TurnNbfControlPoints(iTurnType, pzSurface, &pzNew))
        return iRc;
    // From here a new surface exists, so errors are collected in iRc instead of returned at once.
    // Each later step runs only while iRc is 0, which keeps the first failure's code and leads
    // every failure through the release below.
    int iRc = st_TurnNbfFlags(iTurnType, pzSurface, pzNew);
    int iType = -1;
    if (iRc == 0 && ac_GetNbfType(pzSurface, &iType) != 0)
        iRc = st_Fail(GM_TURN_RC_GET_TYPE, "ac_GetNbfType");
    if (iRc == 0 && ac_SetNbfType(pzNew, iType) != 0)
        iRc = st_Fail(GM_TURN_RC_SET_TYPE, "ac_SetNbfType");
    if (iRc != 0) {
        nfFreNbf(&pzNew);
        return iRc;
    }
    *ppzTurned = pzNew;
    return 0;
}
