// Setters of assemblies and instances, read back through the getters and
// through the format-3 elements they are paired with.
#include "vuq_access/element_access/body_model/ax_SetInstanceData.h"

#include "vuq_access/model_data/ax_AssemblyTestSupport.h"
#include "vuq_access/model_data/ax_GetInstanceData.h"
#include "vuq_access/element_access/body_model/ax_SetAssemblyData.h"

#include "hdr/testing/ErrorLogScope.h"
#include "mox_model/object/KxmComponent.h"
#include "mox_model/object/KxmPropertyKey.h"
#include "mox_model/scope/KxmMaterialColor.h"
#include "mox_model/scope/KxmOccInst.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using mox::KxmSmartPtr;

// Every test takes a fresh instance or assembly from the fixture, writes to it through the setters
// and compares what comes back. Where a pair is involved, the properties of both elements are read
// directly, because a getter alone does not show which of the two holds a value. Several tests
// undo the pairing before reading, so that the answer has to come from the instance itself.
// Refused calls come last in a test, under a QrvErrorLogScope that lets some of them check the
// logged text as well as the result code.
class InstanceSetterTest : public axtest::AssemblyFixture {
protected:
    static int32_t Disp(AX_ELEMENT* pzInstance, int iIndex)
    {
        // No test writes -99, so a getter that reports success without filling in the value still
        // fails the comparison.
        int32_t iValue = -99;
        EXPECT_EQ(0, ax_GetInstanceDispAttr(pzInstance, iIndex, &iValue)) << iIndex;
        return iValue;
    }
    static int32_t Integer(const KxmSmartPtr<mox::KxmElement>& pzElement, const mox::KxmPropertyKey& key)
    {
        int32_t iValue = -99;
        // A missing property comes back as -99, which lets a test assert that something was not
        // written.
        return pzElement->GetIntegerProperty(key, &iValue) ? iValue : -99;
    }
    // Builds the key of one element of "$Dummy". It takes an index the setters refuse as well, so
    // that a test can look for a stray element 2.
    static mox::KxmPropertyKey DummyKey(int i) { return mox::KxmPropertyKey("$Dummy").GetArrayElementKey(i); }
};

TEST_F(InstanceSetterTest, DisplayValuesReachTheInstanceAndItsPair)
{
    AX_ELEMENT* pzInstance = NewInstance();
    struct Case {
        int iIndex;
        int iValue;
    };
    // None of these values equals the default that the copying test expects for its index (0, 1,
    // 1, 0, -1 for 0 to 4), so a setter without effect would show. The colour id 105 is written
    // before the transparency 40.
    const Case aCase[] = {{0, 12}, {1, 0}, {2, 0}, {4, 105}, {3, 40}};
    for (const Case& c : aCase)
        ASSERT_EQ(0, ax_SetInstanceDispAttr(pzInstance, c.iIndex, c.iValue)) << c.iIndex;
    // Reading starts only after the last write, so colour id 105 must have survived the later
    // write of transparency 40.
    for (const Case& c : aCase)
        EXPECT_EQ(c.iValue, Disp(pzInstance, c.iIndex)) << c.iIndex;

    // Paired: the integers go to the pair as well, the colour pair too, and
    // setting one half keeps the other.
    const KxmSmartPtr<mox::KxmOccInst> pzOccInst = Make<mox::KxmOccInst>();
    ASSERT_EQ(0, ax_SetInstanceQox3OccInst(pzInstance, pzOccInst));
    // The instance still holds layer 12 from the unpaired part, so 33 on both elements proves that
    // this one call reached both.
    ASSERT_EQ(0, ax_SetInstanceDispAttr(pzInstance, 0, 33));
    EXPECT_EQ(33, Integer(AsmInstOf(pzInstance), "$Layer"));
    EXPECT_EQ(33, Integer(pzOccInst, "$Layer"));
    // RGB colour ids (100 + r * 10201 + g * 101 + b in whole percent) come
    // back as they are.
    const int iMagenta = 100 + 100 * 10201 + 100;
    // With r = 100, g = 0 and b = 100 the id is 100 + 1020100 + 0 + 100 = 1020300.
    ASSERT_EQ(0, ax_SetInstanceDispAttr(pzInstance, 4, iMagenta));
    ASSERT_EQ(0, ax_SetInstanceDispAttr(pzInstance, 3, 25));
    EXPECT_EQ(iMagenta, Disp(pzInstance, 4));
    EXPECT_EQ(25, Disp(pzInstance, 3));
    // From here on the pair can no longer supply the colour, so the two reads below show what was
    // stored on the instance.
    ASSERT_EQ(0, ax_SetInstanceQox3OccInst(pzInstance, nullptr));
    EXPECT_EQ(iMagenta, Disp(pzInstance, 4)) << "the instance itself holds the colour as well";
    EXPECT_EQ(25, Disp(pzInstance, 3));

    QrvErrorLogScope log;
    EXPECT_EQ(2, ax_SetInstanceDispAttr(pzInstance, 8, 1));
    EXPECT_TRUE(log.Has("ax_SetInstanceDispAttr", "Invalid index"));
    // A negative index gets the same code as one above 7, not the 99 of the indices 5 to 7.
    EXPECT_EQ(2, ax_SetInstanceDispAttr(pzInstance, -1, 1));
    EXPECT_EQ(99, ax_SetInstanceDispAttr(pzInstance, 5, 1));
    EXPECT_TRUE(log.Has("ax_SetInstanceDispAttr", "iIndex <= (4)"));
    EXPECT_EQ(1, ax_SetInstanceDispAttr(nullptr, 0, 1));
}

