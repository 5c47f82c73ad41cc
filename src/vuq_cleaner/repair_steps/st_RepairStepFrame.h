// What every representation repair step shares. A step has three layers:
// the model entry (every loaded body of the current model, error mode 0),
// the body entry (saves and sets its settings, walks one child list of the
// body, restores the settings) and the element function (repairs one
// element or leaves it alone, 0 in both cases). The healing step in front
// of it tests its switch, shows its status line and runs the model entry
// for a whole-model target, the body entry otherwise.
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
#include "vuq_utility/ax_ErrorUtil.h"

#include <cstdint>

enum : int {
    AX_RC_FORBID_CHANGE = -100,
    AX_RC_INTERNAL = 99,
};

// The kind of a step target that names the whole current model; any other
// kind names the one body of the target's element.
enum : int32_t { AX_HEAL_TARGET_MODEL = 11 };

struct HealStepTarget {
    int32_t iKind;
    AX_ELEMENT* pzElement;
};

// Error mode of the walks: a failing element is recorded and the walk goes on.
enum : int { AX_WALK_GO_ON = 0 };

// A failure site: one record with the callee's code and name at the
// caller's line; the value is the site's own code.
#define st_StepFail(name, code, calleeCode, callee) \
    (ax_ErrorPush((name), static_cast<int32_t>(calleeCode), (callee), __FILE__, __LINE__), static_cast<int>(code))

// The value of a switch (0 to 255).
int st_RepairSwitch(AxSwitchId eSwitch);

// The options a model entry hands to each body, and the body entry's view
// of them (null for a null record).
int64_t st_PackStepData(const int32_t* aiData);
const int32_t* st_UnpackStepData(int64_t lData);

// The body visitor for every loaded body of the current model, error mode
// 0, the options as data record. 0 or the walk's own failure code.
int st_ForEachLoadedBody(AX_LIST_VISITOR_WITH_DATA pfBody, const int32_t* aiData);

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
