// Polygon volumes converted between the default and the mesh form: faces'
// display values as polygon attributes and back, absent values staying
// absent, equal values merging into one face; and the volumes of a comp rep
// combined into one.
#include "vuq_polygon/KelPolygonVolumeConverter.h"

#include "vuq_polygon/PolygonVolumeTestSupport.h"
#include "vuq_polygon/ax_SetQox2ColorIdAndTransparencyToMoxElement.h"

#include "hdr/testing/ErrorLogScope.h"
#include "mox_model/scope/KxmMaterialColor.h"
#include "mox_utility/base/KxuException.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

namespace {

using mox::KxmSmartPtr;
using polytest::FaceInteger;
using polytest::FaceValues;
using polytest::MeshPolygon;

// An RGB colour id is 100 + red * 10201 + green * 101 + blue, with components running from 0 to
// 100 (10201 is 101 * 101). Yellow is (100, 100, 0), so 100 + 1020100 + 10100 = 1030300, the value
// expected below wherever a face was given colour id 5.
const int kYellowRgbCode = 100 + 100 * 10201 + 100 * 101;

KxmSmartPtr<mox::KxmElement> AsElement(const KxmSmartPtr<mox::KxmPolygonFace>& pz)
{
    // Built from the raw pointer, so the result refers to the same face and a colour set through
    // it lands on that face.
    return KxmSmartPtr<mox::KxmElement>(pz.Get());
}

// Colour id and transparency of a face, (-1, 0) without "$Color".
std::array<int, 2> FaceColor(const KxmSmartPtr<mox::KxmPolygonFace>& pzFace)
{
    // The getter reports -1 and 0 for a face without colour, so both start at -9: an output it
    // left untouched cannot pass for a real answer.
    std::array<int, 2> a{-9, -9};
    EXPECT_EQ(0, ax_GetQox2ColorIdAndTransparencyFromMoxElement(AsElement(pzFace), &a[0], &a[1]));
    return a;
}

// Asks for the presence of the property itself, which FaceColor cannot tell: a colour id of -1
// comes back both without "$Color" and with one that holds only a transparency.
bool HasColor(const KxmSmartPtr<mox::KxmPolygonFace>& pzFace)
{
    return pzFace->GetProperty(mox::KxmPropertyKey("$Color"), nullptr);
}

// Points 1 to 4 are the outer square, counterclockwise; 5 to 8 the hole, clockwise; 9 is the one
// point the triangle does not share with the square. Default sets count from 1, so point 9 is
// entry 8 here.
const std::vector<mox::KxmPolygonSetPoint> kSquareWithHole = {{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0}, {1, 1, 0},
                                                              {1, 3, 0}, {3, 3, 0}, {3, 1, 0}, {5, 0, 0}};

// Holds one model per test and handles to the two faces of SquareWithHole, so that a test can give
// them values before converting. The combining tests derive from it and use the same model.
class PolygonVolumeConverterTest : public ::testing::Test {
protected:
    // A square with a square hole (vertices 1 to 8) and a triangle, each in
    // a face of its own.
    KxmSmartPtr<mox::KxmPolygonVolume> SquareWithHole(int32_t iNormalMode = 2)
    {
        // Polygon 1 has two loops, polygon 2 one; the next list puts polygon 1 in the first face
        // and polygon 2 in the second. The empty list gives the faces no values. Normal mode 2
        // means no normals, 1 one per vertex, 0 one per t-vertex.
        KxmSmartPtr<mox::KxmPolygonVolume> pz =
            m_zModel.AddDefaultVolume(kSquareWithHole, {{{1, 2, 3, 4}, {5, 6, 7, 8}}, {{2, 9, 3}}}, {{1}, {2}}, {},
                                      iNormalMode);
        const std::vector<KxmSmartPtr<mox::KxmPolygonFace>> v = pz->CollectFaces();
        m_pzFirst = v.at(0);
        m_pzSecond = v.at(1);
        return pz;
    }
    // Runs before the members are destroyed, so the face handles are released while the model
    // still exists.
    void TearDown() override { m_pzFirst = m_pzSecond = nullptr; }
    polytest::PolygonRepModel m_zModel;
    KxmSmartPtr<mox::KxmPolygonFace> m_pzFirst, m_pzSecond;
};

TEST_F(PolygonVolumeConverterTest, LoopsPositionsAndAttributes)
{
    const KxmSmartPtr<mox::KxmPolygonVolume> pzVolume = SquareWithHole();
    // FaceValues lists layer, pick, display, while the mesh attributes run layer, display, pick.
    // The differing numbers 7, 1 and -1 would show a mix-up of the two orders.
    polytest::SetFaceValues(m_pzFirst, {7, 1, -1});
    ASSERT_EQ(0, ax_SetQox2ColorIdAndTransparencyToMoxElement(AsElement(m_pzFirst), 5, 20));
    vuq::KelPolygonVolumeConverter().ConvertDefaultPolygonSetToMeshNPolygonSet(pzVolume);

    const mox::KxmMeshNPolygonSet* pzMesh = pzVolume->GetMeshNPolygonSet();
    ASSERT_NE(nullptr, pzMesh);
    EXPECT_EQ(0u, pzVolume->GetFaceCount());
    EXPECT_EQ(nullptr, pzMesh->GetNormalVectorArray());
    // Nine, not eleven: the triangle's corners 2 and 3 stay shared with the square instead of
    // being copied.
    ASSERT_EQ(9, pzMesh->GetVertexCount());
    // The vertex array is flat, three doubles per vertex, so 3 * 8 is the x of the ninth point,
    // (5, 0, 0).
    EXPECT_EQ(5.0, pzMesh->GetVertexArray()[3 * 8]);
    ASSERT_EQ(2, pzMesh->GetPolygonCount());
    const mox::KxmMeshNPolygon& zSquare = pzMesh->GetPolygonArray()[0];
    ASSERT_EQ(2, zSquare.nLoop);
    // Mesh loops count vertices from 0: default vertices 1 to 4 become 0 to 3, and the hole's 5 to
    // 8 become 4 to 7. The hole stays the second loop of the same polygon.
    EXPECT_EQ((std::vector<int32_t>{0, 1, 2, 3}),
              std::vector<int32_t>(zSquare.pLoop[0].aiVertex, zSquare.pLoop[0].aiVertex + zSquare.pLoop[0].nVertex));
    EXPECT_EQ((std::vector<int32_t>{4, 5, 6, 7}),
              std::vector<int32_t>(zSquare.pLoop[1].aiVertex, zSquare.pLoop[1].aiVertex + zSquare.pLoop[1].nVertex));
    // In attribute order: layer 7, display absent, pick 1, transparency 20, then colour id 5
    // written as its RGB code 1030300, and the three unused zeros.
    EXPECT_EQ((std::vector<int32_t>{7, -1, 1, 20, kYellowRgbCode, 0, 0, 0}),
              std::vector<int32_t>(zSquare.aiAttr, zSquare.aiAttr + 8))
        << "no display: absent (-1), not 0";
    const mox::KxmMeshNPolygon& zTriangle = pzMesh->GetPolygonArray()[1];
    // Without "$Color" the transparency is -1 as well, which keeps it apart from a colour with
    // transparency 0.
    EXPECT_EQ((std::vector<int32_t>{-1, -1, -1, -1, -1, 0, 0, 0}),
              std::vector<int32_t>(zTriangle.aiAttr, zTriangle.aiAttr + 8));
}

// Gives five triangles five different sets of face values, so that none merge on the way back, and
// checks that each triangle regains just the values it started with, with 0 and absent kept apart.
TEST_F(PolygonVolumeConverterTest, DefaultToMeshAndBackKeepsFaceValues)
{
    // Each face's values; colour id -2 means no "$Color".
    struct Face {
        const char* acName;
        FaceValues zValues;
        int iColorId, iTransparency; // -2: no "$Color"
    } const azFace[] = {
        {"everything", {7, 1, 0}, 5, 20},
        {"nothing", {}, -2, 0},
        {"layer zero only", {0, -1, -1}, -2, 0},
        {"colour only", {}, 100 + 30 * 10201 + 60 * 101 + 90, 0},
        {"pick and display", {-1, 3, 4}, 2, 75},
    };
    // Loops of vertices per polygon, and polygons per face, both counted from 1.
    std::vector<std::vector<std::vector<int64_t>>> vvviPolygon;
    std::vector<std::vector<int64_t>> vviFace;
    std::vector<mox::KxmPolygonSetPoint> vPoint;
    for (size_t f = 0; f < std::size(azFace); ++f) {
        const double x = static_cast<double>(f);
        vPoint.insert(vPoint.end(), {{x, 0, 0}, {x + 1, 0, 0}, {x, 1, 0}});
        // Triangle f owns vertices 3f + 1 to 3f + 3; for f = 4 these are 13, 14 and 15. Neighbours
        // touch at equal coordinates but have vertices of their own, so the later comparison of
        // coordinates also shows that equal points are not merged.
        const int64_t i = static_cast<int64_t>(3 * f);
        vvviPolygon.push_back({{i + 1, i + 2, i + 3}});
        vviFace.push_back({static_cast<int64_t>(f + 1)});
    }
    const KxmSmartPtr<mox::KxmPolygonVolume> pzVolume = m_zModel.AddDefaultVolume(vPoint, vvviPolygon, vviFace, {}, 1);
    std::vector<KxmSmartPtr<mox::KxmPolygonFace>> vpzFace = pzVolume->CollectFaces();
    for (size_t f = 0; f < std::size(azFace); ++f) {
        polytest::SetFaceValues(vpzFace[f], azFace[f].zValues);
        // The setter is skipped altogether for -2. Calling it with -1 would be a different case, a
        // "$Color" that holds only a transparency.
        if (azFace[f].iColorId != -2) {
            ASSERT_EQ(0, ax_SetQox2ColorIdAndTransparencyToMoxElement(AsElement(vpzFace[f]), azFace[f].iColorId,
                                                                       azFace[f].iTransparency));
        }
    }
    // The conversion removes these faces, so the handles are let go here and the new faces are
    // collected afterwards.
    vpzFace.clear();
    vuq::KelPolygonVolumeConverter zConverter;
    zConverter.ConvertDefaultPolygonSetToMeshNPolygonSet(pzVolume);
    ASSERT_NE(nullptr, pzVolume->GetMeshNPolygonSet()->GetNormalVectorArray()) << "normals per vertex kept";
    zConverter.ConvertMeshNPolygonSetToDefaultPolygonSet(pzVolume);

    const mox::KxmDefaultPolygonSet* pzSet = pzVolume->GetDefaultPolygonSet();
    ASSERT_NE(nullptr, pzSet);
    EXPECT_EQ(1, pzSet->GetNormalVectorMode());
    EXPECT_EQ(vPoint, polytest::AllCoords(*pzSet));
    // The mode alone would also match with wrong vectors, so one vector is compared by value.
    EXPECT_EQ((mox::KxmPolygonSetPoint{10, 0, 0}), pzSet->GetVector(4));
    vpzFace = pzVolume->CollectFaces();
    ASSERT_EQ(std::size(azFace), vpzFace.size()) << "distinct values, one face each";
    for (const KxmSmartPtr<mox::KxmPolygonFace>& pzFace : vpzFace) {
        const std::vector<int64_t> viPolygon = polytest::FacePolygons(*pzSet, pzFace);
        ASSERT_EQ(1u, viPolygon.size());
        // Vertex k of polygon f came from face f.
        const size_t f = static_cast<size_t>(polytest::PolygonLoops(*pzSet, viPolygon[0]).at(0).at(0) - 1) / 3;
        // Must stop the test on failure, since f indexes azFace from here on.
        ASSERT_LT(f, std::size(azFace));
        SCOPED_TRACE(azFace[f].acName);
        EXPECT_EQ(azFace[f].zValues.iLayer, FaceInteger(pzFace, "$Layer"));
        EXPECT_EQ(azFace[f].zValues.iPick, FaceInteger(pzFace, "$Pick"));
        EXPECT_EQ(azFace[f].zValues.iDisplay, FaceInteger(pzFace, "$Display"));
        EXPECT_EQ(azFace[f].iColorId != -2, HasColor(pzFace));
        if (azFace[f].iColorId >= 0) {
            // The small ids 5 and 2 come back as the RGB codes of yellow and red. The id of
            // "colour only" is already such a code, 100 + 306030 + 6060 + 90 = 312280, and comes
            // back unchanged.
            const int iExpected = azFace[f].iColorId == 5 ? kYellowRgbCode
                                  : azFace[f].iColorId == 2 ? 100 + 100 * 10201
                                                            : azFace[f].iColorId;
            EXPECT_EQ((std::array<int, 2>{iExpected, azFace[f].iTransparency}), FaceColor(pzFace));
        }
    }
}

// The way to the mesh keeps the transparency, the way back loses it: with a negative colour id no
// "$Color" is made, so the 30 has nowhere to go.
TEST_F(PolygonVolumeConverterTest, AlphaOnlyColourKeepsItsTransparencyButNoColourComesBack)
{
    const KxmSmartPtr<mox::KxmPolygonVolume> pzVolume = SquareWithHole();
    ASSERT_EQ(0, ax_SetQox2ColorIdAndTransparencyToMoxElement(AsElement(m_pzFirst), -1, 30));
    vuq::KelPolygonVolumeConverter zConverter;
    zConverter.ConvertDefaultPolygonSetToMeshNPolygonSet(pzVolume);
    const mox::KxmMeshNPolygon& zSquare = pzVolume->GetMeshNPolygonSet()->GetPolygonArray()[0];
    EXPECT_EQ(-1, zSquare.aiAttr[4]);
    EXPECT_EQ(30, zSquare.aiAttr[3]);
    zConverter.ConvertMeshNPolygonSetToDefaultPolygonSet(pzVolume);
    for (const auto& pzFace : pzVolume->CollectFaces())
        EXPECT_FALSE(HasColor(pzFace));
}

TEST_F(PolygonVolumeConverterTest, MeshToDefaultDropsEmptyPolygonsAndMergesEqualKeys)
{
    // The mesh polygons below count these points from 0. The second polygon has no loops but
    // attributes of its own, so keeping it would show as a fourth polygon and a third face.
    const std::vector<mox::KxmPolygonSetPoint> vPoint = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {2, 0, 0}};
    // Attributes: layer, display, pick, transparency, colour id.
    const KxmSmartPtr<mox::KxmPolygonVolume> pzVolume =
        m_zModel.AddMeshVolume(vPoint, {
                                           {{{0, 1, 2}}, {4, 1, 0, 0, 3}},
                                           {{}, {9, 9, 9, 9, 9}},
                                           {{{1, 4, 2}}, {-1, -1, -1, -1, -1}},
                                           {{{0, 2, 3}}, {4, 1, 0, 0, 3}},
                                       });
    vuq::KelPolygonVolumeConverter().ConvertMeshNPolygonSetToDefaultPolygonSet(pzVolume);
    const mox::KxmDefaultPolygonSet* pzSet = pzVolume->GetDefaultPolygonSet();
    ASSERT_NE(nullptr, pzSet);
    EXPECT_EQ(2, pzSet->GetNormalVectorMode());
    // Dropping the empty polygon closes the gap: mesh polygons 0, 2 and 3 become default polygons
    // 1, 2 and 3.
    ASSERT_EQ(3, pzSet->GetAllPolygonIndex(0, nullptr)) << "the polygon without loops is dropped";
    // Each vertex position goes up by one: {1, 4, 2} becomes {2, 5, 3} and {0, 2, 3} becomes {1,
    // 3, 4}, with the loop's direction kept.
    EXPECT_EQ((std::vector<std::vector<int64_t>>{{2, 5, 3}}), polytest::PolygonLoops(*pzSet, 2));
    EXPECT_EQ((std::vector<std::vector<int64_t>>{{1, 3, 4}}), polytest::PolygonLoops(*pzSet, 3));