TEST_F(InstanceSetterTest, SpareIntegersOfInstancesAndAssemblies)
{
    AX_ELEMENT* pzInstance = NewInstance();
    const KxmSmartPtr<mox::KxmOccInst> pzOccInst = Make<mox::KxmOccInst>();
    ASSERT_EQ(0, ax_SetInstanceQox3OccInst(pzInstance, pzOccInst));
    ASSERT_EQ(0, ax_SetInstanceDummy(pzInstance, 1, 41));
    // The setter has to be checked on both elements separately: the getter below would be
    // satisfied by one correct copy.
    EXPECT_EQ(41, Integer(AsmInstOf(pzInstance), DummyKey(1)));
    EXPECT_EQ(41, Integer(pzOccInst, DummyKey(1)));
    int32_t iValue = 0;
    ASSERT_EQ(0, ax_GetInstanceDummy(pzInstance, 1, &iValue));
    EXPECT_EQ(41, iValue);

    _AX_ASSEMBLY* pzAssembly = MakeAssembly();
    ASSERT_EQ(0, ax_SetAssemblyDummy(pzAssembly, 0, -5));
    ASSERT_EQ(0, ax_GetAssemblyDummy(pzAssembly, 0, &iValue));
    EXPECT_EQ(-5, iValue);

    // Index 2 changes nothing.
    QrvErrorLogScope log;
    EXPECT_EQ(2, ax_SetInstanceDummy(pzInstance, 2, 9));
    EXPECT_TRUE(log.Has("ax_SetInstanceDummy", "Index is out of range"));
    // Here -99 means that element 2 does not exist on the instance, so the refusal came before any
    // write.
    EXPECT_EQ(-99, Integer(AsmInstOf(pzInstance), DummyKey(2)));
    EXPECT_EQ(2, ax_SetAssemblyDummy(pzAssembly, 2, 9));
    mox::KxmSmartPtr<mox::KxmComponent> pzComp;
    // For the assembly the component is asked directly, since a stray element 2 would have to be
    // looked for there.
    ASSERT_EQ(0, ax_GetAssemblyQox3Component(pzAssembly, &pzComp));
    EXPECT_EQ(-99, Integer(pzComp, DummyKey(2)));
    EXPECT_EQ(1, ax_SetAssemblyDummy(nullptr, 0, 1));
    EXPECT_EQ(1, ax_SetInstanceDummy(nullptr, 0, 1));
    ax_SetInstanceQox3OccInst(pzInstance, nullptr);
}

