/*
 * Replaces the NURBS surface under a face when it has narrow spans between neighbouring knots.
 * Trimming cuts off narrow spans that lie wholly outside the face's UV loop box; culling cuts off
 * a narrow end span and lets the rest of the surface run back to that box; the two extension
 * repairs widen narrow spans on a copy and trim it back to the face's extent. Each repair builds
 * its candidate apart from the face and installs it as the last step, so giving up earlier keeps
 * the old surface. The body and all-bodies entry points hand one per-face worker to the list walk,
 * and a worker's 0 means either repaired or left alone.
 */
#include "vuq_cleaner/face_surface_repair/ax_ExtendSurfWithNarrowPatchAll.h"

#include "vuq_cleaner/face_surface_repair/st_NarrowPatchAreaMove.h"
#include "vuq_cleaner/face_surface_repair/st_NarrowPatchExtend.h"
#include "vuq_cleaner/face_surface_repair/st_NarrowPatchMeasure.h"

#include "gr_geometry/extension_vertex/gr_Holders.h"
#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ac_SetNbfData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/element_access/geometry_topology/ax_ToleranceAndFlagTable.h"
#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_element/brep_edit/face_geometry/ax_ReplaceFaceBaseSurface.h"
#include "vuq_element/brep_edit/face_geometry/ax_TrimSurfaceByParameter.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_geometry/check/extension/gm_ExtendSurface.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_geometry/interface/query/surface/gm_TrimSurface.h"
#include "vuq_heal/primitives/surface_fit/hl_IsGoodSurfaceForFace.h"
#include "vuq_list/KliListType.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_uv/ax_cluvmm.h"
#include "vuq_uv/ax_stfcpu.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/nf/nf_eval.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// The body is taken as variadic arguments because a lambda holds commas outside parentheses, which
// the preprocessor would otherwise read as further macro arguments. ST_NARROW_RC_FAILED is the
// code handed to the guard for a body that raises.
#define ST_GUARD(name, ...) KXU_GUARD_RC((name), static_cast<int>(ST_NARROW_RC_FAILED), __VA_ARGS__)

// Culling: fit tolerance of the cut surface and the step of its further
// extensions, and the number of candidates tried.
constexpr double kCullFitTol = 0.005;
// Used only when a candidate does not yet fit the face: each retry extends the previous candidate
// by this step, so the steps add up.
constexpr double kCullExtendStep = 0.005;
constexpr int kCullCandidates = 4;

// The narrow-patch width of the extension workers, as a part of the
// patch-boundary distance.
constexpr double kWidthFactor = 1.1;

// Like the other small helpers here, it raises instead of returning a code, so it has to be called
// from within an ST_GUARD body.
void st_ReadTol(double adTol[3])
{
    if (ax_GetTol(adTol) != 0)
        AX_RAISE("ax_GetTol");
}

// Gives the face's own surface, not a copy. Callers fetch it again after steps that touch the face
// instead of keeping an earlier pointer.
NF_SURFACE* st_FaceSurface(AX_ELEMENT* pzFace)
{
    NF_SURFACE* pz = nullptr;
    if (ax_GetFaceSurfGeometryPtr(pzFace, &pz) != 0 || pz == nullptr)
        AX_RAISE("ax_GetFaceSurfGeometryPtr");
    return pz;
}

