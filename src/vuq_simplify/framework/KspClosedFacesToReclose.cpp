/*
 * Lets a removal run cut or lengthen faces that go all the way round a surface, and makes them
 * whole again afterwards. Record comes before the removal: it keeps an extended copy of each such
 * surface, with face ids and the highest face and vertex ids of that moment. Reclose comes after
 * it, on the same body: for each kept surface it gathers the faces lying on it, merges them and
 * joins edges at vertices that are no longer needed. Ids link the two calls, as no element handle
 * is kept between them. The surface copies belong to the object until the next Record or its end.
 */
#include "vuq_simplify/framework/KspClosedFacesToReclose.h"

#include "vuq_simplify/face_merge/sp_HandleMergeableFaces.h"
#include "vuq_simplify/face_merge/sp_MergeMergeableFaces.h"
#include "vuq_simplify/framework/KspAutoTakeBackRun.h"
#include "vuq_simplify/framework/sp_EdgeUseCensus.h"
#include "vuq_simplify/framework/st_FitCylinderToFaces.h"

#include "vuq_access/element_access/body_model/ax_ModelFiles.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/element_access/body_model/st_TakeElementArray.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetFaceData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetUVCrvData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetLoopData.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"
#include "vuq_element/factory/ax_GetVertexAllFace.h"
#include "vuq_geometry/check/extension/gm_ExtendSurface.h"
#include "vuq_geometry/check/gm_CalcFullRevolution.h"
#include "vuq_geometry/interface/fitting/gm_CheckNbfFlagAll.h"
#include "vuq_geometry/interface/query/surface/gm_GetSurfParamRange.h"
#include "vuq_geometry/interface/utility/gm_ProjectPntOntoSrf.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_topology/illegal_face/ax_Connect2Curves.h"
#include "vuq_topology/seam_pole/ax_ckfccl3.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/nf/nf_eval.h"
#include "nurbs/zb/er_stack.h"
#include "nurbs/zb/zb_record.h"

#include <algorithm>
#include <memory>