    const std::vector<KxmSmartPtr<mox::KxmPolygonFace>> vpzFace = pzVolume->CollectFaces();
    // Two faces for three polygons: the first and the last have the same five attributes and share
    // a face, though another polygon lies between them.
    ASSERT_EQ(2u, vpzFace.size());
    // Keys in byte order: colour id 3 (bytes 03 00 00 00) before -1 (ff ...).
    EXPECT_EQ((std::vector<int64_t>{1, 3}), polytest::FacePolygons(*pzSet, vpzFace[0]));
    EXPECT_EQ(4, FaceInteger(vpzFace[0], "$Layer"));
    EXPECT_EQ(1, FaceInteger(vpzFace[0], "$Display"));
    EXPECT_EQ(0, FaceInteger(vpzFace[0], "$Pick"));
    // Colour id 3 comes back as the RGB code of green, 100 + 100 * 101 = 10200. Transparency 0 is
    // a value and is stored with the colour.
    EXPECT_EQ((std::array<int, 2>{100 + 100 * 101, 0}), FaceColor(vpzFace[0]));
    EXPECT_EQ((std::vector<int64_t>{2}), polytest::FacePolygons(*pzSet, vpzFace[1]));
    for (const char* acKey : {"$Layer", "$Display", "$Pick"})
        EXPECT_EQ(-1, FaceInteger(vpzFace[1], acKey)) << acKey;
    EXPECT_FALSE(HasColor(vpzFace[1]));
}

