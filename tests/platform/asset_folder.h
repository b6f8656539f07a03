/*
 * Builds a small folder of asset files on disk for one test and deletes it when the object goes
 * out of scope. The constructor writes every file through write(), and a test calls the same
 * function to replace or add one before loading root().
 */
#pragma once
#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include <gtest/gtest.h>

namespace sr::test {

// A throw-away assets folder with a minimal valid set, whose files a test can overwrite.
class AssetFolder {
public:
    // Must run inside a test, since current_test_info() is null elsewhere. Test name and process
    // id keep parallel runs apart, but two folders alive in one test would share a root.
    AssetFolder() {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        root_ = std::filesystem::temp_directory_path() / ("sparkrun-assets-" + std::string(info->test_suite_name()) +
                                                          "-" + info->name() + "-" + std::to_string(::getpid()));
        // Clears what a killed run with the same process id may have left.
        std::filesystem::remove_all(root_);
        write("art/palette.txt", "palette\nk 000000\nw ffffff\n");
        write("art/things.txt", "sprite dot/0\nkw\nwk\n");
        write("sound/effects.txt", "effect click\nlength 0.05\npitch 800 800\n");
        write("font/font.txt", "font\nheight 2\nlineheight 3\nspacing 1\n\nglyph space\n.\n.\n\nglyph x\n#\n#\n");
    }
    ~AssetFolder() { std::filesystem::remove_all(root_); }

    void write(const std::string& relative, const std::string& content) {
        const auto path = root_ / relative;
        std::filesystem::create_directories(path.parent_path());
        // The temporary stream closes at the end of this statement, so the file is complete before
        // anything loads it. Binary mode keeps line ends as written, and an existing file is
        // replaced.
        std::ofstream(path, std::ios::binary) << content;
    }
    // Only joins text and touches no file, so a test may also pass a file name followed by an
    // error message.
    std::string path(const std::string& relative) const { return (root_ / relative).string(); }
    const std::filesystem::path& root() const { return root_; }

private:
    std::filesystem::path root_;
};

}  // namespace sr::test
