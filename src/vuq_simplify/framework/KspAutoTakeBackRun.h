// The rule of the removal and fill entries: an answer of 0 means the work
// is done; a run that fails, raises, or that the host stopped (the
// interrupt status aborted on the way out) is taken back, so that the
// model, its bodies and their attributes are as they were on entry.
//
// The outermost run of an entry makes a model undo point on entry (undo
// switched on for the run when it was off) and rolls the model back to it
// on failure; runs nested in it leave that to the outer one (the model's
// undo cannot go back to an outer point past an inner one it went back to
// already), so a nested failure that the outer run gets over stays. The roll-back
// itself runs without the host's interrupt (the rebuild of the bodies must
// not stop half-way); the interrupt status is the host's again afterwards,
// so a stopped run still reads as stopped. The work bodies of the trials
// inside the run are removed only when the run ends (the undo cannot
// replay a body made and removed after its point). When no undo point can be made
// the run goes on without one.
//
// Single-threaded: the nesting depth and the model's undo are
// process-wide.
#ifndef KSP_AUTO_TAKE_BACK_RUN_H
#define KSP_AUTO_TAKE_BACK_RUN_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_access/element_access/geometry_topology/ax_FindNonFiniteGeometry.h"
#include "vuq_element/trial_body/KelBody4Trial.h"
#include "vuq_utility/ax_CheckInterrupt.h"

#include <optional>
#include <utility>

namespace mox {
class KxmOpMemento;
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

class KspAutoTakeBackRun {
public:
    explicit KspAutoTakeBackRun(const char* acName);
    KspAutoTakeBackRun(const KspAutoTakeBackRun&) = delete;
    KspAutoTakeBackRun& operator=(const KspAutoTakeBackRun&) = delete;
    // Takes the run back unless Finish kept it; after a roll-back the body
    // that was current on entry is current again.
    ~KspAutoTakeBackRun();
    // True for the outermost run.
    bool IsOuter() const { return m_bOuter; }
    // The run's answer: iRc, or KSP_RC_STOPPED (logged) for a stopped run
    // that answered 0. The changes stay only for 0.
    int Finish(int iRc);

private:
    void TakeBack();
    void EndUndo();

    const char* m_acName;
    bool m_bOuter = false;
    bool m_bCounted = false;
    bool m_bKeep = false;
    _AX_MODEL* m_pzModel = nullptr;
    mox::KxmOpMemento* m_pzPoint = nullptr;
    int m_bUndoEnabledBefore = 1;
    _AX_BODY* m_pzCurrentBefore = nullptr;
    // Trial work bodies stay until the roll-back or the end of the run.
    std::optional<KelBody4Trial::DeferredWorkBodyRemoval> m_oDeferred;
};

// The body of an element (an attribute, a face), null when it has none.
AX_ELEMENT* ksp_BodyOfElement(AX_ELEMENT* pzElement);

// An entry's body under the rule: a body with geometry that is not finite
// is refused with iNonFiniteCode before anything changes (pzBody may be
// null: nothing to check), then fnRun() runs under a KspAutoTakeBackRun.
// Nested runs skip the check: the outer one made it.
template <class F>
int ksp_RunOrTakeBack(const char* acName, AX_ELEMENT* pzBody, int iNonFiniteCode, F&& fnRun)
{
    KspAutoTakeBackRun zRun(acName);
    if (zRun.IsOuter() && pzBody != nullptr)
        if (const int iRc = ax_RefuseNonFiniteBody(acName, pzBody, iNonFiniteCode))
            return zRun.Finish(iRc);
    return zRun.Finish(std::forward<F>(fnRun)());
}

#endif
