/*
 * Extends a surface past the ends of a parameter direction whose end spans are too narrow, and
 * later trims the added patches off again. The two driver functions work on their own copy and run
 * a fixed series of tries, each starting from the result of the one before. A try finds the narrow
 * spans, st_ExtendMeasured merges them into areas with centers, and st_ExtendSurfaceAtEdge turns
 * their deficits into extension lengths. The added-patch flags link the two halves: the caller
 * keeps them with the extended and the old surface and passes all of them to
 * st_TrimAdditionalPatch.
 */
#include "vuq_cleaner/face_surface_repair/st_NarrowPatchExtend.h"

#include "gr_geometry/extension_vertex/gr_Holders.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_element/brep_edit/face_geometry/ax_TrimSurfaceByParameter.h"
#include "vuq_geometry/check/extension/gm_ExtendSurface.h"
#include "vuq_geometry/interface/fitting/gm_SfPrp1.h"
#include "vuq_geometry/interface/query/curve/ax_cvprp0.h"
#include "vuq_geometry/interface/query/surface/gm_GetNbfCorner.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/nf/nf_eval.h"
#include "nurbs/zb/zb_record.h"

#include <vector>

namespace {

// An error raised inside a guarded body leaves the function as the return code
// ST_NARROW_RC_FAILED. The bodies can therefore raise at any depth and leave the freeing of
// surfaces and curves to their holders.
#define ST_GUARD(name, ...) KXU_GUARD_RC((name), static_cast<int>(ST_NARROW_RC_FAILED), __VA_ARGS__)

// Further arguments of the extension: ratio limit, always a planar patch,
// (ignored), no analytic extension.
constexpr double kExtendRatio = 0.1;
constexpr int kExtendMode = 2;

// Never returns null: a failed copy raises. The caller owns the result, either in a holder or as
// its own output.
NF_SURFACE* st_Copy(const NF_SURFACE* pzNbf)
{
    NF_SURFACE* pz = nullptr;
    if (nfCpyNbf(pzNbf, &pz) != 0 || pz == nullptr)
        AX_RAISE("nfCpyNbf");
    return pz;
}

// Takes ownership of pzNew and frees the surface held so far, so pointers to the old working
// surface are dead afterwards.
void st_Replace(grh::SurfaceHolder& zWork, NF_SURFACE* pzNew)
{
    nfFreNbf(&zWork.p);
    zWork.p = pzNew;
}

// The measured areas handed to the extension; its flag and surface copied
// out.
void st_ExtendMeasured(const double adTol[3], double x, int eUV, const StNarrowList& lstNarrow,
                       const StPatchWidthMap& mapWidth, const NF_SURFACE* pzNbf, unsigned char* pbExtended,
                       unsigned char abAdded[2], NF_SURFACE** ppzNbfNew)
{
    // Areas and centers come from the same merge and belong together: the center map is keyed by
    // area, and the extension raises for an area it can't find there.
    StNarrowAreaList lstArea;
    StNarrowCenterMap mapCenter;
    if (st_MergeNarrowPatchAreaToMove(x, ST_AREA_SURFACE_MODE, lstNarrow, mapWidth, lstArea, mapCenter) != 0)
        AX_RAISE("st_MergeNarrowPatchAreaToMove");
    // The flag is collected locally and passed on only after the extension has succeeded, so a
    // raise here leaves the caller's *pbExtended as it was.
    unsigned char bExtended = 0;
    grh::SurfaceHolder zNew;
    if (st_ExtendSurfaceAtEdge(adTol, x, eUV, mapWidth, lstArea, mapCenter, pzNbf, &bExtended, abAdded, &zNew.p) !=
        0)
        AX_RAISE("st_ExtendSurfaceAtEdge");
    *pbExtended = bExtended;
    // A flag without a surface is passed on as it is, with *ppzNbfNew untouched; st_ExtendInTurn
    // recognises that pair and logs it.
    if (bExtended && zNew.p != nullptr)
        *ppzNbfNew = zNew.Release();
}

// The extensions tried in turn on a copy of the surface; one that fails, or
// reports an extension without a surface, is logged and passed over. The
// flags of the spans added at each end go out per direction.
template <class Try>
NF_SURFACE* st_ExtendInTurn(const char* acName, const char* acWorker, const NF_SURFACE* pzNbf, int nTry,
                            unsigned char abAddedU[2], unsigned char abAddedV[2], Try fTry)
{
    // The input surface is only read. Tries replace this copy, so there is a surface to hand out
    // even when every try fails or finds nothing.
    grh::SurfaceHolder zWork;
    zWork.p = st_Copy(pzNbf);
    // Indexed by NF_U and NF_V directly, which therefore have to be 0 and 1. It starts at zero
    // because a try that finds nothing narrow doesn't write its flags.
    unsigned char aabAdded[2][2] = {{0, 0}, {0, 0}};
    for (int q = 0; q < nTry; ++q) {
        unsigned char bExtended = 0;
        grh::SurfaceHolder zNew;
        // The surface goes into a fresh holder for each try, so whatever a failed try left there
        // is freed and the next one starts from the last good state.
        if (const int iRc = fTry(q, zWork.p, &bExtended, aabAdded, &zNew.p)) {
            ax_Warn(acName, iRc, acWorker);
            continue;
        }
        if (!bExtended)
            continue;
        if (zNew.p != nullptr)
            st_Replace(zWork, zNew.Release());
        else
            ax_Warn(acName, 0, acWorker);
    }
    for (int k = 0; k < 2; ++k)
        abAddedU[k] = aabAdded[NF_U][k], abAddedV[k] = aabAdded[NF_V][k];
    return zWork.Release();
}

}  // namespace

