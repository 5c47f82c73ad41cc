/*
 * Walks the surfaces of one body, or of the loaded bodies of the model, and replaces a surface by
 * a copy with more knots when a boundary iso-curve has control points far from it. The options
 * travel through the walks as the address of a stack struct packed into an int64_t, which each
 * callback casts back, so that struct must outlive the walk. The check of one direction only
 * builds the new surface; the caller stores it in the element. In mode 2 a walk over the faces
 * follows the knot step.
 */
#include "vuq_cleaner/ax_AvoidSurfaceFarCptAll.h"

#include "vuq_cleaner/st_NurbsRecordGuard.h"
#include "vuq_access/ax_GetTSurData.h"
#include "vuq_access/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/ax_ReplaceFaceBaseSurface.h"
#include "vuq_env/ax_GetModel.h"
#include "vuq_geometry/gm_CheckNbcHasFarCpt.h"
#include "vuq_geometry/gm_GetSurfParamRange.h"
#include "vuq_geometry/st_NotAvailable.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "nurbs/nf/nf_insert.h"
#include "nurbs/nf/nf_iso.h"

namespace {

const char* const NAME_DIR = "st_CheckTSurAlong1Dir";
const char* const NAME_TSUR = "st_InsertKnotForIllegalTSur";

// Owns the knots that gm_CheckNbcHasFarCpt hands out, so they are freed on each way out of the
// loop, the error returns included. ax_free takes the address of a void pointer, hence the local
// copy.
struct KnotArray {
    double* ad = nullptr;
    ~KnotArray()
    {
        void* pv = ad;
        ax_free(&pv);
    }
};

// Adapts the body step to the callback form of the model walk: the packed options are unpacked
// here and packed again by the body step for its own walks.
int VisitBody(AX_ELEMENT* pzBody, int64_t lOptions)
{
    const auto* pz = reinterpret_cast<const ST_FAR_CPT_OPTIONS*>(lOptions);
    return ax_AvoidSurfaceFarCptInBody(pzBody, pz->mode, pz->farRatio, pz->trimRatio);
}

}  // namespace

// Takes the iso-curve at each end of the range in turn and asks gm_CheckNbcHasFarCpt for the knots
// it needs. *ppzNew is cleared before the other checks, so after a later error or with nothing to
// insert the caller finds null.
int st_CheckTSurAlong1Dir(const double adTol[3], NF_SURFACE* pzSurface, double dFarRatio, int iDirection,
                          NF_SURFACE** ppzNew)
{
    if (adTol == nullptr || pzSurface == nullptr || ppzNew == nullptr)
        return ax_Fail(NAME_DIR, 1, "NULL pointer");
    *ppzNew = nullptr;
    if (iDirection != 0 && iDirection != 1)
        return ax_Fail(NAME_DIR, 13, "invalid UorV");
    double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
    if (gm_GetSurfParamRange(pzSurface, &u0, &u1, &v0, &v1) != 0)
        return ax_Fail(NAME_DIR, 11 + iDirection, "gm_GetSurfParamRange");
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    // Direction u: the iso-curves at u0 and u1 run along v, and their knots
    // go into v (and the other way round).
    const double adAt[2] = {iDirection == 0 ? u0 : v0, iDirection == 0 ? u1 : v1};
    // For direction u over [0, 2] the iso-curves are taken at u = 0 and u = 2, with v0 merely
    // filling the unused argument. The first end with far control points ends the search, so the
    // second is then not looked at.
    for (int e = 0; e < 2; ++e) {
        NwCachedDataGuard zIso;
        const double u = iDirection == 0 ? adAt[e] : u0;
        const double v = iDirection == 0 ? v0 : adAt[e];
        if (nfNbsUvv(&zTol, iDirection == 0 ? 1 : 2, u, v, pzSurface, zIso.Out()) != 0)
            return ax_Fail(NAME_DIR, 21 + e, "nfNbsUvv");
        int iHas = 0, nKnot = 0;
        KnotArray zKnot;
        if (gm_CheckNbcHasFarCpt(adTol, zIso.Get(), dFarRatio, &iHas, &nKnot, &zKnot.ad) != 0)
            return ax_Fail(NAME_DIR, 11, "gm_CheckNbcHasFarCpt");
        if (iHas == 0)
            continue;
        NfCachedDataGuard zCopy;
        NF_SURFACE** ppzCopy = zCopy.Out();
        if (nfCpyNbf(pzSurface, ppzCopy) != 0)
            return ax_Fail(NAME_DIR, 21, "nfCpyNbf");
        // The knots belong to the parameter along the iso-curve, which is the other direction:
        // iDirection 0 gives 2 (v), 1 gives 1 (u). nfMdfKnt below counts from 0 and so gets 1 or
        // 0.
        const int iInsertDir = iDirection == 0 ? 2 : 1;  // nfInsNt: 1 u, 2 v
        for (int i = 0; i < nKnot; ++i) {
            int32_t iIndex = 0;
            if (nfInsNt(&zTol, iInsertDir, zKnot.ad[i], &iIndex, ppzCopy) != 0)
                return ax_Fail(NAME_DIR, 12, "nfInsNt");
        }
        NF_SURFACE* pzBezier = nullptr;
        if (nfMdfKnt(&zTol, iInsertDir - 1, *ppzCopy, &pzBezier) != 0)
            return ax_Fail(NAME_DIR, 12, "nfMdfKnt");
        // When nfMdfKnt gives no surface of its own, the copy with the inserted knots becomes the
        // result. Its guard must then be emptied, or it would free what the caller now owns.
        if (pzBezier != nullptr) {
            *ppzNew = pzBezier;
        } else {
            *ppzNew = *ppzCopy;
            *ppzCopy = nullptr;
        }
        return 0;
    }
    return 0;
}

