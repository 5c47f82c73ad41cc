/*
 * Builds a bounded plane, cylinder or cone surface through a point cloud with normals and reports
 * each point's gap to it. The entry point at the end rejects degenerate clouds, then fits the
 * shape, measures the extent of the points in its frame, widens that extent and builds the
 * surface. Cylinder and cone share one extent routine and one builder, both of which take the
 * first frame row as the axis of revolution. The extent must therefore be measured in the same
 * frame the surface is built in. A return of 0 does not mean success: a shape that cannot be
 * fitted also returns 0, and the found flag tells the two apart.
 */
#include "vuq_mosaic/Dravok/primitive/srfit_GenPrimitiveSurf.h"

#include "vuq_mosaic/Dravok/primitive/fs_PrimitiveGeom.h"
#include "vuq_mosaic/Dravok/surface/fs_SurfConvert.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double kDegToRad = 3.14159265358979323846 / 180.0;
// Relative size below which a spread counts as none.
constexpr double kFlatRatio = 1e-9;
// Half-angles this close to 0 or 90 degrees give no usable cone.
constexpr double kConeAngleMargin = 1e-6;
// Radius at which the circle fit reports points on a straight line.
constexpr double kStraightRadius = 1e9;

const double* st_At(const double* a, int32_t i)
{
    // Widened before multiplying, since 3 * i would overflow 32 bits once i passes about 715
    // million.
    return a + 3 * int64_t(i);
}

// Local angle of (y, z) about the x axis in [0, 360).
double st_AngleAbout(double y, double z)
{
    // A point on the axis has no direction, so it counts as angle 0 instead of dividing by zero.
    const double r = std::sqrt(y * y + z * z);
    if (r < SRFIT_ZERO)
        return 0.0;
    // Rounding can push y / r just past 1, where acos gives NaN, hence the clamp. The acos covers
    // only the half turn with z >= 0; the sign of z picks the other half, so (0, -1) gives 90 and
    // then 270.
    const double a = std::acos(std::max(-1.0, std::min(1.0, y / r))) / kDegToRad;
    return z >= 0.0 ? a : 360.0 - a;
}

// Measures heights along the first frame row and the narrowest angle interval about it. Heights
// start inverted, so the first point sets both ends.
int st_RevolutionExtent(int32_t n, const double* adPoints, const double adOrigin[3], const double adAxes[9],
                        double adHeight[2], int32_t* pbShifted, double adAngle[2])
{
    SrfitWork<double> angles(n);
    adHeight[0] = SRFIT_HUGE;
    adHeight[1] = -SRFIT_HUGE;
    for (int32_t i = 0; i < n; ++i) {
        double l[3];
        fs_GlobalToLocalPoint(st_At(adPoints, i), adOrigin, adAxes, l);
        adHeight[0] = std::min(adHeight[0], l[0]);
        adHeight[1] = std::max(adHeight[1], l[0]);
        angles[i] = st_AngleAbout(l[1], l[2]);
    }
    double s = 0.0, lo = 0.0, hi = 360.0;
    // Twelve shifts try a cut every 30 degrees, so points on both sides of the zero direction do
    // not look like a nearly full turn: 350 and 10 are covered by 20 degrees, not 340.
    const int iRc = fs_CalcMinAngleRange(n, angles.Get(), 12, &s, &lo, &hi);
    // Adding the shift back returns to the frame's own angles, so the interval may reach outside 0
    // to 360. Later code needs only its ends in order.
    adAngle[0] = s + lo;
    adAngle[1] = s + hi;
    if (pbShifted != nullptr)
        *pbShifted = s != 0.0 ? 1 : 0;
    return iRc;
}

// A widened interval beyond a full turn would wrap the surface onto itself.
void st_CapAngleRange(double adAngle[2])
{
    if (adAngle[1] - adAngle[0] > 360.0) {
        // Keeps the middle and cuts both ends evenly. A range of 0 to 330 widens to -66 to 396,
        // with middle 165, and becomes -15 to 345.
        const double m = 0.5 * (adAngle[0] + adAngle[1]);
        adAngle[0] = m - 180.0;
        adAngle[1] = m + 180.0;
    }
}

