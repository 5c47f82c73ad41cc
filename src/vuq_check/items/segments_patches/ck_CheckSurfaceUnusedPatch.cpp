/*
 * Finds the knot spans of a trimmed surface that none of its faces reach, and records them as one
 * index list for U and one for V. For each face the UV box of its loops is collected and the spans
 * under it are marked as used; what stays unmarked is then filtered so that spans of zero width
 * are not reported. Use is tracked per direction and by box, not per patch: two faces on opposite
 * corners of a 2 by 2 net mark both spans in U and in V, so nothing is reported although two
 * patches are uncovered.
 */
#include "vuq_check/items/segments_patches/ck_CheckPatchUsageAndPole.h"

#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_check/framework/ck_ElementMustBeChecked.h"
#include "vuq_check/framework/records/surfaces/ck_ErrorRecordsOfSurfaces.h"
#include "vuq_check/framework/st_CheckArray.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_uv/ax_cluvmm.h"
#include "vuq_uv/ax_stfcpu.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/nw/nw_knot.h"
#include "nurbs/zb/zb_construct.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// Carries the tolerances and the growing box through the loop walk, whose callback takes a single
// integer. adTol points to the caller's array and must outlive the walk.
struct LoopBox {
    const double* adTol;
    double adBox[4]; // u-min, v-min, u-max, v-max
};

// Widens the shared box by the UV bounds of one loop. The result does not depend on the order of
// the loops.
int st_UpdateLoopRange(AX_ELEMENT* pzLoop, int64_t lData)
{
    LoopBox* pz = reinterpret_cast<LoopBox*>(lData);
    double ad[4];
    if (ax_CalculateUVMinMaxOfLoop(pz->adTol, pzLoop, ad) != 0)
        return ax_Fail("st_UpdateLoopRange", 11, "ax_CalculateUVMinMaxOfLoop");
    pz->adBox[0] = std::min(pz->adBox[0], ad[0]);
    pz->adBox[1] = std::min(pz->adBox[1], ad[1]);
    pz->adBox[2] = std::max(pz->adBox[2], ad[2]);
    pz->adBox[3] = std::max(pz->adBox[3], ad[3]);
    return 0;
}

