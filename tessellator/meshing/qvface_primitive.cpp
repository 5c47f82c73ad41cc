// Lattices of parameter lists for planes, bilinear patches, tabulated
// cylinders, surfaces of revolution, cylinders, cones, spheres and tori.
#include "tessellator/meshing/qvface.h"

#include "mox_utility/base/KxuException.h"
#include "mox_utility/base/KxuMemory.h"
#include "tessellator/evaluation/ev_construction.h"
#include "tessellator/evaluation/ev_geometry.h"
#include "tessellator/evaluation/ev_inversion.h"
#include "tessellator/evaluation/ev_knots.h"
#include "tessellator/evaluation/ev_storage.h"
#include "tessellator/evaluation/ev_surface_split.h"
#include "tessellator/meshing/qvbody.h"
#include "tessellator/meshing/qvedge.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <memory>
#include <vector>

namespace QvTess {

namespace {

// A count beyond this cannot be stored as a lattice anyway.
constexpr double kMaxLatticeCount = 1e7;

bool LinearIn(const EvSurface* pzPatch, int iDir)
{
    return ((iDir == 1) ? pzPatch->pzKnotU->m : pzPatch->pzKnotV->m) <= 3;
}

double KnotFirst(const EvSurface* pzPatch, int iDir)
{
    return ((iDir == 1) ? pzPatch->pzKnotU : pzPatch->pzKnotV)->adKnot[0];
}

double KnotLast(const EvSurface* pzPatch, int iDir)
{
    const EvKnotVector* pz = (iDir == 1) ? pzPatch->pzKnotU : pzPatch->pzKnotV;
    return pz->adKnot[pz->m];
}

// The even split as a vector.
std::vector<double> EvenSplit(const EvSurface* pzPatch, int iDir, int32_t nCount)
{
    double* ad = st_CalcTessPointParamOnBoundaryIsoLine(pzPatch, iDir, nCount);
    MogAutoFreeMemory zFree(ad);
    return std::vector<double>(ad, ad + nCount);
}

std::vector<double> Ends(const EvSurface* pzPatch, int iDir)
{
    return {KnotFirst(pzPatch, iDir), KnotLast(pzPatch, iDir)};
}

// A straight direction: its ends without a length limit, else the even
// split with the count the length asks for.
std::vector<double> StraightList(const EvSurface* pzPatch, int iDir, double dHalf)
{
    if (!(dHalf > 0.0)) {
        return Ends(pzPatch, iDir);
    }
    return EvenSplit(pzPatch, iDir, st_CalcTessPointNumOnBoundaryIsoLine(dHalf, pzPatch, iDir));
}

int32_t StraightCount(const EvSurface* pzPatch, int iDir, double dHalf)
{
    return (dHalf > 0.0) ? st_CalcTessPointNumOnBoundaryIsoLine(dHalf, pzPatch, iDir) : 2;
}

// An iso curve with its arc measures. iDir 1: the curve along u at v = x.
struct IsoArc {
    EvCurve* pzCurve = nullptr;
    double dRadius = 0.0;
    double dSweep = 0.0;
};

// Null when the extraction fails.
EvCurve* Extract(const EvSurface* pzPatch, double x, int iDir, EvBlockPool* pzPool)
{
    EvCurve* pz = S_GETCUS(pzPool);
    if (pz == nullptr) {
        return nullptr;
    }
    U_CUREMK(pz);
    if (N_TOOSCX(pzPatch, x, static_cast<int16_t>(iDir), pz, pzPool) != 0) {
        return nullptr;
    }
    return pz;
}

// Error 12 when the extraction fails.
IsoArc Measure(const EvSurface* pzPatch, double x, int iDir, EvBlockPool* pzPool)
{
    IsoArc z;
    z.pzCurve = Extract(pzPatch, x, iDir, pzPool);
    if (z.pzCurve == nullptr) {
        throw EvFailure();
    }
    Body().GetArcInfo(z.pzCurve, nullptr, z.dRadius, z.dSweep);
    return z;
}

// n parameters of equal arc length along the curve over its knot range
// ([first, last] below 3); error 12 when the spacing fails.
std::vector<double> ArcList(const EvCurve* pzCurve, int32_t n)
{
    const double a = pzCurve->pzKnot->adKnot[0];
    const double b = pzCurve->pzKnot->adKnot[pzCurve->pzKnot->m];
    if (n < 3) {
        return {a, b};
    }
    std::vector<double> vd(static_cast<size_t>(n));
    if (N_CURESP(pzCurve, a, b, n - 1, 0.01, vd.data(), nullptr) != 0) {
        throw EvFailure();
    }
    vd.front() = a;
    vd.back() = b;
    return vd;
}

int32_t ArcCount(const QvTessOption* pzOption, const QvTessCrit& zCrit, double dSweep, double dRadius)
{
    return Body().GetPntCntOnArc(pzOption, &zCrit, dSweep, dRadius);
}

bool IsSphere(int32_t iKind)
{
    return iKind >= QV_KIND_SPHERE && iKind <= QV_KIND_SPHERE_CLOSED_V;
}

bool IsTorus(int32_t iKind)
{
    return iKind >= QV_KIND_TORUS && iKind <= QV_KIND_TORUS_CLOSED_UV;
}

// Tabulated cylinder: the profile tessellated like an edge, the straight
// direction by length. False when the rule does not apply.
bool TabulatedLists(const EvSurface* pzPatch, const QvTessOption* pzOption, const QvTessCrit& zHalved,
                    std::vector<double>& vdU, std::vector<double>& vdV, EvBlockPool* pzPool)
{
    int iProfileDir = 0;  // the direction the profile runs along
    EvCurve* pzProfile = nullptr;
    if (pzPatch->pu == 1) {
        iProfileDir = 2;
        pzProfile = Extract(pzPatch, KnotFirst(pzPatch, 1), 2, pzPool);
    } else if (pzPatch->pv == 1) {
        iProfileDir = 1;
        pzProfile = Extract(pzPatch, KnotFirst(pzPatch, 2), 1, pzPool);
    } else {
        return false;
    }
    if (pzProfile == nullptr) {
        return false;
    }
    int32_t n = 0;
    double* adParam = nullptr;
    try {
        CQvEdge::Tessellate(pzProfile, -1, pzOption, &zHalved, &n, nullptr, &adParam, pzPool);
    } catch (...) {
        Skip("CQvFace::SubdividePrimitive", __FILE__, __LINE__);
        return false;
    }
    std::unique_ptr<double[]> pParam(adParam);
    if (n < 2 || adParam == nullptr) {
        return false;
    }
    std::vector<double> vdProfile(adParam, adParam + n);
    vdProfile.front() = KnotFirst(pzPatch, iProfileDir);
    vdProfile.back() = KnotLast(pzPatch, iProfileDir);
    const int iStraight = 3 - iProfileDir;
    std::vector<double> vdStraight = StraightList(pzPatch, iStraight, zHalved.dMaxLength);
    vdU = (iProfileDir == 1) ? vdProfile : vdStraight;
    vdV = (iProfileDir == 1) ? vdStraight : vdProfile;
    return true;
}

// Surface of revolution: the profile tessellated like an edge, the turning
// direction by the largest parallel circle. False when not recognised.
bool RevolutionLists(const EvSurface* pzPatch, const QvTessOption* pzOption, QvTessCrit zCrit,
                     std::vector<double>& vdU, std::vector<double>& vdV, EvBlockPool* pzPool)
{
    if (pzOption != nullptr && pzOption->bPrecise != 0) {
        zCrit.dChordHeight /= 2.0;
        zCrit.dAngle /= 2.0;
    }
    CQvBody& zBody = Body();
    EvCurve* pzProfile = nullptr;
    EvPoint3 zAxisPoint, zAxisDir;
    double dSweep = 0.0;
    int32_t iDir = 0;
    if (CQvFace::GetRevolutionSur(pzPatch, zBody.m_dTolCoinc, &pzProfile, &zAxisPoint, &zAxisDir, &dSweep, &iDir,
                                  pzPool) != 0) {
        return false;
    }
    int32_t n = 0;
    EvPoint3* azPnt = nullptr;
    double* adParam = nullptr;
    try {
        CQvEdge::Tessellate(pzProfile, -1, pzOption, &zCrit, &n, &azPnt, &adParam, pzPool);
    } catch (...) {
        Skip("CQvFace::SubdividePrimitive", __FILE__, __LINE__);
        return false;
    }
    std::unique_ptr<EvPoint3[]> pPnt(azPnt);
    std::unique_ptr<double[]> pParam(adParam);
    if (n < 2 || azPnt == nullptr || adParam == nullptr) {
        return false;
    }
    // The farthest profile point from the axis lies on the largest circle.
    const EvLine zAxis{zAxisPoint, zAxisDir, 0};
    double dRadius = DBL_MIN;
    double tFar = adParam[0];
    for (int32_t i = 0; i < n; ++i) {
        double d = 0.0;
        if (G_DISPLN(&zAxis, &azPnt[i], &d) != 0) {
            return false;
        }
        if (d > dRadius) {
            dRadius = d;
            tFar = adParam[i];
        }
    }
    dRadius = std::max(dRadius, zBody.m_dTolCoinc);
    const int iCircleDir = (iDir == 1) ? 1 : 2;
    const int iProfileDir = 3 - iCircleDir;
    EvCurve* pzCircle = Extract(pzPatch, tFar, iCircleDir, pzPool);
    if (pzCircle == nullptr) {
        return false;
    }
    std::vector<double> vdCircle = ArcList(pzCircle, ArcCount(pzOption, zCrit, dSweep, dRadius));
    vdCircle.front() = KnotFirst(pzPatch, iCircleDir);
    vdCircle.back() = KnotLast(pzPatch, iCircleDir);
    std::vector<double> vdProfile(adParam, adParam + n);
    vdProfile.front() = KnotFirst(pzPatch, iProfileDir);
    vdProfile.back() = KnotLast(pzPatch, iProfileDir);
    vdU = (iCircleDir == 1) ? vdCircle : vdProfile;
    vdV = (iCircleDir == 1) ? vdProfile : vdCircle;
    return true;
}

// Distance of a point from the surface, projected from the parameters
// (u, v); infinite when the projection fails.
double GapFromSurface(const EvSurface* pzPatch, const EvPoint3& zP, double u, double v)
{
    const CQvBody& zBody = Body();
    double du = u, dv = v;
    EvPoint3 zFoot{};
    if (N_GPRSIN(pzPatch, &zP, u, v, zBody.m_dTolInvert, zBody.m_dTolIter, &du, &dv, &zFoot) != 0) {
        return HUGE_VAL;
    }
    return EvDistance(zP, zFoot);
}

// The largest distance from the surface of the mid points of the sides
// and diagonals of the lattice cells; infinite when one cannot be measured.
// The lattice turns about an axis in one of its directions, so the first
// row and the first column of cells stand for all of them.
double LatticeGap(const EvSurface* pzPatch, const std::vector<double>& p, const std::vector<double>& q)
{
    double dWorst = 0.0;
    auto Cell = [&](size_t i, size_t j) {
        EvPoint3 z[2][2];
        for (size_t a = 0; a < 2; ++a) {
            for (size_t b = 0; b < 2; ++b) {
                if (N_SUREVN(pzPatch, p[i + a], q[j + b], 1, 1, &z[a][b]) != 0) {
                    dWorst = HUGE_VAL;
                    return;
                }
            }
        }
        const double u0 = p[i], u1 = p[i + 1], v0 = q[j], v1 = q[j + 1];
        const double um = 0.5 * (u0 + u1), vm = 0.5 * (v0 + v1);
        auto Mid = [](const EvPoint3& a, const EvPoint3& b) { return EvScale(0.5, EvAdd(a, b)); };
        dWorst = std::max({dWorst, GapFromSurface(pzPatch, Mid(z[0][0], z[1][1]), um, vm),
                           GapFromSurface(pzPatch, Mid(z[1][0], z[0][1]), um, vm),
                           GapFromSurface(pzPatch, Mid(z[0][0], z[1][0]), um, v0),
                           GapFromSurface(pzPatch, Mid(z[0][0], z[0][1]), u0, vm),
                           GapFromSurface(pzPatch, Mid(z[1][0], z[1][1]), u1, vm),
                           GapFromSurface(pzPatch, Mid(z[0][1], z[1][1]), um, v1)});
    };
    if (p.size() < 2 || q.size() < 2) {
        return dWorst;
    }
    for (size_t j = 0; j + 1 < q.size(); ++j) {
        Cell(0, j);
    }
    for (size_t i = 1; i + 1 < p.size(); ++i) {
        Cell(i, 0);
    }
    return dWorst;
}

// A bound on the refinement of the chord height of the sides.
constexpr int kMaxChordSteps = 8;

// The lists that fnLists makes for the side criteria zSide, with the
// chord height of the sides cut down while the lattice's sides or
// diagonals pass dChord. A cell's diagonal bows by about the sum of what
// its sides bow, so the first step (bHalve) gives each side half.
template <typename Lists>
bool KeepChordHeight(const EvSurface* pzPatch, QvTessCrit zSide, double dChord, bool bHalve,
                     const std::vector<double>& vdU, const std::vector<double>& vdV, Lists fnLists)
{
    if (!fnLists(zSide)) {
        return false;
    }
    for (int k = 0; k < kMaxChordSteps; ++k) {
        const double w = LatticeGap(pzPatch, vdU, vdV);
        if (w <= dChord) {
            break;
        }
        if (k == 0 && bHalve) {
            zSide.dChordHeight *= 0.5;
        } else if (std::isfinite(w)) {
            zSide.dChordHeight *= std::min(0.9, dChord / w);
        } else {
            break;  // not measurable: the rule's own lists stand
        }
        if (!fnLists(zSide)) {
            return false;
        }
    }
    return true;
}

// Cylinders and cones with the precise option: one straight direction,
// the other by its larger boundary arc.
bool PreciseConicLists(const EvSurface* pzPatch, const QvTessOption* pzOption, const QvTessCrit& zCrit,
                       const QvTessCrit& zHalved, std::vector<double>& vdU, std::vector<double>& vdV,
                       EvBlockPool* pzPool)
{
    IsoArc azArc[2][2];  // [direction][boundary]
    bool abStraight[2];
    for (int d = 0; d < 2; ++d) {
        const int iDir = d + 1;
        const int iOther = 2 - d;
        azArc[d][0] = Measure(pzPatch, KnotFirst(pzPatch, iOther), iDir, pzPool);
        azArc[d][1] = Measure(pzPatch, KnotLast(pzPatch, iOther), iDir, pzPool);
        abStraight[d] = LinearIn(pzPatch, iDir) ||
                        (azArc[d][0].dRadius < zCrit.dThird && azArc[d][1].dRadius < zCrit.dThird);
    }
    if (!abStraight[0] && !abStraight[1]) {
        return false;
    }
    std::vector<double> avd[2];
    for (int d = 0; d < 2; ++d) {
        const int iDir = d + 1;
        if (abStraight[d]) {
            avd[d] = EvenSplit(pzPatch, iDir, StraightCount(pzPatch, iDir, zHalved.dMaxLength));
        } else {
            const IsoArc& z = (azArc[d][0].dRadius > azArc[d][1].dRadius) ? azArc[d][0] : azArc[d][1];
            avd[d] = ArcList(z.pzCurve, ArcCount(pzOption, zHalved, z.dSweep, z.dRadius));
        }
    }
    vdU = avd[0];
    vdV = avd[1];
    return true;
}

// Spheres and tori with the precise option: the direction whose circles
// vary is found from the boundary and middle iso curves.
bool PreciseRoundLists(const EvSurface* pzPatch, int32_t iKind, const QvTessOption* pzOption,
                       const QvTessCrit& zCrit, const QvTessCrit& zHalved, std::vector<double>& vdU,
                       std::vector<double>& vdV, EvBlockPool* pzPool)
{
    const double dTolZero = Body().m_dTolZero;
    const bool bSphere = IsSphere(iKind);
    IsoArc azArc[2][3];  // [direction][first boundary, last boundary, middle]
    for (int d = 0; d < 2; ++d) {
        const int iDir = d + 1, iOther = 2 - d;
        const double a = KnotFirst(pzPatch, iOther), b = KnotLast(pzPatch, iOther);
        azArc[d][0] = Measure(pzPatch, a, iDir, pzPool);
        azArc[d][1] = Measure(pzPatch, b, iDir, pzPool);
        azArc[d][2] = Measure(pzPatch, 0.5 * (a + b), iDir, pzPool);
    }
    int m = -1;
    for (int d = 0; d < 2; ++d) {
        for (int k = 0; k < 2; ++k) {
            if (azArc[d][k].dRadius < zCrit.dThird || (bSphere && azArc[d][k].dSweep > 180.0 + dTolZero)) {
                m = d;
            }
        }
    }
    if (m < 0) {
        auto Spread = [](std::initializer_list<double> l) {
            return std::max(l) - std::min(l);
        };
        double adSpread[2];
        for (int d = 0; d < 2; ++d) {
            adSpread[d] = Spread({azArc[d][0].dRadius, azArc[d][1].dRadius, azArc[d][2].dRadius});
        }
        const bool b0 = adSpread[0] > zCrit.dThird, b1 = adSpread[1] > zCrit.dThird;
        if (b0 && b1) {
            return false;
        }
        if (b0 != b1) {
            m = b0 ? 0 : 1;
        } else if (bSphere) {
            m = (adSpread[0] >= adSpread[1]) ? 0 : 1;
        } else {
            double adExt[2];
            for (int d = 0; d < 2; ++d) {
                const int iDir = d + 1, iOther = 2 - d;
                const double x = 0.25 * KnotFirst(pzPatch, iOther) + 0.75 * KnotLast(pzPatch, iOther);
                const IsoArc zQ = Measure(pzPatch, x, iDir, pzPool);
                adExt[d] = Spread({azArc[d][0].dRadius, azArc[d][1].dRadius, azArc[d][2].dRadius, zQ.dRadius});
            }
            m = (adExt[0] >= adExt[1]) ? 0 : 1;
        }
    }
    const int o = 1 - m;
    double adRadius[2], adSweep[2];
    if (bSphere) {
        adRadius[0] = adRadius[1] = azArc[o][2].dRadius;
        adSweep[0] = azArc[0][2].dSweep;
        adSweep[1] = azArc[1][2].dSweep;
    } else {
        adRadius[o] = azArc[o][2].dRadius;
        adSweep[o] = azArc[o][2].dSweep;
        adRadius[m] = std::max({azArc[m][0].dRadius, azArc[m][1].dRadius, azArc[m][2].dRadius}) +
                      azArc[o][2].dRadius;
        adSweep[m] = std::max({azArc[m][0].dSweep, azArc[m][1].dSweep, azArc[m][2].dSweep});
    }
    QvTessCrit zFine = zHalved;
    zFine.dChordHeight /= 2.0;
    zFine.dAngle /= 2.0;
    vdU = ArcList(azArc[0][2].pzCurve, ArcCount(pzOption, zFine, adSweep[0], adRadius[0]));
    vdV = ArcList(azArc[1][2].pzCurve, ArcCount(pzOption, zFine, adSweep[1], adRadius[1]));
    return true;
}

// A boundary iso curve with its count; a zero sweep is a collapsed side.
struct BoundaryArc {
    IsoArc zArc;
    int32_t nCount = 2;
    bool bCollapsed = false;
    bool bMeasured = false;
};

BoundaryArc MeasureBoundary(const EvSurface* pzPatch, double x, int iDir, const QvTessOption* pzOption,
                            const QvTessCrit& zHalved, EvBlockPool* pzPool)
{
    BoundaryArc z;
    z.bMeasured = true;
    if (LinearIn(pzPatch, iDir)) {
        z.nCount = StraightCount(pzPatch, iDir, zHalved.dMaxLength);
        return z;
    }
    z.zArc = Measure(pzPatch, x, iDir, pzPool);
    if (z.zArc.dSweep != 0.0) {
        z.nCount = ArcCount(pzOption, zHalved, z.zArc.dSweep, z.zArc.dRadius);
    } else {
        z.bCollapsed = true;
        z.nCount = 2;
    }
    return z;
}

// Without the precise option: counts from the boundary arcs, a collapsed
// boundary replaced by an interior parallel.
void RoundLists(const EvSurface* pzPatch, int32_t iKind, const QvTessOption* pzOption, const QvTessCrit& zHalved,
                std::vector<double>& vdU, std::vector<double>& vdV, EvBlockPool* pzPool)
{
    const bool bSameU1 = iKind == 2 || iKind == 5 || iKind == 7 || iKind == 8 || iKind == 9 || iKind == 10 ||
                         iKind == 12;
    const bool bSameV1 = iKind == 3 || iKind == 6 || iKind == 7 || iKind == 8 || iKind == 9 || iKind == 10 ||
                         iKind == 13;
    // ab[d][k]: d 0 the curves along u (at v0, v1), 1 those along v (at u0, u1).
    BoundaryArc ab[2][2];
    for (int d = 0; d < 2; ++d) {
        const int iDir = d + 1, iOther = 2 - d;
        const bool bSame = (d == 0) ? bSameV1 : bSameU1;
        ab[d][0] = MeasureBoundary(pzPatch, KnotFirst(pzPatch, iOther), iDir, pzOption, zHalved, pzPool);
        if (bSame) {
            ab[d][1] = ab[d][0];
            ab[d][1].bMeasured = false;
        } else {
            ab[d][1] = MeasureBoundary(pzPatch, KnotLast(pzPatch, iOther), iDir, pzOption, zHalved, pzPool);
        }
    }
    // The sweep across: of the last boundary when it was measured with a
    // sweep, else of the first.
    auto Across = [&](int d) -> const BoundaryArc& {
        return (ab[d][1].bMeasured && ab[d][1].zArc.dSweep != 0.0) ? ab[d][1] : ab[d][0];
    };
    auto Replace = [&](int d) {
        // d: the direction whose boundary curves are collapsed; the curves
        // across it give the sweep s and radius r.
        const BoundaryArc& zAcross = Across(1 - d);
        const double s = zAcross.zArc.dSweep, r = zAcross.zArc.dRadius;
        const int iDir = d + 1, iOther = 2 - d;
        const double a = KnotFirst(pzPatch, iOther), b = KnotLast(pzPatch, iOther);
        const bool b0 = ab[d][0].bCollapsed, b1 = ab[d][1].bCollapsed;
        auto At = [&](double t) {
            t = std::min(std::max(t, a), b);
            return MeasureBoundary(pzPatch, t, iDir, pzOption, zHalved, pzPool);
        };
        if (b0 && b1) {
            ab[d][0] = ab[d][1] = At(0.5 * (a + b));
        } else if (IsTorus(iKind)) {
            BoundaryArc z = At(0.5 * (a + b));
            z.nCount = ArcCount(pzOption, zHalved, 360.0, r);
            ab[d][b0 ? 0 : 1] = z;
        } else if (b0) {
            ab[d][0] = At(s <= 90.0 ? b : a + (b - a) * 90.0 / s);
        } else {
            ab[d][1] = At(s <= 90.0 ? a : b - (b - a) * 90.0 / s);
        }
    };
    if (Across(1).zArc.dSweep > 0.0 && (ab[0][0].bCollapsed || ab[0][1].bCollapsed)) {
        Replace(0);
    } else if (Across(0).zArc.dSweep > 0.0 && (ab[1][0].bCollapsed || ab[1][1].bCollapsed)) {
        Replace(1);
    }
    std::vector<double> avd[2];
    for (int d = 0; d < 2; ++d) {
        const int iDir = d + 1;
        const BoundaryArc& z = (ab[d][1].nCount > ab[d][0].nCount) ? ab[d][1] : ab[d][0];
        if (!LinearIn(pzPatch, iDir)) {
            if (z.nCount < 3 || z.zArc.pzCurve == nullptr) {
                avd[d] = Ends(pzPatch, iDir);
            } else {
                avd[d] = ArcList(z.zArc.pzCurve, z.nCount);
            }
        } else {
            avd[d] = StraightList(pzPatch, iDir, zHalved.dMaxLength);
        }
    }
    vdU = avd[0];
    vdV = avd[1];
}

}  // namespace

int32_t st_CalcTessPointNumOnBoundaryIsoLine(double dLength, const EvSurface* pzPatch, int32_t iDir)
{
    try {
        const EvControlNet& zNet = *pzPatch->pzNet;
        const int32_t nu = zNet.nu, nv = zNet.nv;
        auto P = [&](int32_t i, int32_t j) { return EvToCartesian(zNet.ppzRow[i][j]); };
        double dLarger = 0.0;
        if (iDir == 1) {
            dLarger = EvDistance(P(nu, 0), P(0, 0));
            if (nv >= 1) dLarger = std::max(dLarger, EvDistance(P(nu, 1), P(0, 1)));
        } else {
            dLarger = EvDistance(P(0, nv), P(0, 0));
            if (nu >= 1) dLarger = std::max(dLarger, EvDistance(P(1, nv), P(1, 0)));
        }
        const double q = std::floor(dLarger / dLength);
        if (!(q >= 0.0) || q > kMaxLatticeCount) {
            throw QV_ERR_MEMORY;  // no lattice of that size fits
        }
        return static_cast<int32_t>(q) + 2;
    } catch (...) {
        PassOn("st_CalcTessPointNumOnBoundaryIsoLine", __FILE__, __LINE__);
    }
}

double* st_CalcTessPointParamOnBoundaryIsoLine(const EvSurface* pzPatch, int32_t iDir, int32_t nCount)
{
    try {
        if (nCount < 2) {
            throw QV_ERR_INTERNAL;
        }
        double* ad = nullptr;
        try {
            ad = static_cast<double*>(MogCallocMemory(static_cast<uint64_t>(nCount), sizeof(double)));
        } catch (const KxuRuntimeError&) {
            throw QV_ERR_MEMORY;  // its only failure is the allocation
        }
        if (ad == nullptr) {
            throw QV_ERR_MEMORY;
        }
        const double a = KnotFirst(pzPatch, iDir), b = KnotLast(pzPatch, iDir);
        for (int32_t i = 0; i < nCount - 1; ++i) {
            ad[i] = a + (b - a) * i / (nCount - 1);
        }
        ad[nCount - 1] = b;
        return ad;
    } catch (...) {
        PassOn("st_CalcTessPointParamOnBoundaryIsoLine", __FILE__, __LINE__);
    }
}

int16_t st_PrimitiveLattice(const EvSurface* pzPatch, int32_t iKind, const QvTessOption* pzOption,
                            const QvTessCrit* pzCrit, std::vector<double>& vdU, std::vector<double>& vdV,
                            EvBlockPool* pzPool)
{
    vdU.clear();
    vdV.clear();
    if (iKind == QV_KIND_GENERAL) {
        return 0;
    }
    QvTessCrit zHalved = *pzCrit;
    zHalved.dMaxLength = 0.5 * pzCrit->dMaxLength;
    const double dHalf = zHalved.dMaxLength;
    const bool bPrecise = pzOption != nullptr && pzOption->bPrecise != 0;
    if ((LinearIn(pzPatch, 1) && LinearIn(pzPatch, 2)) || iKind == QV_KIND_PLANE) {
        if (!(dHalf > 0.0)) {
            return 2;
        }
        vdU = StraightList(pzPatch, 1, dHalf);
        vdV = StraightList(pzPatch, 2, dHalf);
        return 1;
    }
    if (iKind >= QV_KIND_TABULATED && iKind <= QV_KIND_TABULATED_CLOSED_V) {
        return TabulatedLists(pzPatch, pzOption, zHalved, vdU, vdV, pzPool) ? 1 : 0;
    }
    if (iKind >= QV_KIND_REVOLUTION && iKind <= QV_KIND_REVOLUTION_CLOSED_UV) {
        // The precise rule gives each side half the chord height already.
        const auto fnLists = [&](const QvTessCrit& z) {
            return RevolutionLists(pzPatch, pzOption, z, vdU, vdV, pzPool);
        };
        return KeepChordHeight(pzPatch, zHalved, pzCrit->dChordHeight, !bPrecise, vdU, vdV, fnLists) ? 1 : 0;
    }
    if (iKind < QV_KIND_SPHERE || iKind > QV_KIND_CONE_CLOSED_V) {
        return 0;
    }
    if (bPrecise && iKind >= QV_KIND_CYLINDER) {
        return PreciseConicLists(pzPatch, pzOption, *pzCrit, zHalved, vdU, vdV, pzPool) ? 1 : 0;
    }
    if (bPrecise) {
        // The precise rule gives each side half the chord height already.
        const auto fnLists = [&](const QvTessCrit& z) {
            return PreciseRoundLists(pzPatch, iKind, pzOption, *pzCrit, z, vdU, vdV, pzPool);
        };
        return KeepChordHeight(pzPatch, zHalved, pzCrit->dChordHeight, false, vdU, vdV, fnLists) ? 1 : 0;
    }
    if (iKind > QV_KIND_TORUS_CLOSED_UV) {
        RoundLists(pzPatch, iKind, pzOption, zHalved, vdU, vdV, pzPool);
        return 1;
    }
    const auto fnLists = [&](const QvTessCrit& z) {
        RoundLists(pzPatch, iKind, pzOption, z, vdU, vdV, pzPool);
        return true;
    };
    KeepChordHeight(pzPatch, zHalved, pzCrit->dChordHeight, true, vdU, vdV, fnLists);
    return 1;
}

int16_t CQvFace::SubdividePrimitive(const EvSurface* pzPatch, int32_t iKind, const QvTessOption* pzOption,
                                    const QvTessCrit* pzCrit, GridParamSets* pzSets, EvBlockPool* pzPool)
{
    try {
        std::vector<double> p, q;
        const int16_t iPlan = st_PrimitiveLattice(pzPatch, iKind, pzOption, pzCrit, p, q, pzPool);
        if (iPlan == 0) {
            return 0;
        }
        if (iPlan == 2) {
            AddRectangle(KnotFirst(pzPatch, 1), KnotFirst(pzPatch, 2), KnotLast(pzPatch, 1), KnotLast(pzPatch, 2),
                         QV_RECT_HOLDS_LOOP);
            return 1;
        }
        const int32_t a = static_cast<int32_t>(p.size()), b = static_cast<int32_t>(q.size());
        // A lattice the face cannot hold fails before its nodes are made.
        if (static_cast<int64_t>(a) * b - 4 > static_cast<int64_t>(kMaxFacePoints) - m_nUvPoints) {
            throw QV_ERR_MEMORY;
        }
        // The ends are the patch corners, in the sets already.
        for (int32_t i = 1; i < a - 1; ++i) {
            InsertGridParam(pzSets, 1, p[static_cast<size_t>(i)], pzPool);
        }
        for (int32_t j = 1; j < b - 1; ++j) {
            InsertGridParam(pzSets, 2, q[static_cast<size_t>(j)], pzPool);
        }
        std::vector<QvUvPair> vzNode;
        vzNode.reserve(static_cast<size_t>(a) * static_cast<size_t>(b));
        for (int32_t i = 0; i < a; ++i) {
            for (int32_t j = 0; j < b; ++j) {
                const bool bCorner = (i == 0 || i == a - 1) && (j == 0 || j == b - 1);
                if (!bCorner) {
                    vzNode.push_back({p[static_cast<size_t>(i)], q[static_cast<size_t>(j)]});
                }
            }
        }
        if (!vzNode.empty()) {
            std::vector<int32_t> viFirst(vzNode.size());
            AddUvPnt(static_cast<int32_t>(vzNode.size()), vzNode.data(), nullptr, viFirst.data());
        }
        for (int32_t i = 0; i + 1 < a; ++i) {
            for (int32_t j = 0; j + 1 < b; ++j) {
                const double u0 = p[static_cast<size_t>(i)], u1 = p[static_cast<size_t>(i + 1)];
                const double v0 = q[static_cast<size_t>(j)], v1 = q[static_cast<size_t>(j + 1)];
                const int32_t iClass =
                    (a == 2 && b == 2 && m_nLoops == 1) ? QV_RECT_HOLDS_LOOP : ClassifyRect(u0, u1, v0, v1);
                AddRectangle(u0, v0, u1, v1, iClass);
            }
        }
        return 1;
    } catch (...) {
        PassOn("CQvFace::SubdividePrimitive", __FILE__, __LINE__);
    }
}

}  // namespace QvTess
