// The quick-feature attributes on the faces of a plate with three round
// holes: each kind created, read back, found from a face and listed in the
// body; bad asks refused without leaving attributes; the volume's opening
// direction read, replaced and refused when it gives no direction.
#include "vuq_simplify/hole_removal/qf_HandleFHAttr.h"

#include "vuq_simplify/fillet_recognition/fillets/RoundHolePlateTestSupport.h"

#include "hdr/testing/ErrorLogScope.h"
#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_element/factory/ax_GetEdgeAllVolume.h"
#include "vuq_list/KliListType.h"
#include "vuq_utility/ax_Memory.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Copies the array the call handed out and frees the original, so the tests work on plain vectors.
// A null array counts as empty whatever n says, which covers the -1 that List starts with.
std::vector<AX_ELEMENT*> st_TakeQfArray(int n, AX_ELEMENT** apz)
{
    std::vector<AX_ELEMENT*> v(apz, apz + (apz != nullptr ? n : 0));
    void* pv = apz;
    ax_free(&pv);
    return v;
}

using QfLister = int (*)(AX_ELEMENT*, int*, AX_ELEMENT***);
using QfFinder = int (*)(AX_ELEMENT*, AX_ELEMENT**);

// Each test starts from a fresh plate body: m_vWall holds the walls that Build(3) hands out, of
// which the tests use indexes 0 to 2, and m_pzFillet the builder's fillet face.
class QuickFeatureAttrTest : public axtest::BrepBodyFixture {
protected:
    void SetUp() override
    {
        // The base fixture comes first because NewBody is inherited from it. A failing ASSERT
        // leaves SetUp early, and googletest then skips the test body, so no test sees a
        // half-built plate.
        axtest::BrepBodyFixture::SetUp();
        m_pzBody = NewBody();
        rhplate::RoundHolePlateBuilder zBuilder(m_pzBody);
        ASSERT_TRUE(zBuilder.Build(3, &m_vWall));
        m_pzFillet = zBuilder.Fillet();
    }
    AX_ELEMENT* Body() const { return reinterpret_cast<AX_ELEMENT*>(m_pzBody); }
    std::vector<AX_ELEMENT*> List(QfLister pf) const
    {
        int n = -1;
        AX_ELEMENT** apz = nullptr;
        EXPECT_EQ(0, pf(Body(), &n, &apz));
        return st_TakeQfArray(n, apz);
    }
    // Asks for the volumes around the first wall and gives null unless there is exactly one, so a
    // caller must check the result before using it.
    AX_ELEMENT* Volume() const
    {
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        EXPECT_EQ(0, ax_GetFaceAllVolume(m_vWall[0], &n, &apz));
        const std::vector<AX_ELEMENT*> v = st_TakeQfArray(n, apz);
        return v.size() == 1 ? v[0] : nullptr;
    }
    _AX_BODY* m_pzBody = nullptr;
    std::vector<AX_ELEMENT*> m_vWall;
    AX_ELEMENT* m_pzFillet = nullptr;
};