int st_ExtendSurfaceAtEdge(const double adTol[3], double x, int eUV, const StPatchWidthMap& mapPatchWidth,
                           const StNarrowAreaList& lstArea, const StNarrowCenterMap& mapCenter,
                           const NF_SURFACE* pzNbf, unsigned char* pbExtended, unsigned char abAdded[2],
                           NF_SURFACE** ppzNbfNew)
{
    static const char* const acName = "st_ExtendSurfaceAtEdge";
    return ST_GUARD(acName, [&] {
        // Flag and pair are cleared before the remaining arguments are checked, so a refusal
        // further down still reports nothing extended.
        KXU_ASSERT(pbExtended != 0);
        KXU_ASSERT(abAdded != 0);
        *pbExtended = 0;
        abAdded[0] = abAdded[1] = 0;
        KXU_ASSERT(pzNbf != 0);
        KXU_ASSERT(ppzNbfNew != 0);
        st_CheckNarrowDirection(eUV);
        if (lstArea.empty())
            return 0;
        // Counts distinct knots, so the spans run from 0 to nKnot - 2: the knots 0, 0.3, 0.6, 1
        // give nKnot = 4 and the last span 2.
        int32_t nKnot = static_cast<int32_t>(st_GetNarrowKnots(adTol, pzNbf, eUV).size());
        // -1 means no extension at that end. A real amount is above adTol[0], so the sign alone
        // tells the two apart.
        double dStart = -1.0, dEnd = -1.0;
        for (const StNarrowArea& zArea : lstArea) {
            const StNarrowCenterMap::const_iterator itCenter = mapCenter.find(zArea);
            if (!(itCenter != mapCenter.end()))
                KXU_THROW("itCenter != mapCenter.end()");
            const int32_t c = itCenter->second;
            // The sum runs on from the start block into the end block. With spans 0 to 2 in one
            // area, center 1 and a deficit of 0.05 each, dStart becomes 0.10 and dEnd 0.15. An
            // area touching only the end counts just the spans after its center.
            double dSum = 0.0;
            if (zArea.first == 0) {
                // The center's own deficit belongs to the start side; the end side begins at c +
                // 1, matching the split of an area into a lower and an upper part.
                for (int32_t i = 0; i <= c; ++i)
                    dSum += st_GetDistanceToMove(adTol, x, mapPatchWidth, i);
                if (dSum > adTol[0])
                    dStart = dSum;
            }
            // An area over every span takes all its deficits at the end.
            if (zArea.second == nKnot - 2) {
                for (int32_t i = c + 1; i <= zArea.second; ++i)
                    dSum += st_GetDistanceToMove(adTol, x, mapPatchWidth, i);
                if (dSum > adTol[0])
                    dEnd = dSum;
            }
        }
        if (dStart < 0.0 && dEnd < 0.0)
            return 0;
        grh::SurfaceHolder zWork;
        zWork.p = st_Copy(pzNbf);
        // Side numbers of gm_ExtendSurface3: 1 and 2 are the start and end of u, 3 and 4 those of
        // v. The start comes first, so the end is extended on the surface that already has its new
        // start.
        const struct {
            double dAmount;
            int iSide;
        } azEnd[2] = {{dStart, eUV == NF_U ? 1 : 3}, {dEnd, eUV == NF_U ? 2 : 4}};
        for (int k = 0; k < 2; ++k) {
            if (azEnd[k].dAmount < 0.0)
                continue;
            int bPlanarAdded = 0, bFolded = 0;
            grh::SurfaceHolder zNew;
            // With x = 0.06 and a deficit of 0.05 the length is 0.12 + 0.06 = 0.18. The added
            // strip is thus wider than 2 x, and more than covers the missing width.
            if (const int iRc = gm_ExtendSurface3(adTol, zWork.p, azEnd[k].iSide, 2.0 * x + 1.2 * azEnd[k].dAmount,
                                                  kExtendRatio, kExtendMode, 1, 0, &zNew.p, &bPlanarAdded, &bFolded,
                                                  nullptr, nullptr)) {
                ax_Warn(acName, iRc, "gm_ExtendSurface3");
                continue;
            }
            if (zNew.p == nullptr)
                continue;
            st_Replace(zWork, zNew.Release());
            *pbExtended = 1;
            if (bPlanarAdded) {
                // A planar patch doesn't have to bring a new distinct knot, so the knots are
                // counted again. Only a grown count sets the flag, because the trim later cuts at
                // the knot next to the end. nKnot is updated so that the end is compared with the
                // surface after the start extension.
                const int32_t n = static_cast<int32_t>(st_GetNarrowKnots(adTol, zWork.p, eUV).size());
                if (n > nKnot)
                    abAdded[k] = 1;
                nKnot = n;
            }
        }
        // When both ends failed, the working copy is freed by its holder and the caller gets no
        // surface, only *pbExtended 0.
        if (*pbExtended)
            *ppzNbfNew = zWork.Release();
        return 0;
    });
}

