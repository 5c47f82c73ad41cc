// Unscaling of the format-3 model on an object-model-built assembly with a
// shared sub-assembly under scaled instances: the world is kept, every
// instance becomes rigid, parts are copied once per accumulated scale.
#include "vuq_cleaner/model_cleanup/assembly_names/q3_UnScalePart.h"

#include "vuq_cleaner/model_cleanup/assembly_names/InstanceTransformTestSupport.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using namespace axtest;

class UnScaleQox3Test : public Qox3AssemblyFixture {
protected:
    // Top (placed at scale dTopScale) shows Sub at scales 2, 3 and 2 again
    // and the cube A plainly; Sub shows A and, at scale 2, the cube B.
    void Build(double dTopScale)
    {
        const auto pzTop = Assembly();
        const auto pzSub = Assembly();
        const auto pzA = CubePart({0, 0, 0}, 1.0);
        const auto pzB = CubePart({2, 0, 0}, 0.5);
        Show(pzSub, pzA, Placement(0.5, 1, false, 0, 1, 0));
        Show(pzSub, pzB, Placement(0, 2, false, 0, 0, 1));
        Show(pzTop, pzSub, Placement(0.3, 2, false, 1, 2, 3));
        Show(pzTop, pzSub, Placement(0, 3, false, 10, 0, 0));
        Show(pzTop, pzSub, Placement(1.0, 2, false, -5, 0, 0));
        Show(pzTop, pzA, Identity44());
        Top(pzTop, Placement(0, dTopScale, false, 0, 0, 0));
    }
    QrvErrorLogScope m_zLog;
};

TEST_F(UnScaleQox3Test, TheWorldIsKeptAndEveryInstanceBecomesRigid)
{
    for (double dTopScale : {1.0, 1.5}) {
        SCOPED_TRACE(dTopScale);
        {
            // The handles go before the session they belong to.
            Build(dTopScale);
            const std::vector<WorldBody> vBefore = WorldOfQox3(m_pzSession);
            ASSERT_EQ(7u, vBefore.size());
            ASSERT_EQ(0, q3_UnScalePart()) << ErrorStackText();
            std::vector<double> vDet;
            ExpectSameWorld(vBefore, WorldOfQox3(m_pzSession, &vDet));
            for (double d : vDet)
                EXPECT_NEAR(1.0, d, 1e-9) << "no scale left";
            // A is met with 3 accumulated scales, B with 2.
            EXPECT_EQ(5u, ModelBodies().size());
            EXPECT_EQ(1u, TopTreeCount());
            // Nothing is scaled any more: a second run changes nothing.
            ASSERT_EQ(0, q3_UnScalePart()) << ErrorStackText();
            EXPECT_EQ(5u, ModelBodies().size());
            ExpectSameWorld(vBefore, WorldOfQox3(m_pzSession));
        }
        TearDown();
        SetUp();
    }
}

TEST_F(UnScaleQox3Test, ScalesWithin1e6OfOneChangeNothing)
{
    const auto pzTop = Assembly();
    const auto pzA = CubePart({0, 0, 0}, 1.0);
    const auto pzInst = Show(pzTop, pzA, Placement(0.2, 1 + 4e-7, false, 1, 0, 0));
    Top(pzTop, Identity44());
    const Matrix44 m = XformOf(pzInst);
    ASSERT_EQ(0, q3_UnScalePart()) << ErrorStackText();
    EXPECT_EQ(m, XformOf(pzInst));
    EXPECT_EQ(1u, ModelBodies().size());
    EXPECT_FALSE(m_vzKeep[0]->IsDeletedObject()) << "no new trees";
}

TEST_F(UnScaleQox3Test, ABadLastRowFailsDuringVerificationAndChangesNothing)
{
    const auto pzTop = Assembly();
    const auto pzA = CubePart({0, 0, 0}, 1.0);
    Matrix44 m = Placement(0, 2, false, 0, 0, 0);
    m[14] = 1e-5;
    const auto pzInst = Show(pzTop, pzA, m);
    Top(pzTop, Identity44());
    EXPECT_EQ(99, q3_UnScalePart());
    EXPECT_TRUE(QrvErrorLogScope::Has("q3_UnScalePart", "")) << ErrorStackText();
    EXPECT_EQ(m, XformOf(pzInst));
    EXPECT_EQ(1u, ModelBodies().size());
}

TEST_F(UnScaleQox3Test, InstanceHelpersRefuseBadInput)
{
    const auto pzTop = Assembly();
    const auto pzInst = Show(pzTop, CubePart({0, 0, 0}, 1.0), Placement(0, 1e-13, false, 0, 0, 0));
    // Below the zero tolerance of 1e-12.
    EXPECT_ANY_THROW(st_UnscaleInstance(pzInst, 1e-13, 1.0));
    EXPECT_TRUE(QrvErrorLogScope::Has("st_UnscaleInstance", "Invalid Matrix")) << ErrorStackText();
    EXPECT_ANY_THROW(st_UnscaleInstance(pzInst, 0.0, 1.0));
    EXPECT_ANY_THROW(st_GetScale(mox::KxmSmartPtr<mox::KxmOccInst>()));
    EXPECT_NEAR(0.0, st_GetScale(pzInst), 1e-9) << "a singular matrix has scale 0";
}

} // namespace
