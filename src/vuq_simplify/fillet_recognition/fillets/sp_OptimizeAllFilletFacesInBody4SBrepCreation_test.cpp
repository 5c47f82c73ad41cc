// The optimisation of fillet faces for the S-brep on the unit cube: with no
// face to break nothing changes; a run that fails is reported as a failure,
// never as a change; either way the caller's fillet ids stay as they were.
#include "vuq_simplify/fillet_recognition/fillets/sp_OptimizeAllFilletFacesInBody4SBrepCreation.h"

#include "vuq_simplify/fillet_recognition/fillets/FilletChainTestSupport.h"
#include "vuq_simplify/fillet_recognition/fillets/sp_BreakFilletFacesWithMultiAdjacentFacesInBody.h"

#include "vuq_utility/ax_Memory.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

namespace {

class OptimizeFilletFacesTest : public spattrtest::FilletChainFixture {};

TEST_F(OptimizeFilletFacesTest, BreakingKeepsTheIds)
{
    MakeFilletFace(2, 8, 9, 0, 4);
    const int iFillet = Id(MakeFillet({2}));
    const struct {
        const char* acCase;
        AX_ELEMENT* pzBody;
    } aCase[] = {{"cube", Body()}, {"no body", nullptr}};
    for (const auto& c : aCase) {
        SCOPED_TRACE(c.acCase);
        QrvErrorLogScope zLog;
        void* pv = nullptr;
        ASSERT_EQ(0, ax_calloc(1, sizeof(int32_t), &pv));
        int32_t* aiId = static_cast<int32_t*>(pv);
        aiId[0] = iFillet;
        int nFillet = 1;
        int bChanged = 7;
        int32_t* aiHeld = aiId;
        const int iWant = c.pzBody != nullptr ? 0 : 99;
        EXPECT_EQ(iWant, sp_OptimizeAllFilletFacesInBody4SBrepCreation(c.pzBody, &nFillet, &aiId, 0.01, 5.0, 20.0,
                                                                       &bChanged));
        EXPECT_EQ(0, bChanged);
        EXPECT_EQ(iWant != 0, QrvErrorLogScope::HasName("sp_OptimizeAllFilletFacesInBody4SBrepCreation"));
        EXPECT_EQ(1, nFillet);
        EXPECT_EQ(aiHeld, aiId);
        EXPECT_EQ(iFillet, aiId[0]);
        EXPECT_EQ(iWant, sp_BreakFilletFacesWithMultiAdjacentFacesInBody(c.pzBody, &nFillet, &aiId, 0.01, 5.0, 20.0));
        EXPECT_EQ(1, nFillet);
        pv = aiId;
        ax_free(&pv);
    }
}

} // namespace
