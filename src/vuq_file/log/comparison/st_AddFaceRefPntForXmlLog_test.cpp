// Reference points of vertices, edges and faces, and the words for PMI,
// marker and note sub-type codes.
#include "vuq_file/log/comparison/st_AddFaceRefPntForXmlLog.h"

#include "vuq_file/log/comparison/RkdLogTestSupport.h"
#include "vuq_file/log/comparison/RkdModelTestSupport.h"
#include "vuq_file/log/comparison/st_GetPmiTypeName.h"
#include "vuq_file/log/comparison/st_WriteTagXYZ.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Points = RkdPointList;

// The subclass adds nothing to the model fixture; it gives these tests a suite name of their own.
class RkdRefPointTest : public rkdtest::RkdModelFixture {};

TEST_F(RkdRefPointTest, AFaceGivesEachLoopVertexOnceInOrderOfFirstAppearance)
{
    // The bottom face's loop runs e4 (v4 -> v1), e3 (v3 -> v4), e2, e1; each
    // edge gives its start and end vertex.
    Points az;
    // e4 gives v4 and v1. e3 adds only v3, because v4 has been seen. The last point comes from the
    // remaining two edges, whose other ends are repeats.
    EXPECT_EQ(0, st_AddFaceRefPntForXmlLog(m_zSource.vFace[0], az));
    const Points azExpected = {{0, 1, 0}, {0, 0, 0}, {1, 1, 0}, {1, 0, 0}};
    EXPECT_EQ(azExpected, az);
}

TEST_F(RkdRefPointTest, AnEdgeGivesItsTwoVerticesAndAClosedEdgeOne)
{
    // The stale point shows that the edge function clears the list: if it only appended, three
    // points would come back.
    Points az = {{9, 9, 9}};
    EXPECT_EQ(0, st_AddEdgeRefPntForXmlLog(m_zSource.vEdge[0], az));
    EXPECT_EQ((Points{{0, 0, 0}, {1, 0, 0}}), az);

    axtest::BrepBodyBuilder zBuilder(m_pzSourceBody);
    AX_ELEMENT* pzVertex = zBuilder.AddVertex({2, 3, 4});
    // Passing the same handle as start and end makes the closed edge. The list still holds two
    // points from the call before, so a single point in the result proves both the clearing and
    // the test for equal vertices.
    AX_ELEMENT* pzClosed = zBuilder.AddLineEdge(pzVertex, pzVertex);
    EXPECT_EQ(0, st_AddEdgeRefPntForXmlLog(pzClosed, az));
    EXPECT_EQ((Points{{2, 3, 4}}), az);

    // The list holds one point at this moment. A null handle must still empty it and return 0,
    // because the clearing comes before the handle is examined.
    EXPECT_EQ(0, st_AddEdgeRefPntForXmlLog(nullptr, az));
    EXPECT_TRUE(az.empty());
}

TEST_F(RkdRefPointTest, AVertexAppendsItsPoint)
{
    // Here the old point has to survive, as the vertex function appends and leaves clearing to its
    // caller.
    Points az = {{7, 7, 7}};
    EXPECT_EQ(0, st_AddVertexRefPntForXmlLog(m_zSource.vVertex[6], az));
    EXPECT_EQ((Points{{7, 7, 7}, {1, 1, 1}}), az);
    // With no vertex there is nothing to append, so the size stays at 2 and the return code is
    // still 0.
    EXPECT_EQ(0, st_AddVertexRefPntForXmlLog(nullptr, az));
    EXPECT_EQ(2u, az.size());
}

TEST_F(RkdRefPointTest, AFaceWithoutVerticesGivesTheMiddleOfItsSurface)
{
    // Without loops there are no vertices: the surface point at the middle
    // of both parameter ranges stands for the face.
    Points az;
    // The centre function is called directly because this face has vertices, so
    // st_AddFaceRefPntForXmlLog would never reach its fallback for it.
    st_AddFaceCenterPntForXmlLog(m_zSource.vFace[0], az);
    ASSERT_EQ(1u, az.size());
    // Only z is pinned, as the face lies in the plane z = 0. For x and y it is enough that the
    // point falls inside the unit square, since the exact place depends on the surface's parameter
    // ranges.
    EXPECT_NEAR(0.0, az[0][2], 1e-9);
    EXPECT_GE(az[0][0], 0.0);
    EXPECT_LE(az[0][0], 1.0);
    EXPECT_GE(az[0][1], 0.0);
    EXPECT_LE(az[0][1], 1.0);
}

