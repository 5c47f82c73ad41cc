// Nameless objects of the version-2 form: the top takes the native file's
// base name, the rest are numbered; nameless bodies inherit the name of the
// nearest named assembly above them.
#include "vuq_cleaner/model_cleanup/assembly_names/ax_AvoidNamelessObject.h"
#include "vuq_cleaner/model_cleanup/assembly_names/ax_CopyAsmNameToBody.h"

#include "vuq_cleaner/model_cleanup/assembly_names/NameStepTestSupport.h"

#include "vuq_access/element_access/body_model/ax_SetInstanceData.h"
#include "vuq_element/element_ops/assembly_compare/ax_HandlePartProperty.h"
#include "vuq_element/element_ops/brep_records/ax_DeleteAssemblyInstance.h"
#include "vuq_element/element_ops/properties/ax_RemoveElementProperty.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using nametest::NameStepFixture;

// Adds control over the model's native file name, from which the base name is taken.
class AvoidNamelessObjectTest : public NameStepFixture {
protected:
    // The setter never overwrites.
    static void SetNativeFile(const char* acFile)
    {
        AX_ELEMENT* pzModel = reinterpret_cast<AX_ELEMENT*>(ax_GetModel());
        // Without this removal the second file set in one test would have no effect, and
        // BaseNamesOfNativeFiles would see its first path in each case.
        ASSERT_EQ(0, ax_RemoveElementProperty(pzModel, "NFNAME"));
        ASSERT_EQ(0, ax_SetNativeFileName(pzModel, acFile)) << axtest::ErrorStackText();
    }
};

// Covers both stages in one run: the top gets the file name without its last extension, while the
// body and the instance, which are not the top, are numbered, each kind from 1.
TEST_F(AvoidNamelessObjectTest, TheSoleTopAssemblyTakesTheNativeFilesBaseName)
{
    SetNativeFile("D:\\cad\\gear_box.prt.1");
    _AX_BODY* pzBody = NamedBody("");
    AX_ELEMENT* pzInst = Place(Body(pzBody));
    ASSERT_EQ(0, ax_SetInstanceName(pzInst, ""));
    AX_ELEMENT* pzTop = AssemblyOf("", {pzInst});
    ASSERT_EQ(0, ax_AvoidNamelessObject());
    EXPECT_EQ("gear_box.prt", AssemblyName(pzTop));
    EXPECT_EQ("NAMELESS_BODY_1", BodyName(pzBody));
    EXPECT_EQ("NAMELESS_INST_1", InstanceName(pzInst));
}

// Without assemblies the sole body takes the base name.
TEST_F(AvoidNamelessObjectTest, BaseNamesOfNativeFiles)
{
    // strName is the body's name after the full run, so a path that yields no base name shows the
    // numbered name instead.
    struct Case {
        const char* acCase;
        std::string strFile;
        std::string strName;
    } const azCase[] = {
        {"WindowsPath", "D:\\cad\\gear_box.prt.1", "gear_box.prt"},
        {"SlashPath", "/home/cad/shaft.x_t", "shaft"},
        {"MixedPath", "D:\\cad/sub\\valve", "valve"},
        {"NoDirectory", "bracket.CATPart", "bracket"},
        // Nothing after the separator: the body pass numbers it.
        {"EndsInBackslash", "D:\\cad\\", "NAMELESS_BODY_1"},
        {"EndsInSlash", "/cad/", "NAMELESS_BODY_1"},
        {"Cut", "D:\\" + std::string(100, 'a') + ".prt", std::string(70, 'a')},
    };
    _AX_BODY* pzBody = NamedBody("");
    for (const Case& c : azCase) {
        SCOPED_TRACE(c.acCase);
        SetNativeFile(c.strFile.c_str());
        // One body serves the whole table. Its name has to be emptied again, as a body named by
        // the case before would be left alone.
        ASSERT_EQ(0, ax_SetBodyName(pzBody, ""));
        ASSERT_EQ(0, ax_AvoidNamelessObject());
        EXPECT_EQ(c.strName, BodyName(pzBody));
    }
}

TEST_F(AvoidNamelessObjectTest, TheBaseNameIsCutBetweenCharacters)
{
    // The bytes C3 A9 form one character only in UTF-8, so the mode is set here; the fixture's
    // TearDown restores the former one.
    ASSERT_EQ(0, ax_SetCharacterSetMode(KXU_CHARSET_UTF8));
    // 69 bytes, then a two-byte character over the 70th and 71st.
    const std::string strBase = std::string(69, 'b') + "\xC3\xA9" + "c";
    SetNativeFile(("/cad/" + strBase + ".prt").c_str());
    _AX_BODY* pzBody = NamedBody("");
    ASSERT_EQ(0, ax_AvoidNamelessObject());
    // A cut at 70 bytes would keep C3 without A9, so the whole character goes and 69 bytes remain.
    EXPECT_EQ(std::string(69, 'b'), BodyName(pzBody));
}

