// The assembly form of version-1 files (group, assembly and instance
// attributes) turned into bodies, assemblies and instances and back, on
// models made with the legacy creators and through written and read files.
#include "vuq_element/conversion/ax_AsmConvTab.h"
#include "vuq_element/conversion/ax_CnvAssemblyFormV1ToV2.h"
#include "vuq_element/conversion/ax_CnvAssemblyFormV2ToV1All.h"
#include "vuq_element/conversion/ax_CnvAttributeV1ToV2All.h"

#include "vuq_file/entry_point/NeutralFileTestSupport.h"

#include "hdr/testing/ErrorLogScope.h"
#include "vuq_access/model_data/ax_AssemblyData.h"
#include "vuq_access/model_data/ax_GetAttributeData.h"
#include "vuq_access/model_data/ax_GetInstanceData.h"
#include "vuq_access/model_data/ax_ModelData.h"
#include "vuq_access/model_data/axo_GetAssemblyData.h"
#include "vuq_access/model_data/axo_GetGroupData.h"
#include "vuq_access/model_data/axo_GetInstanceData.h"
#include "vuq_element/element_ops/brep_records/ax_AttachAssemblyInstance.h"
#include "vuq_element/brep_edit/create_delete/ax_AttachAttribute.h"
#include "vuq_element/element_ops/assembly_compare/ax_CreateAssembly.h"
#include "vuq_element/element_ops/assembly_compare/ax_CreateAssemblyInstance.h"
#include "vuq_element/element_ops/properties/ax_DeleteAssembly.h"
#include "vuq_element/element_ops/brep_records/ax_DeleteAssemblyInstance.h"
#include "vuq_element/element_ops/properties/axo_CreateAssembly.h"
#include "vuq_env/environment/KacElementCast.h"
#include "vuq_list/ax_CurrentBody.h"
#include "vuq_list/ax_ElementType.h"
#include "vuq_utility/ax_Memory.h"

#include "mox_model/object/KxmElement.h"
#include "mox_model/object/KxmPropertyKey.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Builds small cube models whose parts are tied together either by legacy attributes or by
// version-2 assembly records, converts them one way or the other, and compares what is left.
// Helper functions turn either form into the same kind of text, so one expected string serves
// before and after a conversion. The conversions take no model argument: they work on the current
// model, which the fixture sets up and which the helpers read through ax_GetModel. Version-2
// assemblies have to be freed before the base fixture tears the model down. Further tests go
// through written files and exercise the pair table on its own.
enum : int { GROUP = 3, ASSEMBLY = 4, INSTANCE = 5, NOTE = 7 };

// Starts from -1 so that a getter that fails without writing yields a value matching none of the
// types above. The check is an EXPECT because gtest's ASSERT macros return without a value and
// cannot be used in a function that returns one; the other helpers follow the same rule.
int TypeOfAttr(AX_ELEMENT* pzAttr)
{
    int i = -1;
    EXPECT_EQ(0, ax_GetAttrType(pzAttr, &i));
    return i;
}

int TypeOf(AX_ELEMENT* pz)
{
    char c = 0;
    EXPECT_EQ(0, ax_GetElementType(pz, &c));
    // Where plain char is signed, a type code above 127 would turn negative and no longer equal
    // its AX_TYPE constant; going through unsigned char keeps it in 0 to 255.
    return static_cast<unsigned char>(c);
}

// Reads the data string at index 0, where the tests find an attribute's name or text. The string
// is copied before the buffer is freed, and a null buffer counts as empty text.
std::string DataOf(AX_ELEMENT* pzAttr)
{
    char* ac = nullptr;
    EXPECT_EQ(0, ax_GetAttrData(pzAttr, 0, &ac));
    std::string s = ac != nullptr ? ac : "";
    // ax_free takes the address of a void pointer, and a char** does not convert to void**
    // implicitly, hence the copy. The typed pointer itself is not reset and must not be used
    // afterwards.
    void* pv = ac;
    ax_free(&pv);
    return s;
}

// The cast goes through the common record head because the two types are related only by way of
// it. Nothing is checked at run time, so the caller must know that the element is a body.
_AX_BODY* AsBody(AX_ELEMENT* pz)
{
    return static_cast<_AX_BODY*>(static_cast<AX_RECORD_HEAD*>(pz));
}

_AX_ASSEMBLY* AsAssembly(AX_ELEMENT* pz)
{
    return static_cast<_AX_ASSEMBLY*>(static_cast<AX_RECORD_HEAD*>(pz));
}

// What a model holds, in words that survive both forms and a file: the
// version-2 tree as "assembly(instance:content ...)" with bodies by name
// and volume count, or the version-1 attributes the same way.
std::string BodyText(AX_ELEMENT* pzBody)
{
    // The buffer is zeroed and the return code is not looked at, so a body for which no name is
    // written gives an empty name: with one volume the text is "#1".
    char ac[256] = {};
    ax_GetBodyName(AsBody(pzBody), ac);
    return std::string(ac) + "#" + std::to_string(axtest::BrepListOf(pzBody, AX_LIST_BODY_VOLUME).size());
}

// Walks depth first in the order of the instance list, so the text also pins the order of the
// instances. An assembly without instances gives "a( )". The recursion ends only if no assembly
// contains itself.
std::string AssemblyText(AX_ELEMENT* pzAssembly)
{
    char ac[80] = {};
    EXPECT_EQ(0, ax_GetAssemblyName(AsAssembly(pzAssembly), ac));
    std::string s = std::string(ac) + "(";
    for (AX_ELEMENT* pzInstance : axtest::BrepListOf(pzAssembly, AX_LIST_ASSEMBLY_ASMINST)) {
        char acInst[80] = {};
        AX_ELEMENT* pzContent = nullptr;
        EXPECT_EQ(0, ax_GetInstanceName(pzInstance, acInst));
        ax_GetInstanceData(pzInstance, &pzContent, nullptr, nullptr);
        s += std::string(" ") + acInst + ":";
        // An instance may place nothing; the dash keeps it visible, as in "bad( nothing:- )", and
        // keeps a null pointer away from the type query.
        if (pzContent == nullptr)
            s += "-";
        else
            s += TypeOf(pzContent) == AX_TYPE_ASSEMBLY ? AssemblyText(pzContent) : BodyText(pzContent);
    }
    return s + " )";
}

