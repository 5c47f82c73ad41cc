// The arranged order of fillet and chamfer faces on the unit cube: what the
// entries write whatever the selection, and ids that name no fillet.
#include "vuq_simplify/fillet_recognition/fillets/sp_GetFilletFaceInArrangedOrder.h"

#include "vuq_simplify/fillet_recognition/fillets/FilletChainTestSupport.h"
#include "vuq_simplify/fillet_recognition/chamfers/sp_GetChamferFaceInArrangedOrder.h"

#include "vuq_access/element_access/geometry_topology/ax_ModelTolerancesAndFlags.h"
#include "vuq_utility/ax_Memory.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

namespace {

class ArrangedOrderTest : public spattrtest::FilletChainFixture {
protected:
    void SetUp() override
    {
        FilletChainFixture::SetUp();
        ASSERT_EQ(0, ax_GetTol(m_adTol));
    }
    double m_adTol[3] = {0.0, 0.0, 0.0};
};

// Every output is written before anything else: a selection of no fillet,
// fillets that do not exist, and ids of attributes of another kind give no
// faces and no groups, never what the caller held before.
TEST_F(ArrangedOrderTest, OutputsAreWrittenForEverySelection)
{
    AX_ELEMENT* pzFilletFace = MakeFilletFace(2, 8, 9, 0, 4);
    const int aiNoFillet[2] = {Id(pzFilletFace), 999};
    const struct {
        const char* acCase;
        int nFillet;
        const int* aiId;
    } aCase[] = {
        {"no fillet selected", 0, nullptr},
        {"no fillet in the body", -1, nullptr},
        {"ids that name no fillet", 2, aiNoFillet},
    };
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acCase);
        AX_ELEMENT* pzStale = Face(0);
        int nFace = 5;
        AX_ELEMENT** apzFace = &pzStale;
        int nGroup = 6;
        AX_ELEMENT** apzGroup = &pzStale;
        ASSERT_EQ(0, sp_GetFilletFaceInArrangedOrder(m_adTol, 0.01, 20.0, Body(), c.nFillet, c.aiId, &nFace,
                                                     &apzFace, &nGroup, &apzGroup));
        EXPECT_EQ(0, nFace);
        EXPECT_NE(&pzStale, apzFace);
        EXPECT_EQ(0, nGroup);
        EXPECT_NE(&pzStale, apzGroup);
        void* pv = apzFace;
        ax_free(&pv);
        pv = apzGroup;
        ax_free(&pv);
    }
    AX_ELEMENT* pzStale = Face(0);
    int nFace = 5;
    AX_ELEMENT** apzFace = &pzStale;
    ASSERT_EQ(0, sp_GetChamferFaceInArrangedOrder(m_adTol, 0.01, 20.0, Body(), &nFace, &apzFace));
    EXPECT_EQ(0, nFace);
    EXPECT_NE(&pzStale, apzFace);
    void* pv = apzFace;
    ax_free(&pv);
}

TEST_F(ArrangedOrderTest, MissingOutputsAreRefused)
{
    QrvErrorLogScope zLog;
    int nFace = 5;
    AX_ELEMENT** apzFace = nullptr;
    EXPECT_EQ(1, sp_GetFilletFaceInArrangedOrder(m_adTol, 0.01, 20.0, Body(), -1, nullptr, &nFace, nullptr, nullptr,
                                                 nullptr));
    EXPECT_EQ(0, nFace);
    EXPECT_EQ(1, sp_GetFilletFaceInArrangedOrder(m_adTol, 0.01, 20.0, Body(), 2, nullptr, &nFace, &apzFace, nullptr,
                                                 nullptr));
    EXPECT_EQ(1, sp_GetChamferFaceInArrangedOrder(m_adTol, 0.01, 20.0, Body(), nullptr, &apzFace));
    EXPECT_EQ(nullptr, apzFace);
}

} // namespace
