// The fillet-corner merging step: the model's settings handed to the
// merging object, the switch value that runs it, and healing going on
// whatever the object reports. While fillet recognition is not built the
// object gives -1 for every body, which the step logs and passes over.
#include "vuq_cleaner/topology_repair/ax_MergeFilletCornerInBody.h"

#include "vuq_cleaner/healing_driver/step_tables/HealStepTestSupport.h"
#include "vuq_element/factory/FacePairTestSupport.h"
#include "vuq_simplify/fillet_removal/KspSTMergeFilletCorner.h"

#include "nurbs/zb/er_stack.h"
#include "testing/ErrorLogScope.h"
#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_env/environment/ax_SwitchId.h"
#include "vuq_env/environment/ax_switch.h"
#include "vuq_utility/ax_ErrorUtil.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <map>
#include <memory>
#include <string>

namespace {

using Rgb = KspSTMergeFilletCorner::Rgb;

// Each component, taken as an unsigned number, is at most 255: a negative
// one wraps to a large value and makes the colour invalid.
TEST(FilletCornerColour, ComponentsUpTo255AreValid)
{
    struct Case {
        int r, g, b;
        bool bValid;
    } const aCase[] = {
        {0, 0, 0, true},      {255, 255, 255, true}, {255, 0, 128, true}, {256, 0, 0, false},
        {0, 256, 0, false},   {0, 0, 256, false},    {-1, 0, 0, false},   {0, -1, 0, false},
        {0, 0, -1, false},    {INT_MIN, 0, 0, false}, {INT_MAX, 0, 0, false},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(std::to_string(c.r) + " " + std::to_string(c.g) + " " + std::to_string(c.b));
        EXPECT_EQ(c.bValid, st_IsColorValid(c.r, c.g, c.b));
    }
}

TEST(FilletCornerObject, StartsWithItsOwnDefaultsAndNoColours)
{
    KspSTMergeFilletCorner z;
    EXPECT_EQ(0.2, z.GetApproximateTolerance());
    EXPECT_EQ(10.0, z.GetCheckRadiusMax());
    EXPECT_EQ(0.0, z.GetCheckRadiusMin());
    EXPECT_EQ(20.0, z.GetAngleTolerance());
    EXPECT_EQ(0.1, z.GetRadiusCoincidenceTolerance());
    EXPECT_EQ(0.01, z.GetFitTolerance());
    EXPECT_TRUE(z.GetColorTable().empty());
    z.SetColor(1, {1, 2, 3});
    z.SetColor(1, {4, 5, 6});
    EXPECT_EQ((std::map<int, Rgb>{{1, {4, 5, 6}}}), z.GetColorTable());
    EXPECT_EQ(KspSTMergeFilletCorner::RC_BODY, z.DoExecute(nullptr));
}

class MergeFilletCornerTest : public axtest::HealStepFixture {
protected:
    void SetUp() override
    {
        HealStepFixture::SetUp();
        erGetCallback(&m_pOldUser, &m_pfOld);
        erSetCallback(this, Collect);
        // How many times one logged record reaches the printer.
        ax_Warn("MergeFilletCornerTest", 1, "one record");
        m_nPerRecord = std::max(1, Count("MergeFilletCornerTest"));
        m_sPrinted.clear();
    }
    void TearDown() override
    {
        erSetCallback(m_pOldUser, m_pfOld);
        HealStepFixture::TearDown();
    }
    static void Collect(void* pUser, const char* acLine)
    {
        static_cast<MergeFilletCornerTest*>(pUser)->m_sPrinted += acLine != nullptr ? acLine : "";
    }
    int Count(const std::string& str) const
    {
        int n = 0;
        for (size_t i = m_sPrinted.find(str); i != std::string::npos; i = m_sPrinted.find(str, i + 1))
            ++n;
        return n;
    }
    // How many logged records held the text.
    int Logged(const std::string& str) const { return Count(str) / m_nPerRecord; }
    // A body of one face on the full cylinder: a fillet may lie on it.
    AX_ELEMENT* CurvedBody()
    {
        _AX_BODY* pzBody = NewBody();
        axtest::BrepBodyBuilder b(pzBody);
        fptest::AddSeamCylinder(b, 2.0);
        return reinterpret_cast<AX_ELEMENT*>(pzBody);
    }
    static std::unique_ptr<KspSTMergeFilletCorner> SetUpObject()
    {
        auto p = std::make_unique<KspSTMergeFilletCorner>();
        st_SetUpMergeFilletCorner(p.get());
        return p;
    }

