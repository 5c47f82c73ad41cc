// Type words and marking points of elements, as the processing log writes
// them.
#include "vuq_element/conversion/ax_VuqEntityUtil.h"

#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace {

TEST(EntityTypeWord, EveryTypeHasItsWordButTheModel)
{
    const struct {
        int iType;
        const char* acWord;
    } azCases[] = {
        {AX_TYPE_VERTEX, "Vertex"},  {AX_TYPE_EDGE, "Edge"},         {AX_TYPE_UVCRV, "Uv"},
        {AX_TYPE_TSUR, "Surface"},   {AX_TYPE_LOOP, "Loop"},         {AX_TYPE_FACE, "Face"},
        {AX_TYPE_SHELL, "Shell"},    {AX_TYPE_VOLUME, "Volume"},     {AX_TYPE_BODY, "Body"},
        {AX_TYPE_ATTRIBUTE, "Attribute"}, {AX_TYPE_ASSEMBLY, "Assembly"}, {AX_TYPE_ASMINST, "Instance"},
        {AX_TYPE_VTXEDG, "Unknown"}, {AX_TYPE_TFACE, "Unknown"},     {AX_TYPE_PRIMITIVE, "Unknown"},
        {AX_TYPE_NONE, "Unknown"},   {-1, "Unknown"},
    };
    for (const auto& c : azCases) {
        SCOPED_TRACE(c.iType);
        char acText[17] = "untouched";
        EXPECT_EQ(0, ax_ConvertEntityType2TypeString(c.iType, acText));
        EXPECT_STREQ(acText, c.acWord);
    }
    char acText[17] = "untouched";
    EXPECT_EQ(-1, ax_ConvertEntityType2TypeString(AX_TYPE_MODEL, acText));
    EXPECT_STREQ(acText, "untouched");
}

class EntityPositionTest : public axtest::BrepCubeFixture {
protected:
    // The points of an element; expects success.
    static std::vector<double> Points(AX_ELEMENT* p)
    {
        int n = -1;
        double* ad = nullptr;
        EXPECT_EQ(0, ax_GetEntityPosition(p, &n, &ad));
        std::vector<double> v;
        if (ad != nullptr)
            v.assign(ad, ad + 3 * n);
        void* pv = ad;
        ax_free(&pv);
        return v;
    }
    QrvErrorLogScope m_zLog;
};

TEST_F(EntityPositionTest, EachKindIsMarkedWhereItLies)
{
    using V = std::vector<double>;
    EXPECT_EQ(Points(m_zCube.vVertex[6]), (V{1, 1, 1}));
    // Edge 1 runs from (0, 0, 0) to (1, 0, 0).
    EXPECT_EQ(Points(m_zCube.vEdge[0]), (V{0.5, 0, 0}));
    // The bottom face: the first three vertices along its loop.
    EXPECT_EQ(Points(m_zCube.vFace[0]), (V{0, 0, 0, 0, 1, 0, 1, 1, 0}));
    // The volume is marked by its first face.
    EXPECT_EQ(Points(m_zCube.vVolume[0]), Points(m_zCube.vFace[0]));
    // A trimmed surface by the corners of its parameter range.
    const V vCorners = Points(m_zCube.vTSur[0]);
    ASSERT_EQ(vCorners.size(), 12u);
    // Every corner is a corner of the bottom face's plane square.
    for (size_t i = 0; i < 4; ++i)
        EXPECT_DOUBLE_EQ(vCorners[3 * i + 2], 0.0);
    // Kinds without a place have no points.
    EXPECT_TRUE(Points(axtest::BrepListOf(m_zCube.vFace[0], AX_LIST_FACE_LOOP).front()).empty());
    EXPECT_TRUE(Points(m_zCube.vShell[0]).empty());
    EXPECT_EQ(m_zLog.Count(), 0);
}

TEST_F(EntityPositionTest, TwoUvCurvesBetweenTheSameVerticesGiveTwoPoints)
{
    axtest::BrepBodyBuilder zBuilder(m_pzBody);
    AX_ELEMENT* a = zBuilder.AddVertex({5, 0, 0});
    AX_ELEMENT* b = zBuilder.AddVertex({6, 0, 0});
    AX_ELEMENT* pEdge1 = zBuilder.AddLineEdge(a, b);
    AX_ELEMENT* pEdge2 = zBuilder.AddLineEdge(a, b);
    AX_ELEMENT* pFace = zBuilder.AddPlanarFace(m_zCube.vShell[0], {{pEdge1, 1}, {pEdge2, -1}});
    EXPECT_EQ(Points(pFace), (std::vector<double>{5, 0, 0, 6, 0, 0}));
}

TEST_F(EntityPositionTest, MissingPartsAreReported)
{
    int n = -1;
    double* ad = nullptr;
    EXPECT_EQ(11, ax_GetEntityPosition(nullptr, &n, &ad));
    EXPECT_EQ(n, 0);
    EXPECT_EQ(ad, nullptr);
    // A volume without shells.
    axtest::BrepBodyBuilder zBuilder(m_pzBody);
    AX_ELEMENT* pVolume = zBuilder.AddVolume();
    m_zLog.Clear();
    EXPECT_EQ(27, ax_GetEntityPosition(pVolume, &n, &ad));
    EXPECT_TRUE(m_zLog.Has("ax_GetEntityPosition", "Volume without Shell"));
    EXPECT_EQ(ad, nullptr);
    EXPECT_EQ(99, ax_GetEntityPosition(m_zCube.vFace[0], nullptr, &ad));
}

} // namespace
