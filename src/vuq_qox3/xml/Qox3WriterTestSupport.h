// Test support of the format-3 writer tests: a small model with components
// shown through occurrence trees, properties, attributes, colours, a
// hatching pattern and an attached file; writing documents into memory; and
// the outside XML checker.
#ifndef QOX3_WRITER_TEST_SUPPORT_H
#define QOX3_WRITER_TEST_SUPPORT_H

#include "mox_model/archive/MogCreateObject.h"
#include "testing/XmlLint.h"
#include "mox_model/object/KxmAttribute.h"
#include "mox_model/object/KxmComponent.h"
#include "mox_model/object/KxmModelSession.h"
#include "mox_model/object/KxmOccurrence.h"
#include "mox_model/rep/KxmCompRep.h"
#include "mox_model/rep/KxmModel.h"
#include "mox_model/rep/KxmOccTree.h"
#include "mox_model/scope/KxmComponentScope.h"
#include "mox_model/scope/KxmHatchingPatternContainer.h"
#include "mox_model/scope/KxmMaterialColor.h"
#include "mox_model/scope/KxmOccInst.h"
#include "mox_utility/file/KxuMemFile.h"
#include "testing/SessionArchive.h"
#include "testing/TestDir.h"
#include "vuq_element/annotation/KelEnumComponentType.h"
#include "vuq_qox3/xml/KelQox3XmlWriter.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sstream>
#include <string>
#include <vector>

// Builds models for the writer tests and gives them the means to write a model into memory and to
// compare or check the text. MakePart makes one component, SmallModel joins three of them under
// the model component through occurrence trees, and RichModel adds colours, properties and
// attributes to that finished model. WriteToText returns the document as a string, while a
// MemoryStorage passed along records which sub files were asked for. WithoutPersistIds makes two
// such texts comparable, and the macro at the end hands one to the outside checker.
extern char** environ;

namespace qox3test {

using namespace mox;

// A component with one comp rep and one tree whose root uses it.
struct Part {
    KxmComponentPtr pzComponent;
    KxmCompRepPtr pzRep;
    KxmOccTreePtr pzTree;
};

// The rep enters the component's scope before the tree is created from it. All three handles are
// returned, so that a test can place the tree under another one or refer to the rep without
// looking them up.
inline Part MakePart(const KxmModelSessionPtr& pzSession, int32_t iType)
{
    Part z;
    z.pzComponent = pzSession->GetModel()->CreateComponent(iType);
    z.pzRep = MogCreateObject<KxmCompRep>(pzSession->GetObjectFamily());
    z.pzComponent->GetComponentScope()->AddRepresentation(z.pzRep);
    z.pzTree = z.pzComponent->CreateOccTree(z.pzRep);
    return z;
}

// The model component's tree shows Alpha and Beta, Alpha's tree shows Gamma.
struct SmallModel {
    KxmModelSessionPtr pzSession;
    KxmComponentPtr pzTop;
    Part zAlpha, zBeta, zGamma;
    // Each is the instance returned when the tree was placed under its parent: Alpha and Beta sit
    // in the model component's tree, Gamma in Alpha's.
    KxmOccInstPtr pzAlphaInst, pzBetaInst, pzGammaInst;
    // Stays null in a plain SmallModel; RichModel sets it.
    KxmMaterialColor* pzRed = nullptr;

    // Gamma is created after Alpha although Alpha shows it, so here the order of creation is not
    // parts before the components that use them.
    SmallModel()
    {
        pzSession = QrvNewMoxSession();
        pzTop = pzSession->GetModel()->GetModelComponentForVuqInternalUse();
        zAlpha = MakePart(pzSession, KEL_COMPONENT_TYPE_PART);
        zBeta = MakePart(pzSession, KEL_COMPONENT_TYPE_PART);
        zGamma = MakePart(pzSession, KEL_COMPONENT_TYPE_PART);
        const KxmOccTreePtr pzTopTree = pzTop->GetFirstOccTree();
        pzAlphaInst = pzTopTree->GetRootOccurrence()->AddChildOccurrenceFromOccTree(zAlpha.pzTree);
        pzBetaInst = pzTopTree->GetRootOccurrence()->AddChildOccurrenceFromOccTree(zBeta.pzTree);
        // Gamma is added to Alpha's own tree and not to the top tree, so it is reached from the
        // model component only through Alpha.
        pzGammaInst = zAlpha.pzTree->GetRootOccurrence()->AddChildOccurrenceFromOccTree(zGamma.pzTree);
    }
};

// The small model with a colour, a hatching pattern, an attached file,
// properties of the plain types (markup and control characters among their
// texts), a placement, attributes with element references and
// neutral-format-2 data, a hidden attribute and a cancelled value.
struct RichModel : SmallModel {
    KxmHatchingPatternPtr pzPattern;
    // The first attribute of Alpha, the one with properties and data; those of types 31 and 33 are
    // not kept.
    KxmAttributePtr pzAttribute;

