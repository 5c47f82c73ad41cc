/*
 * Finds the point of a triangle nearest to a given point. The point is dropped onto the triangle's
 * plane; a foot strictly inside is the answer, otherwise the three edges are measured and the
 * nearest wins. Corner values are interpolated along the way, by the foot's weights or along the
 * winning edge. The short form passes a negative limit, which is what lets it go without a near
 * flag.
 */
#include "vuq_geometry/check/gm_CalcDistBetweenTriangleAndPoint.h"

#include "vuq_geometry/check/gm_CalcDistFromPointToLine2.h"

#include "vecmath/hx_vector.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <cmath>
#include <limits>

namespace {

void st_Sub(const double* a, const double* b, double* r)
{
    for (int k = 0; k < 3; ++k)
        r[k] = a[k] - b[k];
}

void st_Cross(const double* a, const double* b, double* r)
{
    r[0] = a[1] * b[2] - a[2] * b[1];
    r[1] = a[2] * b[0] - a[0] * b[2];
    r[2] = a[0] * b[1] - a[1] * b[0];
}

double st_Len(const double* a)
{
    return std::sqrt(hxVecDot(a, a));
}

} // namespace

int gm_CalcDistBetweenTriangleAndPoint2(const double adTol[3], double dLimit, const double adTri[9],
                                        const double* adUvs, const double adPoint[3], int* piNear,
                                        double* adFoot, double* adUv, double* pdDistance)
{
    const char* const acName = "gm_CalcDistBetweenTriangleAndPoint2";
    if (pdDistance == nullptr || adTol == nullptr || adTri == nullptr || adPoint == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    if (dLimit >= 0.0 && piNear == nullptr)
        return ax_Fail(acName, 2, "NULL pointer");
    if (adUv != nullptr && adUvs == nullptr)
        return ax_Fail(acName, 3, "NULL pointer");
    // Cleared before the work, so it reads 0 if an edge distance fails; the other outputs are then
    // left unwritten.
    if (piNear != nullptr)
        *piNear = 0;
    const double z = adTol[1];
    const double* p0 = adTri;
    const double* p1 = adTri + 3;
    const double* p2 = adTri + 6;
    double e1[3], e2[3], n[3];
    st_Sub(p1, p0, e1);
    st_Sub(p2, p0, e2);
    st_Cross(e1, e2, n);
    const double dN = st_Len(n);
    double dDist = std::numeric_limits<double>::infinity();
    double adF[3] = {0, 0, 0}, adW[2] = {0, 0};
    bool bDone = false;
    // A collapsed triangle has no usable normal, so it goes straight to the edges. dN is twice the
    // area.
    if (st_Len(e1) >= z && st_Len(e2) >= z && dN >= z) {
        for (double& c : n)
            c /= dN;
        double u1[3], u2[3], w1[3], w2[3], d[3];
        hxVecUnt(HX_TOL_FLOOR, e1, u1);
        hxVecUnt(HX_TOL_FLOOR, e2, u2);
        // w1 is at right angles to e2 and n, so it leaves just the e1 share of d; w2 does the same
        // for e2.
        st_Cross(u2, n, w1);
        st_Cross(u1, n, w2);
        st_Sub(adPoint, p0, d);
        // Legs of length 2 along x and y with the point at (0.5, 0.5, 3) give a = 0.5 / 2 = 0.25
        // and b = -0.5 / -2 = 0.25.
        const double a = hxVecDot(d, w1) / hxVecDot(e1, w1);
        const double b = hxVecDot(d, w2) / hxVecDot(e2, w2);
        // A foot exactly on the border is left to the edges, which reach the same point.
        if (a > 0.0 && b > 0.0 && a + b < 1.0) {
            const double h = hxVecDot(d, n);
            for (int k = 0; k < 3; ++k)
                adF[k] = adPoint[k] - h * n[k];
            dDist = std::fabs(h);
            if (adUvs != nullptr)
                for (int k = 0; k < 2; ++k)
                    adW[k] = adUvs[k] + a * (adUvs[2 + k] - adUvs[k]) + b * (adUvs[4 + k] - adUvs[k]);
            bDone = true;
        }
    }
    if (!bDone) {
        // Edges p0-p1, p0-p2, p1-p2; a later edge replaces only when strictly nearer.
        static const int aiEdge[3][2] = {{0, 1}, {0, 2}, {1, 2}};
        for (int e = 0; e < 3; ++e) {
            const int i = aiEdge[e][0], j = aiEdge[e][1];
            double t = 0.0, dE = 0.0, adFe[3];
            int iWhere = 0;
            if (gm_CalcDistFromPointToLine2(z, adTri + 3 * i, adTri + 3 * j, adPoint, &t, adFe, &iWhere, &dE) != 0)
                return ax_Fail(acName, 21 + e, "gm_CalcDistFromPointToLine2");
            // The first edge is taken whatever its distance, so the foot and the distance come
            // from a measured edge.
            if (e == 0 || dE < dDist) {
                dDist = dE;
                for (int k = 0; k < 3; ++k)
                    adF[k] = adFe[k];
                if (adUvs != nullptr)
                    for (int k = 0; k < 2; ++k)
                        adW[k] = adUvs[2 * i + k] + t * (adUvs[2 * j + k] - adUvs[2 * i + k]);
            }
        }
    }
    *pdDistance = dDist;
    if (adFoot != nullptr)
        for (int k = 0; k < 3; ++k)
            adFoot[k] = adF[k];
    if (adUv != nullptr)
        for (int k = 0; k < 2; ++k)
            adUv[k] = adW[k];
    // A distance equal to the limit is not near, and a limit of 0 leaves the flag at 0.
    if (piNear != nullptr && dLimit > 0.0 && dLimit > dDist)
        *piNear = 1;
    return 0;
}

int gm_CalcDistBetweenTriangleAndPoint(const double adTol[3], const double adTri[9], const double* adUvs,
                                       const double adPoint[3], double* adFoot, double* adUv, double* pdDistance)
{
    return gm_CalcDistBetweenTriangleAndPoint2(adTol, -1.0, adTri, adUvs, adPoint, nullptr, adFoot, adUv,
                                               pdDistance);
}
