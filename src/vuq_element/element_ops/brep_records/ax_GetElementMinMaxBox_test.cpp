// Boxes of bodies, volumes and the model, worked out from the corners of
// the cubes they hold, and the boxes stored on elements.
#include "vuq_element/element_ops/brep_records/ax_GetElementMinMaxBox.h"

#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_element/brep_edit/add_copy/ax_CopyElementProperties.h"
#include "vuq_env/environment/KacElementCast.h"

#include "mox_model/archive/MogCreateObject.h"
#include "mox_model/object/KxmPropertyKey.h"
#include "mox_model/polygon/KxmDefaultPolygonSet.h"
#include "mox_model/polygon/KxmPolygonFace.h"
#include "mox_model/rep/KxmCompRep.h"
#include "mox_model/rep/KxmPolygonVolume.h"
#include "mox_model/scope/KxmPropertyType.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using Box = std::array<std::array<double, 3>, 2>;

// The extra inner braces are needed because std::array wraps a plain array; the first row is the
// minimum corner and the second the maximum.
Box MakeBox(double x0, double y0, double z0, double x1, double y1, double z1)
{
    return Box{{{x0, y0, z0}, {x1, y1, z1}}};
}

// Measure and Read both copy a C array result into a Box and return the call's code, so a test can
// assert the code first and then compare corners with ExpectBox.
class MinMaxBoxTest : public axtest::BrepBodyFixture {
protected:
    // The local array starts without values, so this helper is for calls that write the box, which
    // are those returning 0 or -1. Read fills its array beforehand and also suits calls that leave
    // corners alone.
    static int Measure(int (*pf)(_AX_BODY*, double[2][3]), _AX_BODY* pzBody, Box* pzBox)
    {
        double aad[2][3];
        const int iRc = pf(pzBody, aad);
        for (int i = 0; i < 2; ++i)
            for (int k = 0; k < 3; ++k)
                (*pzBox)[i][k] = aad[i][k];
        return iRc;
    }
    // Function and element type are separate template parameters, so one helper serves faces,
    // bodies, component representations and polygon objects.
    template <class F, class E>
    static int Read(F pf, E* pzElement, Box* pzBox)
    {
        // The value -7 marks corners the call did not write: after a getter that finds only a
        // minimum, the second row still reads -7.
        double aad[2][3] = {{-7, -7, -7}, {-7, -7, -7}};
        const int iRc = pf(pzElement, aad);
        for (int i = 0; i < 2; ++i)
            for (int k = 0; k < 3; ++k)
                (*pzBox)[i][k] = aad[i][k];
        return iRc;
    }
    // Meant for finite corners. The difference of two equal infinities is NaN, so the test of an
    // empty body compares its corners with EXPECT_EQ instead.
    static void ExpectBox(const Box& zExpected, const Box& zActual)
    {
        for (int i = 0; i < 2; ++i)
            for (int k = 0; k < 3; ++k)
                EXPECT_NEAR(zExpected[i][k], zActual[i][k], 1e-12) << "corner " << i << " axis " << k;
    }
    QrvErrorLogScope m_zErrors;
};

TEST_F(MinMaxBoxTest, ABodyVolumeAndModelAreMeasuredFromTheirCubes)
{
    _AX_BODY* pzFirst = NewBody();
    axtest::BrepBodyBuilder zFirst(pzFirst);
    // The cube starts at (2, 3, 4) with edge 2, so its far corner is (2+2, 3+2, 4+2) = (4, 5, 6).
    const axtest::BrepHandles zCube = axtest::AddCube(zFirst, {2, 3, 4}, 2.0);
    _AX_BODY* pzSecond = NewBody();
    axtest::BrepBodyBuilder zSecond(pzSecond);
    // This cube reaches from (-1, 0, 0) to (-0.5, 0.5, 0.5). It lies below the first one on every
    // axis, so the model's minimum must come from here and its maximum from the first cube.
    axtest::AddCube(zSecond, {-1, 0, 0}, 0.5);

    Box zBox;
    ASSERT_EQ(0, Measure(ax_GetBodyMinMaxBox, pzFirst, &zBox));
    ExpectBox(MakeBox(2, 3, 4, 4, 5, 6), zBox);
    double aad[2][3];
    ASSERT_EQ(0, ax_GetVolumeMinMaxBox(zCube.vVolume[0], aad));
    ExpectBox(MakeBox(2, 3, 4, 4, 5, 6), Box{{{aad[0][0], aad[0][1], aad[0][2]}, {aad[1][0], aad[1][1], aad[1][2]}}});
    ASSERT_EQ(0, ax_GetModelMinMaxBox(m_pzModel, aad));
    ExpectBox(MakeBox(-1, 0, 0, 4, 5, 6), Box{{{aad[0][0], aad[0][1], aad[0][2]}, {aad[1][0], aad[1][1], aad[1][2]}}});
    EXPECT_EQ(1, ax_GetBodyMinMaxBox(nullptr, aad));
}

