/*
 * Searches a body for the first element whose coordinates, curve or surface record fail the sanity
 * tests, and turns a hit into an error text. One predicate per element kind converts the handle to
 * its model object and passes the geometry to the inline tests of the header. st_Find lists the
 * elements and applies the predicates, stopping at the first hit. The return code says only
 * whether the walk ran; the found pointer says whether the body is bad, and ax_RefuseNonFiniteBody
 * joins both into one code.
 */
#include "vuq_access/element_access/geometry_topology/ax_FindNonFiniteGeometry.h"

#include "vuq_env/environment/KacElementCast.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_utility/KutAxBlock.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_model/brep/KxmBrepCurve.h"
#include "mox_model/brep/KxmBrepEdge.h"
#include "mox_model/brep/KxmBrepPoint.h"
#include "mox_model/brep/KxmBrepSurface.h"
#include "mox_model/brep/KxmBrepTEdge.h"
#include "mox_model/brep/KxmBrepUVGeom.h"
#include "mox_model/brep/KxmBrepVertex.h"
#include "mox_model/rep/KxmBrepTSurface.h"
#include "mox_utility/base/KxuGuard.h"

#include <cstdint>
#include <string>

namespace {

const char* const FIND = "ax_FindNonFiniteGeometryInBody";

using vuq::KacElementCast;

// The elements of one list of the parent; the block frees itself.
struct StList {
    int n = 0;
    KutAxBlock<AX_ELEMENT*> z;
    // Gives 0 for a null array or a count below 1, so the loops need no check and a negative count
    // cannot become a huge size_t.
    size_t Size() const { return z.Get() != nullptr && n > 0 ? static_cast<size_t>(n) : 0; }
};

bool st_VertexIsSane(AX_ELEMENT* pzVertex)
{
    const auto pz = KacElementCast::VuqQox2ToKxmBrep<mox::KxmBrepVertex>(pzVertex);
    // Missing geometry leaves nothing to test, so the element passes; the other predicates do the
    // same.
    if (pz.IsNull() || pz->GetPoint().IsNull())
        return true;
    return ax_AreSaneGeometryValues(pz->GetPoint()->GetCoord(), 3);
}

bool st_EdgeIsSane(AX_ELEMENT* pzEdge)
{
    const auto pz = KacElementCast::VuqQox2ToKxmBrep<mox::KxmBrepEdge>(pzEdge);
    if (pz.IsNull() || pz->GetCurve().IsNull())
        return true;
    return ax_IsSaneNbc(pz->GetCurve()->GetCurveForVuqInternalUse());
}

bool st_TSurIsSane(AX_ELEMENT* pzTSur)
{
    const auto pz = KacElementCast::VuqQox2ToKxmBrep<mox::KxmBrepTSurface>(pzTSur);
    if (pz.IsNull() || pz->GetSurface().IsNull())
        return true;
    return ax_IsSaneNbf(pz->GetSurface()->GetSurfaceForVuqInternalUse());
}

bool st_UvcIsSane(AX_ELEMENT* pzUvc)
{
    const auto pz = KacElementCast::VuqQox2ToKxmBrep<mox::KxmBrepTEdge>(pzUvc);
    if (pz.IsNull() || pz->GetUVGeom().IsNull())
        return true;
    const auto pzGeom = pz->GetUVGeom();
    // A null curve counts as sane, so without a cached 3D curve the 2D curve alone decides.
    return ax_IsSaneNbc(pzGeom->GetUVCurveForVuqInternalUse()) && ax_IsSaneNbc(pzGeom->Get3DCurveForVuqInternalUse());
}

int st_Find(AX_ELEMENT* pzBody, AX_ELEMENT** ppzFound)
{
    StList zVertex, zEdge, zTSur;
    if (ax_GetAllVertexInBody(pzBody, &zVertex.n, zVertex.z.Out()) != 0)
        return ax_Fail(FIND, 11, "ax_GetAllVertexInBody");
    for (size_t i = 0; i < zVertex.Size(); ++i)
        if (!st_VertexIsSane(zVertex.z[i])) {
            *ppzFound = zVertex.z[i];
            // A hit also returns 0; the result is in *ppzFound.
            return 0;
        }
    if (ax_GetAllEdgeInBody(pzBody, &zEdge.n, zEdge.z.Out()) != 0)
        return ax_Fail(FIND, 21, "ax_GetAllEdgeInBody");
    for (size_t i = 0; i < zEdge.Size(); ++i)
        if (!st_EdgeIsSane(zEdge.z[i])) {
            *ppzFound = zEdge.z[i];
            return 0;
        }
    if (ax_GetAllTSurInBody(pzBody, &zTSur.n, zTSur.z.Out()) != 0)
        return ax_Fail(FIND, 31, "ax_GetAllTSurInBody");
    for (size_t i = 0; i < zTSur.Size(); ++i)
        if (!st_TSurIsSane(zTSur.z[i])) {
            *ppzFound = zTSur.z[i];
            return 0;
        }
    // Reuses the edge list fetched above, whose own curves have all passed by now.
    for (size_t i = 0; i < zEdge.Size(); ++i) {
        // Declared inside the loop so that one edge's array is freed before the next is fetched.
        StList zUvc;
        if (ax_GetAllUvcInEdge(zEdge.z[i], &zUvc.n, zUvc.z.Out()) != 0)
            return ax_Fail(FIND, 41, "ax_GetAllUvcInEdge");
        for (size_t k = 0; k < zUvc.Size(); ++k)
            if (!st_UvcIsSane(zUvc.z[k])) {
                *ppzFound = zUvc.z[k];
                return 0;
            }
    }
    return 0;
}

const char* st_KindOf(AX_ELEMENT* pz)
{
    switch (pz->m_eTypeSelf) {
    case AX_TYPE_VERTEX: return "vertex";
    case AX_TYPE_EDGE: return "edge";
    case AX_TYPE_TSUR: return "trimmed surface";
    case AX_TYPE_UVCRV: return "uv-curve";
    default: return "element";
    }
}

} // namespace

int ax_FindNonFiniteGeometryInBody(AX_ELEMENT* pzBody, AX_ELEMENT** ppzFound)
{
    return KXU_GUARD_RC(FIND, 99, [&] {
        if (pzBody == nullptr || ppzFound == nullptr)
            return ax_Fail(FIND, 1, "NULL pointer");
        *ppzFound = nullptr;
        // The output is already null here and st_Find sets it only on a hit, so a failed listing
        // leaves it null.
        return st_Find(pzBody, ppzFound);
    });
}

int ax_RefuseNonFiniteBody(const char* acCaller, AX_ELEMENT* pzBody, int iCode)
{
    AX_ELEMENT* pzFound = nullptr;
    // The finder's own code is replaced: a 21 from the edge listing comes back as iCode.
    if (ax_FindNonFiniteGeometryInBody(pzBody, &pzFound) != 0)
        return ax_Fail(acCaller, iCode, FIND);
    if (pzFound == nullptr)
        return 0;
    // Starts at 0 because the result of ax_getidx is not checked. An edge with index 12 gives
    // "non-finite geometry in edge [12]".
    int32_t iId = 0;
    ax_getidx(pzFound, &iId);
    const std::string strText =
        std::string("non-finite geometry in ") + st_KindOf(pzFound) + " [" + std::to_string(iId) + "]";
    return ax_Fail(acCaller, iCode, strText.c_str());
}