int st_ExtendSurfAtEndPoint(const double adTol[3], double x, int eUV, const NF_SURFACE* pzNbf,
                            unsigned char* pbExtended, unsigned char abAdded[2], NF_SURFACE** ppzNbfNew)
{
    return ST_GUARD("st_ExtendSurfAtEndPoint", [&] {
        KXU_ASSERT(pzNbf != 0);
        KXU_ASSERT(ppzNbfNew != 0);
        KXU_ASSERT(pbExtended != 0);
        KXU_ASSERT(abAdded != 0);
        st_CheckNarrowDirection(eUV);
        int nNarrow = 0;
        StNarrowList lstNarrow;
        if (st_CheckTotallyNarrowPatchIn1Dir(adTol, x, eUV, pzNbf, &nNarrow, lstNarrow) != 0)
            AX_RAISE("st_CheckTotallyNarrowPatchIn1Dir");
        // abAdded is left as the caller set it, so the caller has to initialise the pair.
        if (nNarrow == 0) {
            *pbExtended = 0;
            return 0;
        }
        // The list only names the narrow spans; the widths come from this map. Taking each span at
        // its thinnest makes the deficit large enough for the other knot lines too.
        StPatchWidthMap mapMinimumPatchWidth;
        if (st_CreateMinPatchWidthMap(adTol, eUV, pzNbf, mapMinimumPatchWidth) != 0)
            AX_RAISE("st_CreateMinPatchWidthMap");
        st_ExtendMeasured(adTol, x, eUV, lstNarrow, mapMinimumPatchWidth, pzNbf, pbExtended, abAdded, ppzNbfNew);
        return 0;
    });
}

int st_ExtendSurfTotallyAtEndPoint(const double adTol[3], double x, const NF_SURFACE* pzNbf, NF_SURFACE** ppzNbfNew,
                                   unsigned char abAddedU[2], unsigned char abAddedV[2])
{
    static const char* const acName = "st_ExtendSurfTotallyAtEndPoint";
    return ST_GUARD(acName, [&] {
        KXU_ASSERT(pzNbf != 0);
        KXU_ASSERT(ppzNbfNew != 0);
        KXU_ASSERT(abAddedU != 0);
        KXU_ASSERT(abAddedV != 0);
        *ppzNbfNew = st_ExtendInTurn(acName, "st_ExtendSurfAtEndPoint", pzNbf, 2, abAddedU, abAddedV,
                                     [&](int q, const NF_SURFACE* pzWork, unsigned char* pbExtended,
                                         unsigned char abAdded[2][2], NF_SURFACE** ppzNew) {
                                         // The v try measures the surface after the u extension,
                                         // so its widths include any patch added in u.
                                         const int eUV = q == 0 ? NF_U : NF_V;
                                         return st_ExtendSurfAtEndPoint(adTol, x, eUV, pzWork, pbExtended,
                                                                        abAdded[eUV], ppzNew);
                                     });
        return 0;
    });
}

