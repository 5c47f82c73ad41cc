// The sphere-pole step on a lune of the unit sphere whose two vertices lie
// 0.05 (turned about the y axis) beside the poles: through the body entry
// and the model entry the sphere is turned so that its poles lie on the
// vertices; a lune whose vertices sit on the poles keeps its archive.
#include "vuq_cleaner/face_surface_repair/ax_AdjustSpherePoleAll.h"

#include "vuq_element/conversion/BrepArchiveTestSupport.h"
#include "vuq_heal/primitives/fixtures/SphereLuneTestSupport.h"

#include "nurbs/zb/er_stack.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using healtest::P3;

class AdjustSpherePoleStepTest : public healtest::SphereLuneFixture {
public:
    AX_ELEMENT* Body() const { return reinterpret_cast<AX_ELEMENT*>(m_pzBody); }

protected:
    static int Errors()
    {
        int32_t n = -1;
        EXPECT_EQ(0, erGetNum(&n));
        erClear();
        return n;
    }
};

TEST_F(AdjustSpherePoleStepTest, APoleBesideItsVertexMovesOntoIt)
{
    const double d = 0.05;
    struct Case {
        const char* acName;
        std::function<int(AdjustSpherePoleStepTest&)> fnRun;
    };
    const Case azCase[] = {
        {"body", [](AdjustSpherePoleStepTest& t) { return ax_AdjustSpherePoleInBody(t.Body()); }},
        {"model", [](AdjustSpherePoleStepTest&) { return ax_AdjustSpherePoleAll(); }},
    };
    for (const Case& c : azCase) {
        SCOPED_TRACE(c.acName);
        const P3 n = Turned(true, d, 0), s = Turned(false, d, 0);
        AX_ELEMENT* pFace = Lune(n, s);
        ASSERT_FALSE(Has(Poles(pFace), n));
        EXPECT_EQ(0, c.fnRun(*this));
        EXPECT_EQ(0, Errors());
        const std::vector<P3> vPole = Poles(pFace);
        EXPECT_TRUE(Has(vPole, n));
        EXPECT_TRUE(Has(vPole, s));
        EXPECT_LT(SurfaceGap(m_pEdgeA), 1e-3);
        EXPECT_LT(SurfaceGap(m_pEdgeB), 1e-3);
    }
}

TEST_F(AdjustSpherePoleStepTest, VerticesOnThePolesKeepTheArchive)
{
    AX_ELEMENT* pFace = Lune(Turned(true, 0, 0), Turned(false, 0, 0));
    ASSERT_NE(nullptr, pFace);
    const axtest::BrepArchiveBytes vBefore = axtest::BodyArchive(m_pzBody);
    EXPECT_EQ(0, ax_AdjustSpherePoleInBody(Body()));
    EXPECT_EQ(0, Errors());
    EXPECT_TRUE(vBefore == axtest::BodyArchive(m_pzBody));
}

}  // namespace
