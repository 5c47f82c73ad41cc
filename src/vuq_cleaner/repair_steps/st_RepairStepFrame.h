// What every repair step shares. A step has three layers: the model entry
// (every loaded body of the current model, error mode 0), the body entry
// (saves and sets its settings, walks one child list of the body, restores
// the settings) and the element function (repairs one element or leaves it
// alone, 0 in both cases). Options travel down in a small record of ints on
// the caller's stack. The healing step in front of it tests its switch,
// shows its status line and runs the model entry for a whole-model target,
// the body entry otherwise.
//
// Element functions return AX_RC_FORBID_CHANGE for an element marked
// forbid-change: a walk in error mode 0 passes a negative code over without
// an error record.
#ifndef ST_REPAIR_STEP_FRAME_H
#define ST_REPAIR_STEP_FRAME_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_file/entry_point/ax_ReportStatus.h"
#include "vuq_list/KliListInterface.h"
#include "vuq_list/ax_DoForAll.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <cstdint>
#include <utility>

enum : int {
    AX_RC_FORBID_CHANGE = -100,
    // An element the step does not know; in error mode 2 it ends the walk.
    AX_RC_NOT_RECOGNISED = -1,
    AX_RC_INTERNAL = 99,
};

// The kind of a step target that names the whole current model; any other
// kind names the one body of the target's element.
enum : int32_t { AX_HEAL_TARGET_MODEL = 11 };

struct HealStepTarget {
    int32_t iKind;
    AX_ELEMENT* pzElement;
};

// Error modes of the walks. GO_ON: a failing element is recorded, the
// record printed and the walk goes on (0 back). STOP: the first non-zero
// code ends the walk and is returned. STOP_ON_NEGATIVE: positive codes as
// GO_ON, a negative one ends the walk and is returned.
enum : int { AX_WALK_GO_ON = 0, AX_WALK_STOP = 1, AX_WALK_STOP_ON_NEGATIVE = 2 };

// The progress range of the walks that report progress.
enum : int { AX_STEP_PROGRESS_FROM = 0, AX_STEP_PROGRESS_TO = 100 };

// A failure site: one record with the callee's code and name at the
// caller's line; the value is the site's own code.
#define st_StepFail(name, code, calleeCode, callee) \
    (ax_ErrorPush((name), static_cast<int32_t>(calleeCode), (callee), __FILE__, __LINE__), static_cast<int>(code))

// A body entry's walk: 0 back for 0; otherwise the walk's own code, recorded
// under the entry's name with the walk's name.
inline int st_WalkDoneAt(const char* acEntry, const char* acWalk, int iRc, const char* acFile, int32_t iLine)
{
    return iRc == 0 ? 0 : ax_FailAt(acEntry, iRc, acWalk, acFile, iLine);
}
#define st_WalkDone(entry, walk, rc) st_WalkDoneAt((entry), (walk), (rc), __FILE__, __LINE__)

// The value of a switch (0 to 255).
int st_RepairSwitch(AxSwitchId eSwitch);

// The options a model entry hands to each body, and the body entry's view
// of them (null for a null record).
int64_t st_PackStepData(const int32_t* aiData);
const int32_t* st_UnpackStepData(int64_t lData);

// The body visitor for every loaded body of the current model, error mode
// 0, the options as data record. 0 or the walk's own failure code.
int st_ForEachLoadedBody(AX_LIST_VISITOR_WITH_DATA pfBody, const int32_t* aiData);
// The same for a body entry without options.
int st_ForEachLoadedBody(AX_LIST_VISITOR pfBody);

// The body entry F for every loaded body of the current model, its options
// handed down in a record on this stack: the model entry of a step whose
// body entry takes ints after the body. 0 or the walk's own failure code; 1
// (logged) for a lost record.
template <auto F, class... Option>
int st_ForEachLoadedBodyWith(Option... xOption);

// *pbForbid 1 when the element carries a forbid-change mark. 0; 99 when
// the mark cannot be read (logged).
int st_IsForbidChange(AX_ELEMENT* pzElement, int* pbForbid);

// The healing step: 0 without a status line when bRun is false; otherwise
// the status line and the model entry for a whole-model target, else the
// body entry for the target's body; the entry's code.
template <class ModelEntry, class BodyEntry>
int st_RunHealStep(const HealStepTarget& zTarget, bool bRun, const char* acStatus, ModelEntry fnModel,
                   BodyEntry fnBody)
{
    if (!bRun)
        return 0;
    ax_ReportStatus(acStatus);
    return zTarget.iKind == AX_HEAL_TARGET_MODEL ? fnModel() : fnBody(zTarget.pzElement);
}

namespace st_frame {

template <auto F, class... Option, std::size_t... I>
int CallWithRecord(AX_ELEMENT* pzBody, const int32_t* aiData, std::index_sequence<I...>)
{
    return F(pzBody, static_cast<Option>(aiData[I])...);
}

}  // namespace st_frame

template <auto F, class... Option>
int st_ForEachLoadedBodyWith(Option... xOption)
{
    static_assert(sizeof...(Option) > 0, "a body entry with options");
    const int32_t aiData[sizeof...(Option)] = {static_cast<int32_t>(xOption)...};
    return st_ForEachLoadedBody(
        [](AX_ELEMENT* pzBody, int64_t lData) {
            const int32_t* ai = st_UnpackStepData(lData);
            if (ai == nullptr)
                return ax_Fail("st_ForEachLoadedBodyWith", 1, "NULL pointer");
            return st_frame::CallWithRecord<F, Option...>(pzBody, ai, std::index_sequence_for<Option...>{});
        },
        aiData);
}

// A switch changed for one call and written back when the holder ends.
class StSwitchOverride {
public:
    StSwitchOverride(AxSwitchId eSwitch, int iValue);
    ~StSwitchOverride();
    StSwitchOverride(const StSwitchOverride&) = delete;
    StSwitchOverride& operator=(const StSwitchOverride&) = delete;

private:
    AxSwitchId m_eSwitch;
    int m_iSaved;
};

// A segment count of the NURBS library saved by its getter and written
// back by its setter when the holder ends, only when the saved count is
// greater than 0 (-1 until the getter succeeded).
class StSegmentCountGuard {
public:
    typedef int (*Getter)(int*);
    typedef int (*Setter)(int);
    StSegmentCountGuard(Getter pfGet, Setter pfSet) : m_pfGet(pfGet), m_pfSet(pfSet) {}
    ~StSegmentCountGuard();
    StSegmentCountGuard(const StSegmentCountGuard&) = delete;
    StSegmentCountGuard& operator=(const StSegmentCountGuard&) = delete;
    // The getter's code; the count is kept only when it is 0.
    int Save();

private:
    Getter m_pfGet;
    Setter m_pfSet;
    int m_iSaved = -1;
};

#endif