namespace {

// A failed read raises, so the starting -1 never reaches the id comparisons, where it would pass
// for an old, unrecorded element.
int32_t st_Id(AX_ELEMENT* pz)
{
    int32_t iId = -1;
    if (ax_getidx(pz, &iId) != 0)
        AX_RAISE("ax_getidx");
    return iId;
}

// A copy of the surface extended by dLength beyond the boundaries of its
// open direction: the removal extends the faces around a fillet there.
NF_SURFACE* st_ExtendedCopy(const double adTol[3], double dTol0, NF_SURFACE* pzSurface, double dLength)
{
    // The model's own surface is left alone; the extensions work on this copy, which the caller
    // gets and must free with nfFreNbf.
    NF_SURFACE* pzCopy = nullptr;
    if (nfCpyNbf(pzSurface, &pzCopy) != 0 || pzCopy == nullptr)
        AX_RAISE("nfCpyNbf");
    int iU = 0, iV = 0;
    if (gm_CheckNbfOpnCls(adTol, dTol0, pzCopy, &iU, &iV) != 0) {
        nfFreNbf(&pzCopy);
        AX_RAISE("gm_CheckNbfOpnCls");
    }
    std::vector<int> viBnd;
    // A flag of 0 marks an open direction: U has boundaries 1 and 2, V has 3 and 4. A surface
    // closed in U and open in V gives {3, 4} and is lengthened at both ends; one closed both ways
    // gives an empty list and comes back as a plain copy.
    if (iU == 0)
        viBnd.insert(viBnd.end(), {1, 2});
    if (iV == 0)
        viBnd.insert(viBnd.end(), {3, 4});
    for (const int iBnd : viBnd) {
        NF_SURFACE* pzLonger = nullptr;
        // A boundary that cannot be extended is no failure of the whole: the error is cleared and
        // the next boundary goes on from the last good surface, so the result may be longer at one
        // end than at the other.
        if (gm_ExtendSurface2(adTol, pzCopy, iBnd, dLength, 0.1, 0, 0, 0, &pzLonger, nullptr, nullptr) != 0 ||
            pzLonger == nullptr) {
            erClear();
            continue;
        }
        // Each extension starts from the result of the one before. The shorter surface is freed
        // before the longer one takes its place, so there is one surface to own at any time.
        nfFreNbf(&pzCopy);
        pzCopy = pzLonger;
    }
    return pzCopy;
}

// Lets a unique_ptr hold a surface. nfFreNbf wants the address of a pointer, which the by-value
// parameter provides.
struct StFreeSurface {
    void operator()(NF_SURFACE* pz) const { nfFreNbf(&pz); }
};

// The whole surface of rotation (nfFreNbf) behind a face that covers only
// a part of one, reaching dLength past the part's ends, or null. A part
// without a surface type (a NURBS piece read from a file) is recognised
// as a cylinder from its geometry, within dTol0.
NF_SURFACE* st_WholeRevolution(const double adTol[3], double dTol0, double dLength, AX_ELEMENT* pzFace)
{
    // A face that is closed already needs no whole turn made for it; Record's first pass takes
    // such faces with their own surface.
    int bClosed = 0;
    if (ax_ckfccl2(pzFace, 0, &bClosed) != 0)
        AX_RAISE("ax_ckfccl2");
    if (bClosed != 0)
        return nullptr;
    NF_SURFACE* pzSurface = nullptr;
    if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
        AX_RAISE("ax_GetFaceSurfGeometryPtr");
    // On a copy: the call gives its input the full form.
    NF_SURFACE* pzCopy = nullptr;
    if (nfCpyNbf(pzSurface, &pzCopy) != 0 || pzCopy == nullptr)
        AX_RAISE("nfCpyNbf");
    NF_SURFACE* pzWhole = nullptr;
    // Three ways on from here: 0 gives the whole surface, a positive code ends with null, and a
    // negative code leads to the cylinder fit below.
    const int iRc = gm_CalcFullRevolution(adTol, pzCopy, &pzWhole);
    nfFreNbf(&pzCopy);
    // The temporary unique_ptr lives to the end of the statement, so the whole surface is freed
    // after it has been copied, and also when st_ExtendedCopy raises.
    if (iRc == 0)
        return st_ExtendedCopy(adTol, dTol0, std::unique_ptr<NF_SURFACE, StFreeSurface>(pzWhole).get(), dLength);
    if (pzWhole != nullptr)
        nfFreNbf(&pzWhole);
    if (iRc > 0) {
        // A surface of rotation that cannot be made whole: the face is
        // left as the run leaves it.
        ax_ErrorClear("st_WholeRevolution", 0, "gm_CalcFullRevolution", __FILE__, __LINE__);
        return nullptr;
    }
    ST_CYLINDER_FIT zFit;
    if (!st_FitCylinderToFaces(1, &pzFace, dTol0, &zFit))
        return nullptr;
    // The seam on a corner of the face, as a typed part's whole turn has it.
    AX_ELEMENT* pzLoop = nullptr;
    AX_ELEMENT* pzUvc = nullptr;
    AX_ELEMENT* pzEdge = nullptr;
    // One corner is enough to place the seam: the first end vertex of the first edge in the outer
    // loop. The second end is read along with it but not used.
    if (ax_GetFaceFirstOuterLoop(pzFace, &pzLoop) != 0 || pzLoop == nullptr || ax_GetLoopFirstUvc(pzLoop, &pzUvc) != 0 ||
        pzUvc == nullptr || ax_GetUvcEdge(pzUvc, &pzEdge) != 0 || pzEdge == nullptr)
        AX_RAISE("ax_GetLoopFirstUvc");
    AX_ELEMENT* apzEnd[2] = {nullptr, nullptr};
    if (ax_GetEdgeVertices(pzEdge, &apzEnd[0], &apzEnd[1]) != 0 || apzEnd[0] == nullptr)
        AX_RAISE("ax_GetEdgeVertices");
    ST_VEC3 adCorner{};
    if (ax_GetVertexGeometry(apzEnd[0], adCorner.data()) != 0)
        AX_RAISE("ax_GetVertexGeometry");
    if (!st_TurnCylinderSeamTo(adCorner, &zFit))
        return nullptr;
    // The length is given to the cylinder directly, so this branch needs no st_ExtendedCopy.
    return st_FullCylinderSurface(zFit, dLength);
}

// Whether every face at the vertex is one of the faces.
bool st_OnlyFaceAtVertex(AX_ELEMENT* pzVertex, const std::vector<AX_ELEMENT*>& vpzFace)
{
    const std::vector<AX_ELEMENT*> vpzAt = st_Collect(
        "ax_GetVertexAllFace", [&](int* pn, AX_ELEMENT*** papz) { return ax_GetVertexAllFace(pzVertex, pn, papz); });
    // Without this test a vertex with no faces reported would pass the loop below and count as
    // inside the faces.
    if (vpzAt.empty())
        return false;
    for (AX_ELEMENT* pz : vpzAt)
        if (std::find(vpzFace.begin(), vpzFace.end(), pz) == vpzFace.end())
            return false;
    return true;
}

} // namespace