// Orders, counts, rational flags, points and knots alike: a repair that
// brought back what the face has changes nothing.
bool st_SameSurface(const NF_SURFACE* pzA, const NF_SURFACE* pzB)
{
    // A failed read counts as "different", so the caller goes on with its candidate instead of
    // dropping it as a no-op.
    int32_t a[6] = {}, b[6] = {};
    if (nfGetInt(pzA, &a[0], &a[1], &a[2], &a[3], &a[4], &a[5]) != 0 ||
        nfGetInt(pzB, &b[0], &b[1], &b[2], &b[3], &b[4], &b[5]) != 0)
        return false;
    // This test must precede the buffers: B's arrays are sized from A's counts, which is right
    // only once the counts are known to be equal.
    if (!std::equal(a, a + 6, b) || pzA->uratflg != pzB->uratflg || pzA->vratflg != pzB->vratflg)
        return false;
    // Four doubles per control point: x, y, z and weight. A net of 3 by 2 points needs 24.
    std::vector<double> vA(4 * static_cast<size_t>(a[2]) * static_cast<size_t>(a[3])), vB(vA.size());
    std::vector<double> vUA(static_cast<size_t>(a[4])), vUB(vUA.size());
    std::vector<double> vVA(static_cast<size_t>(a[5])), vVB(vVA.size());
    if (nfGetDbl(pzA, vA.data(), vUA.data(), vVA.data()) != 0 || nfGetDbl(pzB, vB.data(), vUB.data(), vVB.data()) != 0)
        return false;
    // Exact comparison without a tolerance: one coordinate that differs in its last bit makes the
    // surfaces different.
    return vA == vB && vUA == vUB && vVA == vVB;
}

// The face takes the new surface, plain NURBS when its own was.
void st_Install(AX_ELEMENT* pzFace, int iType, NF_SURFACE* pzNew)
{
    // Only type 0 is carried over. For another old type the new surface keeps whatever type its
    // construction gave it. The type is set before the face receives the surface.
    if (iType == 0 && ac_SetNbfType(pzNew, 0) != 0)
        AX_RAISE("ac_SetNbfType");
    if (ax_ReplaceFaceBaseSurface(pzFace, pzNew) != 0)
        AX_RAISE("ax_ReplaceFaceBaseSurface");
}

int st_TypeOf(const NF_SURFACE* pzNbf)
{
    int iType = -1;
    if (ac_GetNbfType(pzNbf, &iType) != 0)
        AX_RAISE("ac_GetNbfType");
    return iType;
}

// The UV curves recomputed and the box of the first outer loop (from the
// unit square). False after a logged failure: the face is left.
bool st_LoopBox(const char* acName, const double adTol[3], AX_ELEMENT* pzFace, bool bRaiseBox, double adBox[4])
{
    // The loop box is measured on the UV curves, so they are recomputed first. This changes the
    // face's UV curves even if the repair is given up later.
    if (const int iRc = ax_stfcpu(pzFace)) {
        ax_Warn(acName, iRc, "ax_stfcpu");
        return false;
    }
    AX_ELEMENT* pzLoop = nullptr;
    const int iRc = ax_GetFaceFirstOuterLoop(pzFace, &pzLoop);
    if (iRc != 0 || pzLoop == nullptr) {
        // A null loop with return code 0 is logged as 1, so the warning never shows a success
        // code.
        ax_Warn(acName, iRc != 0 ? iRc : 1, "ax_GetFaceFirstOuterLoop");
        return false;
    }
    // The box is laid out as u min, v min, u max, v max, so direction d has its bounds at d and 2
    // + d. The surface ranges used by the callers are laid out as u min, u max, v min, v max
    // instead.
    adBox[0] = adBox[1] = 0.0;
    adBox[2] = adBox[3] = 1.0;
    if (const int iBox = ax_CalculateUVMinMaxOfLoop2(adTol, pzLoop, 0, adBox)) {
        // Trimming asks for a raise here and so ends as failed; culling asks for a warning and
        // leaves the face with return code 0.
        if (bRaiseBox)
            AX_RAISE("ax_CalculateUVMinMaxOfLoop2");
        ax_Warn(acName, iBox, "ax_CalculateUVMinMaxOfLoop2");
        return false;
    }
    return true;
}

int st_IsForbidden(AX_ELEMENT* pzFace)
{
    int bForbid = 0;
    if (st_IsForbidChange(pzFace, &bForbid) != 0)
        AX_RAISE("st_IsForbidChange");
    return bForbid;
}

}  // namespace