TEST_F(RkdRefPointTest, PointElementsAreWrittenInTheFixedFormat)
{
    // The write functions take no log argument, so the log has to be open before they are called;
    // its text is read back through Body.
    rkdtest::RkdLog zLog;
    ASSERT_TRUE(zLog.Ok());
    // An edge writes one element for each of its points under the same tag, hence two
    // SourceLocalPoint lines from one call. The numbers carry six decimals.
    EXPECT_EQ(0, st_WriteEdgeRefPntToXml("SourceLocalPoint", m_zTarget.vEdge[0]));
    EXPECT_EQ(0, st_WriteVertexRefPntToXml("TargetLocalPoint", m_zTarget.vVertex[2]));
    EXPECT_EQ("<SourceLocalPoint x=\"5.000000\" y=\"0.000000\" z=\"0.000000\" />\n"
              "<SourceLocalPoint x=\"6.000000\" y=\"0.000000\" z=\"0.000000\" />\n"
              "<TargetLocalPoint x=\"6.000000\" y=\"1.000000\" z=\"0.000000\" />\n",
              zLog.Body());
}

TEST(StGetPmiTypeName, NamesAreTheTablesOwn)
{
    struct Case {
        int iCode;
        const char* acName;
    };
    // Besides the known codes the rows hold the codes next to the blocks, such as 0, 15, 99, 112
    // and 200, to show that the gaps give the fallback text.
    const Case azPmi[] = {
        {0, "Unexpected Type"},      {1, "REFERENCE_PLANE"},  {2, "LEADER_CURVE"},   {3, "TEXT"},
        {4, "TEXT_PROPERTIES"},      {5, "POLYLINE"},         {6, "LINE_WELD_ELEMENT"}, {7, "WITNESS"},
        {8, "TERM_SYMBOL"},          {9, "STRUCTURED_VALUE"}, {10, "DATA_CELL"},     {11, "BALLOON_ELEMENT"},
        {12, "GRAPHIC_DATA_ELM"},    {13, "FREE_SYMBOL_ELM"}, {14, "TABLE_CELL"},    {15, "Unexpected Type"},
        {99, "Unexpected Type"},     {100, "NOTE"},           {101, "DATUM"},        {102, "DATUM_TARGET"},
        {103, "ROUGHNESS"},          {104, "GDT"},            {105, "DIMENSION"},    {106, "LOCATOR"},
        {107, "SPOT_WELD"},          {108, "LINE_WELD"},      {109, "BALLOON_STACK"}, {110, "FREE_SYMBOL_PMI"},
        {111, "TABLE"},              {112, "Unexpected Type"}, {197, "MOCK_PMI"},    {198, "GRAPHIC_DATA_PMI"},
        {199, "NOT_SUPPORTED"},      {200, "Unexpected Type"}, {-1, "Unexpected Type"},
    };
    // The code is streamed into the failure message because several rows expect the same fallback
    // text, which would not tell them apart.
    for (const Case& z : azPmi)
        EXPECT_STREQ(z.acName, st_GetPmiTypeName(z.iCode)) << z.iCode;
    const Case azMarker[] = {{-1, "Unexpected Type"},    {0, "MARKER2D_ARROW"},  {1, "MARKER2D_TEXT"},
                             {2, "MARKER2D_FREEFORM"},   {3, "MARKER2D_LINE"},   {4, "MARKER2D_CIRCLE"},
                             {5, "MARKER2D_RECTANGLE"},  {6, "Unexpected Type"}};
    for (const Case& z : azMarker)
        EXPECT_STREQ(z.acName, st_GetMarkerTypeName(z.iCode)) << z.iCode;
    // Sub-type 0 is a known code with an empty text, unlike -1 and 2, which get the fallback.
    const Case azNote[] = {{0, ""}, {1, "COORDINATE_NOTE"}, {2, "Unexpected Type"}, {-1, "Unexpected Type"}};
    for (const Case& z : azNote)
        EXPECT_STREQ(z.acName, st_GetNoteSubTypeName(z.iCode)) << z.iCode;
}

} // namespace

#include "vuq_file/log/comparison/st_GetPMIPosition.h"

#include "mox_model/scope/KxmPropertyType.h"

