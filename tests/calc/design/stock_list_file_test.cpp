// SPDX-License-Identifier: MIT
#include "calc/design/stock_list.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace karvel {
namespace {

namespace fs = std::filesystem;

// A folder of its own for each test, removed afterwards.
class StockFile : public testing::Test {
protected:
    // Each test gets a folder under the test framework's temporary directory named after the test,
    // so two tests of this fixture never share files.
    void SetUp() override {
        const auto* test = testing::UnitTest::GetInstance()->current_test_info();
        folder_ = fs::path(testing::TempDir()) / ("karvel_stock_" + std::string(test->name()));
        // Clearing first means files left by an earlier run that stopped before TearDown cannot
        // change what this test reads.
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    // Binary mode keeps the bytes as given, CRLF included; the stream is a temporary, so it is
    // flushed and closed before the path is returned.
    fs::path Write(const std::string& name, const std::string& bytes) const {
        const fs::path path = folder_ / name;
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

    fs::path folder_;
};

TEST_F(StockFile, ReadsTheFileAndNamesItByItsLastComponent) {
    // The first line holds no digit and is skipped as a header; the values come back sorted, and
    // the text after "R47 " is ignored.
    const fs::path path = Write("склад.csv", "Номинал;Кол-во\r\n4K7;10\r\n1k;5\r\nR47 x;1\r\n");
    EXPECT_EQ(ReadStockFile(path).values, (std::vector<double>{0.47, 1e3, 4.7e3}));

    const StockList refused = ReadStockFile(Write("плохой.csv", "10\r\n4.7kk\r\n"));
    EXPECT_EQ(refused.refusal,
              "Файл «плохой.csv», строка 2: «4.7kk» — не читается как сопротивление");
}

TEST_F(StockFile, RefusesWhatCannotBeRead) {
    // One value line plus a comment makes the file kMaxStockBytes + 3 bytes, so only its size is
    // over the limit.
    Write("large.txt", "1\n#" + std::string(kMaxStockBytes, 'x'));
    Write("empty.txt", "");
    const struct {
        fs::path path;
        std::string reason;
    } cases[] = {
        {folder_ / "none.txt", "Файл «none.txt» не найден"},
        {folder_ / "none" / "a.txt", "Файл «a.txt» не найден"},
        {folder_, "«" + folder_.filename().string() + "» — папка, а не файл"},
        {folder_ / "large.txt", "Файл «large.txt» больше 1 МБ"},
        {folder_ / "empty.txt", "В файле «empty.txt» нет ни одного значения"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.string());
        const StockList list = ReadStockFile(c.path);
        EXPECT_EQ(list.refusal, c.reason);
        EXPECT_TRUE(list.values.empty());
    }
}

// A file without a size (a device, a pipe) is read no further than the limit: an endless one
// is refused instead of filling the memory.
TEST_F(StockFile, StopsReadingAnEndlessFileAtTheLimit) {
    if (!fs::exists("/dev/zero")) {
        GTEST_SKIP() << "no /dev/zero here";
    }
    // The refusal names the device by its last component, as for any other file.
    EXPECT_EQ(ReadStockFile("/dev/zero").refusal, "Файл «zero» больше 1 МБ");
}

} // namespace
} // namespace karvel