int st_TrimNarrowPatchInFace(AX_ELEMENT* pzFace)
{
    static const char* const acName = "st_TrimNarrowPatchInFace";
    return ST_GUARD(acName, [&] {
        KXU_ASSERT(pzFace != 0);
        // The cast keeps the lambda's return type int, as the other returns give int and a
        // lambda's deduced return types must agree.
        if (st_IsForbidden(pzFace))
            return static_cast<int>(AX_RC_FORBID_CHANGE);
        double adTol[3];
        st_ReadTol(adTol);
        const double w = ax_GetTolAvoidSmallPatchBoundary(ax_GetModel());
        // The narrow spans first: a face without any is left untouched, its
        // UV curves not even recomputed.
        std::vector<std::pair<double, double>> avNarrow[2];
        {
            const NF_SURFACE* pzNbf = st_FaceSurface(pzFace);
            for (int eUV : {NF_U, NF_V}) {
                const std::vector<double> t = st_GetNarrowKnots(adTol, pzNbf, eUV);
                // Neighbouring knots bound one span. Fewer than two knots give no span, and
                // writing i + 1 < size avoids the unsigned wrap of size - 1 on an empty list.
                for (size_t i = 0; i + 1 < t.size(); ++i) {
                    int bNarrow = 0;
                    if (st_CheckDistBetweenIsoCurves(adTol, w, pzNbf, eUV, t[i], t[i + 1], &bNarrow) != 0)
                        AX_RAISE("st_CheckDistBetweenIsoCurves");
                    if (bNarrow)
                        avNarrow[eUV].emplace_back(t[i], t[i + 1]);
                }
            }
        }
        if (avNarrow[NF_U].empty() && avNarrow[NF_V].empty())
            return 0;
        double adBox[4];
        if (!st_LoopBox(acName, adTol, pzFace, true, adBox))
            return 0;
        const NF_SURFACE* pzNbf = st_FaceSurface(pzFace);
        double adRange[4] = {0.0, 1.0, 0.0, 1.0};
        if (gm_GetSurfParamRange(pzNbf, &adRange[0], &adRange[1], &adRange[2], &adRange[3]) != 0)
            AX_RAISE("gm_GetSurfParamRange");
        // Starts as the full range, so a direction or end without a removable span is not cut.
        double adTrim[4] = {adRange[0], adRange[1], adRange[2], adRange[3]};
        bool bMoved = false;
        for (int eUV : {NF_U, NF_V}) {
            const double dMin = adBox[eUV], dMax = adBox[2 + eUV];
            double& dStart = adTrim[2 * eUV];
            double& dEnd = adTrim[2 * eUV + 1];
            // Only spans wholly outside the loop box go; bounds move inwards.
            for (const std::pair<double, double>& z : avNarrow[eUV]) {
                // With range 0 to 1, box 0.3 to 0.8 and narrow spans (0.2, 0.21) and (0.9, 0.91),
                // the start moves to 0.21 and the end to 0.9. Wider spans beyond a removed one go
                // with it. The strict comparisons keep a span that touches the box.
                if (z.second < dMin && z.second > dStart)
                    dStart = z.second, bMoved = true;
                if (z.first > dMax && z.first < dEnd)
                    dEnd = z.first, bMoved = true;
            }
        }
        // Narrow spans that all reach into the box leave nothing to cut; only the UV curves have
        // been recomputed by then.
        if (!bMoved)
            return 0;
        grh::SurfaceHolder zTrim;
        if (ax_GetTrimmedSurface(adTol, pzNbf, adTrim[0], adTrim[1], adTrim[2], adTrim[3], &zTrim.p) != 0 ||
            zTrim.p == nullptr)
            AX_RAISE("ax_GetTrimmedSurface");
        // The type is read from the old surface while evaluating the arguments, before the face's
        // surface is replaced.
        st_Install(pzFace, st_TypeOf(pzNbf), zTrim.p);
        return 0;
    });
}

