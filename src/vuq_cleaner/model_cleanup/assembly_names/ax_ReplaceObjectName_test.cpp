// Object names, part names and part numbers replaced by the switch rules,
// in both model forms.
#include "vuq_cleaner/model_cleanup/assembly_names/ax_ReplaceObjectName.h"
#include "vuq_cleaner/model_cleanup/assembly_names/q3_ReplaceObjectName.h"

#include "vuq_cleaner/model_cleanup/assembly_names/NameStepTestSupport.h"

#include "vuq_element/element_ops/assembly_compare/ax_HandlePartProperty.h"
#include "vuq_env/environment/ax_switch.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using nametest::KxmComponent;
using nametest::KxmOccTree;
using nametest::KxmSmartPtr;
using nametest::NameStepFixture;

// The tests set switches 184 to 186 through Rules, run a step and read names and properties back.
// ax_ReplaceObjectName is tried on bodies and assemblies, q3_ReplaceObjectName on components. The
// two treat rules that depend on each other differently, so expected values can't be carried over
// from one form to the other.
class ReplaceObjectNameTest : public NameStepFixture {
protected:
    void TearDown() override
    {
        // The rules live in switches outside the fixture, so they are cleared here or they would
        // still apply to the next test.
        ax_ClearAllSwitch();
        NameStepFixture::TearDown();
    }
    // The arguments name the target, the value picks its source. For the object name 1 is the part
    // name and 2 the part number; for the part name 1 is the object name and 2 the part number;
    // for the part number 1 is the object name and 2 the part name. 0 leaves the target alone.
    static void Rules(int iObject, int iPartName, int iPartNumber)
    {
        ax_SetSwitch(184, iObject);
        ax_SetSwitch(185, iPartName);
        ax_SetSwitch(186, iPartNumber);
    }
    // A body with the name and part properties (null: absent).
    _AX_BODY* Named(const char* acName, const char* acPartName, const char* acPartNumber)
    {
        _AX_BODY* pzBody = NamedBody(acName);
        if (acPartName != nullptr) {
            EXPECT_EQ(0, ax_SetPartNameProperty(Body(pzBody), acPartName));
        }
        if (acPartNumber != nullptr) {
            EXPECT_EQ(0, ax_SetPartNumberProperty(Body(pzBody), acPartNumber));
        }
        return pzBody;
    }
    static std::string Property(int (*pf)(AX_ELEMENT*, char*), AX_ELEMENT* pz)
    {
        char ac[260] = {0};
        const int iRc = pf(pz, ac);
        EXPECT_LE(iRc, 0);
        return iRc == 0 ? std::string(ac) : std::string("<none>");
    }
    static std::string PartName(AX_ELEMENT* pz) { return Property(ax_GetPartNameProperty, pz); }
    static std::string PartNumber(AX_ELEMENT* pz) { return Property(ax_GetPartNumberProperty, pz); }
    static std::string Text(const KxmSmartPtr<KxmComponent>& pz, const char* acKey)
    {
        std::string s;
        return pz->GetTextProperty(acKey, &s) ? s : std::string("<none>");
    }
};

TEST_F(ReplaceObjectNameTest, Version2RulesTakeTheValuesReadBeforeTheStep)
{
    // The rules stand in the order of Rules, the names are what is expected afterwards. In "Swap"
    // both sources are read first, so "obj" and "pn" change places; writing one before reading the
    // other would leave "pn" in both.
    const struct {
        const char* acCase;
        int aiRule[3];
        const char* acName;
        const char* acPartName;
        const char* acPartNumber;
    } azCase[] = {
        // Object name and part name swap.
        {"Swap", {1, 1, 0}, "pn", "obj", "num"},
        {"NameFromNumber", {2, 0, 0}, "num", "pn", "num"},
        {"NumberFromName", {0, 0, 2}, "obj", "pn", "pn"},
        {"NumberFromObject", {0, 0, 1}, "obj", "pn", "obj"},
        {"PartNameFromNumber", {0, 2, 0}, "obj", "num", "num"},
        {"Nothing", {0, 0, 0}, "obj", "pn", "num"},
        // 3 and 13 are recorded and act as 0 for that switch only.
        {"Invalid", {3, 13, 1}, "obj", "pn", "obj"},
    };
    for (const auto& c : azCase) {
        SCOPED_TRACE(c.acCase);
        _AX_BODY* pzBody = Named("obj", "pn", "num");
        AX_ELEMENT* pzAssembly = AssemblyOf("obj", {Place(Body(pzBody))});
        ASSERT_EQ(0, ax_SetPartNameProperty(pzAssembly, "pn"));
        ASSERT_EQ(0, ax_SetPartNumberProperty(pzAssembly, "num"));
        Rules(c.aiRule[0], c.aiRule[1], c.aiRule[2]);
        // Messages from the set-up or an earlier round would otherwise satisfy or break the check
        // on the log below.
        QrvErrorLogScope::Clear();
        EXPECT_EQ(0, ax_ReplaceObjectName());
        // A bad rule value is only logged in this form: the step still returns 0 and carries out
        // the remaining rule, here the part number taken from "obj".
        EXPECT_EQ(std::string(c.acCase) == "Invalid", QrvErrorLogScope::Has(nullptr, "Invalid value of switch!!"));
        for (AX_ELEMENT* pz : {Body(pzBody), pzAssembly}) {
            EXPECT_EQ(c.acName, pz == pzAssembly ? AssemblyName(pz) : BodyName(pzBody));
            EXPECT_EQ(c.acPartName, PartName(pz));
            EXPECT_EQ(c.acPartNumber, PartNumber(pz));
        }
    }
}

