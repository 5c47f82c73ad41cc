/*
 * Creates, deletes and reads SVertices and replaces the SGeometry that gives them their shape. An
 * SVertex has a forward link to its SGeometry only; its STVertices, and through them its SEdges,
 * are found by searching backwards. The typed readers go through st_SGeometryOfType, which
 * separates no geometry, wrong type and a handle to read. The rebuilds go through st_Rebuild and
 * differ in the type and the filling step they hand it.
 */
#include "vuq_sbrep/ax_HandleSVertex.h"

#include "vuq_sbrep/KsbSbrepAccessorUtil.h"
#include "vuq_sbrep/ax_HandleSGeometry.h"
#include "vuq_sbrep/ax_HandleSTVertex.h"
#include "vuq_sbrep/st_SbrepArray.h"
#include "vuq_sbrep/st_SbrepGuard.h"
#include "vuq_sbrep/st_SbrepRebuild.h"

#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_element/brep_edit/create_delete/ax_GetAllAttribute.h"

#include <algorithm>
#include <vector>

using Util = vuq::KsbSbrepAccessorUtil;

namespace {

// The SVertex's SGeometry when it has one and it is of the type; null
// without SGeometry; another type raises.
AX_ELEMENT* st_SGeometryOfType(AX_ELEMENT* pzSVertex, int eType)
{
    // Checks the handle for the typed readers as well, which is why they make no such check of
    // their own.
    Util::VerifyAttrType(pzSVertex, AX_SVERTEX);
    AX_ELEMENT* pzGeom = Util::GetSbrepChild(pzSVertex, AX_SBREP_KEY_SGEOMETRY, AX_SGEOMETRY);
    if (pzGeom != nullptr)
        Util::VerifySGeometryType(pzGeom, eType);
    return pzGeom;
}

// The shared frame of the rebuilds. fnFill gets the SGeometry to fill, and a failed call inside it
// ends the rebuild with the old SGeometry still in place. acName must be the public function's
// name, since failures are logged under it.
template <class Fill>
int st_Rebuild(const char* acName, AX_ELEMENT* pzSVertex, int eType, Fill&& fnFill)
{
    return AX_SBREP_GUARD(acName, [&] {
        Util::VerifyAttrType(pzSVertex, AX_SVERTEX);
        st_RebuildSGeometry(acName, AX_SVERTEX, pzSVertex, eType, fnFill);
        return AX_SBREP_RC_OK;
    });
}

} // namespace

int ax_CreateEmptySVertex(AX_ELEMENT* pzBody, AX_ELEMENT** ppzSVertex)
{
    return AX_SBREP_GUARD("ax_CreateEmptySVertex", [&] {
        // Checked before the SVertex is made; otherwise a null output would leave one on the body
        // that the caller has no handle to.
        KXU_CHECK(ppzSVertex != 0);
        *ppzSVertex = Util::CreateSbrepSkeleton(pzBody, AX_SVERTEX);
        return AX_SBREP_RC_OK;
    });
}

int ax_DeleteSVertex(int fKeepSGeometry, AX_ELEMENT** ppzSVertex)
{
    return AX_SBREP_GUARD("ax_DeleteSVertex", [&] {
        KXU_CHECK(ppzSVertex != 0);
        // A null handle counts as done, so deleting twice through the same variable gives 0 both
        // times.
        if (*ppzSVertex == nullptr)
            return AX_SBREP_RC_OK;
        Util::VerifyAttrType(*ppzSVertex, AX_SVERTEX);
        // The SGeometry has to go first, while the SVertex still leads to it. With the flag set it
        // stays on the body without an SVertex.
        if (fKeepSGeometry == 0)
            Util::DeleteSbrepChildSGeometry(*ppzSVertex);
        AX_SBREP_CALL("ax_delatr", ax_delatr(ppzSVertex));
        *ppzSVertex = nullptr;
        return AX_SBREP_RC_OK;
    });
}

