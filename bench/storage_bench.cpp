// Record containers and the archive stream: adding, reading back and
// removing stored files, and writing and reading primitive records.
#include "mox_model/archive/KxmArchive.h"
#include "mox_utility/file/KxuMemFile.h"
#include "mox_utility/storage/KxuFastFileContainer.h"
#include "mox_utility/storage/SingleFileFileContainer.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// Stores the bytes through a temporary memory file, because AddFile takes a file as its source;
// the rewind makes the copy start at the first byte. The id returned is the one OpenFileToRead and
// RemoveFile take later.
uint64_t AddBytes(mox::KxuFileContainer& zContainer, const std::vector<unsigned char>& ab)
{
    mox::KxuMemFile zSource(4096, nullptr);
    zSource.OnWrite(ab.data(), ab.size());
    zSource.OnSeek(0, 0);
    return zContainer.AddFile(&zSource);
}

// Adds n files of mixed sizes, reads each back, removes every other one and
// fills the holes again: the free-record reuse is on the path.
void RunContainer(mox::KxuFileContainer& zContainer, int64_t n)
{
    std::vector<uint64_t> vecFiles;
    vecFiles.reserve(static_cast<size_t>(n));
    // Sizes run from 64 to at most 2063 bytes: file 0 has 64, file 54 has 64 + 1998 = 2062, and
    // file 55 wraps round to 64 + 35 = 99.
    for (int64_t i = 0; i < n; ++i)
        vecFiles.push_back(AddBytes(zContainer, std::vector<unsigned char>(64 + (i * 37) % 2000, 7)));
    unsigned char ab[4096];
    for (uint64_t iFile : vecFiles) {
        std::unique_ptr<mox::KxuFile> pzFile(zContainer.OpenFileToRead(iFile));
        // A full buffer means there may be more to read. The largest file is smaller than 4096
        // bytes, so one short read ends the loop.
        while (pzFile->OnRead(ab, sizeof(ab)) == sizeof(ab)) {
        }
    }
    for (size_t i = 0; i < vecFiles.size(); i += 2)
        zContainer.RemoveFile(vecFiles[i]);
    // One 100-byte file goes in for each file removed, so the count returns to n while the sizes
    // no longer match the holes.
    for (size_t i = 0; i < vecFiles.size(); i += 2)
        AddBytes(zContainer, std::vector<unsigned char>(100, 1));
}

void BM_SingleFileContainer(benchmark::State& state)
{
    for (auto _ : state) {
        // A new file for each pass keeps the container from growing over the iterations. It is
        // declared before the container, which is therefore destroyed while its file still exists.
        mox::KxuMemFile zFile(1 << 16, nullptr);
        std::unique_ptr<mox::KxuFileContainer> pzContainer(mox::KxuFileContainer::CreateSingleFileContainer(&zFile));
        RunContainer(*pzContainer, state.range(0));
    }
    // An item is one file of the first filling; the n / 2 refills are timed but not counted.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SingleFileContainer)->Arg(256)->Arg(2048);

void BM_FastFileContainer(benchmark::State& state)
{
    for (auto _ : state) {
        mox::KxuMemFile zData(1 << 16, nullptr);
        mox::KxuMemFile zIndex(1 << 16, nullptr);
        mox::KxuFastFileContainer zContainer(&zData, &zIndex, 16);
        RunContainer(zContainer, state.range(0));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FastFileContainer)->Arg(256)->Arg(2048);

// Compact counts, doubles and strings: the bulk of every archive.
void BM_ArchivePrimitives(benchmark::State& state)
{
    const int64_t n = state.range(0);
    const std::string strName = "KxmBrepFace/$Colour";
    for (auto _ : state) {
        mox::KxuMemFile zFile(1 << 16, nullptr);
        {
            // The inner scope ends the writing archive before the file is rewound and a second
            // archive reads it.
            mox::KxmArchive ar(&zFile, 1);
            ar.SetCompactMode(true);
            for (int64_t i = 0; i < n; ++i) {
                // With n = 10000 the values spread from 0 to 9999 * 977 = 9769023, which fits 32
                // bits.
                ar.WriteCompactUInt32(static_cast<uint32_t>(i * 977));
                ar.WriteDouble(static_cast<double>(i) * 0.5);
                ar << strName;
            }
            ar.Close();
        }
        zFile.OnSeek(0, 0);
        mox::KxmArchive ar(&zFile, 2);
        ar.SetCompactMode(true);
        std::string str;
        // The reads must follow the order of the writes, in the same compact mode.
        for (int64_t i = 0; i < n; ++i) {
            benchmark::DoNotOptimize(ar.ReadCompactUInt32());
            benchmark::DoNotOptimize(ar.ReadDouble());
            ar >> str;
        }
    }
    state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_ArchivePrimitives)->Arg(10000);

} // namespace
