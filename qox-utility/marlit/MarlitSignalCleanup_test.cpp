/*
 * Runs RemoveTreeInSignal against real directory trees and checks both its result and what is left
 * on disk. A table of cases drives one loop: each case builds its tree, names the path to remove,
 * and lists what must stay and what must be gone. The outside directory sits beside the base, so
 * damage done through a link or a climbing name shows up as a missing file there.
 */
#include "MarlitSignalCleanup.h"

#include "hdr/testing/TestDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

namespace {

namespace fs = std::filesystem;

// Each case builds under a base directory, with a directory outside it that
// links may point at, and removes one path below the base.
TEST(MarlitSignalCleanup, RemovesTheTreeBelowTheBaseAndNothingALinkPointsAt)
{
    struct Case {
        const char* acName;
        std::function<void(const fs::path& zBase, const fs::path& zOutside)> fnBuild;
        const char* acBelow;
        bool bGone;
        // What must stay (relative to base, or "outside/..." for the other
        // directory) and what must be gone.
        std::vector<std::string> vecStays, vecGone;
    };
    const auto mkfile = [](const fs::path& z) {
        fs::create_directories(z.parent_path());
        QrvTestDir::WriteAll(z.string(), "x");
    };
    // A missing entry counts as gone and gives true, while a refused name gives false before
    // anything is removed.
    const Case azCase[] = {
        {"a nested tree of more names than one read takes",
         [&](const fs::path& b, const fs::path&) {
             // Each directory record takes at least 45 bytes with such a name, so 300 of them need
             // over 13000 bytes against a read buffer of 2048.
             for (int i = 0; i < 300; ++i)
                 mkfile(b / "run" / ("file-with-a-longer-name-" + std::to_string(i)));
             mkfile(b / "run/d1/d2/d3/deep");
             fs::create_directories(b / "run/empty");
         },
         "run", true, {}, {"run"}},
        {"a path of several names: only its last goes",
         [&](const fs::path& b, const fs::path&) { mkfile(b / "qrv-1/Qrv_MOX/123/4/member"); }, "qrv-1/Qrv_MOX/123",
         true, {"qrv-1/Qrv_MOX"}, {"qrv-1/Qrv_MOX/123"}},
        {"a link inside goes, not what it points at",
         [&](const fs::path& b, const fs::path& o) {
             mkfile(b / "run/file");
             // The link needs run to exist, which the mkfile before it sees to.
             fs::create_directory_symlink(o, b / "run/link");
         },
         "run", true, {"outside/keep"}, {"run"}},
        {"the entry itself a link: the link goes",
         [&](const fs::path& b, const fs::path& o) { fs::create_directory_symlink(o, b / "run"); }, "run", true,
         {"outside/keep"}, {"run"}},
        {"a link on the way is not followed",
         [&](const fs::path& b, const fs::path& o) {
             mkfile(o / "run/file");
             // Opening mid without following links fails with an error other than ENOENT, so the
             // result is false.
             fs::create_directory_symlink(o, b / "mid");
         },
         "mid/run", false, {"outside/run/file", "mid"}, {}},
        {"nothing there", [](const fs::path&, const fs::path&) {}, "run", true, {}, {}},
        {"a name that climbs out", [&](const fs::path& b, const fs::path&) { mkfile(b / "run/file"); }, "../outside",
         false, {"run/file", "outside/keep"}, {}},
        {"an empty name", [&](const fs::path& b, const fs::path&) { mkfile(b / "run/file"); }, "run//file", false,
         {"run/file"}, {}},
        {"nested deeper than the walk goes",
         [&](const fs::path& b, const fs::path&) {
             // The walk enters run at depth 0 and the first d at depth 1, so the sixteenth d meets
             // the limit of 16 and is refused. Nothing above it can then be emptied, and run/d
             // stays.
             fs::path z = b / "run";
             for (int i = 0; i < 20; ++i)
                 z /= "d";
             mkfile(z / "deep");
         },
         "run", false, {"run/d"}, {}},
    };
    for (const Case& c : azCase) {
        SCOPED_TRACE(c.acName);
        QrvTestDir zTop;
        const fs::path zBase = zTop.Path() / "base";
        const fs::path zOutside = zTop.Path() / "outside";
        fs::create_directories(zBase);
        // This also creates the outside directory, before a case links to it.
        mkfile(zOutside / "keep");
        c.fnBuild(zBase, zOutside);
        EXPECT_EQ(c.bGone, marlit::RemoveTreeInSignal(zBase.c_str(), c.acBelow));
        const auto resolve = [&](const std::string& str) {
            return str.rfind("outside/", 0) == 0 ? zTop.Path() / str : zBase / str;
        };
        // symlink_status looks at the link itself, so a link left behind counts as present even
        // when its target is missing.
        for (const std::string& str : c.vecStays)
            EXPECT_TRUE(fs::exists(fs::symlink_status(resolve(str)))) << str << " is gone";
        for (const std::string& str : c.vecGone)
            EXPECT_FALSE(fs::exists(fs::symlink_status(resolve(str)))) << str << " stays";
    }
}

} // namespace
