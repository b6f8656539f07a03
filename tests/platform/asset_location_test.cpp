#include "platform/assets/asset_location.h"

#include <gtest/gtest.h>

#include "platform/temp_folder.h"

namespace sr {
namespace {

namespace fs = std::filesystem;

// An installed tree (bin/ beside share/sparkrun/levels) is taken; a folder without the levels
// (a build tree, a half-removed install) or no executable folder at all falls back.
TEST(AssetLocationTest, InstalledFolderBesideTheExecutableElseTheFallback) {
    test::TempFolder root;
    const fs::path bin = root.path() / "usr" / "bin";
    fs::create_directories(bin);
    fs::create_directories(root.path() / "usr" / "share" / "sparkrun" / "levels");
    fs::create_directories(root.path() / "opt" / "share" / "sparkrun" / "art");
    const fs::path fallback = "/source/assets";

    EXPECT_EQ(assetsFolderFor(bin / "", "../share/sparkrun", fallback), root.path() / "usr" / "share" / "sparkrun");
    EXPECT_EQ(assetsFolderFor(root.path() / "opt" / "bin", "../share/sparkrun", fallback), fallback);
    EXPECT_EQ(assetsFolderFor(root.path() / "elsewhere", "../share/sparkrun", fallback), fallback);
    EXPECT_EQ(assetsFolderFor({}, "../share/sparkrun", fallback), fallback);
}

}  // namespace
}  // namespace sr
