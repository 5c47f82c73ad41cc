#include "vuq_cleaner/face_surface_repair/ax_ExtendSurfWithNarrowPatchAll.h"

#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_geometry/interface/fitting/st_NotAvailable.h"
#include "vuq_list/KliListType.h"
#include "vuq_geometry/interface/query/surface/mkCheckNarrowPatch.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuGuard.h"

namespace {

// The one part of the treatment that exists: a face without narrow patches
// (of the given distance kind) needs none.
int st_NothingNarrowOrRefuse(const char* acName, AX_ELEMENT* pzFace, int iKind)
{
    return KXU_GUARD_RC(acName, 99, [&] {
        if (pzFace == nullptr)
            return ax_Fail(acName, 1, "NULL input");
        double adTol[3];
        if (ax_GetTol(adTol) != 0)
            return ax_Fail(acName, 2, "ax_GetTol");
        NF_SURFACE* pzSurface = nullptr;
        if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
            return ax_Fail(acName, 3, "ax_GetFaceSurfGeometryPtr");
        int nU = 0, nV = 0;
        if (mkCheckNarrowPatch2(adTol, pzSurface, iKind, &nU, nullptr, nullptr, &nV, nullptr, nullptr) != 0)
            return ax_Fail(acName, 4, "mkCheckNarrowPatch2");
        if (nU == 0 && nV == 0)
            return 0;
        return AX_NOT_AVAILABLE(acName);
    });
}

// A face pass over the body's faces.
int st_FacePassInBody(const char* acName, AX_ELEMENT* pzBody, AX_LIST_VISITOR pfFace)
{
    if (pzBody == nullptr)
        return ax_Fail(acName, 1, "NULL pointer");
    return st_WalkDone(acName, "ax_DoForAll", ax_DoForAll(pzBody, AX_LIST_BODY_FACE, pfFace, AX_WALK_GO_ON));
}

}  // namespace

int st_ExtendSurfWithPartiallyNarrowPatchInFace(AX_ELEMENT* pzFace)
{
    return st_NothingNarrowOrRefuse("st_ExtendSurfWithPartiallyNarrowPatchInFace", pzFace, MK_NARROW_MINIMUM);
}

int st_ExtendSurfWithNarrowPatchInFace(AX_ELEMENT* pzFace)
{
    return st_NothingNarrowOrRefuse("st_ExtendSurfWithNarrowPatchInFace", pzFace, MK_NARROW_MAXIMUM);
}

int st_TrimNarrowPatchInFace(AX_ELEMENT* pzFace)
{
    return st_NothingNarrowOrRefuse("st_TrimNarrowPatchInFace", pzFace, MK_NARROW_MINIMUM);
}

int st_CullNarrowPatchInFace(AX_ELEMENT* pzFace)
{
    return st_NothingNarrowOrRefuse("st_CullNarrowPatchInFace", pzFace, MK_NARROW_MINIMUM);
}

int ax_TrimNarrowPatchAll()
{
    return st_ForEachLoadedBody(ax_TrimNarrowPatchInBody);
}

int ax_TrimNarrowPatchInBody(AX_ELEMENT* pzBody)
{
    return st_FacePassInBody("ax_TrimNarrowPatchInBody", pzBody, st_TrimNarrowPatchInFace);
}

int ax_CullNarrowPatchAll()
{
    return st_ForEachLoadedBody(ax_CullNarrowPatchInBody);
}

int ax_CullNarrowPatchInModel()
{
    return ax_CullNarrowPatchAll();
}

int ax_CullNarrowPatchInBody(AX_ELEMENT* pzBody)
{
    return st_FacePassInBody("ax_CullNarrowPatchInBody", pzBody, st_CullNarrowPatchInFace);
}

int ax_ExtendSurfWithNarrowPatchAll()
{
    return st_ForEachLoadedBody(ax_ExtendSurfWithNarrowPatchInBody);
}

int ax_ExtendSurfWithNarrowPatchInModel()
{
    return ax_ExtendSurfWithNarrowPatchAll();
}

int ax_ExtendSurfWithNarrowPatchInBody(AX_ELEMENT* pzBody)
{
    return st_FacePassInBody("ax_ExtendSurfWithNarrowPatchInBody", pzBody, st_ExtendSurfWithNarrowPatchInFace);
}

int ax_ExtendSurfWithPartiallyNarrowPatchAll()
{
    return st_ForEachLoadedBody(ax_ExtendSurfWithPartiallyNarrowPatchInBody);
}

int ax_ExtendSurfWithPartiallyNarrowPatchInBody(AX_ELEMENT* pzBody)
{
    return st_FacePassInBody("ax_ExtendSurfWithPartiallyNarrowPatchInBody", pzBody, st_ExtendSurfWithPartiallyNarrowPatchInFace);
}
