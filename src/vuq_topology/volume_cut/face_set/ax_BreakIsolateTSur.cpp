#include "vuq_topology/volume_cut/face_set/ax_BreakIsolateTSur.h"

#include "vuq_access/element_access/geometry_topology/ax_GetSurfaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/brep_edit/add_copy/ax_CopyVertex.h"
#include "vuq_element/brep_edit/add_copy/ax_ckbdid.h"
#include "vuq_element/brep_edit/body_marks/ax_ReplaceSurfaceGeometry.h"
#include "vuq_element/brep_edit/body_marks/ax_deltsr.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_geometry/interface/query/surface/gm_TrimSurface.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/zb/zb_record.h"
#include "nurbs/zb/er_stack.h"

#include <algorithm>
#include <vector>

namespace {

constexpr int AX_RC_INTERNAL = 99;
constexpr int AX_DIR_U = 1;
constexpr int AX_DIR_V = 2;
constexpr int AX_UVMODE_KEEP = 1;

struct SurfaceHolder {
    NF_SURFACE* p = nullptr;
    ~SurfaceHolder() { nfFreNbf(&p); }
};

int st_Range(AX_ELEMENT* pzTSur, int iDir, double* pd0, double* pd1)
{
    NF_SURFACE* pz = nullptr;
    double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
    if (ax_GetTSurGeometryPtr(pzTSur, &pz) != 0 || pz == nullptr || gm_GetSurfParamRange(pz, &u0, &u1, &v0, &v1) != 0)
        return 1;
    *pd0 = iDir == AX_DIR_U ? u0 : v0;
    *pd1 = iDir == AX_DIR_U ? u1 : v1;
    return 0;
}

// Two copies of pzTSur, the lower over [from, x] and the upper over
// [x, to] of direction iDir; the copies made are deleted on a failure.
int st_DivideTSurAtParameter(const double adTol[3], AX_ELEMENT* pzTSur, int iDir, double x, AX_ELEMENT** ppzLower,
                             AX_ELEMENT** ppzUpper)
{
    static const char* const acName = "st_DivideTSurAtParameter";
    if (ppzLower == nullptr || ppzUpper == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    *ppzLower = *ppzUpper = nullptr;
    NF_SURFACE* pzGeom = nullptr;
    if (ax_GetTSurGeometryPtr(pzTSur, &pzGeom) != 0 || pzGeom == nullptr)
        return ax_Fail(acName, 2, "ax_GetTSurGeometryPtr");
    double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
    if (gm_GetSurfParamRange(pzGeom, &u0, &u1, &v0, &v1) != 0)
        return ax_Fail(acName, 3, "gm_GetSurfParamRange");
    double adBox[2][4] = {{u0, u1, v0, v1}, {u0, u1, v0, v1}};
    if (iDir == AX_DIR_U) {
        if (x < u0 || x > u1)
            return ax_Fail(acName, 4, "out of U range");
        adBox[0][1] = adBox[1][0] = x;
    } else if (iDir == AX_DIR_V) {
        if (x < v0 || x > v1)
            return ax_Fail(acName, 5, "out of V range");
        adBox[0][3] = adBox[1][2] = x;
    } else {
        return ax_Fail(acName, 99, "invalid direction");
    }
    AX_ELEMENT* apzCopy[2] = {nullptr, nullptr};
    auto fail = [&](int iCode, const char* acText) {
        for (AX_ELEMENT*& pz : apzCopy)
            if (pz != nullptr && ax_deltsr(pz) != 0)
                ax_Warn(acName, iCode, "ax_deltsr");
        return ax_Fail(acName, iCode, acText);
    };
    for (int i = 0; i < 2; ++i)
        if (ax_CopyTSur(pzTSur, 0, nullptr, nullptr, &apzCopy[i]) != 0 || apzCopy[i] == nullptr)
            return fail(11 + i, "ax_CopyTSur");
    for (int i = 0; i < 2; ++i) {
        AX_ELEMENT* pzSurf = nullptr;
        NF_SURFACE* pzCopyGeom = nullptr;
        if (ax_GetTSurSurface(apzCopy[i], &pzSurf) != 0 || pzSurf == nullptr)
            return fail(21, "ax_GetTSurSurface");
        if (ax_GetSurfGeometryPtr(pzSurf, &pzCopyGeom) != 0 || pzCopyGeom == nullptr)
            return fail(22, "ax_GetSurfGeometryPtr");
        SurfaceHolder zPiece;
        if (gm_TrimSurface(adTol, pzCopyGeom, adBox[i][0], adBox[i][1], adBox[i][2], adBox[i][3], &zPiece.p) != 0 ||
            zPiece.p == nullptr)
            return fail(23, "gm_TrimSurface");
        if (ax_ReplaceSurfaceGeometry2(pzSurf, zPiece.p, AX_UVMODE_KEEP) != 0)
            return fail(24, "ax_ReplaceSurfaceGeometry");
    }
    *ppzLower = apzCopy[0];
    *ppzUpper = apzCopy[1];
    return 0;
}

// Cuts pzTSur at the n parameters of the input's range [s, e] into
// apzOut[0..n]. Each parameter is carried into the remaining piece's own
// range in proportion, so the result does not depend on whether a trim
// keeps or renormalises parameters. A piece that was divided and is not
// pzKeep is deleted: it is covered by its two halves.
int st_BreakTSurAtParameters(AX_ELEMENT* pzTSur, AX_ELEMENT* pzKeep, int iDir, int n, const double* ad,
                             AX_ELEMENT** apzOut)
{
    static const char* const acName = "st_BreakTSurAtParameters";
    double adTol[3];
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(acName, 1, "ax_GetTol");
    if (n == 0) {
        apzOut[0] = pzTSur;
        return 0;
    }
    SurfaceHolder zGeom;
    if (ax_CopyTSurGeometry(pzTSur, &zGeom.p) != 0 || zGeom.p == nullptr)
        return ax_Fail(acName, 2, "ax_CopyTSurGeometry");
    if (iDir != AX_DIR_U && iDir != AX_DIR_V)
        return ax_Fail(acName, 3, "Invalid direction");
    double s = 0, e = 0;
    if (st_Range(pzTSur, iDir, &s, &e) != 0)
        return ax_Fail(acName, 4, "gm_GetSurfParamRange");
    const double dEnd = e;
    AX_ELEMENT* pzRest = pzTSur;
    for (int i = 0; i < n; ++i) {
        apzOut[i] = nullptr;
        double r0 = 0, r1 = 0;
        if (!(dEnd > s) || st_Range(pzRest, iDir, &r0, &r1) != 0) {
            ax_Warn(acName, 5, "empty remaining range");
            continue;
        }
        const double x = r0 + (ad[i] - s) / (dEnd - s) * (r1 - r0);
        AX_ELEMENT* pzLow = nullptr;
        AX_ELEMENT* pzHigh = nullptr;
        if (st_DivideTSurAtParameter(adTol, pzRest, iDir, x, &pzLow, &pzHigh) != 0) {
            ax_Warn(acName, 6, "st_DivideTSurAtParameter");
            continue;
        }
        if (pzRest != pzKeep && ax_deltsr(pzRest) != 0)
            ax_Warn(acName, 7, "ax_deltsr");
        apzOut[i] = pzLow;
        pzRest = pzHigh;
        s = ad[i];
    }
    apzOut[n] = pzRest;
    return 0;
}

} // namespace

int ax_BreakIsolateTSur(AX_ELEMENT* pzTSur, int nU, const double* adU, int nV, const double* adV,
                        AX_ELEMENT** apzOut)
{
    static const char* const acName = "ax_BreakIsolateTSur";
    return KXU_GUARD_RC(acName, AX_RC_INTERNAL, [&] {
        if (pzTSur == nullptr || apzOut == nullptr || nU < 0 || nV < 0 || (nU > 0 && adU == nullptr) ||
            (nV > 0 && adV == nullptr))
            return ax_Fail(acName, 3, "Invalid argument");
        AX_ELEMENT* pzFace = nullptr;
        if (ax_GetTSurFirstFace(pzTSur, &pzFace) != 0)
            return ax_Fail(acName, 1, "ax_GetTSurFirstFace");
        if (pzFace != nullptr)
            return ax_Fail(acName, 99, "Not isolate surf.");
        int32_t iId = 0;
        if (ax_getidx(pzTSur, &iId) != 0)
            return ax_Fail(acName, 2, "ax_getidx");
        std::vector<AX_ELEMENT*> vU;
        std::vector<std::vector<AX_ELEMENT*>> vGrid;
        try {
            vU.assign(static_cast<size_t>(nU) + 1, nullptr);
            vGrid.assign(static_cast<size_t>(nU) + 1, std::vector<AX_ELEMENT*>(static_cast<size_t>(nV) + 1, nullptr));
        } catch (const std::bad_alloc&) {
            return ax_Fail(acName, 11, "st_AllocateWorkTable");
        }
        if (st_BreakTSurAtParameters(pzTSur, pzTSur, AX_DIR_U, nU, adU, vU.data()) != 0)
            return ax_Fail(acName, 12, "st_BreakTSurAtParameters");
        for (int i = 0; i <= nU; ++i)
            if (vU[i] != nullptr && st_BreakTSurAtParameters(vU[i], pzTSur, AX_DIR_V, nV, adV, vGrid[i].data()) != 0)
                return ax_Fail(acName, 13, "st_BreakFaceAtParameters");
        bool bInputIsPiece = false;
        int nPiece = 0;
        for (int i = 0; i <= nU; ++i)
            for (int j = 0; j <= nV; ++j) {
                AX_ELEMENT* pz = vGrid[i][j];
                apzOut[i * (nV + 1) + j] = pz;
                nPiece += pz != nullptr ? 1 : 0;
                bInputIsPiece = bInputIsPiece || pz == pzTSur;
            }
        // The input goes only when the pieces replace it; still being one
        // of them, it stays.
        AX_ELEMENT* pzAgain = nullptr;
        int32_t nKeep = 0;
        erGetNum(&nKeep);
        if (ax_SearchTSurById(iId, &pzAgain) != 0 || pzAgain != pzTSur) {
            erClearTo(nKeep);
        } else if (!bInputIsPiece && nPiece > 0 && ax_deltsr(pzTSur) != 0) {
            return ax_Fail(acName, 21, "ax_deltsr");
        }
        return 0;
    });
}