// Samples the face's surface at 5 x 5 points, ends included, and projects each onto pzSurface; the
// first one that misses decides. The grid spans the surface's parameter range, not the face's
// loops, so a face whose surface runs past the end of pzSurface fails even if its trimmed part
// lies within. That is why the recorded surfaces are extended by the length the removal may add.
bool sp_FaceLiesOnSurface(const double adTol[3], AX_ELEMENT* pzFace, const NF_SURFACE* pzSurface)
{
    NF_SURFACE* pzOwn = nullptr;
    if (ax_GetFaceSurfGeometryPtr(pzFace, &pzOwn) != 0 || pzOwn == nullptr)
        AX_RAISE("ax_GetFaceSurfGeometryPtr");
    double u0 = 0, u1 = 0, v0 = 0, v1 = 0;
    if (gm_GetSurfParamRange(pzOwn, &u0, &u1, &v0, &v1) != 0)
        AX_RAISE("gm_GetSurfParamRange");
    const ZB_TOL zTol{adTol[0], adTol[1], adTol[2]};
    for (const double a : {0.0, 0.25, 0.5, 0.75, 1.0}) {
        for (const double b : {0.0, 0.25, 0.5, 0.75, 1.0}) {
            double adPoint[3] = {0, 0, 0};
            // With a range of 0 to 2 in u, the samples lie at 0, 0.5, 1, 1.5 and 2.
            if (nfGtPtVc(&zTol, 0, u0 + a * (u1 - u0), v0 + b * (v1 - v0), pzOwn, adPoint, nullptr, nullptr) != 0)
                AX_RAISE("nfGtPtVc");
            double dDist = 0.0;
            int iStatus = 0;
            if (gm_ProjectPntOntoSrf(adTol, adTol[0], pzSurface, adPoint, nullptr, nullptr, nullptr, &dDist,
                                     &iStatus) != 0) {
                // A point that does not project is off the surface: not an error of the run.
                ax_ErrorClear("sp_FaceLiesOnSurface", 0, "gm_ProjectPntOntoSrf", __FILE__, __LINE__);
                return false;
            }
            // Written as a negated comparison so that a distance that is not a number counts as
            // off the surface.
            if (!(dDist <= adTol[0]))
                return false;
        }
    }
    return true;
}

// Works in two steps, a record that ties the faces to the surface and then the merge of that
// record. The list is replaced after a successful merge; on false it still holds the handles
// passed in.
bool sp_MergeFacesOntoSurface(std::vector<AX_ELEMENT*>* pvpzFace, NF_SURFACE* pzSurface, const char* acCaller)
{
    AX_ELEMENT* pzAttr = nullptr;
    if (sp_CreateMergeableFaces(static_cast<int>(pvpzFace->size()), pvpzFace->data(), pzSurface, &pzAttr) != 0 ||
        pzAttr == nullptr) {
        ax_ErrorClear(acCaller, 0, "sp_CreateMergeableFaces", __FILE__, __LINE__);
        return false;
    }
    int nMerged = 0;
    AX_ELEMENT** apzMerged = nullptr;
    if (sp_MergeMergeableFaces4(&pzAttr, &nMerged, &apzMerged, 0, 1, 1, 1) != 0) {
        ax_ErrorClear(acCaller, 0, "sp_MergeMergeableFaces4", __FILE__, __LINE__);
        // The merge gets the record by address and may have cleared the pointer, hence the test. A
        // record left behind would stay in the model as an attribute of the faces, so failing to
        // delete it raises instead of returning false.
        if (pzAttr != nullptr && ax_delatr(&pzAttr) != 0)
            AX_RAISE("ax_delatr");
        return false;
    }
    *pvpzFace = st_Take(nMerged, apzMerged);
    return true;
}

KspClosedFacesToReclose::~KspClosedFacesToReclose() { Clear(); }

// Entries are copied with their raw pointers, so the list is the one owner of the surfaces and
// this is the place where they are freed. The highest ids stay as they are; Record sets them anew.
void KspClosedFacesToReclose::Clear()
{
    for (Entry& z : m_vEntry)
        if (z.pzSurface != nullptr)
            nfFreNbf(&z.pzSurface);
    m_vEntry.clear();
    m_viAlso.clear();
}

// Looks in both lists, since a face that shares an earlier entry's surface has its id in m_viAlso
// alone. Record uses it to pass over repeats, RecloseOne to admit old faces as pieces.
bool KspClosedFacesToReclose::IsRecorded(int32_t iId) const
{
    return std::any_of(m_vEntry.begin(), m_vEntry.end(), [&](const Entry& z) { return z.iId == iId; }) ||
           std::find(m_viAlso.begin(), m_viAlso.end(), iId) != m_viAlso.end();
}