// Degree 1 x 2 surface of revolution about the x axis of the frame; the
// radius at height h is r0 + h * dr. V is the v parameter length.
int st_MakeRevolved(const double adOrigin[3], const double adAxes[9], const double adHeight[2],
                    const double adAngle[2], double r0, double dr, double V, int32_t* pbFound,
                    FitSurfaceData* pzSurface)
{
    const double h0 = adHeight[0], h1 = adHeight[1], dTheta = adAngle[1] - adAngle[0];
    const double L = h1 - h0;
    // Written as negated comparisons so that NaN fails as well. An empty or inverted height range
    // also ends here, before anything is allocated.
    if (!(L > SRFIT_ZERO) || !std::isfinite(L) || !(dTheta > 1e-10) || !(dTheta <= 360.0 + 1e-9) ||
        !(V > SRFIT_ZERO) || !std::isfinite(V))
        return 1;
    // Splits the sweep into arcs of about 60 degrees at most. The small offset keeps exact
    // multiples from gaining an extra arc: 60 gives 1, 90 gives 2 and 360 gives 6.
    const int32_t B = 1 - int32_t((dTheta - 1e-10) / -60.0);
    // An arc of angle delta is exact as a rational quadratic when its middle control point has
    // weight cos(delta / 2) and lies at radius r / w, where the end tangents meet.
    const double delta = dTheta / B, w = std::cos(0.5 * delta * kDegToRad);
    const int32_t nv = 2 * B + 1;
    SrfitWork<double> ctrl(int64_t(3) * 2 * nv), weights(int64_t(2) * nv), kv(int64_t(2) * B + 4);
    for (int32_t j = 0; j < nv; ++j) {
        const bool bMid = (j % 2) == 1;
        // Even j fall on the arc ends and odd j halfway between. The last column takes the end
        // angle directly, so the edge does not inherit rounding from the steps.
        const double theta = (j == nv - 1 ? adAngle[1] : adAngle[0] + 0.5 * j * delta) * kDegToRad;
        for (int32_t i = 0; i < 2; ++i) {
            const double h = i == 0 ? h0 : h1;
            const double r = (r0 + h * dr) / (bMid ? w : 1.0);
            // The height index runs fastest. Coordinates are stored without being multiplied by
            // the weight, which goes in its own array at the same index.
            double* p = &ctrl[3 * (i + 2 * j)];
            p[0] = h;
            p[1] = r * std::cos(theta);
            p[2] = r * std::sin(theta);
            weights[i + 2 * j] = bMid ? w : 1.0;
        }
    }
    // The u knots span the true height, centred on 0, so u advances at the same rate as distance
    // along the axis.
    const double ku[4] = {-0.5 * L, -0.5 * L, 0.5 * L, 0.5 * L};
    int32_t k = 0;
    for (int32_t t = 0; t < 3; ++t)
        kv[k++] = -0.5 * V;
    // Inner knots are doubled, one pair per joint between arcs, so each arc stays a separate
    // quadratic piece. With B = 2 and V = 4 the knots are -2 -2 -2 0 0 2 2 2, which is 2 * B + 4
    // of them.
    for (int32_t b = 1; b < B; ++b) {
        kv[k++] = -0.5 * V + b * V / B;
        kv[k++] = -0.5 * V + b * V / B;
    }
    for (int32_t t = 0; t < 3; ++t)
        kv[k++] = 0.5 * V;
    if (const int iRc = srfitAllocSurfData(2, nv, 2, nv, 1, B, 4, 2 * B + 4, pzSurface))
        return 10 + iRc;
    if (const int iRc =
            fs_SetSurfData(1, 2, 4, ku, 2 * B + 4, kv.Get(), 2, nv, ctrl.Get(), 2, nv, weights.Get(), pzSurface))
        return 20 + iRc;
    // Everything above is in local coordinates with the axis along x; this step places the surface
    // in space.
    fs_LocalToGlobalSurfData(adOrigin, adAxes, pzSurface);
    *pbFound = 1;
    return 0;
}

