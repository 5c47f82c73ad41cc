// Whole cuboid approximation runs stopped by the host: whichever poll of
// the interrupt asks to stop, the run answers 99 and the caller's body is
// as it came, under the caller's handle: its elements and their ids, its
// closed shell and volume, its attributes, and no S-brep left by the run.
#include "vuq_simplify/cuboid_approximation/driver/sp_ApproximateBodyIntoCuboids.h"

#include "vuq_simplify/cuboid_approximation/driver/CuboidRunTestSupport.h"
#include "vuq_simplify/boss_rib/attributes/sp_CreateBossAttr.h"
#include "vuq_simplify/boss_rib/attributes/sp_GetInfoBossAttr.h"
#include "vuq_simplify/hole_recognition/RoundHoleDiscTestSupport.h"
#include "vuq_simplify/step_recognition/GeneralStepTestSupport.h"
#include "vuq_simplify/step_recognition/StepShaftTestSupport.h"

#include "vuq_simplify/cuboid_approximation/records/sp_ApproximateCuboidOption.h"

#include "testing/ErrorLogScope.h"
#include "vuq_access/element_access/geometry_topology/ax_GetVertexData.h"
#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_element/brep_edit/copy_combine/ax_DeleteBody.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_sbrep/ax_HandleSFace.h"
#include "vuq_utility/ax_CheckInterrupt.h"
#include "vuq_utility/ax_Memory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace cuboidinterrupt {

SP_APPROXIMATE_CUBOID_OPTION Options(bool bSheetMetal, double dTolDeviation)
{
    SP_APPROXIMATE_CUBOID_OPTION z{};
    z.m_dTolDeviation = dTolDeviation;
    z.m_dTolGap = 1.0;
    z.m_dFilletParam1 = 0.2;
    z.m_dFilletParam2 = 10.0;
    z.m_dFilletParam3 = 20.0;
    z.m_bSheetMetal = bSheetMetal ? 1 : 0;
    return z;
}

// What a caller finds of its body: the ids and places of its vertices, the
// ids of its other elements, its attributes by type, the faces its boss
// attributes name, its S-faces.
struct BodyState {
    std::vector<std::pair<int32_t, std::array<double, 3>>> vVertex;
    std::array<std::vector<int32_t>, 4> avId; // edges, faces, shells, volumes
    std::multiset<int> sAttrType;
    std::vector<std::vector<int32_t>> vvBossFace;
    int nSFace = 0;
    double dVolume = 0.0;

    static BodyState Read(_AX_BODY* pzBody)
    {
        BodyState z;
        AX_ELEMENT* const pz = cuboidrun::ElementOf(pzBody);
        z.dVolume = cuboidrun::EnclosedVolume(pzBody);
        for (AX_ELEMENT* pzVertex : axtest::BrepListOf(pz, AX_LIST_BODY_VERTEX)) {
            std::array<double, 3> a{};
            EXPECT_EQ(0, ax_GetVertexGeometry(pzVertex, a.data()));
            z.vVertex.emplace_back(axtest::BrepIdOf(pzVertex), a);
        }
        std::sort(z.vVertex.begin(), z.vVertex.end());
        const int aiList[] = {AX_LIST_BODY_EDGE, AX_LIST_BODY_FACE, AX_LIST_BODY_SHELL, AX_LIST_BODY_VOLUME};
        for (size_t i = 0; i < z.avId.size(); ++i) {
            for (AX_ELEMENT* pzElem : axtest::BrepListOf(pz, aiList[i]))
                z.avId[i].push_back(axtest::BrepIdOf(pzElem));
            std::sort(z.avId[i].begin(), z.avId[i].end());
        }
        int n = 0;
        AX_ELEMENT** apz = nullptr;
        EXPECT_EQ(0, ax_GetBodyAllAttribute(pzBody, &n, &apz));
        for (int i = 0; i < n; ++i) {
            int iType = 0;
            EXPECT_EQ(0, ax_GetAttrType(apz[i], &iType));
            z.sAttrType.insert(iType);
            if (iType != AX_SP_BOSS)
                continue;
            int nFace = 0;
            AX_ELEMENT** apzFace = nullptr;
            EXPECT_EQ(0, sp_GetInfoBossAttr(apz[i], &nFace, &apzFace));
            std::vector<int32_t> vId;
            for (int k = 0; k < nFace; ++k)
                vId.push_back(axtest::BrepIdOf(apzFace[k]));
            z.vvBossFace.push_back(vId);
            void* pvFace = apzFace;
            ax_free(&pvFace);
        }
        std::sort(z.vvBossFace.begin(), z.vvBossFace.end());
        void* pv = apz;
        ax_free(&pv);
        apz = nullptr;
        EXPECT_EQ(0, ax_GetBodyAllSFace(pz, &z.nSFace, &apz));
        pv = apz;
        ax_free(&pv);
        return z;
    }
};

