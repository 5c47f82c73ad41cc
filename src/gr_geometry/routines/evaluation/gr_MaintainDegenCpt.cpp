/*
 * Pulls the control points of each boundary flagged as a pole onto a single point. It works on a
 * copy of the surface's net: the mean of each flagged boundary is taken from the reference,
 * written into the copy, and the copy is stored back in one step. Flags are checked first and
 * stored last, after the net has been replaced. The short overload uses the surface as its own
 * reference.
 */
#include "gr_geometry/routines/evaluation/gr_MaintainDegenCpt.h"

#include "gr_geometry/routines/intersection/gr_ErrorPush.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/zb/zb_construct.h"

#include <cstdint>

namespace {

const char* const s_acFile = "gr_geometry/gr_MaintainDegenCpt";

} // namespace

int gr_MaintainDegenCpt(const double adTol[3], int iUPole, int iVPole, const NF_SURFACE* pzReference,
                        NF_SURFACE* pzSurface, int* pbChanged)
{
    const char* const acName = "gr_MaintainDegenCpt";
    if (pbChanged != nullptr)
        *pbChanged = 0;
    // A flag outside -1 to 3 is no pole code: refused before anything changes.
    if (iUPole < -1 || iUPole > 3) {
        gr_ErrorPush(acName, 22, "illegal pole flag", s_acFile, __LINE__);
        return 22;
    }
    if (iVPole < -1 || iVPole > 3) {
        gr_ErrorPush(acName, 23, "illegal pole flag", s_acFile, __LINE__);
        return 23;
    }
    int32_t nu = 0, nv = 0;
    if (const int iRc = nfGetInt(pzSurface, nullptr, nullptr, &nu, &nv, nullptr, nullptr); iRc != 0 || adTol == nullptr) {
        gr_ErrorPush(acName, iRc != 0 ? iRc : 1, "nfGetInt", s_acFile, __LINE__);
        return 1;
    }
    double* adNet = nullptr;
    // Four doubles per control point: x, y and z already multiplied by the weight, then the weight
    // itself.
    const size_t nEntry = static_cast<size_t>(nu) * static_cast<size_t>(nv) * 4;
    if (const int iRc = ts_calloc(nEntry, sizeof(double), reinterpret_cast<void**>(&adNet)); iRc != 0 || adNet == nullptr) {
        gr_ErrorPush(acName, iRc, "ts_calloc", s_acFile, __LINE__);
        return 2;
    }
    const auto Fail = [&](int iCode, int iRc, const char* acCallee, int iLine) {
        gr_ErrorPush(acName, iRc, acCallee, s_acFile, iLine);
        ts_free(reinterpret_cast<void**>(&adNet));
        return iCode;
    };
    if (const int iRc = nfGetDbl(pzSurface, adNet, nullptr, nullptr))
        return Fail(3, iRc, "nfGetDbl", __LINE__);
    // Using the surface as its own reference still gives means of the old points, because the
    // changes go to adNet until nfSetDbl.
    const NF_SURFACE* pzRef = pzReference != nullptr ? pzReference : pzSurface;
    int32_t nuR = 0, nvR = 0;
    if (const int iRc = nfGetInt(pzRef, nullptr, nullptr, &nuR, &nvR, nullptr, nullptr))
        return Fail(4, iRc, "nfGetInt", __LINE__);
    // Boundaries in order: u start, u end, v start, v end.
    const bool abOn[4] = {iUPole == 1 || iUPole == 3, iUPole == 2 || iUPole == 3, iVPole == 1 || iVPole == 3,
                          iVPole == 2 || iVPole == 3};
    // Flags -1 and 0 switch no boundary on; the net is then written back as read, the flags are
    // stored and bChanged stays 0.
    int bChanged = 0;
    for (int b = 0; b < 4; ++b) {
        if (!abOn[b])
            continue;
        // The mean comes from the reference, which this loop never writes:
        // a corner moved for an earlier boundary does not shift a later mean.
        const int nRowR = b < 2 ? nvR : nuR;
        // ac_GetNbfCptOrd gives points without the weight factor, so heavy points do not pull the
        // mean towards them.
        double adMean[3] = {0, 0, 0};
        for (int r = 0; r < nRowR; ++r) {
            const int i = b == 0 ? 0 : b == 1 ? nuR - 1 : r;
            const int j = b == 2 ? 0 : b == 3 ? nvR - 1 : r;
            double adP[3];
            if (const int iRc = ac_GetNbfCptOrd(adTol[1], pzRef, i, j, adP))
                return Fail(b == 0 ? 11 : 12, iRc, "ac_GetNbfCptOrd", __LINE__);
            adMean[0] += adP[0];
            adMean[1] += adP[1];
            adMean[2] += adP[2];
        }
        for (double& d : adMean)
            d /= nRowR;
        // The reference may have other counts than the surface. Only its mean point is carried
        // over, so the rows need not match in length.
        const int nRow = b < 2 ? nv : nu;
        for (int r = 0; r < nRow; ++r) {
            const int i = b == 0 ? 0 : b == 1 ? nu - 1 : r;
            const int j = b == 2 ? 0 : b == 3 ? nv - 1 : r;
            // The v index runs fastest: in a net with nv 4, point i 2, j 1 starts at (2 * 4 + 1) *
            // 4 = 36. A corner on two flagged boundaries is written twice, and the later v
            // boundary wins.
            double* q = adNet + (static_cast<size_t>(i) * nv + j) * 4;
            // Multiplying by the kept weight restores the stored form: mean x 2 with weight 0.5 is
            // stored as 1, which divides back to 2.
            q[0] = adMean[0] * q[3];
            q[1] = adMean[1] * q[3];
            q[2] = adMean[2] * q[3];
        }
        bChanged = 1;
    }
    if (const int iRc = nfSetDbl(pzSurface, adNet, nullptr, nullptr))
        return Fail(21, iRc, "nfSetDbl", __LINE__);
    ts_free(reinterpret_cast<void**>(&adNet));
    // Must follow nfSetDbl, since data cached from the old points no longer fits the new net.
    // adNet is already released, so the failures below return directly and not through Fail.
    ac_FreeNbfAdditionals(pzSurface);
    if (const int iRc = ac_SetNbfPoleFlag(pzSurface, 0, iUPole)) {
        gr_ErrorPush(acName, iRc, "ac_SetNbfPoleFlag", s_acFile, __LINE__);
        return 22;
    }
    if (const int iRc = ac_SetNbfPoleFlag(pzSurface, 1, iVPole)) {
        gr_ErrorPush(acName, iRc, "ac_SetNbfPoleFlag", s_acFile, __LINE__);
        return 23;
    }
    if (pbChanged != nullptr)
        *pbChanged = bChanged;
    return 0;
}

int gr_MaintainDegenCpt(const double adTol[3], int iUPole, int iVPole, NF_SURFACE* pzSurface)
{
    return gr_MaintainDegenCpt(adTol, iUPole, iVPole, nullptr, pzSurface, nullptr);
}
