// A whole model through the binary archive: written, read into a fresh
// session and written again it gives the same bytes; cut or damaged bytes end
// in an exception.
#include "mox_model/archive/KxmArchive.h"
#include "mox_model/archive/KxmArchiveMapper.h"
#include "mox_model/archive/MogCreateObject.h"
#include "mox_model/object/KxmAttribute.h"
#include "mox_model/object/KxmComponent.h"
#include "mox_model/object/KxmModelSession.h"
#include "mox_model/object/KxmOccurrence.h"
#include "mox_model/polygon/KxmDefaultPolygonSet.h"
#include "mox_model/polygon/KxmPolygonFace.h"
#include "mox_model/rep/KxmCompRep.h"
#include "mox_model/rep/KxmCompRepScope.h"
#include "mox_model/rep/KxmModel.h"
#include "mox_model/rep/KxmOccTree.h"
#include "mox_model/rep/KxmOccTreeScope.h"
#include "mox_model/rep/KxmPolygonVolume.h"
#include "mox_model/scope/KxmComponentScope.h"
#include "mox_model/scope/KxmElementAlias.h"
#include "mox_model/scope/KxmMaterialColor.h"
#include "mox_model/scope/KxmOccInst.h"
#include "mox_model/scope/KxmRuntimeClassTable.h"
#include "mox_utility/base/KxuException.h"
#include "mox_utility/file/KxuMemFile.h"

#include "hdr/testing/FuzzSeed.h"
#include "hdr/testing/SessionArchive.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace mox {
namespace {

using Bytes = std::vector<uint8_t>;

// Every model component and part gets a name, so that the read model can be
// told apart by its properties.
const char* const s_acName = "$Name";

class KxmModelArchiveTest : public ::testing::Test {
protected:
    static KxmModelSessionPtr NewSession() { return QrvNewMoxSession(); }

    // The model component with its tree, a part with a polygon representation
    // (two faces), its tree shown twice under the model's root, an attribute,
    // aliases, colours and a relation code of the session.
    void SetUp() override
    {
        m_pzSession = NewSession();
        KxmSmartPtr<KxmModel> pzModel = m_pzSession->GetModel();
        KxmComponentPtr pzModelComp = pzModel->GetModelComponentForVuqInternalUse();
        pzModelComp->SetTextProperty(s_acName, "assembly");

        KxmComponentPtr pzPart = pzModel->CreateComponent(3);
        pzPart->SetTextProperty(s_acName, "bracket");
        KxmCompRepPtr pzRep = MogCreateObject<KxmCompRep>(m_pzSession->GetObjectFamily());
        pzPart->GetComponentScope()->AddRepresentation(pzRep);
        KxmPolygonVolumePtr pzVolume = MogCreatePolygonVolume(pzRep);
        KxmDefaultPolygonSet* pSet = pzVolume->InitializePolygonSetByDefaultPolygonSet(2, 2);
        pSet->AddVertex({0, 0, 0});
        pSet->AddVertex({1, 0, 0});
        pSet->AddVertex({1, 1, 0});
        pSet->AddVertex({0, 1, 0});
        const int64_t a1[] = {1, 2, 3};
        const int64_t a2[] = {1, 3, 4};
        pSet->AddPolygon(3, a1, nullptr, nullptr);
        pSet->AddPolygon(3, a2, nullptr, nullptr);
        pSet->AddPolygonGroup(std::vector<int64_t>{1});
        pSet->AddPolygonGroup(std::vector<int64_t>{2});
        pzVolume->CreateFace(1);
        KxmPolygonFacePtr pzFace = pzVolume->CreateFace(2);
        // The session's colours travel with the model contents.
        m_pzSession->GetMaterialColorInstanceForRGB(1.0, 0.0, 0.0);
        m_pzSession->GetMaterialColorInstanceForRGBA(0.0, 0.0, 1.0, 0.5);
        pzFace->SetTextProperty(s_acName, "top");
        // An alias whose index needs more than 32 bits.
        pzFace->SetSavedAliasIndexForMoxInternalUse(0x100000003ll);
        m_uFaceAlias = pzFace->PrepareAliasIndex();

        // A second, empty form of the part, declared equal to the first.
        KxmCompRepPtr pzOutline = MogCreateObject<KxmCompRep>(m_pzSession->GetObjectFamily());
        pzPart->GetComponentScope()->AddRepresentation(pzOutline);
        pzRep->AddEqualCompRep(pzOutline);

        KxmOccTreePtr pzPartTree = pzPart->CreateOccTree(pzRep);
        pzModel->AttachOccTree(pzPartTree);
        KxmOccurrencePtr pzRoot = pzModel->GetCurrentOccTree()->GetRootOccurrence();
        KxmOccInstPtr pzSecond = pzRoot->AddChildOccurrenceFromOccTree(pzPartTree);
        const double adShift[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 5, 0, 0, 1};
        pzSecond->SetTransformationProperty("$Xform", adShift);

        KxmSmartPtr<KxmAttribute> pzAttribute = pzModelComp->CreateAttribute();
        pzAttribute->SetIntegerProperty("$Count", 2);
        const int32_t iCode = pzModelComp->PrepareGruhMeaningCode("$ConnectArchiveTest");
        EXPECT_NE(pzModelComp->AddGruhPair(KxmSmartPtr<KxmElement>(pzPart), iCode, 0, false), nullptr);
    }
    void TearDown() override { m_pzSession.Reset(); }

