// The geometric test of two faces meeting at an edge: whether one NURBS
// surface can carry both (a shared trimmed surface, the loops of one on the
// extension of the other's surface, or two surfaces joined along a common
// iso-parameter boundary), with that surface as the candidate.
#include "vuq_simplify/face_merge/st_CheckMergeableFaces.h"

#include "gr_geometry/extension_vertex/gr_Holders.h"
#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_curve.h"
#include "nurbs/nf/nf_iso.h"
#include "nurbs/nw/nw_recognize.h"
#include "nurbs/zb/zb_record.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ac_SetNbfData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_element/brep_edit/create_delete/ax_CheckG2BetweenFaces.h"
#include "vuq_element/factory/ax_GetNonDegenUvcInLoop.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_geometry/check/gm_ModelTolerances.h"
#include "vuq_geometry/interface/fitting/gm_CheckNbfFlagAll.h"
#include "vuq_geometry/interface/query/curve/gm_IsShortCurve.h"
#include "vuq_geometry/interface/query/surface/ax_sfvect.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_geometry/interface/query/surface/gm_TrimSurface.h"
#include "vuq_geometry/interface/utility/gm_SamplePointsOnSurface.h"
#include "vuq_simplify/extension_bridge/sp_CheckAllEdgesAreOnSurface.h"
#include "vuq_simplify/extension_bridge/sp_CheckBoundary4Extension.h"
#include "vuq_simplify/extension_bridge/sp_LoopsAreOnExtendedSurface2.h"
#include "vuq_simplify/face_merge/sp_AreConnectableSurfacesWithSameIsopara.h"
#include "vuq_simplify/face_merge/sp_CalcConnectedSurfaceFromSurfsWithSameIsopara.h"
#include "vuq_simplify/face_merge/sp_GetFaceSurfaceGeometryPtr4MergingFaces.h"
#include "vuq_simplify/face_merge/sp_HandleMergeableFaces.h"
#include "vuq_simplify/framework/sp_MergeFacesTolerance.h"
#include "vuq_topology/illegal_face/ax_IsSliverFace.h"
#include "vuq_uv/ax_CalculateUVMinMaxOfFace.h"
#include "vuq_uv/ax_stfcpu.h"
#include "vuq_utility/KutAxBlock.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <algorithm>
#include <cmath>

