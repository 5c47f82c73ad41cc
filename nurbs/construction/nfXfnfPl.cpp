/*
 * Rewrites a B-spline surface as one power-basis polynomial patch per pair of non-zero knot spans.
 * The knots are reduced to span indices, one conversion matrix is built for each u and v span, and
 * each patch is the product Mu P Mv^T, formed by two calls of the four-component matrix product.
 * The result is handed to the caller after the last patch is filled, and failures on the way are
 * logged and returned as codes.
 */
#include "nurbs/construction/nfXfnfPl.h"

#include "nurbs/construction/nwXcnfPl.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_forms.h"
#include "nurbs/zb/zb_internal.h"
#include "nurbs/zb/zb_record.h"

#include <cstddef>
#include <new>
#include <vector>

namespace {

int Push(const char* acName, int iCode, const char* acComment)
{
    erPush(acName, static_cast<uint32_t>(iCode), acComment);
    return iCode;
}

// Start indices of the non-zero spans; false when the knots decrease.
bool Spans(const double* T, int32_t nKnot, std::vector<int32_t>& v)
{
    // The negated >= refuses a NaN knot as well as a decreasing one; equal knots pass.
    for (int32_t i = 1; i < nKnot; ++i)
        if (!(T[i] >= T[i - 1]))
            return false;
    // The strict comparison drops repeated knots: 0 0 0 0.5 1 1 1 gives the indices 2 and 3. A
    // vector of equal knots gives no index and still returns true, so the caller has to test for
    // an empty list.
    for (int32_t i = 0; i + 1 < nKnot; ++i)
        if (T[i] < T[i + 1])
            v.push_back(i);
    return true;
}

// The span's conversion matrix with its rows reversed (row r the factors of
// s^(k-1-r)), each scalar entry spread over four components.
void ReversedMatrix4(const double* T, int32_t i, int32_t k, double* adOut)
{
    double M[ZB_MAXORD * ZB_MAXORD];
    st_SpanPowerMatrix(T, i, k, M);
    for (int32_t r = 0; r < k; ++r)
        for (int32_t j = 0; j < k; ++j)
            for (int q = 0; q < 4; ++q)
                adOut[4 * (r * k + j) + q] = M[j * k + (k - 1 - r)];
}

} // namespace

