/*
 * Settles the open/closed, pole and rational flags of a surface, each held once for u (direction
 * 0) and once for v (direction 1), with -1 for undecided. The surface record is the shared state:
 * decisions are written into it and then read back. One undecided open/closed or rational flag has
 * both directions decided again, whereas pole flags are settled one direction at a time. Return
 * codes name the step that failed, while the callee's own code goes to the error log.
 */
#include "gr_geometry/routines/evaluation/gr_CheckNbfFlagAll.h"

#include "gr_geometry/routines/intersection/gr_ErrorPush.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/ap/ap_flags.h"
#include "nurbs/zb/zb_construct.h"
#include "vuq_geometry/interface/query/surface/gr_CheckDgnOfSurface.h"

#include <cmath>

namespace {

const char* const s_acFile = "gr_geometry/gr_CheckNbfFlagAll";

// Keeps two codes apart: iRc is what the callee reported and is logged, iCode is the step number
// that the caller gets back.
int st_Fail(const char* acName, int iCode, int iRc, const char* acCallee, int iLine)
{
    gr_ErrorPush(acName, iRc, acCallee, s_acFile, iLine);
    return iCode;
}

void st_Out(int* pi, int i)
{
    if (pi != nullptr)
        *pi = i;
}

} // namespace

int gr_CheckNbfOpnCls(const double adTol[3], double dCloseTol, NF_SURFACE* pzSurface, int* piU, int* piV)
{
    const char* const acName = "gr_CheckNbfOpnCls";
    int iU = 0, iV = 0;
    if (const int iRc = ac_GetNbfOpnCls(pzSurface, 0, &iU))
        return st_Fail(acName, 1, iRc, "ac_GetNbfOpnCls", __LINE__);
    if (const int iRc = ac_GetNbfOpnCls(pzSurface, 1, &iV))
        return st_Fail(acName, 2, iRc, "ac_GetNbfOpnCls", __LINE__);
    if (iU == -1 || iV == -1) {
        if (adTol == nullptr)
            return st_Fail(acName, 11, 11, "NULL pointer", __LINE__);
        // Both directions go back to undecided, so a value left in one of them does not outlive a
        // decision made because of the other.
        ac_SetNbfCloseFlag(pzSurface, 0, -1);
        ac_SetNbfCloseFlag(pzSurface, 1, -1);
        // dCloseTol stands in the point coincidence slot, so adTol[0] plays no part in this
        // decision.
        const ZB_TOL zTol{dCloseTol, adTol[1], adTol[2]};
        if (const int iRc = nfStClsF(&zTol, pzSurface))
            return st_Fail(acName, 11, iRc, "nfStClsF", __LINE__);
    }
    if (const int iRc = ac_GetNbfOpnCls(pzSurface, 0, &iU))
        return st_Fail(acName, 12, iRc, "ac_GetNbfOpnCls", __LINE__);
    // This runs for flags that were decided beforehand too: a stored 2 is rewritten as 1 even when
    // no decision was needed. Callers that must keep the 2 use gr_CheckNbfOpnClsKeepPeriodic.
    if (iU == 2) {
        if (const int iRc = ac_SetNbfCloseFlag(pzSurface, 0, 1))
            return st_Fail(acName, 13, iRc, "ac_SetNbfCloseFlag", __LINE__);
        iU = 1;
    }
    // The u answer is handed out before v is read, so with codes 21 and 22 *piU is already set and
    // *piV is not.
    st_Out(piU, iU);
    if (const int iRc = ac_GetNbfOpnCls(pzSurface, 1, &iV))
        return st_Fail(acName, 21, iRc, "ac_GetNbfOpnCls", __LINE__);
    if (iV == 2) {
        if (const int iRc = ac_SetNbfCloseFlag(pzSurface, 1, 1))
            return st_Fail(acName, 22, iRc, "ac_SetNbfCloseFlag", __LINE__);
        iV = 1;
    }
    st_Out(piV, iV);
    return 0;
}