// One volume goes through a chain of refusals, each step changing what the step before left, so
// the order matters. After each refusal the set or the faces are checked to be still there.
TEST_F(PolygonVolumeConverterTest, RefusedInputsLeaveTheVolumeAsItWas)
{
    QrvErrorLogScope log;
    vuq::KelPolygonVolumeConverter zConverter;
    {
        const KxmSmartPtr<mox::KxmPolygonVolume> pzVolume = SquareWithHole();
        EXPECT_THROW(zConverter.ConvertMeshNPolygonSetToDefaultPolygonSet(pzVolume), KxuException);
        EXPECT_TRUE(log.Has(nullptr, "pzMeshNPolygonSet != 0"));
        EXPECT_NE(nullptr, pzVolume->GetDefaultPolygonSet());

        // A boolean where an integer is expected. It sits on the second face, so the first face
        // has nothing wrong when the refusal comes.
        m_pzSecond->SetProperty(mox::KxmPropertyKey("$Layer"), mox::KxmPropertyValue(true));
        EXPECT_THROW(zConverter.ConvertDefaultPolygonSetToMeshNPolygonSet(pzVolume), KxuException);
        EXPECT_TRUE(log.Has(nullptr, "GetPropertyMajorType() == KXM_PROPTYPE_INTEGER"));
        EXPECT_NE(nullptr, pzVolume->GetDefaultPolygonSet());
        EXPECT_EQ(2u, pzVolume->GetFaceCount());

        // The layer is made valid again so that the next refusal can only come from "$Color", now
        // an integer instead of a colour.
        m_pzSecond->SetProperty(mox::KxmPropertyKey("$Layer"), mox::KxmPropertyValue(int32_t(2)));
        m_pzSecond->SetProperty(mox::KxmPropertyKey("$Color"), mox::KxmPropertyValue(int32_t(2)));
        EXPECT_THROW(zConverter.ConvertDefaultPolygonSetToMeshNPolygonSet(pzVolume), KxuException);
        EXPECT_TRUE(log.Has(nullptr, "GetPropertyMajorType() == KXM_PROPTYPE_COLOR"));
        EXPECT_EQ(2u, pzVolume->GetFaceCount());

        // With the bad colour gone the conversion succeeds and the volume is in the mesh form,
        // which is what makes the second call fail for want of a default set.
        m_pzSecond->RemoveProperty(mox::KxmPropertyKey("$Color"));
        zConverter.ConvertDefaultPolygonSetToMeshNPolygonSet(pzVolume);
        EXPECT_THROW(zConverter.ConvertDefaultPolygonSetToMeshNPolygonSet(pzVolume), KxuException);
        EXPECT_TRUE(log.Has(nullptr, "pzDefaultPolygonSet != 0"));
        EXPECT_NE(nullptr, pzVolume->GetMeshNPolygonSet());
    }
    EXPECT_THROW(zConverter.ConvertDefaultPolygonSetToMeshNPolygonSet(KxmSmartPtr<mox::KxmPolygonVolume>()),
                 KxuException);
    EXPECT_TRUE(log.Has(nullptr, "!pzPolygonVolume.IsNull()"));
    EXPECT_THROW(zConverter.ConvertMeshNPolygonSetToDefaultPolygonSet(KxmSmartPtr<mox::KxmPolygonVolume>()),
                 KxuException);

    // A colour id that names no colour is refused, not stored as some colour.
    const KxmSmartPtr<mox::KxmPolygonVolume> pzMesh =
        m_zModel.AddMeshVolume({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {{{{0, 1, 2}}, {0, 0, 0, 0, 50}}});
    // Only the exception and the log are checked, not the volume, because a failure on this way
    // may come after the set was replaced.
    EXPECT_THROW(zConverter.ConvertMeshNPolygonSetToDefaultPolygonSet(pzMesh), KxuException);
    EXPECT_TRUE(log.Has(nullptr, "ax_ConvertQox2ColorIdToMaterialColor"));
}

// ---- combining the volumes of a comp rep ----

class PolygonVolumeCombinerTest : public PolygonVolumeConverterTest {
protected:
    // A square of 4 vertices in one face and a triangle of 3 in another
    // volume, offset by x.
    KxmSmartPtr<mox::KxmPolygonVolume> Square(double x, const FaceValues& z, int32_t iNormalMode = 2)
    {
        return m_zModel.AddDefaultVolume({{x, 0, 0}, {x + 1, 0, 0}, {x + 1, 1, 0}, {x, 1, 0}}, {{{1, 2, 3, 4}}},
                                         {{1}}, {z}, iNormalMode);
    }
    KxmSmartPtr<mox::KxmPolygonVolume> Triangle(double x, const FaceValues& z, int32_t iNormalMode = 2)
    {
        return m_zModel.AddDefaultVolume({{x, 0, 0}, {x + 1, 0, 0}, {x, 1, 0}}, {{{1, 2, 3}}}, {{1}}, {z},
                                         iNormalMode);
    }
};

TEST_F(PolygonVolumeCombinerTest, NothingToCombineGivesNull)
{
    vuq::KelPolygonVolumeConverter zConverter;
    EXPECT_TRUE(zConverter.CombinePolygonVolumeInCompRepToOneWithDefaultPolySet(m_zModel.Rep()).IsNull());
    EXPECT_TRUE(zConverter.CombinePolygonVolumeInCompRepToOneWithMeshNPolySet(m_zModel.Rep()).IsNull());
    // A volume without a set is not combined either.
    mox::MogCreatePolygonVolume(m_zModel.Rep());
    // Null again, and the count of 1 shows that the volume without a set was neither replaced nor
    // deleted.
    EXPECT_TRUE(zConverter.CombinePolygonVolumeInCompRepToOneWithDefaultPolySet(m_zModel.Rep()).IsNull());
    EXPECT_EQ(1u, m_zModel.Volumes().size());

    QrvErrorLogScope log;
    EXPECT_THROW(zConverter.CombinePolygonVolumeInCompRepToOneWithDefaultPolySet(KxmSmartPtr<mox::KxmCompRep>()),
                 KxuException);
    EXPECT_TRUE(log.Has(nullptr, "!pzCompRep.IsNull()"));
    EXPECT_THROW(zConverter.CombinePolygonVolumeInCompRepToOneWithMeshNPolySet(KxmSmartPtr<mox::KxmCompRep>()),
                 KxuException);
}

TEST_F(PolygonVolumeCombinerTest, DefaultVolumesFollowOneAnotherWithTheirFaces)
{
    // The handle is not kept; the volume lives on in the comp rep, where the combining finds it.
    Square(0, {1, 2, 3});
    const KxmSmartPtr<mox::KxmPolygonVolume> pzTriangle = Triangle(5, {4, -1, 6});
    ASSERT_EQ(0, ax_SetQox2ColorIdAndTransparencyToMoxElement(AsElement(pzTriangle->CollectFaces()[0]), 5, 20));

    const KxmSmartPtr<mox::KxmPolygonVolume> pzNew =
        vuq::KelPolygonVolumeConverter().CombinePolygonVolumeInCompRepToOneWithDefaultPolySet(m_zModel.Rep());
    ASSERT_FALSE(pzNew.IsNull());
    ASSERT_EQ((std::vector<mox::KxmPolygonVolume*>{pzNew.Get()}), m_zModel.Volumes()) << "the old ones went";
    const mox::KxmDefaultPolygonSet* pzSet = pzNew->GetDefaultPolygonSet();
    ASSERT_NE(nullptr, pzSet);
    EXPECT_EQ(2, pzSet->GetNormalVectorMode());
    EXPECT_EQ((std::vector<mox::KxmPolygonSetPoint>{
                  {0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}, {5, 0, 0}, {6, 0, 0}, {5, 1, 0}}),
              polytest::AllCoords(*pzSet));
    // The square's four vertices and one polygon come first, so the triangle's vertices 1, 2, 3
    // become 5, 6, 7 and its polygon 1 becomes 2.
    EXPECT_EQ((std::vector<std::vector<int64_t>>{{5, 6, 7}}), polytest::PolygonLoops(*pzSet, 2));
    const std::vector<KxmSmartPtr<mox::KxmPolygonFace>> vpzFace = pzNew->CollectFaces();
    ASSERT_EQ(2u, vpzFace.size());
    EXPECT_EQ((std::vector<int64_t>{1}), polytest::FacePolygons(*pzSet, vpzFace[0]));
    EXPECT_EQ(1, FaceInteger(vpzFace[0], "$Layer"));
    EXPECT_EQ(2, FaceInteger(vpzFace[0], "$Pick"));
    EXPECT_EQ(3, FaceInteger(vpzFace[0], "$Display"));
    EXPECT_FALSE(HasColor(vpzFace[0]));
    EXPECT_EQ((std::vector<int64_t>{2}), polytest::FacePolygons(*pzSet, vpzFace[1]));
    EXPECT_EQ(4, FaceInteger(vpzFace[1], "$Layer"));
    EXPECT_EQ(-1, FaceInteger(vpzFace[1], "$Pick"));
    EXPECT_EQ(6, FaceInteger(vpzFace[1], "$Display"));
    EXPECT_EQ((std::array<int, 2>{kYellowRgbCode, 20}), FaceColor(vpzFace[1]));
}

// One set without normals per vertex is enough to leave the combined set with none. Normals per
// t-vertex count as missing too: modes 1 and 0 together give 2, not 0.
TEST_F(PolygonVolumeCombinerTest, NormalsAreKeptOnlyWhenEverySetHasThemPerVertex)
{
    struct Case {
        const char* acName;
        std::vector<int32_t> viMode; // default sets; 11 a mesh set with normals, 12 without
        int32_t iExpectedMode;
    } const azCase[] = {
        {"one volume with normals per vertex", {1}, 1},
        {"per vertex and per t-vertex", {1, 0}, 2},
        {"per vertex and none", {1, 2}, 2},
        {"default and mesh, both per vertex", {1, 11}, 1},
        {"default per vertex, mesh without", {1, 12}, 2},
    };
    for (const Case& c : azCase) {
        SCOPED_TRACE(c.acName);
        // A model per case, so that the volume combined in one case is not picked up by the next.
        polytest::PolygonRepModel zModel;
        double x = 0;
        for (int32_t iMode : c.viMode) {
            // Codes above 10 stand for a mesh volume, whose own normal mode is the code less 10:
            // 11 gives 1, 12 gives 2.
            if (iMode > 10)
                zModel.AddMeshVolume({{x, 0, 0}, {x + 1, 0, 0}, {x, 1, 0}}, {{{{0, 1, 2}}, {1, 1, 1, 0, 2}}},
                                     iMode - 10);
            else
                zModel.AddDefaultVolume({{x, 0, 0}, {x + 1, 0, 0}, {x, 1, 0}}, {{{1, 2, 3}}}, {{1}}, {}, iMode);
            x += 2;
        }
        const std::vector<mox::KxmPolygonVolume*> vpOld = zModel.Volumes();
        const KxmSmartPtr<mox::KxmPolygonVolume> pzNew =
            vuq::KelPolygonVolumeConverter().CombinePolygonVolumeInCompRepToOneWithDefaultPolySet(zModel.Rep());
        ASSERT_FALSE(pzNew.IsNull());
        EXPECT_EQ((std::vector<mox::KxmPolygonVolume*>{pzNew.Get()}), zModel.Volumes());
        const mox::KxmDefaultPolygonSet* pzSet = pzNew->GetDefaultPolygonSet();
        EXPECT_EQ(c.iExpectedMode, pzSet->GetNormalVectorMode());
        const int64_t nVector = pzSet->GetAllVectorIndex(0, nullptr);
        if (c.iExpectedMode == 1) {
            // Three vectors per triangle, so two volumes must give 6; fewer would mean that one
            // volume's normals were lost.
            ASSERT_EQ(static_cast<int64_t>(3 * c.viMode.size()), nVector);
            EXPECT_EQ((mox::KxmPolygonSetPoint{10, 0, 0}), pzSet->GetVector(2)) << "the vertex's own vector";
        } else {
            EXPECT_EQ(0, nVector);
        }
    }
}

TEST_F(PolygonVolumeCombinerTest, MeshVolumesComeAfterTheDefaultOnesOneFacePerKey)
{
    // Scope order: mesh first, default second; the default one still leads.
    m_zModel.AddMeshVolume({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}},
                           {{{{0, 1, 2}}, {-1, -1, -1, -1, -1}}, {{{1, 3, 2}}, {8, 0, 1, 10, 4}}});
    Square(5, {2, -1, -1});
    vuq::KelPolygonVolumeConverter zConverter;
    const KxmSmartPtr<mox::KxmPolygonVolume> pzNew =
        zConverter.CombinePolygonVolumeInCompRepToOneWithDefaultPolySet(m_zModel.Rep());
    ASSERT_FALSE(pzNew.IsNull());
    ASSERT_EQ(1u, m_zModel.Volumes().size());
    const mox::KxmDefaultPolygonSet* pzSet = pzNew->GetDefaultPolygonSet();
    // The square's four points lead although its volume was added last; the mesh points follow as
    // vertices 5 to 8.
    EXPECT_EQ((std::vector<mox::KxmPolygonSetPoint>{
                  {5, 0, 0}, {6, 0, 0}, {6, 1, 0}, {5, 1, 0}, {0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}}),
              polytest::AllCoords(*pzSet));
    // Mesh positions move by 4 for the square's vertices and by 1 for counting from 1: {1, 3, 2}
    // becomes {6, 8, 7}. The polygon is number 3, after the square and the first mesh polygon.
    EXPECT_EQ((std::vector<std::vector<int64_t>>{{6, 8, 7}}), polytest::PolygonLoops(*pzSet, 3));
    const std::vector<KxmSmartPtr<mox::KxmPolygonFace>> vpzFace = pzNew->CollectFaces();
    // The square keeps its own face, then the mesh polygons get one face per key, sorted among
    // themselves. Colour id 4 comes before -1, so polygon 3 has the second face and polygon 2 the
    // third.
    ASSERT_EQ(3u, vpzFace.size());
    EXPECT_EQ(2, FaceInteger(vpzFace[0], "$Layer"));
    EXPECT_EQ((std::vector<int64_t>{3}), polytest::FacePolygons(*pzSet, vpzFace[1])) << "colour 4 sorts first";
    EXPECT_EQ(8, FaceInteger(vpzFace[1], "$Layer"));
    // Display 0 in the mesh attributes is set on the face as 0; only negative values are left out.
    EXPECT_EQ(0, FaceInteger(vpzFace[1], "$Display"));
    EXPECT_EQ(1, FaceInteger(vpzFace[1], "$Pick"));
    // Colour id 4 becomes the RGB code of blue, 100 + 100 = 200, with its transparency 10.
    EXPECT_EQ((std::array<int, 2>{100 + 100, 10}), FaceColor(vpzFace[1]));
    EXPECT_EQ((std::vector<int64_t>{2}), polytest::FacePolygons(*pzSet, vpzFace[2]));
    EXPECT_EQ(-1, FaceInteger(vpzFace[2], "$Layer"));
    EXPECT_FALSE(HasColor(vpzFace[2]));
}

