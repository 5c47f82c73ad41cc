/*
 * Finds closed shells whose signed volume contradicts their place in a volume. The body is meshed
 * first, because the later steps only read meshes already attached to the faces. Control then goes
 * from volume to shell to face: st_CalcShellVolume picks one reference point per shell and adds up
 * what st_CalcVolumeFromMeshAndPoint gives for each face mesh. The sign of the sum and the shell's
 * index in its volume decide. The two volume steps report through ax_Fail, the check itself
 * through st_Push with codes of its own.
 */
#include "vuq_topology/face_division/ax_CheckFacesDirectionInShell.h"

#include "vuq_access/element_access/body_model/ax_GetMeshData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTFaceData.h"
#include "vuq_element/factory/ax_IsClosedShell.h"
#include "vuq_geometry/interface/utility/gm_CalcVolumeFromMeshAndPoint.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_list/KliListType.h"
#include "vuq_topology/face_shell_check/ax_PrepareMeshForBody.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"
#include "mox_utility/base/KxuGuard.h"
#include "nurbs/zb/er_stack.h"
#include "vecmath/hx_vector.h"

#include <memory>
#include <vector>

namespace {

constexpr int AX_RC_INTERNAL = 99;
// The tessellation settings the check meshes the body with.
constexpr double ST_MESH_SETTINGS[2] = {0.1, 10.0};
// Tolerance for making corner vectors unit length; a corner that practically coincides with the
// reference point has no direction to normalise.
constexpr double ST_UNIT_TOL = 1e-15;

// Lets unique_ptr own arrays that must go back through ax_free. That function takes the address of
// a pointer, so it is given the address of the local copy.
struct st_AxFree {
    void operator()(void* p) const { ax_free(&p); }
};

// The list as a vector; false when it cannot be read.
bool st_List(AX_ELEMENT* pzParent, int iListType, std::vector<AX_ELEMENT*>* pv)
{
    int n = 0;
    AX_ELEMENT** ap = nullptr;
    const int iRc = ax_GetAllElement(pzParent, iListType, &n, &ap);
    // Ownership is taken before the return code is looked at, so an array handed out by a failing
    // call is freed as well. A null array with code 0 counts as an empty list.
    std::unique_ptr<AX_ELEMENT*, st_AxFree> z(ap);
    pv->clear();
    if (iRc != 0)
        return false;
    if (ap != nullptr)
        pv->assign(ap, ap + n);
    return true;
}

// Hands the code back so that a caller can record a failure and return it in one statement.
int st_Push(const char* acName, int iCode, const char* acText)
{
    erPush(acName, static_cast<uint32_t>(iCode), acText);
    return iCode;
}

} // namespace