TEST_F(MinMaxBoxTest, OneVertexGivesAPointAndNothingGivesNoBox)
{
    _AX_BODY* pzPoint = NewBody();
    axtest::BrepBodyBuilder zBuilder(pzPoint);
    // A single vertex without edges or faces is enough to be measured; minimum and maximum then
    // coincide.
    zBuilder.AddVertex({1.5, -2, 7});
    Box zBox;
    ASSERT_EQ(0, Measure(ax_GetBodyMinMaxBox, pzPoint, &zBox));
    ExpectBox(MakeBox(1.5, -2, 7, 1.5, -2, 7), zBox);

    _AX_BODY* pzEmpty = NewBody();
    // The code is -1, yet the box is written: its corners are inverted infinities, the neutral
    // start of a union, since min(+infinity, x) and max(-infinity, x) both give x.
    ASSERT_EQ(-1, Measure(ax_GetBodyMinMaxBox, pzEmpty, &zBox));
    const double dInf = std::numeric_limits<double>::infinity();
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(dInf, zBox[0][k]);
        EXPECT_EQ(-dInf, zBox[1][k]);
    }
    // A volume without shells has nothing to measure either.
    AX_ELEMENT* pzVolume = zBuilder.AddVolume();
    // The builder still works on the body that holds the vertex (1.5, -2, 7). That vertex is not
    // part of the new volume, so the result must be -1 and not the point.
    double aad[2][3];
    EXPECT_EQ(-1, ax_GetVolumeMinMaxBox(pzVolume, aad));
}