TEST_F(InstanceSetterTest, DefaultNamesCountOnPerKind)
{
    _AX_ASSEMBLY* pzAssembly = MakeAssembly();
    AX_ELEMENT* pzInstance = NewInstance();
    // The name is read anew at each call, so the same lambda serves before and after a renaming.
    auto fnAssemblyName = [&] {
        char acName[80] = "";
        EXPECT_EQ(0, ax_GetAssemblyName(pzAssembly, acName));
        return std::string(acName);
    };
    auto fnInstanceName = [&] {
        char acName[80] = "";
        EXPECT_EQ(0, ax_GetInstanceName(pzInstance, acName));
        return std::string(acName);
    };
    ASSERT_EQ(0, ax_SetAssemblyName(pzAssembly, nullptr));
    const std::string strFirst = fnAssemblyName();
    // rfind with position 0 can match only at the start, so the result 0 means that the name
    // begins with "Assm".
    ASSERT_EQ(0, strFirst.rfind("Assm", 0)) << strFirst;
    // The counter belongs to the process, so the first number depends on what ran earlier. The
    // test takes it as its base: after "Assm7" it expects "Assm8".
    const long lFirst = std::stol(strFirst.substr(4));
    EXPECT_GE(lFirst, 1);
    ASSERT_EQ(0, ax_SetInstanceName(pzInstance, nullptr));
    const std::string strInst = fnInstanceName();
    ASSERT_EQ(0, strInst.rfind("Inst", 0)) << strInst;
    // An instance was given a default name in between. With one counter for both kinds this name
    // would end in lFirst + 2.
    ASSERT_EQ(0, ax_SetAssemblyName(pzAssembly, nullptr));
    EXPECT_EQ("Assm" + std::to_string(lFirst + 1), fnAssemblyName()) << "instances do not use up numbers";
    ASSERT_EQ(0, ax_SetInstanceName(pzInstance, nullptr));
    EXPECT_EQ("Inst" + std::to_string(std::stol(strInst.substr(4)) + 1), fnInstanceName());

    ASSERT_EQ(0, ax_SetAssemblyName(pzAssembly, "frame"));
    EXPECT_EQ("frame", fnAssemblyName());
    ASSERT_EQ(0, ax_SetInstanceName(pzInstance, "left"));
    EXPECT_EQ("left", fnInstanceName());
    QrvErrorLogScope log;
    EXPECT_EQ(1, ax_SetAssemblyName(nullptr, "x"));
    // The two kinds answer a null handle differently: 1 for the assembly, 99 with a raised
    // condition for the instance, hence Raised instead of Has.
    EXPECT_EQ(99, ax_SetInstanceName(nullptr, "x"));
    EXPECT_TRUE(log.Raised("pzInstance != 0"));
}

TEST_F(InstanceSetterTest, MatricesStoredAsGivenTransposedAndScaled)
{
    AX_ELEMENT* pzInstance = NewInstance();
    // A block without symmetry, so that a transposition shows.
    const double adGiven[16] = {1, 2, 3, 10, 4, 5, 6, 20, 7, 8, 9, 30, 0, 0, 0, 1};
    // Only the 3x3 block is mirrored: the 2 at index 1 changes places with the 4 at index 4, while
    // 10, 20, 30 and the last row stay where they are.
    const double adTransposed[16] = {1, 4, 7, 10, 2, 5, 8, 20, 3, 6, 9, 30, 0, 0, 0, 1};
    double ad[16];
    ASSERT_EQ(0, ax_SetInstanceMatrix44(pzInstance, adGiven));
    ASSERT_EQ(0, ax_GetInstanceMatrix44(pzInstance, ad));
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(adGiven[i], ad[i]) << i;
    // Written through the transposing setter but read through the getter that does not transpose,
    // so the stored form itself is compared.
    ASSERT_EQ(0, ax_SetInstanceMatrix(pzInstance, adGiven));
    ASSERT_EQ(0, ax_GetInstanceMatrix44(pzInstance, ad));
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(adTransposed[i], ad[i]) << i;

    // The previous step left the transposed matrix stored, so the given one is written again
    // before scaling.
    ASSERT_EQ(0, ax_SetInstanceMatrix44(pzInstance, adGiven));
    ASSERT_EQ(0, ax_ScaleInstance(pzInstance, 2.0));
    ASSERT_EQ(0, ax_GetInstanceMatrix44(pzInstance, ad));
    for (int i = 0; i < 16; ++i) {
        // True for indices 0 to 2, 4 to 6 and 8 to 10. With factor 2 the 5 at index 5 becomes 10,
        // while the 10 at index 3 stays 10. Doubling is exact in binary floating point, so plain
        // equality is enough.
        const bool bBlock = i < 12 && i % 4 < 3;
        EXPECT_EQ(bBlock ? 2 * adGiven[i] : adGiven[i], ad[i]) << i;
    }

    // Paired: the pair's original receives the matrix too.
    const KxmSmartPtr<mox::KxmOccInst> pzOccInst = Make<mox::KxmOccInst>();
    ASSERT_EQ(0, ax_SetInstanceQox3OccInst(pzInstance, pzOccInst));
    // Transposing the transposed matrix gives adGiven again, which is therefore what the pair must
    // hold.
    ASSERT_EQ(0, ax_SetInstanceMatrix(pzInstance, adTransposed));
    ASSERT_TRUE(pzOccInst->GetTransformationProperty("$Xform", ad));
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(adGiven[i], ad[i]) << i;
    ax_SetInstanceQox3OccInst(pzInstance, nullptr);

    QrvErrorLogScope log;
    EXPECT_EQ(2, ax_SetInstanceMatrix(pzInstance, nullptr));
    EXPECT_EQ(1, ax_SetInstanceMatrix(nullptr, adGiven));
    EXPECT_EQ(1, ax_ScaleInstance(nullptr, 2.0));
}

