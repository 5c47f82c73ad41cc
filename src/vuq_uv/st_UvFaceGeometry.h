// Private helpers of the UV-curve functions: element lists as vectors, the
// object behind a B-rep handle, and the 2D geometry of a UV curve.
#ifndef ST_UV_FACE_GEOMETRY_H
#define ST_UV_FACE_GEOMETRY_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_model/brep/KxmBrepTEdge.h"
#include "mox_model/brep/KxmBrepUVGeom.h"
#include "mox_model/object/KxmObject.h"
#include "mox_model/object/KxmObjectHeader.h"
#include "mox_model/object/KxmSmartPtr.h"

#include <vector>

namespace st_uv {

// Geometry status of a UV curve that holds its 2D NURBS curve.
enum { UVC_GEOMETRY_NURBS = 1 };

// False (and an empty list) when the list cannot be read.
inline bool ListOf(AX_ELEMENT* pParent, int iList, std::vector<AX_ELEMENT*>* pv)
{
    int n = 0;
    AX_ELEMENT** ap = nullptr;
    const int iRc = ax_GetAllElement(pParent, iList, &n, &ap);
    pv->clear();
    if (iRc == 0 && ap != nullptr)
        pv->assign(ap, ap + n);
    void* p = ap;
    ax_free(&p);
    return iRc == 0;
}

// Null for null and for a handle of another kind.
template <class T>
mox::KxmSmartPtr<T> ObjectOf(AX_ELEMENT* p)
{
    mox::KxmSmartPtr<T> pz;
    if (p != nullptr)
        mox::KxmSmartPtr<mox::KxmObject>(reinterpret_cast<mox::KxmObjectHeader*>(p)).DynamicCast(pz);
    return pz;
}

template <class T>
AX_ELEMENT* HandleOf(const mox::KxmSmartPtr<T>& pz)
{
    return reinterpret_cast<AX_ELEMENT*>(pz.GetObjectHeader());
}

// The 2D curve of a UV curve that is marked as holding one; else null.
inline const NW_CURVE* Uv2DCurveOf(const mox::KxmSmartPtr<mox::KxmBrepTEdge>& pzUvc)
{
    if (pzUvc.IsNull() || pzUvc->GetGeometryStatusForVuqInternalUse() != UVC_GEOMETRY_NURBS)
        return nullptr;
    const mox::KxmSmartPtr<mox::KxmBrepUVGeom> pzGeom = pzUvc->GetUVGeom();
    return pzGeom.IsNull() ? nullptr : pzGeom->GetUVCurveForVuqInternalUse();
}

} // namespace st_uv

#endif