TEST_F(MinMaxBoxTest, StoredBoxesReadBackAndGoAgain)
{
    _AX_BODY* pzBody = NewBody();
    axtest::BrepBodyBuilder zBuilder(pzBody);
    const axtest::BrepHandles zCube = axtest::AddCube(zBuilder);
    // All six faces get this same box although it fits only the side at z = 0. The test is about
    // storing and reading back, not about measuring.
    const double aadFace[2][3] = {{0, 0, 0}, {1, 1, 0}};
    const double aadAll[2][3] = {{0, 0, 0}, {1, 1, 1}};
    for (AX_ELEMENT* pzFace : zCube.vFace)
        ASSERT_EQ(0, ax_SetFaceMinMaxBoxProperty(pzFace, aadFace));
    ASSERT_EQ(0, ax_SetShellMinMaxBoxProperty(zCube.vShell[0], aadAll));
    ASSERT_EQ(0, ax_SetVolumeMinMaxBoxProperty(zCube.vVolume[0], aadAll));
    ASSERT_EQ(0, ax_SetBodyMinMaxBoxProperty(pzBody, aadAll));

    Box zBox;
    ASSERT_EQ(0, Read(ax_GetFaceMinMaxBoxProperty, zCube.vFace[3], &zBox));
    ExpectBox(MakeBox(0, 0, 0, 1, 1, 0), zBox);
    // The getter is overloaded for a body and for an element with six doubles, so the cast picks
    // the one whose type Read can deduce.
    ASSERT_EQ(0, Read(static_cast<int (*)(_AX_BODY*, double[2][3])>(ax_GetBodyMinMaxBoxProperty), pzBody, &zBox));
    ExpectBox(MakeBox(0, 0, 0, 1, 1, 1), zBox);
    // Reading the same box through the component representation shows that the body's box is kept
    // there.
    ASSERT_EQ(0, Read(q3_GetCompRepMinMaxBoxProperty, CompRepOf(pzBody).Get(), &zBox));
    ExpectBox(MakeBox(0, 0, 0, 1, 1, 1), zBox);

    // Removal covers faces and shells only. The volume's box must survive it and is removed by its
    // own call further down.
    ASSERT_EQ(0, ax_RemoveAllFaceAndShellMMBoxPropertyInBody(pzBody));
    for (AX_ELEMENT* pzFace : zCube.vFace)
        EXPECT_EQ(-1, Read(ax_GetFaceMinMaxBoxProperty, pzFace, &zBox));
    EXPECT_EQ(-1, Read(ax_GetShellMinMaxBoxProperty, zCube.vShell[0], &zBox));
    ASSERT_EQ(0, Read(ax_GetVolumeMinMaxBoxProperty, zCube.vVolume[0], &zBox));
    ExpectBox(MakeBox(0, 0, 0, 1, 1, 1), zBox);
    ASSERT_EQ(0, ax_RemoveVolumeMinMaxBoxProperty(zCube.vVolume[0]));
    EXPECT_EQ(-1, Read(ax_GetVolumeMinMaxBoxProperty, zCube.vVolume[0], &zBox));

    // Only the minimum stored: no box, the minimum already handed out.
    mox::KxmSmartPtr<mox::KxmElement> pzFace = vuq::KacElementCast::GetElementForProperty(zCube.vFace[0], false);
    const double adMin[3] = {0.25, 0.5, 0.75};
    // The property is written directly, past the setter, so that no maximum goes with it. This
    // relies on the removal above: the maximum stored at the start would otherwise still be on
    // this face.
    pzFace->SetFloatingPoint3Property(mox::KxmPropertyKey("$MinMaxBox/Min"), adMin,
                                      mox::KxmEnumPropertyType(mox::KXM_PROPTYPE_3D_COORD));
    EXPECT_EQ(-1, Read(ax_GetFaceMinMaxBoxProperty, zCube.vFace[0], &zBox));
    EXPECT_EQ(0.25, zBox[0][0]);
    // The maximum is still the marker from Read, so the getter wrote the minimum row and nothing
    // else.
    EXPECT_EQ(-7, zBox[1][0]);

    double aadOut[2][3];
    EXPECT_EQ(99, ax_SetFaceMinMaxBoxProperty(nullptr, aadFace));
    EXPECT_EQ(99, ax_GetFaceMinMaxBoxProperty(zCube.vFace[0], nullptr));
    EXPECT_EQ(99, ax_GetBodyMinMaxBoxProperty(static_cast<_AX_BODY*>(nullptr), aadOut));
}

// A stored box is a pair of points: moving the face moves both corners.
TEST_F(MinMaxBoxTest, AStoredBoxMovesWithItsElement)
{
    _AX_BODY* pzBody = NewBody();
    axtest::BrepBodyBuilder zBuilder(pzBody);
    const axtest::BrepHandles zCube = axtest::AddCube(zBuilder);
    const double aadFace[2][3] = {{0, 0, 0}, {1, 1, 0}};
    ASSERT_EQ(0, ax_SetFaceMinMaxBoxProperty(zCube.vFace[0], aadFace));
    // Translation by (10, 20, 30), row order.
    const double adMatrix[16] = {1, 0, 0, 10, 0, 1, 0, 20, 0, 0, 1, 30, 0, 0, 0, 1};
    // Only the properties of the face are transformed here, and the stored box must still count as
    // current afterwards, since the next read expects 0.
    ASSERT_EQ(0, ax_TransformElementProperties(zCube.vFace[0], adMatrix));
    Box zBox;
    ASSERT_EQ(0, Read(ax_GetFaceMinMaxBoxProperty, zCube.vFace[0], &zBox));
    // Corner (0, 0, 0) becomes (10, 20, 30) and (1, 1, 0) becomes (11, 21, 30).
    ExpectBox(MakeBox(10, 20, 30, 11, 21, 30), zBox);
}

