// One row of the healing step tables: the step's name, its gate on the
// switches, its status line and the repair it calls, as a body form and a
// model form. Every step runs the same way (st_RunHealStep): a closed gate
// returns 0 and shows nothing; then the status line once; then the model
// form for a whole-model target, or the body form for one body. A row
// without a model form runs its body form on every loaded body.
//
// Steps whose order of gate, text and calls is their own hand the target to
// pfStep in place of both forms (with no gate and no text in the row, the
// step does it all). A repeated entry is written with st_Repeat and runs the
// step of the first row with its name.
#ifndef ST_HEAL_STEP_ROW_H
#define ST_HEAL_STEP_ROW_H

#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_list/ax_DoForAll.h"

enum : int32_t { AX_HEAL_TARGET_BODY = 10 };

typedef bool (*AX_HEAL_GATE)();
typedef int (*AX_HEAL_BODY_OP)(AX_ELEMENT* pzBody);
typedef int (*AX_HEAL_MODEL_OP)();
typedef int (*AX_HEAL_STEP_FUNC)(const HealStepTarget& zTarget);

struct HealStepRow {
    const char* acName;                 // "Exec_" and the step's name
    AX_HEAL_GATE pfGate = nullptr;      // null: always runs
    const char* acStatus = nullptr;     // null: no status line
    AX_HEAL_BODY_OP pfBody = nullptr;   // the body form
    AX_HEAL_MODEL_OP pfModel = nullptr; // null: the body form on every loaded body
    AX_HEAL_STEP_FUNC pfStep = nullptr;   // a step of its own, in place of both forms
    bool bRepeat = false;               // the step of the first row of this name
};

constexpr HealStepRow st_Repeat(const char* acName)
{
    return HealStepRow{acName, nullptr, nullptr, nullptr, nullptr, nullptr, true};
}

constexpr HealStepRow st_OwnStep(const char* acName, AX_HEAL_STEP_FUNC pfStep)
{
    return HealStepRow{acName, nullptr, nullptr, nullptr, nullptr, pfStep, false};
}

// Gate, status line, then the call for the target; 0 when the gate is
// closed, else the called form's code.
int st_RunHealStep(const HealStepRow& zRow, const HealStepTarget& zTarget);

// The byte of switch S.
inline int st_Sw(int iSwitch)
{
    return ax_GetSwitch(iSwitch, nullptr);
}

// Gates. "non-zero", "= v", "bit 0xN set" refer to the switch's byte.
template <int S>
bool st_Nz()
{
    return st_Sw(S) != 0;
}
template <int S>
bool st_Zero()
{
    return st_Sw(S) == 0;
}
template <int S, int V>
bool st_Eq()
{
    return st_Sw(S) == V;
}
template <int S, int V>
bool st_Ne()
{
    return st_Sw(S) != V;
}
template <int S, int V>
bool st_Ge()
{
    return st_Sw(S) >= V;
}
// Every bit of M set.
template <int S, int M>
bool st_Bits()
{
    return (st_Sw(S) & M) == M;
}
// Some bit of M set.
template <int S, int M>
bool st_AnyBit()
{
    return (st_Sw(S) & M) != 0;
}
// No bit of M set.
template <int S, int M>
bool st_NoBit()
{
    return (st_Sw(S) & M) == 0;
}
// The switch is one of the values.
template <int S, int... V>
bool st_In()
{
    const int i = st_Sw(S);
    return ((i == V) || ...);
}
template <AX_HEAL_GATE... G>
bool st_All()
{
    return (G() && ...);
}
template <AX_HEAL_GATE... G>
bool st_Any()
{
    return (G() || ...);
}
template <AX_HEAL_GATE G>
bool st_Not()
{
    return !G();
}
// A gate that never opens: a row whose step is not wired yet.
bool st_Never();

// Body forms made of an element operation: every element of one child list
// of the body (a snapshot, error mode 0: a failing element is logged and the
// walk goes on).
template <int L, AX_LIST_VISITOR F>
int st_OnEach(AX_ELEMENT* pzBody)
{
    return ax_DoForAllByTable(pzBody, L, F, AX_WALK_GO_ON);
}
// The same with the byte of switch S as the operation's data.
template <int L, AX_LIST_VISITOR_WITH_DATA F, int S>
int st_OnEachSw(AX_ELEMENT* pzBody)
{
    return ax_DoForAllWithDataByTable(pzBody, L, F, AX_WALK_GO_ON, st_Sw(S));
}

// The body form on every loaded body of the current model, error mode 0.
int st_OnEveryLoadedBody(AX_HEAL_BODY_OP pfBody);
// The body form for a body target, every loaded body for the model.
int st_ForTarget(const HealStepTarget& zTarget, AX_HEAL_BODY_OP pfBody);
// As above with a model form of its own for the model target.
int st_ForTarget(const HealStepTarget& zTarget, AX_HEAL_BODY_OP pfBody, AX_HEAL_MODEL_OP pfModel);

#endif
