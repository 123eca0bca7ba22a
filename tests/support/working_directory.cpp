/*
 * Gives each test its own current directory and undoes that afterwards. The current directory
 * belongs to the whole process, so tests sharing one process cannot run in parallel threads.
 */
#include "tests/support/working_directory.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <system_error>

namespace finvista::test {

namespace fs = std::filesystem;

void WorkingDirectoryTest::SetUp() {
    previousDirectory = fs::current_path();
    // mkdtemp replaces the X's in this buffer, which then holds the real path.
    std::string pattern = (fs::temp_directory_path() / "finvista-test-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr) << "cannot make a temporary directory";
    directory = pattern;
    fs::current_path(directory);
}

void WorkingDirectoryTest::TearDown() {
    fs::current_path(previousDirectory);
    // Still empty when SetUp could not make the directory.
    if (directory.empty())
        return;
    std::error_code ignored;
    fs::remove_all(directory, ignored);
}

std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace finvista::test