TEST_F(InstanceSetterTest, CopyingAnOccurrenceInstance)
{
    AX_ELEMENT* pzInstance = NewInstance();
    // Layer 9 and colour id 205 are leftovers that the copy from a bare occurrence instance has to
    // replace by the defaults.
    ASSERT_EQ(0, ax_SetInstanceDispAttr(pzInstance, 0, 9));
    ASSERT_EQ(0, ax_SetInstanceDispAttr(pzInstance, 4, 205));

    // Without any display data: the defaults, and paired afterwards.
    const KxmSmartPtr<mox::KxmOccInst> pzBare = Make<mox::KxmOccInst>();
    ASSERT_EQ(0, ax_SetInstanceDataByQox3OccInst(pzInstance, pzBare));
    KxmSmartPtr<mox::KxmOccInst> pzPair;
    ASSERT_EQ(0, ax_GetInstanceQox3OccInst(pzInstance, &pzPair));
    EXPECT_EQ(pzBare.Get(), pzPair.Get());
    ASSERT_EQ(0, ax_SetInstanceQox3OccInst(pzInstance, nullptr));
    // In index order: layer 0, display 1, pick 1, transparency 0 and colour id -1, the last two
    // being what the getter reports without a colour.
    const int32_t aiDefault[5] = {0, 1, 1, 0, -1};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(aiDefault[i], Disp(pzInstance, i)) << i;

    const KxmSmartPtr<mox::KxmOccInst> pzFull = Make<mox::KxmOccInst>();
    pzFull->SetTextProperty("$Name", "bolt");
    pzFull->SetIntegerProperty("$Layer", 4);
    // "$Display" is not set on this occurrence instance, so the copy has to supply the default 1
    // next to the copied layer and pick.
    pzFull->SetIntegerProperty("$Pick", 0);
    // The block is not symmetric (1 at index 1, -1 at index 4), so a copy that transposed it would
    // fail.
    const double adMatrix[16] = {0, 1, 0, 0, -1, 0, 0, 0, 0, 0, 1, 0, 5, 6, 7, 1};
    pzFull->SetTransformationProperty("$Xform", adMatrix);
    AX_MATERIAL_COLOR zColor{};
    ASSERT_EQ(0, ax_ConvertQox2ColorIdToMaterialColor(205, 30, &zColor));
    ASSERT_EQ(0, ax_SetInstanceMaterialColor(pzInstance, zColor));
    pzFull->SetMaterialColorProperty("$Color", AsmInstOf(pzInstance)->GetModelSessionPointer()->GetMaterialColorInstanceFor(zColor));
    // The instance loses its own colour before the copy, so id 205 and transparency 30 can
    // afterwards have come only from pzFull.
    ASSERT_EQ(0, ax_RemoveInstanceMaterialColor(pzInstance));
    ASSERT_EQ(0, ax_SetInstanceDataByQox3OccInst(pzInstance, pzFull));
    ASSERT_EQ(0, ax_SetInstanceQox3OccInst(pzInstance, nullptr));
    char acName[80] = "";
    ASSERT_EQ(0, ax_GetInstanceName(pzInstance, acName));
    EXPECT_STREQ("bolt", acName);
    const int32_t aiCopied[5] = {4, 1, 0, 30, 205};
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(aiCopied[i], Disp(pzInstance, i)) << i;
    double ad[16];
    ASSERT_EQ(0, ax_GetInstanceMatrix44(pzInstance, ad));
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(adMatrix[i], ad[i]) << i;

    // A null occurrence instance leaves the instance unpaired.
    ASSERT_EQ(0, ax_SetInstanceQox3OccInst(pzInstance, pzFull));
    // The instance was paired with pzFull just before, so the null has a real pairing to undo, and
    // that counts as success.
    ASSERT_EQ(0, ax_SetInstanceDataByQox3OccInst(pzInstance, nullptr));
    // pzPair still holds pzBare from the first look-up, so a null here also shows that the getter
    // overwrites its output when there is no pair.
    ASSERT_EQ(0, ax_GetInstanceQox3OccInst(pzInstance, &pzPair));
    EXPECT_TRUE(pzPair.IsNull());
}