// Joins the texts of the model's assembly list without a separator. A model without version-2
// assemblies gives "", which the tests use to show that nothing of that form exists.
std::string VersionTwoText()
{
    std::string s;
    for (AX_ELEMENT* pz : axtest::BrepListOf(ax_GetModel(), AX_LIST_MODEL_ASSEMBLY))
        s += AssemblyText(pz);
    return s;
}

// The group getter returns two parallel arrays of n entries, types and elements. Counting the
// volume codes gives the same "name#count" text as BodyText, so a group "bolt" with one volume and
// the body made from it both read "bolt#1". Both arrays belong to the caller and are freed here.
std::string GroupText(AX_ELEMENT* pzGroup)
{
    int n = 0;
    unsigned char* pcType = nullptr;
    AX_ELEMENT** ppz = nullptr;
    EXPECT_EQ(0, axo_gtgrdt(pzGroup, nullptr, &n, &pcType, &ppz));
    const int nVolume = static_cast<int>(std::count(pcType, pcType + n, AX_TYPE_VOLUME));
    void* pv = pcType;
    ax_free(&pv);
    pv = ppz;
    ax_free(&pv);
    return DataOf(pzGroup) + "#" + std::to_string(nVolume);
}

// Counterpart of AssemblyText for legacy attributes, with the same spacing so that the results can
// be compared directly. It too recurses without end if an assembly places itself.
std::string LegacyAssemblyText(AX_ELEMENT* pzAssembly)
{
    std::string s = DataOf(pzAssembly) + "(";
    int n = 0;
    AX_ELEMENT** ppz = nullptr;
    EXPECT_EQ(0, axo_GetAssemblyInstance(pzAssembly, &n, &ppz));
    for (int i = 0; i < n; ++i) {
        AX_ELEMENT* pzPlaced = nullptr;
        char ac[80] = {};
        EXPECT_EQ(0, axo_GetInstanceData(ppz[i], &pzPlaced, ac, nullptr));
        s += std::string(" ") + ac + ":";
        // Whatever is not an assembly is read as a group, so this may only be used on structures
        // whose instances place one or the other.
        s += TypeOfAttr(pzPlaced) == ASSEMBLY ? LegacyAssemblyText(pzPlaced) : GroupText(pzPlaced);
    }
    void* pv = ppz;
    ax_free(&pv);
    return s + " )";
}

// Starts from the top assemblies alone; nested ones appear inside the assembly that places them.
// Groups that no assembly reaches do not show up here, which is why some tests also look at
// ModelAttributeTypes.
std::string VersionOneText()
{
    int n = 0;
    AX_ELEMENT** ppz = nullptr;
    EXPECT_EQ(0, axo_CollectTopAssembly(&n, &ppz));
    std::string s;
    for (int i = 0; i < n; ++i)
        s += LegacyAssemblyText(ppz[i]);
    void* pv = ppz;
    ax_free(&pv);
    return s;
}

std::vector<int> ModelAttributeTypes()
{
    std::vector<int> v;
    for (AX_ELEMENT* pz : axtest::BrepListOf(ax_GetModel(), AX_LIST_MODEL_ATTRIBUTE))
        v.push_back(TypeOfAttr(pz));
    // Sorting makes the expected lists independent of the order in which attributes were made: an
    // assembly, an instance and a note compare as {4, 5, 7} in whatever order they stand in the
    // model.
    std::sort(v.begin(), v.end());
    return v;
}

// Adds builders for both assembly forms to the neutral file fixture. Its TearDown and SetUp are
// also called from inside tests that loop over cases, so both have to leave a state from which the
// next case can start.
class AssemblyFormTest : public nftest::NeutralFileFixture {
protected:
    void TearDown() override
    {
        // The switch is set through a global call, not held by the model; left at 1 it would make
        // later conversions remove their body groups.
        ax_SetSwitch(AX_SW_REMOVE_BODYGRP, 0);
        // This reaches only the assemblies of the model that is current now. A test that changes
        // to a second model has to free those of the first one beforehand.
        for (AX_ELEMENT* pz : axtest::BrepListOf(ax_GetModel(), AX_LIST_MODEL_ASSEMBLY))
            FreeAssembly(pz);
        NeutralFileFixture::TearDown();
    }
    // Deletes an assembly from the inside out: first its instances, then any placed assembly that
    // no other instance uses, and last the assembly itself. Placed bodies are left alone.
    static void FreeAssembly(AX_ELEMENT* pzAssembly)
    {
        for (AX_ELEMENT* pzInstance : axtest::BrepListOf(pzAssembly, AX_LIST_ASSEMBLY_ASMINST)) {
            AX_ELEMENT* pzContent = nullptr;
            // The content has to be fetched before the instance is deleted, as the instance is the
            // only way to it from here.
            ax_GetInstanceData(pzInstance, &pzContent, nullptr, nullptr);
            AX_ELEMENT* p = pzInstance;
            ax_DeleteAssemblyInstance(&p);
            // An assembly placed more than once goes with its last instance. With sub placed by i1
            // and i2, deleting i1 leaves i2 in sub's list and sub stays; deleting i2 empties the
            // list and sub is freed, once.
            if (pzContent != nullptr && TypeOf(pzContent) == AX_TYPE_ASSEMBLY &&
                axtest::BrepListOf(pzContent, AX_LIST_ASSEMBLY_TRANSFORMED_ASMINST).empty()) {
                FreeAssembly(pzContent);
            }
        }
        ax_DeleteAssembly(&pzAssembly);
    }

    // A cube in a new body made as the readers make theirs, current.
    _AX_BODY* KernelCube(double d = 1.0, const axtest::BrepPoint3& o = {0, 0, 0})
    {
        _AX_BODY* pzBody = ReadBody();
        axtest::BrepBodyBuilder zBuilder(pzBody);
        // m_zCube holds the handles of the latest cube only. A caller that needs a face or volume
        // must take it before the next call.
        m_zCube = axtest::AddCube(zBuilder, o, d);
        return pzBody;
    }

