// The comparison result record, the element guard and the empty-element
// writer of the comparison log.
#include "vuq_file/log/comparison/KRK_COMP_ATTR_RESULT.h"

#include "vuq_file/log/comparison/AutoCloseXmlTag.h"
#include "vuq_file/log/comparison/RkdDiffSummary.h"
#include "vuq_file/log/comparison/RkdLogTestSupport.h"
#include "vuq_file/log/comparison/RkdXmlLogWriter.h"

#include "mox_utility/base/KxuException.h"
#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The copy constructor, the assignment operator and the default constructor must all leave the
// same unset state, so one loop checks the three records against the same values.
TEST(KrkCompAttrResult, NewRecordAndItsCopiesKeepTheUnsetState)
{
    KRK_COMP_ATTR_RESULT zNew;
    const KRK_COMP_ATTR_RESULT zCopy(zNew);
    KRK_COMP_ATTR_RESULT zAssigned;
    // The target is made dirty first. Two fresh records are already equal, so without this an
    // assignment that skipped the type or the text would still pass.
    zAssigned.m_eType = KRK_ATTR_RESULT_TYPE_NAME;
    zAssigned.m_strText = "old";
    zAssigned = zCopy;
    // A braced list in a range-for needs a single element type. zCopy is const and yields a
    // pointer to const, so the other two addresses are cast to match it.
    for (const KRK_COMP_ATTR_RESULT* pz : {static_cast<const KRK_COMP_ATTR_RESULT*>(&zNew), &zCopy, static_cast<const KRK_COMP_ATTR_RESULT*>(&zAssigned)}) {
        EXPECT_EQ(KRK_ATTR_RESULT_TYPE_INVALID, pz->m_eType);
        EXPECT_TRUE(pz->m_strText.empty());
        EXPECT_TRUE(pz->m_strText2.empty());
        // Unset is -1, apart from the 1 and 0 that results carry for the source and target side,
        // so a record whose side was never filled in can be told from a target.
        EXPECT_EQ(-1, pz->m_iIsSource);
        // Both validity flags start at 1, so a value counts as present until code clears its flag.
        EXPECT_EQ(1, pz->m_bValid);
        EXPECT_EQ(1, pz->m_bValid2);
        EXPECT_EQ(0, pz->m_iValue);
        EXPECT_EQ(0, pz->m_iValue2);
        for (double d : pz->m_adValue)
            EXPECT_EQ(0.0, d);
        EXPECT_EQ(nullptr, pz->m_pzRelElem);
        EXPECT_EQ(nullptr, pz->m_pzOcc);
    }
}

// Every member checked here is given a value that differs from its default, so a member left out
// of the assignment shows up as its default in zCopy.
TEST(KrkCompAttrResult, CopyTakesEveryMemberAndTheSourceFlagIsReachable)
{
    KRK_COMP_ATTR_RESULT z;
    z.m_eType = KRK_ATTR_RESULT_TYPE_USER_ATTR;
    z.m_strText = "key";
    z.m_strText2 = "value";
    z.m_bValid2 = 0;
    z.m_iValue = 7;
    z.m_iValue2 = 9;
    // A high index is used so that a copy of just the leading values would be noticed.
    z.m_adValue[15] = 2.5;
    // The flag is written through the reference and read back below as the plain member, which
    // shows that both name the same storage.
    z.GetIsSourceRef() = 1;
    KRK_COMP_ATTR_RESULT zCopy;
    zCopy = z;
    // Changing the original after the assignment shows that the copy owns its text.
    z.m_strText = "changed";
    EXPECT_EQ(KRK_ATTR_RESULT_TYPE_USER_ATTR, zCopy.m_eType);
    EXPECT_EQ("key", zCopy.m_strText);
    EXPECT_EQ("value", zCopy.m_strText2);
    EXPECT_EQ(0, zCopy.m_bValid2);
    EXPECT_EQ(7, zCopy.m_iValue);
    EXPECT_EQ(9, zCopy.m_iValue2);
    EXPECT_EQ(2.5, zCopy.m_adValue[15]);
    EXPECT_EQ(1, zCopy.m_iIsSource);
    // The accessor of the copy must refer to the copy's own flag, not to that of the record it was
    // assigned from.
    EXPECT_EQ(&zCopy.m_iIsSource, &zCopy.GetIsSourceRef());
}