void ExpectAsBefore(_AX_BODY* pzBody, const BodyState& zBefore)
{
    const BodyState z = BodyState::Read(pzBody);
    EXPECT_EQ(zBefore.vVertex.size(), z.vVertex.size()) << "vertices";
    EXPECT_EQ(zBefore.avId[0].size(), z.avId[0].size()) << "edges";
    EXPECT_EQ(zBefore.avId[1].size(), z.avId[1].size()) << "faces";
    EXPECT_EQ(zBefore.vVertex, z.vVertex) << "vertex ids and places";
    EXPECT_EQ(zBefore.avId, z.avId) << "edge, face, shell and volume ids";
    EXPECT_EQ(zBefore.sAttrType, z.sAttrType) << "attributes";
    EXPECT_EQ(zBefore.vvBossFace, z.vvBossFace) << "the faces a boss attribute names";
    EXPECT_EQ(zBefore.nSFace, z.nSFace) << "S-faces";
    EXPECT_NEAR(zBefore.dVolume, z.dVolume, 1e-9 * zBefore.dVolume);
    EXPECT_TRUE(axtest::CheckClosedShell(pzBody));
    EXPECT_EQ(0, cuboidrun::FreeEdgeCount(pzBody));
}

struct Fixture {
    const char* acName;
    std::function<void(axtest::BrepBodyBuilder&)> fBuild;
    double dVolume;
    std::array<int, 3> anVEF; // vertices, edges, faces; 0s: not checked
    double dTolDeviation;
};

