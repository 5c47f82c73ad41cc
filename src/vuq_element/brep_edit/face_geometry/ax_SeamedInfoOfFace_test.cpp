// The seam mark of a face: stored, read and removed on the face's element;
// a status of 0 removes; handles that are no live face are refused.
#include "vuq_element/brep_edit/face_geometry/ax_SeamedInfoOfFace.h"

#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"

#include "mox_model/object/KxmPropertyKey.h"
#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

// Adds a direct look at the property to the cube fixture, so that a test can tell a removed mark
// from a query that merely reports none.
class SeamedInfoTest : public axtest::BrepCubeFixture {
protected:
    bool HasProperty(AX_ELEMENT* pFace) const
    {
        int32_t i = 0;
        return axtest::BrepObjectOf<mox::KxmBrepFace>(pFace)->GetIntegerProperty(mox::KxmPropertyKey("$SeamedInfo"), &i);
    }
    // One log scope spans the whole test, which is why the refusal loop has to clear it between
    // calls.
    QrvErrorLogScope m_zLog;
};

TEST_F(SeamedInfoTest, AMarkIsStoredReadAndRemoved)
{
    AX_ELEMENT* pFace = m_zCube.vFace[2];
    // Both start at -1, so the zeros expected next must have been written by the query.
    int bExists = -1, iStatus = -1;
    ASSERT_EQ(ax_SeamedInfoOfFaceIsMarked(pFace, &bExists, &iStatus), 0);
    EXPECT_EQ(bExists, 0);
    EXPECT_EQ(iStatus, 0);

    ASSERT_EQ(ax_SetSeamedInfoOfFace(pFace, 1), 0);
    ASSERT_EQ(ax_SeamedInfoOfFaceIsMarked(pFace, &bExists, &iStatus), 0);
    EXPECT_EQ(bExists, 1);
    EXPECT_EQ(iStatus, 1);
    // The other faces are not marked.
    ASSERT_EQ(ax_SeamedInfoOfFaceIsMarked(m_zCube.vFace[3], &bExists, &iStatus), 0);
    EXPECT_EQ(bExists, 0);

    // A second status replaces the first without a removal in between: 1 becomes 7.
    ASSERT_EQ(ax_SetSeamedInfoOfFace(pFace, 7), 0);
    ASSERT_EQ(ax_SeamedInfoOfFaceIsMarked(pFace, &bExists, &iStatus), 0);
    EXPECT_EQ(iStatus, 7);
    ASSERT_EQ(ax_RemoveSeamedInfoOfFace(pFace), 0);
    EXPECT_FALSE(HasProperty(pFace));
    ASSERT_EQ(ax_SeamedInfoOfFaceIsMarked(pFace, &bExists, &iStatus), 0);
    EXPECT_EQ(bExists, 0);
}

TEST_F(SeamedInfoTest, StatusZeroRemovesAndOnAnUnmarkedFaceLeavesNoProperty)
{
    AX_ELEMENT* pFace = m_zCube.vFace[0];
    // Nothing is stored yet, so this removal finds no property and must still return 0.
    EXPECT_EQ(ax_SetSeamedInfoOfFace(pFace, 0), 0);
    EXPECT_FALSE(HasProperty(pFace));
    ASSERT_EQ(ax_SetSeamedInfoOfFace(pFace, 3), 0);
    EXPECT_TRUE(HasProperty(pFace));
    EXPECT_EQ(ax_SetSeamedInfoOfFace(pFace, 0), 0);
    EXPECT_FALSE(HasProperty(pFace));
    EXPECT_EQ(ax_RemoveSeamedInfoOfFace(pFace), 0) << "removing what is not there is no failure";
}

TEST_F(SeamedInfoTest, HandlesThatAreNoLiveFaceAreRefused)
{
    axtest::BrepDeletedHandle zDeleted(m_zCube.vFace[5]);
    int bExists = 0, iStatus = 0;
    const struct {
        const char* acName;
        // A std::function is needed because the third lambda captures the outputs by reference and
        // so has no conversion to a plain function pointer.
        std::function<int(AX_ELEMENT*)> fn;
    } azCalls[] = {
        {"ax_SetSeamedInfoOfFace", [](AX_ELEMENT* p) { return ax_SetSeamedInfoOfFace(p, 1); }},
        {"ax_RemoveSeamedInfoOfFace", [](AX_ELEMENT* p) { return ax_RemoveSeamedInfoOfFace(p); }},
        {"ax_SeamedInfoOfFaceIsMarked", [&](AX_ELEMENT* p) { return ax_SeamedInfoOfFaceIsMarked(p, &bExists, &iStatus); }},
    };
    const struct {
        const char* acName;
        AX_ELEMENT* p;
    } azHandles[] = {{"null", nullptr}, {"vertex", m_zCube.vVertex[0]}, {"loop", m_zCube.vLoop[0]},
                     {"deleted face", zDeleted.Get()}, {"body record", m_pzBody},
                     {"model record", m_pzModel}};
    // Pairs each of the three calls with each of the six handles, 18 refusals in total.
    for (const auto& call : azCalls) {
        for (const auto& handle : azHandles) {
            SCOPED_TRACE(std::string(call.acName) + " on " + handle.acName);
            // Without this, an entry left by the previous handle would satisfy the log check for
            // the same call name.
            m_zLog.Clear();
            EXPECT_EQ(call.fn(handle.p), 99);
            EXPECT_TRUE(m_zLog.Has(call.acName, "")) << "logged under its own name";
        }
    }
    // Face 0 is a valid handle, so 99 can come from the missing output alone.
    EXPECT_EQ(ax_SeamedInfoOfFaceIsMarked(m_zCube.vFace[0], nullptr, &iStatus), 99);
    EXPECT_EQ(ax_SeamedInfoOfFaceIsMarked(m_zCube.vFace[0], &bExists, nullptr), 99);
}

} // namespace
