// Test support of the kernel's bridges to the object model: a session that
// knows the object model, the assembly classes and the kernel's own
// classes, with the kernel's plug-ins; a current model record tied to it;
// bodies whose object-model body is paired with a comp rep of a component
// of their own; histories and primitives in a body's lists.
#ifndef KEV_TEST_SUPPORT_H
#define KEV_TEST_SUPPORT_H

#include "hdr/ax_ElementRecord.h"
#include "vuq_access/model_data/ax_BodyData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_access/element_access/body_model/ax_PrimitiveData.h"
#include "vuq_env/environment/KacQox2Element.h"
#include "vuq_env/environment/KevObjectPlugin.h"
#include "vuq_env/environment/ax_AllocateElement.h"
#include "vuq_env/environment/ax_GetModel.h"
#include "vuq_list/KliVuqListOldImpl.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_list/ax_ListInterfaceTable.h"
#include "vuq_qox3/xml/KelLogEntityContainer.h"

#include "mox_assembly/KxmBody.h"
#include "mox_assembly/MogRegisterRuntimeClassOfAssemblyClass.h"
#include "mox_model/archive/MogCreateObject.h"
#include "mox_model/object/KxmComponent.h"
#include "mox_model/object/KxmModelSession.h"
#include "mox_model/rep/KxmCompRep.h"
#include "mox_model/rep/KxmModel.h"
#include "mox_model/scope/KxmComponentScope.h"
#include "mox_model/scope/KxmRuntimeClassTable.h"
#include "mox_utility/base/KxuException.h"
#include "nurbs/zb/er_stack.h"
#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kevtest {

inline mox::KxmModelSessionPtr NewVuqSession()
{
    mox::KxmRuntimeClassTablePtr pzTable(new mox::KxmRuntimeClassTable);
    mox::KxmRuntimeClassTable::RegisterRuntimeClassOfMoxClass(pzTable);
    mox::MogRegisterRuntimeClassOfAssemblyClass(pzTable);
    vuq::ax_RegisterKacQox2ElementClass(pzTable);
    vuq::ax_RegisterLogEntityContainerClasses(pzTable);
    mox::KxmModelSessionPtr pzSession = mox::KxmModelSession::CreateModel(pzTable);
    vuq::ax_RegisterObjectPlugins(pzSession.Get());
    return pzSession;
}

// Whether the call throws a kernel exception whose text (kept message or
// raised check) is acText and logs under acName (when given).
template <class F>
bool ThrowsWith(F&& fn, const char* acText, const char* acName = nullptr)
{
    QrvErrorLogScope zLog;
    try {
        fn();
    } catch (const KxuException& e) {
        const bool bText =
            std::string(e.GetMessage()) == acText || QrvErrorLogScope::HasExact("KxuRuntimeError", acText);
        return bText && (acName == nullptr || QrvErrorLogScope::HasName(acName));
    }
    return false;
}

inline AX_ELEMENT* HandleOf(const mox::KxmObject* pzObject)
{
    return reinterpret_cast<AX_ELEMENT*>(pzObject->GetObjectHeader());
}

class VuqModelFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        erClear();
        m_pzSavedModel = ax_GetModel();
        m_pzSession = NewVuqSession();
        ASSERT_EQ(0, ax_AllocateModel(&m_pzModel));
        ASSERT_EQ(0, ax_SetModelQox3Model(m_pzModel, m_pzSession));
        ax_SetModel(m_pzModel);
        ax_SetListInterface(15, &m_zPrimitiveList, &m_pzOldPrimitiveList);
        ax_SetListInterface(16, &m_zHistoryList, &m_pzOldHistoryList);
    }
    void TearDown() override
    {
        for (_AX_HISTORY* pzHistory : m_vpzHistory)
            EXPECT_EQ(0, ax_FreeHistory(&pzHistory));
        for (_AX_PRIMITIVE* pzPrimitive : m_vpzPrimitive)
            EXPECT_EQ(0, ax_FreePrimitive(&pzPrimitive));
        for (size_t i = 0; i < m_vpzBody.size(); ++i) {
            if (!m_vzRep[i].IsNull())
                m_vzRep[i]->SetBodyForVuqInternalUse(nullptr, nullptr);
            ax_FreeIndexInBody(m_vpzBody[i]);
            EXPECT_EQ(0, ax_FreeBody(&m_vpzBody[i]));
        }
        m_vzRep.clear();
        ax_SetListInterface(15, m_pzOldPrimitiveList, nullptr);
        ax_SetListInterface(16, m_pzOldHistoryList, nullptr);
        ax_SetModel(m_pzSavedModel);
        EXPECT_EQ(0, ax_FreeModel(&m_pzModel));
        m_pzSession.Reset();
        erClear();
    }

    mox::KxmObjectFamily* Family() const { return m_pzSession->GetObjectFamily(); }
    mox::KxmSmartPtr<mox::KxmModel> Model() const { return m_pzSession->GetModel(); }

    template <class T>
    mox::KxmSmartPtr<T> Make()
    {
        return mox::MogCreateObject<T>(Family());
    }

    // A comp rep of the type in a new component.
    mox::KxmSmartPtr<mox::KxmCompRep> MakeRep(const char* acType = "brep")
    {
        mox::KxmSmartPtr<mox::KxmComponent> pzComp = Model()->CreateComponent(1);
        mox::KxmSmartPtr<mox::KxmCompRep> pzRep = Make<mox::KxmCompRep>();
        pzRep->SetCompRepTypeName(acType);
        pzComp->GetComponentScope()->AddRepresentation(pzRep);
        pzRep->GetCompRepScope();
        return pzRep;
    }

    // A body record; with a comp rep type, its body is paired with a new comp
    // rep of that type in a new component, which both keep the record.
    _AX_BODY* MakeBody(const char* acRepType = "brep")
    {
        _AX_BODY* pzBody = nullptr;
        EXPECT_EQ(0, ax_AllocateBody(&pzBody));
        mox::KxmSmartPtr<mox::KxmCompRep> pzRep;
        if (acRepType != nullptr) {
            pzRep = MakeRep(acRepType);
            pzRep->SetBodyForVuqInternalUse(pzBody, nullptr);
            pzRep->GetOwnerComponent()->SetElementLayerRecord(pzBody);
            KxmBodyOf(pzBody)->SetPairCompRep(pzRep);
        }
        m_vpzBody.push_back(pzBody);
        m_vzRep.push_back(pzRep);
        return pzBody;
    }
    static mox::KxmSmartPtr<mox::KxmBody> KxmBodyOf(_AX_BODY* pzBody)
    {
        mox::KxmSmartPtr<mox::KxmBody> pzKxmBody;
        EXPECT_EQ(0, ax_GetBodyKxmBody(pzBody, &pzKxmBody));
        return pzKxmBody;
    }
    mox::KxmSmartPtr<mox::KxmCompRep> RepOf(_AX_BODY* pzBody) const
    {
        for (size_t i = 0; i < m_vpzBody.size(); ++i)
            if (m_vpzBody[i] == pzBody)
                return m_vzRep[i];
        return {};
    }

    // A history in the body's history list (null body: in no list).
    _AX_HISTORY* MakeHistory(_AX_BODY* pzBody)
    {
        _AX_HISTORY* pzHistory = nullptr;
        EXPECT_EQ(0, ax_AllocateHistory(&pzHistory));
        if (pzBody != nullptr) {
            EXPECT_EQ(0, ax_PushBack(pzHistory, pzBody, 16));
        }
        m_vpzHistory.push_back(pzHistory);
        return pzHistory;
    }
    _AX_PRIMITIVE* MakePrimitive(_AX_BODY* pzBody)
    {
        _AX_PRIMITIVE* pzPrimitive = nullptr;
        EXPECT_EQ(0, ax_AllocatePrimitive(&pzPrimitive));
        if (pzBody != nullptr) {
            EXPECT_EQ(0, ax_PushBack(pzPrimitive, pzBody, 15));
        }
        m_vpzPrimitive.push_back(pzPrimitive);
        return pzPrimitive;
    }
    // Frees a history that the fixture made, before the fixture does.
    void FreeHistory(_AX_HISTORY* pzHistory)
    {
        for (auto it = m_vpzHistory.begin(); it != m_vpzHistory.end(); ++it) {
            if (*it == pzHistory) {
                m_vpzHistory.erase(it);
                break;
            }
        }
        ASSERT_EQ(0, ax_FreeHistory(&pzHistory));
    }

    mox::KxmModelSessionPtr m_pzSession;
    _AX_MODEL* m_pzModel = nullptr;

private:
    _AX_MODEL* m_pzSavedModel = nullptr;
    vuq::KliVuqListOldImpl m_zPrimitiveList{15};
    vuq::KliVuqListOldImpl m_zHistoryList{16};
    vuq::KliListInterface* m_pzOldPrimitiveList = nullptr;
    vuq::KliListInterface* m_pzOldHistoryList = nullptr;
    std::vector<_AX_BODY*> m_vpzBody;
    std::vector<mox::KxmSmartPtr<mox::KxmCompRep>> m_vzRep;
    std::vector<_AX_HISTORY*> m_vpzHistory;
    std::vector<_AX_PRIMITIVE*> m_vpzPrimitive;
};

} // namespace kevtest

#endif