TEST_F(QuickFeatureAttrTest, HolesKeepFacesDiametersAndAxis)
{
    using Creator = int (*)(int, AX_ELEMENT* const*, double, double, const double[2][3], AX_ELEMENT**);
    using Reader = int (*)(AX_ELEMENT*, int*, AX_ELEMENT***, double*, double*, double[2][3]);
    // Bolt and EPin functions have the same signatures, so one table of function pointers sends
    // both through the same checks.
    struct Case {
        const char* acName;
        Creator pfCreate;
        Reader pfRead;
        QfFinder pfFind;
        QfLister pfList;
    };
    const Case acCase[] = {
        {"bolt", qf_CreateBoltHoleAttr, qf_GetBoltHoleData, qf_GetRelatedBoltHoleAttr, qf_GetBodyAllBoltHole},
        {"EPin", qf_CreateEPinHoleAttr, qf_GetEPinHoleData, qf_GetRelatedEPinHoleAttr, qf_GetBodyAllEPinHole},
    };
    const double aadAxis[2][3] = {{0.5, 0.5, 0.2}, {0.5, 0.5, 0.0}};
    for (const Case& z : acCase) {
        SCOPED_TRACE(z.acName);
        AX_ELEMENT* pzAttr = nullptr;
        AX_ELEMENT* const apzFace[2] = {m_vWall[0], m_vWall[1]};
        ASSERT_EQ(0, z.pfCreate(2, apzFace, 0.4, 0.45, aadAxis, &pzAttr));
        int n = -1;
        AX_ELEMENT** apz = nullptr;
        double dMin = 0, dMax = 0, aadT[2][3] = {};
        ASSERT_EQ(0, z.pfRead(pzAttr, &n, &apz, &dMin, &dMax, aadT));
        EXPECT_EQ((std::vector<AX_ELEMENT*>{m_vWall[0], m_vWall[1]}), st_TakeQfArray(n, apz));
        EXPECT_DOUBLE_EQ(0.4, dMin);
        EXPECT_DOUBLE_EQ(0.45, dMax);
        for (int k = 0; k < 2; ++k)
            for (int i = 0; i < 3; ++i)
                EXPECT_DOUBLE_EQ(aadAxis[k][i], aadT[k][i]);
        AX_ELEMENT* pzFound = nullptr;
        // The search starts at the second face, which shows that the attribute can be found from
        // there and not just from the first face given.
        EXPECT_EQ(0, z.pfFind(m_vWall[1], &pzFound));
        EXPECT_EQ(pzAttr, pzFound);
        EXPECT_EQ(0, z.pfFind(m_vWall[1], nullptr));
        // The third wall was not among the two given faces, so it has no attribute of this kind
        // and the finder answers -1.
        EXPECT_EQ(-1, z.pfFind(m_vWall[2], &pzFound));
        // In the EPin round the body still carries the two bolt attributes of the first round, so
        // a list of one also shows that the kinds are kept apart.
        EXPECT_EQ(std::vector<AX_ELEMENT*>{pzAttr}, List(z.pfList));
        // A second attribute of the kind on one face: no single answer.
        ASSERT_EQ(0, z.pfCreate(1, &m_vWall[0], 0.4, 0.4, aadAxis, nullptr));
        EXPECT_EQ(-1, z.pfFind(m_vWall[0], &pzFound));
        EXPECT_EQ(2u, List(z.pfList).size());
    }
}

TEST_F(QuickFeatureAttrTest, CoolingHolesAndWireCutsKeepTheirFaces)
{
    using Creator = int (*)(int, AX_ELEMENT* const*, AX_ELEMENT**);
    using Reader = int (*)(AX_ELEMENT*, int*, AX_ELEMENT***);
    struct Case {
        const char* acName;
        Creator pfCreate;
        Reader pfRead;
        QfFinder pfFind;
        QfLister pfList;
    };
    const Case acCase[] = {
        {"cooling", qf_CreateCoolingHoleAttr, qf_GetCoolingHoleData, qf_GetRelatedCoolingHoleAttr,
         qf_GetBodyAllCoolingHole},
        {"wire cut", qf_CreateWireCutAttr, qf_GetWireCutData, qf_GetRelatedWireCutAttr, qf_GetBodyAllWireCut},
    };
    for (const Case& z : acCase) {
        SCOPED_TRACE(z.acName);
        AX_ELEMENT* pzAttr = nullptr;
        ASSERT_EQ(0, z.pfCreate(1, &m_vWall[2], &pzAttr));
        int n = -1;
        AX_ELEMENT** apz = nullptr;
        ASSERT_EQ(0, z.pfRead(pzAttr, &n, &apz));
        EXPECT_EQ(std::vector<AX_ELEMENT*>{m_vWall[2]}, st_TakeQfArray(n, apz));
        // Reset to -1 so that the 1 checked below must come from this second read, which asks for
        // the count without the array.
        n = -1;
        ASSERT_EQ(0, z.pfRead(pzAttr, &n, nullptr));
        EXPECT_EQ(1, n);
        AX_ELEMENT* pzFound = nullptr;
        EXPECT_EQ(0, z.pfFind(m_vWall[2], &pzFound));
        EXPECT_EQ(pzAttr, pzFound);
        EXPECT_EQ(std::vector<AX_ELEMENT*>{pzAttr}, List(z.pfList));
    }
}