// Frees the working record on every way out.
struct st_WorkSurf {
    // Cleared on construction so that the destructor finds a defined record even when nothing was
    // ever allocated.
    FitSurfaceData z;
    st_WorkSurf() { srfitClearSurfData(&z); }
    ~st_WorkSurf() { srfitFreeSurfData(&z); }
};

} // namespace

// Returns 1 for fewer than 3 points or no array, 2 when the points coincide and 3 when they lie on
// one line. Passing says nothing yet about whether a particular shape fits.
int srfitCheckPointSpread(int32_t n, const double* adPoints)
{
    if (n < 3 || adPoints == nullptr)
        return 1;
    const double* p0 = adPoints;
    double dScale = 0.0, dFar = 0.0;
    int32_t iFar = 0;
    for (int32_t i = 0; i < n; ++i) {
        const double* p = st_At(adPoints, i);
        const double d[3] = {p[0] - p0[0], p[1] - p0[1], p[2] - p0[2]};
        dScale = std::max({dScale, std::fabs(p[0]), std::fabs(p[1]), std::fabs(p[2])});
        const double dd = std::sqrt(srfitDot(d, d));
        if (dd > dFar) {
            dFar = dd;
            iFar = i;
        }
    }
    // The limit grows with the coordinates, because far from the origin small differences are lost
    // in rounding: coordinates near 1000 need a spread above about 1e-6.
    if (!(dFar > kFlatRatio * (1.0 + dScale)))
        return 2;
    // The farthest point gives the best determined line direction. With e of unit length, the
    // cross product below has the length of the distance from that line.
    const double* p1 = st_At(adPoints, iFar);
    double e[3] = {p1[0] - p0[0], p1[1] - p0[1], p1[2] - p0[2]};
    srfitNormalizeVector(e);
    double dOff = 0.0;
    for (int32_t i = 0; i < n; ++i) {
        const double* p = st_At(adPoints, i);
        const double d[3] = {p[0] - p0[0], p[1] - p0[1], p[2] - p0[2]};
        double c[3];
        srfitCross(d, e, c);
        dOff = std::max(dOff, std::sqrt(srfitDot(c, c)));
    }
    return dOff > kFlatRatio * dFar ? 0 : 3;
}

void srfitWidenRange(double adRange[2])
{
    // The width is taken before either end moves, so both sides grow by the same amount: 0 to 10
    // becomes -2 to 12. A range of zero width stays as it is.
    const double d = adRange[1] - adRange[0];
    adRange[0] -= 0.2 * d;
    adRange[1] += 0.2 * d;
}

int srfitPlaneExtent(int32_t n, const double* adPoints, const double adOrigin[3], const double adAxes[9],
                     double adRangeX[2], double adRangeY[2], double* adGaps)
{
    adRangeX[0] = adRangeY[0] = SRFIT_HUGE;
    adRangeX[1] = adRangeY[1] = -SRFIT_HUGE;
    for (int32_t i = 0; i < n; ++i) {
        double l[3];
        fs_GlobalToLocalPoint(st_At(adPoints, i), adOrigin, adAxes, l);
        adRangeX[0] = std::min(adRangeX[0], l[0]);
        adRangeX[1] = std::max(adRangeX[1], l[0]);
        adRangeY[0] = std::min(adRangeY[0], l[1]);
        adRangeY[1] = std::max(adRangeY[1], l[1]);
        // Distance from the plane through the origin spanned by the first two rows, without its
        // side.
        adGaps[i] = std::fabs(l[2]);
    }
    return 0;
}

int srfitCylinderExtent(int32_t n, const double* adPoints, const double adOrigin[3], const double adAxes[9],
                        double adHeight[2], int32_t* pbShifted, double adAngle[2])
{
    return st_RevolutionExtent(n, adPoints, adOrigin, adAxes, adHeight, pbShifted, adAngle);
}

int srfitConeExtent(int32_t n, const double* adPoints, const double adOrigin[3], const double adAxes[9],
                    double adHeight[2], int32_t* pbShifted, double adAngle[2])
{
    return st_RevolutionExtent(n, adPoints, adOrigin, adAxes, adHeight, pbShifted, adAngle);
}