int ax_GetSVertexBody(AX_ELEMENT* pzSVertex, AX_ELEMENT** ppzBody)
{
    return AX_SBREP_GUARD("ax_GetSVertexBody", [&] {
        KXU_CHECK(ppzBody != 0);
        *ppzBody = Util::GetSbrepBody(pzSVertex, AX_SVERTEX);
        return AX_SBREP_RC_OK;
    });
}

int ax_GetBodyAllSVertex(AX_ELEMENT* pzOwner, int* pnSVertex, AX_ELEMENT*** papzSVertex)
{
    return AX_SBREP_GUARD("ax_GetBodyAllSVertex",
                          [&] { return ax_GetAllAttributeTypeOwner(pzOwner, AX_SVERTEX, pnSVertex, papzSVertex); });
}

int ax_GetElementAllSVertex(AX_ELEMENT* pzElement, int* pnSVertex, AX_ELEMENT*** papzSVertex)
{
    return AX_SBREP_GUARD("ax_GetElementAllSVertex", [&] {
        KXU_CHECK(pzElement != 0);
        Util::GetElementAllSbrep(pzElement, AX_SVERTEX, pnSVertex, papzSVertex);
        return AX_SBREP_RC_OK;
    });
}

int ax_GetSVertexAllSTVertex(AX_ELEMENT* pzSVertex, int* pnSTVertex, AX_ELEMENT*** papzSTVertex)
{
    return AX_SBREP_GUARD("ax_GetSVertexAllSTVertex", [&] {
        Util::VerifyAttrType(pzSVertex, AX_SVERTEX);
        // The same backward search by key that ax_DeleteSTVertex uses to count the remaining uses;
        // the key and the parent type have to agree in both places.
        Util::GetSbrepAllParent(pzSVertex, AX_SBREP_KEY_SVERTEX, AX_STVERTEX, pnSTVertex, papzSTVertex);
        return AX_SBREP_RC_OK;
    });
}

// Goes two steps backwards, from the SVertex to its STVertices and from each of those to the SEdge
// that holds it. The result is in the order in which the SEdges are first met.
int ax_GetSVertexAllSEdge(AX_ELEMENT* pzSVertex, int* pnSEdge, AX_ELEMENT*** papzSEdge)
{
    return AX_SBREP_GUARD("ax_GetSVertexAllSEdge", [&] {
        KXU_CHECK(pnSEdge != 0);
        st_SbrepBlock<AX_ELEMENT*> zSTVertex;
        AX_SBREP_CALL("ax_GetSVertexAllSTVertex",
                      ax_GetSVertexAllSTVertex(pzSVertex, zSTVertex.Count(), zSTVertex.Out()));
        std::vector<AX_ELEMENT*> vpzSEdge;
        for (int i = 0; i < zSTVertex.Size(); ++i) {
            AX_ELEMENT* pzSEdge = nullptr;
            AX_SBREP_CALL("ax_GetSTVertexSEdge", ax_GetSTVertexSEdge(zSTVertex[i], &pzSEdge));
            // A closed SEdge is met twice, once for each end. One closed and one open SEdge at
            // this SVertex give three STVertices but two entries.
            if (std::find(vpzSEdge.begin(), vpzSEdge.end(), pzSEdge) == vpzSEdge.end())
                vpzSEdge.push_back(pzSEdge);
        }
        st_SbrepBlock<AX_ELEMENT*> zOut;
        // The array is complete before an output is written, so a failure while building it leaves
        // both outputs as they were. Without papzSEdge only the count is given.
        if (papzSEdge != nullptr) {
            zOut.Assign(vpzSEdge);
            *papzSEdge = zOut.Detach();
        }
        *pnSEdge = static_cast<int>(vpzSEdge.size());
        return AX_SBREP_RC_OK;
    });
}

int ax_GetSVertexSGeometry(AX_ELEMENT* pzSVertex, AX_ELEMENT** ppzSGeometry)
{
    return AX_SBREP_GUARD("ax_GetSVertexSGeometry", [&] {
        KXU_CHECK(ppzSGeometry != 0);
        Util::VerifyAttrType(pzSVertex, AX_SVERTEX);
        *ppzSGeometry = Util::GetSbrepChild(pzSVertex, AX_SBREP_KEY_SGEOMETRY, AX_SGEOMETRY);
        return AX_SBREP_RC_OK;
    });
}