TEST_F(InstanceSetterTest, MaterialColourOnTheInstanceAndItsPair)
{
    AX_ELEMENT* pzInstance = NewInstance();
    const KxmSmartPtr<mox::KxmOccInst> pzOccInst = Make<mox::KxmOccInst>();
    ASSERT_EQ(0, ax_SetInstanceQox3OccInst(pzInstance, pzOccInst));
    AX_MATERIAL_COLOR zColor{};
    zColor.nType = mox::MATERIAL_COLOR_RGBA;
    zColor.adValue[0] = 0.25;
    zColor.adValue[1] = 0.5;
    zColor.adValue[2] = 1.0;
    // This is the component compared below; it differs from the other three, so a mix-up of
    // positions would show.
    zColor.adValue[3] = 0.75;
    ASSERT_EQ(0, ax_SetInstanceMaterialColor(pzInstance, zColor));
    for (const KxmSmartPtr<mox::KxmElement>& pzElement :
         {KxmSmartPtr<mox::KxmElement>(AsmInstOf(pzInstance)), KxmSmartPtr<mox::KxmElement>(pzOccInst)}) {
        mox::KxmMaterialColor* pzShared = nullptr;
        ASSERT_TRUE(pzElement->GetMaterialColorProperty("$Color", &pzShared));
        EXPECT_EQ(0.75, pzShared->GetValue().adValue[3]);
    }
    ASSERT_EQ(0, ax_RemoveInstanceMaterialColor(pzInstance));
    // Starting from 1 shows that the getter itself writes the 0. A missing colour is no error: the
    // call still returns 0.
    int bOk = 1;
    ASSERT_EQ(0, ax_GetInstanceMaterialColor(pzInstance, &zColor, &bOk));
    EXPECT_EQ(0, bOk);
    // The colour was looked up once while paired and is looked up again unpaired, so it must be
    // gone from the instance itself.
    ASSERT_EQ(0, ax_SetInstanceQox3OccInst(pzInstance, nullptr));
    ASSERT_EQ(0, ax_GetInstanceMaterialColor(pzInstance, &zColor, &bOk));
    EXPECT_EQ(0, bOk);
    QrvErrorLogScope log;
    EXPECT_EQ(99, ax_RemoveInstanceMaterialColor(nullptr));
    EXPECT_TRUE(log.Has("ax_RemoveInstanceMaterialColor", "NULL pointer"));
}

TEST_F(InstanceSetterTest, AssemblyPairedWithAnOccurrence)
{
    _AX_ASSEMBLY* pzAssembly = MakeAssembly();
    // The tree comes from a second assembly, so the occurrence found later is there because of the
    // setter call and not because pzAssembly brought it along.
    const KxmSmartPtr<mox::KxmOccTree> pzTree = TreeOf(MakeAssembly());
    ASSERT_EQ(0, ax_SetAssemblyQox3Occurrence(pzAssembly, pzTree->GetRootOccurrence()));
    KxmSmartPtr<mox::KxmOccurrence> pzOcc;
    ASSERT_EQ(0, ax_GetAssemblyQox3Occurrence(pzAssembly, &pzOcc));
    EXPECT_EQ(pzTree->GetRootOccurrence().Get(), pzOcc.Get());
    QrvErrorLogScope log;
    EXPECT_EQ(99, ax_SetAssemblyQox3Occurrence(nullptr, pzOcc));
    EXPECT_TRUE(log.Raised("pzAssembly != 0"));
}

} // namespace
