/*
 * Measures the two boundaries that close off a parameter direction and reports which of them have
 * shrunk to a point. gr_CheckDgnOfNbf reads the parameter range and goes through gr_CheckDgnOfNbf2
 * to gr_CheckDgnOfNbf3, which does the work. There a boundary's length is its chord or, when its
 * ends meet, the way through its middle point, and st_CheckDegen may lower it to 0 after looking
 * at the control row. A length below the fitting tolerance adds 1 for the start side or 2 for the
 * end side, so lengths 0 and 4 give code 1.
 */
#include "vuq_geometry/interface/query/surface/gr_CheckDgnOfSurface.h"

#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"

#include "nurbs/ac/ac_surface.h"
#include "nurbs/nf/nf_eval.h"
#include "nurbs/zb/zb_construct.h"
#include "ts_utility/ts_runtime.h"

#include <cmath>

namespace {

enum : int { GR_DGN_RC_NULL = 1 };

double st_Distance(const double a[3], const double b[3])
{
    return std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
}

// Whether the control row of one boundary has collapsed: a run of short
// legs over at least half of the row whose ends meet.
int st_CheckDegen(double dFit, double dUnderflow, const NF_SURFACE* pz, int iDirection, int iSide, double dRef,
                  int32_t nu, int32_t nv, bool* pbFound)
{
    *pbFound = false;
    // The boundary at fixed u runs along v, so its row has nv points, and the other way round for
    // direction 1.
    const int32_t nRow = iDirection == 0 ? nv : nu;
    if (nRow < 2)
        return 0;
    // Maps a position k along the boundary row to the net's index pair; iSide picks the first or
    // last row across it.
    auto point = [&](int32_t k, double adP[3]) {
        const int iU = iDirection == 0 ? (iSide == 0 ? 0 : nu - 1) : k;
        const int iV = iDirection == 0 ? k : (iSide == 0 ? 0 : nv - 1);
        return ac_GetNbfCptOrd(dUnderflow, pz, iU, iV, adP);
    };
    // The caller passes the chord as dRef, so this is a leg's equal share of it: a chord of 0.3
    // over 4 points gives 0.1. The legs together are at least as long as the chord, so they cannot
    // all fall below this share.
    const double dShort = dRef / static_cast<double>(nRow - 1);
    int32_t nRun = 0, iRunStart = 0;
    double adPrev[3], adCur[3], adStart[3];
    if (const int iRc = point(0, adPrev))
        return iRc;
    for (int32_t k = 1; k < nRow; ++k) {
        if (const int iRc = point(k, adCur))
            return iRc;
        // A run remembers the point before its first short leg, because the closing test needs the
        // start of the run and not just the last leg.
        if (dShort > st_Distance(adPrev, adCur)) {
            if (nRun == 0)
                iRunStart = k - 1;
            ++nRun;
            // For 4 points the run needs 2 of the 3 legs, for 5 points 3 of the 4. If the ends do
            // not meet yet, the run goes on and is tested again after its next short leg.
            if (nRun >= (nRow + 1) / 2) {
                if (const int iRc = point(iRunStart, adStart))
                    return iRc;
                if (st_Distance(adStart, adCur) < dFit) {
                    *pbFound = true;
                    return 0;
                }
            }
        } else {
            // One leg of normal length ends the run, so short legs scattered along the row do not
            // add up.
            nRun = 0;
        }
        for (int c = 0; c < 3; ++c)
            adPrev[c] = adCur[c];
    }
    return 0;
}

} // namespace

