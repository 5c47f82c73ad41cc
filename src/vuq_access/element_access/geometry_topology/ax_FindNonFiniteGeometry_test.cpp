#include "vuq_access/element_access/geometry_topology/ax_FindNonFiniteGeometry.h"

#include "vuq_access/element_access/geometry_topology/ax_DamagedBodyTestSupport.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

class FindNonFiniteGeometryTest : public axtest::BrepBodyFixture {
protected:
    QrvErrorLogScope m_zLog;
};

// Each damaged cube: the walk names the damaged element for the
// non-finite kinds and nothing for the rest, and the entries' rule refuses
// exactly the former with the caller's code.
TEST_F(FindNonFiniteGeometryTest, TheWalkNamesTheDamagedElementOfEachKind)
{
    for (const axtest::Damage e : axtest::g_aeEveryDamage) {
        SCOPED_TRACE(axtest::NameOf(e));
        _AX_BODY* pzBody = NewBody();
        axtest::BrepBodyBuilder b(pzBody);
        AX_ELEMENT* pzDamaged = axtest::AddDamagedCube(b, e);
        EXPECT_EQ(axtest::IsNonFinite(e), pzDamaged != nullptr);
        AX_ELEMENT* pzFound = reinterpret_cast<AX_ELEMENT*>(1);
        ASSERT_EQ(0, ax_FindNonFiniteGeometryInBody(pzBody, &pzFound));
        EXPECT_EQ(pzDamaged, pzFound);
        EXPECT_EQ(axtest::IsNonFinite(e) ? 7 : 0, ax_RefuseNonFiniteBody("caller", pzBody, 7));
    }
}

// The bound is inclusive; a value beyond it, or NaN, is not sane.
TEST_F(FindNonFiniteGeometryTest, ValuesUpToTheBoundAreSane)
{
    struct Case {
        double d;
        bool bSane;
    };
    const Case azCase[] = {
        {0.0, true},
        {-AX_GEOMETRY_VALUE_BOUND, true},
        {AX_GEOMETRY_VALUE_BOUND, true},
        {std::nextafter(AX_GEOMETRY_VALUE_BOUND, HUGE_VAL), false},
        {-1e300, false},
        {HUGE_VAL, false},
        {std::nan(""), false},
    };
    for (const Case& c : azCase) {
        SCOPED_TRACE(c.d);
        EXPECT_EQ(c.bSane, ax_IsSaneGeometryValue(c.d));
        _AX_BODY* pzBody = NewBody();
        axtest::BrepBodyBuilder b(pzBody);
        const axtest::BrepHandles z = axtest::AddCube(b);
        axtest::SetVertexCoord(z.vVertex.at(5), 0, c.d);
        AX_ELEMENT* pzFound = nullptr;
        ASSERT_EQ(0, ax_FindNonFiniteGeometryInBody(pzBody, &pzFound));
        EXPECT_EQ(c.bSane ? nullptr : z.vVertex.at(5), pzFound);
    }
}

TEST_F(FindNonFiniteGeometryTest, NullArgumentsAreRefused)
{
    AX_ELEMENT* pzFound = nullptr;
    EXPECT_EQ(1, ax_FindNonFiniteGeometryInBody(nullptr, &pzFound));
    EXPECT_EQ(1, ax_FindNonFiniteGeometryInBody(reinterpret_cast<AX_ELEMENT*>(NewBody()), nullptr));
}

} // namespace