    // One body of two unit cubes, as a version-1 file holds them; the
    // cubes' volumes and a face of each.
    void BuildTwoCubes()
    {
        m_pzBody = KernelCube();
        m_pzVolumeA = m_zCube.vVolume.at(0);
        m_pzFaceA = m_zCube.vFace.at(0);
        // The second cube is added to the same body directly, since KernelCube would open a new
        // one. m_zCube therefore still describes the first cube, and the second one's handles live
        // in a local variable. With origins 3 apart, the unit cubes do not touch.
        axtest::BrepBodyBuilder zBuilder(m_pzBody);
        const axtest::BrepHandles z = axtest::AddCube(zBuilder, {3, 0, 0}, 1.0);
        m_pzVolumeB = z.vVolume.at(0);
        m_pzFaceB = z.vFace.at(0);
    }

    // A model attribute related to the elements, as the legacy reader links
    // them.
    AX_ELEMENT* Relate(AX_ELEMENT* pzAttr, std::vector<AX_ELEMENT*> vElement)
    {
        // Attaches in the order given and hands the attribute back, so that calls can be nested.
        // An empty list is allowed and leaves the attribute unrelated.
        for (AX_ELEMENT* pz : vElement)
            EXPECT_EQ(0, ax_ForceToAttachAttribute(pz, pzAttr));
        return pzAttr;
    }
    AX_ELEMENT* Group(const char* acName, AX_ELEMENT* pzVolume)
    {
        AX_ELEMENT* pz = nullptr;
        // The group is created with no elements, count 0 and a null array, and gets its volume
        // through Relate afterwards.
        EXPECT_EQ(0, axo_CreateGroup(-1, 0, nullptr, acName, &pz));
        return Relate(pz, {pzVolume});
    }
    AX_ELEMENT* Instance(const char* acName, AX_ELEMENT* pzPlaced, double dX = 0)
    {
        // Nine values of a quarter turn about z, followed by the shift (dX, 2, 3). The rotation is
        // not symmetric, so exchanging rows and columns would flip the signs of its 1 and -1 and
        // show up in a comparison.
        const double ad[12] = {0, 1, 0, -1, 0, 0, 0, 0, 1, dX, 2, 3};
        AX_ELEMENT* pz = nullptr;
        EXPECT_EQ(0, axo_CreateAssemblyInstance(-1, nullptr, acName, ad, &pz));
        return Relate(pz, {pzPlaced});
    }
    // In the legacy form the tree is built of relations between attributes: here each instance is
    // attached to the assembly as an element, just as a group or assembly is attached to the
    // instance that places it. The order of vInstance is the order the texts show.
    AX_ELEMENT* Assembly(const char* acName, std::vector<AX_ELEMENT*> vInstance)
    {
        AX_ELEMENT* pz = nullptr;
        EXPECT_EQ(0, axo_CreateAssembly(-1, 0, nullptr, acName, &pz));
        for (AX_ELEMENT* pzInstance : vInstance)
            EXPECT_EQ(0, ax_ForceToAttachAttribute(pzInstance, pz));
        return pz;
    }

    // top: bolt placed twice, and sub holding nut once.
    void BuildVersionOneAssembly()
    {
        BuildTwoCubes();
        AX_ELEMENT* pzBolt = Group("bolt", m_pzVolumeA);
        AX_ELEMENT* pzNut = Group("nut", m_pzVolumeB);
        // The sub-assembly has to exist before instance i3 can place it, so the tree is built from
        // the leaves up.
        AX_ELEMENT* pzSub = Assembly("sub", {Instance("i4", pzNut, 4)});
        // pzBolt is passed to two instances, so there is one group placed twice and not two equal
        // groups. Expressions in a braced list are evaluated from left to right, so i1, i2 and i3
        // are made in that order.
        Assembly("top", {Instance("i1", pzBolt, 1), Instance("i2", pzBolt, 2), Instance("i3", pzSub, 3)});
    }

    // The tree of ST_TREE with version-2 bodies, assemblies and instances.
    struct ModelParts {
        _AX_BODY* pzNut;
        _AX_BODY* pzBolt;
        AX_ELEMENT* pzNutFace;
        AX_ELEMENT* pzBoltInstance;
        // This and pzTop stay null in a case built without assemblies; code that walks them has to
        // skip nulls.
        AX_ELEMENT* pzSub;
        AX_ELEMENT* pzTop;
    };
    ModelParts BuildVersionTwoAssembly()
    {
        ModelParts z{};
        z.pzNut = KernelCube(0.5);
        SetBodyName(z.pzNut, "nut");
        TypeCubeEdgesAsLines();
        // Taken now, because building the bolt replaces m_zCube.
        z.pzNutFace = m_zCube.vFace.at(1);
        z.pzBolt = KernelCube();
        SetBodyName(z.pzBolt, "bolt");
        TypeCubeEdgesAsLines();
        AX_ELEMENT* apz[3] = {};
        EXPECT_EQ(0, ax_CreateAssemblyInstance(-1, z.pzNut, "i4", nullptr, &apz[0]));
        EXPECT_EQ(0, ax_CreateAssembly(-1, 1, apz, "sub", &z.pzSub));
        // The array is used again: apz[0] held i4 until sub was created and holds i1 from here on.
        // Creating sub must therefore come first.
        EXPECT_EQ(0, ax_CreateAssemblyInstance(-1, z.pzBolt, "i1", nullptr, &apz[0]));
        EXPECT_EQ(0, ax_CreateAssemblyInstance(-1, z.pzBolt, "i2", nullptr, &apz[1]));
        EXPECT_EQ(0, ax_CreateAssemblyInstance(-1, z.pzSub, "i3", nullptr, &apz[2]));
        EXPECT_EQ(0, ax_CreateAssembly(-1, 3, apz, "top", &z.pzTop));
        z.pzBoltInstance = apz[0];
        return z;
    }

    // These pointers are set by BuildTwoCubes. A conversion may delete the body once its volumes
    // have moved out, after which its address may still be compared but not followed.
    _AX_BODY* m_pzBody = nullptr;
    AX_ELEMENT* m_pzVolumeA = nullptr;
    AX_ELEMENT* m_pzVolumeB = nullptr;
    AX_ELEMENT* m_pzFaceA = nullptr;
    AX_ELEMENT* m_pzFaceB = nullptr;
};

// Shared by both forms. Each "#1" is a volume count, so a cube that ended up in the wrong body
// would change the text even if all names were right.
const char* const ST_TREE = "top( i1:bolt#1 i2:bolt#1 i3:sub( i4:nut#1 ) )";

