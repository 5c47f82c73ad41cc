// Colours of all elements of a body: handed down keeping or overriding
// existing colours, display values alone, and the model's defaults forced.
#include "vuq_element/heal_helper/ax_SetElementColor.h"

#include "vuq_element/factory/ElementShapesTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_GetCurveData.h"
#include "vuq_access/element_access/geometry_topology/ax_GetEdgeData.h"
#include "vuq_access/element_access/body_model/ax_getcol.h"
#include "vuq_element/conversion/ax_SetDefaultColor.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

int ColourOf(AX_ELEMENT* pz)
{
    // A value no test expects, so a failed read cannot pass for a colour.
    int i = -100;
    EXPECT_EQ(0, ax_getcol(pz, &i));
    return i;
}

// An edge keeps its display value on its curve, so it is read there.
int EdgeDisplay(AX_ELEMENT* pEdge)
{
    AX_ELEMENT* pCurve = nullptr;
    int i = -100;
    EXPECT_EQ(0, ax_GetEdgeCurve(pEdge, &pCurve));
    EXPECT_EQ(0, ax_GetCurveDispAttr(pCurve, 1, &i));
    return i;
}

class ElementColourTest : public shapetest::ElementShapesFixture {
protected:
    std::vector<AX_ELEMENT*> Everything() const
    {
        std::vector<AX_ELEMENT*> v;
        for (const auto* pv : {&m_zShape.vVertex, &m_zShape.vEdge, &m_zShape.vTSur, &m_zShape.vFace, &m_zShape.vVolume})
            v.insert(v.end(), pv->begin(), pv->end());
        return v;
    }
};

// ax_getcol gives colour numbers while the setters take colour ids, so the tests need both.
constexpr int kRed = 1030400;  // colour number of colour id 1
constexpr int kBlue = 1020200; // of colour id 2

// The steps build on each other: each starts from the colours the previous one left.
TEST_F(ElementColourTest, KeepOverrideAndReplace)
{
    BuildCube();
    AX_ELEMENT* pOwn = m_zShape.vEdge[3];
    ASSERT_EQ(0, ax_setcol(pOwn, kBlue));
    // Keep mode 1 without override: the edge coloured beforehand stays blue, everything else turns
    // red.
    ASSERT_EQ(0, ax_SetElementColorInBody(m_pzBody, 1, 0, 1));
    for (AX_ELEMENT* pz : Everything())
        EXPECT_EQ(pz == pOwn ? kBlue : kRed, ColourOf(pz));

    AX_MATERIAL_COLOR zBlue{};
    ASSERT_EQ(0, ax_ConvertQox2ColorIdToMaterialColor(2, 0, &zBlue));
    // The same keep mode with override, so the red that every other element now has does not
    // protect it.
    ASSERT_EQ(0, ax_SetElementColorInBody2(m_pzBody, &zBlue, 1, 1));
    for (AX_ELEMENT* pz : Everything())
        EXPECT_EQ(kBlue, ColourOf(pz)) << "override";
    ASSERT_EQ(0, ax_SetElementColorInBody(m_pzBody, 1, 0, 0));
    for (AX_ELEMENT* pz : Everything())
        EXPECT_EQ(kRed, ColourOf(pz)) << "keep mode 0";

    // The two-argument overload. The edges must still be red afterwards, which shows that no
    // colour was written.
    ASSERT_EQ(0, ax_SetElementColorInBody(m_pzBody, 0));
    for (AX_ELEMENT* pEdge : m_zShape.vEdge) {
        EXPECT_EQ(0, EdgeDisplay(pEdge));
        EXPECT_EQ(kRed, ColourOf(pEdge)) << "display values only";
    }
    EXPECT_EQ(1, ax_SetElementColorInBody(nullptr, 0));
}

TEST_F(ElementColourTest, DefaultsForcedByKind)
{
    BuildCube();
    ASSERT_EQ(0, ax_SetElementColorInBody(m_pzBody, 1, 0, 0));
    // With no default for any kind, each one is skipped and the call still succeeds.
    ASSERT_EQ(0, ax_ForceDefaultColorInBody(m_pzBody)) << "no defaults: nothing changes";
    for (AX_ELEMENT* pz : Everything())
        EXPECT_EQ(kRed, ColourOf(pz));

    // Only edges get a default, so the other four kinds must keep their red. This also takes the
    // route over all bodies of the model.
    ASSERT_EQ(0, ax_SetElementDefaultColor(AX_TYPE_EDGE, kBlue));
    ASSERT_EQ(0, ax_ForceDefaultColorToAll());
    for (AX_ELEMENT* pz : Everything()) {
        char c = 0;
        ASSERT_EQ(0, ax_GetElementType(pz, &c));
        EXPECT_EQ(c == AX_TYPE_EDGE ? kBlue : kRed, ColourOf(pz));
    }
}

} // namespace