    // The base constructor has already built the parts and their instances. The colour and the
    // pattern come first because the properties of Alpha refer to them.
    RichModel()
    {
        pzRed = pzSession->GetMaterialColorInstanceForRGB(1, 0, 0);
        pzPattern = pzSession->GetModel()->ModifyHatchingPatternContainer().CreatePattern("Cross & <45>");
        pzPattern->AddSubpattern(3.141592653589793 / 4, 2.5, 0, pzRed);
        pzPattern->AddSolidLine(0, 0.5);
        pzPattern->AddDashLine(0, 1, 2, std::vector<KxmHatchingStroke>{{1, 0.5}, {0.25, 1e-7}});
        // With six significant digits, the default of C++ streams, 1234567 would come out as
        // 1.23457e+06, so this value shows whether the digits are kept.
        pzPattern->AddSubpattern(3.141592653589793 / 2, 1234567, 0.1, nullptr);
        pzPattern->AddSolidLine(1, 0);
        KxuMemFile zNotes(4096, nullptr);
        zNotes.OnWrite("hello", 5);
        zNotes.OnSeek(0, KxuFile::FROM_BEGIN);
        pzSession->AddModelAttachedFile("notes.txt", &zNotes);

        const KxmComponentPtr& pzAlpha = zAlpha.pzComponent;
        // Holds all five characters for which XML has predefined entities: ampersand, both angle
        // brackets, double quote and apostrophe.
        pzAlpha->SetTextProperty("$Name", "Alpha & <Beta> \"q\" 'a'");
        pzAlpha->SetIntegerProperty("$Count", -7);
        pzAlpha->SetFloatingPointProperty("$Tol", 0.1);
        const double adPoint[] = {1, 2.5, -3};
        pzAlpha->SetFloatingPoint3Property("$Point", adPoint, KXM_PROPTYPE_3D_COORD);
        // The same three numbers as "$Point", so the two properties differ only in key and type.
        pzAlpha->SetFloatingPoint3Property("$Dir", adPoint, KXM_PROPTYPE_3D_VECTOR);
        const double adPair[] = {0.5, -2};
        pzAlpha->SetFloatingPoint2Property("$Pair", adPair, KXM_PROPTYPE_FLOATING_POINT_2);
        // One above the smallest 64-bit integer. A double cannot hold it exactly, so it must not
        // pass through floating point on its way to the text.
        pzAlpha->SetInteger64Property("$Big", -9223372036854775807LL);
        pzAlpha->SetBoolProperty("$Flag", true);
        const KxmEnumPropertyType eArray(KXM_PROPTYPE_INERTIA_ARRAY);
        pzAlpha->SetFloatingPointArrayProperty("$Inertia", adPair, 2, &eArray);
        pzAlpha->SetMaterialColorProperty("$Color", pzRed);
        pzAlpha->SetProperty("$Hatch", KxmPropertyValue(pzPattern));
        pzAlpha->SetTextProperty("$Note", "line one\nline <two>");
        // A parser would change a literal carriage return, so this text needs another form in the
        // file than the line feed of "$Note".
        pzAlpha->SetTextProperty("$Raw", "a\rb");
        // Here the key itself needs escaping, not the value.
        pzAlpha->SetTextProperty("$Key<&>\"", "v");
        // An empty text is still a property and differs from one that was never set.
        pzAlpha->SetTextProperty("$Empty", "");

        // Read as four rows of four, this is the identity with 10, 20 and 30.5 at the ends of the
        // first three rows. The three differ, so a swapped order of the numbers would show in the
        // output.
        const double adXform[] = {1, 0, 0, 10, 0, 1, 0, 20, 0, 0, 1, 30.5, 0, 0, 0, 1};
        pzGammaInst->SetTransformationProperty("$Xform", adXform);

        pzAttribute = pzAlpha->CreateAttribute();
        pzAttribute->SetAttributeType(1000);
        pzAttribute->SetTextProperty("$Text", "t");
        // The value refers to another element, the rep of the same component, so the writer has to
        // put out a reference and not plain data.
        pzAttribute->InsertElementProperty("$Target", zAlpha.pzRep);
        pzAttribute->AddQox2Data({KxuString("item 0", KXU_CHARSET_UTF8), KxuString("item <1>", KXU_CHARSET_UTF8)});
        pzAttribute->AddQox2PropertyRawDataForVuqInternalUse(KxuString("KEY", KXU_CHARSET_UTF8),
                                                             KxuString("raw value", KXU_CHARSET_UTF8));
        pzAlpha->CreateAttribute()->SetAttributeType(31);

        zBeta.pzComponent->CreateAttribute()->SetAttributeType(33);
        // The property is set, with a cancelled value, which is not the same as having no such
        // property.
        zBeta.pzComponent->SetProperty("$Gone", KxmPropertyValue::MakeCancelled());
    }
};

// The text with every "$PersistId" value (random) replaced by "ID".
inline std::string WithoutPersistIds(const std::string& strText)
{
    // The match is literal: a change in the order or spacing of these attributes in the writer
    // would leave the random ids unmasked.
    const std::string strMark = "key=\"$PersistId\" type=\"str\" value=\"";
    std::string str = strText;
    // The search goes on one character after the last mark. The replacement lies behind that mark,
    // so no mark is found twice and the loop ends. For example, value="abc123" becomes value="ID".
    for (size_t i = str.find(strMark); i != std::string::npos; i = str.find(strMark, i + 1)) {
        const size_t iValue = i + strMark.size();
        const size_t iEnd = str.find('"', iValue);
        // A text that breaks off inside a value has no closing quote; the rest is left as it is.
        if (iEnd == std::string::npos)
            break;
        str.replace(iValue, iEnd - iValue, "ID");
    }
    return str;
}

// Writes the document into memory: the main document, or a comp rep's.
inline std::string WriteToText(vuq::KelQox3XmlWriter& zWriter, const KxmModelSessionPtr& pzSession,
                               const KxmComponentPtr& pzTop = KxmComponentPtr(),
                               vuq::KelQox3XmlWriter::FileStorage* pzStorage = nullptr,
                               vuq::KelQox3XmlWriter::ComponentFileOperator* pzOperator = nullptr)
{
    // The stream collects the document only. What goes to sub files is not in the returned text; a
    // test that wants to see their names passes a storage.
    std::ostringstream os;
    vuq::KelQox3XmlWriter::WriteTarget zTarget;
    zTarget.strTargetName = "data.xml";
    zTarget.pzFileStorage = pzStorage;
    zTarget.pzStream = &os;
    zWriter.WriteQox3(pzSession, pzTop, zTarget, pzOperator);
    return os.str();
}

// Keeps the sub files of a write in memory.
class MemoryStorage : public vuq::KelQox3XmlWriter::FileStorage {
public:
    // Only the id is recorded; the content of the stored file is not looked at.
    void AddFile(const std::string& strFileId, const KxmAbstractStoredFilePtr&) override { Ids.push_back(strFileId); }
    void AddFile(const std::string& strFileId, const std::string&) override { Ids.push_back(strFileId); }
    std::streambuf* OpenStreamBuf(const std::string& strFileId) override
    {
        Ids.push_back(strFileId);
        // The buffer belongs to the caller, who deletes it to end the sub file; what was written
        // into it goes with it.
        return new std::stringbuf(std::ios::out);
    }
    // The ids from all three methods in the order of the calls, repeated ones included.
    std::vector<std::string> Ids;
};

// The process-wide character-set mode for the life of the helper.
class CharSetModeScope {
public:
    // The old mode is saved in the initializer, before the body sets the new one.
    explicit CharSetModeScope(KxuCharSetMode eMode) : m_eSaved(KxuString::GetCurrentCharSetMode())
    {
        KxuString::SetCurrentCharSetModeForVuqInternalUse(eMode);
    }
    // Runs on an early return or an exception too, so a failed assertion does not leave the mode
    // changed for later tests.
    ~CharSetModeScope() { KxuString::SetCurrentCharSetModeForVuqInternalUse(m_eSaved); }
    // A copy would restore the saved mode a second time, perhaps after another helper had set its
    // own.
    CharSetModeScope(const CharSetModeScope&) = delete;
    CharSetModeScope& operator=(const CharSetModeScope&) = delete;

private:
    KxuCharSetMode m_eSaved;
};

// The macro below checks this path before it runs the program. Its GTEST_SKIP returns from the
// calling function, so checks placed after the macro do not run where the program is absent.
inline const char* XmlLint()
{
    return QrvXmlLintPath();
}

// The checker works on a file, which is why the macro writes the text into a directory of its own
// first; it takes a result of 0 as well formed.
inline int RunXmlLint(const std::string& strPath)
{
    return QrvRunXmlLint(strPath);
}

// Well formed by the outside checker; skips when it is not installed.
#define QOX3_EXPECT_WELL_FORMED(strText)                                                                               \
    do {                                                                                                               \
        if (access(qox3test::XmlLint(), X_OK) != 0)                                                                    \
            GTEST_SKIP() << "xmllint is not installed";                                                                \
        QrvTestDir zLintDir;                                                                                           \
        ASSERT_TRUE(zLintDir.Ok());                                                                                    \
        const std::string strLintPath = zLintDir.Write("doc.xml", (strText));                                          \
        EXPECT_EQ(0, qox3test::RunXmlLint(strLintPath)) << (strText);                                                  \
    } while (0)

} // namespace qox3test

#endif
