// Holders of the XML parser platform: each initialised holder accounts for
// one initialisation, copies and assignments follow their source, and the
// platform goes down only when the last holder lets go.
#include "vuq_polygon/KelXmlParserInitializer.h"

#include <gtest/gtest.h>

#include <xercesc/util/PlatformUtils.hpp>

#include <memory>

namespace {

using vuq::KelXmlParserInitializer;

// The platform keeps its memory manager exactly while it is initialised.
bool PlatformUp()
{
    return xercesc::XMLPlatformUtils::fgMemoryManager != nullptr;
}

class XmlParserInitializerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (PlatformUp())
            GTEST_SKIP() << "another holder keeps the platform up";
    }
};

TEST_F(XmlParserInitializerTest, OneHolderAccountsForOneInitialisation)
{
    {
        KelXmlParserInitializer zHolder;
        EXPECT_TRUE(zHolder.IsInitialized());
        zHolder.Initialize();
        zHolder.Initialize();
        EXPECT_TRUE(PlatformUp());
        zHolder.Terminate();
        EXPECT_FALSE(zHolder.IsInitialized());
        EXPECT_FALSE(PlatformUp()) << "one terminate releases what three initialise calls took";
        zHolder.Terminate();
        zHolder.Initialize();
        EXPECT_TRUE(PlatformUp());
    }
    EXPECT_FALSE(PlatformUp()) << "the destructor terminates";
}

TEST_F(XmlParserInitializerTest, NestedHoldersKeepThePlatformUntilTheLastGoes)
{
    auto pzFirst = std::make_unique<KelXmlParserInitializer>();
    {
        KelXmlParserInitializer zSecond;
        zSecond.Terminate();
        zSecond.Initialize();
        pzFirst->Terminate();
        EXPECT_TRUE(PlatformUp());
        // A holder terminated by hand gives nothing back twice when destroyed.
        pzFirst.reset();
        EXPECT_TRUE(PlatformUp());
    }
    EXPECT_FALSE(PlatformUp());
}

TEST_F(XmlParserInitializerTest, CopiesAndAssignmentsFollowTheirSource)
{
    KelXmlParserInitializer zTerminated;
    zTerminated.Terminate();
    {
        KelXmlParserInitializer zHolder;
        const KelXmlParserInitializer zCopy(zHolder);
        EXPECT_TRUE(zCopy.IsInitialized());
        zHolder = zTerminated;
        EXPECT_FALSE(zHolder.IsInitialized());
        const KelXmlParserInitializer zCopyOfTerminated(zHolder);
        EXPECT_FALSE(zCopyOfTerminated.IsInitialized()) << "assigned from a terminated one: holds nothing";
        EXPECT_TRUE(PlatformUp()) << "the first copy still holds its own";
        zHolder = zCopy;
        EXPECT_TRUE(zHolder.IsInitialized());
        const KelXmlParserInitializer& zSame = zHolder;
        zHolder = zSame;
        EXPECT_TRUE(zHolder.IsInitialized());
    }
    EXPECT_FALSE(PlatformUp());
}

} // namespace
