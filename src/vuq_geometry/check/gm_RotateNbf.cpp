#include "vuq_geometry/check/gm_RotateNbf.h"

#include "vuq_access/element_access/geometry_topology/ac_SetNbfData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_geometry/interface/query/tolerances/gm_ThreadTolerances.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "nurbs/ac/ac_surface.h"
#include "nurbs/nf/nf_insert.h"
#include "nurbs/nf/nf_split.h"
#include "nurbs/nf/nf_terminal.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"

#include <cmath>
#include <cstddef>
#include <vector>

namespace {

const char* const NAME = "gm_RotateNbf";

struct Owned {
    NF_SURFACE* p = nullptr;
    ~Owned()
    {
        if (p != nullptr)
            nfFreNbf(&p);
    }
    NF_SURFACE* Release()
    {
        NF_SURFACE* q = p;
        p = nullptr;
        return q;
    }
};

const double* Cpnt(const NF_SURFACE* pz, int32_t i, int32_t j)
{
    return pz->cpnt + (static_cast<std::size_t>(i) + static_cast<std::size_t>(j) * pz->ucpnt) * 4;
}

// The ratio of the weights of the last column to the first, when both
// columns hold the same points; the closed net joins there.
bool ClosingRatio(const ZB_TOL& zTol, const NF_SURFACE* pz, double* pdRatio)
{
    const int32_t n = pz->ucpnt;
    double dRatio = 0.0;
    for (int32_t j = 0; j < pz->vcpnt; ++j) {
        const double* a = Cpnt(pz, 0, j);
        const double* b = Cpnt(pz, n - 1, j);
        if (!(a[3] > 0.0) || !(b[3] > 0.0))
            return false;
        double d2 = 0.0;
        for (int k = 0; k < 3; ++k) {
            const double d = a[k] / a[3] - b[k] / b[3];
            d2 += d * d;
        }
        if (std::sqrt(d2) > zTol.pnttol)
            return false;
        const double r = b[3] / a[3];
        if (j == 0)
            dRatio = r;
        else if (std::fabs(r - dRatio) > 1e-12 * dRatio)
            return false;
    }
    *pdRatio = dRatio;
    return true;
}

bool IsClamped(const NF_SURFACE* pz)
{
    const int32_t k = pz->uord, n = pz->ucpnt;
    for (int32_t i = 1; i < k; ++i)
        if (pz->uknot[i] != pz->uknot[0] || pz->uknot[n + i] != pz->uknot[n])
            return false;
    return true;
}

// Restarts a surface closed in u at t, which must lie strictly inside the
// range: t is raised to multiplicity order - 1, so the net passes through
// one column there; the columns from t to the end come first, those from
// the start to t follow, shifted by one period in the knots. The geometry
// stays exactly; only the parameter origin moves.
int RestartInU(const ZB_TOL& zTol, double t, const NF_SURFACE* pzIn, NF_SURFACE** ppzOut)
{
    Owned zCopy, zClamped, zInserted;
    const NF_SURFACE* pz = pzIn;
    if (!IsClamped(pzIn)) {
        // Unclamped (periodic) knots get full end multiplicity first, on a
        // copy: the input stays as it is.
        int32_t iChanged = 0;
        if (nfCpyNbf(pzIn, &zCopy.p) != 0 || nfMltTermKnt(zCopy.p, &iChanged, &zClamped.p) != 0)
            return ax_Fail(NAME, 21, "nfMltTermKnt");
        pz = zClamped.p != nullptr ? zClamped.p : zCopy.p;
    }
    const int32_t k = pz->uord, p = k - 1;
    int32_t n = pz->ucpnt;
    const double s = pz->uknot[p], e = pz->uknot[n];
    // A knot that t nearly meets is taken as the seam parameter itself.
    int32_t m = 0;
    for (int32_t i = k; i < n; ++i)
        if (std::fabs(pz->uknot[i] - t) <= zTol.undflw)
            t = pz->uknot[i];
    for (int32_t i = k; i < n; ++i)
        if (pz->uknot[i] == t)
            ++m;
    if (m < p) {
        const int32_t nCount = p - m;
        if (nfInsNts(&zTol, 0, 1, &t, &nCount, pz, &zInserted.p) != 0 || zInserted.p == nullptr)
            return ax_Fail(NAME, 21, "nfInsNts");
        pz = zInserted.p;
    }
    n = pz->ucpnt;
    const double* U = pz->uknot;
    int32_t j = -1;
    for (int32_t i = k; i < n && j < 0; ++i)
        if (U[i] == t)
            j = i;
    if (j < 1 || j + p > n)
        return ax_Fail(NAME, 21, "knot insertion");
    double dRatio = 1.0;
    if (!ClosingRatio(zTol, pz, &dRatio))
        return ax_Fail(NAME, 22, "the surface does not close in the direction");
    const double L = e - s;
    std::vector<double> vKnot;
    vKnot.reserve(static_cast<std::size_t>(n + k));
    vKnot.insert(vKnot.end(), static_cast<std::size_t>(k), t);
    for (int32_t i = j + p; i < n; ++i)
        vKnot.push_back(U[i]);
    vKnot.insert(vKnot.end(), static_cast<std::size_t>(p), e);
    for (int32_t i = k; i < j; ++i)
        vKnot.push_back(U[i] + L);
    vKnot.insert(vKnot.end(), static_cast<std::size_t>(k), t + L);
    if (static_cast<int32_t>(vKnot.size()) != n + k)
        return ax_Fail(NAME, 22, "join");
    const int32_t nv = pz->vcpnt;
    std::vector<double> vCpnt(static_cast<std::size_t>(n) * static_cast<std::size_t>(nv) * 4);
    for (int32_t c = 0; c < n; ++c) {
        // First the columns j-1 .. n-1, then 1 .. j-1 of the start piece,
        // whose weights are brought to those of the closing column.
        const bool bTail = c <= n - j;
        const int32_t iSrc = bTail ? j - 1 + c : c - (n - j + 1) + 1;
        const double f = bTail ? 1.0 : dRatio;
        for (int32_t r = 0; r < nv; ++r) {
            const double* a = Cpnt(pz, iSrc, r);
            double* b = vCpnt.data() + (static_cast<std::size_t>(r) + static_cast<std::size_t>(c) * nv) * 4;
            for (int q = 0; q < 4; ++q)
                b[q] = a[q] * f;
        }
    }
    if (nfStNURB(k, pz->vord, n, nv, vCpnt.data(), vKnot.data(), pz->vknot, ppzOut) != 0)
        return ax_Fail(NAME, 22, "nfStNURB");
    return 0;
}

} // namespace

