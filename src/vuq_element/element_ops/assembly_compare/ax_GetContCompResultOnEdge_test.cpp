// Continuity results on edges: written and read back through the model's
// attribute, with edges of one or two bodies, and numbers that survive the
// text form exactly.
#include "vuq_element/element_ops/assembly_compare/ax_GetContCompResultOnEdge.h"

#include "vuq_element/heal_helper/BodyOperationTestSupport.h"

#include "vuq_access/model_data/ax_IndexTable.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_element/brep_edit/copy_combine/ax_delatr.h"
#include "vuq_env/environment/KevObjectPlugin.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Gives each test two separate unit cubes, so that edges of one body or of two can be used.
class ContCompResultTest : public axtest::KernelBodyFixture {
protected:
    void SetUp() override
    {
        // The base fixture comes first, because the session and model used below belong to it. The
        // index table must be ready before a test creates attributes.
        axtest::KernelBodyFixture::SetUp();
        // The kernel's plug-ins make the legacy attribute links.
        vuq::ax_RegisterObjectPlugins(m_pzSession.Get());
        ASSERT_EQ(0, ax_InitializeIndexTable(&m_pzModel->zAttrIndex));
        NewCubeBody({0, 0, 0}, 1.0, &m_zFirst);
        NewCubeBody({3, 0, 0}, 1.0, &m_zSecond);
    }
    void TearDown() override
    {
        // The table lives in the model, so it is ended before the base fixture is taken down.
        ax_TerminateIndexTable(&m_pzModel->zAttrIndex);
        axtest::KernelBodyFixture::TearDown();
    }
    axtest::BrepHandles m_zFirst;
    axtest::BrepHandles m_zSecond;
    QrvErrorLogScope m_zLog;
};

// One round trip: the values in ad are passed as first to fourth, in that order.
struct ContCase {
    const char* acName;
    bool bSecondEdge;
    int iResult;
    double ad[4];
};

TEST_F(ContCompResultTest, AResultReadsBackItsEdgesAndExactNumbers)
{
    // The values strain the text form: 1/3 needs all 17 digits, -1.0e-300 fills 24 of the 25
    // characters, and the result -1 checks the sign.
    const ContCase azCase[] = {
        {"one edge", false, 3, {0.1, -2.5e-7, 1.0 / 3.0, 12345.678901234567}},
        {"edges of two bodies", true, -1, {-1.0e-300, 7.0, std::acos(-1.0), 0.0}},
    };
    for (const ContCase& z : azCase) {
        SCOPED_TRACE(z.acName);
        AX_ELEMENT* pzEdge0 = m_zFirst.vEdge[2];
        AX_ELEMENT* pzEdge1 = z.bSecondEdge ? m_zSecond.vEdge[5] : nullptr;
        AX_ELEMENT* pzAttr = nullptr;
        ASSERT_EQ(0, ax_SetContCompResultOnEdge(pzEdge0, pzEdge1, z.iResult, z.ad[0], z.ad[1], z.ad[2], z.ad[3],
                                                &pzAttr))
            << axtest::ErrorStackText();
        ASSERT_NE(nullptr, pzAttr);
        AX_ELEMENT* apzEdge[2] = {nullptr, nullptr};
        int iResult = 0;
        double ad[4] = {};
        ASSERT_EQ(0, ax_GetContCompResultOnEdge(pzAttr, &apzEdge[0], &apzEdge[1], &iResult, &ad[0], &ad[1], &ad[2],
                                                &ad[3]))
            << axtest::ErrorStackText();
        EXPECT_EQ(pzEdge0, apzEdge[0]);
        // For the single-edge case this expects null, which shows that the absent property is not
        // taken for an error.
        EXPECT_EQ(pzEdge1, apzEdge[1]);
        EXPECT_EQ(z.iResult, iResult);
        // The comparison is exact on purpose; a tolerance would hide digits lost in the text.
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(z.ad[i], ad[i]) << i;
        // The edges alone, without the numbers.
        AX_ELEMENT* pzOnly = nullptr;
        EXPECT_EQ(0, ax_GetContCompResultOnEdge(pzAttr, &pzOnly, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr));
        EXPECT_EQ(pzEdge0, pzOnly);
        // Removes the attribute so that the next case starts without it.
        ax_delatr(&pzAttr);
    }
}

TEST_F(ContCompResultTest, AnAttributeOfAnotherTypeIsRefused)
{
    AX_ELEMENT* pzAttr = nullptr;
    ASSERT_EQ(0, ax_SetContCompResultOnEdge(m_zFirst.vEdge[0], nullptr, 0, 0, 0, 0, 0, &pzAttr));
    int iResult = 0;
    // A face is no attribute of the family.
    EXPECT_NE(0, ax_GetContCompResultOnEdge(m_zFirst.vFace[0], nullptr, nullptr, &iResult, nullptr, nullptr, nullptr,
                                            nullptr));
    ax_delatr(&pzAttr);
}

} // namespace
