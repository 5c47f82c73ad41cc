#include "vuq_access/element_access/geometry_topology/ax_GetUVGeomData.h"

#include "vuq_access/element_access/geometry_topology/st_BrepPropertyAccess.h"
#include "vuq_env/environment/KacElementCast.h"
#include "vuq_access/element_access/geometry_topology/st_UVGeomAccess.h"

#include "mox_model/brep/KxmBrepTEdge.h"
#include "mox_model/brep/KxmBrepUVGeom.h"
#include "mox_utility/base/KxuGuard.h"
#include "nurbs/ac/ac_curve.h"
#include "nurbs/zb/zb_record.h"

using mox::KxmBrepUVGeom;
using mox::KxmSmartPtr;
using st_brep::ShortFail;

namespace st_uvgeom {

KxmSmartPtr<KxmBrepUVGeom> HolderOf(AX_ELEMENT* pzUVGeom)
{
    return vuq::KacElementCast::VuqQox2ToKxmBrep<KxmBrepUVGeom>(pzUVGeom);
}

int QueryLayout(const char* acName, const NW_CURVE* pzCurve)
{
    int iDim = 0;
    if (const int iRc = ac_GetNbcDimension(pzCurve, &iDim))
        return ShortFail(acName, iRc, "ac_GetNbcDimension");
    int iRat = 0;
    if (const int iRc = ac_GetNbcRational(pzCurve, &iRat))
        return ShortFail(acName, iRc, "ac_GetNbcRational");
    return 0;
}

} // namespace st_uvgeom

using st_uvgeom::HolderOf;

namespace {

// The guarded body of a coded getter: 1 for no holder, 2 for no output,
// records short or with source position.
template <class Out, class F>
int st_Coded(const char* acName, AX_ELEMENT* pzUVGeom, Out* pOut, bool bShort, F&& body)
{
    return KXU_GUARD_RC(acName, 99, [&] {
        const KxmSmartPtr<KxmBrepUVGeom> pzHolder = HolderOf(pzUVGeom);
        if (pzHolder.IsNull())
            return bShort ? ShortFail(acName, 1, st_brep::NULL_POINTER) : ax_Fail(acName, 1, st_brep::NULL_POINTER);
        if (pOut == nullptr)
            return bShort ? ShortFail(acName, 2, st_brep::NULL_POINTER) : ax_Fail(acName, 2, st_brep::NULL_POINTER);
        return body(*pzHolder);
    });
}

} // namespace

int ax_CopyUvg3DGeometry(AX_ELEMENT* pzUVGeom, NW_CURVE** ppzCopy)
{
    return KXU_GUARD_RC("ax_CopyUvg3DGeometry", 99, [&] {
        const KxmSmartPtr<KxmBrepUVGeom> pzHolder = HolderOf(pzUVGeom);
        if (pzHolder.IsNull() || ppzCopy == nullptr)
            AX_RAISE(st_brep::NULL_POINTER);
        *ppzCopy = nullptr;
        const NW_CURVE* pzCurve = pzHolder->Get3DCurveForVuqInternalUse();
        if (pzCurve != nullptr && nwCpyNbs(pzCurve, ppzCopy) != 0)
            AX_RAISE("nwCpyNbs");
        return 0;
    });
}

int ax_CopyUvgGeometry(AX_ELEMENT* pzUVGeom, NW_CURVE** ppzCopy)
{
    const char* acName = "ax_CopyUvgGeometry";
    return st_Coded(acName, pzUVGeom, ppzCopy, true, [&](KxmBrepUVGeom& zHolder) {
        *ppzCopy = nullptr;
        if (const int iRc = nwCpyNbs(zHolder.GetUVCurveForVuqInternalUse(), ppzCopy))
            return ShortFail(acName, iRc, "nwCpyNbs");
        return st_uvgeom::QueryLayout(acName, *ppzCopy);
    });
}

int ax_GetUvg3DGeometryPtr(AX_ELEMENT* pzUVGeom, NW_CURVE** ppzCurve)
{
    return st_Coded("ax_GetUvg3DGeometryPtr", pzUVGeom, ppzCurve, true, [&](KxmBrepUVGeom& zHolder) {
        *ppzCurve = zHolder.Get3DGeometryPtr();
        return 0;
    });
}

int ax_GetUvgGeometryPtr(AX_ELEMENT* pzUVGeom, NW_CURVE** ppzCurve)
{
    const char* acName = "ax_GetUvgGeometryPtr";
    return st_Coded(acName, pzUVGeom, ppzCurve, true, [&](KxmBrepUVGeom& zHolder) {
        *ppzCurve = zHolder.GetGeometryPtr();
        return st_uvgeom::QueryLayout(acName, *ppzCurve);
    });
}

int ax_GetUvg3DLength(AX_ELEMENT* pzUVGeom, double* pdLength)
{
    return st_Coded("ax_GetUvg3DLength", pzUVGeom, pdLength, false, [&](KxmBrepUVGeom& zHolder) {
        *pdLength = zHolder.Get3DLengthForVuqInternalUse();
        return 0;
    });
}

int ax_GetUvg3DLengthType(AX_ELEMENT* pzUVGeom, int* piType)
{
    return st_Coded("ax_GetUvg3DLengthType", pzUVGeom, piType, false, [&](KxmBrepUVGeom& zHolder) {
        *piType = zHolder.Get3DLengthTypeForVuqInternalUse();
        return 0;
    });
}

int ax_GetUvgDummy(AX_ELEMENT* pzUVGeom, int iIndex, int* piValue)
{
    const char* acName = "ax_GetUvgDummy";
    return st_Coded(acName, pzUVGeom, piValue, true, [&](KxmBrepUVGeom& zHolder) {
        if (static_cast<unsigned>(iIndex) > 1u)
            return ShortFail(acName, 3, st_brep::INDEX_OUT_OF_RANGE);
        *piValue = zHolder.GetUserValueForVuqInternalUse(iIndex);
        return 0;
    });
}

int ax_GetUvgUVCrv(AX_ELEMENT* pzUVGeom, AX_ELEMENT** ppzUvc)
{
    return KXU_GUARD_RC("ax_GetUvgUVCrv", 99, [&] {
        const KxmSmartPtr<KxmBrepUVGeom> pzHolder = HolderOf(pzUVGeom);
        if (pzHolder.IsNull() || ppzUvc == nullptr)
            AX_RAISE(st_brep::NULL_POINTER);
        *ppzUvc = st_brep::HandleOf(pzHolder->GetTEdge());
        return 0;
    });
}
