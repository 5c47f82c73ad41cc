/*
 * Finds the parameter direction in which a tabulated cylinder was swept. A direction whose order
 * and control point count are both 2 is a candidate at once; when that does not single one out,
 * the straight iso-line test picks the candidates. A candidate is accepted only if two iso-curves
 * running along it, taken near the two ends of the other range, have nearly parallel chords.
 * Return 0 with *piDir -1 therefore means that no direction passed, not that something failed.
 */
#include "gr_geometry/routines/intersection/gm_CheckSweepDir.h"

#include "gr_geometry/routines/intersection/gm_CheckNbfLinearIso.h"
#include "gr_geometry/routines/evaluation/gm_GetNbcTerminal2.h"
#include "gr_geometry/routines/intersection/gr_ErrorPush.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/nf/nf_iso.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"
#include "vecmath/hx_vector.h"

#include <cmath>

namespace {

const char* const s_acFile = "gr_geometry/gm_CheckSweepDir";

// Samples per span of the straight iso-line tests.
const int c_nIsoDensity = 3;

// *piStraight 1 when the iso curves running in direction iDir at 10% and
// 90% of the other range have chords within the angle. A chord of zero
// length decides nothing: not straight.
int st_GetLinearIsoPara(const double adTol[3], double dAngleDeg, const NF_SURFACE* pzSurface, int iDir,
                        int* piStraight)
{
    const char* const acName = "st_GetLinearIsoPara";
    *piStraight = 0;
    double s = 0.0, e = 0.0;
    // An iso-curve running in iDir holds the other parameter fixed, so the range wanted is that of
    // 1 - iDir.
    if (const int iRc = ac_GetNbfStartParam(pzSurface, 1 - iDir, &s)) {
        gr_ErrorPush(acName, iRc, "ac_GetNbfStartParam", s_acFile, __LINE__);
        return 11;
    }
    if (const int iRc = ac_GetNbfEndParam(pzSurface, 1 - iDir, &e)) {
        gr_ErrorPush(acName, iRc, "ac_GetNbfEndParam", s_acFile, __LINE__);
        return 12;
    }
    NW_CURVE* apIso[2] = {nullptr, nullptr};
    // Both slots start as null and are released together, whichever of the two curves has been
    // built by then.
    const auto Done = [&](int iRc) {
        nwFreNbs(&apIso[0]);
        nwFreNbs(&apIso[1]);
        return iRc;
    };
    // For a range from 2 to 4 the curves are taken at 2.2 and 3.8, away from the borders.
    const double adAt[2] = {s + 0.1 * (e - s), s + 0.9 * (e - s)};
    double aadChord[2][3];
    for (int k = 0; k < 2; ++k) {
        const int iRc = iDir == 1 ? nfVisoCv(pzSurface, adAt[k], &apIso[k]) : nfUisoCv(pzSurface, adAt[k], &apIso[k]);
        // The code tells which curve failed: 13 for the one at 10%, 14 for the one at 90%.
        if (iRc != 0 || apIso[k] == nullptr) {
            gr_ErrorPush(acName, iRc, iDir == 1 ? "nfVisoCv" : "nfUisoCv", s_acFile, __LINE__);
            return Done(13 + k);
        }
        double a[3], b[3];
        if (const int iRc2 = gr_GetNbcTerminals(adTol, apIso[k], 0, a, b, nullptr, nullptr)) {
            gr_ErrorPush(acName, iRc2, "gr_GetNbcTerminals", s_acFile, __LINE__);
            return Done(15);
        }
        for (int c = 0; c < 3; ++c)
            aadChord[k][c] = b[c] - a[c];
    }
    double dAngle = 0.0;
    // No angle is a verdict here, not an error: the function returns 0 and leaves *piStraight at
    // 0.
    if (hxVecRad(adTol[1], aadChord[0], aadChord[1], &dAngle) != 0)
        return Done(0);
    // The limit comes in degrees and the angle in radians, so 1 degree is compared as about
    // 0.01745. An angle equal to the limit does not pass.
    if (dAngleDeg * M_PI / 180.0 > dAngle)
        *piStraight = 1;
    return Done(0);
}

} // namespace