    std::string m_sPrinted;
    int m_nPerRecord = 1;
    void* m_pOldUser = nullptr;
    ER_PRINT_CALLBACK m_pfOld = nullptr;
};

// All six parameters come from the model, its defaults included; the fit
// tolerance is at most model tolerance 2.
TEST_F(MergeFilletCornerTest, ModelSettingsReachTheObject)
{
    {
        ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 2, 0.01));
        const std::unique_ptr<KspSTMergeFilletCorner> p = SetUpObject();
        const KspSTMergeFilletCorner& z = *p;
        EXPECT_EQ(0.2, z.GetApproximateTolerance());
        EXPECT_EQ(15.0, z.GetCheckRadiusMax());
        EXPECT_EQ(0.0, z.GetCheckRadiusMin());
        EXPECT_EQ(20.0, z.GetAngleTolerance());
        EXPECT_EQ(0.1, z.GetRadiusCoincidenceTolerance());
        EXPECT_EQ(0.01, z.GetFitTolerance());
    }
    ax_SetMergeFilletCornerApxTol(m_pzModel, 0.3);
    ax_SetMergeFilletCornerCheckRadiusMax(m_pzModel, 8.0);
    ax_SetMergeFilletCornerCheckRadiusMin(m_pzModel, 0.5);
    ax_SetMergeFilletCornerAngleTol(m_pzModel, 12.0);
    ax_SetMergeFilletCornerRadiusCoincTol(m_pzModel, 0.05);
    struct Case {
        double dFit, dTol2, dHanded;
    } const aCase[] = {{0.05, 0.01, 0.01}, {0.005, 0.01, 0.005}, {0.01, 0.01, 0.01}};
    for (const Case& c : aCase) {
        SCOPED_TRACE(std::to_string(c.dFit));
        ax_SetMergeFilletCornerFitTol(m_pzModel, c.dFit);
        ASSERT_EQ(0, ax_SetModelTolerance(m_pzModel, 2, c.dTol2));
        const std::unique_ptr<KspSTMergeFilletCorner> p = SetUpObject();
        const KspSTMergeFilletCorner& z = *p;
        EXPECT_EQ(0.3, z.GetApproximateTolerance());
        EXPECT_EQ(8.0, z.GetCheckRadiusMax());
        EXPECT_EQ(0.5, z.GetCheckRadiusMin());
        EXPECT_EQ(12.0, z.GetAngleTolerance());
        EXPECT_EQ(0.05, z.GetRadiusCoincidenceTolerance());
        EXPECT_EQ(c.dHanded, z.GetFitTolerance());
    }
}

// Valid model colours become entries 1 (merged) and 0 (not merged); the
// model's -1, -1, -1 and any component beyond 255 leave the entry unset.
TEST_F(MergeFilletCornerTest, ValidModelColoursFillTheColourTable)
{
    struct Case {
        const char* acName;
        Rgb zMerged, zNotMerged;
        std::map<int, Rgb> mTable;
    } const aCase[] = {
        {"model defaults", {-1, -1, -1}, {-1, -1, -1}, {}},
        {"a component of 256", {255, 0, 256}, {-1, -1, -1}, {}},
        {"black and white", {0, 0, 0}, {255, 255, 255}, {{0, {255, 255, 255}}, {1, {0, 0, 0}}}},
        {"only the unmerged", {-1, 0, 0}, {10, 20, 30}, {{0, {10, 20, 30}}}},
    };
    for (const Case& c : aCase) {
        SCOPED_TRACE(c.acName);
        ax_SetMergeFilletCornerColor(m_pzModel, c.zMerged[0], c.zMerged[1], c.zMerged[2]);
        ax_SetNoMergeFilletCornerColor(m_pzModel, c.zNotMerged[0], c.zNotMerged[1], c.zNotMerged[2]);
        EXPECT_EQ(c.mTable, SetUpObject()->GetColorTable());
    }
}

