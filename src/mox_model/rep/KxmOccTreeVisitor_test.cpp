#include "mox_model/rep/KxmOccTreeVisitor.h"

#include "mox_model/rep/KxmModel.h"
#include "mox_model/rep/KxmOccTreeTestSupport.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <vector>

namespace mox {
namespace test {
namespace {

using Matrix = std::array<double, 16>;

const Matrix c_adIdentity = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
// A quarter turn about z, then a move by (1, 2, 3); row vectors.
const Matrix c_adA = {0, 1, 0, 0, -1, 0, 0, 0, 0, 0, 1, 0, 1, 2, 3, 1};
// Scaling by 2, then a move by (5, 0, 0).
const Matrix c_adB = {2, 0, 0, 0, 0, 2, 0, 0, 0, 0, 2, 0, 5, 0, 0, 1};
// B below A: a point goes through B, then through A (row vectors), so the
// inherited placement is B times A, worked out by hand; A times B would end
// in (7, 4, 6, 1).
const Matrix c_adBA = {0, 2, 0, 0, -2, 0, 0, 0, 0, 0, 2, 0, 1, 7, 3, 1};

// Records what the walk reports and the placement at each occurrence.
class RecordingVisitor : public KxmOccTreeVisitor {
public:
    bool OnOccurrenceFound(const KxmOccurrencePtr& pzOcc) override
    {
        m_vecFound.push_back(pzOcc);
        Matrix adMatrix;
        GetInheritedMatrix(adMatrix.data());
        m_vecMatrices.push_back(adMatrix);
        return m_fnOnOcc ? m_fnOnOcc(pzOcc) : true;
    }
    bool OnOccInstFound(const KxmOccInstPtr& pzInst) override
    {
        m_vecInsts.push_back(pzInst);
        return m_fnOnInst ? m_fnOnInst(pzInst) : true;
    }
    void OnExitOccurrence(const KxmOccurrencePtr& pzOcc) override { m_vecExits.push_back(pzOcc); }
    bool ShouldVisitChildOccInst(const KxmOccurrencePtr& pzOcc) override
    {
        return m_bAlwaysDescend || KxmOccTreeVisitor::ShouldVisitChildOccInst(pzOcc);
    }

    Matrix Inherited()
    {
        Matrix adMatrix;
        GetInheritedMatrix(adMatrix.data());
        return adMatrix;
    }
    void CallGetInheritedMatrix(double* adMatrix) { GetInheritedMatrix(adMatrix); }

    std::vector<KxmOccurrencePtr> m_vecFound;
    std::vector<Matrix> m_vecMatrices;
    std::vector<KxmOccInstPtr> m_vecInsts;
    std::vector<KxmOccurrencePtr> m_vecExits;
    std::function<bool(const KxmOccurrencePtr&)> m_fnOnOcc;
    std::function<bool(const KxmOccInstPtr&)> m_fnOnInst;
    bool m_bAlwaysDescend = false;
};

// Top shows Part through IA, Part shows Bolt through IB.
class KxmOccTreeVisitorTest : public KxmOccTreeTest {
protected:
    void Build(const double* adPlacementA, const double* adPlacementB)
    {
        m_pzBolt = MakeTree();
        m_pzPart = MakeTree();
        m_pzTop = MakeTree();
        m_pzIB = Show(m_pzPart->GetRootOccurrence(), m_pzBolt, adPlacementB);
        m_pzIA = Show(m_pzTop->GetRootOccurrence(), m_pzPart, adPlacementA);
        m_pzRTop = m_pzTop->GetRootOccurrence();
        m_pzRPart = m_pzPart->GetRootOccurrence();
        m_pzRBolt = m_pzBolt->GetRootOccurrence();
        m_pzDA = m_pzIA->GetChildOccurrence();
        m_pzDB = m_pzIB->GetChildOccurrence();
    }
    // The objects go before their session.
    void TearDown() override
    {
        m_pzBolt = m_pzPart = m_pzTop = nullptr;
        m_pzIA = m_pzIB = nullptr;
        m_pzRTop = m_pzRPart = m_pzRBolt = m_pzDA = m_pzDB = nullptr;
        KxmOccTreeTest::TearDown();
    }

