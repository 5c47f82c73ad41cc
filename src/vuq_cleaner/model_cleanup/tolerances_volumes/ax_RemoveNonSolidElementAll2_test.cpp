// Removal of the elements that belong to no closed shell, on bodies built
// with the B-rep factory: a cube beside an open box, a free face, a wire
// edge and a free point.
#include "vuq_cleaner/model_cleanup/tolerances_volumes/ax_RemoveNonSolidElementAll2.h"

#include "vuq_topology/face_shell_check/PlanarFacesTestSupport.h"

#include "vuq_access/element_access/geometry_topology/ax_SetShellData.h"
#include "vuq_element/heal_helper/BodyOperationTestSupport.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using geotest::Point3;

class NonSolidElementTest : public shapetest::ElementShapesFixture {
protected:
    // A closed cube at x, and (when bOpenBox) an open box beside it, with
    // flags to be decided; bLoose adds a free face, a wire edge and a point.
    _AX_BODY* Build(double x, bool bCube, bool bOpenBox, bool bLoose)
    {
        _AX_BODY* pzBody = NewBody();
        if (bCube) {
            pftest::PlanarFaceBuilder b;
            AX_ELEMENT* pShell = b.AddShell(axtest::BrepBodyBuilder(pzBody).AddVolume());
            b.AddBoxFaces(pShell, {x, 0, 0}, {x + 1, 1, 1});
            EXPECT_EQ(0, ax_SetShellOpenClose(pShell, -1));
        }
        if (bOpenBox) {
            pftest::PlanarFaceBuilder b;
            AX_ELEMENT* pShell = b.AddShell(axtest::BrepBodyBuilder(pzBody).AddVolume());
            const auto az = pftest::BoxRects({x, 3, 0}, {x + 1, 4, 1});
            for (size_t i = 0; i < az.size(); ++i)
                if (i != 1)
                    b.AddRect(pShell, az[i]);
            EXPECT_EQ(0, ax_SetShellOpenClose(pShell, -1));
        }
        if (bLoose) {
            pftest::PlanarFaceBuilder b;
            b.AddRect(nullptr, pftest::BoxRects({x, 6, 0}, {x + 1, 7, 1})[0]);
            b.Edge(b.Vertex({x, 9, 0}), b.Vertex({x + 1, 9, 0}));
            b.Vertex({x, 10, 0});
        }
        return pzBody;
    }
    static int Count(_AX_BODY* pzBody, int iList) { return axtest::BrepCount(pzBody, iList); }
    static bool InModel(_AX_BODY* pzBody)
    {
        const std::vector<_AX_BODY*> v = axtest::ModelBodies();
        return std::find(v.begin(), v.end(), pzBody) != v.end();
    }
    QrvErrorLogScope m_zLog;
};

TEST_F(NonSolidElementTest, OnlyTheClosedShellStays)
{
    _AX_BODY* pzBody = Build(0, true, true, true);
    ASSERT_EQ(2, Count(pzBody, AX_LIST_BODY_SHELL));
    ASSERT_EQ(6 + 5 + 1, Count(pzBody, AX_LIST_BODY_FACE));

    ASSERT_EQ(0, ax_RemoveNonSolidElementInBody(pzBody, 1)) << axtest::ErrorStackText();
    ASSERT_TRUE(InModel(pzBody)) << "a body with a closed shell is not empty";
    EXPECT_EQ(1, Count(pzBody, AX_LIST_BODY_SHELL));
    EXPECT_EQ(6, Count(pzBody, AX_LIST_BODY_FACE));
    EXPECT_EQ(6, Count(pzBody, AX_LIST_BODY_TSUR));
    EXPECT_EQ(12, Count(pzBody, AX_LIST_BODY_EDGE));
    EXPECT_EQ(8, Count(pzBody, AX_LIST_BODY_VERTEX));
    EXPECT_TRUE(axtest::CheckClosedShell(pzBody));

    ASSERT_EQ(0, ax_RemoveNonSolidElementInBody(pzBody, 1));
    EXPECT_EQ(6, Count(pzBody, AX_LIST_BODY_FACE)) << "a second run changes nothing";
}

TEST_F(NonSolidElementTest, ABodyWithoutClosedShellGoesWhenAsked)
{
    _AX_BODY* pzKept = Build(0, false, true, true);
    ASSERT_EQ(0, ax_RemoveNonSolidElementInBody(pzKept, 0)) << axtest::ErrorStackText();
    ASSERT_TRUE(InModel(pzKept));
    EXPECT_EQ(0, Count(pzKept, AX_LIST_BODY_FACE));
    EXPECT_EQ(0, Count(pzKept, AX_LIST_BODY_EDGE));
    EXPECT_EQ(0, Count(pzKept, AX_LIST_BODY_VERTEX));

    _AX_BODY* pzGone = Build(5, false, true, false);
    ASSERT_EQ(0, ax_RemoveNonSolidElementInBody(pzGone, 1)) << axtest::ErrorStackText();
    EXPECT_FALSE(InModel(pzGone));
    EXPECT_EQ(1, ax_RemoveNonSolidElementInBody(nullptr, 1));
}

// Each body is cleaned and a body left empty goes, either as it is done
// or once at the end.
TEST_F(NonSolidElementTest, TheModelEntryRemovesEmptyBodiesAsItGoes)
{
    _AX_BODY* pzSolid = Build(0, true, true, true);
    _AX_BODY* pzSheet = Build(5, false, true, true);
    ASSERT_EQ(0, ax_RemoveNonSolidElementAll2(0)) << axtest::ErrorStackText();
    ASSERT_TRUE(InModel(pzSolid));
    EXPECT_EQ(6, Count(pzSolid, AX_LIST_BODY_FACE));
    EXPECT_FALSE(InModel(pzSheet));
}

TEST_F(NonSolidElementTest, TheModelEntryRemovesEmptyBodiesAfterwards)
{
    _AX_BODY* pzSolid = Build(0, true, true, true);
    _AX_BODY* pzSheet = Build(5, false, true, true);
    ASSERT_EQ(0, ax_RemoveNonSolidElementAll()) << axtest::ErrorStackText();
    ASSERT_TRUE(InModel(pzSolid));
    EXPECT_EQ(6, Count(pzSolid, AX_LIST_BODY_FACE));
    EXPECT_FALSE(InModel(pzSheet));
}

}  // namespace
