/*
 * Turns the parameter system of a trimmed surface by a quarter: S'(u', v') = S(v', vFirst + vLast
 * - u'), so the shape and the side of the normal stay, the reversed old v becomes u and the old u
 * becomes v. ax_RotateUVSys builds the turned NURBS surface; ax_TransposeSurface carries the flags
 * over, prepares a boundary flag and 2D curve for each UV curve, then replaces the surface and
 * after it the curve data. If a curve update fails, the saved old data are written back.
 */
#include "vuq_element/element_ops/properties/ax_TransposeSurface.h"

#include "vuq_element/brep_edit/body_marks/ax_ReplaceSurfaceGeometry.h"
#include "vuq_access/element_access/geometry_topology/ax_GetSurfaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVGeomData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetUVGeomData.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_element/factory/st_ElementArray.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/zb/zb_construct.h"
#include "nurbs/zb/zb_record.h"

#include "mox_utility/base/KxuGuard.h"

#include <cstddef>
#include <utility>
#include <vector>

namespace {

const char* const kName = "ax_TransposeSurface";

// Owns a surface for the length of a scope, so the many early returns need no clean-up. Copying is
// deleted because two owners would free the same surface twice.
struct StSurface {
    NF_SURFACE* p = nullptr;
    StSurface() = default;
    StSurface(const StSurface&) = delete;
    StSurface& operator=(const StSurface&) = delete;
    ~StSurface()
    {
        if (p != nullptr)
            nfFreNbf(&p);
    }
};

// The same ownership for a curve. Since it cannot be copied, a vector of structs holding one has
// to get its size at construction.
struct StCurve {
    NW_CURVE* p = nullptr;
    StCurve() = default;
    StCurve(const StCurve&) = delete;
    StCurve& operator=(const StCurve&) = delete;
    ~StCurve()
    {
        if (p != nullptr)
            nwFreNbs(&p);
    }
};

// The boundary flags follow the sides through the quarter turn.
int st_GetInverseBoundaryStatus(int iFlag, int* piOut)
{
    // The map is a cycle and not its own inverse: 1 becomes 4, 4 becomes 2, 2 becomes 3 and 3
    // becomes 1. Applying it twice does not lead back, which is why the old flag is saved for
    // restoring.
    static const int aiTable[][2] = {{0, 0},   {-1, -1}, {1, 4},   {2, 3},   {3, 1},   {4, 2},
                                     {5, 6},   {6, 5},   {11, 14}, {12, 13}, {13, 11}, {14, 12}};
    for (const auto& a : aiTable)
        if (a[0] == iFlag) {
            *piOut = a[1];
            return 0;
        }
    // A flag outside the table is an error, and *piOut is left untouched.
    return 1;
}

int st_GetInverseRotDir(int iValue, int* piOut)
{
    // 0 and 1 change places because the parameter directions do; -1 stays as it is, and other
    // values are refused.
    switch (iValue) {
    case 0:
        *piOut = 1;
        return 0;
    case 1:
        *piOut = 0;
        return 0;
    case -1:
        *piOut = -1;
        return 0;
    default:
        return 1;
    }
}

// The 2D curve of the UV geometry in the parameters of S'.
int st_RotateUVCCod(const NF_SURFACE* pzNew, AX_ELEMENT* pzUVGeom, StCurve* pzOut)
{
    static const char* const acName = "st_RotateUVCCod";
    StCurve zCopy;
    // All work is done on a copy, so a failure further down leaves the element's own curve
    // unchanged.
    if (const int iRc = ax_CopyUvgGeometry(pzUVGeom, &zCopy.p))
        return ax_Fail(acName, iRc, "ax_CopyUvgGeometry");
    // No curve is no failure: the result is 0 with pzOut still empty, and the caller has to test
    // for that.
    if (zCopy.p == nullptr)
        return 0;
    double uFirst = 0, uLast = 0;
    if (const int iRc = ac_GetNbfKnot(pzNew, 0, 0, &uFirst))
        return ax_Fail(acName, iRc, "ac_GetNbfKnot");
    // Index of the last knot: the number of poles plus the order, less one. The turned u knots
    // keep the ends of the old v knots, so uFirst + uLast equals the old vFirst + vLast.
    if (const int iRc = ac_GetNbfKnot(pzNew, 0, pzNew->ucpnt + pzNew->uord - 1, &uLast))
        return ax_Fail(acName, iRc, "ac_GetNbfKnot");
    int32_t iOrder = 0, nPoint = 0, nKnot = 0;
    if (const int iRc = nwGetInt(zCopy.p, &iOrder, &nPoint, &nKnot))
        return ax_Fail(acName, iRc, "nwGetInt");
    // Four doubles for each point, the coordinates already multiplied by the weight in the fourth.
    std::vector<double> vPoint(4 * static_cast<size_t>(nPoint)), vKnot(static_cast<size_t>(nKnot));
    if (const int iRc = nwGetDbl(zCopy.p, vPoint.data(), vKnot.data()))
        return ax_Fail(acName, iRc, "nwGetDbl");
    double dZero = 0;
    if (const int iRc = ax_GetModelTolerance(ax_GetModel(), 1, &dZero))
        return ax_Fail(acName, iRc, "ax_GetModelTolerance");
    for (int32_t i = 0; i < nPoint; ++i) {
        double* p = &vPoint[4 * static_cast<size_t>(i)];
        const double w = p[3];
        // The coordinates are divided by the weight next, so one below the model tolerance ends
        // the call with 2.
        if (w < dZero)
            return ax_Fail(acName, 2, "weight");
        const double u = p[0] / w, v = p[1] / w;
        // Both coordinates are read before either is overwritten. With u knots from 0 to 4, a
        // point stored as 2, 6 with weight 2 is (u, v) = (1, 3); it becomes (4 - 3, 1) = (1, 1)
        // and is stored as 2, 2. The third value and the weight stay.
        p[0] = (uFirst + uLast - v) * w;
        p[1] = u * w;
    }
    if (const int iRc = nwSetDbl(zCopy.p, vPoint.data(), vKnot.data()))
        return ax_Fail(acName, iRc, "nwSetDbl");
    // The points have just been replaced, so data cached for the old ones must not be used
    // further.
    nwFreeCachedData(zCopy.p);
    // Hands the result to the caller; zCopy takes over what pzOut held before and frees it if
    // there was any.
    std::swap(pzOut->p, zCopy.p);
    return 0;
}

// What one UV curve becomes, with what it was for going back.
struct StUvcChange {
    // pzGeom stays null, or is set back to null, when there is no 2D curve to change; then only
    // the boundary flag is updated and restored.
    AX_ELEMENT* pzUvc = nullptr;
    int iOldBoundary = 0;
    int iNewBoundary = 0;
    AX_ELEMENT* pzGeom = nullptr;
    StCurve zOld;
    StCurve zNew;
};

// Only reads from the element and fills *pz, so it can fail for one curve without anything to
// undo.
int st_TransposeUvData(AX_ELEMENT* pzUvc, const NF_SURFACE* pzNew, StUvcChange* pz)
{
    static const char* const acName = "st_TransposeUvData";
    pz->pzUvc = pzUvc;
    if (ax_GetUvcBndFlag(pzUvc, &pz->iOldBoundary) != 0)
        return ax_Fail(acName, 11, "ax_GetUvcBndFlag");
    if (st_GetInverseBoundaryStatus(pz->iOldBoundary, &pz->iNewBoundary) != 0)
        return ax_Fail(acName, 12, "Illegal value in boundary_status");
    if (ax_GetUvcGeom(pzUvc, &pz->pzGeom) != 0)
        return ax_Fail(acName, 21, "ax_GetUvcGeom");
    if (pz->pzGeom == nullptr)
        return 0;
    if (st_RotateUVCCod(pzNew, pz->pzGeom, &pz->zNew) != 0)
        return ax_Fail(acName, 22, "st_RotateUVCCod");
    // Geometry without a curve to turn is treated like no geometry at all, which keeps the later
    // update from passing a null curve.
    if (pz->zNew.p == nullptr) {
        pz->pzGeom = nullptr;
        return 0;
    }
    // A second, unturned copy, kept for st_Restore.
    if (ax_CopyUvgGeometry(pz->pzGeom, &pz->zOld.p) != 0)
        return ax_Fail(acName, 23, "ax_CopyUvgGeometry");
    return 0;
}

// Every UV curve of every loop of every face of the trimmed surface.
int st_CollectUvcs(AX_ELEMENT* pzTSur, std::vector<AX_ELEMENT*>* pv)
{
    static const char* const acName = "st_CollectUvcs";
    st_ElementArray zFaces;
    if (ax_GetAllElement(pzTSur, AX_LIST_TSUR_FACE, zFaces.Count(), zFaces.Out()) != 0)
        return ax_Fail(acName, 1, "ax_GetAllElement");
    for (int i = 0; i < zFaces.Size(); ++i) {
        st_ElementArray zLoops;
        if (ax_GetAllElement(zFaces[i], AX_LIST_FACE_LOOP, zLoops.Count(), zLoops.Out()) != 0)
            return ax_Fail(acName, 2, "ax_GetAllElement");
        for (int j = 0; j < zLoops.Size(); ++j) {
            st_ElementArray zUvcs;
            if (ax_GetAllElement(zLoops[j], AX_LIST_LOOP_UVC, zUvcs.Count(), zUvcs.Out()) != 0)
                return ax_Fail(acName, 3, "ax_GetAllElement");
            // Appends to the caller's list; the handles are copied out before the array of this
            // loop goes out of scope.
            pv->insert(pv->end(), zUvcs.Get(), zUvcs.Get() + zUvcs.Size());
        }
    }
    return 0;
}

// Gives the UV curves changed so far their old data back.
void st_Restore(std::vector<StUvcChange>& vChange, size_t nDone)
{
    // Entries from nDone on were never touched and are skipped. The old flag is written even where
    // there is no geometry to restore.
    for (size_t i = 0; i < nDone && i < vChange.size(); ++i) {
        StUvcChange& z = vChange[i];
        ax_SetUvcBndFlag(z.pzUvc, z.iOldBoundary);
        if (z.pzGeom != nullptr && z.zOld.p != nullptr)
            ax_UpdateUvgGeometry(z.pzGeom, z.zOld.p);
    }
}

} // namespace

