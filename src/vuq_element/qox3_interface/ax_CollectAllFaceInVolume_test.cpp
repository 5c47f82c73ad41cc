// The faces of a volume in id order, each face once.
#include "vuq_element/qox3_interface/ax_CollectAllFaceInVolume.h"

#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"

#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class CollectFaceInVolumeTest : public axtest::BrepCubeFixture {
protected:
    std::vector<AX_ELEMENT*> Collect(AX_ELEMENT* pzVolume)
    {
        int n = -1;
        AX_ELEMENT** apz = nullptr;
        EXPECT_EQ(0, ax_CollectAllFaceInVolume(pzVolume, &n, &apz));
        std::vector<AX_ELEMENT*> v(apz, apz + (apz != nullptr ? n : 0));
        void* pv = apz;
        ax_free(&pv);
        return v;
    }
    QrvErrorLogScope m_zLog;
};

TEST_F(CollectFaceInVolumeTest, FacesComeInIdOrder)
{
    const int32_t aiId[6] = {7, 3, 5, 4, 1, 9};
    for (int i = 0; i < 6; ++i)
        ASSERT_EQ(0, ax_setidx(m_zCube.vFace[i], aiId[i]));
    const std::vector<AX_ELEMENT*>& f = m_zCube.vFace;
    EXPECT_EQ(Collect(m_zCube.vVolume[0]), (std::vector<AX_ELEMENT*>{f[4], f[1], f[3], f[2], f[0], f[5]}));
    int n = -1;
    ASSERT_EQ(0, ax_CollectAllFaceInVolume(m_zCube.vVolume[0], &n, nullptr));
    EXPECT_EQ(6, n);
}

// Ids are no identity: faces that only share an id are all listed, a face
// the shell uses twice once.
TEST_F(CollectFaceInVolumeTest, AFaceUsedTwiceIsListedOnceAndFacesSharingAnIdAreAllListed)
{
    const int32_t aiId[6] = {7, 3, 5, 3, 0, 0};
    for (int i = 0; i < 6; ++i)
        ASSERT_EQ(0, ax_setidx(m_zCube.vFace[i], aiId[i]));
    axtest::BrepBodyBuilder zBuilder(m_pzBody);
    zBuilder.AddTFace(m_zCube.vFace[2], m_zCube.vShell[0]);
    const std::vector<AX_ELEMENT*>& f = m_zCube.vFace;
    EXPECT_EQ(Collect(m_zCube.vVolume[0]), (std::vector<AX_ELEMENT*>{f[4], f[5], f[1], f[3], f[2], f[0]}));
}

TEST_F(CollectFaceInVolumeTest, AVolumeWithoutShellsHasNoFaces)
{
    axtest::BrepBodyBuilder zBuilder(m_pzBody);
    AX_ELEMENT* pzEmpty = zBuilder.AddVolume();
    int n = -1;
    AX_ELEMENT** apz = reinterpret_cast<AX_ELEMENT**>(&n);
    ASSERT_EQ(0, ax_CollectAllFaceInVolume(pzEmpty, &n, &apz));
    EXPECT_EQ(0, n);
    EXPECT_EQ(nullptr, apz);
}

TEST_F(CollectFaceInVolumeTest, BadHandlesAreRefused)
{
    axtest::BrepBodyBuilder zBuilder(m_pzBody);
    axtest::BrepDeletedHandle zDeleted(zBuilder.AddVolume());
    int n = -1;
    const struct {
        const char* acCase;
        AX_ELEMENT* pzVolume;
        int* pn;
    } azCases[] = {
        {"null volume", nullptr, &n},
        {"a shell for a volume", m_zCube.vShell[0], &n},
        {"a deleted volume", zDeleted.Get(), &n},
        {"null count", m_zCube.vVolume[0], nullptr},
    };
    for (const auto& c : azCases) {
        AX_ELEMENT** apz = nullptr;
        EXPECT_EQ(99, ax_CollectAllFaceInVolume(c.pzVolume, c.pn, &apz)) << c.acCase;
        EXPECT_EQ(nullptr, apz) << c.acCase;
    }
    EXPECT_TRUE(m_zLog.Raised("0 != pzVolume"));
    EXPECT_TRUE(m_zLog.Raised("0 != piNumFace"));
}

} // namespace