const Fixture kFixture[] = {
    {"LPrism",
     [](axtest::BrepBodyBuilder& b) {
         steptest::AddPolyhedron(b, steptest::Prism({{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, 1.0));
     },
     3.0, {12, 18, 8}, 0.5},
    {"Ring",
     [](axtest::BrepBodyBuilder& b) {
         rhdisc::AddDisc(b, cuboidrun::ElementOf(b.Body()), rhdisc::Kind::Through, 1.0, 0.0);
     },
     M_PI * (rhdisc::R * rhdisc::R - 1.0) * rhdisc::H, {0, 0, 0}, 0.5},
    {"Cylinder", [](axtest::BrepBodyBuilder& b) { steptest::AddPlainShaft(b, 1.0, 2.0); }, 2.0 * M_PI, {2, 3, 3},
     0.5},
};

// The host's callback for a scope: it asks to stop at its n-th poll and
// on, or with bOnce at that poll only (the later ones answer 0 again).
class ScopedStopAt {
public:
    ScopedStopAt(int n, bool bOnce)
    {
        s_nSeen = 0;
        s_nAt = n;
        s_bOnce = bOnce;
        ax_SetInterruptStatus(0);
        m_pfOld = ax_SetInterruptCallback(&Poll);
    }
    ScopedStopAt(const ScopedStopAt&) = delete;
    ScopedStopAt& operator=(const ScopedStopAt&) = delete;
    ~ScopedStopAt()
    {
        ax_SetInterruptCallback(m_pfOld);
        ax_SetInterruptStatus(0);
    }
    static int Seen() { return s_nSeen; }
    static bool Stopped() { return s_nSeen >= s_nAt; }

private:
    static int Poll()
    {
        ++s_nSeen;
        return (s_bOnce ? s_nSeen == s_nAt : s_nSeen >= s_nAt) ? 1 : 0;
    }
    AX_INTERRUPT_CALLBACK m_pfOld = nullptr;
    static inline int s_nSeen = 0;
    static inline int s_nAt = 0;
    static inline bool s_bOnce = false;
};

class CuboidRunInterruptTest : public steptest::StepFixture {
protected:
    void TearDown() override
    {
        ax_SetInterruptStatus(0);
        StepFixture::TearDown();
    }

    struct Outcome {
        int iRc = 0;
        int nPoll = 0;    // polls the host saw
        bool bStopped = false;
    };

    // Builds the fixture in a body of its own and runs it; the host asks to
    // stop at poll nStopAt (and on, unless bOnce). The input is judged as the
    // caller finds it and then deleted, so that every run meets the same
    // model.
    Outcome Run(const Fixture& c, bool bSheetMetal, int nStopAt, bool bOnce = false)
    {
        axtest::BrepBodyBuilder b = NewBuilder();
        c.fBuild(b);
        _AX_BODY* pzBody = b.Body();
        // A feature attribute of the caller's, on the first two faces.
        std::vector<AX_ELEMENT*> vFace = axtest::BrepListOf(cuboidrun::ElementOf(pzBody), AX_LIST_BODY_FACE);
        vFace.resize(std::min<size_t>(2, vFace.size()));
        EXPECT_EQ(0, sp_CreateBossAttr(static_cast<int>(vFace.size()), vFace.data(), nullptr));
        const BodyState zBefore = BodyState::Read(pzBody);
        EXPECT_EQ(1u, zBefore.vvBossFace.size());
        EXPECT_NEAR(c.dVolume, zBefore.dVolume, 0.01 * c.dVolume) << "the input is the body it claims";
        if (c.anVEF[0] > 0) {
            EXPECT_EQ(static_cast<size_t>(c.anVEF[0]), zBefore.vVertex.size());
            EXPECT_EQ(static_cast<size_t>(c.anVEF[1]), zBefore.avId[0].size());
            EXPECT_EQ(static_cast<size_t>(c.anVEF[2]), zBefore.avId[1].size());
        }
        const size_t nBody = axtest::BrepListOf(m_pzModel, AX_LIST_MODEL_BODY).size();
        const SP_APPROXIMATE_CUBOID_OPTION zOpt = Options(bSheetMetal, c.dTolDeviation);
        _AX_BODY* pzOut = nullptr;
        Outcome z;
        {
            QrvErrorLogScope zLog;
            ScopedStopAt zStop(nStopAt, bOnce);
            z.iRc = sp_ApproximateBodyIntoCuboids(pzBody, &zOpt, &pzOut);
            z.nPoll = ScopedStopAt::Seen();
            z.bStopped = ScopedStopAt::Stopped();
            if (z.bStopped) {
                EXPECT_EQ(99, z.iRc) << "a run the host stopped";
                if (!bOnce) {
                    EXPECT_NE(0, ax_GetInterruptStatus()) << "the host's status is kept";
                }
            }
        }
        if (z.iRc == 0) {
            EXPECT_NE(nullptr, pzOut);
            if (pzOut != nullptr) {
                EXPECT_EQ(0, ax_DeleteBodyCompulsory(&pzOut));
            }
        } else {
            EXPECT_EQ(99, z.iRc);
            EXPECT_EQ(nBody, axtest::BrepListOf(m_pzModel, AX_LIST_MODEL_BODY).size()) << "a body left behind";
            _AX_BODY* pzCurrent = nullptr;
            EXPECT_EQ(0, ax_GetCurrentBody(&pzCurrent));
            EXPECT_EQ(pzBody, pzCurrent) << "the caller's body is current again";
            ExpectAsBefore(pzBody, zBefore);
        }
        EXPECT_EQ(0, ax_DeleteBodyCompulsory(&pzBody));
        return z;
    }
};

struct DriverRow {
    const Fixture* pzFixture;
    bool bSheetMetal;
    // The polls stopped at besides the first and the last, and the share
    // of the run's polls that more stops are spread at.
    std::vector<int> vStopAt;
    std::vector<double> vSpreadAt;
    // The host asks to stop at one poll only.
    bool bOnce = false;
};

class CuboidRunInterrupted : public CuboidRunInterruptTest, public ::testing::WithParamInterface<DriverRow> {
};

// A run without a stop counts the polls; then runs are stopped at the
// row's polls, the first, the last, and a spread between, each on a body
// built afresh. One run polls a few times more or less than another, so
// the stop must come up to near the end; a run whose stop did not come
// succeeds.
TEST_P(CuboidRunInterrupted, LeavesTheCallersBodyAsItCame)
{
    const Fixture& c = *GetParam().pzFixture;
    const bool bSheetMetal = GetParam().bSheetMetal;
    int nPoll = 0;
    {
        SCOPED_TRACE("a run without a stop");
        const Outcome z = Run(c, bSheetMetal, INT_MAX);
        EXPECT_EQ(0, z.iRc) << "the run succeeds without a stop";
        nPoll = z.nPoll;
    }
    ASSERT_LT(200, nPoll) << "the run polls the interrupt";
    const int nSureAt = nPoll - 100;
    std::set<int> sAt(GetParam().vStopAt.begin(), GetParam().vStopAt.end());
    sAt.insert({1, nSureAt, nPoll});
    for (const double d : GetParam().vSpreadAt)
        sAt.insert(static_cast<int>(d * nPoll));
    for (const int n : sAt) {
        if (n < 1 || n > nPoll)
            continue;
        SCOPED_TRACE(::testing::Message() << "stopped at poll " << n << " of about " << nPoll);
        const Outcome z = Run(c, bSheetMetal, n, GetParam().bOnce);
        if (n <= nSureAt) {
            EXPECT_TRUE(z.bStopped) << "the run came to the poll";
        }
        if (HasFailure())
            return;
    }
}

const DriverRow kRow[] = {
    {&kFixture[0], false, {2, 5, 12, 30, 75, 190, 470}, {0.25, 0.5, 0.75}},
    {&kFixture[0], false, {30}, {0.5}, true},
    {&kFixture[0], true, {5, 75, 470}, {0.5}},
    {&kFixture[1], false, {12, 190}, {0.5}},
    {&kFixture[2], false, {30, 470}, {0.5}},
};

INSTANTIATE_TEST_SUITE_P(Fixtures, CuboidRunInterrupted, ::testing::ValuesIn(kRow),
                         [](const ::testing::TestParamInfo<DriverRow>& i) {
                             return std::string(i.param.pzFixture->acName) +
                                    (i.param.bSheetMetal ? "SheetMetal" : "General") +
                                    (i.param.bOnce ? "StoppedOnce" : "");
                         });

} // namespace cuboidinterrupt