// One used flag per knot span in u (avUsed[0]) and in v (avUsed[1]).
int st_GetTableUsedPatch(AX_ELEMENT* pzTSur, std::vector<char> avUsed[2])
{
    static const char* const NAME = "st_GetTableUsedPatch";
    double adTol[3];
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(NAME, 1, "ax_GetTol");
    double d = 0.0;
    // A negative UV tolerance counts as a failure, because it would widen the face boxes below
    // instead of shrinking them.
    if (ax_GetModelUVTolerance(ax_GetModel(), 0, &d) != 0 || d < 0.0)
        return ax_Fail(NAME, 2, "ax_GetModelUVTolerance");
    NF_SURFACE* pzSurface = nullptr;
    if (ax_GetTSurGeometryPtr(pzTSur, &pzSurface) != 0 || pzSurface == nullptr)
        return ax_Fail(NAME, 3, "ax_GetTSurGeometryPtr");
    int32_t nUKnot = 0, nVKnot = 0;
    // At least two knots are needed for one span. The test also keeps the count minus one from
    // going negative before it is cast to an unsigned size.
    if (nfGetInt(pzSurface, nullptr, nullptr, nullptr, nullptr, &nUKnot, &nVKnot) != 0 || nUKnot < 2 || nVKnot < 2)
        return ax_Fail(NAME, 4, "nfGetInt");
    avUsed[0].assign(static_cast<size_t>(nUKnot - 1), 0);
    avUsed[1].assign(static_cast<size_t>(nVKnot - 1), 0);
    double umin = 0, umax = 0, vmin = 0, vmax = 0;
    if (gm_GetSurfParamRange(pzSurface, &umin, &umax, &vmin, &vmax) != 0)
        return ax_Fail(NAME, 8, "gm_GetSurfParamRange");
    CkArray<AX_ELEMENT*> zFace;
    if (ax_GetTSurAllFace(pzTSur, &zFace.n, &zFace.p) != 0)
        return ax_Fail(NAME, 9, "ax_GetTSurAllFace");
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    for (int i = 0; i < zFace.n; ++i) {
        // Starts inverted, with the lower bounds above the range and the upper ones below it, so
        // the first loop replaces all four values. If no loop is visited, the low ends stay above
        // the high ends and the face is skipped.
        LoopBox zBox{adTol, {umax + 1.0, vmax + 1.0, umin - 1.0, vmin - 1.0}};
        if (ax_stfcpu(zFace.p[i]) != 0)
            return ax_Fail(NAME, 21, "ax_stfcpu");
        if (ax_DoForAllWithData(zFace.p[i], AX_LIST_FACE_LOOP, st_UpdateLoopRange, 0,
                                reinterpret_cast<int64_t>(&zBox)) != 0)
            return ax_Fail(NAME, 22, "ax_DoForAllWithData");
        // The box is cut to the surface range and drawn in by the UV tolerance, so that a face
        // ending on a knot does not mark the span beyond it. For knots 0, 0, 0.5, 1, 1, a face
        // from 0 to 0.5 and a tolerance of 0.001, the range looked up is 0.001 to 0.499, which
        // lies within span 1.
        const double uLow = std::max(umin, zBox.adBox[0]) + d, vLow = std::max(vmin, zBox.adBox[1]) + d;
        const double uHigh = std::min(umax, zBox.adBox[2]) - d, vHigh = std::min(vmax, zBox.adBox[3]) - d;
        // A face without a UV box uses no span.
        if (uLow > uHigh || vLow > vHigh)
            continue;
        int32_t iU0 = 0, iV0 = 0, iU1 = 0, iV1 = 0;
        if (nfGetIs(&zTol, 0, uLow, vLow, &iU0, &iV0, pzSurface) != 0 ||
            nfGetIs(&zTol, 0, uHigh, vHigh, &iU1, &iV1, pzSurface) != 0)
            return ax_Fail(NAME, 23, "nfGetIs");
        // Marks each span between the two corners, both included. The bounds keep the index inside
        // the flag table whatever span numbers come back.
        for (int32_t k = std::max<int32_t>(iU0, 0); k <= iU1 && k < nUKnot - 1; ++k)
            avUsed[0][static_cast<size_t>(k)] = 1;
        for (int32_t k = std::max<int32_t>(iV0, 0); k <= iV1 && k < nVKnot - 1; ++k)
            avUsed[1][static_cast<size_t>(k)] = 1;
    }
    return 0;
}

// The unused spans of one direction without the runs of zero width. A run
// starts at a candidate and grows over consecutive indices only when two
// more candidates follow its start; the last two are judged on their own.
int st_GetUnusedPatchId(AX_ELEMENT* pzTSur, int iDir, const std::vector<char>& vUsed, std::vector<int32_t>* pvOut)
{
    static const char* const NAME = "st_GetUnusedPatchIdNotDegen";
    std::vector<int32_t> vCand;
    for (size_t k = 0; k < vUsed.size(); ++k)
        if (vUsed[k] == 0)
            vCand.push_back(static_cast<int32_t>(k));
    // For knots 0, 0, 0.5, 1, 1 with only span 1 used, the candidates are 0, 2 and 3. Spans 0 and
    // 3 have zero width and drop out, which leaves span 2.
    const int n = static_cast<int>(vCand.size());
    for (int i = 0; i < n;) {
        int j = i;
        if (i < n - 2)
            while (j + 1 < n && vCand[j + 1] == vCand[j] + 1)
                ++j;
        double adTol[3];
        if (ax_GetTol(adTol) != 0)
            return ax_Fail(NAME, 2, "ax_GetTol");
        NF_SURFACE* pzSurface = nullptr;
        if (ax_GetTSurGeometryPtr(pzTSur, &pzSurface) != 0 || pzSurface == nullptr)
            return ax_Fail(NAME, 3, "ax_GetTSurGeometryPtr");
        double a = 0.0, b = 0.0;
        if (ac_GetNbfKnot(pzSurface, iDir, vCand[i], &a) != 0)
            return ax_Fail(NAME, 4, "ac_GetNbfKnot");
        // Span k lies between knots k and k + 1, so the run ends at the knot after its last
        // candidate.
        if (ac_GetNbfKnot(pzSurface, iDir, vCand[j] + 1, &b) != 0)
            return ax_Fail(NAME, 5, "ac_GetNbfKnot");
        // A kept run still leaves out its own spans of zero width (the
        // clamped ends of the knot vector), which are no patches.
        if (std::fabs(b - a) > adTol[1])
            for (int k = i; k <= j; ++k) {
                // A run of one span already has its two knots in a and b; only longer runs need a
                // lookup for each span.
                double c = a, e = b;
                if (i != j && (ac_GetNbfKnot(pzSurface, iDir, vCand[k], &c) != 0 ||
                               ac_GetNbfKnot(pzSurface, iDir, vCand[k] + 1, &e) != 0))
                    return ax_Fail(NAME, 5, "ac_GetNbfKnot");
                if (std::fabs(e - c) > adTol[1])
                    pvOut->push_back(vCand[k]);
            }
        i = j + 1;
    }
    return 0;
}

