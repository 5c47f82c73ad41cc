// The rule of the removal and fill entries: an answer of 0 means the work
// is done; a run that fails, raises, or that the host stopped (the
// interrupt status aborted on the way out) is taken back, so that the
// model, its bodies and their attributes are as they were on entry.
//
// Each run of an entry makes a model undo point on entry (undo switched on
// for the run when it was off) and rolls the model back to it on failure.
// A run nested in another one (an entry that a driver calls) does so too:
// its failure is taken back on its own way out, even when the outer run
// gets over it, and the outer roll-back still goes back to the outer point,
// as it does past a step inside the run that takes back its own part with
// a KspUndoPoint of its own. Every roll-back runs without the host's
// interrupt (the rebuild of the bodies must not stop half-way); the
// interrupt status is the host's again afterwards, so a stopped run still
// reads as stopped. Where no undo point can be made (undo blocked while a
// processing log is open) the outermost run keeps a copy of its body
// instead and gives the body back from it in place (KspBodyCopyGuard): the
// body's handle and place stay, its elements come back under their ids as
// new records. Nested runs then take nothing back on their own: a restore
// would leave the handles that the runs around them hold stale. A nested
// failure left so makes the outermost run judge its body at the end: one
// with more free, over-used, same-way or wire edges, or more faces outside
// every shell, than on entry is no success (99, given back). Scopes
// whose callers find their handles again by id take a copy of their own
// (KspUndoScope::BeginOrKeepCopyOf).
//
// Single-threaded: the nesting depth and the model's undo are
// process-wide.
#ifndef KSP_AUTO_TAKE_BACK_RUN_H
#define KSP_AUTO_TAKE_BACK_RUN_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_access/element_access/geometry_topology/ax_FindNonFiniteGeometry.h"
#include "vuq_simplify/framework/sp_EdgeUseCensus.h"
#include "vuq_utility/ax_CheckInterrupt.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace mox {
class KxmOpMemento;
}
namespace vuq {
class KspBodyCopyGuard;
}

// The answer of a run that the host stopped.
enum : int { KSP_RC_STOPPED = 99 };

// The interrupt callback out and the status 0 while it lives; both as
// before afterwards.
class KspInterruptHold {
public:
    KspInterruptHold();
    KspInterruptHold(const KspInterruptHold&) = delete;
    KspInterruptHold& operator=(const KspInterruptHold&) = delete;
    ~KspInterruptHold();

private:
    KutInterruptCallbackOut m_zCallback;
    int m_iStatus = 0;
};

// Marks a run that takes its own changes back (with an undo point of its
// own), so that the entries it calls make none and take nothing back.
class KspOwnTakeBackMark {
public:
    KspOwnTakeBackMark();
    KspOwnTakeBackMark(const KspOwnTakeBackMark&) = delete;
    KspOwnTakeBackMark& operator=(const KspOwnTakeBackMark&) = delete;
    ~KspOwnTakeBackMark();
    // True inside a marked run.
    static bool IsInside();
};

// A model undo point for a scope, the one way back of the removal entries
// and of the steps inside them that take back their own part. Begin makes
// it (undo switched on for the scope when it was off); TakeBack takes the
// model back to it without the host's interrupt (the rebuild of the bodies
// must not stop half-way) and makes the body that was current at Begin
// current again; End, or leaving the scope, lets the point go (what changed
// since stays) and gives the undo switch back. A point inside another
// scope's point goes back to its own place only: the outer one still goes
// back to its own. The step after the point opens with an empty change,
// so that a deletion as its first change stays in it. While the point is
// held no older point is trimmed (whatever the level count), and the redo
// steps offered at Begin are set aside: a take-back gives them back and
// leaves the history as it was at Begin, a kept change lets them go.
class KspUndoPoint {
public:
    explicit KspUndoPoint(const char* acName) : m_acName(acName) {}
    KspUndoPoint(const KspUndoPoint&) = delete;
    KspUndoPoint& operator=(const KspUndoPoint&) = delete;
    ~KspUndoPoint() { End(); }
    // True when the point was made. Otherwise nothing changed, and no error
    // record is left: the failure is not the scope's.
    bool Begin();
    bool IsHeld() const { return m_pzPoint != nullptr; }
    // False when a step failed (logged).
    bool TakeBack();
    bool End();

private:
    // After the point: the step it begins holds nothing of the step before.
    bool OpenOwnStep();

    // Holds the manager's trimming and sets its redo steps aside.
    bool HoldHistory();
    // After a take-back: the steps the point made itself go, when nothing
    // was pending before it, so that the history is the one before.
    void DropOwnSteps();

    const char* m_acName;
    _AX_MODEL* m_pzModel = nullptr;
    mox::KxmOpMemento* m_pzPoint = nullptr;
    int m_bUndoEnabledBefore = 1;
    _AX_BODY* m_pzCurrentBefore = nullptr;
    // The undo manager holds its trimming and the redo steps for the point.
    bool m_bHolding = false;
    bool m_bTakenBack = false;
    // Nothing changed after the last point before this one, and the closed
    // steps then.
    bool m_bNothingPending = false;
    size_t m_nClosedBefore = 0;
};

