/*
 * Repairs surfaces whose control points lie far from the surface, in two stages. The first checks
 * the boundary iso-curves of a trimmed surface, inserts the suggested knots into a copy and stores
 * that copy in the model. The second, run in mode 2, compares the bounding box of a face with that
 * of its surface, trims the surface if it is much larger, and as a last resort cuts off rows of
 * Bezier patches with points outside a widened box. Options travel through the list walks as an
 * address packed into an integer, so the options object must outlive the walk.
 */
#include "vuq_cleaner/preprocessing/ax_AvoidSurfaceFarCptAll.h"

#include "vuq_cleaner/preprocessing/st_NurbsRecordGuard.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/face_geometry/ax_ReplaceFaceBaseSurface.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_geometry/interface/query/curve/gm_CheckNbcHasFarCpt.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_element/brep_edit/face_geometry/ax_CheckUvcDegen.h"
#include "vuq_element/brep_edit/face_geometry/ax_TrimSurfaceByParameter.h"
#include "vuq_geometry/interface/query/surface/ax_boxsrf.h"
#include "vuq_geometry/interface/query/curve_on_surface/gm_CalcPointDistance.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "vuq_uv/ax_trmsrf.h"

#include "nurbs/nf/nf_insert.h"
#include "nurbs/nf/nf_iso.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/zb/zb_box.h"
#include "vecmath/hx_box.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <new>
#include <vector>

namespace {

const char* const NAME_DIR = "st_CheckTSurAlong1Dir";
const char* const NAME_TSUR = "st_InsertKnotForIllegalTSur";

// Owns the knot array that the far point check allocates, so that it is freed on each way out of
// the loop body, early returns included. Do not copy it: two owners would free the same array.
struct KnotArray {
    double* ad = nullptr;
    ~KnotArray()
    {
        void* pv = ad;
        ax_free(&pv);
    }
};

int VisitBody(AX_ELEMENT* pzBody, int64_t lOptions)
{
    // The integer is the address of the options on the caller's stack. That is valid because the
    // walk ends before the caller returns.
    const auto* pz = reinterpret_cast<const ST_FAR_CPT_OPTIONS*>(lOptions);
    return ax_AvoidSurfaceFarCptInBody(pzBody, pz->mode, pz->farRatio, pz->trimRatio);
}

bool ListOf(AX_ELEMENT* pzParent, int iList, std::vector<AX_ELEMENT*>* pv)
{
    int n = 0;
    AX_ELEMENT** ap = nullptr;
    const int iRc = ax_GetAllElement(pzParent, iList, &n, &ap);
    // The elements are copied into the vector and the fetched array is freed in either case, so
    // callers own nothing. After a failure the vector is empty.
    pv->clear();
    if (iRc == 0 && ap != nullptr)
        pv->assign(ap, ap + n);
    void* p = ap;
    ax_free(&p);
    return iRc == 0;
}

}  // namespace