// A polygon representation: a volume of four vertices in two triangles
// (groups {1}, {2}, {1, 2}), a volume of one vertex and one without a set.
TEST_F(MinMaxBoxTest, PolygonBoxesTakeTheVerticesThatAreUsed)
{
    const mox::KxmSmartPtr<mox::KxmCompRep> pzRep = mox::MogCreateObject<mox::KxmCompRep>(Family());
    const mox::KxmSmartPtr<mox::KxmPolygonVolume> pzVolume = mox::MogCreatePolygonVolume(pzRep);
    mox::KxmDefaultPolygonSet* pzSet = pzVolume->InitializePolygonSetByDefaultPolygonSet(2, 2);
    pzSet->AddVertex({0, 0, 0});
    pzSet->AddVertex({1, 0, 0});
    pzSet->AddVertex({0, 2, 0});
    // The fourth vertex is the only one with z above 0, and only the second triangle uses it. It
    // therefore tells a box of the first triangle from a box of the whole volume.
    pzSet->AddVertex({1, 1, 0.25});
    // Vertex numbers count from 1 in the order of the AddVertex calls, so {2, 4, 3} joins (1, 0,
    // 0), (1, 1, 0.25) and (0, 2, 0).
    const int64_t aiFirst[] = {1, 2, 3};
    const int64_t aiSecond[] = {2, 4, 3};
    pzSet->AddPolygon(3, aiFirst, nullptr, nullptr);
    pzSet->AddPolygon(3, aiSecond, nullptr, nullptr);
    pzSet->AddPolygonGroup(std::vector<int64_t>{1});
    pzSet->AddPolygonGroup(std::vector<int64_t>{2});
    pzSet->AddPolygonGroup(std::vector<int64_t>{1, 2});
    // The argument is a group number, also counted from 1: face 1 uses the first triangle, face 3
    // uses the group {1, 2} with both.
    const mox::KxmSmartPtr<mox::KxmPolygonFace> pzFirstFace = pzVolume->CreateFace(1);
    const mox::KxmSmartPtr<mox::KxmPolygonFace> pzBothFace = pzVolume->CreateFace(3);
    const mox::KxmSmartPtr<mox::KxmPolygonVolume> pzPoint = mox::MogCreatePolygonVolume(pzRep);
    // This volume has a vertex but no polygon. It still counts, because a volume's box takes every
    // vertex of its set.
    pzPoint->InitializePolygonSetByDefaultPolygonSet(2, 2)->AddVertex({5, 5, 5});
    const mox::KxmSmartPtr<mox::KxmPolygonVolume> pzBare = mox::MogCreatePolygonVolume(pzRep);

    Box zBox;
    ASSERT_EQ(0, Read(q3_GetPolygonVolumeMinMaxBox, pzVolume.Get(), &zBox));
    // The maximum is gathered per axis from different vertices: x = 1 from the second and fourth,
    // y = 2 from the third, z = 0.25 from the fourth.
    ExpectBox(MakeBox(0, 0, 0, 1, 2, 0.25), zBox);
    ASSERT_EQ(0, Read(q3_GetPolygonFaceMinMaxBox, pzFirstFace.Get(), &zBox));
    // The first triangle does not use the fourth vertex, so z stays 0.
    ExpectBox(MakeBox(0, 0, 0, 1, 2, 0), zBox);
    // Shared vertices counted once give the same box as the volume's.
    ASSERT_EQ(0, Read(q3_GetPolygonFaceMinMaxBox, pzBothFace.Get(), &zBox));
    ExpectBox(MakeBox(0, 0, 0, 1, 2, 0.25), zBox);
    ASSERT_EQ(0, Read(q3_GetPolygonRepMinMaxBox, pzRep.Get(), &zBox));
    // The union of (0, 0, 0) to (1, 2, 0.25) with the point (5, 5, 5); the volume without a set
    // adds nothing and causes no failure.
    ExpectBox(MakeBox(0, 0, 0, 5, 5, 5), zBox);
    EXPECT_EQ(-1, Read(q3_GetPolygonVolumeMinMaxBox, pzBare.Get(), &zBox));
    EXPECT_EQ(99, q3_GetPolygonVolumeMinMaxBox(pzVolume.Get(), nullptr));
    // A bare nullptr would not let Read deduce the element type, hence the cast.
    EXPECT_EQ(99, Read(q3_GetPolygonFaceMinMaxBox, static_cast<mox::KxmPolygonFace*>(nullptr), &zBox));
}

} // namespace
