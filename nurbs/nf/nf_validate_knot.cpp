#include "nurbs/nf/nf_validate_knot.h"

#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_construct.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <vector>

namespace {

int Fail(int iCode, const char* acText)
{
    erPush("st_ValidateKnot", static_cast<uint32_t>(iCode), acText);
    return iCode;
}

// Indices of the knot copies to drop in one direction (the first copy of
// each inner run of k equal knots); false for a run longer than k.
bool Drops(const std::vector<double>& vKnot, int32_t k, double dTol, std::vector<int32_t>* pv)
{
    const int32_t n = static_cast<int32_t>(vKnot.size());
    for (int32_t i = k; i < n - k;) {
        int32_t j = i + 1;
        while (j < n - k && std::fabs(vKnot[j] - vKnot[i]) <= dTol)
            ++j;
        const int32_t nRun = j - i;
        if (nRun > k)
            return false;
        if (nRun == k)
            pv->push_back(i);
        i = j;
    }
    return true;
}

} // namespace

extern "C" int st_ValidateKnot(const ZB_TOL* pzTol, const NF_SURFACE* pzSurface, int32_t* piChanged,
                               NF_SURFACE** ppzSurface)
{
    if (pzTol == nullptr || pzSurface == nullptr || piChanged == nullptr || ppzSurface == nullptr)
        return Fail(1, "NULL pointer");
    *piChanged = 0;
    const int32_t ku = pzSurface->uord, kv = pzSurface->vord, nu = pzSurface->ucpnt, nv = pzSurface->vcpnt;
    std::vector<double> vU, vV, vP;
    try {
        vU.assign(static_cast<size_t>(nu + ku), 0.0);
        vV.assign(static_cast<size_t>(nv + kv), 0.0);
        vP.assign(4 * static_cast<size_t>(nu) * static_cast<size_t>(nv), 0.0);
    } catch (const std::bad_alloc&) {
        return Fail(3, "calloc");
    }
    if (nfGetDbl(pzSurface, vP.data(), vU.data(), vV.data()) != 0)
        return Fail(4, "nfGetDbl");
    std::vector<int32_t> vDropU, vDropV;
    if (!Drops(vU, ku, pzTol->undflw, &vDropU) || !Drops(vV, kv, pzTol->undflw, &vDropV))
        return Fail(2, "Multiplicity is more than the order");
    if (vDropU.empty() && vDropV.empty())
        return 0;
    // Knot copy at index a goes with control row a - 1 (poles run v fastest).
    std::vector<bool> bKeepU(static_cast<size_t>(nu), true), bKeepV(static_cast<size_t>(nv), true);
    std::vector<double> vNewU, vNewV, vNewP;
    for (int32_t a : vDropU)
        bKeepU[static_cast<size_t>(a - 1)] = false;
    for (int32_t a : vDropV)
        bKeepV[static_cast<size_t>(a - 1)] = false;
    for (int32_t i = 0; i < nu + ku; ++i)
        if (std::find(vDropU.begin(), vDropU.end(), i) == vDropU.end())
            vNewU.push_back(vU[i]);
    for (int32_t j = 0; j < nv + kv; ++j)
        if (std::find(vDropV.begin(), vDropV.end(), j) == vDropV.end())
            vNewV.push_back(vV[j]);
    for (int32_t i = 0; i < nu; ++i)
        for (int32_t j = 0; j < nv; ++j)
            if (bKeepU[i] && bKeepV[j])
                vNewP.insert(vNewP.end(), vP.begin() + 4 * (static_cast<size_t>(i) * nv + j),
                             vP.begin() + 4 * (static_cast<size_t>(i) * nv + j) + 4);
    const int32_t nNewU = nu - static_cast<int32_t>(vDropU.size()), nNewV = nv - static_cast<int32_t>(vDropV.size());
    NF_SURFACE* pzNew = nullptr;
    if (nfStNURB(ku, kv, nNewU, nNewV, vNewP.data(), vNewU.data(), vNewV.data(), &pzNew) != 0)
        return Fail(5, "nfStNURB");
    pzNew->uratflg = pzSurface->uratflg;
    pzNew->vratflg = pzSurface->vratflg;
    pzNew->uclsflg = pzSurface->uclsflg;
    pzNew->vclsflg = pzSurface->vclsflg;
    pzNew->upolflg = pzSurface->upolflg;
    pzNew->vpolflg = pzSurface->vpolflg;
    *ppzSurface = pzNew;
    *piChanged = 1;
    return 0;
}
