// Casts between legacy handles and the object-model elements that carry
// their attribute uses and properties, both ways.
#include "vuq_env/environment/KacElementCast.h"

#include "vuq_access/element_access/body_model/ax_SetElementType.h"
#include "vuq_access/model_data/ax_AssemblyData.h"
#include "vuq_env/environment/KevTestSupport.h"

#include "mox_assembly/KxmAsmInst.h"
#include "mox_assembly/KxmAssembly.h"
#include "mox_model/brep/KxmBrepEdge.h"
#include "mox_model/brep/KxmBrepFace.h"
#include "mox_model/brep/KxmBrepTVertex.h"
#include "mox_model/brep/KxmBrepVertex.h"
#include "mox_model/object/KxmAttribute.h"
#include "mox_model/object/KxmObjectHeader.h"
#include "mox_model/object/KxmOccurrence.h"
#include "mox_model/rep/KxmOccTree.h"
#include "mox_model/scope/KxmOccInst.h"
#include "mox_utility/base/KxuException.h"

#include <string>

namespace {

using kevtest::HandleOf;
using kevtest::ThrowsWith;
using mox::KxmElement;
using mox::KxmSmartPtr;
using vuq::KacElementCast;
using vuq::KacQox2Element;

class ElementCastTest : public kevtest::VuqModelFixture {};

TEST_F(ElementCastTest, HeaderKindsAreTheirOwnElementBothWays)
{
    const KxmSmartPtr<mox::KxmObject> azObject[] = {Make<mox::KxmBrepFace>(), Make<mox::KxmBrepEdge>(),
                                                   Make<mox::KxmBrepVertex>(),
                                                   Model()->GetModelComponentForVuqInternalUse()->CreateAttribute()};
    for (const KxmSmartPtr<mox::KxmObject>& pzObject : azObject) {
        SCOPED_TRACE(pzObject->GetRuntimeClass()->GetClassName());
        AX_ELEMENT* pzHandle = HandleOf(pzObject.Get());
        const KxmSmartPtr<KxmElement> pzElement = KacElementCast::GetElementForAttrUse(pzHandle, false);
        EXPECT_EQ(pzElement.Get(), pzObject.Get());
        EXPECT_EQ(KacElementCast::GetElementForProperty(pzHandle, false).Get(), pzObject.Get());
        EXPECT_EQ(KacElementCast::GetQox2PointerForAttrUse(pzElement), pzHandle);
    }
}

TEST_F(ElementCastTest, HistoryAndPrimitiveGiveTheirElementOnlyWhenAsked)
{
    _AX_BODY* pzBody = MakeBody();
    _AX_HISTORY* pzHistory = MakeHistory(pzBody);
    _AX_PRIMITIVE* pzPrimitive = MakePrimitive(pzBody);
    for (AX_ELEMENT* pzRecord : {static_cast<AX_ELEMENT*>(pzHistory), static_cast<AX_ELEMENT*>(pzPrimitive)}) {
        SCOPED_TRACE(int(pzRecord->m_eTypeSelf));
        EXPECT_TRUE(KacElementCast::GetElementForAttrUse(pzRecord, false).IsNull());
        const KxmSmartPtr<KxmElement> pzElement = KacElementCast::GetElementForAttrUse(pzRecord, true);
        ASSERT_FALSE(pzElement.IsNull());
        EXPECT_TRUE(pzElement->IsKindOf(KXM_RUNTIME_CLASS(KacQox2Element)));
        EXPECT_EQ(pzElement.GetObjectHeader()->GetTypeCode(), pzRecord->m_eTypeSelf);
        EXPECT_EQ(KacElementCast::GetQox2PointerForAttrUse(pzElement), pzRecord);
        // Properties reach the same element, made or not.
        EXPECT_EQ(KacElementCast::GetElementForProperty(pzRecord, false).Get(), pzElement.Get());
    }
}

TEST_F(ElementCastTest, BodyGivesItsComponentForUsesAndItsCompRepForProperties)
{
    _AX_BODY* pzBody = MakeBody();
    const KxmSmartPtr<mox::KxmComponent> pzComp = RepOf(pzBody)->GetOwnerComponent();
    const KxmSmartPtr<KxmElement> pzElement = KacElementCast::GetElementForAttrUse(pzBody, false);
    EXPECT_EQ(pzElement.Get(), pzComp.Get());
    EXPECT_EQ(KacElementCast::GetQox2PointerForAttrUse(pzElement), static_cast<AX_ELEMENT*>(pzBody));
    EXPECT_EQ(KacElementCast::GetElementForProperty(pzBody, false).Get(), RepOf(pzBody).Get());
    // As attribute owner the comp rep leads back to the body.
    EXPECT_EQ(KacElementCast::GetAttributeQox2Owner(RepOf(pzBody)), static_cast<AX_ELEMENT*>(pzBody));

    // A body without comp rep: nothing carries its uses, and its properties
    // have no owner.
    _AX_BODY* pzBare = MakeBody(nullptr);
    EXPECT_TRUE(KacElementCast::GetElementForAttrUse(pzBare, false).IsNull());
    EXPECT_TRUE(
        ThrowsWith([&] { KacElementCast::GetElementForProperty(pzBare, false); }, "ax_GetElementPropertyOwner"));
}

TEST_F(ElementCastTest, ModelGivesTheCurrentModelComponentWhateverRecordIsPassed)
{
    AX_RECORD_HEAD zOtherModel = {};
    zOtherModel.m_eTypeSelf = AX_TYPE_MODEL;
    const KxmSmartPtr<mox::KxmComponent> pzModelComp = Model()->GetModelComponentForVuqInternalUse();
    EXPECT_EQ(KacElementCast::GetElementForAttrUse(&zOtherModel, false).Get(), pzModelComp.Get());
    EXPECT_EQ(KacElementCast::GetElementForAttrUse(m_pzModel, false).Get(), pzModelComp.Get());
    EXPECT_EQ(KacElementCast::GetAttributeQox2Owner(pzModelComp), static_cast<AX_ELEMENT*>(m_pzModel));
    // Properties of the model live with the session's property owner.
    EXPECT_EQ(KacElementCast::GetElementForProperty(m_pzModel, false).Get(), m_pzSession->GetPropertyOwner().Get());
}

TEST_F(ElementCastTest, AssemblyGivesItsComponentAndItsTreeLeadsBack)
{
    _AX_ASSEMBLY* pzAssembly = nullptr;
    ASSERT_EQ(0, ax_AllocateAssembly(&pzAssembly));
    KxmSmartPtr<mox::KxmAssembly> pzKxmAssembly;
    ASSERT_EQ(0, ax_GetAssemblyKxmAssembly(pzAssembly, &pzKxmAssembly));
    // No component yet.
    EXPECT_TRUE(
        ThrowsWith([&] { KacElementCast::GetElementForAttrUse(pzAssembly, false); }, "ax_GetAssemblyQox3Component"));

    const KxmSmartPtr<mox::KxmComponent> pzComp = Model()->CreateComponent(1);
    const KxmSmartPtr<mox::KxmOccTree> pzTree = pzComp->CreateOccTree(KxmSmartPtr<mox::KxmCompRep>());
    pzKxmAssembly->SetPairOccurrence(pzTree->GetRootOccurrence());
    pzComp->SetElementLayerRecord(pzAssembly);

    const KxmSmartPtr<KxmElement> pzElement = KacElementCast::GetElementForAttrUse(pzAssembly, false);
    EXPECT_EQ(pzElement.Get(), pzComp.Get());
    EXPECT_EQ(KacElementCast::GetQox2PointerForAttrUse(pzElement), static_cast<AX_ELEMENT*>(pzAssembly));
    EXPECT_EQ(KacElementCast::GetElementForProperty(pzAssembly, false).Get(), pzTree.Get());
    EXPECT_EQ(KacElementCast::GetAttributeQox2Owner(pzTree), static_cast<AX_ELEMENT*>(pzAssembly));

    pzComp->SetElementLayerRecord(nullptr);
    EXPECT_TRUE(ThrowsWith([&] { KacElementCast::GetAttributeQox2Owner(pzTree); }, "ax_GetElementType"));
    EXPECT_EQ(0, ax_FreeAssembly(&pzAssembly));
}

TEST_F(ElementCastTest, InstanceGivesItsOccurrenceInstanceForPropertiesOnly)
{
    AX_ELEMENT* pzInstance = nullptr;
    ASSERT_EQ(0, ax_AllocateInstance(&pzInstance));
    mox::KxmAsmInst* pzAsmInst = static_cast<mox::KxmAsmInst*>(ax_HeaderOfHandle(pzInstance)->GetObject());
    EXPECT_EQ(KacElementCast::GetElementForProperty(pzInstance, false).Get(), pzAsmInst);

    const KxmSmartPtr<mox::KxmOccInst> pzOccInst = Make<mox::KxmOccInst>();
    pzAsmInst->SetPairOccInst(pzOccInst);
    EXPECT_EQ(KacElementCast::GetElementForProperty(pzInstance, false).Get(), pzOccInst.Get());
    const KxmSmartPtr<KxmElement> pzElement = KacElementCast::GetElementForAttrUse(pzInstance, false);
    EXPECT_EQ(pzElement.Get(), pzAsmInst);
    EXPECT_EQ(KacElementCast::GetQox2PointerForAttrUse(pzElement), pzInstance);
    pzAsmInst->SetPairOccInst(KxmSmartPtr<mox::KxmOccInst>());
    EXPECT_EQ(0, ax_FreeInstance(&pzInstance));
}

TEST_F(ElementCastTest, UnsupportedNullAndMismatchedElementsAreRefused)
{
    const KxmSmartPtr<mox::KxmBrepTVertex> pzTVertex = Make<mox::KxmBrepTVertex>();
    EXPECT_TRUE(ThrowsWith([&] { KacElementCast::GetElementForAttrUse(HandleOf(pzTVertex.Get()), false); },
                           "Invalid argument. Input type is not supported.", "KacElementCast::GetElementForAttrUse"));
    EXPECT_EQ(KacElementCast::GetQox2PointerForAttrUse(pzTVertex), nullptr);
    // A component that stands for no record.
    EXPECT_EQ(KacElementCast::GetQox2PointerForAttrUse(Model()->CreateComponent(1)), nullptr);

    EXPECT_TRUE(ThrowsWith([&] { KacElementCast::GetElementForAttrUse(nullptr, false); }, "ax_GetElementType"));
    EXPECT_TRUE(ThrowsWith([&] { KacElementCast::GetQox2PointerForAttrUse(KxmSmartPtr<KxmElement>()); },
                           "!pzAttrUseOwner.IsNull()"));
    EXPECT_TRUE(ThrowsWith([&] { KacElementCast::GetAttributeQox2Owner(KxmSmartPtr<mox::KxmElementOwner>()); },
                           "!pzOwner.IsNull()"));

    // Header codes that promise a record the element does not have.
    const KxmSmartPtr<mox::KxmBrepFace> pzFace = Make<mox::KxmBrepFace>();
    ASSERT_EQ(0, ax_SetElementType(pzFace.GetObjectHeader(), AX_TYPE_HISTORY));
    EXPECT_TRUE(ThrowsWith([&] { KacElementCast::GetQox2PointerForAttrUse(pzFace); }, "!pzQox2Elem.IsNull()"));
    ASSERT_EQ(0, ax_SetElementType(pzFace.GetObjectHeader(), AX_TYPE_ASMINST));
    EXPECT_TRUE(ThrowsWith([&] { KacElementCast::GetQox2PointerForAttrUse(pzFace); }, "!pzQox2AsmInst.IsNull()"));
    ASSERT_EQ(0, ax_SetElementType(pzFace.GetObjectHeader(), AX_TYPE_FACE));

    // A comp rep without body is no attribute owner of the interface.
    EXPECT_TRUE(ThrowsWith([&] { KacElementCast::GetAttributeQox2Owner(MakeRep()); }, "ax_GetElementType"));
}

} // namespace
