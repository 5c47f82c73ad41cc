#include "vuq_simplify/framework/KspAutoTakeBackRun.h"

#include "mox_model/archive/KxmOperationMementoDeque.h"
#include "mox_model/archive/KxmUndoManager.h"
#include "mox_model/object/KxmModelSession.h"
#include "mox_utility/base/KxuGuard.h"
#include "nurbs/zb/er_stack.h"
#include "vuq_access/element_access/body_model/ax_Raise.h"
#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_element/brep_edit/body_marks/ax_MarkFaceWithoutSelfIntersection.h"
#include "vuq_element/brep_edit/create_delete/ax_VertexSurfGap.h"
#include "vuq_element/brep_edit/create_delete/ax_GetElementBody.h"
#include "vuq_element/element_ops/assembly_compare/ax_UndoModel.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_simplify/framework/KspBodyCopyGuard.h"
#include "vuq_simplify/framework/sp_DeleteMarksMadeAfter.h"
#include "vuq_utility/ax_ErrorUtil.h"
#include "vuq_utility/ax_Memory.h"

#include <algorithm>
#include <climits>
#include <set>

namespace {

int s_nMarked = 0;
int s_nRun = 0;
// A nested run failed where nothing could take it back.
bool s_bKeptNestedFailure = false;
const int ST_FORCE = 1;
const int ST_FAILED = 1;
// The answer of a run kept by a copy whose body a nested failure left worse.
const int ST_LEFT_WORSE = 99;
// Releases that closing a step brings about may bring about more.
const int ST_CLOSING_ROUNDS = 4;

// Copies the body where no undo point can be had; no copy if it cannot be
// made. `zBefore` notes what the copy is to be judged against.
template <typename Before>
void st_MakeBodyCopy(const char* acName, _AX_BODY* pzBody, std::unique_ptr<vuq::KspBodyCopyGuard>& pzCopy,
                     _AX_BODY*& pzCopyOf, Before zBefore)
{
    KspInterruptHold zHold;
    KXU_GUARD_RC(acName, ST_FAILED, [&] {
        zBefore();
        pzCopy.reset(new vuq::KspBodyCopyGuard(pzBody));
        pzCopyOf = pzBody;
        return 0;
    });
}

// Drops the copy, giving the body back from it unless the run is kept.
void st_EndBodyCopy(std::unique_ptr<vuq::KspBodyCopyGuard>& pzCopy, bool bKeep)
{
    // The rebuild must not stop half-way.
    KspInterruptHold zHold;
    if (bKeep)
        pzCopy->Keep();
    pzCopy.reset();
}

// The undo manager of the model, or null.
mox::KxmUndoManager* st_UndoManagerOf(const _AX_MODEL* pzModel)
{
    mox::KxmModelSessionPtr pzSession;
    if (pzModel == nullptr || ax_GetModelQox3Model(pzModel, &pzSession) != 0 || pzSession.IsNull())
        return nullptr;
    return pzSession->GetUndoManager();
}

// Whether anything changed since the point: a step closed after it, or a
// record other than the marker that opened the step after it.
bool st_ChangedSince(const _AX_MODEL* pzModel, const mox::KxmOpMemento* pzPoint)
{
    const mox::KxmUndoManager* pUndo = st_UndoManagerOf(pzModel);
    if (pUndo == nullptr || pUndo->GetUndoDeque()->GetLast() != pzPoint)
        return true;
    const mox::KxmOpMemento* pOpen = pUndo->GetUndoDeque()->FindOpenMemento();
    if (pOpen == nullptr)
        return false;
    for (const mox::KxmOpMementoRecord& rRecord : pOpen->GetRecords())
        if (rRecord.m_iKind != mox::KXM_MEMENTO_MARKER)
            return true;
    return false;
}

}  // namespace

KspInterruptHold::KspInterruptHold() : m_iStatus(ax_GetInterruptStatus())
{
    ax_SetInterruptStatus(0);
}

KspInterruptHold::~KspInterruptHold()
{
    ax_SetInterruptStatus(m_iStatus);
}

KspOwnTakeBackMark::KspOwnTakeBackMark()
{
    ++s_nMarked;
}

KspOwnTakeBackMark::~KspOwnTakeBackMark()
{
    --s_nMarked;
}

bool KspOwnTakeBackMark::IsInside()
{
    return s_nMarked > 0;
}