TEST_F(AssemblyFormTest, TopAssembliesBecomeAssembliesInstancesAndBodies)
{
    BuildVersionOneAssembly();
    // Checks the starting point first, so that a later mismatch can be put down to the conversion
    // and not to the builder.
    ASSERT_EQ(ST_TREE, VersionOneText());
    QrvErrorLogScope zLog;
    ASSERT_EQ(0, ax_CnvAssemblyFormV1ToV2()) << readtest::ErrorText();
    EXPECT_EQ(ST_TREE, VersionTwoText());
    // bolt, placed twice, is one body; nothing of the legacy form is left,
    // and the emptied former body is gone.
    EXPECT_EQ(std::vector<int>{}, ModelAttributeTypes());
    EXPECT_EQ(2u, axtest::BrepListOf(ax_GetModel(), AX_LIST_MODEL_BODY).size());
    // A second run finds nothing to do.
    ASSERT_EQ(0, ax_CnvAssemblyFormV1ToV2());
    EXPECT_EQ(ST_TREE, VersionTwoText());
    EXPECT_EQ(2u, axtest::BrepListOf(ax_GetModel(), AX_LIST_MODEL_BODY).size());
}

TEST_F(AssemblyFormTest, AnAssemblyPlacedTwiceIsConvertedOnce)
{
    BuildTwoCubes();
    AX_ELEMENT* pzSub = Assembly("sub", {Instance("i3", Group("bolt", m_pzVolumeA))});
    Assembly("top", {Instance("i1", pzSub), Instance("i2", pzSub)});
    QrvErrorLogScope zLog;
    ASSERT_EQ(0, ax_CnvAssemblyFormV1ToV2()) << readtest::ErrorText();
    EXPECT_EQ("top( i1:sub( i3:bolt#1 ) i2:sub( i3:bolt#1 ) )", VersionTwoText());
    // The text cannot tell one sub placed twice from two equal copies, so the contents of both
    // instances are collected and compared by address.
    const std::vector<AX_ELEMENT*> vTop = axtest::BrepListOf(ax_GetModel(), AX_LIST_MODEL_ASSEMBLY);
    ASSERT_EQ(1u, vTop.size());
    std::vector<AX_ELEMENT*> vContent;
    for (AX_ELEMENT* pzInstance : axtest::BrepListOf(vTop[0], AX_LIST_ASSEMBLY_ASMINST)) {
        AX_ELEMENT* pz = nullptr;
        ASSERT_EQ(0, ax_GetInstanceData(pzInstance, &pz, nullptr, nullptr));
        vContent.push_back(pz);
    }
    ASSERT_EQ(2u, vContent.size());
    EXPECT_EQ(vContent[0], vContent[1]) << "one assembly for both instances";
    EXPECT_EQ(std::vector<int>{}, ModelAttributeTypes()) << "deleted with its last user";
}

// A version-2 instance that places nothing fails its assembly alone.
TEST_F(AssemblyFormTest, AnInstanceWithoutContentFailsItsAssemblyOnly)
{
    _AX_BODY* pzBolt = KernelCube();
    SetBodyName(pzBolt, "bolt");
    AX_ELEMENT* pzEmpty = nullptr;
    ASSERT_EQ(0, ax_CreateAssemblyInstance(-1, nullptr, "nothing", nullptr, &pzEmpty));
    // The failing assembly is made before the good one, so the test also shows that the conversion
    // goes on after a failure.
    ASSERT_EQ(0, ax_CreateAssembly(-1, 1, &pzEmpty, "bad", nullptr));
    AX_ELEMENT* pzGood = nullptr;
    ASSERT_EQ(0, ax_CreateAssemblyInstance(-1, pzBolt, "j", nullptr, &pzGood));
    ASSERT_EQ(0, ax_CreateAssembly(-1, 1, &pzGood, "good", nullptr));
    QrvErrorLogScope zLog;
    // A failed assembly does not change the return code; what happened to it can be told only from
    // the model and the log.
    EXPECT_EQ(0, ax_CnvAssemblyFormV2ToV1All());
    EXPECT_EQ("good( j:bolt#1 )", VersionOneText()) << "no half-made attribute stays";
    EXPECT_EQ("bad( nothing:- )", VersionTwoText()) << "kept as it was";
}

TEST_F(AssemblyFormTest, PlacementsKeepTheirValuesInAModelUnit)
{
    BuildTwoCubes();
    // A unit other than 1 exposes a conversion that scales on one side only: the shift of 5 would
    // come back as 10 or 2.5.
    ASSERT_EQ(0, ax_SetModelUnit(m_pzModel, 2.0));
    AX_ELEMENT* pzInstance = Instance("i1", Group("bolt", m_pzVolumeA), 5);
    Assembly("top", {pzInstance});
    // The reference is what the legacy getter returns, not the matrix passed in, so the getters of
    // both forms have to agree. It is read before the conversion, which deletes the legacy
    // instance.
    double adLegacy[12] = {};
    ASSERT_EQ(0, axo_GetInstanceData(pzInstance, nullptr, nullptr, adLegacy));
    ASSERT_EQ(0, ax_CnvAssemblyFormV1ToV2()) << readtest::ErrorText();
    const std::vector<AX_ELEMENT*> vTop = axtest::BrepListOf(ax_GetModel(), AX_LIST_MODEL_ASSEMBLY);
    ASSERT_EQ(1u, vTop.size());
    const std::vector<AX_ELEMENT*> vChild = axtest::BrepListOf(vTop[0], AX_LIST_ASSEMBLY_ASMINST);
    ASSERT_EQ(1u, vChild.size());
    double adStored[12] = {};
    ASSERT_EQ(0, ax_GetInstanceData(vChild[0], nullptr, nullptr, adStored));
    // The values are compared index by index, which also covers the layout of the matrix.
    // EXPECT_DOUBLE_EQ accepts only differences of a few units in the last place.
    for (int i = 0; i < 12; ++i)
        EXPECT_DOUBLE_EQ(adLegacy[i], adStored[i]) << i;

    ASSERT_EQ(0, ax_CnvAssemblyFormV2ToV1All()) << readtest::ErrorText();
    int n = 0;
    AX_ELEMENT** ppz = nullptr;
    ASSERT_EQ(0, axo_CollectTopAssembly(&n, &ppz));
    ASSERT_EQ(1, n);
    AX_ELEMENT** ppzInstance = nullptr;
    // n is used again, first for the number of top assemblies and now for the instances of the one
    // found.
    ASSERT_EQ(0, axo_GetAssemblyInstance(ppz[0], &n, &ppzInstance));
    ASSERT_EQ(1, n);
    double adBack[12] = {};
    ASSERT_EQ(0, axo_GetInstanceData(ppzInstance[0], nullptr, nullptr, adBack));
    for (int i = 0; i < 12; ++i)
        EXPECT_DOUBLE_EQ(adLegacy[i], adBack[i]) << i;
    void* pv = ppz;
    ax_free(&pv);
    pv = ppzInstance;
    ax_free(&pv);
}