// Only the value 1 runs the object; a cube and a curved body have no
// fillet corners: the object runs without a failure and their faces stay.
TEST_F(MergeFilletCornerTest, ObjectRunsForValue1AndFindsNoCorner)
{
    AX_ELEMENT* pCurved = CurvedBody();
    const axtest::BrepArchiveBytes zCube = Archive();
    for (int iValue : {0, 2, 255}) {
        EXPECT_EQ(0, ax_MergeFilletCornerInBody(pCurved, iValue));
        EXPECT_EQ(0, Logged("ax_MergeFilletCornerInBody"));
        EXPECT_EQ(zCube, Archive());
    }
    for (AX_ELEMENT* pzBody : {Body(), pCurved}) {
        m_sPrinted.clear();
        const size_t nFace = axtest::BrepListOf(pzBody, AX_LIST_BODY_FACE).size();
        EXPECT_EQ(0, ax_MergeFilletCornerInBody(pzBody, 1));
        EXPECT_EQ(0, Logged("ax_MergeFilletCornerInBody          KspSTMergeFilletCorner::DoExecute"));
        EXPECT_EQ(nFace, axtest::BrepListOf(pzBody, AX_LIST_BODY_FACE).size());
    }
}

// The model entry visits every loaded body: none fails.
TEST_F(MergeFilletCornerTest, ModelEntryVisitsEveryBody)
{
    CurvedBody();
    CurvedBody();
    EXPECT_EQ(0, ax_MergeFilletCornerAll(1));
    EXPECT_EQ(0, Logged("ax_MergeFilletCornerInBody          KspSTMergeFilletCorner::DoExecute"));
    m_sPrinted.clear();
    const axtest::BrepArchiveBytes zModel = Archive();
    EXPECT_EQ(0, ax_MergeFilletCornerAll(0));
    EXPECT_EQ(zModel, Archive());
}

TEST_F(MergeFilletCornerTest, AdapterRefusesALostValue)
{
    EXPECT_EQ(99, st_MergeFilletCornerInBody(Body(), nullptr));
    EXPECT_TRUE(QrvErrorLogScope::Has(nullptr, "pfFlag != 0"));
    EXPECT_TRUE(QrvErrorLogScope::Has("st_MergeFilletCornerInBody", ""));
    const int iValue = 1;
    EXPECT_EQ(0, st_MergeFilletCornerInBody(Body(), &iValue));
}

// Switch 301 at 2: the wrapper shows its status line and no body is
// handed to the object.
TEST_F(MergeFilletCornerTest, SwitchValueOtherThan1OnlyShowsTheStatusLine)
{
    CurvedBody();
    const char* const acStatus = "Merging splitted fillet corner patch into 1 face!!";
    for (int iValue : {2, 1}) {
        SCOPED_TRACE(iValue);
        m_sPrinted.clear();
        ax_SetSwitch(AX_SW_MERGE_FILLET_CORNER_FACES, iValue);
        int iRc = -1;
        const std::vector<std::string> vShown = Shown([&] { iRc = RunStep("Exec_MergeFilletCornerAll", true); });
        EXPECT_EQ(0, iRc);
        EXPECT_TRUE(ShownOnce(vShown, acStatus));
        EXPECT_EQ(0, Logged("ax_MergeFilletCornerInBody          KspSTMergeFilletCorner::DoExecute"));
    }
}

}  // namespace
