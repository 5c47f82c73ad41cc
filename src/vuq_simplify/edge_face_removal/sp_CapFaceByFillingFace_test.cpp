// The cap-face marker on the faces of a factory cube: marking, testing,
// unmarking and listing, each safe to repeat.
#include "vuq_simplify/edge_face_removal/sp_CapFaceByFillingFace.h"

#include "vuq_simplify/edge_face_removal/RemoveFacesTestSupport.h"

#include "hdr/testing/ErrorLogScope.h"

#include <gtest/gtest.h>

namespace {

class CapFaceMarkerTest : public rmtest::RemoveFacesFixture {
protected:
    int IsCap(AX_ELEMENT* pFace)
    {
        // The -1 is neither answer, so a call that returned 0 without writing the flag would fail
        // the callers' comparisons.
        int bCap = -1;
        EXPECT_EQ(0, sp_IsCapFaceByFillingFace(pFace, &bCap));
        return bCap;
    }
    int Listed(bool bWithArray)
    {
        int n = -1;
        AX_ELEMENT** apz = nullptr;
        EXPECT_EQ(0, sp_GetBodyAllNewCapFacesInBody(Body(), &n, bWithArray ? &apz : nullptr));
        if (bWithArray) {
            // Checks the content of the list as well as its length: each listed face must itself
            // test as marked.
            for (int i = 0; i < n; ++i)
                EXPECT_EQ(1, IsCap(apz[i]));
            void* pv = apz;
            ax_free(&pv);
        }
        return n;
    }
};

TEST_F(CapFaceMarkerTest, MarkTestUnmarkAndList)
{
    AX_ELEMENT* pTop = m_zCube.vFace[1];
    AX_ELEMENT* pLeft = m_zCube.vFace[5];
    EXPECT_EQ(0, IsCap(pTop));
    EXPECT_EQ(0, Listed(true));
    EXPECT_EQ(0, sp_UnmarkCapFaceByFillingFace(pTop));
    // The second marking must change nothing: with pLeft marked too, the list has 2 entries, not
    // 3.
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(0, sp_MarkCapFaceByFillingFace(pTop));
    EXPECT_EQ(0, sp_MarkCapFaceByFillingFace(pLeft));
    EXPECT_EQ(1, IsCap(pTop));
    EXPECT_EQ(1, IsCap(pLeft));
    EXPECT_EQ(0, IsCap(m_zCube.vFace[0]));
    EXPECT_EQ(2, Listed(true));
    EXPECT_EQ(2, Listed(false));
    // One unmarking is enough although the face was marked twice; pLeft alone then remains in the
    // list.
    EXPECT_EQ(0, sp_UnmarkCapFaceByFillingFace(pTop));
    EXPECT_EQ(0, IsCap(pTop));
    EXPECT_EQ(1, Listed(true));
}

TEST_F(CapFaceMarkerTest, MissingOutputsAreAssertions)
{
    // Opened before the failing calls so that the expression of each failed assertion can be
    // looked up under its function's name.
    QrvErrorLogScope zLog;
    EXPECT_EQ(99, sp_IsCapFaceByFillingFace(m_zCube.vFace[1], nullptr));
    EXPECT_TRUE(QrvErrorLogScope::HasExact("sp_IsCapFaceByFillingFace", "pbIsCapFace"));
    // The null array is allowed here; it is the null count that makes the call fail.
    EXPECT_EQ(99, sp_GetBodyAllNewCapFacesInBody(Body(), nullptr, nullptr));
    EXPECT_TRUE(QrvErrorLogScope::HasExact("sp_GetBodyAllNewCapFacesInBody", "pnCapFace"));
}

}  // namespace
