/*
 * Detects whether a surface closes on itself in u or v by comparing the outer rows and columns of
 * its control net, and trims each closed direction's parameter range at both ends. The trim
 * converts the 3D seam tolerance into a parameter offset through the measured length of an iso
 * line. Both closed flags are found first, since each direction's measurement depends on the
 * other's flag. Then u is finished and stored before v begins.
 */
#include "nurbs/uv/uvCkSeam.h"

#include <cmath>

#include "nurbs/nf/nf_project.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_context.h"

namespace {

const char* const NAME = "uvCkSeam";
// Chords are never longer than the arc they span, so the measured length errs short and the trim
// slightly wide.
const int kSteps = 40;

int Fail(int iCode, const char* acComment)
{
    erPush(NAME, static_cast<uint32_t>(iCode), acComment);
    return iCode;
}

// Points have four doubles and i runs fastest: with ucpnt 9, point (2, 1) starts at (2 + 1 * 9) *
// 4 = 44. The casts come before the multiplication, so the index is not computed in 32-bit int.
const double* Point(const NF_SURFACE* s, int32_t i, int32_t j)
{
    return s->cpnt + (static_cast<size_t>(i) + static_cast<size_t>(j) * static_cast<size_t>(s->ucpnt)) * 4;
}

// Compares all four components, so points that differ only in the fourth don't match; a difference
// of exactly dTol still does.
bool SamePoint(const double* a, const double* b, double dTol)
{
    for (int c = 0; c < 4; ++c)
        if (std::fabs(a[c] - b[c]) > dTol)
            return false;
    return true;
}

// First and last column equal in every row (bU), or first and last row
// equal point by point.
bool Closed(const NF_SURFACE* s, bool bU, double dTol)
{
    if (bU) {
        for (int32_t j = 0; j < s->vcpnt; ++j)
            if (!SamePoint(Point(s, 0, j), Point(s, s->ucpnt - 1, j), dTol))
                return false;
        return true;
    }
    for (int32_t i = 0; i < s->ucpnt; ++i)
        if (!SamePoint(Point(s, i, 0), Point(s, i, s->vcpnt - 1), dTol))
            return false;
    return true;
}

// Seam-free interval of one closed direction: the offset comes from the
// length of the first iso line across it that is longer than 2 seamtol.
// The lines lie at lo + f (hi - lo) of the other direction.
int SeamRange(const NF_SURFACE* s, bool bU, bool bOtherClosed, double dSeamTol, const double adRange[2],
              const double adOther[2], int iEvalCode, double adOut[2])
{
    // Order in which the iso lines are tried; the later ones serve when an earlier line is too
    // short, as at a pole.
    static const double adOpen[4] = {0.5, 0.25, 1.0 / 3.0, 0.75};
    static const double adBoth[4] = {1.0 / 3.0, 0.25, 0.5, 0.75};
    const double* adF = bOtherClosed ? adBoth : adOpen;
    const double dLo = adRange[0], dHi = adRange[1];
    for (int k = 0; k < 4; ++k) {
        const double w = adOther[0] + adF[k] * (adOther[1] - adOther[0]);
        double P[3];
        if (nfSfVect(s, bU ? dLo : w, bU ? w : dLo, 0, P, nullptr, nullptr) != 0)
            return Fail(iEvalCode, "err in nf_sfvect().");
        double L = 0.0;
        for (int i = 1; i <= kSteps; ++i) {
            // The last step takes dHi itself, so rounding can't push the evaluation past the
            // range.
            const double p = i == kSteps ? dHi : dLo + (dHi - dLo) * i / kSteps;
            double Q[3];
            if (nfSfVect(s, bU ? p : w, bU ? w : p, 0, Q, nullptr, nullptr) != 0)
                return Fail(iEvalCode + 1, "err in nf_sfvect().");
            L += std::sqrt((Q[0] - P[0]) * (Q[0] - P[0]) + (Q[1] - P[1]) * (Q[1] - P[1]) +
                           (Q[2] - P[2]) * (Q[2] - P[2]));
            P[0] = Q[0], P[1] = Q[1], P[2] = Q[2];
        }
        // More than twice the tolerance keeps the offset below half the range, so the trimmed
        // interval can't be empty. Length 100, tolerance 1 and range [0, 1] give an offset of 0.01
        // and the interval [0.01, 0.99].
        if (L > 2.0 * dSeamTol) {
            const double e = (dHi - dLo) * dSeamTol / L;
            adOut[0] = dLo + e;
            adOut[1] = dHi - e;
            return 0;
        }
    }
    // Not logged here: the caller turns -1 into its own code for u or v.
    return -1;
}

} // namespace

