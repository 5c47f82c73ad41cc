/*
 * Gives fillet faces that also carry a corner mark a second examination, then settles what it left
 * open. RecalcCorner removes the marks, records the face ids in m_viFaceId and runs the corner and
 * fillet checks. The destructor hands the same ids to RestoreOneFace, which makes a face a corner
 * again only if it still exists, is no corner by now and is still a fillet face. The ids are the
 * sole link between the two phases, and the body has to stay alive until the guard ends.
 */
#include "vuq_simplify/fillet_recognition/fillets/KspAutoRestoreRecheckFilletCorner.h"

#include "vuq_simplify/fillet_intersection/sp_RemoveIntCrvRelatedToFilletFace.h"
#include "vuq_simplify/fillet_recognition/fillets/sp_CheckFilletCorner.h"
#include "vuq_simplify/fillet_recognition/fillets/sp_CheckFilletCornerInBodyFinal2.h"
#include "vuq_simplify/fillet_recognition/fillets/sp_CheckFilletInBody.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_CreateFeatureAttr.h"
#include "vuq_simplify/fillet_recognition/fillets/sp_EliminateFilletFaceFromFillet.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_GetRelatedFeatureAttr.h"
#include "vuq_simplify/framework/sp_SimplifySettings.h"

#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_element/brep_edit/face_geometry/ax_SearchElementById.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_list/KliListType.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_utility/base/KxuGuard.h"
#include "nurbs/zb/er_stack.h"

