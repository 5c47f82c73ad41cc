// The rough connection check of fillet chains on the unit cube with fillet
// faces made by hand: planes beyond an end edge never extend a chain, a
// fillet face beyond it marks the end as connected, and the pass leaves the
// connecting edge as it found it.
#include "vuq_simplify/fillet_recognition/fillets/sp_CheckFaceConnectingFilletRoughlyInBody.h"

#include "vuq_simplify/fillet_recognition/fillets/FilletChainTestSupport.h"
#include "vuq_simplify/fillet_recognition/fillets/sp_CheckFaceConnectingFilletRoughlyInBody2.h"
#include "vuq_simplify/fillet_recognition/fillets/sp_ConnectingEdge.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_FeatureMark.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Chains = std::vector<std::vector<int>>;

class ConnectingFilletTest : public spattrtest::FilletChainFixture {
protected:
    void SetUp() override
    {
        FilletChainFixture::SetUp();
        MarkFacesAsPlanes();
    }
};

TEST_F(ConnectingFilletTest, PlanesNeverExtendAFilletFaceConnects)
{
    const struct {
        const char* acCase;
        bool bTopIsFillet;
        int eSelection;
        Chains vExpected;
    } aCase[] = {
        // Front's end edges lead to the bottom and top planes.
        {"planes beyond both end edges", false, 0, {{2}}},
        {"planes, selection mode", false, 1, {{2}}},
        // Top is a fillet face of its own chain, which does not run on across
        // front's end edge: both chains are connected at that end.
        {"a fillet face beyond an end edge", true, 0, {}},
    };
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acCase);
        TearDown();
        SetUp();
        QrvErrorLogScope zLog;
        QrvPrintedErrors zPrinted;
        MakeFilletFace(2, 8, 9, 0, 4);
        MakeFillet({2});
        if (c.bTopIsFillet) {
            MakeFilletFace(1, 7, 5, 4, 6);
            MakeFillet({1});
        }
        AX_ELEMENT* pzBefore = Edge(11);
        sp_SetConnectingEdge(pzBefore);
        ASSERT_EQ(0, sp_CheckFaceConnectingFilletRoughlyInBody2(Body(), 0.01, 5.0, 20.0, c.eSelection));
        EXPECT_EQ(pzBefore, sp_GetConnectingEdge());
        sp_SetConnectingEdge(nullptr);
        EXPECT_EQ(c.vExpected, Fillets()) << zPrinted.All();
        // Nothing failed on the way.
        EXPECT_FALSE(zPrinted.Has("st_CheckConnectingFilletFace"));
        // A chain is dissolved, never lost: the fillet faces stay.
        EXPECT_EQ(c.bTopIsFillet ? 2 : 1, CountInBody(SP_ATTR_TYPE_FILLET_FACE));
        EXPECT_EQ(0, CountInBody(SP_ATTR_TYPE_EXPANDED_FILLET_FACE_SEQUENCE));
    }
}

TEST_F(ConnectingFilletTest, BodyWithoutFilletsIsNothingToDo)
{
    EXPECT_EQ(0, sp_CheckFaceConnectingFilletRoughlyInBody(Body(), -1.0, 5.0, 20.0));
    EXPECT_TRUE(Fillets().empty());
}

} // namespace
