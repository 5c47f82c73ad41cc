// Test helper for the comparison log writers that read the model: a source
// and a target cube body, each with its comp rep in a part component, and
// the comparison's attributes made by hand in the form the comparison
// leaves them (group name as the one data text, result values as
// "$rkd-attr-comp-*" properties).
#ifndef RKD_MODEL_TEST_SUPPORT_H
#define RKD_MODEL_TEST_SUPPORT_H

#include "vuq_file/log/comparison/KRK_COMP_ATTR_RESULT.h"

#include "vuq_access/model_data/KelElementCast.h"
#include "vuq_element/brep_edit/body_marks/BrepBodyTestSupport.h"
#include "vuq_element/brep_edit/create_delete/ax_addatr.h"

#include "mox_model/object/KxmAttribute.h"
#include "mox_model/object/KxmComponent.h"
#include "mox_model/object/KxmPropertyKey.h"
#include "mox_model/rep/KxmCompRep.h"

#include <gtest/gtest.h>

#include <string>

namespace rkdtest {

class RkdModelFixture : public axtest::BrepBodyFixture {
protected:
    void SetUp() override
    {
        axtest::BrepBodyFixture::SetUp();
        m_pzSourceBody = NewBody();
        axtest::BrepBodyBuilder zSource(m_pzSourceBody);
        m_zSource = axtest::AddCube(zSource);
        m_pzTargetBody = NewBody();
        axtest::BrepBodyBuilder zTarget(m_pzTargetBody);
        m_zTarget = axtest::AddCube(zTarget, {5.0, 0.0, 0.0});
    }

    mox::KxmSmartPtr<mox::KxmCompRep> SourceRep() const { return CompRepOf(m_pzSourceBody); }
    mox::KxmSmartPtr<mox::KxmCompRep> TargetRep() const { return CompRepOf(m_pzTargetBody); }

    static mox::KxmSmartPtr<mox::KxmElement> ElementOf(AX_ELEMENT* pzHandle)
    {
        mox::KxmSmartPtr<mox::KxmElement> pz;
        mox::KxmSmartPtr<mox::KxmObject>(reinterpret_cast<mox::KxmObjectHeader*>(pzHandle)).DynamicCast(pz);
        return pz;
    }
    static AX_ELEMENT* HandleOf(const mox::KxmSmartPtr<mox::KxmAttribute>& pz)
    {
        return vuq::KelElementCast::GetQox2Attribute(pz);
    }

    // An attribute of the type in the owner with one data text (the group
    // name of a correspondence group), or none for an empty text.
    static mox::KxmSmartPtr<mox::KxmAttribute> NewAttribute(const mox::KxmSmartPtr<mox::KxmElementOwner>& pzOwner,
                                                           int32_t iType, const std::string& strData = "")
    {
        mox::KxmSmartPtr<mox::KxmAttribute> pzAttr = pzOwner->CreateAttribute();
        pzAttr->SetAttributeType(iType);
        if (!strData.empty()) {
            const char* acText = strData.c_str();
            EXPECT_EQ(0, ax_addatr(HandleOf(pzAttr), 1, &acText));
        }
        return pzAttr;
    }
    // A correspondence group "group-type corre-id" whose members use it.
    static mox::KxmSmartPtr<mox::KxmAttribute> NewGroup(const mox::KxmSmartPtr<mox::KxmElementOwner>& pzOwner,
                                                       int32_t iGroupType, int32_t iCorreId)
    {
        return NewAttribute(pzOwner, AX_COMP_ELEM_GROUP, std::to_string(iGroupType) + " " + std::to_string(iCorreId));
    }

    // An attribute comparison result of the attribute type in the owner.
    static mox::KxmSmartPtr<mox::KxmAttribute> NewResult(const mox::KxmSmartPtr<mox::KxmElementOwner>& pzOwner,
                                                        int32_t iAttrType, int32_t iCorreId, int32_t iTargetType,
                                                        const mox::KxmSmartPtr<mox::KxmElement>& pzElem,
                                                        const KRK_COMP_ATTR_RESULT& z)
    {
        mox::KxmSmartPtr<mox::KxmAttribute> pzAttr = NewAttribute(pzOwner, iAttrType);
        pzAttr->SetIntegerProperty("$rkd-attr-comp-result-corre-id", iCorreId);
        pzAttr->SetIntegerProperty("$rkd-attr-comp-1to1-elem-type", iTargetType);
        pzAttr->SetIntegerProperty("$rkd-attr-comp-result-type", z.m_eType);
        pzAttr->InsertElementProperty("$rkd-attr-comp-1to1-elem", pzElem);
        if (z.m_iIsSource != -1)
            pzAttr->SetIntegerProperty("$rkd-attr-comp-is-source", z.m_iIsSource);
        auto key = [](const char* ac) { return mox::KxmPropertyKey((std::string("$rkd-attr-comp-result-") + ac).c_str()); };
        switch (z.m_eType) {
        case KRK_ATTR_RESULT_TYPE_NO_CORRE:
            pzAttr->SetTextProperty(key("text"), z.m_strText);
            break;
        case KRK_ATTR_RESULT_TYPE_COLOR:
            if (z.m_bValid)
                pzAttr->SetFloatingPointArrayProperty(key("color-rgba01"), z.m_adValue, 4, nullptr);
            break;
        case KRK_ATTR_RESULT_TYPE_VISIBLE:
            pzAttr->SetIntegerProperty(key("visible"), z.m_iValue);
            break;
        case KRK_ATTR_RESULT_TYPE_LAYER:
            if (z.m_bValid)
                pzAttr->SetIntegerProperty(key("layer"), z.m_iValue2);
            break;
        case KRK_ATTR_RESULT_TYPE_NAME:
            if (z.m_bValid)
                pzAttr->SetTextProperty(key("name"), z.m_strText);
            break;
        case KRK_ATTR_RESULT_TYPE_USER_ATTR:
            if (z.m_bValid)
                pzAttr->SetTextProperty(key("text"), z.m_strText);
            if (z.m_bValid2)
                pzAttr->SetTextProperty(key("text2"), z.m_strText2);
            break;
        case KRK_ATTR_RESULT_TYPE_NOTE_LABEL_TEXT:
            if (z.m_bValid)
                pzAttr->SetTextProperty(key("text"), z.m_strText);
            break;
        case KRK_ATTR_RESULT_TYPE_CAMERA_TRANSFORMATION_VEC:
        case KRK_ATTR_RESULT_TYPE_CAMERA_VIEW_DIRECTION:
            if (z.m_bValid)
                pzAttr->SetFloatingPointArrayProperty(key("float3"), z.m_adValue, 3, nullptr);
            break;
        default:
            ADD_FAILURE() << "no test form for result type " << z.m_eType;
        }
        return pzAttr;
    }

    // A result of the type, source or target, with text values.
    static KRK_COMP_ATTR_RESULT Result(int32_t eType, int32_t iIsSource, const std::string& strText = "")
    {
        KRK_COMP_ATTR_RESULT z;
        z.m_eType = eType;
        z.m_iIsSource = iIsSource;
        z.m_strText = strText;
        return z;
    }

    _AX_BODY* m_pzSourceBody = nullptr;
    _AX_BODY* m_pzTargetBody = nullptr;
    axtest::BrepHandles m_zSource;
    axtest::BrepHandles m_zTarget;
};

} // namespace rkdtest

#endif