int32_t gm_CheckSweepDir(const double adTol[3], double dAngleDeg, NF_SURFACE* pzSurface, int32_t* piDir)
{
    const char* const acName = "gm_CheckSweepDir";
    // Written before the null check, so a caller who passes a null surface still reads -1.
    if (piDir != nullptr)
        *piDir = -1;
    if (adTol == nullptr || pzSurface == nullptr || piDir == nullptr) {
        gr_ErrorPush(acName, 1, "NULL pointer", s_acFile, __LINE__);
        return 1;
    }
    int iType = 0;
    if (const int iRc = ac_GetNbfType(pzSurface, &iType)) {
        gr_ErrorPush(acName, iRc, "ac_GetNbfType", s_acFile, __LINE__);
        return 2;
    }
    if (iType != NF_TYPE_TABCYL) {
        gr_ErrorPush(acName, 3, "Input surface is not tabcyl", s_acFile, __LINE__);
        return 3;
    }
    int32_t ku = 0, kv = 0, nu = 0, nv = 0;
    if (const int iRc = nfGetInt(pzSurface, &ku, &kv, &nu, &nv, nullptr, nullptr)) {
        gr_ErrorPush(acName, iRc, "nfGetInt", s_acFile, __LINE__);
        return 10;
    }
    // Runs the chord test for one direction and turns its inner codes into the single code chosen
    // by the caller.
    const auto TestOne = [&](int iDir, int iCode, int* piPass) {
        if (const int iRc = st_GetLinearIsoPara(adTol, dAngleDeg, pzSurface, iDir, piPass)) {
            gr_ErrorPush(acName, iRc, "st_IsIsoParaLinear", s_acFile, __LINE__);
            return iCode;
        }
        return 0;
    };
    const bool bULinear = ku == 2 && nu == 2, bVLinear = kv == 2 && nv == 2;
    int iPass = 0;
    // Only u is a single segment here. If its chords disagree, the result stays -1 and the
    // iso-line tests below are not tried.
    if (bULinear && (kv > 2 || nv > 2)) {
        if (const int iRc = TestOne(0, 21, &iPass))
            return iRc;
        if (iPass == 1)
            *piDir = 0;
        return 0;
    }
    // The mirrored case. A quarter arc in u swept along v has 3 and 3 in u against 2 and 2 in v,
    // so it ends here with direction 1.
    if (bVLinear && !bULinear && !(ku < 2 && nu <= 2)) {
        if (const int iRc = TestOne(1, 21, &iPass))
            return iRc;
        if (iPass == 1)
            *piDir = 1;
        return 0;
    }
    // Reached when the numbers do not single out one direction: a bilinear patch has 2 in all
    // four, while a surface with higher order or more points in both directions may still be
    // straight in one.
    int iUStraight = 0, iVStraight = 0;
    if (const int iRc = gm_CheckNbfLinearIso(adTol, pzSurface, 0, c_nIsoDensity, &iUStraight, nullptr)) {
        gr_ErrorPush(acName, iRc, "gm_CheckNbfLinearIso", s_acFile, __LINE__);
        return 11;
    }
    if (const int iRc = gm_CheckNbfLinearIso(adTol, pzSurface, 1, c_nIsoDensity, &iVStraight, nullptr)) {
        gr_ErrorPush(acName, iRc, "gm_CheckNbfLinearIso", s_acFile, __LINE__);
        return 12;
    }
    if (iUStraight == 1 && iVStraight == 0) {
        if (const int iRc = TestOne(0, 21, &iPass))
            return iRc;
        if (iPass == 1)
            *piDir = 0;
        return 0;
    }
    // Curved both ways: there is no sweep to report, and *piDir keeps its -1.
    if (iUStraight == 0 && iVStraight == 0)
        return 0;
    int iUPass = 0, iVPass = 0;
    if (const int iRc = TestOne(0, 21, &iUPass))
        return iRc;
    if (const int iRc = TestOne(1, 22, &iVPass))
        return iRc;
    // When both directions pass, v wins: a flat bilinear rectangle gives 1.
    if (iUPass == 1)
        *piDir = iVPass == 1 ? 1 : 0;
    else if (iVPass == 1)
        *piDir = 1;
    return 0;
}
