#include "vuq_qox3/KelQox3XmlReader.h"

#include "mox_utility/base/KxuException.h"
#include "testing/ErrorLogScope.h"

#include <gtest/gtest.h>

namespace {

using namespace mox;

TEST(Qox3ReaderColors, RegisteredColorsAreFoundByNumber)
{
    // The registry only keeps the pointers; any distinct addresses will do.
    alignas(8) char acRed[8], acBlue[8];
    KxmMaterialColor* pzRed = reinterpret_cast<KxmMaterialColor*>(acRed);
    KxmMaterialColor* pzBlue = reinterpret_cast<KxmMaterialColor*>(acBlue);
    KelQox3XmlReader zReader;
    EXPECT_EQ(zReader.LookupColor(1), nullptr);
    zReader.RegisterColor(1, pzRed);
    zReader.RegisterColor(-4, pzBlue);
    EXPECT_EQ(zReader.LookupColor(1), pzRed);
    EXPECT_EQ(zReader.LookupColor(-4), pzBlue);
    EXPECT_EQ(zReader.LookupColor(2), nullptr);
    zReader.RegisterColor(1, pzBlue);
    EXPECT_EQ(zReader.LookupColor(1), pzBlue);

    QrvErrorLogScope zLog;
    EXPECT_THROW(zReader.RegisterColor(5, nullptr), KxuRuntimeError);
    EXPECT_TRUE(zLog.Raised("pzColor"));
    EXPECT_TRUE(zLog.HasName("KelQox3XmlReader::RegisterColor"));
    EXPECT_EQ(zReader.LookupColor(5), nullptr);
}

} // namespace