// A step's own way back: Finish(true) keeps what changed since Begin, and
// Finish(false), or leaving the scope unfinished, takes the model back to
// the point. The current body is the caller's again afterwards. Handles of
// elements the scope deleted are stale after a roll-back; elements that
// stayed keep theirs.
class KspUndoScope {
public:
    explicit KspUndoScope(const char* acName);
    KspUndoScope(const KspUndoScope&) = delete;
    KspUndoScope& operator=(const KspUndoScope&) = delete;
    ~KspUndoScope();
    // True when the point was made; otherwise nothing may be tried.
    bool Begin() { return m_zPoint.Begin(); }
    // Begin, or where no point can be made (undo blocked) a copy of the
    // body, from which Finish(false) gives the body back in place
    // (KspBodyCopyGuard: every handle of its elements is stale then, and
    // is found again by id). True when either is held.
    bool BeginOrKeepCopyOf(_AX_BODY* pzBody);
    // False when a step of keeping or going back failed (logged).
    bool Finish(bool bKeep);
    // Keeps what changed so far and, when a point was held, takes a new
    // one: a later roll-back goes back to here. False when either failed.
    bool Restart();

private:
    const char* m_acName;
    KspUndoPoint m_zPoint;
    std::unique_ptr<vuq::KspBodyCopyGuard> m_pzCopy;
    _AX_BODY* m_pzCopyOf = nullptr;
    _AX_BODY* m_pzCurrent = nullptr;
    bool m_bFinished = false;
    bool m_bOk = true;
};

class KspAutoTakeBackRun {
public:
    explicit KspAutoTakeBackRun(const char* acName);
    KspAutoTakeBackRun(const KspAutoTakeBackRun&) = delete;
    KspAutoTakeBackRun& operator=(const KspAutoTakeBackRun&) = delete;
    // Takes the run back unless Finish kept it; after a roll-back the body
    // that was current on entry is current again.
    ~KspAutoTakeBackRun();
    // True for the outermost run (nested ones skip the entry checks).
    bool IsOuter() const { return m_bOuter; }
    // The run's answer: iRc, or KSP_RC_STOPPED (logged) for a stopped run
    // that answered 0, or 99 (logged) for an outermost run kept by a copy
    // whose body a nested failure left worse. The changes stay only for 0.
    int Finish(int iRc);
    // The outermost run without an undo point copies its body (may be
    // null: nothing to keep) before anything changes, so that a run taken
    // back gives it back from the copy. A copy that cannot be made is
    // logged and the run goes on without a way back.
    void KeepCopyOfBody(AX_ELEMENT* pzBody);

private:
    const char* m_acName;
    bool m_bOuter = false;
    bool m_bCounted = false;
    bool m_bKeep = false;
    KspUndoPoint m_zPoint;
    std::unique_ptr<vuq::KspBodyCopyGuard> m_pzCopy;
    _AX_BODY* m_pzCurrentBefore = nullptr;
    _AX_BODY* m_pzCopyOf = nullptr;
    SpEdgeUseCensus m_zUsesBefore;
    int m_nOutsideBefore = 0;
};

// The faces of a body that no shell uses.
int ksp_FacesOutsideShells(_AX_BODY* pzBody);

// The body of an element (an attribute, a face), null when it has none.
AX_ELEMENT* ksp_BodyOfElement(AX_ELEMENT* pzElement);

// Whether the body is one of the model's. An undo may have freed the record
// of a body it took away, so the handle is compared, never read.
bool ksp_IsBodyOfModel(_AX_MODEL* pzModel, _AX_BODY* pzBody);

// Handles held across a run taken back: one that is no longer an element of
// the body's list (a restore from a copy made its elements anew) is the
// element of the list with the id it had, viId[i]; it stays as it was when
// none has the id.
void ksp_FindAgainById(AX_ELEMENT* pzBody, int iList, const std::vector<int32_t>& viId, AX_ELEMENT** apzElement);
// The ids of the elements, -1 for one that has none.
std::vector<int32_t> ksp_IdsOf(int n, AX_ELEMENT* const* apzElement);

// The body's largest attribute id, 0 for a null body or one that cannot be
// read.
int32_t ksp_MaxAttributeId(AX_ELEMENT* pzBody);
// The vertex-surface gap and no-self-intersection marks made on the body
// after iMaxIdBefore: what the steps of a run cached and did not take away.
void ksp_DeleteWorkingMarksMadeAfter(AX_ELEMENT* pzBody, int32_t iMaxIdBefore, const char* acName);

// An entry's body under the rule: a body with geometry that is not finite
// is refused with iNonFiniteCode before anything changes (pzBody may be
// null: nothing to check), then fnRun() runs under a KspAutoTakeBackRun
// (which keeps a copy of the body where undo is blocked). A
// run that answers 0 leaves no working mark it made on the body. Nested
// runs skip the check: the outer one made it.
template <class F>
int ksp_RunOrTakeBack(const char* acName, AX_ELEMENT* pzBody, int iNonFiniteCode, F&& fnRun)
{
    KspAutoTakeBackRun zRun(acName);
    if (zRun.IsOuter() && pzBody != nullptr)
        if (const int iRc = ax_RefuseNonFiniteBody(acName, pzBody, iNonFiniteCode))
            return zRun.Finish(iRc);
    zRun.KeepCopyOfBody(pzBody);
    const int32_t iMaxAttrId = ksp_MaxAttributeId(pzBody);
    const int iRc = std::forward<F>(fnRun)();
    if (iRc == 0)
        ksp_DeleteWorkingMarksMadeAfter(pzBody, iMaxAttrId, acName);
    return zRun.Finish(iRc);
}

#endif