bool KspUndoPoint::Begin()
{
    if (m_pzPoint != nullptr)
        return true;
    m_pzModel = ax_GetModel();
    ax_GetCurrentBody(&m_pzCurrentBefore);
    int32_t nRecord = 0;
    erGetNum(&nRecord);
    m_bUndoEnabledBefore = 1;
    m_bTakenBack = false;
    if (m_pzModel == nullptr || ax_IsModelUndoEnabled(m_pzModel, &m_bUndoEnabledBefore, nullptr) != 0) {
        m_bUndoEnabledBefore = 1;
    } else if (m_bUndoEnabledBefore == 0 && ax_SetModelUndoEnabled(m_pzModel, 1, INT_MAX) != 0) {
        m_bUndoEnabledBefore = 1;
    } else if (!HoldHistory()) {
        End();
    } else if (ax_AddModelUndoPoint2(m_pzModel, ST_FORCE, &m_pzPoint) != 0 || m_pzPoint == nullptr) {
        m_pzPoint = nullptr;
        End();
    } else if (!OpenOwnStep()) {
        End();
    }
    if (m_pzPoint == nullptr)
        erClearTo(nRecord);
    return m_pzPoint != nullptr;
}

// The manager keeps every point while ours is held (a point trimmed away
// would leave the run's first steps out of its take-back, and an undo that
// brings back what the run made and deleted), and sets the redo steps
// aside: the points the run makes would let them go.
bool KspUndoPoint::HoldHistory()
{
    int bChanged = 0;
    if (ax_IsModelChangedAfterLastUndoPoint(m_pzModel, &bChanged) != 0)
        return false;
    return KXU_GUARD_RC(m_acName, ST_FAILED, [&] {
               mox::KxmUndoManager* pUndo = st_UndoManagerOf(m_pzModel);
               if (pUndo == nullptr)
                   return ST_FAILED;
               m_bNothingPending = bChanged == 0;
               m_nClosedBefore = pUndo->GetUndoDeque()->GetClosedCount();
               pUndo->HoldTrimming(true);
               m_bHolding = true;
               pUndo->SetRedoAside();
               return 0;
           }) == 0;
}

void KspUndoPoint::DropOwnSteps()
{
    if (!m_bNothingPending)
        return;
    KXU_GUARD_CLEAR(m_acName, "KspUndoPoint::DropOwnSteps", [&] {
        mox::KxmUndoManager* pUndo = st_UndoManagerOf(m_pzModel);
        if (pUndo == nullptr)
            return;
        mox::KxmOpMementoDeque* pDeque = pUndo->GetUndoDeque();
        // What is left open holds the markers of our step only.
        if (const mox::KxmOpMemento* pOpen = pDeque->FindOpenMemento()) {
            for (const mox::KxmOpMementoRecord& rRecord : pOpen->GetRecords())
                if (rRecord.m_iKind != mox::KXM_MEMENTO_MARKER)
                    return;
            pDeque->CloseOpenMemento();
        }
        if (pDeque->GetClosedCount() < m_nClosedBefore)
            return;
        while (pDeque->GetClosedCount() > m_nClosedBefore)
            pDeque->PopBack();
        m_pzPoint = nullptr;
    });
}

// A step whose first record is a release belongs to the step before it, and
// undoing it undoes that one too. Closing the caller's step may let go of
// objects (redo steps, kept states), and those releases open the next step:
// they are closed into a point of their own, merged with ours at once, until
// nothing opens after the point. The scope's step then opens with a marker,
// so that a deletion that comes first is the scope's own.
bool KspUndoPoint::OpenOwnStep()
{
    for (int iRound = 0; iRound < ST_CLOSING_ROUNDS; ++iRound) {
        int bChanged = 0;
        if (ax_IsModelChangedAfterLastUndoPoint(m_pzModel, &bChanged) != 0)
            return false;
        if (bChanged == 0)
            break;
        AX_UNDO_POINT pzNext = nullptr;
        if (ax_AddModelUndoPoint2(m_pzModel, 0, &pzNext) != 0 || pzNext == nullptr)
            return false;
        if (ax_RemoveModelUndoPoint(m_pzModel, 0, m_pzPoint) != 0) {
            m_pzPoint = pzNext;
            return false;
        }
        m_pzPoint = pzNext;
    }
    return KXU_GUARD_RC(m_acName, ST_FAILED, [&] {
               mox::KxmUndoManager* pUndo = st_UndoManagerOf(m_pzModel);
               if (pUndo == nullptr)
                   return ST_FAILED;
               pUndo->AddEmptyChange();
               return 0;
           }) == 0;
}

