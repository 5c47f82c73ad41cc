/*
 * Rearranges a surface's control net and knots to swap or reverse its parameters. Type 0 is a
 * plain copy; the others read the net and knots into work arrays, permute the points, mirror the
 * knots of each reversed direction and build a new surface with nfStNURB. The output pointer must
 * be null on entry and is set only after the new surface exists.
 */
#include "nurbs/construction/nfCgUvNf.h"

#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_internal.h"
#include "nurbs/zb/zb_record.h"

#include <vector>

namespace {

int Fail(int iCode, const char* acText)
{
    erPush("nfCgUvNf", static_cast<uint32_t>(iCode), acText);
    return iCode;
}

// Reads the knots backwards while taking 1 - k, so they stay in rising order: 0, 0, 0.3, 1, 1
// becomes 0, 0, 0.7, 1, 1. A range other than [0, 1] would be moved, [0, 2] to [-1, 1].
void Mirror(std::vector<double>& v)
{
    const size_t n = v.size();
    std::vector<double> w(n);
    for (size_t k = 0; k < n; ++k)
        w[k] = 1.0 - v[n - 1 - k];
    v.swap(w);
}

} // namespace

extern "C" int nfCgUvNf(const ZB_TOL* /*pzTol*/, int iType, const NF_SURFACE* pzSurface, NF_SURFACE** ppzNew)
{
    if (pzSurface == nullptr)
        return Fail(1, "illegal inputs ( srfp == NULL )");
    if (ppzNew == nullptr || *ppzNew != nullptr)
        return Fail(2, "illegal inputs ( srfpp != NULL )");
    if (iType == 0) {
        NF_SURFACE* pz = nullptr;
        if (nfCpyNbf(pzSurface, &pz) != 0 || pz == nullptr)
            return Fail(3, "err in nfCpyNbf()");
        *ppzNew = pz;
        return 0;
    }
    if (iType < 0 || iType > 7)
        return Fail(4, "illegal change type");
    // Indexed by iType. The reversals belong to the new directions, after the swap.
    static const bool kSwap[8] = {false, true, true, false, false, true, true, false};
    static const bool kRevU[8] = {false, false, true, true, true, true, false, false};
    static const bool kRevV[8] = {false, false, false, false, true, true, true, true};
    const bool bSwap = kSwap[iType], bRevU = kRevU[iType], bRevV = kRevV[iType];
    const int32_t ku = pzSurface->uord, kv = pzSurface->vord, nu = pzSurface->ucpnt, nv = pzSurface->vcpnt;
    std::vector<double> vU, vV, vP, vQ;
    if (!zb::Resize(vU, static_cast<size_t>(nu + ku)) || !zb::Resize(vV, static_cast<size_t>(nv + kv)) ||
        !zb::Resize(vP, 4 * static_cast<size_t>(nu) * nv) || !zb::Resize(vQ, 4 * static_cast<size_t>(nu) * nv))
        return Fail(5, "can not allocate work area");
    if (nfGetDbl(pzSurface, vP.data(), vU.data(), vV.data()) != 0)
        return Fail(5, "can not allocate work area");
    // New directions and their sizes.
    const int32_t kNu = bSwap ? kv : ku, kNv = bSwap ? ku : kv, mu = bSwap ? nv : nu, mv = bSwap ? nu : nv;
    // References, not copies: Mirror below then works on the knots under their new direction.
    std::vector<double>& vNewU = bSwap ? vV : vU;
    std::vector<double>& vNewV = bSwap ? vU : vV;
    for (int32_t i = 0; i < mu; ++i) {
        // For type 2 the new point (0, j) has a = nv - 1 and b = j, so it is the old point (j, nv
        // - 1).
        const int32_t a = bRevU ? mu - 1 - i : i;
        for (int32_t j = 0; j < mv; ++j) {
            const int32_t b = bRevV ? mv - 1 - j : j;
            // Old (u, v) index of the new point (i, j); [u][v][4], v fastest.
            const int32_t iu = bSwap ? b : a, iv = bSwap ? a : b;
            // The row length is nv in the old net but mv in the new one; they differ when a swap
            // meets unequal counts.
            const double* p = vP.data() + 4 * (static_cast<size_t>(iu) * nv + iv);
            double* q = vQ.data() + 4 * (static_cast<size_t>(i) * mv + j);
            for (int c = 0; c < 4; ++c)
                q[c] = p[c];
        }
    }
    if (bRevU)
        Mirror(vNewU);
    if (bRevV)
        Mirror(vNewV);
    NF_SURFACE* pz = nullptr;
    if (nfStNURB(kNu, kNv, mu, mv, vQ.data(), vNewU.data(), vNewV.data(), &pz) != 0 || pz == nullptr)
        return Fail(6, "err in nfStNURB()");
    *ppzNew = pz;
    return 0;
}