int st_ExtendSurfPartiallyAtEndPointIn1Dir(const double adTol[3], double x, int eUV, double dParam,
                                           const NF_SURFACE* pzNbf, unsigned char* pbExtended,
                                           unsigned char abAdded[2], NF_SURFACE** ppzNbfNew)
{
    return ST_GUARD("st_ExtendSurfPartiallyAtEndPointIn1Dir", [&] {
        KXU_ASSERT(pzNbf != 0);
        KXU_ASSERT(pbExtended != 0);
        KXU_ASSERT(ppzNbfNew != 0);
        KXU_ASSERT(abAdded != 0);
        st_CheckNarrowDirection(eUV);
        // Compared exactly: dParam is a choice between two boundaries, not a measured parameter,
        // and 0.5 or 0.999999 raises.
        const bool index0 = dParam == 0.0, index1 = dParam == 1.0;
        if (!((index0) || (index1)))
            KXU_THROW("(index == 0) || (index == 1)");
        int nNarrow = 0;
        StNarrowList lstNarrow;
        StPatchWidthMap mapPatchWidth;
        // The iso-line of the other direction runs along eUV.
        if (st_CheckShortSegmentOnIsoCurve(adTol, x, 1 - eUV, dParam, pzNbf, &nNarrow, lstNarrow, mapPatchWidth) != 0)
            AX_RAISE("st_CheckShortSegmentOnIsoCurve");
        if (nNarrow == 0) {
            *pbExtended = 0;
            return 0;
        }
        st_ExtendMeasured(adTol, x, eUV, lstNarrow, mapPatchWidth, pzNbf, pbExtended, abAdded, ppzNbfNew);
        return 0;
    });
}

int st_ExtendSurfPartiallyAtEndPoint(const double adTol[3], double x, const NF_SURFACE* pzNbf,
                                     NF_SURFACE** ppzNbfNew, unsigned char abAddedU[2], unsigned char abAddedV[2])
{
    static const char* const acName = "st_ExtendSurfPartiallyAtEndPoint";
    return ST_GUARD(acName, [&] {
        KXU_ASSERT(pzNbf != 0);
        KXU_ASSERT(ppzNbfNew != 0);
        KXU_ASSERT(abAddedU != 0);
        KXU_ASSERT(abAddedV != 0);
        // Each row is the direction to widen and the boundary value of the other parameter. (NF_U,
        // 1.0) measures the u spans along v = 1.
        const struct {
            int eUV;
            double dParam;
        } azTry[4] = {{NF_U, 0.0}, {NF_U, 1.0}, {NF_V, 0.0}, {NF_V, 1.0}};
        *ppzNbfNew = st_ExtendInTurn(acName, "st_ExtendSurfPartiallyAtEndPointIn1Dir", pzNbf, 4, abAddedU, abAddedV,
                                     [&](int q, const NF_SURFACE* pzWork, unsigned char* pbExtended,
                                         unsigned char abAdded[2][2], NF_SURFACE** ppzNew) {
                                         return st_ExtendSurfPartiallyAtEndPointIn1Dir(
                                             adTol, x, azTry[q].eUV, azTry[q].dParam, pzWork, pbExtended,
                                             abAdded[azTry[q].eUV], ppzNew);
                                     });
        return 0;
    });
}

