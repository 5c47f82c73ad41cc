// Test support of the naming steps: version-2 bodies, assemblies and
// instances and format-3 parts and assemblies with the names a test gives
// them, their names read back, and the log-information marks of renamed
// elements.
#ifndef NAME_STEP_TEST_SUPPORT_H
#define NAME_STEP_TEST_SUPPORT_H

#include "vuq_cleaner/model_cleanup/assembly_names/InstanceTransformTestSupport.h"

#include "vuq_access/element_access/body_model/ax_SetAssemblyData.h"
#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_access/model_data/ax_IndexTable.h"
#include "vuq_element/qox3_interface/q3_Navigation.h"
#include "vuq_list/KliListType.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_list/ax_ListAccess.h"
#include "vuq_utility/ax_SetCharacterSetMode.h"

#include "hdr/testing/ErrorLogScope.h"

#include "mox_model/object/KxmAttribute.h"
#include "mox_utility/base/KxuString.h"

#include <string>
#include <vector>

namespace nametest {

using mox::KxmComponent;
using mox::KxmOccInst;
using mox::KxmOccTree;
using mox::KxmSmartPtr;

// The attribute type the renaming steps put on an element they rename; Version2Marks and Marks
// count the attributes of this type to see what was renamed.
const int LOG_INFORMATION = 43;

// Common fixture of the naming tests. Helpers for the version-2 form work on element pointers,
// those for the format-3 form on smart pointers; a test may change the character set mode, since
// TearDown puts back the one found at the start.
class NameStepFixture : public axtest::Qox2AssemblyFixture {
protected:
    void SetUp() override
    {
        // The base fixture goes first: the index table set up below belongs to the model that
        // ax_GetModel returns.
        axtest::Qox2AssemblyFixture::SetUp();
        m_eMode = KxuString::GetCurrentCharSetMode();
        // Model attributes are numbered, as a reader leaves the model.
        ASSERT_EQ(0, ax_InitializeIndexTable(&ax_GetModel()->zAttrIndex));
    }
    void TearDown() override
    {
        // Undoes SetUp in reverse order; the index table is ended while the model that holds it is
        // still there, before the base fixture's TearDown.
        EXPECT_EQ(0, ax_SetCharacterSetMode(m_eMode));
        ax_TerminateIndexTable(&ax_GetModel()->zAttrIndex);
        axtest::Qox2AssemblyFixture::TearDown();
    }

    // ---- Version-2 form ----
    _AX_BODY* NamedBody(const char* acName)
    {
        // An empty acName gives a body that the naming steps treat as nameless.
        _AX_BODY* pzBody = NewCubeBody();
        EXPECT_EQ(0, ax_SetBodyName(pzBody, acName));
        return pzBody;
    }
    // Reads the name in two calls: size 0 with no buffer asks for the length n, then a buffer of n
    // + 1 bytes takes the text and its terminator. An empty name gives n = 0 and a one-byte
    // buffer. AssemblyName and InstanceName work the same way.
    static std::string BodyName(_AX_BODY* pzBody)
    {
        int n = 0;
        EXPECT_EQ(0, ax_GetBodyName2(pzBody, 0, &n, nullptr));
        std::vector<char> vc(static_cast<size_t>(n) + 1, '\0');
        EXPECT_EQ(0, ax_GetBodyName2(pzBody, n + 1, nullptr, vc.data()));
        return vc.data();
    }
    static std::string AssemblyName(AX_ELEMENT* pzAssembly)
    {
        _AX_ASSEMBLY* pz = reinterpret_cast<_AX_ASSEMBLY*>(pzAssembly);
        int n = 0;
        EXPECT_EQ(0, ax_GetAssemblyName(pz, 0, &n, nullptr));
        std::vector<char> vc(static_cast<size_t>(n) + 1, '\0');
        EXPECT_EQ(0, ax_GetAssemblyName(pz, n + 1, nullptr, vc.data()));
        return vc.data();
    }
    static std::string InstanceName(AX_ELEMENT* pzInstance)
    {
        int n = 0;
        EXPECT_EQ(0, ax_GetInstanceName(pzInstance, 0, &n, nullptr));
        std::vector<char> vc(static_cast<size_t>(n) + 1, '\0');
        EXPECT_EQ(0, ax_GetInstanceName(pzInstance, n + 1, nullptr, vc.data()));
        return vc.data();
    }
    AX_ELEMENT* Place(AX_ELEMENT* pzContent) { return Instance(pzContent, axtest::Identity44()); }
    // The model's attributes of type 43.
    static std::vector<AX_ELEMENT*> Version2Marks()
    {
        // The search covers the whole model, not one element, so a test compares the total over
        // its bodies and assemblies together.
        int n = 0;
        AX_ELEMENT** ppz = nullptr;
        EXPECT_EQ(0, ax_GetAllElement(reinterpret_cast<AX_ELEMENT*>(ax_GetModel()), AX_LIST_MODEL_ATTRIBUTE, &n, &ppz));
        std::vector<AX_ELEMENT*> v;
        for (AX_ELEMENT* pz : st_Take(n, ppz)) {
            int iType = 0;
            EXPECT_EQ(0, ax_GetAttrType(pz, &iType));
            if (iType == LOG_INFORMATION)
                v.push_back(pz);
        }
        return v;
    }