TEST_F(ReplaceObjectNameTest, Version2BlankSourcesAndAbsentProperties)
{
    _AX_BODY* pzBlank = Named("   ", "kept", nullptr);
    _AX_BODY* pzNoNumber = Named("obj", "pn", nullptr);
    // The tens digit keeps the part name of a blank object name.
    Rules(0, 11, 0);
    EXPECT_EQ(0, ax_ReplaceObjectName());
    // In 11 the ones digit selects the object name as source and the tens digit protects the
    // target when that source is blank.
    EXPECT_EQ("kept", PartName(Body(pzBlank)));
    EXPECT_EQ("obj", PartName(Body(pzNoNumber)));
    // Without a part number the part name goes.
    Rules(0, 2, 0);
    EXPECT_EQ(0, ax_ReplaceObjectName());
    EXPECT_EQ("<none>", PartName(Body(pzNoNumber)));
    // Rule 2 has no tens digit, so even the part name that survived the first run is removed.
    EXPECT_EQ("<none>", PartName(Body(pzBlank)));
    // And an absent part name empties the object name.
    Rules(1, 0, 0);
    EXPECT_EQ(0, ax_ReplaceObjectName());
    // The body's name ends as an empty string here, whereas a part property without a source is
    // removed.
    EXPECT_EQ("", BodyName(pzNoNumber));
}

TEST_F(ReplaceObjectNameTest, Version2CutsEachSourceToItsTargetsLimit)
{
    // 100 characters lie between the two limits, so one source shows both a cut and a full copy.
    const std::string str100(100, 'p');
    _AX_BODY* pzBody = Named("obj", str100.c_str(), "num");
    Rules(1, 0, 2);
    EXPECT_EQ(0, ax_ReplaceObjectName());
    EXPECT_EQ(std::string(80, 'p'), BodyName(pzBody));
    EXPECT_EQ(str100, PartNumber(Body(pzBody))) << "the part number holds 256 bytes";
}

TEST_F(ReplaceObjectNameTest, Qox3RulesRunOneAfterTheOther)
{
    const KxmSmartPtr<KxmComponent> pzPart = Part("obj")->GetOwnerComponent();
    const KxmSmartPtr<KxmComponent> pzBlank = Part("  ")->GetOwnerComponent();
    const KxmSmartPtr<KxmOccTree> pzAssemblyTree = AssemblyNamed("asm");
    // The model's structure reaches it.
    m_pzSession->GetModel()->AttachOccTree(pzAssemblyTree);
    const KxmSmartPtr<KxmComponent> pzAssembly = pzAssemblyTree->GetOwnerComponent();
    for (const auto& pz : {pzPart, pzBlank, pzAssembly}) {
        pz->SetTextProperty("$PartName", "pn");
        pz->SetTextProperty("$PartNumber", "num");
    }
    // The object name takes the part name first; the part name then sees it.
    Rules(1, 1, 0);
    // The rules run in sequence: the object name "obj" becomes "pn", then the part name is taken
    // from that new "pn". Version 2 would have swapped them and left "obj" as the part name.
    ASSERT_EQ(0, q3_ReplaceObjectName()) << axtest::ErrorStackText();
    for (const auto& pz : {pzPart, pzBlank, pzAssembly}) {
        EXPECT_EQ("pn", Text(pz, "$Name"));
        EXPECT_EQ("pn", Text(pz, "$PartName"));
        EXPECT_EQ("num", Text(pz, "$PartNumber"));
    }
    // The first run gave this component the name "pn", so it has to be made blank again.
    pzBlank->SetTextProperty("$Name", "  ");
    Rules(0, 0, 11);
    ASSERT_EQ(0, q3_ReplaceObjectName());
    EXPECT_EQ("pn", Text(pzPart, "$PartNumber"));
    EXPECT_EQ("num", Text(pzBlank, "$PartNumber")) << "a blank name keeps the target";
    Rules(13, 0, 0);
    // Unlike version 2, this form answers an invalid value with -1, and the object name stays as
    // it was.
    EXPECT_EQ(-1, q3_ReplaceObjectName());
    EXPECT_TRUE(QrvErrorLogScope::Has(nullptr, "Invalid value of switch!!"));
    EXPECT_EQ("pn", Text(pzPart, "$Name"));
}

} // namespace
