// Test support of the healing steps: the clean unit cube as the current
// body, every switch 0 around each test, the lines a call shows and the
// error records it leaves.
#ifndef HEAL_STEP_TEST_SUPPORT_H
#define HEAL_STEP_TEST_SUPPORT_H

#include "vuq_cleaner/healing_driver/step_tables/st_CallTopFunctions.h"
#include "vuq_cleaner/repair_steps/IllegalSurfaceTestSupport.h"
#include "vuq_cleaner/repair_steps/RepairStepTestSupport.h"
#include "vuq_env/environment/ax_switch.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace axtest {

class HealStepFixture : public RepairStepCubeFixture {
protected:
    void SetUp() override
    {
        RepairStepCubeFixture::SetUp();
        ax_ClearAllSwitch();
    }
    void TearDown() override
    {
        ax_ClearAllSwitch();
        RepairStepCubeFixture::TearDown();
    }
    static void SetSwitches(const std::vector<std::pair<int, int>>& v)
    {
        for (const auto& z : v)
            ax_SetSwitch(z.first, z.second);
    }
    // The lines shown while fn runs at debug level 1; the error records
    // are logged again afterwards, which the lower level had switched off.
    template <class F>
    static std::vector<std::string> Shown(F fn)
    {
        std::vector<std::string> v;
        {
            MessageCapture zLog(1);
            fn();
            v = MessageCapture::Lines("");
        }
        KxuErrorLog::SetLoggingFlag(true);
        return v;
    }
    // The status line of the text: shown once, the text then the date.
    static bool ShownOnce(const std::vector<std::string>& vLine, const std::string& str)
    {
        int n = 0;
        bool bForm = true;
        for (const std::string& s : vLine) {
            if (s.find(str) == std::string::npos)
                continue;
            ++n;
            bForm = bForm && s.rfind(str + " [", 0) == 0;
        }
        return n == 1 && bForm;
    }
    // The step of the name for the cube's body or the whole model.
    int RunStep(const char* acName, bool bModel = false) const
    {
        const HealStepTarget zTarget =
            bModel ? HealStepTarget{AX_HEAL_TARGET_MODEL, nullptr} : HealStepTarget{AX_HEAL_TARGET_BODY, Body()};
        return st_RunHealStepByName(acName, zTarget);
    }
};

}  // namespace axtest

#endif
