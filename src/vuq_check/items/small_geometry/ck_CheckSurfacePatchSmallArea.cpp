/*
 * Measures the patches between neighbouring distinct knots of a surface and records those with
 * less area than dArea. The spans and their widths come first; a patch whose widths don't already
 * rule it out is cut from the surface, turned into a temporary trimmed surface and face in the
 * same body, and meshed in rounds to get its area. The temporaries go away before the next patch
 * is tried, and the small patches of one surface end up together in one record.
 */
#include "vuq_check/items/small_geometry/ck_SmallGeometryItems.h"

#include "gr_geometry/extension_vertex/gr_Holders.h"
#include "vuq_access/element_access/body_model/KacRollbackCurrentBody.h"
#include "vuq_access/element_access/body_model/ax_GetMeshData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_check/framework/ch_CheckOptionFlags.h"
#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/ck_ElementMustBeChecked.h"
#include "vuq_check/framework/records/small_geometry/ck_ErrorRecordsOfSmallGeometry.h"
#include "vuq_check/items/small_geometry/st_SmallAreaSupport.h"
#include "vuq_element/brep_edit/add_copy/ax_MaxElementId.h"
#include "vuq_element/brep_edit/add_copy/ax_cretsr.h"
#include "vuq_element/brep_edit/body_marks/ax_deltsr.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_element/brep_edit/face_geometry/ax_dlfcal.h"
#include "vuq_element/factory/ax_CreateFullBoundaryFace.h"
#include "vuq_file/record_file/gm_SetNbfFlags.h"
#include "vuq_geometry/check/mesh/gm_CalcAreaFromMesh.h"
#include "vuq_geometry/interface/query/surface/mkCheckNarrowPatch.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_topology/face_shell_check/ax_PrepareMeshForFace.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_surface.h"
#include "nurbs/nf/nf_split.h"
#include "nurbs/nf/nf_terminal.h"

#include <cmath>
#include <vector>

