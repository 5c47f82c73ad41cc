#include "vuq_element/brep_edit/copy_combine/ax_DeleteBody.h"

#include "vuq_element/heal_helper/BodyOperationTestSupport.h"
#include "vuq_element/brep_edit/create_delete/ax_CreateAttribute.h"

#include "vuq_env/environment/ax_AllocateElement.h"
#include "vuq_env/environment/ax_GetModel.h"

#include "mox_model/object/KxmComponent.h"

#include <gtest/gtest.h>

#include <functional>

using namespace axtest;
using mox::KxmCompRep;
using mox::KxmSmartPtr;

namespace {

class DeleteBodyTest : public KernelBodyFixture {
protected:
    static KxmSmartPtr<KxmCompRep> RepOf(_AX_BODY* pzBody)
    {
        KxmSmartPtr<KxmCompRep> pzRep;
        EXPECT_EQ(0, ax_GetBodyQox3CompRep(pzBody, &pzRep));
        return pzRep;
    }
    static bool InModel(_AX_BODY* pzBody)
    {
        const std::vector<_AX_BODY*> v = ModelBodies();
        return std::find(v.begin(), v.end(), pzBody) != v.end();
    }
    static _AX_BODY* Current()
    {
        _AX_BODY* pz = nullptr;
        return ax_GetCurrentBody(&pz) == 0 ? pz : nullptr;
    }
    // An assembly instance placing the body, taken away again after the test.
    AX_ELEMENT* Place(_AX_BODY* pzBody)
    {
        AX_ELEMENT* pzInstance = nullptr;
        EXPECT_EQ(0, ax_AllocateInstance(&pzInstance));
        EXPECT_EQ(0, ax_PushBack(pzInstance, pzBody, AX_LIST_BODY_ASMINST));
        m_vzPlaced.emplace_back(pzInstance, pzBody);
        return pzInstance;
    }
    void TearDown() override
    {
        for (auto& z : m_vzPlaced) {
            int fEmpty = 0;
            ax_RemoveFromList(z.first, AX_LIST_BODY_ASMINST, &fEmpty);
            ax_FreeInstance(&z.first);
        }
        KernelBodyFixture::TearDown();
    }

private:
    std::vector<std::pair<AX_ELEMENT*, _AX_BODY*>> m_vzPlaced;
};

TEST_F(DeleteBodyTest, ANonEmptyBodyStaysUnlessTheDeletionIsCompulsory)
{
    _AX_BODY* pzBody = NewCubeBody();
    const KxmSmartPtr<KxmCompRep> pzRep = RepOf(pzBody);
    const KxmSmartPtr<mox::KxmComponent> pzComponent = pzRep->GetOwnerComponent();
    _AX_BODY* p = pzBody;
    {
        QrvErrorLogScope zLog;
        EXPECT_EQ(AX_DELETE_BODY_NOT_EMPTY, ax_DeleteBody(&p));
    }
    EXPECT_EQ(pzBody, p);
    EXPECT_TRUE(InModel(pzBody));
    EXPECT_EQ(BodyCounts(pzBody), CubeCounts());
    EXPECT_FALSE(pzComponent->IsDeletedObject());

    QrvErrorLogScope zLog;
    ASSERT_EQ(0, ax_DeleteBodyCompulsory(&p)) << ErrorStackText();
    EXPECT_EQ(nullptr, p);
    EXPECT_FALSE(InModel(pzBody));
    EXPECT_TRUE(pzComponent->IsDeletedObject()) << "the body's component goes with it";
    EXPECT_TRUE(pzRep->IsDeletedObject());
}

TEST_F(DeleteBodyTest, AnEmptyBodyIsDeletedWithItsComponent)
{
    _AX_BODY* pzBody = NewKernelBody();
    AX_ELEMENT* pzAttr = nullptr;
    ASSERT_EQ(0, ax_CreateAttribute(-1, 23, pzBody, &pzAttr)) << "no meaning of its own: still empty";
    const KxmSmartPtr<mox::KxmComponent> pzComponent = RepOf(pzBody)->GetOwnerComponent();
    QrvErrorLogScope zLog;
    _AX_BODY* p = pzBody;
    ASSERT_EQ(0, ax_DeleteBody(&p)) << ErrorStackText();
    EXPECT_EQ(nullptr, p);
    EXPECT_FALSE(InModel(pzBody));
    EXPECT_TRUE(pzComponent->IsDeletedObject());
}

// Deleting the current body makes the model's first remaining body
// current; deleting the last leaves no current body and id 0.
TEST_F(DeleteBodyTest, TheCurrentBodyMovesToTheFirstRemainingOrToNone)
{
    _AX_BODY* pzA = NewKernelBody();
    _AX_BODY* pzB = NewKernelBody();
    _AX_BODY* pzC = NewKernelBody();
    ASSERT_EQ(0, ax_setidx(pzA, 11));
    ASSERT_EQ(pzC, Current());
    // A body that is not current leaves the current body alone.
    _AX_BODY* p = pzB;
    ASSERT_EQ(0, ax_DeleteBody(&p));
    EXPECT_EQ(pzC, Current());
    p = pzC;
    ASSERT_EQ(0, ax_DeleteBody(&p));
    EXPECT_EQ(pzA, Current());
    EXPECT_EQ(11, *ax_GetCurrentBodyIdPtr());
    p = pzA;
    ASSERT_EQ(0, ax_DeleteBody(&p));
    EXPECT_EQ(nullptr, Current());
    EXPECT_EQ(0, *ax_GetCurrentBodyIdPtr());
    EXPECT_TRUE(ModelBodies().empty());
}

// Without a current body the body to delete becomes current first; it
// goes, and none is current afterwards.
TEST_F(DeleteBodyTest, WithoutACurrentBodyTheDeletedOneIsMadeCurrentFirst)
{
    _AX_BODY* pzA = NewKernelBody();
    _AX_BODY* pzB = NewKernelBody();
    ax_ClearCurrentBodyForVuqInternalUse();
    _AX_BODY* p = pzB;
    ASSERT_EQ(0, ax_DeleteBody(&p));
    EXPECT_EQ(pzA, Current());
}

// An assembly instance keeps the body, compulsory or not, whole.
TEST_F(DeleteBodyTest, ABodyPlacedByAnInstanceIsNeverDeleted)
{
    _AX_BODY* pzEmpty = NewKernelBody();
    _AX_BODY* pzCube = NewCubeBody();
    Place(pzEmpty);
    Place(pzCube);
    // The emptiness test comes first: a placed cube is "not empty" to the
    // deletions that test it.
    const struct {
        const char* acCase;
        std::function<int(_AX_BODY**)> fn;
        int iCube;
    } azCase[] = {
        {"ax_DeleteBody", ax_DeleteBody, AX_DELETE_BODY_NOT_EMPTY},
        {"ax_DeleteBodyCompulsory", ax_DeleteBodyCompulsory, AX_DELETE_BODY_IN_USE},
        {"ax_DeleteQox2Body", ax_DeleteQox2Body, AX_DELETE_BODY_NOT_EMPTY},
        {"ax_DeleteQox2BodyCompulsory", ax_DeleteQox2BodyCompulsory, AX_DELETE_BODY_IN_USE},
    };
    for (const auto& zCase : azCase) {
        SCOPED_TRACE(zCase.acCase);
        for (_AX_BODY* pzBody : {pzEmpty, pzCube}) {
            _AX_BODY* p = pzBody;
            QrvErrorLogScope zLog;
            EXPECT_EQ(pzBody == pzCube ? zCase.iCube : int(AX_DELETE_BODY_IN_USE), zCase.fn(&p));
            EXPECT_EQ(pzBody, p);
            EXPECT_TRUE(InModel(pzBody));
            EXPECT_FALSE(RepOf(pzBody).IsNull());
        }
        EXPECT_EQ(BodyCounts(pzCube), CubeCounts());
        EXPECT_TRUE(CheckClosedShell(pzCube));
    }
}

// The version-2 body alone: its comp rep and component stay, unbound.
TEST_F(DeleteBodyTest, TheVersion2BodyAloneLeavesTheCompRepUnbound)
{
    _AX_BODY* pzBody = NewKernelBody();
    const KxmSmartPtr<KxmCompRep> pzRep = RepOf(pzBody);
    const KxmSmartPtr<mox::KxmComponent> pzComponent = pzRep->GetOwnerComponent();
    QrvErrorLogScope zLog;
    _AX_BODY* p = pzBody;
    ASSERT_EQ(0, ax_DeleteQox2Body(&p)) << ErrorStackText();
    EXPECT_EQ(nullptr, p);
    EXPECT_FALSE(InModel(pzBody));
    EXPECT_FALSE(pzRep->IsDeletedObject());
    EXPECT_EQ(nullptr, pzRep->GetBodyForVuqInternalUse()) << "no link to the freed record";
    EXPECT_EQ(nullptr, pzComponent->GetElementLayerRecord());
    pzComponent->DeleteElement();
}

TEST_F(DeleteBodyTest, NullHandlesAreRefused)
{
    _AX_BODY* pzNull = nullptr;
    const struct {
        const char* acCase;
        std::function<int()> fn;
        int iCode;
        const char* acText;
    } azCase[] = {
        {"ax_DeleteBody of a null address", [] { return ax_DeleteBody(nullptr); }, 99, "ppzBodyIn != 0"},
        {"ax_DeleteBodyCompulsory of a null body", [&] { return ax_DeleteBodyCompulsory(&pzNull); }, 99,
         "*ppzBodyIn != 0"},
        {"ax_DeleteQox2Body of a null address", [] { return ax_DeleteQox2Body(nullptr); }, 1, "NULL pointer"},
        {"ax_DeleteQox2BodyCompulsory of a null body", [&] { return ax_DeleteQox2BodyCompulsory(&pzNull); }, 1,
         "NULL pointer"},
    };
    for (const auto& zCase : azCase) {
        QrvErrorLogScope zLog;
        EXPECT_EQ(zCase.iCode, zCase.fn()) << zCase.acCase;
        EXPECT_TRUE(zLog.Has(nullptr, zCase.acText)) << zCase.acCase << ErrorStackText();
    }
}

} // namespace
