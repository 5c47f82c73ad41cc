// Legacy records of attributes, bodies, assemblies and instances against
// their format-3 twins, both ways.
#include "vuq_access/model_data/KelElementCast.h"

#include "vuq_access/model_data/ax_AssemblyData.h"
#include "vuq_env/environment/KevTestSupport.h"

#include "mox_assembly/KxmAsmInst.h"
#include "mox_assembly/KxmAssembly.h"
#include "mox_model/brep/KxmBrepFace.h"
#include "mox_model/object/KxmAttribute.h"

namespace {

using kevtest::HandleOf;
using kevtest::ThrowsWith;
using mox::KxmElement;
using mox::KxmSmartPtr;
using vuq::KelElementCast;

class KelElementCastTest : public kevtest::VuqModelFixture {};

TEST_F(KelElementCastTest, AttributeAndBodyOfACompRep)
{
    const KxmSmartPtr<mox::KxmAttribute> pzAttr = Model()->GetModelComponentForVuqInternalUse()->CreateAttribute();
    EXPECT_EQ(KelElementCast::GetQox2Attribute(pzAttr), HandleOf(pzAttr.Get()));
    EXPECT_EQ(KelElementCast::GetQox2Attribute(KxmSmartPtr<mox::KxmAttribute>()), nullptr);
    // And back from the handle; a handle of another kind is refused.
    EXPECT_EQ(KelElementCast::GetQox3Attribute(HandleOf(pzAttr.Get())), pzAttr);
    EXPECT_TRUE(KelElementCast::GetQox3Attribute(nullptr).IsNull());
    {
        QrvErrorLogScope zLog;
        const KxmSmartPtr<mox::KxmBrepFace> pzFace = Make<mox::KxmBrepFace>();
        EXPECT_THROW(KelElementCast::GetQox3Attribute(HandleOf(pzFace.Get())), KxuException);
    }

    _AX_BODY* pzBody = MakeBody();
    EXPECT_EQ(KelElementCast::GetQox2Body(RepOf(pzBody)), pzBody);
    // A comp rep that keeps no body, and none at all.
    EXPECT_EQ(KelElementCast::GetQox2Body(MakeRep()), nullptr);
    EXPECT_EQ(KelElementCast::GetQox2Body(KxmSmartPtr<mox::KxmCompRep>()), nullptr);
}

TEST_F(KelElementCastTest, BodyAssemblyAndInstanceRecordsRoundTrip)
{
    _AX_BODY* pzBody = MakeBody();
    _AX_ASSEMBLY* pzAssembly = nullptr;
    ASSERT_EQ(0, ax_AllocateAssembly(&pzAssembly));
    AX_ELEMENT* pzInstance = nullptr;
    ASSERT_EQ(0, ax_AllocateInstance(&pzInstance));

    KxmSmartPtr<mox::KxmAssembly> pzKxmAssembly;
    ASSERT_EQ(0, ax_GetAssemblyKxmAssembly(pzAssembly, &pzKxmAssembly));
    const struct {
        AX_ELEMENT* pzRecord;
        const KxmElement* pzTwin;
    } aCase[] = {
        {pzBody, KxmBodyOf(pzBody).Get()},
        {pzAssembly, pzKxmAssembly.Get()},
        {pzInstance, static_cast<KxmElement*>(ax_HeaderOfHandle(pzInstance)->GetObject())},
    };
    for (const auto& c : aCase) {
        SCOPED_TRACE(int(c.pzRecord->m_eTypeSelf));
        ASSERT_NE(c.pzTwin, nullptr);
        const KxmSmartPtr<KxmElement> pzTwin = KelElementCast::GetQox3AssemblyElement(c.pzRecord);
        EXPECT_EQ(pzTwin.Get(), c.pzTwin);
        EXPECT_EQ(KelElementCast::GetQox2AssemblyElement(pzTwin), c.pzRecord);
    }
    EXPECT_EQ(0, ax_FreeInstance(&pzInstance));
    EXPECT_EQ(0, ax_FreeAssembly(&pzAssembly));
}

TEST_F(KelElementCastTest, OtherKindsAndNullGiveNull)
{
    const KxmSmartPtr<mox::KxmBrepFace> pzFace = Make<mox::KxmBrepFace>();
    QrvErrorLogScope zLog;
    EXPECT_TRUE(KelElementCast::GetQox3AssemblyElement(HandleOf(pzFace.Get())).IsNull());
    EXPECT_TRUE(KelElementCast::GetQox3AssemblyElement(m_pzModel).IsNull());
    EXPECT_TRUE(KelElementCast::GetQox3AssemblyElement(nullptr).IsNull());
    EXPECT_EQ(KelElementCast::GetQox2AssemblyElement(pzFace), nullptr);
    EXPECT_EQ(KelElementCast::GetQox2AssemblyElement(KxmSmartPtr<KxmElement>()), nullptr);
    EXPECT_EQ(QrvErrorLogScope::Count(), 0);

    // A body whose twin points back at no record.
    _AX_BODY* pzBody = MakeBody();
    const KxmSmartPtr<mox::KxmBody> pzKxmBody = KxmBodyOf(pzBody);
    pzKxmBody->SetQox2BodyForVuqInternalUse(nullptr);
    EXPECT_EQ(KelElementCast::GetQox2AssemblyElement(pzKxmBody), nullptr);
    pzKxmBody->SetQox2BodyForVuqInternalUse(pzBody);
}

} // namespace