int srfitFitCylinder(int32_t n, const double* adPoints, const double* adNormals, int32_t* pbFound,
                     CylinderGeom* pzGeom)
{
    SrfitWork<double> w(n);
    for (int32_t i = 0; i < n; ++i)
        w[i] = 1.0;
    return srfitFitCylinderWeighted(n, adPoints, adNormals, w.Get(), pbFound, pzGeom);
}

int srfitFitCylinderWeighted(int32_t n, const double* adPoints, const double* adNormals, const double* adWeights,
                             int32_t* pbFound, CylinderGeom* pzGeom)
{
    *pbFound = 0;
    double frame[9];
    if (const int iRc = fs_CalcNormalFrame(n, adNormals, adWeights, frame))
        return iRc;
    for (int k = 0; k < 3; ++k) {
        pzGeom->axes[k] = frame[6 + k];
        pzGeom->axes[3 + k] = frame[3 + k];
        pzGeom->axes[6 + k] = frame[k];
    }
    double c[3] = {0.0, 0.0, 0.0};
    // The plain mean serves only as a nearby origin for the circle fit, so it needs no weights.
    // The frame call above has already refused n < 1, which keeps the division valid.
    for (int32_t i = 0; i < n; ++i)
        for (int k = 0; k < 3; ++k)
            c[k] += st_At(adPoints, i)[k] / n;
    SrfitWork<double> q(int64_t(2) * n);
    for (int32_t i = 0; i < n; ++i) {
        const double* p = st_At(adPoints, i);
        const double d[3] = {p[0] - c[0], p[1] - c[1], p[2] - c[2]};
        // Drops the part along the axis, so that the points of a cylinder fall on a circle in the
        // plane of the first two frame rows.
        q[2 * i] = srfitDot(d, frame);
        q[2 * i + 1] = srfitDot(d, frame + 3);
    }
    int32_t bCircle = 0;
    double dRadius = 0.0, centre[2] = {0.0, 0.0}, coef[4];
    const int iRc = fs_FitCircle2D(n, q.Get(), adWeights, &bCircle, &dRadius, centre, coef);
    // Set before the outcome is known: without a circle the caller gets the centroid with radius
    // 0, and the found flag stays 0.
    for (int k = 0; k < 3; ++k)
        pzGeom->point[k] = c[k];
    pzGeom->radius = 0.0;
    // The circle fit marks straight data with its far-away radius: no cylinder.
    if (iRc != 0 || !bCircle || !(dRadius < kStraightRadius))
        return iRc;
    pzGeom->radius = dRadius;
    // Only directions across the axis are added, so the result is the axis point level with the
    // centroid.
    for (int k = 0; k < 3; ++k)
        pzGeom->point[k] = c[k] + centre[0] * frame[k] + centre[1] * frame[3 + k];
    *pbFound = 1;
    return 0;
}

int srfitFitCone(int32_t n, const double* adPoints, const double* adNormals, int32_t* pbFound, ConeGeom* pzGeom)
{
    *pbFound = 0;
    int32_t bApex = 0, bAxis = 0;
    double apex[3], axis[3], moved[3];
    // The order is fixed: the axis fit needs the apex, the adjustment needs both, and the frame is
    // taken about the adjusted apex. The geometry record is written only once all four steps have
    // succeeded.
    fs_FitConeApex(n, adPoints, adNormals, &bApex, apex);
    if (!bApex)
        return 0;
    fs_FitConeAxis(n, adPoints, adNormals, apex, &bAxis, axis);
    if (!bAxis)
        return 0;
    if (fs_AdjustApexOnAxis(n, adPoints, adNormals, apex, axis, moved) != 0)
        return 1;
    double dDist = 0.0, dAngle = 0.0, frame[9];
    // This also settles the sign of the axis, turning it toward the points, so that heights
    // measured from the apex are positive on the cloud's side.
    if (fs_CalcConeFrame(n, adPoints, adNormals, moved, axis, &dDist, &dAngle, frame) != 0)
        return 2;
    // Axis first; (z, x, y) keeps the frame right-handed.
    for (int k = 0; k < 3; ++k) {
        pzGeom->axes[k] = frame[6 + k];
        pzGeom->axes[3 + k] = frame[k];
        pzGeom->axes[6 + k] = frame[3 + k];
        pzGeom->apex[k] = moved[k];
    }
    pzGeom->meanDistance = dDist;
    pzGeom->halfAngle = dAngle;
    *pbFound = 1;
    return 0;
}

