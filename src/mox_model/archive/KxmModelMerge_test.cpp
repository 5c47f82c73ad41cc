/*
 * Checks the model merges on newly created sessions: each test fills a source and, where it
 * matters, a destination, runs the merge and compares what the destination then holds. Attach and
 * Attached turn strings into attached files and back, so file contents can be compared as plain
 * strings. Ids and object identities are compared as well as contents, since a merge has to reuse
 * what the destination already owns. The last test covers the argument checks of the alias step
 * and a representation that has nothing to copy.
 */
#include "mox_model/archive/KxmModelMerge.h"

#include "mox_model/archive/KxmElementMap.h"
#include "mox_model/archive/MogCreateObject.h"
#include "mox_model/object/KxmComponent.h"
#include "mox_model/object/KxmModelSession.h"
#include "mox_model/object/KxmTestErrorStack.h"
#include "mox_model/rep/KxmCompRep.h"
#include "mox_model/rep/KxmModel.h"
#include "mox_model/scope/KxmHatchingPatternContainer.h"
#include "mox_model/scope/KxmMaterialColor.h"
#include "mox_model/scope/KxmPropertyValue.h"
#include "mox_model/scope/KxmRuntimeClassTable.h"
#include "mox_utility/base/KxuString.h"
#include "mox_utility/file/KxuMemFile.h"