bool KspUndoPoint::TakeBack()
{
    if (m_pzPoint == nullptr)
        return false;
    KspInterruptHold zHold;
    bool bOk = true;
    // Undo goes back to the last point: with no change since ours it would
    // take back what came before it. With only the marker that opened our
    // step it would change nothing, but rebuild the bodies' records.
    int bChanged = 0;
    if (const int iRc = ax_IsModelChangedAfterLastUndoPoint(m_pzModel, &bChanged)) {
        ax_Warn(m_acName, iRc, "ax_IsModelChangedAfterLastUndoPoint");
        bOk = false;
    } else if (bChanged != 0 && st_ChangedSince(m_pzModel, m_pzPoint)) {
        if (const int iRc = ax_UndoModel(m_pzModel, 0)) {
            ax_Warn(m_acName, iRc, "ax_UndoModel");
            bOk = false;
        }
    }
    // The redo of what was taken back is none of the history: at End what
    // was offered before takes its place.
    if (bOk) {
        m_bTakenBack = true;
        DropOwnSteps();
    }
    // An undo may retire the record of a body it took away.
    if (ksp_IsBodyOfModel(m_pzModel, m_pzCurrentBefore))
        if (const int iRc = ax_SetCurrentBody(m_pzCurrentBefore)) {
            ax_Warn(m_acName, iRc, "ax_SetCurrentBody");
            bOk = false;
        }
    return bOk;
}

bool KspUndoPoint::End()
{
    KspInterruptHold zHold;
    bool bOk = true;
    if (m_pzPoint != nullptr)
        if (const int iRc = ax_RemoveModelUndoPoint(m_pzModel, ST_FORCE, m_pzPoint)) {
            ax_Warn(m_acName, iRc, "ax_RemoveModelUndoPoint");
            bOk = false;
        }
    m_pzPoint = nullptr;
    if (m_bHolding) {
        m_bHolding = false;
        KXU_GUARD_CLEAR(m_acName, "KxmUndoManager::EndRedoAside", [&] {
            if (mox::KxmUndoManager* pUndo = st_UndoManagerOf(m_pzModel)) {
                pUndo->EndRedoAside(m_bTakenBack);
                pUndo->HoldTrimming(false);
            }
        });
    }
    m_bTakenBack = false;
    if (m_bUndoEnabledBefore == 0) {
        if (const int iRc = ax_SetModelUndoEnabled(m_pzModel, 0, 0)) {
            ax_Warn(m_acName, iRc, "ax_SetModelUndoEnabled");
            bOk = false;
        }
        m_bUndoEnabledBefore = 1;
    }
    return bOk;
}

KspUndoScope::KspUndoScope(const char* acName) : m_acName(acName), m_zPoint(acName)
{
    ax_GetCurrentBody(&m_pzCurrent);
}

KspUndoScope::~KspUndoScope()
{
    Finish(false);
}

bool KspUndoScope::BeginOrKeepCopyOf(_AX_BODY* pzBody)
{
    if (Begin() || m_pzCopy != nullptr)
        return true;
    if (!ksp_IsBodyOfModel(ax_GetModel(), pzBody))
        return false;
    st_MakeBodyCopy(m_acName, pzBody, m_pzCopy, m_pzCopyOf, [] {});
    return m_pzCopy != nullptr;
}

bool KspUndoScope::Finish(bool bKeep)
{
    if (m_bFinished)
        return m_bOk;
    m_bFinished = true;
    if (!bKeep && m_zPoint.IsHeld() && !m_zPoint.TakeBack())
        m_bOk = false;
    if (!m_zPoint.End())
        m_bOk = false;
    if (m_pzCopy != nullptr)
        st_EndBodyCopy(m_pzCopy, bKeep);
    // An undo may retire the record of a body it took away.
    if (ksp_IsBodyOfModel(ax_GetModel(), m_pzCurrent))
        if (const int iRc = ax_SetCurrentBody(m_pzCurrent)) {
            ax_Warn(m_acName, iRc, "ax_SetCurrentBody");
            m_bOk = false;
        }
    return m_bOk;
}

