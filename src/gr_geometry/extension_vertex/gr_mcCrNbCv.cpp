/*
 * Builds a cubic NURBS curve through a row of points, with knots taken from the accumulated chord
 * lengths. The chords are summed into the knot row and divided by the total, the end controls are
 * fixed, the inner ones are solved for, and the result is given weights of 1 and handed to
 * nwStNURB. The polyline's length has to be checked before the division, and the knots must be
 * complete before the system is set up.
 */
#include "gr_geometry/extension_vertex/gr_mcCrNbCv.h"

#include "gr_geometry/routines/intersection/gr_ComposeCode.h"
#include "gr_geometry/extension_vertex/gr_Fail.h"
#include "gr_geometry/extension_vertex/gr_mcCrNb00.h"
#include "nurbs/zb/zb_construct.h"

#include <cmath>
#include <cstddef>
#include <new>
#include <vector>

int gr_mcCrNbCv(const double adTol[3], int m, const double* adPoints, const double adTs[3], const double adTe[3],
                NW_CURVE** ppzCurve)
{
    static const char* const acName = "gr_mcCrNbCv";
    // Cleared before the arguments are checked, so failure returns leave a null curve; it is set
    // again only after nwStNURB succeeds.
    if (ppzCurve != nullptr)
        *ppzCurve = nullptr;
    if (adTol == nullptr || adPoints == nullptr || adTs == nullptr || adTe == nullptr || ppzCurve == nullptr || m < 2)
        return GR_FAIL(acName, 1, "NULL pointer");
    const double dUnd = adTol[1];
    const size_t n = static_cast<size_t>(m);
    std::vector<double> vKnot, vCtl, vHom;
    try {
        vKnot.assign(n + 6, 0.0);
        vCtl.assign(3 * (n + 2), 0.0);
        vHom.assign(4 * (n + 2), 0.0);
    } catch (const std::bad_alloc&) {
        return GR_FAIL(acName, 2, "no memory");
    }
    // Chord lengths, accumulated in the knot slots of the inner points.
    double dTotal = 0.0;
    // Point k belongs at knot 3 + k. The last point's sum is kept only in dTotal, because its knot
    // is one of the four closing ones.
    for (size_t k = 1; k < n; ++k) {
        const double* p = adPoints + 3 * (k - 1);
        const double* q = adPoints + 3 * k;
        const double dx = q[0] - p[0], dy = q[1] - p[1], dz = q[2] - p[2];
        dTotal += std::sqrt(dx * dx + dy * dy + dz * dz);
        if (k + 1 < n)
            vKnot[3 + k] = dTotal;
    }
    // Also with a zero tolerance: the knots are divided by the total.
    if (!(dTotal >= dUnd) || !(dTotal > 0.0))
        return GR_FAIL(acName, 2, "Zero length polyline");
    for (size_t k = 1; k + 1 < n; ++k)
        vKnot[3 + k] /= dTotal;
    // The closing knots are set to exactly 1 and not computed by a division.
    for (size_t k = n + 2; k < n + 6; ++k)
        vKnot[k] = 1.0;
    // The system is solved here, so that a failed solve gives the solver's
    // own code r as 10 r + 3.
    gr_mcCrNb00EndControls(m, adPoints, adTs, adTe, vCtl.data());
    if (m > 2) {
        std::vector<double> a, b, c, r;
        try {
            a.assign(n - 2, 0.0);
            b.assign(n - 2, 0.0);
            c.assign(n - 2, 0.0);
            r.assign(3 * (n - 2), 0.0);
        } catch (const std::bad_alloc&) {
            return GR_FAIL(acName, 2, "no memory");
        }
        // The returned flag is not needed: a vanished span leaves a zero row, and under a positive
        // underflow tolerance its zero pivot makes the solver return -1, passed on as 10 x -1 + 3
        // = -7.
        gr_mcCrNb00System(m, vKnot.data(), adPoints, vCtl.data(), a.data(), b.data(), c.data(), r.data());
        if (const int iSolve = gr_mcClTriD(dUnd, m - 2, a.data(), b.data(), c.data(), r.data(), &vCtl[6]))
            return GR_FAIL(acName, gr_ComposeCode(iSolve, 10, 3), "gr_mcClTriD");
    }
    // With weight 1 the homogeneous coordinates equal the plain ones, so they are copied without
    // scaling.
    for (size_t i = 0; i < n + 2; ++i) {
        for (int k = 0; k < 3; ++k)
            vHom[4 * i + k] = vCtl[3 * i + k];
        vHom[4 * i + 3] = 1.0;
    }
    NW_CURVE* pz = nullptr;
    if (const int iRc = nwStNURB(4, m + 2, vHom.data(), vKnot.data(), &pz))
        return GR_FAIL(acName, gr_ComposeCode(iRc, 10, 4), "nwStNURB");
    *ppzCurve = pz;
    return 0;
}