extern "C" {

// adOut must not overlap adIn: with 2 x 3 entries, index 1 is copied to index 2 before index 2 has
// been read.
void st_TransposeMtx(int32_t nRow, int32_t nCol, const double* adIn, int32_t* pnRowOut, int32_t* pnColOut,
                     double* adOut)
{
    for (int32_t r = 0; r < nRow; ++r)
        for (int32_t c = 0; c < nCol; ++c)
            adOut[c * nRow + r] = adIn[r * nCol + c];
    if (pnRowOut != nullptr)
        *pnRowOut = nCol;
    if (pnColOut != nullptr)
        *pnColOut = nRow;
}

int st_MtxPrd4(int32_t l, int32_t m, int32_t n, int iTransposed, const double* adA, const double* adB,
               double* adOut)
{
    for (int32_t i = 0; i < l; ++i) {
        for (int32_t j = 0; j < n; ++j) {
            double s[4] = {0, 0, 0, 0};
            for (int32_t x = 0; x < m; ++x)
                for (int q = 0; q < 4; ++q)
                    s[q] += adA[4 * (i * m + x) + q] * adB[4 * (j * m + x) + q];
            // With l = 4 and n = 3, entry (2, 1) goes to 6 when transposed and to 7 otherwise.
            double* o = adOut + 4 * (iTransposed ? j * l + i : i * n + j);
            for (int q = 0; q < 4; ++q)
                o[q] = s[q];
        }
    }
    return 0;
}

int nfSetCrvt(const NF_SURFACE* pzSurface)
{
    if (pzSurface == nullptr)
        return Push("nfSetCrvt", 1, "illegal inputs ( srfp == NULL )");
    if (pzSurface->plsurf == nullptr)
        return Push("nfSetCrvt", 11, "poly. surf data does not exist");
    return 0;
}

int nfXfnfPl(NF_SURFACE* pzSurface, NF_POLYSURFACE** ppzPoly)
{
    static const char* const kName = "nfXfnfPl";
    if (ppzPoly != nullptr)
        *ppzPoly = nullptr;
    if (pzSurface == nullptr || ppzPoly == nullptr || pzSurface->uknot == nullptr || pzSurface->vknot == nullptr ||
        pzSurface->cpnt == nullptr)
        return Push(kName, 1, "illegal inputs ( srfp == NULL )");
    zbMarkChanged(&pzSurface->chghdr);
    const int32_t ku = pzSurface->uord, kv = pzSurface->vord, nu = pzSurface->ucpnt, nv = pzSurface->vcpnt;
    // Needed before any matrix work, as ReversedMatrix4 has room for ZB_MAXORD squared entries.
    // The surface is already marked changed here, even if this or a later check fails.
    if (ku > ZB_MAXORD || kv > ZB_MAXORD)
        return Push(kName, 2, "u or v order exceeds ZB_MAXORD");
    if (ku < 1 || kv < 1 || nu < ku || nv < kv)
        return Push(kName, 1, "illegal inputs ( srfp == NULL )");
    std::vector<int32_t> vU, vV;
    try {
        if (!Spans(pzSurface->uknot, ku + nu, vU))
            return Push(kName, 31, "u knot vector disordered");
        if (!Spans(pzSurface->vknot, kv + nv, vV))
            return Push(kName, 32, "v knot vector disordered");
    } catch (const std::bad_alloc&) {
        return Push(kName, 3, "memory allocation error");
    }
    // A span outside the parameter range would read outside the net.
    if (vU.empty() || vV.empty() || vU.front() < ku - 1 || vU.back() >= nu || vV.front() < kv - 1 ||
        vV.back() >= nv)
        return Push(kName, 33, "terminal knot is not duplicated");
    const int32_t nus = static_cast<int32_t>(vU.size()), nvs = static_cast<int32_t>(vV.size());
    std::vector<double> vMu, vMv, vNet, vT;
    if (!zb::Resize(vMu, static_cast<size_t>(nus) * ku * ku * 4))
        return Push(kName, 4, "memory allocation error");
    if (!zb::Resize(vMv, static_cast<size_t>(nvs) * kv * kv * 4))
        return Push(kName, 5, "memory allocation error");
    if (!zb::Resize(vNet, static_cast<size_t>(ku) * kv * 4) || !zb::Resize(vT, static_cast<size_t>(ku) * kv * 4))
        return Push(kName, 6, "memory allocation error");
    // Nothing between a successful allocation and the hand-over returns, so pz needs no release; a
    // new failure exit in that stretch would have to free it.
    NF_POLYSURFACE* pz = nullptr;
    if (nfAlcSfP(nus, nvs, ku - 1, kv - 1, &pz) != 0 || pz == nullptr)
        return Push(kName, 14, "err in nfAlcNbf()");
    // Two zero flags mean non-rational and a single 1 means rational. Other pairs, such as 0 and
    // -1, are decided by the weights, and the scan stops at the first one that is not exactly 1.
    int iRat = 0;
    if (pzSurface->uratflg == 0 && pzSurface->vratflg == 0)
        iRat = 0;
    else if (pzSurface->uratflg == 1 || pzSurface->vratflg == 1)
        iRat = 1;
    else
        for (size_t x = 0; x < static_cast<size_t>(nu) * nv && iRat == 0; ++x)
            iRat = pzSurface->cpnt[4 * x + 3] != 1.0 ? 1 : 0;
    pz->uratflg = pz->vratflg = iRat;
    // Built once per span and shared by the patches along it: 3 by 2 spans need 5 matrices, not
    // 12.
    for (int32_t a = 0; a < nus; ++a)
        ReversedMatrix4(pzSurface->uknot, vU[a], ku, vMu.data() + static_cast<size_t>(a) * ku * ku * 4);
    for (int32_t b = 0; b < nvs; ++b)
        ReversedMatrix4(pzSurface->vknot, vV[b], kv, vMv.data() + static_cast<size_t>(b) * kv * kv * 4);
    for (int32_t b = 0; b < nvs; ++b) {
        const int32_t j = vV[b];
        for (int32_t a = 0; a < nus; ++a) {
            const int32_t i = vU[a];
            NF_POLYPATCH& p = pz->pch[a + static_cast<size_t>(b) * nus];
            p.ubgn = pzSurface->uknot[i], p.uend = pzSurface->uknot[i + 1];
            p.vbgn = pzSurface->vknot[j], p.vend = pzSurface->vknot[j + 1];
            // Net [u][v] of the patch; the surface stores u fastest.
            for (int32_t x = 0; x < ku; ++x)
                for (int32_t y = 0; y < kv; ++y) {
                    // Span i depends on control points i - ku + 1 to i, so ku = 4 and i = 4 read
                    // columns 1 to 4. The test of the first and last spans above keeps these
                    // indices inside the net, in v as well.
                    const double* c =
                        pzSurface->cpnt + 4 * ((static_cast<size_t>(j - kv + 1 + y)) * nu + (i - ku + 1 + x));
                    for (int q = 0; q < 4; ++q)
                        vNet[4 * (x * kv + y) + q] = c[q];
                }
            // T' = (P Mv^T)^T, then Mu T = Mu (T')^T.
            st_MtxPrd4(ku, kv, kv, 1, vNet.data(), vMv.data() + static_cast<size_t>(b) * kv * kv * 4, vT.data());
            // The second factor is read row against row, so vT has to be kv x ku, which is why the
            // first call writes its output transposed.
            st_MtxPrd4(ku, ku, kv, 0, vMu.data() + static_cast<size_t>(a) * ku * ku * 4, vT.data(), p.coef);
        }
    }
    *ppzPoly = pz;
    return 0;
}

} // extern "C"