int gr_CheckNbfOpnClsKeepPeriodic(const double adTol[3], double dCloseTol, NF_SURFACE* pzSurface, int* piU,
                                  int* piV)
{
    const char* const acName = "gr_CheckNbfOpnClsKeepPeriodic";
    int iU0 = 0, iV0 = 0;
    // The old flags must be read before gr_CheckNbfOpnCls runs, since that call overwrites a 2
    // with 1.
    if (const int iRc = ac_GetNbfOpnCls(pzSurface, 0, &iU0))
        return st_Fail(acName, 1, iRc, "ac_GetNbfOpnCls", __LINE__);
    if (const int iRc = ac_GetNbfOpnCls(pzSurface, 1, &iV0))
        return st_Fail(acName, 2, iRc, "ac_GetNbfOpnCls", __LINE__);
    int iU = 0, iV = 0;
    if (const int iRc = gr_CheckNbfOpnCls(adTol, dCloseTol, pzSurface, &iU, &iV))
        return st_Fail(acName, 3, iRc, "gr_CheckNbfOpnCls", __LINE__);
    // The flag before the call decides, not the new result. With u at 2 and v at -1 both
    // directions are decided again, yet u still ends as 2; a direction that was undecided before
    // is reported as 1 at most when the library finds it periodic.
    if (iU0 == 2) {
        if (const int iRc = ac_SetNbfCloseFlag(pzSurface, 0, 2))
            return st_Fail(acName, 21, iRc, "ac_SetNbfCloseFlag", __LINE__);
        iU = 2;
    }
    if (iV0 == 2) {
        if (const int iRc = ac_SetNbfCloseFlag(pzSurface, 1, 2))
            return st_Fail(acName, 22, iRc, "ac_SetNbfCloseFlag", __LINE__);
        iV = 2;
    }
    st_Out(piU, iU);
    st_Out(piV, iV);
    return 0;
}

int gr_CheckNbfPole2(const double adTol[3], NF_SURFACE* pzSurface, int bNoStore, int* piU, int* piV)
{
    const char* const acName = "gr_CheckNbfPole2";
    int aiFlag[2] = {0, 0};
    for (int iDir = 0; iDir < 2; ++iDir) {
        // The base keeps the directions apart in the return code: a failed check gives 12 for u
        // and 22 for v.
        const int iBase = iDir == 0 ? 10 : 20;
        if (const int iRc = ac_GetNbfPoleFlag(pzSurface, iDir, &aiFlag[iDir]))
            return st_Fail(acName, iBase + 1, iRc, "ac_GetNbfPoleFlag", __LINE__);
        if (aiFlag[iDir] != -1)
            continue;
        int iCode = 0;
        if (const int iRc = gr_CheckDgnOfNbf(adTol, iDir, pzSurface, &iCode))
            return st_Fail(acName, iBase + 2, iRc, "gr_CheckDgnOfNbf", __LINE__);
        // With bNoStore the record keeps its -1, so the next call decides again; the answer still
        // reaches the caller through aiFlag.
        if (!bNoStore) {
            if (const int iRc = ac_SetNbfPoleFlag(pzSurface, iDir, iCode))
                return st_Fail(acName, iBase + 3, iRc, "ac_SetNbfPoleFlag", __LINE__);
        }
        aiFlag[iDir] = iCode;
    }
    // Both outputs are written after both directions have succeeded, unlike in gr_CheckNbfOpnCls.
    st_Out(piU, aiFlag[0]);
    st_Out(piV, aiFlag[1]);
    return 0;
}

int gr_CheckNbfPole(const double adTol[3], NF_SURFACE* pzSurface, int* piU, int* piV)
{
    return gr_CheckNbfPole2(adTol, pzSurface, 0, piU, piV);
}

// Looks for variation along u and along v separately, each scan ending at the first weight that
// differs. The flags are stored together at the end, so an unreadable weight leaves the record as
// it was.
int st_DecideNbfRationalByWeight(double dTol, NF_SURFACE* pzSurface)
{
    const char* const acName = "st_DecideNbfRationalByWeight";
    int32_t nu = 0, nv = 0;
    if (const int iRc = nfGetInt(pzSurface, nullptr, nullptr, &nu, &nv, nullptr, nullptr))
        return st_Fail(acName, 1, iRc, "nfGetInt", __LINE__);
    const auto Weight = [&](int i, int j, double* pdW) {
        double ad[4];
        const int iRc = ac_GetNbfCntrolPoint(pzSurface, i, j, ad);
        *pdW = ad[3];
        return iRc;
    };
    int bU = 0, bV = 0, bNotOne = 0;
    // For each v index the weights are followed along u and compared with the one at i = 0.
    for (int j = 0; j < nv && !bU; ++j) {
        double w0 = 0.0;
        if (const int iRc = Weight(0, j, &w0))
            return st_Fail(acName, 2, iRc, "ac_GetNbfCntrolPoint", __LINE__);
        // One corner weight is enough, because bNotOne matters only if neither scan finds a
        // difference, and then that weight stands for the whole net.
        if (j == 0 && std::fabs(w0 - 1.0) > dTol)
            bNotOne = 1;
        for (int i = 1; i < nu; ++i) {
            double w = 0.0;
            if (const int iRc = Weight(i, j, &w))
                return st_Fail(acName, 3, iRc, "ac_GetNbfCntrolPoint", __LINE__);
            // The allowed difference scales with the weight: with dTol 0.01 and w0 = 2, a weight
            // of 2.01 passes and 2.03 does not. The test against 1 above is absolute.
            if (std::fabs(w - w0) > dTol * std::fabs(w0)) {
                bU = 1;
                break;
            }
        }
    }
    // The same scan with the directions exchanged: for each u index the weights are followed along
    // v.
    for (int i = 0; i < nu && !bV; ++i) {
        double w0 = 0.0;
        if (const int iRc = Weight(i, 0, &w0))
            return st_Fail(acName, 4, iRc, "ac_GetNbfCntrolPoint", __LINE__);
        if (i == 0 && std::fabs(w0 - 1.0) > dTol)
            bNotOne = 1;
        for (int j = 1; j < nv; ++j) {
            double w = 0.0;
            if (const int iRc = Weight(i, j, &w))
                return st_Fail(acName, 5, iRc, "ac_GetNbfCntrolPoint", __LINE__);
            if (std::fabs(w - w0) > dTol * std::fabs(w0)) {
                bV = 1;
                break;
            }
        }
    }
    if (!bU && !bV && bNotOne)
        bU = bV = 1; // all weights equal, but not 1
    ac_SetNbfRationalFlag(pzSurface, 0, bU);
    ac_SetNbfRationalFlag(pzSurface, 1, bV);
    return 0;
}

