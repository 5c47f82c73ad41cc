#include "vuq_cleaner/topology_repair/ax_mrgfac.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_surface.h"
#include "vuq_access/element_access/body_model/ax_gttfdt.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/element_access/geometry_topology/ax_SetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetUVCrvData.h"
#include "vuq_element/brep_edit/add_copy/ax_AddTopology.h"
#include "vuq_element/brep_edit/add_copy/ax_MaxElementId.h"
#include "vuq_element/brep_edit/body_marks/ax_delfac.h"
#include "vuq_element/brep_edit/body_marks/ax_deltsr.h"
#include "vuq_element/brep_edit/copy_combine/ax_CopyVolume.h"
#include "vuq_geometry/interface/fitting/st_NotAvailable.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_topology/illegal_face/ax_RemoveSeamCurveInFace.h"
#include "vuq_utility/KutAxBlock.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_uv/ax_stfcpu.h"

#include <cmath>

namespace {

const char* const s_acName = "ax_mrgfac";

enum : int {
    ST_TYPE_CYLINDER = 2,
    ST_TYPE_TORUS = 5,
    ST_TRIM_STATUS_TRIMMED = 1,
    ST_CREATE_STATUS_MERGED = 3,
    ST_RC_NOT_SUPPORTED = 98,
    ST_RC_KINDS_DIFFER = 99,
};

bool st_Near(const double* a, const double* b, size_t n, double dTol)
{
    for (size_t i = 0; i < n; ++i)
        if (std::fabs(a[i] - b[i]) > dTol)
            return false;
    return true;
}

// The same revolution: equal orders, knots and control points.
bool st_SameSurface(const NF_SURFACE* a, const NF_SURFACE* b, double dTol)
{
    if (a == b)
        return true;
    if (a->uord != b->uord || a->vord != b->vord || a->ucpnt != b->ucpnt || a->vcpnt != b->vcpnt)
        return false;
    const size_t nu = static_cast<size_t>(a->uord + a->ucpnt), nv = static_cast<size_t>(a->vord + a->vcpnt);
    const size_t nc = static_cast<size_t>(a->ucpnt) * static_cast<size_t>(a->vcpnt) * 4;
    return st_Near(a->uknot, b->uknot, nu, dTol) && st_Near(a->vknot, b->vknot, nv, dTol) &&
           st_Near(a->cpnt, b->cpnt, nc, dTol);
}

// Every loop of the face again in the new face, its uv-curves on the new
// trimmed surface.
int st_CopyLoops(AX_ELEMENT* pzFace, AX_ELEMENT* pzNewFace, AX_ELEMENT* pzNewTSur)
{
    int nLoop = 0;
    KutAxBlock<AX_ELEMENT*> zLoop;
    if (ax_GetAllElement(pzFace, AX_LIST_FACE_LOOP, &nLoop, zLoop.Out()) != 0)
        return 1;
    for (int l = 0; l < nLoop; ++l) {
        int iType = 0, iId = 0;
        AX_ELEMENT* pzLoop = nullptr;
        if (ax_GetLoopType(zLoop[static_cast<size_t>(l)], &iType) != 0 || ax_mxlpid2(&iId) != 0 ||
            ax_addlop2(pzNewFace, iId + 1, &pzLoop) != 0 || ax_SetLoopType(pzLoop, iType) != 0)
            return 2;
        int nUvc = 0;
        KutAxBlock<AX_ELEMENT*> zUvc;
        if (ax_GetAllElement(zLoop[static_cast<size_t>(l)], AX_LIST_LOOP_UVC, &nUvc, zUvc.Out()) != 0)
            return 3;
        for (int k = 0; k < nUvc; ++k) {
            AX_ELEMENT* pzNew = nullptr;
            if (ax_CreateTempUVCurve(1, zUvc[static_cast<size_t>(k)], &pzNew) != 0 ||
                ax_SetUvcTSur(pzNew, pzNewTSur) != 0 || ax_atlpuv2(pzLoop, pzNew) != 0)
                return 4;
        }
    }
    return 0;
}

}  // namespace

