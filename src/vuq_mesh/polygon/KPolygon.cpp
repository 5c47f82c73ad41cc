/*
 * Measures polygons, sorts points against planes, cuts segments and polygons by planes, and tests
 * points against swept strips. Points reach the small vector helpers as pointers to three doubles,
 * so plain arrays and KPoint3 data use the same code. The area and height routines accept short or
 * empty input and answer 0. Splitting leaves the geometry to st_SplitPolygonWalk and only supplies
 * the vertices and collects its two outputs.
 */
#include "vuq_mesh/polygon/KPolygon.h"

#include "vuq_mesh/polygon/st_PolygonSplit.h"

#include "vecmath/hx_vector.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <cmath>
#include <memory>

namespace vuq {

namespace {

double st_Dot(const double* a, const double* b)
{
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

// c must not be the same array as a or b: c[0] is stored while a[0] and b[0] are still to be read.
void st_Cross(const double* a, const double* b, double* c)
{
    c[0] = a[1] * b[2] - a[2] * b[1];
    c[1] = a[2] * b[0] - a[0] * b[2];
    c[2] = a[0] * b[1] - a[1] * b[0];
}

void st_Sub(const double* a, const double* b, double* c)
{
    c[0] = a[0] - b[0];
    c[1] = a[1] - b[1];
    c[2] = a[2] - b[2];
}

} // namespace

double ms_CalcPolygonArea2D(const std::vector<KPoint2>& vPoint)
{
    double dArea = 0;
    for (size_t i = 2; i < vPoint.size(); ++i) {
        const KPoint2& a = vPoint[0];
        const KPoint2& b = vPoint[i - 1];
        const KPoint2& c = vPoint[i];
        // Signed area of one fan triangle: (0,0), (1,0), (0,1) gives (-1 * -1 - 0 * 1) / 2 = 0.5,
        // the reverse order -0.5. On a concave polygon the negative triangles cancel what the
        // others cover too much.
        dArea += ((b[1] - c[1]) * (a[0] - b[0]) - (a[1] - b[1]) * (b[0] - c[0])) / 2;
    }
    return dArea;
}

double ms_CalcPolygonArea(const std::vector<KPoint3>& vPoint)
{
    static_assert(sizeof(KPoint3) == 3 * sizeof(double), "points are stored as 3 doubles");
    // An empty vector has no element 0 to point at, so it is answered here.
    return vPoint.empty() ? 0 : ms_CalcPolygonArea(vPoint[0].data(), vPoint.size());
}

double ms_CalcPolygonArea(const double* adXyz, size_t n)
{
    double dArea = 0;
    for (size_t i = 2; i < n; ++i) {
        double u[3], v[3], c[3];
        st_Sub(adXyz + 3 * (i - 1), adXyz, u);
        st_Sub(adXyz + 3 * i, adXyz, v);
        st_Cross(u, v, c);
        dArea += std::sqrt(st_Dot(c, c)) / 2;
    }
    return dArea;
}

// The visibility tests use this to find polygons seen edge-on: a thin
// projection has a small height over its longest side.
double ms_CalcPolygonHeight2D(const std::vector<KPoint2>& vPoint)
{
    const size_t n = vPoint.size();
    if (n < 3)
        return 0;
    size_t a = 0, b = 1;
    double dLongest = 0;
    for (size_t i = 0; i < n; ++i) {
        const size_t j = (i + 1) % n;
        const double d = std::hypot(vPoint[j][0] - vPoint[i][0], vPoint[j][1] - vPoint[i][1]);
        // Strictly greater, so the first of equal edges wins, and points that all coincide leave a
        // = 0, b = 1 with a zero direction.
        if (d > dLongest) {
            dLongest = d;
            a = i;
            b = j;
        }
    }
    const double adDir[2] = {vPoint[b][0] - vPoint[a][0], vPoint[b][1] - vPoint[a][1]};
    double dHeight = 0;
    for (size_t k = 0; k < n; ++k) {
        if (k == a || k == b)
            continue;
        double dDist = 0;
        // Fails only when every point coincides: height 0.
        if (hxVecPtL2(1e-12, vPoint[k].data(), vPoint[a].data(), adDir, nullptr, &dDist) != 0)
            return 0;
        if (dDist > dHeight)
            dHeight = dDist;
    }
    return dHeight;
}

int ms_ClassifyPointToPlane(double dTol, const double adPoint[3], const KBspPlane& zPlane)
{
    // With normal (0,0,1), dD = 2 and dTol = 0.01, a point at z = 2.005 gives 0 and one at z = 2.5
    // gives 1.
    const double s = st_Dot(zPlane.adNormal, adPoint) - zPlane.dD;
    if (s > dTol)
        return 1;
    if (s < -dTol)
        return -1;
    return 0;
}

int ms_CalcPlaneAxes(const double adNormal[3], double adSecond[3], double adFirst[3])
{
    static const double s_aadAxis[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    const double* pdRef = s_aadAxis[2];
    // The reference axis must not be near-parallel to the normal. A unit normal has some component
    // of at most 0.577, so if x and y both reach 0.58, z is below 0.573 and the z axis serves.
    // Normal (0,0,1) takes the x axis and yields adFirst (0,1,0), adSecond (1,0,0).
    if (std::fabs(adNormal[0]) < 0.58)
        pdRef = s_aadAxis[0];
    else if (std::fabs(adNormal[1]) < 0.58)
        pdRef = s_aadAxis[1];
    double adC[3];
    st_Cross(adNormal, pdRef, adC);
    const int iRc = hxVecUnt(1e-12, adC, adFirst);
    // Runs even if hxVecUnt failed, so use the axes only when the returned code is 0.
    st_Cross(adFirst, adNormal, adSecond);
    return iRc;
}

bool ms_IntersectSegmentPlane(const double adA[3], const double adB[3], const KBspPlane& zPlane, double adX[3])
{
    double adAB[3];
    st_Sub(adB, adA, adAB);
    const double g = st_Dot(zPlane.adNormal, adAB);
    if (std::fabs(g) < 1e-12)
        return false;
    // Fraction of the way from A to B: from z = 0 to z = 4 with the plane at z = 1, t = 1 / 4.
    const double t = (zPlane.dD - st_Dot(zPlane.adNormal, adA)) / g;
    // Written so that a NaN fails too.
    if (!(t >= 0 && t <= 1))
        return false;
    for (int k = 0; k < 3; ++k)
        adX[k] = adA[k] * (1 - t) + adB[k] * t;
    return true;
}

// The strip is S-E swept along D; n is its normal, W runs across it
// from S towards E, so (w, o) are the point's coordinates in and off the
// strip's plane.
bool ms_IsPointOnProjectedLineSegment(double dTol, double dLimit, const double adP[3], const double adS[3],
                                      const double adE[3], const double adD[3])
{
    double adSE[3], adC[3], adN[3] = {0, 0, 0};
    st_Sub(adE, adS, adSE);
    st_Cross(adD, adSE, adC);
    // hxVecNrm answers 0 and writes nothing below its tolerance.
    const double dLen = hxVecNrm(dTol, adC, adN);
    // S-E is parallel to D or too short, so the strip shrinks to the line through S along D.
    if (dLen == 0 || dLen < dTol) {
        double dDist = 0;
        if (const int iRc = hxVecPtL(dTol, adP, adS, adD, nullptr, &dDist)) {
            ax_ErrorClear("ms_IsPointOnProjectedLineSegment", iRc, "hxVecPtL", __FILE__, __LINE__);
            return false;
        }
        return dDist < dLimit;
    }
    double adSP[3];
    st_Sub(adP, adS, adSP);
    const double o = st_Dot(adSP, adN);
    if (std::fabs(o) >= dLimit)
        return false;
    double adW[3];
    st_Cross(adN, adD, adW);
    // w and v scale with the length of adD, so they compare with dLimit as distances only for a
    // unit direction.
    const double w = st_Dot(adW, adSP);
    if (w < 0)
        return w * w + o * o < dLimit * dLimit;
    const double v = st_Dot(adW, adSE);
    if (w <= v)
        return true;
    // Past E the nearest place is the strip's border: with v = 10, w = 13, o = 4 the squared
    // distance is 9 + 16 = 25, inside a limit of 6.
    return (w - v) * (w - v) + o * o < dLimit * dLimit;
}

void ms_SplitPolygon(double dTol, const KPolygon& zPolygon, const KBspPlane& zPlane, KPolygon** ppzFront,
                     KPolygon** ppzBack)
{
    // Held by unique_ptr until both parts are complete, so an exception frees them and leaves the
    // caller's pointers untouched.
    auto pzFront = std::make_unique<KPolygon>();
    auto pzBack = std::make_unique<KPolygon>();
    std::vector<KPoint3>& vFront = pzFront->m_vPoint;
    std::vector<KPoint3>& vBack = pzBack->m_vPoint;
    const std::vector<KPoint3>& v = zPolygon.m_vPoint;
    st_SplitPolygonWalk(
        dTol, v.size(), [&](size_t k) -> const KPoint3& { return v[k]; }, zPlane,
        [&](const KPoint3& x) { vFront.push_back(x); }, [&](const KPoint3& x) { vBack.push_back(x); });
    pzFront->m_iFaceId = zPolygon.m_iFaceId;
    pzBack->m_iFaceId = zPolygon.m_iFaceId;
    *ppzFront = pzFront.release();
    *ppzBack = pzBack.release();
}

} // namespace vuq
