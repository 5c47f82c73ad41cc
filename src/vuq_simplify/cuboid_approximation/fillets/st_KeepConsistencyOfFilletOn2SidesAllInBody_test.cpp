// The two-sides fillet consistency on the box with one rounded edge, built
// by the B-rep factory: no non-target fillet faces the fillet across a
// wall, so in every mode the pass runs through, the fillet keeps its
// attribute and no other face becomes a fillet.
#include "vuq_simplify/cuboid_approximation/fillets/st_KeepConsistencyOfFilletOn2SidesAllInBody.h"

#include "vuq_simplify/edge_face_removal/FilletedBoxTestSupport.h"
#include "vuq_simplify/edge_face_removal/RemoveFacesTestSupport.h"

#include "vuq_simplify/cuboid_approximation/fillets/KspACFilletChecks.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_CreateFeatureAttr.h"
#include "vuq_simplify/fillet_recognition/feature_attributes/sp_GetRelatedFeatureAttr.h"
#include "vuq_simplify/framework/sp_SimplifySettings.h"

#include "hdr/testing/ErrorLogScope.h"
#include "vuq_utility/ax_Memory.h"

#include <gtest/gtest.h>

namespace {

class TwoSidesFilletConsistencyTest : public rmtest::RemoveFacesFixture {
protected:
    void SetUp() override
    {
        RemoveFacesFixture::SetUp();
        m_eMode = sp_GetFilletConsistencyMode();
        m_dOffset = sp_GetFilletConsistencyTolerance();
    }
    void TearDown() override
    {
        sp_SetFilletConsistencyMode(m_eMode);
        sp_SetFilletConsistencyTolerance(m_dOffset);
        RemoveFacesFixture::TearDown();
    }
    AX_ELEMENT* BodyElement() { return reinterpret_cast<AX_ELEMENT*>(m_pzBody); }
    int FilletAttrs()
    {
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        EXPECT_EQ(0, sp_GetAllFilletFaceAttrInBody(BodyElement(), &n, &apz));
        void* pv = apz;
        ax_free(&pv);
        return n;
    }
    int m_eMode = 0;
    double m_dOffset = 0.0;
};

TEST_F(TwoSidesFilletConsistencyTest, LeavesALoneFilletAsItIsInEveryMode)
{
    struct Case {
        int eMode;
        double dOffset;
    };
    // Mode 1 with no offset returns at once; mode 2 pairs nothing.
    const Case acCase[] = {{0, 0.5}, {1, 0.5}, {1, 0.0}, {2, 0.5}};
    for (const Case& c : acCase) {
        SCOPED_TRACE(c.eMode);
        SCOPED_TRACE(c.dOffset);
        m_pzBody = NewBody();
        AX_ELEMENT* pzFillet = rmfillet::FilletedBoxBuilder(m_pzBody).Build(0.25);
        ASSERT_NE(nullptr, pzFillet);
        ASSERT_EQ(0, sp_SetFilletConsistencyMode(0));
        ASSERT_EQ(0, st_CheckAllFilletInBody(BodyElement(), 0.2, 1.0, 20.0));
        ASSERT_EQ(1, FilletAttrs());
        ASSERT_EQ(0, sp_SetFilletConsistencyMode(c.eMode));
        ASSERT_EQ(0, sp_SetFilletConsistencyTolerance(c.dOffset));
        QrvErrorLogScope zLog;
        EXPECT_EQ(0, st_KeepConsistencyOfFilletOn2SidesAllInBody(BodyElement(), 0.2, 1.0, 20.0));
        EXPECT_EQ(1, FilletAttrs());
        AX_ELEMENT* pzAttr = nullptr;
        EXPECT_EQ(0, sp_GetRelatedFilletFaceAttr(pzFillet, &pzAttr));
        EXPECT_NE(nullptr, pzAttr);
        EXPECT_EQ(0, QrvErrorLogScope::Count());
    }
}

} // namespace