bool KspUndoScope::Restart()
{
    const bool bHadPoint = m_zPoint.IsHeld();
    _AX_BODY* const pzCopyOf = m_pzCopy != nullptr ? m_pzCopyOf : nullptr;
    const bool bKept = Finish(true);
    m_bFinished = false;
    m_bOk = true;
    if (!bKept)
        return false;
    if (pzCopyOf != nullptr)
        return BeginOrKeepCopyOf(pzCopyOf);
    return !bHadPoint || Begin();
}

KspAutoTakeBackRun::KspAutoTakeBackRun(const char* acName) : m_acName(acName), m_zPoint(acName)
{
    // Inside a run that takes back its own changes nothing is done here.
    if (KspOwnTakeBackMark::IsInside())
        return;
    m_bOuter = s_nRun == 0;
    if (m_bOuter)
        s_bKeptNestedFailure = false;
    ++s_nRun;
    m_bCounted = true;
    // A nested run holds a point of its own, so that its failure is taken
    // back on its own way out; the outer run's point stays where it was.
    // Without a point (undo blocked, a body the undo cannot follow) the
    // outermost run keeps a copy of its body (KeepCopyOfBody).
    m_zPoint.Begin();
}

KspAutoTakeBackRun::~KspAutoTakeBackRun()
{
    if (!m_bCounted)
        return;
    --s_nRun;
    if (m_pzCopy != nullptr) {
        st_EndBodyCopy(m_pzCopy, m_bKeep);
        if (!m_bKeep && ksp_IsBodyOfModel(ax_GetModel(), m_pzCurrentBefore))
            if (const int iRc = ax_SetCurrentBody(m_pzCurrentBefore))
                ax_Warn(m_acName, iRc, "ax_SetCurrentBody");
    }
    if (!m_zPoint.IsHeld()) {
        if (!m_bOuter && !m_bKeep)
            s_bKeptNestedFailure = true;
        return;
    }
    if (!m_bKeep)
        m_zPoint.TakeBack();
    m_zPoint.End();
}

int KspAutoTakeBackRun::Finish(int iRc)
{
    // A poll answered 1 counts as well as an abort: the host asked to stop.
    if (iRc == 0 && ax_GetInterruptStatus() != 0) {
        ax_ErrorPush(m_acName, KSP_RC_STOPPED, "interrupted", __FILE__, __LINE__);
        iRc = KSP_RC_STOPPED;
    }
    if (iRc == 0 && m_bOuter && m_pzCopy != nullptr && s_bKeptNestedFailure) {
        const int iJudged = KXU_GUARD_RC(m_acName, ST_FAILED, [&] {
            const SpEdgeUseCensus zUses = sp_CountEdgeUses(reinterpret_cast<AX_ELEMENT*>(m_pzCopyOf));
            return zUses.NoWorseThan(m_zUsesBefore) && ksp_FacesOutsideShells(m_pzCopyOf) <= m_nOutsideBefore
                       ? 0
                       : ST_FAILED;
        });
        if (iJudged != 0) {
            ax_ErrorPush(m_acName, ST_LEFT_WORSE, "a failed step was left in the body", __FILE__, __LINE__);
            iRc = ST_LEFT_WORSE;
        }
    }
    m_bKeep = iRc == 0;
    return iRc;
}

void KspAutoTakeBackRun::KeepCopyOfBody(AX_ELEMENT* pzBody)
{
    _AX_BODY* const pzAsBody = reinterpret_cast<_AX_BODY*>(pzBody);
    if (!m_bOuter || m_zPoint.IsHeld() || m_pzCopy != nullptr || !ksp_IsBodyOfModel(ax_GetModel(), pzAsBody))
        return;
    if (ax_GetCurrentBody(&m_pzCurrentBefore) != 0)
        m_pzCurrentBefore = nullptr;
    st_MakeBodyCopy(m_acName, pzAsBody, m_pzCopy, m_pzCopyOf, [&] {
        m_zUsesBefore = sp_CountEdgeUses(pzBody);
        m_nOutsideBefore = ksp_FacesOutsideShells(pzAsBody);
    });
}

int ksp_FacesOutsideShells(_AX_BODY* pzBody)
{
    int nFace = 0;
    AX_ELEMENT** apzFace = nullptr;
    if (ax_GetAllElement(reinterpret_cast<AX_ELEMENT*>(pzBody), AX_LIST_BODY_FACE, &nFace, &apzFace) != 0)
        AX_RAISE("ax_GetAllElement");
    int n = 0;
    for (int i = 0; i < nFace; ++i) {
        int nUse = 0;
        if (ax_GetAllElement(apzFace[i], AX_LIST_FACE_TFACE, &nUse, nullptr) != 0) {
            void* pv = apzFace;
            ax_free(&pv);
            AX_RAISE("ax_GetAllElement");
        }
        if (nUse == 0)
            ++n;
    }
    void* pv = apzFace;
    ax_free(&pv);
    return n;
}

