/*
 * Turns a point row and two end tangents into a clamped cubic B-spline. Accumulated chord lengths
 * give the parameters, these give the interior knots, gr_mcCrNb00 finds the control points for
 * them, and the result is stored with unit weights. *ppzCurve is written only on success.
 */
#include "gr_geometry/extension_vertex/gr_InterpolPntsWithEndTangents.h"

#include "gr_geometry/extension_vertex/gr_mcCrNb00.h"
#include "nurbs/zb/zb_construct.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <cmath>
#include <new>
#include <vector>

int gr_InterpolPntsWithEndTangents(const double adTol[3], int n, const double* adPoints,
                                   const double adStartTangent[3], const double adEndTangent[3], NW_CURVE** ppzCurve)
{
    const char* const acName = "gr_InterpolPntsWithEndTangents";
    if (adTol == nullptr || adPoints == nullptr || adStartTangent == nullptr || adEndTangent == nullptr ||
        ppzCurve == nullptr || n < 2)
        return ax_Fail(acName, 1, "NULL pointer");
    std::vector<double> vT, vKnot, vControl, vQuad;
    try {
        vT.assign(static_cast<size_t>(n), 0.0);
        // The n + 2 control points of an order 4 curve need n + 6 knots; the zero fill already
        // supplies the four equal knots at the start.
        vKnot.assign(static_cast<size_t>(n) + 6, 0.0);
        vControl.assign(3 * (static_cast<size_t>(n) + 2), 0.0);
        vQuad.assign(4 * (static_cast<size_t>(n) + 2), 0.0);
    } catch (const std::bad_alloc&) {
        return ax_Fail(acName, 2, "ax_calloc");
    }
    for (int i = 1; i < n; ++i) {
        const double* a = adPoints + 3 * (i - 1);
        const double* b = a + 3;
        vT[i] = vT[i - 1] + std::sqrt((b[0] - a[0]) * (b[0] - a[0]) + (b[1] - a[1]) * (b[1] - a[1]) +
                                      (b[2] - a[2]) * (b[2] - a[2]));
    }
    const double dLen = vT[n - 1];
    // Checked before the division below, which a row of coinciding points would turn into 0 / 0.
    if (dLen < adTol[1])
        return ax_Fail(acName, 2, "no length");
    for (int i = 1; i < n - 1; ++i)
        vT[i] /= dLen;
    vT[n - 1] = 1.0;
    for (int i = 0; i < 4; ++i)
        vKnot[n + 2 + i] = 1.0;
    // Points at 0, 1 and 3 on a line give the knots 0, 0, 0, 0, 1/3, 1, 1, 1, 1.
    for (int i = 1; i + 1 < n; ++i)
        vKnot[i + 3] = vT[i];
    if (gr_mcCrNb00(adTol[1], n, vKnot.data(), adPoints, adStartTangent, adEndTangent, vControl.data()) != 0)
        return ax_Fail(acName, 3, "gr_mcCrNb00");
    for (int i = 0; i < n + 2; ++i) {
        for (int c = 0; c < 3; ++c)
            vQuad[4 * i + c] = vControl[3 * i + c];
        vQuad[4 * i + 3] = 1.0;
    }
    NW_CURVE* pz = nullptr;
    if (nwStNURB2(4, n + 2, vQuad.data(), vKnot.data(), 3, 0, &pz) != 0)
        return ax_Fail(acName, 4, "nwStNURB2");
    *ppzCurve = pz;
    return 0;
}