// Treats one end of one direction: 1 is the u start, 2 the u end, 3 the v start, 4 the v end. It
// does not test for forbid-change itself; st_CullNarrowPatchInFace does that before calling.
// Returning 0 does not tell whether the surface changed.
int st_CullNarrowPatchInFaceFor1Boundary(AX_ELEMENT* pzFace, int iBoundary)
{
    static const char* const acName = "st_CullNarrowPatchInFace";
    return ST_GUARD(acName, [&] {
        KXU_ASSERT(pzFace != 0);
        double adTol[3];
        st_ReadTol(adTol);
        if (iBoundary < 1 || iBoundary > 4)
            AX_RAISE("invalid direction flag");
        const int eUV = iBoundary <= 2 ? NF_U : NF_V;
        const bool bStart = iBoundary == 1 || iBoundary == 3;
        // The cut works on a normalised copy; the face keeps its surface
        // unless the result is accepted.
        const NF_SURFACE* pzFaceNbf = st_FaceSurface(pzFace);
        double adRange[4] = {0.0, 1.0, 0.0, 1.0};
        if (gm_GetSurfParamRange(pzFaceNbf, &adRange[0], &adRange[1], &adRange[2], &adRange[3]) != 0)
            AX_RAISE("gm_GetSurfParamRange");
        grh::SurfaceHolder zNbf;
        if (nfCpyNbf(pzFaceNbf, &zNbf.p) != 0 || zNbf.p == nullptr)
            AX_RAISE("nfCpyNbf");
        if (ax_NormalizeSurface(zNbf.p) != 0)
            AX_RAISE("ax_NormalizeSurface");
        const std::vector<double> t = st_GetNarrowKnots(adTol, zNbf.p, eUV);
        const size_t n = t.size();
        // Fewer than three knots mean at most one span, and cutting off the only span would leave
        // no surface.
        if (n < 3)
            return 0;
        const double w = ax_GetTolAvoidSmallPatchBoundary(ax_GetModel());
        int bNarrow = 0;
        const double a = bStart ? t[0] : t[n - 2], b = bStart ? t[1] : t[n - 1];
        if (const int iRc = st_CheckDistBetweenIsoCurves(adTol, w, zNbf.p, eUV, a, b, &bNarrow)) {
            ax_Warn(acName, iRc, "st_CheckDistBetweenIsoCurves");
            return 0;
        }
        if (!bNarrow)
            return 0;
        double adBox[4];
        if (!st_LoopBox(acName, adTol, pzFace, false, adBox))
            return 0;
        // The box in the copy's unit square.
        const double dLo = adRange[2 * eUV], dHi = adRange[2 * eUV + 1];
        // The box is in the face's parameters, the cut in the copy's 0 to 1. With a range of 0 to
        // 10 and a box starting at 0.05, the bound becomes 0.005.
        const double dBound = ((bStart ? adBox[eUV] : adBox[2 + eUV]) - dLo) / (dHi - dLo);
        double adCut[4] = {0.0, 1.0, 0.0, 1.0};
        // The index picks one of u start, u end, v start, v end. For boundary 4 it is 3, so the v
        // end moves to the last but one knot and the other three bounds stay.
        adCut[2 * eUV + (bStart ? 0 : 1)] = bStart ? t[1] : t[n - 2];
        grh::SurfaceHolder zCut;
        if (const int iRc = gm_TrimSurface(adTol, zNbf.p, adCut[0], adCut[1], adCut[2], adCut[3], &zCut.p)) {
            ax_Warn(acName, iRc, "gm_TrimSurface");
            return 0;
        }
        double adBack[4] = {0.0, 1.0, 0.0, 1.0};
        // The same slot now gets the box bound. With knots 0, 0.01, 1 and a bound of 0.005, the
        // surface cut at 0.01 is asked to run back to 0.005, so the old narrow span's shape is
        // replaced by a continuation of its neighbour.
        adBack[2 * eUV + (bStart ? 0 : 1)] = dBound;
        grh::SurfaceHolder zNew;
        const int iBack = gm_TrimSurfaceExtended(adTol, zCut.p, adBack[0], adBack[1], adBack[2], adBack[3], &zNew.p);
        if (iBack != 0 || zNew.p == nullptr) {
            ax_Warn(acName, iBack, "gm_TrimSurfaceExtended");
            return 0;
        }
        if (ax_NormalizeSurface(zNew.p) != 0)
            AX_RAISE("ax_NormalizeSurface");
        // Boundaries 3 and 4 become sides 1 and 2 of v; the direction not being treated gets 0.
        const int iUSide = eUV == NF_U ? iBoundary : 0, iVSide = eUV == NF_V ? iBoundary - 2 : 0;
        // The first candidate is the surface run back to the box; up to three more follow, each
        // one step longer, at most 3 x 0.005 = 0.015 in all. Each is tested for folding against
        // the cut surface before its fit to the face. A fold ends the attempt at once, while a
        // poor fit leads to the next step.
        for (int k = 0;; ++k) {
            int bFolded = 0;
            if (const int iRc = gm_CheckFoldingExtension(adTol, zCut.p, zNew.p, iUSide, iVSide, &bFolded)) {
                ax_Warn(acName, iRc, "gm_CheckFoldingExtension");
                return 0;
            }
            if (bFolded)
                return 0;
            int bGood = 0;
            if (const int iRc = hl_IsGoodSurfaceForFace(adTol, kCullFitTol, pzFace, zNew.p, &bGood)) {
                ax_Warn(acName, iRc, "hl_IsGoodSurfaceForFace");
                return 0;
            }
            if (bGood)
                break;
            if (k + 1 == kCullCandidates)
                return 0;
            grh::SurfaceHolder zMore;
            const int iRc = gm_ExtendSurface(adTol, zNew.p, iBoundary, kCullExtendStep, &zMore.p);
            if (iRc != 0 || zMore.p == nullptr) {
                ax_Warn(acName, iRc, "gm_ExtendSurface");
                return 0;
            }
            // The old candidate is freed before its pointer is overwritten, and Release() hands
            // over the longer one so that only one holder owns it.
            nfFreNbf(&zNew.p);
            zNew.p = zMore.Release();
        }
        st_Install(pzFace, st_TypeOf(st_FaceSurface(pzFace)), zNew.p);
        return 0;
    });
}