extern "C" {

int uvCkSeam(const NF_SURFACE* pzSurface, double dSeamTol, int32_t* piUSeam, int32_t* piVSeam, double adURange[2],
             double adVRange[2])
{
    // Stand-by storage for outputs the caller passed as null, so the code below can write without
    // testing.
    int32_t iDummy[2];
    double adDummy[4];
    int32_t* piU = piUSeam != nullptr ? piUSeam : &iDummy[0];
    int32_t* piV = piVSeam != nullptr ? piVSeam : &iDummy[1];
    double* adU = adURange != nullptr ? adURange : &adDummy[0];
    double* adV = adVRange != nullptr ? adVRange : &adDummy[2];
    *piU = *piV = 0;
    adU[0] = adU[1] = adV[0] = adV[1] = 0.0;

    const NF_SURFACE* s = pzSurface;
    // With a single row or column the closure test would compare points with themselves and report
    // a closed surface.
    if (s == nullptr || s->cpnt == nullptr || s->uknot == nullptr || s->vknot == nullptr || s->ucpnt < 2 ||
        s->vcpnt < 2 || s->uord < 1 || s->vord < 1)
        return Fail(1, "No input NURBS surface ?");
    // Written as a negation so that a NaN tolerance is refused too.
    if (!(dSeamTol >= zbGetPntTol()))
        return Fail(2, "too small seam tolerance.");

    const double dTol = zbGetPntTol();
    const double adUAll[2] = {s->uknot[0], s->uknot[s->uord + s->ucpnt - 1]};
    const double adVAll[2] = {s->vknot[0], s->vknot[s->vord + s->vcpnt - 1]};
    const bool bU = Closed(s, true, dTol);
    const bool bV = Closed(s, false, dTol);

    double adRange[2] = {adUAll[0], adUAll[1]};
    if (bU) {
        const int iRc = SeamRange(s, true, bV, dSeamTol, adUAll, adVAll, 3, adRange);
        // Positive codes were already logged in SeamRange.
        if (iRc > 0)
            return iRc;
        if (iRc < 0)
            return Fail(5, "u isoparam cv degenerated?");
    }
    // Also catches an open direction whose first and last knots coincide. The test precedes the
    // writes, so a failure leaves the u outputs at zero.
    if (!(adRange[0] < adRange[1]))
        return Fail(6, "too small surface along u.");
    *piU = bU ? 1 : 0;
    adU[0] = adRange[0];
    adU[1] = adRange[1];

    // The same buffer now holds the v range; the u values were copied out above.
    adRange[0] = adVAll[0];
    adRange[1] = adVAll[1];
    if (bV) {
        const int iRc = SeamRange(s, false, bU, dSeamTol, adVAll, adUAll, 7, adRange);
        if (iRc > 0)
            return iRc;
        if (iRc < 0)
            return Fail(9, "v isoparam cv degenerated?");
    }
    if (!(adRange[0] < adRange[1]))
        return Fail(10, "too small surface along v.");
    *piV = bV ? 1 : 0;
    adV[0] = adRange[0];
    adV[1] = adRange[1];
    return 0;
}

} // extern "C"