int ax_GetSVertexGeometryType(AX_ELEMENT* pzSVertex, int* peType)
{
    return AX_SBREP_GUARD("ax_GetSVertexGeometryType", [&] {
        Util::VerifyAttrType(pzSVertex, AX_SVERTEX);
        KXU_CHECK(peType != 0);
        AX_ELEMENT* pzGeom = Util::GetSbrepChild(pzSVertex, AX_SBREP_KEY_SGEOMETRY, AX_SGEOMETRY);
        // The local keeps *peType unchanged when the call below fails, and its starting value, -1,
        // is the answer for an SVertex without SGeometry.
        int eType = AX_SGEOM_TYPE_NONE;
        if (pzGeom != nullptr)
            AX_SBREP_CALL("ax_GetSGeometryType", ax_GetSGeometryType(pzGeom, &eType));
        *peType = eType;
        return AX_SBREP_RC_OK;
    });
}

int ax_SetSVertexSGeometry(AX_ELEMENT* pzSVertex, AX_ELEMENT* pzSGeometry)
{
    return AX_SBREP_GUARD("ax_SetSVertexSGeometry", [&] {
        AX_ELEMENT* pzBody = Util::GetSbrepBody(pzSVertex, AX_SVERTEX);
        // An SVertex and its SGeometry must belong to the same body. The test compares the text of
        // this condition to the letter, inner spaces included, so reformatting it makes that test
        // fail.
        KXU_CHECK(pzBody == Util::GetSbrepBody( pzSGeometry, AX_SGEOMETRY ));
        Util::SetSbrepChild(AX_SVERTEX, pzSVertex, AX_SBREP_KEY_SGEOMETRY, AX_SGEOMETRY, pzSGeometry);
        return AX_SBREP_RC_OK;
    });
}

int ax_GetSVertexVertex(AX_ELEMENT* pzSVertex, AX_ELEMENT** ppzVertex)
{
    return AX_SBREP_GUARD("ax_GetSVertexVertex", [&] {
        KXU_CHECK(ppzVertex != 0);
        // Without SGeometry the result is 0 and *ppzVertex keeps its old value. A caller must
        // preset it, or ask ax_GetSVertexGeometryType first, to tell this case from a vertex
        // found.
        if (AX_ELEMENT* pzGeom = st_SGeometryOfType(pzSVertex, AX_SGEOM_TYPE_VERTEX))
            AX_SBREP_CALL("ax_GetSGeometryVertex", ax_GetSGeometryVertex(pzGeom, ppzVertex));
        return AX_SBREP_RC_OK;
    });
}

int ax_GetSVertexAllEdge(AX_ELEMENT* pzSVertex, int* pnEdge, AX_ELEMENT*** papzEdge, int** paeEdgeDir,
                         double* pdStartParam, double* pdEndParam)
{
    return AX_SBREP_GUARD("ax_GetSVertexAllEdge", [&] {
        // Demanded even when there is no SGeometry to read, so a null count fails whatever state
        // the SVertex is in.
        KXU_CHECK(pnEdge != 0);
        if (AX_ELEMENT* pzGeom = st_SGeometryOfType(pzSVertex, AX_SGEOM_TYPE_EDGE))
            AX_SBREP_CALL("ax_GetSGeometryAllEdge",
                          ax_GetSGeometryAllEdge(pzGeom, pnEdge, papzEdge, paeEdgeDir, pdStartParam, pdEndParam));
        return AX_SBREP_RC_OK;
    });
}

int ax_GetSVertexAllFace(AX_ELEMENT* pzSVertex, int* pnFace, AX_ELEMENT*** papzFace, int** paeFaceDir)
{
    return AX_SBREP_GUARD("ax_GetSVertexAllFace", [&] {
        KXU_CHECK(pnFace != 0);
        if (AX_ELEMENT* pzGeom = st_SGeometryOfType(pzSVertex, AX_SGEOM_TYPE_FACE))
            AX_SBREP_CALL("ax_GetSGeometryAllFace", ax_GetSGeometryAllFace(pzGeom, pnFace, papzFace, paeFaceDir));
        return AX_SBREP_RC_OK;
    });
}

