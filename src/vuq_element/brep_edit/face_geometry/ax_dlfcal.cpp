/*
 * Deletes a face, then clears away the edges and vertices that this leaves without use. ax_dlfcal
 * records the ids and handles of the face's edges while the face still exists, deletes the face
 * and walks the two parallel lists. An edge or vertex goes only if its recorded id still leads to
 * the same handle in the face's body and its list of uses is empty. Edges go before their
 * vertices, because the end of an edge counts as a use of its vertex.
 */
#include "vuq_element/brep_edit/face_geometry/ax_dlfcal.h"

#include "vuq_element/brep_edit/body_marks/ax_delfac.h"
#include "vuq_element/brep_edit/body_marks/ax_deledg.h"
#include "vuq_element/brep_edit/body_marks/ax_delvtx.h"
#include "vuq_element/brep_edit/body_marks/ax_eginfc.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_element/brep_edit/create_delete/st_BrepEdit.h"
#include "vuq_element/brep_edit/face_geometry/st_BodyElementById.h"

#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_model/brep/KxmBrepEdge.h"
#include "mox_model/brep/KxmBrepFace.h"
#include "mox_model/brep/KxmBrepLoop.h"
#include "mox_model/brep/KxmBrepTEdge.h"
#include "mox_model/brep/KxmBrepVertex.h"

#include <cstdlib>
#include <vector>

using mox::KxmSmartPtr;

namespace {

enum : int { AX_DLFCAL_NULL = 1 };

// The edge handles of the face's uv-curves in loop order, as ax_eginfc2
// lists their ids.
std::vector<AX_ELEMENT*> st_EdgesOfFace(AX_ELEMENT* pzFace)
{
    std::vector<AX_ELEMENT*> v;
    for (KxmSmartPtr<mox::KxmBrepLoop> pzLoop : vuq::st_BrepOf<mox::KxmBrepFace>(pzFace)->GetLoopList()) {
        for (KxmSmartPtr<mox::KxmBrepTEdge> pzUvc : pzLoop->GetTEdgeList())
            v.push_back(vuq::st_HandleOf(pzUvc->GetEdge()));
    }
    return v;
}

// The element of the id when it is the one meant. Ids are unique only within
// a body: the face's own body is searched, not the current one nor, under
// switch 116 CHECK_ALL_INDEX, every body.
bool st_IsSame(_AX_BODY* pzBody, int iType, int iId, AX_ELEMENT* pzMeant)
{
    return pzMeant != nullptr && st_FindInBody(pzBody, iType, iId) == pzMeant;
}

} // namespace

int ax_dlfcal(int bKeepTSur, AX_ELEMENT* pzFace)
{
    static const char* const acName = "ax_dlfcal";
    if (pzFace == nullptr)
        return ax_Fail(acName, AX_DLFCAL_NULL, "NULL pointer");
    _AX_BODY* pzBody = nullptr;
    if (ax_GetElementBody(pzFace, &pzBody) != 0 || pzBody == nullptr)
        return ax_Fail(acName, AX_DLFCAL_NULL, "ax_GetElementBody");
    int nLoop = 0;
    int* anCount = nullptr;
    int* aiEdgeId = nullptr;
    int iRc = ax_eginfc2(pzFace, &nLoop, &anCount, &aiEdgeId);
    if (iRc != 0)
        return ax_Fail(acName, iRc, "ax_eginfc2");
    // Taken before ax_delfac, as the loops cannot be walked once the face is gone. Entry i here
    // and entry i of aiEdgeId stand for the same edge.
    const std::vector<AX_ELEMENT*> vpzEdge = st_EdgesOfFace(pzFace);
    int nEdge = 0;
    // anCount holds the edges per loop: loops of 4 and 3 edges give 7 entries in aiEdgeId.
    for (int i = 0; i < nLoop; ++i)
        nEdge += anCount[i];
    auto done = [&](int iCode, const char* acText) {
        void* pv = anCount;
        ax_free(&pv);
        pv = aiEdgeId;
        ax_free(&pv);
        return iCode == 0 ? 0 : ax_Fail(acName, iCode, acText);
    };
    if ((iRc = ax_delfac(bKeepTSur, pzFace)) != 0)
        return done(iRc, "ax_delfac");
    for (int i = 0; i < nEdge && i < static_cast<int>(vpzEdge.size()); ++i) {
        // A listed id can be negative; -7 and 7 both mean edge 7.
        const int iId = std::abs(aiEdgeId[i]);
        AX_ELEMENT* pzEdge = vpzEdge[i];
        // An edge that the face uses twice is listed twice and may be gone by its second turn, so
        // the id is looked up before the handle is dereferenced.
        if (!st_IsSame(pzBody, AX_TYPE_EDGE, iId, pzEdge))
            continue;
        KxmSmartPtr<mox::KxmBrepEdge> pz = vuq::st_BrepOf<mox::KxmBrepEdge>(pzEdge);
        // Another uv-curve still needs the edge. On a cube the first face deleted leaves its four
        // edges; each goes with the second of its two faces.
        if (pz.IsNull() || !pz->GetTEdgeList().IsEmpty())
            continue;
        // The vertices and their ids are read now, since the edge cannot be asked after ax_deledg.
        AX_ELEMENT* apzVertex[2] = {vuq::st_HandleOf(pz->GetStartVertex()), vuq::st_HandleOf(pz->GetEndVertex())};
        int32_t aiVertexId[2] = {0, 0};
        for (int k = 0; k < 2; ++k)
            ax_getidx(apzVertex[k], &aiVertexId[k]);
        pz.Release();
        if ((iRc = ax_deledg(&pzEdge)) != 0)
            return done(iRc, "ax_deledg");
        for (int k = 0; k < 2; ++k) {
            // A closed edge has one vertex at both ends, which is handled once.
            if (k == 1 && apzVertex[1] == apzVertex[0])
                break;
            if (!st_IsSame(pzBody, AX_TYPE_VERTEX, aiVertexId[k], apzVertex[k]))
                continue;
            KxmSmartPtr<mox::KxmBrepVertex> pzVertex = vuq::st_BrepOf<mox::KxmBrepVertex>(apzVertex[k]);
            if (pzVertex.IsNull() || !pzVertex->GetTVertexList().IsEmpty())
                continue;
            pzVertex.Release();
            if ((iRc = ax_delvtx(&apzVertex[k])) != 0)
                return done(iRc, "ax_delvtx");
        }
    }
    return done(0, "");
}
