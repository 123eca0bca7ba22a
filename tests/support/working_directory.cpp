/*
 * Isolates a test by changing two process-wide settings, the current directory and
 * XDG_CONFIG_HOME. SetUp saves both before it changes either, and TearDown puts them back before
 * it deletes the temporary folders.
 */
#include "tests/support/working_directory.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <system_error>

namespace finvista::test {

namespace fs = std::filesystem;

namespace {

fs::path TemporaryDirectory(const char* pattern) {
    std::string path = (fs::temp_directory_path() / pattern).string();
    // mkdtemp overwrites the trailing XXXXXX in the buffer with the name it picked, so path has to
    // be a writable copy of the pattern.
    if (mkdtemp(path.data()) == nullptr)
        return {};
    return path;
}

} // namespace

void WorkingDirectoryTest::SetUp() {
    previousDirectory = fs::current_path();
    // Stays nullopt when the variable is unset, so TearDown can tell that from a variable set to
    // an empty string.
    if (const char* configHome = std::getenv("XDG_CONFIG_HOME"))
        previousConfigHome = configHome;
    configDirectory = TemporaryDirectory("finvista-config-XXXXXX");
    ASSERT_FALSE(configDirectory.empty()) << "cannot make a temporary directory";
    setenv("XDG_CONFIG_HOME", configDirectory.c_str(), 1);
    directory = TemporaryDirectory("finvista-test-XXXXXX");
    ASSERT_FALSE(directory.empty()) << "cannot make a temporary directory";
    fs::current_path(directory);
}

void WorkingDirectoryTest::TearDown() {
    fs::current_path(previousDirectory);
    if (previousConfigHome)
        setenv("XDG_CONFIG_HOME", previousConfigHome->c_str(), 1);
    else
        unsetenv("XDG_CONFIG_HOME");
    std::error_code ignored;
    for (const fs::path& path : {directory, configDirectory}) {
        // GoogleTest runs TearDown even after a failed ASSERT in SetUp, so either path may still
        // be empty here.
        if (path.empty())
            continue;
        // A test may leave a folder without permissions behind.
        fs::permissions(path, fs::perms::owner_all, fs::perm_options::add, ignored);
        fs::remove_all(path, ignored);
    }
}

fs::path WorkingDirectoryTest::OptionsFile() const {
    return configDirectory / "finvista" / "finvista.conf";
}

std::string ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace finvista::test