bool ksp_IsBodyOfModel(_AX_MODEL* pzModel, _AX_BODY* pzBody)
{
    if (pzModel == nullptr || pzBody == nullptr)
        return false;
    int nBody = 0;
    AX_ELEMENT** apzBody = nullptr;
    if (ax_GetModelAllBody(pzModel, &nBody, &apzBody) != 0) {
        erClear();
        return false;
    }
    const bool bFound =
        std::find(apzBody, apzBody + nBody, reinterpret_cast<AX_ELEMENT*>(pzBody)) != apzBody + nBody;
    void* pv = apzBody;
    ax_free(&pv);
    return bFound;
}

AX_ELEMENT* ksp_BodyOfElement(AX_ELEMENT* pzElement)
{
    _AX_BODY* pzBody = nullptr;
    if (pzElement == nullptr || ax_GetElementBody(pzElement, &pzBody) != 0) {
        // The entry itself reports what is wrong with its element.
        erClear();
        return nullptr;
    }
    return reinterpret_cast<AX_ELEMENT*>(pzBody);
}

std::vector<int32_t> ksp_IdsOf(int n, AX_ELEMENT* const* apzElement)
{
    int32_t nRecord = 0;
    erGetNum(&nRecord);
    std::vector<int32_t> viId(n > 0 ? n : 0, -1);
    for (size_t i = 0; i < viId.size(); ++i)
        if (apzElement[i] == nullptr || ax_getidx(apzElement[i], &viId[i]) != 0)
            viId[i] = -1;
    erClearTo(nRecord);
    return viId;
}

void ksp_FindAgainById(AX_ELEMENT* pzBody, int iList, const std::vector<int32_t>& viId, AX_ELEMENT** apzElement)
{
    if (!ksp_IsBodyOfModel(ax_GetModel(), reinterpret_cast<_AX_BODY*>(pzBody)))
        return;
    int32_t nRecord = 0;
    erGetNum(&nRecord);
    int n = 0;
    AX_ELEMENT** apz = nullptr;
    if (ax_GetAllElement(pzBody, iList, &n, &apz) != 0) {
        erClearTo(nRecord);
        return;
    }
    const std::set<AX_ELEMENT*> setLive(apz, apz + n);
    void* pv = apz;
    ax_free(&pv);
    // A stale handle is compared, never read; a new record may have taken
    // its place, so a live one is kept only under its former id.
    for (size_t i = 0; i < viId.size(); ++i) {
        int32_t iId = -1;
        if (setLive.count(apzElement[i]) != 0 && ax_getidx(apzElement[i], &iId) == 0 && iId == viId[i])
            continue;
        AX_ELEMENT* pzFound = nullptr;
        if (viId[i] >= 0 && ax_FindElementById(pzBody, iList, viId[i], &pzFound) == 0 && pzFound != nullptr)
            apzElement[i] = pzFound;
    }
    erClearTo(nRecord);
}

int32_t ksp_MaxAttributeId(AX_ELEMENT* pzBody)
{
    _AX_BODY* const pzAsBody = reinterpret_cast<_AX_BODY*>(pzBody);
    int32_t iMax = 0;
    if (!ksp_IsBodyOfModel(ax_GetModel(), pzAsBody))
        return 0;
    if (ax_GetBodyMaxElementIndex(pzAsBody, AX_TYPE_ATTRIBUTE, &iMax) != 0) {
        erClear();
        return 0;
    }
    return iMax;
}

void ksp_DeleteWorkingMarksMadeAfter(AX_ELEMENT* pzBody, int32_t iMaxIdBefore, const char* acName)
{
    _AX_BODY* const pzAsBody = reinterpret_cast<_AX_BODY*>(pzBody);
    if (!ksp_IsBodyOfModel(ax_GetModel(), pzAsBody))
        return;
    sp_DeleteMarksMadeAfter(pzAsBody, iMaxIdBefore, {AX_ATTR_TYPE_VERTEX_SURF_GAP, AX_ATTR_TYPE_NO_SELF_INT_LEVEL},
                            acName);
}