#include "hdr/testing/SessionArchive.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace mox {
namespace {

KxmModelSessionPtr NewSession()
{
    return QrvNewMoxSession();
}

void Attach(const KxmModelSessionPtr& pzSession, const char* acId, const std::string& strBytes)
{
    KxuMemFile zSource(64, nullptr);
    zSource.OnWrite(strBytes.data(), strBytes.size());
    // Writing has moved the position past the data; without the seek the session would be handed a
    // file standing at its end.
    zSource.OnSeek(0, KxuFile::FROM_BEGIN);
    pzSession->AddModelAttachedFile(acId, &zSource);
}

std::string Attached(const KxmModelSessionPtr& pzSession, const char* acId)
{
    KxuMemFile zOut(64, nullptr);
    // The marker keeps a missing file apart from an empty one, which comes back as an empty
    // string.
    if (!pzSession->GetModelAttachedFile(acId, &zOut))
        return "<none>";
    std::string str(static_cast<size_t>(zOut.OnGetLength()), '\0');
    zOut.OnSeek(0, KxuFile::FROM_BEGIN);
    if (!str.empty())
        zOut.OnRead(&str[0], str.size());
    return str;
}

TEST(KxmModelMergeTest, ColoursOfTheSourceAreRegisteredInTheDestination)
{
    KxmModelSessionPtr pzSource = NewSession();
    KxmModelSessionPtr pzDestination = NewSession();
    KxmMaterialColor* pzRed = pzSource->GetMaterialColorInstanceForRGB(1.0, 0.0, 0.0);
    KxmMaterialColor* pzGrey = pzSource->GetMaterialColorInstanceForAlpha(0.25);
    // Registered before the merge, so grey takes id 1 here although red comes first in the source.
    // The merge must leave that id alone and give red the next one, 2.
    pzDestination->GetMaterialColorInstanceForAlpha(0.25);
    MogMergeMaterialColor(pzSource, pzDestination);
    // Colours are process-wide instances; the destination registers each once.
    EXPECT_EQ(pzDestination->GetAllMaterialColorInstance(nullptr), 2u);
    EXPECT_EQ(pzDestination->GetMaterialColorId(pzGrey), 1);
    EXPECT_EQ(pzDestination->GetMaterialColorId(pzRed), 2);
}

TEST(KxmModelMergeTest, PatternsAreFoundOrCopiedAndPropertiesFollowThem)
{
    KxmModelSessionPtr pzSource = NewSession();
    KxmModelSessionPtr pzDestination = NewSession();
    KxmHatchingPatternPtr pzCross = pzSource->GetModel()->ModifyHatchingPatternContainer().CreatePattern("cross");
    pzCross->AddSubpattern(0.75, 2.0, 0.0, nullptr);
    KxmHatchingPatternPtr pzLines = pzSource->GetModel()->ModifyHatchingPatternContainer().CreatePattern("lines");
    pzLines->AddSubpattern(0.0, 1.0, 0.5, nullptr);
    // The destination has the cross already, under its own id.
    pzDestination->GetModel()->ModifyHatchingPatternContainer().CreatePattern("other");
    // Same name and same subpattern as the source's cross, but a separate object, so the merge has
    // to find it by content.
    KxmHatchingPatternPtr pzOwnCross =
        pzDestination->GetModel()->ModifyHatchingPatternContainer().CreatePattern("cross");
    pzOwnCross->AddSubpattern(0.75, 2.0, 0.0, nullptr);

    KxmHatchingPatternMap mapPattern;
    MogMergeHatchingPatternContainer(pzSource, pzDestination, &mapPattern);
    ASSERT_EQ(mapPattern.size(), 2u);
    // Compared by pointer: an equal but newly made copy would not do, the map has to name the
    // destination's own cross.
    EXPECT_EQ(mapPattern[pzCross].Get(), pzOwnCross.Get());
    const KxmHatchingPatternPtr pzCopied = mapPattern[pzLines];
    ASSERT_FALSE(pzCopied.IsNull());
    EXPECT_TRUE(pzCopied->IsSamePattern(pzLines));
    // The destination began with two patterns, "other" and its own cross, and only the lines are
    // copied: 2 + 1 = 3. Copying the cross as well would give 4.
    EXPECT_EQ(pzDestination->GetModel()->GetHatchingPatternContainer().GetAllHatchingPattern(nullptr), 3);

    // An element of the source refers to its lines; afterwards to the copy.
    KxmComponentPtr pzPart = pzSource->GetModel()->CreateComponent(3);
    // The property starts out with the source's pattern, which is a key of mapPattern; the
    // overwrite can only exchange patterns it finds there.
    pzPart->SetProperty("$Hatch", KxmPropertyValue(pzLines));
    MogOverWriteHatchingPatternProperty(KxmSmartPtr<KxmObject>(pzPart), pzDestination->GetObjectFamily(), mapPattern);
    // Fetched after the overwrite, which removes the old property and sets a new one.
    const KxmPropertyValue* pValue = pzPart->GetProperty("$Hatch");
    // An ASSERT, because the next line dereferences the pointer.
    ASSERT_NE(pValue, nullptr);
    EXPECT_EQ(pValue->GetHatchingPattern().Get(), pzCopied.Get());
    EXPECT_EQ(pzPart->GetObjectFamily(), pzDestination->GetObjectFamily());
    // Back in its family for the session's teardown.
    pzPart->SetObjectFamilyForMoxInternalUse(pzSource->GetObjectFamily());
}

TEST(KxmModelMergeTest, AttachedFilesComeOverUnlessTheDestinationHasTheId)
{
    KxmModelSessionPtr pzSource = NewSession();
    KxmModelSessionPtr pzDestination = NewSession();
    Attach(pzSource, "a.txt", "source a");
    // The explicit length of 2 keeps the leading zero byte, at which a plain C string would end.
    // The file comes through whole only if its bytes are carried by count.
    Attach(pzSource, "b.txt", std::string("\0b", 2));
    Attach(pzDestination, "a.txt", "own a");
    MogMergeModelAttachedFile(pzSource, pzDestination);
    // The id was taken, so the source's bytes must not have replaced these.
    EXPECT_EQ(Attached(pzDestination, "a.txt"), "own a");
    EXPECT_EQ(Attached(pzDestination, "b.txt"), std::string("\0b", 2));
    // The source keeps its files.
    EXPECT_EQ(Attached(pzSource, "b.txt"), std::string("\0b", 2));
}

TEST(KxmModelMergeTest, CopyingReferencesChecksItsRepresentations)
{
    KxmModelSessionPtr pzSession = NewSession();
    KxmCompRepPtr pzRep = MogCreateObject<KxmCompRep>(pzSession->GetObjectFamily());
    // Left empty: the two failing calls stop at their assertions before using it, and the last
    // call has no alias to look up.
    KxmElementMap zMap;
    // The expected text is the asserted expression as spelled in the merge code, including the
    // space after the exclamation mark, so respacing that assertion means changing this string
    // too.
    EXPECT_TRUE(FailsWith([&] { MogCopyElementReferenceOfPointerElementProperty(KxmCompRepPtr(), pzRep, &zMap); },
                          "MogCopyElementReferenceOfPointerElementProperty", "! pzOriginalPointee.IsNull()"));
    // The original has to be valid here, because it is checked first and would otherwise fail in
    // place of the new one.
    EXPECT_TRUE(FailsWith([&] { MogCopyElementReferenceOfPointerElementProperty(pzRep, KxmCompRepPtr(), &zMap); },
                          "MogCopyElementReferenceOfPointerElementProperty", "! pzNewPointee.IsNull()"));
    // A representation without aliases copies nothing.
    MogCopyElementReferenceOfPointerElementProperty(pzRep, pzRep, &zMap);
}

} // namespace
} // namespace mox