TEST_F(PolygonVolumeCombinerTest, MeshFormEntryHandsOutAMeshVolumeWithoutFaces)
{
    Square(0, {1, 2, 3});
    Triangle(5, {4, 5, 6});
    const KxmSmartPtr<mox::KxmPolygonVolume> pzNew =
        vuq::KelPolygonVolumeConverter().CombinePolygonVolumeInCompRepToOneWithMeshNPolySet(m_zModel.Rep());
    ASSERT_FALSE(pzNew.IsNull());
    EXPECT_EQ((std::vector<mox::KxmPolygonVolume*>{pzNew.Get()}), m_zModel.Volumes());
    const mox::KxmMeshNPolygonSet* pzMesh = pzNew->GetMeshNPolygonSet();
    ASSERT_NE(nullptr, pzMesh);
    EXPECT_EQ(0u, pzNew->GetFaceCount());
    EXPECT_EQ(7, pzMesh->GetVertexCount());
    ASSERT_EQ(2, pzMesh->GetPolygonCount());
    const mox::KxmMeshNPolygon& z = pzMesh->GetPolygonArray()[1];
    // Counted from 0 and moved past the square's four vertices: the triangle's 1, 2, 3 become 4,
    // 5, 6.
    EXPECT_EQ((std::vector<int32_t>{4, 5, 6}), std::vector<int32_t>(z.pLoop[0].aiVertex, z.pLoop[0].aiVertex + 3));
    // The face values were layer 4, pick 5, display 6; the attributes put display before pick,
    // hence 4, 6, 5. Without a colour the transparency and colour id are both -1.
    EXPECT_EQ((std::vector<int32_t>{4, 6, 5, -1, -1}), std::vector<int32_t>(z.aiAttr, z.aiAttr + 5));
}

