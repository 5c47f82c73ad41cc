/*
 * Checks the folder listing and the copy on real files in a scratch directory, and the null file,
 * which accepts writes and still reads as empty. Refused null pointers are checked both as an
 * exception and by the text of the failed condition in the log.
 */
#include "mox_utility/file/MogFileUtil.h"

#include "mox_utility/base/KxuException.h"
#include "mox_utility/file/FileTestSupport.h"
#include "mox_utility/file/KxuMemFile.h"
#include "mox_utility/file/KxuNullFile.h"
#include "mox_utility/file/KxuStdioFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using filetest::LogCapture;
using filetest::ScratchDir;
using mox::KxuFile;

TEST(MogGetFileListInFolder, AppendsEveryEntryButTheDotNames)
{
    ScratchDir dir;
    filetest::WriteAll(dir.File("a.txt"), "a");
    filetest::WriteAll(dir.File(".hidden"), "h");
    std::filesystem::create_directory(dir.Path() / "sub");
    std::vector<std::string> vec = {"kept"};
    MogGetFileListInFolder(dir.Path().c_str(), &vec);
    ASSERT_EQ(4u, vec.size());
    EXPECT_EQ("kept", vec[0]);
    // The system's order is not fixed, so the new names are sorted; the first element stays out to
    // show that it kept its place.
    std::sort(vec.begin() + 1, vec.end());
    EXPECT_EQ(std::vector<std::string>({"kept", ".hidden", "a.txt", "sub"}), vec);

    MogGetFileListInFolder(dir.File("missing").c_str(), &vec);
    EXPECT_EQ(4u, vec.size());
    LogCapture log;
    EXPECT_THROW(MogGetFileListInFolder(dir.Path().c_str(), nullptr), KxuRuntimeError);
    EXPECT_TRUE(LogCapture::Raised("pvecFileList != NULL"));
}

TEST(MogCopyFile, CopiesFromTheCurrentPositionToTheEnd)
{
    ScratchDir dir;
    std::string str;
    // 3000 bytes that run through all byte values, zero included, and need more than one block.
    for (int i = 0; i < 3000; ++i)
        str += static_cast<char>(i * 7);
    mox::KxuMemFile source(1000, nullptr);
    source.OnWrite(str.data(), str.size());
    // The copy must start here and not rewind, so 2900 bytes are expected.
    source.OnSeek(100, KxuFile::FROM_BEGIN);
    {
        // The scope ends the destination before the file is read back.
        mox::KxuStdioFile destination(dir.File("copy.bin").c_str(), "wb");
        EXPECT_EQ(0, MogCopyFile(&source, &destination));
    }
    EXPECT_EQ(str.substr(100), filetest::ReadAll(dir.File("copy.bin")));

    mox::KxuNullFile sink;
    LogCapture log;
    EXPECT_THROW(MogCopyFile(nullptr, &sink), KxuRuntimeError);
    EXPECT_TRUE(LogCapture::Raised("pzSource != NULL"));
    EXPECT_THROW(MogCopyFile(&sink, nullptr), KxuRuntimeError);
    EXPECT_TRUE(LogCapture::Raised("pzDestination != NULL"));
    EXPECT_TRUE(LogCapture::Has("MogCopyFile", ""));
}

TEST(KxuNullFile, StaysEmptyWhateverHappens)
{
    mox::KxuNullFile file;
    file.OnWrite("abc", 3);
    // The position stays 0 instead of moving to the requested 10.
    EXPECT_EQ(0, file.OnSeek(10, KxuFile::FROM_BEGIN));
    char ac[4];
    EXPECT_EQ(0u, file.OnRead(ac, 4));
    file.OnFlush();
    EXPECT_EQ(0, file.OnGetPosition());
    EXPECT_EQ(0, file.OnGetLength());
    EXPECT_EQ(0, file.GetLengthBySeek());
    EXPECT_EQ(nullptr, file.OnGetDirectBuffer(true, 0, 1));
    EXPECT_EQ("", file.OnGetFilePath());
}
