/*
 * Creates trimmed surfaces with a surface of their own and moves a face, together with its
 * uv-curves, from one trimmed surface to another. In a move st_FaceUvcs gathers the curves first,
 * the face then changes lists, and st_SetUvcTSur repoints the curves one by one, while an
 * st_KeptIds object carries the ids over the change. A new trimmed surface is born without a face
 * and goes through st_DiscardTSur if its last registration step fails.
 */
#include "vuq_element/st_FaceTSur.h"

#include "vuq_element/ax_GetElementBody.h"
#include "vuq_element/ax_deltsr.h"
#include "vuq_element/st_BrepEdit.h"
#include "vuq_element/st_BrepWalk.h"
#include "vuq_element/st_SurfaceGeometry.h"

#include "vuq_access/ax_BodyData.h"
#include "vuq_access/ax_IndexTable.h"
#include "vuq_env/ax_AllocateElement.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_polygon/ax_LockElement.h"

#include "mox_model/brep/KxmBrepSurface.h"

#include <utility>

using mox::KxmSmartPtr;

namespace vuq {

namespace {

// Joining a trimmed surface's face ring can number the face and its
// uv-curves anew from the comp rep's counter; the ids are put back.
class st_KeptIds {
public:
    // A null element or one whose id can't be read is skipped without a word, so Restore has
    // nothing to put back for it.
    void Keep(AX_ELEMENT* pzElement)
    {
        int32_t iId = 0;
        if (pzElement != nullptr && ax_getidx(pzElement, &iId) == 0)
            m_vzId.emplace_back(pzElement, iId);
    }
    bool Restore() const
    {
        for (const auto& zId : m_vzId) {
            int32_t iNow = 0;
            if (ax_getidx(zId.first, &iNow) != 0)
                return false;
            // The id is written only where it has changed. The first failure ends the loop, so
            // later elements may still carry their new ids when this returns false.
            if (iNow != zId.second && ax_setidx(zId.first, zId.second) != 0)
                return false;
        }
        return true;
    }

private:
    std::vector<std::pair<AX_ELEMENT*, int32_t>> m_vzId;
};

} // namespace

// Gives the new trimmed surface a private copy of pzNew, so the caller keeps its own surface.
// *ppzTSurNew is written on success alone; after a failure it holds what it held before.
int st_CopyTSurAndSurface(AX_ELEMENT* pzTSurOrg, const NF_SURFACE* pzNew, AX_ELEMENT** ppzTSurNew)
{
    static const char* const acName = "ax_CopyTSurAndSurfaceSkeleton";
    KxmSmartPtr<mox::KxmBrepTSurface> pzOrg = st_BrepOf<mox::KxmBrepTSurface>(pzTSurOrg);
    if (pzOrg.IsNull() || ppzTSurNew == nullptr)
        return AX_BREP_FAIL(acName, 1, "pzTSurOrg == NULL");
    if (pzNew == nullptr)
        return AX_BREP_FAIL(acName, 2, "pzNbfNew == NULL");
    _AX_BODY* pzBody = nullptr;
    if (ax_GetElementBody(pzTSurOrg, &pzBody) != 0 || pzBody == nullptr)
        return AX_BREP_FAIL(acName, 4, "ax_GetElementBody");
    if (pzOrg->GetSurface().IsNull())
        return AX_BREP_FAIL(acName, 5, "pzSurfOrg == NULL");
    // The highest id is read before the new element joins the body, so its provisional number
    // can't count. With a highest id of 7 the new trimmed surface becomes 8.
    AX_INDEX_TABLE* pzTable = nullptr;
    int32_t iMax = 0;
    if (ax_GetElementIndexTable(pzBody, AX_TYPE_TSUR, &pzTable) != 0 || ax_GetIndexMaxIndex(pzTable, &iMax) != 0)
        return AX_BREP_FAIL(acName, 31, "ax_mxtsid2");

    KxmSmartPtr<mox::KxmBrepSurface> pzSurface;
    st_Surface zCopy;
    // The surface is locked until the trimmed surface holds it. The exits between here and
    // SetSurface therefore unlock it themselves.
    if (ax_AllocateSurface(&pzSurface) != 0 || nfCpyNbf(pzNew, &zCopy.p) != 0 || ax_LockElement(pzSurface) != 0)
        return AX_BREP_FAIL(acName, 21, "ax_CreateSurface2");
    pzSurface->SetSurfaceForVuqInternalUse(zCopy.Release());

    KxmSmartPtr<mox::KxmBrepTSurface> pzTSur;
    if (ax_AllocateTSur(&pzTSur) != 0) {
        ax_UnlockElement(pzSurface);
        return AX_BREP_FAIL(acName, 32, "ax_cretsr");
    }
    AX_ELEMENT* pzHandle = st_HandleOf(pzTSur);
    // Joining the body numbers the trimmed surface from the comp rep's
    // counter, so the id is given afterwards.
    if (ax_PushBack(pzHandle, pzBody, AX_LIST_BODY_TSUR) != 0) {
        ax_UnlockElement(pzSurface);
        return AX_BREP_FAIL(acName, 32, "ax_cretsr");
    }
    pzTSur->SetSurface(pzSurface);
    ax_UnlockElement(pzSurface);
    // By now the body lists the trimmed surface, so a failure has to delete it again and not just
    // return.
    if (ax_setidx(pzHandle, iMax + 1) != 0 || ax_AddElementToIndexTable(pzBody, pzHandle) != 0) {
        st_DiscardTSur(pzHandle);
        return AX_BREP_FAIL(acName, 32, "ax_cretsr");
    }
    *ppzTSurNew = pzHandle;
    return 0;
}

void st_DiscardTSur(AX_ELEMENT* pzTSur)
{
    if (pzTSur != nullptr && ax_deltsr(pzTSur) != 0)
        AX_BREP_WARN("st_DiscardTSur", 0, "ax_deltsr");
}

// A null pzTSur just detaches the curve from its present trimmed surface.
void st_SetUvcTSur(const KxmSmartPtr<mox::KxmBrepTEdge>& pzUvc, const KxmSmartPtr<mox::KxmBrepTSurface>& pzTSur)
{
    KxmSmartPtr<mox::KxmBrepTSurface> pzOld = pzUvc->GetTSurface();
    if (pzOld == pzTSur)
        return;
    // The membership is tested first because a curve can name a trimmed surface that doesn't have
    // it registered.
    if (!pzOld.IsNull() && pzOld->IsSetTEdgeForVuqInternalUse(pzUvc))
        pzOld->RemoveTEdgeForVuqInternalUse(pzUvc);
    if (!pzTSur.IsNull())
        pzTSur->AddTEdgeForVuqInternalUse(pzUvc);
}

// The curves come loop by loop in list order. A face without loops gives true and an empty vector;
// after false the vector may hold part of the curves.
bool st_FaceUvcs(AX_ELEMENT* pzFace, std::vector<KxmSmartPtr<mox::KxmBrepTEdge>>* pvUvc)
{
    pvUvc->clear();
    std::vector<AX_ELEMENT*> vLoop, vUvc;
    if (!st_ListOf(pzFace, AX_LIST_FACE_LOOP, &vLoop))
        return false;
    for (AX_ELEMENT* pzLoop : vLoop) {
        if (!st_ListOf(pzLoop, AX_LIST_LOOP_UVC, &vUvc))
            return false;
        for (AX_ELEMENT* pzUvc : vUvc) {
            KxmSmartPtr<mox::KxmBrepTEdge> pz = st_BrepOf<mox::KxmBrepTEdge>(pzUvc);
            if (pz.IsNull())
                return false;
            pvUvc->push_back(pz);
        }
    }
    return true;
}

int st_MoveFaceToTSur(const char* acName, AX_ELEMENT* pzFace, AX_ELEMENT* pzTo)
{
    KxmSmartPtr<mox::KxmBrepFace> pzF = st_BrepOf<mox::KxmBrepFace>(pzFace);
    KxmSmartPtr<mox::KxmBrepTSurface> pzT = st_BrepOf<mox::KxmBrepTSurface>(pzTo);
    if (pzF.IsNull() || pzT.IsNull())
        return AX_BREP_FAIL(acName, 41, "ax_RemoveFromList");
    // The curves are read before any list is touched, so a failure up to here leaves the face
    // where it was.
    std::vector<KxmSmartPtr<mox::KxmBrepTEdge>> vUvc;
    if (!st_FaceUvcs(pzFace, &vUvc))
        return AX_BREP_FAIL(acName, 41, "ax_GetFaceAllUvc");
    st_KeptIds zIds;
    zIds.Keep(pzFace);
    for (const KxmSmartPtr<mox::KxmBrepTEdge>& pzUvc : vUvc)
        zIds.Keep(st_HandleOf(pzUvc));
    AX_ELEMENT* pzFrom = st_HandleOf(pzF->GetTSurface());
    // Taken off first: a trimmed surface left without face goes back to
    // its scope, which keeps it until it is deleted.
    int fEmpty = 0;
    if (pzFrom != nullptr && ax_RemoveFromList(pzFace, AX_LIST_TSUR_FACE, &fEmpty) != 0)
        return AX_BREP_FAIL(acName, 41, "ax_RemoveFromList");
    if (ax_PushBack(pzFace, pzTo, AX_LIST_TSUR_FACE) != 0) {
        // The face returns to its former trimmed surface only if it has none now, which avoids
        // joining it to a second one.
        if (pzFrom != nullptr && pzF->GetTSurface().IsNull())
            ax_PushBack(pzFace, pzFrom, AX_LIST_TSUR_FACE);
        zIds.Restore();
        return AX_BREP_FAIL(acName, 43, "ax_PushBack");
    }
    for (const KxmSmartPtr<mox::KxmBrepTEdge>& pzUvc : vUvc)
        st_SetUvcTSur(pzUvc, pzT);
    // The move is complete at this point, so ids that can't be put back give a warning and the
    // result is still 0.
    if (!zIds.Restore())
        AX_BREP_WARN(acName, 0, "ax_setidx");
    return 0;
}

} // namespace vuq
