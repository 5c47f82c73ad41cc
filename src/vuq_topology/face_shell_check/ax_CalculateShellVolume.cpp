/*
 * Measures shells, volumes and bodies with one VolumeSum per call level, held on the stack and
 * reached by the list visitors through an integer argument. A shell walks its face uses with
 * st_AddTFaceVolume, which meshes the face and adds a signed volume. A volume runs the shell
 * function on its shells and a body the volume function on its volumes, both through st_AddPart.
 * The order is st_BeginSum, the walk, then st_Finish, which turns moments into a centre. A failing
 * face use ends a shell's walk, while a failing part lets its siblings run and then fails the
 * parent.
 */
#include "vuq_topology/face_shell_check/ax_CalculateShellVolume.h"

#include "vuq_topology/face_shell_check/KtpMeasurementScope.h"
#include "vuq_topology/face_shell_check/ax_PrepareMeshForFace.h"

#include "vuq_access/element_access/body_model/ax_MeshRecord.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_element/factory/ax_IsClosedShell.h"
#include "vuq_geometry/interface/utility/gm_CalcVolumeFromMeshAndPoint.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_uv/ax_stfcpu.h"
#include "mox_utility/base/KxuGuard.h"

#include <cmath>
#include <cstdint>

namespace {

constexpr int AX_RC_INTERNAL = 99;
// A visitor's failure ends the walk.
constexpr int ST_STOP_ON_ERROR = 1;
// Failures are reported and the walk goes on.
constexpr int ST_GO_ON = 0;

// The sums of one call level.
struct VolumeSum {
    // Stays 1 until a mesh has supplied adRef; it plays no part when the caller gave the
    // reference.
    int bFirstPoint = 1;
    double adMeshTol[2] = {0, 0};
    // Common apex of a shell's tetrahedra. The faces must share it, or the pieces outside the
    // solid no longer cancel. For a cube of edge 2 with the apex at a corner, the three faces
    // through that corner add 0 and the other three add 4 * 2 / 3 each, together 8.
    double adRef[3] = {0, 0, 0};
    double dVolume = 0.0;
    int nTriangle = 0;
    int bGravity = 0;
    // Sum of centre times signed volume, because centres themselves cannot be added. Volumes 6 and
    // 2 with x centres 1 and 5 give 16, and st_Finish makes 16 / 8 = 2 of it.
    double adMoment[3] = {0, 0, 0};
    int bClosedOnly = 0;
    int bRefGiven = 0;
    // A part of a volume or body failed: the sum is not the whole.
    int bPartFailed = 0;
};

void st_Start(VolumeSum* pz, const double adMeshTol[2], int bClosedOnly, int bRefGiven, const double adRef[3],
              const double adGravity[3])
{
    pz->adMeshTol[0] = adMeshTol[0];
    pz->adMeshTol[1] = adMeshTol[1];
    pz->bClosedOnly = bClosedOnly;
    pz->bGravity = adGravity != nullptr;
    // The flag must be exactly 1 and the point present; otherwise bRefGiven stays 0 and the first
    // mesh point met becomes the apex.
    if (bRefGiven == 1 && adRef != nullptr) {
        pz->bRefGiven = 1;
        for (int k = 0; k < 3; ++k)
            pz->adRef[k] = adRef[k];
    }
}

// Volume, count and centre of gravity out of the sums.
void st_Finish(const VolumeSum& z, double dZero, double* pdVolume, int* pnTriangle, double adGravity[3])
{
    *pdVolume = z.dVolume;
    if (pnTriangle != nullptr)
        *pnTriangle = z.nTriangle;
    // The guard keeps a vanishing volume from being a divisor. The sign cancels, so an inside-out
    // shell with moment -16 and volume -8 still has its centre at 2.
    if (adGravity != nullptr)
        for (int k = 0; k < 3; ++k)
            adGravity[k] = std::fabs(z.dVolume) > dZero ? z.adMoment[k] / z.dVolume : 0.0;
}

// Inverse of st_DataOf. The VolumeSum lives in the frame of the function that started the walk, so
// the pointer must not be kept beyond it.
VolumeSum* st_SumOf(int64_t lData)
{
    return reinterpret_cast<VolumeSum*>(static_cast<intptr_t>(lData));
}

int64_t st_DataOf(VolumeSum* pz)
{
    return static_cast<int64_t>(reinterpret_cast<intptr_t>(pz));
}

// Adds one use of a face to the shell's sums: finds the sign from the directions of this use and
// the face's first use, meshes the face, then takes the volume between the mesh and adRef. A face
// used twice in opposite directions adds dV and -dV, which cancel.
int st_AddTFaceVolume(AX_ELEMENT* pzTFace, int64_t lData)
{
    static const char* const acName = "st_AddTFaceVolume";
    VolumeSum* pz = st_SumOf(lData);
    AX_ELEMENT* pzFace = nullptr;
    if (ax_GetTFaceFace(pzTFace, &pzFace) != 0 || pzFace == nullptr)
        return ax_Fail(acName, 11, "ax_GetTFaceFace");
    AX_ELEMENT* pzFirst = nullptr;
    if (ax_GetFaceFirstTFace(pzFace, &pzFirst) != 0)
        return ax_Fail(acName, 15, "ax_GetFaceFirstTFace");
    if (pzFirst == nullptr)
        return ax_Fail(acName, 16, "internal error");
    int iFirst = 0, iThis = 0;
    // A direction of 0 gives no side to compare, so it is treated as a failure here and for the
    // use itself.
    if (ax_GetTFaceDirection(pzFirst, &iFirst) != 0 || iFirst == 0)
        return ax_Fail(acName, 17, "ax_GetTFaceDirection");
    if (ax_GetTFaceDirection(pzTFace, &iThis) != 0 || iThis == 0)
        return ax_Fail(acName, 18, "ax_GetTFaceDirection");
    // The mesh follows the face's first use; a use the other way round
    // encloses the other side.
    const double s = iThis == iFirst ? 1.0 : -1.0;

    const int iUv = ax_stfcpu(pzFace);
    if (iUv > 0)
        return ax_Fail(acName, 22, "ax_stfcpu");
    // A negative result leaves the face out of the sums without ending the walk.
    if (iUv < 0)
        return 0;
    if (ax_PrepareMeshForFace(pz->adMeshTol, pzFace, nullptr) != 0)
        return ax_Fail(acName, 22, "ax_PrepareMeshForFace");
    AX_MESH* pzMesh = nullptr;
    if (ax_GetFaceMesh(pzFace, &pzMesh) != 0)
        return ax_Fail(acName, 23, "ax_GetFaceMesh");
    // A mesh left without points (the tessellator gave the face up) holds
    // no more of the face than none at all: counting it as 0 would pass a
    // part of the shell off as a volume.
    if (pzMesh == nullptr || pzMesh->nPoint <= 0)
        return ax_Fail(acName, 25, "no mesh data in the face");
    // Counted without the sign, so a face used twice in the shell contributes its polygons twice.
    pz->nTriangle += pzMesh->nPolygon;

    // Runs for the first mesh of the walk and fixes the apex for the faces that follow; it has to
    // come before the volume is taken.
    if (pz->bFirstPoint && !pz->bRefGiven && pzMesh->nPoint > 0) {
        for (int k = 0; k < 3; ++k)
            pz->adRef[k] = pzMesh->adPoint[k];
        pz->bFirstPoint = 0;
    }
    double dV = 0.0;
    double adG[3] = {0, 0, 0};
    if (gm_CalcVolumeAndGravityPointFromMeshAndPoint(pzMesh, pz->adRef, &dV, pz->bGravity ? adG : nullptr) != 0)
        return ax_Fail(acName, 31, "gm_CalcVolumeAndGravityPointFromMeshAndPoint");
    pz->dVolume += s * dV;
    // The sign belongs to the volume, not to the position adG, so it enters the moment once.
    if (pz->bGravity)
        for (int k = 0; k < 3; ++k)
            pz->adMoment[k] += adG[k] * s * dV;
    return 0;
}

// One shell or volume below a volume or body, added to the sums; a failing
// part is logged and marks the sum as failed, and the walk goes on so that
// every failing part is logged.
template <int (*PART)(const double*, AX_ELEMENT*, int, int, const double*, double*, int*, double*)>
int st_AddPart(AX_ELEMENT* pzPart, int64_t lData)
{
    VolumeSum* pz = st_SumOf(lData);
    double dV = 0.0;
    int n = 0;
    double adG[3] = {0, 0, 0};
    // Without a caller's reference the part gets null, and each shell settles on its own first
    // mesh point. That does not alter the sum for closed shells, whose volume is the same from any
    // apex; for open shells the result depends on the apex.
    if (PART(pz->adMeshTol, pzPart, pz->bClosedOnly, pz->bRefGiven, pz->bRefGiven ? pz->adRef : nullptr, &dV, &n,
             pz->bGravity ? adG : nullptr) != 0) {
        ax_Warn("st_AddPart", 0, "part volume");
        pz->bPartFailed = 1;
        return 0;
    }
    // No sign is applied here, since the part's volume already carries the signs of its face uses.
    pz->dVolume += dV;
    pz->nTriangle += n;
    if (pz->bGravity)
        for (int k = 0; k < 3; ++k)
            pz->adMoment[k] += adG[k] * dV;
    return 0;
}

// The outputs cleared and the inputs checked, the sum started and the
// tolerances read; 0, or the failure already reported.
int st_BeginSum(const char* acName, const double adMeshTol[2], AX_ELEMENT* pzElement, int bClosedOnly, int bRefGiven,
                const double adRef[3], double* pdVolume, int* pnTriangle, double adGravity[3], VolumeSum* pz,
                double adTol[3])
{
    // The volume is checked and cleared before the inputs, so a call refused for a null input
    // still leaves 0 in it. The centre is not touched here; st_Finish alone writes it, on success.
    if (pdVolume == nullptr)
        return ax_Fail(acName, 1, "NULL Output");
    *pdVolume = 0.0;
    if (pnTriangle != nullptr)
        *pnTriangle = 0;
    if (adMeshTol == nullptr || pzElement == nullptr)
        return ax_Fail(acName, 1, "NULL Input");
    st_Start(pz, adMeshTol, bClosedOnly, bRefGiven, adRef, adGravity);
    if (ax_GetTol(adTol) != 0)
        return ax_Fail(acName, 2, "ax_GetTol");
    return 0;
}

// Shared body of the volume and body functions, which differ in the list walked and in the
// visitor. The visitor returns 0 even for a failing part, so the failure reaches this level
// through bPartFailed.
int st_SumOfParts(const char* acName, const double adMeshTol[2], AX_ELEMENT* pzParent, int iListType,
                  AX_LIST_VISITOR_WITH_DATA pfPart, int bClosedOnly, int bRefGiven, const double adRef[3],
                  double* pdVolume, int* pnTriangle, double adGravity[3])
{
    return KXU_GUARD_RC(acName, AX_RC_INTERNAL, [&] {
        const KtpMeasurementScope zScope(pzParent);
        VolumeSum z;
        double adTol[3];
        if (const int iRc = st_BeginSum(acName, adMeshTol, pzParent, bClosedOnly, bRefGiven, adRef, pdVolume, pnTriangle,
                                        adGravity, &z, adTol))
            return iRc;
        ax_DoForAllWithData(pzParent, iListType, pfPart, ST_GO_ON, st_DataOf(&z));
        // The volume of the good parts alone is no answer: fail as a shell
        // fails on a face use, with the outputs left at 0.
        if (z.bPartFailed)
            return ax_Fail(acName, 21, "st_AddPart");
        st_Finish(z, adTol[1], pdVolume, pnTriangle, adGravity);
        return 0;
    });
}

} // namespace

