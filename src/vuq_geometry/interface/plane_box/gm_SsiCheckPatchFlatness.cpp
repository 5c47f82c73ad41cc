/*
 * Judges a patch by its surface normals at the four corners and the centre, comparing up to eight
 * pairs of them with one limit angle. Each normal is evaluated only when the next pairs need it,
 * so a strongly bent patch can be settled after two evaluations. The first pair that fails decides
 * the flag, while an evaluation error returns its own code and leaves the flag unwritten.
 */
#include "vuq_geometry/interface/plane_box/gm_SsiCheckPatchFlatness.h"

#include "vuq_geometry/interface/query/surface/ax_sfvect.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "vecmath/hx_vector.h"

#include <cmath>

namespace {

// The cross product of the two partial derivatives is not normalised, so a collapsed edge gives a
// near-zero vector that st_Compare can report.
int st_Normal(const double adTol[3], double u, double v, NF_SURFACE* pzSrf, double adN[3])
{
    double adP[3], adSu[3], adSv[3];
    if (ax_sfvect(adTol, 1, u, v, pzSrf, adP, adSu, adSv) != 0)
        return 1;
    adN[0] = adSu[1] * adSv[2] - adSu[2] * adSv[1];
    adN[1] = adSu[2] * adSv[0] - adSu[0] * adSv[2];
    adN[2] = adSu[0] * adSv[1] - adSu[1] * adSv[0];
    return 0;
}

// 1 within the limit, 0 beyond it, -1 a vanishing normal.
int st_Compare(double dZero, double dLimit, const double* adA, const double* adB)
{
    double dAngle = 0.0;
    if (hxVecRad(dZero, adA, adB, &dAngle) != 0)
        return -1;
    return dAngle > dLimit ? 0 : 1;
}

} // namespace

int gm_SsiCheckPatchFlatness(const double adTol[3], double dAngle, double u0, double u1, double v0, double v1,
                             NF_SURFACE* pzNbSrf, int* piFlatFlg)
{
    static const char* const acName = "gm_SsiCheckPatchFlatness";
    if (piFlatFlg == nullptr)
        return ax_Fail(acName, 11, "NULL input ( piFlatFlg )");
    if (pzNbSrf == nullptr)
        return ax_Fail(acName, 12, "NULL input ( pzNbSrf )");
    if (adTol == nullptr)
        return ax_Fail(acName, 12, "NULL input ( adTol )");
    const double dLimit = dAngle * M_PI / 180.0, Z = adTol[1];
    double aadN[5][3];
    // Corners around the rectangle, then the centre; each pair in the order
    // of the walk, the first decision ends it.
    struct Step {
        double u, v;
        int iCode;
    };
    const Step azStep[5] = {{u0, v0, 21}, {u0, v1, 23}, {u1, v1, 26}, {u1, v0, 29},
                            {0.5 * (u0 + u1), 0.5 * (v0 + v1), 33}};
    const int aaiPair[8][2] = {{0, 1}, {1, 2}, {2, 3}, {3, 0}, {0, 4}, {1, 4}, {2, 4}, {3, 4}};
    // Corner 1 releases pair 0 alone; corner 3 releases pairs 2 and 3, the latter closing the loop
    // back to corner 0; the centre releases pairs 4 to 7.
    const int aiAfter[5] = {-1, 0, 1, 3, 7};  // last pair that needs normals up to this one
    int iPair = 0;
    for (int i = 0; i < 5; ++i) {
        if (st_Normal(adTol, azStep[i].u, azStep[i].v, pzNbSrf, aadN[i]) != 0)
            return ax_Fail(acName, azStep[i].iCode, "ax_sfvect");
        for (; iPair <= aiAfter[i]; ++iPair) {
            const int iRes = st_Compare(Z, dLimit, aadN[aaiPair[iPair][0]], aadN[aaiPair[iPair][1]]);
            if (iRes != 1) {
                *piFlatFlg = iRes;
                // A bent patch or a vanishing normal is a valid finding, not an error.
                return 0;
            }
        }
    }
    *piFlatFlg = 1;
    return 0;
}