// Runs each bad mesh polygon through both entries. The good default volume comes first in the
// combined order, so the failure comes from the second volume.
TEST_F(PolygonVolumeCombinerTest, AFailureLeavesTheOldVolumesAndNoNewOne)
{
    struct Case {
        const char* acName;
        MeshPolygon zBad;
        const char* acText;
    } const azCase[] = {
        {"colour id that names no colour", {{{0, 1, 2}}, {0, 0, 0, 0, 50}}, "ax_ConvertQox2ColorIdToMaterialColor"},
        {"vertex position past the end", {{{0, 1, 7}}, {0, 0, 0, 0, 1}}, "vertex position out of range"},
    };
    for (bool bMeshForm : {false, true})
        for (const Case& c : azCase) {
            SCOPED_TRACE(c.acName);
            polytest::PolygonRepModel zModel;
            zModel.AddDefaultVolume({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {{{1, 2, 3}}}, {{1}}, {{1, 1, 1}});
            zModel.AddMeshVolume({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}, {c.zBad});
            const std::vector<mox::KxmPolygonVolume*> vpOld = zModel.Volumes();
            QrvErrorLogScope log;
            vuq::KelPolygonVolumeConverter zConverter;
            if (bMeshForm)
                EXPECT_THROW(zConverter.CombinePolygonVolumeInCompRepToOneWithMeshNPolySet(zModel.Rep()), KxuException);
            else
                EXPECT_THROW(zConverter.CombinePolygonVolumeInCompRepToOneWithDefaultPolySet(zModel.Rep()),
                             KxuException);
            EXPECT_TRUE(log.Has(nullptr, c.acText));
            // The pointers are compared, so the volumes must be the same objects in the same
            // order, not equal copies.
            ASSERT_EQ(vpOld, zModel.Volumes()) << "the new volume went again, the old ones stay";
            // The old volumes also keep their contents: the default one its face, the mesh one its
            // bad polygon.
            EXPECT_EQ(1u, vpOld[0]->GetFaceCount());
            EXPECT_EQ(1, vpOld[1]->GetMeshNPolygonSet()->GetPolygonCount());
        }
}

} // namespace