int st_CullNarrowPatchInFace(AX_ELEMENT* pzFace)
{
    return ST_GUARD("st_CullNarrowPatchInFace", [&] {
        KXU_ASSERT(pzFace != 0);
        if (st_IsForbidden(pzFace))
            return static_cast<int>(AX_RC_FORBID_CHANGE);
        // The boundaries are treated in turn, each call reading the face's surface afresh, so a
        // later end works on the result of an earlier one. An end left alone returns 0 and does
        // not stop the others.
        for (int iBoundary = 1; iBoundary <= 4; ++iBoundary)
            if (st_CullNarrowPatchInFaceFor1Boundary(pzFace, iBoundary) != 0)
                AX_RAISE("st_CullNarrowPatchInFaceFor1Boundary");
        return 0;
    });
}

namespace {

using StExtendFn = int (*)(const double[3], double, const NF_SURFACE*, NF_SURFACE**, unsigned char[2],
                           unsigned char[2]);
using StMoveFn = int (*)(const double[3], double, const NF_SURFACE*, NF_SURFACE**);

// The face's surface copy extended at its narrow end spans, widened at its
// narrow areas and trimmed back to the face's extent; null when that brings
// back the face's own surface.
NF_SURFACE* st_ExtendMoveAndTrim(const double adTol[3], double x, AX_ELEMENT* pzFace, grh::SurfaceHolder& zWork,
                                 StExtendFn pfExtend, const char* acExtend, StMoveFn pfMove, const char* acMove)
{
    // The extension step receives these flags for the u and v ends, and st_TrimAdditionalPatch
    // takes them to cut the surface back. They must therefore come from the same extension run.
    unsigned char abU[2] = {0, 0}, abV[2] = {0, 0};
    {
        grh::SurfaceHolder zNew;
        if (pfExtend(adTol, x, zWork.p, &zNew.p, abU, abV) != 0 || zNew.p == nullptr)
            AX_RAISE(acExtend);
        nfFreNbf(&zWork.p);
        zWork.p = zNew.Release();
    }
    {
        grh::SurfaceHolder zNew;
        if (pfMove(adTol, x, zWork.p, &zNew.p) != 0 || zNew.p == nullptr)
            AX_RAISE(acMove);
        nfFreNbf(&zWork.p);
        zWork.p = zNew.Release();
    }
    const NF_SURFACE* pzOld = st_FaceSurface(pzFace);
    grh::SurfaceHolder zTrim;
    if (st_TrimAdditionalPatch(adTol, abU, abV, zWork.p, pzOld, &zTrim.p) != 0 || zTrim.p == nullptr)
        AX_RAISE("st_TrimAdditionalPatch");
    // Tested after the trim, since extending and trimming back can end at the surface the face
    // already has. Null is thus a normal result; failures raise.
    if (st_SameSurface(zTrim.p, pzOld))
        return nullptr;
    return zTrim.Release();
}

}  // namespace