// With two tops the file name goes to neither, and the assembly pass numbers them in list order.
TEST_F(AvoidNamelessObjectTest, TwoTopAssembliesTakeNoBaseName)
{
    SetNativeFile("D:\\cad\\gear_box.prt");
    AX_ELEMENT* pzA = AssemblyOf("", {Place(Body(NamedBody("a")))});
    AX_ELEMENT* pzB = AssemblyOf("", {Place(Body(NamedBody("b")))});
    ASSERT_EQ(0, ax_AvoidNamelessObject());
    EXPECT_EQ("NAMELESS_ASSM_1", AssemblyName(pzA));
    EXPECT_EQ("NAMELESS_ASSM_2", AssemblyName(pzB));
}

TEST_F(AvoidNamelessObjectTest, BodiesWithoutAssembly)
{
    SetNativeFile("D:\\cad\\gear_box.prt");
    _AX_BODY* pzOnly = NamedBody("");
    ASSERT_EQ(0, ax_AvoidNamelessObject());
    // No assembly and one body: the body counts as the top.
    EXPECT_EQ("gear_box", BodyName(pzOnly));
    // Only nameless bodies are counted.
    ASSERT_EQ(0, ax_SetBodyName(pzOnly, "A"));
    // From here the model has several bodies, so the base name is no longer given out and the body
    // pass names the nameless ones.
    _AX_BODY* pzSecond = NamedBody("");
    NamedBody("B");
    _AX_BODY* pzFourth = NamedBody("");
    ASSERT_EQ(0, ax_AvoidNamelessObject());
    EXPECT_EQ("A", BodyName(pzOnly));
    EXPECT_EQ("NAMELESS_BODY_1", BodyName(pzSecond));
    EXPECT_EQ("NAMELESS_BODY_2", BodyName(pzFourth));
    // A second run changes nothing.
    ASSERT_EQ(0, ax_AvoidNamelessObject());
    EXPECT_EQ("NAMELESS_BODY_1", BodyName(pzSecond));
    EXPECT_EQ("NAMELESS_BODY_2", BodyName(pzFourth));
}

// The search climbs from a body through its instances: pzDeep passes the nameless inner assembly
// and takes "TOP" from the one above. Bodies with a name keep it, and the assemblies' own names do
// not change.
TEST_F(AvoidNamelessObjectTest, ANamelessBodyInheritsTheNearestNamedAssembly)
{
    _AX_BODY* pzDeep = NamedBody("");
    _AX_BODY* pzNamed = NamedBody("own");
    _AX_BODY* pzLoose = NamedBody("");
    AX_ELEMENT* pzInner = AssemblyOf("", {Place(Body(pzDeep)), Place(Body(pzNamed))});
    AX_ELEMENT* pzTop = AssemblyOf("TOP", {Place(pzInner)});
    ASSERT_EQ(0, ax_CopyAsmNameToBody());
    EXPECT_EQ("TOP", BodyName(pzDeep));
    EXPECT_EQ("own", BodyName(pzNamed));
    EXPECT_EQ("", BodyName(pzLoose)) << "no instance, nothing to inherit";
    EXPECT_EQ("", AssemblyName(pzInner));
    EXPECT_EQ("TOP", AssemblyName(pzTop));
}

// Two nameless assemblies above the body: the climb ends without a name, which is no failure, and
// the body stays nameless.
TEST_F(AvoidNamelessObjectTest, ANamelessChainUpToTheModelGivesNothing)
{
    _AX_BODY* pzBody = NamedBody("");
    AssemblyOf("", {Place(AssemblyOf("", {Place(Body(pzBody))}))});
    ASSERT_EQ(0, ax_CopyAsmNameToBody());
    EXPECT_EQ("", BodyName(pzBody));
}

// The orphan's instance lies in no assembly. That is reported, yet the call returns 0 and still
// names the body placed in "Holder".
TEST_F(AvoidNamelessObjectTest, ABodyWhoseInstanceHasNoParentIsLoggedAndPassed)
{
    _AX_BODY* pzOrphan = NamedBody("");
    AX_ELEMENT* pzLoose = Place(Body(pzOrphan));
    _AX_BODY* pzPlaced = NamedBody("");
    AssemblyOf("Holder", {Place(Body(pzPlaced))});
    // Has to exist before the call, so that the message printed during it is caught.
    QrvPrintedErrors zPrinted;
    ASSERT_EQ(0, ax_CopyAsmNameToBody());
    EXPECT_TRUE(zPrinted.Has("Invalid assembly structure"));
    EXPECT_EQ("", BodyName(pzOrphan));
    EXPECT_EQ("Holder", BodyName(pzPlaced));
    // The loose instance belongs to no assembly, so the test deletes it itself.
    ASSERT_EQ(0, ax_DeleteAssemblyInstance(&pzLoose));
}

} // namespace