namespace {

// Builds annotations as attributes of the source representation, setting the properties that the
// position function's accessors are expected to find. Tests combine NewAnnotation and NewPlane and
// check the outcome through Position.
class RkdPmiPositionTest : public rkdtest::RkdModelFixture {
protected:
    // The type code goes into "$ann/typeof" and also shifts the attribute type, so code 105
    // becomes attribute type 1105. A null adXyz leaves the annotation without a point of its own.
    mox::KxmSmartPtr<mox::KxmAttribute> NewAnnotation(int32_t iType, const double* adXyz)
    {
        mox::KxmSmartPtr<mox::KxmAttribute> pz = NewAttribute(SourceRep(), 1000 + iType);
        pz->SetIntegerProperty("$ann/typeof", iType);
        if (adXyz != nullptr)
            pz->SetFloatingPoint3Property("$ann/xyz", adXyz, mox::KxmEnumPropertyType(mox::KXM_PROPTYPE_FLOATING_POINT_3));
        return pz;
    }
    mox::KxmSmartPtr<mox::KxmAttribute> NewPlane(const double adO[3], const double adU[3], const double adV[3])
    {
        // A reference plane is itself an annotation, with type code 1; its origin and two axes are
        // separate properties.
        mox::KxmSmartPtr<mox::KxmAttribute> pz = NewAnnotation(1, nullptr);
        const mox::KxmEnumPropertyType e(mox::KXM_PROPTYPE_FLOATING_POINT_3);
        pz->SetFloatingPoint3Property("$refplane/o", adO, e);
        pz->SetFloatingPoint3Property("$refplane/u", adU, e);
        pz->SetFloatingPoint3Property("$refplane/v", adV, e);
        return pz;
    }
    static std::array<double, 3> Position(AX_ELEMENT* pz, int iExpected = 0)
    {
        // The -9 values are a marker: a result of (0, 0, 0) can then only come from the function
        // having written it.
        std::array<double, 3> ad = {-9, -9, -9};
        EXPECT_EQ(iExpected, st_GetPMIPosition(pz, ad.data()));
        return ad;
    }
};

TEST_F(RkdPmiPositionTest, APointIsPlacedOnItsReferencePlane)
{
    const double adLocal[3] = {2, 3, 4};
    mox::KxmSmartPtr<mox::KxmAttribute> pzNote = NewAnnotation(100, adLocal);
    // Without a plane the position is the origin whatever the own point.
    EXPECT_EQ((std::array<double, 3>{0, 0, 0}), Position(HandleOf(pzNote)));
    // u = y axis, v = z axis, so w = u x v = x axis.
    const double adO[3] = {10, 20, 30}, adU[3] = {0, 1, 0}, adV[3] = {0, 0, 1};
    pzNote->InsertElementProperty("$ann/projection-plane", mox::KxmSmartPtr<mox::KxmElement>(NewPlane(adO, adU, adV)));
    // With local point (2, 3, 4), x is 10 + 4 along w, y is 20 + 2 along u and z is 30 + 3 along
    // v.
    EXPECT_EQ((std::array<double, 3>{14, 22, 33}), Position(HandleOf(pzNote)));
}

TEST_F(RkdPmiPositionTest, ASpotWeldIsAtItsPointAndADimensionAtItsValue)
{
    mox::KxmSmartPtr<mox::KxmAttribute> pzWeld = NewAnnotation(107, nullptr);
    const double adWeld[3] = {1.5, -2, 7};
    pzWeld->SetFloatingPoint3Property("$spwld/xyz", adWeld, mox::KxmEnumPropertyType(0x10004));
    // No plane is attached, yet the point is not zero: a spot weld's point is returned as stored.
    EXPECT_EQ((std::array<double, 3>{1.5, -2, 7}), Position(HandleOf(pzWeld)));

    const double adOwn[3] = {100, 100, 100}, adValue[3] = {1, 2, 0};
    mox::KxmSmartPtr<mox::KxmAttribute> pzDim = NewAnnotation(105, adOwn);
    pzDim->InsertElementProperty("$dim/val", mox::KxmSmartPtr<mox::KxmElement>(NewAnnotation(9, adValue)));
    const double adO[3] = {0, 0, 5}, adU[3] = {1, 0, 0}, adV[3] = {0, 1, 0};
    pzDim->InsertElementProperty("$ann/projection-plane", mox::KxmSmartPtr<mox::KxmElement>(NewPlane(adO, adU, adV)));
    // The dimension's own point (100, 100, 100) must not show up. The value's point (1, 2, 0) is
    // placed on the plane with origin (0, 0, 5), which gives (1, 2, 5).
    EXPECT_EQ((std::array<double, 3>{1, 2, 5}), Position(HandleOf(pzDim)));
}

TEST_F(RkdPmiPositionTest, AnAnnotationWithoutTypeFails)
{
    // The scope is created before the failing call, so that the error raised there can be looked
    // up afterwards.
    QrvErrorLogScope zErrors;
    // The attribute comes from NewAttribute alone and so lacks "$ann/typeof"; the type lookup
    // fails before a position is computed.
    Position(HandleOf(NewAttribute(SourceRep(), 1000)), 99);
    EXPECT_TRUE(QrvErrorLogScope::Has("st_GetPMIPosition", "q3_GetAnnType"));
    Position(nullptr, 99);
}

} // namespace
