/*
 * Reads and writes the colour number of a topology element. st_Locate maps the element's type to
 * the object holding the number, the attribute kind there and the matching get and set functions;
 * ax_getcol and ax_setcol then make one call through that result. For a vertex, edge or TSUR the
 * holder is its point, curve or surface, so setting the colour changes that geometry object, while
 * faces and volumes hold their own.
 */
#include "vuq_access/element_access/body_model/ax_getcol.h"

#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/body_model/ax_GetPointData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetSurfaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetTSurData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVolumeData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetFaceData.h"
#include "vuq_access/element_access/body_model/ax_SetPointData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetSurfaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_SetVolumeData.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_ErrorUtil.h"

namespace {

// Where the colour number lives: the element itself or its geometry, and
// the display value there.
struct st_ColourPlace {
    AX_ELEMENT* pzHolder;
    // 4 for points, faces and volumes, 5 for curves and surfaces; it has meaning only together
    // with the two functions below.
    int iKind;
    int (*pfGet)(AX_ELEMENT*, int, int*);
    int (*pfSet)(AX_ELEMENT*, int, int);
};

int st_Locate(const char* acName, AX_ELEMENT* pzElement, st_ColourPlace* pz)
{
    char cType = 0;
    int rc = ax_GetElementType(pzElement, &cType);
    if (rc != 0)
        return ax_Fail(acName, rc, "ax_GetElementType");
    // Where char is signed, a type code of 200 would arrive as -56; the cast restores 200 before
    // the comparison.
    switch (static_cast<unsigned char>(cType)) {
    case AX_TYPE_VERTEX:
        *pz = {nullptr, 4, ax_GetPointDispAttr, ax_SetPointDispAttr};
        // The assignment above clears the holder and the lookup then fills it in place, so the two
        // must keep this order.
        rc = ax_GetVertexPoint(pzElement, &pz->pzHolder);
        break;
    case AX_TYPE_EDGE:
        *pz = {nullptr, 5, ax_GetCurveDispAttr, ax_SetCurveDispAttr};
        rc = ax_GetEdgeCurve(pzElement, &pz->pzHolder);
        break;
    case AX_TYPE_TSUR:
        *pz = {nullptr, 5, ax_GetSurfDispAttr, ax_SetSurfDispAttr};
        rc = ax_GetTSurSurface(pzElement, &pz->pzHolder);
        break;
    case AX_TYPE_FACE: *pz = {pzElement, 4, ax_GetFaceDispAttr, ax_SetFaceDispAttr}; break;
    case AX_TYPE_VOLUME: *pz = {pzElement, 4, ax_GetVolDispAttr, ax_SetVolDispAttr}; break;
    default: return ax_Fail(acName, 2, "Illegal elemenmt type");
    }
    if (rc != 0)
        return ax_Fail(acName, rc, "geometry of the element");
    // A lookup can succeed and find no geometry; stopping here keeps a null holder from the get
    // and set functions.
    if (pz->pzHolder == nullptr)
        return ax_Fail(acName, 1, "geometry of the element");
    return 0;
}

} // namespace

int ax_getcol(AX_ELEMENT* pzElement, int* piColor)
{
    st_ColourPlace z{};
    if (const int rc = st_Locate("ax_getcol", pzElement, &z))
        return rc;
    const int rc = z.pfGet(z.pzHolder, z.iKind, piColor);
    return rc == 0 ? 0 : ax_Fail("ax_getcol", rc, "display attribute");
}

int ax_setcol(AX_ELEMENT* pzElement, int iColor)
{
    st_ColourPlace z{};
    if (const int rc = st_Locate("ax_setcol", pzElement, &z))
        return rc;
    const int rc = z.pfSet(z.pzHolder, z.iKind, iColor);
    return rc == 0 ? 0 : ax_Fail("ax_setcol", rc, "display attribute");
}
