// Structure edits undone and redone: the lists travel through the undo
// manager's memento archives and come back in their order.
#include "mox_assembly/KxmAssemblyTestSupport.h"
#include "mox_model/archive/KxmUndoManager.h"
#include "mox_model/archive/KxmUndoTestSupport.h"

namespace mox {
namespace asmtest {
namespace {

using Insts = std::vector<KxmAsmInstPtr>;

class KxmAssemblyUndoTest : public KxmAssemblyFixture {
public:
    void SetUp() override
    {
        KxmAssemblyFixture::SetUp();
        m_pUndo = m_pzSession->GetUndoManager();
        m_pUndo->SetEnabled(true);
        // Undo runs without occurrence sync, as the model's undo does.
        m_pPlugin->SetEnabled(false);
    }
    void TearDown() override
    {
        m_pUndo->SetEnabled(false);
        KxmAssemblyFixture::TearDown();
    }
    KxmUndoManager* m_pUndo = nullptr;
};

TEST_F(KxmAssemblyUndoTest, ListEditsAreUndoneAndRedone)
{
    m_pzB->RemoveAsmInst(m_pzI1);
    KxmAsmInstPtr pzI3 = MogCreateObject<KxmAsmInst>(Family());
    m_pzS->AddChildAsmInst(pzI3);
    ASSERT_TRUE(m_pUndo->AddUndoPoint(nullptr));
    EXPECT_EQ(m_pzB->GetAsmInstList(), (Insts{m_pzI2}));
    EXPECT_EQ(m_pzS->GetChildAsmInstList(), (Insts{m_pzI1, m_pzI2, pzI3}));

    for (int iRound = 0; iRound < 2; ++iRound) {
        SCOPED_TRACE(iRound);
        ASSERT_TRUE(m_pUndo->Undo(false, false));
        EXPECT_EQ(m_pzB->GetAsmInstList(), (Insts{m_pzI1, m_pzI2}));
        EXPECT_EQ(m_pzI1->GetBody(), m_pzB);
        EXPECT_EQ(m_pzS->GetChildAsmInstList(), (Insts{m_pzI1, m_pzI2}));
        ASSERT_TRUE(m_pUndo->Redo(false));
        EXPECT_EQ(m_pzB->GetAsmInstList(), (Insts{m_pzI2}));
        EXPECT_TRUE(m_pzI1->GetBody().IsNull());
        ASSERT_EQ(m_pzS->GetChildAsmInstList().size(), 3u);
    }
}

} // namespace
} // namespace asmtest
} // namespace mox