TEST_F(QuickFeatureAttrTest, BadAsksAreRefusedAndLeaveNothing)
{
    const double aadAxis[2][3] = {{0.5, 0.5, 0.2}, {0.5, 0.5, 0.0}};
    _AX_BODY* pzOther = NewBody();
    rhplate::RoundHolePlateBuilder zOther(pzOther);
    std::vector<AX_ELEMENT*> vOther;
    ASSERT_TRUE(zOther.Build(1, &vOther));
    AX_ELEMENT* const apzMixed[2] = {m_vWall[0], vOther[0]};
    {
        QrvErrorLogScope zLog;
        // Three different refusals: no face at all, two faces of different bodies, and a count of
        // one with a null array.
        EXPECT_EQ(99, qf_CreateBoltHoleAttr(0, m_vWall.data(), 0.4, 0.4, aadAxis, nullptr));
        EXPECT_TRUE(zLog.Has("qf_CreateBoltHoleAttr", "No element or Given elements are not in a common body"));
        EXPECT_EQ(99, qf_CreateCoolingHoleAttr(2, apzMixed, nullptr));
        EXPECT_EQ(99, qf_CreateWireCutAttr(1, nullptr, nullptr));
    }
    EXPECT_TRUE(List(qf_GetBodyAllBoltHole).empty());
    EXPECT_TRUE(List(qf_GetBodyAllCoolingHole).empty());
    // Another kind read as a bolt hole.
    AX_ELEMENT* pzCooling = nullptr;
    ASSERT_EQ(0, qf_CreateCoolingHoleAttr(1, &m_vWall[0], &pzCooling));
    QrvErrorLogScope zLog;
    int n = -1;
    double dMin = 0;
    EXPECT_EQ(99, qf_GetBoltHoleData(pzCooling, &n, nullptr, &dMin, nullptr, nullptr));
    // The count started at -1, so 0 shows that a refused read still writes it.
    EXPECT_EQ(0, n);
    EXPECT_TRUE(zLog.Has("qf_GetBoltHoleData", "wrong attribute type!"));
    EXPECT_EQ(99, qf_GetCoolingHoleData(pzCooling, nullptr, nullptr));
    EXPECT_TRUE(zLog.Has("qf_GetCoolingHoleData", "pnFace != 0"));
    // A wire cut is no EPin hole, even when only its faces are asked for.
    AX_ELEMENT* pzWireCut = nullptr;
    ASSERT_EQ(0, qf_CreateWireCutAttr(1, &m_vWall[1], &pzWireCut));
    n = -1;
    EXPECT_EQ(99, qf_GetEPinHoleData(pzWireCut, &n, nullptr, nullptr, nullptr, nullptr));
    EXPECT_EQ(0, n);
}

TEST_F(QuickFeatureAttrTest, OpeningDirectionOfVolumesAndFaces)
{
    AX_ELEMENT* const pzVolume = Volume();
    ASSERT_NE(nullptr, pzVolume);
    double adDir[3] = {};
    ASSERT_EQ(0, qf_GetVolumeOpeningDir(pzVolume, adDir));
    // No direction has been stored on this volume yet, so the default (0, 0, 1) comes back.
    EXPECT_EQ(0.0, adDir[0]);
    EXPECT_EQ(0.0, adDir[1]);
    EXPECT_EQ(1.0, adDir[2]);
    // Length 2 on purpose: the read must hand out (1, 0, 0), the unit vector of what was stored.
    const double adX[3] = {2.0, 0.0, 0.0};
    ASSERT_EQ(0, qf_SetVolumeOpeningDir(pzVolume, adX));
    // The repeated call meets a direction that is already stored, and the read that follows must
    // still find one clear answer.
    ASSERT_EQ(0, qf_SetVolumeOpeningDir(pzVolume, adX));
    ASSERT_EQ(0, qf_GetVolumeOpeningDir(pzVolume, adDir));
    EXPECT_DOUBLE_EQ(1.0, adDir[0]);
    EXPECT_DOUBLE_EQ(0.0, adDir[2]);
    // A vector that gives no direction is refused and the old one stays.
    {
        QrvErrorLogScope zLog;
        // Not exactly zero, but its square of 1e-600 is below the range of a double and becomes 0,
        // so a length computed from squares vanishes.
        const double adZero[3] = {0.0, 1e-300, 0.0};
        EXPECT_EQ(99, qf_SetVolumeOpeningDir(pzVolume, adZero));
        // Without a volume there is nothing to write to or read from.
        EXPECT_EQ(99, qf_SetVolumeOpeningDir(nullptr, adX));
        double adUntouched[3] = {7.0, 7.0, 7.0};
        EXPECT_EQ(99, qf_GetVolumeOpeningDir(nullptr, adUntouched));
        EXPECT_EQ(7.0, adUntouched[2]);
    }
    double adFace[3] = {};
    // The fillet lies in the same volume as the walls, so it answers with the direction (1, 0, 0)
    // stored above, which also shows that the refused calls did not change it.
    ASSERT_EQ(0, qf_GetFaceRelatedOpeningDir(m_pzFillet, adFace));
    EXPECT_DOUBLE_EQ(1.0, adFace[0]);
    EXPECT_DOUBLE_EQ(0.0, adFace[2]);
}

} // namespace