namespace {

const char* const NAME = "ck_CheckSurfacePatchSmallArea";

// List callback: lData is the address of the area limit as an integer. The found flag ends here,
// since the record keeps the result, and a failing check comes back as 11.
int st_CheckSurfacePatchSmallArea(AX_ELEMENT* pzTSur, int64_t lData)
{
    static const char* const acName = "st_CheckSurfacePatchSmallArea";
    const double* pdArea = reinterpret_cast<const double*>(lData);
    if (pdArea == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    int bFound = 0;
    if (const int iRc = ck_CheckSurfacePatchSmallArea(pzTSur, *pdArea, &bFound)) {
        ax_ErrorPush(acName, iRc, NAME, __FILE__, __LINE__);
        return 11;
    }
    return 0;
}

// The face rule: whether the face over one patch is smaller than dArea,
// and its area.
int st_CheckFaceIsSmall(double dArea, AX_ELEMENT* pzFace, NF_SURFACE* pzPatch, int* pbSmall, double* pdArea)
{
    static const char* const acName = "st_CheckFaceIsSmall";
    *pbSmall = 0;
    double adTol[3];
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(acName, 2, "ax_GetTol");
    // With a limit under the zero tolerance no patch counts as small. *pbSmall is already 0 and
    // *pdArea stays untouched.
    if (dArea < adTol[1])
        return 0;
    int iType = 0;
    if (ac_GetNbfType(pzPatch, &iType) != 0)
        return ax_Fail(acName, 3, "ac_GetNbfType");
    // An infinite plane has no bounded area to compare, so it is left before any mesh is made.
    if (iType == NF_TYPE_INFINITE_PLANE)
        return 0;
    // Spares the meshing when the geometry alone shows that the patch is large.
    if (st_SurfaceClearlyLarge(acName, adTol, dArea, pzPatch))
        return 0;

    const int bPrecise = ch_GetFlagCalcPreciseValue();
    const double s = std::sqrt(dArea);
    StMeshRounds zRounds;
    // h is the area the verdict rests on and outlives the rounds, while a and m belong to one
    // round. The start value -1 is replaced in the first round, whichever branch is taken.
    double h = -1.0;
    bool bFirstEmpty = true;
    for (int i = 0; i < ST_SMALL_AREA_ROUNDS; ++i) {
        if (ax_PrepareMeshForFace(zRounds.adMesh, pzFace, nullptr) != 0)
            return ax_Fail(acName, 11, "ax_PrepareMeshForFace");
        AX_MESH* pzMesh = nullptr;
        if (ax_GetFaceMesh(pzFace, &pzMesh) != 0)
            return ax_Fail(acName, 13, "ax_GetFaceMesh");
        double a = 0.0;
        int m = 0;
        // Without a mesh both area and count stay 0, which the code below handles as an empty mesh
        // rather than as a failure.
        if (pzMesh != nullptr) {
            if (gm_CalcAreaFromMesh(pzMesh, &a) != 0)
                return ax_Fail(acName, 12, "gm_CalcAreaFromMesh");
            if (ax_GetMeshNumPoly(pzMesh, &m) != 0)
                return ax_Fail(acName, 14, "ax_GetMeshNumPoly");
        }
        bool bIsSmall = dArea > a;
        if (bIsSmall && m == 0) {
            // An empty mesh keeps the first area it was seen with.
            if (bFirstEmpty) {
                h = a;
                bFirstEmpty = false;
            } else {
                a = h;
            }
            // An earlier round may have given a real mesh with an area above the limit. An empty
            // mesh after it must not turn that result into a small patch, so h decides: with dArea
            // 1 and h 1.5 from the round before, the patch stays large.
            if (h > dArea)
                bIsSmall = false;
        } else {
            h = a;
        }
        // Outside precise mode the first round that finds the patch small is believed and ends the
        // loop. In precise mode neither exit applies, and refinement goes on to the polygon limit
        // or the last round.
        if (bPrecise == 0) {
            if (bIsSmall)
                break;
            if (st_ClearlyLarge(h, zRounds.Chord(), dArea, 4.0) && m > 0)
                return 0;
        }
        // For dArea 0.25 the side s is 0.5, so without precise mode a chord of 0.05 or less ends
        // the rounds. More polygons than the limit end them in both modes.
        if (m > ST_SMALL_PATCH_AREA_POLYGONS || (bPrecise == 0 && zRounds.Chord() <= s / 10.0))
            break;
        zRounds.Refine();
    }
    // Strictly smaller only; *pdArea is written just in this case, so a caller must look at
    // *pbSmall first.
    if (dArea > h) {
        *pbSmall = 1;
        *pdArea = h;
    }
    return 0;
}

// The cut patch, its temporary surface, trimmed surface and face, all gone
// at the end of the scope.
struct StPatchElements {
    grh::SurfaceHolder zCutU, zPatch;
    AX_ELEMENT* pzTSur = nullptr;
    AX_ELEMENT* pzFace = nullptr;
    ~StPatchElements()
    {
        // Once a face exists, the face deletion is the one call made; the trimmed surface is
        // deleted directly only when no face was built on it. The two holders are destroyed after
        // this body has run, so the elements go before the cut geometry. Failures can only be
        // warned about, as a destructor has no return code.
        if (pzFace != nullptr) {
            if (ax_dlfcal(0, pzFace) != 0)
                ax_Warn("st_CheckEachPatch", 0, "ax_dlfcal");
        } else if (pzTSur != nullptr && ax_deltsr(pzTSur) != 0) {
            ax_Warn("st_CheckEachPatch", 0, "ax_deltsr");
        }
    }
};

// One patch (spans iU, iV of the distinct knots) measured on a face made
// over it alone.
int st_CheckEachPatch(const double adTol[3], double dArea, NF_SURFACE* pzSurface, int iU, int iV, int* pbSmall,
                      double* pdArea)
{
    static const char* const acName = "st_CheckEachPatch";
    *pbSmall = 0;
    double adU[2], adV[2];
    // Span iU lies between the distinct knots iU and iU + 1, so the caller must pass span numbers
    // and not positions in its own list.
    if (ac_GetNbfKnot(pzSurface, 0, iU, &adU[0]) != 0)
        return ax_Fail(acName, 12, "ac_GetNbfKnot");
    if (ac_GetNbfKnot(pzSurface, 0, iU + 1, &adU[1]) != 0)
        return ax_Fail(acName, 13, "ac_GetNbfKnot");
    if (ac_GetNbfKnot(pzSurface, 1, iV, &adV[0]) != 0)
        return ax_Fail(acName, 14, "ac_GetNbfKnot");
    if (ac_GetNbfKnot(pzSurface, 1, iV + 1, &adV[1]) != 0)
        return ax_Fail(acName, 15, "ac_GetNbfKnot");
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    StPatchElements z;
    // The cut goes in two steps: first the strip between the two U knots, then the V range out of
    // that strip. The input surface is not the target of either cut, so it can serve the next
    // patch.
    if (nfTrmNbf(&zTol, 0, adU[0], adU[1], pzSurface, &z.zCutU.p) != 0 || z.zCutU.p == nullptr)
        return ax_Fail(acName, 22, "nfTrmNbf");
    if (nfTrmNbf(&zTol, 1, adV[0], adV[1], z.zCutU.p, &z.zPatch.p) != 0 || z.zPatch.p == nullptr)
        return ax_Fail(acName, 23, "nfTrmNbf");
    if (nfStdKnt(&zTol, 2, z.zPatch.p) != 0)
        return ax_Fail(acName, 24, "nfStdKnt");
    // Both pole flags are put to -1 before gm_SetNbfPoleFlag works on the patch, because a pole of
    // the whole surface need not lie on this piece of it.
    if (ac_SetNbfPoleFlag(z.zPatch.p, 0, -1) != 0)
        return ax_Fail(acName, 25, "ac_SetNbfPoleFlag");
    if (ac_SetNbfPoleFlag(z.zPatch.p, 1, -1) != 0)
        return ax_Fail(acName, 26, "ac_SetNbfPoleFlag");
    const double adPoleTol[3] = {adTol[0], adTol[1], adTol[0]};
    // A nonzero code does not stop the work here. The patch is still built and measured, and the
    // code becomes the return value on the last line, where the caller treats it as a failure.
    const int iPoleRc = gm_SetNbfPoleFlag(adPoleTol, z.zPatch.p);

    AX_ELEMENT* pzSurfElement = nullptr;
    if (ax_CreateSurface(0, 0, 0, -1, 0, z.zPatch.p, &pzSurfElement) != 0 || pzSurfElement == nullptr)
        return ax_Fail(acName, 31, "ax_CreateSurface");
    int iId = 0;
    // The new trimmed surface takes the number after the one ax_mxtsid2 reports, for example 58
    // after 57.
    if (ax_mxtsid2(&iId) != 0)
        return ax_Fail(acName, 32, "ax_mxtsid2");
    if (ax_cretsr(iId + 1, pzSurfElement, &z.pzTSur) != 0 || z.pzTSur == nullptr)
        return ax_Fail(acName, 33, "ax_cretsr");
    // Clearing pzFace on failure makes the destructor of z delete the trimmed surface itself. The
    // return code is 0, so the remaining patches are still tried.
    if (ax_CreateFullBoundaryFace(adTol, z.pzTSur, &z.pzFace) != 0 || z.pzFace == nullptr) {
        // No face over the patch: it counts as a patch of no area.
        z.pzFace = nullptr;
        ax_Warn(acName, 0, "ax_CreateFullBoundaryFace");
        *pbSmall = 1;
        *pdArea = 0.0;
        return 0;
    }
    // The face test works on the geometry held by the trimmed surface, not on the cut patch in z.
    NF_SURFACE* pzOwn = nullptr;
    if (ax_GetTSurGeometryPtr(z.pzTSur, &pzOwn) != 0 || pzOwn == nullptr)
        return ax_Fail(acName, 41, "ax_GetTSurGeometryPtr");
    if (st_CheckFaceIsSmall(dArea, z.pzFace, pzOwn, pbSmall, pdArea) != 0)
        return ax_Fail(acName, 41, "st_CheckFaceIsSmall");
    return iPoleRc;
}

// Owns the four arrays the span listing hands out and frees them on every return. Don't copy an
// object of this type: both copies would free the same blocks.
struct StSpans {
    int* aiU = nullptr;
    double* adU = nullptr;
    int* aiV = nullptr;
    double* adV = nullptr;
    ~StSpans()
    {
        for (void* pv : {static_cast<void*>(aiU), static_cast<void*>(adU), static_cast<void*>(aiV),
                         static_cast<void*>(adV)})
            ax_free(&pv);
    }
};

} // namespace

int ck_CheckSurfacePatchSmallArea(AX_ELEMENT* pzTSur, double dArea, int* pbFound)
{
    return KXU_GUARD_RC(NAME, 99, [&] {
        double adTol[3];
        NF_SURFACE* pzSurface = nullptr;
        // The shared opening does the tests common to the area checks and fetches tolerances and
        // geometry. Code 0 with a null surface means that there is nothing to check.
        if (const int iRc = st_SmallAreaSurface(NAME, pzTSur, AX_CHECK_SURFACE_PATCH_SMALL_AREA, dArea, pbFound, adTol, &pzSurface))
            return iRc;
        if (pzSurface == nullptr)
            return 0;
        // With a fitting tolerance that large every span is listed with its
        // width.
        const double adSpanTol[3] = {adTol[0], adTol[1], 1.0 / adTol[1]};
        int nU = 0, nV = 0;
        StSpans z;
        if (mkCheckNarrowPatch2(adSpanTol, pzSurface, MK_NARROW_MINIMUM, &nU, &z.aiU, &z.adU, &nV, &z.aiV, &z.adV) !=
            0)
            return ax_Fail(NAME, 12, "mkCheckNarrowPatch2");
        // zCurrent below is made before the first patch and outlives each StPatchElements of the
        // loop, so the temporary faces are also deleted while it is in force.
        _AX_BODY* pzBody = nullptr;
        if (ax_GetElementBody(pzTSur, &pzBody) != 0 || pzBody == nullptr)
            return ax_Fail(NAME, 3, "ax_GetElementBody");
        // The patch faces are made in the surface's own body.
        vuq::KacRollbackCurrentBody zCurrent(pzBody);
        const double s = std::sqrt(dArea);
        std::vector<int32_t> vU, vV;
        std::vector<double> vArea;
        vU.reserve(64);
        vV.reserve(64);
        vArea.reserve(64);
        for (int i = 0; i < nU; ++i)
            for (int j = 0; j < nV; ++j) {
                // The widths serve as a cheap estimate of the patch size. With dArea 4 and s 2,
                // spans of 3 by 3 or 1 by 5 are skipped, while 1 by 3 gives 3 and is measured.
                const double wU = z.adU[i], wV = z.adV[j];
                if ((wU > s && wV > s) || wU * wV > dArea)
                    continue;
                int bSmall = 0;
                double a = 0.0;
                // One failing patch ends the check of this surface with 21, and small patches
                // found before it are not recorded.
                if (st_CheckEachPatch(adTol, dArea, pzSurface, z.aiU[i], z.aiV[j], &bSmall, &a) != 0)
                    return ax_Fail(NAME, 21, "st_CheckEachPatch");
                if (bSmall != 0 && a < dArea) {
                    // The three vectors grow together: entry k of each describes the same patch.
                    // The span numbers of the listing are stored, not the loop counters i and j.
                    vU.push_back(z.aiU[i]);
                    vV.push_back(z.aiV[j]);
                    vArea.push_back(a);
                }
            }
        if (vArea.empty())
            return 0;
        if (ck_SetErrorSurfacePatchSmallArea(pzTSur, static_cast<int>(vArea.size()), vU.data(), vV.data(),
                                             vArea.data(), nullptr) != 0)
            return ax_Fail(NAME, 13, "ck_SetErrorSurfacePatchSmallArea");
        *pbFound = 1;
        return 0;
    });
}

int ck_CheckSurfacePatchSmallAreaInBody(AX_ELEMENT* pzBody, double dArea)
{
    // dArea is passed by address and lives only until this call returns.
    return ax_DoForAllWithDataPB(pzBody, AX_LIST_BODY_TSUR, st_CheckSurfacePatchSmallArea, 0,
                                 reinterpret_cast<int64_t>(&dArea), 0, 100);
}