int ax_GetSVertexAll3DCurve(AX_ELEMENT* pzSVertex, int* pnNbc, NW_CURVE*** papzNbc, int** paeNbcDir)
{
    return AX_SBREP_GUARD("ax_GetSVertexAll3DCurve", [&] {
        KXU_CHECK(pnNbc != 0);
        if (AX_ELEMENT* pzGeom = st_SGeometryOfType(pzSVertex, AX_SGEOM_TYPE_3DCURVE))
            AX_SBREP_CALL("ax_GetSGeometryAll3DCurve", ax_GetSGeometryAll3DCurve(pzGeom, pnNbc, papzNbc, paeNbcDir));
        return AX_SBREP_RC_OK;
    });
}

int ax_UpdateSVertexBrepByVertex(AX_ELEMENT* pzSVertex, AX_ELEMENT* pzVertex)
{
    // The type named here and the function that fills the SGeometry belong together, because the
    // readers choose by the stored type. Capturing by reference is enough, as the filling step
    // runs before st_Rebuild returns.
    return st_Rebuild("ax_UpdateSVertexBrepByVertex", pzSVertex, AX_SGEOM_TYPE_VERTEX, [&](AX_ELEMENT* pzGeom) {
        AX_SBREP_CALL("ax_UpdateSGeometryBrepByVertex", ax_UpdateSGeometryBrepByVertex(pzGeom, pzVertex));
    });
}

int ax_UpdateSVertexBrepByEdge(AX_ELEMENT* pzSVertex, int nEdge, AX_ELEMENT* const* apzEdge, const int* aeEdgeDir,
                               double dStartParam, double dEndParam)
{
    // The count, the directions and the parameters are passed on as they come; a negative count,
    // for example, is refused in the filling step, before the old SGeometry is given up.
    return st_Rebuild("ax_UpdateSVertexBrepByEdge", pzSVertex, AX_SGEOM_TYPE_EDGE, [&](AX_ELEMENT* pzGeom) {
        AX_SBREP_CALL("ax_UpdateSGeometryBrepByEdge",
                      ax_UpdateSGeometryBrepByEdge(pzGeom, nEdge, apzEdge, aeEdgeDir, dStartParam, dEndParam));
    });
}

int ax_UpdateSVertexBrepByFace(AX_ELEMENT* pzSVertex, int nFace, AX_ELEMENT* const* apzFace, const int* aeFaceDir)
{
    return st_Rebuild("ax_UpdateSVertexBrepByFace", pzSVertex, AX_SGEOM_TYPE_FACE, [&](AX_ELEMENT* pzGeom) {
        AX_SBREP_CALL("ax_UpdateSGeometryBrepByFace", ax_UpdateSGeometryBrepByFace(pzGeom, nFace, apzFace, aeFaceDir));
    });
}

int ax_UpdateSVertexBrepBy3DCurve(AX_ELEMENT* pzSVertex, int nNbc, const NW_CURVE* const* apzNbc,
                                  const int* aeNbcDir)
{
    return st_Rebuild("ax_UpdateSVertexBrepBy3DCurve", pzSVertex, AX_SGEOM_TYPE_3DCURVE, [&](AX_ELEMENT* pzGeom) {
        AX_SBREP_CALL("ax_UpdateSGeometryBrepBy3DCurve",
                      ax_UpdateSGeometryBrepBy3DCurve(pzGeom, nNbc, apzNbc, aeNbcDir));
    });
}

int ax_UpdateSVertexDegenerated(AX_ELEMENT* pzSVertex)
{
    // This type carries no geometry, so the filling step is empty. The former SGeometry is still
    // replaced as in the other rebuilds.
    return st_Rebuild("ax_UpdateSVertexDegenerated", pzSVertex, AX_SGEOM_TYPE_DEGENERATED, [](AX_ELEMENT*) {});
}