// Each triangle spans a tetrahedron with the reference point, positive or negative by the order of
// its corners. Over a closed surface the parts outside cancel, which leaves the enclosed volume
// wherever the point lies. With bUnit the result depends on directions only and is no longer a
// true volume.
int st_CalcVolumeFromMeshAndPoint(const AX_MESH* pzMesh, const double adRef[3], int bUnit, double* pdVolume)
{
    static const char* const acName = "st_CalcVolumeFromMeshAndPoint";
    return KXU_GUARD_RC(acName, AX_RC_INTERNAL, [&] {
        if (pdVolume == nullptr || pzMesh == nullptr || adRef == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        *pdVolume = 0.0;
        // The plain volume is left to the geometry library, whose failure code is passed on
        // unchanged. The loop below serves the unit vector variant alone.
        if (bUnit == 0) {
            const int iRc = gm_CalcVolumeFromMeshAndPoint(pzMesh, adRef, pdVolume);
            return iRc == 0 ? 0 : ax_Fail(acName, iRc, "gm_CalcVolumeFromMeshAndPoint");
        }
        int nPoint = 0, nPolygon = 0;
        if (ax_GetMeshNumPnt(pzMesh, &nPoint) != 0)
            return ax_Fail(acName, 11, "ax_GetMeshNumPnt");
        if (nPoint == 0)
            return 0;
        if (ax_GetMeshNumPoly(pzMesh, &nPolygon) != 0)
            return ax_Fail(acName, 12, "ax_GetMeshNumPoly");
        // Summed locally, so a failure halfway leaves the 0 already written to *pdVolume and not a
        // partial sum.
        double dVolume = 0.0;
        for (int i = 0; i < nPolygon; ++i) {
            int aiTri[3];
            if (ax_GetMeshPolygon(pzMesh, i, aiTri) != 0)
                return ax_Fail(acName, 21, "ax_GetMeshPolygon");
            double aad[3][3];
            bool bPassOver = false;
            for (int k = 0; k < 3; ++k) {
                double p[3];
                if (ax_GetMeshPoint(pzMesh, aiTri[k], p, nullptr, nullptr) != 0)
                    return ax_Fail(acName, 22, "ax_GetMeshPoint");
                const double d[3] = {p[0] - adRef[0], p[1] - adRef[1], p[2] - adRef[2]};
                // Only a flag is set here, since a continue would act on the corner loop. The
                // remaining corners are still read, and one that cannot be read still ends the
                // call with 22.
                if (hxVecUnt(ST_UNIT_TOL, d, aad[k]) != 0)
                    bPassOver = true;
            }
            if (bPassOver)
                continue;
            const double* a = aad[0];
            const double* b = aad[1];
            const double* c = aad[2];
            // For corners (2,0,0), (0,2,0), (0,0,2) seen from the origin the unit vectors are the
            // axes: a x b = (0,0,1), times c gives 1, and a sixth of that is added.
            const double x[3] = {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
            dVolume += (x[0] * c[0] + x[1] * c[1] + x[2] * c[2]) / 6.0;
        }
        *pdVolume = dVolume;
        return 0;
    });
}

// A shell without face uses gives 0 and succeeds. Meshes must be attached beforehand, as a face
// without one is a failure here.
int st_CalcShellVolume(AX_ELEMENT* pzShell, int bUnit, double* pdVolume)
{
    static const char* const acName = "st_CalcShellVolume";
    return KXU_GUARD_RC(acName, AX_RC_INTERNAL, [&] {
        if (pdVolume == nullptr)
            return ax_Fail(acName, 1, "NULL pointer");
        *pdVolume = 0.0;
        std::vector<AX_ELEMENT*> vpzUse;
        if (pzShell == nullptr || !st_List(pzShell, AX_LIST_SHELL_TFACE, &vpzUse))
            return ax_Fail(acName, 11, "ax_GetAllElement");
        // One reference point has to serve all faces, because the parts outside the shell cancel
        // only if every tetrahedron shares its apex.
        double adRef[3] = {0.0, 0.0, 0.0};
        double dVolume = 0.0;
        for (size_t i = 0; i < vpzUse.size(); ++i) {
            AX_ELEMENT* pzFace = nullptr;
            if (ax_GetTFaceFace(vpzUse[i], &pzFace) != 0 || pzFace == nullptr)
                return ax_Fail(acName, 21, "ax_GetTFaceFace");
            AX_MESH* pzMesh = nullptr;
            if (ax_GetFaceMesh(pzFace, &pzMesh) != 0)
                return ax_Fail(acName, 23, "ax_GetFaceMesh");
            if (pzMesh == nullptr)
                return ax_Fail(acName, 24, "no mesh data in the face");
            int nPoint = 0;
            if (ax_GetMeshNumPnt(pzMesh, &nPoint) != 0)
                return ax_Fail(acName, 25, "ax_GetMeshNumPnt");
            // The step below would accept such a mesh as volume 0, but a face left out would open
            // the surface and make the sum meaningless, so it is refused here.
            if (nPoint < 1)
                return ax_Fail(acName, 26, "no mesh data in the face");
            // Relies on the point count checked just above. If this point is a corner of a cube of
            // side 3, the three faces meeting there add 0 and the other three 9 each, 27 in all.
            if (i == 0 && ax_GetMeshPoint(pzMesh, 0, adRef, nullptr, nullptr) != 0)
                return ax_Fail(acName, 27, "ax_GetMeshPoint");
            double dFace = 0.0;
            if (st_CalcVolumeFromMeshAndPoint(pzMesh, adRef, bUnit, &dFace) != 0)
                return ax_Fail(acName, 31, "st_CalcVolumeFromMeshAndPoint");
            dVolume += dFace;
        }
        *pdVolume = dVolume;
        return 0;
    });
}

int ax_CheckFacesDirectionInShell(AX_ELEMENT* pzBody, AX_ELEMENT*** pppzShell, int* pnShell)
{
    static const char* const acName = "ax_CheckFacesDirectionInShell";
    return KXU_GUARD_RC(acName, AX_RC_INTERNAL, [&] {
        if (pzBody == nullptr || pppzShell == nullptr || pnShell == nullptr)
            return st_Push(acName, 1, "Null pointer");
        *pppzShell = nullptr;
        *pnShell = 0;
        std::vector<AX_ELEMENT*> vpzBodyShell;
        if (!st_List(pzBody, AX_LIST_BODY_SHELL, &vpzBodyShell))
            return st_Push(acName, 2, "ax_GetAllElement");
        // Returns before any meshing, so a body without shells is left untouched.
        if (vpzBodyShell.empty())
            return 0;
        void* pvRoom = nullptr;
        if (ax_calloc(vpzBodyShell.size(), sizeof(AX_ELEMENT*), &pvRoom) != 0 || pvRoom == nullptr)
            return st_Push(acName, 4, "Memory allocation error");
        // Scratch room with one slot for each shell of the body, freed on every return. The caller
        // later gets a separate array of the exact size.
        std::unique_ptr<AX_ELEMENT*, st_AxFree> zRoom(static_cast<AX_ELEMENT**>(pvRoom));

        int bDone = 0;
        // Success needs both a zero return code and bDone set; the two failures are told apart by
        // their codes.
        if (ax_PrepareMeshForBody(ST_MESH_SETTINGS, pzBody, &bDone) != 0)
            return st_Push(acName, 5, "ax_PrepareMeshForBody");
        if (bDone == 0)
            return st_Push(acName, AX_RC_INTERNAL, "Could not set mesh for body");

        // Shells are fetched again through their volumes because the index within the volume tells
        // outer shell from cavity. A shell that belongs to no volume is not tested.
        std::vector<AX_ELEMENT*> vpzVolume;
        if (!st_List(pzBody, AX_LIST_BODY_VOLUME, &vpzVolume))
            return st_Push(acName, 6, "ax_GetAllElement");
        size_t nWrong = 0;
        for (AX_ELEMENT* pzVolume : vpzVolume) {
            std::vector<AX_ELEMENT*> vpzShell;
            if (!st_List(pzVolume, AX_LIST_VOLUME_SHELL, &vpzShell))
                return st_Push(acName, 9, "ax_GetAllElement");
            for (size_t i = 0; i < vpzShell.size(); ++i) {
                int bClosed = 0;
                if (ax_IsClosedShell(vpzShell[i], &bClosed) != 0)
                    return st_Push(acName, 80, "ax_IsClosedShell");
                // The sum over an open shell changes with the reference point, so its sign would
                // say nothing.
                if (bClosed == 0)
                    continue;
                double dVolume = 0.0;
                if (st_CalcShellVolume(vpzShell[i], 0, &dVolume) != 0)
                    return st_Push(acName, 100, "st_CalcShellVolume");
                // The outer shell must enclose a positive volume, a cavity
                // a negative one.
                const bool bWrong = i == 0 ? dVolume < 0.0 : dVolume > 0.0;
                // A volume of exactly 0 is wrong in neither place. A first shell with -27 is
                // recorded, and so is a second one with +1. The bound on nWrong keeps the write
                // inside the scratch room.
                if (bWrong && nWrong < vpzBodyShell.size())
                    zRoom.get()[nWrong++] = vpzShell[i];
            }
        }
        if (nWrong == 0)
            return 0;
        void* pvOut = nullptr;
        if (ax_calloc(nWrong, sizeof(AX_ELEMENT*), &pvOut) != 0 || pvOut == nullptr)
            return st_Push(acName, 120, "Memory allocation error");
        auto** apzOut = static_cast<AX_ELEMENT**>(pvOut);
        for (size_t i = 0; i < nWrong; ++i)
            apzOut[i] = zRoom.get()[i];
        *pppzShell = apzOut;
        *pnShell = static_cast<int>(nWrong);
        return 0;
    });
}