int st_GetUnusedPatch(AX_ELEMENT* pzTSur, int* pbHas, std::vector<int32_t> avOut[2])
{
    static const char* const NAME = "st_GetUnusedPatch";
    *pbHas = 0;
    CkArray<AX_ELEMENT*> zFace;
    if (ax_GetTSurAllFace(pzTSur, &zFace.n, &zFace.p) != 0)
        return ax_Fail(NAME, 11, "ax_GetTSurAllFace");
    // Without this return a surface that has no face would have all its spans of nonzero width
    // reported as unused. It ends with empty lists and the flag at 0.
    if (zFace.n <= 0)
        return 0;
    std::vector<char> avUsed[2];
    if (st_GetTableUsedPatch(pzTSur, avUsed) != 0)
        return ax_Fail(NAME, 3, "st_GetTableUsedPatch");
    // The index of the loop is also the direction passed to the knot lookup, 0 for U and 1 for V,
    // and it selects the matching flag table and output list.
    for (int iDir = 0; iDir < 2; ++iDir)
        if (st_GetUnusedPatchId(pzTSur, iDir, avUsed[iDir], &avOut[iDir]) != 0)
            return ax_Fail(NAME, 4, "st_GetUnusedPatchIdUV");
    *pbHas = avOut[0].size() + avOut[1].size() > 0 ? 1 : 0;
    return 0;
}

int st_CheckSurfaceUnusedPatch(AX_ELEMENT* pzTSur)
{
    int bFound = 0;
    if (const int iRc = ck_CheckSurfaceUnusedPatch(pzTSur, &bFound)) {
        ax_ErrorPush("st_CheckSurfaceUnusedPatch", iRc, "ck_CheckSurfaceUnusedPatch", __FILE__, __LINE__);
        return 11;
    }
    return 0;
}

} // namespace

int ck_CheckSurfaceUnusedPatch(AX_ELEMENT* pzTSur, int* pbFound)
{
    static const char* const NAME = "ck_CheckSurfaceUnusedPatch";
    return KXU_GUARD_RC(NAME, 99, [&] {
        int iMust = 0;
        if (ck_ElementMustBeChecked(pzTSur, &iMust) != 0)
            return ax_Fail(NAME, 1, "ck_ElementMustBeChecked");
        // A skipped surface leaves pbFound unwritten.
        if (iMust == 0)
            return 0;
        int bHas = 0;
        std::vector<int32_t> avIndex[2];
        if (st_GetUnusedPatch(pzTSur, &bHas, avIndex) != 0)
            return ax_Fail(NAME, 11, "st_GetUnusedPatch");
        if (bHas == 0) {
            if (pbFound != nullptr)
                *pbFound = 0;
            return 0;
        }
        // One of the lists may be empty here; its count is then 0 and its data pointer may be
        // null, so the count has to decide whether it is read.
        if (ck_SetErrorSurfaceUnusedPatch(pzTSur, static_cast<int>(avIndex[0].size()), avIndex[0].data(),
                                          static_cast<int>(avIndex[1].size()), avIndex[1].data(), nullptr) != 0)
            return ax_Fail(NAME, 12, "ck_SetErrorSurfaceUnusedPatch");
        if (pbFound != nullptr)
            *pbFound = 1;
        return 0;
    });
}

int ck_CheckSurfaceUnusedPatchInBody(AX_ELEMENT* pzBody)
{
    return ax_DoForAllPB(pzBody, AX_LIST_BODY_TSUR, st_CheckSurfaceUnusedPatch, 0, 0, 100);
}