namespace vuq {

namespace {

const char* const s_acRecalc = "KspAutoRestoreRecheckFilletCorner::RecalcCorner";
const char* const s_acRestore = "KspAutoRestoreRecheckFilletCorner::~KspAutoRestoreRecheckFilletCorner";

// The cast goes through the record head and checks nothing, so the element passed in must really
// be a body.
_AX_BODY* st_Body(AX_ELEMENT* pz)
{
    return static_cast<_AX_BODY*>(static_cast<AX_RECORD_HEAD*>(pz));
}

} // namespace

KspAutoRestoreRecheckFilletCorner::KspAutoRestoreRecheckFilletCorner(AX_ELEMENT* pzBody, double dTol,
                                                                     double dMaxRadius, double dAngleTol)
    : m_pzBody(pzBody), m_dTol(dTol), m_dMaxRadius(dMaxRadius), m_dAngleTol(dAngleTol)
{
}

// Ids are appended, so a second call may remember a face twice. That does no harm: the second
// restore finds the corner made by the first.
void KspAutoRestoreRecheckFilletCorner::RecalcCorner()
{
    KXU_GUARD(s_acRecalc, [&] {
        int nFace = 0;
        AX_ELEMENT** apzFace = nullptr;
        KXU_CALL(s_acRecalc, "ax_GetAllElement", ax_GetAllElement(m_pzBody, AX_LIST_BODY_FACE, &nFace, &apzFace));
        std::vector<AX_ELEMENT*> vpzFace;
        if (apzFace != nullptr && nFace > 0)
            vpzFace.assign(apzFace, apzFace + nFace);
        void* pv = apzFace;
        ax_free(&pv);

        std::vector<AX_ELEMENT*> vpzStripped;
        for (AX_ELEMENT* pzFace : vpzFace) {
            AX_ELEMENT* pzFilletFace = nullptr;
            KXU_CALL(s_acRecalc, "sp_GetRelatedFilletFaceAttr2",
                     sp_GetRelatedFilletFaceAttr2(pzFace, 1, &pzFilletFace));
            // Only a face with both attributes is taken; a corner that is no fillet face keeps its
            // mark.
            if (pzFilletFace == nullptr)
                continue;
            AX_ELEMENT* pzCorner = nullptr;
            KXU_CALL(s_acRecalc, "sp_GetRelatedFilletCornerAttr", sp_GetRelatedFilletCornerAttr(pzFace, &pzCorner));
            if (pzCorner == nullptr)
                continue;
            int32_t iId = 0;
            // The id is read before the mark goes: if this call fails, the face is still a corner
            // and needs no restoring.
            KXU_CALL(s_acRecalc, "ax_getidx", ax_getidx(pzFace, &iId));
            KXU_CALL(s_acRecalc, "ax_delatr", ax_delatr(&pzCorner));
            // Remembered as soon as stripped, so that the destructor puts
            // back what a later failure leaves.
            m_viFaceId.push_back(iId);
            vpzStripped.push_back(pzFace);
        }
        // No face qualified, so the body-wide checks below are skipped too.
        if (vpzStripped.empty())
            return;
        // Checking starts after the last mark is gone, so that the first check does not see old
        // marks on the other remembered faces. A failed check is merely logged and bCorner is not
        // read: the outcome is judged later from the attributes on the face.
        for (AX_ELEMENT* pzFace : vpzStripped) {
            int bCorner = 0;
            if (sp_CheckFilletCorner(pzFace, m_dTol, m_dMaxRadius, m_dAngleTol, 0, 1, &bCorner) != 0)
                ax_Warn(s_acRecalc, 0, "sp_CheckFilletCorner");
        }
        KXU_CALL(s_acRecalc, "sp_CheckFilletInBody", sp_CheckFilletInBody(m_pzBody, m_dAngleTol));
        if (sp_GetSwitchToCheckFilletConnection() != 0) {
            std::vector<AX_ELEMENT*> vpzLive;
            // Looked up by id, as the pointers in vpzStripped may be stale if a check removed a
            // face. A failed search is expected here, so its errors are dropped: with 2 entries on
            // the stack before and 3 after, erClearTo(2) leaves the earlier 2.
            for (const int32_t iId : m_viFaceId) {
                AX_ELEMENT* pzFace = nullptr;
                int32_t nKeep = 0;
                erGetNum(&nKeep);
                if (ax_SearchElementByIdInBody(st_Body(m_pzBody), AX_TYPE_FACE, iId, &pzFace) == 0 && pzFace != nullptr)
                    vpzLive.push_back(pzFace);
                else
                    erClearTo(nKeep);
            }
            KXU_CALL(s_acRecalc, "sp_CheckFilletCornerInBodyFinal2",
                     sp_CheckFilletCornerInBodyFinal2(m_pzBody, m_dTol, m_dMaxRadius, m_dAngleTol,
                                                      static_cast<int>(vpzLive.size()), vpzLive.data()));
            KXU_CALL(s_acRecalc, "sp_CheckFilletInBody", sp_CheckFilletInBody(m_pzBody, m_dAngleTol));
        }
    });
}

// Reads first, changes last, and the logged number tells how far it got: 11 and 12 mean the face
// was not touched, 21 that creating the corner failed, 22 that the corner was made but taking the
// face out of its fillet failed, 23 that only removing the intersection curves failed.
void KspAutoRestoreRecheckFilletCorner::RestoreOneFace(int32_t iId)
{
    AX_ELEMENT* pzFace = nullptr;
    int32_t nKeep = 0;
    erGetNum(&nKeep);
    if (ax_SearchElementByIdInBody(st_Body(m_pzBody), AX_TYPE_FACE, iId, &pzFace) != 0 || pzFace == nullptr) {
        // Gone during the scope: nothing to put back.
        erClearTo(nKeep);
        return;
    }
    AX_ELEMENT* pzCorner = nullptr;
    if (sp_GetRelatedFilletCornerAttr(pzFace, &pzCorner) != 0) {
        ax_Warn(s_acRestore, 11, "sp_GetRelatedFilletCornerAttr");
        return;
    }
    if (pzCorner != nullptr)
        return;
    AX_ELEMENT* pzFilletFace = nullptr;
    if (sp_GetRelatedFilletFaceAttr(pzFace, &pzFilletFace) != 0) {
        ax_Warn(s_acRestore, 12, "sp_GetRelatedFilletFaceAttr");
        return;
    }
    if (pzFilletFace == nullptr)
        return;
    if (sp_CreateFilletCornerAttr(pzFace, &pzCorner) != 0) {
        ax_Warn(s_acRestore, 21, "sp_CreateFilletCornerAttr");
        return;
    }
    // Takes the face out of its fillet but must leave the fillet face attribute usable, as the
    // next call still needs it.
    if (sp_EliminateFilletFaceFromFillet(m_dAngleTol, pzFilletFace) != 0) {
        ax_Warn(s_acRestore, 22, "sp_EliminateFilletFaceFromFillet");
        return;
    }
    if (sp_RemoveIntCrvRelatedToFilletFace(pzFilletFace) != 0)
        ax_Warn(s_acRestore, 23, "sp_RemoveIntCrvRelatedToFilletFace");
}

KspAutoRestoreRecheckFilletCorner::~KspAutoRestoreRecheckFilletCorner()
{
    // One face that throws does not keep the others from being restored.
    for (const int32_t iId : m_viFaceId) {
        try {
            RestoreOneFace(iId);
        } catch (...) {
            ax_Warn(s_acRestore, 99, "unknown exception");
        }
    }
    m_viFaceId.clear();
}

} // namespace vuq
