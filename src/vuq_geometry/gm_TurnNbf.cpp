/*
 * Makes a new surface with u and v exchanged or with one direction reversed, leaving the input
 * unchanged. Exchange goes through nfTrpNbf, while a reversal rebuilds the net and knots in
 * st_Reverse. In both cases st_TurnFlags then carries over the closed, pole, rational and rotation
 * flags, and the surface type is copied last. The result reaches the caller only when all these
 * steps succeed; otherwise it is freed.
 */
#include "vuq_geometry/gm_TurnNbf.h"

#include "nurbs/ac/ac_surface.h"
#include "nurbs/nf/nf_split.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"

#include <cstddef>
#include <vector>

namespace {

// Two failures share code 4, so only the text of the error record tells a bad turn type from a
// type that could not be set.
enum : int {
    GM_TURN_RC_CPNT = 1,
    GM_TURN_RC_FLAGS = 2,
    GM_TURN_RC_GET_TYPE = 3,
    GM_TURN_RC_SET_TYPE = 4,
    GM_TURN_RC_DIRECTION = 4,
};

const char* const s_acName = "gm_TurnNbf";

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
    return iFlag;
}

// Reverses the net in u (bU) or v and reflects that direction's knots in
// their own range, so the parameter range stays.
int st_Reverse(bool bU, const NF_SURFACE* pzSurface, NF_SURFACE** ppzTurned)
{
    const int32_t nu = pzSurface->ucpnt, nv = pzSurface->vcpnt;
    const int32_t nuKnot = pzSurface->uord + nu, nvKnot = pzSurface->vord + nv;
    std::vector<double> vCpnt(static_cast<std::size_t>(nu) * static_cast<std::size_t>(nv) * 4);
    std::vector<double> vUKnot(pzSurface->uknot, pzSurface->uknot + nuKnot);
    std::vector<double> vVKnot(pzSurface->vknot, pzSurface->vknot + nvKnot);
    // nfStNURB takes v fastest: entry (i, j) at (j + i nv) * 4.
    for (int32_t i = 0; i < nu; ++i)
        for (int32_t j = 0; j < nv; ++j) {
            const int32_t iSrc = bU ? nu - 1 - i : i, jSrc = bU ? j : nv - 1 - j;
            // The stored net runs u fastest, the output v fastest, so the two offsets differ in
            // form. With nu = 3, nv = 2 and u reversed, entry (0, 1) is read from (2 + 1 * 3) * 4
            // = 20 and written to (1 + 0 * 2) * 4 = 4.
            const double* pdIn = pzSurface->cpnt + (static_cast<std::size_t>(iSrc) + static_cast<std::size_t>(jSrc) * nu) * 4;
            double* pdOut = vCpnt.data() + (static_cast<std::size_t>(j) + static_cast<std::size_t>(i) * nv) * 4;
            // All four values of a control point move together and unchanged, so the form in which
            // the weight is stored does not matter here.
            for (int c = 0; c < 4; ++c)
                pdOut[c] = pdIn[c];
        }
    std::vector<double>& vKnot = bU ? vUKnot : vVKnot;
    const double* adOld = bU ? pzSurface->uknot : pzSurface->vknot;
    const int32_t n = static_cast<int32_t>(vKnot.size());
    // Reads the old array and not vKnot, whose early entries are already overwritten. Knots 0 0 1
    // 3 3 become 0 0 2 3 3: still ascending, with the same ends.
    for (int32_t k = 0; k < n; ++k)
        vKnot[k] = adOld[0] + adOld[n - 1] - adOld[n - 1 - k];
    if (nfStNURB(pzSurface->uord, pzSurface->vord, nu, nv, vCpnt.data(), vUKnot.data(), vVKnot.data(), ppzTurned) !=
        0)
        return st_Fail(GM_TURN_RC_CPNT, "nfStNURB");
    return 0;
}

int st_TurnFlags(int iTurnType, const NF_SURFACE* pzOld, NF_SURFACE* pzNew)
{
    int iRot = -1;
    if (ac_GetNbfRotationParam(pzOld, &iRot) != 0)
        return st_Fail(GM_TURN_RC_FLAGS, "ac_GetNbfRotationParam");
    if (iTurnType == GM_TURN_EXCHANGE_UV) {
        // Checked because 1 - iRot only makes sense for 0 and 1, which it swaps; -1 (not set)
        // passes through.
        if (iRot != -1 && iRot != 0 && iRot != 1)
            return st_Fail(GM_TURN_RC_FLAGS, "Illegal value in rotation direction");
        iRot = iRot == -1 ? -1 : 1 - iRot;
        pzNew->uclsflg = pzOld->vclsflg;
        pzNew->vclsflg = pzOld->uclsflg;
        pzNew->upolflg = pzOld->vpolflg;
        pzNew->vpolflg = pzOld->upolflg;
        pzNew->uratflg = pzOld->vratflg;
        pzNew->vratflg = pzOld->uratflg;
    } else {
        pzNew->uclsflg = pzOld->uclsflg;
        pzNew->vclsflg = pzOld->vclsflg;
        pzNew->uratflg = pzOld->uratflg;
        pzNew->vratflg = pzOld->vratflg;
        // Reversal swaps the pole sides of the turned direction alone. Closed and rational flags
        // do not depend on the sense of travel and are copied as they are.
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
    // *ppzTurned must be null on entry, so a surface the caller still holds is not overwritten and
    // lost.
    if (pzSurface == nullptr || ppzTurned == nullptr || *ppzTurned != nullptr)
        return st_Fail(GM_TURN_RC_CPNT, "NULL pointer");
    if (iTurnType != GM_TURN_EXCHANGE_UV && iTurnType != GM_TURN_REVERSE_U && iTurnType != GM_TURN_REVERSE_V)
        return st_Fail(GM_TURN_RC_DIRECTION, "Invalid Turn Direction");
    NF_SURFACE* pzNew = nullptr;
    if (iTurnType == GM_TURN_EXCHANGE_UV) {
        if (nfTrpNbf(pzSurface, &pzNew) != 0)
            return st_Fail(GM_TURN_RC_CPNT, "nfTrpNbf");
    } else if (const int iRc = st_Reverse(iTurnType == GM_TURN_REVERSE_U, pzSurface, &pzNew)) {
        return iRc;
    }
    // From here pzNew exists, so failures are collected in iRc instead of returned: each later
    // step runs only while it is 0, and one place frees the surface.
    int iRc = st_TurnFlags(iTurnType, pzSurface, pzNew);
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
