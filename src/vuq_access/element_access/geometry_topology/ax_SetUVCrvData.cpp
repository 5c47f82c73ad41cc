/*
 * Writes the flags, status and dummy values of a uv-curve, moves it between trimmed surfaces and
 * drops the 3D curve kept in its UV geometry. The setters hand a small write function to one
 * shared template, which does the null check, the object lookup and the guarding. Removing the 3D
 * curve works differently: it goes through the public getters and setters and passes their codes
 * on.
 */
#include "vuq_access/element_access/geometry_topology/ax_SetUVCrvData.h"

#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetUVGeomData.h"
#include "vuq_access/element_access/geometry_topology/st_BrepPropertyAccess.h"

#include "mox_model/brep/KxmBrepTEdge.h"
#include "mox_model/rep/KxmBrepTSurface.h"
#include "mox_utility/base/KxuGuard.h"

using mox::KxmBrepTEdge;
using mox::KxmSmartPtr;
using st_brep::NULL_POINTER;
using st_brep::ObjectOf;

namespace {

enum : int { AX_RC_INTERNAL = 99 };

// One rule for the throwing setters: "NULL pointer", then fnWrite.
template <class F>
int st_Write(const char* acName, AX_ELEMENT* pzUvc, F fnWrite)
{
    // Whatever fnWrite raises also ends here as 99, so a write function may raise but has no way
    // to return a code of its own.
    return KXU_GUARD_RC(acName, static_cast<int>(AX_RC_INTERNAL), [&] {
        if (pzUvc == nullptr)
            AX_RAISE(NULL_POINTER);
        fnWrite(*ObjectOf<KxmBrepTEdge>(pzUvc));
        return 0;
    });
}

} // namespace

int ax_SetUvcBndFlag(AX_ELEMENT* pzUvc, int iFlag)
{
    return st_Write("ax_SetUvcBndFlag", pzUvc, [&](KxmBrepTEdge& z) { z.SetBoundaryForVuqInternalUse(iFlag); });
}

int ax_SetUvcDirectionFlag(AX_ELEMENT* pzUvc, int iFlag)
{
    return st_Write("ax_SetUvcDirectionFlag", pzUvc, [&](KxmBrepTEdge& z) { z.SetDirectionForVuqInternalUse(iFlag); });
}

int ax_SetUvcGeomStatus(AX_ELEMENT* pzUvc, int iStatus)
{
    return st_Write("ax_SetUvcGeomStatus", pzUvc,
                    [&](KxmBrepTEdge& z) { z.SetGeometryStatusForVuqInternalUse(iStatus); });
}

int ax_SetUvcSeamFlag(AX_ELEMENT* pzUvc, int iFlag)
{
    return st_Write("ax_SetUvcSeamFlag", pzUvc, [&](KxmBrepTEdge& z) { z.SetSeamForVuqInternalUse(iFlag); });
}

int ax_SetUvcDummy(AX_ELEMENT* pzUvc, int iIndex, int iValue)
{
    return st_Write("ax_SetUvcDummy", pzUvc, [&](KxmBrepTEdge& z) {
        // Checked inside the write function, hence after the null check: a null uv-curve with a
        // bad index is reported as a null pointer.
        if (iIndex != 0 && iIndex != 1)
            AX_RAISE(st_brep::INDEX_OUT_OF_RANGE);
        z.SetUserValueForVuqInternalUse(iIndex, iValue);
    });
}

int ax_SetUvcTSur(AX_ELEMENT* pzUvc, AX_ELEMENT* pzTSur)
{
    return st_Write("ax_SetUvcTSur", pzUvc, [&](KxmBrepTEdge& z) {
        const KxmSmartPtr<KxmBrepTEdge> pzSelf(&z);
        if (pzTSur != nullptr) {
            const KxmSmartPtr<mox::KxmBrepTSurface> pzTarget = ObjectOf<mox::KxmBrepTSurface>(pzTSur);
            // Leaves before the detach below, so naming the present trimmed surface again neither
            // adds the uv-curve twice nor takes it off and puts it back.
            if (pzTarget->IsSetTEdgeForVuqInternalUse(pzSelf))
                return;
            // A uv-curve lies on one trimmed surface: it leaves the old one.
            const KxmSmartPtr<mox::KxmBrepTSurface> pzOld = z.GetTSurface();
            // Detach first, then attach. A uv-curve on A that is given B leaves A and joins B; a
            // second call with B stops at the check above. One that lies on no surface yet is just
            // added.
            if (!pzOld.IsNull())
                pzOld->RemoveTEdgeForVuqInternalUse(pzSelf);
            pzTarget->AddTEdgeForVuqInternalUse(pzSelf);
            return;
        }
        const KxmSmartPtr<mox::KxmBrepTSurface> pzCurrent = z.GetTSurface();
        // Detaching a uv-curve that lies on no trimmed surface does nothing and still gives 0.
        if (!pzCurrent.IsNull())
            pzCurrent->RemoveTEdgeForVuqInternalUse(pzSelf);
    });
}

int ax_RemoveUvcUV3DGeometry(AX_ELEMENT* pzUvc)
{
    const char* acName = "ax_RemoveUvcUV3DGeometry";
    int iStatus = 0;
    // There is no null check here; a null pzUvc is left to this getter, whose code is returned
    // unchanged.
    if (const int iRc = ax_GetUvcGeomStatus(pzUvc, &iStatus))
        return ax_Fail(acName, iRc, "ax_GetUvcGeomStatus");
    if (iStatus == 0)
        return 0;
    AX_ELEMENT* pzUVGeom = nullptr;
    if (const int iRc = ax_GetUvcGeom(pzUvc, &pzUVGeom))
        return ax_Fail(acName, iRc, "ax_GetUvcGeom");
    if (pzUVGeom == nullptr)
        return 0;
    // The null curve means removal. It also resets the 3D length and its type, while the uv curve
    // stays as it is.
    if (const int iRc = ax_UpdateUvg3DGeometry(pzUVGeom, nullptr))
        return ax_Fail(acName, iRc, "ax_UpdateUvg3DGeometry");
    return 0;
}