namespace {

// Compared with the measured angle dAngle in radians: up to this value a candidate from the
// extended-surface test is accepted at once, above it one of the two faces must also be a sliver.
const double ST_QUARTER_PI = 0.7853981633974483;
// The sine of the angle limit above; it keeps the division dTol / s in the sliver test from
// growing beyond about 1.414 times dTol.
const double ST_HALF_SQRT2 = 0.7071067811865476;
// Share of a curve's length by which it may deviate and still count as straight.
const double ST_LINE_SHARE = 0.04;
const double ST_DEG_TO_RAD = 0.017453292519943295;

using grh::SurfaceHolder;

using grh::CurveHolder;

// A closed working surface is trimmed to the face's UV box, so that the
// join works on what the face uses. Unchanged on failure.
int st_TrimSurfaceIfClosed(const double adTol[3], double dTol, AX_ELEMENT* pzFace, SurfaceHolder* pzSurface)
{
    static const char* const acName = "st_TrimSurfaceIfClosed";
    int iU = 0, iV = 0;
    if (gm_CheckNbfOpnCls(adTol, dTol, pzSurface->p, &iU, &iV) != 0)
        return ax_Fail(acName, 11, "gm_CheckNbfOpnCls");
    // A direction with a positive flag counts as closed; with neither, the surface is left as it
    // is and the result is still 0.
    if (iU <= 0 && iV <= 0)
        return 0;
    double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
    if (ax_CalculateUVMinMaxOfFace2(adTol, pzFace, 1, &u0, &u1, &v0, &v1) != 0)
        return ax_Fail(acName, 12, "ax_CalculateUVMinMaxOfFace2");
    SurfaceHolder zTrimmed;
    if (gm_TrimSurface(adTol, pzSurface->p, u0, u1, v0, v1, &zTrimmed.p) != 0 || zTrimmed.p == nullptr)
        return ax_Fail(acName, 13, "gm_TrimSurface");
    // Normalizing comes before the swap, so a failure here leaves the caller's surface untouched.
    if (ax_NormalizeSurface(zTrimmed.p) != 0)
        return ax_Fail(acName, 14, "ax_NormalizeSurface");
    // The old surface is freed and the trimmed one moves into the caller's holder. Clearing
    // zTrimmed.p leaves the surface with a single owner.
    nfFreNbf(&pzSurface->p);
    pzSurface->p = zTrimmed.p;
    zTrimmed.p = nullptr;
    return 0;
}

// Whether every iso-parameter curve at the sampled values of one direction
// is a straight line.
int st_IsFlatSurfaceInOneDirection(const double adTol[3], double dTol, NF_SURFACE* pzSurface, int bFirstDirection,
                                   int* pbFlat)
{
    static const char* const acName = "st_IsFlatSurfaceInOneDirection";
    if (pbFlat == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *pbFlat = 0;
    int32_t nU = 0, nV = 0;
    KutAxBlock<double> zU, zV;
    if (gm_SamplePointsOnSurface(adTol[1], pzSurface, 0, 0, &nU, zU.Out(), &nV, zV.Out()) != 0)
        return ax_Fail(acName, 11, "gm_SamplePointsOnSurface");
    // For the first direction the curves are taken at the sampled u values, otherwise at the
    // sampled v values. With no samples the loop below does not run and the surface counts as
    // flat.
    const int32_t n = bFirstDirection != 0 ? nU : nV;
    const double* ad = bFirstDirection != 0 ? zU.Get() : zV.Get();
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    for (int32_t i = 0; i < n && ad != nullptr; ++i) {
        CurveHolder zIso;
        const double c = ad[i];
        // Passing the same value c twice asks for the single iso-parameter curve at c instead of a
        // range.
        if (nfNbsUvv(&zTol, bFirstDirection != 0 ? 1 : 2, c, c, pzSurface, &zIso.p) != 0 || zIso.p == nullptr)
            return ax_Fail(acName, 12, "nfNbsUvv");
        int bShort = 0, iPrecise = 0, iLine = 0;
        double dLength = 0.0;
        // The measured length sets the straightness tolerance, the larger of dTol and 4 percent of
        // the length. With dTol 0.01, a curve of length 50 may deviate by 2.0, while one of length
        // 0.1 gets 0.01, because its share is just 0.004.
        if (gm_IsShortCurve(adTol, dTol, zIso.p, 1, 0.0, 0.0, &bShort, &dLength, &iPrecise) != 0 ||
            nwApNbLn(&zTol, std::max(dTol, ST_LINE_SHARE * dLength), zIso.p, &iLine, nullptr) != 0)
            return ax_Fail(acName, 13, "nwApNbLn");
        // One curve that is not straight settles the answer; *pbFlat is still 0 and the call
        // succeeds.
        if (iLine == 0)
            return 0;
    }
    *pbFlat = 1;
    return 0;
}

// Whether the loop's uv-curves keep to one side of the iso-parameter line
// (v = p for a nonzero direction, else u = p).
int st_IsLoopOnOneSideOfIsoPara(const double adTol[3], double dTol, AX_ELEMENT* pzLoop, NF_SURFACE* pzSurface,
                                int iIsoDir, double p, bool* pbIsOnOneSide)
{
    // A return of 0 with the flag false means that the loop has points on both sides. A nonzero
    // return means that the test could not be made, so callers must check the code before they
    // read the flag.
    return KXU_GUARD_RC("st_IsLoopOnOneSideOfIsoPara", 99, [&] {
        AX_CHECK(pbIsOnOneSide);
        *pbIsOnOneSide = false;
        // d picks the coordinate to compare, 0 for u and 1 for v. It also picks the range of that
        // coordinate, since adRange holds the u limits at 0 and 1 and the v limits at 2 and 3.
        const int d = iIsoDir != 0 ? 1 : 0;
        double adRange[4] = {};
        if (gm_GetSurfParamRange(pzSurface, &adRange[0], &adRange[1], &adRange[2], &adRange[3]) != 0)
            AX_RAISE("gm_GetSurfParamRange");
        // A line on the border of the parameter range has the whole surface on one side, so the
        // loop need not be examined.
        if (std::fabs(p - adRange[2 * d]) < adTol[1] || std::fabs(p - adRange[2 * d + 1]) < adTol[1]) {
            *pbIsOnOneSide = true;
            return 0;
        }
        int nUvc = 0;
        KutAxBlock<AX_ELEMENT*> zUvc;
        if (ax_GetAllNonDegenUvcInLoop(pzLoop, &nUvc, zUvc.Out()) != 0)
            AX_RAISE("ax_GetAllNonDegenUvcInLoop");
        double dUvTol = 0.0;
        if (ax_GetModelUVTolerance(ax_GetModel(), 0, &dUvTol) != 0)
            AX_RAISE("ax_GetModelUVTolerance");
        // 0 until the first control point clearly off the line, then 1 for a loop above p or 2 for
        // one below it.
        int iSide = 0;
        for (int i = 0; i < nUvc; ++i) {
            int iStatus = 0;
            NW_CURVE* pz2D = nullptr;
            if (ax_GetUvc2DCurveGeometryPtr(zUvc[static_cast<size_t>(i)], &iStatus, &pz2D) != 0)
                AX_RAISE("ax_GetUvc2DCurveGeometryPtr");
            // Without a usable 2D curve no side can be decided; the nonzero code makes
            // st_IsInvalidParam4Merge raise instead of reading the flag.
            if (iStatus != 1 || pz2D == nullptr)
                return -1;
            int nCpt = 0;
            if (ac_GetNbcNumCpt(pz2D, &nCpt) != 0)
                AX_RAISE("ac_GetNbcNumCpt");
            // Control points are compared, not points on the curve. A NURBS curve with positive
            // weights stays within the hull of its control points, so points on one side prove it
            // for the curve. The reverse does not hold: a control point across the line gives a
            // negative answer even if the curve itself does not cross.
            for (int k = 0; k < nCpt; ++k) {
                double adCpt[3] = {};
                if (ac_GetNbcCptOrd(adTol[1], pz2D, k, adCpt) != 0)
                    AX_RAISE("ac_GetNbcCptOrd");
                const double q = adCpt[d];
                if (std::fabs(q - p) < adTol[1])
                    continue;
                // A point within the model's UV tolerance of the line is judged in space: it is
                // moved onto the line in parameter space and both positions are evaluated on the
                // surface. If they are closer than dTol, the point counts as on the line and has
                // no say about the side.
                if (std::fabs(q - p) < dUvTol) {
                    double adOn[2] = {adCpt[0], adCpt[1]};
                    adOn[d] = p;
                    double adA[3] = {}, adB[3] = {};
                    if (ax_sfvect(adTol, 0, adCpt[0], adCpt[1], pzSurface, adA, nullptr, nullptr) != 0 ||
                        ax_sfvect(adTol, 0, adOn[0], adOn[1], pzSurface, adB, nullptr, nullptr) != 0)
                        AX_RAISE("ax_sfvect");
                    if (std::hypot(adA[0] - adB[0], adA[1] - adB[1], adA[2] - adB[2]) < dTol)
                        continue;
                }
                // With p = 0.5, a point at 0.7 gives 1 and a later one at 0.3 gives 2; the
                // mismatch ends the test with the flag still false.
                const int iThis = p < q ? 1 : 2;
                if (iSide == 0)
                    iSide = iThis;
                else if (iSide != iThis)
                    return 0;
            }
        }
        *pbIsOnOneSide = true;
        // This is also reached when no point was clearly off the line, for example for a loop
        // without non-degenerate uv-curves, and the answer is then positive.
        return 0;
    });
}

// Whether the other face may be merged onto the candidate surface: its
// first loop keeps to one side of the joining iso-parameter line, or all
// its edges lie on the candidate.
int st_IsInvalidParam4Merge(const double adTol[3], double dTol, AX_ELEMENT* pzFace, int iIsoDir, double dIsoParam,
                            NF_SURFACE* pzCandidate, bool* pbIsInvalidParam4Merge)
{
    // The flag is set to invalid before any work, so a step that fails leaves the merge refused.
    return KXU_GUARD_RC("st_IsInvalidParam4Merge", 99, [&] {
        AX_CHECK(pbIsInvalidParam4Merge);
        *pbIsInvalidParam4Merge = true;
        if (ax_stfcpu(pzFace) != 0)
            AX_RAISE("ax_stfcpu");
        AX_ELEMENT* pzLoop = nullptr;
        NF_SURFACE* pzSurface = nullptr;
        if (ax_GetFaceFirstLoop(pzFace, &pzLoop) != 0 || pzLoop == nullptr)
            AX_RAISE("ax_GetFaceFirstLoop");
        if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
            AX_RAISE("ax_GetFaceSurfGeometryPtr");
        bool bOneSide = false;
        if (st_IsLoopOnOneSideOfIsoPara(adTol, dTol, pzLoop, pzSurface, iIsoDir, dIsoParam, &bOneSide) != 0)
            AX_RAISE("st_IsLoopOnOneSideOfIsoPara");
        if (bOneSide) {
            *pbIsInvalidParam4Merge = false;
            return 0;
        }
        // A loop that crosses the line is not refused yet: the face may still lie on the
        // candidate, which the more direct test of its edges decides.
        int bOn = 0;
        if (sp_CheckAllEdgesAreOnSurface(adTol, dTol, pzFace, pzCandidate, &bOn) != 0)
            AX_RAISE("sp_CheckAllEdgesAreOnSurface");
        *pbIsInvalidParam4Merge = bOn == 0;
        return 0;
    });
}

// The working surface of one side: the group's surface, or a copy of the
// face's surface for merging.
int st_WorkingSurface(const char* acName, const double adTol[3], AX_ELEMENT* pzFace, AX_ELEMENT* pzAttr,
                      SurfaceHolder* pz)
{
    // The group's surface takes precedence over the face's own, because it has to carry the other
    // faces of the group as well.
    if (pzAttr != nullptr) {
        if (sp_GetInfoMergeableFaces(pzAttr, nullptr, nullptr, &pz->p) != 0 || pz->p == nullptr)
            return ax_Fail(acName, 22, "sp_GetInfoMergeableFaces");
        return 0;
    }
    NF_SURFACE* pzOwn = nullptr;
    if (sp_GetFaceSurfaceGeometryPtr4MergingFaces(adTol, pzFace, &pzOwn) != 0 || pzOwn == nullptr)
        return ax_Fail(acName, 23, "sp_GetFaceSurfaceGeometryPtr4MergingFaces");
    // The copy lets the caller trim and replace the working surface without changing the geometry
    // of the face.
    if (nfCpyNbf(pzOwn, &pz->p) != 0 || pz->p == nullptr)
        return ax_Fail(acName, 24, "nfCpyNbf");
    return 0;
}

}  // namespace

// Tries the cheapest test first and stops at the first surface accepted: shared trimmed surface,
// then extended surface (option 2), then iso-parameter join (options 1 and 4). A return of 0
// covers refusal too, so *pbMergeable must be read; on acceptance the surface in *ppzSurface
// belongs to the caller. iPass picks the face whose surface is the base of the join, so the two
// passes can give different results there.
int st_CheckMergeableFacesByGeometry(const double adTol[3], double dTol, double dTol5, double dTol6,
                                     double dAngleValue, double, AX_ELEMENT* pzEdge, int bShort, int iOption,
                                     int iPass, AX_ELEMENT* const apzFace[2], AX_ELEMENT* const apzUvc[2],
                                     AX_ELEMENT* const apzAttr[2], double dAngle, int* pbMergeable,
                                     NF_SURFACE** ppzSurface)
{
    static const char* const acName = "st_CheckMergeableFacesByGeometry";
    return KXU_GUARD_RC(acName, 99, [&] {
        *pbMergeable = 0;
        if (iPass != 0 && iPass != 1)
            return ax_Fail(acName, 2, "Invalid flag");
        const int iBase = iPass, iOther = 1 - iPass;

        // The shortcut holds just for two faces without groups, since a group may already be
        // carried by a surface other than the trimmed surface of its face.
        if (apzAttr[0] == nullptr && apzAttr[1] == nullptr) {
            AX_ELEMENT *pzTSur0 = nullptr, *pzTSur1 = nullptr;
            if (ax_GetFaceTSur(apzFace[0], &pzTSur0) != 0 || ax_GetFaceTSur(apzFace[1], &pzTSur1) != 0)
                return ax_Fail(acName, 11, "ax_GetFaceTSur");
            if (pzTSur0 != nullptr && pzTSur0 == pzTSur1) {
                *pbMergeable = 1;
                if (ax_CopyTSurGeometry(pzTSur0, ppzSurface) != 0 || *ppzSurface == nullptr)
                    return ax_Fail(acName, 12, "ax_CopyTSurGeometry");
                return 0;
            }
        }

        SurfaceHolder azWork[2];
        for (int i = 0; i < 2; ++i)
            if (const int iRc = st_WorkingSurface(acName, adTol, apzFace[i], apzAttr[i], &azWork[i]))
                return iRc;

        if ((iOption & 2) != 0) {
            double e = 0.0;
            if (ax_GetTolByIndex(11, &e) != 0)
                return ax_Fail(acName, 31, "ax_GetTolByIndex");
            // A model tolerance below adTol[1] is not usable as the extension tolerance, so dTol
            // takes its place.
            if (e < adTol[1])
                e = dTol;
            NF_SURFACE* apzWork[2] = {azWork[0].p, azWork[1].p};
            int bFound = 0, iIndex = -1;
            SurfaceHolder zExtended;
            if (sp_LoopsAreOnExtendedSurface2(adTol, dTol, e, apzUvc, apzFace, -1, apzWork, apzAttr, &bFound, &iIndex,
                                              &zExtended.p) != 0)
                return ax_Fail(acName, 32, "sp_LoopsAreOnExtendedSurface2");
            // A short edge gets a second try with the larger of the two model tolerances, if that
            // is looser than dTol. With dTol 0.01, dTol5 0.02 and dTol6 0.05 the retry uses 0.05.
            // The result of the first try is freed because its holder is filled again.
            if (bFound == 0 && bShort != 0 && (dTol < dTol5 || dTol < dTol6)) {
                nfFreNbf(&zExtended.p);
                if (sp_LoopsAreOnExtendedSurface2(adTol, dTol, std::max(dTol5, dTol6), apzUvc, apzFace, -1, apzWork,
                                                  apzAttr, &bFound, &iIndex, &zExtended.p) != 0)
                    return ax_Fail(acName, 33, "sp_LoopsAreOnExtendedSurface2");
            }
            if (bFound != 0 && zExtended.p != nullptr) {
                bool bAccept = dAngle <= ST_QUARTER_PI;
                if (!bAccept) {
                    const double s = std::sin(dAngle);
                    // Above 45 degrees the sliver width is dTol / sin(dAngle) while the sine
                    // exceeds 0.707, else dTol. With dTol 0.01, 60 degrees gives about 0.0115, 90
                    // degrees gives 0.01, and 150 degrees, with sine 0.5, gives 0.01 again.
                    const double w = s > ST_HALF_SQRT2 ? dTol / s : dTol;
                    for (int i = 0; i < 2 && !bAccept; ++i) {
                        int bSliver = 0;
                        // A failed sliver test is logged and counts as no sliver; the other face
                        // can still allow the merge.
                        if (ax_IsSliverFace(w, apzFace[i], &bSliver) != 0)
                            ax_Warn(acName, 0, "ax_IsSliverFace");
                        else
                            bAccept = bSliver != 0;
                    }
                }
                // When the angle and sliver condition refuses the surface, control goes on to the
                // iso-parameter test instead of returning.
                if (bAccept) {
                    *ppzSurface = zExtended.p;
                    zExtended.p = nullptr;
                    *pbMergeable = 1;
                    return 0;
                }
            }
        }

        if ((iOption & (1 | 4)) == 0)
            return 0;
        // The angle value is a tolerance in degrees and the measured angle
        // is in radians.
        if (dAngle > dAngleValue * ST_DEG_TO_RAD)
            return 0;
        int aiBnd[4] = {};
        const int iBndRc = sp_CheckBoundary4Extension(adTol, dTol, azWork[iBase].p, 1, &apzUvc[iBase], aiBnd,
                                                      nullptr, nullptr, nullptr, nullptr);
        // If the boundary check gives no answer, all four boundaries are marked 1 so that the join
        // search below is not narrowed. A positive code is logged, a negative one is passed over
        // silently.
        if (iBndRc != 0) {
            if (iBndRc > 0)
                ax_Warn(acName, iBndRc, "sp_CheckBoundary4Extension");
            std::fill(aiBnd, aiBnd + 4, 1);
        }
        // Just a side without a group is trimmed: its surface is cut to the box of its one face,
        // whereas a group's surface has to reach over all its faces.
        for (int i = 0; i < 2; ++i)
            if (apzAttr[i] == nullptr && st_TrimSurfaceIfClosed(adTol, dTol, apzFace[i], &azWork[i]) != 0)
                return ax_Fail(acName, 41, "st_TrimSurfaceIfClosed");
        int iConnect = 0, iFit = 0, iBnd = 0, iIsoDir = 0;
        double dIsoParam = 0.0;
        // Base and other surface are passed in the order set by iPass. The outputs iBnd, for the
        // base, and iIsoDir with dIsoParam, for the other surface, locate the common line and are
        // needed by the steps below.
        if (sp_AreConnectableSurfacesWithSameIsopara(adTol, dTol, dAngleValue, aiBnd, &azWork[iBase].p,
                                                     &azWork[iOther].p, (iOption & 4) != 0 ? 1 : 0, &iConnect, &iFit,
                                                     &iBnd, &iIsoDir, &dIsoParam) != 0)
            return ax_Fail(acName, 42, "sp_AreConnectableSurfacesWithSameIsopara");
        if (iConnect == 0)
            return 0;
        // A limit of zero or less, such as the -1.0 of the loose settings, turns the curvature
        // comparison off.
        const double g = sp_GetMergeFacesG2Limit();
        if (g > 0.0) {
            double dMinParam = 0, dMinDiff = 0, dMaxParam = 0, dMaxDiff = 0;
            // A failed comparison is logged and does not stop the merge; the join goes on as if
            // the limit had been met.
            if (ax_CheckG2BetweenFaces(adTol, dAngleValue, pzEdge, &dMinParam, &dMinDiff, &dMaxParam, &dMaxDiff) != 0) {
                ax_Warn(acName, 0, "ax_CheckG2BetweenFaces");
            } else if (dMaxDiff > g) {
                // A curvature jump above the limit is tolerated if both surfaces are straight in
                // the tested direction. The other surface is tested after the base has passed, and
                // a failed test counts as not flat.
                int bBaseFlat = 0, bOtherFlat = 0;
                if (st_IsFlatSurfaceInOneDirection(adTol, dTol, azWork[iBase].p, iBnd == 3 || iBnd == 4 ? 1 : 0,
                                                   &bBaseFlat) != 0)
                    bBaseFlat = 0;
                if (bBaseFlat != 0 &&
                    st_IsFlatSurfaceInOneDirection(adTol, dTol, azWork[iOther].p, iIsoDir != 0 ? 1 : 0, &bOtherFlat) !=
                        0)
                    bOtherFlat = 0;
                if (bBaseFlat == 0 || bOtherFlat == 0)
                    return 0;
            }
        }
        SurfaceHolder zConnected;
        const int iRc = sp_CalcConnectedSurfaceFromSurfsWithSameIsopara(
            adTol, dTol, azWork[iBase].p, azWork[iOther].p, iBnd, iIsoDir, dIsoParam, iConnect, iFit, &zConnected.p);
        // A negative code goes back to the caller unchanged and unlogged, whereas a positive code
        // or a null surface is reported as failure 43.
        if (iRc < 0)
            return iRc;
        if (iRc > 0 || zConnected.p == nullptr)
            return ax_Fail(acName, 43, "sp_CalcConnectedSurfaceFromSurfsWithSameIsopara");
        bool bMergeable = false;
        // The joined surface must also suit the side that was not the base. For a group the edges
        // of its whole face set must lie on it; for a single face the one-sided loop test is
        // enough, with the edge test as fallback. If the check itself fails, the merge is refused
        // with a warning and not with an error code.
        if (apzAttr[iOther] != nullptr) {
            int bOn = 0;
            if (sp_CheckAllEdgesInFaceSetAreOnSurface(adTol, dTol, apzAttr[iOther], zConnected.p, &bOn) != 0)
                ax_Warn(acName, 0, "sp_CheckAllEdgesInFaceSetAreOnSurface");
            else
                bMergeable = bOn != 0;
        } else {
            bool bInvalid = true;
            if (st_IsInvalidParam4Merge(adTol, dTol, apzFace[iOther], iIsoDir, dIsoParam, zConnected.p, &bInvalid) !=
                0)
                ax_Warn(acName, 0, "st_IsInvalidParam4Merge");
            else
                bMergeable = !bInvalid;
        }
        if (bMergeable) {
            *ppzSurface = zConnected.p;
            // The holder gives up the surface, which now belongs to the caller; a refused one
            // stays with the holder.
            zConnected.p = nullptr;
            *pbMergeable = 1;
        }
        return 0;
    });
}
