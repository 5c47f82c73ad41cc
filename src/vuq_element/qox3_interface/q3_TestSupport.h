// Test support of the format-3 element interface tests: the kernel model
// fixture with its session as the q3_ model argument, product structures
// built straight through the object model (parts with a comp rep and a
// tree, assemblies that place them), and the handles a careless caller
// passes: wrong-kind pointers and elements deleted while still referenced.
#ifndef Q3_TEST_SUPPORT_H
#define Q3_TEST_SUPPORT_H

#include "vuq_element/annotation/q3_ResultCode.h"
#include "vuq_env/environment/ax_KernelTestSupport.h"
#include "vuq_list/ax_ListInterfaceTable.h"
#include "vuq_utility/ax_Memory.h"

#include "hdr/testing/ErrorLogScope.h"
#include "mox_model/archive/MogCreateObject.h"
#include "mox_model/object/KxmComponent.h"
#include "mox_model/object/KxmOccurrence.h"
#include "mox_model/rep/KxmCompRep.h"
#include "mox_model/rep/KxmModel.h"
#include "mox_model/rep/KxmOccTree.h"
#include "mox_model/scope/KxmComponentScope.h"
#include "mox_model/scope/KxmOccInst.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace q3test {

// A component with one comp rep and one tree whose root uses it.
struct Part {
    mox::KxmSmartPtr<mox::KxmComponent> pzComponent;
    mox::KxmSmartPtr<mox::KxmCompRep> pzRep;
    mox::KxmSmartPtr<mox::KxmOccTree> pzTree;
    mox::KxmOccurrence* Root() const { return pzTree->GetRootOccurrence().Get(); }
};

// Frees an array handed out by the interface.
template <class T>
void FreeArray(T** ap)
{
    void* pv = ap;
    ax_free(&pv);
}

// The same address under another class, as a caller that mixed up its
// handles passes it.
template <class T>
T* WrongKind(const void* p)
{
    return static_cast<T*>(const_cast<void*>(p));
}

// A body table that does nothing, for comp reps that need one bound.
class TstBodyOperation : public mox::KxmCompRep::BodyOperation {
public:
    void DeleteBody(void*) override {}
    void CopyBodyAllElements(void*, void*, mox::KxmElementMap*) override {}
    void CreateCompRep(mox::KxmSmartPtr<mox::KxmCompRep>&, void*, void*) override {}
    void AddElementToIndexTable(void*, const mox::KxmSmartPtr<mox::KxmElement>&) override {}
    void ClearBodyQox2Elements(void*) override {}
    void ReadBodyDataFromOriginalQox(void*) override {}
    void ResetBodyElements(void*) override {}
    void SetBodyLoadOn(void*) override {}
    void ClearAllElementForUnloading(void*, mox::KxmCompRepUnloadedData*) override {}
    bool IsLoaded(void*) override { return true; }
    void LoadBodyData(void*) override {}
    void SaveBodyToTemporaryFile(void*) override {}
    void SetBodyQox3CompRep(void*, const mox::KxmSmartPtr<mox::KxmCompRep>&) override {}
    void OnPostLoadCompRep(const mox::KxmSmartPtr<mox::KxmCompRep>&) override {}
    void TransformBodyEntities(void*, double, const double*) override {}
};

class Q3ModelFixture : public axtest::KernelModelFixture {
protected:
    void SetUp() override
    {
        KernelModelFixture::SetUp();
        ASSERT_EQ(0, st_InitializeVuqList());
    }
    // Elements held by the test go before their session does.
    void TearDown() override
    {
        ReleaseElements();
        m_pzNoElement = nullptr;
        KernelModelFixture::TearDown();
    }
    virtual void ReleaseElements() {}
    mox::KxmModelSession* Session() const { return m_pzSession.Get(); }
    mox::KxmModelPtr Model() const { return m_pzSession->GetModel(); }

    // A component of the type with a comp rep (of the comp-rep type name:
    // "brep", "PolygonRep" or "" for unknown) and a tree on it.
    Part MakePart(int32_t eType = 3, const char* acRepType = "brep")
    {
        Part zPart;
        zPart.pzComponent = Model()->CreateComponent(eType);
        zPart.pzRep = mox::MogCreateObject<mox::KxmCompRep>(Family());
        zPart.pzRep->SetCompRepTypeName(acRepType);
        zPart.pzComponent->GetComponentScope()->AddRepresentation(zPart.pzRep);
        zPart.pzTree = zPart.pzComponent->CreateOccTree(zPart.pzRep);
        return zPart;
    }
    // An assembly component whose tree shows each part once, in order.
    Part MakeAssembly(const std::vector<Part>& vecChild)
    {
        Part zAssembly = MakePart(2, "");
        for (const Part& zChild : vecChild)
            zAssembly.pzTree->GetRootOccurrence()->AddChildOccurrenceFromOccTree(zChild.pzTree);
        return zAssembly;
    }
    // An element deleted from the model but still referenced by the test.
    template <class T>
    mox::KxmSmartPtr<T> Deleted(const mox::KxmSmartPtr<T>& pzElement)
    {
        pzElement->DeleteElement();
        return pzElement;
    }
    // An object of the object model that is no element of any kind.
    mox::KxmObject* NoElement()
    {
        if (m_pzNoElement.IsNull())
            m_pzNoElement = mox::MogCreateObject<mox::KxmComponentScope>(Family());
        return m_pzNoElement.Get();
    }

private:
    mox::KxmSmartPtr<mox::KxmComponentScope> m_pzNoElement;
};

// The records of the error stack, one per line, for failure messages.
inline std::string StackText()
{
    std::string strText;
    for (int32_t i = 0; i < QrvErrorLogScope::Count(); ++i) {
        const ER_STACK_ENTRY& e = QrvErrorLogScope::Entry(i);
        strText += std::string("\n  ") + e.acName + ": " + e.acComment;
    }
    return strText;
}

// One case of a table of bad arguments: what the call is given and what it
// must answer.
struct BadArgumentCase {
    std::string strCase;
    std::function<int()> fnCall;
};

// Every case answers 99 and leaves a record under the function's name.
inline void ExpectAllRefused(const char* acFunction, const std::vector<BadArgumentCase>& vecCase)
{
    for (const BadArgumentCase& zCase : vecCase) {
        QrvErrorLogScope zLog;
        EXPECT_EQ(Q3_RC_INTERNAL, zCase.fnCall()) << acFunction << ": " << zCase.strCase;
        EXPECT_TRUE(zLog.HasName(acFunction)) << acFunction << ": " << zCase.strCase;
    }
}

} // namespace q3test

#endif