    KxmOccTreePtr m_pzBolt, m_pzPart, m_pzTop;
    KxmOccInstPtr m_pzIA, m_pzIB;
    KxmOccurrencePtr m_pzRTop, m_pzRPart, m_pzRBolt, m_pzDA, m_pzDB;
};

TEST_F(KxmOccTreeVisitorTest, UnexpandedOccurrencesReportTheirBaseWithTheInheritedPlacement)
{
    Build(c_adA.data(), c_adB.data());
    RecordingVisitor zVisitor;
    EXPECT_TRUE(zVisitor.Visit(m_pzRTop));

    const std::vector<KxmOccurrencePtr> vecFound = {m_pzRTop, m_pzDA, m_pzRPart, m_pzDB, m_pzRBolt};
    EXPECT_EQ(zVisitor.m_vecFound, vecFound);
    const std::vector<Matrix> vecMatrices = {c_adIdentity, c_adA, c_adA, c_adBA, c_adBA};
    EXPECT_EQ(zVisitor.m_vecMatrices, vecMatrices);
    EXPECT_EQ(zVisitor.m_vecInsts, (std::vector<KxmOccInstPtr>{m_pzIA, m_pzIB}));
    const std::vector<KxmOccurrencePtr> vecExits = {m_pzRBolt, m_pzDB, m_pzRPart, m_pzDA, m_pzRTop};
    EXPECT_EQ(zVisitor.m_vecExits, vecExits);
    // The derived occurrence was not expanded.
    EXPECT_TRUE(m_pzDA->IsChildOccInstListOmitted());
    EXPECT_EQ(zVisitor.Inherited(), c_adIdentity);

    // Every occurrence is reported once per visitor.
    EXPECT_TRUE(zVisitor.Visit(m_pzRTop));
    EXPECT_TRUE(zVisitor.Visit(m_pzRPart));
    EXPECT_EQ(zVisitor.m_vecFound.size(), vecFound.size());
    EXPECT_EQ(zVisitor.m_vecInsts.size(), 2u);
}

// A quarter turn about z places Part in Top, a move by (5, 0, 0) places Bolt
// in Part. The point (1, 0, 0) of Bolt is (6, 0, 0) in Part and (0, 6, 0) in
// Top; the other order would give (5, 1, 0).
TEST_F(KxmOccTreeVisitorTest, APointOfTheInnerTreeGoesThroughTheInnerPlacementFirst)
{
    const Matrix adTurn = {0, 1, 0, 0, -1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};
    const Matrix adMove = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 5, 0, 0, 1};
    Build(adTurn.data(), adMove.data());
    RecordingVisitor zVisitor;
    EXPECT_TRUE(zVisitor.Visit(m_pzRTop));
    ASSERT_EQ(zVisitor.m_vecFound.size(), 5u);
    ASSERT_EQ(zVisitor.m_vecFound[4], m_pzRBolt);
    const Matrix& adBolt = zVisitor.m_vecMatrices[4];
    const double adPoint[4] = {1, 0, 0, 1};
    double adInTop[4] = {0, 0, 0, 0};
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r)
            adInTop[c] += adPoint[r] * adBolt[static_cast<size_t>(4 * r + c)];
    const double adExpected[4] = {0, 6, 0, 1};
    for (int c = 0; c < 4; ++c)
        EXPECT_DOUBLE_EQ(adExpected[c], adInTop[c]) << c;
}

TEST_F(KxmOccTreeVisitorTest, AnInstanceWithoutPlacementContributesTheIdentity)
{
    Build(nullptr, c_adB.data());
    RecordingVisitor zVisitor;
    EXPECT_TRUE(zVisitor.Visit(m_pzRTop));
    ASSERT_EQ(zVisitor.m_vecMatrices.size(), 5u);
    EXPECT_EQ(zVisitor.m_vecMatrices[1], c_adIdentity);
    EXPECT_EQ(zVisitor.m_vecMatrices[3], c_adB);
}

TEST_F(KxmOccTreeVisitorTest, ClearingTheBaseFlagWalksEveryPlacementThroughBuiltInstances)
{
    Build(c_adA.data(), c_adB.data());
    RecordingVisitor zVisitor;
    zVisitor.m_bVisitBaseOccurrence = false;
    zVisitor.m_bAlwaysDescend = true;
    EXPECT_TRUE(zVisitor.Visit(m_pzRTop));

    // The derived occurrence built its own instance, a mirror of IB whose
    // placement it inherits.
    ASSERT_EQ(zVisitor.m_vecInsts.size(), 2u);
    EXPECT_EQ(zVisitor.m_vecInsts[0], m_pzIA);
    const KxmOccInstPtr pzMirror = zVisitor.m_vecInsts[1];
    EXPECT_EQ(pzMirror->GetBaseOccInst(), m_pzIB);
    EXPECT_EQ(pzMirror->GetParentOccurrence(), m_pzDA);
    ASSERT_EQ(zVisitor.m_vecFound.size(), 3u);
    EXPECT_EQ(zVisitor.m_vecFound[1], m_pzDA);
    EXPECT_EQ(zVisitor.m_vecFound[2], pzMirror->GetChildOccurrence());
    EXPECT_EQ(zVisitor.m_vecMatrices[2], c_adBA);
}

TEST_F(KxmOccTreeVisitorTest, StoppingEndsTheWalkAndLeavesEveryEnteredOccurrence)
{
    Build(c_adA.data(), c_adB.data());
    {
        // Stopped at the start: nothing was entered.
        RecordingVisitor zVisitor;
        zVisitor.m_fnOnOcc = [](const KxmOccurrencePtr&) { return false; };
        EXPECT_FALSE(zVisitor.Visit(m_pzRTop));
        EXPECT_EQ(zVisitor.m_vecFound.size(), 1u);
        EXPECT_TRUE(zVisitor.m_vecExits.empty());
    }
    {
        // Stopped at the lower instance.
        RecordingVisitor zVisitor;
        zVisitor.m_fnOnInst = [&](const KxmOccInstPtr& pzInst) {
            if (pzInst == m_pzIB) {
                EXPECT_EQ(zVisitor.Inherited(), c_adBA);
                return false;
            }
            return true;
        };
        EXPECT_FALSE(zVisitor.Visit(m_pzRTop));
        EXPECT_EQ(zVisitor.m_vecFound, (std::vector<KxmOccurrencePtr>{m_pzRTop, m_pzDA, m_pzRPart}));
        EXPECT_EQ(zVisitor.m_vecExits, (std::vector<KxmOccurrencePtr>{m_pzRPart, m_pzDA, m_pzRTop}));
        // The placements of the stopped walk are gone: a new walk starts at the identity.
        EXPECT_EQ(zVisitor.Inherited(), c_adIdentity);
        zVisitor.m_fnOnInst = nullptr;
        EXPECT_TRUE(zVisitor.Visit(m_pzDB));
        EXPECT_EQ(zVisitor.m_vecMatrices.back(), c_adIdentity);
    }
}

TEST_F(KxmOccTreeVisitorTest, AnExceptionFromACallbackPassesThroughAfterEveryExit)
{
    Build(c_adA.data(), c_adB.data());
    RecordingVisitor zVisitor;
    zVisitor.m_fnOnOcc = [&](const KxmOccurrencePtr& pzOcc) {
        if (pzOcc == m_pzRBolt)
            KXU_THROW("callback failed");
        return true;
    };
    KxmTestErrorStack zStack;
    EXPECT_THROW(zVisitor.Visit(m_pzRTop), KxuException);
    EXPECT_TRUE(zStack.Has("KxmOccTreeVisitor::VisitOccurrence", ""));
    EXPECT_TRUE(zStack.Has("KxmOccTreeVisitor::Visit", ""));
    EXPECT_EQ(zVisitor.m_vecExits, (std::vector<KxmOccurrencePtr>{m_pzDB, m_pzRPart, m_pzDA, m_pzRTop}));
    EXPECT_EQ(zVisitor.Inherited(), c_adIdentity);
}

// Part is shown twice under the model's root, Bolt once between: each top
// instance is reported once, in sibling order, before the walk below it.
TEST_F(KxmOccTreeVisitorTest, TheSessionWalkReportsEachTopInstanceOnce)
{
    Build(c_adA.data(), c_adB.data());
    KxmSmartPtr<KxmModel> pzModel = m_pzSession->GetModel();
    pzModel->AttachOccTree(m_pzPart);
    pzModel->AttachOccTree(m_pzBolt);
    pzModel->GetCurrentOccTree()->GetRootOccurrence()->AddChildOccurrenceFromOccTree(m_pzPart);
    const std::vector<KxmOccInstPtr> vecTop = Children(pzModel->GetCurrentOccTree()->GetRootOccurrence());
    ASSERT_EQ(3u, vecTop.size());

    RecordingVisitor zVisitor;
    EXPECT_TRUE(zVisitor.Visit(m_pzSession.Get()));
    EXPECT_EQ(zVisitor.m_vecInsts, (std::vector<KxmOccInstPtr>{vecTop[0], m_pzIB, vecTop[1], vecTop[2]}));
    EXPECT_EQ(zVisitor.m_vecFound, (std::vector<KxmOccurrencePtr>{m_pzRPart, m_pzDB, m_pzRBolt}));
    // The top instances add no placement.
    EXPECT_EQ(zVisitor.m_vecMatrices, (std::vector<Matrix>{c_adIdentity, c_adB, c_adB}));
}

TEST_F(KxmOccTreeVisitorTest, MissingArgumentsAreRefused)
{
    RecordingVisitor zVisitor;
    EXPECT_TRUE(FailsWith([&] { zVisitor.VisitOccurrence(KxmOccurrencePtr()); }, "KxmOccTreeVisitor::VisitOccurrence",
                          "! pzOcc.IsNull()"));
    EXPECT_TRUE(FailsWith([&] { zVisitor.CallGetInheritedMatrix(nullptr); }, "KxmOccTreeVisitor::GetInheritedMatrix",
                          "adTransform != NULL"));
    // A session without a model has no trees to walk.
    KxmModelSessionPtr pzBare(new KxmModelSession);
    EXPECT_TRUE(FailsWith([&] { zVisitor.Visit(pzBare.Get()); }, "KxmOccTreeVisitor::Visit", "!pzModel.IsNull()"));
    EXPECT_TRUE(zVisitor.m_vecFound.empty());
}

// Counts occurrences; instances never stop it.
class CountingOccurrenceVisitor : public KxmOccTreeOccurrenceVisitor {
public:
    bool OnOccurrenceFound(const KxmOccurrencePtr&) override
    {
        ++m_nFound;
        return true;
    }
    int m_nFound = 0;
};

TEST_F(KxmOccTreeVisitorTest, TheOccurrenceVisitorGoesOnAtEveryInstance)
{
    Build(c_adA.data(), c_adB.data());
    CountingOccurrenceVisitor zVisitor;
    EXPECT_TRUE(zVisitor.OnOccInstFound(m_pzIA));
    EXPECT_TRUE(zVisitor.Visit(m_pzRTop));
    EXPECT_EQ(zVisitor.m_nFound, 5);
}

} // namespace
} // namespace test
} // namespace mox