int st_InsertKnotForIllegalTSur(AX_ELEMENT* pzTSur, int64_t lOptions)
{
    const auto* pz = reinterpret_cast<const ST_FAR_CPT_OPTIONS*>(lOptions);
    double adTol[3];
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(NAME_TSUR, 1, "ax_GetTol");
    NF_SURFACE* pzSurface = nullptr;
    if (ax_GetTSurGeometryPtr(pzTSur, &pzSurface) != 0 || pzSurface == nullptr)
        return ax_Fail(NAME_TSUR, 2, "ax_GetTSurGeometryPtr");
    // The step number is added to the codes: a failed check reports 11 for u and 21 for v. zNew
    // owns the new surface and releases it at the end of each pass.
    for (int iDir = 0; iDir < 2; ++iDir) {
        NfCachedDataGuard zNew;
        if (st_CheckTSurAlong1Dir(adTol, pzSurface, pz->farRatio, iDir, zNew.Out()) != 0)
            return ax_Fail(NAME_TSUR, 11 + 10 * iDir, "st_CheckTSurAlong1Dir");
        if (zNew.Get() == nullptr)
            continue;
        if (ax_UpdateTSurGeometry(pzTSur, zNew.Get()) != 0)
            return ax_Fail(NAME_TSUR, 12 + 10 * iDir, "ax_UpdateTSurGeometry");
        if (ax_GetTSurGeometryPtr(pzTSur, &pzSurface) != 0)
            return ax_Fail(NAME_TSUR, 13 + 10 * iDir, "ax_GetTSurGeometryPtr");
        return 0;  // the other direction waits for the next run
    }
    return 0;
}

int st_TrimFaceForIllegalTSur(AX_ELEMENT* pzFace, int64_t lOptions)
{
    return AX_NOT_AVAILABLE("st_TrimFaceForIllegalTSur");
}

int ax_AvoidSurfaceFarCptInBody(AX_ELEMENT* pzBody, long lMode, double dFarRatio, double dTrimRatio)
{
    static const char* const NAME = "ax_AvoidSurfaceFarCptInBody";
    const ST_FAR_CPT_OPTIONS zOptions{static_cast<int>(lMode), dFarRatio, dTrimRatio};
    const int64_t lOptions = reinterpret_cast<int64_t>(&zOptions);
    int iRc = ax_DoForAllWithDataPB(pzBody, AX_LIST_BODY_TSUR, st_InsertKnotForIllegalTSur, 0, lOptions, 0, 100);
    if (iRc != 0)
        return ax_Fail(NAME, iRc, "ax_DoForAllWithDataPB");
    // The face step comes after the surfaces have got their knots, and a failed knot step returns
    // before it. Modes other than 2 end with the knots.
    if (lMode == 2) {
        iRc = ax_DoForAllWithDataByTableCheckPB(pzBody, AX_LIST_BODY_FACE, st_TrimFaceForIllegalTSur, 0, lOptions, 0,
                                                100);
        if (iRc != 0)
            return ax_Fail(NAME, iRc, "ax_DoForAllWithDataByTableCheckPB");
    }
    return 0;
}

int ax_AvoidSurfaceFarCptAll(long lMode, double dFarRatio, double dTrimRatio)
{
    const ST_FAR_CPT_OPTIONS zOptions{static_cast<int>(lMode), dFarRatio, dTrimRatio};
    return ax_DoForAllLoadedBodyInModelWithData(ax_GetModel(), VisitBody, 0, reinterpret_cast<int64_t>(&zOptions));
}
