#include "mox_model/archive/MogPersistId.h"

#include "hdr/testing/FuzzSeed.h"
#include "mox_model/object/KxmObject.h"
#include "mox_model/object/KxmObjectHeader.h"
#include "mox_model/object/KxmSmartPtr.h"
#include "mox_model/object/KxmTestErrorStack.h"
#include "mox_utility/base/KxuException.h"

#include <boost/uuid/string_generator.hpp>
#include <gtest/gtest.h>

#include <cstdlib>
#include <fcntl.h>
#include <random>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace mox {
namespace {

TEST(MogPersistId, TextFormOfKnownBytes)
{
    std::vector<uint8_t> vucId(16);
    for (int i = 0; i < 16; ++i)
        vucId[i] = static_cast<uint8_t>(i);
    EXPECT_EQ("00010203-0405-0607-0809-0a0b0c0d0e0f", MogPersistIdFromBinary(vucId));

    const std::string strKnown = "f47ac10b-58cc-4372-a567-0e02b2c3d479";
    const std::vector<uint8_t> vucKnown = {0xf4, 0x7a, 0xc1, 0x0b, 0x58, 0xcc, 0x43, 0x72,
                                           0xa5, 0x67, 0x0e, 0x02, 0xb2, 0xc3, 0xd4, 0x79};
    EXPECT_EQ(vucKnown, MogPersistIdToBinary(strKnown));
    EXPECT_EQ(strKnown, MogPersistIdFromBinary(MogPersistIdToBinary(strKnown)));
    // The fuzzer's first byte 4 selects the text parser.
    QrvWriteFuzzSeed("runtime_class_tag", "uuid_text", std::string(1, '\x04') + strKnown);
}

TEST(MogPersistId, GeneratorFormsParseToTheSameBytes)
{
    const std::vector<uint8_t> vucExpected = MogPersistIdToBinary("f47ac10b-58cc-4372-a567-0e02b2c3d479");
    const char* const aacForm[] = {"F47AC10B-58CC-4372-A567-0E02B2C3D479", "{f47ac10b-58cc-4372-a567-0e02b2c3d479}",
                                   "f47ac10b58cc4372a5670e02b2c3d479"};
    for (const char* acForm : aacForm)
        EXPECT_EQ(vucExpected, MogPersistIdToBinary(acForm)) << acForm;
}

// Ids in the written form are read without the generator: the same bytes as
// the generator gives, for ids of every digit in both cases.
TEST(MogPersistId, WrittenFormsReadAsTheGeneratorReadsThem)
{
    std::mt19937 zRandom(7);
    const char* const acDigits = "0123456789abcdefABCDEF";
    for (int n = 0; n < 500; ++n) {
        std::string str(36, '-');
        for (size_t i = 0; i < str.size(); ++i) {
            if (i != 8 && i != 13 && i != 18 && i != 23)
                str[i] = acDigits[zRandom() % 22];
        }
        const boost::uuids::uuid zExpected = boost::uuids::string_generator()(str);
        EXPECT_EQ(std::vector<uint8_t>(zExpected.begin(), zExpected.end()), MogPersistIdToBinary(str)) << str;
    }
}

// Every byte value in the place of a digit, first and last place: read or
// refused just as the generator does.
TEST(MogPersistId, EveryByteInADigitPlaceReadsAsTheGeneratorReadsIt)
{
    const std::string strKnown = "f47ac10b-58cc-4372-a567-0e02b2c3d479";
    for (const size_t iPlace : {size_t(0), size_t(17), size_t(35)}) {
        for (int c = 0; c < 256; ++c) {
            std::string str = strKnown;
            str[iPlace] = static_cast<char>(c);
            bool bGeneratorReads = true;
            std::vector<uint8_t> vucExpected;
            try {
                const boost::uuids::uuid zId = boost::uuids::string_generator()(str);
                vucExpected.assign(zId.begin(), zId.end());
            } catch (const std::runtime_error&) {
                bGeneratorReads = false;
            }
            SCOPED_TRACE(testing::Message() << "place " << iPlace << " byte " << c);
            if (bGeneratorReads) {
                EXPECT_EQ(MogPersistIdToBinary(str), vucExpected);
            } else {
                KxmTestErrorStack zStack;
                EXPECT_THROW(MogPersistIdToBinary(str), KxuRuntimeError);
            }
        }
    }
}

TEST(MogPersistId, MalformedTextFailsWithTheParserText)
{
    const char* const aacBad[] = {"f47ac10b-58cc-4372-a567-0e02b2c3d47", "", "not a uuid at all",
                                  "f47ac10b-58cc-4372-a567-0e02b2c3d47g"};
    for (const char* acBad : aacBad) {
        KxmTestErrorStack zStack;
        EXPECT_THROW(MogPersistIdToBinary(acBad), KxuRuntimeError) << acBad;
        EXPECT_TRUE(zStack.Has("KxuRuntimeError", "invalid uuid string")) << acBad;
    }
    EXPECT_THROW(MogPersistIdFromBinary(std::vector<uint8_t>(15)), KxuRuntimeError);
}

TEST(MogPersistId, RandomIdsAreVersion4AndDistinct)
{
    uint8_t aucA[16];
    uint8_t aucB[16];
    MogGenerateRandomPersistId(aucA);
    MogGenerateRandomPersistId(aucB);
    EXPECT_EQ(0x40, aucA[6] & 0xF0);
    EXPECT_EQ(0x80, aucA[8] & 0xC0);
    EXPECT_NE(MogPersistIdFromBinary(aucA), MogPersistIdFromBinary(aucB));
    EXPECT_FALSE(MogIsNilPersistId(aucA));
    const uint8_t aucNil[16] = {};
    EXPECT_TRUE(MogIsNilPersistId(aucNil));
}

// The switch is read once at start-up, so each value needs a fresh process:
// the test binary runs itself with the variable set and a filter that picks
// the child check below.
bool st_ChildSeesDisabled(const char* acValue)
{
    const pid_t iPid = fork();
    if (iPid == 0) {
        if (acValue != nullptr)
            setenv("QRV_DISABLE_PERSIST_ID_IMPLEMENTATION", acValue, 1);
        else
            unsetenv("QRV_DISABLE_PERSIST_ID_IMPLEMENTATION");
        // The child runs the one check, whatever shard the parent is.
        unsetenv("GTEST_TOTAL_SHARDS");
        unsetenv("GTEST_SHARD_INDEX");
        setenv("QRV_H5_PERSIST_ID_CHILD", "1", 1);
        const int iNull = open("/dev/null", O_WRONLY);
        dup2(iNull, 1);
        dup2(iNull, 2);
        char acFilter[] = "--gtest_filter=MogPersistIdChild.ReportSwitch";
        char acSelf[] = "/proc/self/exe";
        char* aacArgv[] = {acSelf, acFilter, nullptr};
        execv("/proc/self/exe", aacArgv);
        _exit(127);
    }
    int iStatus = 0;
    waitpid(iPid, &iStatus, 0);
    EXPECT_TRUE(WIFEXITED(iStatus));
    // The child exits with 0 when disabled, 1 when enabled (as a failed test).
    return WEXITSTATUS(iStatus) == 0;
}

// Would carry an id; it is no element, so only a disabled run may make its header.
class TstPidHolder : public KxmObject {
    KXM_DECLARE_DYNCREATE(TstPidHolder)
public:
    bool CanHavePersistId() const override { return true; }
};
KXM_IMPLEMENT_DYNCREATE(TstPidHolder, KxmObject)

TEST(MogPersistIdChild, ReportSwitch)
{
    if (std::getenv("QRV_H5_PERSIST_ID_CHILD") == nullptr)
        GTEST_SKIP() << "runs in a child process";
    // A change now must not matter: the value was fixed at start-up.
    setenv("QRV_DISABLE_PERSIST_ID_IMPLEMENTATION", "0", 1);
    ASSERT_TRUE(MogIsPersistIdImplementationDisabled());
    // Disabled: plain headers only, and the id operations do nothing.
    KxmSmartPtr<TstPidHolder> pzHolder(new TstPidHolder);
    EXPECT_FALSE(pzHolder.GetObjectHeader()->IsExtended());
    EXPECT_EQ(nullptr, pzHolder.GetObjectHeader()->GetHeaderEx());
    EXPECT_EQ("", pzHolder->GetPersistId());
    bool bDuplicated = true;
    const std::vector<uint8_t> vucId(16, 1);
    pzHolder->SetPersistId(vucId.data(), &bDuplicated);
    EXPECT_FALSE(bDuplicated);
    EXPECT_EQ(nullptr, KxmObject::FromPersistId(nullptr, "01010101-0101-0101-0101-010101010101", bDuplicated));
}

TEST(MogPersistId, SwitchIsReadOnceFromTheEnvironment)
{
    struct Case {
        const char* acValue;
        bool bDisabled;
    };
    const Case aCase[] = {{"1", true}, {" 7", true}, {"+2x", true}, {"0", false},
                          {"-3", false}, {"yes", false}, {"", false}, {nullptr, false}};
    for (const Case& c : aCase)
        EXPECT_EQ(c.bDisabled, st_ChildSeesDisabled(c.acValue)) << (c.acValue ? c.acValue : "(unset)");
}

} // namespace
} // namespace mox
