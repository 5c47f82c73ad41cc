// Sessions on separate threads, each used by its own thread only, share the
// process-wide services of the object model: the header manager with its
// map of persistent ids, the set of live sessions, the meaning-code
// singleton (in its multi-thread mode), the material colours and the undo
// managers' geometry hook.
#include "mox_model/object/KxmModelSession.h"

#include "mox_model/archive/KxmSingleton.h"
#include "mox_model/archive/KxmUndoManager.h"
#include "mox_model/archive/MogCreateObject.h"
#include "mox_model/object/KxmComponent.h"
#include "mox_model/object/KxmObject.h"
#include "mox_model/polygon/KxmDefaultPolygonSet.h"
#include "mox_model/rep/KxmCompRep.h"
#include "mox_model/rep/KxmModel.h"
#include "mox_model/rep/KxmOccTree.h"
#include "mox_model/rep/KxmPolygonVolume.h"
#include "mox_model/scope/KxmComponentScope.h"
#include "testing/SessionArchive.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

namespace mox {
namespace {

const int THREAD_COUNT = 4;
const int ROUNDS_PER_THREAD = 12;
const int COMPONENTS_PER_MODEL = 6;

// The first thing that went wrong, for the report; empty while all is well.
struct Outcome {
    std::string strFailure;
    void Fail(const std::string& str)
    {
        if (strFailure.empty())
            strFailure = str;
    }
};

// Components with a polygon representation and a tree each, shown in the
// model; names and a key of the thread's own (a new meaning code).
void FillModel(const KxmModelSessionPtr& pzSession, int iThread, int iRound)
{
    KxmSmartPtr<KxmModel> pzModel = pzSession->GetModel();
    pzModel->GetCurrentOccTree();
    for (int k = 0; k < COMPONENTS_PER_MODEL; ++k) {
        KxmSmartPtr<KxmComponent> pzComponent = pzModel->CreateComponent(3);
        KxmSmartPtr<KxmCompRep> pzRep = MogCreateObject<KxmCompRep>(pzSession->GetObjectFamily());
        pzRep->SetCompRepTypeName("PolygonRep");
        pzComponent->GetComponentScope()->AddRepresentation(pzRep);
        KxmSmartPtr<KxmPolygonVolume> pzVolume = MogCreatePolygonVolume(pzRep);
        KxmDefaultPolygonSet* pSet = pzVolume->InitializePolygonSetByDefaultPolygonSet(2, 2);
        const int64_t aiCorner[3] = {pSet->AddVertex({0, 0, double(k)}), pSet->AddVertex({1, 0, 0}),
                                     pSet->AddVertex({0, 1, double(iRound)})};
        pSet->AddPolygon(3, aiCorner, nullptr, nullptr);
        pzModel->AttachOccTree(pzComponent->CreateOccTree(pzRep));
        pzComponent->SetTextProperty("$Name", "part " + std::to_string(k));
        // Colours are interned process-wide; several threads ask for the same ones.
        pzComponent->SetMaterialColorProperty("$Color",
                                              pzSession->GetMaterialColorInstanceForRGB(0.125 * k, 0.5, 0.25 * (iRound % 4)));
        const std::string strKey = "$Thread" + std::to_string(iThread) + "Round" + std::to_string(iRound);
        pzComponent->SetIntegerProperty(strKey.c_str(), k);
    }
}

void CheckModel(const KxmModelSessionPtr& pzSession, int iThread, int iRound, Outcome& zOutcome)
{
    KxmSmartPtr<KxmModel> pzModel = pzSession->GetModel();
    std::vector<KxmSmartPtr<KxmComponent>> vecComponent;
    if (pzModel->CollectAllComponentInModel(&vecComponent) != COMPONENTS_PER_MODEL) {
        zOutcome.Fail("component count");
        return;
    }
    if (pzModel->CollectTopComponentOccTree(nullptr) != COMPONENTS_PER_MODEL)
        zOutcome.Fail("top tree count");
    const std::string strKey = "$Thread" + std::to_string(iThread) + "Round" + std::to_string(iRound);
    for (int k = 0; k < COMPONENTS_PER_MODEL; ++k) {
        const KxmSmartPtr<KxmComponent>& pzComponent = vecComponent[static_cast<size_t>(k)];
        std::string strName;
        int32_t iValue = -1;
        if (!pzComponent->GetTextProperty("$Name", &strName) || strName != "part " + std::to_string(k))
            zOutcome.Fail("name of component " + std::to_string(k));
        if (!pzComponent->GetIntegerProperty(strKey.c_str(), &iValue) || iValue != k)
            zOutcome.Fail("own key of component " + std::to_string(k));
        // Found by its id in its own session.
        bool bDuplicated = false;
        if (KxmObject::FromPersistId(pzSession.Get(), pzComponent->GetPersistId(), bDuplicated) != pzComponent.Get())
            zOutcome.Fail("id of component " + std::to_string(k));
    }
}

// One round: make a model, write it to memory, read it into a second
// session, write that again, compare, then delete both.
void RunRound(int iThread, int iRound, Outcome& zOutcome)
{
    KxmModelSessionPtr pzSession = QrvNewMoxSession();
    // Switching undo decides the process-wide geometry hook from every live session.
    pzSession->GetUndoManager()->SetEnabled(true);
    FillModel(pzSession, iThread, iRound);
    pzSession->GetUndoManager()->SetEnabled(false);
    CheckModel(pzSession, iThread, iRound, zOutcome);
    const std::vector<uint8_t> vBytes = QrvWriteSessionArchive(pzSession, true);

    KxmModelSessionPtr pzRead = QrvNewMoxSession();
    QrvReadSessionArchive(pzRead, vBytes);
    CheckModel(pzRead, iThread, iRound, zOutcome);
    if (QrvWriteSessionArchive(pzRead, true) != vBytes)
        zOutcome.Fail("bytes written again");
    if (!KxmModelSession::IsLiveSession(pzRead.Get()))
        zOutcome.Fail("live session");

    pzSession->GetModel()->DeleteElement();
    pzRead->GetModel()->DeleteElement();
    pzRead.Reset();
    pzSession.Reset();
}

TEST(KxmModelSessionThreadTest, SeparateSessionsOnFourThreadsShareTheProcessWideServices)
{
    KxmSingleton::SetMultiThreadMode(true);
    std::vector<Outcome> vOutcome(THREAD_COUNT);
    std::atomic<int> nStarted{0};
    std::vector<std::thread> vThread;
    for (int t = 0; t < THREAD_COUNT; ++t) {
        vThread.emplace_back([t, &vOutcome, &nStarted] {
            // Start together, so that the rounds overlap.
            ++nStarted;
            while (nStarted.load() < THREAD_COUNT)
                std::this_thread::yield();
            try {
                for (int i = 0; i < ROUNDS_PER_THREAD; ++i)
                    RunRound(t, i, vOutcome[static_cast<size_t>(t)]);
            } catch (const std::exception& e) {
                vOutcome[static_cast<size_t>(t)].Fail(std::string("exception: ") + e.what());
            } catch (...) {
                vOutcome[static_cast<size_t>(t)].Fail("exception");
            }
        });
    }
    for (std::thread& zThread : vThread)
        zThread.join();
    KxmSingleton::SetMultiThreadMode(false);

    for (int t = 0; t < THREAD_COUNT; ++t)
        EXPECT_EQ("", vOutcome[static_cast<size_t>(t)].strFailure) << "thread " << t;
    // Every session has gone again.
    EXPECT_TRUE(KxmModelSession::CollectLiveSessions().empty());
}

} // namespace
} // namespace mox
