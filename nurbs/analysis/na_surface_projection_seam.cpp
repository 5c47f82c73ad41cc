// Seam and pole corrections of a surface projection: a result on a seam or
// a collapsed edge may have settled on the wrong side or at the wrong place
// along the edge, so the point is projected again from the alternatives.
#include "nurbs/analysis/na_surface_projection.h"

#include "nurbs/analysis/na_vec.h"
#include "nurbs/zb/zb_context.h"

using namespace na;
using zb::Fail;

namespace {

struct Range {
    double us, ue, vs, ve;
};

// The usable range of a B-spline direction runs from knot [order - 1] to knot [control point
// count]. With order 4 and 6 control points that is knots 3 to 6 of the ten.
Range RangeOf(const NF_SURFACE* pz)
{
    return {pz->uknot[pz->uord - 1], pz->uknot[pz->ucpnt], pz->vknot[pz->vord - 1], pz->vknot[pz->vcpnt]};
}

// Flags 1 and 2 both count as closed; other values, such as -1, give no seam.
bool Closed(int iFlag) { return iFlag == 1 || iFlag == 2; }

struct Result {
    double F[3] = {0.0, 0.0, 0.0};
    double u = 0.0;
    double v = 0.0;
    double d = 0.0;
    int b = 0;
};

} // namespace