int ax_mrgfac(AX_ELEMENT* pzFace1, AX_ELEMENT* pzFace2, AX_ELEMENT** ppzNewFace)
{
    if (pzFace1 == nullptr || pzFace2 == nullptr || ppzNewFace == nullptr)
        return ax_Fail(s_acName, 1, "NULL pointer");
    *ppzNewFace = nullptr;
    return KXU_GUARD_RC(s_acName, 99, [&] {
        double adTol[3] = {};
        if (ax_GetTol(adTol) != 0)
            return ax_Fail(s_acName, 11, "ax_GetTol");
        NF_SURFACE* apzNbf[2] = {};
        int aiType[2] = {};
        AX_ELEMENT* apzFace[2] = {pzFace1, pzFace2};
        for (int i = 0; i < 2; ++i) {
            if (ax_GetFaceSurfGeometryPtr(apzFace[i], &apzNbf[i]) != 0 || apzNbf[i] == nullptr)
                return ax_Fail(s_acName, 12, "ax_GetFaceSurfGeometryPtr");
            if (ac_GetNbfType(apzNbf[i], &aiType[i]) != 0)
                return ax_Fail(s_acName, 13, "ac_GetNbfType");
        }
        if (aiType[0] != aiType[1])
            return ax_Fail(s_acName, ST_RC_KINDS_DIFFER, "kinds differ");
        if (aiType[0] < ST_TYPE_CYLINDER || aiType[0] > ST_TYPE_TORUS)
            return ax_Fail(s_acName, ST_RC_NOT_SUPPORTED, "kind not supported");
        // Two different sweeps would have to be joined into one revolution.
        if (!st_SameSurface(apzNbf[0], apzNbf[1], adTol[0]))
            return AX_NOT_AVAILABLE(s_acName);

        AX_ELEMENT* pzTSur1 = nullptr;
        AX_ELEMENT* pzNewTSur = nullptr;
        if (ax_GetFaceTSur(pzFace1, &pzTSur1) != 0 ||
            ax_CopyTSurAndSurfaceSkeleton(pzTSur1, apzNbf[0], &pzNewTSur) != 0 || pzNewTSur == nullptr)
            return ax_Fail(s_acName, 21, "ax_CopyTSurAndSurfaceSkeleton");
        AX_ELEMENT* pzNewFace = nullptr;
        // Everything made so far goes again on a failure.
        auto drop = [&](int iCode, const char* acCallee) {
            if (pzNewFace != nullptr)
                ax_delfac(0, pzNewFace);
            else
                ax_deltsr(pzNewTSur);
            return ax_Fail(s_acName, iCode, acCallee);
        };
        if (ax_CopyFaceSkeleton(pzFace2, pzNewTSur, &pzNewFace) != 0 || pzNewFace == nullptr) {
            pzNewFace = nullptr;
            return drop(22, "ax_CopyFaceSkeleton");
        }
        int nTFace = 0;
        KutAxBlock<AX_ELEMENT*> zTFace;
        if (ax_GetFaceAllTFace(pzFace1, &nTFace, zTFace.Out()) != 0)
            return drop(23, "ax_GetFaceAllTFace");
        for (int i = 0; i < nTFace; ++i) {
            AX_ELEMENT* pzShell = nullptr;
            AX_ELEMENT* pzOwner = nullptr;
            AX_ELEMENT* pzTFace = nullptr;
            int iDirection = 1;
            if (ax_gttfdt(zTFace[static_cast<size_t>(i)], &pzOwner, &iDirection, &pzShell) != 0 ||
                ax_addtfc(pzNewFace, pzShell, iDirection, &pzTFace) != 0)
                return drop(23, "ax_addtfc");
        }
        ax_SetFaceTrimStatus(pzNewFace, ST_TRIM_STATUS_TRIMMED);
        ax_SetFaceCreateStatus(pzNewFace, ST_CREATE_STATUS_MERGED);
        if (st_CopyLoops(pzFace1, pzNewFace, pzNewTSur) != 0 || st_CopyLoops(pzFace2, pzNewFace, pzNewTSur) != 0)
            return drop(24, "st_CopyLoops");
        // The copied uv-curves carry no 2D geometry yet.
        if (const int iRc = ax_stfcpu(pzNewFace))
            ax_Warn(s_acName, iRc, "ax_stfcpu");
        *ppzNewFace = pzNewFace;
        return 0;
    });
}