    // ---- Format-3 form ----
    // A part holding a cube; a null name leaves "$Name" unset.
    KxmSmartPtr<KxmOccTree> Part(const char* acName)
    {
        const KxmSmartPtr<KxmOccTree> pzTree = CubePart({0, 0, 0}, 1.0);
        // The name belongs to the tree's owner component, not to the tree itself; NameOf for trees
        // reads it from the same place.
        SetName(pzTree->GetOwnerComponent(), acName);
        return pzTree;
    }
    KxmSmartPtr<KxmOccTree> AssemblyNamed(const char* acName)
    {
        const KxmSmartPtr<KxmOccTree> pzTree = Assembly();
        SetName(pzTree->GetOwnerComponent(), acName);
        return pzTree;
    }
    template <class T>
    static void SetName(const KxmSmartPtr<T>& pz, const char* acName)
    {
        // Null and "" differ here: null leaves the property as it is, while "" sets an empty name.
        if (acName != nullptr)
            pz->SetTextProperty("$Name", acName);
    }
    template <class T>
    static std::string NameOf(const KxmSmartPtr<T>& pz)
    {
        std::string s;
        // The marker text keeps a property that is not set apart from one set to an empty string.
        if (!pz->GetTextProperty("$Name", &s))
            return "<none>";
        return s;
    }
    // For a tree this overload wins over the template above, because a non-template function is
    // preferred when both match equally well.
    static std::string NameOf(const KxmSmartPtr<KxmOccTree>& pzTree) { return NameOf(pzTree->GetOwnerComponent()); }
    KxmSmartPtr<KxmOccInst> ShowAt(const KxmSmartPtr<KxmOccTree>& pzParent, const KxmSmartPtr<KxmOccTree>& pzChild,
                                   const char* acName = nullptr)
    {
        // Identity placement, as the naming tests have no interest in position; without acName the
        // instance gets no "$Name" from here.
        const KxmSmartPtr<KxmOccInst> pzInst = Show(pzParent, pzChild, axtest::Identity44());
        SetName(pzInst, acName);
        return pzInst;
    }
    // The attributes of type 43 related to the component.
    static int Marks(const KxmSmartPtr<KxmComponent>& pzComp)
    {
        int n = 0;
        mox::KxmAttribute** ppz = nullptr;
        EXPECT_EQ(0, q3_GetElementAllRelatedAttributeOfType(pzComp.Get(), LOG_INFORMATION, &n, &ppz));
        // The caller has to free the returned array. ax_free takes the address of a void pointer,
        // hence the copy; the attributes themselves are left alone.
        void* pv = ppz;
        ax_free(&pv);
        return n;
    }

    // Holds the mode found by SetUp; the initial value is overwritten there before a test body
    // runs.
    KxuCharSetMode m_eMode = KXU_CHARSET_UTF8;
    QrvErrorLogScope m_zLog;
};

} // namespace nametest

#endif