int ax_CalculateShellVolume(const double adMeshTol[2], AX_ELEMENT* pzShell, int bClosedOnly, int bRefGiven,
                            const double adRef[3], double* pdVolume, int* pnTriangle, double adGravity[3])
{
    static const char* const acName = "ax_CalculateShellVolume";
    return KXU_GUARD_RC(acName, AX_RC_INTERNAL, [&] {
        const KtpMeasurementScope zScope(pzShell);
        VolumeSum z;
        double adTol[3];
        if (const int iRc = st_BeginSum(acName, adMeshTol, pzShell, bClosedOnly, bRefGiven, adRef, pdVolume, pnTriangle,
                                        adGravity, &z, adTol))
            return iRc;
        // Asked before the walk, so an open shell is turned away without meshing its faces.
        if (bClosedOnly == 1) {
            int bClosed = 0;
            if (ax_IsClosedShell(pzShell, &bClosed) != 0)
                return ax_Fail(acName, 11, "ax_IsClosedShell");
            if (!bClosed) {
                // An open shell is an answer, not a failure: the empty sum writes volume 0, count
                // 0 and centre (0, 0, 0), and a parent adds it without being marked as failed.
                st_Finish(VolumeSum(), adTol[1], pdVolume, pnTriangle, adGravity);
                return 0;
            }
        }
        // A face use that fails midway leaves partial sums in z; they are dropped, and the caller
        // keeps the zeros from st_BeginSum.
        if (ax_DoForAllWithData(pzShell, AX_LIST_SHELL_TFACE, st_AddTFaceVolume, ST_STOP_ON_ERROR, st_DataOf(&z)) !=
            0)
            return ax_Fail(acName, 21, "st_AddTFaceVolume");
        st_Finish(z, adTol[1], pdVolume, pnTriangle, adGravity);
        return 0;
    });
}