int srfitMakePlaneSurf(const double adOrigin[3], const double adAxes[9], const double adRangeX[2],
                       const double adRangeY[2], int32_t* pbFound, FitSurfaceData* pzSurface)
{
    return fs_CreatePlaneSurfData(adOrigin, adAxes, adRangeX, adRangeY, pbFound, pzSurface);
}

int srfitMakeCylinderSurf(const CylinderGeom* pzGeom, const double adHeight[2], const double adAngle[2],
                          int32_t* pbFound, FitSurfaceData* pzSurface)
{
    const double R = pzGeom->radius;
    if (!(R > SRFIT_ZERO) || !std::isfinite(R))
        return 1;
    // The v length is the arc length, so v advances at about the rate of distance around the
    // surface: radius 2 over 90 degrees gives about 3.14.
    const double V = R * (adAngle[1] - adAngle[0]) * kDegToRad;
    return st_MakeRevolved(pzGeom->point, pzGeom->axes, adHeight, adAngle, R, 0.0, V, pbFound, pzSurface);
}

int srfitMakeConeSurf(const ConeGeom* pzGeom, const double adHeight[2], const double adAngle[2], int32_t* pbFound,
                      FitSurfaceData* pzSurface)
{
    const double a = pzGeom->halfAngle;
    // Near 0 the cone shrinks to its axis, and near 90 the tangent grows without bound.
    if (!(a > kConeAngleMargin) || !(a < 90.0 - kConeAngleMargin))
        return 1;
    const double t = std::tan(a * kDegToRad);
    // The middle of the height range gives the mean radius.
    const double V = 0.5 * (adHeight[0] + adHeight[1]) * t * (adAngle[1] - adAngle[0]) * kDegToRad;
    return st_MakeRevolved(pzGeom->apex, pzGeom->axes, adHeight, adAngle, 0.0, t, V, pbFound, pzSurface);
}

int srfitCylinderGaps(int32_t n, const double* adPoints, const CylinderGeom* pzGeom, double* adGaps)
{
    for (int32_t i = 0; i < n; ++i) {
        const double* p = st_At(adPoints, i);
        const double d[3] = {p[0] - pzGeom->point[0], p[1] - pzGeom->point[1], p[2] - pzGeom->point[2]};
        const double h = srfitDot(d, pzGeom->axes);
        const double r[3] = {d[0] - h * pzGeom->axes[0], d[1] - h * pzGeom->axes[1], d[2] - h * pzGeom->axes[2]};
        // Signed, unlike the plane and cone gaps: with radius 2, a point 2.5 from the axis gives
        // 0.5 and one 1.5 away gives -0.5.
        adGaps[i] = std::sqrt(srfitDot(r, r)) - pzGeom->radius;
    }
    return 0;
}

int srfitConeGaps(int32_t n, const double* adPoints, const ConeGeom* pzGeom, double* adGaps)
{
    // The distance to the generating line in the point's half plane through
    // the axis: exact for points beside the nappe.
    const double a = pzGeom->halfAngle * kDegToRad, ca = std::cos(a), sa = std::sin(a);
    for (int32_t i = 0; i < n; ++i) {
        const double* p = st_At(adPoints, i);
        const double d[3] = {p[0] - pzGeom->apex[0], p[1] - pzGeom->apex[1], p[2] - pzGeom->apex[2]};
        const double h = srfitDot(d, pzGeom->axes);
        const double r[3] = {d[0] - h * pzGeom->axes[0], d[1] - h * pzGeom->axes[1], d[2] - h * pzGeom->axes[2]};
        const double rho = std::sqrt(srfitDot(r, r));
        // Position of the point's projection along the generating line, counted from the apex.
        // When it is negative the nearest point of the cone is the apex itself, so the plain
        // distance to the apex is used.
        const double along = h * ca + rho * sa;
        adGaps[i] = along >= 0.0 ? std::fabs(rho * ca - h * sa) : std::sqrt(h * h + rho * rho);
    }
    return 0;
}