int KspClosedFacesToReclose::Record(_AX_BODY* pzBody, double dLength, const std::vector<AX_ELEMENT*>* pvpzAround)
{
    static const char* const acName = "KspClosedFacesToReclose::Record";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        Clear();
        double adTol[3] = {0, 0, 0}, dTol0 = 0.0;
        if (ax_GetTol(adTol) != 0)
            AX_RAISE("ax_GetTol");
        if (ax_GetTolByIndex(0, &dTol0) != 0)
            AX_RAISE("ax_GetTolByIndex");
        // These two ids divide old from new: with a highest face id of 40, face 41 found later
        // counts as made by the run. They must therefore be read before the removal starts.
        if (ax_GetBodyMaxElementIndex(pzBody, AX_TYPE_FACE, &m_iMaxFaceId) != 0)
            AX_RAISE("ax_GetBodyMaxElementIndex");
        if (ax_GetBodyMaxElementIndex(pzBody, AX_TYPE_VERTEX, &m_iMaxVertexId) != 0)
            AX_RAISE("ax_GetBodyMaxElementIndex");
        // First pass: each closed face of the body gets an entry. It has to come before the faces
        // around, which are compared with these surfaces.
        for (AX_ELEMENT* pzFace :
             st_List(reinterpret_cast<AX_ELEMENT*>(pzBody), AX_LIST_BODY_FACE, "ax_GetAllElement")) {
            int bClosed = 0;
            if (ax_ckfccl2(pzFace, 0, &bClosed) != 0)
                AX_RAISE("ax_ckfccl2");
            if (bClosed == 0)
                continue;
            NF_SURFACE* pzSurface = nullptr;
            if (ax_GetFaceSurfGeometryPtr(pzFace, &pzSurface) != 0 || pzSurface == nullptr)
                AX_RAISE("ax_GetFaceSurfGeometryPtr");
            Entry z;
            z.iId = st_Id(pzFace);
            z.pzSurface = st_ExtendedCopy(adTol, dTol0, pzSurface, dLength);
            m_vEntry.push_back(z);
        }
        if (pvpzAround == nullptr)
            return 0;
        for (AX_ELEMENT* pzFace : *pvpzAround) {
            const int32_t iId = st_Id(pzFace);
            // Passes over closed faces taken by the first pass and faces listed twice.
            if (IsRecorded(iId))
                continue;
            // A face on a surface already held adds its id and no second entry, so that surface is
            // not worked on twice. With two half-cylinder faces 7 and 8, face 7 gets the entry for
            // the whole turn and face 8, lying on it, goes to m_viAlso.
            const auto it = std::find_if(m_vEntry.begin(), m_vEntry.end(),
                                         [&](const Entry& z) { return sp_FaceLiesOnSurface(adTol, pzFace, z.pzSurface); });
            if (it != m_vEntry.end()) {
                m_viAlso.push_back(iId);
                continue;
            }
            Entry z;
            z.pzSurface = st_WholeRevolution(adTol, dTol0, dLength, pzFace);
            // No whole turn could be made from the face, so it is not recorded and Reclose will
            // not take it as a piece.
            if (z.pzSurface == nullptr)
                continue;
            z.iId = iId;
            m_vEntry.push_back(z);
        }
        return 0;
    });
}

