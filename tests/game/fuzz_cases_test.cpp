// The seeds of the high-score and content-table fuzz targets and every input
// they found a fault with, replayed through the targets' own bodies (a
// broken invariant aborts the program, so a failure shows as a crash).
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "engine/p_lua_data.h"
#include "support/temp_dir.h"

int FuzzHighScores(const uint8_t* data, size_t size);
int FuzzContentTables(const uint8_t* data, size_t size);

namespace {

// Every file under tests/data/game/<folder>, fed to `body`; the count.
size_t Replay(const std::string& folder, int (*body)(const uint8_t*, size_t)) {
    size_t files = 0;
    const std::string root = std::string(TOLLAMIR_TEST_DATA) + "/game/" + folder;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file() || entry.path().extension() == ".dict") continue;
        SCOPED_TRACE(entry.path().string());
        const std::string bytes = testsupport::ReadFile(entry.path().string());
        EXPECT_EQ(0, body(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
        ++files;
    }
    return files;
}

}  // namespace

TEST(FuzzCases, HighScoreSeedsAndCrashers) { EXPECT_GT(Replay("high_scores", FuzzHighScores), 0u); }

TEST(FuzzCases, ContentTableSeedsAndCrashers) { EXPECT_GT(Replay("content_tables", FuzzContentTables), 0u); }

// A seed the data reader refuses would leave the readers untried.
TEST(FuzzCases, SeedsAreDataFiles) {
    for (const char* folder : {"high_scores/seeds", "content_tables/seeds"}) {
        const std::string root = std::string(TOLLAMIR_TEST_DATA) + "/game/" + folder;
        for (const auto& entry : std::filesystem::directory_iterator(root)) {
            const p_engine::Lua::DataFile f = p_engine::Lua::ParseData(testsupport::ReadFile(entry.path().string()));
            EXPECT_TRUE(f.Ok()) << entry.path() << ": " << f.error;
        }
    }
}