// The found flag is written only on success, so callers must clear it first. The given origin and
// axes shape only the plane, while cylinder and cone derive their own frame, yet both pointers are
// required for every kind. Error codes carry an offset for the stage that failed, such as 20 for
// the cylinder fit and 60 for the cone fit.
int srfitGenPrimitiveSurf(int32_t n, const double* adPoints, const double* adNormals, const double adOrigin[3],
                          const double adAxes[9], uint8_t ucKind, FlexFitParams /*zParams*/, int32_t* pbFound,
                          FlexFitReport* /*pzReport*/, FitSurfaceData* pzSurface, double* adGaps)
{
    // An unknown kind is not an error; it leaves before any output is touched.
    if (ucKind != SRFIT_PRIM_PLANE && ucKind != SRFIT_PRIM_CYLINDER && ucKind != SRFIT_PRIM_CONE)
        return 0;
    if (pbFound == nullptr || pzSurface == nullptr || adGaps == nullptr || adNormals == nullptr ||
        adOrigin == nullptr || adAxes == nullptr)
        return 1;
    if (const int iRc = srfitCheckPointSpread(n, adPoints))
        return iRc;
    st_WorkSurf work;
    int32_t bMade = 0;
    if (ucKind == SRFIT_PRIM_PLANE) {
        double rx[2], ry[2];
        // The gaps are filled here, before the surface exists, so a later failure can leave them
        // written.
        srfitPlaneExtent(n, adPoints, adOrigin, adAxes, rx, ry, adGaps);
        srfitWidenRange(rx);
        srfitWidenRange(ry);
        if (const int iRc = srfitMakePlaneSurf(adOrigin, adAxes, rx, ry, &bMade, &work.z))
            return 10 + iRc;
    } else if (ucKind == SRFIT_PRIM_CYLINDER) {
        CylinderGeom geom;
        int32_t bFit = 0;
        if (const int iRc = srfitFitCylinder(n, adPoints, adNormals, &bFit, &geom))
            return 20 + iRc;
        if (!bFit)
            return 0;
        // Heights and angles are measured about the fitted axis, the frame
        // in which the surface is built.
        double h[2], t[2];
        int32_t bShift = 0;
        if (const int iRc = srfitCylinderExtent(n, adPoints, geom.point, geom.axes, h, &bShift, t))
            return 21 + iRc;
        srfitWidenRange(h);
        srfitWidenRange(t);
        // Has to follow the widening, which can take a sweep of more than about 257 degrees past a
        // full turn.
        st_CapAngleRange(t);
        if (const int iRc = srfitMakeCylinderSurf(&geom, h, t, &bMade, &work.z))
            return 30 + iRc;
        srfitCylinderGaps(n, adPoints, &geom, adGaps);
    } else {
        ConeGeom geom;
        int32_t bFit = 0;
        if (const int iRc = srfitFitCone(n, adPoints, adNormals, &bFit, &geom))
            return 60 + iRc;
        if (!bFit)
            return 0;
        double h[2], t[2];
        int32_t bShift = 0;
        if (const int iRc = srfitConeExtent(n, adPoints, geom.apex, geom.axes, h, &bShift, t))
            return 63 + iRc;
        srfitWidenRange(h);
        // Past the apex the radius would change sign and fold the surface.
        h[0] = std::max(h[0], 0.0);
        srfitWidenRange(t);
        st_CapAngleRange(t);
        if (const int iRc = srfitMakeConeSurf(&geom, h, t, &bMade, &work.z))
            return 70 + iRc;
        srfitConeGaps(n, adPoints, &geom, adGaps);
    }
    if (!bMade)
        return 0;
    // Built in the working record and copied only when complete, so a failed fit or build leaves
    // the caller's surface untouched.
    if (const int iRc = srfitCopySurfData(&work.z, pzSurface))
        return 90 + iRc;
    *pbFound = 1;
    return 0;
}