// Pins the numeric value of each listed code, so inserting or reordering enumerators cannot shift
// them unnoticed.
TEST(KrkCompAttrResult, CodesAreTheComparisonsOwn)
{
    struct Case {
        int32_t iCode;
        int32_t iExpected;
    };
    // The group codes run from 401 to 418 with 415 absent from the table, and the occurrence-tree
    // group lies far outside that run. Numbers repeat between enumerations: 12 is both a target
    // element type and a result type, so a bare number says nothing without its kind.
    const Case azCase[] = {
        {AX_COMP_EDGE_DIST_ATTR, 401},       {AX_COMP_FACE_DIST_ATTR, 402},
        {AX_COMP_ELEM_GROUP, 403},           {AX_COMP_CONT_DIFF_ATTR, 404},
        {AX_COMP_ASM_STRUCT_ATTR, 405},      {AX_COMP_VERTEX_DIST_ATTR, 406},
        {AX_COMP_ELEM_ATTR_GROUP, 407},      {AX_COMP_ELEM_POLY_DIST_GROUP, 408},
        {AX_COMP_BREP_ATTR_RESULT, 409},     {AX_COMP_POLYGON_ATTR_RESULT, 410},
        {AX_COMP_ASM_ATTR_RESULT, 411},      {AX_COMP_PMI_CORRE_GROUP, 412},
        {AX_COMP_PMI_ATTR_RESULT, 413},      {AX_COMP_UV_WARNING_ATTR, 414},
        {AX_COMP_CAMERA_ATTR_RESULT, 416},   {AX_COMP_UDF_ATTR_RESULT, 417},
        {AX_COMP_EDGE_DIST2_ATTR, 418},      {KRK_COMP_OCCTREE_ELEM_GROUP, 30025},
        {KRK_COMP_ATTR_TAREGT_ELEM_TYPE_VERTEX, 0}, {KRK_COMP_ATTR_TAREGT_ELEM_TYPE_FACE, 2},
        {KRK_COMP_ATTR_TAREGT_ELEM_TYPE_ASM_COMPONENT, 9}, {KRK_COMP_ATTR_TAREGT_ELEM_TYPE_GEN_PMI, 10},
        {KRK_COMP_ATTR_TAREGT_ELEM_TYPE_CAMERA, 11}, {KRK_COMP_ATTR_TAREGT_ELEM_TYPE_UDF, 12},
        {KRK_ATTR_RESULT_TYPE_INVALID, -1},  {KRK_ATTR_RESULT_TYPE_USER_ATTR, 12},
        {KRK_ATTR_RESULT_TYPE_ROUGHNESS_FIELD10, 113}, {KRK_ATTR_RESULT_TYPE_DIMENSION_TYPE, 136},
        {KRK_ATTR_RESULT_TYPE_CAMERA_ELEM_COLOR, 206}, {KRK_ATTR_RESULT_TYPE_NOTE_COORDINATE, 207},
    };
    for (const Case& z : azCase)
        EXPECT_EQ(z.iExpected, z.iCode);
    // The result is compared with exactly 1 or 0, not just tested for truth. The codes 304 and 602
    // sit directly after accepted ones and guard the upper edges.
    for (int32_t i : {301, 302, 303, 330, 600, 601})
        EXPECT_EQ(1, ax_IsRkdBodyLevelGroupType(i)) << i;
    for (int32_t i : {0, 102, 202, 211, 290, 304, 602})
        EXPECT_EQ(0, ax_IsRkdBodyLevelGroupType(i)) << i;
}

// The count of tree nodes without a pair starts at 0, not at the -1 that marks missing
// occurrence-tree groups.
TEST(RkdDiffSummary, StartsEmpty)
{
    RkdDiffSummary z;
    EXPECT_EQ(0, z.nComparedBody);
    EXPECT_EQ(0, z.nTreeNodeWithoutPair);
    for (int32_t n : z.anTreeNodePairWithDiff)
        EXPECT_EQ(0, n);
    EXPECT_TRUE(z.setSourceCompRep.empty());
    EXPECT_TRUE(z.mapCorreIdToAttrCameraDiffSource.empty());
    EXPECT_TRUE(z.mapCameraDiffNumByResultType.empty());
}

TEST(AutoCloseXmlTag, ElementsNestAndCloseInOrder)
{
    rkdtest::RkdLog zLog;
    ASSERT_TRUE(zLog.Ok());
    {
        AutoCloseXmlTag zOuter("Outer");
        zOuter.OpenTagTwoAttr("a", "1", "b", "<&>");
        {
            AutoCloseXmlTag zInner("Inner");
            zInner.OpenTagThreeAttr("x", "1", "y", "2", "z", "3");
            RkdXmlLogWriter().WriteTagOneAttr("Leaf", "v", "\"q\"");
        }
        // Declared after zOuter in the same block, so it is destroyed first and its closing tag
        // comes before that of Outer. Inner is already closed by the end of its own block.
        AutoCloseXmlTag zBare("Bare");
        zBare.OpenTag();
    }
    // A start tag with attributes has a space before its bracket, a bare one has none. Attribute
    // values arrive raw and are escaped on writing, quotes included.
    EXPECT_EQ("<Outer a=\"1\" b=\"&lt;&amp;&gt;\" >\n"
              "<Inner x=\"1\" y=\"2\" z=\"3\" >\n"
              "<Leaf v=\"&quot;q&quot;\" />\n"
              "</Inner>\n"
              "<Bare>\n"
              "</Bare>\n"
              "</Outer>\n",
              zLog.Body());
    if (rkdtest::HasXmlLint()) {
        EXPECT_EQ(0, zLog.Lint());
    }
}