extern "C" {

// Lists the parameters that name the same place from the other side of a seam. On a 0..1 square
// closed both ways, (0, 1) gives (1, 1), (0, 0) and the diagonal (1, 0). The comparisons are
// strict, so a zero dTol matches nothing on the edge itself.
int nfCheckPntOnSeam(const NF_SURFACE* pzSrf, double u, double v, double dTol, int* piCount, double adU[3],
                     double adV[3], int aiSide[3])
{
    if (piCount == nullptr || pzSrf == nullptr || adU == nullptr || adV == nullptr)
        return Fail("nfCheckPntOnSeam", 1, "illegal inputs ( on_seamp == NULL )");
    const Range r = RangeOf(pzSrf);
    int n = 0;
    auto add = [&](double a, double b, int iSide) {
        adU[n] = a;
        adV[n] = b;
        if (aiSide != nullptr)
            aiSide[n] = iSide;
        ++n;
    };
    const bool bU = Closed(pzSrf->uclsflg), bV = Closed(pzSrf->vclsflg);
    // One alternative per direction: a range shorter than tol would else
    // offer both ends and overrun the three slots.
    if (bU) {
        if (u - r.us < dTol)
            add(r.ue, v, 2);
        else if (r.ue - u < dTol)
            add(r.us, v, 1);
    }
    if (bV) {
        if (v - r.vs < dTol)
            add(u, r.ve, 3);
        else if (r.ve - v < dTol)
            add(u, r.vs, 4);
    }
    // Two entries here mean one per direction, u first, so adU[0] and adV[1] are the two opposite
    // ends. This relies on the u block running before the v block.
    if (bU && bV && n == 2)
        add(adU[0], adV[1], -1);
    *piCount = n;
    return 0;
}

// Offers three starts spread along a collapsed edge, where the free parameter does not move the
// point. Only the surface's own flags are read: 1 is the low end, 2 the high end, 3 both, and -1
// matches none. An edge collapsed in u takes precedence over one in v.
int ap_CheckPntOnPole(const NF_SURFACE* pzSrf, double u, double v, int* piCount, double adU[3], double adV[3])
{
    if (piCount == nullptr || pzSrf == nullptr || adU == nullptr || adV == nullptr)
        return Fail("ap_CheckPntOnPole", 1, "illegal inputs ( on_seamp == NULL )");
    const Range r = RangeOf(pzSrf);
    const double t = zbGetZeroTol();
    const int pu = pzSrf->upolflg, pv = pzSrf->vpolflg;
    *piCount = 0;
    static const double kSpread[3] = {0.9, 0.5, 0.1};
    if (((pu == 1 || pu == 3) && u - r.us < t) || ((pu == 2 || pu == 3) && r.ue - u < t)) {
        // For a v range of 0..2 the starts are v = 1.8, 1.0 and 0.2, while u stays as given.
        for (int i = 0; i < 3; ++i)
            adU[i] = u, adV[i] = (1.0 - kSpread[i]) * r.vs + kSpread[i] * r.ve;
        *piCount = 3;
    } else if (((pv == 1 || pv == 3) && v - r.vs < t) || ((pv == 2 || pv == 3) && r.ve - v < t)) {
        for (int i = 0; i < 3; ++i)
            adU[i] = (1.0 - kSpread[i]) * r.us + kSpread[i] * r.ue, adV[i] = v;
        *piCount = 3;
    }
    return 0;
}

// Retries from the seam alternatives first, then from the pole starts of whichever result is best
// by then. piChanged ends as 0 for no change, 1 for a seam gain and 2 when a pole start won, even
// after a seam gain.
int nfwMdPrpClSf(NF_WORK_SURF* pzWork, const double adPnt[3], double u, double v, double d, int* piChanged,
                 double adFoot[3], double* pdU, double* pdV, double* pdDist, int* piBoundary)
{
    static const char* const kName = "nfMdPrpClSf";
    if (piChanged == nullptr)
        return Fail(kName, 1, "illegal inputs ( b_modp == NULL )");
    *piChanged = 0;
    if (pzWork == nullptr || pzWork->srf == nullptr || adPnt == nullptr)
        return Fail(kName, 11, "illegal inputs ( pzWorkSurf == NULL )");
    const NF_SURFACE* pzSrf = pzWork->srf;
    const double dPnt = zbGetPntTol();
    // The caller passes no foot, so best.F stays zero until a retry replaces it.
    Result best;
    best.u = u, best.v = v, best.d = d;
    auto project = [&](double u0, double v0, Result& r) {
        // A search that stopped at its limit still gives a usable point.
        return nfwSfPrp1(pzWork, adPnt, u0, v0, r.F, &r.u, &r.v, &r.d, &r.b) > 0 ? 1 : 0;
    };
    double au[3], av[3];
    int n = 0;
    if (nfCheckPntOnSeam(pzSrf, u, v, zbGetZeroTol(), &n, au, av, nullptr) != 0)
        return Fail(kName, 6, "unknown error");
    for (int i = 0; i < n; ++i) {
        Result r;
        if (project(au[i], av[i], r) != 0)
            return Fail(kName, 7, "unknown error");
        // A seam retry must gain more than the point tolerance, so equal feet on both sides do not
        // flip the result. With a tolerance of 0.001 and d = 5, 4.9995 is refused and 4.99 taken.
        if (best.d - r.d > dPnt) {
            best = r;
            *piChanged = 1;
        }
    }
    if (ap_CheckPntOnPole(pzSrf, best.u, best.v, &n, au, av) != 0)
        return Fail(kName, 6, "unknown error");
    for (int i = 0; i < n; ++i) {
        Result r;
        if (project(au[i], av[i], r) != 0)
            return Fail(kName, 7, "unknown error");
        // Unlike the seam pass, any smaller distance wins here.
        if (r.d < best.d) {
            best = r;
            *piChanged = 2;
        }
    }
    // Without a change the outputs stay untouched, so the caller keeps its own values.
    if (*piChanged != 0) {
        Copy3(adFoot, best.F);
        Put(pdU, best.u);
        Put(pdV, best.v);
        Put(pdDist, best.d);
        Put(piBoundary, best.b);
    }
    return 0;
}

int nfMdPrpClSf(NF_SURFACE* pzSrf, const double adPnt[3], double u, double v, double d, int* piChanged,
                double adFoot[3], double* pdU, double* pdV, double* pdDist, int* piBoundary)
{
    static const char* const kName = "nfMdPrpClSf";
    NF_WORK_SURF zWork;
    nfwInitWorkSurf(pzSrf, &zWork);
    if (nfwMdPrpClSf(&zWork, adPnt, u, v, d, piChanged, adFoot, pdU, pdV, pdDist, piBoundary) != 0) {
        nfwFreeWorkSurf(&zWork);
        return Fail(kName, 1, "err in nfwMdPrpClSf()");
    }
    // The transfer must precede the free, which would otherwise release what the projections
    // built. Its result is checked only after the free, so a failure still releases the work
    // surface.
    const int iMove = pzSrf != nullptr ? nfwTransferCache(&zWork, pzSrf) : 0;
    nfwFreeWorkSurf(&zWork);
    if (iMove != 0)
        return Fail(kName, 2, "err in nfwTransferCache()");
    return 0;
}

} // extern "C"