    // The archive's first top object carries the session's model contents.
    static Bytes Write(const KxmModelSessionPtr& pzSession, bool bCompact)
    {
        return QrvWriteSessionArchive(pzSession, bCompact);
    }
    static void Read(const KxmModelSessionPtr& pzSession, const Bytes& v) { QrvReadSessionArchive(pzSession, v); }

    static std::string NameOf(const KxmSmartPtr<KxmElement>& pzElement)
    {
        std::string str;
        pzElement->GetTextProperty(s_acName, &str);
        return str;
    }

    KxmModelSessionPtr m_pzSession;
    uint64_t m_uFaceAlias = 0;
};

TEST_F(KxmModelArchiveTest, AWholeModelReadsBackAndWritesTheSameBytes)
{
    for (bool bCompact : {true, false}) {
        SCOPED_TRACE(bCompact ? "compact" : "full width");
        const Bytes v = Write(m_pzSession, bCompact);
        QrvWriteFuzzSeed("archive_objects", bCompact ? "whole_model_compact" : "whole_model_full", 0, v.data(),
                         v.size());

        KxmModelSessionPtr pzRead = NewSession();
        Read(pzRead, v);
        EXPECT_EQ(Write(pzRead, bCompact), v);

        // The structure, checked by hand.
        KxmSmartPtr<KxmModel> pzModel = pzRead->GetModel();
        ASSERT_EQ(pzModel->GetComponentCount(), 2u);
        EXPECT_EQ(pzModel->GetLastComponentIdForMoxInternalUse(), 1);
        KxmComponentPtr pzModelComp = pzModel->LookupComponentByID(0);
        ASSERT_FALSE(pzModelComp.IsNull());
        EXPECT_EQ(NameOf(KxmSmartPtr<KxmElement>(pzModelComp)), "assembly");
        KxmComponentPtr pzPart = pzModel->LookupComponentByID(1);
        ASSERT_FALSE(pzPart.IsNull());
        EXPECT_EQ(pzPart->GetType(), 3);
        EXPECT_EQ(NameOf(KxmSmartPtr<KxmElement>(pzPart)), "bracket");
        EXPECT_EQ(pzModelComp->GetFirstAttribute()->GetElementId(), 1);
        // The relation between the two components, under its key's code.
        ASSERT_NE(pzModelComp->GetGenericRUHListPointer(), nullptr);

        // Both instances of the part's tree hang under the model's root, and
        // the attach data were rebuilt for the tree.
        std::vector<KxmSmartPtr<KxmOccTree>> vecTrees;
        EXPECT_EQ(pzModel->CollectTopComponentOccTree(&vecTrees), 2);
        ASSERT_EQ(vecTrees.size(), 2u);
        EXPECT_EQ(vecTrees[0], pzPart->GetCurrentOccTree());
        EXPECT_FALSE(pzModel->GetModelTopOccInstFor(vecTrees[0]).IsNull());

        // The part's representation with its volume, faces, colours and alias.
        KxmCompRepPtr pzRep = pzPart->GetFirstCompRep();
        ASSERT_FALSE(pzRep.IsNull());
        EXPECT_EQ(pzRep->GetUsingOccurrenceRUHForMoxInternalUse().GetSize(), 1u);
        std::vector<KxmCompRepPtr> vecEqual;
        pzRep->GetAllEqualCompRep(&vecEqual);
        ASSERT_EQ(vecEqual.size(), 1u);
        EXPECT_NE(vecEqual[0], pzRep);
        EXPECT_EQ(vecEqual[0]->GetOwnerComponent(), pzPart);
        KxmCompRepScopePtr pzScope = pzRep->GetCompRepScope();
        ASSERT_EQ(pzScope->GetChildElementList().GetSize(), 1u);
        KxmPolygonVolumePtr pzVolume;
        ASSERT_TRUE(KxmSmartPtr<KxmObject>(pzScope->GetChildElementList().CollectMembers()[0]).DynamicCast(pzVolume));
        const std::vector<KxmPolygonFacePtr> vecFaces = pzVolume->CollectFaces();
        ASSERT_EQ(vecFaces.size(), 2u);
        EXPECT_EQ(vecFaces[1]->GetPolygonGroupIndex(), 2u);
        EXPECT_EQ(NameOf(KxmSmartPtr<KxmElement>(vecFaces[1])), "top");
        EXPECT_EQ(pzRead->GetAllMaterialColorInstance(nullptr), 2u);
        ASSERT_FALSE(vecFaces[1]->GetAliasLinkForMoxInternalUse().GetPair().IsNull());
        EXPECT_EQ(vecFaces[1]->GetAliasLinkForMoxInternalUse().GetPair()->GetAliasIndex(), m_uFaceAlias);
        EXPECT_GT(m_uFaceAlias, 0xFFFFFFFFull);
    }
}

TEST_F(KxmModelArchiveTest, CutOrDamagedArchivesEndInAnException)
{
    const Bytes v = Write(m_pzSession, true);
    ASSERT_GT(v.size(), 64u);
    // Every cut before the end is refused; steps keep the run short.
    const size_t nStep = v.size() / 97 + 1;
    for (size_t n = 0; n < v.size(); n += nStep) {
        const Bytes vCut(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(n));
        KxmModelSessionPtr pzRead = NewSession();
        EXPECT_THROW(Read(pzRead, vCut), KxuException) << "cut at " << n;
    }
    // A damaged byte may still read as some model, but never crashes, and a
    // count blown up to its largest value is refused before it sizes anything.
    // What is read can be written again.
    for (size_t i = 0; i < v.size(); i += nStep) {
        for (uint8_t by : {uint8_t(0x00), uint8_t(0xFF), uint8_t(v[i] ^ 0x5A)}) {
            Bytes vBad = v;
            vBad[i] = by;
            KxmModelSessionPtr pzRead = NewSession();
            bool bRead = false;
            try {
                Read(pzRead, vBad);
                bRead = true;
            } catch (const KxuException&) {
            }
            if (bRead) {
                EXPECT_NO_THROW(Write(pzRead, true)) << "byte " << i << " made " << int(by);
            }
        }
    }
}

// The type of a property turned into that of an element reference, which no
// archive can hold: the model is refused rather than read as one that cannot
// be written again.
TEST_F(KxmModelArchiveTest, APropertyTypedAsAnElementReferenceIsRefused)
{
    for (bool bCompact : {true, false}) {
        SCOPED_TRACE(bCompact ? "compact" : "full width");
        Bytes v = Write(m_pzSession, bCompact);
        // The instance's transformation: its key, then its type.
        const std::string strKey = "$Xform";
        const auto it = std::search(v.begin(), v.end(), strKey.begin(), strKey.end());
        ASSERT_NE(it, v.end());
        const size_t iType = static_cast<size_t>(it - v.begin()) + strKey.size();
        ASSERT_EQ(6, v[iType]);
        v[iType] = 5;
        KxmModelSessionPtr pzRead = NewSession();
        EXPECT_THROW(Read(pzRead, v), KxuException);
    }
}

} // namespace
} // namespace mox