int st_TrimAdditionalPatch(const double adTol[3], const unsigned char abAddedU[2], const unsigned char abAddedV[2],
                           const NF_SURFACE* pzExtended, const NF_SURFACE* pzOld, NF_SURFACE** ppzNbfNew)
{
    return ST_GUARD("st_TrimAdditionalPatch", [&] {
        KXU_ASSERT(abAddedU != 0);
        KXU_ASSERT(abAddedV != 0);
        KXU_ASSERT(pzExtended != 0);
        KXU_ASSERT(ppzNbfNew != 0);
        // pzOld is checked only after this return, so it may be null when no flag is set.
        if (!abAddedU[0] && !abAddedU[1] && !abAddedV[0] && !abAddedV[1]) {
            *ppzNbfNew = st_Copy(pzExtended);
            return 0;
        }
        KXU_ASSERT(pzOld != 0);
        const std::vector<double> U = st_GetNarrowKnots(adTol, pzExtended, NF_U), V = st_GetNarrowKnots(adTol, pzExtended, NF_V);
        const size_t nKnotU = U.size(), nKnotV = V.size();
        KXU_ASSERT(nKnotU >= 2);
        KXU_ASSERT(nKnotV >= 2);
        double aadCorner[4][3];
        if (gm_GetNbfCorner(pzOld, aadCorner) != 0)
            AX_RAISE("gm_GetNbfCorner");
        // Starting parameters for projecting the old corners, in the order (start, start), (end,
        // start), (start, end), (end, end) of u and v. aadCorner has to be in the same order,
        // since the index pairs below pick both by one number: 0 and 2 lie on the u start, 2 and 3
        // on the v end.
        const double aadUv[4][2] = {
            {U.front(), V.front()}, {U.back(), V.front()}, {U.front(), V.back()}, {U.back(), V.back()}};
        // The full range is the default; each side moves in by one span at most, and a side whose
        // check fails keeps its patch.
        double u0 = U.front(), u1 = U.back(), v0 = V.front(), v1 = V.back();
        // Both old corners on the side must stay on the kept part.
        auto Keeps = [&](int a, int b, int eUV, double t, int iSide) {
            for (int k : {a, b}) {
                unsigned char bValid = 0;
                if (st_ValidateTrimParameter(adTol, pzExtended, aadUv[k], aadCorner[k], eUV, t, iSide, &bValid) != 0)
                    AX_RAISE("st_ValidateTrimParameter");
                if (!bValid)
                    return false;
            }
            return true;
        };
        // A direction of one span keeps it: trimming both ends would leave
        // nothing.
        if (abAddedU[0] && nKnotU > 2 && Keeps(0, 2, NF_U, U[1], 0))
            u0 = U[1];
        // The comparison with u0 keeps the range from collapsing: for the knots 0, 0.5, 1 with
        // both flags set, a trimmed start gives u0 = 0.5, and the end knot 0.5 is then refused.
        if (abAddedU[1] && nKnotU > 2 && U[nKnotU - 2] > u0 && Keeps(1, 3, NF_U, U[nKnotU - 2], 1))
            u1 = U[nKnotU - 2];
        if (abAddedV[0] && nKnotV > 2 && Keeps(0, 1, NF_V, V[1], 0))
            v0 = V[1];
        if (abAddedV[1] && nKnotV > 2 && V[nKnotV - 2] > v0 && Keeps(2, 3, NF_V, V[nKnotV - 2], 1))
            v1 = V[nKnotV - 2];
        NF_SURFACE* pzNew = nullptr;
        if (ax_GetTrimmedSurface(adTol, pzExtended, u0, u1, v0, v1, &pzNew) != 0 || pzNew == nullptr)
            AX_RAISE("ax_GetTrimmedSurface");
        *ppzNbfNew = pzNew;
        return 0;
    });
}

int st_ValidateTrimParameter(const double adTol[3], const NF_SURFACE* pzNbf, const double adUv[2],
                             const double adPoint[3], int eUV, double t, int iSide, unsigned char* pbValid)
{
    return ST_GUARD("st_ValidateTrimParameter", [&] {
        // The answer starts at 1 and counts only together with return code 0, since a failing
        // projection leaves it there.
        KXU_ASSERT(pbValid != 0);
        *pbValid = 1;
        KXU_ASSERT(pzNbf != 0);
        st_CheckNarrowDirection(eUV);
        double u = adUv[0], v = adUv[1];
        if (gm_SfPrp1(pzNbf, adPoint, adUv[0], adUv[1], nullptr, &u, &v, nullptr, nullptr) != 0)
            AX_RAISE("gm_SfPrp1");
        const double p = eUV == NF_U ? u : v;
        // The parameter test is the cheap one and settles most clear cases. For iSide 0, t = 0.2
        // and adTol[1] = 0.001, a corner at 0.1995 passes here, while one at 0.15 goes on to the
        // distance test.
        if (iSide == 0 ? p >= t - adTol[1] : p <= t + adTol[1])
            return 0;
        *pbValid = 0;
        // A corner can lie beyond t in parameter and still be practically on the cut in space,
        // where the surface is short in that direction. The distance to the iso-curve at t decides
        // such cases.
        grh::CurveHolder zIso;
        if (st_GetIsoCurve(pzNbf, eUV, t, &zIso.p) != 0 || zIso.p == nullptr)
            AX_RAISE("st_GetIsoCurve");
        double d = 0.0;
        if (ax_cvprp0(adTol, adTol[2], zIso.p, adPoint, nullptr, nullptr, &d) != 0)
            AX_RAISE("ax_cvprp0");
        if (d < adTol[2])
            *pbValid = 1;
        return 0;
    });
}