int gr_CheckDgnOfNbf3(const double adTol[3], double dDegenLimit, int iDirection, int bEvaluate, double u0, double u1,
                      double v0, double v1, const NF_SURFACE* pzSurface, double adLength[2], int* piCode)
{
    static const char* const acName = "gr_CheckDgnOfNbf3";
    if (adTol == nullptr || pzSurface == nullptr || piCode == nullptr || (iDirection != 0 && iDirection != 1)) {
        ts_ErrorPush(acName, GR_DGN_RC_NULL, "NULL pointer", __FILE__, __LINE__);
        return GR_DGN_RC_NULL;
    }
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    const double dFit = adTol[2];
    // The row test makes sense only for chords between the fitting tolerance and the limit, so a
    // limit at or below the tolerance turns it off.
    const bool bRowTest = dDegenLimit > 0.0 && dDegenLimit > dFit;
    int32_t nu = 0, nv = 0;
    if (const int iRc = nfGetInt(pzSurface, nullptr, nullptr, &nu, &nv, nullptr, nullptr)) {
        ts_ErrorPush(acName, iRc, "nfGetInt", __FILE__, __LINE__);
        return iRc;
    }
    // Corners P00 (u0, v0), P01 (u0, v1), P10 (u1, v0), P11 (u1, v1).
    double aadCorner[4][3];
    const double aadUv[4][2] = {{u0, v0}, {u0, v1}, {u1, v0}, {u1, v1}};
    const int aaiIndex[4][2] = {{0, 0}, {0, nv - 1}, {nu - 1, 0}, {nu - 1, nv - 1}};
    for (int i = 0; i < 4; ++i) {
        // With bEvaluate 0 the corners come from the net and the parameters u0 to v1 serve just
        // for the middle points, which are evaluated on the surface in both modes.
        const int iRc = bEvaluate != 0
                            ? nfGtPtVc(&zTol, 0, aadUv[i][0], aadUv[i][1], pzSurface, aadCorner[i], nullptr, nullptr)
                            : ac_GetNbfCptOrd(adTol[1], pzSurface, aaiIndex[i][0], aaiIndex[i][1], aadCorner[i]);
        if (iRc != 0) {
            ts_ErrorPush(acName, iRc, bEvaluate != 0 ? "nfGtPtVc" : "ac_GetNbfCptOrd", __FILE__, __LINE__);
            return iRc;
        }
    }
    // The two boundaries of the direction with their corners and middles.
    const int aaiEnds[2][2] = {{iDirection == 0 ? 0 : 0, iDirection == 0 ? 1 : 2},
                               {iDirection == 0 ? 2 : 1, iDirection == 0 ? 3 : 3}};
    const double aadMiddle[2][2] = {
        {iDirection == 0 ? u0 : 0.5 * (u0 + u1), iDirection == 0 ? 0.5 * (v0 + v1) : v0},
        {iDirection == 0 ? u1 : 0.5 * (u0 + u1), iDirection == 0 ? 0.5 * (v0 + v1) : v1}};
    double adLen[2] = {0.0, 0.0};
    for (int iSide = 0; iSide < 2; ++iSide) {
        const double* adA = aadCorner[aaiEnds[iSide][0]];
        const double* adB = aadCorner[aaiEnds[iSide][1]];
        const double dChord = st_Distance(adA, adB);
        // Written as a negation so that a NaN chord also takes this branch.
        if (!(dChord > dFit)) {
            // The ends meet: a pole, or a boundary that closes on itself.
            double adM[3];
            if (const int iRc = nfGtPtVc(&zTol, 0, aadMiddle[iSide][0], aadMiddle[iSide][1], pzSurface, adM, nullptr,
                                         nullptr)) {
                ts_ErrorPush(acName, iRc, "nfGtPtVc", __FILE__, __LINE__);
                return iRc;
            }
            // For a closed circle of diameter 10 the middle lies opposite the ends, giving 10 + 10
            // = 20 and no pole. A true pole gives about 0.
            adLen[iSide] = st_Distance(adA, adM) + st_Distance(adM, adB);
        } else {
            adLen[iSide] = dChord;
            if (bRowTest && dChord < dDegenLimit) {
                bool bFound = false;
                if (const int iRc = st_CheckDegen(dFit, adTol[1], pzSurface, iDirection, iSide, dChord, nu, nv,
                                                  &bFound)) {
                    ts_ErrorPush(acName, iRc, "ac_GetNbfCptOrd", __FILE__, __LINE__);
                    return iRc;
                }
                if (bFound)
                    adLen[iSide] = 0.0;
            }
        }
    }
    *piCode = (adLen[0] < dFit ? 1 : 0) + (adLen[1] < dFit ? 2 : 0);
    // The outputs are stored after the last call that can fail, so an error leaves the caller's
    // values untouched.
    if (adLength != nullptr) {
        adLength[0] = adLen[0];
        adLength[1] = adLen[1];
    }
    return 0;
}

int gr_CheckDgnOfNbf2(const double adTol[3], int iDirection, int bEvaluate, double u0, double u1, double v0,
                      double v1, const NF_SURFACE* pzSurface, double adLength[2], int* piCode)
{
    // A negative limit fails the first condition of the row test, so a boundary with separate
    // corners keeps its chord as length.
    return gr_CheckDgnOfNbf3(adTol, -1.0, iDirection, bEvaluate, u0, u1, v0, v1, pzSurface, adLength, piCode);
}

int gr_CheckDgnOfNbf(const double adTol[3], int iDirection, const NF_SURFACE* pzSurface, int* piCode)
{
    static const char* const acName = "gr_CheckDgnOfNbf";
    double u0 = 0.0, u1 = 0.0, v0 = 0.0, v1 = 0.0;
    if (const int iRc = gm_GetSurfParamRange(pzSurface, &u0, &u1, &v0, &v1)) {
        ts_ErrorPush(acName, iRc, "gr_GetSurfParamRange", __FILE__, __LINE__);
        return iRc;
    }
    if (const int iRc = gr_CheckDgnOfNbf2(adTol, iDirection, 0, u0, u1, v0, v1, pzSurface, nullptr, piCode)) {
        ts_ErrorPush(acName, iRc, "ax_CheckDgnOfNbf2", __FILE__, __LINE__);
        return iRc;
    }
    return 0;
}