int gr_CheckNbfRational2(const double adTol[3], NF_SURFACE* pzSurface, int iMode, int* piU, int* piV)
{
    const char* const acName = "gr_CheckNbfRational2";
    int iU = 0, iV = 0;
    if (const int iRc = ac_GetNbfRational(pzSurface, 0, &iU))
        return st_Fail(acName, 11, iRc, "ac_GetNbfRational", __LINE__);
    if (const int iRc = ac_GetNbfRational(pzSurface, 1, &iV))
        return st_Fail(acName, 12, iRc, "ac_GetNbfRational", __LINE__);
    // A single -1 reopens both directions. When both are decided, adTol is not used and may be
    // null.
    if (iU == -1 || iV == -1) {
        if (adTol == nullptr)
            return st_Fail(acName, 13, 13, "NULL pointer", __LINE__);
        // Clears what an earlier decision may have left in the other direction, so that both
        // answers come from the same run.
        ac_SetNbfRationalFlag(pzSurface, 0, -1);
        ac_SetNbfRationalFlag(pzSurface, 1, -1);
        // Any iMode other than 1 takes the weight comparison.
        if (iMode == 1) {
            const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
            if (const int iRc = nfStRatF(&zTol, pzSurface))
                return st_Fail(acName, 13, iRc, "nfStRatF", __LINE__);
        } else if (const int iRc = st_DecideNbfRationalByWeight(adTol[1], pzSurface)) {
            return st_Fail(acName, 13, iRc, "st_DecideNbfRationalByWeight", __LINE__);
        }
        // Both ways of deciding put their result into the surface, not into iU and iV, which still
        // hold the values from before.
        if (const int iRc = ac_GetNbfRational(pzSurface, 0, &iU))
            return st_Fail(acName, 14, iRc, "ac_GetNbfRational", __LINE__);
        if (const int iRc = ac_GetNbfRational(pzSurface, 1, &iV))
            return st_Fail(acName, 15, iRc, "ac_GetNbfRational", __LINE__);
    }
    st_Out(piU, iU);
    st_Out(piV, iV);
    return 0;
}

int gr_CheckNbfRational(const double adTol[3], NF_SURFACE* pzSurface, int* piU, int* piV)
{
    return gr_CheckNbfRational2(adTol, pzSurface, 1, piU, piV);
}

// Passes null outputs, since the results are wanted in the surface record only. A failure ends the
// run, and flags settled by earlier stages remain stored.
int gr_CheckNbfFlagAll(const double adTol[3], double dCloseTol, NF_SURFACE* pzSurface)
{
    const char* const acName = "gr_CheckNbfFlagAll";
    if (const int iRc = gr_CheckNbfOpnCls(adTol, dCloseTol, pzSurface, nullptr, nullptr))
        return st_Fail(acName, 11, iRc, "gr_CheckNbfOpnCls", __LINE__);
    if (const int iRc = gr_CheckNbfPole(adTol, pzSurface, nullptr, nullptr))
        return st_Fail(acName, 12, iRc, "gr_CheckNbfPole", __LINE__);
    if (const int iRc = gr_CheckNbfRational(adTol, pzSurface, nullptr, nullptr))
        return st_Fail(acName, 13, iRc, "gr_CheckNbfRational", __LINE__);
    return 0;
}