// On success the caller owns *ppzNew and has to free it; after a failure past the first check it
// is null. The input surface is only read, and of its flags just the type is carried over.
int ax_RotateUVSys(const NF_SURFACE* pzSurface, NF_SURFACE** ppzNew)
{
    static const char* const acName = "ax_RotateUVSys";
    return KXU_GUARD_RC(acName, 99, [&] {
        if (ppzNew == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        *ppzNew = nullptr;
        if (pzSurface == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        int iType = 0;
        if (const int iRc = ac_GetNbfType(pzSurface, &iType))
            return ax_Fail(acName, iRc, "ac_GetNbfType");
        int32_t ou = 0, ov = 0, nu = 0, nv = 0, ku = 0, kv = 0;
        if (const int iRc = nfGetInt(pzSurface, &ou, &ov, &nu, &nv, &ku, &kv))
            return ax_Fail(acName, iRc, "nfGetInt");
        std::vector<double> vPole(4 * static_cast<size_t>(nu) * static_cast<size_t>(nv));
        std::vector<double> vU(static_cast<size_t>(ku)), vV(static_cast<size_t>(kv));
        if (const int iRc = nfGetDbl(pzSurface, vPole.data(), vU.data(), vV.data()))
            return ax_Fail(acName, iRc, "nfGetDbl");
        // Mirrors the v knots within their own range, which keeps them ascending: 0, 0, 1, 4, 4
        // has the sum 4 and gives 0, 0, 3, 4, 4.
        const double dVSum = vV.front() + vV.back();
        std::vector<double> vNewU(static_cast<size_t>(kv));
        for (int32_t i = 0; i < kv; ++i)
            vNewU[static_cast<size_t>(i)] = dVSum - vV[static_cast<size_t>(kv - 1 - i)];
        // pole'(i', j') = pole(j', nv - 1 - i'), v running fastest in both.
        std::vector<double> vNewPole(vPole.size());
        for (int32_t i = 0; i < nv; ++i)
            for (int32_t j = 0; j < nu; ++j) {
                // The new surface has nv rows of nu poles. With nu = 2 and nv = 3, the new pole
                // (0, 1) starts at (0 * 2 + 1) * 4 = 4 and is taken from the old pole (1, 2) at (1
                // * 3 + 2) * 4 = 20.
                const size_t kOut = (static_cast<size_t>(i) * nu + j) * 4;
                const size_t kIn = (static_cast<size_t>(j) * nv + (nv - 1 - i)) * 4;
                for (int c = 0; c < 4; ++c)
                    vNewPole[kOut + c] = vPole[kIn + c];
            }
        NF_SURFACE* pzNew = nullptr;
        // Orders, counts and knots change places between the directions; the old u knots serve as
        // the new v knots unchanged.
        if (const int iRc = nfStNURB(ov, ou, nv, nu, vNewPole.data(), vNewU.data(), vU.data(), &pzNew))
            return ax_Fail(acName, iRc, "nfStNURB");
        // The new surface is not yet in the caller's hands here, so it has to be freed before
        // returning.
        if (const int iRc = ac_SetNbfType(pzNew, iType)) {
            nfFreNbf(&pzNew);
            return ax_Fail(acName, iRc, "ac_SetNbfType");
        }
        *ppzNew = pzNew;
        return 0;
    });
}

int ax_TransposeSurface(AX_ELEMENT* pzTSur)
{
    return KXU_GUARD_RC(kName, 99, [&] {
        AX_ELEMENT* pzSurf = nullptr;
        if (const int iRc = ax_GetTSurSurface(pzTSur, &pzSurf))
            return ax_Fail(kName, iRc, "ax_GetTSurSurface");
        NF_SURFACE* pzSurface = nullptr;
        if (const int iRc = ax_GetSurfGeometryPtr(pzSurf, &pzSurface))
            return ax_Fail(kName, iRc, "ax_GetSurfGeometryPtr");
        if (pzSurface == nullptr)
            return ax_Fail(kName, 1, "ax_GetSurfGeometryPtr");

        StSurface zNew;
        if (const int iRc = ax_RotateUVSys(pzSurface, &zNew.p))
            return ax_Fail(kName, iRc, "ax_RotateUVSys");

        // These flags are read from the old surface because ax_RotateUVSys does not transfer them.
        int aiClose[2] = {0, 0}, aiPole[2] = {0, 0}, aiRational[2] = {0, 0}, iRotation = -1, iNewRotation = -1;
        for (int iUV = 0; iUV < 2; ++iUV) {
            if (const int iRc = ac_GetNbfOpnCls(pzSurface, iUV, &aiClose[iUV]))
                return ax_Fail(kName, iRc, "ac_GetNbfOpnCls");
            if (const int iRc = ac_GetNbfPoleFlag(pzSurface, iUV, &aiPole[iUV]))
                return ax_Fail(kName, iRc, "ac_GetNbfPoleFlag");
            if (const int iRc = ac_GetNbfRational(pzSurface, iUV, &aiRational[iUV]))
                return ax_Fail(kName, iRc, "ac_GetNbfRational");
        }
        if (const int iRc = ac_GetNbfRotationParam(pzSurface, &iRotation))
            return ax_Fail(kName, iRc, "ac_GetNbfRotationParam");
        if (st_GetInverseRotDir(iRotation, &iNewRotation) != 0)
            return ax_Fail(kName, 1, "Illegal value in rotation direction");
        // The new u runs against the old v: its pole ends change places.
        const int iPoleU = aiPole[1] == 1 ? 2 : aiPole[1] == 2 ? 1 : aiPole[1];
        // Index 0 of the new surface takes the values of the old index 1 and the other way round.
        // Old pole flags {1, 2} thus become {1, 1}: the 2 of v is turned into 1 for the new u, the
        // 1 of u passes to v as it is. All the setters run before the first result is looked at.
        const int aiSet[] = {ac_SetNbfCloseFlag(zNew.p, 0, aiClose[1]),   ac_SetNbfCloseFlag(zNew.p, 1, aiClose[0]),
                             ac_SetNbfPoleFlag(zNew.p, 0, iPoleU),          ac_SetNbfPoleFlag(zNew.p, 1, aiPole[0]),
                             ac_SetNbfRationalFlag(zNew.p, 0, aiRational[1]),
                             ac_SetNbfRationalFlag(zNew.p, 1, aiRational[0]),
                             ac_SetNbfRotationParam(zNew.p, iNewRotation)};
        for (int iRc : aiSet)
            if (iRc != 0)
                return ax_Fail(kName, iRc, "ac_SetNbf");

        // Everything is prepared before anything changes: a UV curve that
        // cannot follow leaves the surface and its faces as they were.
        std::vector<AX_ELEMENT*> vUvc;
        if (const int iRc = st_CollectUvcs(pzTSur, &vUvc))
            return ax_Fail(kName, iRc, "ax_DoForAll");
        // One entry for each curve in the same order, which lets st_Restore work with a plain
        // count.
        std::vector<StUvcChange> vChange(vUvc.size());
        for (size_t i = 0; i < vUvc.size(); ++i)
            if (const int iRc = st_TransposeUvData(vUvc[i], zNew.p, &vChange[i]))
                return ax_Fail(kName, iRc, "st_TransposeUvData");

        // The copy must be made before the replacement, since it is the only way back to the old
        // surface.
        StSurface zOld;
        if (nfCpyNbf(pzSurface, &zOld.p) != 0 || zOld.p == nullptr)
            return ax_Fail(kName, 31, "nfCpyNbf");
        // From here until the loop ends, surface and UV curves do not match, so each failure in
        // between has to go through the restore.
        if (const int iRc = ax_ReplaceSurfaceGeometry2(pzSurf, zNew.p, AX_UV_MODE_KEEP))
            return ax_Fail(kName, iRc, "ax_ReplaceSurfaceGeometry2");
        for (size_t i = 0; i < vChange.size(); ++i) {
            StUvcChange& z = vChange[i];
            const bool bFlag = ax_SetUvcBndFlag(z.pzUvc, z.iNewBoundary) == 0;
            // The geometry is tried only after the flag was set. A failed flag leaves bGeom true,
            // so the code below can tell the two apart: 13 for the flag, 32 for the geometry.
            const bool bGeom = !bFlag || z.pzGeom == nullptr || ax_UpdateUvgGeometry(z.pzGeom, z.zNew.p) == 0;
            if (!bFlag || !bGeom) {
                // The current entry is included because its flag may already be new: a failure at
                // i = 2 restores entries 0, 1 and 2, and then the surface.
                st_Restore(vChange, i + 1);
                ax_ReplaceSurfaceGeometry2(pzSurf, zOld.p, AX_UV_MODE_KEEP);
                return ax_Fail(kName, bFlag ? 32 : 13, bFlag ? "ax_UpdateUvgGeometry" : "ax_SetUvcBndFlag");
            }
        }
        return 0;
    });
}