int ax_CalculateVolumeVolume(const double adMeshTol[2], AX_ELEMENT* pzVolume, int bClosedOnly, int bRefGiven,
                             const double adRef[3], double* pdVolume, int* pnTriangle, double adGravity[3])
{
    // The template parameter's type picks the eight-argument overload, so a change to that
    // signature has to be made in st_AddPart as well.
    return st_SumOfParts("ax_CalculateVolumeVolume", adMeshTol, pzVolume, AX_LIST_VOLUME_SHELL,
                         st_AddPart<ax_CalculateShellVolume>, bClosedOnly, bRefGiven, adRef, pdVolume, pnTriangle,
                         adGravity);
}

int ax_CalculateBodyVolume(const double adMeshTol[2], AX_ELEMENT* pzBody, int bClosedOnly, int bRefGiven,
                           const double adRef[3], double* pdVolume, int* pnTriangle, double adGravity[3])
{
    return st_SumOfParts("ax_CalculateBodyVolume", adMeshTol, pzBody, AX_LIST_BODY_VOLUME,
                         st_AddPart<ax_CalculateVolumeVolume>, bClosedOnly, bRefGiven, adRef, pdVolume, pnTriangle,
                         adGravity);
}

int ax_CalculateShellVolume(const double adMeshTol[2], AX_ELEMENT* pzShell, double* pdVolume, int* pnTriangle)
{
    // The null centre also switches off the moment sums during the walk.
    return ax_CalculateShellVolume(adMeshTol, pzShell, 1, 0, nullptr, pdVolume, pnTriangle, nullptr);
}

int ax_CalculateVolumeVolume(const double adMeshTol[2], AX_ELEMENT* pzVolume, double* pdVolume, int* pnTriangle)
{
    return ax_CalculateVolumeVolume(adMeshTol, pzVolume, 1, 0, nullptr, pdVolume, pnTriangle, nullptr);
}

int ax_CalculateBodyVolume(const double adMeshTol[2], AX_ELEMENT* pzBody, double* pdVolume, int* pnTriangle)
{
    return ax_CalculateBodyVolume(adMeshTol, pzBody, 1, 0, nullptr, pdVolume, pnTriangle, nullptr);
}
