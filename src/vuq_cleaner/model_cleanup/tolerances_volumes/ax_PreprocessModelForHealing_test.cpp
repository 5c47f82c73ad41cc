// The healing pre-processing on a format-3 model of one assembly showing a
// cube part: the switches decide whether the occurrence trees become legacy
// assemblies; the extended-assembly switch keeps the trees and builds none.
#include "vuq_cleaner/model_cleanup/tolerances_volumes/ax_PreprocessModelForHealing.h"

#include "vuq_cleaner/model_cleanup/assembly_names/AssemblyStructureTestSupport.h"
#include "vuq_cleaner/repair_steps/st_RepairStepFrame.h"

#include "vuq_access/element_access/body_model/ax_GetAllAssembly.h"
#include "vuq_access/element_access/body_model/st_TakeElementArray.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Fixture with one assembly tree that shows one cube part. The tree is registered as a top tree,
// but no legacy assembly exists yet, so one found later comes from the pre-processing.
class PreprocessForHealingTest : public asmtest::AssemblyStructureFixture {
protected:
    void SetUp() override
    {
        asmtest::AssemblyStructureFixture::SetUp();
        m_pzPartA = NewCubePart({0, 0, 0}, 1.0, "A");
        m_pzTop = NewTree(KEL_COMPONENT_TYPE_ASSEMBLY);
        Show(m_pzTop, m_pzPartA);
        SetTopTrees({m_pzTop});
    }
    static size_t Assemblies()
    {
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        EXPECT_EQ(0, ax_GetAllAssembly(&n, &apz));
        // st_Take turns the returned array into a vector, so nothing is freed by hand here.
        return st_Take(n, apz).size();
    }
};

// One row: the test's name, the switches set to 1, and whether legacy assemblies are expected
// afterwards.
struct Case {
    const char* acName;
    std::vector<int> viOn;
    bool bAssemblies;
};

class PreprocessSwitchTest : public PreprocessForHealingTest, public ::testing::WithParamInterface<Case> {};

TEST_P(PreprocessSwitchTest, TheSwitchesDecideTheConversion)
{
    const Case& c = GetParam();
    // Without this start at zero, an assembly found at the end would prove nothing about the
    // conversion.
    ASSERT_EQ(0u, Assemblies());
    // The overrides are held until the test ends, so the switches are still set while the
    // pre-processing runs.
    std::vector<std::unique_ptr<StSwitchOverride>> vOn;
    for (int i : c.viOn)
        vOn.push_back(std::make_unique<StSwitchOverride>(static_cast<AxSwitchId>(i), 1));
    EXPECT_EQ(0, ax_PreprocessModelForHealing()) << axtest::ErrorStackText();
    // Compares presence and not a number, since how many assemblies the trees give is not the
    // point here.
    EXPECT_EQ(c.bAssemblies, Assemblies() > 0);
}

// 147 stands for the structure table, 185 for the attribute table and 323 for the direct request;
// each alone must build assemblies. The last row sets all three together with 275, which returns
// before they are read, so none is built.
INSTANTIATE_TEST_SUITE_P(
    Switches, PreprocessSwitchTest,
    ::testing::Values(Case{"EverySwitchOff", {}, false}, Case{"RemoveEmptyBodies", {147}, true},
                      Case{"ReplacePartName", {185}, true}, Case{"LegacyAssemblyAskedFor", {323}, true},
                      Case{"ExtendedAssemblyWins", {275, 147, 185, 323}, false}),
    [](const ::testing::TestParamInfo<Case>& info) { return std::string(info.param.acName); });

} // namespace