TEST_F(AssemblyFormTest, WithoutAssembliesEveryGroupBecomesABody)
{
    // Both cases end with two bodies, but different ones: bolt and nut if each volume has a group,
    // or bolt and the former body, which still holds the second volume. The count alone cannot
    // tell them apart, hence the last field.
    const struct {
        const char* acName;
        bool bGroupB;
        size_t nBody;
        bool bFormerStays;
    } azCase[] = {{"every volume grouped", true, 2, false}, {"one volume in no group", false, 2, true}};
    for (const auto& z : azCase) {
        SCOPED_TRACE(z.acName);
        BuildTwoCubes();
        Group("bolt", m_pzVolumeA);
        if (z.bGroupB)
            Group("nut", m_pzVolumeB);
        QrvErrorLogScope zLog;
        ASSERT_EQ(0, ax_CnvAssemblyFormV1ToV2()) << readtest::ErrorText();
        EXPECT_EQ(std::vector<int>{}, ModelAttributeTypes());
        std::vector<std::string> vBody;
        for (AX_ELEMENT* pz : axtest::BrepListOf(ax_GetModel(), AX_LIST_MODEL_BODY))
            vBody.push_back(BodyText(pz));
        EXPECT_EQ(z.nBody, vBody.size());
        EXPECT_NE(vBody.end(), std::find(vBody.begin(), vBody.end(), "bolt#1"));
        const std::vector<AX_ELEMENT*> vAll = axtest::BrepListOf(ax_GetModel(), AX_LIST_MODEL_BODY);
        // Only the address of the former body is looked for, as in the first case the body itself
        // is already gone.
        EXPECT_EQ(z.bFormerStays, std::find(vAll.begin(), vAll.end(), m_pzBody) != vAll.end());
        // Each case needs a fresh model. The SetUp after the last case is matched by the TearDown
        // that gtest calls itself.
        TearDown();
        SetUp();
    }
}

// What the version-1 reader makes of a file without group, assembly and
// instance attributes is the version-2 form already.
TEST_F(AssemblyFormTest, AModelWithoutLegacyStructureIsLeftAlone)
{
    BuildTwoCubes();
    _AX_BODY* pzEmpty = NewRecordBody();
    // An empty body that is current must survive, unlike a body that the conversion itself has
    // emptied.
    ASSERT_EQ(0, ax_SetCurrentBody(pzEmpty));
    // A note is none of the group, assembly and instance types, so its presence must not set off a
    // conversion, and it stays with the model.
    Relate(NewAttribute(m_pzModel, NOTE, {"across"}), {m_pzFaceA});
    const std::vector<AX_ELEMENT*> vBefore = axtest::BrepListOf(ax_GetModel(), AX_LIST_MODEL_BODY);
    QrvErrorLogScope zLog;
    // The second pass shows that the first left nothing behind that a further run would act on.
    for (int i = 0; i < 2; ++i) {
        ASSERT_EQ(0, ax_CnvAssemblyFormV1ToV2()) << readtest::ErrorText();
        EXPECT_EQ(vBefore, axtest::BrepListOf(ax_GetModel(), AX_LIST_MODEL_BODY)) << "the empty current body stays";
        _AX_BODY* pzCurrent = nullptr;
        ASSERT_EQ(0, ax_GetCurrentBody(&pzCurrent));
        EXPECT_EQ(pzEmpty, pzCurrent);
        EXPECT_EQ(std::vector<int>{NOTE}, ModelAttributeTypes());
        EXPECT_EQ("", VersionTwoText());
    }
}

TEST_F(AssemblyFormTest, AttributesMoveIntoTheBodyOfTheirElements)
{
    BuildTwoCubes();
    // Related to a face and, one line on, to the body as well. That body disappears when its
    // volumes are grouped, so this note has to follow the face.
    AX_ELEMENT* pzOwnBody = Relate(NewAttribute(m_pzModel, NOTE, {"body and face"}), {m_pzFaceA});
    ASSERT_EQ(0, ax_ForceToAttachAttribute(m_pzBody, pzOwnBody));
    AX_ELEMENT* pzOne = Relate(NewAttribute(m_pzModel, NOTE, {"one face"}), {m_pzFaceA});
    // Both faces are in one body now, but bolt and nut will separate them. With elements in two
    // bodies the note has no single owner and stays with the model.
    Relate(NewAttribute(m_pzModel, NOTE, {"two bodies"}), {m_pzFaceA, m_pzFaceB});
    NewAttribute(m_pzModel, NOTE, {"nothing"});
    Group("bolt", m_pzVolumeA);
    Group("nut", m_pzVolumeB);
    QrvErrorLogScope zLog;
    // The assembly form has to be converted first: only then is it settled which body each face
    // belongs to, and the attribute conversion below goes by that.
    ASSERT_EQ(0, ax_CnvAssemblyFormV1ToV2()) << readtest::ErrorText();
    // Left-overs of a conversion that failed, and an attribute of an
    // assembly, which the version-1 form cannot hold.
    NewAttribute(m_pzModel, ASSEMBLY, {"left-over assembly"});
    NewAttribute(m_pzModel, INSTANCE, {"left-over instance"});
    AX_ELEMENT* pzAssembly = nullptr;
    ASSERT_EQ(0, ax_CreateAssembly(-1, 0, nullptr, "a", &pzAssembly));
    Relate(NewAttribute(m_pzModel, NOTE, {"of an assembly"}), {pzAssembly});
    ASSERT_EQ(0, ax_CnvAttributeV1ToV2All()) << readtest::ErrorText();
    std::vector<std::string> vModel;
    for (AX_ELEMENT* pz : axtest::BrepListOf(ax_GetModel(), AX_LIST_MODEL_ATTRIBUTE))
        vModel.push_back(DataOf(pz));
    // Besides the notes that moved, the left-over assembly, the left-over instance and the note on
    // the assembly are gone from the model. The two that stay keep their order.
    EXPECT_EQ((std::vector<std::string>{"two bodies", "nothing"}), vModel);
    _AX_BODY* pzBolt = nullptr;
    // The bolt body was made by the conversion, so no pointer to it is at hand and it is found by
    // its text.
    for (AX_ELEMENT* pz : axtest::BrepListOf(ax_GetModel(), AX_LIST_MODEL_BODY))
        if (BodyText(pz) == "bolt#1")
            pzBolt = AsBody(pz);
    ASSERT_NE(nullptr, pzBolt);
    const std::vector<AX_ELEMENT*> vBolt = axtest::BrepListOf(pzBolt, AX_LIST_BODY_ATTRIBUTE);
    EXPECT_EQ((std::vector<AX_ELEMENT*>{pzOwnBody, pzOne}), vBolt);
    // The relation to the former body went with it; the face's stays.
    for (AX_ELEMENT* pzUse : axtest::BrepListOf(pzOwnBody, AX_LIST_ATTRIBUTE_RELELEM)) {
        AX_ELEMENT* pzElement = nullptr;
        ASSERT_EQ(0, ax_GetAtuElement(pzUse, &pzElement));
        EXPECT_EQ(m_pzFaceA, pzElement);
    }
}

