#include "tessellator/meshing/st_FaceDomain.h"

#include "tessellator/meshing/QvTessellate.h"

#include "triangle/triangle.h"
#include "vuq_geometry/interface/fitting/gm_SfPrp1.h"
#include "nurbs/nf/nf_eval.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <set>
#include <tuple>
#include <unordered_map>
#include <unordered_set>

namespace qvtess {

namespace {

// Point and both first derivatives.
constexpr int ST_DERIVATIVES = 3;
constexpr int ST_POINT_ONLY = 0;
// Rounds of the grid's refinement and of the mesh's; a face needs a few,
// the rest only bounds the work.
constexpr int ST_MAX_GRID_ROUNDS = 40;
constexpr int ST_MAX_MESH_ROUNDS = 24;
// A run of intervals is cut into at most this many steps per interval and
// round.
constexpr int ST_MAX_STEPS = 32;
// Inner knots of the surface that start the grid's lines, at most.
constexpr int ST_MAX_FIRST_KNOTS = 64;
// Along a grid line the turn and the chord are held to these shares, so
// that the diagonal of a cell (both directions at once) still meets them.
constexpr double ST_LINE_TURN = 0.70710678118654752;
constexpr double ST_LINE_CHORD = 0.5;
// A grid node closer to the boundary than this share of its spacing is
// left out: it would only cut slivers off the boundary's triangles.
constexpr double ST_GRID_MARGIN = 0.3;
// A point added to split a triangle keeps this share of the triangle's
// size from the boundary.
constexpr double ST_INSERT_MARGIN = 0.05;
// Step towards the loop's centre, in shares of the distance to it, at which
// a degenerate point (a pole) takes its normal.
constexpr double ST_NUDGE = 1e-4;
// Measures within this share of a tolerance meet it (rounding).
constexpr double ST_SLACK = 1e-6;
// The shortest interval, in shares of the box, that is cut further.
constexpr double ST_MIN_STEP = 1e-9;
// Cells of the boundary's look-up grid per side, at most.
constexpr int ST_MAX_CELLS = 1024;
// Boundary points within this share of a grid cell of each other, and
// within the point tolerance in space, are one point of the triangulation.
constexpr double ST_SAME_POINT = 1e-3;
// A knot line is a crease where the normals a step to either side of it
// part by more than this share of the turn; a smaller jump the refinement
// takes in (the halves of a run turn by twice the jump, within a line's
// share of the turn).
constexpr double ST_CREASE_TURN = 0.25;
// Intervals along a knot line at whose ends its two sides are compared.
constexpr int ST_CREASE_SAMPLES = 16;
// The step, in shares of the box, off a crease line to one side of it; a
// boundary point closer to a crease line than this is moved onto it.
constexpr double ST_CREASE_STEP = 1e-7;
// Knots within this share of the knot range are one.
constexpr double ST_SAME_KNOT = 1e-12;

using Seg = std::array<int, 2>;

Xyz st_Sub(const Xyz& a, const Xyz& b)
{
    return {a[0] - b[0], a[1] - b[1], a[2] - b[2]};
}

double st_Dot(const Xyz& a, const Xyz& b)
{
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2];
}

Xyz st_Cross(const Xyz& a, const Xyz& b)
{
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

double st_Len(const Xyz& a)
{
    return std::sqrt(st_Dot(a, a));
}

double st_Dist(const Xyz& a, const Xyz& b)
{
    return st_Len(st_Sub(a, b));
}

// The angle between two directions; 0 when either is zero.
double st_Angle(const Xyz& a, const Xyz& b)
{
    const double s = st_Len(st_Cross(a, b)), c = st_Dot(a, b);
    return s == 0.0 && c == 0.0 ? 0.0 : std::atan2(s, c);
}

// The distance of p from the segment a b.
double st_SegDist(const Xyz& p, const Xyz& a, const Xyz& b)
{
    const Xyz ab = st_Sub(b, a), ap = st_Sub(p, a);
    const double l = st_Dot(ab, ab);
    const double t = l > 0.0 ? std::max(0.0, std::min(1.0, st_Dot(ap, ab) / l)) : 0.0;
    return st_Dist(p, {a[0] + t * ab[0], a[1] + t * ab[1], a[2] + t * ab[2]});
}

double st_SegDist2(const Uv& p, const Uv& a, const Uv& b)
{
    const double dx = b[0] - a[0], dy = b[1] - a[1];
    const double l = dx * dx + dy * dy;
    const double t =
        l > 0.0 ? std::max(0.0, std::min(1.0, ((p[0] - a[0]) * dx + (p[1] - a[1]) * dy) / l)) : 0.0;
    return std::hypot(p[0] - a[0] - t * dx, p[1] - a[1] - t * dy);
}

uint64_t st_EdgeKey(int a, int b)
{
    const auto lo = static_cast<uint64_t>(static_cast<uint32_t>(std::min(a, b)));
    const auto hi = static_cast<uint64_t>(static_cast<uint32_t>(std::max(a, b)));
    return lo << 32 | hi;
}

// The unit normal du x dv; false at a degenerate point.
bool st_Normal(const Xyz& du, const Xyz& dv, Xyz* pn)
{
    const Xyz n = st_Cross(du, dv);
    const double l = st_Len(n), s = st_Len(du) + st_Len(dv);
    if (!(l > 0.0) || !(l > 1e-12 * s * s))
        return false;
    *pn = {n[0] / l, n[1] / l, n[2] / l};
    return true;
}

class st_Surface {
public:
    st_Surface(const ZB_TOL& zTol, const NF_SURFACE* pzSurface, const Uv& zCentre)
        : m_zTol(zTol), m_pz(pzSurface), m_zCentre(zCentre)
    {
    }
    st_Surface(const st_Surface&) = delete;
    st_Surface& operator=(const st_Surface&) = delete;

    // Position and the surface's unit normal; at a degenerate
    // point (a pole) the normal of a point a little towards the loop's
    // centre, the zero vector when none is found. false when the surface
    // cannot be evaluated.
    bool Eval(const Uv& uv, Xyz* pp, Xyz* pn) const
    {
        Xyz du{}, dv{};
        if (nfGtPtVc(&m_zTol, ST_DERIVATIVES, uv[0], uv[1], m_pz, pp->data(), du.data(), dv.data()) != 0)
            return false;
        if (st_Normal(du, dv, pn))
            return true;
        for (const double f : {1.0, 10.0, 100.0}) {
            const Uv q = {uv[0] + f * ST_NUDGE * (m_zCentre[0] - uv[0]), uv[1] + f * ST_NUDGE * (m_zCentre[1] - uv[1])};
            Xyz p{};
            if (nfGtPtVc(&m_zTol, ST_DERIVATIVES, q[0], q[1], m_pz, p.data(), du.data(), dv.data()) == 0 &&
                st_Normal(du, dv, pn))
                return true;
        }
        *pn = {0.0, 0.0, 0.0};
        return true;
    }
    bool Point(const Uv& uv, Xyz* pp) const
    {
        return nfGtPtVc(&m_zTol, ST_POINT_ONLY, uv[0], uv[1], m_pz, pp->data(), nullptr, nullptr) == 0;
    }
    // Whether p lies farther than d from the surface: first against the
    // surface's point at uv, then, when that is farther, against the
    // nearest point found from uv on.
    bool Farther(const Xyz& p, const Uv& uv, double d)
    {
        Xyz s{};
        if (Point(uv, &s) && st_Dist(s, p) <= d)
            return false;
        double adFoot[3], u = uv[0], v = uv[1], dDist = -1.0;
        int iOn = 0;
        if (gm_SfPrp1_2(m_pz, p.data(), uv[0], uv[1], 1, &m_zProjection, adFoot, &u, &v, &dDist, &iOn, nullptr,
                        &m_zProjection) != 0 ||
            !(dDist >= 0.0))
            return true;
        return dDist > d;
    }

private:
    const ZB_TOL& m_zTol;
    const NF_SURFACE* m_pz;
    Uv m_zCentre;
    GM_SFPRP_REFERENCE m_zProjection;
};

struct st_Box {
    double u0, u1, v0, v1;
};

// The surface's crease lines inside the box: u values and v values,
// ascending, and the step off them to a side in each direction. Points on
// a crease line have its value exactly (grid lines, boundary points moved
// onto it, middles of two of its points).
struct st_Creases {
    std::array<std::vector<double>, 2> av;
    std::array<double, 2> adStep = {0.0, 0.0};
    bool On(int d, double x) const { return std::binary_search(av[d].begin(), av[d].end(), x); }
};

// The normal at uv seen from the side (su, sv) of the crease lines it lies
// on: the surface's normal a step off them that way. A zero side keeps to
// the line. false when the surface cannot be evaluated.
bool st_SideNormal(const st_Surface& zSurface, const st_Creases& zCrease, const Uv& uv, int su, int sv, Xyz* pn)
{
    const Uv q = {uv[0] + su * zCrease.adStep[0], uv[1] + sv * zCrease.adStep[1]};
    Xyz p{};
    return zSurface.Eval(q, &p, pn);
}

// The knot lines inside the box at which the surface is only continuous (a
// knot of multiplicity at least the degree) and its normal jumps.
bool st_FindCreases(const st_Surface& zSurface, const NF_SURFACE* pz, const st_Box& zBox, double dTurn,
                    st_Creases* pzCrease)
{
    st_Creases& z = *pzCrease;
    const double adLo[2] = {zBox.u0, zBox.v0}, adHi[2] = {zBox.u1, zBox.v1};
    for (int d = 0; d < 2; ++d)
        z.adStep[d] = ST_CREASE_STEP * (adHi[d] - adLo[d]);
    auto jumps = [&](int d, double c, bool* pb) {
        *pb = false;
        const int e = 1 - d;
        for (int i = 0; i <= ST_CREASE_SAMPLES && !*pb; ++i) {
            Uv uv{};
            uv[d] = c;
            uv[e] = adLo[e] + (adHi[e] - adLo[e]) * i / ST_CREASE_SAMPLES;
            Xyz n0{}, n1{};
            if (!st_SideNormal(zSurface, z, uv, d == 0 ? -1 : 0, d == 1 ? -1 : 0, &n0) ||
                !st_SideNormal(zSurface, z, uv, d == 0 ? 1 : 0, d == 1 ? 1 : 0, &n1))
                return false;
            *pb = st_Angle(n0, n1) > ST_CREASE_TURN * dTurn;
        }
        return true;
    };
    for (int d = 0; d < 2; ++d) {
        const double* adKnot = d == 0 ? pz->uknot : pz->vknot;
        const int iOrder = d == 0 ? pz->uord : pz->vord;
        const int nKnot = iOrder + (d == 0 ? pz->ucpnt : pz->vcpnt);
        if (adKnot == nullptr || iOrder < 2 || nKnot < 2)
            continue;
        const double dSame = ST_SAME_KNOT * (adKnot[nKnot - 1] - adKnot[0]);
        for (int i = 0; i < nKnot;) {
            int j = i + 1;
            while (j < nKnot && adKnot[j] - adKnot[i] <= dSame)
                ++j;
            const double c = adKnot[i];
            bool bJump = false;
            if (j - i >= iOrder - 1 && c > adLo[d] + z.adStep[d] && c < adHi[d] - z.adStep[d]) {
                if (!jumps(d, c, &bJump))
                    return false;
                if (bJump)
                    z.av[d].push_back(c);
            }
            i = j;
        }
    }
    return true;
}

// The surface sampled at every node of the values in u and in v.
struct st_Samples {
    size_t nV = 0;
    std::vector<Xyz> vP, vN;
    const Xyz& P(size_t i, size_t k) const { return vP[i * nV + k]; }
    const Xyz& N(size_t i, size_t k) const { return vN[i * nV + k]; }
};

std::vector<double> st_WithMiddles(const std::vector<double>& v)
{
    std::vector<double> w;
    for (size_t i = 0; i < v.size(); ++i) {
        if (i > 0)
            w.push_back(0.5 * (v[i - 1] + v[i]));
        w.push_back(v[i]);
    }
    return w;
}

// The box's ends and the distinct knots strictly inside them, at most
// ST_MAX_FIRST_KNOTS of them spread evenly.
std::vector<double> st_FirstLines(double a, double b, const double* adKnot, int nKnot)
{
    std::vector<double> vKnot;
    for (int i = 0; adKnot != nullptr && i < nKnot; ++i)
        if (adKnot[i] > a && adKnot[i] < b && (vKnot.empty() || adKnot[i] > vKnot.back()))
            vKnot.push_back(adKnot[i]);
    std::vector<double> v = {a};
    const size_t n = vKnot.size(), m = std::min(n, static_cast<size_t>(ST_MAX_FIRST_KNOTS));
    for (size_t k = 0; k < m; ++k)
        v.push_back(vKnot[k * n / m]);
    v.push_back(b);
    return v;
}

// How many times the run p0, pm, p1 exceeds the chord and the turn (at most
// 1: within both); 0 for a run within the point tolerance.
double st_Excess(const Xyz& p0, const Xyz& pm, const Xyz& p1, const Xyz& n0, const Xyz& nm, const Xyz& n1,
                 double dChord, double dTurn, double dPoint)
{
    if (st_Dist(p0, pm) <= dPoint && st_Dist(pm, p1) <= dPoint)
        return 0.0;
    // Halves that turn apart from each other catch a run whose ends are
    // parallel (a closed line, an S).
    const double dAngle = std::max({st_Angle(n0, n1), 2.0 * st_Angle(n0, nm), 2.0 * st_Angle(nm, n1)});
    // The chord's gap falls with the square of the run's length.
    return std::max(dAngle / dTurn, std::sqrt(st_SegDist(pm, p0, p1) / dChord));
}

bool st_Exceeds(double dExcess)
{
    return dExcess > 1.0 + ST_SLACK;
}

// The lines again with the intervals that exceed cut: each run of
// neighbouring intervals that exceed, between lines that stay (the first
// lines, at the surface's knots), is cut afresh into as many steps as its
// excesses add up to, each step taking an equal share of them, so that a
// parametrisation whose speed varies is cut evenly in space.
std::vector<double> st_Refine(const std::vector<double>& v, const std::vector<uint8_t>& vbFixed,
                              const std::vector<double>& vExcess, double dMin)
{
    auto cut = [&](size_t i) { return st_Exceeds(vExcess[i]) && v[i + 1] - v[i] > dMin; };
    std::vector<double> w = {v[0]};
    for (size_t i = 0; i + 1 < v.size();) {
        if (!cut(i)) {
            w.push_back(v[++i]);
            continue;
        }
        size_t j = i;
        double dSum = 0.0;
        do
            dSum += vExcess[j++];
        while (j + 1 < v.size() && vbFixed[j] == 0 && cut(j));
        const double m = static_cast<double>(j - i);
        const int n = static_cast<int>(std::min(ST_MAX_STEPS * m, std::max(m + 1.0, std::ceil(dSum - ST_SLACK))));
        size_t k = i;
        double c = 0.0;
        for (int p = 1; p < n; ++p) {
            const double dTarget = dSum * p / n;
            while (k + 1 < j && c + vExcess[k] < dTarget)
                c += vExcess[k++];
            const double f = std::max(0.0, std::min(1.0, (dTarget - c) / vExcess[k]));
            const double x = v[k] + f * (v[k + 1] - v[k]);
            if (x > w.back())
                w.push_back(x);
        }
        if (v[j] > w.back())
            w.push_back(v[j]);
        i = j;
    }
    return w;
}

struct st_Grid {
    std::vector<double> vU, vV;
};

// Sides of a line to measure on, without an allocation per grid node.
struct st_Span {
    const int* pBegin;
    const int* pEnd;
    const int* begin() const { return pBegin; }
    const int* end() const { return pEnd; }
};

// The lines with the crease lines among them.
std::vector<double> st_WithCreases(std::vector<double> v, const std::vector<double>& vCrease)
{
    v.insert(v.end(), vCrease.begin(), vCrease.end());
    std::sort(v.begin(), v.end());
    v.erase(std::unique(v.begin(), v.end()), v.end());
    return v;
}

// Lines of constant u and v over the box, refined until the surface
// between neighbouring nodes, along the lines and across each cell's
// diagonals, stays within the chord and the turn. Every crease is a line,
// and a node on it is measured with the normal of the side it is measured
// on. 0 or the face error.
int32_t st_MakeGrid(const st_Surface& zSurface, const NF_SURFACE* pzSurface, const st_Box& zBox,
                    const st_Creases& zCrease, double dChord, double dTurn, double dPoint, st_Grid* pz)
{
    pz->vU = st_WithCreases(st_FirstLines(zBox.u0, zBox.u1, pzSurface->uknot, pzSurface->uord + pzSurface->ucpnt),
                            zCrease.av[0]);
    pz->vV = st_WithCreases(st_FirstLines(zBox.v0, zBox.v1, pzSurface->vknot, pzSurface->vord + pzSurface->vcpnt),
                            zCrease.av[1]);
    // The creases are not capped like the first knots: so many that the
    // grid is too large already fail before it is sampled.
    if (static_cast<double>(pz->vU.size()) * static_cast<double>(pz->vV.size()) > MAX_FACE_POINTS)
        return QV_FACE_TOO_MANY_POINTS;
    std::set<double> sFixedU(pz->vU.begin(), pz->vU.end()), sFixedV(pz->vV.begin(), pz->vV.end());
    const double dMinU = ST_MIN_STEP * (zBox.u1 - zBox.u0), dMinV = ST_MIN_STEP * (zBox.v1 - zBox.v0);
    for (int iRound = 0;; ++iRound) {
        const std::vector<double> vUs = st_WithMiddles(pz->vU), vVs = st_WithMiddles(pz->vV);
        st_Samples z;
        z.nV = vVs.size();
        z.vP.resize(vUs.size() * vVs.size());
        z.vN.resize(z.vP.size());
        for (size_t i = 0; i < vUs.size(); ++i)
            for (size_t k = 0; k < vVs.size(); ++k)
                if (!zSurface.Eval({vUs[i], vVs[k]}, &z.vP[i * z.nV + k], &z.vN[i * z.nV + k]))
                    return QV_FACE_NO_SURFACE;

        // The normal of node (i, k) seen from the side (su, sv); looked
        // up by index only.
        std::map<std::array<int64_t, 4>, Xyz> mSide;
        bool bFailed = false;
        auto N = [&](size_t i, size_t k, int su, int sv) -> Xyz {
            su = zCrease.On(0, vUs[i]) ? su : 0;
            sv = zCrease.On(1, vVs[k]) ? sv : 0;
            if (su == 0 && sv == 0)
                return z.N(i, k);
            const std::array<int64_t, 4> key = {static_cast<int64_t>(i), static_cast<int64_t>(k), su, sv};
            auto it = mSide.find(key);
            if (it == mSide.end()) {
                Xyz n{};
                if (!st_SideNormal(zSurface, zCrease, {vUs[i], vVs[k]}, su, sv, &n))
                    bFailed = true;
                it = mSide.emplace(key, n).first;
            }
            return it->second;
        };
        // Along a crease line both of its sides count.
        static constexpr int aiBoth[2] = {-1, 1}, aiNone[1] = {0};
        auto sides = [&](int d, double x) {
            return zCrease.On(d, x) ? st_Span{aiBoth, aiBoth + 2} : st_Span{aiNone, aiNone + 1};
        };
        const size_t nU = pz->vU.size() - 1, nV = pz->vV.size() - 1;
        std::vector<double> veU(nU, 0.0), veV(nV, 0.0);
        const double dLineChord = ST_LINE_CHORD * dChord, dLineTurn = ST_LINE_TURN * dTurn;
        for (size_t i = 0; i < nU; ++i)
            for (size_t k = 0; k < vVs.size(); ++k)
                for (const int sv : sides(1, vVs[k]))
                    veU[i] = std::max(veU[i], st_Excess(z.P(2 * i, k), z.P(2 * i + 1, k), z.P(2 * i + 2, k),
                                                        N(2 * i, k, 1, sv), N(2 * i + 1, k, 0, sv),
                                                        N(2 * i + 2, k, -1, sv), dLineChord, dLineTurn, dPoint));
        for (size_t j = 0; j < nV; ++j)
            for (size_t k = 0; k < vUs.size(); ++k)
                for (const int su : sides(0, vUs[k]))
                    veV[j] = std::max(veV[j], st_Excess(z.P(k, 2 * j), z.P(k, 2 * j + 1), z.P(k, 2 * j + 2),
                                                        N(k, 2 * j, su, 1), N(k, 2 * j + 1, su, 0),
                                                        N(k, 2 * j + 2, su, -1), dLineChord, dLineTurn, dPoint));
        // A cell whose lines pass but whose diagonals do not is cut across
        // its longer side.
        for (size_t i = 0; i < nU; ++i)
            for (size_t j = 0; j < nV; ++j) {
                if (st_Exceeds(veU[i]) || st_Exceeds(veV[j]))
                    continue;
                const size_t a = 2 * i, b = 2 * j;
                // Each corner seen from inside the cell.
                const double e1 = st_Excess(z.P(a, b), z.P(a + 1, b + 1), z.P(a + 2, b + 2), N(a, b, 1, 1),
                                            z.N(a + 1, b + 1), N(a + 2, b + 2, -1, -1), dChord, dTurn, dPoint);
                const double e2 = st_Excess(z.P(a + 2, b), z.P(a + 1, b + 1), z.P(a, b + 2), N(a + 2, b, -1, 1),
                                            z.N(a + 1, b + 1), N(a, b + 2, 1, -1), dChord, dTurn, dPoint);
                if (!st_Exceeds(std::max(e1, e2)))
                    continue;
                const double dAlongU = st_Dist(z.P(a, b + 1), z.P(a + 2, b + 1));
                const double dAlongV = st_Dist(z.P(a + 1, b), z.P(a + 1, b + 2));
                double& e = dAlongU >= dAlongV ? veU[i] : veV[j];
                e = std::max(e, std::max(e1, e2));
            }
        if (bFailed)
            return QV_FACE_NO_SURFACE;
        const bool bDone = std::none_of(veU.begin(), veU.end(), st_Exceeds) &&
                           std::none_of(veV.begin(), veV.end(), st_Exceeds);
        if (bDone || iRound + 1 >= ST_MAX_GRID_ROUNDS)
            return 0;
        auto fixed = [](const std::vector<double>& v, const std::set<double>& sFixed) {
            std::vector<uint8_t> vb;
            for (const double x : v)
                vb.push_back(sFixed.count(x) != 0 ? 1 : 0);
            return vb;
        };
        const std::vector<double> vU = st_Refine(pz->vU, fixed(pz->vU, sFixedU), veU, dMinU);
        const std::vector<double> vV = st_Refine(pz->vV, fixed(pz->vV, sFixedV), veV, dMinV);
        if (vU.size() == pz->vU.size() && vV.size() == pz->vV.size())
            return 0;
        if (static_cast<double>(vU.size()) * static_cast<double>(vV.size()) > MAX_FACE_POINTS)
            return QV_FACE_TOO_MANY_POINTS;
        pz->vU = vU;
        pz->vV = vV;
    }
}

// The boundary's segments by cells, to ask how near the boundary a point
// lies.
class st_SegmentIndex {
public:
    st_SegmentIndex(const std::vector<Uv>& vPoint, const std::vector<Seg>& vSeg) : m_vPoint(vPoint), m_vSeg(vSeg)
    {
        double x0 = std::numeric_limits<double>::infinity(), y0 = x0, x1 = -x0, y1 = -x0;
        for (const Seg& s : vSeg)
            for (const int k : s) {
                x0 = std::min(x0, vPoint[k][0]), x1 = std::max(x1, vPoint[k][0]);
                y0 = std::min(y0, vPoint[k][1]), y1 = std::max(y1, vPoint[k][1]);
            }
        if (vSeg.empty())
            return;
        m_x0 = x0, m_y0 = y0;
        const double e = std::max(x1 - x0, y1 - y0);
        const double n = std::max(1.0, std::ceil(std::sqrt(static_cast<double>(vSeg.size()))));
        m_dCell = e > 0.0 ? e / n : 1.0;
        m_nx = std::min(ST_MAX_CELLS, static_cast<int>((x1 - x0) / m_dCell) + 1);
        m_ny = std::min(ST_MAX_CELLS, static_cast<int>((y1 - y0) / m_dCell) + 1);
        m_vCell.resize(static_cast<size_t>(m_nx) * static_cast<size_t>(m_ny));
        for (size_t i = 0; i < vSeg.size(); ++i) {
            const Uv& a = vPoint[vSeg[i][0]];
            const Uv& b = vPoint[vSeg[i][1]];
            for (int ix = Cell(std::min(a[0], b[0]), m_x0, m_nx); ix <= Cell(std::max(a[0], b[0]), m_x0, m_nx); ++ix)
                for (int iy = Cell(std::min(a[1], b[1]), m_y0, m_ny); iy <= Cell(std::max(a[1], b[1]), m_y0, m_ny);
                     ++iy)
                    m_vCell[static_cast<size_t>(ix) * m_ny + iy].push_back(static_cast<int>(i));
        }
    }

    // Whether a segment of the boundary comes closer to p than r.
    bool Near(const Uv& p, double r) const
    {
        if (m_vSeg.empty())
            return false;
        const int ix0 = Cell(p[0] - r, m_x0, m_nx), ix1 = Cell(p[0] + r, m_x0, m_nx);
        const int iy0 = Cell(p[1] - r, m_y0, m_ny), iy1 = Cell(p[1] + r, m_y0, m_ny);
        auto near = [&](int s) {
            return st_SegDist2(p, m_vPoint[m_vSeg[s][0]], m_vPoint[m_vSeg[s][1]]) < r;
        };
        if (static_cast<double>(ix1 - ix0 + 1) * (iy1 - iy0 + 1) > static_cast<double>(m_vSeg.size())) {
            for (size_t s = 0; s < m_vSeg.size(); ++s)
                if (near(static_cast<int>(s)))
                    return true;
            return false;
        }
        for (int ix = ix0; ix <= ix1; ++ix)
            for (int iy = iy0; iy <= iy1; ++iy)
                for (const int s : m_vCell[static_cast<size_t>(ix) * m_ny + iy])
                    if (near(s))
                        return true;
        return false;
    }

private:
    int Cell(double x, double x0, int n) const
    {
        const double c = std::floor((x - x0) / m_dCell);
        return !(c > 0.0) ? 0 : c >= n - 1 ? n - 1 : static_cast<int>(c);
    }

    const std::vector<Uv>& m_vPoint;
    const std::vector<Seg>& m_vSeg;
    double m_x0 = 0.0, m_y0 = 0.0, m_dCell = 1.0;
    int m_nx = 1, m_ny = 1;
    std::vector<std::vector<int>> m_vCell;
};

// Whether p lies inside the loops: an odd number of their crossings with
// the line v = p's v lies after p.
bool st_Inside(const std::vector<Uv>& vUv, const std::vector<Seg>& vSeg, const Uv& p)
{
    bool bIn = false;
    for (const Seg& s : vSeg) {
        const Uv& a = vUv[s[0]];
        const Uv& b = vUv[s[1]];
        if ((a[1] <= p[1]) != (b[1] <= p[1]) && a[0] + (p[1] - a[1]) * (b[0] - a[0]) / (b[1] - a[1]) > p[0])
            bIn = !bIn;
    }
    return bIn;
}

// The crossings of the loops with the line v = c, ascending (the same rule
// as st_Inside).
std::vector<double> st_Crossings(const std::vector<Uv>& vUv, const std::vector<Seg>& vSeg, double c)
{
    std::vector<double> v;
    for (const Seg& s : vSeg) {
        const Uv& a = vUv[s[0]];
        const Uv& b = vUv[s[1]];
        if ((a[1] <= c) != (b[1] <= c))
            v.push_back(a[0] + (c - a[1]) * (b[0] - a[0]) / (b[1] - a[1]));
    }
    std::sort(v.begin(), v.end());
    return v;
}

// Triangles of the points (3 indices each, counter-clockwise) with the
// segments as edges; false when the triangulation fails or has to add
// points (crossing segments).
bool st_Triangulate(const std::vector<Uv>& vPoint, const std::vector<Seg>& vSeg, std::vector<int>* pvTri)
{
    std::vector<double> vd;
    for (const Uv& p : vPoint)
        vd.insert(vd.end(), {p[0], p[1]});
    std::vector<int> vi;
    for (const Seg& s : vSeg)
        vi.insert(vi.end(), {s[0], s[1]});
    triangulateio zIn{};
    triangulateio zOut{};
    zIn.pointlist = vd.data();
    zIn.numberofpoints = static_cast<int>(vPoint.size());
    zIn.segmentlist = vi.data();
    zIn.numberofsegments = static_cast<int>(vSeg.size());
    char acSwitches[] = "pzPQ";
    const int iRc = triangulate(acSwitches, &zIn, &zOut, nullptr);
    struct st_Release {
        triangulateio& z;
        ~st_Release()
        {
            trifree(z.pointlist);
            trifree(z.trianglelist);
        }
    } zRelease{zOut};
    if (iRc != TRIANGLE_OK || zOut.numberofpoints != zIn.numberofpoints || zOut.numberofcorners != 3)
        return false;
    pvTri->assign(zOut.trianglelist, zOut.trianglelist + 3 * static_cast<size_t>(zOut.numberoftriangles));
    return true;
}

// A point of the mesh; dGap is how far it lies off the surface (a boundary
// point on its edge's polyline may, by the edge's gap to the surface).
struct st_Node {
    Uv uv;
    Xyz p, n;
    bool bBoundary;
    double dGap = 0.0;
};

class st_Domain {
public:
    // The grid's cells come out about square in the triangulation's plane,
    // so that it cuts them along a diagonal and joins the boundary to the
    // nearest row; a face without inner lines lands in the unit square.
    st_Domain(st_Surface& zSurface, const st_Creases& zCrease, const st_Grid& zGrid)
        : m_zSurface(zSurface), m_zCrease(zCrease)
    {
        m_u0 = zGrid.vU.front(), m_v0 = zGrid.vV.front();
        m_du = zGrid.vU.back() - m_u0, m_dv = zGrid.vV.back() - m_v0;
        m_nu = static_cast<double>(zGrid.vU.size() - 1), m_nv = static_cast<double>(zGrid.vV.size() - 1);
    }

    // A point of the triangulation's plane.
    Uv Scaled(const Uv& uv) const { return {(uv[0] - m_u0) / m_du * m_nu, (uv[1] - m_v0) / m_dv * m_nv}; }
    // The scaled length of a run of du along u, dv along v.
    double ScaledU(double du) const { return du / m_du * m_nu; }
    double ScaledV(double dv) const { return dv / m_dv * m_nv; }
    double ScaledLength(int a, int b) const
    {
        const Uv p = Scaled(m_vNode[a].uv), q = Scaled(m_vNode[b].uv);
        return std::hypot(p[0] - q[0], p[1] - q[1]);
    }

    bool OnCrease(int i) const { return m_zCrease.On(0, m_vNode[i].uv[0]) || m_zCrease.On(1, m_vNode[i].uv[1]); }
    // The normal of node i seen from the side (su, sv) of the crease lines
    // it lies on; the node's own off them. false when the surface cannot be
    // evaluated.
    bool SideNormal(int i, int su, int sv, Xyz* pn)
    {
        const st_Node& z = m_vNode[i];
        su = m_zCrease.On(0, z.uv[0]) ? su : 0;
        sv = m_zCrease.On(1, z.uv[1]) ? sv : 0;
        if (su == 0 && sv == 0) {
            *pn = z.n;
            return true;
        }
        const uint64_t key = static_cast<uint64_t>(i) << 4 | static_cast<uint64_t>((su + 1) * 3 + sv + 1);
        auto it = m_mSide.find(key);
        if (it == m_mSide.end()) {
            Xyz n{};
            if (!st_SideNormal(m_zSurface, m_zCrease, z.uv, su, sv, &n))
                return false;
            it = m_mSide.emplace(key, n).first;
        }
        *pn = it->second;
        return true;
    }

    std::vector<st_Node> m_vNode;
    std::vector<Seg> m_vSeg;
    std::unordered_set<uint64_t> m_sSeg;
    st_Surface& m_zSurface;
    const st_Creases& m_zCrease;

private:
    std::unordered_map<uint64_t, Xyz> m_mSide;
    double m_u0 = 0.0, m_v0 = 0.0, m_du = 1.0, m_dv = 1.0, m_nu = 1.0, m_nv = 1.0;
};

// For every boundary point the first of the points it is one with: the
// uses of a point by a loop that runs along an edge and back (a bridge to a
// hole, a spike) or through a vertex twice. Points of a pole's run stay
// apart: they share their position but not their (u, v).
std::vector<int> st_SamePoints(const st_Domain& zD, size_t nBoundary, const std::vector<uint8_t>& vbPole,
                               double dPoint)
{
    std::vector<int> viRoot(nBoundary);
    std::vector<Uv> vScaled;
    for (size_t i = 0; i < nBoundary; ++i) {
        viRoot[i] = static_cast<int>(i);
        vScaled.push_back(zD.Scaled(zD.m_vNode[i].uv));
    }
    auto root = [&](int i) {
        while (viRoot[i] != i)
            i = viRoot[i] = viRoot[viRoot[i]];
        return i;
    };
    std::vector<int> viOrder;
    for (size_t i = 0; i < nBoundary; ++i)
        if (vbPole[i] == 0)
            viOrder.push_back(static_cast<int>(i));
    std::sort(viOrder.begin(), viOrder.end(), [&](int a, int b) {
        return vScaled[a][0] != vScaled[b][0] ? vScaled[a][0] < vScaled[b][0] : a < b;
    });
    for (size_t x = 0; x < viOrder.size(); ++x)
        for (size_t y = x + 1; y < viOrder.size(); ++y) {
            const int a = viOrder[x], b = viOrder[y];
            if (vScaled[b][0] - vScaled[a][0] > ST_SAME_POINT)
                break;
            if (std::hypot(vScaled[b][0] - vScaled[a][0], vScaled[b][1] - vScaled[a][1]) > ST_SAME_POINT ||
                st_Dist(zD.m_vNode[a].p, zD.m_vNode[b].p) > dPoint)
                continue;
            const int ra = root(a), rb = root(b);
            viRoot[std::max(ra, rb)] = std::min(ra, rb);
        }
    for (size_t i = 0; i < nBoundary; ++i)
        viRoot[i] = root(static_cast<int>(i));
    return viRoot;
}

// The triangles' corners at points used more than once by the loops, each
// moved to its own use: a use takes the triangles between its loop's way
// on and its way in, turning counter-clockwise about the point from the
// way on where the loop has the face on its left (clockwise otherwise). A
// bridge or a spike thus stays a seam whose two sides hold the points of
// their own side. viSame maps each boundary point to the one the triangles
// use; vzLoop holds each loop's range of boundary points and whether it has
// the face on its left.
void st_SplitUses(const std::vector<int>& viSame, const std::vector<std::array<int, 3>>& vzLoop,
                  const std::unordered_set<uint64_t>& sSeg, std::vector<int>* pviTri)
{
    std::vector<int>& viTri = *pviTri;
    const std::vector<int> viCanon = viTri;
    std::unordered_map<uint64_t, int> mDirected;
    for (size_t t = 0; t < viTri.size() / 3; ++t)
        for (int e = 0; e < 3; ++e) {
            const auto a = static_cast<uint64_t>(static_cast<uint32_t>(viCanon[3 * t + e]));
            const auto b = static_cast<uint64_t>(static_cast<uint32_t>(viCanon[3 * t + (e + 1) % 3]));
            mDirected[a << 32 | b] = static_cast<int>(t);
        }
    std::vector<int> viUses(viSame.size(), 0);
    for (const int i : viSame)
        ++viUses[i];
    for (const std::array<int, 3>& zLoop : vzLoop) {
        const int iFirst = zLoop[0], iEnd = zLoop[1];
        for (int k = iFirst; k < iEnd; ++k) {
            const int v = viSame[k];
            if (viUses[v] < 2)
                continue;
            int iOn = viSame[k + 1 < iEnd ? k + 1 : iFirst], iIn = viSame[k > iFirst ? k - 1 : iEnd - 1];
            if (zLoop[2] == 0)
                std::swap(iOn, iIn);
            int w = iOn;
            for (size_t nStep = 0; nStep < viTri.size() / 3; ++nStep) {
                const auto it = mDirected.find(static_cast<uint64_t>(static_cast<uint32_t>(v)) << 32 |
                                               static_cast<uint32_t>(w));
                if (it == mDirected.end())
                    break;
                const int t = it->second;
                int c = 0;
                while (viCanon[3 * t + c] != v)
                    ++c;
                viTri[3 * t + c] = k;
                w = viCanon[3 * t + (c + 2) % 3];
                if (w == iIn || sSeg.count(st_EdgeKey(v, w)) != 0)
                    break;
            }
        }
    }
}

// The triangles inside the loops. The segments part the triangles into
// regions that lie wholly inside or wholly outside; the largest triangle of
// a region decides for it.
std::vector<int> st_KeepInside(const st_Domain& zD, const std::vector<int>& viTri)
{
    const size_t n = viTri.size() / 3;
    std::unordered_map<uint64_t, std::array<int, 2>> mEdge;
    for (size_t t = 0; t < n; ++t)
        for (int e = 0; e < 3; ++e) {
            auto& a = mEdge.emplace(st_EdgeKey(viTri[3 * t + e], viTri[3 * t + (e + 1) % 3]),
                                    std::array<int, 2>{-1, -1})
                          .first->second;
            (a[0] < 0 ? a[0] : a[1]) = static_cast<int>(t);
        }
    std::vector<int> viState(n, -1);
    std::vector<uint8_t> vbKeep(n, 0);
    std::vector<Uv> vUv;
    for (const st_Node& z : zD.m_vNode)
        vUv.push_back(z.uv);
    for (size_t t0 = 0; t0 < n; ++t0) {
        if (viState[t0] >= 0)
            continue;
        std::vector<int> viRegion = {static_cast<int>(t0)};
        viState[t0] = 0;
        for (size_t r = 0; r < viRegion.size(); ++r) {
            const int t = viRegion[r];
            for (int e = 0; e < 3; ++e) {
                const uint64_t k = st_EdgeKey(viTri[3 * t + e], viTri[3 * t + (e + 1) % 3]);
                if (zD.m_sSeg.count(k) != 0)
                    continue;
                for (const int u : mEdge[k])
                    if (u >= 0 && viState[u] < 0) {
                        viState[u] = 0;
                        viRegion.push_back(u);
                    }
            }
        }
        int tBest = viRegion[0];
        double dBest = -1.0;
        for (const int t : viRegion) {
            const Uv& a = vUv[viTri[3 * t]];
            const Uv& b = vUv[viTri[3 * t + 1]];
            const Uv& c = vUv[viTri[3 * t + 2]];
            const double d = std::fabs((b[0] - a[0]) * (c[1] - a[1]) - (c[0] - a[0]) * (b[1] - a[1]));
            if (d > dBest)
                dBest = d, tBest = t;
        }
        const Uv& a = vUv[viTri[3 * tBest]];
        const Uv& b = vUv[viTri[3 * tBest + 1]];
        const Uv& c = vUv[viTri[3 * tBest + 2]];
        const bool bIn = st_Inside(vUv, zD.m_vSeg, {(a[0] + b[0] + c[0]) / 3.0, (a[1] + b[1] + c[1]) / 3.0});
        for (const int t : viRegion)
            vbKeep[t] = bIn ? 1 : 0;
    }
    // Two corners at one point in space (the uses of a pole) make a
    // triangle of no area.
    std::vector<int> v;
    for (size_t t = 0; t < n; ++t) {
        const Xyz& a = zD.m_vNode[viTri[3 * t]].p;
        const Xyz& b = zD.m_vNode[viTri[3 * t + 1]].p;
        const Xyz& c = zD.m_vNode[viTri[3 * t + 2]].p;
        if (vbKeep[t] != 0 && a != b && b != c && c != a)
            v.insert(v.end(), {viTri[3 * t], viTri[3 * t + 1], viTri[3 * t + 2]});
    }
    return v;
}

int st_Sign(double x)
{
    return x > 0.0 ? 1 : x < 0.0 ? -1 : 0;
}

// How far the normals at the ends of the edge a b turn apart, each seen
// from the edge's side of the crease lines it lies on; an edge along a
// crease line is measured on both of its sides.
double st_EdgeTurn(st_Domain& zD, int a, int b)
{
    const st_Node& p = zD.m_vNode[a];
    const st_Node& q = zD.m_vNode[b];
    if (!zD.OnCrease(a) && !zD.OnCrease(b))
        return st_Angle(p.n, q.n);
    const int su = st_Sign(q.uv[0] - p.uv[0]), sv = st_Sign(q.uv[1] - p.uv[1]);
    auto choices = [](int s) { return s != 0 ? std::vector<int>{s} : std::vector<int>{-1, 1}; };
    double d = 0.0;
    for (const int tu : choices(su))
        for (const int tv : choices(sv)) {
            Xyz na{}, nb{};
            if (!zD.SideNormal(a, tu, tv, &na) || !zD.SideNormal(b, su != 0 ? -tu : tu, sv != 0 ? -tv : tv, &nb))
                return st_Angle(p.n, q.n);
            d = std::max(d, st_Angle(na, nb));
        }
    return d;
}

// Points that split the triangles which stray farther than the chord from
// the surface (at their centres and the middles of their inner edges, over
// what their corners' own gaps bring along, which no inner point mends) or
// whose corners off one boundary segment turn farther apart than the turn:
// the middle of an offending inner edge, else the triangle's centre, each
// only where it keeps clear of the boundary.
std::vector<Uv> st_Refinements(st_Domain& zD, const st_SegmentIndex& zIndex, const std::vector<int>& viTri,
                               double dChord, double dTurn)
{
    std::unordered_map<uint64_t, bool> mEdgeBad;
    std::set<Uv> sDone;
    std::vector<Uv> vOut;
    auto add = [&](const Uv& uv, double dSize) {
        if (sDone.count(uv) != 0 || zIndex.Near(zD.Scaled(uv), ST_INSERT_MARGIN * dSize))
            return false;
        sDone.insert(uv);
        vOut.push_back(uv);
        return true;
    };
    const double dMaxTurn = dTurn * (1.0 + ST_SLACK);
    for (size_t t = 0; t < viTri.size() / 3; ++t) {
        const int* ai = &viTri[3 * t];
        const st_Node* az[3] = {&zD.m_vNode[ai[0]], &zD.m_vNode[ai[1]], &zD.m_vNode[ai[2]]};
        const Xyz c3 = {(az[0]->p[0] + az[1]->p[0] + az[2]->p[0]) / 3.0, (az[0]->p[1] + az[1]->p[1] + az[2]->p[1]) / 3.0,
                        (az[0]->p[2] + az[1]->p[2] + az[2]->p[2]) / 3.0};
        const Uv cUv = {(az[0]->uv[0] + az[1]->uv[0] + az[2]->uv[0]) / 3.0,
                        (az[0]->uv[1] + az[1]->uv[1] + az[2]->uv[1]) / 3.0};
        const bool bCentre =
            zD.m_zSurface.Farther(c3, cUv, dChord + (az[0]->dGap + az[1]->dGap + az[2]->dGap) / 3.0);
        double dSize = 0.0;
        std::vector<int> viBad;
        for (int e = 0; e < 3; ++e) {
            const int a = ai[e], b = ai[(e + 1) % 3];
            dSize = std::max(dSize, zD.ScaledLength(a, b));
            const uint64_t k = st_EdgeKey(a, b);
            if (zD.m_sSeg.count(k) != 0)
                continue;
            auto it = mEdgeBad.find(k);
            if (it == mEdgeBad.end()) {
                const st_Node& p = zD.m_vNode[std::min(a, b)];
                const st_Node& q = zD.m_vNode[std::max(a, b)];
                const Xyz m3 = {0.5 * (p.p[0] + q.p[0]), 0.5 * (p.p[1] + q.p[1]), 0.5 * (p.p[2] + q.p[2])};
                const Uv mUv = {0.5 * (p.uv[0] + q.uv[0]), 0.5 * (p.uv[1] + q.uv[1])};
                const bool bBad = st_EdgeTurn(zD, std::min(a, b), std::max(a, b)) > dMaxTurn ||
                                  zD.m_zSurface.Farther(m3, mUv, dChord + 0.5 * (p.dGap + q.dGap));
                it = mEdgeBad.emplace(k, bBad).first;
            }
            if (it->second)
                viBad.push_back(e);
        }
        if (!bCentre && viBad.empty())
            continue;
        bool bAdded = false;
        for (const int e : viBad) {
            const int a = std::min(ai[e], ai[(e + 1) % 3]), b = std::max(ai[e], ai[(e + 1) % 3]);
            const Uv mUv = {0.5 * (zD.m_vNode[a].uv[0] + zD.m_vNode[b].uv[0]),
                            0.5 * (zD.m_vNode[a].uv[1] + zD.m_vNode[b].uv[1])};
            bAdded = add(mUv, zD.ScaledLength(a, b)) || bAdded;
        }
        if (!bAdded)
            add(cUv, dSize);
    }
    return vOut;
}

// The loops with a point wherever a segment crosses a crease line (on the
// segment's chord in space, where the neighbouring face has its edge), and
// points within a step of a crease line moved onto it, so that the crease
// lines can be edges of the mesh. Runs take a point on every grid line
// later, the crease lines among them.
std::vector<BoundaryLoop> st_SplitAtCreases(const std::vector<BoundaryLoop>& vLoop, const st_Creases& zCrease)
{
    std::vector<BoundaryLoop> vOut;
    for (BoundaryLoop v : vLoop) {
        for (BoundaryPoint& z : v)
            for (int d = 0; d < 2; ++d)
                for (const double c : zCrease.av[d])
                    if (std::fabs(z.uv[d] - c) <= zCrease.adStep[d])
                        z.uv[d] = c;
        BoundaryLoop w;
        for (size_t k = 0; k < v.size(); ++k) {
            const BoundaryPoint& a = v[k];
            const BoundaryPoint& b = v[(k + 1) % v.size()];
            w.push_back(a);
            if (a.bPoleRun || a.bSurfaceRun)
                continue;
            // (t along the segment, direction, crease value)
            std::vector<std::tuple<double, int, double>> vCross;
            for (int d = 0; d < 2; ++d)
                for (const double c : zCrease.av[d])
                    if ((a.uv[d] < c && c < b.uv[d]) || (b.uv[d] < c && c < a.uv[d]))
                        vCross.emplace_back((c - a.uv[d]) / (b.uv[d] - a.uv[d]), d, c);
            std::sort(vCross.begin(), vCross.end());
            double tLast = -1.0;
            for (const auto& [t, d, c] : vCross) {
                // Where a u and a v crease meet, one point.
                if (t - tLast <= ST_MIN_STEP) {
                    w.back().uv[d] = c;
                    continue;
                }
                BoundaryPoint z{{a.uv[0] + t * (b.uv[0] - a.uv[0]), a.uv[1] + t * (b.uv[1] - a.uv[1])},
                                {a.p[0] + t * (b.p[0] - a.p[0]), a.p[1] + t * (b.p[1] - a.p[1]),
                                 a.p[2] + t * (b.p[2] - a.p[2])}};
                z.uv[d] = c;
                w.push_back(z);
                tLast = t;
            }
        }
        vOut.push_back(std::move(w));
    }
    return vOut;
}

// The segments along the crease lines between neighbouring points on them
// that lie inside the loops and are no boundary segment: no triangle
// crosses a crease. Boundary points go by the one the triangulation sees.
std::vector<Seg> st_CreaseSegments(const st_Domain& zD, const std::vector<int>& viSame,
                                   const std::vector<Uv>& vBoundaryUv)
{
    const st_Creases& zC = zD.m_zCrease;
    const size_t nU = zC.av[0].size();
    std::vector<std::vector<int>> vvi(nU + zC.av[1].size());
    for (size_t i = 0; i < zD.m_vNode.size(); ++i) {
        const int id = i < viSame.size() ? viSame[i] : static_cast<int>(i);
        for (int d = 0; d < 2; ++d) {
            const std::vector<double>& vc = zC.av[d];
            const auto it = std::lower_bound(vc.begin(), vc.end(), zD.m_vNode[i].uv[d]);
            if (it != vc.end() && *it == zD.m_vNode[i].uv[d])
                vvi[(d == 0 ? 0 : nU) + static_cast<size_t>(it - vc.begin())].push_back(id);
        }
    }
    std::vector<Seg> vSeg;
    for (size_t l = 0; l < vvi.size(); ++l) {
        const int e = l < nU ? 1 : 0;
        std::vector<int>& vi = vvi[l];
        std::sort(vi.begin(), vi.end(), [&](int a, int b) {
            const double x = zD.m_vNode[a].uv[e], y = zD.m_vNode[b].uv[e];
            return x != y ? x < y : a < b;
        });
        vi.erase(std::unique(vi.begin(), vi.end()), vi.end());
        for (size_t k = 0; k + 1 < vi.size(); ++k) {
            const Uv& p = zD.m_vNode[vi[k]].uv;
            const Uv& q = zD.m_vNode[vi[k + 1]].uv;
            if (p[e] == q[e] || zD.m_sSeg.count(st_EdgeKey(vi[k], vi[k + 1])) != 0 ||
                !st_Inside(vBoundaryUv, zD.m_vSeg, {0.5 * (p[0] + q[0]), 0.5 * (p[1] + q[1])}))
                continue;
            vSeg.push_back({vi[k], vi[k + 1]});
        }
    }
    return vSeg;
}

} // namespace

int32_t MeshDomain(const ZB_TOL& zTol, const NF_SURFACE* pzSurface, const std::vector<BoundaryLoop>& vLoopIn,
                   size_t nOuter, double dChord, double dTurn, bool bReversed, FaceMesh* pzMesh)
{
    *pzMesh = FaceMesh{};
    if (pzSurface == nullptr)
        return QV_FACE_NO_SURFACE;
    if (vLoopIn.empty() || vLoopIn[0].size() < 3)
        return QV_FACE_BAD_LOOP;
    // Over all loops: a face may have several outer ones.
    st_Box zBox = {vLoopIn[0][0].uv[0], vLoopIn[0][0].uv[0], vLoopIn[0][0].uv[1], vLoopIn[0][0].uv[1]};
    for (const BoundaryLoop& v : vLoopIn)
        for (const BoundaryPoint& z : v) {
            zBox.u0 = std::min(zBox.u0, z.uv[0]), zBox.u1 = std::max(zBox.u1, z.uv[0]);
            zBox.v0 = std::min(zBox.v0, z.uv[1]), zBox.v1 = std::max(zBox.v1, z.uv[1]);
        }
    st_Surface zSurface(zTol, pzSurface, {0.5 * (zBox.u0 + zBox.u1), 0.5 * (zBox.v0 + zBox.v1)});
    st_Grid zGrid;
    if (!(zBox.u1 > zBox.u0) || !(zBox.v1 > zBox.v0))
        return QV_FACE_BAD_LOOP;
    st_Creases zCrease;
    if (!st_FindCreases(zSurface, pzSurface, zBox, dTurn, &zCrease))
        return QV_FACE_NO_SURFACE;
    const std::vector<BoundaryLoop> vLoop = st_SplitAtCreases(vLoopIn, zCrease);
    if (const int32_t iError = st_MakeGrid(zSurface, pzSurface, zBox, zCrease, dChord, dTurn, zTol.pnttol, &zGrid))
        return iError;

    st_Domain zD(zSurface, zCrease, zGrid);
    // The loops; a pole's run gets a point on every grid line it crosses,
    // all at the pole, so that the rows next to it fan out from there; a
    // surface run gets one there on the surface.
    std::vector<uint8_t> vbPole;
    std::vector<std::array<int, 3>> vzLoop;
    for (const BoundaryLoop& vPoint : vLoop) {
        const int iFirst = static_cast<int>(zD.m_vNode.size());
        for (size_t k = 0; k < vPoint.size(); ++k) {
            const BoundaryPoint& z = vPoint[k];
            zD.m_vNode.push_back({z.uv, z.p, {}, true});
            vbPole.push_back(z.bPoleRun ? 1 : 0);
            if (!z.bPoleRun && !z.bSurfaceRun)
                continue;
            const Uv& a = z.uv;
            const Uv& b = vPoint[(k + 1) % vPoint.size()].uv;
            std::vector<double> vt;
            for (int d = 0; d < 2; ++d)
                if (b[d] != a[d])
                    for (const double x : d == 0 ? zGrid.vU : zGrid.vV)
                        vt.push_back((x - a[d]) / (b[d] - a[d]));
            std::sort(vt.begin(), vt.end());
            double tLast = 0.0;
            for (const double t : vt)
                if (t > tLast + ST_MIN_STEP && t < 1.0 - ST_MIN_STEP) {
                    const Uv uv = {a[0] + t * (b[0] - a[0]), a[1] + t * (b[1] - a[1])};
                    Xyz p = z.p;
                    if (z.bSurfaceRun && !zSurface.Point(uv, &p))
                        return QV_FACE_NO_SURFACE;
                    zD.m_vNode.push_back({uv, p, {}, true});
                    vbPole.push_back(z.bPoleRun ? 1 : 0);
                    tLast = t;
                }
        }
        const int iEnd = static_cast<int>(zD.m_vNode.size());
        double dArea = 0.0;
        for (int i = iFirst; i < iEnd; ++i) {
            const Uv& p = zD.m_vNode[i].uv;
            const Uv& q = zD.m_vNode[i + 1 < iEnd ? i + 1 : iFirst].uv;
            dArea += p[0] * q[1] - q[0] * p[1];
        }
        // The outer loops run about the face, the holes the other way.
        const bool bLeft = vzLoop.size() < std::max<size_t>(nOuter, 1) ? dArea > 0.0 : dArea < 0.0;
        vzLoop.push_back({iFirst, iEnd, bLeft ? 1 : 0});
    }
    const size_t nBoundary = zD.m_vNode.size();
    // The triangulation sees each point once, however often the loops use
    // it; the segments of a bridge or a spike, there and back, bound the
    // regions on both of its sides and cancel out in the parity of a ray
    // that crosses them.
    const std::vector<int> viSame = st_SamePoints(zD, nBoundary, vbPole, zTol.pnttol);
    for (const std::array<int, 3>& zLoop : vzLoop)
        for (int i = zLoop[0]; i < zLoop[1]; ++i) {
            const Seg s = {viSame[i], viSame[i + 1 < zLoop[1] ? i + 1 : zLoop[0]]};
            zD.m_vSeg.push_back(s);
            zD.m_sSeg.insert(st_EdgeKey(s[0], s[1]));
        }
    for (st_Node& z : zD.m_vNode) {
        Xyz p{};
        if (!zSurface.Eval(z.uv, &p, &z.n))
            return QV_FACE_NO_SURFACE;
        z.dGap = st_Dist(p, z.p);
    }
    std::vector<Uv> vBoundaryUv, vBoundaryScaled;
    for (size_t i = 0; i < nBoundary; ++i) {
        vBoundaryUv.push_back(zD.m_vNode[viSame[i]].uv);
        vBoundaryScaled.push_back(zD.Scaled(vBoundaryUv.back()));
    }
    const st_SegmentIndex zIndex(vBoundaryScaled, zD.m_vSeg);

    // Grid nodes strictly inside the loops and clear of them.
    const std::vector<double>& vU = zGrid.vU;
    const std::vector<double>& vV = zGrid.vV;
    for (size_t j = 1; j + 1 < vV.size(); ++j) {
        const std::vector<double> vCross = st_Crossings(vBoundaryUv, zD.m_vSeg, vV[j]);
        for (size_t i = 1; i + 1 < vU.size(); ++i) {
            const size_t nBefore = static_cast<size_t>(std::upper_bound(vCross.begin(), vCross.end(), vU[i]) -
                                                       vCross.begin());
            if (nBefore % 2 == 0)
                continue;
            const double dSpacing = std::min({zD.ScaledU(vU[i] - vU[i - 1]), zD.ScaledU(vU[i + 1] - vU[i]),
                                              zD.ScaledV(vV[j] - vV[j - 1]), zD.ScaledV(vV[j + 1] - vV[j])});
            const Uv uv = {vU[i], vV[j]};
            if (zIndex.Near(zD.Scaled(uv), ST_GRID_MARGIN * dSpacing))
                continue;
            st_Node z{uv, {}, {}, false};
            if (!zSurface.Eval(uv, &z.p, &z.n))
                return QV_FACE_NO_SURFACE;
            zD.m_vNode.push_back(z);
        }
    }

    std::vector<int> viTri;
    for (int iRound = 0;; ++iRound) {
        if (zD.m_vNode.size() > static_cast<size_t>(MAX_FACE_POINTS))
            return QV_FACE_TOO_MANY_POINTS;
        std::vector<Uv> vScaled = vBoundaryScaled;
        for (size_t i = nBoundary; i < zD.m_vNode.size(); ++i)
            vScaled.push_back(zD.Scaled(zD.m_vNode[i].uv));
        std::vector<int> viAll;
        std::vector<Seg> vSeg = zD.m_vSeg;
        const std::vector<Seg> vCrease = st_CreaseSegments(zD, viSame, vBoundaryUv);
        vSeg.insert(vSeg.end(), vCrease.begin(), vCrease.end());
        if (!st_Triangulate(vScaled, vSeg, &viAll))
            return QV_FACE_NOT_TRIANGULATED;
        viTri = st_KeepInside(zD, viAll);
        if (viTri.empty())
            return QV_FACE_NOT_TRIANGULATED;
        if (iRound + 1 >= ST_MAX_MESH_ROUNDS)
            break;
        const std::vector<Uv> vAdd = st_Refinements(zD, zIndex, viTri, dChord, dTurn);
        if (vAdd.empty())
            break;
        for (const Uv& uv : vAdd) {
            st_Node z{uv, {}, {}, false};
            if (!zSurface.Eval(uv, &z.p, &z.n))
                return QV_FACE_NO_SURFACE;
            zD.m_vNode.push_back(z);
        }
    }

    st_SplitUses(viSame, vzLoop, zD.m_sSeg, &viTri);

    // Inner points that no triangle uses are left out; boundary points stay,
    // as the neighbouring faces have them.
    std::vector<int> viNew(zD.m_vNode.size(), -1);
    for (size_t i = 0; i < nBoundary; ++i)
        viNew[i] = 0;
    for (const int i : viTri)
        viNew[i] = 0;
    int nKept = 0;
    const double s = bReversed ? -1.0 : 1.0;
    for (size_t i = 0; i < zD.m_vNode.size(); ++i) {
        if (viNew[i] < 0)
            continue;
        viNew[i] = nKept++;
        const st_Node& z = zD.m_vNode[i];
        pzMesh->vPoint.insert(pzMesh->vPoint.end(), z.p.begin(), z.p.end());
        pzMesh->vNormal.insert(pzMesh->vNormal.end(), {s * z.n[0], s * z.n[1], s * z.n[2]});
        pzMesh->vUv.insert(pzMesh->vUv.end(), z.uv.begin(), z.uv.end());
    }
    for (size_t t = 0; t < viTri.size(); t += 3) {
        const int a = viNew[viTri[t]], b = viNew[viTri[t + 1]], c = viNew[viTri[t + 2]];
        pzMesh->vTri.insert(pzMesh->vTri.end(), {a, bReversed ? c : b, bReversed ? b : c});
    }
    return 0;
}

} // namespace qvtess