int st_CheckTSurAlong1Dir(const double adTol[3], NF_SURFACE* pzSurface, double dFarRatio, int iDirection,
                          NF_SURFACE** ppzNew)
{
    if (adTol == nullptr || pzSurface == nullptr || ppzNew == nullptr)
        return ax_Fail(NAME_DIR, 1, "NULL pointer");
    *ppzNew = nullptr;
    // The output is already null here, and it stays null if neither end has a far control point.
    // Callers take null to mean that nothing is to be replaced.
    if (iDirection != 0 && iDirection != 1)
        return ax_Fail(NAME_DIR, 13, "invalid UorV");
    double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
    if (gm_GetSurfParamRange(pzSurface, &u0, &u1, &v0, &v1) != 0)
        return ax_Fail(NAME_DIR, 11 + iDirection, "gm_GetSurfParamRange");
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    // Direction u: the iso-curves at u0 and u1 run along v, and their knots
    // go into v (and the other way round).
    const double adAt[2] = {iDirection == 0 ? u0 : v0, iDirection == 0 ? u1 : v1};
    // The two ends are checked in turn, and the first one with a far point decides: its knots are
    // inserted and the other end is not looked at in this call. Interior rows of the net are not
    // checked.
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
        // The input surface belongs to the model, so the knots go into a copy. Insertion gets the
        // address of the pointer, and the copy must be read through ppzCopy afterwards.
        NfCachedDataGuard zCopy;
        NF_SURFACE** ppzCopy = zCopy.Out();
        if (nfCpyNbf(pzSurface, ppzCopy) != 0)
            return ax_Fail(NAME_DIR, 21, "nfCpyNbf");
        const int iInsertDir = iDirection == 0 ? 2 : 1;  // nfInsNt: 1 u, 2 v
        for (int i = 0; i < nKnot; ++i) {
            int32_t iIndex = 0;
            if (nfInsNt(&zTol, iInsertDir, zKnot.ad[i], &iIndex, ppzCopy) != 0)
                return ax_Fail(NAME_DIR, 12, "nfInsNt");
        }
        // The direction codes differ: nfInsNt takes 1 for u and 2 for v, nfMdfKnt takes 0 and 1,
        // hence the minus 1.
        NF_SURFACE* pzBezier = nullptr;
        if (nfMdfKnt(&zTol, iInsertDir - 1, *ppzCopy, &pzBezier) != 0)
            return ax_Fail(NAME_DIR, 12, "nfMdfKnt");
        // If nfMdfKnt made a new record, that one is handed out and the guard frees the copy.
        // Otherwise the copy itself is handed out, and its pointer must be cleared or the guard
        // would free a record that the caller now owns.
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
    // Direction 0 reports its failures as 11 to 13 and direction 1 as 21 to 23.
    for (int iDir = 0; iDir < 2; ++iDir) {
        NfCachedDataGuard zNew;
        if (st_CheckTSurAlong1Dir(adTol, pzSurface, pz->farRatio, iDir, zNew.Out()) != 0)
            return ax_Fail(NAME_TSUR, 11 + 10 * iDir, "st_CheckTSurAlong1Dir");
        // A null result means that no far point was found in this direction, so the next one is
        // tried.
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

void st_InitMMB(MMB* pzBox)
{
    // The box starts out inverted, with infinite bounds, so the first min and max replace them
    // without a special case. The flag stays 0 until a curve has been added.
    pzBox->flag = 0;
    for (int k = 0; k < 3; ++k) {
        pzBox->min[k] = std::numeric_limits<double>::infinity();
        pzBox->max[k] = -std::numeric_limits<double>::infinity();
    }
}

int st_GetUvcMMB(AX_ELEMENT* pzUvc, MMB* pzBox)
{
    static const char* const NAME = "st_GetUvcMMB";
    if (pzUvc == nullptr || pzBox == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    int iStatus = 0;
    NW_CURVE* pz2D = nullptr;
    NW_CURVE* pz3D = nullptr;
    // The return code is not used; what counts is whether a UV-3D curve came back.
    ax_GetUvcUVGeomDataPtr(pzUvc, &iStatus, &pz2D, &pz3D);
    // Without a UV-3D curve the edge's curve bounds the same boundary.
    if (pz3D == nullptr && (ax_GetUvc3DCurveGeometryPtr(pzUvc, &pz3D) != 0 || pz3D == nullptr))
        return ax_Fail(NAME, 2, "ax_GetUvc3DCurveGeometryPtr");
    double adTol[3];
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(NAME, 3, "ax_GetTol");
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    double adMin[3], adMax[3];
    if (nwBoxNbs2(&zTol, pz3D, 3, adMin, adMax) != 0)
        return ax_Fail(NAME, 3, "nwBoxNbs2");
    // The box grows and is not reset, so one box can collect several curves. It must have been
    // through st_InitMMB first.
    for (int k = 0; k < 3; ++k) {
        pzBox->min[k] = std::min(pzBox->min[k], adMin[k]);
        pzBox->max[k] = std::max(pzBox->max[k], adMax[k]);
    }
    pzBox->flag = 1;
    return 0;
}

int st_GetFaceMMB(AX_ELEMENT* pzFace, MMB* pzBox)
{
    static const char* const NAME = "st_GetFaceMMB";
    if (pzFace == nullptr || pzBox == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    AX_ELEMENT* pzLoop = nullptr;
    // A face without a loop is not an error: the pending message is cleared and the box keeps its
    // flag of 0, which the caller reads as nothing to compare.
    if (ax_GetFaceFirstLoop(pzFace, &pzLoop) != 0 || pzLoop == nullptr) {
        ax_ErrorClear(NAME, 0, "ax_GetFaceFirstLoop", __FILE__, __LINE__);
        return 0;
    }
    std::vector<AX_ELEMENT*> vUvc;
    if (!ListOf(pzLoop, AX_LIST_LOOP_UVC, &vUvc))
        return ax_Fail(NAME, 2, "ax_GetAllElement");
    // Only the curves of the first loop enter the box. Degenerate ones are skipped, and if all of
    // them are degenerate the box stays empty.
    for (AX_ELEMENT* pzUvc : vUvc) {
        int bDegen = 0;
        if (ax_CheckUvcDegen(pzUvc, &bDegen) != 0)
            return ax_Fail(NAME, 3, "ax_CheckUvcDegen");
        if (bDegen)
            continue;
        if (st_GetUvcMMB(pzUvc, pzBox) != 0)
            return ax_Fail(NAME, 4, "st_GetUvcMMB");
    }
    return 0;
}

int st_CheckFaceShouldBeTrimmed(AX_ELEMENT* pzFace, const ST_FAR_CPT_OPTIONS* pzOptions, int* pbShould,
                                double adBox[6])
{
    static const char* const NAME = "st_CheckFaceShouldBeTrimmed";
    if (pzFace == nullptr || pzOptions == nullptr || pbShould == nullptr || adBox == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    *pbShould = 0;
    double adTol[3];
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(NAME, 11, "ax_GetTol");
    MMB zFace;
    st_InitMMB(&zFace);
    if (st_GetFaceMMB(pzFace, &zFace) != 0)
        return ax_Fail(NAME, 12, "st_GetFaceMMB");
    // With an empty box the answer is no, and adBox is left unset. Callers may read adBox only
    // after a yes.
    if (zFace.flag == 0)
        return 0;
    // The layout is the three minima followed by the three maxima, so adBox and adBox + 3 are the
    // two corners.
    for (int k = 0; k < 3; ++k) {
        adBox[k] = zFace.min[k];
        adBox[3 + k] = zFace.max[k];
    }
    AX_ELEMENT* pzTSur = nullptr;
    if (ax_GetFaceTSur(pzFace, &pzTSur) != 0 || pzTSur == nullptr)
        return ax_Fail(NAME, 21, "ax_GetFaceTSur");
    NF_SURFACE* pzSurface = nullptr;
    if (ax_GetTSurGeometryPtr(pzTSur, &pzSurface) != 0 || pzSurface == nullptr)
        return ax_Fail(NAME, 22, "ax_GetTSurGeometryPtr");
    double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
    if (gm_GetSurfParamRange(pzSurface, &u0, &u1, &v0, &v1) != 0)
        return ax_Fail(NAME, 23, "gm_GetSurfParamRange");
    double adMin[3], adMax[3];
    // The surface box covers the full parameter range and not just the trimmed part, as the excess
    // beyond the face is what is measured.
    if (ax_boxsrf(adTol, pzSurface, u0, u1, v0, v1, adMin, adMax) != 0)
        return ax_Fail(NAME, 27, "ax_boxsrf");
    // The box diagonals are compared. With a ratio of 100 and a face diagonal of 2, the surface
    // diagonal must be greater than 200 for the face to be trimmed.
    const double dFace = gm_CalcPointDistance(zFace.min, zFace.max);
    const double dSurface = gm_CalcPointDistance(adMin, adMax);
    *pbShould = dSurface > pzOptions->trimRatio * dFace ? 1 : 0;
    return 0;
}

int st_GetNbfBezierData(const double adTol[3], const NF_SURFACE* pzSurface, NBF_BEZIER_DATA* pzData)
{
    static const char* const NAME = "st_GetNbfBezierData";
    if (adTol == nullptr || pzSurface == nullptr || pzData == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    // The failure codes are 21 and 23 for u, 22 and 24 for v.
    for (int d = 0; d < 2; ++d) {
        const int iOrder = d == 0 ? pzSurface->uord : pzSurface->vord;
        const int nCpt = d == 0 ? pzSurface->ucpnt : pzSurface->vcpnt;
        const double* adKnot = d == 0 ? pzSurface->uknot : pzSurface->vknot;
        if (adKnot == nullptr || iOrder < 1 || nCpt < iOrder)
            return ax_Fail(NAME, 23 + d, "invalid num of control points");
        pzData->order[d] = iOrder;
        pzData->numCpt[d] = nCpt;
        std::vector<double>& vKnot = pzData->knot[d];
        std::vector<int> vMult;
        vKnot.clear();
        const int nKnot = nCpt + iOrder;
        for (int i = 0; i < nKnot; ++i) {
            // Knots within adTol[1] of the first knot of a group count as the same knot and raise
            // its multiplicity. The first value is the one kept.
            if (!vKnot.empty() && std::fabs(adKnot[i] - vKnot.back()) <= adTol[1]) {
                ++vMult.back();
                continue;
            }
            vKnot.push_back(adKnot[i]);
            vMult.push_back(1);
        }
        // In Bezier form each interior knot occurs order - 1 times. The first and last knots are
        // left out of this test.
        for (size_t i = 1; i + 1 < vMult.size(); ++i)
            if (vMult[i] != iOrder - 1)
                return ax_Fail(NAME, 21 + d, "invalid knot multiplicity");
        // Neighbouring patches share their border points. With order 4 and 4 distinct knots there
        // are 3 patches and 3 * 3 + 1 = 10 control points.
        if (nCpt != (static_cast<int>(vKnot.size()) - 1) * (iOrder - 1) + 1)
            return ax_Fail(NAME, 23 + d, "invalid num of control points");
    }
    return 0;
}

int st_CullBadPatch(AX_ELEMENT* pzFace, const double adBox[6])
{
    static const char* const NAME = "st_CullBadPatch";
    if (adBox == nullptr)
        return ax_Fail(NAME, 1, "NULL pointer");
    double adTol[3];
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(NAME, 3, "ax_GetTol");
    AX_ELEMENT* pzTSur = nullptr;
    if (ax_GetFaceTSur(pzFace, &pzTSur) != 0 || pzTSur == nullptr)
        return ax_Fail(NAME, 11, "ax_GetFaceTSur");
    AX_ELEMENT* pzSurfaceElement = nullptr;
    if (ax_GetTSurSurface(pzTSur, &pzSurfaceElement) != 0 || pzSurfaceElement == nullptr)
        return ax_Fail(NAME, 12, "ax_GetTSurSurface");
    NF_SURFACE* pzSurface = nullptr;
    if (ax_GetTSurGeometryPtr(pzTSur, &pzSurface) != 0 || pzSurface == nullptr)
        return ax_Fail(NAME, 13, "ax_GetTSurGeometryPtr");
    NfCachedDataGuard zCopy;
    if (nfCpyNbf(pzSurface, zCopy.Out()) != 0 || zCopy.Get() == nullptr)
        return ax_Fail(NAME, 14, "nfCpyNbf");
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    // The v split works on the result of the u split, so the last record is in Bezier form in both
    // directions. The index arithmetic below depends on that.
    NfCachedDataGuard zBezierU;
    if (nfMdfKnt(&zTol, 0, zCopy.Get(), zBezierU.Out()) != 0 || zBezierU.Get() == nullptr)
        return ax_Fail(NAME, 21, "nfMdfKnt");
    NfCachedDataGuard zBezier;
    if (nfMdfKnt(&zTol, 1, zBezierU.Get(), zBezier.Out()) != 0 || zBezier.Get() == nullptr)
        return ax_Fail(NAME, 22, "nfMdfKnt");
    NBF_BEZIER_DATA zData;
    if (st_GetNbfBezierData(adTol, zBezier.Get(), &zData) != 0)
        return ax_Fail(NAME, 31, "st_GetNbfBezierData");
    if (zData.knot[0].size() < 2 || zData.knot[1].size() < 2)
        return ax_Fail(NAME, 32, "invalid num of parameters");
    // Outside points per row of patches; a control point on the border of
    // two rows counts for both.
    std::vector<int32_t> avOutside[2];
    for (int d = 0; d < 2; ++d) {
        try {
            // There is one counter per patch row, and n distinct knots bound n - 1 rows.
            avOutside[d].assign(zData.knot[d].size() - 1, 0);
        } catch (const std::bad_alloc&) {
            return ax_Fail(NAME, 33 + d, "memory allocation");
        }
    }
    double adWide[6];
    for (int k = 0; k < 6; ++k)
        adWide[k] = adBox[k];
    bool bAnyOutside = false;
    for (int j = 0; j < zData.numCpt[1]; ++j)
        for (int i = 0; i < zData.numCpt[0]; ++i) {
            // The test uses the Cartesian point, since homogeneous coordinates could not be
            // compared with a box in model space.
            double adPoint[3];
            if (ac_GetNbfCptOrd(adTol[1], zBezier.Get(), i, j, adPoint) != 0)
                return ax_Fail(NAME, 35, "ac_GetNbfCptOrd");
            if (hxBoxInc(adTol[1], adPoint, adWide))
                continue;
            bAnyOutside = true;
            const int aiIndex[2] = {i, j};
            for (int d = 0; d < 2; ++d) {
                const int iStep = zData.order[d] - 1;
                const int nRow = static_cast<int>(avOutside[d].size());
                // Order 1 gives a step of 0, which would be a division by zero below.
                if (iStep <= 0)
                    continue;
                // With order 4 and 10 points the step is 3 and there are 3 rows. Point 4 is in row
                // 1. Point 9 gives 9 / 3 = 3, one past the end, and is clamped to row 2.
                const int iRow = std::min(aiIndex[d] / iStep, nRow - 1);
                ++avOutside[d][iRow];
                // Point 3 lies between rows 0 and 1 and counts for both. Points 0 and 9 are at the
                // outer ends and belong to one row each, which is what the extra conditions make
                // sure of.
                if (aiIndex[d] % iStep == 0 && aiIndex[d] > 0 && iRow > 0 && aiIndex[d] / iStep <= nRow - 1)
                    ++avOutside[d][iRow - 1];
            }
        }
    if (!bAnyOutside)
        return 0;
    for (int d = 0; d < 2; ++d) {
        const std::vector<int32_t>& v = avOutside[d];
        // The range kept goes from the first to the last row without outside points. With counts
        // 2, 0, 1, 0, 3 it covers rows 1 to 3, so row 2 stays although it has an outside point.
        int iFirst = -1, iLast = -1;
        for (int r = 0; r < static_cast<int>(v.size()); ++r)
            if (v[r] == 0) {
                if (iFirst < 0)
                    iFirst = r;
                iLast = r;
            }
        // If all rows in this direction have outside points, there is nothing to keep here and the
        // other direction is tried.
        if (iFirst < 0)
            continue;
        // Row r lies between knots r and r + 1, so the upper limit is the knot after the last row.
        const double dFrom = zData.knot[d][iFirst];
        const double dTo = zData.knot[d][iLast + 1];
        if (!(dTo - dFrom > adTol[1]))
            continue;
        const int iBase = d == 0 ? 41 : 51;
        // The full range is read first and one direction is then narrowed, so the other direction
        // keeps its whole extent.
        double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
        if (gm_GetSurfParamRange(pzSurface, &u0, &u1, &v0, &v1) != 0)
            return ax_Fail(NAME, iBase, "gm_GetSurfParamRange");
        if (d == 0) {
            u0 = dFrom;
            u1 = dTo;
        } else {
            v0 = dFrom;
            v1 = dTo;
        }
        NfCachedDataGuard zTrimmed;
        // The cut is made on the face's own surface and not on the Bezier copy. The limits carry
        // over because splitting at knots does not change the parameters.
        if (ax_GetTrimmedSurface(adTol, pzSurface, u0, u1, v0, v1, zTrimmed.Out()) != 0 || zTrimmed.Get() == nullptr)
            return ax_Fail(NAME, iBase + 1, "ax_GetTrimmedSurface");
        if (ax_ReplaceSurfaceOfFace(pzFace, zTrimmed.Get(), AX_REPLACE_CHECK_BOX, u0, u1, v0, v1) != 0)
            return ax_Fail(NAME, iBase + 2, "ax_ReplaceSurfaceOfFace");
        // One direction is cut per call. The replacement also makes pzSurface unfit for further
        // use, so the loop must not go on.
        return 0;
    }
    return 0;
}

int st_TrimFaceForIllegalTSur(AX_ELEMENT* pzFace, int64_t lOptions)
{
    static const char* const NAME = "st_TrimFaceForIllegalTSur";
    const auto* pzOptions = reinterpret_cast<const ST_FAR_CPT_OPTIONS*>(lOptions);
    int bShould = 0;
    double adBox[6];
    if (st_CheckFaceShouldBeTrimmed(pzFace, pzOptions, &bShould, adBox) != 0)
        return ax_Fail(NAME, 11, "st_CheckFaceShouldBeTrimmed");
    if (!bShould)
        return 0;
    // The ordinary trimming is tried first. The check after it fills adBox again and decides
    // whether the patch cut is still needed.
    if (ax_trmsrf(pzFace) != 0)
        return ax_Fail(NAME, 21, "ax_trmsrf");
    if (st_CheckFaceShouldBeTrimmed(pzFace, pzOptions, &bShould, adBox) != 0)
        return ax_Fail(NAME, 22, "st_CheckFaceShouldBeTrimmed");
    if (!bShould)
        return 0;
    // The box is widened by the trim ratio times its diagonal on each side: with a ratio of 100
    // and a diagonal of 2, each face moves out by 200. Control points a moderate distance from the
    // face therefore do not count as outside.
    const double d = pzOptions->trimRatio * gm_CalcPointDistance(adBox, adBox + 3);
    for (int k = 0; k < 3; ++k) {
        adBox[k] -= d;
        adBox[3 + k] += d;
    }
    if (st_CullBadPatch(pzFace, adBox) != 0)
        return ax_Fail(NAME, 23, "st_CullBadPatch");
    return 0;
}

int ax_AvoidSurfaceFarCptInBody(AX_ELEMENT* pzBody, long lMode, double dFarRatio, double dTrimRatio)
{
    static const char* const NAME = "ax_AvoidSurfaceFarCptInBody";
    const ST_FAR_CPT_OPTIONS zOptions{static_cast<int>(lMode), dFarRatio, dTrimRatio};
    const int64_t lOptions = reinterpret_cast<int64_t>(&zOptions);
    // Knot insertion runs whatever the mode is, and it comes first, so the trimming of faces works
    // on surfaces that already have the new knots.
    int iRc = ax_DoForAllWithDataPB(pzBody, AX_LIST_BODY_TSUR, st_InsertKnotForIllegalTSur, 0, lOptions, 0, 100);
    if (iRc != 0)
        return ax_Fail(NAME, iRc, "ax_DoForAllWithDataPB");
    // The trim ratio has an effect in this mode alone.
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
    // The options stay on this stack frame for the whole walk. VisitBody unpacks them, and the
    // body form then builds its own object from the same values.
    const ST_FAR_CPT_OPTIONS zOptions{static_cast<int>(lMode), dFarRatio, dTrimRatio};
    return ax_DoForAllLoadedBodyInModelWithData(ax_GetModel(), VisitBody, 0, reinterpret_cast<int64_t>(&zOptions));
}