TEST(AutoCloseXmlTag, AFailedOpenThrowsItsPrimitiveAndWritesNoClosingTag)
{
    QrvErrorLogScope zErrors;
    // The test depends on no log being open, since that is what makes each open call fail.
    ASSERT_FALSE(ax_LogIsOpen());
    struct Case {
        const char* acName;
        void (*pfnOpen)(AutoCloseXmlTag&);
    };
    const Case azCase[] = {
        {"ax_LogOpenTag", [](AutoCloseXmlTag& z) { z.OpenTag(); }},
        {"ax_LogOpenTagOneAttr", [](AutoCloseXmlTag& z) { z.OpenTagOneAttr("a", "1"); }},
        {"ax_LogOpenTagTwoAttr", [](AutoCloseXmlTag& z) { z.OpenTagTwoAttr("a", "1", "b", "2"); }},
        {"ax_LogOpenTagThreeAttr", [](AutoCloseXmlTag& z) { z.OpenTagThreeAttr("a", "1", "b", "2", "c", "3"); }},
    };
    for (const Case& z : azCase) {
        // The guard lives outside the try block so that its state can still be checked after the
        // exception was caught.
        AutoCloseXmlTag zTag("Tag");
        try {
            z.pfnOpen(zTag);
            ADD_FAILURE() << z.acName << " did not throw";
        } catch (KxuException& e) {
            EXPECT_STREQ(z.acName, e.GetMessage());
        }
        EXPECT_FALSE(zTag.IsOpen());
    }
    // The guards went away with no log open: nothing was closed, so no
    // "ax_LogCloseTag" failure was recorded.
    EXPECT_FALSE(QrvErrorLogScope::Has("AutoCloseXmlTag::~AutoCloseXmlTag", "ax_LogCloseTag"));
}

TEST(AutoCloseXmlTag, ALogWithAFailureInsideAGuardStaysWellFormed)
{
    rkdtest::RkdLog zLog;
    ASSERT_TRUE(zLog.Ok());
    // The guard is inside the try block, so unwinding destroys it and writes the closing tag
    // before the handler runs. The text read afterwards is therefore complete.
    try {
        AutoCloseXmlTag zOuter("Section");
        zOuter.OpenTag();
        RkdXmlLogWriter().WriteTagOneAttr("Item", "n", "1");
        throw KxuRuntimeErrorWithMsg("failure in the middle", __FILE__, __LINE__);
    } catch (KxuException&) {
    }
    EXPECT_EQ("<Section>\n<Item n=\"1\" />\n</Section>\n", zLog.Body());
    if (rkdtest::HasXmlLint()) {
        EXPECT_EQ(0, zLog.Lint());
    }
}

// With a null second value the element equals the one-attribute form. The second call shows that a
// value that is present is still written.
TEST(RkdXmlLogWriter, ANullSecondValueDropsItsAttribute)
{
    rkdtest::RkdLog zLog;
    ASSERT_TRUE(zLog.Ok());
    RkdXmlLogWriter zWriter;
    zWriter.WriteTagTwoAttr("Two", "a", "1", "b", nullptr);
    zWriter.WriteTagTwoAttr("Both", "a", "1", "b", "2");
    EXPECT_EQ("<Two a=\"1\" />\n<Both a=\"1\" b=\"2\" />\n", zLog.Body());
}

// The message carries the name of the log function that failed, not that of the writer method, so
// each method is matched with its own primitive.
TEST(RkdXmlLogWriter, AFailedElementThrowsThePrimitivesName)
{
    QrvErrorLogScope zErrors;
    ASSERT_FALSE(ax_LogIsOpen());
    RkdXmlLogWriter zWriter;
    try {
        zWriter.WriteTagOneAttr("One", "a", "1");
        ADD_FAILURE();
    } catch (KxuException& e) {
        EXPECT_STREQ("ax_LogOpenTagOneAttr", e.GetMessage());
    }
    try {
        zWriter.WriteTagTwoAttr("Two", "a", "1", "b", "2");
        ADD_FAILURE();
    } catch (KxuException& e) {
        EXPECT_STREQ("ax_LogOpenTagTwoAttr", e.GetMessage());
    }
}

} // namespace
