/*
 * Collects model points that stand for a vertex, an edge or a face. Each entry point turns its
 * untyped handle into a live typed element with st_ElementOf, walks from there to vertices and
 * lets st_AddVertex append their coordinates. A face goes through its loops and their edges, and
 * falls back on a point computed from its surface when that walk gives nothing. The edge and face
 * functions clear the list first, while the vertex and centre functions append, so the face
 * function can hand its still empty list to the centre function. Anything missing on the way is
 * skipped without an error code.
 */
#include "vuq_file/log/comparison/st_AddFaceRefPntForXmlLog.h"

#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_geometry/interface/query/surface/ax_sfvect.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_list/ax_ElementType.h"

#include "mox_model/brep/KxmBrepEdge.h"
#include "mox_model/brep/KxmBrepFace.h"
#include "mox_model/brep/KxmBrepLoop.h"
#include "mox_model/brep/KxmBrepPoint.h"
#include "mox_model/brep/KxmBrepSurface.h"
#include "mox_model/brep/KxmBrepTEdge.h"
#include "mox_model/brep/KxmBrepVertex.h"
#include "mox_model/object/KxmObjectHeader.h"
#include "mox_model/rep/KxmBrepTSurface.h"

#include <set>

using mox::KxmSmartPtr;

namespace {

// The live element of a handle when it is a T, else null. Plain records are
// not object headers and are never read as one.
template <class T>
KxmSmartPtr<T> st_ElementOf(AX_ELEMENT* pzHandle)
{
    KxmSmartPtr<T> pz;
    if (pzHandle == nullptr || !ax_IsObjectHeaderType(pzHandle->m_eTypeSelf))
        return pz;
    auto* pzHeader = reinterpret_cast<mox::KxmObjectHeader*>(pzHandle);
    mox::KxmObject* pzObject = pzHeader->GetObject();
    // The null test must come first, since the other two tests call the object. A deleted object
    // counts as absent, so callers need only test the result with IsNull.
    if (pzObject != nullptr && pzObject->IsKindOf(T::GetThisClass()) && !pzObject->IsDeletedObject())
        pz = KxmSmartPtr<T>(pzHeader);
    return pz;
}

bool st_VertexPoint(const KxmSmartPtr<mox::KxmBrepVertex>& pzVertex, std::array<double, 3>& adPoint)
{
    if (pzVertex.IsNull())
        return false;
    KxmSmartPtr<mox::KxmBrepPoint> pzPoint = pzVertex->GetPoint();
    // On false adPoint keeps its old content, so st_AddVertex appends only on true.
    if (pzPoint.IsNull() || pzPoint->GetCoord() == nullptr)
        return false;
    const double* ad = pzPoint->GetCoord();
    adPoint = {ad[0], ad[1], ad[2]};
    return true;
}

void st_AddVertex(const KxmSmartPtr<mox::KxmBrepVertex>& pzVertex, RkdPointList& azPoint)
{
    std::array<double, 3> ad{};
    if (st_VertexPoint(pzVertex, ad))
        azPoint.push_back(ad);
}

} // namespace

int st_AddVertexRefPntForXmlLog(AX_ELEMENT* pzVertex, RkdPointList& azPoint)
{
    st_AddVertex(st_ElementOf<mox::KxmBrepVertex>(pzVertex), azPoint);
    return 0;
}

int st_AddEdgeRefPntForXmlLog(AX_ELEMENT* pzEdge, RkdPointList& azPoint)
{
    azPoint.clear();
    KxmSmartPtr<mox::KxmBrepEdge> pz = st_ElementOf<mox::KxmBrepEdge>(pzEdge);
    if (pz.IsNull())
        return 0;
    KxmSmartPtr<mox::KxmBrepVertex> pzFirst = pz->GetStartVertex();
    KxmSmartPtr<mox::KxmBrepVertex> pzSecond = pz->GetEndVertex();
    st_AddVertex(pzFirst, azPoint);
    // Vertices are compared by address, not by position: two different vertices at the same
    // coordinates give two points.
    if (!pzSecond.IsNull() && pzSecond.Get() != pzFirst.Get())
        st_AddVertex(pzSecond, azPoint);
    return 0;
}

int st_AddFaceRefPntForXmlLog(AX_ELEMENT* pzFace, RkdPointList& azPoint)
{
    azPoint.clear();
    KxmSmartPtr<mox::KxmBrepFace> pz = st_ElementOf<mox::KxmBrepFace>(pzFace);
    if (pz.IsNull())
        return 0;
    // Each vertex once, in the order of first appearance along the loops.
    std::set<mox::KxmBrepVertex*> setSeen;
    for (KxmSmartPtr<mox::KxmBrepLoop> pzLoop : pz->GetLoopList()) {
        if (pzLoop.IsNull())
            continue;
        for (KxmSmartPtr<mox::KxmBrepTEdge> pzUvc : pzLoop->GetTEdgeList()) {
            KxmSmartPtr<mox::KxmBrepEdge> pzEdge = pzUvc.IsNull() ? nullptr : pzUvc->GetEdge();
            if (pzEdge.IsNull())
                continue;
            // insert().second is true only for a vertex not met before. Edges v4-v1 and then v3-v4
            // give v4, v1, v3. A vertex without coordinates is marked as seen too but adds no
            // point.
            for (const KxmSmartPtr<mox::KxmBrepVertex>& pzVertex : {pzEdge->GetStartVertex(), pzEdge->GetEndVertex()})
                if (!pzVertex.IsNull() && setSeen.insert(pzVertex.Get()).second)
                    st_AddVertex(pzVertex, azPoint);
        }
    }
    // This is reached for a face without loops and also for one whose vertices all lack
    // coordinates.
    if (azPoint.empty())
        st_AddFaceCenterPntForXmlLog(pzFace, azPoint);
    return 0;
}

void st_AddFaceCenterPntForXmlLog(AX_ELEMENT* pzFace, RkdPointList& azPoint)
{
    KxmSmartPtr<mox::KxmBrepFace> pz = st_ElementOf<mox::KxmBrepFace>(pzFace);
    if (pz.IsNull())
        return;
    KxmSmartPtr<mox::KxmBrepTSurface> pzTSur = pz->GetTSurface();
    if (pzTSur.IsNull())
        return;
    KxmSmartPtr<mox::KxmBrepSurface> pzSurface = pzTSur->GetSurface();
    if (pzSurface.IsNull())
        return;
    NF_SURFACE* pzGeometry = pzSurface->GetGeometryPtr();
    if (pzGeometry == nullptr)
        return;
    double dUMin = 0.0, dUMax = 0.0, dVMin = 0.0, dVMax = 0.0;
    if (gm_GetSurfParamRange(pzGeometry, &dUMin, &dUMax, &dVMin, &dVMax) != 0)
        return;
    double adTol[3] = {0.0, 0.0, 0.0};
    if (ax_GetModelCalcTolerances(ax_GetModel(), adTol) != 0)
        return;
    std::array<double, 3> adPoint{};
    // With u from 0 to 4 and v from -1 to 1 the surface is evaluated at (2, 0). Trimming by the
    // loops plays no part, so the point can lie in a hole of the face.
    if (ax_sfvect(adTol, 0, (dUMin + dUMax) / 2.0, (dVMin + dVMax) / 2.0, pzGeometry, adPoint.data(), nullptr,
                  nullptr) != 0)
        return;
    azPoint.push_back(adPoint);
}
