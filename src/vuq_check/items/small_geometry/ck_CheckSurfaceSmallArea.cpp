/*
 * Decides whether a whole surface has less area than dArea and records it if so. After the shared
 * opening and a quick test for clearly large surfaces, the surface is meshed in rounds on a
 * temporary face, and each round's area either settles the question or asks for a finer mesh. Two
 * scope objects undo the side effects on every return: one deletes the temporary face, the other
 * writes back the open/closed flags.
 */
#include "vuq_check/items/small_geometry/ck_SmallGeometryItems.h"

#include "vuq_access/element_access/body_model/ax_GetMeshData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_check/framework/ch_CheckOptionFlags.h"
#include "vuq_check/framework/ck_ControlEnvironment.h"
#include "vuq_check/framework/ck_ElementMustBeChecked.h"
#include "vuq_check/framework/records/small_geometry/ck_ErrorRecordsOfSmallGeometry.h"
#include "vuq_check/items/small_geometry/st_SmallAreaSupport.h"
#include "vuq_element/brep_edit/face_geometry/ax_dlfcal.h"
#include "vuq_geometry/check/mesh/gm_CalcAreaFromMesh.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_topology/face_shell_check/ax_PrepareMeshForSurface.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_surface.h"

#include <cmath>

namespace {

const char* const NAME = "ck_CheckSurfaceSmallArea";

// Passes one surface of the list to the check, with the limit read through the address in lData.
// Whether something was found shows only in the record; a failure is returned as 11.
int st_CheckSurfaceSmallArea(AX_ELEMENT* pzTSur, int64_t lData)
{
    static const char* const acName = "st_CheckSurfaceSmallArea";
    const double* pdArea = reinterpret_cast<const double*>(lData);
    if (pdArea == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    int bFound = 0;
    if (const int iRc = ck_CheckSurfaceSmallArea(pzTSur, *pdArea, &bFound)) {
        ax_ErrorPush(acName, iRc, NAME, __FILE__, __LINE__);
        return 11;
    }
    return 0;
}

// The open/closed flags of the surface as they were, on every way out.
struct StCloseFlags {
    // While pz is null the destructor writes nothing. It must be set only after both flags have
    // been read, or the zeros of aiFlag would overwrite the real flags.
    NF_SURFACE* pz = nullptr;
    int aiFlag[2] = {0, 0};
    ~StCloseFlags()
    {
        if (pz != nullptr)
            for (int i = 0; i < 2; ++i)
                ac_SetNbfCloseFlag(pz, i, aiFlag[i]);
    }
};

// The temporary face the mesh is made on.
struct StTempFace {
    // Filled by the meshing call, which gets the address of this pointer in each round; the face
    // is deleted once, after the last round. Still null if no face was made.
    AX_ELEMENT* pz = nullptr;
    ~StTempFace()
    {
        if (pz != nullptr && ax_dlfcal(1, pz) != 0)
            ax_Warn(NAME, 0, "ax_dlfcal");
    }
};

// The area of the surface's mesh and its polygon count.
int st_IsSmallSurface(AX_ELEMENT* pzTSur, double* pdArea, int* pnPolygon)
{
    // Only measures; the comparison with the limit is left to the caller.
    static const char* const acName = "st_IsSmallSurface";
    AX_MESH* pzMesh = nullptr;
    if (ax_GetTSurMesh(pzTSur, &pzMesh) != 0)
        return ax_Fail(acName, 1, "ax_GetTSurMesh");
    // The caller has just prepared the mesh, so a missing one is a failure and not an area of 0.
    if (pzMesh == nullptr)
        return ax_Fail(acName, 2, "there is no mesh data");
    if (gm_CalcAreaFromMesh(pzMesh, pdArea) != 0)
        return ax_Fail(acName, 3, "gm_CalcAreaFromMesh");
    if (ax_GetMeshNumPoly(pzMesh, pnPolygon) != 0)
        return ax_Fail(acName, 4, "ax_GetMeshNumPoly");
    return 0;
}

} // namespace

int ck_CheckSurfaceSmallArea(AX_ELEMENT* pzTSur, double dArea, int* pbFound)
{
    return KXU_GUARD_RC(NAME, 99, [&] {
        double adTol[3];
        NF_SURFACE* pzSurface = nullptr;
        if (const int iRc = st_SmallAreaSurface(NAME, pzTSur, AX_CHECK_SURFACE_SMALL_AREA, dArea, pbFound, adTol, &pzSurface))
            return iRc;
        if (pzSurface == nullptr)
            return 0;
        // Declared before the temporary face and therefore destroyed after it: the face is deleted
        // first, then the flags are written back.
        StCloseFlags zFlags;
        for (int i = 0; i < 2; ++i)
            if (ac_GetNbfOpnCls(pzSurface, i, &zFlags.aiFlag[i]) != 0)
                return ax_Fail(NAME, 5 + i, "ac_GetNbfOpnCls");
        zFlags.pz = pzSurface;

        if (st_SurfaceClearlyLarge(NAME, adTol, dArea, pzSurface))
            return 0;

        const int bPrecise = ch_GetFlagCalcPreciseValue();
        const double s = std::sqrt(dArea);
        StTempFace zFace;
        StMeshRounds zRounds;
        double a = 0.0;
        for (int i = 0; i < ST_SMALL_AREA_ROUNDS; ++i) {
            if (ax_PrepareMeshForSurface2(zRounds.adMesh, pzTSur, &zFace.pz, nullptr) != 0)
                return ax_Fail(NAME, 11, "ax_PrepareMeshForSurface2");
            int m = 0;
            if (st_IsSmallSurface(pzTSur, &a, &m) != 0)
                return ax_Fail(NAME, 12, "st_IsSmallSurface");
            const bool bIsSmall = dArea > a;
            // Outside precise mode an area that reaches the limit ends the check at once, even
            // from a coarse mesh. In precise mode the rounds go on, and the last area decides.
            if (bPrecise == 0 && !bIsSmall)
                return 0;
            // Holds in precise mode too, but only with at least one polygon, so an empty mesh
            // can't pass as large.
            if (st_ClearlyLarge(a, zRounds.Chord(), dArea, 10.0) && m > 0)
                return 0;
            // Below the zero tolerance no finer mesh makes it larger.
            if (bIsSmall && a < adTol[1]) {
                if (ck_SetErrorSurfaceSmallArea(pzTSur, a, nullptr) != 0)
                    return ax_Fail(NAME, 13, "ck_SetErrorSurfaceSmallArea");
                *pbFound = 1;
                return 0;
            }
            // For dArea 0.04 the side s is 0.2, so without precise mode the rounds end once the
            // chord is under 0.02. The polygon limit stops a mesh that has grown too large in both
            // modes.
            if ((bPrecise == 0 && s / 10.0 > zRounds.Chord()) || m > ST_SMALL_AREA_POLYGONS)
                break;
            zRounds.Refine();
        }
        // Reached by the break above or after the last round, with a from the finest mesh made. An
        // area equal to dArea is not reported.
        if (dArea > a) {
            if (ck_SetErrorSurfaceSmallArea(pzTSur, a, nullptr) != 0)
                return ax_Fail(NAME, 21, "ck_SetErrorSurfaceSmallArea");
            *pbFound = 1;
        }
        return 0;
    });
}

int ck_CheckSurfaceSmallAreaInBody(AX_ELEMENT* pzBody, double dArea)
{
    // The address of the local dArea is good for the duration of this call, which is as long as
    // the callback needs it.
    return ax_DoForAllWithDataPB(pzBody, AX_LIST_BODY_TSUR, st_CheckSurfaceSmallArea, 0,
                                 reinterpret_cast<int64_t>(&dArea), 0, 100);
}