TEST_F(AssemblyFormTest, AnAssemblyThatPlacesItselfIsRefused)
{
    BuildTwoCubes();
    // Made empty, because the loop can only be closed afterwards: loop holds down, down places
    // inner, inner holds back, and back places loop again.
    AX_ELEMENT* pzLoop = Assembly("loop", {});
    AX_ELEMENT* pzInner = Assembly("inner", {Instance("back", pzLoop)});
    ASSERT_EQ(0, ax_ForceToAttachAttribute(Instance("down", pzInner), pzLoop));
    // Gives the cycle an entry from outside; loop and inner are each placed by an instance, so
    // neither is a top assembly.
    Assembly("top", {Instance("i", pzLoop)});
    QrvErrorLogScope zLog;
    EXPECT_EQ(0, ax_CnvAssemblyFormV1ToV2()) << "the failure is logged and the next assembly follows";
    // Nothing half made stays, and what failed is kept.
    EXPECT_EQ("", VersionTwoText());
    // Counted by type: loop, inner and top, with back, down and i. VersionOneText would be no use
    // here, as it would follow the cycle without end.
    EXPECT_EQ((std::vector<int>{ASSEMBLY, ASSEMBLY, ASSEMBLY, INSTANCE, INSTANCE, INSTANCE}),
              ModelAttributeTypes());
}

TEST_F(AssemblyFormTest, AnInstanceOfSomethingElseFailsItsAssemblyOnly)
{
    BuildTwoCubes();
    AX_ELEMENT* pzNote = NewAttribute(m_pzModel, NOTE, {"no part"});
    Assembly("bad", {Instance("i", pzNote)});
    Assembly("good", {Instance("j", Group("bolt", m_pzVolumeA))});
    QrvErrorLogScope zLog;
    EXPECT_EQ(0, ax_CnvAssemblyFormV1ToV2());
    EXPECT_EQ("good( j:bolt#1 )", VersionTwoText());
    // What remains is the bad assembly, its instance and the note it placed; the group, instance
    // and assembly of the good one were converted and deleted.
    EXPECT_EQ((std::vector<int>{ASSEMBLY, INSTANCE, NOTE}), ModelAttributeTypes());
}

TEST_F(AssemblyFormTest, BackToVersionOneGivesTheSameStructure)
{
    BuildVersionOneAssembly();
    ASSERT_EQ(0, ax_CnvAssemblyFormV1ToV2()) << readtest::ErrorText();
    QrvErrorLogScope zLog;
    ASSERT_EQ(0, ax_CnvAssemblyFormV2ToV1All()) << readtest::ErrorText();
    // The tree has passed through both directions, so names, order and the shared bolt must have
    // survived each of them.
    EXPECT_EQ(ST_TREE, VersionOneText());
    EXPECT_EQ("", VersionTwoText());
    const std::vector<AX_ELEMENT*> vBody = axtest::BrepListOf(ax_GetModel(), AX_LIST_MODEL_BODY);
    ASSERT_EQ(1u, vBody.size()) << "every element in one body";
    EXPECT_EQ(2u, axtest::BrepListOf(vBody[0], AX_LIST_BODY_VOLUME).size());
    _AX_BODY* pzCurrent = nullptr;
    ASSERT_EQ(0, ax_GetCurrentBody(&pzCurrent));
    EXPECT_EQ(vBody[0], pzCurrent);
}

TEST_F(AssemblyFormTest, BodiesNoInstanceUsesStayWithTopAssemblies)
{
    BuildTwoCubes();
    _AX_BODY* pzLoose = KernelCube();
    SetBodyName(pzLoose, "loose");
    // KernelCube left the loose body current, so the first body is made current again before the
    // legacy attributes are added.
    ASSERT_EQ(0, ax_SetCurrentBody(m_pzBody));
    Assembly("top", {Instance("i1", Group("bolt", m_pzVolumeA))});
    ASSERT_EQ(0, ax_CnvAssemblyFormV1ToV2()) << readtest::ErrorText();
    QrvErrorLogScope zLog;
    ASSERT_EQ(0, ax_CnvAssemblyFormV2ToV1All()) << readtest::ErrorText();
    EXPECT_EQ("top( i1:bolt#1 )", VersionOneText());
    const std::vector<AX_ELEMENT*> vBody = axtest::BrepListOf(ax_GetModel(), AX_LIST_MODEL_BODY);
    // Looked up by address before its text is read, to show that it is the same body and not a new
    // one of equal content.
    EXPECT_NE(vBody.end(), std::find(vBody.begin(), vBody.end(), pzLoose));
    EXPECT_EQ("loose#1", BodyText(pzLoose)) << "neither converted nor deleted";
}