int st_ExtendSurfWithNarrowPatchInFace(AX_ELEMENT* pzFace)
{
    static const char* const acName = "st_ExtendSurfWithNarrowPatchInFace";
    return ST_GUARD(acName, [&] {
        KXU_ASSERT(pzFace != 0);
        if (st_IsForbidden(pzFace))
            return static_cast<int>(AX_RC_FORBID_CHANGE);
        double adTol[3];
        st_ReadTol(adTol);
        double dTol0 = 0.0;
        if (ax_GetTolByIndex(0, &dTol0) != 0)
            AX_RAISE("ax_GetTolByIndex");
        grh::SurfaceHolder zWork;
        if (ax_CopyFaceSurfGeometry(pzFace, &zWork.p) != 0 || zWork.p == nullptr)
            AX_RAISE("ax_CopyFaceSurfGeometry");
        // The type is read now because the working copy is freed and replaced during the repair.
        const int iType = st_TypeOf(zWork.p);
        const double x = kWidthFactor * ax_GetTolAvoidSmallPatchBoundary(ax_GetModel());
        grh::SurfaceHolder zTrim;
        zTrim.p = st_ExtendMoveAndTrim(adTol, x, pzFace, zWork, st_ExtendSurfTotallyAtEndPoint,
                                       "st_ExtendSurfTotallyAtEndPoint", st_MoveCpntTotallyAtNarrowPatch,
                                       "st_MoveCpntTotallyAtNarrowPatch");
        if (zTrim.p == nullptr)
            return 0;
        int bGood = 0;
        // The candidate must fit the face within model tolerance 0. A failing test is only logged,
        // and the face keeps its surface with return code 0.
        if (hl_IsGoodSurfaceForFace(adTol, dTol0, pzFace, zTrim.p, &bGood) != 0) {
            ax_Warn(acName, 1, "hl_IsGoodSurfaceForFace");
            return 0;
        }
        if (!bGood)
            return 0;
        st_Install(pzFace, iType, zTrim.p);
        return 0;
    });
}