int gm_RotateNbf(int iDir, double t, const NF_SURFACE* pzSurface, NF_SURFACE** ppzResult)
{
    if (ppzResult == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    *ppzResult = nullptr;
    if (pzSurface == nullptr || (iDir != 0 && iDir != 1))
        return ax_Fail(NAME, 1, "NULL pointer");
    double s = 0.0, e = 0.0;
    if (ac_GetNbfStartParam(pzSurface, iDir, &s) != 0)
        return ax_Fail(NAME, 11, "ac_GetNbfStartParam");
    if (ac_GetNbfEndParam(pzSurface, iDir, &e) != 0)
        return ax_Fail(NAME, 12, "ac_GetNbfEndParam");
    double adTol[3] = {0.0, 0.0, 0.0};
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(NAME, 13, "ax_GetTol");
    if (!(t >= s + adTol[1] && t <= e - adTol[1]))
        return ax_Fail(NAME, 14, "invalid input (rotation position)");
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    // Clamping an unclamped net reads the thread's tolerances.
    gmThreadTolerances zKeep;
    if (!zKeep.Set(adTol))
        return ax_Fail(NAME, 13, "nfSetTol");

    Owned zWork, zTurned, zResult;
    const NF_SURFACE* pzU = pzSurface;
    if (iDir == 1) {
        if (nfTrpNbf(pzSurface, &zWork.p) != 0)
            return ax_Fail(NAME, 22, "nfTrpNbf");
        pzU = zWork.p;
    }
    if (const int iRc = RestartInU(zTol, t, pzU, &zTurned.p); iRc != 0)
        return iRc;
    if (iDir == 1) {
        if (nfTrpNbf(zTurned.p, &zResult.p) != 0)
            return ax_Fail(NAME, 22, "nfTrpNbf");
    } else {
        zResult.p = zTurned.Release();
    }
    if (ax_NormalizeSurface(zResult.p) != 0)
        return ax_Fail(NAME, 30, "ax_NormalizeSurface");
    NF_SURFACE* pzOut = zResult.p;
    int iRot = -1;
    if (ac_GetNbfRotationParam(pzSurface, &iRot) != 0 || ac_SetNbfRotationParam(pzOut, iRot) != 0)
        return ax_Fail(NAME, 31, "st_CpyNbfFlags");
    pzOut->uclsflg = pzSurface->uclsflg;
    pzOut->vclsflg = pzSurface->vclsflg;
    pzOut->upolflg = pzSurface->upolflg;
    pzOut->vpolflg = pzSurface->vpolflg;
    pzOut->uratflg = pzSurface->uratflg;
    pzOut->vratflg = pzSurface->vratflg;
    // The geometry keeps its orientation, so its normal direction stays.
    pzOut->nrmdir = pzSurface->nrmdir;
    int iType = 0;
    if (ac_GetNbfType(pzSurface, &iType) != 0)
        return ax_Fail(NAME, 32, "ac_GetNbfType");
    if (ac_SetNbfType(pzOut, iType) != 0)
        return ax_Fail(NAME, 33, "ac_SetNbfType");
    *ppzResult = zResult.Release();
    return 0;
}