void KspClosedFacesToReclose::RecloseOne(_AX_BODY* pzBody, const Entry& z, const double adTol[3]) const
{
    static const char* const acName = "KspClosedFacesToReclose::Reclose";
    AX_ELEMENT* const pzBodyElm = reinterpret_cast<AX_ELEMENT*>(pzBody);
    // The recorded faces and the pieces made by the run that lie on its
    // surface.
    std::vector<AX_ELEMENT*> vpzPiece;
    // The entry's own id is not looked up, since the removal may have replaced that face. A piece
    // is a recorded or new face that lies on the surface; an old face that was not recorded stays
    // apart even if it lies there too.
    for (AX_ELEMENT* pzFace : st_List(pzBodyElm, AX_LIST_BODY_FACE, "ax_GetAllElement")) {
        const int32_t iId = st_Id(pzFace);
        if ((IsRecorded(iId) || iId > m_iMaxFaceId) && sp_FaceLiesOnSurface(adTol, pzFace, z.pzSurface))
            vpzPiece.push_back(pzFace);
    }
    // A single piece needs no merge but still has its vertices looked at below. After a merge the
    // list holds the merged faces, so the loops that follow do not touch the handles of the old
    // ones.
    if (vpzPiece.size() >= 2 && !sp_MergeFacesOntoSurface(&vpzPiece, z.pzSurface, acName))
        return;
    // The vertices the run made on the face, and those inside it (on its
    // seam), that join two edges continuing each other.
    std::vector<int32_t> viVertex;
    // Ids are collected first and the joining is done afterwards, because a join changes the very
    // edges and vertices these lists are read from.
    for (AX_ELEMENT* pzFace : vpzPiece)
        for (AX_ELEMENT* pzLoop : st_List(pzFace, AX_LIST_FACE_LOOP, "ax_GetAllElement"))
            for (AX_ELEMENT* pzUvc : st_List(pzLoop, AX_LIST_LOOP_UVC, "ax_GetAllElement")) {
                AX_ELEMENT* pzEdge = nullptr;
                if (ax_GetUvcEdge(pzUvc, &pzEdge) != 0 || pzEdge == nullptr)
                    AX_RAISE("ax_GetUvcEdge");
                AX_ELEMENT* apzEnd[2] = {nullptr, nullptr};
                if (ax_GetEdgeVertices(pzEdge, &apzEnd[0], &apzEnd[1]) != 0)
                    AX_RAISE("ax_GetEdgeVertices");
                for (AX_ELEMENT* pzVertex : apzEnd) {
                    if (pzVertex == nullptr)
                        AX_RAISE("ax_GetEdgeVertices");
                    const int32_t iId = st_Id(pzVertex);
                    // With a highest vertex id of 20, vertex 23 qualifies as new; vertex 9
                    // qualifies if each face at it is one of the pieces, and stays if a
                    // neighbouring face meets it. Edges share their end vertices, so the same id
                    // turns up repeatedly and is kept once.
                    if ((iId > m_iMaxVertexId || st_OnlyFaceAtVertex(pzVertex, vpzPiece)) &&
                        std::find(viVertex.begin(), viVertex.end(), iId) == viVertex.end())
                        viVertex.push_back(iId);
                }
            }
    for (const int32_t iId : viVertex) {
        AX_ELEMENT* pzVertex = nullptr;
        // The vertex may have gone with an earlier join; that is expected and the next one
        // follows.
        if (ax_SearchElementByIdInBody(pzBody, AX_TYPE_VERTEX, iId, &pzVertex) != 0 || pzVertex == nullptr) {
            erClear();
            continue;
        }
        // The flag is not read afterwards: a vertex whose edges were not joined simply stays, and
        // a failed call is logged without stopping the others.
        int bConnected = 0;
        if (ax_Connect2Curves(pzVertex, 0.0, AX_CONNECT_KIND_TANGENT_ANY, 0, 0, 0, 0, 0, 1, 1, 0, &bConnected,
                              nullptr) != 0)
            ax_ErrorClear(acName, 0, "ax_Connect2Curves", __FILE__, __LINE__);
    }
}

// A face that is refused or taken back does not change the result, which is still 0; 99 means that
// something raised and the remaining entries were not tried. The entries are kept, not used up.
int KspClosedFacesToReclose::Reclose(_AX_BODY* pzBody)
{
    static const char* const acName = "KspClosedFacesToReclose::Reclose";
    return KXU_GUARD_RC(acName, 99, [&]() -> int {
        AX_ELEMENT* const pzBodyElm = reinterpret_cast<AX_ELEMENT*>(pzBody);
        double adTol[3] = {0, 0, 0};
        if (ax_GetTol(adTol) != 0)
            AX_RAISE("ax_GetTol");
        for (const Entry& z : m_vEntry) {
            // Each face under a point of its own: a merge or join that
            // leaves an edge used worse than before is taken back, and the
            // face stays as the run left it. Without a point nothing is
            // tried.
            KspUndoPoint zPoint(acName);
            if (!zPoint.Begin())
                continue;
            // Counted anew for each entry, after its undo point is set: bad edges that the removal
            // itself left behind are in the count and are not held against this merge.
            const SpEdgeUseCensus zBefore = sp_CountEdgeUses(pzBodyElm);
            RecloseOne(pzBody, z, adTol);
            // The check also covers an early return from RecloseOne, whose failed merge may have
            // changed the body. If the change cannot be taken back, the run stops here, as going
            // on would build on the worse body.
            if (!sp_CountEdgeUses(pzBodyElm).NoWorseThan(zBefore)) {
                ax_Warn(acName, 1, "edges used badly");
                if (!zPoint.TakeBack())
                    AX_RAISE("KspUndoPoint::TakeBack");
            }
        }
        return 0;
    });
}