TEST_F(AssemblyFormTest, GroupsOfBodiesGoWithRemoveBodyGroup)
{
    const struct {
        int iSwitch;
        // Without assemblies, two bodies give two groups. With the switch at 1 none is left, yet
        // both volumes are still expected in the one body, so only the groups go and not their
        // elements.
        std::vector<int> vType;
    } azCase[] = {{0, {GROUP, GROUP}}, {1, {}}};
    for (const auto& z : azCase) {
        SCOPED_TRACE(z.iSwitch);
        KernelCube();
        SetBodyName(KernelCube(), "second");
        ax_SetSwitch(AX_SW_REMOVE_BODYGRP, z.iSwitch);
        QrvErrorLogScope zLog;
        ASSERT_EQ(0, ax_CnvAssemblyFormV2ToV1All()) << readtest::ErrorText();
        EXPECT_EQ(z.vType, ModelAttributeTypes());
        const std::vector<AX_ELEMENT*> vBody = axtest::BrepListOf(ax_GetModel(), AX_LIST_MODEL_BODY);
        ASSERT_EQ(1u, vBody.size());
        EXPECT_EQ(2u, axtest::BrepListOf(vBody[0], AX_LIST_BODY_VOLUME).size());
        TearDown();
        SetUp();
    }
}

// A version-2 assembly written as a version-1 file and read into a model
// of its own comes back as the same tree.
TEST_F(AssemblyFormTest, AnAssemblyWrittenAsVersionOneReadsBack)
{
    // The version-1 form carries the assembly structure in attributes, so writing them is switched
    // on before anything is written.
    ax_SwitchWriteAttribute(1);
    BuildVersionTwoAssembly();
    ASSERT_EQ(ST_TREE, VersionTwoText());
    SetVersionSwitches(1, 0);
    int iRc = -1;
    std::string strPath;
    const std::string strFirst = WriteQoxFile(&iRc, &strPath);
    ASSERT_EQ(0, iRc) << readtest::ErrorText();
    EXPECT_EQ(ST_TREE, VersionTwoText()) << "the written model keeps its version-2 form";
    // The written model keeps its assemblies; they go before the reading
    // model takes over, as the tear-down frees only the current model's.
    for (AX_ELEMENT* pz : axtest::BrepListOf(ax_GetModel(), AX_LIST_MODEL_ASSEMBLY))
        FreeAssembly(pz);

    EnterSecondModel();
    QrvErrorLogScope zLog;
    ASSERT_EQ(0, ReadQoxFile(strPath)) << readtest::ErrorText();
    EXPECT_EQ(ST_TREE, VersionTwoText());
    EXPECT_EQ(std::vector<int>{}, ModelAttributeTypes());
    // Written again from there: the same file.
    const std::string strSecond = WriteQoxFile(&iRc);
    ASSERT_EQ(0, iRc) << readtest::ErrorText();
    // No version switch is set again after reading, and the two files are compared byte for byte.
    // This also catches differences the tree text does not show, such as placements or geometry.
    EXPECT_EQ(strFirst, strSecond);
    for (AX_ELEMENT* pz : axtest::BrepListOf(ax_GetModel(), AX_LIST_MODEL_ASSEMBLY))
        FreeAssembly(pz);
}

// Writing version 1 leaves the model as it was: bodies, assemblies and
// instances are the same records with the same attributes in the same
// order, the element properties stay properties, and every write gives the
// same bytes, those of the model brought into its version-1 form. With
// assemblies, and without (every body a group, kept or removed).
TEST_F(AssemblyFormTest, WritingVersionOneLeavesTheModelAsItWas)
{
    // The last field matters only without assemblies, where each body becomes a group; the two
    // cases with it at 0 and 1 cover both outcomes.
    const struct {
        const char* acName;
        bool bAssemblies;
        int iRemoveBodyGroup;
    } azCase[] = {{"Assemblies", true, 0}, {"Groups", false, 0}, {"NoGroups", false, 1}};
    for (const auto& zCase : azCase) {
        SCOPED_TRACE(zCase.acName);
        ax_SwitchWriteAttribute(1);
        ax_SetSwitch(AX_SW_REMOVE_BODYGRP, zCase.iRemoveBodyGroup);
        ModelParts z{};
        if (zCase.bAssemblies) {
            z = BuildVersionTwoAssembly();
            // An element property that a legacy write turns into a note.
            vuq::KacElementCast::GetElementForProperty(z.pzBoltInstance, true)
                ->SetTextProperty(mox::KxmPropertyKey("$Id"), "bolt-1");
        } else {
            z.pzNut = KernelCube(0.5);
            z.pzNutFace = m_zCube.vFace.at(1);
            SetBodyName(KernelCube(), "second");
        }
        // Gives the nut body an attribute of its own, also related to one of its faces. A write
        // that moved elements or attributes between bodies would disturb this entry in the
        // snapshot.
        AX_ELEMENT* pzNutNote = NewAttribute(reinterpret_cast<AX_ELEMENT*>(z.pzNut), NOTE, {"nut note"});
        ASSERT_EQ(0, ax_AttachAttribute(z.pzNutFace, pzNutNote));
        NewAttribute(m_pzModel, NOTE, {"model note"});
        vuq::KacElementCast::GetElementForProperty(m_pzModel, true)
            ->SetFloatingPointProperty(mox::KxmPropertyKey("$MassProperty").GetChildKey("$Volume"), 2.5);
        // The records of the model: bodies, assemblies and instances with
        // their attributes, in their lists' order.
        const auto Records = [&] {
            // The snapshot holds addresses, so two of them are equal only if the same records
            // stand in the same order; an equal copy would not pass.
            std::vector<std::vector<AX_ELEMENT*>> v;
            v.push_back(axtest::BrepListOf(ax_GetModel(), AX_LIST_MODEL_ATTRIBUTE));
            for (AX_ELEMENT* pz : axtest::BrepListOf(ax_GetModel(), AX_LIST_MODEL_BODY)) {
                v.push_back({pz});
                v.push_back(axtest::BrepListOf(pz, AX_LIST_BODY_ATTRIBUTE));
                v.push_back(axtest::BrepListOf(pz, AX_LIST_BODY_VOLUME));
            }
            for (AX_ELEMENT* pz : axtest::BrepListOf(ax_GetModel(), AX_LIST_MODEL_ASSEMBLY))
                v.push_back({pz});
            for (AX_ELEMENT* pz : {z.pzTop, z.pzSub})
                if (pz != nullptr) {
                    v.push_back(axtest::BrepListOf(pz, AX_LIST_ASSEMBLY_ATTRIBUTE));
                    v.push_back(axtest::BrepListOf(pz, AX_LIST_ASSEMBLY_ASMINST));
                }
            return v;
        };
        // Leaves the switches at version 2, so whoever wants a version-1 file next has to set them
        // again.
        const auto VersionTwoFile = [&] {
            SetVersionSwitches(2, 7);
            int iRc = -1;
            const std::string s = WriteQoxFile(&iRc);
            EXPECT_EQ(0, iRc) << readtest::ErrorText();
            return s;
        };
        const auto zRecordsBefore = Records();
        const std::string strVersionTwoBefore = VersionTwoFile();
        // Makes sure the version-2 write changes no record itself, so that a later difference
        // comes from the version-1 write.
        ASSERT_EQ(zRecordsBefore, Records());
        const std::string strTreeBefore = VersionTwoText();
        _AX_BODY* pzCurrentBefore = nullptr;
        ASSERT_EQ(0, ax_GetCurrentBody(&pzCurrentBefore));

        SetVersionSwitches(1, 0);
        int iRc = -1;
        const std::string strFirst = WriteQoxFile(&iRc);
        ASSERT_EQ(0, iRc) << readtest::ErrorText();
        // Searching backwards from position 0 can match only at the very start, so a result of 0
        // means that the file begins with this text.
        EXPECT_EQ(0u, strFirst.rfind("     100\n", 0));
        EXPECT_NE(std::string::npos, strFirst.find("VOLUME_VOLUME")) << "the property is in the file";
        EXPECT_EQ(zRecordsBefore, Records()) << "no record made, moved or deleted";
        EXPECT_EQ(strTreeBefore, VersionTwoText());
        // The version-1 form may exist during the write but must leave no assembly attribute in
        // the model.
        EXPECT_EQ("", VersionOneText());
        _AX_BODY* pzCurrent = nullptr;
        ASSERT_EQ(0, ax_GetCurrentBody(&pzCurrent));
        EXPECT_EQ(pzCurrentBefore, pzCurrent);
        EXPECT_EQ(strFirst, WriteQoxFile(&iRc)) << "written again";
        EXPECT_EQ(0, iRc) << readtest::ErrorText();
        // The file text covers what the addresses cannot, such as changed values inside the same
        // records.
        EXPECT_EQ(strVersionTwoBefore, VersionTwoFile());
        SetVersionSwitches(1, 0);
        EXPECT_EQ(strFirst, WriteQoxFile(&iRc)) << "written after a version-2 write";
        EXPECT_EQ(zRecordsBefore, Records());
        // Has to come last, because it converts the model itself. The file written from the
        // converted model must equal the one written without changing it.
        EXPECT_EQ(strFirst, ConvertedVersionOneText());
        EXPECT_EQ(1u, axtest::BrepListOf(ax_GetModel(), AX_LIST_MODEL_BODY).size()) << "now in the version-1 form";
        TearDown();
        SetUp();
    }
}

