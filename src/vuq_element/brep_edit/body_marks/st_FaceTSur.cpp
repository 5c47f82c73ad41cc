/*
 * Moves a face from one trimmed surface to another together with its uv-curves, and supplies the
 * smaller steps around that. st_MoveFaceToTSur gathers the uv-curves and ids before it changes
 * anything, then relinks the face, then the uv-curves, and last puts back the ids that changed. It
 * does not delete the former trimmed surface; st_DiscardTSur is a separate call for that.
 */
#include "vuq_element/brep_edit/body_marks/st_FaceTSur.h"

#include "vuq_access/element_access/geometry_topology/ax_SetFaceData.h"
#include "vuq_access/model_data/ax_setidx.h"
#include "vuq_element/brep_edit/body_marks/ax_deltsr.h"
#include "vuq_element/brep_edit/create_delete/st_BrepEdit.h"
#include "vuq_element/brep_edit/body_marks/st_BrepWalk.h"

#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ListAccess.h"

#include "mox_model/brep/KxmBrepEdge.h"
#include "mox_model/brep/KxmBrepVertex.h"

#include <utility>

using mox::KxmSmartPtr;

namespace vuq {

namespace {

// Joining a trimmed surface's face ring can number the face and its
// uv-curves anew from the comp rep's counter; the ids are put back.
class st_KeptIds {
public:
    // Null handles are passed over, so the open end of an edge can be given without a check. An
    // element given twice, such as a vertex shared by two edges, does no harm: the second entry
    // finds its id already restored.
    void Keep(AX_ELEMENT* pzElement)
    {
        int32_t iId = 0;
        if (pzElement != nullptr && ax_getidx(pzElement, &iId) == 0)
            m_vzId.emplace_back(pzElement, iId);
    }
    // Writes only the ids that differ now, and stops at the first that cannot be read or set.
    bool Restore() const
    {
        for (const auto& zId : m_vzId) {
            int32_t iNow = 0;
            if (ax_getidx(zId.first, &iNow) != 0)
                return false;
            if (iNow != zId.second && ax_setidx(zId.first, zId.second) != 0)
                return false;
        }
        return true;
    }

private:
    // Plain handles, so the elements have to stay alive until Restore has run.
    std::vector<std::pair<AX_ELEMENT*, int32_t>> m_vzId;
};

} // namespace

// There is no return code, so a failed deletion shows only as a warning in the log.
void st_DiscardTSur(AX_ELEMENT* pzTSur)
{
    if (pzTSur != nullptr && ax_deltsr(pzTSur) != 0)
        ax_Warn("st_DiscardTSur", 0, "ax_deltsr");
}

void st_SetUvcTSur(const KxmSmartPtr<mox::KxmBrepTEdge>& pzUvc, const KxmSmartPtr<mox::KxmBrepTSurface>& pzTSur)
{
    KxmSmartPtr<mox::KxmBrepTSurface> pzOld = pzUvc->GetTSurface();
    if (pzOld == pzTSur)
        return;
    // The old surface is asked first, because it may not list this uv-curve.
    if (!pzOld.IsNull() && pzOld->IsSetTEdgeForVuqInternalUse(pzUvc))
        pzOld->RemoveTEdgeForVuqInternalUse(pzUvc);
    // A null target leaves the uv-curve detached from its old surface.
    if (!pzTSur.IsNull())
        pzTSur->AddTEdgeForVuqInternalUse(pzUvc);
}

// Gathers the uv-curves loop by loop. After false the vector may hold just a part of them and
// should not be used.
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
        return ax_Fail(acName, 41, "ax_RemoveFromList");
    std::vector<KxmSmartPtr<mox::KxmBrepTEdge>> vUvc;
    if (!st_FaceUvcs(pzFace, &vUvc))
        return ax_Fail(acName, 41, "ax_GetFaceAllUvc");
    st_KeptIds zIds;
    zIds.Keep(pzFace);
    std::vector<AX_ELEMENT*> vLoop;
    if (st_ListOf(pzFace, AX_LIST_FACE_LOOP, &vLoop))
        for (AX_ELEMENT* pzLoop : vLoop)
            zIds.Keep(pzLoop);
    for (const KxmSmartPtr<mox::KxmBrepTEdge>& pzUvc : vUvc) {
        zIds.Keep(st_HandleOf(pzUvc));
        // Ids are kept for the edges and their end vertices as well, not just for the face, its
        // loops and its uv-curves.
        if (KxmSmartPtr<mox::KxmBrepEdge> pzEdge = pzUvc->GetEdge()) {
            zIds.Keep(st_HandleOf(pzEdge));
            zIds.Keep(st_HandleOf(pzEdge->GetStartVertex()));
            zIds.Keep(st_HandleOf(pzEdge->GetEndVertex()));
        }
    }
    // Read before the face is taken off, since afterwards the face no longer tells where it came
    // from. It is null for a face on no trimmed surface, which then skips the removal.
    AX_ELEMENT* pzFrom = st_HandleOf(pzF->GetTSurface());
    // Taken off first: a trimmed surface left without face goes back to
    // its scope, which keeps it until it is deleted.
    int fEmpty = 0;
    if (pzFrom != nullptr && ax_RemoveFromList(pzFace, AX_LIST_TSUR_FACE, &fEmpty) != 0)
        return ax_Fail(acName, 41, "ax_RemoveFromList");
    if (ax_PushBack(pzFace, pzTo, AX_LIST_TSUR_FACE) != 0) {
        // The way back: the face returns to its former surface if it is on none now. The uv-curves
        // are relinked further down, so they need no undoing here.
        if (pzFrom != nullptr && pzF->GetTSurface().IsNull())
            ax_PushBack(pzFace, pzFrom, AX_LIST_TSUR_FACE);
        zIds.Restore();
        return ax_Fail(acName, 43, "ax_PushBack");
    }
    // A uv-curve that is already on the new surface is left as it is.
    for (const KxmSmartPtr<mox::KxmBrepTEdge>& pzUvc : vUvc)
        st_SetUvcTSur(pzUvc, pzT);
    // The move is complete by now, so an id that cannot be put back gives a warning and not a
    // failure.
    if (!zIds.Restore())
        ax_Warn(acName, 0, "ax_setidx");
    // The face lies on other geometry now.
    ax_IncrementFaceModification(pzFace);
    return 0;
}

} // namespace vuq