int st_ExtendSurfWithPartiallyNarrowPatchInFace(AX_ELEMENT* pzFace)
{
    static const char* const acName = "st_ExtendSurfWithPartiallyNarrowPatchInFace";
    return ST_GUARD(acName, [&] {
        KXU_ASSERT(pzFace != 0);
        if (st_IsForbidden(pzFace))
            return static_cast<int>(AX_RC_FORBID_CHANGE);
        grh::SurfaceHolder zWork;
        if (ax_CopyFaceSurfGeometry(pzFace, &zWork.p) != 0 || zWork.p == nullptr)
            AX_RAISE("ax_CopyFaceSurfGeometry");
        // Read before the copy's additional data is freed, so it is the type the face's surface
        // came with.
        const int iType = st_TypeOf(zWork.p);
        double adTol[3];
        st_ReadTol(adTol);
        if (ac_FreeNbfAdditionals(zWork.p) != 0)
            AX_RAISE("ac_FreeNbfAdditionals");
        const double x = kWidthFactor * ax_GetTolAvoidSmallPatchBoundary(ax_GetModel());
        grh::SurfaceHolder zTrim;
        zTrim.p = st_ExtendMoveAndTrim(adTol, x, pzFace, zWork, st_ExtendSurfPartiallyAtEndPoint,
                                       "st_ExtendSurfPartiallyAtEndPoint", st_MoveCpntPartiallyAtNarrowPatch,
                                       "st_MoveCpntPartiallyAtNarrowPatch");
        if (zTrim.p == nullptr)
            return 0;
        // No fit test here: the repair must not add narrow patches.
        const NF_SURFACE* pzOld = st_FaceSurface(pzFace);
        // With a patch-boundary distance of 0.02, x is 0.022 and the widths tested are 0.011 and
        // 0.0055. A new surface that passes is accepted at once; one that fails where the old
        // passes is refused. If both fail, the smaller width decides, and if both fail there too
        // the new surface is still installed.
        for (double f : {0.5, 0.25}) {
            int bOld = 0, bNew = 0;
            if (st_ValidateReplacingSurf(adTol, f * x, pzOld, &bOld) != 0 ||
                st_ValidateReplacingSurf(adTol, f * x, zTrim.p, &bNew) != 0)
                AX_RAISE("st_ValidateReplacingSurf");
            if (bOld && !bNew)
                return 0;
            if (bNew)
                break;
        }
        st_Install(pzFace, iType, zTrim.p);
        return 0;
    });
}

namespace {

// A face pass over the body's faces.
int st_FacePassInBody(const char* acName, AX_ELEMENT* pzBody, AX_LIST_VISITOR pfFace)
{
    if (pzBody == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    // The walk is told to go on, so a face that is forbidden to change or fails is not meant to
    // keep the remaining faces from their turn.
    return st_WalkDone(acName, "ax_DoForAll", ax_DoForAll(pzBody, AX_LIST_BODY_FACE, pfFace, AX_WALK_GO_ON));
}

}  // namespace

int ax_TrimNarrowPatchAll()
{
    return st_ForEachLoadedBody(ax_TrimNarrowPatchInBody);
}

int ax_TrimNarrowPatchInBody(AX_ELEMENT* pzBody)
{
    return st_FacePassInBody("ax_TrimNarrowPatchInBody", pzBody, st_TrimNarrowPatchInFace);
}

int ax_CullNarrowPatchAll()
{
    return st_ForEachLoadedBody(ax_CullNarrowPatchInBody);
}

// Takes no model and does exactly what ax_CullNarrowPatchAll does.
int ax_CullNarrowPatchInModel()
{
    return ax_CullNarrowPatchAll();
}

int ax_CullNarrowPatchInBody(AX_ELEMENT* pzBody)
{
    return st_FacePassInBody("ax_CullNarrowPatchInBody", pzBody, st_CullNarrowPatchInFace);
}

int ax_ExtendSurfWithNarrowPatchAll()
{
    return st_ForEachLoadedBody(ax_ExtendSurfWithNarrowPatchInBody);
}

int ax_ExtendSurfWithNarrowPatchInModel()
{
    return ax_ExtendSurfWithNarrowPatchAll();
}

int ax_ExtendSurfWithNarrowPatchInBody(AX_ELEMENT* pzBody)
{
    return st_FacePassInBody("ax_ExtendSurfWithNarrowPatchInBody", pzBody, st_ExtendSurfWithNarrowPatchInFace);
}

// Unlike the total variant, its worker accepts a surface by comparing narrow patches before and
// after, not by its fit to the face.
int ax_ExtendSurfWithPartiallyNarrowPatchAll()
{
    return st_ForEachLoadedBody(ax_ExtendSurfWithPartiallyNarrowPatchInBody);
}

int ax_ExtendSurfWithPartiallyNarrowPatchInBody(AX_ELEMENT* pzBody)
{
    return st_FacePassInBody("ax_ExtendSurfWithPartiallyNarrowPatchInBody", pzBody, st_ExtendSurfWithPartiallyNarrowPatchInFace);
}