TEST(AsmConvTabTest, DirectionsAndBadArguments)
{
    QrvErrorLogScope zLog;
    EXPECT_EQ(AX_ASM_CONV_TAB_RC_NULL, ax_InitAsmConvTab(AX_ASM_CONV_V1_TO_V2, nullptr));
    EXPECT_TRUE(zLog.Has("ax_InitAsmConvTab", "NULL pointer"));
    // Zeroed at the start, so the null check below shows that a refused direction stored no array
    // in the table.
    AX_ASM_CONV_TAB z{};
    EXPECT_EQ(AX_ASM_CONV_TAB_RC_DIRECTION, ax_InitAsmConvTab(3, &z));
    EXPECT_TRUE(zLog.Has("ax_InitAsmConvTab", "fDir is invalid."));
    EXPECT_EQ(nullptr, z.apzAssemblyV2);
    EXPECT_EQ(0, ax_FreeAsmConvTab(nullptr));
}

TEST_F(AssemblyFormTest, AnEmptyModelGetsATableInBothDirections)
{
    for (int iDir : {AX_ASM_CONV_V1_TO_V2, AX_ASM_CONV_V2_TO_V1}) {
        AX_ASM_CONV_TAB z{};
        ASSERT_EQ(0, ax_InitAsmConvTab(iDir, &z)) << iDir;
        // Any two different non-null addresses will do as keys; the table calls are only expected
        // to store and compare them.
        AX_ELEMENT* pzA = reinterpret_cast<AX_ELEMENT*>(&z);
        AX_ELEMENT* pzB = reinterpret_cast<AX_ELEMENT*>(&iDir);
        ASSERT_EQ(0, ax_AddAsmConvPair(z.apzAssemblyV2, z.apzAssemblyV1, z.nAssemblyCapacity, &z.nAssembly, pzA, pzB));
        // The pairs stand in two parallel arrays. Searching one returns the entry at the same
        // index of the other, so swapping the arguments looks up the opposite direction.
        EXPECT_EQ(pzB, ax_FindAsmConvPair(z.apzAssemblyV2, z.apzAssemblyV1, z.nAssembly, pzA));
        EXPECT_EQ(pzA, ax_FindAsmConvPair(z.apzAssemblyV1, z.apzAssemblyV2, z.nAssembly, pzB));
        // Fills the remaining places with null pairs until the count equals the capacity, so that
        // the next addition is one too many and must return 1.
        while (z.nAssembly < z.nAssemblyCapacity)
            ASSERT_EQ(0, ax_AddAsmConvPair(z.apzAssemblyV2, z.apzAssemblyV1, z.nAssemblyCapacity, &z.nAssembly,
                                           nullptr, nullptr));
        EXPECT_EQ(1, ax_AddAsmConvPair(z.apzAssemblyV2, z.apzAssemblyV1, z.nAssemblyCapacity, &z.nAssembly, pzA, pzB))
            << "a full table refuses, never overruns";
        // Looked up by its version-2 side, the pair must also be gone when searched from the
        // version-1 side. The count does not shrink, so other entries keep their index.
        ax_ClearAsmConvPair(z.apzAssemblyV2, z.apzAssemblyV1, z.nAssembly, pzA);
        EXPECT_EQ(nullptr, ax_FindAsmConvPair(z.apzAssemblyV1, z.apzAssemblyV2, z.nAssembly, pzB));
        EXPECT_EQ(z.nAssemblyCapacity, z.nAssembly) << "the count stays";
        EXPECT_EQ(0, ax_FreeAsmConvTab(&z));
        EXPECT_EQ(nullptr, z.apzGroupV1);
    }
}

} // namespace
